#pragma once

#include "hardware/io/genislememodulu.h"

namespace lumera {

// What the digital expansion modules share: their point rows (inputs "IP<i>"
// with a filter value, outputs "QP<i>" with a power-on state), the rows later
// configuration formats added (input type, input word, output word and its
// helper), the addressing of points by slot (image index slot × 16 + i; the
// output addresses lie 280 further on), and the texts of their generated
// code and drawings.
class _cl_dijitalModul : public _cl_genislemeModulu
{
    Q_OBJECT

public:
    static constexpr int cl_cSlotNoktasi = 16;  // image places per slot
    static constexpr int cl_cCikisOfseti = 280; // output addresses follow the input addresses

    using _cl_genislemeModulu::_cl_genislemeModulu;

    // Section names.
    static QString cl_fGirislerBolumu();
    static QString cl_fCikislarBolumu();

protected:
    // Row descriptions.
    static _cl_satirTanimi cl_fGirisSatiri(int i);
    static _cl_satirTanimi cl_fCikisSatiri(int i);
    static _cl_satirTanimi cl_fGirisTipiSatiri();
    static _cl_satirTanimi cl_fGirisWordSatiri();
    static _cl_satirTanimi cl_fCikisWordSatiri(bool nameEditable);
    static _cl_satirTanimi cl_fCikisYardimciSatiri(bool nameEditable, bool shown);
    // The value headers of input and output tables.
    static QString cl_fFiltreBasligi();
    static QString cl_fEnerjilenmeBasligi();

    // C expressions and addresses of the first count rows of a table of
    // inputs or outputs, for the slot.
    void cl_fGirisAdresleri(int table, int count, int slot);
    void cl_fCikisAdresleri(int table, int count, int slot);

    // Generated code.
    // One module-map item: the macro with image indexes first .. first + count - 1.
    static QString cl_fAdresKalemi(const char *macro, int first, int count);
    // "IP_filt[n]=<filter>;" of an input row: its value, the maximum for a
    // greater one (and the minimum for a smaller one); a value that is no
    // whole number gives the row's default, reported.
    QString cl_fFiltreSatiri(int table, int row, int imageIndex);
    // The output row's power-on state: its C expression, "=1;" for "On",
    // "=0;" otherwise.
    QString cl_fCikisDurumu(int table, int row) const;

    // Drawings.
    // Hides the ids, in order.
    static void cl_fGizle(_cl_elektrikcizim *drawing, const QStringList &ids);
    // "<prefix>0" to "<prefix><count - 1>".
    static QStringList cl_fNumarali(const char *prefix, int count);
    // Shows the channel layer and its label layer (the tag name) of every row
    // 0 .. count - 1 of the table whose tag is used in the project; true when
    // any is.
    bool cl_fKullanilanKanallar(_cl_elektrikcizim *drawing, int table, int count, const char *layer,
                                const char *label);
    // The common input layer and the polarity marks of the input type.
    static void cl_fGirisOrtagi(_cl_elektrikcizim *drawing, bool pnp);
};

} // namespace lumera
