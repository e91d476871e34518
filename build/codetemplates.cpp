/*
 * Fills named sections of the built-in template files for the code generators. Each request finds
 * its template in a cache shared by the whole process, fills it with the caller's values and logs
 * the placeholders left over. The caller gets no failure result: a missing section yields a
 * default-built template and a debug message.
 */
#include "build/codetemplates.h"

#include "core/logcategories.h"
#include "core/texttemplate.h"

#include <QDebug>
#include <QMap>

// Resources of a static library are registered by name, outside any namespace.
static void initGeneratorResources()
{
    Q_INIT_RESOURCE(generator);
}

namespace lumera::codetemplates {

namespace {

const _cl_textTemplate &find(const QString &file, const QString &name)
{
    static QHash<QString, QMap<QString, _cl_textTemplate>> files;
    auto it = files.find(file);
    if (it == files.end()) {
        // Registered before the first read, since the path under ":/generator/" resolves only once
        // the resource is known.
        initGeneratorResources();
        QString text;
        if (!_cl_textTemplate::cl_fReadFile(QStringLiteral(":/generator/") + file, &text))
            qCDebug(cl_vBuildLog).noquote() << QStringLiteral("İç hata: şablon dosyası yok:") << file;
        // Stored even after a failed read, so the file is not tried again and its message appears
        // once.
        it = files.insert(file, _cl_textTemplate::cl_fSections(text));
    }
    const auto section = it->constFind(name);
    if (section == it->constEnd()) {
        // Static, because the caller gets a reference that must outlive this call.
        static const _cl_textTemplate none;
        qCDebug(cl_vBuildLog).noquote() << QStringLiteral("İç hata: şablon yok:") << file << name;
        return none;
    }
    return *section;
}

void reportMissing(const QString &file, const QString &name, const QStringList &missing)
{
    if (!missing.isEmpty())
        qCDebug(cl_vBuildLog).noquote() << QStringLiteral("İç hata: şablonda doldurulmayan yer:") << file << name
                           << missing.join(QLatin1Char(' '));
}

} // namespace

QStringList lines(const QString &file, const QString &name, const QHash<QString, QString> &values,
                  const QHash<QString, QStringList> &lists)
{
    QStringList missing;
    const QStringList out = find(file, name).cl_fFillLines(values, lists, &missing);
    reportMissing(file, name, missing);
    return out;
}

QString raw(const QString &file, const QString &name, const QHash<QString, QString> &values)
{
    QStringList missing;
    const QString out = find(file, name).cl_fFill(values, &missing);
    reportMissing(file, name, missing);
    return out;
}

QString line(const QString &file, const QString &name, const QHash<QString, QString> &values)
{
    // value(0) gives an empty string when the list has no lines.
    return lines(file, name, values).value(0);
}

} // namespace lumera::codetemplates
