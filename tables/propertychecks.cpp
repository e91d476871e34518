#include "tables/propertychecks.h"

#include "core/numbertext.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/onelinetext.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/operandvalue.h"
#include "core/textfieldreader.h"
#include "core/wholecharacters.h"
#include "tables/grid/numericeditor.h"

#include <QTextCodec>

#include <cmath>
#include <limits>

namespace lumera {

QString _cl_propertyChecks::cl_fNotOnAPanel(const QString &text)
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1254");
    QString unshown;
    for (int i = 0; i < text.size(); ++i) {
        // A character outside the basic plane comes as a pair of halves.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        const bool shown = codec ? codec->canEncode(character) : character.at(0).unicode() < 0x100;
        if (!shown && !unshown.contains(character))
            unshown += character;
    }
    return unshown;
}

QString _cl_propertyChecks::cl_fTextRefusal(const QString &text, bool onAPanel)
{
    // A text is taken as typed, quotes, backslashes and line breaks
    // included: the panel tables, the web pages and the messages escape it
    // where they write it.
    if (!_cl_textFieldReader::cl_fIsWritableText(text))
        return tr("Metinde U+E000 karakteri bulunamaz: nesne kayıtları satır sonlarını bu karakterle "
                  "saklar.");
    const QString unshown = onAPanel ? cl_fNotOnAPanel(text) : QString();
    if (!unshown.isEmpty())
        return tr("Panel bu karakterleri gösteremez: %1").arg(unshown);
    return QString();
}

QString _cl_propertyChecks::cl_fOneLineRefusal(const _cl_objeProperty &property, const QString &text)
{
    // The texts shown on a page or sent in a message keep their line breaks.
    if (property.cl_vKind == _cl_objeProperty::KindText && property.cl_vHoldsLines)
        return QString();
    if (!_cl_oneLineText::cl_fIsOneLine(text))
        return tr("Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
    return QString();
}

QString _cl_propertyChecks::cl_fWholeRefusal(const QString &text, int *whole)
{
    // Read as every door reads a number: "0x10" is 16; "010", "1e3" and
    // "abc" are no whole number the object takes.
    QString reason = _cl_numberText::cl_fRefusal(text);
    qlonglong read = 0;
    if (reason.isEmpty() && !_cl_operandValue::cl_fReadWhole(text, &read))
        reason = _cl_NumericEditor::cl_fWholeOnlyMessage();
    else if (reason.isEmpty() &&
             (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max()))
        reason = _cl_operandValue::cl_fOutOfFieldMessage(std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max());
    if (reason.isEmpty() && whole)
        *whole = int(read);
    return reason;
}

QString _cl_propertyChecks::cl_fRealRefusal(const QString &text, double *number)
{
    QString reason = _cl_numberText::cl_fRefusal(text);
    double read = 0;
    if (reason.isEmpty() && (!_cl_numberText::cl_fValue(text, &read) || !std::isfinite(read)))
        reason = _cl_operandValue::cl_fOutOfFieldMessage(-std::numeric_limits<double>::max(),
                                                         std::numeric_limits<double>::max());
    if (reason.isEmpty() && number)
        *number = read;
    return reason;
}

const QString &_cl_propertyChecks::cl_fIntegerDigitsKey()
{
    static const QString key = QStringLiteral("Format_tamsayı adedi");
    return key;
}

const QString &_cl_propertyChecks::cl_fDecimalsKey()
{
    static const QString key = QStringLiteral("Format_ondalık adedi");
    return key;
}

QString _cl_propertyChecks::cl_fDigitCountRefusal(const _cl_ObjeProperties &bag, const QString &propertyName,
                                                  qlonglong count)
{
    const bool integers = propertyName == cl_fIntegerDigitsKey();
    if (!integers && propertyName != cl_fDecimalsKey())
        return QString();
    if (count < 0)
        return tr("Basamak sayısı 0 ya da daha büyük bir tam sayı olmalı.");
    // The other count as the bag holds it; one that is no number is the
    // cell's own to refuse, and counts as none here.
    const _cl_objeProperty *other = bag.cl_fProperty(integers ? cl_fDecimalsKey() : cl_fIntegerDigitsKey());
    qlonglong otherCount = 0;
    if (other && !_cl_operandValue::cl_fReadWhole(other->cl_vValue, &otherCount))
        otherCount = 0;
    otherCount = qMax<qlonglong>(0, otherCount);
    const qlonglong digits = integers ? count : otherCount;
    const qlonglong decimals = integers ? otherCount : count;
    // Counts a stored text may bring beyond 64 bits are held below where
    // their sum would overflow.
    const qlonglong bound = 1000000000000LL;
    const qlonglong length = qMin(digits, bound) + (decimals > 0 ? 1 + qMin(decimals, bound) : 0);
    if (length <= cl_cPanelNumberLength)
        return QString();
    return tr("Panel bir sayıyı en çok %1 karakterle gösterir: %2 tamsayı ve %3 ondalık basamak %4 karakter "
              "eder (ondalık nokta dahil).")
        .arg(cl_cPanelNumberLength)
        .arg(digits)
        .arg(decimals)
        .arg(length);
}

QString _cl_propertyChecks::cl_fOperandRefusal(const QString &name, const _cl_operandManager *manager,
                                               const QStringList &types)
{
    // An object reads the operand of that name when it is built; a name no
    // operand has would only come back as a build error.
    if (name.isEmpty())
        return QString();
    const _cl_operandDataDeger *operand = manager ? manager->cl_fFindOperand(name) : nullptr;
    if (!operand)
        return tr("\"%1\" adında tanımlı bir operand yok.").arg(name);
    return types.isEmpty() ? QString() : _cl_operandSlotTypes::cl_fRefusal(operand, types);
}

QString _cl_propertyChecks::cl_fStoredRefusal(const _cl_objeProperty &property, bool onAPanel,
                                              const _cl_operandManager *manager)
{
    if (property.cl_vHiddenText == QLatin1String("1") || property.cl_vHiddenText == QLatin1String("2"))
        return QString();
    const QString &value = property.cl_vValue;
    switch (property.cl_vKind) {
    case _cl_objeProperty::KindInt:
        // An empty whole number reads as its property's default (a panel
        // variable's digit count as no width), as earlier versions stored it.
        if (value.trimmed().isEmpty())
            return QString();
        if (_cl_numberText::cl_fForm(value) == _cl_numberText::Form::LeadingZeros)
            return cl_fWholeRefusal(QString::number(value.trimmed().toLongLong()));
        return cl_fWholeRefusal(value);
    case _cl_objeProperty::KindReal:
        return cl_fRealRefusal(value);
    case _cl_objeProperty::KindOperand:
        return cl_fOperandRefusal(value, manager, property.cl_vOperandTypes);
    case _cl_objeProperty::KindText:
        // The cell's editor takes no more than this; a panel's objects are
        // laid out for it. A message's texts are held to the bytes of its
        // buffer instead, by the message's own check.
        if (onAPanel && _cl_wholeCharacters::cl_fCount(value) > cl_cValueMaxLength)
            return tr("Bu hücre en çok %1 karakter alır.").arg(cl_cValueMaxLength);
        // A text of one line an earlier version or another program stored
        // with a line break (a server's address, a password, a title) is
        // refused as the cell refuses it typed.
        if (const QString oneLine = cl_fOneLineRefusal(property, value); !oneLine.isEmpty())
            return oneLine;
        return cl_fTextRefusal(value, onAPanel);
    default:
        return QString();
    }
}

bool _cl_propertyChecks::cl_fIsPassword(const _cl_objeProperty &property)
{
    // A device's password, which the pages log in with.
    return property.cl_vPropName == QStringLiteral("Cihaz_şifre");
}

QString _cl_propertyChecks::cl_fStoredValueShown(const _cl_objeProperty &property)
{
    if (cl_fIsPassword(property))
        return QString();
    return QStringLiteral(" \"%1\"").arg(property.cl_vValue);
}

QString _cl_propertyChecks::cl_fStoredRefusal(const _cl_ObjeProperties &bag, const _cl_objeProperty &property,
                                              bool onAPanel, const _cl_operandManager *manager)
{
    const QString own = cl_fStoredRefusal(property, onAPanel, manager);
    if (!own.isEmpty() || property.cl_vKind != _cl_objeProperty::KindInt)
        return own;
    qlonglong count = 0;
    const QString value = property.cl_vValue.trimmed();
    if (value.isEmpty() ||
        !_cl_operandValue::cl_fReadWhole(_cl_numberText::cl_fForm(value) == _cl_numberText::Form::LeadingZeros
                                             ? QString::number(value.toLongLong())
                                             : value,
                                         &count))
        return QString();
    // One finding for a number too long: at its decimals, unless its
    // integer digits alone pass the length (or are no count), which are
    // told at their own cell.
    const auto withinAlone = [](qlonglong digits) { return digits >= 0 && digits <= cl_cPanelNumberLength; };
    if (property.cl_vPropName == cl_fIntegerDigitsKey() && withinAlone(count))
        return QString();
    if (property.cl_vPropName == cl_fDecimalsKey()) {
        const _cl_objeProperty *integers = bag.cl_fProperty(cl_fIntegerDigitsKey());
        qlonglong digits = 0;
        if (integers && !integers->cl_vValue.trimmed().isEmpty() &&
            (!_cl_operandValue::cl_fReadWhole(integers->cl_vValue, &digits) || !withinAlone(digits)))
            return count < 0 ? cl_fDigitCountRefusal(bag, property.cl_vPropName, count) : QString();
    }
    return cl_fDigitCountRefusal(bag, property.cl_vPropName, count);
}

} // namespace lumera
