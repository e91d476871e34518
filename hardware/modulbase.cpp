/*
 * Gives hardware modules their common base: ownership of their tables, renumbering of tags, and
 * the header rows they share on a settings page. cl_fBaslikSayfasi remembers the grid it is given,
 * clears it below row 0 and builds the header there; cl_fBosSayfa later empties that same grid.
 * The header widgets can be destroyed by another module's clearing, so the pointers to them reset
 * themselves. The slots at the end pass messages and tag name checks on as the module's own
 * signals.
 */
#include "hardware/modulbase.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shownastext.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/tagtablo.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace lumera {

namespace {

QFont moduleFont(int weight, int pixelSize)
{
    QFont font;
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return font;
}

// Takes an item out of its layout and deletes it with every widget it holds.
void deleteLayoutItem(QLayoutItem *item)
{
    // Children go first, since deleting a layout does not delete the widgets it manages. They are
    // taken from the end until takeAt gives null. For a spacer or a nested layout widget() is
    // null, and deleting null does nothing.
    if (QLayout *nested = item->layout()) {
        while (QLayoutItem *child = nested->takeAt(nested->count() - 1))
            deleteLayoutItem(child);
    }
    delete item->widget();
    delete item;
}

QLabel *headerLabel(const QString &text, Qt::Alignment alignment)
{
    // A module's name and title may come from the project as it was read.
    QLabel *label = cl_fTextLabel(text);
    label->setAlignment(alignment);
    return label;
}

} // namespace

_clmodulbase::_clmodulbase()
    : QWidget(nullptr), cl_vOrtamlar({QStringLiteral("COM_MED_RS232"), QStringLiteral("COM_MED_RS485"),
                                      QStringLiteral("COM_MED_TCPMASTER")}),
      cl_vKalinFont(moduleFont(75, 13)), cl_vNormalFont(moduleFont(50, 16))
{}

_clmodulbase::~_clmodulbase()
{
    for (_cl_tagtablo *&table : cl_vTagTablolari) {
        delete table;
        table = nullptr;
    }
    // The module owns both kinds of list, and deleting one frees its rows as well. The loop covers
    // the whole capacity, so unused entries must be null.
    for (int i = 0; i < cl_vListeKapasitesi; ++i) {
        delete cl_vModbusListeleri[i];
        delete cl_vEthernetListeleri[i];
        cl_vModbusListeleri[i] = nullptr;
        cl_vEthernetListeleri[i] = nullptr;
    }
}

void _clmodulbase::cl_fSlotAta(int slot)
{
    cl_vSlotNo = slot;
    // Tag addresses depend on the slot, so they are renumbered at once. Without an operand manager
    // the project word counts as 0.
    cl_fTagAdresleriGuncelle(slot, cl_vOperandManager ? cl_vOperandManager->cl_vProjectWord : 0);
}

void _clmodulbase::cl_fSil()
{
    // The module must have been created with new, and the caller may not touch it after this call.
    delete this;
}

bool _clmodulbase::cl_fPIDOperandBagla(_cl_pidBlockInfo *)
{
    return false;
}

void _clmodulbase::cl_fPIDBaglantiTemizle() {}

void _clmodulbase::cl_fVersiyonGuncelle(int version)
{
    cl_vVersiyon = version;
}

int _clmodulbase::cl_fPIDOperandAdDegisti(QString, QString)
{
    return 0;
}

void _clmodulbase::cl_fPIDListesiAta(QList<int>) {}

void _clmodulbase::cl_fComboSecildi(const QString &) {}

void _clmodulbase::cl_fComboRevizyonSecildi(const QString &) {}

void _clmodulbase::cl_fTagAdresleriGuncelle(int slot, int projectWord)
{
    cl_vProjectWord = projectWord;
    // Bounded by the capacity as well as the count, so a count above the capacity cannot run past
    // the array; empty places are skipped.
    for (int i = 0; i < cl_vTagTabloSayisi && i < cl_vTagTabloKapasitesi; ++i)
        if (cl_vTagTablolari[i])
            cl_vTagTablolari[i]->cl_fNumaralandir(slot, projectWord);
}

void _clmodulbase::cl_fBaslikSayfasi(const QString &title, QGridLayout *layout)
{
    // Stored even when null, which turns a later cl_fBosSayfa into a no-op.
    cl_vLayout = layout;
    if (!layout)
        return;
    // Must come before the new widgets are made: it destroys the previous header, and if that was
    // this module's own, its pointers are reset before they are assigned again.
    cl_fTabloTemizle(layout, 1);

    cl_vModulEtiket = headerLabel(tr("Modul :"), Qt::AlignRight | Qt::AlignVCenter);
    cl_fDegerBoyut(cl_vModulEtiket);
    layout->addWidget(cl_vModulEtiket, 1, 0, 1, 1, Qt::AlignLeft);

    cl_vSlotEtiket =
        headerLabel(title + QStringLiteral(" Slot:") + QString::number(cl_vSlotNo), Qt::AlignCenter);
    cl_fEtiketBoyut(cl_vSlotEtiket);
    layout->addWidget(cl_vSlotEtiket, 1, 1, 1, 1, Qt::AlignLeft);

    // The third column holds a port's list beside the settings; empty, it
    // takes only the room the window has left.
    layout->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2, 1, 1);

    cl_vVersiyonEtiket = headerLabel(tr("Versiyon :"), Qt::AlignRight | Qt::AlignVCenter);
    cl_fDegerBoyut(cl_vVersiyonEtiket);
    layout->addWidget(cl_vVersiyonEtiket, 2, 0, 1, 1, Qt::AlignLeft);

    cl_vVersiyonCombo = new QComboBox;
    // textActivated is emitted only when the user picks an entry, so filling the combo from code
    // does not call the slot. The combo is left empty here.
    connect(cl_vVersiyonCombo, &QComboBox::textActivated, this, &_clmodulbase::cl_fComboRevizyonSecildi);
    cl_fEtiketBoyut(cl_vVersiyonCombo);
    layout->addWidget(cl_vVersiyonCombo, 2, 1, 1, 1, Qt::AlignTop);

    cl_vBolumEtiket = headerLabel(tr("Bölüm :"), Qt::AlignRight | Qt::AlignVCenter);
    cl_fDegerBoyut(cl_vBolumEtiket);
    layout->addWidget(cl_vBolumEtiket, 3, 0, 1, 1, Qt::AlignLeft);

    cl_vBolumCombo = new QComboBox;
    cl_vBolumCombo->addItems(cl_vBolumler);
    connect(cl_vBolumCombo, &QComboBox::textActivated, this, &_clmodulbase::cl_fComboSecildi);
    cl_fEtiketBoyut(cl_vBolumCombo);
    layout->addWidget(cl_vBolumCombo, 3, 1, 1, 1, Qt::AlignTop);

    // The header goes when the grid is cleared for another module's header;
    // nothing of it may be used after that.
    const auto forget = [this](auto *&member) {
        // The pointer is cleared only if it still names the destroyed widget, so the end of an old
        // widget cannot wipe out a newer one. With this as context, the connection ends together
        // with the module.
        QObject::connect(member, &QObject::destroyed, this, [&member, widget = member] {
            if (member == widget)
                member = nullptr;
        });
    };
    forget(cl_vModulEtiket);
    forget(cl_vSlotEtiket);
    forget(cl_vVersiyonEtiket);
    forget(cl_vVersiyonCombo);
    forget(cl_vBolumEtiket);
    forget(cl_vBolumCombo);
}

void _clmodulbase::cl_fTabloTemizle(QGridLayout *layout, int firstRow)
{
    if (!layout)
        return;
    for (int r = layout->rowCount() - 1; r >= firstRow; --r) {
        // Runs backwards because takeAt shifts the indices after the removed item. An item goes as
        // soon as one of its rows is cleared: one at row 0 spanning two rows is removed at r = 1,
        // even with firstRow 1.
        for (int i = layout->count() - 1; i >= 0; --i) {
            int row = 0;
            int column = 0;
            int rowSpan = 0;
            int columnSpan = 0;
            layout->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            if (row <= r && r <= row + rowSpan - 1)
                deleteLayoutItem(layout->takeAt(i));
        }
        // The grid keeps its row settings after the items are gone, so the stretch cl_fBosSayfa
        // gives row 1 would otherwise carry over into the next header.
        layout->setRowMinimumHeight(r, 0);
        layout->setRowStretch(r, 0);
    }
}

void _clmodulbase::cl_fBosSayfa()
{
    if (!cl_vLayout)
        return;
    cl_fTabloTemizle(cl_vLayout, 1);
    // The frame spans the same three columns as the header, and the stretch lets its row take the
    // free height.
    cl_vLayout->addWidget(new QFrame, 1, 0, 1, 3);
    cl_vLayout->setRowStretch(1, 1);
}

void _clmodulbase::cl_fEtiketBoyut(QWidget *widget) const
{
    // Equal minimum and maximum fix the height whatever the size policy says. The header uses this
    // wider size and the normal font for the module's title and the two combos.
    const int height = int(cl_oGlobalEnv->cl_fScaleY(12));
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
    widget->setMinimumWidth(int(cl_oGlobalEnv->cl_fScaleX(100)));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    widget->setFont(cl_vNormalFont);
}

void _clmodulbase::cl_fDegerBoyut(QWidget *widget) const
{
    // The same fixed height as cl_fEtiketBoyut keeps a row level; the header gives this narrower
    // minimum and the bold font to its captions.
    const int height = int(cl_oGlobalEnv->cl_fScaleY(12));
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
    widget->setMinimumWidth(int(cl_oGlobalEnv->cl_fScaleX(30)));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    widget->setFont(cl_vKalinFont);
}

void _clmodulbase::cl_slotHata(QString mesj)
{
    emit cl_vHataMesaj(mesj, 1);
}

void _clmodulbase::cl_TagAdCheck(QString tagad, int indexno, int kolonno, int dataindexno)
{
    emit cl_TagAdCheckin(tagad, indexno, kolonno, dataindexno);
}

void _clmodulbase::cl_MdulTagAdCheck(QString tagad, int modul, int pageno, int rowno)
{
    emit cl_ModulTagAdCheck(tagad, modul, pageno, rowno);
}

} // namespace lumera
