/*
 * Writes and reads the text that carries copied objects and connectors: a marker, an instance key,
 * a base position and then the records, with "|" after each. Parsing splits the text, looks at the
 * first number of each record and hands the record to the reader for that kind. A reader fills a
 * local value and adds it to the results only once the whole record has passed, so a refused
 * record leaves nothing behind but a count and perhaps a reason. Each parse clears the results of
 * the one before.
 */
#include "ladder/scene/clipboardtext.h"

#include "core/commandlibrary.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/numbertext.h"
#include "core/operandgrammar.h"
#include "core/operandvalue.h"
#include "core/sceneposition.h"
#include "core/textfieldreader.h"
#include "core/wholecharacters.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"

#include <QDebug>
#include <QLocale>
#include <QSet>

namespace lumera {

const QString _cl_clipboardText::cl_cMarker = QStringLiteral("Lumera");

namespace {

constexpr int kObjectRecord = 1;
constexpr int kConnectorRecord = 2;

// Fields that give a record its shape must be there and be numbers; the
// reader's lenient forms (a missing field reads as 0) serve the values only.
bool nextInt(_cl_textFieldReader &reader, int &value)
{
    if (reader.cl_vPosition >= reader.cl_vFields.size())
        return false;
    bool ok = false;
    // The position moves on even when the field is no number, so after a failure the caller drops
    // the record instead of reading further.
    value = reader.cl_vFields.at(reader.cl_vPosition++).toInt(&ok, 10);
    return ok;
}

// A coordinate: a number inside the page bound.
bool nextPosition(_cl_textFieldReader &reader, double &value)
{
    if (reader.cl_vPosition >= reader.cl_vFields.size())
        return false;
    bool ok = false;
    // The C locale keeps the decimal point a point whatever the user's language settings are.
    value = QLocale::c().toDouble(reader.cl_vFields.at(reader.cl_vPosition++), &ok);
    return ok && cl_fIsScenePosition(value);
}

// Reads a count and then that many item numbers: the fields 2, 5, 7 give 5 and 7. The count is
// held to cl_cMaxEnds before the loop, and a failure may leave part of the list filled, so the
// caller must discard it.
bool readNumbers(_cl_textFieldReader &reader, QList<int> &numbers)
{
    int count = 0;
    if (!nextInt(reader, count) || count < 0 || count > _cl_connector::cl_cMaxEnds)
        return false;
    for (int i = 0; i < count; ++i) {
        int number = 0;
        if (!nextInt(reader, number) || !_cl_layer::cl_fIsValidNumber(number))
            return false;
        numbers.append(number);
    }
    return true;
}

// Built once, at the first call, so cl_oGlobalEnv must be ready by then and types added later are
// not seen here.
const QStringList &knownTypeNames()
{
    static const QStringList names = cl_oGlobalEnv->cl_fDataTypeNames()
                                     << QStringLiteral("Combo") << QStringLiteral("CheckBox");
    return names;
}

// Tells which types have their power-on value checked against the type itself. Sbt is the type a
// paste gives to constants, and the other two hold the state of a single object.
bool isVariableType(const QString &typeName)
{
    return typeName != QLatin1String("Sbt") && typeName != QLatin1String("Combo") &&
           typeName != QLatin1String("CheckBox");
}

} // namespace

// The key K, the base 10, 20 and one record R give "Lumera|K|10|20|R|". The base keeps six
// significant digits (1234.567 is written 1234.57). A record must hold no bare "|", because
// cl_fParse would split it there.
QString _cl_clipboardText::cl_fCompose(const QString &instanceKey, double minX, double minY,
                                       const QStringList &records)
{
    QString text = cl_cMarker + QLatin1Char('|') + instanceKey + QLatin1Char('|') +
                   QString::number(minX, 'g', 6) + QLatin1Char('|') + QString::number(minY, 'g', 6) +
                   QLatin1Char('|');
    for (const QString &record : records)
        text += record + QLatin1Char('|');
    return text;
}

// Decides whether a copied operand may enter the project. The reason may be null, and it is left
// untouched by refusals that have no text, such as an unknown type, so a caller passes an empty
// string and tests it afterwards.
bool _cl_clipboardText::cl_fAcceptable(const _cl_clipboardOperand &operand, QString *reason)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!knownTypeNames().contains(operand.cl_vTypeName))
        return false;
    // Names and constants end up in generated C: only identifiers and
    // constants of the operand grammar that read as every door reads a number
    // may enter; a number written with leading zeros is read as the decimal
    // one it shows (the paste says so).
    if (cl_fIsOperandConstant(operand.cl_vName)) {
        // Judged in its decimal form because the paste looks the constant up under that same text.
        const QString refusal = _cl_numberText::cl_fRefusal(cl_fDecimalText(operand.cl_vName));
        if (!refusal.isEmpty())
            return refuse(refusal);
    } else if (!_cl_globalEnv::cl_fValidateIdentifier(operand.cl_vName, true).isEmpty()) {
        // A number written wrong ("0x1G", "1e") says why.
        return refuse(_cl_numberText::cl_fNumberLikeRefusal(operand.cl_vName));
    }
    if (operand.cl_vTypeName == QLatin1String("CheckBox"))
        return operand.cl_vPowerOnValue == QLatin1String("0") ||
               operand.cl_vPowerOnValue == QLatin1String("1");
    if (isVariableType(operand.cl_vTypeName)) {
        if (operand.cl_vPowerOnValue.isEmpty())
            return true;
        // The names the type gives its values: a hardware bit powers on "Off".
        const _cl_dataType *type = cl_oGlobalEnv->cl_fDataTypeByName(operand.cl_vTypeName);
        // A type that is not found gives no names, so its power-on text has to pass as a value
        // below.
        const QMap<QString, QString> names = type ? type->cl_vRange.cl_vValueNames : QMap<QString, QString>();
        if (names.values().contains(operand.cl_vPowerOnValue))
            return true;
        // As the operand pages take a power-on value: "300" starts no Byte.
        QString stored;
        QString message;
        // Only the verdict is used: the stored form is dropped, the operand keeps its copied text,
        // and the paste converts it when it makes the variable.
        if (!_cl_operandValue::cl_fReadPowerOnValue(operand.cl_vTypeName,
                                                    cl_fDecimalText(operand.cl_vPowerOnValue.trimmed()),
                                                    &stored, &message)) {
            // Shown as far as a reader needs it: the text may come from anywhere.
            constexpr int kShown = 20;
            const QString value = operand.cl_vPowerOnValue.size() > kShown
                                      ? _cl_wholeCharacters::cl_fLeft(operand.cl_vPowerOnValue, kShown) + QStringLiteral("…")
                                      : operand.cl_vPowerOnValue;
            // One arg call with three texts fills the places in a single pass, so a "%2" inside
            // the copied value is not taken for a place.
            return refuse(QStringLiteral("%1 = %2: %3").arg(operand.cl_vName, value, message));
        }
    }
    return true;
}

// False means the text is not in this format or its base lies off the page. True says nothing
// about the records: all of them may have been skipped, which cl_vSkipped tells.
bool _cl_clipboardText::cl_fParse(const QString &text, const _cl_commandLibrary *library)
{
    cl_vObjects.clear();
    cl_vConnectors.clear();
    cl_vSkipped = 0;
    cl_vRefusals.clear();
    const QStringList parts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (parts.size() <= 1 || parts.first() != cl_cMarker)
        return false;
    bool okX = false;
    bool okY = false;
    // value() gives an empty text for a missing part, which fails to convert and falls back to 0
    // below: "Lumera|K" is thus read with base 0, 0 and no records.
    cl_vBaseX = parts.value(2).toDouble(&okX);
    cl_vBaseY = parts.value(3).toDouble(&okY);
    if (!okX)
        cl_vBaseX = 0;
    if (!okY)
        cl_vBaseY = 0;
    if (!cl_fIsScenePosition(cl_vBaseX) || !cl_fIsScenePosition(cl_vBaseY))
        return false;

    // The part after the final "|" is no record.
    for (int i = 4; i < parts.size() - 1; ++i) {
        // The probe reads only the kind; the chosen reader starts again from the first field.
        _cl_textFieldReader probe(parts.at(i));
        int kind = 0;
        if (!nextInt(probe, kind)) {
            ++cl_vSkipped;
            continue;
        }
        const bool read = kind == kObjectRecord      ? cl_fReadObject(parts.at(i), library)
                          : kind == kConnectorRecord ? cl_fReadConnector(parts.at(i))
                                                     : false;
        if (!read) {
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("Pano kaydı atlandı:") << i;
            ++cl_vSkipped;
        }
    }
    return true;
}

// One bad field or operand refuses the whole object, so an object is never pasted with some of its
// copied operands silently dropped by this reader.
bool _cl_clipboardText::cl_fReadObject(const QString &record, const _cl_commandLibrary *library)
{
    _cl_textFieldReader reader(record);
    _cl_clipboardObject object;
    object.cl_vRecordText = record;
    int kind = 0;
    int count = 0;
    if (!nextInt(reader, kind) || !nextInt(reader, object.cl_vCommandIndex) ||
        !nextPosition(reader, object.cl_vX) || !nextPosition(reader, object.cl_vY) ||
        !nextInt(reader, object.cl_vItemNo) || !nextInt(reader, count))
        return false;
    // Without a library there is no slot count to check against, so every object is refused.
    const _cl_commandDef *entry = library ? library->cl_fEntry(object.cl_vCommandIndex) : nullptr;
    if (!entry && library)
        entry = library->cl_fEntry(0); // an unknown command is built on entry 0
    if (!entry || !_cl_layer::cl_fIsValidNumber(object.cl_vItemNo))
        return false;
    const int slotCount = entry->cl_vOperandDefs.size();
    if (count < 0 || count > slotCount)
        return false;

    // A slot may come only once, in any order: slots 1 then 0 pass, 0 then 0 refuse the record.
    QSet<int> seen;
    for (int i = 0; i < count; ++i) {
        _cl_clipboardOperand operand;
        if (!nextInt(reader, operand.cl_vSlot) || operand.cl_vSlot < 0 || operand.cl_vSlot >= slotCount ||
            seen.contains(operand.cl_vSlot))
            return false;
        seen.insert(operand.cl_vSlot);
        // These reads follow the field order of the record; adding, dropping or swapping one
        // shifts the meaning of all that follow.
        operand.cl_vName = reader.cl_fNextText();
        operand.cl_vTypeName = reader.cl_fNextText();
        operand.cl_vText = reader.cl_fNextText();
        operand.cl_vPowerOnValue = reader.cl_fNextText();
        operand.cl_vArraySize = reader.cl_fNextInt();
        operand.cl_vHidden = reader.cl_fNextBool();
        operand.cl_vDescription = reader.cl_fNextText();
        operand.cl_vIsArray = reader.cl_fNextBool();
        operand.cl_vStoredInt = reader.cl_fNextInt();
        operand.cl_vFixed = reader.cl_fNextBool();
        operand.cl_vModbusAddress = reader.cl_fNextInt();
        operand.cl_vSystemName = reader.cl_fNextText();
        operand.cl_vRetentive = reader.cl_fNextBool();
        operand.cl_vCopiedText = reader.cl_fNextText();
        operand.cl_vOwner = reader.cl_fNextText();
        QString refusal;
        if (!cl_fAcceptable(operand, &refusal)) {
            // Refusals without a text are only counted, so cl_vRefusals can be shorter than
            // cl_vSkipped.
            if (!refusal.isEmpty())
                cl_vRefusals.append(refusal);
            return false;
        }
        object.cl_vOperands.append(operand);
    }
    int hasProperties = 0;
    if (!nextInt(reader, hasProperties) || (hasProperties != 0 && hasProperties != 1))
        return false;
    object.cl_vHasProperties = hasProperties == 1;
    // The properties are not read here: the position of their first field is kept, to be used with
    // cl_vRecordText.
    object.cl_vPropertiesField = reader.cl_vPosition;
    cl_vObjects.append(object);
    return true;
}

// Targets come before sources. The numbers are checked for range only, not for whether an object
// with that number was copied too.
bool _cl_clipboardText::cl_fReadConnector(const QString &record)
{
    _cl_textFieldReader reader(record);
    _cl_clipboardConnector connector;
    int kind = 0;
    int rail = 0;
    if (!nextInt(reader, kind) || !nextInt(reader, rail) || !readNumbers(reader, connector.cl_vTargets) ||
        !readNumbers(reader, connector.cl_vSources))
        return false;
    // Any number other than 1 reads as no rail and does not refuse the record.
    connector.cl_vRail = rail == 1;
    cl_vConnectors.append(connector);
    return true;
}

} // namespace lumera
