// Loading a workbook: minizip opens the zip container, QXmlStreamReader reads
// the parts we need: the workbook part for the list of sheets, its relations,
// the shared texts, the cell formats (only to tell dates from numbers) and
// the sheet asked for. Everything else a spreadsheet program stores (fonts,
// themes, the other sheets) is left unread.

#include "tables/workbook/workbook.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <QFile>

#include "platform/regularfile.h"

#include <ioapi.h>
#include <unzip.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace lumera {

namespace {

// A workbook is outside input: its parts are read whole into memory only up
// to this size, and a sheet may hold only so many cells.
constexpr qint64 maxPartBytes = 128 * 1024 * 1024;
constexpr int maxCells = 4 * 1000 * 1000;

// The zip library reads the workbook through the descriptor the workbook was
// opened with (as a regular file, below), whatever name it is given.
voidpf ZCALLBACK openOpenedWorkbook(voidpf opaque, const void *, int)
{
    const int fd = ::dup(*static_cast<const int *>(opaque));
    if (fd < 0)
        return nullptr;
    FILE *file = ::fdopen(fd, "rb");
    if (!file)
        ::close(fd);
    return file;
}

// Texts keep characters XML cannot carry as "_xHHHH_".
QString unescapeText(QString text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = escaped.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(last, match.capturedStart() - last);
        result += QChar(ushort(match.captured(1).toUInt(nullptr, 16)));
        last = match.capturedEnd();
    }
    result += text.midRef(last);
    return result;
}

// "BC12" -> column 55, row 12; false for anything else.
bool parseCellName(QStringView name, int &row, int &col)
{
    int i = 0;
    qint64 c = 0;
    while (i < name.size() && name.at(i).isLetter() && name.at(i).unicode() < 128) {
        c = c * 26 + (name.at(i).toUpper().unicode() - 'A' + 1);
        if (c > _cl_workbook::cl_vMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == name.size())
        return false;
    bool ok = false;
    const qint64 r = name.mid(i).toString().toLongLong(&ok);
    if (!ok || r < 1 || r > _cl_workbook::cl_vMaxRows || !name.at(i).isDigit())
        return false;
    row = int(r);
    col = int(c);
    return true;
}

// The text of a shared or inline text element (<si> or <is>): its plain <t>
// or the <t> of its runs, leaving out the phonetic guide. Still escaped.
QString readRichText(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("t"))
            text += xml.readElementText();
        else if (xml.name() == QLatin1String("r"))
            text += readRichText(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

// Whether a number format shows a date or a time. The built-in formats are
// known by number; a format of the file's own is a date when a date or time
// letter is left once quoted texts, escaped characters and bracketed colours
// or conditions are taken out (an elapsed time such as [h] counts too).
bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    QString plain;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            const int end = code.indexOf(QLatin1Char('"'), i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is shown as it is
        } else if (c == QLatin1Char('[')) {
            const int end = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            static const QRegularExpression elapsed(QStringLiteral("\\A(h+|m+|s+)\\z"));
            if (elapsed.match(inside).hasMatch())
                plain += inside;
            i = end < 0 ? code.size() : end;
        } else {
            plain += c.toLower();
        }
    }
    static const QRegularExpression dateLetters(QStringLiteral("[dmyhs]"));
    return plain.contains(dateLetters);
}

// A date serial number as a moment: days since the workbook's epoch, the
// fraction the time of day. The 1900 system counts a 29 February 1900 that
// never was, so its serials from 61 on are one day ahead.
QDateTime dateOfSerial(double serial, bool from1904)
{
    const double days = std::floor(serial);
    const QDate base = from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, serial < 61 ? 31 : 30);
    const qint64 msecs = qint64(std::llround((serial - days) * 86400000.0));
    return QDateTime(base.addDays(qint64(days)), QTime(0, 0), Qt::UTC).addMSecs(msecs);
}

// One part of the zip container as a stream, inflated as the XML reader
// asks for it, so that a reader that stops early (a sheet past its row
// limit) has not paid for the rest; more than maxPartBytes is an error.
class ZipPartStream : public QIODevice
{
public:
    explicit ZipPartStream(unzFile zip) : cl_oZip(zip) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return cl_vEnded && QIODevice::atEnd(); }
    bool cl_fDamaged() const { return cl_vDamaged; }
    bool cl_fTooBig() const { return cl_vTooBig; }
    // Read to its end: closing the part then checks its CRC.
    bool cl_fWhole() const { return cl_vEnded && !cl_vDamaged && !cl_vTooBig; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (cl_vEnded)
            return -1;
        if (maxSize <= 0)
            return 0; // nothing asked: not the end of the part
        const int got = unzReadCurrentFile(cl_oZip, data, unsigned(qMin<qint64>(maxSize, 64 * 1024)));
        if (got <= 0) {
            cl_vEnded = true;
            cl_vDamaged = got < 0;
            return got < 0 ? -1 : 0;
        }
        cl_vRead += got;
        if (cl_vRead > maxPartBytes) {
            cl_vEnded = true;
            cl_vTooBig = true;
            return -1;
        }
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    unzFile cl_oZip;
    qint64 cl_vRead = 0;
    bool cl_vEnded = false;
    bool cl_vDamaged = false;
    bool cl_vTooBig = false;
};

} // namespace

// Reads the parts of one workbook into a _cl_workbook.
class _cl_workbookSheetReader
{
    Q_DECLARE_TR_FUNCTIONS(_cl_workbook)

public:
    _cl_workbookSheetReader(const QString &path, _cl_workbook &book, int rowLimit)
        : cl_vPath(path), cl_oBook(book), cl_vRowLimit(rowLimit)
    {}
    ~_cl_workbookSheetReader()
    {
        if (cl_oZip)
            unzClose(cl_oZip);
        RegularFile::cl_fClose(cl_vHandle);
    }

    // Reads the sheet at `sheet` (0 the first the workbook lists).
    bool cl_fRead(int sheet)
    {
        // Only a regular file within a workbook's bound is opened: a pipe
        // would hold the reading for ever, a device give bytes without end.
        const RegularFile::Opened opened = RegularFile::cl_fOpen(cl_vPath);
        if (opened.cl_vFound != RegularFile::Found::Regular)
            return cl_fFail(
                tr("Dosya bir çalışma kitabı olarak açılamadı: %1").arg(RegularFile::cl_fReason(opened)));
        cl_vHandle = opened.cl_vHandle;
        if (opened.cl_vSize > _cl_workbook::cl_vMaxFileBytes)
            return cl_fFail(tr("Dosya bir çalışma kitabı için çok büyük (%1 MB; en çok %2 MB olur).")
                                .arg(opened.cl_vSize / (1024 * 1024))
                                .arg(_cl_workbook::cl_vMaxFileBytes / (1024 * 1024)));
        zlib_filefunc64_def files;
        fill_fopen64_filefunc(&files);
        files.zopen64_file = &openOpenedWorkbook;
        files.opaque = &cl_vHandle;
        const QByteArray name = QFile::encodeName(cl_vPath);
        cl_oZip = unzOpen2_64(name.constData(), &files);
        if (!cl_oZip)
            return cl_fFail(tr("Dosya bir çalışma kitabı olarak açılamadı."));
        // Without a workbook part: the parts' usual names, one sheet.
        QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
        QString textsPart = QStringLiteral("xl/sharedStrings.xml");
        QString stylesPart = QStringLiteral("xl/styles.xml");
        cl_vSheetCount = 1;
        QByteArray data;
        if (cl_fReadPart(QStringLiteral("xl/workbook.xml"), data)) {
            const QStringList sheetIds = cl_fSheetRelations(data);
            if (!sheetIds.isEmpty())
                cl_vSheetCount = sheetIds.size();
            QByteArray relations;
            if (!sheetIds.isEmpty() && cl_fReadPart(QStringLiteral("xl/_rels/workbook.xml.rels"), relations))
                cl_fResolveParts(relations, sheetIds.value(sheet), sheetPart, textsPart, stylesPart);
        }
        if (!cl_vError.isEmpty())
            return false;
        if (sheet < 0 || sheet >= cl_vSheetCount)
            return cl_fFail(tr("Çalışma kitabında sayfa bulunamadı."));
        // The formats only tell dates from numbers: formats that cannot be
        // read leave every number a number.
        if (cl_fReadPart(stylesPart, data))
            cl_fReadDateStyles(data);
        if (!cl_vError.isEmpty())
            return false;
        // The sheet before its shared texts, both read as they are inflated:
        // a sheet that passes its row limit stops there, and only the texts
        // of the cells read are kept.
        if (!cl_fStreamPart(sheetPart, &_cl_workbookSheetReader::cl_fReadSheet))
            return cl_fFail(cl_vError.isEmpty() ? tr("Çalışma kitabında sayfa bulunamadı.") : cl_vError);
        if (!cl_vError.isEmpty())
            return false;
        if (!cl_vPendingTexts.isEmpty()) {
            if (!cl_fStreamPart(textsPart, &_cl_workbookSheetReader::cl_fReadSharedTexts) &&
                cl_vError.isEmpty())
                cl_fFail(tr("Çalışma kitabının paylaşılan metinleri bulunamadı."));
            if (!cl_vError.isEmpty() || !cl_fPutSharedTexts())
                return false;
        }
        if (cl_vRowLimitPassed) {
            cl_vStoppedAtLimit = true;
            return cl_fFail(tr("Çalışma sayfasında %1 satırdan fazlası dolu.").arg(cl_vRowLimit));
        }
        return true;
    }

    int cl_vSheetCount = 0;
    QString cl_vError;
    bool cl_vRowLimitPassed = false;
    bool cl_vStoppedAtLimit = false; // read whole up to the limit, and only the limit failed

private:
    bool cl_fFail(const QString &text)
    {
        if (cl_vError.isEmpty())
            cl_vError = text;
        return false;
    }

    // False when the part is absent (no error) or cannot be read (error set).
    bool cl_fReadPart(const QString &name, QByteArray &data)
    {
        data.clear();
        // 2: names compared without regard to case, as spreadsheet programs do.
        if (unzLocateFile(cl_oZip, name.toUtf8().constData(), 2) != UNZ_OK)
            return false;
        if (unzOpenCurrentFile(cl_oZip) != UNZ_OK)
            return cl_fFail(tr("Çalışma kitabının %1 bölümü okunamadı.").arg(name));
        // The size in the directory may lie; reading stops at the limit anyway.
        char buffer[64 * 1024];
        int got = 0;
        while ((got = unzReadCurrentFile(cl_oZip, buffer, sizeof buffer)) > 0 && data.size() <= maxPartBytes)
            data.append(buffer, got);
        // Closing a part read to its end checks its CRC.
        const int closed = unzCloseCurrentFile(cl_oZip);
        if (data.size() > maxPartBytes)
            return cl_fFail(tr("Çalışma kitabının %1 bölümü çok büyük.").arg(name));
        if (got < 0 || closed != UNZ_OK)
            return cl_fFail(tr("Çalışma kitabının %1 bölümü bozuk.").arg(name));
        return true;
    }

    // Reads a part through `read` as it is inflated. False when the part is
    // absent (no error); a part that cannot be read sets the error.
    bool cl_fStreamPart(const QString &name, bool (_cl_workbookSheetReader::*read)(QXmlStreamReader &))
    {
        if (unzLocateFile(cl_oZip, name.toUtf8().constData(), 2) != UNZ_OK)
            return false;
        if (unzOpenCurrentFile(cl_oZip) != UNZ_OK)
            return cl_fFail(tr("Çalışma kitabının %1 bölümü okunamadı.").arg(name));
        ZipPartStream part(cl_oZip);
        QXmlStreamReader xml(&part);
        (this->*read)(xml);
        // What the stream met comes before what the XML reader made of it.
        if (part.cl_fTooBig())
            cl_vError = tr("Çalışma kitabının %1 bölümü çok büyük.").arg(name);
        else if (part.cl_fDamaged())
            cl_vError = tr("Çalışma kitabının %1 bölümü bozuk.").arg(name);
        // Closing a part read to its end checks its CRC.
        const bool whole = part.cl_fWhole();
        if (unzCloseCurrentFile(cl_oZip) != UNZ_OK && whole)
            cl_fFail(tr("Çalışma kitabının %1 bölümü bozuk.").arg(name));
        return true;
    }

    static QString cl_fRelationId(const QXmlStreamAttributes &attributes)
    {
        for (const QXmlStreamAttribute &attribute : attributes)
            if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                return attribute.value().toString();
        return QString();
    }

    // The relation ids of the sheets in the order the workbook lists them,
    // and whether its dates count from 1904.
    QStringList cl_fSheetRelations(const QByteArray &data)
    {
        QStringList ids;
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("sheet")) {
                ids.append(cl_fRelationId(xml.attributes()));
            } else if (xml.name() == QLatin1String("workbookPr")) {
                const QStringRef system = xml.attributes().value(QLatin1String("date1904"));
                cl_vDate1904 = system == QLatin1String("1") || system == QLatin1String("true");
            }
        }
        return ids;
    }

    void cl_fResolveParts(const QByteArray &data, const QString &sheetId, QString &sheetPart,
                          QString &textsPart, QString &stylesPart)
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement ||
                xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString target = attributes.value(QLatin1String("Target")).toString();
            if (target.isEmpty())
                continue;
            // Targets are relative to the workbook part's folder unless they begin with '/'.
            QString part =
                target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
            part = QDir::cleanPath(part);
            if (part.startsWith(QLatin1String("..")))
                continue;
            const QStringRef type = attributes.value(QLatin1String("Type"));
            if (!sheetId.isEmpty() && attributes.value(QLatin1String("Id")) == sheetId)
                sheetPart = part;
            else if (type.endsWith(QLatin1String("/sharedStrings")))
                textsPart = part;
            else if (type.endsWith(QLatin1String("/styles")))
                stylesPart = part;
        }
    }

    // Which cell formats (by their place in the list the cells' "s" names)
    // show numbers as dates or times.
    void cl_fReadDateStyles(const QByteArray &data)
    {
        QHash<int, QString> codes;
        QXmlStreamReader xml(data);
        bool inCellFormats = false;
        int index = 0;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
                inCellFormats = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("numFmt")) {
                codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                             attributes.value(QLatin1String("formatCode")).toString());
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellFormats = true;
                index = 0;
            } else if (inCellFormats && xml.name() == QLatin1String("xf")) {
                bool ok = false;
                const int id = attributes.value(QLatin1String("numFmtId")).toInt(&ok);
                if (ok && isDateFormat(id, codes.value(id)))
                    cl_vDateStyles.insert(index);
                ++index;
            }
        }
    }

    // The shared texts the cells read name, up to the last of them.
    bool cl_fReadSharedTexts(QXmlStreamReader &xml)
    {
        int index = 0;
        while (!xml.atEnd() && index <= cl_vLastTextIndex) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("si"))
                continue;
            if (cl_vTextIndexes.contains(index))
                cl_vTexts.insert(index, unescapeText(readRichText(xml)));
            else
                xml.skipCurrentElement();
            ++index;
        }
        if (xml.hasError() && index <= cl_vLastTextIndex)
            return cl_fFail(tr("Çalışma kitabının paylaşılan metinleri bozuk."));
        return true;
    }

    // The cells that name a shared text take it.
    bool cl_fPutSharedTexts()
    {
        for (const PendingText &pending : qAsConst(cl_vPendingTexts)) {
            const auto text = cl_vTexts.constFind(pending.index);
            if (text == cl_vTexts.constEnd() || text->size() > _cl_workbook::cl_vMaxTextLength)
                return cl_fFail(tr("Çalışma kitabının %1 hücresi bozuk.")
                                    .arg(_cl_workbook::cl_fCellName(pending.row, pending.col)));
            if (!text->isEmpty())
                cl_oBook.cl_fPut(pending.row, pending.col, *text);
        }
        return true;
    }

    bool cl_fReadSheet(QXmlStreamReader &xml)
    {
        int row = 0;
        int col = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("col")) {
                cl_fReadColumnWidth(xml.attributes());
            } else if (xml.name() == QLatin1String("row")) {
                const QStringRef number = xml.attributes().value(QLatin1String("r"));
                int r = row + 1;
                if (!number.isEmpty()) {
                    bool ok = false;
                    r = number.toInt(&ok);
                    if (!ok)
                        return cl_fFail(tr("Çalışma kitabının sayfası bozuk."));
                }
                if (r < 1 || r > _cl_workbook::cl_vMaxRows)
                    return cl_fFail(tr("Çalışma kitabının sayfası bozuk."));
                row = r;
                col = 0;
            } else if (xml.name() == QLatin1String("c")) {
                const QStringRef name = xml.attributes().value(QLatin1String("r"));
                int r = row;
                int c = col + 1;
                if (!name.isEmpty() && !parseCellName(name, r, c))
                    return cl_fFail(tr("Çalışma kitabının sayfası bozuk (%1).").arg(name.toString()));
                if (r < 1 || c > _cl_workbook::cl_vMaxColumns)
                    return cl_fFail(tr("Çalışma kitabının sayfası bozuk."));
                row = r;
                col = c;
                if (!cl_fReadCell(xml, r, c))
                    return false;
            }
        }
        if (xml.hasError())
            return cl_fFail(tr("Çalışma kitabının sayfası bozuk."));
        return true;
    }

    // Whether a cell of the row may still be kept: a row that would pass
    // the row limit stops the sheet's read.
    bool cl_fRowFits(int row)
    {
        if (cl_vRowsRead.contains(row))
            return true;
        if (cl_vRowsRead.size() >= cl_vRowLimit) {
            cl_vRowLimitPassed = true;
            return false;
        }
        cl_vRowsRead.insert(row);
        return true;
    }

    void cl_fReadColumnWidth(const QXmlStreamAttributes &attributes)
    {
        bool minOk = false, maxOk = false, widthOk = false;
        const int first = attributes.value(QLatin1String("min")).toInt(&minOk);
        const int last = attributes.value(QLatin1String("max")).toInt(&maxOk);
        const double width = attributes.value(QLatin1String("width")).toDouble(&widthOk);
        if (!minOk || !maxOk || !widthOk || first < 1 || last < first)
            return;
        // A style given to whole rows of columns comes as one entry up to the
        // last column; widths matter only for the columns in use.
        for (int c = first; c <= qMin(last, first + 1024); ++c)
            cl_oBook.cl_fSetColumnWidth(c, width);
    }

    bool cl_fReadCell(QXmlStreamReader &xml, int row, int col)
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString type = attributes.value(QLatin1String("t")).toString();
        bool styleOk = false;
        const int style = attributes.value(QLatin1String("s")).toInt(&styleOk);
        QString valueText;
        bool hasValue = false;
        bool hasFormula = false;
        QString inlineText;
        bool hasInline = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v")) {
                valueText = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = unescapeText(readRichText(xml));
                hasInline = true;
            } else {
                // A formula of its own, or a share of another cell's.
                hasFormula = hasFormula || xml.name() == QLatin1String("f");
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            return cl_fFail(tr("Çalışma kitabının sayfası bozuk."));

        // A formula whose result the file does not keep (no value, or an
        // empty one where only a text result may be empty) is kept as such:
        // an empty text, see the class.
        const bool textResult = type == QLatin1String("str") || type == QLatin1String("inlineStr");
        if (hasFormula && (!hasValue || (valueText.isEmpty() && !textResult)))
            return cl_fStore(row, col, QString(QLatin1String("")));
        QVariant value;
        if (type == QLatin1String("inlineStr")) {
            if (hasInline)
                value = inlineText;
        } else if (!hasValue) {
            // A cell with a style only: nothing in it.
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = valueText.trimmed().toInt(&ok);
            if (!ok || index < 0)
                return cl_fFail(
                    tr("Çalışma kitabının %1 hücresi bozuk.").arg(_cl_workbook::cl_fCellName(row, col)));
            // Its text comes once the sheet is read.
            if (!cl_fRowFits(row))
                return false;
            if (cl_oBook.cl_fCellCount() + cl_vPendingTexts.size() >= maxCells)
                return cl_fFail(tr("Çalışma kitabı çok büyük."));
            cl_vPendingTexts.append({row, col, index});
            cl_vTextIndexes.insert(index);
            cl_vLastTextIndex = qMax(cl_vLastTextIndex, index);
            return true;
        } else if (type == QLatin1String("b")) {
            value = valueText.trimmed() == QLatin1String("1");
        } else if (type == QLatin1String("d")) {
            const QDateTime moment = QDateTime::fromString(valueText.trimmed(), Qt::ISODate);
            value = moment.isValid() ? QVariant(moment) : QVariant(unescapeText(valueText));
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            value = unescapeText(valueText);
        } else {
            bool ok = false;
            const double number = valueText.trimmed().toDouble(&ok);
            if (ok && styleOk && cl_vDateStyles.contains(style) && number >= 0 && number < 2958466)
                value = dateOfSerial(number, cl_vDate1904);
            else
                value = ok ? QVariant(number) : QVariant(valueText);
        }
        if (value.type() == QVariant::String) {
            if (value.toString().isEmpty())
                return true;
            if (value.toString().size() > _cl_workbook::cl_vMaxTextLength)
                return cl_fFail(
                    tr("Çalışma kitabının %1 hücresi bozuk.").arg(_cl_workbook::cl_fCellName(row, col)));
        }
        if (!value.isValid())
            return true;
        return cl_fStore(row, col, value);
    }

    bool cl_fStore(int row, int col, const QVariant &value)
    {
        if (!cl_fRowFits(row))
            return false;
        if (cl_oBook.cl_fCellCount() + cl_vPendingTexts.size() >= maxCells)
            return cl_fFail(tr("Çalışma kitabı çok büyük."));
        cl_oBook.cl_fPut(row, col, value);
        return true;
    }

    struct PendingText
    {
        int row;
        int col;
        int index;
    };

    QString cl_vPath;
    unzFile cl_oZip = nullptr;
    int cl_vHandle = -1; // the workbook, opened as a regular file
    _cl_workbook &cl_oBook;
    int cl_vRowLimit;
    QSet<int> cl_vRowsRead;                // rows holding a cell read so far
    QVector<PendingText> cl_vPendingTexts; // cells whose shared text is still to be read
    QSet<int> cl_vTextIndexes;             // the shared texts they name
    int cl_vLastTextIndex = -1;
    QHash<int, QString> cl_vTexts;
    QSet<int> cl_vDateStyles; // cell formats that show dates
    bool cl_vDate1904 = false;
};

bool _cl_workbook::cl_fLoad(const QString &path, int sheet, int rowLimit)
{
    cl_fClear();
    cl_vError.clear();
    cl_vRowLimitPassed = false;
    _cl_workbookSheetReader reader(path, *this, qMax(1, rowLimit));
    if (reader.cl_fRead(sheet)) {
        cl_vSheetCount = reader.cl_vSheetCount;
        return true;
    }
    if (reader.cl_vStoppedAtLimit) {
        // The rows within the limit stay for a reader that looks at the first ones.
        cl_vRowLimitPassed = true;
        cl_vSheetCount = reader.cl_vSheetCount;
        cl_vError = reader.cl_vError;
        return false;
    }
    cl_fClear();
    cl_vError = reader.cl_vError.isEmpty() ? tr("Çalışma kitabı okunamadı.") : reader.cl_vError;
    return false;
}

} // namespace lumera
