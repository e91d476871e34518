#include "ladder/editor/watchtablessection.h"

#include "link/watch/oprwatchtablo.h"

namespace lumera {

void _cl_watchTablesSection::cl_fSave(QDataStream &stream)
{
    cl_oPanel->cl_fSave(stream);
}

_cl_sectionRead _cl_watchTablesSection::cl_fLoad(QDataStream &stream)
{
    return cl_oPanel->cl_fLoad(stream) ? _cl_sectionRead::Read : _cl_sectionRead::Damaged;
}

} // namespace lumera
