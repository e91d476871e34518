#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace lumera {

// Editor settings of a cell kind: number format and range, text length,
// combo items, the chosen colour or font and the folders the image editors
// open in. A column creates one and all its cells share it unless a page
// gives a cell its own. Never shown; it is a widget only so that a page can
// tie the lifetime of its own records to a parent widget.
class _cl_CellEditor : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_CellEditor(QWidget *parent = nullptr);

    void cl_fSetNumberFormat(double min, double max, int digits, int decimals);
    void cl_fSetComboItems(const QStringList &items);
    void cl_fAddComboItem(const QString &text, const QString &value);
    void cl_fSetColor(const QColor &color);
    void cl_fSetFont(const QFont &font);
    void cl_fSetImagePaths(const QString &dataPath, const QString &projectPath);

    int cl_vDigits = 10; // minimum field width of a formatted number
    int cl_vDecimals = 0;
    double cl_vMax = 9.223372036854776e18;
    double cl_vMin = -9.223372036854776e18;
    int cl_vMaxLength = 255;
    // The text editor counts cl_vMaxLength in characters as the user sees
    // them (a cell laid out for a text shown), not in UTF-16 units.
    bool cl_vLengthInCharacters = false;
    // The operand type a numeric cell's value is written into ("Integer"),
    // empty for a number of the page's own. A typed cell reads what is typed
    // by the one rule for typed values (_cl_operandValue), with its range
    // as the field's own limits, and says the rule's reasons.
    QString cl_vValueType;
    QStringList cl_oItems;
    QStringList cl_oValues;    // kept beside the items for the page; the grid never reads them
    bool cl_vEditable = false; // an editable combo completes from its items
    // A secret: the cell shows a mask instead of its text and the text editor
    // echoes no characters.
    bool cl_vPasswordEcho = false;
    // The cell shows a text the page cannot take as it stands (a line break
    // of a stored one-line text, shown marked): a Return commits it even
    // unchanged, so that the page's refusal is told at the cell.
    bool cl_vCommitsUnchanged = false;
    QColor cl_oColor;
    QFont cl_oFont;
    QString cl_vStartFolder;
    QString cl_vDataPath;
    QString cl_vProjectPath;
};

} // namespace lumera
