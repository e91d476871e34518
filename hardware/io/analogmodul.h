#pragma once

#include "hardware/io/genislememodulu.h"

#include <QMap>

namespace lumera {

// What the analog modules share: one tag table per channel, the input
// channels first (signal type, value, filter, scale and status) and then the
// output channels (signal type, value, a filter on some models, scale); the
// sections by channel; the module-map entry, either the 32-word entry of four
// input and two output places or the output-only entry; the zeroing of the
// input (and output) values at start-up; and the connection drawing, which
// draws a channel whose value tag the project uses.
//
// The classes take no configuration version: their rows are the same in
// every format, and their upgrade does nothing.
class _cl_analogModul : public _cl_genislemeModulu
{
    Q_OBJECT

public:
    // What a model is made of.
    struct Model
    {
        const char *cl_vModel;
        const char *cl_vRevizyon;
        const char *cl_vResim;
        const char *cl_vTip;            // module-map type constant
        int cl_vGirisSayisi;            // input channels, tables 0 ..
        int cl_vCikisSayisi;            // output channels, after the inputs
        const char *cl_vCikisDegerMax;  // output value limit
        const char *cl_vCikisFiltreMax; // output filter limit, null: no filter row
        const char *cl_vSkalaMax;
        bool cl_vSeciliBolum;   // slot 47 shows the section the combo shows, else channel 0
        bool cl_vCikisHaritasi; // the output-only entry rather than the 32-word one
        bool cl_vU32Adres;      // address words cast to U32 rather than I32
        bool cl_vCikisSifirla;  // start-up also zeroes the output values
        const char *cl_vCizim;
        int cl_vCizimCikislari; // output channels the drawing has
    };

    // Rows of a channel table.
    static constexpr int cl_cTipSatiri = 0;
    static constexpr int cl_cDegerSatiri = 1;

    _cl_analogModul(int slot, _cl_operandManager *manager, const Model &model);

    void cl_fComboSecildi(const QString &section) override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    // The rows never change with the format, and the version is not kept.
    void cl_fVersiyonGuncelle(int configVersion) override;

    // Signal type option text to its module-map code, for input and output
    // channels.
    QMap<QString, QString> cl_vGirisTipKodlari;
    QMap<QString, QString> cl_vCikisTipKodlari;

    // The table of input channel n and of output channel m.
    int cl_fGirisTablosu(int n) const { return n; }
    int cl_fCikisTablosu(int m) const { return cl_vTanim.cl_vGirisSayisi + m; }
    // The row of a suffix ("Filter", "Min", "Max", "Satus") in a channel's
    // table; -1 when the channel has no such row.
    int cl_fSatirNo(int table, const char *suffix) const;

private:
    void cl_fKanalTablosu(int table, bool input, int channel);
    // The signal type code of a channel; an unknown type is a build error
    // and gives the first code.
    QString cl_fTipKodu(int table, bool input, int channel);
    QString cl_fDeger(int table, const char *suffix);

    Model cl_vTanim;
};

} // namespace lumera
