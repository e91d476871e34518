#include "core/savefilename.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace lumera {

namespace {

// The extensions a name filter lists, in its order: "(*.xlsx *.xls)" gives
// "xlsx" and "xls".
QStringList filterExtensions(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    QStringList extensions;
    for (auto it = pattern.globalMatch(filter); it.hasNext();)
        extensions.append(it.next().captured(1));
    return extensions;
}

} // namespace

QString cl_fWithFilterSuffix(const QString &path, const QString &filter)
{
    const QStringList extensions = filterExtensions(filter);
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || extensions.isEmpty())
        return path;
    for (const QString &extension : extensions) {
        if (name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
            return path;
    }
    // "ops." takes the extension after its own dot.
    return path + (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + extensions.first();
}

} // namespace lumera
