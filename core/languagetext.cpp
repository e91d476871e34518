#include "core/languagetext.h"

#include "core/globalenv.h"

namespace lumera {

QString cl_fInCurrentLanguage(const QStringList &series)
{
    return series.value(cl_oGlobalEnv->cl_vLngIndex);
}

} // namespace lumera
