/*
 * Words the outcome of a read for the user, from counts the caller has set beforehand; nothing
 * here checks that taken and refused add up to read.
 */
#include "core/readcount.h"

namespace lumera {

QString _cl_readCount::cl_fText(Unit unit) const
{
    // The count read names its unit, one or many.
    QString text;
    switch (unit) {
    case Records:
        text = tr("%n kayıt okundu, %1 alındı, %2 alınmadı", nullptr, cl_vRead);
        break;
    case Rows:
        text = tr("%n satır okundu, %1 alındı, %2 alınmadı", nullptr, cl_vRead);
        break;
    case Tags:
        text = tr("%n etiket okundu, %1 alındı, %2 alınmadı", nullptr, cl_vRead);
        break;
    }
    // tr has already put the read count in for %n, so 4, 3 and 1 give 4 read, 3 taken, 1 refused.
    return text.arg(cl_vTaken).arg(cl_vRefused);
}

QString _cl_readCount::cl_fSuffix(Unit unit) const
{
    return QStringLiteral(" (") + cl_fText(unit) + QLatin1Char(')');
}

QString _cl_readCount::cl_fCannotOpen(const QString &path, const QString &reason)
{
    const QString text = tr("Dosya açılamadı!") + QLatin1Char(' ') + path;
    // Both values go in with one arg call, so a "%2" inside the path stays as it is.
    return reason.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, reason);
}

QString _cl_readCount::cl_fHeadless(bool empty)
{
    return empty ? tr("dosya boş") : tr("dosya başı okunamıyor");
}

QString _cl_readCount::cl_fCutShort(int announced, int read)
{
    return tr("%n kayıttan %1 tanesi okunabildi", nullptr, announced).arg(read);
}

} // namespace lumera
