/*
 * Keeps a sheet's cells in sorted maps, by row and then by column, with a running count of them.
 * cl_fWrite checks a value and reduces it to a truth value, a double or a text, and cl_fPut stores
 * it or empties the cell; the reading methods look straight into the maps. A row that loses its
 * last cell is removed, and the used range depends on that.
 */
#include "tables/workbook/workbook.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace lumera {

// The error text and the row limit flag stay as they are; cl_fLoad resets them itself.
void _cl_workbook::cl_fClear()
{
    cl_vRows.clear();
    cl_vWidths.clear();
    cl_vCellCount = 0;
    cl_vSheetCount = 0;
}

void _cl_workbook::cl_fPut(int row, int col, const QVariant &value)
{
    auto rowIt = cl_vRows.find(row);
    if (!value.isValid()) {
        if (rowIt == cl_vRows.end())
            return;
        // remove returns how many entries went, so emptying a cell that holds nothing leaves the
        // count alone.
        cl_vCellCount -= rowIt->remove(col);
        // An empty row left here would widen the used range, and firstKey and lastKey may not be
        // called on an empty map.
        if (rowIt->isEmpty())
            cl_vRows.erase(rowIt);
        return;
    }
    if (rowIt == cl_vRows.end())
        rowIt = cl_vRows.insert(row, {});
    if (!rowIt->contains(col))
        ++cl_vCellCount;
    rowIt->insert(col, value);
}

bool _cl_workbook::cl_fWrite(int row, int col, const QVariant &value)
{
    if (row < 1 || row > cl_vMaxRows || col < 1 || col > cl_vMaxColumns) {
        cl_vError = tr("Satır %1, sütun %2 sayfanın dışında.").arg(row).arg(col);
        return false;
    }
    // Stays invalid for an invalid value or an empty text, and cl_fPut then empties the cell. An
    // empty text must not be stored, as it would read as an uncomputed formula.
    QVariant stored;
    switch (int(value.type())) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::Bool:
        stored = value.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double: {
        // Every number type is held as a double, which is exact for whole numbers up to 2^53.
        const double number = value.toDouble();
        if (!std::isfinite(number)) {
            cl_vError = tr("%1 hücresine sonlu olmayan bir sayı yazılamaz.").arg(cl_fCellName(row, col));
            return false;
        }
        stored = number;
        break;
    }
    default: {
        // A type that has no text form gives an empty text here, and so empties the cell.
        const QString text = value.toString();
        if (text.size() > cl_vMaxTextLength) {
            cl_vError = tr("%1 hücresinin metni %2 karakterden uzun.")
                            .arg(cl_fCellName(row, col))
                            .arg(cl_vMaxTextLength);
            return false;
        }
        if (!text.isEmpty())
            stored = text;
        break;
    }
    }
    cl_fPut(row, col, stored);
    return true;
}

QVariant _cl_workbook::cl_fRead(int row, int col) const
{
    const auto rowIt = cl_vRows.constFind(row);
    if (rowIt == cl_vRows.cend())
        return QVariant();
    const QVariant value = rowIt->value(col);
    if (value.type() == QVariant::String && value.toString().isEmpty())
        return QVariant(); // an uncomputed formula
    return value;
}

bool _cl_workbook::cl_fIsUncomputedFormula(int row, int col) const
{
    const auto rowIt = cl_vRows.constFind(row);
    if (rowIt == cl_vRows.cend())
        return false;
    const auto cell = rowIt->constFind(col);
    return cell != rowIt->cend() && cell->type() == QVariant::String && cell->toString().isEmpty();
}

QString _cl_workbook::cl_fReadText(int row, int col) const
{
    const QVariant value = cl_fRead(row, col);
    switch (int(value.type())) {
    case QMetaType::Double:
        // The fewest digits that read back as the same double, so 0.1 gives "0.1".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

void _cl_workbook::cl_fSetColumnWidth(int col, double width)
{
    if (col < 1 || col > cl_vMaxColumns)
        return;
    // A width that is zero, negative or not finite drops the entry, which puts the column back to
    // the default; larger ones are capped at 255.
    if (width > 0 && std::isfinite(width))
        cl_vWidths.insert(col, qMin(width, 255.0));
    else
        cl_vWidths.remove(col);
}

int _cl_workbook::cl_fFirstRow() const
{
    return cl_vRows.isEmpty() ? 0 : cl_vRows.firstKey();
}

int _cl_workbook::cl_fLastRow() const
{
    return cl_vRows.isEmpty() ? 0 : cl_vRows.lastKey();
}

int _cl_workbook::cl_fFirstColumn() const
{
    // Columns count from 1, so 0 can stand for none found yet, and is the result for an empty
    // sheet.
    int first = 0;
    for (const QMap<int, QVariant> &cells : cl_vRows)
        if (first == 0 || cells.firstKey() < first)
            first = cells.firstKey();
    return first;
}

int _cl_workbook::cl_fLastColumn() const
{
    int last = 0;
    for (const QMap<int, QVariant> &cells : cl_vRows)
        last = qMax(last, cells.lastKey());
    return last;
}

QString _cl_workbook::cl_fCellName(int row, int col)
{
    QString letters;
    // The letters have no zero digit, hence the n - 1: column 28 gives 27 % 26 = 1, "B", then n =
    // 27 / 26 = 1 gives "A", so "AB"; column 26 gives "Z" and stops.
    for (int n = col; n > 0; n = (n - 1) / 26)
        letters.prepend(QLatin1Char(char('A' + (n - 1) % 26)));
    return letters + QString::number(row);
}

} // namespace lumera
