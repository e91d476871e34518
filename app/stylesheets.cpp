#include "app/stylesheets.h"
#include "core/boundedfile.h"
#include "core/shippeddata.h"
#include "core/stylesheetpieces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

// A combo box with a sheet of its own draws its text and sizes itself and
// its list by the sheet's box only when the sheet gives it padding; with a
// border alone the style draws the text in narrower room than the box was
// sized for, and the list that opens comes out a few pixels short of its
// entries, so names are cut in both. Every theme builds on this.
const char *const kWindowRules = "QComboBox { padding: 0px 4px; }\n";

bool plainFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The text with every picture it names outside the program's own resources
// taken out (an empty url(), which names nothing); `others` receives those
// names.
QString ownPicturesOnly(const QString &text, QStringList *others)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*(['\"]?)(.*?)\\1\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
    QString kept;
    int from = 0;
    QRegularExpressionMatchIterator it = url.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(2).trimmed();
        if (name.startsWith(QLatin1String(":/")) || name.startsWith(QLatin1String("qrc:/")))
            continue;
        kept += text.midRef(from, match.capturedStart() - from) + QLatin1String("url()");
        from = match.capturedEnd();
        *others << name;
    }
    return from == 0 ? text : kept + text.midRef(from);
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

QStringList _cl_styleSheets::cl_fRead(const QString &folder, QStringList *refused, QStringList *leftOut)
{
    QStringList texts;
    for (int i = 0; i < Count; ++i) {
        // A sheet the data folder could not be given is read from the program's own.
        const QString path = ShippedData::cl_fReadPath(QDir(folder).filePath(cl_fFileName(i)));
        QByteArray bytes;
        QString reason;
        BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
        if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::StyleSheet, &bytes, &reason, &refusal) &&
            refused && refusal != BoundedFile::Refusal::Missing)
            *refused << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), reason);
        QStringList others;
        // The pieces the theme's sheets share go in first, so that what they
        // name is looked at as the sheet's own text is.
        const QString text = StyleSheetPieces::cl_fExpand(folder, QString::fromUtf8(bytes), refused);
        texts << ownPicturesOnly(text, &others);
        if (leftOut)
            for (const QString &name : qAsConst(others))
                *leftOut << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), name);
    }
    return texts;
}

QString _cl_styleSheets::cl_fWindowText(const QString &themeText)
{
    // Without a theme the widgets keep the plain style, which sizes them right.
    if (themeText.trimmed().isEmpty())
        return themeText;
    return QLatin1String(kWindowRules) + themeText;
}

} // namespace lumera
