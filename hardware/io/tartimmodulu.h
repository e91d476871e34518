#pragma once

#include "hardware/io/genislememodulu.h"

namespace lumera {

// What the weighing modules share (VRC-20LX, VRC-10LX): every channel is a
// weighing instrument with five sections, each one tag table: the load cell's
// and the scale's parameters, the sensor control operands, the load
// calibration, the millivolt calibration and the gravity correction. The
// weighing itself is the module's firmware; the configuration gives it the
// parameters and names the operands the program exchanges with it, all in
// the 68-word module-map row. The rows do not depend on the format.
//
// The instruction group "loadcell" is added for every module made.
class _cl_tartimModulu : public _cl_genislemeModulu
{
    Q_OBJECT

public:
    static constexpr int cl_cBolumSayisi = 5;
    static constexpr int cl_cKanalKapasitesi = 2;

    // Sections of a channel.
    enum Bolum {
        cl_cParametreler,
        cl_cSensorKontrol,
        cl_cYukKalibrasyonu,
        cl_cMvKalibrasyonu,
        cl_cYercekimi
    };

    _cl_tartimModulu(int slot, _cl_operandManager *manager, const QString &modelText, int channels,
                     int configVersion);

    void cl_fComboSecildi(const QString &section) override;
    // Shows channel 0's load-cell parameters.
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;

    int cl_fKanalSayisi() const { return cl_vKanalSayisi; }
    // The section name of section s of channel c.
    static QString cl_fBolumAdi(int c, int s);

    // The table of section s of channel c (5·c + s).
    int cl_vBolumTablolari[cl_cKanalKapasitesi][cl_cBolumSayisi] = {};

public slots:
    // The weighing modules have no switch; nothing to do.
    void CheckClicked();

protected:
    QString cl_vTip;          // module-map type constant
    QString cl_vCizimDosyasi; // drawing file

private:
    void cl_fBolumTablosu(int c, int s);
    // Row r of section s of channel c; null when there is none.
    _cl_tagitem *cl_fBolumSatiri(int c, int s, int r) const;
    // The code of a choice row's value. The value is looked up among the
    // row's choices and, for choices in the user-interface language, among
    // their untranslated texts too (a project saved in another language). A
    // value that is none of them is a build error naming the module, the
    // channel and the row, and gives the default's code.
    QString cl_fSecimKodu(int c, int s, int r);

    int cl_vKanalSayisi;
};

} // namespace lumera
