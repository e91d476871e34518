// The module-map row of the temperature modules with PID outputs: four
// channel columns of sensor, filter and addresses of a channel that is on,
// and the PID loop each channel runs for this build. A panel block bound to a
// channel gives its operands and, without a tied name, its direction; a
// ladder PID tied by name gives the names its set-up command defines, and
// alone decides the autotune, output type and step status words. Where the set-up may leave the autotune
// operands out, the row chooses between them and a dummy at compile time.
#include "core/pidblockinfo.h"
#include "hardware/tagitem.h"
#include "hardware/temperature/pidcikislimodul.h"

#include <functional>

namespace lumera {

namespace {

constexpr int columns = 4;

// Texts of a bound PID block, by the key of the PID page they belong to.
constexpr int setValueKey = 2;
constexpr int gainPKey = 5;
constexpr int gainIKey = 6;
constexpr int gainDKey = 7;
constexpr int periodKey = 8;
constexpr int tuneStatusKey = 13;
constexpr int updateKey = 14;
constexpr int directionKey = 9;

const QString noAddress = QStringLiteral("DMY_Addr(),");
const QString zero = QStringLiteral("CVal(0),");
const QString dummy = QStringLiteral("(I32)(&dummyvarformodules),");

QString constant(const QString &value)
{
    return QStringLiteral("CVal(") + value + QStringLiteral("),");
}

QString address(const QString &member)
{
    return QStringLiteral("(I32)(&plcvar.") + member + QStringLiteral("),");
}

// A block's power-on text; a choice by its key (its Turkish text), in
// whatever words the record carries it.
QString powerOnText(const _cl_pidBlockInfo *block, int key)
{
    return _cl_pidBlockInfo::cl_fChoiceKey(key, block->cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(key)]);
}

QString defined(const QString &pidName, const char *suffix)
{
    return QStringLiteral("def_") + pidName + QLatin1String(suffix);
}

QString definedAddress(const QString &pidName, const char *suffix)
{
    return QStringLiteral("(I32)(") + defined(pidName, suffix) + QStringLiteral("),");
}

// The five lines that take the ladder PID's operand when its set-up defines
// it, else the dummy.
QStringList whenDefined(const QString &pidName, const char *suffix)
{
    return {QStringLiteral("#ifdef ") + defined(pidName, suffix), definedAddress(pidName, suffix),
            QStringLiteral("#else"), dummy, QStringLiteral("#endif")};
}

} // namespace

void _cl_pidCikisliModul::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &,
                                      QStringList &, QStringList &, QStringList &, QStringList &,
                                      QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // What column i holds for this build: whether the channel is on, and the
    // loop bound to it as a panel block and tied to it by a ladder PID's
    // name. Columns beyond the model's channels are off and carry no loop.
    // A PID name that cannot be part of an identifier carries no loop.
    struct Column
    {
        bool on = false;
        const _cl_pidBlockInfo *block = nullptr;
        QString name;
    } at[columns];
    const int channels = qMin(int(columns), cl_vTanim.cl_vKancaKanallari);
    for (int i = 0; i < channels; ++i) {
        at[i].on = cl_fKanalAktif(i);
        at[i].block = cl_oPIDBloklari[i];
        if (!cl_vPIDAdlari[i].isEmpty())
            at[i].name = cl_fCIsimParcasi(cl_vPIDAdlari[i], tr("PID adı"));
    }
    const auto blockAddress = [this](const _cl_pidBlockInfo *block, int key, const char *part) {
        const QString name = cl_fCIsim(block->cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(key)],
                                       tr("PID bloğu %1 operandı").arg(block->cl_vPIDNo));
        return name.isEmpty() ? noAddress : address(QLatin1String(part) + name);
    };
    const auto rowAddress = [this](int channel, int row) {
        const QString name = cl_fCEtiket(cl_fSatir(channel, row));
        return name.isEmpty() ? noAddress : address(QStringLiteral("var_Int.") + name);
    };
    // A group on one line, or one or more lines per column.
    const auto line = [&](const std::function<QString(const Column &, int)> &word) {
        QString text;
        for (int i = 0; i < columns; ++i)
            text += word(at[i], i);
        moduleMapLines << text;
    };
    const auto perColumn = [&](const std::function<QStringList(const Column &, int)> &lines) {
        for (int i = 0; i < columns; ++i)
            moduleMapLines << lines(at[i], i);
    };

    moduleMapLines << cl_fHaritaBasi(QLatin1String(cl_vTanim.cl_vTip), cl_vTanim.cl_vAdimDurumu ? 72 : 68);
    // 1 sensor, 2 filter, 3 PID present
    line([&](const Column &c, int i) {
        return constant(c.on ? cl_fSensorKodu(i) : QStringLiteral("SEN_INVALID"));
    });
    line([&](const Column &c, int i) {
        if (!c.on)
            return zero;
        const _cl_tagitem *filter = cl_fSatir(i, cl_cFiltreSatiri);
        return constant(filter ? cl_fCSayi(filter->cl_vDeger, filter->cl_vAd, filter->cl_vVarsayilan)
                               : QStringLiteral("0"));
    });
    line([](const Column &c, int) {
        return c.block || !c.name.isEmpty() ? constant(QStringLiteral("1")) : zero;
    });
    // 4 gains and period
    perColumn([&](const Column &c, int) -> QStringList {
        if (c.block)
            return {blockAddress(c.block, gainPKey, "var_float.") +
                    blockAddress(c.block, gainIKey, "var_float.") +
                    blockAddress(c.block, gainDKey, "var_float.") +
                    blockAddress(c.block, periodKey, "var_Int.")};
        if (!c.name.isEmpty())
            return {definedAddress(c.name, "pid_Kats_kP_modul") +
                    definedAddress(c.name, "pid_Kats_ki_modul") +
                    definedAddress(c.name, "pid_Kats_kd_modul") + definedAddress(c.name, "pid_Period_modul")};
        return {QStringLiteral(
            "DMY_Addr(),            DMY_Addr(),            DMY_Addr(),            DMY_Addr(),")};
    });
    moduleMapLines << QStringLiteral("//Temperatures");
    // 5 temperature, 6 control direction
    line([&](const Column &c, int i) { return c.on ? rowAddress(i, cl_cDegerSatiri) : noAddress; });
    // The direction word holds four times the direction value (1 cools). A
    // panel block without a tied name gives its own direction, so that a
    // cooling loop is not run as a heating one.
    line([](const Column &c, int) {
        if (!c.name.isEmpty())
            return QStringLiteral("CVal(4*(") + defined(c.name, "pid_DirectionVal") + QStringLiteral(")),");
        if (c.block && powerOnText(c.block, directionKey) == QStringLiteral("Soğutma"))
            return QStringLiteral("CVal(4*(1)),");
        return zero;
    });
    // 7 autotune, 8 zero words
    perColumn([](const Column &c, int) {
        return c.name.isEmpty() ? QStringList{dummy} : whenDefined(c.name, "pid_autotn_modul");
    });
    for (int i = 0; i < columns; ++i)
        moduleMapLines << zero;
    moduleMapLines << QStringLiteral("//Alarms");
    // 9 status, 10 PID update, 11 set value, 12 PID output
    line([&](const Column &c, int i) { return c.on ? rowAddress(i, cl_cDurumSatiri) : noAddress; });
    line([&](const Column &c, int) {
        if (c.block)
            return blockAddress(c.block, updateKey, "var_bit.");
        return c.name.isEmpty() ? zero : definedAddress(c.name, "pid_guncelle_modul");
    });
    line([&](const Column &c, int) {
        if (c.block)
            return blockAddress(c.block, setValueKey, "var_Int.");
        return c.name.isEmpty() ? noAddress : definedAddress(c.name, "pid_SetOperand_modul");
    });
    line([&](const Column &c, int) {
        if (c.block)
            return address(QStringLiteral("pidPureOut") + QString::number(c.block->cl_vPIDNo));
        return c.name.isEmpty() ? noAddress : definedAddress(c.name, "pid_OutOperand_modul");
    });
    // 13 tune status
    perColumn([&](const Column &c, int) -> QStringList {
        if (c.block)
            return {blockAddress(c.block, tuneStatusKey, "var_Int.")};
        return c.name.isEmpty() ? QStringList{dummy} : whenDefined(c.name, "pid_TunseStatus_modul");
    });
    // 14 output type, 15 step status
    line([](const Column &c, int) {
        return c.name.isEmpty() ? noAddress : definedAddress(c.name, "pid_OutTip_modul");
    });
    if (cl_vTanim.cl_vAdimDurumu)
        line([](const Column &c, int) {
            return c.name.isEmpty() ? zero : constant(defined(c.name, "pid_stepstatus"));
        });
}

} // namespace lumera
