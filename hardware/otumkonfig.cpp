/*
 * Answers questions about the configured modules and carries out the selection of a slot. The slot
 * records are the shared state: slot 0 holds the CPU, and the CPU getters fall back to a neutral
 * value when it is absent. Settings held in the CPU's tag tables are read by table index and row
 * through cl_fCpuTableText. cl_fModulSecildi opens a module's settings and marks its picture, and
 * for a CPU also restores the command groups; cl_fPencereUpdate runs it for slot 0 before setting
 * the model chooser.
 */
#include "hardware/otumkonfig.h"

#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "hardware/konfigkanvasport.h"
#include "hardware/modulbase.h"
#include "hardware/modulkatalogu.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QSignalBlocker>

namespace lumera {

_cl_oTumKonfig::_cl_oTumKonfig(_cl_operandManager *operandManager, QObject *parent)
    : QObject(parent),
      cl_vResimKlasoru(QCoreApplication::applicationDirPath() + QStringLiteral("/modulimajlar/")),
      cl_vModelListesi(modulkatalogu::modelListesi()), cl_vEtiketListesi(modulkatalogu::etiketListesi()),
      cl_vOperandManager(operandManager)
{
    connect(operandManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
            &_cl_oTumKonfig::cl_fOperandDeleting);
    connect(operandManager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
            &_cl_oTumKonfig::cl_fOperandRenaming);
}

// The module objects go with the configuration; their pictures belong to the
// canvas scene.
_cl_oTumKonfig::~_cl_oTumKonfig()
{
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar))
        delete record.cl_oModul;
}

void _cl_oTumKonfig::cl_fSetCanvas(_cl_konfigKanvasPort *canvas)
{
    // May be null: cl_fModulSecildi tests the canvas and its scene before using them.
    cl_vKanvas = canvas;
}

_clmodulbase *_cl_oTumKonfig::cl_fCpuModule() const
{
    // value() returns a default record when slot 0 is absent, so callers get a null module and
    // have to test for it.
    return cl_oSlotlar.value(0).cl_oModul;
}

int _cl_oTumKonfig::cl_fCPUTipKodu() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    // A missing CPU gives -1 because 0 is a real type code, that of the catalogue's "RZV" row.
    return cpu ? cpu->cl_vCPUTipKodu : -1;
}

QString _cl_oTumKonfig::cl_fCPUModelAdi() const
{
    return cl_oSlotlar.contains(0) ? cl_oSlotlar.value(0).cl_vModel : QString();
}

bool _cl_oTumKonfig::cl_fCPUBayrak() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    if (!cpu) {
        qCDebug(cl_vHardwareLog) << "dahili hata hmi bulunamadı!";
        return false;
    }
    return cpu->cl_vPanelBayragi;
}

bool _cl_oTumKonfig::cl_fCPUEkranVarmi() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu && cpu->cl_vSecimler[8] != 0;
}

quint8 _cl_oTumKonfig::cl_fCPUBayrak1() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cpu->cl_vCPUBayrak1 : 0;
}

quint8 _cl_oTumKonfig::cl_fCPUBayrak2() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cpu->cl_vCPUBayrak2 : 0;
}

quint8 _cl_oTumKonfig::cl_fCPUBayrak3() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cpu->cl_vCPUBayrak3 : 0;
}

QString _cl_oTumKonfig::cl_fCpuTableText(int tableIndex, int row) const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    if (!cpu || tableIndex < 0 || tableIndex >= _clmodulbase::cl_vTagTabloKapasitesi)
        return QString();
    const _cl_tagtablo *table = cpu->cl_vTagTablolari[tableIndex];
    // The row is checked against the capacity, not against cl_vSatirSayisi. A missing table or row
    // gives the same empty text as an empty cell, so callers can't tell them apart.
    if (!table || row < 0 || row >= _cl_tagtablo::cl_vSatirKapasitesi || !table->cl_oSatirlar[row])
        return QString();
    return table->cl_oSatirlar[row]->cl_vDeger;
}

int _cl_oTumKonfig::cl_fCpuTableInt(int tableIndex, int row) const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    // toInt gives 0 for text that is not a whole decimal number, so 0 can mean a stored zero, an
    // absent row or text such as "12 ms".
    return cpu ? cl_fCpuTableText(tableIndex, row).toInt(nullptr, 10) : 0;
}

int _cl_oTumKonfig::cl_fCpuNoktaSayisi(int tableIndex, const QString &image) const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    if (!cpu || tableIndex < 0 || tableIndex >= _clmodulbase::cl_vTagTabloKapasitesi)
        return 0;
    const _cl_tagtablo *table = cpu->cl_vTagTablolari[tableIndex];
    if (!table)
        return 0;
    // A point is a row addressed as an element of the image ("mem->IP[3]");
    // the count reaches to the highest such element.
    int count = 0;
    for (int row = 0; row < table->cl_vSatirSayisi && row < _cl_tagtablo::cl_vSatirKapasitesi; ++row) {
        const _cl_tagitem *item = table->cl_oSatirlar[row];
        if (!item || !item->cl_vCIfade.startsWith(image) || !item->cl_vCIfade.endsWith(QLatin1Char(']')))
            continue;
        bool number = false;
        // The image must include the opening bracket. For "mem->IP[3]" and "mem->IP[", mid leaves
        // "3]" and chopped leaves "3", so the count becomes at least 4. Rows for elements 0 and 5
        // alone give 6, as gaps count too.
        const int index = item->cl_vCIfade.mid(image.size()).chopped(1).toInt(&number, 10);
        if (number && index >= 0)
            count = qMax(count, index + 1);
    }
    return count;
}

int _cl_oTumKonfig::cl_fCPUGirisSayisi() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cl_fCpuNoktaSayisi(cpu->cl_vDijitalGirisTablo, QStringLiteral("mem->IP[")) : 0;
}

int _cl_oTumKonfig::cl_fCPUCikisSayisi() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cl_fCpuNoktaSayisi(cpu->cl_vDijitalCikisTablo, QStringLiteral("mem->QP[")) : 0;
}

int _cl_oTumKonfig::cl_fCPUAyarDegeri() const
{
    const QString model = cl_fCPUModelAdi();
    // The row depends on the model: "RZV-496R" reads row 9, "RZV-396T" row 8 and other models,
    // such as "RZV-196R", row 7.
    const int row = model.contains(QLatin1String("496")) ? 9 : model.contains(QLatin1String("396")) ? 8 : 7;
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cl_fCpuTableInt(cpu->cl_vOzelAdresTablo, row) : 0;
}

int _cl_oTumKonfig::cl_fCPUAyarDegeri2() const
{
    // Only the 496 models differ here. Their row 7 is the one cl_fCPUAyarDegeri reads for other
    // models, so the two row choices have to be changed together.
    const int row = cl_fCPUModelAdi().contains(QLatin1String("496")) ? 7 : 6;
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cl_fCpuTableInt(cpu->cl_vOzelAdresTablo, row) : 0;
}

QString _cl_oTumKonfig::cl_fCPUSeciliAd() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cl_fCpuTableText(cpu->cl_vServerTablo, 0) : QString();
}

QString _cl_oTumKonfig::cl_fCPUSeciliAd2() const
{
    const _clmodulbase *cpu = cl_fCpuModule();
    return cpu ? cl_fCpuTableText(cpu->cl_vServerTablo, 1) : QString();
}

QString _cl_oTumKonfig::cl_fModulListesiMetni() const
{
    QString text;
    // The separator follows each label, the last one included: two modules A and B give "A , B ,
    // ".
    for (const _cl_konfigslot &record : cl_oSlotlar)
        if (record.cl_oModul)
            text += record.cl_oModul->cl_vModelEtiketi + QStringLiteral(" , ");
    return text;
}

void _cl_oTumKonfig::cl_fStilSayfasiAta(const QString &styleSheet)
{
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar))
        if (record.cl_oModul)
            record.cl_oModul->cl_vStilSayfasi = styleSheet;
    cl_vStilSayfasi = styleSheet;
}

void _cl_oTumKonfig::cl_fuyarmeg(QString text, int severity)
{
    emit cl_sUyarMesaj(text, severity);
}

void _cl_oTumKonfig::cl_fModulSecildi(int ModulSlotIndexNo)
{
    // An unknown slot returns before cl_vSeciliSlot changes, so the previous selection stays in
    // force.
    if (!cl_oSlotlar.contains(ModulSlotIndexNo))
        return;
    const _cl_konfigslot record = cl_oSlotlar.value(ModulSlotIndexNo);
    cl_vSeciliSlot = ModulSlotIndexNo;
    if (record.cl_oModul) {
        record.cl_oModul->cl_fBaslikSayfasi(cl_fPictureLabel(record.cl_vModel), cl_oAyarLayout);
        record.cl_oModul->cl_fVarsayilanBolum();
        if (record.cl_oModul->cl_vCPUIsareti)
            cl_fRestoreModuleGroups();
    }
    emit cl_sUpdateStyleSheets();
    // The old selection is cleared before the new picture is marked; in the reverse order the
    // clearing would undo the new mark.
    if (cl_vKanvas && cl_vKanvas->cl_fScene())
        cl_vKanvas->cl_fScene()->clearSelection();
    if (record.cl_oOge) {
        // Selected without a second selection report from the picture.
        const QSignalBlocker blocker(record.cl_oOge);
        record.cl_oOge->setSelected(true);
    }
}

void _cl_oTumKonfig::cl_fRestoreModuleGroups()
{
    // A reference to the operand manager's own list, so appending changes it directly. Groups
    // already present are skipped, which makes a repeated call harmless: with A enabled and
    // modules offering A and B, the first call appends B and the next appends nothing.
    QStringList &groups = cl_vOperandManager->cl_vEnabledTags;
    bool added = false;
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        if (!record.cl_oModul || record.cl_oModul->cl_vCPUIsareti)
            continue;
        for (const QString &group : qAsConst(record.cl_oModul->cl_vSunulanKomutGruplari))
            if (!groups.contains(group)) {
                groups.append(group);
                added = true;
            }
    }
    // The flag is touched only when a group was really added; otherwise it keeps its value.
    if (added)
        cl_vOperandManager->cl_vCpuConfigured = 1;
}

void _cl_oTumKonfig::cl_fPencereUpdate()
{
    // This has to come first: it sets cl_vSeciliSlot to 0 when that slot exists, and the lookup of
    // the picture below goes through cl_vSeciliSlot.
    cl_fModulSecildi(0);
    if (cl_oSlotlar.contains(0))
        if (_cl_modul *item = cl_oSlotlar.value(cl_vSeciliSlot).cl_oOge)
            item->cl_fSlotNoAta(0);
    // The window opens on the CPU: the chooser names the one in use, not
    // whatever entry it was left at (its first, in a project just read).
    const int cpu = cl_oSlotlar.contains(0) ? cl_vModelListesi.indexOf(cl_oSlotlar.value(0).cl_vModel) : -1;
    // The chooser is searched by catalogue name because its positions need not match those of the
    // model list. "RZV-296R" is at index 1 of the model list, and the label at index 1 is what
    // findText looks for. A model outside the list gives -1 and leaves the chooser as it is.
    if (cl_oModelCombo && cpu >= 0)
        cl_oModelCombo->setCurrentIndex(cl_oModelCombo->findText(cl_vEtiketListesi.at(cpu)));
    cl_fShowPendingCell();
}

} // namespace lumera
