/*
 * Describes a number field of a panel screen: the operand it shows, its digits, input limits,
 * scaling, font and colours. createEditor builds the form, syncEditor fills it from the fields and
 * apply reads it back and makes the preview, a text property that does the painting. cFragments
 * turns the fields into pieces of C code, while writeRecord and readRecord store them. The
 * operands belong to the manager, so its signals make the property drop a removed operand and bind
 * it again when it is declared anew.
 */
#include "hmi/numberproperty.h"

#include "core/globalenv.h"
#include "core/inputrefusal.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/storedtext.h"
#include "hmi/designerservices.h"
#include "hmi/element.h"
#include "hmi/fontlibraryform.h"
#include "hmi/hmicolortable.h"
#include "hmi/operandline.h"
#include "hmi/textproperty.h"
#include "tables/operanddegerform.h"

#include <QComboBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <cmath>

namespace lumera {

namespace {

// The digit counts the editor accepts; a stored count outside is read as
// the nearest of them when the preview pattern is made.
constexpr int maximumDigits = 10;

// Text that is no whole number counts as 0, and numbers are brought into 0 to 10: "3" gives 3,
// "12" gives 10 and "-3" gives 0.
int digitCount(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? qBound(0, value, maximumDigits) : 0;
}

// An unbound operand is written too, as readRecord expects a reference at each of the three
// places.
void writeOperandReference(QDataStream &stream, const _cl_operandDataDeger *operand)
{
    if (operand)
        stream << operand->cl_vName;
    else
        stream.writeBytes(" ", 2); // one blank as a counted, zero-terminated byte string
}

// The name is read even without a manager, since the fields after it would otherwise be read from
// the wrong position. The result is null then, and also when the stream has failed.
_cl_operandDataDeger *readOperandReference(QDataStream &stream, const _cl_operandManager *manager)
{
    QString name;
    stream >> storedText(name);
    return manager && stream.status() == QDataStream::Ok ? manager->cl_fFindOperand(name) : nullptr;
}

void fillColourCombo(QComboBox *combo)
{
    if (!combo)
        return;
    // The position in the combo is the index in the colour table and the item data is the colour
    // name; apply uses both.
    for (const HmiColorTable::Entry &entry : HmiColorTable::instance().entries())
        combo->addItem(entry.label, entry.name);
}

} // namespace

NumberProperty::NumberProperty(_cl_operandManager *operandManager,
                               const QMap<QString, _cl_dataTypeRange> &rangeMap, Element *owner,
                               DesignerServices *services)
    : Property(owner, NumberKind, services), preview(new TextProperty(owner, services, false)),
      operandManager(operandManager), rangeMap(rangeMap)
{
    // As a child object the preview is deleted together with this property.
    preview->setParent(this);
    connectManager();
}

// The operand pointers are shared with the original, so the copy connects to the manager itself
// and drops a removed operand on its own. The preview is a new object without an owner until
// setOwner gives it one.
NumberProperty::NumberProperty(const NumberProperty &other)
    : Property(other), operand(other.operand), prefix(other.prefix), suffix(other.suffix),
      integerDigits(other.integerDigits), fractionDigits(other.fractionDigits),
      inputEnabled(other.inputEnabled), inputMinOperand(other.inputMinOperand),
      inputMaxOperand(other.inputMaxOperand), scaleEnabled(other.scaleEnabled), scaleMin(other.scaleMin),
      scaleMax(other.scaleMax), base(other.base), preview(new TextProperty(nullptr, other.services, false)),
      operandManager(other.operandManager), rangeMap(other.rangeMap), fontIndex(other.fontIndex),
      colorIndex(other.colorIndex)
{
    preview->setParent(this);
    connectManager();
}

NumberProperty::~NumberProperty() = default;

// Ties the property to the operand manager; without one nothing is connected and the bindings stay
// as they are.
void NumberProperty::connectManager()
{
    if (!operandManager)
        return;
    // The operands are held as plain pointers, so they have to be cleared when the manager removes
    // a record.
    connect(operandManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
            &NumberProperty::forgetOperand);
    connect(operandManager, &_cl_operandManager::cl_sOperandsDeclared, this, &NumberProperty::takeLostOperands);
    // Reports the three bound operands as used, but only while the owning element is in a scene.
    connect(operandManager, &_cl_operandManager::cl_sTallyOperandUses, this, [this](_cl_operandUses *uses) {
        // A copy the designer keeps for its undo steps shows nothing.
        if (!owner || !owner->scene())
            return;
        for (const _cl_operandDataDeger *bound : {operand, inputMinOperand, inputMaxOperand})
            uses->cl_fAdd(bound);
    });
}

// The preview does the painting, so its owner has to change together with this one.
void NumberProperty::setOwner(Element *element)
{
    owner = element;
    preview->owner = element;
}

OperandLine *NumberProperty::line(const char *objectName) const
{
    return child<OperandLine>(objectName);
}

// Loads the form and adds what it lacks: the operand lines, validators and combo entries. Widgets
// are found by object name, and a missing one is skipped rather than treated as an error.
void NumberProperty::createEditor()
{
    loadForm(QStringLiteral(":/numberproperty.ui"));
    editor->installEventFilter(this);

    auto *valueGroup = child<QGroupBox>("valueGroup");
    auto *inputGroup = child<QGroupBox>("inputGroup");
    if (valueGroup) {
        auto *readLine = new OperandLine(valueGroup);
        // The name is needed later: openOperandForm uses it to tell which operand a click belongs
        // to, and line() to find the widget.
        readLine->setObjectName(QStringLiteral("readOperandLine"));
        if (auto *form = qobject_cast<QFormLayout *>(valueGroup->layout()))
            form->insertRow(0, tr("Operand :"), readLine);
        connect(readLine, &OperandLine::operandFormButtonClicked, this, &NumberProperty::openOperandForm);
    }
    if (inputGroup) {
        auto *form = qobject_cast<QFormLayout *>(inputGroup->layout());
        const QList<QPair<QString, QString>> rows = {
            {QStringLiteral("inputMinLine"), tr("En Düşük Giriş Değeri :")},
            {QStringLiteral("inputMaxLine"), tr("En Yüksek Giriş Değeri :")}};
        for (const auto &row : rows) {
            auto *limitLine = new OperandLine(inputGroup);
            limitLine->setObjectName(row.first);
            // The limits stay disabled until input is switched on; inputGroupClicked enables them.
            limitLine->setEnabled(false);
            if (form)
                form->addRow(row.second, limitLine);
            connect(limitLine, &OperandLine::operandFormButtonClicked, this,
                    &NumberProperty::openOperandForm);
        }
        connect(inputGroup, &QGroupBox::toggled, this, &NumberProperty::inputGroupClicked);
    }

    // The whole numbers 0 to 10: a digit that would make more can not be typed.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("10|[0-9]")), editor);
    for (const char *name : {"integerLine", "fractionLine"})
        if (auto *digitLine = child<QLineEdit>(name)) {
            digitLine->setValidator(digits);
            _cl_inputRefusal::cl_fInstall(digitLine);
        }
    // The item data holds the base itself, so apply and syncEditor do not depend on the order of
    // the entries. Position 1, base 10, is the initial choice.
    if (auto *combo = child<QComboBox>("formatCombo")) {
        combo->addItem(tr("İkilik"), 2);
        combo->addItem(tr("Onluk"), 10);
        combo->addItem(tr("Onaltılık"), 16);
        combo->setCurrentIndex(1);
    }
    // The names are listed in the library's order, and apply keeps the chosen position as
    // fontIndex.
    if (auto *combo = child<QComboBox>("fontCombo"))
        combo->addItems(services->fonts.names());
    fillColourCombo(child<QComboBox>("colorCombo"));
    fillColourCombo(child<QComboBox>("backgroundCombo"));
    if (auto *scaleGroup = child<QGroupBox>("scaleGroup"))
        connect(scaleGroup, &QGroupBox::toggled, this, &NumberProperty::scaleCheckBoxChecked);
    if (auto *button = child<QToolButton>("fontLibraryButton"))
        connect(button, &QToolButton::clicked, this, &NumberProperty::openFontLibrary);
}

// Draws the preview, which shows the digit pattern and not a live value of the operand.
void NumberProperty::paint(QPainter *painter)
{
    preview->paint(painter);
}

QString NumberProperty::svg() const
{
    return preview->svg();
}

// Takes the editor's contents into the fields and then makes the preview row from them. The
// operands are not read here, as operandSelected binds them when they are picked, and inputEnabled
// follows its group box directly.
void NumberProperty::apply()
{
    const auto text = [this](const char *name) {
        const auto *lineEdit = child<QLineEdit>(name);
        return lineEdit ? lineEdit->text() : QString();
    };
    prefix = text("prefixLine");
    suffix = text("suffixLine");
    integerDigits = text("integerLine");
    fractionDigits = text("fractionLine");

    const auto *scaleGroup = child<QGroupBox>("scaleGroup");
    // A scale group that is missing or can not be checked counts as off. With scaling off the
    // limits keep their last values.
    scaleEnabled = scaleGroup && scaleGroup->isCheckable() && scaleGroup->isChecked();
    if (scaleEnabled) {
        if (const auto *spin = child<QDoubleSpinBox>("scaleMinSpinBox"))
            scaleMin = spin->value();
        if (const auto *spin = child<QDoubleSpinBox>("scaleMaxSpinBox"))
            scaleMax = spin->value();
    }
    // Without a choice the base stays as it was, which preserves a stored base that the combo does
    // not offer.
    if (const auto *combo = child<QComboBox>("formatCombo"); combo && combo->currentIndex() >= 0)
        base = combo->currentData().toInt();
    if (const auto *combo = child<QComboBox>("backgroundCombo"))
        preview->setBackground(combo->currentIndex());

    // With no font in the library apply ends here: the texts, scaling, base and background are
    // already taken, while font, colour and preview row stay unchanged.
    if (services->fonts.isEmpty())
        return;
    if (const auto *combo = child<QComboBox>("fontCombo"); combo && combo->count() > 0)
        fontIndex = combo->currentIndex();
    // One n per whole digit and one f per decimal: "3" and "2" give "nnn.ff", and "3" with "0"
    // gives "nnn" without a point.
    QString pattern = QString(digitCount(integerDigits), QLatin1Char('n'));
    const int fraction = digitCount(fractionDigits);
    if (fraction > 0)
        pattern += QLatin1Char('.') + QString(fraction, QLatin1Char('f'));
    QString colourName;
    if (const auto *combo = child<QComboBox>("colorCombo")) {
        colorIndex = combo->currentIndex();
        colourName = combo->currentData().toString();
    }
    // Prefix and suffix are joined with blanks: "T", "nnn.ff" and "C" become "T nnn.ff C". The
    // blanks stay even when both are empty.
    preview->prependRow(prefix + QLatin1Char(' ') + pattern + QLatin1Char(' ') + suffix, 1, fontIndex,
                        colourName, Qt::AlignHCenter | Qt::AlignVCenter);
}

// Gives the C type of the shown operand, or an empty text while none is bound.
QString NumberProperty::cDataType() const
{
    return operand ? cl_oGlobalEnv->cl_fCfTypeOf(operand->cl_vDataType) : QString();
}

// Returns ten pieces of C code in a fixed order: input flag, text colour, background, font,
// prefix, suffix, a zero, format, operand address and input address. Their meaning lies in the
// position alone, so the order must stay in step with the code that uses them.
QStringList NumberProperty::cFragments() const
{
    const HmiColorTable &colours = HmiColorTable::instance();
    const QString zero = QStringLiteral("(U32)0");
    const QString typeName = operand ? operand->cl_vDataType : QString();
    static const QStringList wholeTypes = {QStringLiteral("Integer"), QStringLiteral("Byte"),
                                           QStringLiteral("Word"), QStringLiteral("Double word")};
    // The whole types get a format such as "%3d", the others one such as "%3.2f", where the first
    // number is the least width of the whole output. An unbound operand has an empty type name and
    // takes the second form.
    const QString format =
        wholeTypes.contains(typeName)
            ? QStringLiteral("%") + integerDigits + QLatin1Char('d')
            : QStringLiteral("%") + integerDigits + QLatin1Char('.') + fractionDigits + QLatin1Char('f');
    const QString address = cl_oGlobalEnv->cl_fOperandAddressExpression(operand);
    // A colour index is turned into a name and the name into a macro. An empty prefix or suffix
    // becomes the zero constant instead of an empty string literal, and the last piece is the
    // address only when input is enabled.
    return {inputEnabled ? QStringLiteral("1") : QStringLiteral("0"),
            colours.macroOf(colours.at(colorIndex).name),
            colours.macroOf(colours.at(preview->background).name),
            QStringLiteral("(U32)") + QString::number(fontIndex),
            prefix.isEmpty() ? zero : cStringLiteral(prefix),
            suffix.isEmpty() ? zero : cStringLiteral(suffix),
            zero,
            cStringLiteral(format),
            address,
            inputEnabled ? address : zero};
}

// Opens the operand form for the line whose button was clicked. The line is found through
// sender(), so a direct call, which has no sender, does nothing.
void NumberProperty::openOperandForm()
{
    auto *sendingLine = qobject_cast<OperandLine *>(sender());
    if (!sendingLine)
        return;
    const QString lineName = sendingLine->objectName();
    pickerLine = lineName;
    // The upper limit is the default; the two tests below replace it for the other lines.
    _cl_operandDataDeger *start = inputMaxOperand;
    auto *host = child<QGroupBox>("inputGroup");
    if (lineName == QLatin1String("readOperandLine")) {
        start = operand;
        host = child<QGroupBox>("valueGroup");
    } else if (lineName == QLatin1String("inputMinLine")) {
        start = inputMinOperand;
    }
    // An unbound line starts from a working record of its own, which lives as
    // long as the form; the manager copies from it when the form closes.
    _cl_operandDataDeger *working = nullptr;
    if (!start)
        start = working = new _cl_operandDataDeger;

    QStringList words;
    if (operandManager)
        for (const _cl_operandDataDeger *user : operandManager->cl_fUserOperands())
            words << user->cl_vName;
    auto *form = new _cl_operandDegerForm(start, rangeMap, words, operandManager, false, QString(), host);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Tied to the end of the form because the form works on this record until then. For a bound
    // operand working is null, and deleting null does nothing.
    connect(form, &QObject::destroyed, this, [working] { delete working; });
    // The line name is captured, since another form may have been opened meanwhile and have
    // changed pickerLine.
    connect(form, &_cl_operandDegerForm::formClosed, this, [this, lineName](_cl_operandDataDeger *record) {
        pickerLine = lineName;
        operandSelected(record);
    });
    // Places the form over the clicked line, in the coordinates of the group box that is its
    // parent, and gives it the line's width.
    if (host)
        form->move(sendingLine->mapTo(host, QPoint(0, 0)));
    form->resize(sendingLine->size());
    form->setFixedWidth(sendingLine->width());
    form->show();
}

// Hands the picked record to the manager and binds the one the manager returns. The record passed
// in must not be kept, as it may be the working record that is deleted with the form. If the
// manager returns null, the old binding stays.
void NumberProperty::operandSelected(_cl_operandDataDeger *record)
{
    if (!record || !operandManager)
        return;
    _cl_operandDataDeger *managed = operandManager->cl_fAddOrUpdateOperand(record);
    if (!managed)
        return;
    const char *lineName = "inputMaxLine";
    if (pickerLine == QLatin1String("readOperandLine")) {
        operand = managed;
        lineName = "readOperandLine";
    } else if (pickerLine == QLatin1String("inputMinLine")) {
        inputMinOperand = managed;
        lineName = "inputMinLine";
    } else {
        inputMaxOperand = managed;
    }
    if (OperandLine *shownLine = line(lineName))
        shownLine->setText(managed->cl_vName);
}

// Clears each place bound to the removed record and remembers the operand under that place: 0 for
// the shown operand, 1 for the lower and 2 for the upper limit. A record used both as operand and
// as upper limit leaves entries 0 and 2. A null record changes nothing.
void NumberProperty::forgetOperand(_cl_operandDataDeger *record)
{
    _cl_operandDataDeger **bound[] = {&operand, &inputMinOperand, &inputMaxOperand};
    for (int place = 0; place < 3; ++place) {
        if (!record || *bound[place] != record)
            continue;
        lostOperands.insert(place, _cl_lostOperand::cl_fOf(record));
        *bound[place] = nullptr;
    }
}

// Binds the remembered operands again after a declaration. An entry goes once its place is filled;
// one without a matching operand waits for the next declaration.
void NumberProperty::takeLostOperands()
{
    _cl_operandDataDeger **bound[] = {&operand, &inputMinOperand, &inputMaxOperand};
    for (auto it = lostOperands.begin(); it != lostOperands.end();) {
        // A place bound anew meanwhile keeps what the user chose.
        if (*bound[it.key()]) {
            // erase returns the next entry, so the loop steps forward itself only where an entry
            // is kept.
            it = lostOperands.erase(it);
            continue;
        }
        _cl_operandDataDeger *found = operandManager->cl_fFindOperand(it->cl_vName);
        if (!it->cl_fMatches(found)) {
            ++it;
            continue;
        }
        *bound[it.key()] = found;
        it = lostOperands.erase(it);
    }
}

// Sets inputEnabled at the moment of the click, without waiting for apply, and switches the limit
// lines with it.
void NumberProperty::inputGroupClicked(bool checked)
{
    inputEnabled = checked;
    for (const char *name : {"inputMinLine", "inputMaxLine"})
        if (OperandLine *limitLine = line(name))
            limitLine->setEnabled(checked);
}

// Only switches the spin boxes; scaleEnabled itself is set in apply.
void NumberProperty::scaleCheckBoxChecked(bool checked)
{
    for (const char *name : {"scaleMinSpinBox", "scaleMaxSpinBox"})
        if (auto *spin = child<QDoubleSpinBox>(name))
            spin->setEnabled(checked);
}

void NumberProperty::openFontLibrary()
{
    auto *form = new FontLibraryForm(services);
    // The form emits widgetClosed after storing its rows, so fontsLoaded reads the new names.
    connect(form, &FontLibraryForm::widgetClosed, this, &NumberProperty::fontsLoaded);
    form->show();
}

void NumberProperty::fontsLoaded()
{
    if (auto *combo = child<QComboBox>("fontCombo")) {
        // The fonts may have been renamed or renumbered, so the list is built anew instead of
        // being extended.
        combo->clear();
        combo->addItems(services->fonts.names());
    }
}

void NumberProperty::syncEditor()
{
    if (operand)
        if (OperandLine *readLine = line("readOperandLine"))
            readLine->setText(operand->cl_vName);
    const auto setText = [this](const char *name, const QString &value) {
        if (auto *lineEdit = child<QLineEdit>(name))
            lineEdit->setText(value);
    };
    setText("prefixLine", prefix);
    setText("suffixLine", suffix);
    setText("integerLine", integerDigits);
    setText("fractionLine", fractionDigits);
    if (auto *inputGroup = child<QGroupBox>("inputGroup"))
        inputGroup->setChecked(inputEnabled);
    // Called directly because toggled is emitted only on a change; a box already in the right
    // state would leave the limit lines as they were. The same holds for the scale boxes below.
    inputGroupClicked(inputEnabled);
    if (inputMinOperand)
        setText("inputMinLine", inputMinOperand->cl_vName);
    if (inputMaxOperand)
        setText("inputMaxLine", inputMaxOperand->cl_vName);
    if (auto *scaleGroup = child<QGroupBox>("scaleGroup"))
        scaleGroup->setChecked(scaleEnabled);
    scaleCheckBoxChecked(scaleEnabled);
    if (auto *spin = child<QDoubleSpinBox>("scaleMinSpinBox"))
        spin->setValue(scaleMin);
    if (auto *spin = child<QDoubleSpinBox>("scaleMaxSpinBox"))
        spin->setValue(scaleMax);
    // findData gives -1 for a base other than 2, 10 or 16; the combo then shows no choice and
    // apply keeps the base.
    if (auto *combo = child<QComboBox>("formatCombo"))
        combo->setCurrentIndex(combo->findData(base));
    if (auto *combo = child<QComboBox>("fontCombo"))
        combo->setCurrentIndex(fontIndex);
    if (auto *combo = child<QComboBox>("colorCombo"))
        combo->setCurrentIndex(colorIndex);
    if (auto *combo = child<QComboBox>("backgroundCombo"))
        combo->setCurrentIndex(preview->background);
}

// The order of the fields is the stored format, so a change here needs the same change in
// readRecord. The preview's own record comes last.
void NumberProperty::writeRecord(QDataStream &stream) const
{
    stream << qint32(kind);
    writeOperandReference(stream, operand);
    stream << prefix << suffix << integerDigits << fractionDigits << inputEnabled;
    writeOperandReference(stream, inputMinOperand);
    writeOperandReference(stream, inputMaxOperand);
    stream << scaleEnabled << scaleMin << scaleMax << base << fontIndex << colorIndex;
    preview->writeRecord(stream);
}

// Reads the fields into locals and assigns them only when the whole record has been read, so a
// failure leaves this property's own fields as they were. The preview is read in place, just
// before the assignment.
bool NumberProperty::readRecord(QDataStream &stream)
{
    qint32 storedKind = 0;
    stream >> storedKind;
    _cl_operandDataDeger *storedOperand = readOperandReference(stream, operandManager);
    QString storedPrefix;
    QString storedSuffix;
    QString storedInteger;
    QString storedFraction;
    bool storedInput = false;
    stream >> storedText(storedPrefix) >> storedText(storedSuffix) >> storedText(storedInteger) >>
        storedText(storedFraction) >> storedInput;
    _cl_operandDataDeger *storedMin = readOperandReference(stream, operandManager);
    _cl_operandDataDeger *storedMax = readOperandReference(stream, operandManager);
    bool storedScale = false;
    double storedScaleMin = 0;
    double storedScaleMax = 0;
    qint32 storedBase = 10;
    qint32 storedFont = 0;
    qint32 storedColour = 0;
    stream >> storedScale >> storedScaleMin >> storedScaleMax >> storedBase >> storedFont >> storedColour;
    // An infinite limit or one that is not a number is refused just like a stream that ran out.
    if (stream.status() != QDataStream::Ok || !std::isfinite(storedScaleMin) ||
        !std::isfinite(storedScaleMax))
        return false;
    if (!preview->readRecord(stream))
        return false;
    // From here on nothing can fail, so the fields change together.
    kind = storedKind;
    operand = storedOperand;
    prefix = storedPrefix;
    suffix = storedSuffix;
    integerDigits = storedInteger;
    fractionDigits = storedFraction;
    inputEnabled = storedInput;
    inputMinOperand = storedMin;
    inputMaxOperand = storedMax;
    scaleEnabled = storedScale;
    scaleMin = storedScaleMin;
    scaleMax = storedScaleMax;
    base = storedBase;
    fontIndex = storedFont;
    colorIndex = storedColour;
    return true;
}

} // namespace lumera

// Writes through the pointer, which must not be null.
QDataStream &operator<<(QDataStream &stream, const lumera::NumberProperty *property)
{
    property->writeRecord(stream);
    return stream;
}

// Reads into a property that already exists; none is created here. The operator returns the
// stream, so a caller that needs the result of the read calls readRecord itself.
QDataStream &operator>>(QDataStream &stream, lumera::NumberProperty *property)
{
    property->readRecord(stream);
    return stream;
}
