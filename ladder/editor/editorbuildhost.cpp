#include "ladder/editor/editorbuildhost.h"

#include "core/errorlist.h"
#include "ladder/editor/editor.h"
#include "link/deviceobject.h"

namespace lumera {

QList<_cl_layer *> _cl_editorBuildHost::cl_fBuildPages() const
{
    return cl_oEditor->cl_oLayerList;
}

_cl_operandManager *_cl_editorBuildHost::cl_fBuildOperandManager() const
{
    return cl_oEditor->cl_vOperandManager;
}

_cl_oTumKonfig *_cl_editorBuildHost::cl_fBuildKonfig() const
{
    return cl_oEditor->cl_oKonfig;
}

bool _cl_editorBuildHost::cl_fLinkedRevision(QString *revision) const
{
    const _cl_DeviceObject *device = cl_oEditor->cl_oLinkDevice;
    if (!device)
        return false;
    *revision = device->cl_vRevision;
    return true;
}

void _cl_editorBuildHost::cl_fStoreOpenCProgram()
{
    cl_oEditor->cl_fCProgramKaydet();
}

void _cl_editorBuildHost::cl_fClearFindList()
{
    cl_vFindings.clear();
    if (_cl_errorList *list = cl_oEditor->cl_fErrorList())
        list->cl_fClearitems();
}

void _cl_editorBuildHost::cl_fAddFindEntry(int page, int item, const QString &text, int kind)
{
    cl_vFindings.append({page, item, text, kind});
    if (_cl_errorList *list = cl_oEditor->cl_fErrorList())
        list->cl_fAddEntry(page, item, text, kind);
}

_cl_logtab *_cl_editorBuildHost::cl_fLogTab() const
{
    return cl_oEditor->cl_fLogTab();
}

_cl_kume_widget *_cl_editorBuildHost::cl_fKumeWidget() const
{
    return cl_oEditor->cl_fKumeWidget();
}

} // namespace lumera
