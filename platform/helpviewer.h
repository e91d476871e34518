#pragma once

#include <QString>

class QUrl;

namespace lumera {

// Opens a help file with the handler the desktop has for its kind of file.
// Only a plain file name inside the given folder is opened: names with a path
// in them are refused, so a setting cannot point the viewer elsewhere, and no
// command line is ever built from the name. A test replaces the instance to
// see what would have been opened.
class HelpViewer
{
public:
    // What became of an opening.
    enum class Outcome {
        Opened,    // handed to the desktop
        NoName,    // no file named
        NotPlain,  // a name with a path in it, refused
        Missing,   // no such file in the folder
        NotOpened, // the desktop had nothing to open it with
    };

    virtual ~HelpViewer() = default;

    // Opens `fileName` of `folder`.
    Outcome cl_fOpen(const QString &folder, const QString &fileName);

    // A file name without a path in it (and not "." or "..").
    static bool cl_fIsPlainName(const QString &fileName);

    // The viewer the program uses; cl_fSetInstance(nullptr) restores the default.
    static HelpViewer *cl_fInstance();
    static void cl_fSetInstance(HelpViewer *viewer);

protected:
    virtual bool cl_fOpenUrl(const QUrl &url);
};

} // namespace lumera
