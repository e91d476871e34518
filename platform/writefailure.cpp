/*
 * Joins the headline and the path as LandingPlace shows it, then adds a non-empty reason in
 * parentheses.
 */
#include "platform/writefailure.h"

#include "platform/landingplace.h"

namespace lumera {

QString WriteFailure::cl_fText(const QString &headline, const QString &path, const QString &reason)
{
    QString text = headline + QLatin1Char(' ') + LandingPlace::cl_fShown(path);
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    return text;
}

} // namespace lumera
