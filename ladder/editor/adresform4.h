#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>

#include <memory>

class QCompleter;
class QWindow;
class QHBoxLayout;
class QVBoxLayout;

namespace lumera {

class _cl_Buton;
class _cl_dataType;
class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_widgetCheckBox;
class _cl_widgetCombo;
class _cl_widgetLineEdit;

// The operand entry pop-up: a small frameless form laid over an operand slot
// of a command on a ladder page, in which the user types the slot's operand
// (a variable name, an array element or a constant) and, for a variable,
// sees and edits its declaration: data type, retentive flag, power-on value,
// Modbus address and description. A choice slot gets the reduced combo form
// with its drop-down list only.
//
// The form works on a scratch record the page hands in and never changes the
// page: an accepted entry is written into the project's operand manager and
// announced with cl_sOKClose, a cancel with cl_sEscClose(null). Before an
// entry is accepted, names pass the identifier rule (no keyword, no index on
// something that is not a declared array, an index inside the array) and
// constants and power-on values are read as every door reads a number
// (_cl_numberText: decimal or hexadecimal, no leading zeros), a constant in
// a time slot no longer than the command counts: a refusal names the field
// in cl_sUyar, says why under the field and puts the focus on it, and what
// was typed stays.
class _cl_adresform4 : public QFrame
{
    Q_OBJECT

public:
    _cl_adresform4(_cl_operandDataDeger *record, const QStringList &allowedTypes, const QStringList &words,
                   _cl_operandManager *operands, bool comboSlot, bool modbusAllowed, const QString &pageName,
                   QWidget *parent = nullptr);
    ~_cl_adresform4() override;

    // The look the form brings itself: the red background of a field whose
    // text cannot be used.
    static QString cl_fBuiltInStyle();

    // 0 the full form, 4 the combo form, 2 narrow (a constant), 3 wide (a
    // variable with its declaration); other modes do nothing.
    void cl_fBuildForm(int mode);
    void cl_fFillFromRecord(bool withName);
    bool cl_fValidate();
    bool cl_fPowerOnValueValid(QString *reason = nullptr);
    // Why the power-on field cannot take the text for the type chosen,
    // empty when it can.
    QString cl_fPowerOnRefusal(const QString &text) const;
    bool cl_fModbusConflict();
    // The operand the form writes (null when not accepting or refused).
    _cl_operandDataDeger *cl_fCommit(bool accept);
    void cl_fLinkNavigation();
    // The scratch record, kept by the form and freed with it.
    void cl_fKeepRecord(std::unique_ptr<_cl_operandDataDeger> record);
    // The field that takes the focus when the form opens.
    QWidget *cl_fFirstFocus() const;
    bool cl_fIsComboForm() const { return cl_vComboForm; }
    bool cl_fIsWide() const { return cl_vWide; }

    _cl_widgetLineEdit *cl_oNameField;
    QString cl_vPageName;
    QHBoxLayout *cl_oRow1;
    QHBoxLayout *cl_oRow2;
    QHBoxLayout *cl_oRow3;
    QVBoxLayout *cl_oMainLayout;
    QStringList cl_vTypeChoices;
    QStringList cl_vAllowedTypes;
    // The largest constant the slot takes (a time the command counts to), -1
    // for no limit beyond the constant rule.
    qint64 cl_vLongestConstant = -1;
    // The slot reads a whole array (an array command's "Dizi"), not one value.
    bool cl_vWholeArraySlot = false;
    // The command and the slot the form fills (-1: none), for the rules of
    // a slot's own constants (a channel).
    int cl_vCommandIndex = -1;
    int cl_vSlotIndex = -1;
    QCompleter *cl_oCompleter;
    _cl_Buton *cl_oOkButton;
    _cl_widgetCombo *cl_oTypeCombo;
    _cl_widgetCombo *cl_oChoiceCombo = nullptr; // the combo form only
    _cl_widgetLineEdit *cl_oPowerOnField;
    _cl_widgetCheckBox *cl_oRetentiveBox;
    _cl_widgetCheckBox *cl_oModbusBox;
    _cl_widgetLineEdit *cl_oModbusField;
    _cl_widgetLineEdit *cl_oDescriptionField;
    _cl_widgetLineEdit *cl_oKeyCatcher = nullptr; // the full form only
    _cl_operandDataDeger *cl_vRecord;
    qint32 cl_vStartModbusAddress;
    QString cl_vStartName;
    _cl_operandManager *cl_oOperands;
    _cl_dataType *cl_vDataType = nullptr;
    bool cl_vComboForm;
    _cl_operandDataDeger *cl_vResult = nullptr;
    bool cl_vModbusAllowed;
    bool cl_vClosing = false;
    _cl_operandDataDeger *cl_vFoundRecord = nullptr;

signals:
    void cl_sEscClose(lumera::_cl_operandDataDeger *operand);
    void cl_sOKClose(lumera::_cl_operandDataDeger *operand);
    void cl_fFocusOutEevnt();
    void cl_fFormReShape();
    // An entry was refused; the text names the field.
    void cl_sUyar(const QString &text);

public slots:
    void cl_fOkEscClicked();
    void cl_fTusPressed(QKeyEvent *event);
    void cl_fEditFocusin();
    void cl_fFocusOutCheck();
    void cl_fLineEntPressed();
    void cl_fLineEscPressed();
    void cl_fModBusCheckChanged(bool checked);
    void cl_fFlashCheckChanged(bool checked);
    void cl_fPowerOnAdresEdited();
    void cl_fAdresEdited();
    void cl_fComboSecildi(const QString &text);
    void cl_fComboChanged(int index);
    void cl_fDetayButonClicked() {}
    void cl_ftimerend() {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Watches the keys that come to the form's fields and lists; once the
    // form has closed, hands them to where the keyboard is now.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A style sheet or font change: the fields take the room their texts need.
    void changeEvent(QEvent *event) override;
    // Shown on a name the slot refuses (an operand of another type than it
    // reads): the reason is said under the field once the form stands in
    // its place.
    void showEvent(QShowEvent *event) override;

private:
    void cl_fOkClose(bool validate);
    void cl_fCancel();
    // Whether the field is the one of its window that takes the keys, also
    // while the window waits to be active again.
    static bool cl_fTakesKeys(const QWidget *field);
    // The form, its fields and the lists they open.
    bool cl_fOwns(const QObject *object) const;
    // The lists of the form's fields (the completion list, the combos'),
    // which are windows of their own.
    QList<QWidget *> cl_fLists() const;
    // The application's active window changed.
    void cl_fWindowActivated(QWindow *now);
    // No widget has the keyboard for a moment: where it lands next decides
    // whether the user left the form.
    void cl_fAwaitFocus();
    // From the close on, keys that come to the form are handed to the
    // widget that has the keyboard in the form's window, but for the rest
    // of the keystroke that closed it.
    void cl_fHandOnKeys();
    // Refuses the close: the focus goes to the field, and the reason is said
    // below it and in the editor's banner.
    bool cl_fRefuse(QWidget *field, const QString &fieldName, const QString &reason);
    // Why the name in the name field cannot be used, empty when it can.
    QString cl_fNameRuleError() const;
    // The power-on field's value as the operand keeps it.
    QString cl_fPowerOnStored() const;
    // The operand the project has of the name in the name field; null for
    // a new name, a constant or in the combo form.
    _cl_operandDataDeger *cl_fExisting() const;
    // Why the slot refuses the operand of that name (an element of an
    // array not made yet by the array's type): its name and type, and the
    // types the slot takes; empty when it takes it or the text names none.
    QString cl_fTypeRefusal(const QString &text) const;
    // Why the slot does not take the name as an array or as one value: a
    // whole array only where the slot reads one, and nothing else there.
    QString cl_fArrayRefusal(const QString &text) const;
    // The type combo on that type, one the slot does not take shown too.
    void cl_fShowType(const QString &type);
    // The form's Modbus choice written into the operand it commits.
    void cl_fCommitModbus(_cl_operandDataDeger *result);
    void cl_fResetRecord();
    void cl_fSetWidthScaled(double width);
    // Gives the fields whose placeholder is their only label room for it.
    void cl_fFitFieldTexts();
    QList<QWidget *> cl_fDeclarationFields() const;

    std::unique_ptr<_cl_operandDataDeger> cl_vOwnedRecord;
    QMetaObject::Connection cl_vFocusWait;
    // The key whose shortcut override came to the form and whose press has
    // not yet; the key that closed the form before its press came.
    int cl_vOverrideKey = 0;
    int cl_vSpentKey = 0;
    QPointer<QWidget> cl_vHostWindow;
    bool cl_vClosed = false;
    bool cl_vWide = false;
    double cl_vWidthFactor = 0;
    // A type the combo shows beside the slot's choices: the type of an
    // operand of another type than they (empty when none is).
    QString cl_vShownExtraType;
    bool cl_vReasonSaidAtOpen = false;
};

} // namespace lumera
