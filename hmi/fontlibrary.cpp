/*
 * Registers font files with Qt's font database and keeps the numbered font records of a project,
 * which can be saved to and restored from a stream. Loading a file notes which families it
 * brought, and setFont() uses that note to store the file's path in the record. Reading a project
 * loads the files again through those paths, so its families are available once more.
 */
#include "hmi/fontlibrary.h"

#include "core/boundedfile.h"
#include "core/storedtext.h"
#include "hmi/hmidialogs.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace lumera {

FontLibrary::FontLibrary(QObject *parent) : QObject(parent) {}

// Application fonts are registered for the whole process, so they would outlive the library if not
// removed here.
FontLibrary::~FontLibrary()
{
    for (int id : qAsConst(cl_vRegistrations))
        QFontDatabase::removeApplicationFont(id);
}

// Loading a file twice registers it twice, and both ids are kept for removal. A family already
// known keeps the file it first came from. The reason may be null when the caller does not need
// it.
bool FontLibrary::loadFontFile(const QString &path, QString *reason)
{
    // Only a regular file within a font's bound is handed to the font
    // database, which would read anything whole.
    QByteArray bytes;
    QString refused;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Font, &bytes, &refused)) {
        if (reason)
            *reason = refused;
        return false;
    }
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) {
        if (reason)
            *reason = tr("yazı tipi değil");
        return false;
    }
    cl_vRegistrations.append(id);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    for (const QString &family : families) {
        if (cl_vFontFamilies.contains(family))
            continue;
        cl_vFamilyFiles.insert(family, path);
        cl_vFontFamilies.append(family);
    }
    return true;
}

void FontLibrary::openFontFile(QWidget *parent, HmiDialogs &dialogs)
{
    // This platform ships TrueType and OpenType fonts only, so they are
    // offered beside the panel's own font files.
    const QString path = dialogs.askOpenFile(parent, tr("Yazı tipi yükle"), QDir::homePath(),
                                             tr("Yazı tipi dosyaları (*.fnt *.ttf *.otf)"));
    // An empty path means the dialog was cancelled: no message and no signal.
    if (path.isEmpty())
        return;
    QString reason;
    if (!loadFontFile(path, &reason))
        dialogs.showMessage(
            parent, tr("Yazı Tipi Kütüphanesi"),
            tr("Yazı tipi dosyası yüklenemedi: %1 (%2)").arg(QDir::toNativeSeparators(path), reason));
    emit fileLoaded();
}

// Replaces a record already held under the key. A family that came from no loaded file, such as a
// system font, gets an empty path.
void FontLibrary::setFont(int key, const QString &name, const QString &family, const QString &style, int size)
{
    cl_vFontRecords.insert(key, HmiFontRecord{name, family, style, size, cl_vFamilyFiles.value(family)});
}

// An unknown key gives a default record, not an error.
HmiFontRecord FontLibrary::font(int key) const
{
    return cl_vFontRecords.value(key);
}

// Returns the record's key, not its position in names(): with records under keys 3 and 7, the
// positions are 0 and 1. -1 means no record has the name.
int FontLibrary::indexOf(const QString &name) const
{
    for (auto it = cl_vFontRecords.constBegin(); it != cl_vFontRecords.constEnd(); ++it)
        if (it->name == name)
            return it.key();
    return -1;
}

QStringList FontLibrary::names() const
{
    QStringList result;
    for (const HmiFontRecord &record : cl_vFontRecords)
        result << record.name;
    return result;
}

QList<HmiFontRecord> FontLibrary::fonts() const
{
    return cl_vFontRecords.values();
}

QStringList FontLibrary::styles(const QString &family) const
{
    return QFontDatabase().styles(family);
}

QStringList FontLibrary::sizes(const QString &family, const QString &style) const
{
    QStringList result;
    const QList<int> sizes = QFontDatabase().smoothSizes(family, style);
    for (int size : sizes)
        result << QString::number(size);
    return result;
}

// The field order must match read(). Keys are not written, so read() numbers the records from 0 in
// the order they were stored.
void FontLibrary::write(QDataStream &stream) const
{
    stream << qint32(cl_vFontRecords.size());
    for (const HmiFontRecord &record : cl_vFontRecords)
        stream << record.name << record.family << record.style << record.size << record.filePath;
}

// The old records are dropped before anything is read, so a false result leaves only those read
// ahead of the damage.
bool FontLibrary::read(QDataStream &stream)
{
    cl_vFontRecords.clear();
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        HmiFontRecord record;
        stream >> storedText(record.name) >> storedText(record.family) >> storedText(record.style) >>
            record.size >> storedText(record.filePath);
        // Checked for each record, so a count larger than the data ends the loop as soon as the
        // stream runs out.
        if (stream.status() != QDataStream::Ok)
            return false;
        // The result is ignored on purpose of the record: it is kept even if its font file cannot
        // be loaded on this machine.
        loadFontFile(record.filePath);
        cl_vFontRecords.insert(i, record);
    }
    return true;
}

} // namespace lumera
