// The start page and the maker's services, against loopback stand-ins: the
// version check (replies, time-out, installation id), what the window shows of
// its answer, the web start page (language, content-server probe, links), the
// recent projects opened from the start page and the help "Yardım" opens.
#include "app/appsettings.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/panels/about.h"
#include "app/versionoku.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "platform/startpageview.h"
#include "tests/app/applinks.h"
#include "tests/app/httpstub.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/recordinghelpviewer.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QUrlQuery>

using namespace lumera;
using namespace lumera::test;

namespace {

// A fixed moment of the version service's clock.
const QDateTime kNow(QDate(2026, 3, 5), QTime(10, 20, 30), Qt::UTC);

// Gives the six upper-case hex digits that one field of a reply takes. The second of the day at
// 10:20:30 is 37230, hex 916E, so the field reads "00916E". The highest second of a day, 86399, is
// 1517F and still fits; a value above FFFFFF would not be cut but would grow longer and push the
// following fields out of place.
QByteArray hex6(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(6, '0').toUpper();
}

// A reply of the service made at `sent` (UTC) with the check code of `checked`.
QByteArray versionReply(const QDateTime &sent, const QDateTime &checked, const QByteArray &message)
{
    // A reply is 6 digits of the sending time, 6 digits of the check code, then the message. The
    // first field holds just the second of the day, not the date, which is what the "made before
    // midnight" row plays on.
    return hex6(quint32(sent.time().msecsSinceStartOfDay() / 1000)) +
           hex6(_cl_versionoku::cl_fCheckValue(checked)) + message;
}

QString pageText(StartPageView *view)
{
    return view->cl_fBrowser()->toPlainText();
}

// Clicks a link of the page shown the way a user does: the mouse goes down
// and up on the link's text.
void clickLink(QTextBrowser *browser, const QString &text)
{
    // The search takes the first place where the text occurs, also inside a longer word, so a
    // test's link text must not appear earlier on the page.
    QTextCursor cursor = browser->document()->find(text);
    // A failed check in a helper like this one returns from the helper alone; the calling test
    // runs on to its own checks.
    QVERIFY2(!cursor.isNull(), qPrintable(text));
    // One character into the text, so that the point clicked lies inside the link and not on its
    // edge. Setting the position also drops the selection that the search made.
    cursor.setPosition(cursor.selectionStart() + 1);
    // cursorRect() counts in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the browser itself.
    const QPoint at = browser->cursorRect(cursor).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The folder is made first, since opening a file for writing does not create the folders above
    // it. The bytes reach the disk at the latest when `file` goes out of scope and closes.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Whether a picture of the view holds a point of the colour.
bool showsColour(QWidget *view, const QColor &colour)
{
    // The match is exact, with no tolerance, so the pictures looked for have to be of one flat
    // colour. The scan stops at the first point that matches.
    const QImage shot = view->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The start page's local copy, replaced for one test.
struct LocalPage
{
    // `path` has to stay declared before `old`: members are initialised in the order of
    // declaration, and `old` is read from `path`. The file's old bytes are thus taken before the
    // constructor's body overwrites them.
    QString path;
    QByteArray old;
    LocalPage(const QString &name, const QByteArray &html)
        : path(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/") + name), old(fileBytes(path))
    {
        writeFile(path, html);
    }
    // The old bytes are written back; the file is not removed. Tests make this object before their
    // window, so it is destroyed after the window and the replaced copy is in place for as long as
    // the window lives.
    ~LocalPage() { writeFile(path, old); }
};

// The "Yardım" button of the start page, or of the project's toolbar.
QToolButton *helpButton(MainWindowFixture &f, bool inProject)
{
    // On the start page the button is found by its text, in the project's toolbar by its tool tip,
    // both looked up through the translator so that it is found in the language in force. The
    // result is null when no button matches or the project could not be made, and callers check
    // for that before they click.
    if (!inProject) {
        // Tab 0 is the start page. It is brought to the front so that its button can be clicked.
        f.window->cl_fTabs()->setCurrentIndex(0);
        for (_botonformitem *item : f.window->cl_fStartPage()->cl_fItems())
            if (item->cl_oButon &&
                item->cl_oButon->text() == QCoreApplication::translate("lumera::MainWindow", "Yardım"))
                return item->cl_oButon;
        return nullptr;
    }
    // The toolbar exists only within an open project, so this branch makes one and leaves it open;
    // it goes with the fixture.
    _cl_LadderProjeTabItem *tab = f.newQuietProject(QStringLiteral("Yardim"));
    if (!tab)
        return nullptr;
    for (_butonformitem *item : tab->cl_fEditor()->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon &&
            item->cl_oButon->toolTip() == QCoreApplication::translate("lumera::_cl_editor", "Yardım"))
            return item->cl_oButon;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row and fetches the
// columns with QFETCH by name, so column names and variable names must agree. A test that needs a
// server or a changed data file sets it up before it makes the MainWindowFixture, because the
// window reads its settings and sends its requests as it starts.
class TestStartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void versionReplies_data();
    void versionReplies();
    void requestsAsTheServiceExpectsThem_data();
    void requestsAsTheServiceExpectsThem();
    void announcements_data();
    void announcements();
    void silenceEndsInTheTimeOut();
    void noAddressSendsNothing();
    void installationIdStaysAcrossRestarts();
    void windowShowsTheAnswerAsText();
    void aServersMessageOpensNothingItNames_data();
    void aServersMessageOpensNothingItNames();
    void unreachableServiceMeansNoInternet();
    void aboutBoxIsNeverEmpty_data();
    void aboutBoxIsNeverEmpty();
    void localPageByLanguage_data();
    void localPageByLanguage();
    void theKeysThePageNamesAreTheEditors_data();
    void theKeysThePageNamesAreTheEditors();
    void contentServerProbe_data();
    void contentServerProbe();
    void linksOnTheStartPage_data();
    void linksOnTheStartPage();
    void aPagesPicturesAreTakenOnlyAsFiles_data();
    void aPagesPicturesAreTakenOnlyAsFiles();
    void recentProjectsOpenByAClick();
    void helpOpensTheGuideOfTheLanguage_data();
    void helpOpensTheGuideOfTheLanguage();
    void helpThatCannotBeOpenedSaysWhy_data();
    void helpThatCannotBeOpenedSaysWhy();
};

void TestStartPage::initTestCase()
{
    // Done once for the whole run and not per row, so a test that changes a file of the data
    // folder has to put it back itself.
    installShippedData();
}

void TestStartPage::init()
{
    // Runs before each row. With both addresses empty, a window asks no server unless the test
    // names one, and an address left by an earlier test, whose stub is gone, cannot slip into the
    // next. The language is set back because many tests compare Turkish texts.
    AppSettings::cl_fSetVersionServer(QString());
    AppSettings::cl_fSetContentServer(QString());
    cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
}

void TestStartPage::versionReplies_data()
{
    // The code is "1" for a fresh reply and "0" for one that is genuine but too old, both with the
    // message; "-1" marks a reply that is refused, whose message is replaced by a single blank.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("fresh reply") << versionReply(kNow.addSecs(-10), kNow, "Yeni <b>sürüm</b>") << "1"
                                 << "Yeni <b>sürüm</b>";
    // Sent at second 37171 against the clock's 37230, an age of 59: the last second that counts as
    // fresh. The next row, one second older, already gives "0" but keeps its message.
    QTest::newRow("59 s old") << versionReply(kNow.addSecs(-59), kNow, "m") << "1"
                              << "m";
    QTest::newRow("60 s old") << versionReply(kNow.addSecs(-60), kNow, "m") << "0"
                              << "m";
    // 23:59:50 travels as second 86390, far beyond the clock's 37230. Without a date in the field
    // the reply cannot be told to be recent, so it counts as old; its check code is right, so it
    // is not refused.
    QTest::newRow("made before midnight")
        << versionReply(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 50), Qt::UTC), kNow, "m") << "0"
        << "m";
    // A reply may be made just before a minute ends and read just after. The code of the minute
    // before is therefore accepted, while the row "forged check code", two minutes back, is
    // refused.
    QTest::newRow("check code of the previous minute")
        << versionReply(kNow.addSecs(-40), kNow.addSecs(-60), "m") << "1"
        << "m";
    // Two full fields and no message is the shortest reply accepted. The empty message is passed
    // on as one blank, as it is for a refused reply, so the code alone tells the two apart.
    QTest::newRow("exactly 12 bytes") << versionReply(kNow, kNow, "") << "1"
                                      << " ";
    // The message must not get through along with the refusal: "gizli" is expected to come out as
    // a blank.
    QTest::newRow("forged check code") << versionReply(kNow, kNow.addSecs(-120), "gizli") << "-1"
                                       << " ";
    QTest::newRow("check code of another day") << versionReply(kNow, kNow.addDays(1), "m") << "-1"
                                               << " ";
    // The check code is right here, so it is the unreadable time alone that has the reply refused.
    QTest::newRow("not hexadecimal") << QByteArray("zzzzzz") + hex6(_cl_versionoku::cl_fCheckValue(kNow)) +
                                            "m"
                                     << "-1"
                                     << " ";
    // One digit short: the cut takes the last digit of the check code, so the second field is
    // incomplete.
    QTest::newRow("11 bytes") << versionReply(kNow, kNow, "").left(11) << "-1"
                              << " ";
    QTest::newRow("empty") << QByteArray() << "-1"
                           << " ";
}

void TestStartPage::versionReplies()
{
    QFETCH(QByteArray, body);
    HttpStub stub;
    stub.handler = [&](const HttpStub::Request &) {
        HttpStub::Response r;
        r.body = body;
        r.contentType = "text/plain";
        return r;
    };
    auto *check = new _cl_versionoku;
    // The address and the clock are replaced before the question is asked. With the clock fixed at
    // kNow the ages in the table are exact, whatever the time and date of the run.
    check->cl_vBaseAddress = stub.base() + QStringLiteral("/ver");
    check->cl_vClock = [] { return kNow; };
    // The spy is attached before the request goes out, so no answer can be missed.
    QSignalSpy answer(check, &_cl_versionoku::cl_sServerCevap);
    check->cl_fVersiyonSor(QStringLiteral("Türkçe"), QStringLiteral("1.0.4.7"));
    // The time-out of 3000 ms starts with the question. It is checked before the event loop runs,
    // while no reply can have been handled yet.
    QCOMPARE(check->cl_fTimer()->interval(), 3000);
    QVERIFY(check->cl_fTimer()->isActive());
    QVERIFY(answer.wait(5000));
    QCOMPARE(answer.size(), 1);
    // QTEST compares with the column of that name in the current row, so no QFETCH is needed for
    // it.
    QTEST(answer.at(0).at(0).toString(), "code");
    QTEST(answer.at(0).at(1).toString(), "message");
    // The answer has to stop the timer; left running, it would report a time-out for a question
    // already answered.
    QVERIFY(!check->cl_fTimer()->isActive());
    // After an answer the object lives on, so that it can still be asked for the announcement.
    // None is asked here, so the test deletes it.
    delete check;
}

void TestStartPage::requestsAsTheServiceExpectsThem_data()
{
    // `language` is the name the program shows and `code` what the request must carry as langcode.
    // Two names are turned into codes; a name without one goes out as it is.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("Türkçe") << "Türkçe"
                            << "tr";
    QTest::newRow("English") << "English"
                             << "en";
    QTest::newRow("other names unchanged") << "Deutsch"
                                           << "Deutsch";
}

void TestStartPage::requestsAsTheServiceExpectsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    HttpStub stub;
    stub.handler = [&](const HttpStub::Request &request) {
        HttpStub::Response r;
        r.contentType = "text/plain";
        // One handler serves both requests and tells them apart by the path. The "_" is the
        // service's way of saying that there is no announcement.
        r.body = request.target.contains("/anonos") ? QByteArray("_") : versionReply(kNow, kNow, "m");
        return r;
    };
    // A QPointer turns null when its object is deleted, which lets the test see the object end its
    // own life without touching freed memory.
    QPointer<_cl_versionoku> check = new _cl_versionoku;
    check->cl_vBaseAddress = stub.base() + QStringLiteral("/kyb/ver");
    check->cl_vClock = [] { return kNow; };
    QSignalSpy answer(check.data(), &_cl_versionoku::cl_sServerCevap);
    check->cl_fVersiyonSor(language, QStringLiteral("1.0.4.7"));
    QVERIFY(answer.wait(5000));
    // The announcement is asked for on the same object and after the version answer has come, so
    // the order of the requests in the stub is fixed: version first, announcement second.
    check->cl_fAnonsSor(language, QStringLiteral("1.0.4.7"));
    QTRY_VERIFY_WITH_TIMEOUT(!check, 5000); // the announcement ends its life
    // Checked before the entries are read: a failed comparison leaves the test, so at(0) and at(1)
    // below cannot run past the end of the list.
    QCOMPARE(stub.requests.size(), 2);

    const HttpStub::Request version = stub.requests.at(0);
    QCOMPARE(version.method, QByteArray("POST"));
    // The request line holds just the path and the query, so the stub's base is put in front to
    // get a whole URL that QUrl can take apart.
    const QUrl versionUrl(stub.base() + QString::fromLatin1(version.target));
    QCOMPARE(versionUrl.path(), QStringLiteral("/kyb/ver"));
    const QUrlQuery query(versionUrl);
    // Full decoding is needed because the id is written with braces, which may travel
    // percent-encoded.
    QCOMPARE(query.queryItemValue(QStringLiteral("userKey"), QUrl::FullyDecoded),
             _cl_versionoku::cl_fKullaniciId());
    QCOMPARE(query.queryItemValue(QStringLiteral("langcode"), QUrl::FullyDecoded), code);
    QCOMPARE(query.queryItemValue(QStringLiteral("verno")), QStringLiteral("1.0.4.7"));
    QCOMPARE(version.body, QByteArray("sor"));
    // The length of "sor" in bytes.
    QCOMPARE(version.headers.value("content-length"), QByteArray("3"));
    QCOMPARE(version.headers.value("cache-control"), QByteArray("no-cache"));
    QCOMPARE(version.headers.value("accept"), QByteArray("*.*"));
    QCOMPARE(version.headers.value("content-type"), QByteArray("text/plain; charset=utf-8"));

    const HttpStub::Request announcement = stub.requests.at(1);
    QCOMPARE(announcement.method, QByteArray("POST"));
    const QUrl announcementUrl(stub.base() + QString::fromLatin1(announcement.target));
    // The announcement's path is the base address with "/anonos" added, so "/kyb/ver" becomes
    // "/kyb/ver/anonos".
    QCOMPARE(announcementUrl.path(), QStringLiteral("/kyb/ver/anonos"));
    const QUrlQuery announcementQuery(announcementUrl);
    // The installation id goes with the version question alone; the announcement is asked for
    // without it.
    QVERIFY(!announcementQuery.hasQueryItem(QStringLiteral("userKey")));
    QCOMPARE(announcementQuery.queryItemValue(QStringLiteral("langcode"), QUrl::FullyDecoded), code);
    QCOMPARE(announcement.body, QByteArray("sor"));
}

void TestStartPage::announcements_data()
{
    // `emitted` lists the texts of the signals expected. "_" yields no signal, while an empty body
    // yields one signal with an empty text: the two are different answers.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("emitted");
    QTest::newRow("nothing to announce") << QByteArray("_") << QStringList();
    QTest::newRow("an announcement") << QByteArray("Bakım: 5 Mart")
                                     << QStringList{QStringLiteral("Bakım: 5 Mart")};
    QTest::newRow("empty body is passed on") << QByteArray() << QStringList{QString()};
}

void TestStartPage::announcements()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, emitted);
    HttpStub stub;
    stub.handler = [&](const HttpStub::Request &request) {
        HttpStub::Response r;
        r.contentType = "text/plain";
        r.body = request.target.contains("/anonos") ? body : versionReply(kNow, kNow, "m");
        return r;
    };
    QPointer<_cl_versionoku> check = new _cl_versionoku;
    check->cl_vBaseAddress = stub.base();
    check->cl_vClock = [] { return kNow; };
    QSignalSpy answer(check.data(), &_cl_versionoku::cl_sServerCevap);
    QSignalSpy announced(check.data(), &_cl_versionoku::cl_sServerAnonsCevap);
    check->cl_fVersiyonSor(QStringLiteral("Türkçe"), QStringLiteral("1.0.4.7"));
    QVERIFY(answer.wait(5000));
    check->cl_fAnonsSor(QStringLiteral("Türkçe"), QStringLiteral("1.0.4.7"));
    // The object deletes itself once the announcement is dealt with, also where there was nothing
    // to announce. The spies are objects of their own and keep what they recorded, so they can be
    // read after that.
    QTRY_VERIFY_WITH_TIMEOUT(!check, 5000);
    QStringList got;
    // qAsConst keeps the loop from detaching, and so copying, the spy's list.
    for (const QList<QVariant> &a : qAsConst(announced))
        got << a.at(0).toString();
    QCOMPARE(got, emitted);
    // The announcement must not set off a second version answer.
    QCOMPARE(answer.size(), 1);
}

void TestStartPage::silenceEndsInTheTimeOut()
{
    HttpStub stub;
    stub.handler = [](const HttpStub::Request &) {
        HttpStub::Response r;
        // The stub takes the request and sends nothing back, so the connection stands and the
        // reply stays out.
        r.silent = true;
        return r;
    };
    QPointer<_cl_versionoku> check = new _cl_versionoku;
    check->cl_vBaseAddress = stub.base();
    QSignalSpy answer(check.data(), &_cl_versionoku::cl_sServerCevap);
    QSignalSpy taken(&stub, &HttpStub::requestTaken);
    check->cl_fVersiyonSor(QStringLiteral("Türkçe"), QStringLiteral("1.0.4.7"));
    // Waiting until the stub has the request makes sure that the time-out meets a request under
    // way and not one still to be sent.
    QVERIFY(taken.wait(5000));
    QVERIFY(answer.isEmpty());
    // The 3 s timer runs out (driven here instead of waited for).
    QVERIFY(check->cl_fTimer()->isActive());
    QCOMPARE(check->cl_fTimer()->interval(), 3000);
    check->cl_fTimeOut();
    // The time-out reports in the same form as a refused reply: "-1" and a blank. Whoever receives
    // the signal has one kind of failure to handle.
    QCOMPARE(answer.size(), 1);
    QCOMPARE(answer.at(0).at(0).toString(), QStringLiteral("-1"));
    QCOMPARE(answer.at(0).at(1).toString(), QStringLiteral(" "));
    // Pending deletions are carried out now. After a failure the object ends its own life, as no
    // announcement will be asked for.
    flushDeletes();
    QVERIFY(!check);
}

void TestStartPage::noAddressSendsNothing()
{
    HttpStub stub;
    QPointer<_cl_versionoku> check = new _cl_versionoku;
    // The address is taken from the settings when the object is made, and init() has emptied them.
    QVERIFY(check->cl_vBaseAddress.isEmpty()); // nothing in the settings
    QSignalSpy answer(check.data(), &_cl_versionoku::cl_sServerCevap);
    check->cl_fVersiyonSor(QStringLiteral("Türkçe"), QStringLiteral("1.0.4.7"));
    // The signal does not come from within the call, so a caller may still connect to it after
    // asking and is not called back in the middle of its own work.
    QVERIFY(answer.isEmpty()); // told later, as a failure is
    QTRY_COMPARE(answer.size(), 1);
    QCOMPARE(answer.at(0).at(0).toString(), QStringLiteral("-1"));
    flushDeletes();
    QVERIFY(!check);
    QVERIFY(stub.requests.isEmpty());
}

void TestStartPage::installationIdStaysAcrossRestarts()
{
    // The stored id is taken away first, so that the next call has to make one.
    QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).remove(QStringLiteral("PId"));
    const QString first = _cl_versionoku::cl_fKullaniciId();
    // A text that is not a well-formed UUID parses to the null one, so this checks the form as
    // well as the presence.
    QVERIFY(!QUuid(first).isNull());
    QVERIFY(first.startsWith(QLatin1Char('{')));
    // A later start reads the same settings file.
    QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).sync();
    QCOMPARE(_cl_versionoku::cl_fKullaniciId(), first);
    QCOMPARE(
        QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).value(QStringLiteral("PId")).toString(),
        first);
    // An emptied value is made again.
    QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).setValue(QStringLiteral("PId"), QString());
    const QString second = _cl_versionoku::cl_fKullaniciId();
    QVERIFY(!QUuid(second).isNull());
    // The new id is a fresh one, not the earlier one brought back from memory.
    QVERIFY(second != first);
}

void TestStartPage::windowShowsTheAnswerAsText()
{
    HttpStub stub;
    // The window's own check runs by the real clock, so the reply is made from the present time
    // and not from kNow. Should a minute turn between reply and check, the code of the previous
    // minute is still accepted.
    stub.handler = [&](const HttpStub::Request &request) {
        HttpStub::Response r;
        r.contentType = "text/plain";
        if (request.target.contains("/anonos"))
            r.body = "<b>Bakım</b> yarın";
        else
            r.body = versionReply(QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(),
                                  "Sürüm <a href=\"file:///etc/passwd\">notlar</a><script>alert(1)</script>");
        return r;
    };
    // Set before the fixture is made, because the window asks the service as it starts.
    AppSettings::cl_fSetVersionServer(stub.base() + QStringLiteral("/ver"));
    MainWindowFixture f;
    // Two requests mean that the version answer was accepted and the window went on to ask for the
    // announcement.
    QTRY_COMPARE_WITH_TIMEOUT(stub.requests.size(), 2, 5000);
    QTRY_VERIFY(f.window->cl_fWarningBanner()->isVisible());
    QCOMPARE(f.window->cl_vInternetState, 1);
    // The about box has the message's words, without markup or links.
    QTextBrowser *about = f.window->cl_fAboutForm()->cl_fTextBrowser();
    QVERIFY2(about->toPlainText().startsWith(QStringLiteral("Sürüm notlar")),
             qPrintable(about->toPlainText()));
    // The words of the link stay and its target goes, so nothing in the box can be clicked to open
    // the file that the message names. Of the script not even the text may remain.
    QVERIFY(!about->toHtml().contains(QStringLiteral("href")));
    QVERIFY(!about->toPlainText().contains(QStringLiteral("alert")));
    // The announcement is a red warning, shown as the text it is.
    QVERIFY2(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("&lt;b&gt;Bakım&lt;/b&gt; yarın")),
             qPrintable(f.window->cl_fWarningLabel()->text()));
}

void TestStartPage::aServersMessageOpensNothingItNames_data()
{
    QTest::addColumn<QString>("text");
    for (const HostileText &hostile : cl_fHostileTexts())
        QTest::newRow(hostile.name) << hostile.text;
}

// The version service's message begins with markup that names /dev/zero or
// the working folder's named pipe as a picture or a style file (or makes a
// word bold). The about box takes the message's words, and Qt opens nothing
// it names (in a child of bounded memory and time).
void TestStartPage::aServersMessageOpensNothingItNames()
{
    QFETCH(QString, text);
    QTemporaryDir work;
    // The files that the markup names are laid before the child starts, so that they are there
    // when the child makes the folder its working folder.
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    BoundedChild child(
        [&]() -> QByteArray {
            // Relative names in the markup now lead to the prepared files. The change is made
            // within the child and does not touch the tests that follow.
            QDir::setCurrent(work.path());
            HttpStub stub;
            stub.handler = [&](const HttpStub::Request &request) {
                HttpStub::Response r;
                r.contentType = "text/plain";
                if (!request.target.contains("/anonos"))
                    r.body = versionReply(QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(),
                                          text.toUtf8() + " Sürüm notları");
                return r;
            };
            AppSettings::cl_fSetVersionServer(stub.base() + QStringLiteral("/ver"));
            MainWindowFixture f;
            // The box is fetched before the wait, since the condition below reads its text over
            // and over while events are handled.
            QTextBrowser *about = f.window->cl_fAboutForm()->cl_fTextBrowser();
            waitFor(
                [&] {
                    return stub.requests.size() == 2 &&
                           about->toPlainText().contains(QStringLiteral("Sürüm notları"));
                },
                20000);
            // The bytes returned are what the parent gets as cl_vOutput. If the wait ran out, the
            // text lacks the message and the parent's checks fail on it.
            return about->toPlainText().toUtf8();
        },
        512, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 90000);
    // How the child ended is checked first: a child stopped by one of its bounds leaves no output
    // worth comparing.
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    // The message's words, without its markup.
    const QString shown = QString::fromUtf8(child.cl_fResult().cl_vOutput);
    // The end of the text is compared because some of the hostile texts contain words of their
    // own, which may stand before the message.
    QVERIFY2(shown.endsWith(QStringLiteral("Sürüm notları")), qPrintable(shown));
    QVERIFY2(!shown.contains(QLatin1Char('<')), qPrintable(shown));
}

void TestStartPage::unreachableServiceMeansNoInternet()
{
    HttpStub stub;
    // The address is read while the stub still listens and the stub is closed after that, so the
    // port is a real one on which connections are refused.
    AppSettings::cl_fSetVersionServer(stub.base());
    stub.close(); // nothing listens there any more
    MainWindowFixture f;
    // The timer may start and run out between two looks of the waiting loop, so the state it leads
    // to ends the wait as well.
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_fNoInternetTimer()->isActive() || f.window->cl_vInternetState == 1,
                             5000);
    // The value 1 says that the check is over, not that there is a connection: it is the same as
    // after a good answer. Until then the state is -1.
    QCOMPARE(f.window->cl_vInternetState, 1);
    QCOMPARE(f.window->cl_fNoInternetTimer()->interval(), 150);
    // No message came: the about box still names the program.
    QCOMPARE(f.window->cl_fAboutForm()->cl_fTextBrowser()->toPlainText(),
             QStringLiteral("LumeraDesk\nSürüm 1.0.4.7"));
}

void TestStartPage::aboutBoxIsNeverEmpty_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("shown");
    // The text the box shows when it has no message. Three of the four rows expect it, each for a
    // different reason.
    const QString program = QStringLiteral("LumeraDesk\nSürüm 1.0.4.7");
    QTest::newRow("service unreachable") << false << QByteArray() << program;
    QTest::newRow("an answer without a message") << true << QByteArray() << program;
    // A message that leaves just blanks once its markup is gone counts as none; otherwise the box
    // would appear empty.
    QTest::newRow("an answer of blanks and markup") << true << QByteArray("  <p> </p> ") << program;
    QTest::newRow("a message") << true << QByteArray("Yeni <b>sürüm</b> hazır") << "Yeni sürüm hazır";
}

// "Hakkında" on the start page slides out the about box: before the version
// service answers and after, it names the program and its version unless the
// service sent a message of its own.
void TestStartPage::aboutBoxIsNeverEmpty()
{
    QFETCH(bool, reachable);
    QFETCH(QByteArray, message);
    HttpStub stub;
    stub.handler = [&](const HttpStub::Request &request) {
        HttpStub::Response r;
        r.contentType = "text/plain";
        r.body = request.target.contains("/anonos")
                     ? QByteArray("_")
                     : versionReply(QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc(), message);
        return r;
    };
    AppSettings::cl_fSetVersionServer(stub.base() + QStringLiteral("/ver"));
    // Closed before the window is made, so that its very first request finds nobody listening.
    if (!reachable)
        stub.close();
    MainWindowFixture f;
    _cl_frmTaban *start = f.window->cl_fStartPage();
    // The button is taken by its place, the last one, and its text is compared at once, so a
    // change in the order of the buttons shows up here.
    _botonformitem *aboutButton = start->cl_fItems().last();
    QCOMPARE(aboutButton->cl_oButon->text(), QStringLiteral("Hakkında"));
    QTextBrowser *about = f.window->cl_fAboutForm()->cl_fTextBrowser();

    click(aboutButton->cl_oButon);
    // The box slides out in an animation, which is run to its end here so that the checks do not
    // depend on its timing.
    finishAnimation(start->cl_fAnimation());
    QVERIFY(about->isVisible());
    // The answer may already have come while the click and the animation were handled. The text
    // from before the answer is therefore checked only while the state is still -1.
    if (f.window->cl_vInternetState == -1)
        QCOMPARE(about->toPlainText(), QStringLiteral("LumeraDesk\nSürüm 1.0.4.7"));
    QTRY_VERIFY_WITH_TIMEOUT(f.window->cl_vInternetState != -1, 5000);
    QTEST(about->toPlainText().remove(QLatin1Char('_')), "shown");
    // The answer's arrival changes the text of an open box but must not close it.
    QVERIFY(about->isVisible());
}

void TestStartPage::localPageByLanguage_data()
{
    // The language's code decides which page is shown. When the code is empty the name does:
    // "Turkish" leads to the Turkish page, another name such as "Deutsch" to the English one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("tr-TR") << "Türkçe"
                           << "tr-TR"
                           << "webdesk_tr.html"
                           << "Başlarken";
    QTest::newRow("en") << "English"
                        << "en"
                        << "webdesk_en.html"
                        << "Getting started";
    QTest::newRow("no code, name Turkish") << "Turkish"
                                           << ""
                                           << "webdesk_tr.html"
                                           << "Başlarken";
    QTest::newRow("no code, other name") << "Deutsch"
                                         << ""
                                         << "webdesk_en.html"
                                         << "Getting started";
}

void TestStartPage::localPageByLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    // The general settings name the language and its code.
    const LocalPage settings(
        QStringLiteral("kybgnrl1.dat"),
        QStringLiteral("<s><Languages selected=\"%1\"><Language Name=\"%1\" LangCode=\"%2\"/>"
                       "</Languages></s>")
            .arg(name, code)
            .toUtf8());
    // No content server is set: the local copy, and nothing is asked.
    MainWindowFixture f;
    const QString expected = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/") + page;
    QCOMPARE(f.window->cl_fWebdeskFile(), expected);
    // With no content server set there is no remote address to build, so the URL is empty and the
    // file is the only source.
    QVERIFY(f.window->cl_fWebdeskUrl().isEmpty());
    StartPageView *view = f.window->cl_fWebBrowser();
    QVERIFY(view->isVisible());
    QCOMPARE(view->cl_fCurrentUrl(), QUrl::fromLocalFile(expected));
    QVERIFY2(pageText(view).contains(heading), qPrintable(pageText(view)));
}

void TestStartPage::theKeysThePageNamesAreTheEditors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("Türkçe") << "Türkçe"
                            << "tr-TR";
    QTest::newRow("English") << "English"
                             << "en";
}

// The start page's list of the editor's shortcuts names each key as the
// user presses it: with Ctrl, as the Ctrl list of the window shows them.
void TestStartPage::theKeysThePageNamesAreTheEditors()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    // The window reads its language from this file as it starts. Both placeholders are filled in a
    // single pass, giving for example Name="English" LangCode="en" with "English" selected.
    const LocalPage settings(
        QStringLiteral("kybgnrl1.dat"),
        QStringLiteral("<s><Languages selected=\"%1\"><Language Name=\"%1\" LangCode=\"%2\"/>"
                       "</Languages></s>")
            .arg(name, code)
            .toUtf8());
    MainWindowFixture f;
    // The keys of the Ctrl list, in bold before what they do.
    auto *ctrlList = f.window->findChild<QLabel *>(QStringLiteral("label_CtrlHelp"));
    QVERIFY(ctrlList);
    QStringList ctrlKeys;
    // Matches bold text that has no further tag inside; the captured part is the key's name
    // without its markup.
    QRegularExpressionMatchIterator bold =
        QRegularExpression(QStringLiteral("<b>([^<]*)</b>")).globalMatch(ctrlList->text());
    while (bold.hasNext())
        ctrlKeys << bold.next().captured(1);
    // Shows that the list was found and read at all, before it is used as the measure for the
    // page.
    QVERIFY(ctrlKeys.contains(QStringLiteral("F1")));
    // The keys the page's shortcut list shows in bold.
    StartPageView *view = f.window->cl_fWebBrowser();
    QVERIFY(view->isVisible());
    QStringList named;
    for (QTextBlock block = view->cl_fBrowser()->document()->begin(); block.isValid(); block = block.next()) {
        // Bold text outside a list, such as a heading, is not a key and is passed over.
        if (!block.textList())
            continue;
        // A fragment is a run of text in one format, so a key set in bold comes out as a piece of
        // its own, apart from the words that explain it.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                named << it.fragment().text();
    }
    // Without a least number, a page that names no keys at all would pass, as the loop below would
    // have nothing to check.
    QVERIFY2(named.size() >= 5, qPrintable(named.join(QLatin1Char(' '))));
    for (const QString &key : qAsConst(named)) {
        QVERIFY2(key.startsWith(QLatin1String("Ctrl+")), qPrintable(key));
        // The Ctrl list names keys without the modifier. Taking off the 5 characters of "Ctrl+"
        // turns "Ctrl+F1" into "F1", which is then looked up there.
        QVERIFY2(ctrlKeys.contains(key.mid(5)), qPrintable(key));
    }
}

void TestStartPage::contentServerProbe_data()
{
    // The remote page is shown only when the server answers, with status 200 and with a content
    // type. Each of the other rows breaks one of these conditions and must end at the local copy.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<bool>("remote");
    QTest::newRow("200 with a content type") << 200 << QByteArray("text/html") << true << true;
    QTest::newRow("error status") << 404 << QByteArray("text/html") << true << false;
    QTest::newRow("no content type") << 200 << QByteArray() << true << false;
    QTest::newRow("no server") << 200 << QByteArray("text/html") << false << false;
}

void TestStartPage::contentServerProbe()
{
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    QFETCH(bool, serverUp);
    QFETCH(bool, remote);
    HttpStub stub;
    stub.handler = [&](const HttpStub::Request &) {
        HttpStub::Response r;
        r.status = status;
        r.contentType = contentType;
        r.body = "<html><body><h1>Uzak sayfa</h1><p>sunucudan</p></body></html>";
        return r;
    };
    // The address is stored before the stub may be closed, so in the "no server" row the window
    // still has an address to probe and finds nobody there.
    AppSettings::cl_fSetContentServer(stub.base());
    if (!serverUp)
        stub.close();
    MainWindowFixture f;
    StartPageView *view = f.window->cl_fWebBrowser();
    // The probe's outcome comes through the event loop, so the page is waited for and not read
    // straight away.
    QTRY_VERIFY_WITH_TIMEOUT(!pageText(view).isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(
        pageText(view).contains(remote ? QStringLiteral("Uzak sayfa") : QStringLiteral("Başlarken")), 5000);
    if (serverUp) {
        // The probe: a HEAD of the page with a query that defeats caches.
        const HttpStub::Request probe = stub.requests.first();
        QCOMPARE(probe.method, QByteArray("HEAD"));
        const QUrl url(stub.base() + QString::fromLatin1(probe.target));
        // The remote path ends in the same file name as the local copy for the language, here the
        // Turkish one that init() leaves in force.
        QCOMPARE(url.path(), QStringLiteral("/lumerawebfiles/webdesk_tr.html"));
        QVERIFY(QUrlQuery(url).queryItemValue(QStringLiteral("v")).toLongLong() > 0);
    }
    if (remote) {
        // The probe and then the page itself: a HEAD brings no content, so a GET has to follow.
        QCOMPARE(stub.requests.size(), 2);
        QCOMPARE(stub.requests.at(1).method, QByteArray("GET"));
        QCOMPARE(view->cl_fCurrentUrl().path(), QStringLiteral("/lumerawebfiles/webdesk_tr.html"));
    } else {
        // After a failed probe the view stands at the local file's own address, not at the remote
        // one with local content.
        QCOMPARE(view->cl_fCurrentUrl(), QUrl::fromLocalFile(f.window->cl_fWebdeskFile()));
    }
}

void TestStartPage::linksOnTheStartPage_data()
{
    // Only http and https links leave the program, handed to the desktop with their query intact.
    // The other schemes are neither opened nor followed, and in every row the start page stays in
    // view.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("opened"); // handed to the desktop
    QTest::addColumn<bool>("stays");         // the start page is still shown
    QTest::newRow("web page") << "web" << QStringList{QStringLiteral("http://lumera.invalid/haber")} << true;
    QTest::newRow("secure web page") << "secure"
                                     << QStringList{QStringLiteral("https://lumera.invalid/a?b=1")} << true;
    QTest::newRow("local file") << "dosya" << QStringList() << true;
    QTest::newRow("mail") << "posta" << QStringList() << true;
    QTest::newRow("custom protocol") << "ozel" << QStringList() << true;
    QTest::newRow("script") << "betik" << QStringList() << true;
    // A relative link back to the same file. It must not go to the desktop, and following it leads
    // to the same page again.
    QTest::newRow("the start page with another query") << "kendisi" << QStringList() << true;
}

void TestStartPage::linksOnTheStartPage()
{
    QFETCH(QString, link);
    QFETCH(QStringList, opened);
    QFETCH(bool, stays);
    // The name is that of the page for Turkish, so the window loads this content as its start
    // page. The relative link at its end is resolved against the file's own address.
    const LocalPage page(QStringLiteral("webdesk_tr.html"),
                         "<html><body><h1>Bağlantılar</h1>"
                         "<p><a href=\"http://lumera.invalid/haber\">web</a></p>"
                         "<p><a href=\"https://lumera.invalid/a?b=1\">secure</a></p>"
                         "<p><a href=\"file:///etc/passwd\">dosya</a></p>"
                         "<p><a href=\"mailto:a@lumera.invalid\">posta</a></p>"
                         "<p><a href=\"ms-settings:network\">ozel</a></p>"
                         "<p><a href=\"javascript:alert(1)\">betik</a></p>"
                         "<p><a href=\"webdesk_tr.html?tekrar=1\">kendisi</a></p>"
                         "</body></html>");
    MainWindowFixture f;
    QStringList handed;
    // Takes the place of opening a browser: the addresses are recorded, and nothing on the machine
    // running the tests is started.
    f.window->cl_vOpenExternal = [&](const QUrl &url) { handed << url.toString(); };
    StartPageView *view = f.window->cl_fWebBrowser();
    QTRY_VERIFY(pageText(view).contains(QStringLiteral("Bağlantılar")));
    const QUrl before = view->cl_fCurrentUrl();
    clickLink(view->cl_fBrowser(), link);
    QCOMPARE(handed, opened);
    QCOMPARE(pageText(view).contains(QStringLiteral("Bağlantılar")), stays);
    // The query is left out of the comparison because the link "kendisi" may add one without
    // leaving the page.
    QCOMPARE(view->cl_fCurrentUrl().adjusted(QUrl::RemoveQuery), before.adjusted(QUrl::RemoveQuery));
}

void TestStartPage::aPagesPicturesAreTakenOnlyAsFiles_data()
{
    QTest::addColumn<test::Hostile>("kind");
    for (test::Hostile kind : test::cl_fHostileKinds())
        QTest::newRow(test::cl_fHostileName(kind)) << kind;
}

// The local start page names a picture of its folder ("logo.png") and one
// that is a link to /dev/zero, a named pipe, a folder, garbage, an empty file
// or 300 MB behind a PNG's head, and /dev/zero itself; a page from the
// content server names the same files by their full paths. Shown in a child
// of bounded memory and time, neither holds anything up; then the window
// comes up with the start page, its heading and its picture drawn.
void TestStartPage::aPagesPicturesAreTakenOnlyAsFiles()
{
    QFETCH(test::Hostile, kind);
    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
    const QColor green(20, 160, 70);
    // One flat colour, as showsColour() compares exactly; compression or scaling of shades could
    // otherwise hide the match.
    QImage logo(24, 24, QImage::Format_RGB32);
    logo.fill(green);
    QVERIFY(logo.save(folder + QStringLiteral("logo.png")));
    QByteArray head;
    {
        // The bytes of a real PNG are read back to be put in front of the large file, which then
        // looks like a picture from its first bytes.
        QFile written(folder + QStringLiteral("logo.png"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        head = written.readAll();
    }
    const QString hostile = folder + QStringLiteral("h.png");
    // The guard is set before anything hostile is laid, so a check that fails later still cleans
    // up. An empty file is laid over the hostile one first because QFile::remove() deletes files
    // and links but no folder.
    auto gone = qScopeGuard([&] {
        test::cl_fLayHostile(test::Hostile::Empty, hostile);
        QFile::remove(hostile);
        QFile::remove(folder + QStringLiteral("logo.png"));
    });
    // The size is 314572800 bytes; it matters for the kind that has to be too large to be read
    // whole.
    QVERIFY(test::cl_fLayHostile(kind, hostile, head, 300LL * 1024 * 1024));
    // The good picture stands between hostile ones, so green on the screen proves that the one
    // before it did not hold up the loading.
    const QByteArray pictures = "<p><img src=\"h.png\"><img src=\"logo.png\"><img src=\"file:///dev/zero\">"
                                "<img src=\"/dev/zero\"></p>";
    const LocalPage page(QStringLiteral("webdesk_tr.html"),
                         "<html><body><h1>Resimli</h1>" + pictures + "</body></html>");
    test::BoundedChild child(
        [&] {
            StartPageView view;
            view.resize(400, 300);
            view.cl_fNavigate(QUrl::fromLocalFile(page.path));
            // Its pictures are decoded beside the window and drawn when they come.
            const bool local = QTest::qWaitFor([&] { return showsColour(&view, green); }, 30000);
            // The same files again, now by full path as well as by the relative names, but in a
            // page whose address is http. encodeName() gives the path in the bytes that the file
            // system uses.
            const QByteArray remote = "<html><body><h1>Uzak</h1><p><img src=\"file://" +
                                      QFile::encodeName(hostile) + "\"><img src=\"file://" +
                                      QFile::encodeName(folder) + "logo.png\"></p>" + pictures + "</body></html>";
            // The page is handed over as bytes along with its address, so no server takes part.
            view.cl_fShowPage(QUrl(QStringLiteral("http://127.0.0.1:9/webdesk_tr.html")), remote);
            // The three figures are: the local page's picture was drawn, the remote heading is
            // shown, the remote page drew the picture. A bool is written as 1 or 0, so the
            // expected text is "1 1 0".
            return QStringLiteral("%1 %2 %3")
                .arg(local)
                .arg(pageText(&view).contains(QStringLiteral("Uzak")))
                .arg(showsColour(&view, green))
                .toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    // The local page's own picture is drawn; the remote page takes no file.
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("1 1 0"));

    // The full window is opened in the test's own process only after the bounded child has come
    // through. The replaced page and the hostile file are still in place, so the window meets the
    // same pictures.
    MainWindowFixture f(QSize(1024, 700));
    StartPageView *view = f.window->cl_fWebBrowser();
    QTRY_VERIFY(pageText(view).contains(QStringLiteral("Resimli")));
    QVERIFY(view->isVisible());
    // Waited for and not just checked, because the picture is drawn after the page's text is
    // already there.
    QTRY_VERIFY(showsColour(view, green));
}

void TestStartPage::recentProjectsOpenByAClick()
{
    MainWindowFixture f;
    // Two projects made and closed again: the list holds both, newest first.
    QVERIFY(f.newProject(QStringLiteral("Pompa")));
    QVERIFY(f.newProject(QStringLiteral("Kazan")));
    // The later tab is closed first: closing tab 1 before it would move the other project from
    // index 2 to index 1. Index 0, the start page, stays.
    f.window->on_anatabFrame_tabCloseRequested(2);
    f.window->on_anatabFrame_tabCloseRequested(1);
    flushDeletes();
    QCOMPARE(f.window->cl_fTabs()->count(), 1);

    QLabel *list = f.showRecentProjects();
    QVERIFY(list);
    QVERIFY(list->text().contains(QStringLiteral("Pompa")));
    const QVector<QPoint> links = linkPoints(list);
    // Checked before at(1) is read, which needs two links to exist.
    QVERIFY(links.size() >= 2);
    // With the newest first, "Kazan" is link 0 and "Pompa", made earlier, is link 1. Clicking the
    // second one shows that a link opens its own project and not simply the latest.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, links.at(1));
    QCOMPARE(f.window->cl_fTabs()->count(), 2);
    QCOMPARE(f.window->cl_fTabItems().first()->cl_fProjectPath(), f.projectPath(QStringLiteral("Pompa")));
}

void TestStartPage::helpOpensTheGuideOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inProject");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("heading"); // a heading the guide has in its language
    // Both places where the button stands are run with both languages, which makes four rows.
    for (const bool inProject : {false, true}) {
        const QString where = inProject ? QStringLiteral("project toolbar") : QStringLiteral("start page");
        QTest::newRow(qPrintable(QStringLiteral("Türkçe, ") + where))
            << "Türkçe" << inProject << "yardim_tr.html"
            << "İlk proje";
        QTest::newRow(qPrintable(QStringLiteral("English, ") + where))
            << "English" << inProject << "help_en.html"
            << "A first project";
    }
}

// "Yardım" clicked with the mouse opens, through the desktop, the guide the
// language chosen under "Ayarlar" names in the shipped general settings: a
// file laid into the data folder, written in that language. The banner names
// the file handed over (the desktop may bring up no browser: the user then
// opens it by hand), not as a failure, and each click opens it again.
void TestStartPage::helpOpensTheGuideOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, inProject);
    QFETCH(QString, guide);
    QFETCH(QString, heading);
    // The path is the window's own settings file, into which the chosen language is written below.
    const QString settings = _cl_generalSettings::cl_fPath();
    const LocalPage shipped(QStringLiteral("kybgnrl1.dat"),
                            fileBytes(ShippedData::cl_fShippedFolder() + QStringLiteral("/kybgnrl1.dat")));
    // Chosen as the settings panel stores it; in force from this start.
    QString workPath;
    // The work folder is read first and written back as it was, so that the language is the only
    // thing changed. LocalPage restores the file afterwards, whatever was written over it.
    QVERIFY(_cl_generalSettings::cl_fRead(settings, &workPath));
    QVERIFY(_cl_generalSettings::cl_fWrite(settings, workPath, language, cl_oGlobalEnv->cl_vThemeName));
    // Made before the window and its clicks: it records the addresses handed over in place of the
    // desktop.
    RecordingHelpViewer viewer;
    MainWindowFixture f;
    // The window's start sets the global language from the file, and that value outlives the
    // window. The guard puts Turkish back even when a check fails on the way.
    const auto restore = qScopeGuard([] { cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe"); });
    QCOMPARE(cl_oGlobalEnv->cl_vLanguageName, language);
    QToolButton *help = helpButton(f, inProject);
    QVERIFY(help);
    click(help);
    click(help);
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/") + guide;
    // Two clicks, two entries with the same file. The extra parentheses are needed because the
    // preprocessor would otherwise take the comma between the braces as the start of another macro
    // argument.
    QCOMPARE(viewer.cl_vOpened, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    // The label holds rich text. Turning it into plain text first keeps entities and tags from
    // getting between the path and the comparison.
    const QString banner =
        QTextDocumentFragment::fromHtml(f.window->cl_fWarningLabel()->text()).toPlainText();
    QVERIFY2(banner.contains(QDir::toNativeSeparators(path)), qPrintable(banner));
    QVERIFY2(banner.contains(language == QLatin1String("English")
                                 ? QStringLiteral("open this file yourself")
                                 : QStringLiteral("bu dosyayı elle açabilirsiniz")),
             qPrintable(banner));
    // The start of the colour used for failures; the opacity is left out of the text, so it plays
    // no part in the comparison.
    QVERIFY(!f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(156, 14, 19")));
    // The guide the desktop gets is the program's, in the chosen language.
    const QString text = QString::fromUtf8(fileBytes(path));
    // Byte for byte the shipped file, so the guide opened is neither an old copy nor a changed
    // one.
    QCOMPARE(fileBytes(path), fileBytes(ShippedData::cl_fShippedFolder() + QLatin1Char('/') + guide));
    // The id is the same in both guides and the heading after it is not, so this line tells which
    // language the file is written in.
    QVERIFY2(text.contains(QStringLiteral("<h2 id=\"first-project\">") + heading), qPrintable(guide));
}

void TestStartPage::helpThatCannotBeOpenedSaysWhy_data()
{
    // The column holds a whole Language element, which the test sets into the settings file as it
    // is. An empty `opened` means that nothing may reach the desktop. Four cases run in both
    // places and one on the start page alone, nine rows in all.
    QTest::addColumn<QString>("language"); // the entry of the general settings
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<bool>("inProject");
    QTest::addColumn<QString>("opened"); // the file handed to the desktop, if any
    QTest::addColumn<QString>("told");   // what the banner says
    const QString noGuide = QStringLiteral("<Language Name=\"Deutsch\" LangCode=\"de\" helpfile=\"\"/>");
    for (const bool inProject : {false, true}) {
        const QString where =
            inProject ? QStringLiteral(", project toolbar") : QStringLiteral(", start page");
        QTest::newRow(qPrintable(QStringLiteral("no guide named") + where))
            << noGuide << true << inProject << ""
            << "\"Deutsch\" dili için yardım dosyası tanımlı değil";
        QTest::newRow(qPrintable(QStringLiteral("the guide missing") + where))
            << "<Language Name=\"Deutsch\" LangCode=\"de\" helpfile=\"hilfe_de.html\"/>" << true << inProject
            << ""
            << "Yardım dosyası bulunamadı: " + QDir::toNativeSeparators(cl_oGlobalEnv->cl_vAppDataPath) +
                   "PLCData/hilfe_de.html";
        QTest::newRow(qPrintable(QStringLiteral("a name with a folder") + where))
            << "<Language Name=\"Deutsch\" LangCode=\"de\" helpfile=\"../yardim_tr.html\"/>" << true
            << inProject << ""
            << "Yardım dosyasının adı bir klasör içeriyor, açılmadı: ../yardim_tr.html";
        // The only failure in which a file is handed over: the desktop is asked and reports that
        // it cannot open it, so `opened` is filled and the banner is red all the same.
        QTest::newRow(qPrintable(QStringLiteral("nothing on the desktop opens it") + where))
            << "<Language Name=\"Deutsch\" LangCode=\"de\" helpfile=\"yardim_tr.html\"/>" << false
            << inProject << "yardim_tr.html"
            << "masaüstünde HTML dosyalarını açan bir program yok";
    }
    // A data folder whose settings come from before the program shipped
    // its guides: the guide the program ships for the language all the same.
    QTest::newRow("an earlier copy naming no guide for Türkçe")
        << "<Language Name=\"Türkçe\" LangCode=\"tr\" helpfile=\"\"/>" << true << false << "yardim_tr.html"
        << QDir::toNativeSeparators(cl_oGlobalEnv->cl_vAppDataPath) + "PLCData/yardim_tr.html";
}

// Where the help cannot be opened, the banner says why in red; nothing is
// handed to the desktop that is not the guide of the data folder, and a
// guide handed over is named, not in red.
void TestStartPage::helpThatCannotBeOpenedSaysWhy()
{
    QFETCH(QString, language);
    QFETCH(bool, desktopOpens);
    QFETCH(bool, inProject);
    QFETCH(QString, opened);
    QFETCH(QString, told);
    // Cut at the quotation marks, part 1 of <Language Name="Deutsch" LangCode="de" ...> is
    // Deutsch. Name therefore has to be the first attribute of each entry in the table.
    const QString name = language.section(QLatin1Char('"'), 1, 1);
    // The entry becomes the only language in the file and is also the selected one, so the window
    // starts in it.
    const LocalPage settings(
        QStringLiteral("kybgnrl1.dat"),
        QStringLiteral("<KYBGeneral><Languages selected=\"%1\">%2</Languages></KYBGeneral>")
            .arg(name, language)
            .toUtf8());
    RecordingHelpViewer viewer;
    // When false, the viewer still records the address but reports that nothing opened it.
    viewer.cl_vDesktopOpens = desktopOpens;
    MainWindowFixture f;
    // Reading the settings adds "Deutsch" to the global list of languages, which outlives the
    // window. It is taken out again so that later tests see the list as it was.
    const auto restore = qScopeGuard([] {
        cl_oGlobalEnv->cl_vLanguageName = QStringLiteral("Türkçe");
        cl_oGlobalEnv->cl_vLanguages.remove(QStringLiteral("Deutsch"));
    });
    QToolButton *help = helpButton(f, inProject);
    QVERIFY(help);
    // An earlier banner is brought to its end before the click, so that the one examined below
    // belongs to the help button.
    f.finishBanner();
    click(help);
    // The whole list is compared, so a file handed over by mistake fails the test as surely as a
    // missing one does.
    QCOMPARE(viewer.cl_vOpened, opened.isEmpty()
                                    ? QList<QUrl>()
                                    : QList<QUrl>{QUrl::fromLocalFile(cl_oGlobalEnv->cl_vAppDataPath +
                                                                      QStringLiteral("PLCData/") + opened)});
    QVERIFY(f.window->cl_fWarningBanner()->isVisible());
    const QString banner =
        QTextDocumentFragment::fromHtml(f.window->cl_fWarningLabel()->text()).toPlainText();
    QVERIFY2(banner.contains(told), qPrintable(banner));
    // In red where nothing was handed over: a failure.
    QCOMPARE(f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(156, 14, 19")),
             opened.isEmpty() || !desktopOpens);
}

LUMERA_TEST_MAIN(TestStartPage)
#include "tst_startpage.moc"
