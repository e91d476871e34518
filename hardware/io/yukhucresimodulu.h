#pragma once

#include "hardware/io/kanallimodul.h"

namespace lumera {

// What the load-cell modules share (VRC-20L, VRC-10L and their variants with
// a filter in the module, VRC-20LF and VRC-10LF): one tag table per load-cell
// channel, switched on by the channel page's "Aktif" box; the full-load
// value, the sensitivity, the measured value and status, and the wire count
// that chooses the 4-wire or 6-wire connection diagram; the 11-word module
// map entry with its words per channel and the start values of the measured
// value and status of every channel that is on.
//
// The instruction group "loadcell" is added for every module made.
class _cl_yukHucresiModulu : public _cl_kanalliModul
{
    Q_OBJECT

public:
    // Where a class keeps its rows.
    struct Satirlar
    {
        int cl_vDeger; // measured value
        int cl_vDurum; // status
        int cl_vKablo; // wire count
    };

    static constexpr int cl_cTamYukSatiri = 0;
    static constexpr int cl_cHassasiyetSatiri = 1;

    _cl_yukHucresiModulu(int slot, _cl_operandManager *manager, const QString &modelText,
                         const QString &revision, int channels, const Satirlar &rows);

    int cl_fKanalSayisi() const override;
    void cl_fKanalSayfasi(int k) override;
    void cl_fComboSecildi(const QString &section) override;
    // Shows channel 0.
    void cl_fVarsayilanBolum() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;

    // The section name of channel k.
    static QString cl_fKanalBolumu(int k);
    // The wire counts a load cell can be connected with.
    static QStringList cl_fKabloSecenekleri();

protected:
    // Makes channel k's table: header labels, numbering and prefix; the
    // class adds the rows.
    _cl_tagtablo *cl_fKanalTablosu(int k);
    // The full-load and sensitivity rows every class starts with.
    _cl_satirTanimi cl_fTamYukSatiri(int k) const;
    _cl_satirTanimi cl_fHassasiyetSatiri(int k) const;
    // The measured-value and status rows.
    _cl_satirTanimi cl_fDegerSatiri(int k) const;
    _cl_satirTanimi cl_fDurumSatiri(int k) const;
    // The wire-count row, named after its first option.
    _cl_satirTanimi cl_fKabloSatiri() const;
    // A row description of the channel: base name "LC" + k + "_" + suffix.
    static QString cl_fTemelAd(int k, const char *suffix);

    // Words of the module-map entry for channel k: a setting ("CVal(value),"
    // while the channel is on, "CVal(0)," while it is off) and the address
    // of a row's Integer variable ("DMY_Addr()," while off).
    QString cl_fAyarKelimesi(int k, int row, bool decimal);
    QString cl_fAdresKelimesi(int k, int row);
    // The enable mask of the two channel places: bit 0 the first place, bit
    // 1 the second; the one-channel modules put their channel in the second.
    QString cl_fMaskeKelimesi();
    // The start values of the measured value and status of every channel
    // that is on: all values first, then all states.
    void cl_fBaslangicDegerleri(QStringList &modulInitLines);

    // The module's drawing: the wiring of the first hiddenChannels channels
    // hidden first, then a used channel's value label and wiring.
    _cl_elektrikcizim *cl_fYukHucresiCizimi(const QString &file, int hiddenChannels);

    // How the class lays out its switch row, and whether the page follows
    // the section combo's text rather than the text it is given.
    AnahtarBicimi::Boyut cl_vKutuBoyutu = AnahtarBicimi::DegerBoyutu;
    bool cl_vKombodanBolum = false;
    QString cl_vCizimDosyasi;
    int cl_vGizliKanallar = 0;

private:
    int cl_vKanalSayisi;
    Satirlar cl_vSatirlar;
};

} // namespace lumera
