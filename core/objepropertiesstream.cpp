// The two stored forms of a property bag: the binary stream of the project
// file and the text form of the clipboard and object text records.
#include "core/objeproperties.h"

#include "core/numbertext.h"
#include "core/storedtext.h"

#include <QDataStream>

namespace lumera {

namespace {

using Kind = _cl_objeProperty::Kind;

// Written in the text form in place of an empty KindText value and turned back into an empty text
// on reading. The other kinds write an empty value as it is.
const QString kNullText = QStringLiteral("_NULL_");

// Judged on Qt's 0 to 99 weight scale, so Medium (57) counts as plain and DemiBold (63) as bold.
// Since applyFont sets only 75 or 50, a DemiBold font comes back from either form as Bold.
bool isBold(const QFont &font)
{
    return font.weight() > 57;
}

void applyFont(_cl_objeProperty &property, const QString &family, double pointSize, bool bold, bool italic)
{
    // The callers have already read all the font's fields by now, so leaving here does not shift
    // the fields that follow.
    if (!property.cl_vFont)
        return;
    QFont &font = *property.cl_vFont;
    font.setFamily(family);
    if (pointSize > 0) // a pixel-sized font stores -1
        font.setPointSizeF(pointSize);
    font.setWeight(bold ? 75 : 50);
    font.setItalic(italic);
}

// Whether the kind has a value in the binary stream.
bool hasBinaryValue(int kind)
{
    // A test by range, so it rests on the order of the Kind enum: a kind added between KindKume
    // and KindCheck gets a stored value at once. KindImage is left out because the property's
    // constructor builds its path from the template value.
    return kind >= Kind::KindKume && kind <= Kind::KindCheck && kind != Kind::KindImage;
}

// Whether the kind has fields in the text form.
bool hasTextFields(int kind)
{
    // KindBool is skipped both in writing and in reading, so a bag filled from text keeps the
    // KindBool values it already had.
    return hasBinaryValue(kind) && kind != Kind::KindBool;
}

// Writes neither a kind nor a length, so readBinaryValue has to take the same types in the same
// order for each kind. Changing one without the other shifts the values that come after.
void writeBinaryValue(QDataStream &stream, const _cl_objeProperty &property)
{
    switch (property.cl_vKind) {
    case Kind::KindInt:
        stream << qint32(property.cl_vValue.toInt());
        break;
    case Kind::KindReal:
        stream << property.cl_fValueReal();
        break;
    case Kind::KindFont: {
        const QFont font = property.cl_fFont();
        // Five fields in the order value, family, size, bold, italic. The size is -1 for a font
        // set in pixels, and an oblique font is stored as italic.
        stream << property.cl_vValue << font.family() << double(font.pointSizeF()) << isBold(font)
               << (font.style() != QFont::StyleNormal);
        break;
    }
    case Kind::KindBool:
        stream << qint32(property.cl_vValue.toInt() == 1 ? 1 : 0);
        break;
    case Kind::KindCombo:
        // By its key, whatever language is shown.
        stream << property.cl_fComboKey();
        break;
    default:
        stream << property.cl_vValue;
        break;
    }
}

void readBinaryValue(QDataStream &stream, _cl_objeProperty &property, const QString &projectFile)
{
    switch (property.cl_vKind) {
    case Kind::KindInt: {
        qint32 value = 0;
        stream >> value;
        property.cl_vValue = QString::number(value);
        break;
    }
    case Kind::KindReal: {
        double value = 0;
        stream >> value;
        // Rounds to six significant digits, which drops the tail left by the float: 0.1 is saved
        // as 0.10000000149 and becomes "0.1" again.
        property.cl_fSetReal(value);
        break;
    }
    case Kind::KindFont: {
        QString value, family;
        double pointSize = 0;
        bool bold = false, italic = false;
        stream >> storedText(value) >> storedText(family) >> pointSize >> bold >> italic;
        property.cl_vValue = value;
        applyFont(property, family, pointSize, bold, italic);
        break;
    }
    case Kind::KindColor: {
        QString value;
        stream >> storedText(value);
        // Brings the text to the #rrggbb form: "red" becomes "#ff0000", and a text that QColor
        // cannot read becomes "#000000".
        property.cl_vValue = QColor(value).name();
        break;
    }
    case Kind::KindBool: {
        qint32 value = 0;
        stream >> value;
        property.cl_vValue = value == 1 ? QStringLiteral("1") : QStringLiteral("0");
        break;
    }
    case Kind::KindCombo: {
        // Stored as the item's value text, its key; an earlier version kept
        // the value text of the language then shown. A text that names no
        // item leaves the value as it was.
        QString valueText;
        stream >> storedText(valueText);
        const int item = property.cl_fItemByStored(valueText);
        if (item >= 0)
            property.cl_vValue = property.cl_fItemText(item);
        break;
    }
    case Kind::KindImageFile: {
        QString value;
        stream >> storedText(value);
        // Not a plain assignment, because the stored text may hold a folder macro; the call keeps
        // the macro in the value and works out the real file for the picture.
        property.cl_fSetImageFile(value, projectFile);
        break;
    }
    default: {
        QString value;
        stream >> storedText(value);
        property.cl_vValue = value;
        break;
    }
    }
}

} // namespace

void _cl_ObjeProperties::cl_fSave(QDataStream &stream) const
{
    const QSizeF size = cl_fSize();
    stream << cl_cStreamVersion << cl_vBagInt << size.width() << size.height() << cl_vBagInt2;
    for (const _cl_objeProperty *property : cl_vPropertyMap) {
        // The first and last tests are repeated in cl_fLoad and must stay the same there. A
        // property skipped on one side only would make the next one read the wrong bytes.
        if (cl_fIsStored(*property) && property->cl_vMinVersion <= cl_cStreamVersion &&
            hasBinaryValue(property->cl_vKind))
            writeBinaryValue(stream, *property);
    }
}

void _cl_ObjeProperties::cl_fLoad(QDataStream &stream, const QString &projectFile)
{
    qint32 version = 0;
    stream >> version;
    cl_vLoadedVersion = version;
    // On an unknown version only cl_vLoadedVersion has changed, and the stream stands just after
    // the number. An empty stream ends here too, since the failed read gives 0.
    if (version < 1 || version > 3)
        return;
    // Taken before the size from the header is applied, otherwise the values put back below would
    // already be the new ones.
    const QHash<QString, QString> placeBefore = cl_fPlaceValues();
    double width = 0, height = 0;
    stream >> cl_vBagInt >> width >> height >> cl_vBagInt2;
    cl_fSetSize(QSizeF(width, height));
    for (_cl_objeProperty *property : qAsConst(cl_vPropertyMap)) {
        if (!cl_fIsStored(*property) || !hasBinaryValue(property->cl_vKind))
            continue;
        // Version-2 streams were written in two ways: with or without the
        // properties that came with version 3. The page reader tells which.
        const bool carried = version >= property->cl_vMinVersion ||
                             (version == 2 && cl_vV3InV2 && property->cl_vMinVersion == 3);
        // A property not carried keeps the value it had. With a minimum version of 3 it is skipped
        // in a version 1 stream, read in a version 3 stream, and in a version 2 stream read only
        // if cl_vV3InV2 was set before the call.
        if (carried)
            readBinaryValue(stream, *property, projectFile);
    }
    if (!cl_fPlaceInBounds()) {
        cl_fPutBackPlace(placeBefore);
        // An earlier error, such as reading past the end, is kept as the more exact cause.
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
    }
}

// The text header is shorter than the binary one: no version and no cl_vBagInt2. The minimum
// version of a property is not looked at either, so writer and reader need the same set of
// properties.
bool _cl_ObjeProperties::cl_fSaveToText(_cl_textFieldWriter &writer, const QStringList &blanked) const
{
    const QSizeF size = cl_fSize();
    writer.cl_fAddInt(cl_vBagInt);
    writer.cl_fAddReal(size.width());
    writer.cl_fAddReal(size.height());
    for (auto it = cl_vPropertyMap.cbegin(); it != cl_vPropertyMap.cend(); ++it) {
        const _cl_objeProperty *property = it.value();
        if (!cl_fIsStored(*property) || !hasTextFields(property->cl_vKind))
            continue;
        // Blanking empties the value but still writes the field, so the reader stays in step: an
        // int becomes 0, a check false, a text the null marker. A font loses only its value text;
        // family, size and style are still written.
        const QString value = blanked.contains(it.key()) ? QString() : property->cl_vValue;
        switch (property->cl_vKind) {
        case Kind::KindInt:
            writer.cl_fAddInt(value.toInt());
            break;
        case Kind::KindReal:
            writer.cl_fAddReal(double(_cl_numberText::cl_fNearestFloat(value.toDouble())));
            break;
        case Kind::KindText:
            writer.cl_fAddText(value.isEmpty() ? kNullText : value);
            break;
        case Kind::KindFont: {
            const QFont font = property->cl_fFont();
            writer.cl_fAddText(value);
            writer.cl_fAddText(font.family());
            writer.cl_fAddReal(font.pointSizeF());
            writer.cl_fAddBool(isBold(font));
            writer.cl_fAddBool(font.style() != QFont::StyleNormal);
            break;
        }
        case Kind::KindCheck:
            // A bool field here, though the binary form writes this kind as a text through its
            // default case.
            writer.cl_fAddBool(value == QLatin1String("1"));
            break;
        case Kind::KindCombo:
            // By its key, as the project keeps it.
            writer.cl_fAddText(blanked.contains(it.key()) ? QString() : property->cl_fComboKey());
            break;
        default:
            writer.cl_fAddText(value);
            break;
        }
    }
    return !writer.cl_vRefused;
}

bool _cl_ObjeProperties::cl_fLoadFromText(_cl_textFieldReader &reader)
{
    const QHash<QString, QString> placeBefore = cl_fPlaceValues();
    cl_vBagInt = reader.cl_fNextInt();
    const double width = reader.cl_fNextReal();
    const double height = reader.cl_fNextReal();
    cl_fSetSize(QSizeF(width, height));
    for (_cl_objeProperty *property : qAsConst(cl_vPropertyMap)) {
        if (!cl_fIsStored(*property) || !hasTextFields(property->cl_vKind))
            continue;
        switch (property->cl_vKind) {
        case Kind::KindInt:
            property->cl_vValue = QString::number(reader.cl_fNextInt());
            break;
        case Kind::KindReal:
            property->cl_fSetReal(reader.cl_fNextReal());
            break;
        case Kind::KindText: {
            const QString text = reader.cl_fNextText();
            property->cl_vValue = text == kNullText ? QString() : text;
            break;
        }
        case Kind::KindFont: {
            property->cl_vValue = reader.cl_fNextText();
            const QString family = reader.cl_fNextText();
            const double pointSize = reader.cl_fNextReal();
            const bool bold = reader.cl_fNextBool();
            const bool italic = reader.cl_fNextBool();
            applyFont(*property, family, pointSize, bold, italic);
            break;
        }
        case Kind::KindCheck:
            property->cl_vValue = reader.cl_fNextBool() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case Kind::KindCombo:
            // Its key, or the words of any language a copy was made in.
            property->cl_fTakeStored(reader.cl_fNextText());
            break;
        default:
            property->cl_vValue = reader.cl_fNextText();
            break;
        }
    }
    if (cl_fPlaceInBounds())
        return true;
    // Only position and size are put back; the other properties keep what was read.
    cl_fPutBackPlace(placeBefore);
    return false;
}

} // namespace lumera
