#pragma once

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "messages/commitem.h"
#include "messages/mailmessagebox.h"
#include "messages/mailobject.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"
#include "tests/messages/messagesfixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace lumera::test {

// Gives an item of a composer another id (ids are random; goldens need fixed
// ones, and the code names each item by its id).
inline void setItemId(_cl_mesajWidget *composer, _commItem *item, const QString &id)
{
    composer->cl_vItems->remove(item->cl_vId);
    item->cl_vId = id;
    composer->cl_vItems->insert(id, item);
}

// The rows of the pages whose code is pinned by goldens: [fixed text
// "Pompa i,1"], [the Integer operand T1, signed, zero-filled to 3 digits],
// [control character 13], with the ids d1111111111, d2222222222, d3333333333.
inline void fillPumpRows(_cl_mesajWidget *composer)
{
    _commItem *text = composer->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("Pompa i,1"));
    _commItem *number = composer->cl_fAddSatr()->cl_fAppendOperandItem(QStringLiteral("T1"));
    number->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("numberFormat"), 0);
    number->cl_oProperties->cl_fSetValue(QStringLiteral("sifirDoldur"), QStringLiteral("1"));
    number->cl_oProperties->cl_fSetValue(QStringLiteral("tamsayiadet"), QStringLiteral("3"));
    number->cl_fPropertiesChangedFromBar();
    _commItem *control = composer->cl_fAddSatr()->cl_fAppendControlCharItem(13);
    setItemId(composer, text, QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
    setItemId(composer, number, QStringLiteral("{22222222-2222-2222-2222-222222222222}"));
    setItemId(composer, control, QStringLiteral("{33333333-3333-3333-3333-333333333333}"));
}

// A page of one of the routes with the pinned rows and the recipients,
// subject and mail settings the goldens were written for.
inline _cl_mesaj_page *routePage(_cl_operandManager *manager, const QString &route)
{
    auto *page = new _cl_mesaj_page(manager, 0);
    fillPumpRows(page->cl_fComposer());
    for (QString &recipient : page->cl_vRecipients)
        recipient.clear();
    if (route == QLatin1String("sms")) {
        page->cl_vChannel = 0;
        page->cl_vRecipients[0] = QStringLiteral("(532)123 45 67");
        page->cl_vSubject = QStringLiteral("Alarm 1");
    } else if (route == QLatin1String("email_service")) {
        page->cl_vChannel = 1;
        page->cl_vRecipients[0] = QStringLiteral("a@b.com");
        page->cl_vRecipients[2] = QStringLiteral("c@d.org");
        page->cl_vSubject = QStringLiteral("bilgi");
    } else if (route == QLatin1String("database")) {
        page->cl_vChannel = 2;
        page->cl_vRecipients[0] = QStringLiteral("T1");
        page->cl_vRecipients[1] = QStringLiteral("3F2A9B1C");
    } else if (route == QLatin1String("printer")) {
        page->cl_vChannel = 3;
    } else if (route == QLatin1String("email_account")) {
        page->cl_vChannel = 1;
        page->cl_vRecipients[0] = QStringLiteral("a@b.com");
        page->cl_vSubject = QStringLiteral("Alarm 1");
        cl_mailObject *mail = page->cl_oMailObject;
        mail->cl_vUseKybServer = false;
        mail->cl_vServer = QStringLiteral("smtp.example.com");
        mail->cl_vUser = QStringLiteral("plc@example.com");
        mail->cl_vPassword = QStringLiteral("gizli");
        mail->cl_vSender = QStringLiteral("plc@example.com");
        mail->cl_vPort = 587;
        mail->cl_vSecurity = 2;
    } else if (route == QLatin1String("telegram")) {
        page->cl_vChannel = 4;
        page->cl_vSubject = QStringLiteral("123456:ABC-def");
        page->cl_vRecipients[0] = QStringLiteral("11");
        page->cl_vRecipients[1] = QStringLiteral("-22");
    }
    page->cl_fUpdateUi();
    return page;
}

// The relay the general settings name, with the key, while a test runs.
struct RelaySetting
{
    explicit RelaySetting(const QString &address, const QString &key = QStringLiteral("Vab5870"))
    {
        cl_oGlobalEnv->cl_vMailRelayAddress = address;
        cl_oGlobalEnv->cl_vMailRelayKey = key;
    }
    ~RelaySetting()
    {
        cl_oGlobalEnv->cl_vMailRelayAddress.clear();
        cl_oGlobalEnv->cl_vMailRelayKey = QString::fromLatin1(_cl_globalEnv::cl_cDefaultMailRelayKey);
    }
    RelaySetting(const RelaySetting &) = delete;
    RelaySetting &operator=(const RelaySetting &) = delete;
};

// Records the message boxes of the mail settings instead of showing them.
struct BoxRecorder
{
    struct Box
    {
        _cl_mailMessageBox::Kind kind;
        QString title, text;
    };
    QList<Box> boxes;
    std::function<void(const Box &)> onBox;

    BoxRecorder()
    {
        _cl_mailMessageBox::cl_fSetShower(
            [this](QWidget *, _cl_mailMessageBox::Kind kind, const QString &title, const QString &text) {
                boxes.append({kind, title, text});
                if (onBox)
                    onBox(boxes.last());
            });
    }
    ~BoxRecorder() { _cl_mailMessageBox::cl_fSetShower({}); }
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    QStringList texts() const
    {
        QStringList out;
        for (const Box &box : boxes)
            out << box.title + QStringLiteral(": ") + box.text;
        return out;
    }
};

// The relay's own reading of D1: base64, then RC4 with the key, done by
// python3-cryptography (an implementation nobody here wrote; it takes keys
// of 5, 7, 8, 10, 16 ... bytes). Empty with `error` set when it cannot run.
inline QString decodeD1(const QString &d1, const QString &key, QString *error)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *error = QStringLiteral("python3 is missing");
        return QString();
    }
    const char *script = R"(import base64, sys, warnings
warnings.filterwarnings("ignore")
from cryptography.hazmat.primitives.ciphers import Cipher
try:
    from cryptography.hazmat.decrepit.ciphers.algorithms import ARC4
except ImportError:
    from cryptography.hazmat.primitives.ciphers.algorithms import ARC4
key = sys.argv[1].encode("latin-1")
data = base64.b64decode(sys.argv[2].replace("%2B", "+").replace("%2F", "/"), validate=True)
sys.stdout.buffer.write(Cipher(ARC4(key), mode=None).decryptor().update(data))
)";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), key, d1});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError());
        return QString();
    }
    return QString::fromLatin1(process.readAllStandardOutput());
}

} // namespace lumera::test
