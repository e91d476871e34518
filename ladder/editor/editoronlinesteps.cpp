// Steps of the editor's online work told as they happen: the remote-access
// setting a download hands to the controller.
#include "ladder/editor/editor.h"

#include "core/errorlist.h"
#include "hardware/otumkonfig.h"
#include "link/deviceobject.h"
#include "link/views/plcinfo.h"

namespace lumera {

// ---- The remote-access setting ----------------------------------------------------------

void _cl_editor::cl_fSendServerSetting(_cl_DeviceObject *device)
{
    cl_vServerNotSent.clear();
    if (!device)
        return;
    QString why;
    if (device->cl_fSetServer(cl_oKonfig->cl_fCPUSeciliAd(), cl_oKonfig->cl_fCPUSeciliAd2(),
                              cl_oKonfig->cl_fCPUEkranVarmi(), &why) ||
        why.isEmpty())
        return;
    // The user gave a setting and the controller does not have it: said at
    // once, and beside the outcome, so the download never reads as if all of
    // it went.
    cl_vServerNotSent = tr("Uzak erişim ayarı PLC'ye yazılamadı: %1").arg(why);
    if (cl_oPlcInfo)
        cl_oPlcInfo->cl_fLogMessage(cl_vServerNotSent);
    if (_cl_errorList *errors = cl_fErrorList())
        errors->cl_fAddFinding(-1, 0, cl_vServerNotSent, _cl_errorList::KindText, _cl_errorList::SeverityWarning,
                               QString());
}

} // namespace lumera
