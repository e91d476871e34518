/*
 * Both functions take the language from the shared cl_oGlobalEnv, one through its index, the other
 * through its record.
 */
#include "core/languagetext.h"

#include "core/globalenv.h"

#include <QLocale>

namespace lumera {

QString cl_fInCurrentLanguage(const QStringList &series)
{
    return series.value(cl_oGlobalEnv->cl_vLngIndex);
}

QString cl_fInCapitals(const QString &text)
{
    QString code = cl_oGlobalEnv->cl_fLanguageInEffect().cl_vLangCode;
    // Index 0 falls back to Turkish, any other to English.
    if (code.isEmpty())
        code = cl_oGlobalEnv->cl_vLngIndex == 0 ? QStringLiteral("tr") : QStringLiteral("en");
    return QLocale(code).toUpper(text);
}

} // namespace lumera
