#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class QDataStream;
class QWidget;

namespace lumera {

class HmiDialogs;

// One named font setting of the panel texts, with the font file it came from.
struct HmiFontRecord
{
    QString name;
    QString family;
    QString style;
    qint32 size = 0;
    QString filePath;
};

// The font library of one screen designer: the font files loaded for it (and
// the families they brought) and the numbered font settings its texts name.
// Each designer has its own, so reading one project never changes the fonts
// of another project that is open at the same time.
class FontLibrary : public QObject
{
    Q_OBJECT

public:
    explicit FontLibrary(QObject *parent = nullptr);
    ~FontLibrary() override;

    // Registers the file with the application's font database and adds the
    // families it brings that are not listed yet. Only regular files within
    // a font's bound are read (a project must not make the program read a
    // device, a pipe or gigabytes); false, with the reason, otherwise and for
    // a file that holds no font.
    bool loadFontFile(const QString &path, QString *reason = nullptr);
    // Asks for a font file and loads it; tells the user when it cannot be used.
    void openFontFile(QWidget *parent, HmiDialogs &dialogs);

    void setFont(int key, const QString &name, const QString &family, const QString &style, int size);
    // The record under the key, or an empty record; the lookup stores nothing,
    // so looking up a font a text no longer finds cannot add a record that
    // would renumber the others at the next save.
    HmiFontRecord font(int key) const;
    int indexOf(const QString &name) const;
    QStringList names() const;
    QList<HmiFontRecord> fonts() const;
    QStringList families() const { return cl_vFontFamilies; }
    QString fileOfFamily(const QString &family) const { return cl_vFamilyFiles.value(family); }
    QStringList styles(const QString &family) const;
    QStringList sizes(const QString &family, const QString &style) const;
    void clearFonts() { cl_vFontRecords.clear(); }
    bool isEmpty() const { return cl_vFontRecords.isEmpty(); }
    // Font database ids of every registration this library made, in order.
    QList<int> registrations() const { return cl_vRegistrations; }

    void write(QDataStream &stream) const;
    // False when the stream ran out (a negative count reads as none).
    bool read(QDataStream &stream);

signals:
    void fileLoaded();

private:
    QStringList cl_vFontFamilies;
    QMap<QString, QString> cl_vFamilyFiles;
    QMap<qint32, HmiFontRecord> cl_vFontRecords;
    QList<int> cl_vRegistrations;
};

} // namespace lumera
