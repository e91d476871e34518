#include "tables/operandchecks.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"

#include <QLocale>

#include <cfloat>
#include <cmath>

namespace lumera {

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
        if (other && other != self)
            return cl_fTakenMessage();
    }
    return QString();
}

bool _cl_operandChecks::cl_fCheckPowerOnValue(const QString &typeName, const QString &text, QString *message)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        if (message)
            *message = cl_fNotNumericMessage();
        return false;
    }
    double low = 0;
    double high = 0;
    if (typeName == QLatin1String("Bit")) {
        if (value != 0 && value != 1) {
            if (message)
                *message = cl_fOutOfRangeMessage();
            return false;
        }
        high = 1;
    } else if (typeName == QLatin1String("Byte")) {
        high = 255;
    } else if (typeName == QLatin1String("Word")) {
        high = 65535;
    } else if (typeName == QLatin1String("Double word")) {
        high = 4294967295.0;
    } else if (typeName == QLatin1String("Integer")) {
        low = -2147483648.0;
        high = 2147483647.0;
    } else if (typeName == QLatin1String("Real")) {
        low = -DBL_MAX;
        high = DBL_MAX;
    } else {
        return true;
    }
    if (value < low || value > high) {
        if (message)
            *message = cl_fOutOfRangeMessage();
        return false;
    }
    // A whole type starts with a whole number as the one rule for typed
    // values reads one: 2.5 or 1e3 is none (the compiler would cut 2.5 to 2).
    qlonglong whole = 0;
    if (_cl_operandValue::cl_fIsWholeType(typeName) && !_cl_operandValue::cl_fReadWhole(text, &whole)) {
        if (message)
            *message = _cl_operandValue::cl_fFractionMessage(typeName);
        return false;
    }
    if (typeName == QLatin1String("Real") && text.trimmed().startsWith(QLatin1Char('.'))) {
        if (message)
            *message = cl_fFormatMessage();
        return false;
    }
    return true;
}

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

bool _cl_operandChecks::cl_fSameWord(const QString &typed, const QString &word)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toLower(typed.trimmed()) == turkish.toLower(word.trimmed());
}

bool _cl_operandChecks::cl_fIsDeclarableType(const QString &typeName)
{
    static const QStringList types = {QStringLiteral("Bit"),     QStringLiteral("Byte"),
                                      QStringLiteral("Word"),    QStringLiteral("Double word"),
                                      QStringLiteral("Integer"), QStringLiteral("Real")};
    return types.contains(typeName);
}

} // namespace lumera
