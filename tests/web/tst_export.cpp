// The web exports driven from the real editor, as a user clicks the "HTML",
// "HTMLServer" and "QML" buttons: pages equal to golden files, the browser
// opened on the first page or not at all, the portal export's fragments,
// menu and queue uploaded to an HTTPS stand-in of the portal, the QML pages,
// and what each export refuses or reports. Hostile names and texts keep the
// output inside the export folder and reach the pages as text. A server
// address the value server does not listen on is warned of. A full disk or a
// killed export leaves the earlier export whole; pages that carry the page
// key are for their user only; the pages log in to each controller with the
// password of its device. The pages' menu speaks the program's language.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/views/plc_item.h"
#include "platform/pageopener.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/oprtablowidget.h"
#include "tests/app/httpstub.h"
#include "tests/support/catalogue.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testca.h"
#include "tests/support/testenvironment.h"
#include "tests/web/chromium.h"
#include "tests/web/webfixture.h"
#include "web/uploader.h"
#include "web/webpagekey.h"
#include "web/webpagemaps.h"
#include "web/websettings.h"
#include "web/websocketserver.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QToolButton>
#include <QWebSocket>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>

using namespace lumera;
using namespace lumera::test;

namespace {

// A client configuration that trusts the test authority and nothing else.
QSslConfiguration trusting(const TestCertificates &certificates)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({certificates.authority});
    return configuration;
}

// Records what would have been opened in the browser.
class FakeOpener : public PageOpener
{
public:
    QStringList opened;
    bool desktopRefuses = false; // as a desktop without a browser it may start

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        opened << url.toLocalFile();
        return !desktopRefuses;
    }
};

void setFont(_cl_object *object, const QString &family, int points, int weight)
{
    object->cl_vProperties->cl_fProperty(QStringLiteral("Font_tip"))
        ->cl_fSetFont(QFont(family, points, weight));
}

// The fixture project of the goldens: a main page with a title bar, a
// heading, a number entry, a number display and a button to the second page,
// the second page with one rectangle, and the configuration page with one
// device and the server.
struct Tesis
{
    Tesis()
    {
        _cl_editor *editor = project.cl_oEditor;
        ana = project.page(QStringLiteral("Ana"), QStringLiteral("Ana Sayfa"), false, true);
        trend = project.page(QStringLiteral("Trend"), QStringLiteral("Eğilim"));
        config = project.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
        ana->cl_vRandomName = QStringLiteral("anaanaanaanaanaanaanaanaanaanaan");
        trend->cl_vRandomName = QStringLiteral("trendtrendtrendtrendtrendtrendtr");
        config->cl_vRandomName = QStringLiteral("ayarlarayarlarayarlarayarlaraya");
        device = project.device(config, QStringLiteral("Kazan"), QStringLiteral(" 00:1A:2B:3C:4D:5E "),
                                QStringLiteral("gizli1"));
        // The pages ask the port the project's value server listens on.
        const _cl_websocket_server *served = editor->cl_fWebSocketServer();
        port = served && served->cl_fIsListening() ? served->cl_fPort() : quint16(1234);
        server = project.server(config, QStringLiteral("127.0.0.1"), QString::number(port));
        project.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"), 40001);
        project.operand(QStringLiteral("Sicaklik"), QStringLiteral("Real"), 40);

        _cl_object *bar = project.place(ana, kRectangle, QRectF(0, 0, 800, 60));
        WebProject::set(bar, QStringLiteral("Doldurma_tip"), QStringLiteral("Tam"));
        WebProject::set(bar, QStringLiteral("Doldurma_renk"), QStringLiteral("#2c3e50"));
        WebProject::set(bar, QStringLiteral("Kenar_tip"), QStringLiteral("Yok"));
        _cl_object *heading = project.place(ana, kStaticText, QRectF(20, 15, 300, 30));
        WebProject::set(heading, QStringLiteral("Yazı_text"), QStringLiteral("Kazan Dairesi"));
        WebProject::set(heading, QStringLiteral("Font_renk"), QStringLiteral("#ffffff"));
        setFont(heading, QStringLiteral("Verdana"), 16, 75);
        _cl_object *edit = project.place(ana, kNumericEdit, QRectF(20, 100, 120, 30));
        WebProject::set(edit, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
        WebProject::set(edit, QStringLiteral("Adres_modbus adres"), QStringLiteral("40001"));
        WebProject::set(edit, QStringLiteral("Format_arka takı"), QStringLiteral(" bar"));
        setFont(edit, QStringLiteral("Verdana"), 12, 50);
        _cl_object *display = project.place(ana, kNumericDisplay, QRectF(200, 100, 120, 30));
        WebProject::set(display, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
        WebProject::set(display, QStringLiteral("Adres_modbus adres"), QStringLiteral("40"));
        WebProject::set(display, QStringLiteral("Adres_tipi"), QStringLiteral("Real"));
        WebProject::set(display, QStringLiteral("Format_ondalık format"), QStringLiteral("1"));
        WebProject::set(display, QStringLiteral("Format_arka takı"), QStringLiteral(" °C"));
        setFont(display, QStringLiteral("Verdana"), 12, 50);
        _cl_object *button = project.place(ana, kPageButton, QRectF(20, 200, 120, 35));
        WebProject::set(button, QStringLiteral("Fonksiyon_sayfa"), QStringLiteral("Trend"));
        WebProject::set(button, QStringLiteral("Yazı_text"), QStringLiteral("Eğilim"));
        project.place(trend, kRectangle, QRectF(10, 10, 200, 100));

        area = editor->cl_fContentArea();
        area->resize(1200, 700);
        area->show();
        if (!QTest::qWaitForWindowExposed(area))
            qWarning("the editor was not shown");
        PageOpener::cl_fSetInstance(&opener);
    }
    ~Tesis() { PageOpener::cl_fSetInstance(nullptr); }

    // Clicks a tool button of the editor's toolbar, as the user does.
    bool click(const QString &tooltip)
    {
        for (_butonformitem *item : project.cl_oEditor->cl_oUstPanel->cl_fItems()) {
            QToolButton *button = item->cl_oButon;
            if (button && button->toolTip() == tooltip && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }
    QStringList entries() const
    {
        QStringList texts;
        for (const _cl_findEntry *entry : project.cl_oEditor->cl_oFindList->cl_fEntries())
            texts << entry->cl_vText;
        return texts;
    }
    QString html(const QString &file) const { return project.folder() + QStringLiteral("/html/") + file; }
    // The banner of pages written where the user finds them.
    QList<QPair<QString, int>> writtenBanner() const
    {
        return {qMakePair(QStringLiteral("Web sayfaları oluşturuldu: ") +
                              QDir::toNativeSeparators(project.folder() + QStringLiteral("/html")),
                          0)};
    }

    // The user, on the trend page, reads the first line of the find list
    // and clicks it: the main page comes up with the object selected.
    void clickFirstFindingToReach(_cl_object *object, const QString &line)
    {
        _cl_editor *editor = project.cl_oEditor;
        QListWidget *list = editor->cl_oFindList->listWidget;
        list->show();
        QCOMPARE(list->item(0)->text(), "Hata: " + line);
        editor->cl_fSetScene(trend);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(editor->cl_oAktifLayer, ana);
        QCOMPARE(ana->selectedItems(), QList<QGraphicsItem *>{object});
    }

    WebProject project;
    _cl_layer *ana = nullptr;
    _cl_layer *trend = nullptr;
    _cl_layer *config = nullptr;
    _cl_object *device = nullptr;
    _cl_object *server = nullptr;
    quint16 port = 0;
    QWidget *area = nullptr;
    FakeOpener opener;
};

// What the banner and the project's log say of an export refused for the
// reasons given (the find list's error lines, in their order): the heading,
// then each reason on a line of its own.
QString refusedFor(const QStringList &reasons)
{
    return (QStringList{QStringLiteral("HTML derleme hatası!")} + reasons).join(QLatin1Char('\n'));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing " + path.toUtf8() + ")");
}

// A page as the golden pages hold it: they were written for a value server
// on 1234, the page holds the port of the server the test's project has.
QByteArray asGolden(const QString &path, quint16 port)
{
    const QByteArray line = "var server_port=" + QByteArray::number(port) + ";\n";
    QByteArray page = bytesOf(path);
    if (!page.contains(line))
        return "(no " + line + " in " + path.toUtf8() + ")";
    return page.replace(line, "var server_port=1234;\n");
}

// The export's warning where the pages' port (`pages`) is not the one the
// value server listens on ("dinlediği") or will take ("açacağı").
QString portWarning(const QString &pages, const QString &verb, quint16 served)
{
    return QStringLiteral(
               "Server port %1, değer sunucusunun %2 port (%3) değil; sayfalar değerleri okuyamaz. "
               "Server port %3 yapılmalı ya da değer sunucusunun portu (web/valueServerPort, "
               "LUMERA_WS_PORT) %1 olmalıdır.")
        .arg(pages, verb)
        .arg(served);
}

// Every file below a folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void localExportMatchesTheGoldenPage();
    void theProjectKeepsOnePageKey();
    void aPageKeyThatCannotBeSavedStopsTheExport();
    void noMainPageIsReportedAndNothingOpens();
    void aFirstExportTellsAllItLacksAtOnce_data();
    void aFirstExportTellsAllItLacksAtOnce();
    void anEmptyPageIsNamedPlainly_data();
    void anEmptyPageIsNamedPlainly();
    void refusals_data();
    void refusals();
    void aFieldWhoseAddressNoOperandHoldsIsReported();
    void aRealReadAsAnotherTypeIsNamed();
    void anotherControllersFieldsAreNotThisProjects();
    void missingServerLeadsToItsAddress_data();
    void missingServerLeadsToItsAddress();
    void pageThatCannotBeWrittenIsReported();
    void portalExportUploadsFragmentsMenuAndPictures();
    void portalRefusingTheProjectStopsTheUpload();
    void qmlExportOfThePageExample();
    void aFullDiskKeepsTheEarlierQmlExport();
    void hostileTexts_data();
    void hostileTexts();
    void serverAddressOutsideThisComputerIsWarnedOf_data();
    void serverAddressOutsideThisComputerIsWarnedOf();
    void thePagesPortIsTheValueServers_data();
    void thePagesPortIsTheValueServers();
    void aFullDiskKeepsTheEarlierExport_data();
    void aFullDiskKeepsTheEarlierExport();
    void aKilledExportLeavesAWholeExport();
    void pagesCarryingTheKeyAreForTheirUserOnly_data();
    void pagesCarryingTheKeyAreForTheirUserOnly();
    void theDevicePasswordReachesThePages_data();
    void theDevicePasswordReachesThePages();
    void theMenuSpeaksTheChosenLanguage_data();
    void theMenuSpeaksTheChosenLanguage();

private:
    QTemporaryDir cl_vCertificateFolder;
    std::unique_ptr<TestCertificates> cl_vCertificates;
};

void TestExport::initTestCase()
{
    installShippedData();
    cl_vCertificates = std::make_unique<TestCertificates>(cl_vCertificateFolder.path());
    QVERIFY2(cl_vCertificates->valid(), qPrintable(cl_vCertificates->error));
}

void TestExport::init()
{
    QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).clear();
}

void TestExport::localExportMatchesTheGoldenPage()
{
    Tesis t;
    // The project's page key, as an earlier export left it.
    QFile key(WebPageKey::cl_fFileOf(t.project.projectFile()));
    QVERIFY(key.open(QIODevice::WriteOnly));
    key.write("0123456789abcdef0123456789abcdef\n");
    key.close();
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    QCOMPARE(t.project.cl_vProject.cl_vWarnings, t.writtenBanner());
    QCOMPARE(asGolden(t.html(QStringLiteral("Ana.html")), t.port),
             bytesOf(fixturePath(QStringLiteral("web/Ana.html"))));
    QCOMPARE(asGolden(t.html(QStringLiteral("Trend.html")), t.port),
             bytesOf(fixturePath(QStringLiteral("web/Trend.html"))));
    QVERIFY(QFile::exists(t.html(QStringLiteral("Ayarlar.html"))));
    // The first page written is opened, and the page scripts lie beside the
    // pages (the image library does not).
    QCOMPARE(t.opener.opened, QStringList{t.html(QStringLiteral("Ana.html"))});
    // A desktop that cannot open the page: the pages are told written, with
    // the page that did not open.
    t.opener.desktopRefuses = true;
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.project.cl_vProject.cl_vWarnings.last(),
             qMakePair(t.writtenBanner().first().first + QStringLiteral(" İlk sayfa tarayıcıda açılamadı: ") +
                           QDir::toNativeSeparators(t.html(QStringLiteral("Ana.html"))),
                       1));
    for (const char *script :
         {"jslib/cpuclass.js", "jslib/kyb_engine01.js", "jslib/jquery-3.2.1.min.js", "jslib/Chart.min.js",
          "csslib/kyb01.css", "font-awesome-4.7.0/css/font-awesome.min.css"})
        QVERIFY2(QFile::exists(t.html(QStringLiteral("scada_data/") + QLatin1String(script))), script);
    QVERIFY(!QFile::exists(t.html(QStringLiteral("scada_data/lib"))));

    // A second export clears the folder first.
    QFile stale(t.html(QStringLiteral("eski.html")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QVERIFY(t.click(QStringLiteral("HTML")));
    QVERIFY(!QFile::exists(t.html(QStringLiteral("eski.html"))));
    QCOMPARE(t.opener.opened.size(), 3);
}

namespace {

// Whether the editor's value server lets in a file page that brings the key.
bool admitted(_cl_editor *editor, const QString &key)
{
    _cl_websocket_server *server = editor->cl_fWebSocketServer();
    QWebSocket page(QStringLiteral("null"));
    QSignalSpy replies(&page, &QWebSocket::textMessageReceived);
    QSignalSpy disconnected(&page, &QWebSocket::disconnected);
    page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?t=%2").arg(server->cl_fPort()).arg(key)));
    if (!QTest::qWaitFor([&] { return page.state() == QAbstractSocket::ConnectedState || !disconnected.isEmpty(); },
                         20000) ||
        !disconnected.isEmpty())
        return false;
    page.sendTextMessage(QStringLiteral("rdmem"));
    return QTest::qWaitFor([&] { return !replies.isEmpty() || !disconnected.isEmpty(); }, 20000) &&
           !replies.isEmpty();
}

} // namespace

// The first export makes the project's page key beside the project file (for
// its user only) and writes it into every local page; later exports keep it,
// and the editor's value server lets in the pages that bring it.
void TestExport::theProjectKeepsOnePageKey()
{
    Tesis t;
    const QString keyFile = WebPageKey::cl_fFileOf(t.project.projectFile());
    QCOMPARE(keyFile, t.project.projectFile() + QStringLiteral(".webkey"));
    QVERIFY(!QFile::exists(keyFile));
    QVERIFY(!admitted(t.project.cl_oEditor, QString()));
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    const QString key = WebPageKey::cl_fRead(t.project.projectFile());
    QVERIFY(WebPageKey::cl_fIsKey(key));
    QCOMPARE(QFileInfo(keyFile).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup |
                                                  QFile::WriteGroup),
             QFile::Permissions());
    const QString line = QStringLiteral("var server_key=\"%1\";\n").arg(key);
    for (const char *page : {"Ana.html", "Trend.html", "Ayarlar.html"})
        QVERIFY2(readText(t.html(QLatin1String(page))).contains(line), page);

    QVERIFY(admitted(t.project.cl_oEditor, key));
    QVERIFY(!admitted(t.project.cl_oEditor, QString()));
    QVERIFY(!admitted(t.project.cl_oEditor, QString(key).replace(0, 1, key.at(0) == '0' ? "1" : "0")));

    // The next export keeps the key: pages of the earlier one stay good.
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(WebPageKey::cl_fRead(t.project.projectFile()), key);
    QVERIFY(readText(t.html(QStringLiteral("Ana.html"))).contains(line));
    // A damaged key file gives a new key at the next export.
    QFile damaged(keyFile);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a key\n");
    damaged.close();
    QVERIFY(!admitted(t.project.cl_oEditor, key));
    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString renewed = WebPageKey::cl_fRead(t.project.projectFile());
    QVERIFY(WebPageKey::cl_fIsKey(renewed));
    QVERIFY(renewed != key);
    QVERIFY(admitted(t.project.cl_oEditor, renewed));
}

void TestExport::aPageKeyThatCannotBeSavedStopsTheExport()
{
    Tesis t;
    // The pages of an earlier export stay as they are.
    QVERIFY(QDir().mkpath(t.html(QString())));
    QFile earlier(t.html(QStringLiteral("Ana.html")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    // Something that is not a file stands where the key file goes.
    QVERIFY(QDir().mkpath(WebPageKey::cl_fFileOf(t.project.projectFile())));
    QVERIFY(t.click(QStringLiteral("HTML")));
    const QStringList entries = t.entries();
    QCOMPARE(entries.size(), 1);
    QVERIFY2(entries.first().startsWith(QStringLiteral("Web sayfalarının anahtar dosyası yazılamadı! ") +
                                        QDir::toNativeSeparators(t.project.projectFile() + ".webkey")),
             qPrintable(entries.first()));
    QVERIFY(t.project.cl_vProject.warned(refusedFor(entries), 1));
    QCOMPARE(t.opener.opened, QStringList());
    QCOMPARE(readText(t.html(QStringLiteral("Ana.html"))), QStringLiteral("earlier"));
}

void TestExport::noMainPageIsReportedAndNothingOpens()
{
    Tesis t;
    // The pages of an earlier export.
    QVERIFY(QDir().mkpath(t.html(QString())));
    QFile earlier(t.html(QStringLiteral("Ana.html")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    t.ana->cl_vPageProperties->cl_fSetValue(QStringLiteral("Ana_sayfa"), QStringLiteral("0"));
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(),
             QStringList{"Ana sayfa tanımlanmamış! Scada sayfalarından bir tanesi Ana Sayfa olarak "
                         "tanımlanmalıdır."});
    QVERIFY(t.project.cl_vProject.warned(refusedFor(t.entries()), 1));
    QCOMPARE(t.opener.opened, QStringList());
    // An export without a main page replaces no earlier one.
    QCOMPARE(filesBelow(t.html(QString())), QStringList{"Ana.html"});
    QCOMPARE(readText(t.html(QStringLiteral("Ana.html"))), QStringLiteral("earlier"));
}

void TestExport::aFirstExportTellsAllItLacksAtOnce_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("configured"); // a configuration page with its server, and a main page
    QTest::addColumn<int>("emptyPages");
    QTest::addColumn<QStringList>("reasons"); // the find list's lines, in their order
    QTest::addColumn<QString>("outcome");     // what the banner and the project's log say
    const QString unsaved = QStringLiteral("Proje dosyası kaydedilmeden web sayfaları oluşturulamaz!");
    const QString noServer = QStringLiteral("Scada konfigürasyonu Server tanımlanmamış!");
    const QString noMain = QStringLiteral(
        "Ana sayfa tanımlanmamış! Scada sayfalarından bir tanesi Ana Sayfa olarak tanımlanmalıdır.");
    const auto empty = [](int n) {
        return QStringLiteral("Boş ekran ! :\"Bos%1\" oluşturulamadı. Sayfaya en az bir web objesi konmalı.")
            .arg(n);
    };
    const QString heading = QStringLiteral("HTML derleme hatası!");
    const QString nl = QStringLiteral("\n");
    QTest::newRow("a new project's first web page")
        << false << false << 1 << QStringList{unsaved, noServer, noMain, empty(1)}
        << heading + nl + unsaved + nl + noServer + nl + noMain + nl + empty(1);
    // Beyond four reasons the outcome counts the rest, which "Bul" lists.
    QTest::newRow("six empty pages") << true << true << 6 << QStringList{empty(1), empty(2), empty(3),
                                                                         empty(4), empty(5), empty(6)}
                                     << heading + nl + empty(1) + nl + empty(2) + nl + empty(3) + nl +
                                            empty(4) + nl +
                                            QStringLiteral("…ve 2 neden daha \"Bul\" listesinde.");
}

// What an export lacks before it can write a page is told all at once, each
// reason a line of the find list: a new user's first press of "HTML" names
// the save, the server, the main page and the empty page together instead
// of one a press; the outcome names them too.
void TestExport::aFirstExportTellsAllItLacksAtOnce()
{
    QFETCH(bool, saved);
    QFETCH(bool, configured);
    QFETCH(int, emptyPages);
    QFETCH(QStringList, reasons);
    QFETCH(QString, outcome);
    WebProject project;
    _cl_editor *editor = project.cl_oEditor;
    if (configured) {
        _cl_layer *ana = project.page(QStringLiteral("Ana"), QStringLiteral("Ana"), false, true);
        project.place(ana, kRectangle, QRectF(0, 0, 100, 50));
        _cl_layer *config = project.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
        // The port the project's value server listens on: no warning of it.
        const _cl_websocket_server *served = editor->cl_fWebSocketServer();
        const quint16 port = served && served->cl_fIsListening() ? served->cl_fPort() : quint16(1234);
        project.server(config, QStringLiteral("127.0.0.1"), QString::number(port));
    }
    for (int n = 1; n <= emptyPages; ++n)
        project.page(QStringLiteral("Bos%1").arg(n), QStringLiteral("Boş"));
    if (!saved)
        editor->cl_oProjeKunyesi.cl_vDosyaYolu.clear();
    QWidget *area = editor->cl_fContentArea();
    area->resize(1200, 700);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    QToolButton *html = nullptr;
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == QStringLiteral("HTML"))
            html = item->cl_oButon;
    QVERIFY(html && html->isVisible());
    const int told = project.cl_vProject.cl_vWarnings.size();
    QTest::mouseClick(html, Qt::LeftButton);

    QStringList lines;
    for (const _cl_findEntry *entry : editor->cl_oFindList->cl_fEntries())
        lines << entry->cl_vText;
    QVERIFY2(lines == reasons, qPrintable(lines.join(QLatin1Char('\n'))));
    // One outcome for the press.
    QCOMPARE(project.cl_vProject.cl_vWarnings.size(), told + 1);
    QCOMPARE(project.cl_vProject.cl_vWarnings.last(), qMakePair(outcome, 1));
    // Nothing was written.
    if (saved)
        QVERIFY(!QFileInfo::exists(project.folder() + QStringLiteral("/html")));
}

void TestExport::anEmptyPageIsNamedPlainly_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("empty"); // the line of an empty page, %1 its name
    QTest::addColumn<QString>("more");  // the outcome's last line for one reason more
    QTest::newRow("Türkçe") << false
                            << "Boş ekran ! :\"%1\" oluşturulamadı. Sayfaya en az bir web objesi konmalı."
                            << "…ve 1 neden daha \"Bul\" listesinde.";
    QTest::newRow("English")
        << true
        << "The web page \"%1\" is empty and was not created. Put at least one web object on the page."
        << "…and 1 more reason in \"Find\".";
}

// Five empty pages, "HTML" pressed: each line names its page, says it is
// empty and what to do, and the outcome counts the one reason it leaves to
// "Bul" as one.
void TestExport::anEmptyPageIsNamedPlainly()
{
    QFETCH(bool, english);
    QFETCH(QString, empty);
    QFETCH(QString, more);
    std::unique_ptr<EnglishInstalled> language;
    if (english) {
        language = std::make_unique<EnglishInstalled>();
        QVERIFY(language->isLoaded());
    }
    WebProject project;
    _cl_editor *editor = project.cl_oEditor;
    _cl_layer *ana = project.page(QStringLiteral("Ana"), QStringLiteral("Ana"), false, true);
    project.place(ana, kRectangle, QRectF(0, 0, 100, 50));
    _cl_layer *config = project.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
    const _cl_websocket_server *served = editor->cl_fWebSocketServer();
    const quint16 port = served && served->cl_fIsListening() ? served->cl_fPort() : quint16(1234);
    project.server(config, QStringLiteral("127.0.0.1"), QString::number(port));
    QStringList reasons;
    for (int n = 1; n <= 5; ++n) {
        project.page(QStringLiteral("webpage_%1").arg(n), QStringLiteral("Boş"));
        reasons << empty.arg(QStringLiteral("webpage_%1").arg(n));
    }
    QWidget *area = editor->cl_fContentArea();
    area->resize(1024, 700);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    QToolButton *html = nullptr;
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == QStringLiteral("HTML"))
            html = item->cl_oButon;
    QVERIFY(html && html->isVisible());
    QTest::mouseClick(html, Qt::LeftButton);

    QStringList lines;
    for (const _cl_findEntry *entry : editor->cl_oFindList->cl_fEntries())
        lines << entry->cl_vText;
    QVERIFY2(lines == reasons, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(!project.cl_vProject.cl_vWarnings.isEmpty());
    QCOMPARE(project.cl_vProject.cl_vWarnings.last().first.split(QLatin1Char('\n')).last(), more);
}

void TestExport::refusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("no server card") << "server" << QStringList{"Scada konfigürasyonu Server tanımlanmamış!"};
    QTest::newRow("project never saved")
        << "file" << QStringList{"Proje dosyası kaydedilmeden web sayfaları oluşturulamaz!"};
    QTest::newRow("256 devices") << "devices"
                                 << QStringList{"Scada konfigürasyonunda en fazla 255 cihaz tanımlanabilir!"};
    QTest::newRow("a page without objects")
        << "empty"
        << QStringList{"Boş ekran ! :\"Bos\" oluşturulamadı. Sayfaya en az bir web objesi konmalı."};
    // Every page finds the port alike: one line, which leads to the server's port.
    QTest::newRow("server port that is no number")
        << "port"
        << QStringList{
               "Scada server port numarası geçersiz! \"1;alert(1)\" yerine 0 ile 65535 arası bir port "
               "numarası girilmeli."};
    // A text of one line that a stored project brings with a line break or
    // another control character, which its cell would refuse typed: named
    // with its page, object and property, a password without its value.
    const QString oneLine = QStringLiteral(
        "Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
    QTest::newRow("a page's name of two lines")
        << "title"
        << QStringList{"Sayfa \"Trend\", sayfa ayarı \"Sayfa / ad\": " + oneLine + " \"Eğilim\nİki\""};
    QTest::newRow("a device's name with a tab")
        << "device name"
        << QStringList{"Sayfa \"Ayarlar\", \"Cihaz durumu\" nesnesi, \"Cihaz / ad\" özelliği: " + oneLine +
                       " \"Kazan\tB\""};
    QTest::newRow("a device's password with a line break")
        << "device password"
        << QStringList{"Sayfa \"Ayarlar\", \"Cihaz durumu\" nesnesi, \"Cihaz / şifre\" özelliği: " + oneLine};
    QTest::newRow("the server's address with a final line break")
        << "server address"
        << QStringList{
               "Sayfa \"Ayarlar\", \"SCADA sunucu ayarı\" nesnesi, \"Sunucu / IP adresi\" özelliği: " +
               oneLine + " \"127.0.0.1\n\""};
}

void TestExport::refusals()
{
    QFETCH(QString, change);
    QFETCH(QStringList, entries);
    Tesis t;
    const QString before = QDir::currentPath();
    if (change == QLatin1String("server")) {
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
            if (_cl_object *object = t.config->cl_fObject(n))
                if (object->cl_vProperties->cl_vBagInt == 16)
                    WebProject::set(object, QStringLiteral("Server_IP"), QString());
    } else if (change == QLatin1String("file")) {
        t.project.cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu.clear();
    } else if (change == QLatin1String("devices")) {
        for (int i = 0; i < 255; ++i)
            t.project.device(t.config, QStringLiteral("D%1").arg(i),
                             QStringLiteral("00:00:00:00:00:%1").arg(i), "p");
    } else if (change == QLatin1String("empty")) {
        t.project.page(QStringLiteral("Bos"), QStringLiteral("Boş"));
    } else if (change == QLatin1String("port")) {
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
            if (_cl_object *object = t.config->cl_fObject(n))
                if (object->cl_vProperties->cl_vBagInt == 16)
                    WebProject::set(object, QStringLiteral("Server_port"), QStringLiteral("1;alert(1)"));
    } else if (change == QLatin1String("title")) {
        t.trend->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_Ad"), QStringLiteral("Eğilim\nİki"));
    } else if (change == QLatin1String("device name")) {
        WebProject::set(t.device, QStringLiteral("Cihaz_ad"), QStringLiteral("Kazan\tB"));
    } else if (change == QLatin1String("device password")) {
        WebProject::set(t.device, QStringLiteral("Cihaz_şifre"), QStringLiteral("gizli\n1"));
    } else if (change == QLatin1String("server address")) {
        WebProject::set(t.server, QStringLiteral("Server_IP"), QStringLiteral("127.0.0.1\n"));
    }
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), entries);
    QVERIFY(t.project.cl_vProject.warned(refusedFor(entries), 1));
    QCOMPARE(t.opener.opened, QStringList());
    // A refused export writes no page (a port that is no number reaches no file).
    QVERIFY(!QFileInfo::exists(t.html(QString())));
    QVERIFY(!QFileInfo::exists(t.project.folder() + QStringLiteral("/html.new")));
    // Nothing was made beside the program either.
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(!QFileInfo::exists(before + QStringLiteral("/html")));
}

void TestExport::pageThatCannotBeWrittenIsReported()
{
    Tesis t;
    // A page name longer than a file name may be: the file cannot be opened.
    const QString longName = QString(300, QLatin1Char('u'));
    t.trend->cl_vName = longName;
    QVERIFY(t.click(QStringLiteral("HTML")));
    // Named by the whole path it was to have in the export's folder, with
    // the longest name a file may have there.
    const QString page = t.project.folder() + "/html/" + longName + ".html";
    QVERIFY(SafeSaveFile::cl_fNameRefusal(page).contains(QStringLiteral("en çok")));
    QCOMPARE(t.entries(), QStringList{"Sayfa dosyası yazılamadı! " + QDir::toNativeSeparators(page) + " (" +
                                      SafeSaveFile::cl_fNameRefusal(page) + ")"});
    QVERIFY(t.project.cl_vProject.warned(refusedFor(t.entries()), 1));
    QCOMPARE(t.opener.opened, QStringList());
    QCOMPARE(t.project.cl_oEditor->cl_oFindList->cl_fEntries().at(0)->cl_vFirst, t.trend->cl_vPageNumber);
}

void TestExport::portalExportUploadsFragmentsMenuAndPictures()
{
    HttpStub portal;
    portal.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    portal.handler = [](const HttpStub::Request &request) {
        HttpStub::Response response;
        if (request.method == "GET")
            response.body = "<i a=\"1\" b=\"2\" c=\"3\" d=\"4\" t=\"jeton\" x=\"\">";
        else
            response.body = request.body.contains("name=\"command\"") ? "initok" : "uploadok";
        return response;
    };
    WebSettings::cl_fSetPortalAddress(portal.base());
    Tesis t;
    _cl_editor *editor = t.project.cl_oEditor;
    editor->cl_oProjeKunyesi.cl_vPortalAktif = true;
    editor->cl_oProjeKunyesi.cl_vPortalKullanici = QStringLiteral("ali");
    editor->cl_oProjeKunyesi.cl_vPortalSifre = QStringLiteral("gizli-2");
    editor->cl_oProjeKunyesi.cl_vProjeAnahtari = QStringLiteral("PRJ1");
    editor->cl_vUploaderSetup = [this](cl_cUploader *uploader) {
        uploader->cl_vSslConfiguration = trusting(*cl_vCertificates);
    };
    // A picture on the second page.
    _cl_object *picture = t.project.place(t.trend, kStaticImage, QRectF(5, 5, 40, 40));
    WebProject::set(picture, QStringLiteral("Dosya_Pathimaj"), QStringLiteral("<DATAPATH>/pompa/p1.svg"));
    editor->cl_fUpdateToolbarForLayer();
    QSignalSpy log(editor, &_cl_editor::cl_sStatusLog);
    QVERIFY(t.click(QStringLiteral("HTMLServer")));

    QCOMPARE(t.entries(), QStringList());
    QVERIFY(t.project.cl_vProject.warned(QStringLiteral("Tüm dosyalar servera başarıyla yüklendi"), 0));
    QStringList logged;
    for (const auto &arguments : log)
        logged << arguments.at(0).toString();
    QCOMPARE(logged,
             (QStringList{"Dosyalar servera yükleniyor..", "%16 yüklendi.", "%33 yüklendi.", "%50 yüklendi.",
                          "%66 yüklendi.", "%83 yüklendi.", "%100 yüklendi.", "Tüm dosyalar yüklendi.."}));
    QCOMPARE(t.opener.opened, QStringList());
    QCOMPARE(filesBelow(t.html(QString())),
             (QStringList{"anaanaanaanaanaanaanaanaanaanaan.html", "ayarlarayarlarayarlarayarlaraya.html",
                          "img/p1.svg", "menu.html", "trendtrendtrendtrendtrendtrendtr.html"}));
    QCOMPARE(asGolden(t.html(QStringLiteral("anaanaanaanaanaanaanaanaanaanaan.html")), t.port),
             bytesOf(fixturePath(QStringLiteral("web/portal/anaanaanaanaanaanaanaanaanaanaan.html"))));
    QCOMPARE(bytesOf(t.html(QStringLiteral("menu.html"))),
             bytesOf(fixturePath(QStringLiteral("web/portal/menu.html"))));

    // The queue, in order, with roles and main-page flags; the page scripts
    // never go up.
    QStringList sent;
    for (const auto &request : portal.requests) {
        if (request.method != "POST" || request.body.contains("name=\"command\""))
            continue;
        const QByteArray body = request.body;
        const int name = body.indexOf("filename=\"") + 10;
        const QByteArray file = body.mid(name, body.indexOf('"', name) - name);
        const auto field = [&body](const QByteArray &key) {
            const int at = body.indexOf("name=\"" + key + "\"");
            const int start = body.indexOf("\r\n\r\n", at) + 4;
            return QString::fromLatin1(body.mid(start, body.indexOf("\r\n", start) - start));
        };
        sent << QString::fromLatin1(file) + " " + field("fileorjname") + " " + field("fileanasayfa");
    }
    QCOMPARE(sent, (QStringList{"menu.html KybMenu 0", "anaanaanaanaanaanaanaanaanaanaan.html Ana Sayfa 1",
                                // The role goes as Latin-1 text, as the portal takes it.
                                "trendtrendtrendtrendtrendtrendtr.html E?ilim 0", "p1.svg imaj 0",
                                "ayarlarayarlarayarlarayarlaraya.html Ayarlar 0"}));
    QTRY_VERIFY(!editor->cl_oUploader);
}

void TestExport::portalRefusingTheProjectStopsTheUpload()
{
    HttpStub portal;
    portal.useTls(cl_vCertificates->server, cl_vCertificates->serverKey);
    portal.handler = [](const HttpStub::Request &request) {
        HttpStub::Response response;
        response.body = request.method == "GET" ? "0\"1\"2\"3\"4\"5\"6\"7\"8\"j\"" : "noproject";
        return response;
    };
    WebSettings::cl_fSetPortalAddress(portal.base());
    Tesis t;
    _cl_editor *editor = t.project.cl_oEditor;
    editor->cl_oProjeKunyesi.cl_vPortalAktif = true;
    editor->cl_vUploaderSetup = [this](cl_cUploader *uploader) {
        uploader->cl_vSslConfiguration = trusting(*cl_vCertificates);
    };
    editor->cl_fUpdateToolbarForLayer();
    QSignalSpy log(editor, &_cl_editor::cl_sStatusLog);
    QVERIFY(t.click(QStringLiteral("HTMLServer")));
    QVERIFY(t.project.cl_vProject.warned(QStringLiteral("Proje anahtarı tanımlı değil/hatalı girilmiş!"), 1));
    QCOMPARE(log.last().at(0).toString(), QStringLiteral("Proje anahtarı tanımlı değil/hatalı girilmiş!"));
    int posts = 0;
    for (const auto &request : portal.requests)
        posts += request.method == "POST";
    QCOMPARE(posts, 1);
}

void TestExport::qmlExportOfThePageExample()
{
    Tesis t;
    _cl_layer *ornek = t.project.page(QStringLiteral("Ornek"), QStringLiteral("Örnek"));
    ornek->cl_vPageProperties->cl_fSetSize(QSizeF(800, 600));
    ornek->cl_vPageProperties->cl_fSetValue(QStringLiteral("Doldurma_renk"), QStringLiteral("#ffffff"));
    _cl_object *box = t.project.place(ornek, kRectangle, QRectF(10, 20, 100, 50));
    WebProject::set(box, QStringLiteral("Doldurma_renk"), QStringLiteral("#ff0000"));
    WebProject::set(box, QStringLiteral("Kenar_tip"), QStringLiteral("Tam"));
    WebProject::set(box, QStringLiteral("Kenar_renk"), QStringLiteral("#000000"));
    WebProject::set(box, QStringLiteral("Kenar_kalınlık"), QStringLiteral("2"));
    _cl_layer *oval = t.project.page(QStringLiteral("Oval"), QStringLiteral("Oval"));
    t.project.place(oval, kEllipse, QRectF(0, 0, 10, 10));
    t.project.page(QStringLiteral("Bos"), QStringLiteral("Boş"));
    QVERIFY(t.click(QStringLiteral("QML")));
    QCOMPARE(t.entries(), QStringList());
    const QString qdt = t.project.folder() + QStringLiteral("/qdt/");
    QCOMPARE(bytesOf(qdt + "Ornek.dat"), bytesOf(fixturePath(QStringLiteral("web/qml/Ornek.dat"))));
    // A page with only an ellipse has its root rectangle; an empty page no file.
    QCOMPARE(readText(qdt + "Oval.dat").count(QLatin1Char('\n')), 9);
    QVERIFY(!QFile::exists(qdt + "Bos.dat"));
    QVERIFY(QFile::exists(qdt + "Ana.dat"));
}

void TestExport::hostileTexts_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("fragments"); // in the hostile page
    QTest::addColumn<QString>("link");          // in the main page's menu
    QTest::newRow("parent folders") << "../../kacak"
                                    << "../Ana"
                                    << "../cihaz"
                                    << "../metin"
                                    << "______kacak.html"
                                    << QStringList{"<li><label class=\"scadapagetitle\">../Ana</label></li>",
                                                   "var txt=\"../metin\";",
                                                   "new cl_CPU(\"00_00_00_00_00_01\", \"../cihaz\");"}
                                    << "<a href=\"______kacak.html\">../Ana</a>";
    QTest::newRow("script elements")
        << "<script>x"
        << "<script>alert(1)</script>"
        << "</script><script>alert(2)//"
        << "</script><b>kalın</b>"
        << "<script>x.html"
        << QStringList{"<li><label "
                       "class=\"scadapagetitle\">&lt;script&gt;alert(1)&lt;/script&gt;</label></li>",
                       "var txt=\"<\\/script><b>kalın<\\/b>\";",
                       "new cl_CPU(\"00_00_00_00_00_01\", \"<\\/script><script>alert(2)//\");"}
        << "<a href=\"%3Cscript%3Ex.html\">&lt;script&gt;alert(1)&lt;/script&gt;</a>";
    QTest::newRow("quotes")
        << "a\"b'c"
        << "\"onmouseover=\"alert(3)"
        << "x\";alert(4);//"
        << "'+alert(5)+'"
        << "a\"b'c.html"
        << QStringList{"<li><label class=\"scadapagetitle\">&quot;onmouseover=&quot;alert(3)</label></li>",
                       "var txt=\"\\'+alert(5)+\\'\";",
                       "new cl_CPU(\"00_00_00_00_00_01\", \"x\\\";alert(4);//\");",
                       "cihazlar[1].yazbuffer=\"writemem x\\\";alert(4);// 40001 \"+"}
        << "<a href=\"a%22b%27c.html\">&quot;onmouseover=&quot;alert(3)</a>";
    // (A page's name or a device's name with a line break or a tab is
    // refused before anything is written: see refusals.)
    QTest::newRow("separators and backslashes")
        << "a/b\\c:d"
        << "satır\\sonu"
        << "ta\\b"
        << "\\\""
        << "a_b_c_d.html"
        << QStringList{"var txt=\"\\\\\\\"\";", "new cl_CPU(\"00_00_00_00_00_01\", \"ta\\\\b\");"}
        << "<a href=\"a_b_c_d.html\">satır\\sonu</a>";
}

void TestExport::hostileTexts()
{
    QFETCH(QString, pageName);
    QFETCH(QString, title);
    QFETCH(QString, device);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(QStringList, fragments);
    QFETCH(QString, link);
    Tesis t;
    // Names the project tree would refuse, set on the pages themselves.
    t.trend->cl_vName = pageName;
    t.trend->cl_vPageProperties->cl_fSetValue(QStringLiteral("Sayfa_Ad"), title);
    t.project.device(t.config, device, QStringLiteral("00:00:00:00:00:01"), device);
    _cl_object *label = t.project.place(t.trend, kStaticText, QRectF(0, 0, 50, 20));
    WebProject::set(label, QStringLiteral("Yazı_text"), text);
    _cl_object *edit = t.project.place(t.trend, kNumericEdit, QRectF(0, 40, 50, 20));
    WebProject::set(edit, QStringLiteral("Adres_cihaz"), device);
    WebProject::set(edit, QStringLiteral("Adres_modbus adres"), QStringLiteral("40001"));
    WebProject::set(edit, QStringLiteral("Format_ön takı"), text);
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());

    // Everything written lies in html/; the hostile page is one file there.
    for (const QString &written : filesBelow(t.project.folder()))
        QVERIFY2(written.startsWith(QLatin1String("html/")) || written.startsWith(QLatin1String("Tesis")),
                 qPrintable(written));
    QStringList pages;
    for (const QString &written : filesBelow(t.html(QString())))
        if (!written.startsWith(QLatin1String("scada_data/")))
            pages << written;
    QStringList expected{"Ana.html", "Ayarlar.html", file, "pagemaps.json"};
    expected.sort();
    QCOMPARE(pages, expected);

    // No text ends a literal or the script element: the page closes its ten
    // script includes and its one script, and holds the texts as text.
    const QString page = readText(t.html(file));
    QCOMPARE(page.count(QStringLiteral("</script"), Qt::CaseInsensitive), 11);
    for (const QString &fragment : fragments)
        QVERIFY2(page.contains(fragment), qPrintable(fragment));
    QVERIFY(readText(t.html(QStringLiteral("Ana.html"))).contains(link));
}

void TestExport::serverAddressOutsideThisComputerIsWarnedOf_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allAddresses"); // as the project's server opened
    QTest::addColumn<bool>("changedSince"); // the setting turned over since
    QTest::addColumn<bool>("warned");
    QTest::newRow("loopback") << "127.0.0.1" << false << false << false;
    QTest::newRow("other loopback") << "127.0.0.5" << false << false << false;
    QTest::newRow("localhost") << "localhost" << false << false << false;
    QTest::newRow("loopback v6") << "::1" << false << false << false;
    QTest::newRow("network address") << "192.168.1.10" << false << false << true;
    QTest::newRow("host name") << "kazan.example" << false << false << true;
    QTest::newRow("network address, server open") << "192.168.1.10" << true << false << false;
    // What counts is what the running server listens on.
    QTest::newRow("network address, opened since the server listens")
        << "192.168.1.10" << false << true << true;
    QTest::newRow("network address, closed since the server listens")
        << "192.168.1.10" << true << true << false;
}

void TestExport::serverAddressOutsideThisComputerIsWarnedOf()
{
    QFETCH(QString, address);
    QFETCH(bool, allAddresses);
    QFETCH(bool, changedSince);
    QFETCH(bool, warned);
    WebSettings::cl_fSetValueServerAllAddresses(allAddresses);
    Tesis t;
    _cl_websocket_server *server = t.project.cl_oEditor->cl_fWebSocketServer();
    QVERIFY(server);
    QVERIFY2(server->cl_fIsListening(), qPrintable(server->cl_fListenError()));
    if (changedSince)
        WebSettings::cl_fSetValueServerAllAddresses(!allAddresses);
    const auto restore = qScopeGuard([] { WebSettings::cl_fSetValueServerAllAddresses(false); });
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        if (_cl_object *object = t.config->cl_fObject(n))
            if (object->cl_vProperties->cl_vBagInt == 16)
                WebProject::set(object, QStringLiteral("Server_IP"), address);
    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString warning =
        QStringLiteral(
            "Server IP \"%1\" bu bilgisayarın kendi adresi (127.0.0.1, localhost) değil; değer "
            "sunucusu yalnızca bu bilgisayardaki sayfalara cevap verir. Diğer adreslerden bağlantı için "
            "web/valueServerAllAddresses ayarı açılmalıdır.")
            .arg(address);
    QCOMPARE(t.entries(), warned ? QStringList{warning} : QStringList());
    // The user reads it as a warning.
    if (warned)
        QCOMPARE(t.project.cl_oEditor->cl_oFindList->listWidget->item(0)->text(), "Uyarı: " + warning);
    // A warning only: the pages are written and the first one opens.
    QCOMPARE(t.opener.opened, QStringList{t.html(QStringLiteral("Ana.html"))});
    QVERIFY(readText(t.html(QStringLiteral("Ana.html")))
                .contains(QStringLiteral("var server_ip=\"%1\";").arg(address)));
    QCOMPARE(t.project.cl_vProject.cl_vWarnings, t.writtenBanner());
}

void TestExport::thePagesPortIsTheValueServers_data()
{
    QTest::addColumn<bool>("held");     // another project's server holds the set port
    QTest::addColumn<bool>("samePort"); // the server object names the set port, else 1234
    QTest::addColumn<QString>("verb");  // how the warning names the server's port; empty: none
    QTest::newRow("the port set") << false << true << QString();
    QTest::newRow("the port set, the object at 1234") << false << false << "dinlediği";
    QTest::newRow("the port set and held, the object on it") << true << true << QString();
    QTest::newRow("the port set and held, the object at 1234") << true << false << "açacağı";
}

// The value server's port is set (web/valueServerPort, as the user sets it)
// and the server object of the pages names that port or the default 1234.
// "HTML" warns where the pages would knock at another port than the one the
// project's value server listens on, or takes once another project that
// holds it lets it go; a warning stops nothing.
void TestExport::thePagesPortIsTheValueServers()
{
    QFETCH(bool, held);
    QFETCH(bool, samePort);
    QFETCH(QString, verb);
    quint16 set = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        set = probe.serverPort();
    }
    QVERIFY(set != 1234);
    const QByteArray environment = qgetenv("LUMERA_WS_PORT");
    qunsetenv("LUMERA_WS_PORT");
    const auto restore = qScopeGuard([environment] { qputenv("LUMERA_WS_PORT", environment); });
    WebSettings::cl_fSetValueServerPort(set);
    std::unique_ptr<WebProject> holder;
    if (held) {
        holder = std::make_unique<WebProject>();
        holder->page(QStringLiteral("Tutan"), QStringLiteral("Tutan"));
        QVERIFY(holder->cl_oEditor->cl_fWebSocketServer() &&
                holder->cl_oEditor->cl_fWebSocketServer()->cl_fIsListening());
        QCOMPARE(holder->cl_oEditor->cl_fWebSocketServer()->cl_fPort(), set);
    }
    Tesis t;
    _cl_websocket_server *server = t.project.cl_oEditor->cl_fWebSocketServer();
    QVERIFY(server);
    QCOMPARE(server->cl_fIsListening(), !held);
    const QString pages = samePort ? QString::number(set) : QStringLiteral("1234");
    WebProject::set(t.server, QStringLiteral("Server_port"), pages);

    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString warning = verb.isEmpty() ? QString() : portWarning(pages, verb, set);
    QCOMPARE(t.entries(), warning.isEmpty() ? QStringList() : QStringList{warning});
    // The user reads it as a warning in the find list.
    if (!warning.isEmpty())
        QCOMPARE(t.project.cl_oEditor->cl_oFindList->listWidget->item(0)->text(), "Uyarı: " + warning);
    // A warning only: the pages are written with the port they were given,
    // and the first one opens.
    QCOMPARE(t.opener.opened, QStringList{t.html(QStringLiteral("Ana.html"))});
    QVERIFY(readText(t.html(QStringLiteral("Ana.html")))
                .contains(QStringLiteral("var server_port=%1;").arg(pages)));
    QCOMPARE(t.project.cl_vProject.cl_vWarnings, t.writtenBanner());
}

// The user gives the operand the number entry shows another Modbus address
// in the operand table after the page was designed: the export lists the
// field whose address no operand holds any more, keeps the earlier pages, and
// the line, clicked, selects the field on its page.
void TestExport::aFieldWhoseAddressNoOperandHoldsIsReported()
{
    Tesis t;
    _cl_editor *editor = t.project.cl_oEditor;
    // An Integer at 42001 as the operand table gives it, shown in a number
    // entry of the main page.
    _cl_operandDataDeger *basinc =
        editor->cl_vOperandManager->cl_fGetOrCreateOperand(QStringLiteral("Basinc"));
    basinc->cl_vDataType = QStringLiteral("Integer");
    basinc->cl_vModbusAddress = editor->cl_vOperandManager->cl_fFirstFreeModbusAddress(basinc);
    QCOMPARE(basinc->cl_vModbusAddress, 42001);
    _cl_object *entry = t.project.place(t.ana, kNumericEdit, QRectF(20, 300, 120, 30));
    WebProject::set(entry, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
    WebProject::set(entry, QStringLiteral("Adres_modbus adres"), QStringLiteral("42001"));
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    const QByteArray exported = bytesOf(t.html(QStringLiteral("Ana.html")));

    _cl_OprTabloWidget *table = editor->cl_fOperandTablePage();
    table->resize(1100, 600);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    table->cl_fUpdateCells();
    _cl_lmd_grid *grid = table->cl_oGrid;
    int row = -1;
    for (int r = 0; r < grid->cl_fRowCount(); ++r)
        if (grid->cl_fCellText(1, r) == QLatin1String("Basinc"))
            row = r;
    QVERIFY(row >= 0);
    constexpr int addressColumn = 7; // "Modbus Adresi"
    QCOMPARE(grid->cl_fCellText(addressColumn, row), QStringLiteral("42001"));
    QTableView *view = grid->cl_oView;
    const QModelIndex cell = view->model()->index(row, addressColumn);
    view->scrollTo(cell);
    view->setCurrentIndex(cell);
    view->edit(cell);
    auto *field = qobject_cast<QLineEdit *>(view->indexWidget(cell));
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("42011"));
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(basinc->cl_vModbusAddress, 42011);
    table->hide();

    editor->cl_fSetScene(t.ana);
    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString line = QStringLiteral("\"Sayı girişi\" (Adres / modbus adres): \"42001\" adresinde operand "
                                        "yok; projedeki bir operandın Modbus adresi girilmeli!");
    QCOMPARE(t.entries(), QStringList{line});
    QCOMPARE(t.project.cl_vProject.cl_vWarnings.last(), qMakePair(refusedFor({line}), 1));
    // Nothing opened, and the earlier pages stay as they were.
    QCOMPARE(t.opener.opened.size(), 1);
    QCOMPARE(bytesOf(t.html(QStringLiteral("Ana.html"))), exported);

    // The user reads the line and clicks it: the number entry is selected.
    t.clickFirstFindingToReach(entry, line);
}

// A number display of the main page reading the Real "Sicaklik" with the
// type it comes with (Integer) names the register the Real is not at: the
// export stops, the find list names the object, its field and the operand
// with both types, and its line leads to the object on its page. The type
// set to Real, the page goes out.
void TestExport::aRealReadAsAnotherTypeIsNamed()
{
    Tesis t;
    _cl_object *display = t.project.place(t.ana, kNumericDisplay, QRectF(200, 300, 120, 30));
    WebProject::set(display, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
    WebProject::set(display, QStringLiteral("Adres_modbus adres"), QStringLiteral("40"));
    QCOMPARE(display->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_tipi")), QStringLiteral("Integer"));
    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString line = QStringLiteral("\"Sayı gösterge\" (Adres / modbus adres): Sicaklik Real tipinde; "
                                        "burası yalnızca Bit, Byte, Word, Double word, Integer tipinde bir "
                                        "operand alır.");
    QCOMPARE(t.entries(), QStringList{line});
    QCOMPARE(t.project.cl_vProject.cl_vWarnings.last(), qMakePair(refusedFor({line}), 1));
    QCOMPARE(t.opener.opened.size(), 0);
    QVERIFY(!QFileInfo::exists(t.html(QStringLiteral("Ana.html"))));

    // The line leads to the object, on its page, from another page.
    t.clickFirstFindingToReach(display, line);

    WebProject::set(display, QStringLiteral("Adres_tipi"), QStringLiteral("Real"));
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    QCOMPARE(t.opener.opened.size(), 1);
}

// A page that shows a second controller of the device list beside the
// project's own: the second runs a program of its own, so its field's
// address is not looked up among this project's operands and the export
// goes through, the value server answering only for the project's own. A
// field left without an address is an error that names it; a device the
// device list does not know is a warning that lets the pages go out; the
// list tells the two apart.
void TestExport::anotherControllersFieldsAreNotThisProjects()
{
    Tesis t;
    _cl_editor *editor = t.project.cl_oEditor;
    t.project.device(t.config, QStringLiteral("Pompa"), QStringLiteral("00:1A:2B:3C:4D:5F"),
                     QStringLiteral("p2"));
    _cl_object *other = t.project.place(t.ana, kNumericDisplay, QRectF(20, 300, 120, 30));
    WebProject::set(other, QStringLiteral("Adres_cihaz"), QStringLiteral("Pompa"));
    WebProject::set(other, QStringLiteral("Adres_modbus adres"), QStringLiteral("40011"));
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    QCOMPARE(t.opener.opened, QStringList{t.html(QStringLiteral("Ana.html"))});
    const QString page = readText(t.html(QStringLiteral("Ana.html")));
    QVERIFY(page.contains(QStringLiteral("cihazlar[1].defaultsendbuffer = \"readmem p2 40011\";")));
    QVERIFY(page.contains(QStringLiteral("var modbusdevice=0;\n")));
    QVERIFY(!page.contains(QStringLiteral("40011:")));

    // A field left without an address, on the own controller: named, and
    // the earlier pages stay.
    _cl_object *bare = t.project.place(t.ana, kNumericEdit, QRectF(200, 300, 120, 30));
    WebProject::set(bare, QStringLiteral("Adres_cihaz"), QStringLiteral("Kazan"));
    WebProject::set(bare, QStringLiteral("Adres_modbus adres"), QString());
    // The second controller's card without a password the device list could give.
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        if (_cl_object *card = t.config->cl_fObject(n))
            if (card->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")) == QLatin1String("Pompa"))
                WebProject::set(card, QStringLiteral("Cihaz_şifre"), QString());
    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString warning =
        QStringLiteral("\"Pompa\" cihazının MAC adresi (00:1A:2B:3C:4D:5F) cihaz listesinde "
                       "yok; sayfalar bu cihaza şifresiz bağlanır. Kartın MAC adresi cihaz "
                       "listesinden seçilmeli ya da şifresi girilmeli.");
    const QString error = QStringLiteral("\"Sayı girişi\" (Adres / modbus adres): adres girilmemiş; okunacak "
                                         "Modbus adresi girilmeli!");
    QCOMPARE(t.entries(), (QStringList{warning, error}));
    // The outcome names what stopped the export; the warning stays in the list.
    QCOMPARE(t.project.cl_vProject.cl_vWarnings.last(), qMakePair(refusedFor({error}), 1));
    QCOMPARE(t.opener.opened.size(), 1);
    QCOMPARE(readText(t.html(QStringLiteral("Ana.html"))), page);
    // What the user reads: the word and the sign of each line.
    QListWidget *list = editor->cl_oFindList->listWidget;
    list->show();
    QCOMPARE(list->item(0)->text(), "Uyarı: " + warning);
    QCOMPARE(list->item(1)->text(), "Hata: " + error);
    QVERIFY(!list->item(0)->icon().isNull() && !list->item(1)->icon().isNull());
    QVERIFY(list->item(0)->icon().pixmap(16).toImage() != list->item(1)->icon().pixmap(16).toImage());

    // The address given, the warning alone lets the pages go out.
    WebProject::set(bare, QStringLiteral("Adres_modbus adres"), QStringLiteral("40001"));
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList{warning});
    QCOMPARE(t.opener.opened.size(), 2);
}

void TestExport::missingServerLeadsToItsAddress_data()
{
    QTest::addColumn<bool>("objectGone"); // the server object removed, not only its address
    QTest::newRow("address emptied") << false;
    QTest::newRow("server object removed") << true;
}

// The line of a missing server, clicked, opens the web configuration page
// with its server object selected and its address open for typing; the
// address typed, the export goes through.
void TestExport::missingServerLeadsToItsAddress()
{
    QFETCH(bool, objectGone);
    Tesis t;
    _cl_editor *editor = t.project.cl_oEditor;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
        _cl_object *object = t.config->cl_fObject(n);
        if (!object || object->cl_vProperties->cl_vBagInt != 16)
            continue;
        if (objectGone)
            t.config->cl_fRemoveObject(n);
        else
            WebProject::set(object, QStringLiteral("Server_IP"), QString());
    }
    editor->cl_fSetScene(t.ana);
    // The property grid, which the project tab shows beside the page.
    _cl_lmdproperty *grid = editor->cl_fPropertyGrid();
    grid->resize(320, 500);
    grid->show();
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList{"Scada konfigürasyonu Server tanımlanmamış!"});

    QListWidget *list = editor->cl_oFindList->listWidget;
    list->show();
    const QRect line = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    QCOMPARE(editor->cl_oAktifLayer, t.config);
    const QList<QGraphicsItem *> selected = t.config->selectedItems();
    QCOMPARE(selected.size(), 1);
    auto *server = static_cast<_cl_object *>(selected.first());
    QCOMPARE(server->cl_vProperties->cl_vBagInt, 16);
    QCOMPARE(grid->cl_fObject(), server->cl_vProperties);
    QAbstractItemView *view = grid->cl_oTable->cl_oView;
    // The address cell is open for typing.
    QVERIFY(view->currentIndex().row() >= 0);
    QCOMPARE(grid->cl_oTable->cl_fCellText(0, view->currentIndex().row()), QStringLiteral("IP adresi"));
    auto *field = view->viewport()->findChild<QLineEdit *>();
    QVERIFY(field);

    // The address typed into the open cell.
    if (objectGone) {
        // A new server object brings its own address.
        QCOMPARE(server->cl_vProperties->cl_fGetValue(QStringLiteral("Server_IP")), QStringLiteral("127.0.0.1"));
    } else {
        QApplication::setActiveWindow(grid);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("127.0.0.1"));
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents(); // the table commits the edit from the event loop
        QCOMPARE(server->cl_vProperties->cl_fGetValue(QStringLiteral("Server_IP")), QStringLiteral("127.0.0.1"));
    }
    editor->cl_fSetScene(t.ana);
    QVERIFY(t.click(QStringLiteral("HTML")));
    // A new server object names the default port, not the one the test's
    // value server took: the pages go, with that said.
    const QString pages = server->cl_vProperties->cl_fGetValue(QStringLiteral("Server_port"));
    QCOMPARE(t.entries(), objectGone ? QStringList{portWarning(pages, QStringLiteral("dinlediği"), t.port)}
                                     : QStringList());
    QCOMPARE(t.opener.opened.size(), 1);
}

namespace {

QMap<QString, QByteArray> contentsBelow(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &file : filesBelow(folder))
        contents.insert(file, bytesOf(folder + QLatin1Char('/') + file));
    return contents;
}

QString systemReason(int error)
{
    return SystemReason::cl_fText(error);
}

} // namespace

// "QML" on a disk that fills up during the export: the pages of the earlier
// export stay as they were, all of them (none rewritten, none gone, no page
// cut), the user reads which file could not be written and why, and the
// export goes through once there is room again.
void TestExport::aFullDiskKeepsTheEarlierQmlExport()
{
    Tesis t;
    _cl_layer *ornek = t.project.page(QStringLiteral("Ornek"), QStringLiteral("Örnek"));
    t.project.place(ornek, kRectangle, QRectF(10, 20, 100, 50));
    QVERIFY(t.click(QStringLiteral("QML")));
    QCOMPARE(t.entries(), QStringList());
    const QString folder = t.project.folder() + QStringLiteral("/qdt");
    const QMap<QString, QByteArray> earlier = contentsBelow(folder);
    QCOMPARE(earlier.keys(), (QStringList{"Ana.dat", "Ayarlar.dat", "Ornek.dat", "Trend.dat"}));

    // The next export changes the first page and makes the last one too
    // large for the room left; the pages before it fit.
    t.project.place(t.ana, kRectangle, QRectF(500, 300, 60, 40));
    for (int i = 0; i < 40; ++i)
        t.project.place(ornek, kRectangle, QRectF(10 + 5 * i, 20, 100, 50));
    t.project.cl_vProject.cl_vWarnings.clear();
    {
        FileSizeLimit full{rlim_t(2048)};
        QVERIFY(full.cl_fActive());
        QVERIFY(t.click(QStringLiteral("QML")));
    }
    const QString reason = QStringLiteral(" (") + systemReason(EFBIG) + QLatin1Char(')');
    QCOMPARE(t.entries(),
             QStringList{QStringLiteral("Sayfa dosyası yazılamadı! ") +
                         QDir::toNativeSeparators(folder + QStringLiteral("/Ornek.dat")) + reason});
    QCOMPARE(t.project.cl_oEditor->cl_oFindList->cl_fEntries().at(0)->cl_vFirst, ornek->cl_vPageNumber);
    QVERIFY(t.project.cl_vProject.warned(refusedFor(t.entries()), 1));
    QVERIFY2(contentsBelow(folder) == earlier, qPrintable(filesBelow(folder).join(' ')));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));

    QVERIFY(t.click(QStringLiteral("QML")));
    QCOMPARE(t.entries(), QStringList());
    const QMap<QString, QByteArray> later = contentsBelow(folder);
    QCOMPARE(later.keys(), earlier.keys());
    QVERIFY(later.value(QStringLiteral("Ana.dat")) != earlier.value(QStringLiteral("Ana.dat")));
    QCOMPARE(later.value(QStringLiteral("Ornek.dat")).count("Rectangle{"), 42);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));
}

void TestExport::aFullDiskKeepsTheEarlierExport_data()
{
    QTest::addColumn<int>("limit"); // the bytes a file can take
    QTest::addColumn<bool>("pagesFit");
    // The main page is about 7 KB, the second page 4 KB; the page scripts
    // are larger than either.
    QTest::newRow("4 KB left") << 4096 << false;
    QTest::newRow("6 KB left") << 6000 << false;
    QTest::newRow("the pages fit, the scripts do not") << 20000 << true;
}

// A disk that fills up during the export: the pages of the earlier export
// stay as they were, the user is told which file could not be written and
// why, and nothing is opened; with room again the export goes through.
void TestExport::aFullDiskKeepsTheEarlierExport()
{
    QFETCH(int, limit);
    QFETCH(bool, pagesFit);
    Tesis t;
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    const QString folder = t.project.folder() + QStringLiteral("/html");
    const QMap<QString, QByteArray> earlier = contentsBelow(folder);
    QVERIFY(earlier.contains(QStringLiteral("Ana.html")) && earlier.contains(QStringLiteral("Ayarlar.html")));
    // The next export's main page differs from the earlier one.
    t.project.place(t.ana, kRectangle, QRectF(500, 300, 60, 40));
    t.project.cl_vProject.cl_vWarnings.clear();
    {
        FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.cl_fActive());
        QVERIFY(t.click(QStringLiteral("HTML")));
    }
    const QString reason = QStringLiteral(" (") + systemReason(EFBIG) + QLatin1Char(')');
    // The scripts' entry names the script that was not written, below the
    // export's folder, and why.
    const QString scripts =
        QStringLiteral("Sayfa betikleri HTML klasörüne kopyalanamadı! ") +
        QDir::toNativeSeparators(t.project.folder() + QStringLiteral("/html/scada_data/"));
    const QStringList entries = t.entries();
    QVERIFY2(std::any_of(
                 entries.cbegin(), entries.cend(),
                 [&](const QString &entry) { return entry.startsWith(scripts) && entry.endsWith(reason); }),
             qPrintable(entries.join('\n')));
    QCOMPARE(entries.contains(
                 QStringLiteral("Sayfa dosyası yazılamadı! ") +
                 QDir::toNativeSeparators(t.project.folder() + QStringLiteral("/html/Ana.html")) + reason),
             !pagesFit);
    // Only the real reasons: no word of a missing main page.
    for (const QString &entry : entries)
        QVERIFY2(
            (entry.startsWith(scripts) || entry.startsWith(QStringLiteral("Sayfa dosyası yazılamadı! "))) &&
                entry.endsWith(reason),
            qPrintable(entry));
    // The outcome names the first of them, and tells how many more "Bul" holds.
    const QString outcome = t.project.cl_vProject.cl_vWarnings.last().first;
    QVERIFY2(outcome.startsWith(refusedFor({entries.first()})), qPrintable(outcome));
    QCOMPARE(outcome.count(QLatin1Char('\n')), qMin(entries.size(), 4) + (entries.size() > 4 ? 1 : 0));
    QCOMPARE(t.opener.opened.size(), 1);
    QVERIFY2(contentsBelow(folder) == earlier, "the earlier export stays whole");
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".new")));

    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    QCOMPARE(t.opener.opened.size(), 2);
    QVERIFY(bytesOf(t.html(QStringLiteral("Ana.html"))) != earlier.value(QStringLiteral("Ana.html")));
    QCOMPARE(filesBelow(folder), earlier.keys());
}

// Exports killed at chosen moments by a child process that exports again and
// again: every time the pages folder holds a whole export, the same as the
// one made before the kills.
void TestExport::aKilledExportLeavesAWholeExport()
{
    const int rounds = qEnvironmentVariableIntValue("LUMERA_EXPORT_KILLS") > 0
                           ? qEnvironmentVariableIntValue("LUMERA_EXPORT_KILLS")
                           : 20;
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString project = scratch.path() + QStringLiteral("/proje");
    QVERIFY(QDir().mkpath(project));
    const QString html = project + QStringLiteral("/html");
    const QString data = scratch.path() + QStringLiteral("/data");
    const auto start = [&](QProcess &child, const QStringList &arguments) {
        // The child's own temporary folders go below the scratch folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), scratch.path());
        child.setProcessEnvironment(environment);
        child.setReadChannel(QProcess::StandardOutput);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/exportchild"), arguments);
    };
    // The shared memory a killed child leaves behind.
    const auto removeLeftovers = [](qint64 pid) {
        QDir shm(QStringLiteral("/dev/shm"));
        const QString mark = QStringLiteral(".t%1-").arg(pid);
        for (const QString &name : shm.entryList(QDir::Files | QDir::System))
            if (name.startsWith(QLatin1String("lumera.")) && name.contains(mark))
                shm.remove(name);
    };
    {
        QProcess once;
        start(once, {project, data, QStringLiteral("1")});
        QVERIFY(once.waitForFinished(180000));
        QCOMPARE(once.exitCode(), 0);
    }
    const QMap<QString, QByteArray> whole = contentsBelow(html);
    for (const char *page : {"Ana.html", "Trend.html", "Ayarlar.html"})
        QVERIFY2(whole.contains(QLatin1String(page)), page);

    // Kill moments spread over the time exports take, the same on every run.
    QRandomGenerator moments(6302);
    int exportsDone = 0;
    int midExport = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        start(child, {project, data});
        QVERIFY(child.waitForStarted(30000));
        QByteArray output;
        while (!output.contains("ready\n") && child.waitForReadyRead(120000))
            output += child.readAllStandardOutput();
        QVERIFY2(output.contains("ready\n"),
                 qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
        // An export takes some hundred milliseconds here.
        QTest::qWait(int(moments.bounded(1, 2000)));
        const qint64 pid = child.processId();
        ::kill(pid_t(pid), SIGKILL);
        QVERIFY(child.waitForFinished(30000));
        output += child.readAllStandardOutput();
        removeLeftovers(pid);
        exportsDone += output.count("exported ");
        if (QFileInfo::exists(html + QStringLiteral(".new")))
            ++midExport;
        QVERIFY2(contentsBelow(html) == whole,
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(filesBelow(html).join(' '))));
    }
    qInfo("%d kills (%d while a new export was being written), %d exports completed between them; "
          "the pages whole after every kill",
          rounds, midExport, exportsDone);
}

void TestExport::pagesCarryingTheKeyAreForTheirUserOnly_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("usual mask") << 022;
    QTest::newRow("no mask") << 0;
}

// The page key lets a page read and write the controllers' values: the pages
// that carry it are as private as the key file, also when an export replaces
// them, while the user's browser still opens them.
void TestExport::pagesCarryingTheKeyAreForTheirUserOnly()
{
    QFETCH(int, mask);
    Tesis t;
    const mode_t before = ::umask(mode_t(mask));
    const bool first = t.click(QStringLiteral("HTML"));
    const bool second = first && t.click(QStringLiteral("HTML"));
    ::umask(before);
    QVERIFY(first && second);
    QCOMPARE(t.entries(), QStringList());
    QCOMPARE(t.opener.opened,
             (QStringList{t.html(QStringLiteral("Ana.html")), t.html(QStringLiteral("Ana.html"))}));
    const QString key = WebPageKey::cl_fRead(t.project.projectFile());
    QVERIFY(WebPageKey::cl_fIsKey(key));
    const QFile::Permissions othersMay = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(WebPageKey::cl_fFileOf(t.project.projectFile())).permissions() & othersMay,
             QFile::Permissions());
    int pages = 0;
    for (const QString &file : filesBelow(t.html(QString()))) {
        if (!readText(t.html(file)).contains(key))
            continue;
        ++pages;
        const QFile::Permissions permissions = QFileInfo(t.html(file)).permissions();
        QVERIFY2((permissions & othersMay) == QFile::Permissions(), qPrintable(file));
        QVERIFY(permissions & QFile::ReadOwner);
    }
    QCOMPARE(pages, 3);
    // The tables of what each page may write are the value server's alone.
    QCOMPARE(QFileInfo(t.html(WebPageMaps::cl_fFileName())).permissions() & othersMay, QFile::Permissions());
    QCOMPARE(WebPageMaps::cl_fSlots(t.project.projectFile(), QStringLiteral("Ana")), (QSet<int>{0, 1}));
    QCOMPARE(WebPageMaps::cl_fSlots(t.project.projectFile(), QStringLiteral("Trend")), QSet<int>());
    QCOMPARE(WebPageMaps::cl_fSlots(t.project.projectFile(), QStringLiteral("../Ana")), QSet<int>());
}

void TestExport::theDevicePasswordReachesThePages_data()
{
    QTest::addColumn<QString>("typed");  // the device object's password before
    QTest::addColumn<QString>("mac");    // its MAC address before
    QTest::addColumn<bool>("chosen");    // the card's "Mac adresi" chose the device
    QTest::addColumn<QString>("listed"); // the password the device list holds
    QTest::addColumn<QString>("kept");   // the object's password after
    QTest::addColumn<QString>("paged");  // the password the pages log in with
    QTest::addColumn<bool>("warned");
    const QString known = QStringLiteral("0a:1b:2c:3d:4e:71");
    QTest::newRow("the card brings the password") << ""
                                                  << "" << true << "kart-1"
                                                  << "kart-1"
                                                  << "kart-1" << false;
    QTest::newRow("a typed password stays") << "elle-1" << known << true << ""
                                            << "elle-1"
                                            << "elle-1" << false;
    QTest::newRow("another device's password goes") << "eski-1"
                                                    << "0a:1b:2c:3d:4e:99" << true << "kart-1"
                                                    << "kart-1"
                                                    << "kart-1" << false;
    QTest::newRow("another device's password goes, none to take") << "eski-1"
                                                                  << "0a:1b:2c:3d:4e:99" << true << ""
                                                                  << ""
                                                                  << "" << false;
    // A project opened again keeps no password: the export takes the list's.
    QTest::newRow("looked up by the MAC address") << ""
                                                  << " 0A:1B:2C:3D:4E:71 " << false << "liste-1"
                                                  << ""
                                                  << "liste-1" << false;
    QTest::newRow("a MAC address the list does not know") << ""
                                                          << "0a:1b:2c:3d:4e:99" << false << "liste-1"
                                                          << ""
                                                          << "" << true;
}

void TestExport::theDevicePasswordReachesThePages()
{
    QFETCH(QString, typed);
    QFETCH(QString, mac);
    QFETCH(bool, chosen);
    QFETCH(QString, listed);
    QFETCH(QString, kept);
    QFETCH(QString, paged);
    QFETCH(bool, warned);
    Tesis t;
    _cl_editor *editor = t.project.cl_oEditor;
    _cl_ObjeProperties *bag = t.device->cl_vProperties;
    bag->cl_fSetValue(QStringLiteral("Cihaz_şifre"), typed);
    bag->cl_fSetValue(QStringLiteral("Cihaz_mac adres"), mac);

    // The controller in the device list, with its card.
    _cl_DeviceObject device;
    device.cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:71");
    device.cl_vName = QStringLiteral("Kazan");
    device.cl_vPassword = listed;
    cl_oDeviceMap.insert(device.cl_vMac, &device);
    struct Unlist
    {
        QString mac;
        ~Unlist() { cl_oDeviceMap.remove(mac); }
    } unlist{device.cl_vMac};
    _plc_item card(true);
    card.cl_fSetDevice(&device);
    QObject::connect(&card, &_plc_item::cl_fSendMacAdresi, editor, &_cl_editor::cl_fDeviceChosen);
    if (chosen) {
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        auto *macButton = card.findChild<QPushButton *>(QStringLiteral("pushButton_12"));
        QVERIFY(macButton);
        QCOMPARE(macButton->text(), QStringLiteral("Mac adresi"));
        t.config->clearSelection();
        t.device->setSelected(true);
        QTest::mouseClick(macButton, Qt::LeftButton);
        QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_mac adres")), device.cl_vMac);
        QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_ad")), QStringLiteral("Kazan"));
    }
    QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_şifre")), kept);

    QVERIFY(t.click(QStringLiteral("HTML")));
    const QString pageMac =
        bag->cl_fGetValue(QStringLiteral("Cihaz_mac adres")).trimmed().toLower().replace(':', '_');
    const QString warning = QStringLiteral("\"Kazan\" cihazının MAC adresi (%1) cihaz listesinde yok; "
                                           "sayfalar bu cihaza şifresiz bağlanır. Kartın MAC adresi cihaz "
                                           "listesinden seçilmeli ya da şifresi girilmeli.")
                                .arg(bag->cl_fGetValue(QStringLiteral("Cihaz_mac adres")).trimmed());
    QCOMPARE(t.entries(), warned ? QStringList{warning} : QStringList());
    // A warning stops nothing: the pages are written and opened.
    QCOMPARE(t.opener.opened, QStringList{t.html(QStringLiteral("Ana.html"))});
    const QString login = QStringLiteral("cihazlar[0] = new cl_CPU(\"%1\", \"%2\");").arg(pageMac, paged);
    for (const char *page : {"Ana.html", "Trend.html", "Ayarlar.html"})
        QVERIFY2(readText(t.html(QLatin1String(page))).contains(login), page);
    // The project keeps what the user typed or chose, not what the export looked up.
    QCOMPARE(bag->cl_fGetValue(QStringLiteral("Cihaz_şifre")), kept);
}

void TestExport::theMenuSpeaksTheChosenLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Türkçe") << false << QStringLiteral("Cihazlar|Sayfalar");
    QTest::newRow("English") << true << QStringLiteral("Devices|Pages");
}

// The language chosen, "HTML" pressed: the menu over every exported page
// reads in that language, as the browser shows it; in English no text of
// the program on the page is Turkish (the page names are the user's).
void TestExport::theMenuSpeaksTheChosenLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, menu);
    std::unique_ptr<EnglishInstalled> language;
    if (english) {
        language = std::make_unique<EnglishInstalled>();
        QVERIFY(language->isLoaded());
        QCOMPARE(EnglishCatalogue::instance().error(), QString());
    }
    Tesis t;
    QVERIFY(t.click(QStringLiteral("HTML")));
    QCOMPARE(t.entries(), QStringList());
    const QStringList named{"Ana Sayfa", "Eğilim", "Ayarlar"};
    for (const char *file : {"Ana.html", "Ayarlar.html"}) {
        OpenPage page(t.html(QLatin1String(file)));
        QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
        // The menu's buttons, without the badge of devices off line.
        const QString buttons =
            QStringLiteral("Array.from(document.querySelectorAll('lmdmenu .dropbtn')).map(function(b){"
                           "return b.firstChild.textContent;}).join('|')");
        QCOMPARE(page.cl_fWaitFor(buttons, menu), menu);
        // Every text the page shows, one a line, its menus opened as the user
        // opens them.
        const QString shown = page.cl_fEvaluate(QStringLiteral(
            "(function(){document.querySelectorAll('.dropdown-content').forEach(function(d){"
            "d.style.display='block';});"
            "var walk=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT);var texts=[];"
            "while(walk.nextNode()){var at=walk.currentNode.parentElement;"
            "var text=walk.currentNode.textContent.trim();if(text&&at&&!at.closest('script,style')&&"
            "at.getClientRects().length>0)texts.push(text);}return texts.join('\\n');})()"));
        QVERIFY2(shown.contains(QStringLiteral("Eğilim")), qPrintable(shown));
        for (QString line : shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            line = line.trimmed();
            const bool turkish = EnglishCatalogue::instance().isTurkishText(line) ||
                                 line.contains(QRegularExpression(QStringLiteral("[çğıİöşüÇĞÖŞÜ]")));
            QVERIFY2(!english || named.contains(line) || !turkish,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(file), line)));
        }
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }
}

LUMERA_TEST_MAIN(TestExport)
#include "tst_export.moc"
