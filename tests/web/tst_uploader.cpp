// The portal uploader against an HTTPS stand-in of the portal on loopback:
// progress texts, the portal's keywords and their precedence, the parts of
// each post in order with their exact headers, a transfer error in the middle
// of a run, answers that do not acknowledge a post, a silent portal, a token
// page too short to hold a token, refusals before anything is sent, and a
// portal whose certificate nobody trusts.
#include "tests/app/httpstub.h"
#include "tests/support/testca.h"
#include "tests/support/testenvironment.h"
#include "web/portalanswer.h"
#include "web/uploader.h"
#include "web/websettings.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using namespace lumera;
using namespace lumera::test;

namespace {

// A client configuration that trusts the test authority and nothing else.
QSslConfiguration trusting(const TestCertificates &certificates)
{
    // Starting from the default keeps its protocol and cipher settings. setCaCertificates replaces
    // the authority list instead of adding to it, so a certificate signed by a system authority
    // would be refused here.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({certificates.authority});
    return configuration;
}

// The upload page with the form token as its tenth double-quoted piece.
const QByteArray kTokenPage = "<form a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"TOKEN-42\" f=\"6\">";

// One decoded part. Line ends are stripped from the headers but trailing spaces are kept, because
// the tests compare the header lines byte for byte.
struct Part
{
    QList<QByteArray> headers; // whole header lines, in order
    QByteArray body;
};

// The parts of a multipart/form-data body, in order.
QList<Part> partsOf(const HttpStub::Request &request)
{
    // The delimiter is taken from the request itself, so the parser works with whatever boundary
    // the client generated. It expects a multipart request; the tests hand it posts.
    QByteArray type = request.headers.value("content-type");
    const int at = type.indexOf("boundary=");
    QByteArray boundary = type.mid(at + 9);
    // The header may carry the boundary in quotes, but the delimiters in the body are written
    // without them, so the quotes have to go before the search.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray marker = "--" + boundary;
    QList<Part> parts;
    int from = request.body.indexOf(marker);
    while (from >= 0) {
        from += marker.size();
        // Two dashes directly after the marker make it the closing delimiter, so no further part
        // follows.
        if (request.body.mid(from, 2) == "--")
            break;
        from += 2; // CRLF after the marker
        // The line break in front of a delimiter belongs to the delimiter, not to the part.
        // Searching for both together makes a body of "PNG" come out as exactly three bytes.
        const int next = request.body.indexOf("\r\n" + marker, from);
        // A part with no delimiter after it was cut off; it is left out of the result, so a
        // truncated body shows up as a missing part.
        if (next < 0)
            break;
        const QByteArray chunk = request.body.mid(from, next - from);
        // The first blank line ends the headers. Later blank lines stay in the body, which starts
        // 4 bytes on, after the two line breaks.
        const int split = chunk.indexOf("\r\n\r\n");
        Part part;
        // Splitting at the line feed leaves a carriage return on each line except the last, which
        // ended at the blank line; the loop removes just that one character.
        part.headers = chunk.left(split).split('\n');
        for (QByteArray &line : part.headers)
            if (line.endsWith('\r'))
                line.chop(1);
        part.body = chunk.mid(split + 4);
        parts << part;
        // Skips the line break but not the marker, since the top of the loop expects to stand on a
        // marker and steps over it itself.
        from = next + 2;
    }
    return parts;
}

// Returns what follows the header's name, or a null array if the part has no such header. The 21
// is the length of "Content-Disposition: " with its space, and the match is case-sensitive.
QByteArray dispositionOf(const Part &part)
{
    for (const QByteArray &line : part.headers)
        if (line.startsWith("Content-Disposition: "))
            return line.mid(21);
    return QByteArray();
}

// Gives the body of the first part with that name, or a null string if there is none. Both quotes
// are part of the search, so "_token" does not match "_lmdtoken", while a space after the closing
// quote does no harm.
QString fieldOf(const HttpStub::Request &request, const QByteArray &name)
{
    for (const Part &part : partsOf(request))
        if (dispositionOf(part).contains("name=\"" + name + "\""))
            return QString::fromLatin1(part.body);
    return QString();
}

// Copies the posts in the order the stub recorded them and drops the token page requests between
// them. Index 0 is therefore the init command and index 1 the first file.
QList<HttpStub::Request> posts(const HttpStub &stub)
{
    QList<HttpStub::Request> out;
    for (const auto &request : stub.requests)
        if (request.method == "POST")
            out << request;
    return out;
}

} // namespace

// Qt Test calls the private slots by name: initTestCase once, init before each test function and
// each of its data rows, and a slot ending in _data to fill the rows of its namesake. The
// certificates are shared by the whole run, while the files folder is renewed each time. A typical
// test sets up a stub and a handler, attaches the spies, starts the upload and then checks both
// the signals and the requests the stub recorded.
class TestUploader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void progressTexts_data();
    void progressTexts();
    void commandAnswers_data();
    void commandAnswers();
    void partsInOrderWithTheirHeaders();
    void transferErrorStopsTheRun();
    void aPostTheConnectionDropsIsSentOnce();
    void fileAnswerMustAcknowledge_data();
    void fileAnswerMustAcknowledge();
    void silentPortalFails();
    void tokenPageTooShort();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void untrustedPortalIsRefused();
    void settingsGiveAddressAndTimeOut();

private:
    // An uploader aimed at the stand-in, trusting the test authority only.
    std::unique_ptr<cl_cUploader> uploader(const HttpStub &stub, int timeoutMs = 10000)
    {
        // A new uploader takes its address and time-out from WebSettings, so both are overwritten
        // here and the tests do not depend on stored settings. The credentials are plain ASCII and
        // so pass the Latin-1 check; tests that need others overwrite these fields afterwards.
        auto up = std::make_unique<cl_cUploader>();
        up->cl_vPortalAddress = stub.base();
        up->cl_vSslConfiguration = trusting(*cl_vCertificates);
        up->cl_vTimeoutMs = timeoutMs;
        up->cl_vPortalUser = QStringLiteral("kullanici");
        up->cl_vPortalPassword = QStringLiteral("gizli");
        up->cl_vPortalProjectKey = QStringLiteral("anahtar");
        return up;
    }
    QString file(const QString &name, const QByteArray &content = "x")
    {
        // The name goes into the path unchanged, which lets a test create a file with quotes or
        // line breaks in its name. The QFile is closed when the function returns, so the content
        // is on disk before the uploader opens it.
        const QString path = cl_vFiles->path() + QLatin1Char('/') + name;
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return path;
    }
    // A portal that answers the upload page with the token, "init" with
    // initok and files with uploadok, unless `answer` says otherwise (an
    // answer of null passes on).
    static std::function<HttpStub::Response(const HttpStub::Request &)>
    portal(std::function<std::optional<HttpStub::Response>(const HttpStub::Request &, int post)> answer = {})
    {
        // The counter is shared because std::function may be copied, and every copy must go on
        // with the same numbering. The pointer also lets the lambda, whose call operator is const,
        // raise the number.
        auto count = std::make_shared<int>(0);
        return [answer, count](const HttpStub::Request &request) {
            HttpStub::Response response;
            // Token page requests return before the counter is touched and before the test's own
            // answer is asked. Post 0 is thus init, 1 the first file, 2 the second, and a test can
            // break a post without breaking the page.
            if (request.method == "GET") {
                response.body = kTokenPage;
                return response;
            }
            const int post = (*count)++;
            // With the default argument the function is empty and tests false, so the built-in
            // answers below apply to every post.
            if (answer) {
                if (const auto given = answer(request, post))
                    return *given;
            }
            // The init post has a "command" part and a file post has none, which is enough to tell
            // which acknowledgement is due.
            response.body = fieldOf(request, "command").isEmpty() ? "uploadok" : "initok";
            return response;
        };
    }

    // Declared before the certificates so that it is destroyed after them, and the folder exists
    // for as long as they do.
    QTemporaryDir cl_vCertificateFolder;
    // A pointer, because the certificates are generated in initTestCase, where a failure can be
    // reported with its error text.
    std::unique_ptr<TestCertificates> cl_vCertificates;
    // Replaced by init; dropping the old object deletes the old folder with its files.
    std::unique_ptr<QTemporaryDir> cl_vFiles;
};

// A failed check here makes Qt Test skip the test functions, so a problem in making certificates
// is reported once and not as a TLS error in each test.
void TestUploader::initTestCase()
{
    cl_vCertificates = std::make_unique<TestCertificates>(cl_vCertificateFolder.path());
    QVERIFY2(cl_vCertificates->valid(), qPrintable(cl_vCertificates->error));
}

// A fresh folder per test and per data row, so files with the same name, such as a.html, cannot
// carry content over from one to the next.
void TestUploader::init()
{
    cl_vFiles = std::make_unique<QTemporaryDir>();
}

// The init command counts as a step, so n files make n + 1 steps, and the percentage is cut, not
// rounded. With two files the second step is 200 / 3 = 66.7, shown as 66; with no file init alone
// reaches 100.
void TestUploader::progressTexts_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("three files") << 3
                                 << QStringList{"%25 yüklendi.", "%50 yüklendi.", "%75 yüklendi.",
                                                "%100 yüklendi."};
    QTest::newRow("two files") << 2 << QStringList{"%33 yüklendi.", "%66 yüklendi.", "%100 yüklendi."};
    QTest::newRow("no file") << 0 << QStringList{"%100 yüklendi."};
}

void TestUploader::progressTexts()
{
    QFETCH(int, files);
    QFETCH(QStringList, texts);
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal();
    auto up = uploader(stub);
    for (int i = 0; i < files; ++i)
        up->cl_fAddFile(QStringLiteral("Sayfa%1").arg(i), file(QStringLiteral("p%1.html").arg(i)), i == 0);
    // The spies must be attached before the run starts, since the signals are emitted while
    // cl_fUploadAll is working.
    QSignalSpy progress(up.get(), &cl_cUploader::cl_sProsesMesaj);
    QSignalSpy done(up.get(), &cl_cUploader::cl_sAllFilesUploaded);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    QSignalSpy initOk(up.get(), &cl_cUploader::cl_sinitOK);
    QSignalSpy fileOk(up.get(), &cl_cUploader::cl_sUploadSuceess);
    // The call returns when the run has ended, so the spies can be read directly afterwards
    // without waiting.
    up->cl_fUploadAll();
    QStringList seen;
    for (const auto &arguments : progress)
        seen << arguments.at(0).toString();
    QCOMPARE(seen, texts);
    QCOMPARE(done.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(initOk.count(), 1);
    QCOMPARE(fileOk.count(), files);
    // Every request went through TLS: a GET of the upload page before each post.
    QCOMPARE(posts(stub).size(), files + 1);
    // Three files give four posts and four page requests, eight in all. A token reused for a
    // second post would make this number smaller.
    QCOMPARE(stub.requests.size(), 2 * (files + 1));
    for (const auto &request : stub.requests)
        QCOMPARE(request.target, QByteArray("/upload"));
}

// Each row is an answer to the init post and the error text it must produce. The keywords are
// looked for anywhere in the body, the more specific one wins over one it contains or appears
// with, and a body with no keyword at all still fails unless it holds initok.
void TestUploader::commandAnswers_data()
{
    QTest::addColumn<int>("status");
    // Qt Test stores a bare string literal as a QString, so the rows have to wrap the answer in
    // QByteArray to match this column.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("noproject wins over the nop in it")
        << 200 << QByteArray("noproject") << "Proje anahtarı tanımlı değil/hatalı girilmiş!";
    QTest::newRow("wrong owner after loginfail")
        << 200 << QByteArray("loginfail ... wrong owner") << "Bu proje başka bir kullanıcıya ait!";
    QTest::newRow("user") << 200 << QByteArray("userfail") << "Server kullanıcı adı hatalı!";
    QTest::newRow("password") << 200 << QByteArray("<p>loginfail</p>") << "Server kullanıcı şifre hatalı!";
    QTest::newRow("nop") << 200 << QByteArray("nop") << "İç hata!";
    // An error keyword outweighs an acknowledgement in the same answer.
    QTest::newRow("keyword beside initok")
        << 200 << QByteArray("initok userfail") << "Server kullanıcı adı hatalı!";
    QTest::newRow("empty 200") << 200 << QByteArray() << "Server yüklemeyi onaylamadı!";
    QTest::newRow("some other page") << 200 << QByteArray("<html>Hoş geldiniz</html>")
                                     << "Server yüklemeyi onaylamadı!";
    QTest::newRow("uploadok is no answer to init")
        << 200 << QByteArray("uploadok") << "Server yüklemeyi onaylamadı!";
    // The HTTP status is judged before the body: initok in a 500 answer does not count.
    QTest::newRow("server error") << 500 << QByteArray("initok") << "Server dosya yükleme hatası!";
}

void TestUploader::commandAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    // The values are captured by copy because the stub keeps the handler. The post number is
    // ignored, since a run that fails at init sends no other post.
    stub.handler = portal([status, answer](const HttpStub::Request &, int) {
        HttpStub::Response response;
        response.status = status;
        response.body = answer;
        return std::optional<HttpStub::Response>(response);
    });
    auto up = uploader(stub);
    up->cl_fAddFile(QStringLiteral("Ana"), file(QStringLiteral("a.html")), true);
    QSignalSpy progress(up.get(), &cl_cUploader::cl_sProsesMesaj);
    QSignalSpy done(up.get(), &cl_cUploader::cl_sAllFilesUploaded);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    up->cl_fUploadAll();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QCOMPARE(done.count(), 0);
    // A step is announced after it has been accepted, so a failed init leaves no progress text.
    QCOMPARE(progress.count(), 0);
    // The run stopped before any file.
    QCOMPARE(posts(stub).size(), 1);
    QCOMPARE(fieldOf(posts(stub).at(0), "command"), QStringLiteral("init"));
}

void TestUploader::partsInOrderWithTheirHeaders()
{
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    // The standard portal is wrapped, not replaced: its answers stay as they are and the page
    // answer gains a cookie header.
    const auto base = portal();
    stub.handler = [base](const HttpStub::Request &request) {
        HttpStub::Response response = base(request);
        // The upload page opens a session the posts must carry.
        if (request.method == "GET")
            response.headers = "Set-Cookie: oturum=abc123; Path=/; Secure\r\n";
        return response;
    };
    auto up = uploader(stub);
    up->cl_vPortalUser = QStringLiteral("müdür"); // Latin-1: goes as the byte 0xfc
    // A fixed clock makes the "_lmdtoken" part predictable. The number goes out in lower-case
    // hexadecimal without a prefix, as "123456789ab".
    up->cl_vClock = [] { return qint64(0x123456789ab); };
    // A file name that would break the part header if it went in as it is.
    const QString hostile = file(QStringLiteral("an\"a\\x\r\nX-Injected: 1.html"), "<p>sayfa</p>");
    up->cl_fAddFile(QStringLiteral("Ana Sayfa"), hostile, true);
    up->cl_fAddFile(QStringLiteral("imaj"), file(QStringLiteral("pompa.png"), "PNG"), false);
    QSignalSpy done(up.get(), &cl_cUploader::cl_sAllFilesUploaded);
    up->cl_fUploadAll();
    QCOMPARE(done.count(), 1);
    const QList<HttpStub::Request> sent = posts(stub);
    QCOMPARE(sent.size(), 3);
    // Just the name and value come back, without the Path and Secure attributes. A Secure cookie
    // is returned over https alone, so this also relies on the stub speaking TLS.
    for (const auto &request : sent)
        QCOMPARE(request.headers.value("cookie"), QByteArray("oturum=abc123"));

    const QList<Part> command = partsOf(sent.at(0));
    QList<QByteArray> headers;
    for (const Part &part : command)
        headers << part.headers;
    // The headers of all parts are joined into one list, so an extra header on any part, such as a
    // content type, would fail the comparison. The space after some of the closing quotes is part
    // of the expected bytes.
    QCOMPARE(headers, (QList<QByteArray>{"Content-Disposition: form-data; name=\"_token\" ",
                                         "Content-Disposition: form-data; name=\"_lmdtoken\" ",
                                         "Content-Disposition: form-data; name=\"title\"",
                                         "Content-Disposition: form-data; name=\"usrname\"",
                                         "Content-Disposition: form-data; name=\"pswrd\"",
                                         "Content-Disposition: form-data; name=\"projekey\"",
                                         "Content-Disposition: form-data; name=\"command\" "}));
    QList<QByteArray> values;
    for (const Part &part : command)
        values << part.body;
    // The user name is split into several literals because a hexadecimal escape takes in every hex
    // digit after it: written in one piece, the "d" after the first \xfc would become part of the
    // number.
    QCOMPARE(values, (QList<QByteArray>{"TOKEN-42", "123456789ab", "test6",
                                        "m\xfc"
                                        "d\xfc"
                                        "r",
                                        "gizli", "anahtar", "init"}));

    const QList<Part> page = partsOf(sent.at(1));
    // A file post has the init post's fields without "command", plus the file itself in fourth
    // place and two fields about it at the end.
    QCOMPARE(page.size(), 9);
    QCOMPARE(page.at(0).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"_token\" "});
    QCOMPARE(page.at(1).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"_lmdtoken\" "});
    QCOMPARE(page.at(2).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"title\""});
    // The quote, the backslash, the carriage return and the line feed each become one underscore,
    // so the name ends in "x__X-Injected: 1.html" and stays inside the quotes. Without that, the
    // text after the line break would be read as a header of its own.
    QCOMPARE(page.at(3).headers,
             (QList<QByteArray>{"Content-Disposition: form-data; type=\"file\" ; name=\"preview_file\"; "
                                "filename=\"an_a_x__X-Injected: 1.html\"",
                                "Content-Type: text/html"}));
    QCOMPARE(page.at(3).body, QByteArray("<p>sayfa</p>"));
    QCOMPARE(page.at(4).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"usrname\""});
    QCOMPARE(page.at(5).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"pswrd\""});
    QCOMPARE(page.at(6).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"projekey\""});
    QCOMPARE(page.at(7).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"fileorjname\""});
    QCOMPARE(page.at(7).body, QByteArray("Ana Sayfa"));
    QCOMPARE(page.at(8).headers, QList<QByteArray>{"Content-Disposition: form-data; name=\"fileanasayfa\""});
    // The third argument of cl_fAddFile, sent as "1" for true; the picture added with false
    // carries "0".
    QCOMPARE(page.at(8).body, QByteArray("1"));

    const QList<Part> picture = partsOf(sent.at(2));
    // The three bytes in this file are no real image, so the type follows from the name's ending.
    // value(1) yields an empty array if the header is missing, which fails the comparison instead
    // of stopping at an assertion.
    QCOMPARE(picture.at(3).headers.value(1), QByteArray("Content-Type: image/png"));
    QCOMPARE(picture.at(7).body, QByteArray("imaj"));
    QCOMPARE(picture.at(8).body, QByteArray("0"));
}

void TestUploader::transferErrorStopsTheRun()
{
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal([](const HttpStub::Request &, int post) {
        // An empty optional hands the post back to the standard portal, so init and the first file
        // succeed and the second file, post 2, fails.
        if (post != 2)
            return std::optional<HttpStub::Response>();
        HttpStub::Response broken;
        broken.status = 503;
        // The body holds the right acknowledgement on purpose: the 503 status has to win over it.
        broken.body = "uploadok";
        return std::optional<HttpStub::Response>(broken);
    });
    auto up = uploader(stub);
    for (int i = 0; i < 3; ++i)
        up->cl_fAddFile(QStringLiteral("S%1").arg(i), file(QStringLiteral("s%1.html").arg(i)), false);
    QSignalSpy progress(up.get(), &cl_cUploader::cl_sProsesMesaj);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    QSignalSpy done(up.get(), &cl_cUploader::cl_sAllFilesUploaded);
    up->cl_fUploadAll();
    // Three files make four steps. Init gives 25 and the first file 50; the failed second file
    // adds no text.
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0).at(0).toString(), QStringLiteral("%25 yüklendi."));
    QCOMPARE(progress.at(1).at(0).toString(), QStringLiteral("%50 yüklendi."));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Server dosya yükleme hatası!"));
    QCOMPARE(done.count(), 0);
    QCOMPARE(posts(stub).size(), 3); // init, first and second file; the third is not sent
}

// A portal that closes the connection before answering a file's post may
// have taken the file: the network layer does not post it again, and the
// run stops with the transfer error.
void TestUploader::aPostTheConnectionDropsIsSentOnce()
{
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal([](const HttpStub::Request &, int post) {
        // Init is answered normally, so the connection breaks on the first file, post 1.
        if (post != 1)
            return std::optional<HttpStub::Response>();
        HttpStub::Response dropped;
        dropped.dropped = true;
        return std::optional<HttpStub::Response>(dropped);
    });
    auto up = uploader(stub);
    for (int i = 0; i < 2; ++i)
        up->cl_fAddFile(QStringLiteral("S%1").arg(i), file(QStringLiteral("s%1.html").arg(i)), false);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    QSignalSpy done(up.get(), &cl_cUploader::cl_sAllFilesUploaded);
    up->cl_fUploadAll();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Server dosya yükleme hatası!"));
    QCOMPARE(done.count(), 0);
    const QList<HttpStub::Request> sent = posts(stub);
    // A repeated post would raise this to three.
    QCOMPARE(sent.size(), 2); // init and the first file, once
    QCOMPARE(fieldOf(sent.at(1), "fileorjname"), QStringLiteral("S0"));
}

// These rows answer a file post. Here the acknowledgement is uploadok and not initok, it may stand
// anywhere in the body, and an error keyword beside it still wins. An empty message stands for
// success.
void TestUploader::fileAnswerMustAcknowledge_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty 200") << QByteArray() << "Server yüklemeyi onaylamadı!";
    QTest::newRow("initok is no answer to a file") << QByteArray("initok") << "Server yüklemeyi onaylamadı!";
    QTest::newRow("acknowledged") << QByteArray("ok: uploadok") << QString();
    QTest::newRow("wrong owner") << QByteArray("uploadok wrong owner")
                                 << "Bu proje başka bir kullanıcıya ait!";
}

void TestUploader::fileAnswerMustAcknowledge()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal([answer](const HttpStub::Request &, int post) {
        if (post == 0)
            return std::optional<HttpStub::Response>();
        HttpStub::Response response;
        response.body = answer;
        return std::optional<HttpStub::Response>(response);
    });
    auto up = uploader(stub);
    // Calls the two steps directly, without cl_fUploadAll, to see the returned text. An empty
    // string means the portal accepted the step, so a refused init cannot be mistaken for the
    // file's result.
    QCOMPARE(up->cl_fSendCommand(QStringLiteral("init")), QString());
    QCOMPARE(up->cl_fSendFile(file(QStringLiteral("a.html")), QStringLiteral("A"), false), message);
}

void TestUploader::silentPortalFails()
{
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal([](const HttpStub::Request &, int) {
        HttpStub::Response response;
        // The token page is still answered, because the standard portal serves it before asking
        // this function. The wait that runs out is the one for the answer to init.
        response.silent = true;
        return std::optional<HttpStub::Response>(response);
    });
    // A short transfer time-out of the test's own; the program's is a setting.
    auto up = uploader(stub, 200);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    QSignalSpy done(up.get(), &cl_cUploader::cl_sAllFilesUploaded);
    up->cl_fUploadAll();
    QCOMPARE(done.count(), 0);
    // A time-out is reported once and with the same text as other transfer errors.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Server dosya yükleme hatası!"));
}

void TestUploader::tokenPageTooShort()
{
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = [](const HttpStub::Request &) {
        HttpStub::Response response;
        // Cut at its double quotes, this page has three pieces, so there is no tenth one to take
        // as the token. The standard portal cannot be used here, as it serves the full page.
        response.body = "<meta content=\"abc\">";
        return response;
    };
    auto up = uploader(stub);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    up->cl_fUploadAll();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Server yükleme sayfası beklenen biçimde değil!"));
    QCOMPARE(posts(stub).size(), 0);
}

void TestUploader::refusedBeforeSending_data()
{
    QTest::addColumn<QString>("address"); // "stub": the stand-in
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // The message names the settings file the portal is read from.
    QTest::newRow("no portal address")
        << ""
        << "a"
        << "b"
        << QStringLiteral("Portal adresi ayarlanmamış! Adres, program ayarları dosyasının [web] bölümüne "
                          "\"portal=https://...\" satırı olarak yazılır: ") +
               QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) +
                                        QStringLiteral("/KYB/Suite.conf"));
    // Nothing has to listen at this address, since the scheme is refused before a connection is
    // made.
    QTest::newRow("plain http") << "http://127.0.0.1:9"
                                << "a"
                                << "b"
                                << "Portal adresi https ile başlamalıdır!";
    // Shared by the rows below. The letters ş, ğ and ı lie above 0xff and have no Latin-1 byte,
    // unlike the ü in partsInOrderWithTheirHeaders, which is sent as 0xfc.
    const QString latin1 =
        "Portal kullanıcı adı, şifre ve proje anahtarı yalnız Latin-1 harfleri içerebilir!";
    QTest::newRow("Turkish letter in the user") << "stub"
                                                << "şule"
                                                << "b" << latin1;
    QTest::newRow("Turkish letter in the password") << "stub"
                                                    << "a"
                                                    << "ığdır" << latin1;
}

void TestUploader::refusedBeforeSending()
{
    QFETCH(QString, address);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal();
    auto up = uploader(stub);
    // The rows are built before the stub exists, so they cannot hold its address; the word "stub"
    // keeps the one uploader() has already set. An empty address does replace it, which is what
    // the first row tests.
    if (address != QLatin1String("stub"))
        up->cl_vPortalAddress = address;
    up->cl_vPortalUser = user;
    up->cl_vPortalPassword = password;
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    up->cl_fUploadAll();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    // Gives waiting socket events a turn, so that a request sent by mistake would be counted and
    // not missed.
    QCoreApplication::processEvents();
    QCOMPARE(stub.requests.size(), 0);
}

void TestUploader::untrustedPortalIsRefused()
{
    // The uploader trusts an authority of its own, which did not sign the
    // certificate the stand-in shows.
    QTemporaryDir otherFolder;
    const TestCertificates other(otherFolder.path());
    QVERIFY2(other.valid(), qPrintable(other.error));
    HttpStub stub;
    stub.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    stub.handler = portal();
    auto up = uploader(stub);
    up->cl_vSslConfiguration = trusting(other);
    QSignalSpy failed(up.get(), &cl_cUploader::cl_sAllFilesUploadError);
    up->cl_fUploadAll();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Server dosya yükleme hatası!"));
    // The handshake fails before any HTTP is exchanged, so not even the token page is requested,
    // and neither the credentials nor the files leave the uploader.
    QCOMPARE(stub.requests.size(), 0);

    // The system's own authorities do not know the test authority either.
    HttpStub trusted;
    trusted.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    trusted.handler = portal();
    auto system = uploader(trusted);
    system->cl_vSslConfiguration = QSslConfiguration::defaultConfiguration();
    QCOMPARE(system->cl_fSendCommand(QStringLiteral("init")), QStringLiteral("Server dosya yükleme hatası!"));
    QCOMPARE(trusted.requests.size(), 0);
}

void TestUploader::settingsGiveAddressAndTimeOut()
{
    // The settings are written before the uploader is created because it reads them on
    // construction. The spaces around the address and its closing slash must be gone in the
    // result.
    WebSettings::cl_fSetPortalAddress(QStringLiteral(" https://portal.example/ "));
    WebSettings::cl_fSetTransferTimeoutMs(1234);
    cl_cUploader up;
    QCOMPARE(up.cl_vPortalAddress, QStringLiteral("https://portal.example"));
    QCOMPARE(up.cl_vTimeoutMs, 1234);
    // Zero does not switch the time-out off; reading it back gives the default of 30000 ms.
    WebSettings::cl_fSetTransferTimeoutMs(0);
    QCOMPARE(WebSettings::cl_fTransferTimeoutMs(), 30000);
    // A null address clears the setting, and an uploader created afterwards starts with an empty
    // one, the state that refusedBeforeSending expects to be refused.
    WebSettings::cl_fSetPortalAddress(QString());
    QCOMPARE(cl_cUploader().cl_vPortalAddress, QString());
}

// The test class is declared in a source file, so its moc output has to be included after the
// class, as happens below; without it the Q_OBJECT members would have no definition.
LUMERA_TEST_MAIN_CORE(TestUploader)
#include "tst_uploader.moc"
