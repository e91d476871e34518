#pragma once

#include "core/shippeddata.h"

#include <QString>

namespace lumera {

// The general settings file "PLCData/kybgnrl1.dat": an XML document shipped
// with the program that names the selected language and theme, describes the
// languages (name, code, warning text, translation file, index, help file)
// and themes (name, folder), the remote-access server, the mail relay of the
// notification messages (address and key) and the folder last used for new
// projects.
//
// The program reads it at start into the global environment and writes back
// only three attribute values: the work path, the selected language and the
// selected theme. Writing never creates the file and leaves the rest of it as
// it was (elements, attributes in their order, comments, line breaks between
// elements), so a file the user edited by hand keeps its shape; only the
// spacing inside a tag is made single. Before it is read, the start-up brings
// the shipped file's part into it (cl_fTakeShipped).
class _cl_generalSettings
{
public:
    // The file of the data folder.
    static QString cl_fPath();

    // Reads the file into the environment's language and theme tables and
    // selections, its remote server and its mail relay; `workPath` receives
    // the work path.
    // Elements are found at any depth; a missing attribute of an element that
    // is present reads as an empty text (Langindex as 0). False when the file
    // cannot be opened, or is no file a reader takes (a device, a pipe, a
    // folder, a file far beyond any settings file; `reason` says which): the
    // environment then keeps its defaults.
    static bool cl_fRead(const QString &path, QString *workPath, QString *reason = nullptr);

    // Adds the languages of another general settings file (the one shipped
    // beside the program) that the environment's table lacks: a data folder
    // keeps the copy it got at its first start, and a language shipped
    // later must still be offered. A language of the table that names no
    // help file takes the one the other file names for it, so that "Yardım"
    // opens the guide even where the shipped part could not be brought into
    // the data folder's copy. Returns how many languages were added.
    static int cl_fAddMissingLanguages(const QString &path);

    // Brings the general settings shipped beside the program (`shipped`)
    // into the data folder's file (`path`), which a data folder keeps from
    // its first start. The program's part comes from the shipped file: its
    // elements, the languages and themes it offers with their attributes.
    // The user's part is kept: the work path, the selected language and
    // theme, the remote server's and the mail relay's attributes (set by
    // hand), and the language and theme entries of names the shipped file
    // does not offer. A missing file becomes the shipped one. A damaged file
    // (empty, not well-formed, or not a settings document) is kept aside
    // through `outcome` (below `dataFolder`, which holds `path`) and
    // replaced by the shipped one with whatever of the user's part could be
    // read before the damage; the outcome names it among cl_vDamaged. What
    // cannot be read at all (a link that leads nowhere or to a device, a
    // pipe, a folder, a file far beyond any settings file) is moved aside
    // whole and replaced by the shipped file; the outcome names it among
    // cl_vRefused with the reason. Without an outcome a damaged or unreadable
    // file is left as it is for the reader. False, with
    // the reason in `error`, when the file could not be kept aside or
    // written: it then stays whole.
    static bool cl_fTakeShipped(const QString &shipped, const QString &path, QString *error,
                                ShippedData::Outcome *outcome = nullptr, const QString &dataFolder = QString());

    // Sets workpath of the first "DefaultSettings", selected of the first
    // "Languages" and selected of the first "Themes" element (a missing
    // element is skipped) and writes the file again as UTF-8. Nothing is
    // written, and false returned, when the file does not exist, cannot be
    // read or parsed, or cannot be replaced; when it cannot be read (no
    // file a reader takes) or replaced, and only then, the reason goes to
    // `error` and the old file stays whole.
    static bool cl_fWrite(const QString &path, const QString &workPath, const QString &language,
                          const QString &theme, QString *error = nullptr);
};

} // namespace lumera
