#pragma once

#include <QString>

namespace lumera {

// The language the user chose under "Ayarlar", for the programs that run
// beside LumeraDesk and before it (the launcher, the update program): they
// speak it too. The choice is read from the general settings in the data
// folder ("PLCData/kybgnrl1.dat": the "selected" of <Languages> and that
// <Language>'s "SourceFilepath"), the catalogue from the program folder's
// own "PLCData/languages/" (the one made with these programs). Turkish, the
// source language, names no catalogue; a settings file or a catalogue that
// cannot be read leaves the texts Turkish.
class ChosenLanguage
{
public:
    // The catalogue's file name the settings name for the chosen language
    // ("lumera_en.qm"); empty for none, and for a name that is no plain file
    // name of that folder.
    static QString cl_fCatalogueName(const QString &settingsFile);
    // Reads the choice of the data folder's settings and installs its
    // catalogue from the program folder for the rest of the run. True when
    // a catalogue was installed.
    static bool cl_fInstall(const QString &programFolder);
    // The same with the settings file named (LumeraDesk's own data folder).
    static bool cl_fInstall(const QString &settingsFile, const QString &programFolder);
    // The texts are Turkish again (a catalogue installed is taken out).
    static void cl_fRemove();
};

} // namespace lumera
