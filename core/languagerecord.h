#pragma once

#include <QString>

namespace lumera {

// One user-interface language of the general settings: its name, the code
// that names its folder of command pictures and icons, the warning shown when
// it is chosen, its translation file, its help file and its position in every
// per-language text series.
struct _cl_languageRecord
{
    QString cl_vName;
    QString cl_vLangCode;
    QString cl_vWarningMessage;
    QString cl_vSourceFilepath;
    QString cl_vHelpFile;
    int cl_vLangIndex = 0;
};

} // namespace lumera
