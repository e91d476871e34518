/*
 * Keeps language names under numeric ids, in a map ordered by id, and moves them to and from the
 * project stream. Setting or reading an id already held replaces its record.
 */
#include "hmi/languagelibrary.h"

#include "core/storedtext.h"

#include <QDataStream>

namespace lumera {

void LanguageLibrary::setLanguage(int id, const QString &name)
{
    cl_vLanguageRecords.insert(id, HmiLanguageRecord{id, name});
}

HmiLanguageRecord LanguageLibrary::language(int id) const
{
    return cl_vLanguageRecords.value(id, HmiLanguageRecord{0, QString()});
}

// The names come in ascending order of id, so a position in the list equals the id only while the
// ids run from 0 without gaps.
QStringList LanguageLibrary::names() const
{
    QStringList result;
    for (const HmiLanguageRecord &record : cl_vLanguageRecords)
        result << record.name;
    return result;
}

// Gives the id of the match, not its position; among equal names the lowest id wins.
int LanguageLibrary::indexOf(const QString &name) const
{
    for (const HmiLanguageRecord &record : cl_vLanguageRecords)
        if (record.name == name)
            return record.id;
    return -1;
}

void LanguageLibrary::removeLanguage(int id)
{
    cl_vLanguageRecords.remove(id);
}

void LanguageLibrary::write(QDataStream &stream) const
{
    stream << qint32(cl_vLanguageRecords.size());
    for (const HmiLanguageRecord &record : cl_vLanguageRecords)
        stream << record.id << record.name;
}

bool LanguageLibrary::read(QDataStream &stream)
{
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        HmiLanguageRecord record;
        stream >> record.id >> storedText(record.name);
        if (stream.status() != QDataStream::Ok)
            return false;
        // Stored at once, so records read before a failure stay in the library.
        cl_vLanguageRecords.insert(record.id, record);
    }
    return true;
}

} // namespace lumera
