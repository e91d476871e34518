// The editor's live modes: the online link, in which the bound controller is
// polled for the values the views show, and the offline simulation, in which
// the editor itself exchanges the values with the PC simulator's variable
// block every 10 ms. The two exclude each other; cl_vLinkModu says which one
// is on (0 none, 1 simulation, 2 online link).
#include "ladder/editor/editor.h"

#include "app/widgets/butonformitem.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/statuslink.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/views/plcinfo.h"
#include "tables/oprtablowidget.h"
#include "web/websocketserver.h"

#include <QGraphicsProxyWidget>
#include <QProcess>
#include <QTimer>

namespace lumera {

void _cl_editor::cl_fSetLinkState(quint8 state)
{
    // The pages' outlines change before the mode does.
    if ((state != 0) != (cl_vLinkModu != 0)) {
        for (_cl_layer *page : qAsConst(cl_oLayerList))
            page->cl_fSetValueBoxesActive(state != 0);
    }
    const bool simulationStarts = state == 1 && cl_vLinkModu != 1;
    cl_vLinkModu = state;
    if (!cl_oWebSocketServer)
        return;
    cl_oWebSocketServer->cl_fSetLinkActive(state);
    // The simulation is what the web pages show: when this project (which has
    // web pages, or it has no server) has no port (another project's has
    // it), it tries again, and the user is told where they look when the
    // pages still get no values.
    if (simulationStarts && !cl_oWebSocketServer->cl_fTryListen())
        emit cl_fUyar(cl_fValueServerRefusal(), 1);
}

void _cl_editor::cl_fAnimateToolButton(const QString &tooltip, bool animated)
{
    if (_butonformitem *item = cl_vAracButonlari.value(tooltip))
        item->cl_fSetAnimated(animated);
}

// The size of each I/O image of the controller's variable block and the
// items of one online read, by CPU type: this project's.
void _cl_editor::cl_fPollGeometry()
{
    const int cpu = cl_oKonfig->cl_fCPUTipKodu();
    if (cpu == 0) {
        cl_vIOOffset = 280;
        cl_vQueryItemMax = 16;
    } else if (cpu >= 1 && cpu <= 6) {
        cl_vIOOffset = 32;
        cl_vQueryItemMax = 2;
    }
}

// ---- Online link -----------------------------------------------------------------------

void _cl_editor::cl_fLinkClicked()
{
    if (cl_vAliveMarker == cl_cAliveMarker)
        cl_fOnlineLinkToggle();
}

bool _cl_editor::cl_fOnlineLinkToggle(QString *refusal)
{
    if (cl_vLinkToggleBusy)
        return false;
    if (cl_vAliveMarker != cl_cAliveMarker) {
        cl_vLinkToggleBusy = false;
        return false;
    }
    // Told where the caller wants it: the message bar, or the caller's own
    // message (a value transfer names what it did not do).
    const auto refuse = [this, refusal](const QString &text) {
        if (refusal) {
            *refusal = text;
            if (cl_oPlcInfo)
                cl_oPlcInfo->cl_fLogMessage(text);
        } else {
            emit cl_fUyar(text, 1);
        }
    };
    if (!cl_fDeviceObject(false)) {
        refuse(tr("PLC'ye bağlantı yapınız.."));
        return false;
    }
    if (cl_vLinkModu == 1) {
        refuse(tr("Offline simulasyonu kapatınız!"));
        return false;
    }
    cl_vLinkToggleBusy = true;
    if (cl_vLinkModu == 2) {
        cl_fLinkModeOff();
        cl_vLinkToggleBusy = false;
        return false;
    }
    // The poll would take turns with the work that has the controller; a
    // controller that went is neither stopped nor running another program.
    if (cl_fRefusedAsBusy(cl_fDeviceObject(false), refusal) ||
        cl_fRefusedAsGone(cl_fDeviceObject(false), tr("Çevrimiçi bağlantı açılamadı: %1"), refusal)) {
        cl_vLinkToggleBusy = false;
        return false;
    }
    // The program is compared by building it again: while a build (this
    // project's or another's) has the compiler folder, the user is told
    // that, not that the programs differ.
    if (cl_fChecksProgram() && cl_oPipeline->cl_fRefuseWhileRunning()) {
        cl_vLinkToggleBusy = false;
        return false;
    }
    QPointer<_cl_editor> alive(this);
    QString unknownWhy;
    const ProgramMatch match = cl_fProgramMatchesPLC(&unknownWhy);
    if (!alive)
        return false;
    // With the project's check off the link goes on unchecked: the live
    // values are read by address whatever program runs.
    if (match != ProgramMatch::Matches && match != ProgramMatch::NotChecked) {
        cl_vLinkToggleBusy = false;
        if (cl_oFindList)
            cl_oFindList->cl_fClearitems();
        // A checksum not had is told as such: the controller may well run
        // this program, and a download is no answer to a silent console.
        if (match == ProgramMatch::Unknown)
            refuse(tr("Link açılamadı, program karşılaştırılamadı:") + QLatin1Char(' ') + unknownWhy);
        else
            refuse(tr("Program PLC'de çalışan ile uyuşmuyor, önce programı yükleyiniz.."));
        return false;
    }
    if (!cl_oPlcInfo || cl_oPlcInfo->cl_fState() != 1) {
        cl_vLinkToggleBusy = false;
        refuse(tr("PLC Stop konumunda. Önce Programı çalıştırınız.."));
        return false;
    }
    cl_fLinkModeOn(false);
    cl_vLinkToggleBusy = false;
    return cl_vLinkModu == 2;
}

void _cl_editor::cl_fLinkModeOn(bool keepFrameHidden)
{
    cl_fPollGeometry();
    _cl_DeviceObject *device = cl_fDeviceObject(false);
    if (!device) {
        emit cl_fUyar(tr("Öncelikle PLC cihazı bağlantı sağlayınız!"), 1);
        return;
    }
    if (cl_vLinkModu == 2)
        return;
    // Every operand gets its place in the variable block the controller runs.
    cl_oCodeGen->cl_fUpdateMainPLCDegiskenler();
    device->cl_oOperandManager = cl_vOperandManager;
    device->cl_vIOOffset = cl_vIOOffset;
    device->cl_vQueryItemMax = cl_vQueryItemMax;
    // Link mode is on only while the controller is read: a device that
    // cannot be polled now leaves it off, rather than "Link Aktif" over
    // values that never come.
    if (!device->cl_fSetLink(true)) {
        emit cl_fUyar(tr("PLC'ye bağlantı yapınız.."), 1);
        return;
    }
    cl_fSetLinkState(2);
    if (cl_oCKodEditor)
        cl_oCKodEditor->cl_fSetReadOnly(true);
    viewport()->update();
    emit cl_vOperandManager->cl_fOnlineSimulasyonSet(true);
    // The operand page shows the live values whoever switched the link on,
    // and stops the link before a structural edit.
    if (cl_oOprTablo)
        cl_oOprTablo->cl_fLinkStarted();
    if (!keepFrameHidden)
        cl_fSlideOverView(cl_oStatusLink);
    cl_fAnimateToolButton(tr("Çevrimiçi bağlantı"), true);
}

void _cl_editor::cl_fLinkModeOff()
{
    cl_fSetLinkState(0);
    if (cl_oCKodEditor)
        cl_oCKodEditor->cl_fSetReadOnly(false);
    // Another project linked to the same controller may have its link on:
    // only the poll of this project's operands ends.
    _cl_DeviceObject *device = cl_fDeviceObject(false);
    if (device && device->cl_oOperandManager == cl_vOperandManager)
        device->cl_fSetLink(false);
    emit cl_vOperandManager->cl_fOnlineSimulasyonSet(false);
    if (cl_oOprTablo)
        cl_oOprTablo->cl_fLinkEnded();
    if (cl_oAktifLayer && cl_oAktifLayer->cl_vForceMenuProxy)
        cl_oAktifLayer->cl_vForceMenuProxy->hide();
    cl_fAnimateToolButton(tr("Çevrimiçi bağlantı"), false);
    // Only a frame that is in view slides out.
    if (cl_oStatusLink && !cl_oStatusLink->isHidden() &&
        cl_oStatusLink->x() < cl_oStatusLink->parentWidget()->width())
        cl_fSmallWindowSlideOut(cl_oStatusLink);
    cl_fLinkStop();
}

void _cl_editor::cl_fLinkStop()
{
    cl_fAnimateToolButton(tr("Çevrimdışı simülasyon"), false);
    emit cl_vOperandManager->cl_fOnlineSimulasyonSet(false);
    // The state goes first: the simulator's end is then no fault of the program.
    cl_fSetLinkState(0);
    if (cl_oCKodEditor)
        cl_oCKodEditor->cl_fSetReadOnly(false);
    cl_oSimulationTimer->stop();
    if (cl_oSimulatorProcess && cl_oSimulatorProcess->state() != QProcess::NotRunning)
        cl_oSimulatorProcess->close();
    if (cl_oAktifLayer && cl_oAktifLayer->cl_vForceMenuProxy)
        cl_oAktifLayer->cl_vForceMenuProxy->hide();
}

void _cl_editor::cl_fGrafWatchLinkEmir(bool on)
{
    if (on)
        cl_fLinkModeOn(true);
    else
        cl_fLinkModeOff();
}

// ---- Offline simulation ------------------------------------------------------------------

void _cl_editor::cl_fOfflineSimulationToggle()
{
    if (cl_vLinkModu == 2) {
        emit cl_fUyar(tr("Online link modunu kapatınız.."), 1);
        return;
    }
    cl_vDownloadBuild = false;
    const int queryItems = cl_vQueryItemMax;
    cl_fPollGeometry();
    cl_vQueryItemMax = queryItems; // the simulation asks nobody
    if (cl_vLinkModu == 0) {
        cl_oSimBlock.cl_fClear();
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
            _cl_operandDataDeger *operand = cl_vOperandManager->cl_vSlots[slot];
            if (!operand)
                continue;
            operand->cl_vLinkRequest = 0;
            operand->cl_vWriteRequest = false;
            operand->cl_vWritePending = false;
            operand->cl_vForce0Clear = false;
            operand->cl_vForce0Set = false;
            operand->cl_vForce1Set = false;
            operand->cl_vForce1Clear = false;
            operand->cl_vLiveValue.clear();
            operand->cl_vForce0Text.clear();
            operand->cl_vForce1Text.clear();
        }
        QPointer<_cl_editor> alive(this);
        cl_fCompileSimulator();
        if (!alive)
            return;
    } else if (cl_vLinkModu == 1) {
        cl_fLinkStop();
    }
    if (cl_vLinkModu == 1) {
        emit cl_vOperandManager->cl_fOnlineSimulasyonSet(true);
        cl_fAnimateToolButton(tr("Çevrimdışı simülasyon"), true);
    }
    viewport()->update();
}

void _cl_editor::enginetimerok()
{
    const int io = cl_vIOOffset;
    cl_oSimBlock.cl_fTick(cl_vOperandManager, io);
    viewport()->update();
    if (cl_vEmitValueUpdates)
        emit cl_vOperandManager->cl_fLinkValuesUpdate();
    if (++cl_vSimTickCount >= 20) {
        // The reference integer of the variable block goes back to 0 every 200 ms.
        cl_oSimBlock.cl_fWriteReference(io);
        cl_vSimTickCount = 0;
    }
}

QString _cl_editor::cl_fSimReadValue(int offset, const QString &typeName) const
{
    return cl_oSimBlock.cl_fSimReadValue(offset, typeName);
}

void _cl_editor::cl_fSimWriteValue(int offset, const QString &typeName, const QString &text)
{
    cl_oSimBlock.cl_fSimWriteValue(offset, typeName, text);
}

} // namespace lumera
