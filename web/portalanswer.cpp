/*
 * Turns the portal's raw answers into a form token or a message for the user. postResult looks at
 * the transfer first, then at the refusals keywordMessage knows, then for the expected
 * confirmation; an empty result means success. Nothing is kept between calls.
 */
#include "web/portalanswer.h"

#include <QCoreApplication>
#include <QStringList>

namespace lumera::portalanswer {

QString formToken(const QByteArray &page, bool *complete)
{
    const QStringList pieces = QString::fromUtf8(page).split(QLatin1Char('"'));
    if (complete)
        *complete = pieces.size() >= 10;
    // The tenth piece is the text after the ninth quote. With fewer quotes value(9) gives an empty
    // text instead of failing.
    return pieces.value(9);
}

QString keywordMessage(const QString &body)
{
    // What the portal's keywords mean, in the user's language.
    static const struct
    {
        const char *keyword;
        const char *message;
    } keywords[] = {
        {"loginfail", QT_TRANSLATE_NOOP("lumera::cl_cUploader", "Server kullanıcı şifre hatalı!")},
        {"userfail", QT_TRANSLATE_NOOP("lumera::cl_cUploader", "Server kullanıcı adı hatalı!")},
        {"nop", QT_TRANSLATE_NOOP("lumera::cl_cUploader", "İç hata!")},
        {"noproject",
         QT_TRANSLATE_NOOP("lumera::cl_cUploader", "Proje anahtarı tanımlı değil/hatalı girilmiş!")},
        {"wrong owner", QT_TRANSLATE_NOOP("lumera::cl_cUploader", "Bu proje başka bir kullanıcıya ait!")},
    };
    QString message;
    // The last match wins, so the table order matters: "noproject" also contains "nop" and must
    // stand after it to give its own message.
    for (const auto &entry : keywords) {
        if (body.contains(QLatin1String(entry.keyword)))
            message = QCoreApplication::translate("lumera::cl_cUploader", entry.message);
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
