#include "web/portalanswer.h"

#include <QCoreApplication>
#include <QStringList>

namespace lumera::portalanswer {

QString formToken(const QByteArray &page, bool *complete)
{
    const QStringList pieces = QString::fromUtf8(page).split(QLatin1Char('"'));
    if (complete)
        *complete = pieces.size() >= 10;
    return pieces.value(9);
}

QString keywordMessage(const QString &body)
{
    // The portal's own words, shown as they are.
    static const struct
    {
        const char *keyword;
        const char *message;
    } keywords[] = {
        {"loginfail", "Server kullanıcı şifre hatalı!"},
        {"userfail", "Server kullanıcı adı hatalı!"},
        {"nop", "İç hata!"},
        {"noproject", "Proje anahtarı tanımlı değil/hatalı girilmiş!"},
        {"wrong owner", "Bu proje başka bir kullanıcıya ait!"},
    };
    QString message;
    for (const auto &entry : keywords) {
        if (body.contains(QLatin1String(entry.keyword)))
            message = QString::fromUtf8(entry.message);
    }
    return message;
}

QString postResult(const QByteArray &body, bool transferError, bool command)
{
    if (transferError)
        return QCoreApplication::translate("lumera::cl_cUploader", "Server dosya yükleme hatası!");
    const QString text = QString::fromUtf8(body);
    const QString message = keywordMessage(text);
    if (!message.isEmpty())
        return message;
    if (!text.contains(command ? QLatin1String("initok") : QLatin1String("uploadok")))
        return QCoreApplication::translate("lumera::cl_cUploader", "Server yüklemeyi onaylamadı!");
    return QString();
}

} // namespace lumera::portalanswer
