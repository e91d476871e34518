#pragma once

#include <QMap>
#include <QObject>
#include <QPixmap>

#include <memory>

class QDataStream;

namespace lumera {

class PictureShowing;

struct HmiImageRecord
{
    QString fileName;
    QString filePath;
    QPixmap pixmap;
};

// The images one screen designer keeps by file name. Only the project
// stream fills it; the pixmaps are loaded again from their paths, beside
// the window: a record's pixmap is null until its picture has come.
class ImageLibrary : public QObject
{
    Q_OBJECT

public:
    explicit ImageLibrary(QObject *parent = nullptr);
    ~ImageLibrary() override;

    QList<HmiImageRecord> images() const { return cl_vImageRecords.values(); }
    HmiImageRecord image(const QString &fileName) const { return cl_vImageRecords.value(fileName); }

    void write(QDataStream &stream) const;
    // Adds (or replaces by file name) the records read; false when the
    // stream ran out (a negative count reads as none). Only regular files are read.
    bool read(QDataStream &stream);

signals:
    void fileLoaded();

private:
    QMap<QString, HmiImageRecord> cl_vImageRecords;
    std::unique_ptr<PictureShowing> cl_oShowing;
};

} // namespace lumera
