/*
 * Each reason is filed twice, as a finding in the error list if there is one, and as text from
 * which the outcome is built.
 */
#include "ladder/editor/webexportrefusal.h"

namespace lumera {

void _cl_webExportRefusal::cl_fAdd(const QString &text, int kind, int first, int second,
                                   const QString &property)
{
    if (cl_vErrors)
        cl_vErrors->cl_fAddFinding(first, second, text, kind, _cl_errorList::SeverityError, property);
    // A repeated text still gets its own finding above, but is told just once.
    cl_fListed(text);
}

void _cl_webExportRefusal::cl_fListed(const QString &text)
{
    if (!cl_vReasons.contains(text))
        cl_vReasons.append(text);
}

QString _cl_webExportRefusal::cl_fOutcome(const QString &heading) const
{
    QStringList lines;
    if (!heading.isEmpty())
        lines << heading;
    lines += cl_vReasons.mid(0, cl_cReasonsTold);
    const int more = cl_vReasons.size() - cl_cReasonsTold;
    if (more > 0)
        lines << tr("…ve %n neden daha \"Bul\" listesinde.", nullptr, more);
    return lines.join(QLatin1Char('\n'));
}

} // namespace lumera
