// The RLQ-244L's generated driver code: the smart-relay blocks, the analog
// voltage output, the load-cell driver's 35 parameters, the serial ports'
// status in Modbus slave mode and their Modbus and ASCII set-up.
#include "hardware/cpu/rlq244lv2.h"

#include "core/globalenv.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/modbusmasterliste.h"

namespace lumera {

namespace {

// QString::number writes plain digits whatever the locale, with no group separators, so the result
// can stand as an array index in generated C.
QString lv2Number(int number)
{
    return QString::number(number);
}

} // namespace

// Gathers the lines in out and hands them to the caller's lists in one step at the end, through
// cl_fSonuc. The order of the calls matters, since the analog output's set-up is put into the
// module initialisation before the load cell's.
void _rlq244lv2::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                             QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                             QStringList &defineLines, QStringList &initLines)
{
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    _cl_cpuKodListeleri out;
    const int inputs = cl_vDijitalGirisTablo;
    const int outputs = cl_vDijitalCikisTablo;
    cpukod::cl_fCpuAdiKaydi(in);
    cpukod::cl_fGirisFiltreBlogu(in, inputs, cl_oCerceve.cl_vGirisSayisi, out);
    cpukod::cl_fCikisEnerjiBlogu(in, outputs, cl_oCerceve.cl_vCikisSayisi, out);

    // The analog output: always channel 0, always the voltage type.
    const int ao = cl_cAnalogCikisTablosu;
    // Two driver calls share the params array. The first gets the address of row 0's operand,
    // which leaves the value to run time; the second gets rows 1 and 2 as numbers fixed at build
    // time, 0 and 16383 by default. The array is refilled in between because its places change
    // meaning.
    out.cl_vModulInit << QStringLiteral("if (aout != DRIVER_AOUT)")
                      << QStringLiteral("if ((aout = DRV_OPEN(DRIVER_AOUT, 0)) != DRIVER_INVALID)")
                      << QStringLiteral("{") << QStringLiteral("params[0] = 0;")
                      << QStringLiteral("params[1] = AOUT_TYPE_Volt;")
                      << QStringLiteral("params[2] = (I32)&(mem->var_Int.") + in.cl_fAd(ao, 0) +
                             QStringLiteral(");")
                      << QStringLiteral("DRV_IOCTL(aout, IOCTL_AOUT_INIT, params);")
                      << QStringLiteral("params[0] = 0;")
                      << QStringLiteral("params[1] = ") + in.cl_fSayi(ao, 1) + QStringLiteral(";")
                      << QStringLiteral("params[2] = ") + in.cl_fSayi(ao, 2) + QStringLiteral(";")
                      << QStringLiteral("DRV_IOCTL(aout, IOCTL_AOUT_SCALE_SET, params);")
                      << QStringLiteral("}");

    cpukod::cl_fRtcBlogu(in, cl_oCerceve.cl_fTablo(cl_cRtcTablosu), out);
    cpukod::cl_fOzelAdresBlogu(in, cl_vOzelAdresTablo, out);
    cpukod::cl_fBaslangicGecikmeBlogu(out);
    // The scan frequency, whatever the version and whether the operand is
    // used or not.
    out.cl_vProc << QStringLiteral("mem->var_Int.") + in.cl_fAd(cl_vOzelAdresTablo, 5) +
                        QStringLiteral(" = SI[30];");
    cpukod::cl_fEkranTusBlogu(in, cl_oCerceve.cl_fTablo(cl_cEkranTablosu), out);
    cpukod::cl_fKelimePaketBlogu(in, inputs, cl_oCerceve.cl_vGirisSayisi, outputs,
                                 cl_oCerceve.cl_vCikisSayisi, "0,0,0,0,0,0,0,0,0,0,0,0);",
                                 ",NULL ,NULL ,NULL ,NULL ,NULL ,NULL,NULL ,NULL ,NULL,NULL,NULL,NULL);",
                                 out);

    // The load-cell driver's parameters in their order: settings as values
    // (list rows by their codes), the rest as the addresses of their
    // operands.
    const auto value = [&](int k, const QString &text) {
        // Fixes the setting in the generated code, so changing it needs a new build. With k 0 and
        // text 0 the line is params2[0] = CVal(0);
        return QStringLiteral("params2[") + lv2Number(k) + QStringLiteral("] = CVal(") + text +
               QStringLiteral(");");
    };
    // Passes where the operand lives instead of its value. The group has to match the row's type,
    // Int for cl_cInteger, float for cl_cReal and bit for cl_cBit, because it selects the var_
    // structure that holds the name.
    const auto address = [&](int k, const char *group, int table, int row) {
        return QStringLiteral("params2[") + lv2Number(k) + QStringLiteral("] = (I32)&(mem->var_") +
               QLatin1String(group) + QLatin1Char('.') + in.cl_fAd(table, row) + QStringLiteral(" );");
    };
    const int cell = cl_cYukHucresiTablosu;
    const int control = cl_cSensorKontrolTablosu;
    const int loads = cl_cYukKalibrasyonTablosu;
    const int millivolts = cl_cMvKalibrasyonTablosu;
    const int gravity = cl_cYercekimiTablosu;
    QStringList sensor;
    // The generated array has no initial values, so each of its 35 places, 0 to 34, must be filled
    // before the init call; the lines below fill each one once.
    sensor << QStringLiteral("if ((sen = DRV_OPEN(DRIVER_SEN, 0)) != DRIVER_INVALID){")
           << QStringLiteral("I32 params2[35];");
    // Row 3 is a list row, so its option code goes in, not its text.
    for (int k = 0; k <= 5; ++k)
        sensor << value(k, k == 3 ? in.cl_fSecenekKodu(cell, 3) : in.cl_fSayi(cell, k));
    sensor << value(6, in.cl_fSecenekKodu(cell, 6)) << address(7, "float", cell, 7)
           << address(8, "float", cell, 8) << value(9, in.cl_fSayi(cell, 9))
           << value(10, in.cl_fSayi(cell, 10)) << value(11, in.cl_fSecenekKodu(cell, 11))
           << value(12, in.cl_fSecenekKodu(cell, 12));
    // The control table is split: rows 0 to 2 land at 13 to 15, the load table then takes 16 to
    // 22, and the remaining control rows return at 23 to 28, as 20 + r for r from 3 to 8.
    for (int r = 0; r <= 2; ++r)
        sensor << address(13 + r, "Int", control, r);
    for (int r = 0; r <= 3; ++r)
        sensor << address(16 + r, "bit", loads, r);
    // Same offset as the triggers, so row 4 continues at place 20; only the group changes, from
    // bit to Int.
    for (int r = 4; r <= 6; ++r)
        sensor << address(16 + r, "Int", loads, r);
    for (int r = 3; r <= 5; ++r)
        sensor << address(20 + r, "bit", control, r);
    for (int r = 6; r <= 8; ++r)
        sensor << address(20 + r, "Int", control, r);
    sensor << address(29, "bit", millivolts, 0) << address(30, "float", millivolts, 1)
           << address(31, "float", millivolts, 2) << address(32, "bit", gravity, 0)
           << address(33, "float", gravity, 1) << address(34, "float", gravity, 2)
           << QStringLiteral("DRV_IOCTL(sen, IOCTL_SEN_INIT, params2);") << QStringLiteral("}");
    out.cl_vModulInit << sensor;

    // The serial ports that are on.
    const bool portOn[2] = {cl_vSecimler[cl_cCom1Secimi] != 0, cl_vSecimler[cl_cCom2Secimi] != 0};
    const _cl_modbusmasterliste *const lists[2] = {cl_vModbusListeleri[0], cl_vModbusListeleri[1]};
    // In this method only this call looks at portOn; index 0 is COM1 and index 1 COM2 in both
    // arrays.
    cpukod::cl_fSeriPortBloklari(in, cl_oHaberlesme, portOn, lists, out);

    // The serial driver code, on every build.
    // A table the build refuses leaves its own findings, each naming its
    // cause and row.
    cl_fKodListeleriTemizle();
    // Despite its name this is called with the serial ports' tables. Each step runs for COM1 and
    // then COM2, whether or not the port is on: master code, slave code, then cl_fBlokKapat. The
    // master tables follow after both ports.
    cl_fModbusTCPMasterKodu(out.cl_vModulInit, out.cl_vFunc, cl_vCom1Tablo, 1);
    cl_fModbusTCPMasterKodu(out.cl_vModulInit, out.cl_vFunc, cl_vCom2Tablo, 2);
    cl_fComSlaveKodu(out.cl_vModulInit, cl_vCom1Tablo, 1);
    cl_fComSlaveKodu(out.cl_vModulInit, cl_vCom2Tablo, 2);
    cl_fBlokKapat(out.cl_vModulInit, cl_vCom1Tablo, 1);
    cl_fBlokKapat(out.cl_vModulInit, cl_vCom2Tablo, 2);
    cl_fModbusMasterTablolari(out.cl_vFunc);

    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

} // namespace lumera
