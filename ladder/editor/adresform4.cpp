#include "ladder/editor/adresform4.h"
#include "core/arrayelement.h"

#include "core/countedtime.h"
#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/refusalnote.h"
#include "ladder/editor/buton.h"
#include "ladder/editor/widgetcheckbox.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "tables/operandchecks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QWindow>

namespace lumera {

namespace {

// Text a key types into a field: printable characters, not what a shortcut
// such as Ctrl+A carries (a control character, or its letter). Ctrl with Alt
// is the AltGr of some keyboards, which types.
bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers held = event->modifiers();
    if (text.isEmpty() || ((held & (Qt::ControlModifier | Qt::MetaModifier)) && !(held & Qt::AltModifier)))
        return false;
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    return true;
}

// Keys that move in or change a text without typing into it.
bool isEditingKey(int key)
{
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Right ||
           key == Qt::Key_Delete;
}

const QString kSbt = QStringLiteral("Sbt");

} // namespace

_cl_adresform4::_cl_adresform4(_cl_operandDataDeger *record, const QStringList &allowedTypes,
                               const QStringList &words, _cl_operandManager *operands, bool comboSlot,
                               bool modbusAllowed, const QString &pageName, QWidget *parent)
    : QFrame(parent), cl_oNameField(new _cl_widgetLineEdit(this)), cl_vPageName(pageName),
      cl_oRow1(new QHBoxLayout), cl_oRow2(new QHBoxLayout), cl_oRow3(new QHBoxLayout),
      cl_oMainLayout(new QVBoxLayout(this)), cl_vAllowedTypes(allowedTypes),
      cl_oCompleter(new QCompleter(words, this)), cl_oOkButton(new _cl_Buton(tr("Ok"), this)),
      cl_oTypeCombo(new _cl_widgetCombo(this)), cl_oPowerOnField(new _cl_widgetLineEdit(this)),
      cl_oRetentiveBox(new _cl_widgetCheckBox(tr("Kalıcı"), this)),
      cl_oModbusBox(new _cl_widgetCheckBox(QStringLiteral("Addr"), this)),
      cl_oModbusField(new _cl_widgetLineEdit(this)), cl_oDescriptionField(new _cl_widgetLineEdit(this)),
      cl_vRecord(record), cl_vStartModbusAddress(record ? record->cl_vModbusAddress : -1),
      cl_vStartName(record ? record->cl_vName : QString()), cl_oOperands(operands), cl_vComboForm(comboSlot),
      cl_vModbusAllowed(modbusAllowed)
{
    cl_vTypeChoices = allowedTypes;
    cl_vTypeChoices.removeOne(kSbt);
    setFocusPolicy(Qt::StrongFocus);

    cl_oCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    cl_oCompleter->setObjectName(QStringLiteral("completerPopup"));
    cl_oCompleter->popup()->setStyleSheet(QStringLiteral("font:  17px \"Arial\";"));
    cl_vDataType = cl_oGlobalEnv->cl_fDataTypeOfOperand(record);

    cl_oNameField->cl_vKind = _cl_widgetLineEdit::NameField;
    cl_oNameField->cl_vClosesForm = true;
    // An operand the slot does not read is refused as its name comes into
    // the field, by whatever road: red, with the reason under the field.
    cl_oNameField->cl_vJudge = [this](const QString &text) { return cl_fTypeRefusal(text); };
    cl_oNameField->setPlaceholderText(tr("Değişken adı"));
    cl_oTypeCombo->setObjectName(QStringLiteral("tipcombosu"));
    cl_oTypeCombo->addItems(cl_vTypeChoices);
    cl_oPowerOnField->setObjectName(QStringLiteral("poweronedit"));
    cl_oPowerOnField->cl_vKind = _cl_widgetLineEdit::PowerOnField;
    cl_oPowerOnField->cl_vJudge = [this](const QString &text) { return cl_fPowerOnRefusal(text); };
    cl_oPowerOnField->setPlaceholderText(tr("Enerilenme değeri"));
    cl_oRetentiveBox->setObjectName(QStringLiteral("checkflash"));
    cl_oModbusBox->setObjectName(QStringLiteral("modbuscheck"));
    cl_oModbusField->setObjectName(QStringLiteral("modbusadresedit"));
    cl_oModbusField->setPlaceholderText(tr("Modbus adresi"));
    cl_oDescriptionField->setPlaceholderText(tr("Açıklama"));
    // A description keeps a pasted line break, as the operand table's does.
    _cl_inputRefusal::cl_fInstallKeepingLines(cl_oDescriptionField);

    connect(cl_oOkButton, &QPushButton::clicked, this, &_cl_adresform4::cl_fOkEscClicked);
    connect(cl_oNameField, &_cl_widgetLineEdit::cl_fSignalTusPressed, this, &_cl_adresform4::cl_fTusPressed);
    connect(cl_oNameField, &_cl_widgetLineEdit::cl_fEditLineFocused, this, &_cl_adresform4::cl_fEditFocusin);
    connect(cl_oNameField, &_cl_widgetLineEdit::cl_fFormKapatEnter, this,
            &_cl_adresform4::cl_fLineEntPressed);
    connect(cl_oNameField, &_cl_widgetLineEdit::cl_fFormKapatEsc, this, &_cl_adresform4::cl_fLineEscPressed);
    connect(cl_oNameField, &_cl_widgetLineEdit::cl_fSigEdited, this, &_cl_adresform4::cl_fAdresEdited);
    // A name that comes in without a key of the field's own (a paste by
    // the middle button or a drop, a paste the key catcher hands on) is
    // looked up and judged as a typed one is.
    connect(cl_oNameField, &QLineEdit::textEdited, this, [this] {
        cl_oNameField->cl_fRestyle();
        cl_fAdresEdited();
    });
    connect(cl_oCompleter, QOverload<const QString &>::of(&QCompleter::activated), this,
            &_cl_adresform4::cl_fAdresEdited);
    for (_cl_widgetLineEdit *field : {cl_oNameField, cl_oPowerOnField, cl_oModbusField, cl_oDescriptionField})
        connect(field, &_cl_widgetLineEdit::cl_fEditLineFocusOut, this, &_cl_adresform4::cl_fFocusOutCheck);
    connect(cl_oTypeCombo, &_cl_widgetCombo::cl_fComboFocusOut, this, &_cl_adresform4::cl_fFocusOutCheck);
    for (_cl_widgetCheckBox *box : {cl_oRetentiveBox, cl_oModbusBox})
        connect(box, &_cl_widgetCheckBox::cl_fCheckboxFocusOut, this, &_cl_adresform4::cl_fFocusOutCheck);
    connect(cl_oModbusBox, &QCheckBox::clicked, this, &_cl_adresform4::cl_fModBusCheckChanged);
    connect(cl_oRetentiveBox, &QCheckBox::clicked, this, &_cl_adresform4::cl_fFlashCheckChanged);
    connect(cl_oPowerOnField, &QLineEdit::editingFinished, this, &_cl_adresform4::cl_fPowerOnAdresEdited);
    connect(cl_oTypeCombo, QOverload<int>::of(&QComboBox::activated), this,
            &_cl_adresform4::cl_fComboChanged);

    // A rim of the form's own face around and between its fields: the
    // frame of the field that has the keyboard stands on the form, never on
    // whatever page the form lies over nor on the edge of the field beside.
    cl_oMainLayout->setContentsMargins(2, 2, 2, 2);
    cl_oMainLayout->setSpacing(2);
    for (QHBoxLayout *row : {cl_oRow1, cl_oRow2, cl_oRow3}) {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
    }

    if (!cl_vComboForm) {
        cl_fBuildForm(0);
        cl_fFillFromRecord(true);
        cl_fAdresEdited();
    } else {
        cl_fBuildForm(4);
        cl_fFillFromRecord(true);
    }
    cl_vClosing = false;
    setObjectName(QStringLiteral("AdrForm"));
    // Sees the keys on their way to the form's fields and lists (see
    // eventFilter).
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &_cl_adresform4::cl_fWindowActivated);
}

_cl_adresform4::~_cl_adresform4()
{
    // Fields still emit while they go (a field losing its focus as it is
    // destroyed); the slots of this part must not run once it is gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // A form of one row (a choice, a key catcher) never lays out the others.
    for (QHBoxLayout *row : {cl_oRow1, cl_oRow2, cl_oRow3})
        if (!row->parent())
            delete row;
}

QString _cl_adresform4::cl_fBuiltInStyle()
{
    return QStringLiteral("QLineEdit[textOK=\"false\"] { background-color: rgb(255, 0, 0); }");
}

void _cl_adresform4::cl_fKeepRecord(std::unique_ptr<_cl_operandDataDeger> record)
{
    cl_vOwnedRecord = std::move(record);
}

QWidget *_cl_adresform4::cl_fFirstFocus() const
{
    return cl_vComboForm ? static_cast<QWidget *>(cl_oChoiceCombo) : static_cast<QWidget *>(cl_oKeyCatcher);
}

QList<QWidget *> _cl_adresform4::cl_fDeclarationFields() const
{
    return {cl_oTypeCombo, cl_oRetentiveBox, cl_oPowerOnField,
            cl_oModbusBox, cl_oModbusField,  cl_oDescriptionField};
}

void _cl_adresform4::cl_fSetWidthScaled(double width)
{
    cl_vWidthFactor = width;
    cl_fFitFieldTexts();
    cl_oOkButton->cl_fFitText();
    // At least as wide as its rows need, so that no field is squeezed below
    // the room its text takes.
    int needed = 0;
    for (QHBoxLayout *row : {cl_oRow1, cl_oRow2, cl_oRow3}) {
        if (row->parent())
            needed = qMax(needed, row->minimumSize().width());
    }
    const QMargins rim = cl_oMainLayout->contentsMargins();
    setFixedWidth(qMax(int(cl_oGlobalEnv->cl_fScaleX(width)), needed + rim.left() + rim.right()));
}

void _cl_adresform4::cl_fFitFieldTexts()
{
    const auto room = [](const QWidget *field, const QString &text) {
        // The text, the frame and the field's inner margins.
        return field->fontMetrics().horizontalAdvance(text) + 16;
    };
    const auto scaled = [](double width) { return int(cl_oGlobalEnv->cl_fScaleX(width)); };
    cl_oNameField->setMinimumWidth(room(cl_oNameField, cl_oNameField->placeholderText()));
    const int powerOn = room(cl_oPowerOnField, cl_oPowerOnField->placeholderText());
    cl_oPowerOnField->setMinimumWidth(qMax(scaled(23), powerOn));
    cl_oPowerOnField->setMaximumWidth(qMax(scaled(35), powerOn));
    cl_oModbusField->setFixedWidth(qMax(scaled(17), room(cl_oModbusField, cl_oModbusField->placeholderText())));
    cl_oDescriptionField->setMinimumWidth(room(cl_oDescriptionField, cl_oDescriptionField->placeholderText()));
    // The placeholders are the fields' labels: the tool tips say them too.
    for (_cl_widgetLineEdit *field : {cl_oNameField, cl_oPowerOnField, cl_oModbusField, cl_oDescriptionField})
        field->setToolTip(field->placeholderText());
}

void _cl_adresform4::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) && cl_vWidthFactor > 0)
        cl_fSetWidthScaled(cl_vWidthFactor);
}

void _cl_adresform4::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (cl_vComboForm || cl_vReasonSaidAtOpen)
        return;
    cl_vReasonSaidAtOpen = true;
    // The page moves the form beside its command as it shows it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!cl_vClosed && !cl_oNameField->cl_fReason().isEmpty())
                cl_oNameField->cl_fRestyle(true);
        },
        Qt::QueuedConnection);
}

// ---- Building and filling ----------------------------------------------------------

void _cl_adresform4::cl_fBuildForm(int mode)
{
    const auto scaled = [](double width) { return int(cl_oGlobalEnv->cl_fScaleX(width)); };
    switch (mode) {
    case 0: {
        cl_oRow1->addWidget(cl_oNameField);
        cl_oRow1->addWidget(cl_oOkButton);
        cl_oTypeCombo->setFixedWidth(scaled(40));
        cl_oTypeCombo->setFocusPolicy(Qt::StrongFocus);
        // As wide as its text needs in the language shown.
        cl_oRetentiveBox->setFixedWidth(qMax(scaled(23), cl_oRetentiveBox->sizeHint().width()));
        cl_oRow2->addWidget(cl_oTypeCombo);
        cl_oRow2->addWidget(cl_oRetentiveBox);
        cl_oRow2->addWidget(cl_oPowerOnField);
        cl_oModbusBox->setFixedWidth(scaled(22));
        cl_oRow3->addWidget(cl_oModbusBox);
        cl_oRow3->addWidget(cl_oModbusField);
        cl_oRow3->addWidget(cl_oDescriptionField);
        cl_oMainLayout->addLayout(cl_oRow1);
        cl_oMainLayout->addLayout(cl_oRow2);
        cl_oMainLayout->addLayout(cl_oRow3);
        cl_oMainLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
        cl_oNameField->setCompleter(cl_oCompleter);
        cl_oKeyCatcher = new _cl_widgetLineEdit(this);
        cl_oKeyCatcher->setObjectName(QStringLiteral("cl_wDummyForFocuout"));
        cl_oKeyCatcher->setGeometry(-500, -500, 0, 0);
        cl_oKeyCatcher->setFocusPolicy(Qt::StrongFocus);
        cl_oKeyCatcher->cl_vClosesForm = true;
        connect(cl_oKeyCatcher, &_cl_widgetLineEdit::cl_fSignalTusPressed, this,
                &_cl_adresform4::cl_fTusPressed);
        connect(cl_oKeyCatcher, &_cl_widgetLineEdit::cl_fFormKapatEsc, this,
                &_cl_adresform4::cl_fLineEscPressed);
        connect(cl_oKeyCatcher, &_cl_widgetLineEdit::cl_fEditLineFocusOut, this,
                &_cl_adresform4::cl_fFocusOutCheck);
        // The keys the catcher takes land in the name field: the name field
        // shows the keyboard's mark while the catcher has it.
        cl_oNameField->cl_vKeysFrom = cl_oKeyCatcher;
        const auto showMark = [this] { cl_oNameField->update(); };
        connect(cl_oKeyCatcher, &_cl_widgetLineEdit::cl_fEditLineFocused, cl_oNameField, showMark);
        connect(cl_oKeyCatcher, &_cl_widgetLineEdit::cl_fEditLineFocusOut, cl_oNameField, showMark);
        cl_oKeyCatcher->setFocus(Qt::OtherFocusReason);
        cl_fLinkNavigation();
        break;
    }
    case 4: {
        cl_oChoiceCombo = new _cl_widgetCombo(this);
        cl_oChoiceCombo->setObjectName(QStringLiteral("ParCombo"));
        cl_oChoiceCombo->addItems(cl_vTypeChoices);
        cl_oChoiceCombo->setFocusPolicy(Qt::StrongFocus);
        cl_oChoiceCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(cl_oChoiceCombo, &QComboBox::textActivated, this, &_cl_adresform4::cl_fComboSecildi);
        connect(cl_oChoiceCombo, &_cl_widgetCombo::cl_fComboFocusOut, this,
                &_cl_adresform4::cl_fFocusOutCheck);
        cl_oRow1->addWidget(cl_oChoiceCombo);
        cl_oMainLayout->addLayout(cl_oRow1);
        cl_oMainLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));
        // The fields of a variable have no place in the combo form.
        cl_oNameField->hide();
        cl_oOkButton->hide();
        for (QWidget *field : cl_fDeclarationFields())
            field->hide();
        cl_fSetWidthScaled(80);
        break;
    }
    case 2: {
        // The keys stay in the form: a field about to be hidden gives its
        // keyboard to the name field first, or Qt would hand it on along
        // the window's chain, out of the form.
        const QList<QWidget *> hidden = cl_fDeclarationFields();
        for (QWidget *field : hidden)
            if (cl_fTakesKeys(field))
                cl_oNameField->setFocus(Qt::OtherFocusReason);
        for (QWidget *field : hidden)
            field->hide();
        cl_vWide = false;
        cl_fSetWidthScaled(35);
        emit cl_fFormReShape();
        break;
    }
    case 3:
        for (QWidget *field : cl_fDeclarationFields())
            field->show();
        cl_vWide = true;
        cl_fSetWidthScaled(90);
        emit cl_fFormReShape();
        break;
    default:
        break;
    }
}

void _cl_adresform4::cl_fFillFromRecord(bool withName)
{
    if (!cl_vRecord)
        return;
    if (cl_vComboForm) {
        cl_oChoiceCombo->setCurrentText(cl_vRecord->cl_vPowerOnValue);
        return;
    }
    if (withName) {
        cl_oNameField->setText(cl_vRecord->cl_vName);
        cl_oNameField->cl_fRestyle();
    }
    if (cl_oNameField->cl_vHoldsNumber || cl_oNameField->text().isEmpty()) {
        cl_fBuildForm(2);
        return;
    }
    cl_fBuildForm(3);
    cl_fShowType(cl_vRecord->cl_vDataType);
    cl_oRetentiveBox->setChecked(cl_vRecord->cl_vRetentive);
    if (cl_vRecord->cl_vRetentive) {
        cl_oPowerOnField->setEnabled(false);
        cl_oPowerOnField->clear();
    } else {
        cl_oPowerOnField->setEnabled(true);
        cl_oPowerOnField->setText(cl_vRecord->cl_vPowerOnValue);
    }
    if (cl_vRecord->cl_vModbusAddress == -1) {
        cl_oModbusBox->setChecked(false);
        cl_oModbusField->clear();
        cl_oModbusField->setEnabled(false);
    } else {
        cl_oModbusBox->setChecked(true);
        cl_oModbusField->setText(QString::number(cl_vRecord->cl_vModbusAddress));
        cl_oModbusField->setEnabled(true);
    }
    cl_oDescriptionField->setText(cl_vRecord->cl_vDescription);
    const bool locked = cl_vRecord->cl_vFixed || !cl_vRecord->cl_vOwner.isEmpty();
    // An operand the project has keeps its type, its retention and its
    // power-on value here: every other place that holds it reads it so, and
    // "Operandlar" is where they change, with those places asked. The form
    // shows them.
    const bool declared = cl_fExisting() != nullptr;
    const QString kept = tr("Var olan bir operandın tipi, kalıcılığı ve enerjilenme değeri "
                            "\"Operandlar\" sayfasında değiştirilir.");
    for (QWidget *field : {static_cast<QWidget *>(cl_oTypeCombo), static_cast<QWidget *>(cl_oRetentiveBox),
                           static_cast<QWidget *>(cl_oPowerOnField)})
        field->setToolTip(declared ? kept : QString());
    if (locked) {
        for (QWidget *field :
             {static_cast<QWidget *>(cl_oTypeCombo), static_cast<QWidget *>(cl_oRetentiveBox),
              static_cast<QWidget *>(cl_oPowerOnField), static_cast<QWidget *>(cl_oDescriptionField)})
            field->setEnabled(false);
        if (cl_vRecord->cl_vRetainSelectable && cl_vRecord->cl_vOwner.isEmpty() && !declared)
            cl_oRetentiveBox->setEnabled(true);
    } else {
        cl_oTypeCombo->setEnabled(!declared);
        cl_oRetentiveBox->setEnabled(!declared);
        cl_oDescriptionField->setEnabled(true);
        if (declared)
            cl_oPowerOnField->setEnabled(false);
    }
    cl_oPowerOnField->cl_fRestyle();
    cl_fLinkNavigation();
}

void _cl_adresform4::cl_fLinkNavigation()
{
    if (cl_oKeyCatcher) {
        cl_oKeyCatcher->cl_vUp = cl_oNameField;
        cl_oKeyCatcher->cl_vDown = cl_oTypeCombo;
        cl_oKeyCatcher->cl_vNext = cl_oNameField;
    }
    cl_oNameField->cl_vUp = nullptr;
    cl_oNameField->cl_vDown = cl_oTypeCombo;
    cl_oNameField->cl_vNext = nullptr;
    cl_oTypeCombo->cl_vUp = cl_oNameField;
    cl_oTypeCombo->cl_vDown = cl_oModbusBox;
    cl_oTypeCombo->cl_vNext = cl_oRetentiveBox;
    cl_oRetentiveBox->cl_vUp = cl_oNameField;
    cl_oRetentiveBox->cl_vDown = cl_oModbusBox;
    cl_oRetentiveBox->cl_vNext = cl_oPowerOnField->isEnabled() ? static_cast<QWidget *>(cl_oPowerOnField)
                                                               : static_cast<QWidget *>(cl_oModbusBox);
    cl_oPowerOnField->cl_vUp = cl_oNameField;
    cl_oPowerOnField->cl_vDown = cl_oModbusBox;
    cl_oPowerOnField->cl_vNext = cl_oModbusBox;
    cl_oModbusBox->cl_vUp = cl_oTypeCombo;
    cl_oModbusBox->cl_vDown = nullptr;
    cl_oModbusBox->cl_vNext = cl_oModbusField->isEnabled() ? static_cast<QWidget *>(cl_oModbusField)
                                                           : static_cast<QWidget *>(cl_oDescriptionField);
    cl_oModbusField->cl_vUp = cl_oTypeCombo;
    cl_oModbusField->cl_vDown = nullptr;
    cl_oModbusField->cl_vNext = cl_oDescriptionField;
    cl_oDescriptionField->cl_vUp = cl_oNameField;
    cl_oDescriptionField->cl_vDown = nullptr;
    cl_oDescriptionField->cl_vNext = cl_oNameField;
}

// ---- Look-up -------------------------------------------------------------------------

void _cl_adresform4::cl_fResetRecord()
{
    *cl_vRecord = _cl_operandDataDeger();
    cl_vRecord->cl_vDataType = cl_vTypeChoices.isEmpty() ? kSbt : cl_vTypeChoices.first();
    // A new operand is of one of the slot's types.
    cl_fShowType(cl_vTypeChoices.value(0));
}

void _cl_adresform4::cl_fAdresEdited()
{
    if (cl_vClosing || cl_vClosed || !cl_vRecord || cl_vComboForm)
        return;
    cl_oNameField->cl_fRestyle(); // a completion sets the text without a key
    _cl_operandDataDeger *found =
        cl_oOperands ? cl_oOperands->cl_fFindOperand(cl_oNameField->text()) : nullptr;
    if (found) {
        cl_oOperands->cl_fOprDataEsitle(cl_vRecord, found);
    } else {
        cl_fResetRecord();
    }
    cl_vDataType = cl_oGlobalEnv->cl_fDataTypeOfOperand(cl_vRecord);
    cl_fFillFromRecord(false);
}

// ---- Checks --------------------------------------------------------------------------

QString _cl_adresform4::cl_fNameRuleError() const
{
    const QString text = cl_oNameField->text();
    const QRegularExpressionMatch match = cl_fOperandPattern().match(text);
    const QString name = match.captured(QStringLiteral("var_name"));
    const QString identifierError = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!match.hasMatch() || !identifierError.isEmpty())
        return identifierError.isEmpty() ? tr("geçersiz değişken adı") : identifierError;
    if (!text.contains(QLatin1Char('[')))
        return QString();

    // An element: of a declared array, inside its bounds, its index a number.
    const _cl_operandDataDeger *array = cl_oOperands ? cl_oOperands->cl_fFindOperand(name) : nullptr;
    if (!array || !array->cl_vIsArray)
        return tr("%1 dizi olarak tanımlanmamış").arg(name);
    const QString index = match.captured(QStringLiteral("index"));
    if (!index.isEmpty()) {
        bool ok = false;
        const qlonglong position = index.toLongLong(&ok, 10);
        if (!ok || position >= array->cl_vArraySize)
            return tr("indis %1 dizinin dışında (dizi boyutu %2)").arg(index).arg(array->cl_vArraySize);
    } else {
        const QString body = match.captured(QStringLiteral("variable_body"));
        if (!cl_oOperands->cl_fFindOperand(body))
            return tr("indis olarak kullanılan %1 tanımlı değil").arg(body);
    }
    if (cl_oTypeCombo->currentText() != array->cl_vDataType)
        return tr("dizi elemanı dizinin veri tipini alır (%1)").arg(array->cl_vDataType);
    // An index the C would not read as it is written here (an operand, a
    // number with leading zeros) is refused as the build refuses it.
    _cl_operandDataDeger element;
    element.cl_vName = text;
    element.cl_vDataType = array->cl_vDataType;
    return _cl_arrayElement::cl_fRefusal(cl_oOperands, &element);
}

bool _cl_adresform4::cl_fRefuse(QWidget *field, const QString &fieldName, const QString &reason)
{
    field->setFocus(Qt::OtherFocusReason);
    // Said where the user typed as well as in the editor's banner.
    _cl_refusalNote::cl_fShow(field, reason);
    emit cl_sUyar(fieldName + QStringLiteral(": ") + reason);
    return false;
}

bool _cl_adresform4::cl_fValidate()
{
    if (cl_vComboForm)
        return true;
    const QString nameLabel = tr("Değişken adı");
    const QString kind = cl_oNameField->cl_fClassify();
    const bool number = kind == QLatin1String("number");
    if (kind == QLatin1String("error")) {
        // A number the program does not read as typed says why ("010",
        // "0x1G", "1e"), in the words every place that takes one uses.
        const QString numberRefusal = _cl_widgetLineEdit::cl_fNumberRefusal(cl_oNameField->text());
        return cl_fRefuse(cl_oNameField, nameLabel,
                          numberRefusal.isEmpty() ? tr("geçerli bir değişken adı ya da sabit değil")
                                                  : numberRefusal);
    }
    // The operand the field names now, however its name came in: one the
    // slot does not read is refused with its name and the types taken.
    if (!number) {
        const QString wrongType = cl_fTypeRefusal(cl_oNameField->text());
        if (!wrongType.isEmpty())
            return cl_fRefuse(cl_oNameField, nameLabel, wrongType);
        const QString arrayRefusal = cl_fArrayRefusal(cl_oNameField->text());
        if (!arrayRefusal.isEmpty())
            return cl_fRefuse(cl_oNameField, nameLabel, arrayRefusal);
    }
    if (!cl_vAllowedTypes.contains(kSbt) && number)
        return cl_fRefuse(cl_oNameField, nameLabel, tr("bu operand sabit alamaz"));
    if (cl_vAllowedTypes == QStringList{kSbt} && !number)
        return cl_fRefuse(cl_oNameField, nameLabel, tr("bu operand yalnız sabit alır"));
    if (number) {
        switch (cl_fConstantFit(cl_oNameField->text(), cl_vAllowedTypes.contains(QStringLiteral("Real")))) {
        case ConstantFit::RealOnly:
            return cl_fRefuse(cl_oNameField, nameLabel, tr("üslü sabit yalnız Real alan bir girişe yazılabilir"));
        case ConstantFit::OutsideReal:
            return cl_fRefuse(cl_oNameField, nameLabel, tr("sabit bir Real'e sığmıyor (en fazla ±3.4e38)"));
        case ConstantFit::OutsideWhole:
            return cl_fRefuse(cl_oNameField, nameLabel, tr("sabit 64 bitlik bir tam sayıya sığmıyor"));
        case ConstantFit::Fits:
            break;
        }
        if (cl_vLongestConstant >= 0 && cl_fConstantAbove(cl_oNameField->text(), cl_vLongestConstant))
            return cl_fRefuse(cl_oNameField, nameLabel,
                              tr("sabit süre en fazla %1 olabilir").arg(cl_vLongestConstant));
        // A number the slot's types cannot hold, or a channel the CPU has
        // not, as the build refuses it.
        QString outside = _cl_operandSlotTypes::cl_fConstantRefusal(cl_oNameField->text(), cl_vAllowedTypes);
        if (outside.isEmpty())
            outside = _cl_operandSlotTypes::cl_fChannelRefusal(cl_vCommandIndex, cl_vSlotIndex,
                                                               cl_oNameField->text());
        if (!outside.isEmpty())
            return cl_fRefuse(cl_oNameField, nameLabel, outside);
    }
    if (!number) {
        const QString error = cl_fNameRuleError();
        if (!error.isEmpty())
            return cl_fRefuse(cl_oNameField, nameLabel, error);
        const _cl_operandDataDeger *found =
            cl_oOperands ? cl_oOperands->cl_fFindOperand(cl_oNameField->text()) : nullptr;
        if (found && !found->cl_vOwner.isEmpty() && found->cl_vOwner != cl_vPageName)
            return cl_fRefuse(cl_oNameField, nameLabel, tr("başka bir alt programın yerel değişkeni"));
    }
    QString powerOnRefusal;
    if (!cl_fPowerOnValueValid(&powerOnRefusal))
        return cl_fRefuse(cl_oPowerOnField, tr("Enerjilenme değeri"), powerOnRefusal);
    if (!number && cl_oModbusBox->isChecked()) {
        cl_vRecord->cl_vName = cl_oNameField->text();
        cl_vRecord->cl_vDataType = cl_oTypeCombo->currentText();
        if (!cl_oOperands->cl_fIsModbusAddressValid(cl_vRecord, cl_oModbusField->text().toInt())) {
            qCDebug(cl_vEditorLog) << "modbus aralık dışında";
            return cl_fRefuse(cl_oModbusField, tr("Modbus adresi"), tr("adres aralık dışında"));
        }
    }
    if (cl_fModbusConflict()) {
        qCDebug(cl_vEditorLog) << "modbus değişken ile çakışıyor";
        return cl_fRefuse(cl_oModbusField, tr("Modbus adresi"),
                          tr("adres başka bir değişkende kullanılıyor"));
    }
    // Taken: a reason said for an earlier entry no longer holds.
    _cl_refusalNote::cl_fHide(cl_oNameField);
    return true;
}

bool _cl_adresform4::cl_fPowerOnValueValid(QString *reason)
{
    // A declared operand keeps the value it has; the field only shows it.
    if (cl_oRetentiveBox->isChecked() || cl_vRecord->cl_vFixed || cl_fExisting())
        return true;
    if (cl_oPowerOnField->text().isEmpty())
        cl_oPowerOnField->setText(QStringLiteral("0"));
    cl_oPowerOnField->cl_fRestyle();
    const QString refusal = cl_fPowerOnRefusal(cl_oPowerOnField->text());
    if (reason)
        *reason = refusal;
    return refusal.isEmpty();
}

QString _cl_adresform4::cl_fPowerOnRefusal(const QString &text) const
{
    // An empty field starts the operand at 0; a retentive or fixed one
    // takes no value from here.
    if (text.isEmpty() || cl_oRetentiveBox->isChecked() || (cl_vRecord && cl_vRecord->cl_vFixed))
        return QString();
    // The check of the operand table, which edits the same value: a number
    // as every door reads one, within the type's range, a whole one for a
    // whole type.
    QString stored;
    QString reason;
    _cl_operandChecks::cl_fReadPowerOnValue(cl_oTypeCombo->currentText(), text, &stored, &reason);
    return reason;
}

QString _cl_adresform4::cl_fPowerOnStored() const
{
    QString stored;
    QString reason;
    if (!_cl_operandChecks::cl_fReadPowerOnValue(cl_oTypeCombo->currentText(), cl_oPowerOnField->text(),
                                                 &stored, &reason))
        return cl_oPowerOnField->text();
    return stored;
}

bool _cl_adresform4::cl_fModbusConflict()
{
    if (cl_oNameField->cl_vHoldsNumber || !cl_oModbusBox->isChecked())
        return false;
    const int address = cl_oModbusField->text().toInt();
    const QString type = cl_oTypeCombo->currentText();
    cl_vFoundRecord = cl_oOperands->cl_fFindOperand(cl_oNameField->text());
    if (cl_vFoundRecord) {
        // The test looks in the pool of the chosen type without retyping the operand.
        _cl_operandDataDeger probe(*cl_vFoundRecord);
        probe.cl_vDataType = type;
        return cl_oOperands->cl_fIsModbusAddressTaken(&probe, address);
    }
    cl_vRecord->cl_vDataType = type;
    const _cl_operandDataDeger *there = cl_oOperands->cl_fOperandAtModbusAddress(cl_vRecord, address);
    return there && there->cl_vName != cl_oNameField->text();
}

// ---- Writing -------------------------------------------------------------------------

_cl_operandDataDeger *_cl_adresform4::cl_fCommit(bool accept)
{
    if (!accept || !cl_vRecord || !cl_oOperands)
        return nullptr;
    if (!cl_vRecord->cl_vOwner.isEmpty() && cl_vRecord->cl_vOwner != cl_vPageName)
        return nullptr;
    if (cl_vComboForm) {
        _cl_operandDataDeger *result = cl_oOperands->cl_fAddOrUpdateOperand(cl_vRecord);
        if (!result)
            return nullptr;
        result->cl_vDataType = QStringLiteral("Combo");
        result->cl_vName = QStringLiteral("_Combo_") + result->cl_vName + QStringLiteral("syc");
        result->cl_vPowerOnValue = cl_oChoiceCombo->currentText();
        result->cl_vText = QString::number(cl_oChoiceCombo->currentIndex());
        return result;
    }
    const QString name = cl_oNameField->text();
    const bool number = cl_oNameField->cl_vHoldsNumber;
    // An operand the project has is taken as it is declared: its type,
    // retention and power-on value stay, whatever the form's scratch record
    // holds (a name that came in without being looked up left it another
    // operand's, or a blank one's). Its description and Modbus address are
    // the form's to change.
    if (!number) {
        if (_cl_operandDataDeger *existing = cl_oOperands->cl_fFindOperand(name)) {
            if (!existing->cl_vOwner.isEmpty() && existing->cl_vOwner != cl_vPageName)
                return nullptr;
            if (!existing->cl_vFixed && existing->cl_vOwner.isEmpty() && cl_oDescriptionField->isEnabled())
                existing->cl_vDescription = cl_oDescriptionField->text();
            cl_fCommitModbus(existing);
            return existing;
        }
    }
    cl_vRecord->cl_vName = name;
    _cl_operandDataDeger *result = cl_oOperands->cl_fAddOrUpdateOperand(cl_vRecord);
    if (!result)
        return nullptr;
    result->cl_vName = name;
    if (number) {
        result->cl_vDataType = kSbt;
        return result;
    }
    if (!result->cl_vFixed) {
        result->cl_vDataType = cl_oTypeCombo->currentText();
        result->cl_vRetentive = cl_oRetentiveBox->isChecked();
        // Kept as the number it was read as ("0x10" as 16).
        result->cl_vPowerOnValue = cl_fPowerOnStored();
        result->cl_vDescription = cl_oDescriptionField->text();
    } else if (result->cl_vRetainSelectable) {
        result->cl_vRetentive = cl_oRetentiveBox->isChecked();
        result->cl_vPowerOnValue = result->cl_vRetentive ? QString() : QStringLiteral("0");
    }
    cl_fCommitModbus(result);
    return result;
}

void _cl_adresform4::cl_fCommitModbus(_cl_operandDataDeger *result)
{
    if (cl_oModbusBox->isChecked()) {
        result->cl_vModbusAddress = cl_oModbusField->text().toInt();
        if (result->cl_vModbusAddress != cl_vStartModbusAddress) {
            if (cl_vStartModbusAddress != -1)
                cl_oOperands->cl_fFreeModbusAddressesOf(result);
            cl_oOperands->cl_fReserveModbusAddress(result, result->cl_vModbusAddress);
        }
    } else {
        result->cl_vModbusAddress = -1;
        if (cl_vStartModbusAddress != -1)
            cl_oOperands->cl_fFreeModbusAddressesOf(result);
    }
}

_cl_operandDataDeger *_cl_adresform4::cl_fExisting() const
{
    if (!cl_oOperands || cl_vComboForm || cl_oNameField->cl_vHoldsNumber)
        return nullptr;
    return cl_oOperands->cl_fFindOperand(cl_oNameField->text());
}

QString _cl_adresform4::cl_fTypeRefusal(const QString &text) const
{
    if (!cl_oOperands || cl_vComboForm || _cl_widgetLineEdit::cl_fClassifyText(text) != QLatin1String("text"))
        return QString();
    if (const _cl_operandDataDeger *found = cl_oOperands->cl_fFindOperand(text))
        return _cl_operandSlotTypes::cl_fSlotRefusal(found, cl_vAllowedTypes);
    // An element of an array not made yet is of the array's type.
    const QRegularExpressionMatch match = cl_fOperandPattern().match(text);
    const _cl_operandDataDeger *array =
        text.contains(QLatin1Char('[')) && match.hasMatch()
            ? cl_oOperands->cl_fFindOperand(match.captured(QStringLiteral("var_name")))
            : nullptr;
    if (!array || !array->cl_vIsArray)
        return QString();
    _cl_operandDataDeger element;
    element.cl_vName = text;
    element.cl_vDataType = array->cl_vDataType;
    return _cl_operandSlotTypes::cl_fSlotRefusal(&element, cl_vAllowedTypes);
}

QString _cl_adresform4::cl_fArrayRefusal(const QString &text) const
{
    if (!cl_oOperands || cl_vComboForm || _cl_widgetLineEdit::cl_fClassifyText(text) != QLatin1String("text"))
        return QString();
    if (const _cl_operandDataDeger *found = cl_oOperands->cl_fFindOperand(text))
        return _cl_operandSlotTypes::cl_fArrayRefusal(cl_oOperands, found, cl_vWholeArraySlot);
    // A name not declared yet becomes one value: no array.
    if (!cl_vWholeArraySlot)
        return QString();
    _cl_operandDataDeger named;
    named.cl_vName = text;
    return _cl_operandSlotTypes::cl_fArrayRefusal(cl_oOperands, &named, true);
}

void _cl_adresform4::cl_fShowType(const QString &type)
{
    // The slot's types are the choices; an operand of another type (one a
    // stored project or a retype left in the slot) shows its own all the
    // same, for as long as the form shows it.
    if (!cl_vShownExtraType.isEmpty() && cl_vShownExtraType != type) {
        cl_oTypeCombo->removeItem(cl_oTypeCombo->findText(cl_vShownExtraType));
        cl_vShownExtraType.clear();
    }
    if (!type.isEmpty() && cl_oTypeCombo->findText(type) < 0) {
        cl_oTypeCombo->addItem(type);
        cl_vShownExtraType = type;
    }
    cl_oTypeCombo->setCurrentIndex(cl_oTypeCombo->findText(type));
}

// ---- Closing -------------------------------------------------------------------------

void _cl_adresform4::cl_fOkClose(bool validate)
{
    if (cl_vClosed)
        return;
    if (validate && !cl_fValidate())
        return;
    cl_vClosed = true;
    cl_fHandOnKeys();
    cl_vResult = cl_fCommit(true);
    emit cl_sOKClose(cl_vResult);
}

void _cl_adresform4::cl_fCancel()
{
    if (cl_vClosed)
        return;
    cl_vClosed = true;
    cl_fHandOnKeys();
    cl_vResult = nullptr;
    emit cl_sEscClose(nullptr);
}

void _cl_adresform4::cl_fHandOnKeys()
{
    QObject::disconnect(cl_vFocusWait);
    if (QWidget *parent = parentWidget())
        cl_vHostWindow = parent->window();
    // A list closes the form on the shortcut override of its Return, before
    // the press itself: the press that follows is the same keystroke.
    cl_vSpentKey = cl_vOverrideKey;
    if (cl_vSpentKey)
        QMetaObject::invokeMethod(
            this, [this] { cl_vSpentKey = 0; }, Qt::QueuedConnection);
}

bool _cl_adresform4::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The press of the keystroke a list closed the form with goes to where
    // the keyboard is now, wherever that is: it must not act a second time
    // there (a Return would cancel the next slot's pop-up).
    if (cl_vClosed && cl_vSpentKey && type != QEvent::ShortcutOverride && key->key() == cl_vSpentKey) {
        if (type == QEvent::KeyRelease)
            cl_vSpentKey = 0;
        return true;
    }
    if (!cl_fOwns(watched))
        return QFrame::eventFilter(watched, event);
    if (!cl_vClosed) {
        if (type == QEvent::ShortcutOverride)
            cl_vOverrideKey = key->key();
        else if (type == QEvent::KeyPress)
            cl_vOverrideKey = 0;
        return QFrame::eventFilter(watched, event);
    }
    // A key the form itself gets has come up from one of its fields, which
    // has had it: it is the keystroke that closed the form (Escape climbs on
    // to the form once the field has cancelled).
    if (type == QEvent::ShortcutOverride || watched == this)
        return QFrame::eventFilter(watched, event);
    cl_vSpentKey = 0;
    // Keys typed after the one that closed the form still reach it: in the
    // same burst as that Return, or through the window of one of its lists,
    // to which an X server hands the keyboard a moment after the list has
    // closed. They were typed for what comes next: the next slot's pop-up,
    // or the page.
    QWidget *target = cl_vHostWindow ? cl_vHostWindow->focusWidget() : nullptr;
    if (!target || cl_fOwns(target))
        return QFrame::eventFilter(watched, event);
    QKeyEvent again(type, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(target, &again);
    return true;
}

void _cl_adresform4::cl_fOkEscClicked()
{
    cl_fOkClose(true);
}

void _cl_adresform4::cl_fLineEntPressed()
{
    cl_fOkClose(true);
}

void _cl_adresform4::cl_fLineEscPressed()
{
    cl_fCancel();
}

void _cl_adresform4::cl_fComboSecildi(const QString &text)
{
    Q_UNUSED(text);
    cl_fOkClose(false);
}

void _cl_adresform4::cl_fEditFocusin()
{
    cl_fBuildForm(1);
}

// ---- Keys, boxes and focus -----------------------------------------------------------------

bool _cl_adresform4::cl_fTakesKeys(const QWidget *field)
{
    // The window's focus widget, not the application's: while the window
    // waits for its activation to come back (a list's window took it for a
    // moment), the keys typed go to it all the same.
    return field && field->window()->focusWidget() == field;
}

bool _cl_adresform4::cl_fOwns(const QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return false;
    if (widget == this || isAncestorOf(widget))
        return true;
    for (const QWidget *list : cl_fLists())
        if (list && (list == widget || list->isAncestorOf(widget)))
            return true;
    return false;
}

QList<QWidget *> _cl_adresform4::cl_fLists() const
{
    // Windows of their own, once they have opened.
    QList<QWidget *> lists{cl_oCompleter->popup(), cl_oTypeCombo->view()->window()};
    if (cl_oChoiceCombo)
        lists.append(cl_oChoiceCombo->view()->window());
    lists.removeAll(window());
    return lists;
}

void _cl_adresform4::cl_fWindowActivated(QWindow *now)
{
    // An X server answers a list's hold on the keyboard after the list has
    // gone (typing on, the user closed it a key later): the window system
    // then makes the list's hidden window the active one for a moment, and
    // the fields would lose the keyboard while the user types on. The
    // window the form lies in stays the active one.
    if (!now || now->isVisible())
        return;
    bool ownList = false;
    for (const QWidget *list : cl_fLists())
        ownList = ownList || (list && list->windowHandle() == now);
    QWidget *host =
        cl_vHostWindow ? cl_vHostWindow.data() : (parentWidget() ? parentWidget()->window() : nullptr);
    if (ownList && host && host->isVisible())
        QApplication::setActiveWindow(host);
}

void _cl_adresform4::cl_fTusPressed(QKeyEvent *event)
{
    if (cl_vClosed || !event)
        return;
    if (cl_fTakesKeys(cl_oChoiceCombo) && event->key() == Qt::Key_Escape) {
        cl_fCancel();
        return;
    }
    if (cl_fTakesKeys(cl_oKeyCatcher)) {
        cl_oKeyCatcher->clear();
        if (event->key() == Qt::Key_Escape) {
            cl_fCancel();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            cl_oNameField->clear();
            cl_oNameField->cl_fRestyle();
        } else if (isTypedText(event)) {
            cl_oNameField->setText(event->text());
            cl_oNameField->cl_fRestyle();
            cl_oNameField->setFocus(Qt::OtherFocusReason);
            cl_fAdresEdited();
        } else if (!event->text().isEmpty() || isEditingKey(event->key())) {
            // Ctrl+A, a paste, Home, End and the like act on the name as they
            // would in the name field itself: the field takes the key, so
            // the text typed next replaces or extends the name as shown, and
            // no control character lands in it.
            cl_oNameField->setFocus(Qt::OtherFocusReason);
            QKeyEvent again(event->type(), event->key(), event->modifiers(), event->text(),
                            event->isAutoRepeat(), ushort(event->count()));
            QCoreApplication::sendEvent(cl_oNameField, &again);
            return;
        }
    }
    if (cl_fTakesKeys(cl_oNameField)) {
        if (cl_oNameField->cl_vHoldsNumber || cl_vAllowedTypes == QStringList{kSbt})
            cl_fBuildForm(2);
        else
            cl_fBuildForm(3);
    }
}

void _cl_adresform4::keyPressEvent(QKeyEvent *event)
{
    cl_fTusPressed(event);
    // The keys of the form stay in the form: the page under it does not see them.
    event->accept();
}

void _cl_adresform4::cl_fModBusCheckChanged(bool checked)
{
    if (!cl_vModbusAllowed) {
        cl_oModbusBox->setChecked(false);
        cl_oModbusField->clear();
        cl_oModbusField->setEnabled(false);
        cl_vRecord->cl_vModbusAddress = -1;
        return;
    }
    if (!checked) {
        cl_oModbusField->clear();
        cl_oModbusField->setEnabled(false);
        cl_vRecord->cl_vModbusAddress = -1;
    } else {
        cl_vRecord->cl_vDataType = cl_oTypeCombo->currentText();
        const int address = cl_vStartModbusAddress != -1 && cl_vRecord->cl_vName == cl_vStartName
                                ? cl_vStartModbusAddress
                                : cl_oOperands->cl_fNextFreeModbusAddress(cl_vRecord);
        if (address != -1) {
            cl_vRecord->cl_vModbusAddress = address;
            cl_oModbusField->setText(QString::number(address));
            cl_oModbusField->setEnabled(true);
        }
    }
    cl_fLinkNavigation();
}

void _cl_adresform4::cl_fComboChanged(int index)
{
    Q_UNUSED(index);
    cl_oModbusBox->setChecked(false);
    cl_fModBusCheckChanged(false);
    // The value typed may not fit the type chosen now, or fit it at last.
    cl_oPowerOnField->cl_fRestyle();
}

void _cl_adresform4::cl_fFlashCheckChanged(bool checked)
{
    if (checked) {
        cl_oPowerOnField->setEnabled(false);
        cl_oPowerOnField->clear();
    } else {
        cl_oPowerOnField->setEnabled(true);
        cl_oPowerOnField->setText(QStringLiteral("0"));
    }
    cl_oPowerOnField->cl_fRestyle();
    cl_fLinkNavigation();
}

void _cl_adresform4::cl_fPowerOnAdresEdited()
{
    // What was typed stays for the user to mend, and why it cannot be used
    // is said under the field as it is left; "Ok" refuses it as well.
    if (!cl_vClosed)
        cl_oPowerOnField->cl_fRestyle(true);
}

void _cl_adresform4::cl_fAwaitFocus()
{
    if (cl_vFocusWait)
        return;
    cl_vFocusWait = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now)
            return;
        QObject::disconnect(cl_vFocusWait);
        cl_fFocusOutCheck();
    });
}

void _cl_adresform4::cl_fFocusOutCheck()
{
    if (cl_vClosed)
        return;
    QWidget *focus = QApplication::focusWidget();
    // No widget has the keyboard (the window is not the active one), or one
    // in a window nobody sees (a list of this form that has just closed,
    // which an X server makes the active window a moment later): the user
    // has not gone anywhere yet. The window, once active again, gives the
    // keyboard back to the field that had it; the form cancels only when it
    // lands elsewhere.
    if (!focus || !focus->isVisible()) {
        cl_fAwaitFocus();
        return;
    }
    QObject::disconnect(cl_vFocusWait);
    if (cl_vComboForm) {
        if (focus == this || focus == cl_oChoiceCombo || focus == cl_oChoiceCombo->view())
            return;
        cl_fCancel();
        return;
    }
    const QList<QWidget *> inside = {this,          cl_oKeyCatcher,   cl_oNameField,
                                     cl_oTypeCombo, cl_oPowerOnField, cl_oRetentiveBox,
                                     cl_oModbusBox, cl_oModbusField,  cl_oDescriptionField};
    if (inside.contains(focus) || cl_oTypeCombo->cl_vListOpen)
        return;
    if (focus == cl_oTypeCombo->view() || focus == cl_oCompleter->popup())
        return; // the lists of the form's own fields
    if (focus->objectName() == QLatin1String("qt_tabwidget_tabbar"))
        return;
    cl_vClosing = true;
    cl_fCancel();
}

void _cl_adresform4::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    cl_fFocusOutCheck();
}

} // namespace lumera
