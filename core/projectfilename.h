#pragma once

#include "core/savefilename.h"

#include <QString>

namespace lumera {

// The project file a user named: "Aç" lists only ".zpr" files, so a name
// typed without that extension gets it; a name that has it stays as typed.
// Side files (the tag list, backups) are named from the result.
inline QString cl_fWithProjectSuffix(const QString &path)
{
    return cl_fWithFilterSuffix(path, QStringLiteral("(*.zpr)"));
}

} // namespace lumera
