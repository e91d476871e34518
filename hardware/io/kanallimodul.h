#pragma once

#include "hardware/io/genislememodulu.h"

#include <QPointer>

class QCheckBox;
class QLabel;

namespace lumera {

// A module whose sections are channels that are switched on and off one by
// one (temperature inputs, load cells, power measurements): the channel's
// on flag is its kept selection (cl_vSecimler[k]), and the channel's page
// starts with an "Aktif/Pasif :" switch row in grid row 4 whose "Aktif" box
// sets the flag of the channel the section combo shows. A switched-off
// channel keeps its rows and values; only its page hides them and its code
// treats it as off.
//
// Building a page replaces the switch row of the page before it, so exactly
// one "Aktif" box is on the settings grid, and cl_oAktifKutusu is that box.
class _cl_kanalliModul : public _cl_genislemeModulu
{
    Q_OBJECT

public:
    // How a family lays out its switch row.
    struct AnahtarBicimi
    {
        enum Boyut { DegerBoyutu, EtiketBoyutu, SabitBoyut };
        Boyut cl_vEtiketBoyutu = DegerBoyutu;
        int cl_vEtiketGenislik = 0; // unscaled lengths of SabitBoyut
        int cl_vEtiketYukseklik = 0;
        Qt::Alignment cl_vEtiketHizasi = Qt::AlignLeft;
        int cl_vEtiketSutunlari = 1;
        Boyut cl_vKutuBoyutu = DegerBoyutu;
        int cl_vKutuGenislik = 0;
        int cl_vKutuYukseklik = 0;
        // Label and box in a bold font of the label's own family, weight 75
        // at the scaled pixel size 2.
        bool cl_vKalinYazi = true;
    };

    using _cl_genislemeModulu::_cl_genislemeModulu;

    // The channels that have a switch: sections 0 to count - 1 name them.
    virtual int cl_fKanalSayisi() const = 0;
    // Builds the page of channel k in the settings grid.
    virtual void cl_fKanalSayfasi(int k) = 0;
    // Channel k's on flag; a channel the class does not have is off.
    bool cl_fKanalAktif(int k) const;

    QPointer<QCheckBox> cl_oAktifKutusu;
    QPointer<QLabel> cl_oAktifEtiketi;

public slots:
    // For the channel whose section the combo shows: its flag := the box's
    // state, and its page is built again.
    void CheckClicked();

protected:
    // The switch row of channel k at grid row 4, the box checked when the
    // channel is on and connected to CheckClicked; the earlier switch row
    // goes. Null without a settings grid.
    QCheckBox *cl_fAnahtarSatiri(int k, const AnahtarBicimi &style);
    // How a family lays out the rest of a channel page.
    struct AlanBicimi
    {
        int cl_vIlkSatir = 5;           // grid row of the tag page or the empty area
        int cl_vTemizlemeSatiri = 5;    // a switched-off page clears the grid from here
        int cl_vBosGenislik = 150;      // unscaled minimum width of the empty area, none below 0
        bool cl_vRevizyonYenile = true; // a switched-off page fills the revision combo again
    };

    // The rest of a channel page from grid row 5: the table's tag page when
    // the channel is on, otherwise an empty area that takes the free height
    // (minimum width: the scaled length, none when it is negative) with the
    // revision combo filled again.
    void cl_fKanalAlani(int table, int emptyMinimumWidth);
    void cl_fKanalAlani(int table, const AlanBicimi &style);

public:
    // Hides the layers of the universal channel drawing ("vrc-40u.svg") of
    // channels 0 to channels - 1, in the drawing's order: the millivolt
    // layers, then the value, NTC, thermocouple and resistance-thermometer
    // layers, each from the last channel down.
    static void cl_fKanalKatmanlariniGizle(_cl_elektrikcizim *drawing, int channels);
};

} // namespace lumera
