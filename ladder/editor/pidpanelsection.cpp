/*
 * Adapts the PID panel to the project stream's section interface by forwarding each call to the
 * panel, which holds the data.
 */
#include "ladder/editor/pidpanelsection.h"

#include "link/pid/pid_main_widget.h"

namespace lumera {

void _cl_pidPanelSection::cl_fSave(QDataStream &stream)
{
    cl_oPanel->cl_fSave(stream);
}

_cl_sectionRead _cl_pidPanelSection::cl_fLoad(QDataStream &stream)
{
    // Peeked before the panel's read consumes it; after a refusal it tells a newer block
    // (NotSupported) from a damaged one.
    const qint32 version = cl_fPeekVersion(stream);
    if (cl_oPanel->cl_fLoad(stream))
        return _cl_sectionRead::Read;
    return cl_fRefusal(version, _cl_pid_main_widget::cl_vSectionVersion);
}

int _cl_pidPanelSection::cl_fPIDCount() const
{
    return cl_oPanel->cl_fPIDCount();
}

QString _cl_pidPanelSection::cl_fPIDName(int i) const
{
    return cl_oPanel->cl_fPIDName(i);
}

int _cl_pidPanelSection::cl_fPIDNumber(int i) const
{
    return cl_oPanel->cl_fPIDNumber(i);
}

bool _cl_pidPanelSection::cl_fLoadedAny() const
{
    return cl_oPanel->cl_vLoadedAny;
}

} // namespace lumera
