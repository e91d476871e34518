/*
 * Passes the watch tables' block between the project stream and its panel, turning a failed load
 * into a refusal reason.
 */
#include "ladder/editor/watchtablessection.h"

#include "link/watch/oprwatchtablo.h"

namespace lumera {

void _cl_watchTablesSection::cl_fSave(QDataStream &stream)
{
    cl_oPanel->cl_fSave(stream);
}

_cl_sectionRead _cl_watchTablesSection::cl_fLoad(QDataStream &stream)
{
    // Taken first, since the panel's read moves the stream on.
    const qint32 version = cl_fPeekVersion(stream);
    if (cl_oPanel->cl_fLoad(stream))
        return _cl_sectionRead::Read;
    return cl_fRefusal(version, _cl_oprwatch_tablo::cl_vBlockVersion);
}

} // namespace lumera
