#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// The style sheets of a colour theme: 26 files in the theme's folder,
// data folder + "styles/" + theme name, read as UTF-8 in a fixed order. A
// theme without a folder falls back to "dark"; a file that cannot be read
// gives an empty text. Which widget takes which text is the main window's
// business (cl_fOnlyUpdatestylesheet).
class _cl_styleSheets
{
public:
    // Positions in the list of texts, in file order.
    enum Text {
        App,
        LmdButonlar,
        EditorSol,
        EditorLadder,
        EditorSag,
        LmdToolbar,
        Konfigurator,
        LastProjeList,
        KunyeFormu,
        WatchGraf,
        WatchDevice,
        WatchDeviceSelected,
        AdresInput,
        Simulator,
        FindListWidget,
        EditorHmi,
        CodeEditor,
        TagEditor,
        MesajPage,
        KomutKlavyeListe,
        KomutListe,
        KomutBolumler,
        PropertyGrid,
        AdresFormNew,
        KomutPalet,
        TreeviewPrograms,
        Count
    };

    static constexpr const char *cl_cFallbackTheme = "dark";

    // The file name of a text ("app.css" ...).
    static QString cl_fFileName(int text);

    // The folder the theme's files are read from: the theme's own folder when
    // it exists, else the folder of "dark". A name that is not a plain folder
    // name (empty, "." or "..", or with a path separator) has no folder of its
    // own, so the files always come from below the data folder's "styles/".
    static QString cl_fThemeFolder(const QString &dataFolder, const QString &themeName);

    // The 26 texts of a folder. A text whose file is missing or no file to
    // read (a device, a pipe, a folder, a file far beyond any style sheet) is
    // empty; `refused` receives "<file> (<reason>)" for each of the latter.
    // A sheet names pictures by url(), and Qt opens what it names by the name
    // itself: only the program's own pictures (":/...") are kept, any other
    // name is taken out of the text, and `leftOut` receives "<file> (<name>)".
    static QStringList cl_fRead(const QString &folder, QStringList *refused = nullptr,
                                QStringList *leftOut = nullptr);

    // The main window's text: the program's own rules first, the theme's
    // after them (so a theme may still set the same properties otherwise);
    // empty when the theme's is.
    static QString cl_fWindowText(const QString &themeText);
};

} // namespace lumera
