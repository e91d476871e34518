// The mail relay: the D1 field, the relay client against a TLS stand-in of
// the relay on loopback, and the SMTP settings with their test mail.
#include "core/globalenv.h"
#include "core/refusedmark.h"
#include "messages/callapi.h"
#include "messages/smtpsetting.h"
#include "messages/smtptestprogress.h"
#include "tests/app/httpstub.h"
#include "tests/messages/pagefixture.h"
#include "tests/support/testca.h"
#include "tests/support/testenvironment.h"

#include "ui_smtpsetting.h"
#include "ui_smtptestprogress.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSslConfiguration>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// The parts of a multipart form body: the name in its content disposition,
// all its header lines, and its content.
struct Part
{
    // Stays empty when the first header line holds no name attribute, so a part without a name
    // still appears in the list.
    QString name;
    QList<QByteArray> headers;
    QByteArray content;
};

// Splits the body in two passes: first it cuts the bytes between boundary lines into chunks, then
// it parts each chunk into header lines and content. A request whose content type names no
// boundary gives an empty list, so callers compare the number of parts before they index into
// them.
QList<Part> formParts(const HttpStub::Request &request)
{
    QList<Part> parts;
    const QByteArray type = request.headers.value("content-type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return parts;
    // The 9 is the length of "boundary=". Everything after it is taken, so the boundary has to be
    // the last parameter of the content type.
    QByteArray boundary = type.mid(at + 9);
    // A quoted boundary loses its first and last character, since the quotes belong to the header
    // and do not occur in the body.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    // In the body each boundary is led by two dashes; the one that closes the form has two more
    // behind it.
    const QByteArray delimiter = "--" + boundary;
    QList<QByteArray> chunks;
    int from = request.body.indexOf(delimiter);
    while (from >= 0) {
        const int start = from + delimiter.size();
        // Two dashes right after the delimiter mark the end of the form, so no further part begins
        // here.
        if (request.body.mid(start, 2) == "--")
            break;
        // Without another delimiter the part is unfinished, as in a body cut short, and it is left
        // out rather than returned with half its content.
        const int next = request.body.indexOf(delimiter, start);
        if (next < 0)
            break;
        // With start at 10 and next at 50 this takes 36 bytes from 12 to 47: bytes 10 and 11 are
        // the line break after the delimiter, 48 and 49 the one before the next. Content that
        // itself ends in a line break keeps it.
        chunks << request.body.mid(start + 2, next - start - 4); // between the CRLFs around it
        from = next;
    }
    for (const QByteArray &chunk : qAsConst(chunks)) {
        Part part;
        // An empty line parts headers from content. The four bytes of the two line breaks are
        // skipped below, and the content is kept byte for byte, which the Latin-1 comparisons rely
        // on.
        const int end = chunk.indexOf("\r\n\r\n");
        part.headers = chunk.left(end).split('\n');
        // Splitting at the line feed leaves a carriage return at the end of a line; trimming takes
        // it off, so that headers can be compared whole.
        for (QByteArray &line : part.headers)
            line = line.trimmed();
        part.content = chunk.mid(end + 4);
        // The name is looked for in the first header line alone. value(0) gives an empty array for
        // an empty list, and the const reference keeps the returned temporary alive to the end of
        // the loop body.
        const QByteArray &first = part.headers.value(0);
        // The 6 used below is the length of the searched text. In Content-Disposition: form-data;
        // name="D1" it is found at 32, the value starts at 38 and the closing quote is at 40, so
        // 40 - 32 - 6 gives the two characters D1.
        const int name = first.indexOf("name=\"");
        if (name >= 0)
            part.name = QString::fromLatin1(first.mid(name + 6, first.indexOf('"', name + 6) - name - 6));
        parts << part;
    }
    return parts;
}

using Results = QList<QPair<bool, QString>>;

// A step interval no test waits out.
constexpr int kNoSteps = 3600000;

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data where there is one. The tests share the certificates and two settings made through
// static functions, the client's TLS configuration and the progress step interval. A test that
// changes either has to put it back, or the tests after it run under other conditions.
class TestMail : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test; a failure in here keeps the tests from running at all. The
    // certificates come first because trustTheTestAuthority() reads the authority from them.
    void initTestCase()
    {
        cl_vCertificates = std::make_unique<TestCertificates>(cl_vFolder.filePath(QStringLiteral("tls")));
        QVERIFY2(cl_vCertificates->valid(), qPrintable(cl_vCertificates->error));
        trustTheTestAuthority();
        // The progress steps come only where a test counts them.
        smtptestprogress::cl_fSetStepInterval(kNoSteps);
    }

    // The TLS configuration and the step interval were set through static functions and belong to
    // no single object, so they are put back here and not by a destructor.
    void cleanupTestCase()
    {
        cl_CallApi::cl_fResetSslConfiguration();
        smtptestprogress::cl_fSetStepInterval(0);
    }

    // The cipher column is upper-case hexadecimal text, not raw bytes; the test converts in both
    // directions.
    void rc4KnownAnswers_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("Key") << QByteArray("Key") << QByteArray("Plaintext")
                             << QByteArray("BBF316E8D940AF0AD3");
        QTest::newRow("Wiki") << QByteArray("Wiki") << QByteArray("pedia") << QByteArray("1021BF0420");
        QTest::newRow("Secret") << QByteArray("Secret") << QByteArray("Attack at dawn")
                                << QByteArray("45A01F645FC35B383552544B9BF5");
    }

    // RC4 combines the data with a key stream by exclusive or, so the same call enciphers and
    // deciphers. The second comparison feeds the expected cipher back in and must give the plain
    // text, which also shows that no stream state is carried over from the first call.
    void rc4KnownAnswers()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);
        QCOMPARE(cl_mailObject::cl_fRc4(key, plain).toHex().toUpper(), cipher);
        QCOMPARE(cl_mailObject::cl_fRc4(key, QByteArray::fromHex(cipher)), plain);
    }

    // Pins the exact text that is enciphered into D1. Each value, the last one included, is
    // followed by ~|~|, and an empty value still leaves its separator, so a value keeps its place
    // by count alone. Adding, dropping or moving a field shifts everything behind it.
    void composedTexts()
    {
        cl_mailObject fresh;
        QCOMPARE(fresh.cl_fCompose(cl_mailObject::cl_cEmail),
                 QStringLiteral("~|~|~|~|~|~|465~|~|1~|~|1~|~|~|~|~|~|~|~|~|~|~|~|"));
        // The telegram form begins with a fixed word and the subject and has no account fields.
        // Two recipients of five are set, so three empty places follow 22.
        cl_mailObject telegram;
        telegram.cl_vSubject = QStringLiteral("T");
        telegram.cl_vRecipients[0] = QStringLiteral("11");
        telegram.cl_vRecipients[1] = QStringLiteral("22");
        QCOMPARE(telegram.cl_fCompose(cl_mailObject::cl_cTelegram),
                 QStringLiteral("TypeTlgram~|~|T~|~|11~|~|22~|~|~|~|~|~|~|~|"));
        // The e-mail form runs server, user, password, port, security, a 1, then the five
        // recipients. The sender is set here to show that it does not get into the text.
        cl_mailObject account;
        account.cl_vServer = QStringLiteral("smtp.example.com");
        account.cl_vUser = QStringLiteral("u");
        account.cl_vPassword = QStringLiteral("p");
        account.cl_vSender = QStringLiteral("not@in.text");
        account.cl_vPort = 587;
        account.cl_vSecurity = 3;
        // Index 4 is the last recipient place. The four empty ones before it must still be
        // written, or the address would move up to the first place.
        account.cl_vRecipients[4] = QStringLiteral("e@f.gh");
        QCOMPARE(account.cl_fCompose(cl_mailObject::cl_cEmail),
                 QStringLiteral("smtp.example.com~|~|u~|~|p~|~|587~|~|3~|~|1~|~|~|~|~|~|~|~|~|~|e@f.gh~|~|"));
    }

    // D1 is enciphered with the key of the general settings, which the relay
    // decodes with; escaped it carries "+" and "/" as %2B and %2F.
    void d1DecodesWithTheSettingsKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("shipped key") << "Vab5870";
        QTest::newRow("another key") << "Anahtar9";
    }

    // Enciphers a mail with the key of the settings and deciphers it with the same key given
    // directly. Two rows with different keys show that the key is really taken from the settings
    // and is not fixed in the code.
    void d1DecodesWithTheSettingsKey()
    {
        QFETCH(QString, key);
        // cl_fEncode() is given no key, so the setting has to stand before the first call. The
        // relay address plays no part here and stays empty.
        RelaySetting relay(QString(), key);
        cl_mailObject mail;
        mail.cl_vServer = QStringLiteral("smtp.example.com");
        // The password itself holds the characters that matter in escaping, so the round trip also
        // shows that they come back unchanged from within the plain text.
        mail.cl_vPassword = QStringLiteral("gizli+/=");
        // Search a text whose enciphered form holds both "+" and "/".
        QString escaped, plain;
        // Whether a cipher text holds "+" and "/" depends on the input, so user names are tried
        // until one gives both. The break leaves that name in the mail object, and cl_fCompose()
        // further down therefore builds the text that was enciphered.
        for (int n = 0; n < 500; ++n) {
            mail.cl_vUser = QStringLiteral("kullanici%1").arg(n);
            plain = mail.cl_fEncode(false, cl_mailObject::cl_cEmail);
            if (plain.contains(QLatin1Char('+')) && plain.contains(QLatin1Char('/'))) {
                escaped = mail.cl_fEncode(true, cl_mailObject::cl_cEmail);
                break;
            }
        }
        // If none of the 500 names gave both characters, the test fails here instead of passing
        // without having checked any escaping.
        QVERIFY(!escaped.isEmpty());
        QVERIFY(!escaped.contains(QLatin1Char('+')) && !escaped.contains(QLatin1Char('/')));
        // replace() changes the string it is called on, so it works on a copy. The comparison also
        // shows that nothing but these two characters is escaped; an "=" at the end, for one,
        // would have to stay as it is.
        QCOMPARE(escaped, QString(plain)
                              .replace(QLatin1Char('+'), QStringLiteral("%2B"))
                              .replace(QLatin1Char('/'), QStringLiteral("%2F")));
        QString error;
        QCOMPARE(decodeD1(escaped, key, &error), mail.cl_fCompose(cl_mailObject::cl_cEmail));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // An empty url and host stand for an address that is not usable, whether it is missing or
    // refused. In the other rows sendmail is added to the path given.
    void relayAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");
        QTest::newRow("not set") << ""
                                 << ""
                                 << "";
        QTest::newRow("bare host is https") << "relay.example.invalid"
                                            << "https://relay.example.invalid/sendmail"
                                            << "relay.example.invalid";
        // The slash at the end of the address must not be doubled: /api/ becomes /api/sendmail.
        // The host text keeps the port when one is given, but not the path.
        QTest::newRow("port and path") << "https://relay.example.invalid:8443/api/"
                                       << "https://relay.example.invalid:8443/api/sendmail"
                                       << "relay.example.invalid:8443";
        QTest::newRow("plain http when named") << "http://127.0.0.5:8080"
                                               << "http://127.0.0.5:8080/sendmail"
                                               << "127.0.0.5:8080";
        // The brackets have to stay in the host text, as without them the colons of the address
        // could not be told from the one before the port.
        QTest::newRow("IPv6") << "https://[::1]:4443"
                              << "https://[::1]:4443/sendmail"
                              << "[::1]:4443";
        QTest::newRow("other scheme refused") << "ftp://relay.example.invalid"
                                              << ""
                                              << "";
    }

    // Both functions are static and take no address, so the setting object must exist before they
    // are asked. QTEST compares with the named column of the current row, which is why these two
    // are not fetched.
    void relayAddresses()
    {
        QFETCH(QString, address);
        RelaySetting relay(address);
        QTEST(cl_CallApi::cl_fRelayUrl().toString(), "url");
        QTEST(cl_CallApi::cl_fRelayHost(), "host");
    }

    // Expected results are the signals in the order they come. An empty list means that the client
    // stays silent, not that it reports a failure.
    void relayReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Results>("results");
        QTest::newRow("sent") << 200 << QByteArray("KYB 2") << Results{{true, "Mail başarı ile gönderildi."}};
        // The code is found in the midst of markup, so the reply need not consist of the code
        // alone.
        QTest::newRow("server not found")
            << 200 << QByteArray("<b>KYB 7</b>") << Results{{false, "Mail server bulunamadı!"}};
        // The body names 9 before 2, yet the result for 2 is expected first: the order follows the
        // client's own list of codes, not their position in the reply. Both are reported, a
        // success next to a failure.
        QTest::newRow("two codes in table order")
            << 200 << QByteArray("KYB 9 then KYB 2")
            << Results{{true, "Mail başarı ile gönderildi."},
                       {false, "Mail server yetki hatası (Kullanıcı adı veya şifre hatalı!"}};
        QTest::newRow("no code") << 200 << QByteArray("OK") << Results{};
        // The same body as in the first row, so it is the status alone that keeps the success from
        // being reported.
        QTest::newRow("error status") << 500 << QByteArray("KYB 2") << Results{};
        QTest::newRow("codes are case-sensitive") << 200 << QByteArray("kyb 2") << Results{};
    }

    void relayReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        // The lambda holds references to the fetched values. They live as long as the test
        // function, and the handler is called during the post below.
        relay.handler = [&](const HttpStub::Request &) {
            HttpStub::Response response;
            response.status = status;
            response.body = body;
            return response;
        };
        RelaySetting setting(relay.base());
        cl_mailObject mail;
        cl_CallApi client(&mail);
        Results results;
        // Connected before the post, because the signal comes while cl_fPost() is still running.
        connect(&client, &cl_CallApi::cl_sSonuc, this, [&results](bool ok, const QString &text) {
            results.append({ok, text});
        });
        // True is expected in every row, the one with status 500 included: it tells that a request
        // was made, not that the mail went out. Since the call returns after the request has
        // ended, the results can be compared straight away.
        QVERIFY(client.cl_fPost());
        QCOMPARE(relay.requests.size(), 1);
        QTEST(results, "results");
    }

    // The request: a POST to /sendmail over TLS with three form parts, each
    // with its content disposition alone; D1 decodes to the settings, D2 and
    // D3 are the subject and text as Latin-1 bytes.
    void theRequestCarriesTheThreeFields()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        relay.handler = [](const HttpStub::Request &) {
            return HttpStub::Response{200, "KYB 2", "text/plain"};
        };
        // A path and a key of its own, so that the target and the deciphering below can succeed
        // only if the client takes both from this setting.
        RelaySetting setting(relay.base() + QStringLiteral("/relay"), QStringLiteral("Gizli12"));
        cl_mailObject mail;
        mail.cl_vServer = QStringLiteral("smtp.example.com");
        mail.cl_vUser = QStringLiteral("plc@example.com");
        mail.cl_vPassword = QStringLiteral("çok gizli");
        mail.cl_vRecipients[0] = QStringLiteral("a@b.com");
        mail.cl_vSubject = QStringLiteral("Ölçüm");
        // The two dotless letters of the first word have no place in Latin-1, while the ü of the
        // second has. The subject above lies wholly within Latin-1 and must come through without
        // loss.
        mail.cl_vText = QStringLiteral("Sıcaklık yüksek");
        cl_CallApi client(&mail);
        QVERIFY(client.cl_fPost());
        QCOMPARE(relay.requests.size(), 1);
        const HttpStub::Request &request = relay.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/relay/sendmail"));
        QVERIFY(request.headers.value("content-type").startsWith("multipart/form-data"));
        const QList<Part> parts = formParts(request);
        QCOMPARE(parts.size(), 3);
        QStringList names;
        for (const Part &part : parts) {
            names << part.name;
            // One header line and no more: a content type or length added to a part would fail
            // here.
            QCOMPARE(part.headers.size(), 1);
            QCOMPARE(part.headers.first(),
                     QByteArray("Content-Disposition: form-data; name=\"") + part.name.toLatin1() + '"');
        }
        QCOMPARE(names, (QStringList{"D1", "D2", "D3"}));
        QString error;
        // The key given to the decoder is the one of this test's setting, and the outcome is
        // compared with the text the mail object composes itself.
        const QString settings =
            decodeD1(QString::fromLatin1(parts.at(0).content), QStringLiteral("Gizli12"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(settings, mail.cl_fCompose(cl_mailObject::cl_cEmail));
        QCOMPARE(parts.at(1).content, QStringLiteral("Ölçüm").toLatin1());
        // Letters outside Latin-1 travel as "?", as the relay has always taken them.
        QCOMPARE(parts.at(2).content, QByteArray("S?cakl?k y\xfcksek"));
    }

    // Certificates are checked: a relay whose authority the client does not
    // trust gets no request, and nothing is reported.
    void anUntrustedRelayGetsNothing()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        RelaySetting setting(relay.base());
        // Takes away the trust in the test authority, while the relay goes on showing a
        // certificate signed by it.
        cl_CallApi::cl_fResetSslConfiguration();
        cl_mailObject mail;
        cl_CallApi client(&mail);
        QSignalSpy results(&client, &cl_CallApi::cl_sSonuc);
        // The post still returns true, as it was started; the refusal shows in the request that
        // did not reach the relay and in the missing signal.
        QVERIFY(client.cl_fPost());
        // Trust is restored before the two comparisons, because a failed comparison leaves the
        // function at once and the later tests would then have their relays refused.
        trustTheTestAuthority();
        QCOMPARE(relay.requests.size(), 0);
        QCOMPARE(results.count(), 0);
    }

    void withoutARelayNothingIsSent()
    {
        // The braces are needed: with round brackets the compiler would read this line as the
        // declaration of a function named setting.
        RelaySetting setting{QString()};
        cl_mailObject mail;
        cl_CallApi client(&mail);
        // False is kept for the case in which no request can be made at all. The dialog test
        // without a relay shows what the user is told then.
        QVERIFY(!client.cl_fPost());
    }

    // The owner may schedule the client for deletion while its loop runs; it
    // goes only once the post has returned.
    void deletionWaitsForThePostToReturn()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        relay.handler = [](const HttpStub::Request &) {
            return HttpStub::Response{200, "KYB 2", "text/plain"};
        };
        RelaySetting setting(relay.base());
        cl_mailObject mail;
        // QPointer turns null by itself when the object is deleted, so the checks below can tell
        // whether the client still lives without touching freed memory.
        QPointer<cl_CallApi> client = new cl_CallApi(&mail);
        // The signal comes from within cl_fPost(), so this runs while the post is on the call
        // stack. Sending the deferred deletions by hand forces the worst moment: a client that
        // went here would return into a deleted object.
        connect(client, &cl_CallApi::cl_sSonuc, this, [&client] {
            client->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QVERIFY(client->cl_fPost());
        QVERIFY(client);
        QVERIFY(!client->cl_fIsPosting());
        // The deletion asked for must be put off, not lost. This lets events run until the pointer
        // turns null and fails if it does not within the time allowed.
        QTRY_VERIFY(!client);
    }

    void progressTimesOutAtTheTwentyFirstStep()
    {
        smtptestprogress progress;
        // The timer is stopped so that the direct calls below are the only steps counted.
        progress.cl_oTimer->stop();
        QSignalSpy timeOut(&progress, &smtptestprogress::cl_sProgressTimeOut);
        // Each step adds 400, so twenty of them bring the bar to 20 x 400 = 8000, its maximum. A
        // full bar alone is not yet the time-out; one more step is needed.
        for (int step = 1; step <= 20; ++step)
            progress.cl_fUpdateProgress();
        QCOMPARE(timeOut.count(), 0);
        QCOMPARE(progress.ui->progressBar->value(), 8000);
        QCOMPARE(progress.ui->progressBar->value(), progress.ui->progressBar->maximum());
        // Started again to show that the time-out step stops the timer itself. Had it stayed
        // stopped, the last check would prove nothing.
        progress.cl_oTimer->start();
        progress.cl_fUpdateProgress();
        QCOMPARE(timeOut.count(), 1);
        QVERIFY(!progress.cl_oTimer->isActive());
    }

    void progressCancel()
    {
        smtptestprogress progress;
        // The window has to be shown first, or the check at the end that it is no longer visible
        // would hold from the start.
        progress.show();
        QSignalSpy cancel(&progress, &smtptestprogress::cl_sProgressCancel);
        QTest::mouseClick(progress.ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(cancel.count(), 1);
        QVERIFY(!progress.cl_oTimer->isActive());
        QVERIFY(!progress.isVisible());
    }

    // ------------------------------------------------ the settings dialog

    void ownAccountStartsAtItsDefaults()
    {
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        showActive(&dialog);
        // radioButton stands for the mail service that needs no account and radioButton_2 for the
        // user's own account; the fields are usable with the second one alone.
        QVERIFY(dialog.ui->radioButton->isChecked());
        QVERIFY(!dialog.ui->frame_setting->isEnabled());
        // The choice goes into the mail object with the click itself; nothing has been saved yet
        // when it is checked.
        QTest::mouseClick(dialog.ui->radioButton_2, Qt::LeftButton);
        QVERIFY(!mail.cl_vUseKybServer);
        QVERIFY(dialog.ui->frame_setting->isEnabled());
        QCOMPARE(dialog.ui->spinBox_port->value(), 465);
        QCOMPARE(dialog.ui->comboBox_connsecurity->currentText(), QStringLiteral("Auto"));
        for (QLineEdit *line : {dialog.ui->lineEdit_server, dialog.ui->lineEdit_sender,
                                dialog.ui->lineEdit_password, dialog.ui->lineEdit_username})
            QVERIFY(line->text().isEmpty());
        // The focus may arrive with a later event, so it is waited for and not compared at once.
        QTRY_VERIFY(dialog.ui->lineEdit_server->hasFocus());
        QCOMPARE(dialog.ui->lineEdit_password->echoMode(), QLineEdit::Password);
        QTest::mouseClick(dialog.ui->radioButton, Qt::LeftButton);
        QVERIFY(mail.cl_vUseKybServer);
    }

    // An empty warning means the account is accepted. The storedUser column tells what the mail
    // object holds afterwards, which in refused rows need not be empty.
    void savingChecksTheAccount_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QStringList>("marked"); // shown again, in name order
        QTest::newRow("maker's server") << false << ""
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "" << QStringList();
        QTest::newRow("everything") << true << "smtp.example.com"
                                    << "plc@example.com"
                                    << "gizli"
                                    << "hesap"
                                    << ""
                                    << ""
                                    << "hesap" << QStringList();
        // An empty user name is filled from the sender exactly as typed, capitals included.
        QTest::newRow("user name from the sender") << true << "smtp.example.com"
                                                   << "Plc@Example.COM"
                                                   << "gizli"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "Plc@Example.COM" << QStringList();
        // The sender is refused and so is not taken over as the user name, which stays empty. The
        // same holds in the later rows where another field is refused and no user name was typed.
        QTest::newRow("sender without @") << true << "smtp.example.com"
                                          << "plc.example.com"
                                          << "gizli"
                                          << ""
                                          << "Yanlış email formatı :plc.example.com"
                                          << "lineEdit_sender"
                                          << "" << QStringList{"lineEdit_sender"};
        QTest::newRow("top level of five letters") << true << "smtp.example.com"
                                                   << "a@b.abcde"
                                                   << "gizli"
                                                   << ""
                                                   << "Yanlış email formatı :a@b.abcde"
                                                   << "lineEdit_sender"
                                                   << "" << QStringList{"lineEdit_sender"};
        QTest::newRow("no password") << true << "smtp.example.com"
                                     << "plc@example.com"
                                     << ""
                                     << ""
                                     << "Şifre girilmelidir."
                                     << "lineEdit_password"
                                     << "" << QStringList{"lineEdit_password"};
        QTest::newRow("no server") << true << ""
                                   << "plc@example.com"
                                   << "gizli"
                                   << ""
                                   << "Server adı girilmelidir."
                                   << "lineEdit_server"
                                   << "" << QStringList{"lineEdit_server"};
        QTest::newRow("password outside Latin-1")
            << true << "smtp.example.com"
            << "plc@example.com"
            << "şifre"
            << ""
            << "Bu alanda Türkçe karakterler ve Latin-1 dışı karakterler kullanılamaz: Şifre"
            << "lineEdit_password"
            << "" << QStringList{"lineEdit_password"};
        // The refused name is stored all the same. It has to be, for the dialog to show it again
        // with its mark.
        QTest::newRow("user name outside Latin-1")
            << true << "smtp.example.com"
            << "plc@example.com"
            << "gizli"
            << "kullanıcı"
            << "Bu alanda Türkçe karakterler ve Latin-1 dışı karakterler kullanılamaz: Kullanıcı adı"
            << "lineEdit_username"
            << "kullanıcı" << QStringList{"lineEdit_username"};
        // The first refusal is said; each refused field is marked.
        QTest::newRow("no password, a user name outside Latin-1")
            << true << "smtp.example.com"
            << "plc@example.com"
            << ""
            << "kullanıcı"
            << "Şifre girilmelidir."
            << "lineEdit_password"
            << "kullanıcı" << QStringList{"lineEdit_password", "lineEdit_username"};
    }

    void savingChecksTheAccount()
    {
        QFETCH(bool, own);
        QFETCH(QString, server);
        QFETCH(QString, sender);
        QFETCH(QString, password);
        QFETCH(QString, user);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        BoxRecorder boxes;
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        showActive(&dialog);
        if (own) {
            QTest::mouseClick(dialog.ui->radioButton_2, Qt::LeftButton);
            // The warning names the first refusal in the dialog's own order of checks, whatever
            // the order of typing here.
            const QList<QPair<QLineEdit *, QString>> fields = {{dialog.ui->lineEdit_server, server},
                                                               {dialog.ui->lineEdit_sender, sender},
                                                               {dialog.ui->lineEdit_password, password},
                                                               {dialog.ui->lineEdit_username, user}};
            for (const auto &field : fields) {
                field.first->setFocus();
                type(field.first, field.second);
            }
        }
        // pushButton_2 saves; pushButton, used in the tests further down, sends the test mail.
        QTest::mouseClick(dialog.ui->pushButton_2, Qt::LeftButton);
        QCOMPARE(boxes.texts(), warning.isEmpty() ? QStringList() : QStringList{"Dikkat: " + warning});
        // A window remembers which of its children last had the focus even when it is hidden, so
        // this can be asked after the dialog has closed.
        if (!warning.isEmpty())
            QCOMPARE(dialog.focusWidget()->objectName(), focus);
        // The dialog closes on save either way; the form is kept in the mail object.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(mail.cl_vUseKybServer, !own);
        QTEST(mail.cl_vUser, "storedUser");
        // Shown again, each refused field is marked with its own reason where
        // it stands; the others are not.
        smtpsetting again(&mail);
        showActive(&again);
        QFETCH(QStringList, marked);
        QStringList shown;
        // The second dialog shares nothing with the first but the mail object, so the marks must
        // come from checking the stored values anew. Names are gathered and sorted because the
        // order of findChildren() is that of the widget tree.
        for (QLineEdit *line : again.findChildren<QLineEdit *>())
            if (_cl_refusedMark::cl_fIsMarked(line))
                shown << line->objectName();
        shown.sort();
        QCOMPARE(shown, marked);
        // Where two fields are marked, the reason is compared for the one that was warned about
        // and has the focus.
        if (!warning.isEmpty())
            QCOMPARE(_cl_refusedMark::cl_fReason(again.findChild<QLineEdit *>(focus)), warning);
    }

    void testMailReportsTheRelaysAnswer()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        relay.handler = [](const HttpStub::Request &) {
            return HttpStub::Response{200, "<html>KYB 7</html>", "text/html"};
        };
        // No key is given here, so the D1 comparison below deciphers with the one that the key
        // test calls the shipped key.
        RelaySetting setting(relay.base());
        BoxRecorder boxes;
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        showActive(&dialog);
        fillAccount(&dialog);
        QTest::keyClicks(dialog.ui->lineEdit_testmailaddress, QStringLiteral("alici@example.com"));
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
        // The click returns after the request has ended, so the box is already recorded.
        QCOMPARE(boxes.texts(), QStringList{"Dikkat: Mail server bulunamadı!"});
        QCOMPARE(boxes.boxes.first().kind, _cl_mailMessageBox::Warning);
        // Both helpers of the test mail must be gone once the answer is shown, which leaves the
        // dialog ready for the second test below.
        QVERIFY(!dialog.cl_oProgress);
        QVERIFY(!dialog.cl_oCallApi);
        // What the relay received: the account as read, the test address as
        // the first recipient, the test subject and text.
        QCOMPARE(relay.requests.size(), 1);
        const QList<Part> parts = formParts(relay.requests.first());
        QCOMPARE(parts.size(), 3);
        QString error;
        // No user name was typed, so the sender stands in its place. The 2 after the port is the
        // index chosen in fillAccount(), and four empty recipient places follow the test address.
        QCOMPARE(decodeD1(QString::fromLatin1(parts.at(0).content), QStringLiteral("Vab5870"), &error),
                 QStringLiteral("smtp.example.com~|~|plc@example.com~|~|gizli~|~|587~|~|2~|~|1~|~|"
                                "alici@example.com~|~|~|~|~|~|~|~|~|~|"));
        QCOMPARE(parts.at(1).content, QByteArray("Test maili"));
        QCOMPARE(parts.at(2).content, QByteArray("Lumera Test maili"));

        // A success is an information box titled OK.
        relay.handler = [](const HttpStub::Request &) {
            return HttpStub::Response{200, "KYB 2", "text/plain"};
        };
        // The record is emptied so that the next comparison sees the second answer alone. The
        // account and the address are still in the fields and are sent again.
        boxes.boxes.clear();
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"OK: Mail başarı ile gönderildi."});
        QCOMPARE(boxes.boxes.first().kind, _cl_mailMessageBox::Information);
    }

    // A relay that never answers: the progress runs its twenty steps, and the
    // time-out is shown once, at the twenty-first.
    void silenceEndsInTheTimeOut()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        relay.handler = [](const HttpStub::Request &) {
            HttpStub::Response response;
            response.silent = true;
            return response;
        };
        RelaySetting setting(relay.base());
        // Set before the click, which brings up the progress window; a short interval lets all the
        // steps pass within the one click.
        smtptestprogress::cl_fSetStepInterval(1);
        BoxRecorder boxes;
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        // Stays at -1 if no box comes or no progress window is found at that moment, and the
        // comparison with 21 then fails.
        int stepsAtTheBox = -1;
        // The steps are read while the box is being shown, since the progress window may be gone
        // once the click returns. The counter grows by 400 a step, so 8400 / 400 gives 21.
        boxes.onBox = [&](const BoxRecorder::Box &) {
            if (smtptestprogress *progress = dialog.findChild<smtptestprogress *>())
                stepsAtTheBox = progress->cl_vProgressSayac / 400;
        };
        showActive(&dialog);
        fillAccount(&dialog);
        QTest::keyClicks(dialog.ui->lineEdit_testmailaddress, QStringLiteral("alici@example.com"));
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"Dikkat: Mail atma operasyonu zaman aşımı!"});
        // Back to the long interval, so that the progress windows of later tests take no steps of
        // their own.
        smtptestprogress::cl_fSetStepInterval(kNoSteps);
        QCOMPARE(stepsAtTheBox, 21);
        QVERIFY(!dialog.cl_oCallApi);
    }

    // A relay that closes the connection before it answers may already have
    // passed the mail on: the network layer does not send the request again.
    // The user sees the test run to its time-out, as with any relay that
    // gives no answer.
    void aRelayThatClosesGetsTheTestMailOnce()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        relay.handler = [](const HttpStub::Request &) {
            HttpStub::Response response;
            response.dropped = true;
            return response;
        };
        RelaySetting setting(relay.base());
        BoxRecorder boxes;
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        showActive(&dialog);
        fillAccount(&dialog);
        QTest::keyClicks(dialog.ui->lineEdit_testmailaddress, QStringLiteral("alici@example.com"));
        // The click returns once the request has ended.
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
        // One request, though the connection was dropped before any answer: a repeat could send
        // the same mail twice.
        QCOMPARE(relay.requests.size(), 1);
        QCOMPARE(relay.requests.first().target, QByteArray("/sendmail"));
        // The user still sees the test under way, until its steps run out.
        smtptestprogress *progress = dialog.findChild<smtptestprogress *>();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(boxes.texts(), QStringList());
        // The window came up with the long interval, so none of its steps had passed. Restarting
        // its timer with one millisecond lets them run out now.
        progress->cl_oTimer->start(1);
        QTRY_COMPARE(boxes.texts(), QStringList{"Dikkat: Mail atma operasyonu zaman aşımı!"});
        // Counted a second time because the time-out, too, must not lead to another request.
        QCOMPARE(relay.requests.size(), 1);
        QVERIFY(!dialog.cl_oCallApi);
    }

    // Cancel ends the test without a word, even when the answer comes after.
    void cancelShowsNothing()
    {
        HttpStub relay;
        relay.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
        BoxRecorder boxes;
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        // Presses Cancel while the relay is handling the request, then answers with a success.
        // Without the cancel that answer would bring up the OK box, so an empty record shows that
        // the cancel held. The dialog is declared before this line because the lambda refers to
        // it.
        relay.handler = [&dialog](const HttpStub::Request &) {
            smtptestprogress *progress = dialog.findChild<smtptestprogress *>();
            if (progress)
                QTest::mouseClick(progress->ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return HttpStub::Response{200, "KYB 2", "text/plain"};
        };
        RelaySetting setting(relay.base());
        showActive(&dialog);
        fillAccount(&dialog);
        QTest::keyClicks(dialog.ui->lineEdit_testmailaddress, QStringLiteral("alici@example.com"));
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
        // Shows that the request did reach the handler; otherwise the silence below could simply
        // mean that nothing was sent.
        QCOMPARE(relay.requests.size(), 1);
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(!dialog.cl_oProgress);
        QVERIFY(!dialog.cl_oCallApi);
    }

    void testMailRefusals_data()
    {
        QTest::addColumn<QString>("relayAddress");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("warning");
        // A relay address is set in this row and the next, so that the refusal comes from the
        // recipient's address and not from a missing relay.
        QTest::newRow("address without @") << "https://127.0.0.1:9"
                                           << "alici.example.com"
                                           << "Dikkat: Yanlış email formatı :alici.example.com";
        QTest::newRow("no address") << "https://127.0.0.1:9"
                                    << ""
                                    << "Dikkat: Email adresi girilmelidir.";
        // The expected text is put together at run time, because the path of the settings file
        // depends on the data folder and the separators of the platform.
        QTest::newRow("no relay set")
            << ""
            << "alici@example.com"
            << QStringLiteral("Dikkat: Test maili gönderilemez: ") +
                   QStringLiteral(
                       "mail rölesinin adresi tanımlı değil. Adres, genel ayarlar dosyasındaki <MailRelay "
                       "address=\"https://...\"/> öğesine yazılır: ") +
                   QDir::toNativeSeparators(cl_oGlobalEnv->cl_vAppDataPath +
                                            QStringLiteral("PLCData/kybgnrl1.dat"));
    }

    void testMailRefusals()
    {
        QFETCH(QString, relayAddress);
        QFETCH(QString, address);
        QFETCH(QString, warning);
        RelaySetting setting(relayAddress);
        BoxRecorder boxes;
        cl_mailObject mail;
        smtpsetting dialog(&mail);
        showActive(&dialog);
        fillAccount(&dialog);
        QTest::keyClicks(dialog.ui->lineEdit_testmailaddress, address);
        QTest::mouseClick(dialog.ui->pushButton, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{warning});
        QVERIFY(!dialog.cl_oProgress);
        // Asked besides the pointer, because a progress window could still hang on the dialog as a
        // child after the pointer to it was cleared.
        QVERIFY(!dialog.findChild<smtptestprogress *>());
    }

private:
    // Starts from Qt's default configuration and replaces its list of authorities, so that the
    // test authority is the only one trusted. The certificates must have been made before this is
    // called; the test of the untrusted relay calls it again to restore the trust.
    void trustTheTestAuthority()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({cl_vCertificates->authority});
        cl_CallApi::cl_fSetSslConfiguration(configuration);
    }

    // Typed as a user types: letters the test's key events cannot make come
    // as an input method would give them.
    static void type(QLineEdit *line, const QString &text)
    {
        // For "şifre" the first letter is inserted at the cursor and the other four come as key
        // presses. The caller sets the focus beforehand.
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(line, c.toLatin1());
            else
                line->insert(QString(c));
        }
    }

    // Typing and focus checks need an active window, so this waits for it. A failed check in a
    // helper returns from the helper alone: the failure is recorded, but the calling test goes on.
    static void showActive(QWidget *widget)
    {
        widget->show();
        QApplication::setActiveWindow(widget);
        QVERIFY(QTest::qWaitForWindowActive(widget));
    }

    // The user chooses the own account and types it in.
    static void fillAccount(smtpsetting *dialog)
    {
        // Must come first, as the account fields are disabled until the own account is chosen.
        QTest::mouseClick(dialog->ui->radioButton_2, Qt::LeftButton);
        QTest::keyClicks(dialog->ui->lineEdit_server, QStringLiteral("smtp.example.com"));
        QTest::keyClicks(dialog->ui->lineEdit_sender, QStringLiteral("plc@example.com"));
        QTest::keyClicks(dialog->ui->lineEdit_password, QStringLiteral("gizli"));
        // The port already holds 465. It is selected whole so that the typed digits replace it
        // instead of being added to it.
        dialog->ui->spinBox_port->setFocus();
        dialog->ui->spinBox_port->selectAll();
        QTest::keyClicks(dialog->ui->spinBox_port, QStringLiteral("587"));
        QTest::mouseClick(dialog->ui->comboBox_connsecurity, Qt::LeftButton);
        // The index is set directly after the click has opened the list. It is this 2 that appears
        // as the security value in the composed text.
        dialog->ui->comboBox_connsecurity->setCurrentIndex(2);
        // Checked after the security choice, so it would also show if that choice had overwritten
        // the typed port.
        QCOMPARE(dialog->ui->spinBox_port->value(), 587);
    }

    // Declared before the certificates and so destroyed after them; the folder is removed together
    // with its contents.
    QTemporaryDir cl_vFolder;
    // Filled in initTestCase() and read by each test that starts a relay over TLS.
    std::unique_ptr<TestCertificates> cl_vCertificates;
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header; without it the meta-object code would be missing at link time.
LUMERA_TEST_MAIN(TestMail)

#include "tst_mail.moc"
