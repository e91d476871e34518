// The editor's answers to the questions of the operand manager and the
// panels that only the pages, the configuration, the groups and the C
// programs can answer (is an operand used, may it go, what is a group), and
// what group and message renames and deletions do to operands and pages.
#include "ladder/editor/editor.h"

#include "core/bindinggroup.h"
#include "core/operandmanager.h"
#include "hardware/konfigplace.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/pid/pid_main_widget.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"

#include <QRegularExpression>
#include <QTimer>

namespace lumera {

namespace {

bool isGroupCommand(int index)
{
    return (index >= 74 && index <= 82) || (index >= 124 && index <= 126);
}

void forgetAddress(QMap<int, _cl_operandDataDeger *> &map, int address, const _cl_operandDataDeger *operand)
{
    // Only the operand's own entry goes; an address another record holds stays.
    if (map.value(address) == operand)
        map.remove(address);
}

} // namespace

void _cl_editor::cl_fTumLayerObjelerindenOperandSil(_cl_operandDataDeger *silinecekoperand)
{
    if (!silinecekoperand)
        return;
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            if (_cl_object *object = page->cl_fObject(n))
                object->cl_sDataPointerSilindi(silinecekoperand);
        }
    }
    // A call's parameter bound to it is left unbound, as a rung's slot is
    // left empty, and bound again when the operand comes back.
    for (_cl_bindingGroup *group : qAsConst(cl_vOperandManager->cl_vParamBindings)) {
        if (!group)
            continue;
        for (_cl_paramBinding &binding : group->cl_vBindings) {
            if (binding.cl_vOperand.isEmpty() || binding.cl_vOperand != silinecekoperand->cl_vName)
                continue;
            binding.cl_vLost = _cl_lostOperand::cl_fOf(silinecekoperand);
            binding.cl_vOperand.clear();
        }
    }
    const int address = silinecekoperand->cl_vModbusAddress;
    if (address == -1)
        return;
    if (silinecekoperand->cl_vSystemName.contains(QLatin1String("mem->IP["))) {
        forgetAddress(cl_vOperandManager->cl_oBitPool.cl_vInputMap, address, silinecekoperand);
    } else {
        forgetAddress(cl_vOperandManager->cl_oBitPool.cl_vOutputMap, address, silinecekoperand);
        forgetAddress(cl_vOperandManager->cl_oWordPool.cl_vOutputMap, address, silinecekoperand);
        forgetAddress(cl_vOperandManager->cl_oDWordPool.cl_vOutputMap, address, silinecekoperand);
    }
}

bool _cl_editor::cl_fOperandProjedeKullanilmismi(QString operandisim)
{
    cl_vBulIsaretli = true;
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            const _cl_object *object = page->cl_fObject(n);
            if (object && object->cl_fUsesOperand(operandisim, 0, true, false)) {
                cl_vOperandManager->cl_vProjedeVar = 1;
                return true;
            }
        }
    }
    if (!cl_oGroupSection->cl_fGroupsOfOperand(operandisim).isEmpty()) {
        cl_vOperandManager->cl_vProjedeVar = 1;
        return true;
    }
    // Every other place that holds it counts, as the count of uses counts it.
    const _cl_operandDataDeger *operand = cl_vOperandManager->cl_fFindOperand(operandisim);
    if (operand && cl_vOperandManager->cl_fTallyUses().cl_fOf(operand) > 0) {
        cl_vOperandManager->cl_vProjedeVar = 1;
        return true;
    }
    for (const _cl_projeOgesi *item : qAsConst(cl_vProjeOgeleri)) {
        // C is case-sensitive: "motor" in the code is not the operand Motor.
        if (item->cl_vTur == _cl_projeOgesi::CProgram && item->cl_oCProgram &&
            item->cl_oCProgram->cl_vKod.contains(operandisim)) {
            cl_vOperandManager->cl_vProjedeVar = 1;
            return true;
        }
    }
    cl_vOperandManager->cl_vProjedeVar = 0;
    return false;
}

QStringList _cl_editor::cl_fCProgramsNaming(const QString &operandName)
{
    QStringList names;
    if (operandName.isEmpty())
        return names;
    // The open program's text as typed is what the next build compiles.
    cl_fCProgramKaydet();
    const QRegularExpression identifier(QStringLiteral("(?<![A-Za-z0-9_])") +
                                        QRegularExpression::escape(operandName) +
                                        QStringLiteral("(?![A-Za-z0-9_])"));
    for (const _cl_cProgram *program : qAsConst(cl_vCProgramListesi))
        if (program && program->cl_vKod.contains(identifier))
            names << program->cl_vAd;
    return names;
}

void _cl_editor::cl_fOperandAdDegisecek(const QString &oldName, const QString &newName)
{
    const QPair<QString, QString> rename(oldName, newName);
    if (oldName == newName || rename == cl_vRenameWarned)
        return;
    const QStringList programs = cl_fCProgramsNaming(oldName);
    if (programs.isEmpty())
        return;
    cl_vRenameWarned = rename;
    // Both announcements of one rename come within one call of the renaming
    // view; a later rename of the same names is a new one.
    QTimer::singleShot(0, this, [this] { cl_vRenameWarned = {}; });
    emit cl_fUyar(tr("Operand C programında kullanılmış: %1. C programındaki \"%2\" adını \"%3\" olarak "
                     "değiştiriniz!")
                      .arg(programs.join(QStringLiteral(", ")), oldName, newName),
                  0);
}

void _cl_editor::cl_fTallyOperandUses(_cl_operandUses *uses)
{
    for (_cl_layer *page : qAsConst(cl_oLayerList))
        page->cl_fTallyUses(*uses);
    // A sub-program call copies its bound operands in and out.
    for (const _cl_bindingGroup *group : qAsConst(cl_vOperandManager->cl_vParamBindings))
        if (group)
            for (const _cl_paramBinding &binding : group->cl_vBindings)
                uses->cl_fAddName(binding.cl_vOperand);
}

void _cl_editor::cl_fPlacesRefusingType(_cl_operandDataDeger *operand, const QString &typeName,
                                        QStringList *places)
{
    for (_cl_layer *page : qAsConst(cl_oLayerList))
        page->cl_fPlacesRefusingType(operand, typeName, places);
}

void _cl_editor::cl_fTakeLostOperands()
{
    for (_cl_layer *page : qAsConst(cl_oLayerList))
        page->cl_fTakeLostOperands();
    for (_cl_bindingGroup *group : qAsConst(cl_vOperandManager->cl_vParamBindings)) {
        if (!group)
            continue;
        for (_cl_paramBinding &binding : group->cl_vBindings) {
            if (!binding.cl_vOperand.isEmpty() || binding.cl_vLost.cl_fIsEmpty() ||
                !binding.cl_vLost.cl_fMatches(cl_vOperandManager->cl_fFindOperand(binding.cl_vLost.cl_vName)))
                continue;
            binding.cl_vOperand = binding.cl_vLost.cl_vName;
            binding.cl_vLost = {};
        }
    }
}

void _cl_editor::cl_fOperandKonfigdeVarmi(QString oprad)
{
    cl_vOperandManager->cl_vKonfigdeVar = cl_oKonfig->cl_fOperandKonfigdeVarmi(oprad) ? 1 : 0;
}

void _cl_editor::cl_fOperandSilinecek(QString oprad)
{
    cl_vOperandManager->cl_vKonfigdeVar = cl_oKonfig->cl_fOperandKonfigdeVarmi(oprad) ? 1 : 0;
    if (cl_vOperandManager->cl_vKonfigdeVar != 0)
        return;
    if (const _cl_operandDataDeger *operand = cl_vOperandManager->cl_fFindOperand(oprad))
        cl_vOperandManager->cl_fFreeModbusAddressesOf(operand);
}

bool _cl_editor::cl_fOperandListStartLink()
{
    if (cl_fOnlineLinkToggle() && cl_vLinkModu == 2) {
        cl_vListeLinki = 1;
        cl_oOprTablo->cl_vLinkState = 2;
        return true;
    }
    return false;
}

void _cl_editor::cl_fOperandListStopLink()
{
    cl_vListeLinki = 0;
    cl_fLinkModeOff();
    cl_oOprTablo->cl_vLinkState = cl_vLinkModu;
}

void _cl_editor::cl_fKumeAdDegisti(QString eskiad, QString yeniad)
{
    cl_fUpdateKumeComboNames();
    cl_vOperandManager->cl_fRenameOwner(eskiad, yeniad);
}

void _cl_editor::cl_fKumeSilindi(QString kumead)
{
    cl_vOperandManager->cl_fDeleteOperandsOfOwner(kumead);
    const int position = cl_oGroupSection->cl_fGroupIndex(kumead);
    if (position < 0)
        return; // a group the page does not know: no reference can be after it
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            const _cl_object *object = page->cl_fObject(n);
            if (!object || !isGroupCommand(object->cl_vCommandIndex))
                continue;
            _cl_operandDataDeger *choice = object->cl_fOperand(0);
            if (!choice)
                continue;
            const int reference = choice->cl_vName.toInt(); // 0 when not a number
            if (reference > position)
                choice->cl_vName = QString::number(reference - 1);
        }
    }
}

void _cl_editor::cl_fKumeBilgiVer(QString kumead)
{
    const int position = cl_oGroupSection->cl_fGroupIndex(kumead);
    const _cl_groupInfo info = cl_oGroupSection->cl_fGroupInfo(kumead);
    cl_vOperandManager->cl_vKumeDegiskenAdi = info.cl_vVariableName;
    if (info.cl_vVariableName.isEmpty()) {
        cl_vOperandManager->cl_vKumeElemanSayisi = 0;
        return;
    }
    cl_vOperandManager->cl_vKumeElemanSayisi = info.cl_vMemberCount;
    cl_vOperandManager->cl_vKumeTipi = cl_oGroupSection->cl_fGroupTypeCode(position);
}

void _cl_editor::cl_fMesajAdDegisti(QString eskiad, QString yeniad)
{
    cl_fUpdateMesajComboNames();
    cl_vOperandManager->cl_fRenameOwner(eskiad, yeniad);
}

void _cl_editor::cl_fMesajSilindi(QString mesaj)
{
    cl_vOperandManager->cl_fDeleteOperandsOfOwner(mesaj);
}

void _cl_editor::cl_fMesajSayfasiAc(int page, int item)
{
    // A page deleted since the build leaves nothing to show.
    if (!cl_oMesajWidget || !cl_oMesajWidget->cl_fShowPage(page))
        return;
    emit cl_sMesajPenceresiAc();
    // The item the finding is about is chosen, its cells in the bar.
    if (item >= 0)
        if (_cl_mesaj_page *shown = cl_oMesajWidget->cl_vPages.value(page, nullptr))
            shown->cl_fComposer()->cl_fSelectItem(item);
}

void _cl_editor::cl_fLogHucresiAc(int row, int place)
{
    // The page keeps the place until its window has built its rows.
    if (!cl_oLogTab)
        return;
    cl_oLogTab->cl_fShowPlace(row, place);
    emit cl_sLogPenceresiAc();
}

void _cl_editor::cl_fPidHucresiAc(int block, int key, int column)
{
    // A block deleted since the build leaves nothing to show.
    _cl_pid_main_widget *panel = cl_fPidPanel();
    if (!panel || !panel->cl_fTab(block))
        return;
    emit cl_sPidPenceresiAc();
    panel->cl_fShowCell(block, key, column);
}

void _cl_editor::cl_fOperandHucresiAc(int slot, int column)
{
    // An operand deleted since the build leaves nothing to show.
    const _cl_operandDataDeger *operand =
        slot >= 0 && slot < cl_vOperandSlotCount ? cl_vOperandManager->cl_vSlots[slot] : nullptr;
    _cl_OprTabloWidget *page = cl_fOperandTablePage();
    if (!operand || !page)
        return;
    page->cl_fShowCell(operand->cl_vName, column);
    emit cl_sOperandPenceresiAc();
}

void _cl_editor::cl_fKumeHucresiAc(int group, int position)
{
    // A group deleted since the build leaves nothing to show.
    _cl_kume_widget *groups = cl_fKumeWidget();
    if (!groups || group < 0 || group >= groups->cl_vPages.size())
        return;
    groups->cl_fShowMember(group, position);
    emit cl_sKumePenceresiAc();
}

void _cl_editor::cl_fKonfigHucresiAc(int first, int row, int column)
{
    // A module removed since the build leaves nothing to show.
    const _cl_konfigPlace place = _cl_konfigPlace::cl_fFromEntry(first, row, column);
    if (!cl_oKonfig || !cl_oKonfig->cl_oSlotlar.value(place.cl_vSlot).cl_oModul)
        return;
    // The window opens on the CPU: the cell is shown once it is out.
    emit cl_sKonfigPenceresiAc();
    cl_oKonfig->cl_fShowCell(place);
}

} // namespace lumera
