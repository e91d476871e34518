// The module factory and the changes of the slot map: adding, deleting and
// moving modules under the placement rules of the controller's bus.
#include "hardware/otumkonfig.h"

#include "core/operandmanager.h"
#include "core/shownastext.h"
#include "hardware/konfigkanvasport.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modulbase.h"
#include "hardware/modulkatalogu.h"
#include "hardware/modulsiniflari.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPushButton>

namespace lumera {

namespace {

// Connects a new module's signals to the configuration. The column-wise tag check of
// cl_fCheckTagAd is wired only for models whose catalogue row asks for it.
void connectModule(_clmodulbase *module, _cl_oTumKonfig *konfig, const _cl_modulTanimi &row)
{
    QObject::connect(module, &_clmodulbase::cl_vHataMesaj, konfig, &_cl_oTumKonfig::cl_fuyarmeg);
    if (row.cl_vTagAdCheckin)
        QObject::connect(module, &_clmodulbase::cl_TagAdCheckin, konfig, &_cl_oTumKonfig::cl_fCheckTagAd);
    QObject::connect(module, &_clmodulbase::cl_ModulTagAdCheck, konfig, &_cl_oTumKonfig::cl_fModulCheckTagAd);
}

QGraphicsScene *sceneOf(_cl_konfigKanvasPort *canvas)
{
    return canvas ? canvas->cl_fScene() : nullptr;
}

} // namespace

void _cl_oTumKonfig::cl_fRefuse(const char *text)
{
    emit cl_sUyarMesaj(tr(text), 1);
}

// Fills the picture pointer in the caller's record, so it has to run before the record is copied
// into the slot map. Without a canvas the pointer stays as it was.
void _cl_oTumKonfig::cl_fAddPicture(_cl_konfigslot &record, const QString &label, int slot, int kind,
                                    const QString &picture)
{
    if (!cl_vKanvas)
        return;
    record.cl_oOge = cl_vKanvas->cl_fModulResmiEkle(label, slot, kind, cl_vResimKlasoru + picture);
    if (record.cl_oOge)
        connect(record.cl_oOge, &_cl_modul::cl_fModulSecildi, this, &_cl_oTumKonfig::cl_fModulSecildi);
}

// The refusals that rest on the model name come before a module is made. A CPU goes to slot 0 and
// leaves the slot counter alone; an expansion module takes cl_vSiradakiSlot.
int _cl_oTumKonfig::cl_fModulEkle(const QString &model, int version)
{
    const QString label = cl_fPictureLabel(model);
    const bool cpuPresent = cl_oSlotlar.contains(0);

    if (model.contains(QLatin1String("VRC")) && cpuPresent &&
        cl_oSlotlar.value(0).cl_vModel.contains(QLatin1String("RLQ"))) {
        cl_fRefuse(QT_TR_NOOP("Akıllı röle modeli yanına genişleme modülü ekleyemezsiniz!"));
        return -1;
    }
    // The counter holds the next free slot, so 17 means that slots 1 to 16 are taken. An RZV-396R
    // going into an empty slot 0 needs no expansion slot and passes this test.
    if (!(model == QLatin1String("RZV-396R") && !cpuPresent) && cl_vSiradakiSlot > cl_vSonSlot) {
        cl_fRefuse(QT_TR_NOOP("En fazla 16 adet modul ekleyebilirsiniz!"));
        return -1;
    }
    const bool isCpu = model.contains(QLatin1String("RZV")) || model.contains(QLatin1String("RLQ"));
    if (isCpu && cpuPresent) {
        cl_fRefuse(QT_TR_NOOP("Önce mevcut CPU modülünü siliniz.."));
        return -1;
    }

    const _cl_modulTanimi *row = modulkatalogu::tanim(model);
    bool cpuCreated = false;
    if (!cpuPresent && row && row->cl_vAile == _cl_modulAilesi::Cpu) {
        const _cl_modulSinifi moduleClass = modulsiniflari::bul(*row);
        _clmodulbase *module = moduleClass.cl_fMake({cl_vOperandManager, version, model, 0});
        module->cl_fUntypedDefaultsEmptied();
        module->cl_fBaslikSayfasi(label, cl_oAyarLayout);
        module->cl_fComboSecildi(QString());
        connectModule(module, this, *row);
        // An optional step of the CPU's class. It runs with the signals connected but before the
        // CPU is in the slot map, so a lookup of slot 0 finds nothing yet.
        if (moduleClass.cl_fAttachCpu)
            moduleClass.cl_fAttachCpu(module, this);
        _cl_konfigslot record{model, nullptr, module};
        cl_fAddPicture(record, label, 0, 0, cl_fPictureFile(record));
        cl_oSlotlar.insert(0, record);
        module->cl_vStilSayfasi = cl_vStilSayfasi;
        cpuCreated = true;
        // Modules left behind when the earlier CPU was deleted keep their
        // instruction groups.
        cl_fRestoreModuleGroups();
    }

    const _clmodulbase *cpu = cl_oSlotlar.value(0).cl_oModul;
    if (!cpu || cpu->cl_vCPUIsareti == 0) {
        cl_fRefuse(QT_TR_NOOP("Önce CPU Modulu eklemelisiniz!"));
        return -1;
    }

    if (!cpuCreated) {
        // A name that no row serves is refused rather than given a slot
        // without a module, which would leave the slot map and a project
        // stream out of step.
        if (!row || row->cl_vAile == _cl_modulAilesi::Cpu) {
            emit cl_sUyarMesaj(tr("Tanınmayan modül modeli: %1").arg(model), 1);
            return -1;
        }
        const int slot = cl_vSiradakiSlot;
        const _cl_modulSinifi moduleClass = modulsiniflari::bul(*row);
        _clmodulbase *module = moduleClass.cl_fMake({cl_vOperandManager, version, model, slot});
        module->cl_fUntypedDefaultsEmptied();
        module->cl_fBaslikSayfasi(label, cl_oAyarLayout);
        module->cl_fComboSecildi(QString());
        connectModule(module, this, *row);
        _cl_konfigslot record{model, nullptr, module};
        cl_fAddPicture(record, label, slot, 1, module->cl_vResim);
        cl_oSlotlar.insert(slot, record);
        module->cl_vStilSayfasi = cl_vStilSayfasi;
    }

    cl_vModulEklendi = true;
    emit cl_sCPUChanged(cl_fCPUTipKodu());
    if (cpuCreated)
        return 0;
    // Gives the slot just filled and counts on: with the counter at 3 the result is 3 and the next
    // module goes to 4. A refusal returns earlier and uses up no slot.
    return cl_vSiradakiSlot++;
}

void _cl_oTumKonfig::cl_fClickModuklEkle()
{
    if (!cl_oModelCombo || cl_oModelCombo->currentIndex() < 0)
        return;
    // The combo box shows labels, and the model stands at the same index in the parallel list. A
    // label that is not found gives index -1 and so an empty model name.
    const QString model = cl_vModelListesi.value(cl_vEtiketListesi.indexOf(cl_oModelCombo->currentText()));
    cl_vYuklenenVersiyon = cl_vGuncelVersiyon;
    const int slot = cl_fModulEkle(model, cl_vGuncelVersiyon);
    if (slot != -1) {
        // Before its page is shown, so that the page shows the names taken back.
        cl_oRemovedNames.cl_fGiveBack(model, slot, cl_oSlotlar.value(slot).cl_oModul,
                                      [this](const QString &name) { return cl_fTagNameTaken(name); });
        cl_fModulSecildi(slot);
    }
    // Every use numbers on, placed or refused, so default tag names stay unique.
    ++cl_vOperandManager->cl_vProjectWord;
}

// The selection counts only when the scene has exactly one item selected and the chosen slot still
// holds a module. The pointer leads into cl_oSlotlar and is good only until the map changes.
const _cl_konfigslot *_cl_oTumKonfig::cl_fRemovableSelection() const
{
    QGraphicsScene *scene = sceneOf(cl_vKanvas);
    if (!scene || scene->selectedItems().size() != 1 || cl_vSeciliSlot == -1)
        return nullptr;
    const auto record = cl_oSlotlar.constFind(cl_vSeciliSlot);
    return record == cl_oSlotlar.constEnd() || !record->cl_oModul ? nullptr : &record.value();
}

// Returns the addresses of the row pointers rather than the operands, so that a caller looping
// over them sees a pointer turn null once its operand is deleted. The addresses lie in the
// module's rows and must not outlive them.
QList<_cl_operandDataDeger *const *>
_cl_oTumKonfig::cl_fDeclaredOperandPlaces(const _clmodulbase *module) const
{
    QList<_cl_operandDataDeger *const *> places;
    for (int i = 0; i < module->cl_vTagTabloSayisi && i < _clmodulbase::cl_vTagTabloKapasitesi; ++i) {
        const _cl_tagtablo *table = module->cl_vTagTablolari[i];
        for (int r = 0; table && r < _cl_tagtablo::cl_vSatirKapasitesi; ++r)
            if (const _cl_tagitem *row = table->cl_oSatirlar[r])
                places.append(&row->cl_oOperandKaydi);
    }
    for (int place = 0; place < 2; ++place) {
        const _cl_modbusmasterliste *list = module->cl_vModbusListeleri[place];
        if (!list)
            continue;
        for (const _cl_modbusmastersatir *row : list->cl_vModbusSatirlari)
            places << &row->cl_oPlcOperand << &row->cl_oDurumOperand << &row->cl_oAktifOperand;
    }
    return places;
}

// Two rows can hold the same operand, so null and repeated pointers are dropped first and its uses
// are not counted twice.
bool _cl_oTumKonfig::cl_fRemovalAgreed(const _cl_konfigslot &record)
{
    QList<_cl_operandDataDeger *> operands;
    for (_cl_operandDataDeger *const *place : cl_fDeclaredOperandPlaces(record.cl_oModul))
        if (*place && !operands.contains(*place))
            operands.append(*place);
    const int uses = cl_vOperandManager->cl_fCountUses(operands);
    if (uses == 0)
        return true;
    const QString question =
        tr("%1 konfigürasyondan çıkartılırsa operandlarının %n kullanımı boşalacak. Aynı modelde bir modül "
           "eklendiğinde onun etiket adlarını alır ve boşalan her yer operandını yeniden alır. "
           "Devam edilsin mi?",
           nullptr, uses)
            .arg(cl_fPictureLabel(record.cl_vModel));
    if (cl_vRemovalQuestion)
        return cl_vRemovalQuestion(question);
    // The model is named as the project holds it: shown as it stands.
    QMessageBox box(QMessageBox::Question, tr("Modülü çıkart"), QString(), QMessageBox::NoButton,
                    cl_oAyarKutusu ? cl_oAyarKutusu->window() : nullptr);
    cl_fSetBoxText(&box, question);
    QPushButton *yes = box.addButton(tr("Evet"), QMessageBox::YesRole);
    // No is the default button, and an outcome other than Yes keeps the module.
    box.setDefaultButton(box.addButton(tr("Hayır"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

// Takes the module out without asking; cl_fClickModuklSil asks first. The order matters: names are
// remembered and operands deleted while the module's rows still exist, then the module goes, then
// its slot is closed.
void _cl_oTumKonfig::cl_fSeciliModuluSil()
{
    const _cl_konfigslot *selected = cl_fRemovableSelection();
    if (!selected)
        return;
    QGraphicsScene *scene = sceneOf(cl_vKanvas);
    const int deleted = cl_vSeciliSlot;
    const _cl_konfigslot record = *selected;
    _clmodulbase *module = record.cl_oModul;
    cl_oRemovedNames.cl_fRemember(record.cl_vModel, deleted, module);
    module->cl_fBosSayfa();
    if (record.cl_oOge) {
        // removeItem hands the picture back to the caller, which then has to delete it.
        scene->removeItem(record.cl_oOge);
        delete record.cl_oOge;
    }

    // The operands the module declared leave the project with it; those of
    // its Ethernet tag tables stay. A row forgets each record as it goes, so
    // one held by two rows is deleted once.
    for (_cl_operandDataDeger *const *place : cl_fDeclaredOperandPlaces(module))
        if (*place)
            cl_vOperandManager->cl_fDeleteOperand((*place)->cl_vName);

    module->cl_fSil();
    cl_oSlotlar.remove(deleted);
    // Expansion slots stay without gaps. With slots 1 to 4 filled and 2 deleted, 3 moves to 2 and
    // 4 to 3, and the counter falls from 5 to 4. A deleted CPU leaves slot 0 empty and the
    // expansion modules where they are.
    if (deleted != 0) {
        // Going upwards, each move lands in a slot that was just vacated; going downwards would
        // overwrite modules not yet moved.
        for (int j = deleted + 1; j < cl_vSiradakiSlot; ++j)
            cl_fMoveToSlot(cl_oSlotlar.take(j), j - 1);
        --cl_vSiradakiSlot;
    }
    cl_vSeciliSlot = -1;
}

void _cl_oTumKonfig::cl_fClickModuklSil()
{
    const _cl_konfigslot *selected = cl_fRemovableSelection();
    if (!selected || !cl_fRemovalAgreed(*selected))
        return;
    cl_fSeciliModuluSil();
    emit cl_sCPUChanged(cl_fCPUTipKodu());
}

// Rows are searched as well as operands, because a row can bear a name whose operand has not been
// declared yet.
bool _cl_oTumKonfig::cl_fTagNameTaken(const QString &name) const
{
    if (cl_vOperandManager->cl_fFindOperand(name))
        return true;
    for (const _cl_konfigslot &record : cl_oSlotlar) {
        const _clmodulbase *module = record.cl_oModul;
        for (int i = 0; module && i < module->cl_vTagTabloSayisi && i < _clmodulbase::cl_vTagTabloKapasitesi;
             ++i) {
            const _cl_tagtablo *table = module->cl_vTagTablolari[i];
            for (int r = 0; table && r < _cl_tagtablo::cl_vSatirKapasitesi; ++r)
                if (table->cl_oSatirlar[r] && table->cl_oSatirlar[r]->cl_vAd == name)
                    return true;
        }
    }
    return false;
}

// The record comes by value, since the callers take it out of the map or overwrite its entry.
// Inserting replaces whatever the target slot held.
void _cl_oTumKonfig::cl_fMoveToSlot(_cl_konfigslot record, int slot)
{
    if (record.cl_oOge)
        record.cl_oOge->cl_fSlotNoAta(slot);
    if (record.cl_oModul)
        record.cl_oModul->cl_fSlotAta(slot);
    cl_oSlotlar.insert(slot, record);
}

// Both records are copied before the first move, which overwrites the entry of the target slot.
// The selection follows the moved module, so a repeated click moves it further.
void _cl_oTumKonfig::cl_fSwapSlots(int from, int to)
{
    const _cl_konfigslot moving = cl_oSlotlar.value(from);
    const _cl_konfigslot other = cl_oSlotlar.value(to);
    cl_fMoveToSlot(moving, to);
    cl_fMoveToSlot(other, from);
    cl_vSeciliSlot = to;
}

void _cl_oTumKonfig::cl_fClickModuklSaga()
{
    QGraphicsScene *scene = sceneOf(cl_vKanvas);
    const int s = cl_vSeciliSlot;
    // The counter minus one is the last filled slot: with the counter at 5, slot 4 stays and slot
    // 3 can go right. The CPU in slot 0 does not move.
    if (!scene || scene->selectedItems().isEmpty() || s == -1 || s == 0 || s >= cl_vSiradakiSlot - 1)
        return;
    cl_fSwapSlots(s, s + 1);
}

void _cl_oTumKonfig::cl_fClickModuklSola()
{
    QGraphicsScene *scene = sceneOf(cl_vKanvas);
    const int s = cl_vSeciliSlot;
    // Slot 1 cannot go left into the CPU's slot; the same test catches the CPU itself and -1,
    // which means no selection.
    if (!scene || scene->selectedItems().isEmpty() || s <= 1)
        return;
    cl_fSwapSlots(s, s - 1);
}

} // namespace lumera
