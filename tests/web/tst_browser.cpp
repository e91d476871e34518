// Exported pages in a real browser: headless Chromium loads the pages the
// editor exported, with the page scripts copied beside them, and must log no
// uncaught script error; hostile texts stay text in the page the browser
// builds; and values the project's value server sends reach the page through
// the device script and the page's address-to-slot table.
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/pageopener.h"
#include "tests/support/testenvironment.h"
#include "tests/web/chromium.h"
#include "tests/web/webfixture.h"
#include "web/webpagekey.h"
#include "web/websocketserver.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace lumera;
using namespace lumera::test;

namespace {

class SilentOpener : public PageOpener
{
protected:
    bool cl_fOpenUrl(const QUrl &) override { return true; }
};

void setFont(_cl_object *object, const QString &family, int points, int weight)
{
    object->cl_vProperties->cl_fProperty(QStringLiteral("Font_tip"))
        ->cl_fSetFont(QFont(family, points, weight));
}

// A project whose main page holds one element of every kind, a second page
// with hostile texts, and the configuration page; exported by a click on
// "HTML" as a user would.
struct Exported
{
    // exportNow: exported at once for a server on port 1234; else
    // exportPages exports them later.
    explicit Exported(bool exportNow = true)
    {
        PageOpener::cl_fSetInstance(&opener);
        ana = project.page(QStringLiteral("Ana"), QStringLiteral("Ana Sayfa"), false, true);
        other = project.page(QStringLiteral("Diger"), QStringLiteral("<script>alert(1)</script>\"'"));
        config = project.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
        project.device(config, QStringLiteral("Kazan"), QStringLiteral("00:1A:2B:3C:4D:5E"),
                       QStringLiteral("gizli1"));
        seviye = project.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"), 40001);
        project.operand(QStringLiteral("Sicaklik"), QStringLiteral("Real"), 42001);
        project.operand(QStringLiteral("Pompa"), QStringLiteral("Bit"), 101);

        const auto add = [this](int command, const QRectF &box, const QStringList &pairs) {
            _cl_object *object = project.place(ana, command, box);
            for (const QString &pair : pairs) {
                const int eq = pair.indexOf(QLatin1Char('='));
                WebProject::set(object, pair.left(eq), pair.mid(eq + 1));
            }
            if (object->cl_vProperties->cl_fProperty(QStringLiteral("Font_tip")))
                setFont(object, QStringLiteral("DejaVu Sans"), 10, 50);
            return object;
        };
        const QStringList device{QStringLiteral("Adres_cihaz=Kazan")};
        add(kRectangle, QRectF(0, 0, 800, 50), {});
        add(kEllipse, QRectF(10, 60, 60, 40), {});
        add(kPolygon, QRectF(80, 60, 40, 40), {});
        add(kLine, QRectF(130, 60, 50, 40), {});
        add(kStaticText, QRectF(190, 60, 120, 30), {QStringLiteral("Yazı_text=Kazan \"1\" </script>")});
        add(kNumericEdit, QRectF(10, 120, 120, 30),
            device + QStringList{"Adres_modbus adres=40001", "Format_arka takı= bar"});
        add(kNumericDisplay, QRectF(140, 120, 120, 30),
            device + QStringList{"Adres_modbus adres=42001", "Adres_tipi=Real", "Format_ondalık format=2"});
        add(kRadialGauge, QRectF(10, 160, 150, 150), device + QStringList{"Adres_modbus adres=40001"});
        add(kLinearGauge, QRectF(170, 160, 60, 160), device + QStringList{"Adres_modbus adres=40001"});
        add(kKnob, QRectF(240, 160, 100, 100), device + QStringList{"Adres_modbus adres=40001"});
        add(kSlider, QRectF(350, 160, 200, 40), device + QStringList{"Adres_modbus adres=40001"});
        add(kImageButton, QRectF(10, 330, 64, 64),
            device + QStringList{"Adres_okuma adresi=101", "Adres_yazma adresi=101",
                                 "Dosya_0 imajı=<DATAPATH>/pompa/p1.svg",
                                 "Dosya_1 imajı=<DATAPATH>/pompa/p2.svg", "Yazı_text=P1"});
        add(kValueImage, QRectF(80, 330, 64, 64),
            device + QStringList{"Adres_modbus adres=101", "Dosya_0 imajı=<DATAPATH>/vana/v1.svg",
                                 "Dosya_1 imajı=<DATAPATH>/vana/v2.svg"});
        add(kStaticImage, QRectF(150, 330, 64, 64),
            {QStringLiteral("Dosya_Pathimaj=<DATAPATH>/vana/v3.png")});
        add(kMessageBox, QRectF(220, 330, 200, 30),
            device + QStringList{"Adres_modbus adres=40001", "Mesajlar_0 değeri=Kapalı",
                                 "Mesajlar_1 değeri=Açık"});
        add(kPageButton, QRectF(430, 330, 100, 35),
            {QStringLiteral("Fonksiyon_sayfa=Diger"), QStringLiteral("Yazı_text=Diğer")});
        add(kChart, QRectF(10, 400, 400, 200),
            device + QStringList{"Grafik_başlık=Eğri", "Seri 1_aktif=1", "Seri 1_cihaz=Kazan",
                                 "Seri 1_cihaz modbus adres=40001"});

        _cl_object *label = project.place(other, kStaticText, QRectF(10, 10, 200, 30));
        WebProject::set(label, QStringLiteral("Yazı_text"),
                        QStringLiteral("</script><img src=x onerror=alert(2)>"));
        _cl_object *back = project.place(other, kPageButton, QRectF(10, 60, 100, 30));
        WebProject::set(back, QStringLiteral("Fonksiyon_sayfa"), QStringLiteral("Ana"));
        WebProject::set(back, QStringLiteral("Yazı_text"), QStringLiteral("\"><script>alert(3)</script>"));

        if (exportNow)
            exportPages(1234);
    }
    ~Exported() { PageOpener::cl_fSetInstance(nullptr); }

    QString html(const QString &file) const { return project.folder() + QStringLiteral("/html/") + file; }

    // Exports the pages for a value server on this computer at that port.
    void exportPages(quint16 serverPort)
    {
        project.server(config, QStringLiteral("127.0.0.1"), QString::number(serverPort));
        project.cl_oEditor->cl_fHtmlCompile(false);
    }

    SilentOpener opener;
    WebProject project;
    _cl_layer *ana = nullptr;
    _cl_layer *other = nullptr;
    _cl_layer *config = nullptr;
    _cl_operandDataDeger *seviye = nullptr;
};

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPageLoadsWithoutScriptErrors();
    void hostileTextsStayText();
    void valuesArriveFromTheValueServer();
    void anotherControllerIsNotServedFromThisProject();
};

void TestBrowser::initTestCase()
{
    installShippedData();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(),
             "chromium is missing: run scripts/install-deps.sh");
}

void TestBrowser::everyPageLoadsWithoutScriptErrors()
{
    Exported e;
    for (const char *page : {"Ana.html", "Diger.html", "Ayarlar.html"}) {
        QVERIFY2(QFile::exists(e.html(QLatin1String(page))), page);
        const BrowserRun run = browse(e.html(QLatin1String(page)));
        QVERIFY2(run.finished, page);
        QCOMPARE(uncaught(run.log), QStringList());
        // The scripts ran: the libraries built their widgets over the canvas.
        QVERIFY2(run.dom.contains(QLatin1String("id=\"myCanvas\"")), page);
    }
    const BrowserRun run = browse(e.html(QStringLiteral("Ana.html")));
    QVERIFY(run.dom.contains(QLatin1String("noUi-base")));            // the slider
    QVERIFY(run.dom.contains(QLatin1String("chartjs-size-monitor"))); // the chart
    QVERIFY(run.dom.contains(QLatin1String("<canvas width=")));       // the knob's canvas
}

void TestBrowser::hostileTextsStayText()
{
    Exported e;
    const BrowserRun run = browse(e.html(QStringLiteral("Diger.html")));
    QVERIFY(run.finished);
    QCOMPARE(uncaught(run.log), QStringList());
    // The display name is the menu's text, the button's caption its value:
    // no element came out of either.
    QVERIFY(run.dom.contains(
        QLatin1String("<label class=\"scadapagetitle\">&lt;script&gt;alert(1)&lt;/script&gt;\"'</label>")));
    QVERIFY(run.dom.contains(QLatin1String("value=\"&quot;&gt;&lt;script&gt;alert(3)&lt;/script&gt;\"")));
    // The static text's "</script><img ...>" stayed inside its script literal:
    // the browser made no image element of it (it would write its attributes
    // in quotes), and the script element was not cut short.
    QVERIFY(run.dom.contains(QLatin1String("var txt=\"<\\/script><img src=x onerror=alert(2)>\";")));
    QVERIFY(!run.dom.contains(QLatin1String("<img src=\"x\"")));
    QCOMPARE(run.dom.count(QLatin1String("<script")), 11);
    QVERIFY(!run.log.contains(QLatin1String("alert")));
}

void TestBrowser::valuesArriveFromTheValueServer()
{
    // The project's value server, as the editor runs it: the page is a local
    // file, so the browser's handshake carries a file page's origin ("null");
    // the page key the export wrote into the page lets it in. No simulator
    // runs yet.
    Exported e(false);
    _cl_websocket_server server(e.project.cl_vProject.cl_vOperands, 0);
    const QString projectFile = e.project.projectFile();
    server.cl_fSetKeySource([projectFile] { return WebPageKey::cl_fRead(projectFile); });
    QVERIFY2(server.cl_fIsListening(), qPrintable(server.cl_fListenError()));
    e.exportPages(server.cl_fPort());
    e.seviye->cl_vLiveValue = QStringLiteral("12");
    {
        // The same page without its key, as a copy of it on another site
        // would be: the browser connects and the server refuses it before
        // reading anything.
        QString keyless = readText(e.html(QStringLiteral("Ana.html")));
        const int at = keyless.indexOf(QLatin1String("var server_key="));
        QVERIFY(at > 0);
        keyless.remove(at, keyless.indexOf(QLatin1Char('\n'), at) + 1 - at);
        QFile copy(e.html(QStringLiteral("Anahtarsiz.html")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(keyless.toUtf8());
        copy.close();
        OpenPage refused(copy.fileName());
        QVERIFY2(refused.cl_fIsOpen(), qPrintable(refused.cl_fError()));
        QTRY_VERIFY_WITH_TIMEOUT(server.cl_fDropCounts().noKey >= 1, 60000);
        QCOMPARE(server.cl_fClientCount(), 0);
        QCOMPARE(uncaught(refused.cl_fLog()), QStringList());
    }
    // The page stays open and is read while it runs: its values come over a
    // connection the browser's virtual clock does not wait for.
    OpenPage page(e.html(QStringLiteral("Ana.html")));
    QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
    const QString shown = QStringLiteral("document.querySelector('input[type=number]').placeholder");
    const QString online = QStringLiteral("String(cihazlar[0].online)");
    // Nothing behind the server: no value, the device off line (the Real
    // display, with its decimals, shows no "NaN" either).
    QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("? bar")), QStringLiteral("? bar"));
    QCOMPARE(page.cl_fEvaluate(online), QStringLiteral("0"));
    QCOMPARE(page.cl_fEvaluate(QStringLiteral("Number(cihazlar[0].rcvbuffer[2]).toFixed(2)")),
             QStringLiteral("?"));

    // The simulator runs: the value reaches the number entry's placeholder
    // and the device is on line.
    server.cl_fSetLinkActive(1);
    QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("12 bar")), QStringLiteral("12 bar"));
    QCOMPARE(page.cl_fWaitFor(online, QStringLiteral("1")), QStringLiteral("1"));

    // With a controller link the server has no values to give.
    server.cl_fSetLinkActive(2);
    QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("? bar")), QStringLiteral("? bar"));
    QCOMPARE(page.cl_fWaitFor(online, QStringLiteral("0")), QStringLiteral("0"));
    QCOMPARE(uncaught(page.cl_fLog()), QStringList());

    // The configuration page's device card reads no values: it follows the
    // server's answers, off line while there are none.
    OpenPage config(e.html(QStringLiteral("Ayarlar.html")));
    QVERIFY2(config.cl_fIsOpen(), qPrintable(config.cl_fError()));
    QCOMPARE(config.cl_fWaitFor(QStringLiteral("String(typeof cihazlar)"), QStringLiteral("object")),
             QStringLiteral("object"));
    QCOMPARE(config.cl_fEvaluate(online), QStringLiteral("0"));
    QCOMPARE(uncaught(config.cl_fLog()), QStringList());
}

// A second controller of the device list runs a program of its own: a
// display of it that reads the same address as one of the project's own
// controller is not given this project's value, and that controller stays
// off line while the project's own is on line.
void TestBrowser::anotherControllerIsNotServedFromThisProject()
{
    Exported e(false);
    e.project.device(e.config, QStringLiteral("Pompa"), QStringLiteral("00:1A:2B:3C:4D:5F"),
                     QStringLiteral("gizli2"));
    _cl_object *theirs = e.project.place(e.ana, kNumericDisplay, QRectF(600, 60, 120, 30));
    WebProject::set(theirs, QStringLiteral("Adres_cihaz"), QStringLiteral("Pompa"));
    WebProject::set(theirs, QStringLiteral("Adres_modbus adres"), QStringLiteral("40001"));
    _cl_websocket_server server(e.project.cl_vProject.cl_vOperands, 0);
    const QString projectFile = e.project.projectFile();
    server.cl_fSetKeySource([projectFile] { return WebPageKey::cl_fRead(projectFile); });
    QVERIFY2(server.cl_fIsListening(), qPrintable(server.cl_fListenError()));
    e.exportPages(server.cl_fPort());
    QVERIFY(QFileInfo::exists(e.html(QStringLiteral("Ana.html")))); // the export went through
    e.seviye->cl_vLiveValue = QStringLiteral("12");
    server.cl_fSetLinkActive(1);

    OpenPage page(e.html(QStringLiteral("Ana.html")));
    QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
    const QString shown = QStringLiteral("document.querySelector('input[type=number]').placeholder");
    QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("12 bar")), QStringLiteral("12 bar"));
    QCOMPARE(page.cl_fWaitFor(QStringLiteral("String(cihazlar[0].online)"), QStringLiteral("1")),
             QStringLiteral("1"));
    // Several rounds of the poll later, the second controller has nothing.
    const QString rounds = QStringLiteral("String(cihazlar[1].packets + cihazlar[1].conSpeed > 3)");
    QCOMPARE(page.cl_fWaitFor(rounds, QStringLiteral("true")), QStringLiteral("true"));
    QCOMPARE(page.cl_fEvaluate(QStringLiteral("String(cihazlar[1].online)")), QStringLiteral("0"));
    QCOMPARE(page.cl_fEvaluate(QStringLiteral("String(cihazlar[1].rcvbuffer[1])")), QStringLiteral("?"));
    QCOMPARE(uncaught(page.cl_fLog()), QStringList());
}

LUMERA_TEST_MAIN(TestBrowser)
#include "tst_browser.moc"
