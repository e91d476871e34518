/*
 * Holds the checks that decide whether an operand declaration is acceptable, along with the texts
 * that explain a refusal. The name and description checks answer with a message, where an empty
 * string means accepted. The power-on value checks answer with a bool and pass the reason out
 * through a pointer, leaving the actual reading to _cl_operandValue. Nothing is kept between calls
 * except two constant function-local statics, so the methods can be called in any order.
 */
#include "tables/operandchecks.h"

#include "core/globalenv.h"
#include "core/numbertext.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/textfieldreader.h"

#include <QLocale>

namespace lumera {

// The checks run in a fixed order and the first failure decides the message, so a name with
// several faults reports one. A name of 30 characters passes, one of 31 is refused.
QString _cl_operandChecks::cl_fNameError(const QString &name, const _cl_operandManager *manager,
                                         const _cl_operandDataDeger *self)
{
    if (name.contains(QLatin1Char('"')))
        return cl_fQuoteMessage();
    const QString identifier = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!identifier.isEmpty())
        return identifier;
    if (name.size() > cl_vMaxNameLength)
        return cl_fLengthMessage();
    if (manager) {
        const _cl_operandDataDeger *other = manager->cl_fFindOperand(name);
        // Leaving self out lets an operand that already exists be checked under its own name
        // without clashing with itself.
        if (other && other != self)
            return cl_fTakenMessage();
    }
    return QString();
}

QString _cl_operandChecks::cl_fDescriptionError(const QString &description)
{
    if (_cl_textFieldReader::cl_fIsWritableText(description))
        return QString();
    return tr("Açıklamada U+E000 karakteri bulunamaz: proje kayıtları satır sonlarını bu karakterle "
              "saklar.");
}

QString _cl_operandChecks::cl_fNotNumericMessage()
{
    return _cl_numberText::cl_fNoNumberReason();
}

QString _cl_operandChecks::cl_fOutOfRangeMessage()
{
    return _cl_operandValue::cl_fPowerOnOutOfRangeMessage();
}

QString _cl_operandChecks::cl_fFormatMessage()
{
    return _cl_operandValue::cl_fPowerOnFormatMessage();
}

bool _cl_operandChecks::cl_fCheckPowerOnValue(const QString &typeName, const QString &text, QString *message)
{
    // The stored form is dropped here; this variant is for callers that want just the verdict and
    // the reason.
    QString stored;
    return cl_fReadPowerOnValue(typeName, text, &stored, message);
}

bool _cl_operandChecks::cl_fReadPowerOnValue(const QString &typeName, const QString &text, QString *stored,
                                             QString *message)
{
    return _cl_operandValue::cl_fReadPowerOnValue(typeName, text, stored, message);
}

// Type 1 gives 50 and type 3 gives 512; a number outside 0 to 6, such as 7 or -1, gives 0.
int _cl_operandChecks::cl_fRetentiveLimit(int cpuType)
{
    if (cpuType == 0)
        return 1024;
    if (cpuType == 1)
        return 50;
    if (cpuType >= 2 && cpuType <= 6)
        return 512;
    return 0;
}

QString _cl_operandChecks::cl_fRetentiveLimitMessage(int limit)
{
    return tr("Kalıcı hafıza operand adedi en fazla ") + QString::number(limit) + tr(" adet olabilir.");
}

bool _cl_operandChecks::cl_fIsDigitalInput(const _cl_operandDataDeger *operand)
{
    // Recognised by the system name's text, not by a type field; a null operand gives false.
    return operand && operand->cl_vSystemName.contains(QLatin1String("mem->IP["));
}

bool _cl_operandChecks::cl_fSameWord(const QString &typed, const QString &word)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toLower(typed.trimmed()) == turkish.toLower(word.trimmed());
}

bool _cl_operandChecks::cl_fIsDeclarableType(const QString &typeName)
{
    // The comparison is exact, letter case and inner blanks included: "Double word" passes,
    // "double word" does not.
    static const QStringList types = {QStringLiteral("Bit"),     QStringLiteral("Byte"),
                                      QStringLiteral("Word"),    QStringLiteral("Double word"),
                                      QStringLiteral("Integer"), QStringLiteral("Real")};
    return types.contains(typeName);
}

} // namespace lumera
