#include "core/readcount.h"

namespace lumera {

QString _cl_readCount::cl_fText(Unit unit) const
{
    QString text;
    switch (unit) {
    case Records:
        text = tr("%1 kayıt okundu, %2 alındı, %3 alınmadı");
        break;
    case Rows:
        text = tr("%1 satır okundu, %2 alındı, %3 alınmadı");
        break;
    case Tags:
        text = tr("%1 etiket okundu, %2 alındı, %3 alınmadı");
        break;
    }
    return text.arg(cl_vRead).arg(cl_vTaken).arg(cl_vRefused);
}

QString _cl_readCount::cl_fSuffix(Unit unit) const
{
    return QStringLiteral(" (") + cl_fText(unit) + QLatin1Char(')');
}

QString _cl_readCount::cl_fCannotOpen(const QString &path, const QString &reason)
{
    const QString text = tr("Dosya açılamadı!") + QLatin1Char(' ') + path;
    return reason.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, reason);
}

QString _cl_readCount::cl_fHeadless(bool empty)
{
    return empty ? tr("dosya boş") : tr("dosya başı okunamıyor");
}

QString _cl_readCount::cl_fCutShort(int announced, int read)
{
    return tr("%1 kayıttan %2 tanesi okunabildi").arg(announced).arg(read);
}

} // namespace lumera
