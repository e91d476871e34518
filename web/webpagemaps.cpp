/*
 * Stores each exported page's address and slot pairs as one JSON object keyed by page name, and
 * reads back the slots of a single page. Writing and reading build the path from the same folder
 * and file name. Reading goes to the file on each call, and any failure ends in an empty set,
 * which permits no slot.
 */
#include "web/webpagemaps.h"

#include "core/boundedfile.h"
#include "core/operanddatadeger.h"
#include "platform/filemode.h"
#include "platform/safesavefile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumera {

namespace {

// Far more than the tables of the largest project take (every one of a
// page's 40000 objects reading four values, on many pages); a file larger
// than this was not written by the export. Only a regular file is read.
constexpr qint64 largestFile = 256 * 1024 * 1024;

} // namespace

QString WebPageMaps::cl_fFileName()
{
    return QStringLiteral("pagemaps.json");
}

QString WebPageMaps::cl_fFolderOf(const QString &projectFile)
{
    return projectFile.isEmpty() ? QString()
                                 : QFileInfo(projectFile).absolutePath() + QStringLiteral("/html");
}

bool WebPageMaps::cl_fWrite(const QString &folder, const QMap<QString, Table> &tables, QString *error)
{
    QJsonObject pages;
    // A page "main" with two entries becomes {"main":[[100,7],[101,8]]}; a page with an empty
    // table still gets an empty array.
    for (auto page = tables.cbegin(); page != tables.cend(); ++page) {
        QJsonArray entries;
        for (const QPair<int, int> &entry : page.value())
            entries.append(QJsonArray{entry.first, entry.second});
        pages.insert(page.key(), entries);
    }
    const QByteArray bytes = QJsonDocument(pages).toJson(QJsonDocument::Compact) + '\n';
    return SafeSaveFile::cl_fWriteWhole(folder + QLatin1Char('/') + cl_fFileName(), bytes, error,
                                        FileMode::cl_fSecret());
}

QSet<int> WebPageMaps::cl_fSlots(const QString &projectFile, const QString &page)
{
    QSet<int> found;
    if (projectFile.isEmpty() || page.isEmpty())
        return found;
    BoundedFile file;
    QByteArray bytes;
    if (!file.cl_fOpenWithin(cl_fFolderOf(projectFile) + QLatin1Char('/') + cl_fFileName(), largestFile) ||
        !file.cl_fReadAll(&bytes))
        return found;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that don't parse give a null document, whose object is empty, so the lookup finds no
    // array and the set stays empty.
    const QJsonValue table = document.object().value(page);
    if (!table.isArray())
        return found;
    for (const QJsonValue &entry : table.toArray()) {
        const QJsonArray pair = entry.toArray();
        // The slot is the second number: [100,7] gives 7, while a lone [100] or a text in second
        // place gives -1 and is skipped.
        const double slot = pair.size() == 2 ? pair.at(1).toDouble(-1) : -1;
        // The range is tested before the cast, since casting a double too large for int is
        // undefined; the last test drops fractions, as 7.5 is not int(7.5) = 7.
        if (slot >= 0 && slot < cl_vOperandSlotCount && slot == int(slot))
            found.insert(int(slot));
    }
    return found;
}

} // namespace lumera
