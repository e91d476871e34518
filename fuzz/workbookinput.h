#pragma once

// Workbook inputs of the fuzz targets. A workbook is a zip of XML parts; the
// fuzzer does better on the parts themselves than on compressed bytes, so a
// target can take either the file as it is or the parts, which are then put
// in a zip uncompressed. Parts are separated by a line holding only "\x01",
// in the order of cl_cWorkbookParts.
#include "fuzz/fuzzsupport.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace lumera::fuzz {

inline const QStringList &cl_fWorkbookParts()
{
    static const QStringList parts = {QStringLiteral("[Content_Types].xml"),
                                      QStringLiteral("_rels/.rels"),
                                      QStringLiteral("xl/workbook.xml"),
                                      QStringLiteral("xl/_rels/workbook.xml.rels"),
                                      QStringLiteral("xl/worksheets/sheet1.xml"),
                                      QStringLiteral("xl/sharedStrings.xml"),
                                      QStringLiteral("xl/styles.xml")};
    return parts;
}

inline const QByteArray &cl_fPartSeparator()
{
    static const QByteArray separator("\n\x01\n");
    return separator;
}

// The parts of a workbook file, joined as a parts input (a missing part
// stays empty).
inline QByteArray cl_fPartsOfWorkbook(const QString &path)
{
    QList<QByteArray> contents;
    unzFile zip = unzOpen(path.toLocal8Bit().constData());
    for (const QString &name : cl_fWorkbookParts()) {
        QByteArray content;
        if (zip && unzLocateFile(zip, name.toUtf8().constData(), 1) == UNZ_OK &&
            unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[4096];
            int got = 0;
            while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
                content.append(buffer, got);
            unzCloseCurrentFile(zip);
        }
        contents << content;
    }
    if (zip)
        unzClose(zip);
    QByteArray joined;
    for (int i = 0; i < contents.size(); ++i)
        joined += (i ? cl_fPartSeparator() : QByteArray()) + contents.at(i);
    return joined;
}

// A workbook file made of a parts input: each non-empty part stored as it is.
inline QString cl_fWorkbookOfParts(const QByteArray &input, const QString &name)
{
    const QString path = cl_fInputFile(QByteArray(), name);
    zipFile zip = zipOpen(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return path;
    int start = 0;
    for (const QString &part : cl_fWorkbookParts()) {
        if (start > input.size())
            break;
        int end = input.indexOf(cl_fPartSeparator(), start);
        if (end < 0)
            end = input.size();
        const QByteArray content = input.mid(start, end - start);
        start = end + cl_fPartSeparator().size();
        if (content.isEmpty())
            continue;
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip(zip, part.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0,
                                Z_NO_COMPRESSION) == ZIP_OK) {
            zipWriteInFileInZip(zip, content.constData(), unsigned(content.size()));
            zipCloseFileInZip(zip);
        }
    }
    zipClose(zip, nullptr);
    return path;
}

} // namespace lumera::fuzz
