#pragma once

#include "core/datatype.h"
#include "core/operanddatadeger.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lumera {

class _cl_operandManager;
class ComboBox;
class VariableLineEdit;

// A small form, laid over an operand field of the panel designer, in which
// the engineer types a variable, an array element or a constant with checks
// as he types, and may open a details box for the variable's data type,
// initial value, description and retentive flag. It edits one operand record
// and reports it with formClosed when it closes, or reports null when the
// engineer cancels (Escape, or focus leaving the form with the mouse outside).
//
// The form never renames an operand the manager holds: an entry that names
// another operand than the one given yields that operand, or a new one made
// by the manager; type changes of managed operands go through the manager so
// that its views hear of them.
class _cl_operandDegerForm : public QWidget
{
    Q_OBJECT

public:
    _cl_operandDegerForm(_cl_operandDataDeger *operand, const QMap<QString, _cl_dataTypeRange> &typeRanges,
                         const QStringList &words, _cl_operandManager *manager, bool wholeArrayAllowed,
                         const QString &styleSheet, QWidget *parent = nullptr);
    ~_cl_operandDegerForm() override;

    // Entry check as the engineer types: "," becomes ".", the text turns red
    // and the buttons off while it breaks the grammar or is a constant the
    // program's reading of numbers refuses ("010", which C would read as
    // octal, or "#101"); such a number says why under the entry.
    void checkEntryText();
    // Whether the entry can be applied; finds or makes the operand it names
    // and reports faults below the entry and through variableNameError.
    bool validateEntry();
    // Writes the entry (and the details, when they are open) into the record
    // and closes the form.
    void applyToOperand();
    void fillDetails();
    void rebuildValueEditor(const QString &typeName);
    void checkInitialValue();
    // The stored form of a typed initial value, as the power-on check reads
    // it; sets the record's base (16 for a hexadecimal number, else 10).
    QString toStoredValue(const QString &text);

    _cl_operandDataDeger *cl_oOperand;
    QRegularExpression cl_oOperandPattern;
    QRegularExpression cl_oNamePattern;
    _cl_operandManager *cl_oOperandManager;
    QMap<QString, _cl_dataTypeRange> cl_vTypeRanges;
    int cl_vMatchKind = -1; // 1 variable, 0 constant
    bool cl_vWholeArrayAllowed;

    VariableLineEdit *cl_oEntryLine;
    QPushButton *cl_oOkButton;
    QPushButton *cl_oDetailButton;
    QPushButton *cl_oDropdownButton;
    QGroupBox *cl_oEntryBox;
    QGroupBox *cl_oDetailBox;
    ComboBox *cl_oTypeCombo;
    QLineEdit *cl_oArraySizeLine;
    QLineEdit *cl_oDescriptionLine;
    QCheckBox *cl_oRetentiveCheck;
    QWidget *cl_oValueEditor = nullptr;

signals:
    void formClosed(lumera::_cl_operandDataDeger *data);
    void detailFormOpened(bool open);
    void variableNameError(QString message);
    void dropdownButtonClicked();

public slots:
    void selectedOperand(QString operandName);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cl_fBuildLayout();
    void cl_fFocusCheck();
    void cl_fOkClicked();
    void cl_fDetailClicked();
    void cl_fEntryReturn();
    void cl_fDetailsReturn();
    bool cl_fRefuseEntry(const QString &message);
    // Whether the initial value can be taken; says why not under it, and
    // through variableNameError when the user confirms.
    bool cl_fInitialValueAcceptable(bool confirming = false);
    bool cl_fIsManaged(const _cl_operandDataDeger *operand) const;
    void cl_fSetType(const QString &typeName);
    static void cl_fSetTextColor(QWidget *widget, const QColor &color);

    QFrame *cl_oDetailFrame = nullptr;
    QGridLayout *cl_oDetailGrid = nullptr;
    bool cl_vLayoutBuilt = false;
    bool cl_vClosing = false;
};

} // namespace lumera
