// The RZV CPU's configuration upgrade: the rows and the remote-access table
// that later configuration formats brought, appended to a module made or read
// at an older format.
#include "hardware/cpu/vrc386r.h"

#include "core/operandmanager.h"
#include "core/serveraddresstext.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

QString _vrc386r::cl_fEskiVarsayilanSunucu()
{
    return QStringLiteral("wqd.server.invalid");
}

bool _vrc386r::cl_fTablodaVar(int table, const QString &baseName) const
{
    for (int r = 0;; ++r) {
        const _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(table, r);
        if (!row)
            return false;
        if (row->cl_vTemelAd == baseName)
            return true;
    }
}

_cl_tagitem *_vrc386r::cl_fOzelSatir(const char *baseName, const QString &description, int editor,
                                     int dataType)
{
    _cl_tagitem *row = cl_oCerceve.cl_fSatir(cl_vOzelAdresTablo, QLatin1String(baseName), description,
                                             QStringLiteral("0"), editor, dataType);
    row->cl_vMin = QStringLiteral("0");
    return row;
}

void _vrc386r::cl_fSunucuTablosu()
{
    // Remote access starts switched on, toward no server: the program knows
    // no service of its own, so the host stays empty until the user types
    // one, and a download sends the controller nothing until then.
    cl_vSecimler[cl_cUzakErisimSecimi] = 1;
    const int table = cl_oCerceve.cl_fTabloYap(tr("Değer"));
    if (table < 0)
        return;
    cl_vServerTablo = table;
    _cl_tagitem *host = cl_oCerceve.cl_fSatir(table, QStringLiteral("Server host"), tr("Server adresi"),
                                              QString(), _cl_tagitem::cl_vEditorMetin, cl_cOperandDegil);
    // Spelled as stored projects have it.
    _cl_tagitem *port =
        cl_oCerceve.cl_fSatir(table, QStringLiteral("Server post"), tr("Server port numarası"),
                              QStringLiteral("1883"), _cl_tagitem::cl_vEditorMetin, cl_cOperandDegil);
    for (_cl_tagitem *row : {host, port}) {
        row->cl_vDegerDuzenlenir = true;
        row->cl_fTipEtiketiAta(false, cl_cInteger);
    }
    // Both go into the controller's console line at a download.
    host->cl_vMetinDenetimi = &_cl_serverAddressText::cl_fHostOrNoneRefusal;
    port->cl_vMetinDenetimi = &_cl_serverAddressText::cl_fPortRefusal;
}

void _vrc386r::cl_fEskiSunucuyuBirak()
{
    // Projects saved by earlier versions carry the placeholder host of a new
    // table; each download sent it and switched the controller's remote
    // access on toward it. It is no host the user gave: the row is empty.
    _cl_tagitem *host = cl_oCerceve.cl_fSatirAl(cl_vServerTablo, 0);
    if (host && host->cl_vTemelAd == QLatin1String("Server host") &&
        host->cl_vDeger.trimmed() == cl_fEskiVarsayilanSunucu())
        host->cl_vDeger.clear();
}

void _vrc386r::cl_fYeniSatirlariAdlandir()
{
    // Rows appended to a module read from an older file get their CPU names
    // now, as a new module's rows do at the end of its construction.
    const int projectWord = cl_vOperandManager ? cl_vOperandManager->cl_vProjectWord : 0;
    for (int t = 0; t < cl_vTagTabloSayisi; ++t)
        if (cl_vTagTablolari[t])
            cl_vTagTablolari[t]->cl_fNumaralandir(cl_vSlotNo, projectWord);
}

void _vrc386r::cl_fVersiyonGuncelle(int version)
{
    const int v = version;
    const int c = cl_vVersiyon;
    const bool fast = cl_vSinifBayraklari[cl_cHizliBayragi] != 0;
    const bool logging = cl_vCPUBayrak3 != 0;
    const bool remote = cl_vSinifBayraklari[cl_cUzakErisimBayragi] != 0;
    const bool messages =
        cl_vOperandManager && cl_vOperandManager->cl_vEnabledTags.contains(QStringLiteral("MES"));
    const int hso = cl_oCerceve.cl_fTablo(cl_cHsoTablosu);
    const int inputs = cl_vDijitalGirisTablo;
    const int special = cl_vOzelAdresTablo;
    const auto due = [v, c](int step) { return v >= step && c < step; };
    // Every step tests the version the module had when the call began. A row
    // the module has already is not added again, so an upgrade after a call
    // with a lower version adds nothing twice.
    const auto missing = [this](int table, const QString &baseName) {
        return table >= 0 && !cl_fTablodaVar(table, baseName);
    };
    bool added = false;

    if (due(5) && missing(inputs, QStringLiteral("pnp"))) {
        _cl_tagitem *row =
            cl_oCerceve.cl_fSatir(inputs, QStringLiteral("pnp"), tr("Giriş tipi"), QStringLiteral("pnp"),
                                  _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil);
        row->cl_vSecenekler = QStringList{QStringLiteral("pnp"), QStringLiteral("npn")};
        row->cl_vDegerDuzenlenir = true;
        added = true;
    }
    for (int g = 0; fast && hso >= 0 && g < 3; ++g) {
        const int table = hso + g;
        const QString stem = QStringLiteral("HSO") + QString::number(g);
        if (due(6) && missing(table, stem + QStringLiteral("_ResetPulsCounter"))) {
            _cl_tagitem *row = cl_oCerceve.cl_fSatir(table, stem + QStringLiteral("_ResetPulsCounter"),
                                                     tr("HSO puls sayacı sıfırla"), QStringLiteral("0"),
                                                     _cl_tagitem::cl_vEditorYok, cl_cBit);
            row->cl_vAdDuzenlenir = true;
            // The system byte the firmware watches for the group's reset.
            row->cl_vCIfade = QStringLiteral("SB[") + QString::number(50 + g) + QLatin1Char(']');
            added = true;
        }
    }
    for (int g = 0; fast && hso >= 0 && g < 3; ++g) {
        const int table = hso + g;
        const QString baseName = QStringLiteral("HSO") + QString::number(g) + tr("_anlikFrekans");
        if (due(15) && missing(table, baseName)) {
            _cl_tagitem *row =
                cl_oCerceve.cl_fSatir(table, baseName, tr("HSO anlık frekans değeri"), QStringLiteral("0"),
                                      _cl_tagitem::cl_vEditorSayi, cl_cInteger);
            row->cl_vMin = QStringLiteral("0");
            row->cl_vAdDuzenlenir = true;
            added = true;
        }
    }
    if (due(9) && missing(special, QStringLiteral("LadderFreq"))) {
        cl_fOzelSatir("LadderFreq", tr("CPU Ladder tarama frekansı"), _cl_tagitem::cl_vEditorSayi,
                      cl_cInteger);
        added = true;
    }
    if (due(10)) {
        for (int port = 1; port <= 2; ++port) {
            if (cl_vCom1Tablo >= 0 &&
                !cl_oHaberlesme.cl_fSatirVar(port, QStringLiteral("COM%1_BufferByteAdet").arg(port))) {
                cl_oHaberlesme.cl_fTamponSatiri(port);
                added = true;
            }
        }
    }
    if (logging && due(11) && missing(special, QStringLiteral("LogStatus"))) {
        cl_fOzelSatir("LogStatus", tr("CPU USB Log Durumu"), _cl_tagitem::cl_vEditorSayi, cl_cInteger);
        added = true;
    }
    if (due(12)) {
        for (int port = 1; port <= 2; ++port) {
            const QString baseName =
                port == 1 ? _cl_cpuHaberlesme::tr("COM1_ByteYon") : _cl_cpuHaberlesme::tr("COM2_ByteYon");
            if (cl_vCom1Tablo >= 0 && !cl_oHaberlesme.cl_fSatirVar(port, baseName)) {
                cl_oHaberlesme.cl_fByteYonSatiri(port);
                added = true;
            }
        }
    }
    if (due(13) && missing(special, QStringLiteral("HMITagPLCNO"))) {
        _cl_tagitem *row = cl_fOzelSatir("HMITagPLCNO", tr("HMI I/O giriş listesi PLC ID no "),
                                         _cl_tagitem::cl_vEditorSayi, cl_cOperandDegil);
        row->cl_vMax = QStringLiteral("255");
        row->cl_vDegerDuzenlenir = true;
        row->cl_fTipEtiketiAta(false, cl_cInteger);
        added = true;
    }
    if (messages && due(14) && missing(special, QStringLiteral("Message_Delay"))) {
        cl_fOzelSatir("Message_Delay", tr("Mesaj arası bekleme süresi"), _cl_tagitem::cl_vEditorYok,
                      cl_cInteger)
            ->cl_vMax = QStringLiteral("255");
        added = true;
    }
    if (due(17)) {
        // InpWord; OutWord and the passive OutWordHlp, each once.
        cl_oCerceve.cl_fKelimeSatirlari();
        added = true;
    }
    if (due(18) && missing(special, QStringLiteral("HMITagHMINO"))) {
        _cl_tagitem *row = cl_fOzelSatir("HMITagHMINO", tr("HMI I/O giriş listesi HMI ID no "),
                                         _cl_tagitem::cl_vEditorSayi, cl_cOperandDegil);
        row->cl_vMax = QStringLiteral("255");
        row->cl_vDegerDuzenlenir = true;
        row->cl_fTipEtiketiAta(false, cl_cInteger);
        added = true;
    }
    if (remote && due(21) && cl_vServerTablo < 0) {
        cl_fSunucuTablosu();
        added = true;
    }
    if (cl_vSinifBayraklari[cl_cAnalogBayragi] && due(22)) {
        // The scale limits left the Modbus address space.
        const int analog = cl_oCerceve.cl_fTablo(cl_cAnalogTablosu);
        for (int r : {3, 4})
            if (_cl_tagitem *row = cl_oCerceve.cl_fSatirAl(analog, r))
                row->cl_vModbus = false;
    }
    if (messages && due(23) && missing(special, QStringLiteral("MessageStatus"))) {
        cl_fOzelSatir("MessageStatus", tr("E-mail gönderim durumu"), _cl_tagitem::cl_vEditorYok, cl_cInteger)
            ->cl_vMax = QStringLiteral("255");
        added = true;
    }
    if (remote && due(24) && missing(cl_vServerTablo, QStringLiteral("WQDStatus"))) {
        cl_oCerceve.cl_fSatir(cl_vServerTablo, QStringLiteral("WQDStatus"), tr("WQD Server bağlantı durumu"),
                              QStringLiteral("0"), _cl_tagitem::cl_vEditorYok, cl_cInteger);
        added = true;
    }

    cl_fEskiSunucuyuBirak();
    cl_vVersiyon = version;
    if (added)
        cl_fYeniSatirlariAdlandir();
}

} // namespace lumera
