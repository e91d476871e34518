// Workbooks as the value transfer and every other workbook user reads them:
// the first byte chooses the file as it is (even) or its parts, stored in a
// zip here (odd). The used range must hold every cell, a number's text must
// read back as the number, a sheet read must save and read back to the same
// cells, and the values of the name/value rows go through the value check
// of the transfer, whose result must check again to itself.
#include "core/operandvalue.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/workbookinput.h"
#include "tables/workbook/workbook.h"

#include <cmath>

using namespace lumera;

namespace {

const char *const valueTypes[] = {"Bit", "Byte", "Word", "Integer", "Double word", "Long", "Real"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // A value workbook as the editor writes it: the program checksum beside
    // the warning, then one name and value per row; and one of every kind
    // of cell.
    _cl_workbook book;
    book.cl_fWrite(1, 1, QStringLiteral("Yan hücreyi değiştirmeyiniz!"));
    book.cl_fWrite(1, 2, 3735928559.0);
    book.cl_fWrite(2, 1, QStringLiteral("Motor1"));
    book.cl_fWrite(2, 2, 300.0);
    book.cl_fWrite(3, 1, QStringLiteral("Level"));
    book.cl_fWrite(3, 2, 2.5);
    book.cl_fWrite(4, 1, QStringLiteral("Flag"));
    book.cl_fWrite(4, 2, true);
    book.cl_fWrite(5, 1, QStringLiteral("Big"));
    book.cl_fWrite(5, 2, 4.0e9);
    book.cl_fWrite(6, 3, QStringLiteral("tab\there & <x> \"q\""));
    book.cl_fSetColumnWidth(1, 30);
    const QString path = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seed.xlsx"));
    if (book.cl_fSaveAs(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            fuzz::cl_fWriteSeed(QStringLiteral("values"), QByteArray(1, '\0') + file.readAll());
        fuzz::cl_fWriteSeed(QStringLiteral("values-parts"),
                            QByteArray(1, '\1') + fuzz::cl_fPartsOfWorkbook(path));
    }
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    const QString path = data[0] & 1 ? fuzz::cl_fWorkbookOfParts(bytes, QStringLiteral("input.xlsx"))
                                     : fuzz::cl_fInputFile(bytes, QStringLiteral("input.xlsx"));
    _cl_workbook book;
    if (!book.cl_fLoad(path)) {
        fuzz::cl_fRequire(book.cl_fCellCount() == 0 && book.cl_fLastRow() == 0);
        return 0;
    }
    const int firstRow = book.cl_fFirstRow(), lastRow = book.cl_fLastRow();
    const int firstCol = book.cl_fFirstColumn(), lastCol = book.cl_fLastColumn();
    fuzz::cl_fRequire((book.cl_fCellCount() == 0) == (lastRow == 0));
    if (book.cl_fCellCount() == 0)
        return 0;
    fuzz::cl_fRequire(1 <= firstRow && firstRow <= lastRow && lastRow <= _cl_workbook::cl_vMaxRows);
    fuzz::cl_fRequire(1 <= firstCol && firstCol <= lastCol && lastCol <= _cl_workbook::cl_vMaxColumns);
    fuzz::cl_fRequire(book.cl_fRead(firstRow - 1, firstCol).isNull() && book.cl_fRead(lastRow + 1, lastCol).isNull());

    // Small sheets are walked whole.
    if (qint64(lastRow - firstRow + 1) * (lastCol - firstCol + 1) > 4096)
        return 0;
    int cells = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            const QVariant value = book.cl_fRead(row, col);
            if (!value.isValid())
                continue;
            ++cells;
            if (value.type() == QVariant::Double) {
                fuzz::cl_fRequire(std::isfinite(value.toDouble()));
                fuzz::cl_fRequire(book.cl_fReadText(row, col).toDouble() == value.toDouble());
            } else if (value.type() == QVariant::String) {
                fuzz::cl_fRequire(value.toString().size() <= _cl_workbook::cl_vMaxTextLength);
            }
        }
    }
    fuzz::cl_fRequire(cells == book.cl_fCellCount());

    for (int row = 2; row <= lastRow && !book.cl_fReadText(row, 1).isEmpty(); ++row) {
        const QString text = book.cl_fReadText(row, 2);
        for (const char *type : valueTypes) {
            QString converted;
            if (!_cl_operandValue::cl_fConvert(QString::fromLatin1(type), text, &converted))
                continue;
            QString again;
            fuzz::cl_fRequire(_cl_operandValue::cl_fConvert(QString::fromLatin1(type), converted, &again));
            fuzz::cl_fRequire(again == converted);
        }
    }

    // Saved and read again, the sheet holds the same cells.
    const QString copy = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("again.xlsx"));
    if (!book.cl_fSaveAs(copy))
        return 0;
    _cl_workbook back;
    fuzz::cl_fRequire(back.cl_fLoad(copy));
    fuzz::cl_fRequire(back.cl_fCellCount() == book.cl_fCellCount());
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            fuzz::cl_fRequire(back.cl_fRead(row, col) == book.cl_fRead(row, col));
    return 0;
}
