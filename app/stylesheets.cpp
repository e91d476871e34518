#include "app/stylesheets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera {

namespace {

const char *const kFiles[_cl_styleSheets::Count] = {
    "app.css",        "lmdbutonlar.css",     "editorsol.css",      "editorladder.css",
    "editorsag.css",  "lmdtoolbar.css",      "konfigurator.css",   "lastprojelist.css",
    "kunyeformu.css", "watchgraf.css",       "watchdevice.css",    "watchdevice_selected.css",
    "adresinput.css", "simulator.css",       "findlistwidget.css", "editorhmi.css",
    "codeeditor.css", "tageditor.css",       "mesajpage.css",      "komutklavyeliste.css",
    "komutliste.css", "komutbolumler.css",   "propertygrid.css",   "adresformnew.css",
    "komutpalet.css", "treeviewprograms.css"};

bool plainFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

QString _cl_styleSheets::cl_fFileName(int text)
{
    return text >= 0 && text < Count ? QString::fromLatin1(kFiles[text]) : QString();
}

QString _cl_styleSheets::cl_fThemeFolder(const QString &dataFolder, const QString &themeName)
{
    const QString styles = QDir(dataFolder).filePath(QStringLiteral("styles")) + QLatin1Char('/');
    if (plainFolderName(themeName) && QFileInfo(styles + themeName).isDir())
        return styles + themeName + QLatin1Char('/');
    return styles + QLatin1String(cl_cFallbackTheme) + QLatin1Char('/');
}

QStringList _cl_styleSheets::cl_fRead(const QString &folder)
{
    QStringList texts;
    for (int i = 0; i < Count; ++i) {
        QFile file(QDir(folder).filePath(cl_fFileName(i)));
        texts << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
    }
    return texts;
}

} // namespace lumera
