// The module-map row of the universal temperature modules: 72 words over
// four channel positions, the sensor settings and addresses of a channel that
// is on and the PID loop a channel runs for this build.
#include "hardware/temperature/sicaklikmodulu.h"

#include "core/pidblockinfo.h"
#include "hardware/tagitem.h"

#include <functional>

namespace lumera {

namespace {

constexpr int positions = 4;

// Texts of a bound PID block, by the key of the PID page they belong to.
constexpr int setValueKey = 2;
constexpr int gainPKey = 5;
constexpr int gainIKey = 6;
constexpr int gainDKey = 7;
constexpr int periodKey = 8;
constexpr int directionKey = 9;
constexpr int safetyKey = 12;
constexpr int tuneStatusKey = 13;
constexpr int saveKey = 14;
constexpr int hardnessKey = 15;

QString nameText(const _cl_pidBlockInfo *block, int key)
{
    return block->cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(key)];
}

// A block's power-on text; a choice by its key (its Turkish text), in
// whatever words the record carries it.
QString powerOnText(const _cl_pidBlockInfo *block, int key)
{
    return _cl_pidBlockInfo::cl_fChoiceKey(key, block->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(key)]);
}

QString word(const QString &expression)
{
    return expression + QLatin1Char(',');
}

QString constant(const QString &value)
{
    return word(QStringLiteral("CVal(") + value + QLatin1Char(')'));
}

QString address(const QString &member)
{
    return word(QStringLiteral("(I32)(&plcvar.") + member + QLatin1Char(')'));
}

QString defined(const QString &pidName, const char *suffix)
{
    return QStringLiteral("def_") + pidName + QLatin1String(suffix);
}

const QString noAddress = QStringLiteral("DMY_Addr(),");
const QString zero = QStringLiteral("CVal(0),");

} // namespace

void _cl_sicaklikModulu::cl_fEvrenselHarita(QStringList &moduleMapLines, const QString &type, int channels)
{
    // What one position holds for this build: whether it is on, and the PID
    // loop bound to it as a panel block or tied by a ladder PID object's
    // name. Names and values of either reach the C only as identifiers (the
    // PID name as a part of one) and numbers; a position whose PID name
    // cannot be part of an identifier carries no loop.
    struct Position
    {
        bool on = false;
        const _cl_pidBlockInfo *block = nullptr;
        QString name;
    } at[positions];
    for (int i = 0; i < positions; ++i) {
        at[i].on = i < channels && cl_fKanalAktif(i);
        at[i].block = i < channels ? cl_oPIDBloklari[i] : nullptr;
        if (!at[i].block && i < channels && !cl_vPIDAdlari[i].isEmpty())
            at[i].name = cl_fCIsimParcasi(cl_vPIDAdlari[i], tr("PID adı"));
    }
    const auto blockName = [this](const _cl_pidBlockInfo *block, int key) {
        return cl_fCIsim(nameText(block, key), tr("PID bloğu %1 operandı").arg(block->cl_vPIDNo));
    };
    const auto rowName = [this](int channel, int row) { return cl_fCEtiket(cl_fSatir(channel, row)); };

    moduleMapLines << cl_fHaritaBasi(type, 72);

    // Group by group, one item of the four positions.
    const auto group = [&](const std::function<QString(int)> &wordOf) {
        QString item;
        for (int i = 0; i < positions; ++i)
            item += wordOf(i);
        moduleMapLines << item;
    };
    const auto perPosition = [&](const std::function<QString(int)> &itemOf) {
        for (int i = 0; i < positions; ++i)
            moduleMapLines << itemOf(i);
    };

    // 1 sensor
    group([&](int i) { return constant(at[i].on ? cl_fSensorKodu(i) : QStringLiteral("SEN_INVALID")); });
    // 2 filter
    group([&](int i) {
        if (!at[i].on)
            return zero;
        const _cl_tagitem *filter = cl_fSatir(i, cl_cFiltreSatiri);
        return constant(filter ? cl_fCSayi(filter->cl_vDeger, filter->cl_vTemelAd, filter->cl_vVarsayilan)
                               : QStringLiteral("0"));
    });
    // 3 PID present
    group([&](int i) { return at[i].block || !at[i].name.isEmpty() ? constant(QStringLiteral("1")) : zero; });
    // 4 direction
    group([&](int i) {
        if (at[i].block)
            return constant(powerOnText(at[i].block, directionKey) == QStringLiteral("Soğutma") ? QStringLiteral("1")
                                                                                    : QStringLiteral("0"));
        if (!at[i].name.isEmpty())
            return constant(defined(at[i].name, "pid_DirectionVal"));
        return zero;
    });
    // 5 limits and control method
    perPosition([&](int i) {
        if (const _cl_pidBlockInfo *block = at[i].block) {
            const QString hardness = powerOnText(block, hardnessKey);
            const char *method = hardness == QStringLiteral("Yumuşak")    ? "CONTROL_SMOOTH"
                                 : hardness == QLatin1String("Agresif") ? "CONTROL_TIGHT"
                                                                        : "CONTROL_OPTIMUM";
            const QString safety =
                cl_fCOndalik(powerOnText(block, safetyKey),
                             tr("PID bloğu %1 emniyet sıcaklığı").arg(block->cl_vPIDNo), QStringLiteral("0"));
            return zero + zero + constant(safety) + constant(QLatin1String(method));
        }
        if (!at[i].name.isEmpty())
            return zero + zero + constant(defined(at[i].name, "pid_LimitTemp")) +
                   constant(defined(at[i].name, "pid_OptimumMethodVal+1"));
        return QStringLiteral(
            "CVal(0),            CVal(0),            CVal(0),            CVal(0),        // CH0");
    });
    moduleMapLines << QStringLiteral("//Temperatures");
    // 6 value
    group([&](int i) {
        const QString name = at[i].on ? rowName(i, cl_cDegerSatiri) : QString();
        return name.isEmpty() ? noAddress : address(QStringLiteral("var_Int.") + name);
    });
    moduleMapLines << QStringLiteral("//Alarms");
    // 7 status
    group([&](int i) {
        const QString name = at[i].on ? rowName(i, cl_cDurumSatiri) : QString();
        return name.isEmpty() ? noAddress : address(QStringLiteral("var_Int.") + name);
    });
    // 8 save parameters
    group([&](int i) {
        if (at[i].block) {
            const QString name = blockName(at[i].block, saveKey);
            return name.isEmpty() ? zero : address(QStringLiteral("var_bit.") + name);
        }
        if (!at[i].name.isEmpty())
            return word(QStringLiteral("(I32)(") + defined(at[i].name, "pid_guncelle_modul") +
                        QLatin1Char(')'));
        return zero;
    });
    // 9 gains and period
    perPosition([&](int i) {
        if (const _cl_pidBlockInfo *block = at[i].block) {
            QString item;
            for (const auto &[key, part] : {std::pair<int, const char *>{gainPKey, "var_float."},
                                            {gainIKey, "var_float."},
                                            {gainDKey, "var_float."},
                                            {periodKey, "var_Int."}}) {
                const QString name = blockName(block, key);
                item += name.isEmpty() ? noAddress : address(QLatin1String(part) + name);
            }
            return item;
        }
        if (!at[i].name.isEmpty()) {
            QString item;
            for (const char *suffix :
                 {"pid_Kats_kP_modul", "pid_Kats_ki_modul", "pid_Kats_kd_modul", "pid_Period_modul"})
                item += word(QStringLiteral("(I32)(") + defined(at[i].name, suffix) + QLatin1Char(')'));
            return item;
        }
        return QStringLiteral(
            "DMY_Addr(),            DMY_Addr(),            DMY_Addr(),            DMY_Addr(),");
    });
    // 10 set value, 11 PID output, 12 autotune status
    const auto pidAddress = [&](int i, int key, const char *suffix) {
        if (at[i].block) {
            const QString name = blockName(at[i].block, key);
            return name.isEmpty() ? noAddress : address(QStringLiteral("var_Int.") + name);
        }
        if (!at[i].name.isEmpty())
            return word(QStringLiteral("(I32)(") + defined(at[i].name, suffix) + QLatin1Char(')'));
        return noAddress;
    };
    group([&](int i) { return pidAddress(i, setValueKey, "pid_SetOperand_modul"); });
    group([&](int i) {
        if (at[i].block)
            return address(QStringLiteral("pidPureOut") + QString::number(at[i].block->cl_vPIDNo));
        if (!at[i].name.isEmpty())
            return word(QStringLiteral("(I32)(") + defined(at[i].name, "pid_OutOperand_modul") +
                        QLatin1Char(')'));
        return noAddress;
    });
    group([&](int i) { return pidAddress(i, tuneStatusKey, "pid_StatusOperand_modul"); });
}

} // namespace lumera
