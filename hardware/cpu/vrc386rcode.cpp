// The RZV CPU's generated driver code: input filters, output power-on states,
// pulse-output and counter groups, the analog input and output, the Modbus
// TCP slave, the serial ports' status and the Modbus code of the three ports,
// the clock, the message and remote-service lines, the special addresses,
// the start-up delay, the scan frequency and the word pack.
#include "hardware/cpu/vrc386r.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/tagitem.h"

namespace lumera {

namespace {

QString vrc386rNumber(int number)
{
    return QString::number(number);
}

} // namespace

void _vrc386r::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                           QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                           QStringList &defineLines, QStringList &initLines)
{
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    _cl_cpuKodListeleri out;
    const int inputs = cl_vDijitalGirisTablo;
    const int outputs = cl_vDijitalCikisTablo;
    const int inputCount = cl_oCerceve.cl_vGirisSayisi;
    const int outputCount = cl_oCerceve.cl_vCikisSayisi;
    cpukod::cl_fCpuAdiKaydi(in);

    // The remote service's connection state.
    if (cl_vVersiyon >= 24 && cl_vSinifBayraklari[cl_cUzakErisimBayragi])
        out.cl_vProc << QStringLiteral(" mem->var_Int.CPU_WQDStatus =SB[15];");

    // Input filters, no higher than the row's maximum.
    for (int i = 0; i < inputCount; ++i) {
        QString filter = in.cl_fSayi(inputs, i);
        const _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(inputs, i);
        bool limited = false;
        const int max = row ? row->cl_vMax.toInt(&limited, 10) : 0;
        if (limited && filter.toInt(nullptr, 10) > max)
            filter = vrc386rNumber(max);
        out.cl_vInit << QStringLiteral("IP_filt[") + vrc386rNumber(i) + QStringLiteral("]=") + filter +
                            QStringLiteral(";");
    }

    // Output states at power-on, in the module initialisation.
    _cl_cpuKodListeleri powerOn;
    cpukod::cl_fCikisEnerjiBlogu(in, outputs, outputCount, powerOn);
    out.cl_vModulInit << powerOn.cl_vInit;

    // Pulse-output groups; a switch without its group's table (a model
    // without pulse outputs) counts as off.
    const int hso = cl_oCerceve.cl_fTablo(cl_cHsoTablosu);
    bool pulseDriver = false;
    for (int g = 0; g < 3; ++g) {
        const bool active = cl_vSecimler[cl_cHsoSecimi + g] != 0 && hso >= 0;
        if (active && !pulseDriver) {
            cpukod::cl_fHsoAc(out);
            pulseDriver = true;
        }
        cpukod::cl_fHsoGrupBlogu(in, hso >= 0 ? hso + g : -1, g, active, out);
    }

    // High-speed counter groups; from format 25 on an active group also
    // names its direction and frequency for the commands.
    const int hsc = cl_oCerceve.cl_fTablo(cl_cHscTablosu);
    bool counterDriver = false;
    for (int g = 0; g < 3; ++g) {
        const bool active = cl_vSecimler[cl_cHscSecimi + g] != 0;
        if (active && !counterDriver) {
            cpukod::cl_fHscAc(out);
            counterDriver = true;
        }
        cpukod::cl_fHscGrupBlogu(in, hsc + g, g, active, out);
        if (active && cl_vOlusturmaVersiyonu >= 25)
            // Spelled as the commands' C spells them.
            out.cl_vFunc << QStringLiteral("#define kyb_HSC") + vrc386rNumber(g) +
                                QStringLiteral("puldsirection   mem->var_Int.") + in.cl_fAd(hsc + g, 2)
                         << QStringLiteral("#define kyb_HSC") + vrc386rNumber(g) +
                                QStringLiteral("pulsfrequecny   mem->var_Int.") + in.cl_fAd(hsc + g, 3);
    }

    // The one analog input and the one analog output, channel 0.
    if (cl_vSinifBayraklari[cl_cAnalogBayragi]) {
        const int ai = cl_oCerceve.cl_fTablo(cl_cAnalogTablosu);
        out.cl_vModulInit << QStringLiteral("if (ain != DRIVER_AIN)")
                          << QStringLiteral("if ((ain = DRV_OPEN(DRIVER_AIN, 0)) != DRIVER_INVALID)")
                          << QStringLiteral("{") << QStringLiteral("params[0] = 0;")
                          << QStringLiteral("params[1] =") + in.cl_fSecenekKodu(ai, 0) + QStringLiteral(";")
                          << QStringLiteral("params[2] = (I32)&(mem->var_Int.") + in.cl_fAd(ai, 1) +
                                 QStringLiteral(");")
                          << QStringLiteral("params[3] = (I32)&(mem->var_Int.") + in.cl_fAd(ai, 2) +
                                 QStringLiteral(");")
                          << QStringLiteral("DRV_IOCTL(ain, IOCTL_AIN_INIT, params);")
                          << QStringLiteral("params[0] = 0;")
                          << QStringLiteral("params[1] = ") + in.cl_fSayi(ai, 3) + QStringLiteral(";")
                          << QStringLiteral("params[2] = ") + in.cl_fSayi(ai, 4) + QStringLiteral(";")
                          << QStringLiteral("DRV_IOCTL(ain, IOCTL_AIN_SCALE_SET, params);")
                          << QStringLiteral("}");
        const int ao = cl_oCerceve.cl_fTablo(cl_cAnalogCikisTablosu);
        out.cl_vModulInit << QStringLiteral("if (aout != DRIVER_AOUT)")
                          << QStringLiteral("if ((aout = DRV_OPEN(DRIVER_AOUT, 0)) != DRIVER_INVALID)")
                          << QStringLiteral("{") << QStringLiteral("params[0] = 0;")
                          << QStringLiteral("params[1] =") + in.cl_fSecenekKodu(ao, 0) + QStringLiteral(";")
                          << QStringLiteral("params[2] = (I32)&(mem->var_Int.") + in.cl_fAd(ao, 1) +
                                 QStringLiteral(");")
                          << QStringLiteral("DRV_IOCTL(aout, IOCTL_AOUT_INIT, params);")
                          << QStringLiteral("params[0] = 0;")
                          << QStringLiteral("params[1] = ") + in.cl_fSayi(ao, 2) + QStringLiteral(";")
                          << QStringLiteral("params[2] = ") + in.cl_fSayi(ao, 3) + QStringLiteral(";")
                          << QStringLiteral("DRV_IOCTL(aout, IOCTL_AOUT_SCALE_SET, params);")
                          << QStringLiteral("}");
    }

    // The Modbus TCP slave: app_init sets the port and a long time-out, the
    // module initialisation the port again and the configured time-out.
    const QString slavePort = in.cl_fSayi(cl_vEthernetTablo, 0);
    out.cl_vInit << QStringLiteral("SI[14]=") + slavePort + QStringLiteral(";")
                 << QStringLiteral("SI[15]=10000;");
    out.cl_vModulInit << QStringLiteral("SI[14]=") + slavePort + QStringLiteral(";")
                      << QStringLiteral("SI[15]=") + in.cl_fSayi(cl_vEthernetTablo, 1) + QStringLiteral(";");

    // The serial ports that are on: an empty master list, the slave's status,
    // a free ASCII port (the messages' port).
    const bool portOn[2] = {cl_vSecimler[cl_cCom1Secimi] != 0, cl_vSecimler[cl_cCom2Secimi] != 0};
    const _cl_modbusmasterliste *const lists[2] = {cl_vModbusListeleri[0], cl_vModbusListeleri[1]};
    cpukod::cl_fSeriPortBloklari(in, cl_oHaberlesme, portOn, lists, out);

    // The Modbus code of COM1, COM2 and Ethernet. The COM driver block is
    // opened on every build, whatever the ports are set to.
    // A table the build refuses leaves its own findings, each naming its
    // cause and row.
    cl_fKodListeleriTemizle();
    cl_fModbusMasterKodu(out.cl_vModulInit, out.cl_vFunc, cl_vCom1Tablo, 1);
    cl_fModbusMasterKodu(out.cl_vModulInit, out.cl_vFunc, cl_vCom2Tablo, 2);
    cl_fModbusMasterKodu(out.cl_vModulInit, out.cl_vFunc, cl_vEthernetTablo, 3);
    cl_fModbusSlaveKodu(out.cl_vModulInit, cl_vCom1Tablo, 1);
    cl_fModbusSlaveKodu(out.cl_vModulInit, cl_vCom2Tablo, 2);
    cl_fBlokKapat(out.cl_vModulInit, cl_vCom1Tablo, 1);
    cl_fBlokKapat(out.cl_vModulInit, cl_vCom2Tablo, 2);
    cl_fModbusMasterTablolari(out.cl_vFunc);

    // The clock; its defines go with the functions on this model.
    if (cl_vSinifBayraklari[cl_cRtcBayragi]) {
        _cl_cpuKodListeleri clock;
        cpukod::cl_fRtcBlogu(in, cl_oCerceve.cl_fTablo(cl_cRtcTablosu), clock);
        out.cl_vModulInit << clock.cl_vModulInit;
        out.cl_vFunc << clock.cl_vDefine;
    }

    // The message commands' delay and mail state, by their fixed names; a
    // module read from a format before their rows names no operand it lacks.
    if (cl_vOperandManager && cl_vOperandManager->cl_vEnabledTags.contains(QStringLiteral("MES"))) {
        if (cl_fTablodaVar(cl_vOzelAdresTablo, QStringLiteral("Message_Delay")))
            out.cl_vProc << QStringLiteral("mem->var_Int.CPU_Message_Delay = SI[18];");
        if (cl_vVersiyon >= 23 && cl_fTablodaVar(cl_vOzelAdresTablo, QStringLiteral("MessageStatus")))
            out.cl_vProc << QStringLiteral("mem->var_Int.CPU_MessageStatus = SI[113];");
    }

    cpukod::cl_fOzelAdresBlogu(in, cl_vOzelAdresTablo, out);
    cpukod::cl_fBaslangicGecikmeBlogu(out);
    cpukod::cl_fTaramaFrekansSatiri(in, cl_vOzelAdresTablo, cl_vVersiyon, *this, out);

    // The word pack: the input word follows the input-type row, the output
    // words follow the outputs.
    if (cl_vVersiyon >= 17) {
        QString pack = QStringLiteral("mem->var_Word.") + in.cl_fAd(inputs, inputCount + 1) +
                       QStringLiteral(" = cl_fGetWord(");
        for (int k = 0; k < inputCount; ++k)
            pack +=
                (k > 0 ? QStringLiteral(", ") : QString()) + QStringLiteral(" ") + in.cl_fCIfade(inputs, k);
        pack += QStringLiteral(", 0,0,0,0,0,0,0);");
        QString unpack = QStringLiteral("cl_fSetWord( &mem->var_Word.") + in.cl_fAd(outputs, outputCount) +
                         QStringLiteral(", &mem->var_Word.") + in.cl_fAd(outputs, outputCount + 1);
        for (int k = 0; k < outputCount; ++k)
            unpack += QStringLiteral(", &") + in.cl_fCIfade(outputs, k);
        unpack += QStringLiteral(",NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);");
        out.cl_vProc << pack << unpack;
    }

    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

} // namespace lumera
