#pragma once

#include "core/commandlibrary.h"

#include <QString>

class QXmlStreamAttributes;

namespace lumera {

class _cl_favouriteSink;
class _cl_operandManager;

// Reads the command library file "PLCData/clib_genel.xml" into a library, in
// two passes over the whole file as the editor needs them: the settings pass
// (page kinds and the suite settings) at every page reset, and the command
// pass (sections, commands, favourites) at every configuration change. Both
// first empty what they fill. Malformed XML stops a pass at the first error;
// what was read up to there stays in effect.
class _cl_commandLibraryReader
{
public:
    explicit _cl_commandLibraryReader(_cl_commandLibrary *library);

    // The data folder's "PLCData/clib_genel.xml", which a reader reads unless
    // told otherwise.
    static QString cl_fDefaultFilePath();

    // Page-kind groups and "SuiteAyar" (into the library's settings); false
    // when the file cannot be opened.
    bool cl_fKomutKutuphanesiAyarOku();
    // Sections, commands and favourites. Entries whose instruction-group tag
    // the configured CPU lacks are dropped unless the project format is 6 or
    // later. `favourites` may be null.
    bool cl_fKomutKutuphanesiOku(_cl_operandManager *operands, int formatVersion,
                                 _cl_favouriteSink *favourites);

    // Reads a per-language attribute series: prefix + 1 to `languages`
    // (the library's language count).
    static QStringList cl_fReadSeries(const QXmlStreamAttributes &attributes, const QString &prefix,
                                      int languages);

    QString cl_vFilePath;     // the data folder's "PLCData/clib_genel.xml" unless set
    QString cl_vReadError;    // why the last pass found no file to read; empty when it read one
    QString cl_vLanguageCode; // folder of the command pictures and icons
    int cl_vLanguageIndex;    // the current language's index, given to the environment

private:
    _cl_commandLibrary *cl_vLibrary;
};

} // namespace lumera
