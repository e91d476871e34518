#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_ObjeProperties;
class _cl_objeProperty;
class _cl_operandManager;

// The rules a property grid's value cell refuses a value by, in one home:
// the cell calls them as the user types, and the panel build holds what a
// stored project brings to the same rules, so a value the cell would not
// take never reaches the panel unnamed.
class _cl_propertyChecks
{
    Q_DECLARE_TR_FUNCTIONS(_cl_propertyChecks)

public:
    // The longest text a value cell takes, in characters as the user sees
    // them (what the cell's editor counts).
    static constexpr int cl_cValueMaxLength = 20;

    // The characters of a text a panel cannot show (the panel tables carry
    // texts in the Windows Turkish code page), each once; empty when it
    // shows them all.
    static QString cl_fNotOnAPanel(const QString &text);
    // Why a text cell refuses a text, empty when it takes it: the one
    // character the objects' records keep line breaks in, and on a panel
    // screen a character the panel cannot show.
    static QString cl_fTextRefusal(const QString &text, bool onAPanel);
    // Why a cell of a property that holds one line (any but a text the
    // object shows as its content: a name, an address, a port, a password, a
    // title, a number) refuses a text, empty when it takes it: a line break
    // or another control character, which would be kept unseen.
    static QString cl_fOneLineRefusal(const _cl_objeProperty &property, const QString &text);
    // Why a whole-number cell refuses a text, empty when it takes it; the
    // number read goes to `whole`.
    static QString cl_fWholeRefusal(const QString &text, int *whole = nullptr);
    // Why a real-number cell refuses a text, empty when it takes it; the
    // number read goes to `number`.
    static QString cl_fRealRefusal(const QString &text, double *number = nullptr);
    // The digit counts of a panel screen's number (a panel variable, a panel
    // value entry): its integer digits, and its decimals after a point. The
    // panel shows the number's characters as it shows a text, at most what a
    // text cell takes; beyond that the object would only grow off the
    // screen (and the firmware's format would ask for it).
    static const QString &cl_fIntegerDigitsKey();
    static const QString &cl_fDecimalsKey();
    static constexpr int cl_cPanelNumberLength = cl_cValueMaxLength;
    // Why a digit count of the bag's number refuses a value, given the
    // other count as the bag holds it; empty when it takes it, and for any
    // other property. A count is a whole number from 0; the integer digits,
    // and the point with the decimals, take at most cl_cPanelNumberLength.
    static QString cl_fDigitCountRefusal(const _cl_ObjeProperties &bag, const QString &propertyName,
                                         qlonglong count);
    // Why an operand cell refuses a name: one the project does not declare,
    // or an operand of a type the property does not take (none given: any).
    static QString cl_fOperandRefusal(const QString &name, const _cl_operandManager *manager,
                                      const QStringList &types = QStringList());
    // Why the cell would refuse the value a property holds as a stored
    // project brings it, empty when it would take it: a line break or a
    // control character in a text of one line among the rest. On a panel
    // screen a text longer than the cell takes is refused too. Rows the grid does not
    // show, and kinds picked from a list or a dialog, are not refused. An
    // empty whole number, and one an earlier version stored with leading
    // zeros, are read as the default and the decimal number shown.
    static QString cl_fStoredRefusal(const _cl_objeProperty &property, bool onAPanel,
                                     const _cl_operandManager *manager);
    // The same for a property of a bag, with the rules that hold it to the
    // bag's other properties: a panel number's length is told at its
    // decimals, its integer digits beyond the length on their own.
    static QString cl_fStoredRefusal(const _cl_ObjeProperties &bag, const _cl_objeProperty &property,
                                     bool onAPanel, const _cl_operandManager *manager);
    // Whether the property is a password: its cell shows it masked, and no
    // finding names its value.
    static bool cl_fIsPassword(const _cl_objeProperty &property);
    // The value as a finding about a stored cell names it: in quotes after
    // the reason, or nothing for a password.
    static QString cl_fStoredValueShown(const _cl_objeProperty &property);
};

} // namespace lumera
