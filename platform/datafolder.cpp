#include "platform/datafolder.h"

#include <QStandardPaths>

namespace lumera {

QString DataFolder::cl_fPath()
{
    // The user's data location itself, whatever the running program is
    // called: LumeraDesk, the launcher and the update program find one folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kybdata_hmi/");
}

} // namespace lumera
