#include "core/anylanguage.h"

#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTranslator>

namespace lumera {

namespace {

// Every catalogue the program has, loaded once and kept for the run (never
// installed: the language shown is the main window's choice). The translator
// keeps pointing into the bytes it was loaded from, so they are kept beside
// it.
struct Catalogues
{
    QList<QByteArray> bytes;
    QList<QTranslator *> loaded;
};

const QList<QTranslator *> &allCatalogues()
{
    static const Catalogues *catalogues = [] {
        auto *kept = new Catalogues;
        QSet<QString> names;
        const QStringList folders{cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/languages"),
                                  ShippedData::cl_fShippedFolder() + QStringLiteral("/languages")};
        for (const QString &folder : folders) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
                if (names.contains(name))
                    continue;
                // Read within a catalogue's bound.
                QByteArray bytes;
                if (!BoundedFile::cl_fRead(ShippedData::cl_fReadPath(dir.filePath(name)),
                                           BoundedFile::Kind::Translation, &bytes))
                    continue;
                kept->bytes.append(bytes);
                const QByteArray &stays = kept->bytes.last();
                auto *catalogue = new QTranslator;
                if (catalogue->load(reinterpret_cast<const uchar *>(stays.constData()), stays.size())) {
                    names.insert(name);
                    kept->loaded.append(catalogue);
                } else {
                    delete catalogue;
                    kept->bytes.removeLast();
                }
            }
        }
        return kept;
    }();
    return catalogues->loaded;
}

} // namespace

bool _cl_anyLanguage::cl_fIs(const QString &text, const char *context, const char *turkish)
{
    if (text == QString::fromUtf8(turkish) || text == QCoreApplication::translate(context, turkish))
        return true;
    for (const QTranslator *catalogue : allCatalogues()) {
        const QString translated = catalogue->translate(context, turkish);
        if (!translated.isEmpty() && text == translated)
            return true;
    }
    return false;
}

QString _cl_anyLanguage::cl_fKey(const QString &text, const char *context, const QStringList &keys)
{
    // The key itself first: a text that is one key's Turkish and another's
    // English stays the key it spells.
    if (keys.contains(text))
        return text;
    if (!context || !*context)
        return QString();
    for (const QString &key : keys)
        if (cl_fIs(text, context, key.toUtf8().constData()))
            return key;
    return QString();
}

QString _cl_anyLanguage::cl_fShown(const QString &key, const char *context)
{
    return context && *context ? QCoreApplication::translate(context, key.toUtf8().constData()) : key;
}

} // namespace lumera
