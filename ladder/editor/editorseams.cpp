// Slots and operations of the editor whose work belongs to other parts of the
// program: the toolbar, the PLC control frame and the windows call them
// already. Each part replaces its bodies here with its own (and moves them to
// its own file); until then they only say in the debug output that nothing
// was done.
#include "ladder/editor/editor.h"

#include <QDebug>

namespace lumera {

namespace {

void notYet(const char *what)
{
    qDebug().noquote() << QStringLiteral("_cl_editor:") << QString::fromLatin1(what)
                       << QStringLiteral("is not part of this build yet");
}

} // namespace

// ---- The controller link and its online operations fill these. ---------------------------

bool _cl_editor::cl_fOnlineLinkToggle()
{
    notYet("cl_fOnlineLinkToggle");
    return false;
}

void _cl_editor::cl_fOfflineSimulationToggle()
{
    notYet("cl_fOfflineSimulationToggle");
}

void _cl_editor::cl_fPLCBaglantisiniKes()
{
    notYet("cl_fPLCBaglantisiniKes");
}

void _cl_editor::cl_fStopClicked()
{
    notYet("cl_fStopClicked");
}

void _cl_editor::cl_fRunClicked()
{
    notYet("cl_fRunClicked");
}

void _cl_editor::cl_fLinkClicked()
{
    notYet("cl_fLinkClicked");
}

void _cl_editor::cl_fDownloadClicked()
{
    notYet("cl_fDownloadClicked");
}

void _cl_editor::cl_fUploadClicked()
{
    notYet("cl_fUploadClicked");
}

void _cl_editor::cl_fVerifyClicked()
{
    notYet("cl_fVerifyClicked");
}

void _cl_editor::cl_fPLCRUN()
{
    notYet("cl_fPLCRUN");
}

void _cl_editor::cl_fPLCDataGeldi()
{
    // The page shown is repainted with the new values once link mode is built.
}

void _cl_editor::cl_sEditorCihazStatusChanged(DeviceStatus DeviceDurum)
{
    Q_UNUSED(DeviceDurum);
}

void _cl_editor::cl_sEditorCihazOnlineStatusChanged(bool status)
{
    Q_UNUSED(status);
}

void _cl_editor::cl_sEditorCihazWQDStatusChanged(bool status)
{
    Q_UNUSED(status);
}

void _cl_editor::cl_fMemToFile(bool)
{
    notYet("cl_fMemToFile");
}

void _cl_editor::cl_fFileToMem(bool)
{
    notYet("cl_fFileToMem");
}

// ---- The watch tables fill this. -----------------------------------------------------------

void _cl_editor::cl_fOperandTransfer(_cl_operandDataDeger *transferopernad)
{
    Q_UNUSED(transferopernad);
    notYet("cl_fOperandTransfer");
}

// ---- The electrical drawings' printing fills these. ----------------------------------------

void _cl_editor::pdfelektrikbuttoncliked(bool)
{
    notYet("pdfelektrikbuttoncliked");
}

void _cl_editor::printerelektrikbuttonclikeed(bool)
{
    notYet("printerelektrikbuttonclikeed");
}

} // namespace lumera
