/*
 * Lets a user enter a variable, an array element or a constant in one line, with a fold-out panel
 * for the type, power-on value, description and retentive flag. checkEntryText judges the text
 * while it is typed; validateEntry then resolves it to a record in cl_oOperand and notes in
 * cl_vMatchKind whether it was a constant (0) or a variable (1). applyToOperand relies on both, so
 * it runs after a validateEntry that returned true; it writes the record and closes the form.
 * closeEvent hands cl_oOperand out through formClosed, and the cancelling paths set it to null
 * first so that the listener receives no operand.
 */
#include "tables/operanddegerform.h"

#include "core/arrayelement.h"
#include "core/inputrefusal.h"
#include "core/numbertext.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/refusalnote.h"
#include "tables/combobox.h"
#include "tables/operandchecks.h"
#include "tables/variablelineedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumera {

namespace {

// As a key of cl_vTypeRanges this type is what permits constants. It is no type for a variable, so
// it is taken out wherever the keys serve as a list of variable types.
const QString constantType = QStringLiteral("Sbt");

} // namespace

_cl_operandDegerForm::_cl_operandDegerForm(_cl_operandDataDeger *operand,
                                           const QMap<QString, _cl_dataTypeRange> &typeRanges,
                                           const QStringList &words, _cl_operandManager *manager,
                                           bool wholeArrayAllowed, const QString &styleSheet, QWidget *parent)
    : QWidget(parent), cl_oOperand(operand), cl_oOperandPattern(cl_fOperandPattern()),
      cl_oNamePattern(cl_fIndexNamePattern()), cl_oOperandManager(manager), cl_vTypeRanges(typeRanges),
      cl_vWholeArrayAllowed(wholeArrayAllowed)
{
    cl_oEntryBox = new QGroupBox(this);
    cl_oDetailBox = new QGroupBox(this);
    cl_oDetailBox->hide();
    cl_oEntryLine = new VariableLineEdit(words, cl_oEntryBox);
    cl_oEntryLine->setPlaceholderText(tr("Değişken ya da sabit girin."));
    cl_oOkButton = new QPushButton(tr("Ok"), cl_oEntryBox);
    cl_oDetailButton = new QPushButton(QStringLiteral("..."), cl_oEntryBox);
    // Made for callers that want a drop-down; this form does not place it.
    cl_oDropdownButton = new QPushButton(QStringLiteral("D"), this);
    cl_oDropdownButton->hide();
    cl_oTypeCombo = new ComboBox(cl_oDetailBox);
    cl_oArraySizeLine = new QLineEdit(cl_oDetailBox);
    cl_oArraySizeLine->setPlaceholderText(tr("Dizinin boyutunu girin."));
    cl_oDescriptionLine = new QLineEdit(cl_oDetailBox);
    cl_oDescriptionLine->setPlaceholderText(tr("Değişken hakkında detay bilgisi girin."));
    // A description keeps a pasted line break, as the operand table's does.
    _cl_inputRefusal::cl_fInstallKeepingLines(cl_oDescriptionLine);
    cl_oRetentiveCheck = new QCheckBox(tr("Kalıcı"), cl_oDetailBox);

    // Focus entering or leaving these widgets reaches eventFilter, which lets the form notice that
    // the user has gone elsewhere. The value editor gets the same filter when rebuildValueEditor
    // creates it.
    for (QWidget *widget :
         {static_cast<QWidget *>(cl_oOkButton), static_cast<QWidget *>(cl_oDetailButton),
          static_cast<QWidget *>(cl_oDescriptionLine), static_cast<QWidget *>(cl_oRetentiveCheck)}) {
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
    }
    if (!styleSheet.isEmpty())
        setStyleSheet(styleSheet);

    // textEdited fires for the user's typing but not for setText, so checkEntryText can rewrite
    // the line without calling itself again.
    connect(cl_oEntryLine, &QLineEdit::textEdited, this, &_cl_operandDegerForm::checkEntryText);
    connect(cl_oEntryLine, &QLineEdit::returnPressed, this, &_cl_operandDegerForm::cl_fEntryReturn);
    connect(cl_oEntryLine, &VariableLineEdit::lineCompleted, this, &_cl_operandDegerForm::selectedOperand);
    connect(cl_oEntryLine, &VariableLineEdit::lineFocusOut, this, &_cl_operandDegerForm::cl_fFocusCheck);
    connect(cl_oEntryLine, &VariableLineEdit::lineLostFocus, this, &_cl_operandDegerForm::validateEntry);
    connect(cl_oDescriptionLine, &QLineEdit::returnPressed, this, &_cl_operandDegerForm::cl_fDetailsReturn);
    // This connection is the route by which the value editor comes into being: cl_oValueEditor
    // stays null until the combo reports a type.
    connect(cl_oTypeCombo, &ComboBox::currentTextChanged, this, &_cl_operandDegerForm::rebuildValueEditor);
    connect(cl_oTypeCombo, &ComboBox::comboBoxFocusOut, this, &_cl_operandDegerForm::cl_fFocusCheck);
    connect(cl_oOkButton, &QPushButton::clicked, this, &_cl_operandDegerForm::cl_fOkClicked);
    connect(cl_oDetailButton, &QPushButton::clicked, this, &_cl_operandDegerForm::cl_fDetailClicked);
    connect(cl_oDropdownButton, &QPushButton::clicked, this, &_cl_operandDegerForm::dropdownButtonClicked);

    // setText does not emit textEdited, so the first check of a given operand's name has to be
    // called by hand.
    if (cl_oOperand) {
        cl_oEntryLine->setText(cl_oOperand->cl_vName);
        checkEntryText();
        if (cl_oOperand->cl_vFixed)
            cl_oTypeCombo->setEnabled(false);
    }
}

_cl_operandDegerForm::~_cl_operandDegerForm()
{
    // The entry line still emits while it goes (its focus leaving as it is
    // destroyed); the slots of this form must not run once its part is gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

// Runs once, from the first showEvent, with cl_vLayoutBuilt guarding against a second layout. The
// constructor has already created and parented the widgets placed here, apart from the detail
// frame.
void _cl_operandDegerForm::cl_fBuildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(cl_oEntryBox, 0, 0);
    grid->addWidget(cl_oDetailBox, 1, 0);

    auto *entryRow = new QHBoxLayout(cl_oEntryBox);
    entryRow->setContentsMargins(0, 0, 0, 0);
    entryRow->setSpacing(0);
    entryRow->addWidget(cl_oEntryLine);
    entryRow->addWidget(cl_oOkButton);
    entryRow->addWidget(cl_oDetailButton);
    for (QPushButton *button : {cl_oOkButton, cl_oDetailButton})
        button->setMaximumWidth(button->sizeHint().height());

    auto *detailColumn = new QVBoxLayout(cl_oDetailBox);
    cl_oDetailFrame = new QFrame(cl_oDetailBox);
    cl_oDetailGrid = new QGridLayout(cl_oDetailFrame);
    cl_oDetailGrid->setContentsMargins(0, 0, 0, 0);
    cl_oDetailGrid->setSpacing(1);
    cl_oDetailGrid->addWidget(cl_oTypeCombo, 0, 0);
    // An editor created before the grid existed is placed here; later ones are placed by
    // rebuildValueEditor itself.
    if (cl_oValueEditor)
        cl_oDetailGrid->addWidget(cl_oValueEditor, 0, 1);
    // The size row shows only for arrays; it is always laid out so that a
    // record that becomes an array later finds it in place.
    cl_oDetailGrid->addWidget(cl_oArraySizeLine, 1, 0, 1, 2);
    cl_oArraySizeLine->setEnabled(false);
    cl_oArraySizeLine->setVisible(cl_oOperand && cl_oOperand->cl_vIsArray);
    detailColumn->addWidget(cl_oDetailFrame);
    detailColumn->addWidget(cl_oDescriptionLine);
    detailColumn->addWidget(cl_oRetentiveCheck);
    cl_vLayoutBuilt = true;
}

void _cl_operandDegerForm::cl_fSetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Gives feedback during typing through the text colour and the buttons, without touching the
// record. Resolving the name is left to validateEntry.
void _cl_operandDegerForm::checkEntryText()
{
    QString text = cl_oEntryLine->text();
    if (text.contains(QLatin1Char(','))) {
        // setText moves the cursor to the end. One character replaces one, so the saved position
        // still fits: "3,14" becomes "3.14" with the cursor where it was.
        const int cursor = cl_oEntryLine->cursorPosition();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        cl_oEntryLine->setText(text);
        cl_oEntryLine->setCursorPosition(cursor);
    }
    const QRegularExpressionMatch match = cl_oOperandPattern.match(text);
    // A constant is read as every door reads a number: "010" (the octal 8
    // to C) and "#101" (which C cannot read) are refused, and say why.
    const QString numberRefusal = _cl_numberText::cl_fNumberLikeRefusal(text);
    _cl_refusalNote::cl_fTellAsTyped(cl_oEntryLine, text, numberRefusal, false);
    // A constant is refused when the form does not take constants or when the number itself is
    // refused. The number's refusal does not turn down text matched as a variable.
    const bool constantRefused = match.hasMatch() && !match.captured(QStringLiteral("const")).isEmpty() &&
                                 (!cl_vTypeRanges.contains(constantType) || !numberRefusal.isEmpty());
    if (match.hasMatch() && !constantRefused) {
        cl_fSetTextColor(cl_oEntryLine, Qt::black);
        cl_oOkButton->setEnabled(true);
        // The details belong to a variable, so a constant switches their button off and folds the
        // panel away.
        const bool variable = !match.captured(QStringLiteral("var_name")).isEmpty();
        cl_oDetailButton->setEnabled(variable);
        if (!variable)
            cl_oDetailBox->hide();
    } else {
        cl_fSetTextColor(cl_oEntryLine, Qt::red);
        cl_oOkButton->setEnabled(false);
        cl_oDetailButton->setEnabled(false);
        cl_oDetailBox->hide();
    }
    adjustSize();
}

// Returns false in every case so that validateEntry can refuse and leave in one statement. An
// empty message refuses silently, with the Ok button going off as the sole sign.
bool _cl_operandDegerForm::cl_fRefuseEntry(const QString &message)
{
    if (!message.isEmpty()) {
        // Said below the entry, where the user typed.
        _cl_refusalNote::cl_fShow(cl_oEntryLine, message);
        emit variableNameError(message);
    }
    cl_oOkButton->setEnabled(false);
    return false;
}

// Managed means that the manager's lookup by name yields this very object; another record that
// merely shares the name does not count. The answer depends on cl_vName, so ask before changing
// the name.
bool _cl_operandDegerForm::cl_fIsManaged(const _cl_operandDataDeger *operand) const
{
    return operand && cl_oOperandManager && cl_oOperandManager->cl_fFindOperand(operand->cl_vName) == operand;
}

// A managed record is retyped through the manager, and one outside it has its field written
// directly. An unchanged type does nothing, so the manager is not called needlessly.
void _cl_operandDegerForm::cl_fSetType(const QString &typeName)
{
    if (!cl_oOperand || cl_oOperand->cl_vDataType == typeName)
        return;
    if (cl_fIsManaged(cl_oOperand))
        cl_oOperandManager->cl_fChangeOperandDataType(cl_oOperand, typeName);
    else
        cl_oOperand->cl_vDataType = typeName;
}

// Returns true when the entry can be applied. It does more than check: it sets cl_vMatchKind, may
// point cl_oOperand at another record and, for an array element, may create one in the manager. It
// also runs when the entry line loses focus, so these effects can come before Ok is pressed.
bool _cl_operandDegerForm::validateEntry()
{
    const QString entry = cl_oEntryLine->text();
    if (entry.isEmpty())
        return false;
    const QRegularExpressionMatch match = cl_oOperandPattern.match(entry);
    const QString numberRefusal = _cl_numberText::cl_fNumberLikeRefusal(entry);
    // Text that fits no operand form is refused with the number's reason if there is one,
    // otherwise silently.
    if (!match.hasMatch())
        return cl_fRefuseEntry(numberRefusal);
    // Undoes what an earlier refusal or array element switched off. The refusals and the element
    // branch below switch them off again where needed.
    cl_oOkButton->setEnabled(true);
    cl_oTypeCombo->setEnabled(true);

    const QString name = match.captured(QStringLiteral("var_name"));
    if (name.isEmpty()) {
        cl_vMatchKind = 0;
        if (!cl_vTypeRanges.contains(constantType))
            return cl_fRefuseEntry(QString());
        if (!numberRefusal.isEmpty())
            return cl_fRefuseEntry(numberRefusal);
        // If the manager already has an operand under the constant's own text, that record is
        // used. Otherwise cl_oOperand stays as it was and applyToOperand settles which record
        // takes the text.
        if (_cl_operandDataDeger *named =
                cl_oOperandManager ? cl_oOperandManager->cl_fFindOperand(entry) : nullptr)
            cl_oOperand = named;
        return true;
    }

    cl_vMatchKind = 1;
    const bool indexed = entry.contains(QLatin1Char('['));
    // The lookup uses the captured name and not the whole entry, so an indexed entry is judged by
    // its array.
    _cl_operandDataDeger *found = cl_oOperandManager ? cl_oOperandManager->cl_fFindOperand(name) : nullptr;
    // An unknown plain name is accepted, with cl_oOperand left unchanged, since it may be a new
    // variable. An unknown name with an index is refused because there is no array to take the
    // type and size from.
    if (!found)
        return indexed ? cl_fRefuseEntry(tr("Tanımlanmamış dizi kullanımı.")) : true;
    // The object reads its operand as one of the types the form offers: a
    // variable of another type would be read as bytes it does not hold.
    QStringList offered = cl_vTypeRanges.keys();
    // With constants taken out, an empty list means that the form sets no limit on the variable's
    // type.
    offered.removeAll(constantType);
    if (!offered.isEmpty() && !offered.contains(found->cl_vDataType))
        return cl_fRefuseEntry(_cl_operandSlotTypes::cl_fRefusal(found, offered));
    if (!found->cl_vIsArray) {
        // An index after a plain variable would become part of its name.
        if (indexed)
            return cl_fRefuseEntry(tr("Değişken dizi olarak tanımlanmamış."));
        cl_oOperand = found;
        return true;
    }
    // An array named without an index passes just where the caller allowed whole arrays.
    if (!cl_vWholeArrayAllowed && !indexed)
        return cl_fRefuseEntry(tr("Değişken dizi olarak tanımlanmış.\nKöşeli parantezler eksik.\n"));

    const QString body = match.captured(QStringLiteral("variable_body"));
    // An index may itself be a variable. It must exist and have the array's own data type, so a
    // Word variable cannot index an Integer array. Its value is not known here, so no bound is
    // tested.
    if (cl_oNamePattern.match(body).hasMatch()) {
        const _cl_operandDataDeger *indexVariable = cl_oOperandManager->cl_fFindOperand(body);
        if (!indexVariable)
            return cl_fRefuseEntry(tr("Tanımlanmamış değişken: %1 \n").arg(body));
        if (indexVariable->cl_vDataType != found->cl_vDataType)
            return cl_fRefuseEntry(
                tr("İndis olarak kullanılan değişkenin veri tipi: %1 dizinin veri tipi: %2 aynı değil.")
                    .arg(indexVariable->cl_vDataType, found->cl_vDataType));
    } else {
        // An empty body counts as index 0, which lets a permitted whole array through. For a size
        // of 10, index 9 passes and 10 is refused.
        bool ok = body.isEmpty();
        const qlonglong index = ok ? 0 : body.toLongLong(&ok);
        // Digits beyond any number are as far out as an index can be.
        if (!ok || index >= found->cl_vArraySize)
            return cl_fRefuseEntry(
                tr("İndis sınırın dışında.\n İndis: %1 Dizi boyutu: %2").arg(body).arg(found->cl_vArraySize));
    }
    // An index the C would not read as it is written here (an operand, a
    // number with leading zeros) is none the panel's address can hold: the
    // build refuses it, and so does the entry.
    _cl_operandDataDeger probe;
    // The probe stands in for the element, carrying the entry's text and the array's type, so that
    // a refused index leaves no new record in the manager.
    probe.cl_vName = entry;
    probe.cl_vDataType = found->cl_vDataType;
    const QString elementRefusal = _cl_arrayElement::cl_fRefusal(cl_oOperandManager, &probe);
    if (!elementRefusal.isEmpty())
        return cl_fRefuseEntry(elementRefusal);
    _cl_operandDataDeger *element = cl_oOperandManager->cl_fGetOrCreateOperand(entry);
    if (!element)
        return cl_fRefuseEntry(QString()); // every slot is taken
    const QString arrayType = found->cl_vDataType;
    // The element becomes the form's operand under the full entry text and takes its array's type;
    // the combo is locked because that type is not the element's to choose.
    cl_oOperand = element;
    cl_fSetType(arrayType);
    cl_oTypeCombo->setEnabled(false);
    return true;
}

// Writes the entry, and the details if they are open, into the record and closes the form. It does
// not check the entry or the power-on value again: callers do that first.
void _cl_operandDegerForm::applyToOperand()
{
    const QString entry = cl_oEntryLine->text();
    // A declared operand another type is chosen for is retyped only where
    // every place that holds it (a command's slot, a call, a group) reads
    // the new type; otherwise the form stays open with those places named
    // under the type, and nothing is written.
    if (cl_vMatchKind == 1 && !cl_oDetailBox->isHidden() && cl_oOperandManager) {
        // Asked before any field is written, so a refusal leaves the record untouched. A name not
        // yet declared has no users and skips the question.
        _cl_operandDataDeger *declared = cl_oOperandManager->cl_fFindOperand(entry);
        const QString refusal =
            declared ? cl_oOperandManager->cl_fRetypeRefusal(declared, cl_oTypeCombo->currentText())
                     : QString();
        if (!refusal.isEmpty()) {
            _cl_refusalNote::cl_fShow(cl_oTypeCombo, refusal);
            emit variableNameError(refusal);
            return;
        }
    }
    // Typing another name over a managed operand means another operand, not a rename.
    if (cl_oOperand && cl_oOperand->cl_vName != entry && cl_fIsManaged(cl_oOperand))
        cl_oOperand = cl_oOperandManager->cl_fGetOrCreateOperand(entry);
    // Null is possible, for instance when the form was given no operand and the name is unknown,
    // or when the manager had no slot left. The form then closes and reports null.
    if (cl_oOperand) {
        cl_oOperand->cl_vName = entry;
        // QMap keeps its keys sorted, so the default is the alphabetically first type: with Word
        // and Bit offered it is Bit.
        if (cl_oOperand->cl_vDataType.isEmpty() && !cl_vTypeRanges.isEmpty())
            cl_oOperand->cl_vDataType = cl_vTypeRanges.firstKey();
        // The panel's fields are written when it is open. While it is folded they may not match
        // this record, so a variable keeps its type, description, retentive flag and power-on
        // value.
        if (cl_vMatchKind == 1 && !cl_oDetailBox->isHidden()) {
            cl_oOperand->cl_vText = QString::number(cl_oTypeCombo->currentRow());
            cl_fSetType(cl_oTypeCombo->currentText());
            cl_oOperand->cl_vDescription = cl_oDescriptionLine->text();
            cl_oOperand->cl_vRetentive = cl_oRetentiveCheck->isChecked();
            if (const auto *values = qobject_cast<QComboBox *>(cl_oValueEditor)) {
                // The list shows a value's name but stores its key. With nothing selected (index
                // -1) the record keeps its power-on value.
                if (values->currentIndex() >= 0)
                    cl_oOperand->cl_vPowerOnValue = values->currentData().toString();
            } else if (const auto *line = qobject_cast<QLineEdit *>(cl_oValueEditor)) {
                // An untouched value keeps the base it was typed in.
                if (line->isModified())
                    cl_oOperand->cl_vPowerOnValue = toStoredValue(line->text());
            }
        } else if (cl_vMatchKind == 0) {
            // A constant takes this type whatever type the record had before.
            cl_fSetType(constantType);
        }
    }
    // Leads to closeEvent, which reports the record just written.
    close();
}

void _cl_operandDegerForm::fillDetails()
{
    if (!cl_oOperand)
        return;
    const QString typeName = cl_oOperand->cl_vDataType.isEmpty() && !cl_vTypeRanges.isEmpty()
                                 ? cl_vTypeRanges.firstKey()
                                 : cl_oOperand->cl_vDataType;
    // Selected before the editor is locked: a change of type makes rebuildValueEditor replace
    // cl_oValueEditor, and a lock set earlier would be lost with the old widget.
    cl_oTypeCombo->selectText(typeName);
    // A fixed operand or an array keeps its type and power-on value. The description is locked for
    // fixed operands alone, so an array's can still be edited.
    const bool locked = cl_oOperand->cl_vFixed || cl_oOperand->cl_vIsArray;
    cl_oTypeCombo->setEnabled(!locked);
    if (cl_oValueEditor)
        cl_oValueEditor->setEnabled(!locked);
    if (cl_oOperand->cl_vIsArray) {
        cl_oArraySizeLine->setText(QString::number(cl_oOperand->cl_vArraySize));
        cl_oArraySizeLine->setEnabled(false);
        cl_oArraySizeLine->show();
    } else {
        cl_oArraySizeLine->hide();
    }
    cl_oDescriptionLine->setText(cl_oOperand->cl_vDescription);
    cl_oDescriptionLine->setEnabled(!cl_oOperand->cl_vFixed);
    cl_oRetentiveCheck->setChecked(cl_oOperand->cl_vRetentive);
}

// Replaces the power-on value editor to suit the type: a drop-down when the type names its values,
// otherwise a text line. The widget is deleted at once, so do not keep a copy of cl_oValueEditor
// across a change of type.
void _cl_operandDegerForm::rebuildValueEditor(const QString &typeName)
{
    if (cl_oValueEditor) {
        if (cl_oDetailGrid)
            cl_oDetailGrid->removeWidget(cl_oValueEditor);
        // The filter and connections go before the delete. Otherwise focus leaving the dying
        // widget could call back into this form while cl_oValueEditor still points at it.
        cl_oValueEditor->removeEventFilter(this);
        cl_oValueEditor->disconnect(this);
        delete cl_oValueEditor;
        cl_oValueEditor = nullptr;
    }
    // The starting value comes from the record, so text typed for the previous type but not
    // applied is not carried over.
    const QString initial = cl_oOperand ? cl_oOperand->cl_vPowerOnValue : QString();
    const QMap<QString, QString> valueNames = cl_vTypeRanges.value(typeName).cl_vValueNames;
    if (valueNames.isEmpty()) {
        auto *line = new QLineEdit(cl_oDetailBox);
        line->setPlaceholderText(tr("Değişkenin başlangıç değeri"));
        // Set before the connections are made, so the record's own value is not checked on
        // arrival. setText also leaves the line unmodified, which is how applyToOperand knows that
        // the user did not touch it.
        line->setText(initial);
        connect(line, &QLineEdit::textChanged, this, &_cl_operandDegerForm::checkInitialValue);
        // Leaving the value says why it cannot be taken, however unfinished.
        connect(line, &QLineEdit::editingFinished, this, [this] { cl_fInitialValueAcceptable(true); });
        connect(line, &QLineEdit::returnPressed, this, &_cl_operandDegerForm::cl_fDetailsReturn);
        cl_oValueEditor = line;
    } else {
        auto *combo = new QComboBox(cl_oDetailBox);
        for (auto it = valueNames.cbegin(); it != valueNames.cend(); ++it)
            combo->addItem(it.value(), it.key());
        // A value that is not among the keys gives -1 and so no selection; applyToOperand then
        // leaves the record's value alone.
        combo->setCurrentIndex(combo->findData(initial));
        cl_oValueEditor = combo;
    }
    cl_oValueEditor->installEventFilter(this);
    if (cl_oDetailGrid)
        cl_oDetailGrid->addWidget(cl_oValueEditor, 0, 1);
}

void _cl_operandDegerForm::checkInitialValue()
{
    // A drop-down offers just listed values, so there is nothing to check.
    auto *line = qobject_cast<QLineEdit *>(cl_oValueEditor);
    if (!line)
        return;
    if (line->text().contains(QLatin1Char(','))) {
        // Writing the text back runs this check again.
        const int cursor = line->cursorPosition();
        // textChanged fires for setText as well, unlike textEdited. The nested call sees no comma
        // and does the real check, which is why this one returns without checking.
        line->setText(QString(line->text()).replace(QLatin1Char(','), QLatin1Char('.')));
        line->setCursorPosition(cursor);
        // setText clears the modified flag. Without setting it again, applyToOperand would take
        // "2,5" turned into "2.5" for an untouched value and drop it.
        line->setModified(true);
        return;
    }
    cl_fInitialValueAcceptable();
}

// Colours the value, sets the Ok button and returns the verdict. With confirming set, a refusal is
// also emitted through variableNameError; while the user is still typing it is not.
bool _cl_operandDegerForm::cl_fInitialValueAcceptable(bool confirming)
{
    auto *line = qobject_cast<QLineEdit *>(cl_oValueEditor);
    if (!line)
        return true;
    // The check of every place a power-on value comes in: a number as every
    // door reads one ("0x10" is 16; "010" and "#101" are refused), within
    // the type's range, a whole one for a whole type.
    const QString text = line->text();
    // The stored form is not needed for the verdict; toStoredValue reads the text again when the
    // value is applied.
    QString stored;
    QString reason;
    // Empty text is accepted without being read, since a power-on value may be left out.
    const bool acceptable = text.isEmpty() || _cl_operandChecks::cl_fReadPowerOnValue(
                                                  cl_oTypeCombo->currentText(), text, &stored, &reason);
    _cl_refusalNote::cl_fTellAsTyped(line, text, reason, confirming);
    if (confirming && !reason.isEmpty())
        emit variableNameError(reason);
    cl_fSetTextColor(line, acceptable ? Qt::black : Qt::red);
    cl_oOkButton->setEnabled(acceptable);
    return acceptable;
}

// Besides returning the text to store, this writes the base into the record, so it belongs to
// applying and not to checking. "0x10" yields 16 with base 16, while "16" yields the same digits
// with base 10.
QString _cl_operandDegerForm::toStoredValue(const QString &text)
{
    // Kept as the number the check read ("0x10" as 16, a whole type's
    // number as its digits), with the base it was typed in.
    const bool hexadecimal = _cl_numberText::cl_fForm(text) == _cl_numberText::Form::Hexadecimal;
    if (cl_oOperand)
        cl_oOperand->cl_vStoredInt = hexadecimal ? 16 : 10;
    QString stored;
    QString reason;
    // The fallback covers text that the check does not take, which may include the empty text that
    // cl_fInitialValueAcceptable lets through.
    if (!_cl_operandChecks::cl_fReadPowerOnValue(cl_oTypeCombo->currentText(), text, &stored, &reason))
        return _cl_numberText::cl_fStoredText(text);
    return stored;
}

void _cl_operandDegerForm::cl_fOkClicked()
{
    // A fixed operand is not written: Ok closes the form and reports null, just as a cancel does.
    if (cl_oOperand && cl_oOperand->cl_vFixed) {
        cl_oOperand = nullptr;
        close();
        return;
    }
    // The power-on value counts only while the details are open, since applyToOperand ignores it
    // when they are folded.
    if (validateEntry() && (cl_oDetailBox->isHidden() || cl_fInitialValueAcceptable(true)))
        applyToOperand();
}

void _cl_operandDegerForm::cl_fDetailClicked()
{
    // isHidden tells whether the panel itself was folded; isVisible would also be false whenever
    // the form around it is not shown.
    cl_oDetailBox->setVisible(cl_oDetailBox->isHidden());
    // Resolves the entry first so that fillDetails shows the record it names. The result is
    // ignored: after a refusal the panel shows whatever cl_oOperand still holds.
    validateEntry();
    fillDetails();
    adjustSize();
    emit detailFormOpened(!cl_oDetailBox->isHidden());
}

void _cl_operandDegerForm::cl_fEntryReturn()
{
    adjustSize();
    // With the details open, Return in the entry only checks it.
    if (validateEntry() && cl_oDetailBox->isHidden())
        applyToOperand();
}

void _cl_operandDegerForm::cl_fDetailsReturn()
{
    adjustSize();
    // Return in a detail field applies the whole form, so the entry is checked again along with
    // the value.
    if (validateEntry() && cl_fInitialValueAcceptable(true))
        applyToOperand();
}

void _cl_operandDegerForm::selectedOperand(QString operandName)
{
    // The words are a snapshot; a name that went away leaves the record as it is.
    if (_cl_operandDataDeger *found =
            cl_oOperandManager ? cl_oOperandManager->cl_fFindOperand(operandName) : nullptr) {
        cl_oOperand = found;
        fillDetails();
    }
    // With the details folded, picking a completed word applies it and closes the form at once.
    // With them open the form stays, so that the loaded fields can be edited.
    if (validateEntry() && cl_oDetailBox->isHidden())
        applyToOperand();
}

// Treats focus movement as a cancel when the pointer is outside the form. The pointer's position
// decides, so moving between the form's own fields with the mouse over it closes nothing.
void _cl_operandDegerForm::cl_fFocusCheck()
{
    if (cl_vClosing || !isVisible())
        return;
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    // The completion list may reach beyond the form's rectangle, so choosing from it must not
    // count as leaving.
    if (cl_oEntryLine->isPopupVisible())
        return;
    cl_oOperand = nullptr;
    close();
}

void _cl_operandDegerForm::showEvent(QShowEvent *event)
{
    // Cleared on each show; otherwise a form shown again after closing would ignore focus leaving
    // it.
    cl_vClosing = false;
    if (!cl_vLayoutBuilt) {
        cl_fBuildLayout();
        // The variable types are filled in once, on the first show.
        QStringList types = cl_vTypeRanges.keys();
        types.removeAll(constantType);
        cl_oTypeCombo->setItems(types);
    }
    cl_oEntryLine->setFocus();
    QWidget::showEvent(event);
}

void _cl_operandDegerForm::closeEvent(QCloseEvent *event)
{
    // Closing the children moves the focus around; that is no cancel.
    cl_vClosing = true;
    // The flag is already set here, so focus changes caused by the listener cannot make
    // cl_fFocusCheck clear the operand and close the form a second time.
    emit formClosed(cl_oOperand);
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->close();
    QWidget::closeEvent(event);
}

void _cl_operandDegerForm::keyPressEvent(QKeyEvent *event)
{
    // Escape cancels, so the operand is cleared before closing. Other keys are ignored so that
    // they pass on to the parent widget.
    if (event->key() == Qt::Key_Escape) {
        cl_oOperand = nullptr;
        close();
        return;
    }
    event->ignore();
}

void _cl_operandDegerForm::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps a click on the form's empty area from passing to the parent
    // widget.
    event->accept();
}

void _cl_operandDegerForm::focusOutEvent(QFocusEvent *event)
{
    cl_fFocusCheck();
    QWidget::focusOutEvent(event);
}

// Watches focus without consuming it: the event goes on to the base class, so the watched widgets
// still react normally.
bool _cl_operandDegerForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        cl_fFocusCheck();
    return QWidget::eventFilter(watched, event);
}

} // namespace lumera
