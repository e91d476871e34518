/*
 * Builds the settings page of modules whose channels are switched on and off. A derived class's
 * page method is meant to call cl_fAnahtarSatiri first and cl_fKanalAlani after it, because the
 * second reads the box the first created. A click stores the flag in cl_vSecimler and has the page
 * built again from it. The last function is separate from the pages and hides the layers of a
 * drawing.
 */
#include "hardware/io/kanallimodul.h"

#include "core/elektrikcizim.h"
#include "core/globalenv.h"
#include "hardware/gridrows.h"
#include "hardware/tagtablo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace lumera {

namespace {

int scaledX(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleX(length));
}

int scaledY(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleY(length));
}

} // namespace

// The index is checked against the class's channel count and the capacity of the selection array,
// so a class reporting more channels than the array holds does not read past it.
bool _cl_kanalliModul::cl_fKanalAktif(int k) const
{
    return k >= 0 && k < cl_fKanalSayisi() && k < cl_vSecimKapasitesi && cl_vSecimler[k] != 0;
}

void _cl_kanalliModul::CheckClicked()
{
    if (!cl_vBolumCombo)
        return;
    const QString shown = cl_vBolumCombo->currentText();
    for (int k = 0; k < cl_fKanalSayisi() && k < cl_vSecimKapasitesi; ++k) {
        if (shown != cl_vBolumler.value(k))
            continue;
        // The flag is stored before the page is built, since the new box takes its state from the
        // flag. A missing box counts as off.
        cl_vSecimler[k] = cl_oAktifKutusu && cl_oAktifKutusu->isChecked() ? 1 : 0;
        cl_fKanalSayfasi(k);
    }
}

QCheckBox *_cl_kanalliModul::cl_fAnahtarSatiri(int k, const AnahtarBicimi &style)
{
    if (!cl_vLayout)
        return nullptr;
    // The earlier row may hold the box whose click got us here: it is taken
    // off the grid now and deleted later.
    gridrows::release(cl_vLayout, 4);

    const auto size = [this](QWidget *widget, AnahtarBicimi::Boyut kind, int width, int height) {
        switch (kind) {
        case AnahtarBicimi::DegerBoyutu:
            cl_fDegerBoyut(widget);
            break;
        case AnahtarBicimi::EtiketBoyutu:
            cl_fEtiketBoyut(widget);
            break;
        case AnahtarBicimi::SabitBoyut:
            widget->setFixedSize(scaledX(width), scaledY(height));
            break;
        }
    };

    auto *label = new QLabel(tr("Aktif/Pasif :"));
    cl_oAktifEtiketi = label;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    size(label, style.cl_vEtiketBoyutu, style.cl_vEtiketGenislik, style.cl_vEtiketYukseklik);
    cl_vLayout->addWidget(label, 4, 0, 1, style.cl_vEtiketSutunlari, style.cl_vEtiketHizasi);
    QFont bold = label->font();
    if (style.cl_vKalinYazi) {
        bold.setWeight(75);
        // At a small scale the length can truncate to 0, and QFont accepts only pixel sizes above
        // 0.
        bold.setPixelSize(qMax(1, scaledY(2)));
        label->setFont(bold);
    }

    auto *box = new QCheckBox(tr("Aktif"));
    cl_oAktifKutusu = box;
    size(box, style.cl_vKutuBoyutu, style.cl_vKutuGenislik, style.cl_vKutuYukseklik);
    cl_vLayout->addWidget(box, 4, 1, 1, 1, Qt::AlignTop);
    if (style.cl_vKalinYazi)
        box->setFont(bold);
    box->setChecked(cl_fKanalAktif(k));
    // The clicked signal comes from the user's click and not from setChecked, so filling in the
    // state above does not build the page a second time.
    connect(box, &QCheckBox::clicked, this, &_cl_kanalliModul::CheckClicked);
    return box;
}

void _cl_kanalliModul::cl_fKanalAlani(int table, int emptyMinimumWidth)
{
    AlanBicimi style;
    style.cl_vBosGenislik = emptyMinimumWidth;
    cl_fKanalAlani(table, style);
}

void _cl_kanalliModul::cl_fKanalAlani(int table, const AlanBicimi &style)
{
    if (!cl_vLayout)
        return;
    // The decision follows the box and not the stored flag, so without a switch row the channel is
    // shown as off.
    if (cl_oAktifKutusu && cl_oAktifKutusu->isChecked()) {
        // An index outside the module's tables is passed on with a null table instead of reading
        // beyond the array.
        cl_fTagTabloSayfasi(table >= 0 && table < cl_vTagTabloSayisi ? cl_vTagTablolari[table] : nullptr,
                            style.cl_vIlkSatir, table);
        return;
    }
    cl_fTabloTemizle(cl_vLayout, style.cl_vTemizlemeSatiri);
    auto *empty = new QFrame;
    if (style.cl_vBosGenislik >= 0)
        empty->setMinimumWidth(scaledX(style.cl_vBosGenislik));
    cl_vLayout->addWidget(empty, style.cl_vIlkSatir, 0, 1, 3);
    // The stretch gives the spare height to the empty area, which keeps the switch row at the top.
    cl_vLayout->setRowStretch(style.cl_vIlkSatir, 1);
    if (style.cl_vRevizyonYenile && cl_vVersiyonCombo) {
        // Clearing first keeps the revisions from being listed twice when the page is built again.
        cl_vVersiyonCombo->clear();
        cl_vVersiyonCombo->addItems(cl_vRevizyonlar);
    }
}

// For two channels the order is ch0_mV, ch1_mV, ch_val_1, ch_val_0, Ch1_Ntc, Ch0_Ntc and so on.
// The ids mix "ch" and "Ch", and both spellings have to match the drawing.
void _cl_kanalliModul::cl_fKanalKatmanlariniGizle(_cl_elektrikcizim *drawing, int channels)
{
    const auto hide = [drawing](const QString &id) { drawing->cl_fInsert(id, QString(), 0); };
    const auto n = [](int k) { return QString::number(k); };
    for (int k = 0; k < channels; ++k)
        hide(QStringLiteral("ch") + n(k) + QStringLiteral("_mV"));
    for (int k = channels - 1; k >= 0; --k)
        hide(QStringLiteral("ch_val_") + n(k));
    for (const char *layer : {"_Ntc", "_TC", "_PT4Kablo", "_PT3Kablo", "_PT2Kablo"})
        for (int k = channels - 1; k >= 0; --k)
            hide(QStringLiteral("Ch") + n(k) + QLatin1String(layer));
}

} // namespace lumera
