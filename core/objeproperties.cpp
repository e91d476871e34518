/*
 * Keeps an object's properties in a map by name and gives typed access to them. The map owns the
 * properties, so a pointer taken from it lasts only until that property is replaced or the bag is
 * destroyed. Reading a missing property gives a default, and writing one does nothing. Changes to
 * operand names and the setters for a single coordinate or side emit cl_sObjedenDegisti once the
 * values are in; cl_fSetValue, cl_fSetReal, cl_fSetSize and cl_fPutBackPlace do not emit it
 * themselves.
 */
#include "core/objeproperties.h"

#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/operanduses.h"
#include "core/sceneposition.h"

#include <QDebug>
#include <QFontMetrics>

#include <cmath>

namespace lumera {

namespace {
const QString kWidth = QStringLiteral("Boyut_en");
const QString kHeight = QStringLiteral("Boyut_boy");
const QString kPosX = QStringLiteral("Pozisyon_x");
const QString kPosY = QStringLiteral("Pozisyon_y");
} // namespace

_cl_ObjeProperties::_cl_ObjeProperties() = default;

_cl_ObjeProperties::~_cl_ObjeProperties()
{
    qDeleteAll(cl_vPropertyMap);
}

// A property already under this name is freed and replaced, so older pointers to it become
// invalid. The returned pointer is for further set-up; the map keeps ownership.
_cl_objeProperty *_cl_ObjeProperties::cl_fAddProperty(const QString &name, const QString &kindText,
                                                      const QString &value, const QString &shortName,
                                                      const QString &hiddenText, const QString &tooltip)
{
    auto *property = new _cl_objeProperty(kindText, value, shortName, tooltip);
    property->cl_vPropName = name;
    property->cl_vHiddenText = hiddenText;
    delete cl_vPropertyMap.value(name, nullptr);
    cl_vPropertyMap.insert(name, property);
    return property;
}

// The templates are copied, not adopted: they stay with the caller's map. Properties of the same
// name are replaced, and others in the bag are left alone.
void _cl_ObjeProperties::cl_fCreateFromDefinition(const QMap<QString, _cl_objeProperty *> &templateMap)
{
    for (const _cl_objeProperty *source : templateMap) {
        // Constructing from the raw value numbers "_x" values afresh.
        auto *property = new _cl_objeProperty(source->cl_vKindText, source->cl_vRawValue,
                                              source->cl_vShortName, QString());
        property->cl_vPropName = source->cl_vPropName;
        property->cl_fCopyDefinitionFrom(*source);
        delete cl_vPropertyMap.value(source->cl_vPropName, nullptr);
        cl_vPropertyMap.insert(source->cl_vPropName, property);
    }
}

// The lookup behind the typed getters: a missing name is logged as an internal error and comes
// back as null, which the getters turn into a default.
_cl_objeProperty *_cl_ObjeProperties::cl_fFind(const QString &name) const
{
    _cl_objeProperty *property = cl_vPropertyMap.value(name, nullptr);
    if (!property)
        qCDebug(cl_vCoreLog).noquote() << QStringLiteral("İç hata Olmayan özellik istendi!") << name;
    return property;
}

QString _cl_ObjeProperties::cl_fGetValue(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property ? property->cl_vValue : QString();
}

int _cl_ObjeProperties::cl_fGetInt(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property ? property->cl_fValueInt() : 0;
}

float _cl_ObjeProperties::cl_fGetReal(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property ? float(property->cl_fValueReal()) : 0.0f;
}

// Only the text "1" is true; "true" or "2" reads as false, as does a missing property.
bool _cl_ObjeProperties::cl_fGetBool(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property && property->cl_vValue == QLatin1String("1");
}

QColor _cl_ObjeProperties::cl_fGetColor(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property ? property->cl_fColor() : QColor(Qt::black);
}

QFont _cl_ObjeProperties::cl_fGetFont(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property ? property->cl_fFont() : QFont();
}

QPixmap _cl_ObjeProperties::cl_fGetPixmap(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    return property && property->cl_vPixmap ? *property->cl_vPixmap : QPixmap();
}

// The bytes are written blue first: "#ff8000" gives "0x0080ff". A text that names no colour gives
// zeros, like a missing property.
QString _cl_ObjeProperties::cl_fGetValueCode(const QString &name) const
{
    const _cl_objeProperty *property = cl_fFind(name);
    if (!property)
        return QStringLiteral("0x000000");
    const QColor color(property->cl_vValue);
    return QString::asprintf("0x%02x%02x%02x", color.blue(), color.green(), color.red());
}

QString _cl_ObjeProperties::cl_fGetText(const QString &name) const
{
    const _cl_objeProperty *property = cl_fProperty(name);
    if (!property)
        return QString();
    // A choice by its key, whatever language is shown.
    const QString comboText = property->cl_fComboKey();
    return comboText.isEmpty() ? property->cl_vValue : comboText;
}

int _cl_ObjeProperties::cl_fComboIndex(const QString &name) const
{
    const _cl_objeProperty *property = cl_fProperty(name);
    return property ? property->cl_fItemByText(property->cl_vValue) : -1;
}

// 0 stands for any other text and for a missing property alike.
int _cl_ObjeProperties::cl_fFontIndex(const QString &name) const
{
    const QString value = cl_fGetValue(name);
    if (value == QLatin1String("Font1"))
        return 1;
    if (value == QLatin1String("Font2"))
        return 2;
    if (value == QLatin1String("Font3"))
        return 3;
    return 0;
}

// The font is kept with the property and adjusted in place on each call, so it still carries the
// settings of the former choice. Each branch therefore sets weight, slant, family and size anew.
QFont _cl_ObjeProperties::cl_fGetFixedFont(const QString &name)
{
    _cl_objeProperty *property = cl_fFind(name);
    if (!property)
        return QFont();
    if (!property->cl_vFont) {
        property->cl_vFont = std::make_unique<QFont>(QStringLiteral("Courier"), 8);
        property->cl_vFont->setStretch(87);
    }
    QFont &font = *property->cl_vFont;
    // Letter spacing that gives every glyph the advance of the panel's cells.
    const auto spaceTo = [&font](int cellWidth) {
        // Measures the font as it stands at the call, so family and size must be set before. If H
        // is 10 pixels wide and the cell 11, the spacing becomes 1.
        font.setLetterSpacing(QFont::AbsoluteSpacing, cellWidth - QFontMetrics(font).horizontalAdvance('H'));
    };
    const QString value = property->cl_vValue;
    if (value == QLatin1String("Font1") || value == QLatin1String("Font2")) {
        const bool first = value == QLatin1String("Font1");
        font.setWeight(first ? 50 : 75);
        font.setItalic(false);
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        if (cl_vPixelFonts) {
            if (first)
                font.setStretch(100);
            font.setPixelSize(first ? 18 : 22);
            spaceTo(first ? 11 : 14);
        } else {
            font.setPointSize(first ? 12 : 16);
            font.setStretch(112);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        }
    } else if (value == QLatin1String("Font3")) {
        font.setWeight(75);
        font.setItalic(false);
        font.setPointSize(24);
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setStretch(112);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    } else {
        font.setWeight(50);
        font.setItalic(false);
        if (cl_vPixelFonts) {
            font.setFamily(QStringLiteral("Courier New"));
            font.setPixelSize(8);
            spaceTo(6);
        } else {
            font.setPointSize(8);
            font.setFamily(QStringLiteral("Courier"));
            font.setStretch(87);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        }
    }
    return font;
}

void _cl_ObjeProperties::cl_fSetValue(const QString &name, const QString &value)
{
    if (_cl_objeProperty *property = cl_fProperty(name))
        property->cl_fSetValue(value);
}

// Each operand property is passed on separately, so a name used in two of them is passed twice; an
// unfilled one is passed as an empty name.
void _cl_ObjeProperties::cl_fTallyOperands(_cl_operandUses &uses) const
{
    for (const _cl_objeProperty *property : qAsConst(cl_vPropertyMap))
        if (property && property->cl_vKind == _cl_objeProperty::KindOperand)
            uses.cl_fAddName(property->cl_fValue());
}

// Appends an entry to places for each property that names the operand but does not take typeName.
// A property without a type list takes any type and is skipped. What places already holds is kept,
// so one list can collect from several objects.
void _cl_ObjeProperties::cl_fPlacesRefusingType(const QString &owner, const QString &operandName,
                                                const QString &typeName, QStringList *places) const
{
    if (operandName.isEmpty())
        return;
    for (const _cl_objeProperty *property : qAsConst(cl_vPropertyMap)) {
        if (!property || property->cl_vKind != _cl_objeProperty::KindOperand ||
            property->cl_fValue() != operandName || property->cl_vOperandTypes.isEmpty() ||
            property->cl_vOperandTypes.contains(typeName))
            continue;
        const QString cell =
            property->cl_fLangTextC().isEmpty() ? property->cl_vPropName : property->cl_fLangTextC();
        *places << _cl_operandSlotTypes::cl_fTakesOnly(QStringLiteral("%1, \"%2\"").arg(owner, cell),
                                                       property->cl_vOperandTypes);
    }
}

// Clears the operand's name from the properties that hold it and remembers the loss, so that
// cl_fTakeLostOperands can put it back. An operand without a name is turned away, because its name
// would match every empty operand property.
int _cl_ObjeProperties::cl_fEmptyOperand(const _cl_operandDataDeger *operand)
{
    if (!operand || operand->cl_vName.isEmpty())
        return 0;
    int emptied = 0;
    for (_cl_objeProperty *property : qAsConst(cl_vPropertyMap)) {
        if (!property || property->cl_vKind != _cl_objeProperty::KindOperand ||
            property->cl_fValue() != operand->cl_vName)
            continue;
        // Stored under the property's name before the value is cleared; a later loss at the same
        // property replaces the earlier one.
        cl_vLostOperands.insert(property->cl_vPropName, _cl_lostOperand::cl_fOf(operand));
        property->cl_fSetValue(QString());
        ++emptied;
    }
    if (emptied > 0)
        emit cl_sObjedenDegisti();
    return emptied;
}

// A remembered loss ends in one of three ways: it is dropped when the property is gone or has a
// name again, kept for a later call when the manager has no matching operand, or restored and then
// dropped. Without a manager the loop does not run and nothing is forgotten.
int _cl_ObjeProperties::cl_fTakeLostOperands(const _cl_operandManager *manager)
{
    int taken = 0;
    for (auto it = cl_vLostOperands.begin(); manager && it != cl_vLostOperands.end();) {
        _cl_objeProperty *property = cl_fProperty(it.key());
        // A property the user has named anew keeps what the user named.
        if (!property || !property->cl_fValue().isEmpty()) {
            it = cl_vLostOperands.erase(it);
            continue;
        }
        if (!it->cl_fMatches(manager->cl_fFindOperand(it->cl_vName))) {
            ++it;
            continue;
        }
        property->cl_fSetValue(it->cl_vName);
        ++taken;
        it = cl_vLostOperands.erase(it);
    }
    if (taken > 0)
        emit cl_sObjedenDegisti();
    return taken;
}

// With "M1" in two of three operand properties, a change to "M5" rewrites those two and returns 2.
// An empty old name is refused, as it would fill every operand property left empty.
int _cl_ObjeProperties::cl_fRenameOperand(const QString &oldName, const QString &newName)
{
    int renamed = 0;
    if (oldName.isEmpty() || oldName == newName)
        return renamed;
    for (_cl_objeProperty *property : qAsConst(cl_vPropertyMap)) {
        if (property && property->cl_vKind == _cl_objeProperty::KindOperand &&
            property->cl_fValue() == oldName) {
            property->cl_fSetValue(newName);
            ++renamed;
        }
    }
    // A panel showing the bag shows the new name.
    if (renamed > 0)
        emit cl_sObjedenDegisti();
    return renamed;
}

void _cl_ObjeProperties::cl_fSetReal(const QString &name, double value)
{
    if (_cl_objeProperty *property = cl_fProperty(name))
        property->cl_fSetReal(value);
}

// Writes the item's text straight into the value, without cl_fSetValue and without a signal. An
// index outside the list, such as the -1 cl_fComboIndex can return, changes nothing.
void _cl_ObjeProperties::cl_fSetComboByIndex(const QString &name, int item)
{
    _cl_objeProperty *property = cl_fProperty(name);
    if (property && item >= 0 && item < property->cl_vItemValues.size())
        property->cl_vValue = property->cl_fItemText(item);
}

QSizeF _cl_ObjeProperties::cl_fSize() const
{
    return QSizeF(cl_fToScenePosition(cl_fGetReal(kWidth)), cl_fToScenePosition(cl_fGetReal(kHeight)));
}

void _cl_ObjeProperties::cl_fSetSize(const QSizeF &size)
{
    cl_fSetReal(kWidth, size.width());
    cl_fSetReal(kHeight, size.height());
}

QPointF _cl_ObjeProperties::cl_fPos() const
{
    return QPointF(cl_fToScenePosition(cl_fGetReal(kPosX)), cl_fToScenePosition(cl_fGetReal(kPosY)));
}

void _cl_ObjeProperties::cl_fSetX(double x)
{
    // The other coordinate is read first and written back, so both have gone through cl_fSetReal
    // when the signal is sent.
    const double y = cl_fGetReal(kPosY);
    cl_fSetReal(kPosX, x);
    cl_fSetReal(kPosY, y);
    emit cl_sObjedenDegisti();
}

void _cl_ObjeProperties::cl_fSetY(double y)
{
    const double x = cl_fGetReal(kPosX);
    cl_fSetReal(kPosY, y);
    cl_fSetReal(kPosX, x);
    emit cl_sObjedenDegisti();
}

// The width is rounded down to a whole number: 120.7 is stored as 120. The height is read through
// cl_fSize and written back with it.
void _cl_ObjeProperties::cl_fSetWidth(double w)
{
    cl_fSetSize(QSizeF(std::floor(w), cl_fSize().height()));
    emit cl_sObjedenDegisti();
}

void _cl_ObjeProperties::cl_fSetHeight(double h)
{
    cl_fSetSize(QSizeF(cl_fSize().width(), std::floor(h)));
    emit cl_sObjedenDegisti();
}

// Tests the stored texts themselves, not the results of cl_fSize and cl_fPos, which have already
// been through cl_fToScenePosition. A property the object lacks is passed over, without the log
// entry cl_fFind would make.
bool _cl_ObjeProperties::cl_fPlaceInBounds() const
{
    for (const QString &name : {kWidth, kHeight, kPosX, kPosY}) {
        const _cl_objeProperty *property = cl_vPropertyMap.value(name, nullptr);
        // A text that is no number reads as 0 wherever it is used.
        if (property && !cl_fIsScenePosition(property->cl_vValue.toDouble()))
            return false;
    }
    return true;
}

// Takes the place as stored text, so cl_fPutBackPlace can restore it to the letter, without
// rounding through a number.
QHash<QString, QString> _cl_ObjeProperties::cl_fPlaceValues() const
{
    QHash<QString, QString> values;
    for (const QString &name : {kWidth, kHeight, kPosX, kPosY})
        if (const _cl_objeProperty *property = cl_vPropertyMap.value(name, nullptr))
            values.insert(name, property->cl_vValue);
    return values;
}

// Writes the values directly and sends no signal; a name the bag does not have is skipped.
void _cl_ObjeProperties::cl_fPutBackPlace(const QHash<QString, QString> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (_cl_objeProperty *property = cl_vPropertyMap.value(it.key(), nullptr))
            property->cl_vValue = it.value();
}

// Only a hidden text of exactly "1" keeps a property from being stored; an empty one does not.
bool _cl_ObjeProperties::cl_fIsStored(const _cl_objeProperty &property)
{
    return property.cl_vHiddenText != QLatin1String("1");
}

} // namespace lumera
