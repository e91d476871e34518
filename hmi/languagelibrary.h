#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>

class QDataStream;

namespace lumera {

struct HmiLanguageRecord
{
    qint32 id = 0;
    QString name;
};

// The numbered languages of one screen designer's panel texts; a text row
// names its language by id.
class LanguageLibrary : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void setLanguage(int id, const QString &name);
    // The record of the id, or {0, ""}; the lookup stores nothing.
    HmiLanguageRecord language(int id) const;
    QStringList names() const;
    int indexOf(const QString &name) const;
    void removeLanguage(int id);
    void clearLanguages() { cl_vLanguageRecords.clear(); }
    QList<HmiLanguageRecord> languages() const { return cl_vLanguageRecords.values(); }

    void write(QDataStream &stream) const;
    // Adds the records read to those held; false when the stream ran out (a
    // negative count reads as none).
    bool read(QDataStream &stream);

private:
    QMap<qint32, HmiLanguageRecord> cl_vLanguageRecords;
};

} // namespace lumera
