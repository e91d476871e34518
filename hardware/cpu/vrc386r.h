#pragma once

#include "core/operanddatadeger.h"
#include "hardware/cpu/cpuframe.h"
#include "hardware/cpu/cpuhaberlesme.h"
#include "hardware/modulbase.h"

#include <QModelIndex>

namespace lumera {

// The CPU module of the whole RZV family (RZV-196R/T to RZV-496R/T). The
// model name decides the features: "296" brings the analog input and output,
// "396" and "496" the clock, the message commands, the Ethernet page and the
// remote-access service, "496" the data logging, and a "T" the three
// pulse-output groups. Every model has nine inputs, six outputs, three
// high-speed counter groups, COM1, COM2 and the Ethernet settings. Its pages,
// instruction groups, configuration upgrade, generated driver code and
// electrical drawing.
class _vrc386r : public _clmodulbase
{
    Q_OBJECT

public:
    // Selection values: counter groups 0 to 2, pulse groups 0 to 2, the two
    // serial ports and the remote-access service.
    static constexpr int cl_cHscSecimi = 0;
    static constexpr int cl_cHsoSecimi = 3;
    static constexpr int cl_cCom1Secimi = 6;
    static constexpr int cl_cCom2Secimi = 7;
    static constexpr int cl_cUzakErisimSecimi = 8;
    static constexpr int cl_cSatirSiniri = 1000;

    _vrc386r(int slot, _cl_operandManager *manager, int version, const QString &model);
    ~_vrc386r() override;

    void cl_fSlotAta(int slot) override;
    void cl_fSil() override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                     QStringList &defineLines, QStringList &initLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int version) override;
    int cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName) override;

    // Switch pages of the counter and pulse groups and of the remote-access
    // service; the port pages.
    void cl_fHSCGrupSayfasi(int group);
    void cl_fHSOGrupSayfasi(int group);
    void cl_fUzakErisimSayfasi();
    void cl_fRS232Sayfasi();
    void cl_fRS485Sayfasi();

    // The server host that earlier versions put into a new remote-access
    // table: a placeholder nobody typed, taken out of every module read.
    static QString cl_fEskiVarsayilanSunucu();

    // Section texts.
    static QString cl_fHscBolumu(int group);
    static QString cl_fHsoBolumu(int group);
    static QString cl_fAnalogGirisBolumu();
    static QString cl_fAnalogCikisBolumu();
    static QString cl_fEthernetBolumu();
    static QString cl_fCom1Bolumu();
    static QString cl_fCom2Bolumu();
    static QString cl_fSunucuBolumu();

    _cl_cpuframe cl_oCerceve{*this};
    _cl_cpuHaberlesme cl_oHaberlesme{cl_oCerceve, cl_cCom1Secimi, cl_cCom2Secimi, cl_cSatirSiniri};

signals:
    void cl_vethernettagsilindi(lumera::_cl_operandDataDeger *operand);
    void cl_vmodbustablostatusoperandsil(QString operandad);

public slots:
    void cl_fComboSecildi(const QString &section) override;
    void cl_fComboRevizyonSecildi(const QString &revision) override;
    void CheckClicked();
    void CheckHSOClicked();
    void CheckWQDCheckked();
    void currentCellChanged(const QModelIndex &current, const QModelIndex &previous);
    void cl_fIPDegisti(QString text);

    void CheckRS232Checkked();
    void CheckRS485Checkked();
    void cl_fRS232DegerDegisti(QString text);
    void cl_fRS485DegerDegisti(QString text);
    void cl_fRS232TagEkleClicked();
    void cl_fRS485TagEkleClicked();
    void cl_fRS232TagSilCliked();
    void cl_fRS485TagSilCliked();
    void cl_fRS232DosyadanEkleClicked(int address);
    void cl_fRS485DosyadanEkleClicked(int address);
    void cl_fEthernetTagEkleClicked();
    void cl_fEthernetTagSilClicked();
    void cl_fEthernetDosyadanEkleClicked(int address);

private:
    // Construction
    bool cl_fModel(const char *part) const;
    QStringList cl_fGruplar(bool defaultSectionOrder) const;
    void cl_fHsoTablosu(int group);
    void cl_fAnalogTablolari();
    void cl_fEthernetTablosu();
    void cl_fOzelAdresTablosu();
    // The Ethernet device rule: the device whose IP row is current shows its
    // tag list.
    void cl_fEthernetKurali();
    // Upgrade steps
    _cl_tagitem *cl_fOzelSatir(const char *baseName, const QString &description, int editor, int dataType);
    bool cl_fTablodaVar(int table, const QString &baseName) const;
    void cl_fSunucuTablosu();
    void cl_fEskiSunucuyuBirak();
    void cl_fYeniSatirlariAdlandir();
};

} // namespace lumera
