// Loading a workbook: minizip opens the zip container, QXmlStreamReader reads
// the parts we need: the workbook part for the first sheet, its relations,
// the shared texts and the sheet itself. Everything else a spreadsheet
// program stores (styles, themes, further sheets) is left unread.

#include "tables/workbook/workbook.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <QFile>

#include <unzip.h>

namespace lumera {

namespace {

// A workbook is outside input: its parts are read whole into memory only up
// to this size, and a sheet may hold only so many cells.
constexpr qint64 maxPartBytes = 128 * 1024 * 1024;
constexpr int maxCells = 4 * 1000 * 1000;
constexpr int maxSharedTexts = 4 * 1000 * 1000;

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

} // namespace

// Reads the parts of one workbook into a _cl_workbook.
class _cl_workbookSheetReader
{
    Q_DECLARE_TR_FUNCTIONS(_cl_workbook)

public:
    _cl_workbookSheetReader(const QString &path, _cl_workbook &book) : cl_vPath(path), cl_oBook(book) {}
    ~_cl_workbookSheetReader()
    {
        if (cl_oZip)
            unzClose(cl_oZip);
    }

    bool cl_fRead()
    {
        const QByteArray name = QFile::encodeName(cl_vPath);
        cl_oZip = unzOpen64(name.constData());
        if (!cl_oZip)
            return cl_fFail(tr("Dosya bir çalışma kitabı olarak açılamadı."));
        QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
        QString textsPart = QStringLiteral("xl/sharedStrings.xml");
        QByteArray data;
        if (cl_fReadPart(QStringLiteral("xl/workbook.xml"), data)) {
            const QString sheetId = cl_fFirstSheetRelation(data);
            QByteArray relations;
            if (!sheetId.isEmpty() && cl_fReadPart(QStringLiteral("xl/_rels/workbook.xml.rels"), relations))
                cl_fResolveParts(relations, sheetId, sheetPart, textsPart);
        }
        if (!cl_vError.isEmpty())
            return false;
        if (cl_fReadPart(textsPart, data) && !cl_fReadSharedTexts(data))
            return false;
        if (!cl_vError.isEmpty())
            return false;
        if (!cl_fReadPart(sheetPart, data))
            return cl_fFail(cl_vError.isEmpty() ? tr("Çalışma kitabında sayfa bulunamadı.") : cl_vError);
        return cl_fReadSheet(data);
    }

    QString cl_vError;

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

    static QString cl_fRelationId(const QXmlStreamAttributes &attributes)
    {
        for (const QXmlStreamAttribute &attribute : attributes)
            if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                return attribute.value().toString();
        return QString();
    }

    QString cl_fFirstSheetRelation(const QByteArray &data)
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet"))
                return cl_fRelationId(xml.attributes());
        }
        return QString();
    }

    void cl_fResolveParts(const QByteArray &data, const QString &sheetId, QString &sheetPart,
                          QString &textsPart)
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
            if (attributes.value(QLatin1String("Id")) == sheetId)
                sheetPart = part;
            else if (attributes.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
                textsPart = part;
        }
    }

    bool cl_fReadSharedTexts(const QByteArray &data)
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("si"))
                continue;
            if (cl_vTexts.size() >= maxSharedTexts)
                return cl_fFail(tr("Çalışma kitabı çok büyük."));
            cl_vTexts.append(unescapeText(readRichText(xml)));
        }
        if (xml.hasError())
            return cl_fFail(tr("Çalışma kitabının paylaşılan metinleri bozuk."));
        return true;
    }

    bool cl_fReadSheet(const QByteArray &data)
    {
        QXmlStreamReader xml(data);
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
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString valueText;
        bool hasValue = false;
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
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            return cl_fFail(tr("Çalışma kitabının sayfası bozuk."));

        QVariant value;
        if (type == QLatin1String("inlineStr")) {
            if (hasInline)
                value = inlineText;
        } else if (!hasValue) {
            // A cell with a style only: nothing in it.
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = valueText.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= cl_vTexts.size())
                return cl_fFail(
                    tr("Çalışma kitabının %1 hücresi bozuk.").arg(_cl_workbook::cl_fCellName(row, col)));
            value = cl_vTexts.at(index);
        } else if (type == QLatin1String("b")) {
            value = valueText.trimmed() == QLatin1String("1");
        } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
            value = unescapeText(valueText);
        } else {
            bool ok = false;
            const double number = valueText.trimmed().toDouble(&ok);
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
        if (cl_oBook.cl_fCellCount() >= maxCells)
            return cl_fFail(tr("Çalışma kitabı çok büyük."));
        cl_oBook.cl_fPut(row, col, value);
        return true;
    }

    QString cl_vPath;
    unzFile cl_oZip = nullptr;
    _cl_workbook &cl_oBook;
    QVector<QString> cl_vTexts;
};

bool _cl_workbook::cl_fLoad(const QString &path)
{
    cl_fClear();
    cl_vError.clear();
    _cl_workbookSheetReader reader(path, *this);
    if (reader.cl_fRead())
        return true;
    cl_fClear();
    cl_vError = reader.cl_vError.isEmpty() ? tr("Çalışma kitabı okunamadı.") : reader.cl_vError;
    return false;
}

} // namespace lumera
