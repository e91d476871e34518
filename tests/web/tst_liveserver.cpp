// The editor's value server at work: a page exported from the editor and
// kept open in headless Chromium shows the value the project's PC simulator
// computes once the user has started the simulation from the toolbar, and
// zero again when the simulation stops; the configuration page shows its
// device live while the simulation runs; of two projects open
// on one port the first serves, and the second says in its status panel's
// log that it could not; the user's keys are handled while a page's long
// request is being answered; what the user types or drags in a page goes
// into the simulation, and a value not written is marked.
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "ladder/scene/object.h"
#include "link/views/plcinfo.h"
#include "tests/support/eventpasses.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedvaluecases.h"
#include "tests/web/chromium.h"
#include "tests/web/liveproject.h"
#include "web/webpagekey.h"
#include "web/websocketserver.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QWebSocket>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace lumera;
using namespace lumera::test;

namespace {

// What the page's number entry shows of the operand.
const QString kShown = QStringLiteral("document.querySelector('input[type=number]').placeholder");

// Holds the server's answers on their way to the page, as a slow network
// does, until kybLetThrough() hands them on in their order.
const QString kHoldAnswers = QStringLiteral(
    "(function(){window.kybHeld=[];var send=WebSocket.prototype.send;"
    "WebSocket.prototype.send=function(t){var s=this;if(!s.kybDeliver){s.kybDeliver=s.onmessage;"
    "s.onmessage=function(e){if(kybHeld)kybHeld.push(e);else s.kybDeliver(e);};}return send.call(s,t);};"
    "window.kybLetThrough=function(){var held=kybHeld;kybHeld=null;"
    "held.forEach(function(e){e.target.kybDeliver(e);});return 'ok';};return 'ok';})()");

// Notes every text the page draws on its canvas by the place it is drawn at
// (kybDrawn["x,y"]), from the next redraw on.
const QString kNoteDrawnTexts =
    QStringLiteral("(function(){window.kybDrawn={};var fill=CanvasRenderingContext2D.prototype.fillText;"
                   "CanvasRenderingContext2D.prototype.fillText=function(t,x,y){kybDrawn[x+','+y]=String(t);"
                   "return fill.apply(this,arguments);};return 'ok';})()");

// What the configuration page shows of its device: the state its card
// writes under the MAC line (the card stands at 20,20, its texts 5 pixels in),
// the colour of the card beside its name, and the badge of devices off line
// on the menu's "Cihazlar".
const QString kDeviceShown =
    QStringLiteral("kybDrawn['25,70'] + ' | ' + "
                   "Array.from(ctx.getImageData(212,28,1,1).data.slice(0,3)).join(',') + ' | ' + "
                   "document.getElementById('cihazlarstatus').className + ' ' + "
                   "document.getElementById('cihazlarstatus').innerHTML");

// What the element the selector finds says of its last write: whether it
// is marked as not written, and its title.
QString writeMark(const QString &selector)
{
    return QStringLiteral("document.querySelector('%1').classList.contains('kybyazilamadi') + ' ' + "
                          "document.querySelector('%1').title")
        .arg(selector);
}

// The project's page exported with "HTML" and the simulation started from
// the toolbar; what went wrong, or empty.
QString exportAndSimulate(LiveProject &p)
{
    if (!p.cl_vReady || !p.exportPages() || !p.startSimulation())
        return p.problems().join(QLatin1Char('\n'));
    return QString();
}

// The project's page exported, the simulation started and the page open in
// the browser, with what the user meets of the page's second number entry
// (Hedef): its selector, the value it shows and its write mark.
struct HedefEntry
{
    LiveProject p;
    std::optional<OpenPage> page;
    QString entry;
    QString shown;
    QString marked;

    // What went wrong on the way, or empty.
    QString open()
    {
        const QString problems = exportAndSimulate(p);
        if (!problems.isEmpty())
            return problems;
        page.emplace(p.page());
        if (!page->cl_fIsOpen())
            return page->cl_fError();
        entry = QStringLiteral("#editbox_%1").arg(p.cl_oHedefEntry->cl_vItemNo);
        shown = QStringLiteral("document.querySelector('%1').placeholder").arg(entry);
        marked = writeMark(entry);
        return QString();
    }
};

// One reply of the server at that port to a request, asked as a local file
// page of the project with that page key asks it; "<closed>" when the server
// refused the connection.
QString ask(quint16 port, const QString &key, const QString &request)
{
    QWebSocket page(QStringLiteral("null"));
    QSignalSpy connected(&page, &QWebSocket::connected);
    QSignalSpy disconnected(&page, &QWebSocket::disconnected);
    QSignalSpy replies(&page, &QWebSocket::textMessageReceived);
    page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?t=%2").arg(port).arg(key)));
    if (!connected.wait(10000) && connected.isEmpty())
        return QStringLiteral("<closed>");
    page.sendTextMessage(request);
    // The reply, or the refusal, whichever comes (with a safety limit).
    QElapsedTimer limit;
    limit.start();
    while (replies.isEmpty() && disconnected.isEmpty() && limit.elapsed() < 10000)
        QTest::qWait(5);
    if (replies.isEmpty())
        return disconnected.isEmpty() ? QStringLiteral("<no reply>") : QStringLiteral("<closed>");
    return replies.first().first().toString();
}

QString unavailable(quint16 port, const QString &reason)
{
    return QStringLiteral("Web değer sunucusu %1 portunu açamadı (%2); web sayfaları bu projenin "
                          "değerlerini okuyamaz.")
        .arg(port)
        .arg(reason);
}

} // namespace

class TestLiveServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installShippedData();
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(),
                 "chromium is missing: run scripts/install-deps.sh");
    }

    void thePageShowsWhatTheSimulatorComputes()
    {
        LiveProject p;
        QVERIFY2(p.cl_vReady, qPrintable(p.problems().join('\n')));
        _cl_websocket_server *server = p.cl_oEditor->cl_fWebSocketServer();
        QVERIFY(server->cl_fIsListening());
        // The pages name the editor's own server, on this computer: nothing
        // to warn of, and the page opens in the browser.
        QVERIFY2(p.exportPages(), qPrintable(p.problems().join('\n')));
        QCOMPARE(p.problems(), QStringList());
        QCOMPARE(p.cl_vOpener.cl_vOpened, QStringList{p.page()});

        // The page opened before the simulation runs has no value to show.
        OpenPage page(p.page());
        QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
        QCOMPARE(page.cl_fWaitFor(kShown, QStringLiteral("? cm")), QStringLiteral("? cm"));

        // The user starts the simulation: the open page shows the value the
        // program moves into the operand.
        QVERIFY2(p.startSimulation(), qPrintable(p.problems().join('\n')));
        QCOMPARE(server->cl_fLinkState(), quint8(1));
        QCOMPARE(page.cl_fWaitFor(kShown, QStringLiteral("42 cm")), QStringLiteral("42 cm"));
        QCOMPARE(p.cl_oSeviye->cl_vLiveValue, QStringLiteral("42"));

        // The user stops the simulation: the server has no values to give,
        // and the page shows that it has none.
        const QString request = QStringLiteral("rdmem %1").arg(p.cl_oSeviye->cl_vSlot);
        // The export made the project's page key; without it nothing is read.
        const QString key = WebPageKey::cl_fRead(p.cl_vProject.projectFile());
        QVERIFY(WebPageKey::cl_fIsKey(key));
        QCOMPARE(ask(server->cl_fPort(), key, request), QStringLiteral("RdMemRp 42 "));
        QCOMPARE(ask(server->cl_fPort(), QString(), request), QStringLiteral("<closed>"));
        QToolButton *simulation = p.button(QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QCOMPARE(p.cl_oEditor->cl_fLinkModu(), 0);
        QCOMPARE(server->cl_fLinkState(), quint8(0));
        QCOMPARE(ask(server->cl_fPort(), key, request), QStringLiteral("RdMemRp ? "));
        QCOMPARE(page.cl_fWaitFor(kShown, QStringLiteral("? cm")), QStringLiteral("? cm"));
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The configuration page kept open in the browser beside the project:
    // its device card shows the state the value server knows. Red "Durum:
    // Pasif" with the menu's red badge before the simulation runs; green
    // "Durum: Aktif" and no badge once the user starts it, while the web page
    // reads the device's value; red again once the user stops it.
    void theConfigurationPageShowsTheStateTheServerKnows()
    {
        LiveProject p;
        QVERIFY2(p.cl_vReady, qPrintable(p.problems().join('\n')));
        _cl_websocket_server *server = p.cl_oEditor->cl_fWebSocketServer();
        QVERIFY2(p.exportPages(), qPrintable(p.problems().join('\n')));
        QCOMPARE(p.problems(), QStringList());
        OpenPage page(p.cl_vProject.folder() + QStringLiteral("/html/Ayarlar.html"));
        QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
        // Once the page has made its devices, its drawing is watched.
        QCOMPARE(page.cl_fWaitFor(QStringLiteral("typeof cihazlar"), QStringLiteral("object")),
                 QStringLiteral("object"));
        QCOMPARE(page.cl_fEvaluate(kNoteDrawnTexts), QStringLiteral("ok"));
        const QString off = QStringLiteral("Durum: Pasif | 230,0,0 | badge red 1");
        QCOMPARE(page.cl_fWaitFor(kDeviceShown, off), off);

        QVERIFY2(p.startSimulation(), qPrintable(p.problems().join('\n')));
        const QString on = QStringLiteral("Durum: Aktif | 0,230,0 |  ");
        QCOMPARE(page.cl_fWaitFor(kDeviceShown, on), on);
        // The device is live for the web page at the same time.
        const QString key = WebPageKey::cl_fRead(p.cl_vProject.projectFile());
        const QString request = QStringLiteral("rdmem %1").arg(p.cl_oSeviye->cl_vSlot);
        QCOMPARE(ask(server->cl_fPort(), key, request), QStringLiteral("RdMemRp 42 "));
        QCOMPARE(page.cl_fEvaluate(kDeviceShown), on);

        QToolButton *simulation = p.button(QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QCOMPARE(p.cl_oEditor->cl_fLinkModu(), 0);
        QCOMPARE(page.cl_fWaitFor(kDeviceShown, off), off);
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The user types into the page's second number entry while the
    // simulation runs: the value goes into the simulation and comes back as
    // the operand's value; a value the operand cannot take is refused and the
    // entry is marked as not written, until a later value is taken.
    void aNumberEntryWritesIntoTheSimulation()
    {
        HedefEntry hedef;
        const QString problems = hedef.open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        LiveProject &p = hedef.p;
        OpenPage &page = *hedef.page;
        const QString &entry = hedef.entry;
        const QString &shown = hedef.shown;
        const QString &marked = hedef.marked;
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("0 cm")), QStringLiteral("0 cm"));

        // 57 and Enter: the entry shows what the simulation then holds.
        // The entry takes the value in force for editing; the user types over it.
        QVERIFY(page.cl_fClick(entry));
        QCOMPARE(page.cl_fEvaluate(QStringLiteral("document.activeElement.value")), QStringLiteral("0"));
        page.cl_fSelectAll();
        page.cl_fType(QStringLiteral("57"));
        QCOMPARE(page.cl_fEvaluate(QStringLiteral("document.activeElement.value")), QStringLiteral("57"));
        page.cl_fType(QStringLiteral("\r"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("57 cm")), QStringLiteral("57 cm"));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("57"));
        QCOMPARE(page.cl_fEvaluate(marked), QStringLiteral("false "));

        // A Word takes no fraction: refused, marked with the reason, and the
        // value in force is still shown.
        QVERIFY(page.cl_fClick(entry));
        page.cl_fSelectAll();
        page.cl_fType(QStringLiteral("2.5\r"));
        QCOMPARE(page.cl_fWaitFor(marked, QStringLiteral("true Word tipine yalnız tam sayı yazılabilir!")),
                 QStringLiteral("true Word tipine yalnız tam sayı yazılabilir!"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("57 cm")), QStringLiteral("57 cm"));
        QCOMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("57"));

        // The next value is taken and the mark goes.
        QVERIFY(page.cl_fClick(entry));
        page.cl_fSelectAll();
        page.cl_fType(QStringLiteral("58\r"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("58 cm")), QStringLiteral("58 cm"));
        QCOMPARE(page.cl_fWaitFor(marked, QStringLiteral("false ")), QStringLiteral("false "));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("58"));

        // With the simulation stopped there is nothing to write into.
        QToolButton *simulation = p.button(QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QCOMPARE(p.cl_oEditor->cl_fLinkModu(), 0);
        QVERIFY(page.cl_fClick(entry));
        page.cl_fSelectAll();
        page.cl_fType(QStringLiteral("59\r"));
        QCOMPARE(page.cl_fWaitFor(marked, QStringLiteral("true Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!")), QStringLiteral("true Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!"));
        QVERIFY(!p.cl_oHedef->cl_vWriteRequest);
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The value changes in the simulation (from the editor's operand table)
    // while the user holds the mouse down on the page's number entry: the
    // press put the value of that moment into the entry to be typed over, and
    // the page's refresh shows the new one beside it before the button goes
    // up. The click that ends the press changed nothing, so it sends nothing
    // and leaves the entry to the user: what is then typed goes into the
    // simulation, the only value written.
    void aRefreshBetweenThePressAndTheClickLeavesTheEntryToTheUser()
    {
        HedefEntry hedef;
        const QString problems = hedef.open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        LiveProject &p = hedef.p;
        OpenPage &page = *hedef.page;
        const QString &entry = hedef.entry;
        const QString &shown = hedef.shown;
        const QString typedSoFar = QStringLiteral("document.activeElement.value");
        const QString typingThere =
            QStringLiteral("document.activeElement === document.querySelector('%1')").arg(entry);
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("0 cm")), QStringLiteral("0 cm"));
        const int writesBefore = p.cl_oEditor->cl_fWebSocketServer()->cl_fWritesTaken();

        QVERIFY(page.cl_fPress(entry));
        QCOMPARE(page.cl_fEvaluate(typingThere), QStringLiteral("true"));
        QCOMPARE(page.cl_fEvaluate(typedSoFar), QStringLiteral("0"));
        QVERIFY(_cl_operandValue::cl_fRequestWrite(p.cl_oHedef, QStringLiteral("33")));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("33"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("33 cm")), QStringLiteral("33 cm"));

        page.cl_fRelease();
        QCOMPARE(page.cl_fEvaluate(typingThere), QStringLiteral("true"));
        QCOMPARE(page.cl_fEvaluate(typedSoFar), QStringLiteral("0"));
        page.cl_fType(QStringLiteral("57"));
        QCOMPARE(page.cl_fEvaluate(typedSoFar), QStringLiteral("57"));
        page.cl_fType(QStringLiteral("\r"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("57 cm")), QStringLiteral("57 cm"));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("57"));
        QCOMPARE(p.cl_oEditor->cl_fWebSocketServer()->cl_fWritesTaken(), writesBefore + 1);
        QCOMPARE(page.cl_fEvaluate(hedef.marked), QStringLiteral("false "));
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The user drags the page's slider while the simulation runs: the
    // slider gives its value with decimals ("57.00"), which the Word takes as
    // the whole number; with the simulation stopped the slider is marked as
    // not written.
    void aSliderWritesIntoTheSimulation()
    {
        LiveProject p;
        const QString problems = exportAndSimulate(p);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        OpenPage page(p.page());
        QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
        const QString item = QString::number(p.cl_oHedefSlider->cl_vItemNo);
        const QString slider = QStringLiteral("#sliderdiv_") + item;
        const QString handle = slider + QStringLiteral(" .noUi-handle");
        const QString shown = QStringLiteral("sliderVar_%1.noUiSlider.get()").arg(item);
        const QString marked = writeMark(slider);
        QCOMPARE(page.cl_fWaitFor(QStringLiteral("document.querySelector('%1') !== null").arg(handle),
                                  QStringLiteral("true")),
                 QStringLiteral("true"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("0.00")), QStringLiteral("0.00"));

        // A slider moved to a new value ignores presses for its animation
        // time; the user takes hold of it when it stands still.
        const QString still =
            QStringLiteral("document.querySelector('%1').classList.contains('noUi-state-tap')").arg(slider);

        // Half way along the 400 pixels.
        QCOMPARE(page.cl_fWaitFor(still, QStringLiteral("false")), QStringLiteral("false"));
        QVERIFY(page.cl_fDrag(handle, QPointF(200, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(p.cl_oHedef->cl_vLiveValue.toInt() > 0, 20000);
        const QString written = p.cl_oHedef->cl_vLiveValue;
        QVERIFY2(written.toInt() > 30 && written.toInt() < 70, qPrintable(written));
        QCOMPARE(page.cl_fWaitFor(shown, written + QStringLiteral(".00")), written + QStringLiteral(".00"));
        QCOMPARE(page.cl_fEvaluate(marked), QStringLiteral("false "));

        // Nothing to write into once the simulation stops: the slider says so.
        QToolButton *simulation = p.button(QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QCOMPARE(p.cl_oEditor->cl_fLinkModu(), 0);
        QCOMPARE(page.cl_fWaitFor(still, QStringLiteral("false")), QStringLiteral("false"));
        QVERIFY(page.cl_fDrag(handle, QPointF(-100, 0)));
        QCOMPARE(page.cl_fWaitFor(marked, QStringLiteral("true Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!")), QStringLiteral("true Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!"));
        QVERIFY(!p.cl_oHedef->cl_vWriteRequest);
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The simulation is late to take its turn, as on a busy computer: a
    // value the user writes from the page, typed into the number entry or
    // dragged on the slider, is what every refresh shows from the write on,
    // never the value it replaces; the slider stays where the user let it go.
    // The simulation then takes the last of them.
    void aValueWrittenStaysShownUntilTheSimulationTakesIt()
    {
        HedefEntry hedef;
        const QString problems = hedef.open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        LiveProject &p = hedef.p;
        OpenPage &page = *hedef.page;
        _cl_websocket_server *server = p.cl_oEditor->cl_fWebSocketServer();
        const QString &entry = hedef.entry;
        const QString item = QString::number(p.cl_oHedefSlider->cl_vItemNo);
        const QString slider = QStringLiteral("#sliderdiv_") + item;
        const QString handle = slider + QStringLiteral(" .noUi-handle");
        const QString still =
            QStringLiteral("document.querySelector('%1').classList.contains('noUi-state-tap')").arg(slider);
        const QString &entryShows = hedef.shown;
        const QString sliderShows = QStringLiteral("sliderVar_%1.noUiSlider.get()").arg(item);
        QCOMPARE(page.cl_fWaitFor(entryShows, QStringLiteral("0 cm")), QStringLiteral("0 cm"));
        QCOMPARE(page.cl_fWaitFor(sliderShows, QStringLiteral("0.00")), QStringLiteral("0.00"));

        // What the entry and the slider show at every refresh after the
        // page's last write.
        QCOMPARE(page.cl_fEvaluate(QStringLiteral("(function(){window.kybSeen=null;"
                                                  "var load=loadvalues;loadvalues=function(){load();"
                                                  "if(kybSeen)kybSeen.push(%1+' '+%2);};"
                                                  "var write=kybEngine.write;kybEngine.write=function(d,t){"
                                                  "kybSeen=[];return write(d,t);};return 'ok';})()")
                                       .arg(entryShows, sliderShows)),
                 QStringLiteral("ok"));
        const auto seenOtherThan = [&page](const QString &expected) {
            // Three refreshes after the write, then whatever was not the value written.
            page.cl_fWaitFor(QStringLiteral("kybSeen !== null && kybSeen.length >= 3"),
                             QStringLiteral("true"));
            return page.cl_fEvaluate(
                QStringLiteral(
                    "kybSeen.length + ': ' + kybSeen.filter(function(s){return s!=='%1';}).join('|')")
                    .arg(expected));
        };

        QTimer *simulationTurn = p.cl_oEditor->cl_oSimulationTimer;
        simulationTurn->stop();
        QVERIFY(page.cl_fClick(entry));
        page.cl_fType(QStringLiteral("57"));
        // The answer to a read is still on its way when the user presses Enter.
        QCOMPARE(page.cl_fEvaluate(kHoldAnswers), QStringLiteral("ok"));
        QCOMPARE(page.cl_fWaitFor(QStringLiteral("kybHeld.length > 0"), QStringLiteral("true")),
                 QStringLiteral("true"));
        page.cl_fType(QStringLiteral("\r"));
        QTRY_COMPARE(server->cl_fWritesTaken(), 1);
        QCOMPARE(page.cl_fEvaluate(QStringLiteral("kybLetThrough()")), QStringLiteral("ok"));
        const QString afterTyping = seenOtherThan(QStringLiteral("57 cm 57.00"));
        QVERIFY2(afterTyping.endsWith(QLatin1String(": ")), qPrintable(afterTyping));
        QCOMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("0"));

        QCOMPARE(page.cl_fWaitFor(still, QStringLiteral("false")), QStringLiteral("false"));
        QVERIFY(page.cl_fDrag(handle, QPointF(-100, 0)));
        QTRY_COMPARE(server->cl_fWritesTaken(), 2);
        const QString dragged = p.cl_oHedef->cl_vWriteValue;
        QVERIFY2(dragged.toInt() > 20 && dragged.toInt() < 45, qPrintable(dragged));
        const QString afterDrag =
            seenOtherThan(dragged + QStringLiteral(" cm ") + dragged + QStringLiteral(".00"));
        QVERIFY2(afterDrag.endsWith(QLatin1String(": ")), qPrintable(afterDrag));
        QCOMPARE(page.cl_fEvaluate(writeMark(slider)), QStringLiteral("false "));

        simulationTurn->start();
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, dragged);
        QCOMPARE(page.cl_fEvaluate(sliderShows), dragged + QStringLiteral(".00"));
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The page shows the values the simulation computes: none of them is
    // written back, not even by the knob, whose release handler runs at
    // every change of its value. A turn the user gives the knob is written,
    // a refresh while the user holds it notwithstanding.
    void aValueReceivedIsNotWrittenBack()
    {
        HedefEntry hedef;
        const QString problems = hedef.open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        LiveProject &p = hedef.p;
        OpenPage &page = *hedef.page;
        _cl_websocket_server *server = p.cl_oEditor->cl_fWebSocketServer();
        const QString knob = QStringLiteral("knob_%1").arg(p.cl_oSeviyeKnob->cl_vItemNo);
        QCOMPARE(page.cl_fWaitFor(QStringLiteral("document.getElementById('%1').value").arg(knob),
                                  QStringLiteral("42")),
                 QStringLiteral("42"));
        // A write made at the refresh that brought 42 is answered before the
        // reads that follow it: three refreshes on, it would have been counted.
        QCOMPARE(
            page.cl_fEvaluate(QStringLiteral("(function(){window.kybLoads=0;var load=loadvalues;"
                                             "loadvalues=function(){load();kybLoads++;};return 'ok';})()")),
            QStringLiteral("ok"));
        QCOMPARE(page.cl_fWaitFor(QStringLiteral("kybLoads >= 3"), QStringLiteral("true")),
                 QStringLiteral("true"));
        QCOMPARE(server->cl_fWritesTaken() + server->cl_fWritesRefused(), 0);
        QVERIFY(!p.cl_oSeviye->cl_vWriteRequest);

        // The top of the ring, clear of the number in the middle: half way.
        // The page refreshes while the user holds the knob there: the knob
        // stays under the hand, and what it shows when let go is written.
        QVERIFY(page.cl_fPress(QStringLiteral("div:has(> #%1) > canvas").arg(knob), QPointF(0, -50)));
        const QString loads = page.cl_fEvaluate(QStringLiteral("String(kybLoads)"));
        QCOMPARE(page.cl_fWaitFor(QStringLiteral("kybLoads >= %1 + 2").arg(loads), QStringLiteral("true")),
                 QStringLiteral("true"));
        page.cl_fRelease();
        QTRY_COMPARE_WITH_TIMEOUT(server->cl_fWritesTaken(), 1, 20000);
        QCOMPARE(p.cl_oSeviye->cl_vWriteValue, QStringLiteral("50"));
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The page's number entry keeps to its own limits (0 to 100): a click
    // into it selects the value it shows, so what is typed replaces it; a
    // value beyond the limits is not written, and the entry is marked with
    // the reason until a value is taken.
    void aNumberEntryKeepsToItsLimits()
    {
        HedefEntry hedef;
        const QString problems = hedef.open();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        LiveProject &p = hedef.p;
        OpenPage &page = *hedef.page;
        const QString &entry = hedef.entry;
        const QString &shown = hedef.shown;
        const QString &marked = hedef.marked;
        const QString typedSoFar = QStringLiteral("document.activeElement.value");
        const QString outside = QStringLiteral("true Girilen değer 0 ile 100 arasında olmalıdır!");
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("0 cm")), QStringLiteral("0 cm"));

        QVERIFY(page.cl_fClick(entry));
        page.cl_fType(QStringLiteral("57\r"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("57 cm")), QStringLiteral("57 cm"));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("57"));

        // The click shows 57 ready to be typed over: 500 replaces it.
        QVERIFY(page.cl_fClick(entry));
        QCOMPARE(page.cl_fEvaluate(typedSoFar), QStringLiteral("57"));
        page.cl_fType(QStringLiteral("500"));
        QCOMPARE(page.cl_fEvaluate(typedSoFar), QStringLiteral("500"));
        page.cl_fType(QStringLiteral("\r"));
        QCOMPARE(page.cl_fWaitFor(marked, outside), outside);
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("57 cm")), QStringLiteral("57 cm"));
        QVERIFY(!p.cl_oHedef->cl_vWriteRequest);
        QCOMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("57"));

        // Below the minimum, likewise.
        QVERIFY(page.cl_fClick(entry));
        page.cl_fType(QStringLiteral("-5\r"));
        QCOMPARE(page.cl_fWaitFor(marked, outside), outside);
        QVERIFY(!p.cl_oHedef->cl_vWriteRequest);
        QCOMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("57"));

        // The maximum itself is taken, and the mark goes.
        QVERIFY(page.cl_fClick(entry));
        page.cl_fType(QStringLiteral("100\r"));
        QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("100 cm")), QStringLiteral("100 cm"));
        QCOMPARE(page.cl_fWaitFor(marked, QStringLiteral("false ")), QStringLiteral("false "));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("100"));
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    // The values typed into the page's number entries go into the simulation
    // by the one rule for typed values, the same in every place a value
    // reaches an operand: a number entry for each type a page offers, with
    // limits wide enough to leave the rule to decide. What is not stored
    // marks its entry; what is stored is what the simulation then holds.
    void typedValuesReachTheSimulationByTheOneRule()
    {
        LiveProject p;
        QVERIFY2(p.cl_vReady, qPrintable(p.problems().join('\n')));
        struct Place
        {
            const char *type;
            int address;
            _cl_operandDataDeger *operand = nullptr;
            QString entry;
            QString last = QStringLiteral("0");
        };
        QList<Place> places{
            {"Bit", 1}, {"Word", 40003}, {"Double word", 42001}, {"Integer", 42003}, {"Real", 46001}};
        for (int i = 0; i < places.size(); ++i) {
            Place &place = places[i];
            const QString type = QString::fromLatin1(place.type);
            place.operand = p.cl_vProject.operand(QStringLiteral("Deger%1").arg(i), type, place.address);
            _cl_object *edit =
                p.cl_vProject.place(p.cl_oWeb, kNumericEdit, QRectF(460, 80 + 50 * i, 150, 30));
            for (const auto &[key, value] : {std::pair{"Adres_cihaz", "Kazan"},
                                             {"Değişim_minimum", "-3.4028235e38"},
                                             {"Değişim_maximum", "3.4028235e38"}})
                WebProject::set(edit, QString::fromUtf8(key), QString::fromUtf8(value));
            WebProject::set(edit, QStringLiteral("Adres_modbus adres"), QString::number(place.address));
            WebProject::set(edit, QStringLiteral("Adres_tipi"), type);
            place.entry = QStringLiteral("#editbox_%1").arg(edit->cl_vItemNo);
        }
        const QString problems = exportAndSimulate(p);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        OpenPage page(p.page(), 900, 600);
        QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
        // The page has its values: the simulation's 42 in the first entry.
        QCOMPARE(page.cl_fWaitFor(kShown, QStringLiteral("42 cm")), QStringLiteral("42 cm"));

        for (const test::TypedValueCase &c : test::typedValueCases()) {
            auto place = std::find_if(places.begin(), places.end(),
                                      [&c](const Place &each) { return qstrcmp(each.type, c.type) == 0; });
            if (place == places.end())
                continue; // a page entry reads no Byte
            // The browser's number field takes no "0x"; the value server's
            // own test writes those texts.
            if (!test::aBrowserNumberFieldHolds(c))
                continue;
            const QString name = QString::fromLatin1(c.name);
            const QString stored = QString::fromLatin1(c.stored);
            const QString marked = writeMark(place->entry);
            // The mark of the case before is taken off first.
            page.cl_fEvaluate(QStringLiteral("(function(e){e.classList.remove('kybyazilamadi');e.title='';"
                                             "e.removeAttribute('data-kybmark');return 1;})"
                                             "(document.querySelector('%1'))")
                                  .arg(place->entry));
            QVERIFY2(page.cl_fClick(place->entry), qPrintable(name));
            page.cl_fType(QString::fromLatin1(c.typed) + QLatin1Char('\r'));
            if (stored.isEmpty()) {
                const QString isMarked =
                    QStringLiteral("document.querySelector('%1').classList.contains('kybyazilamadi')")
                        .arg(place->entry);
                QVERIFY2(page.cl_fWaitFor(isMarked, QStringLiteral("true")) == QLatin1String("true"),
                         qPrintable(name));
                QVERIFY2(!place->operand->cl_vWriteRequest, qPrintable(name));
                QCOMPARE(place->operand->cl_vLiveValue, place->last);
                // The mark names the reason: the entry's own limits, else the
                // one rule's words, as every window says them.
                const QString title =
                    page.cl_fEvaluate(QStringLiteral("document.querySelector('%1').title").arg(place->entry));
                bool number = false;
                const double value = QString::fromLatin1(c.typed).toDouble(&number);
                QString unused;
                QString reason;
                _cl_operandValue::cl_fConvert(QString::fromLatin1(c.type), QString::fromLatin1(c.typed), &unused,
                                              &reason);
                if (number && std::fabs(value) > 3.4e38)
                    QVERIFY2(title.endsWith(QStringLiteral(" arasında olmalıdır!")), qPrintable(name + title));
                else
                    QCOMPARE(title, reason);
            } else {
                QTRY_VERIFY2_WITH_TIMEOUT(
                    place->operand->cl_vLiveValue == stored,
                    qPrintable(name + QStringLiteral(": ") + place->operand->cl_vLiveValue), 20000);
                QCOMPARE(page.cl_fEvaluate(marked), QStringLiteral("false "));
                place->last = stored;
            }
        }
    }

    // The simulation gives the page its values, the user sets Hedef from
    // the number entry; then the simulation stops. No element goes on showing
    // a value as if the simulation still gave it: the knob shows "?" (not 0),
    // the slider fades where it stood, as the entry shows "?"; started
    // again, the values come back, the simulation's own.
    void valuesNoLongerGivenShowAsUnknown()
    {
        LiveProject p;
        const QString problems = exportAndSimulate(p);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        OpenPage page(p.page());
        QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
        const QString knob = QStringLiteral("knob_%1").arg(p.cl_oSeviyeKnob->cl_vItemNo);
        const QString knobShows = QStringLiteral("document.getElementById('%1').value").arg(knob);
        const QString knobFaded =
            QStringLiteral("document.getElementById('%1').parentNode.style.opacity").arg(knob);
        const QString slider = QStringLiteral("sliderdiv_%1").arg(p.cl_oHedefSlider->cl_vItemNo);
        const QString sliderFaded = QStringLiteral("document.getElementById('%1').style.opacity").arg(slider);
        const QString sliderShows =
            QStringLiteral("sliderVar_%1.noUiSlider.get()").arg(p.cl_oHedefSlider->cl_vItemNo);
        const QString entry = QStringLiteral("#editbox_%1").arg(p.cl_oHedefEntry->cl_vItemNo);
        const QString entryShows = QStringLiteral("document.querySelector('%1').placeholder").arg(entry);
        QCOMPARE(page.cl_fWaitFor(knobShows, QStringLiteral("42")), QStringLiteral("42"));
        QCOMPARE(page.cl_fEvaluate(knobFaded), QString());
        QCOMPARE(page.cl_fWaitFor(entryShows, QStringLiteral("0 cm")), QStringLiteral("0 cm"));
        QVERIFY(page.cl_fClick(entry));
        page.cl_fSelectAll();
        page.cl_fType(QStringLiteral("40"));
        page.cl_fType(QStringLiteral("\r"));
        QCOMPARE(page.cl_fWaitFor(entryShows, QStringLiteral("40 cm")), QStringLiteral("40 cm"));
        QTRY_COMPARE(p.cl_oHedef->cl_vLiveValue, QStringLiteral("40"));
        QCOMPARE(page.cl_fWaitFor(sliderShows, QStringLiteral("40.00")), QStringLiteral("40.00"));
        QCOMPARE(page.cl_fEvaluate(sliderFaded), QString());

        QToolButton *simulation = p.button(QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QCOMPARE(p.cl_oEditor->cl_fLinkModu(), 0);
        QCOMPARE(page.cl_fWaitFor(entryShows, QStringLiteral("? cm")), QStringLiteral("? cm"));
        QCOMPARE(page.cl_fWaitFor(knobShows, QStringLiteral("?")), QStringLiteral("?"));
        QCOMPARE(page.cl_fEvaluate(knobFaded), QStringLiteral("0.4"));
        QCOMPARE(page.cl_fWaitFor(sliderFaded, QStringLiteral("0.4")), QStringLiteral("0.4"));

        QVERIFY(p.startSimulation());
        QCOMPARE(page.cl_fWaitFor(knobShows, QStringLiteral("42")), QStringLiteral("42"));
        QCOMPARE(page.cl_fWaitFor(knobFaded, QString()), QString());
        QCOMPARE(page.cl_fWaitFor(sliderFaded, QString()), QString());
        // The simulation starts afresh: Hedef is 0 again, and the slider says so.
        QCOMPARE(page.cl_fWaitFor(sliderShows, QStringLiteral("0.00")), QStringLiteral("0.00"));
        QCOMPARE(uncaught(page.cl_fLog()), QStringList());
    }

    void theSecondProjectOnThePortSaysItCannotServe()
    {
        const QByteArray saved = qgetenv("LUMERA_WS_PORT");
        EditorProject first;
        first.cl_vEditor->cl_fYeniProje(first.path(QStringLiteral("Birinci.zpr")));
        // Each project has a web page, and so a server of its own.
        QVERIFY(first.add(2, 0));
        _cl_websocket_server *serving = first.cl_vEditor->cl_fWebSocketServer();
        QVERIFY(serving);
        QVERIFY2(serving->cl_fIsListening(), qPrintable(serving->cl_fListenError()));
        const quint16 port = serving->cl_fPort();
        first.cl_vEditor->cl_oProjeKunyesi.cl_vDosyaYolu = first.path(QStringLiteral("Birinci.zpr"));
        const QString key = WebPageKey::cl_fEnsure(first.cl_vEditor->cl_oProjeKunyesi.cl_vDosyaYolu);
        QVERIFY(WebPageKey::cl_fIsKey(key));
        _cl_operandDataDeger *mine = first.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
        mine->cl_vLiveValue = QStringLiteral("12");
        // The second editor is given the port the first one holds, as every
        // editor of the program is when nothing overrides the port.
        qputenv("LUMERA_WS_PORT", QByteArray::number(port));
        EditorProject second;
        second.cl_vEditor->cl_fYeniProje(second.path(QStringLiteral("Ikinci.zpr")));
        QVERIFY(!second.cl_vEditor->cl_fWebSocketServer());
        QVERIFY(second.add(2, 0));
        qputenv("LUMERA_WS_PORT", saved);
        _cl_websocket_server *silent = second.cl_vEditor->cl_fWebSocketServer();
        QVERIFY(silent);
        QVERIFY(!silent->cl_fIsListening());
        _cl_operandDataDeger *theirs = second.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
        theirs->cl_vLiveValue = QStringLiteral("99");
        QCOMPARE(theirs->cl_vSlot, mine->cl_vSlot);

        // Said in the second project's status log, not as a warning.
        const QString log = second.cl_vEditor->cl_fStatusPanel()->cl_vLogHtml;
        // (The first project's server took any free port, so it is not
        // named: the system's reason is given.)
        QVERIFY2(log.contains(unavailable(port, silent->cl_fListenError()).toHtmlEscaped()), qPrintable(log));
        QCOMPARE(second.cl_vWarnings, (QList<QPair<QString, int>>{}));
        QVERIFY(!first.cl_vEditor->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("değer sunucusu")));

        // Pages on that port read the first project.
        first.cl_vEditor->cl_fSetLinkState(1);
        second.cl_vEditor->cl_fSetLinkState(1);
        QCOMPARE(ask(port, key, QStringLiteral("rdmem %1").arg(mine->cl_vSlot)),
                 QStringLiteral("RdMemRp 12 "));
    }

    // A page of the project asks for close to a million values at once while
    // the simulation runs. The reply is made a step at a time between the
    // window's own events: the user steps through the page groups with the
    // arrow keys meanwhile, and each key shows its effect before the reply is
    // done. The keys are queued as the window system delivers them, so they
    // wait for whatever the event loop is busy with, as a user's keys do.
    void theWindowAnswersTheUserWhileAPageIsAnswered()
    {
        EditorProject project;
        _cl_editor *editor = project.cl_vEditor;
        QWidget tab;
        auto *layout = new QHBoxLayout(&tab);
        layout->addWidget(editor->cl_oAltProgramPenceresi);
        layout->addWidget(editor->cl_fContentArea());
        editor->cl_oAltProgramPenceresi->show();
        tab.resize(1100, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QApplication::setActiveWindow(&tab);
        const QString path = project.path(QStringLiteral("Kazan.zpr"));
        QVERIFY(editor->cl_fYeniProje(path));
        // A web page, whose values the server gives; the main program shown again.
        QVERIFY(project.add(2, 0));
        project.choose(0, 0);
        editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(editor->cl_oLayerList.first()));
        const QString key = WebPageKey::cl_fEnsure(path);
        QVERIFY(WebPageKey::cl_fIsKey(key));
        _cl_operandDataDeger *seviye = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
        seviye->cl_vLiveValue = QStringLiteral("42");
        editor->cl_fSetLinkState(1);
        _cl_websocket_server *server = editor->cl_fWebSocketServer();
        QVERIFY2(server->cl_fIsListening(), qPrintable(server->cl_fListenError()));

        QWebSocket page(QStringLiteral("null"));
        QSignalSpy connected(&page, &QWebSocket::connected);
        QSignalSpy replies(&page, &QWebSocket::textMessageReceived);
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?t=%2").arg(server->cl_fPort()).arg(key)));
        QVERIFY(connected.wait(10000) || !connected.isEmpty());
        // As close to the largest message a client may send as slot numbers go.
        const QString piece = QStringLiteral(" %1").arg(seviye->cl_vSlot);
        const int pieces = 1900000 / piece.size();
        page.sendTextMessage(QStringLiteral("rdmem") + piece.repeated(pieces));
        // Until the server has the request, a pass of the event loop at a time.
        lumera::test::passEventsUntil([&] { return server->cl_fUnansweredCharacters() > 0; });
        const qint64 requested = server->cl_fUnansweredCharacters();
        QVERIFY(requested > 0);

        QComboBox *groups = editor->cl_oAltProgramCombo;
        QComboBox *kinds = editor->cl_oDetayCombo;
        groups->setFocus();
        QCOMPARE(groups->currentData().toInt(), 0);
        const QString firstKind = kinds->currentText();
        // Down: the sub-programs, with the ladder kind first; up: back again.
        const QList<QPair<Qt::Key, int>> keys = {{Qt::Key_Down, 1}, {Qt::Key_Up, 0}};
        for (const auto &step : keys) {
            QCoreApplication::postEvent(groups, new QKeyEvent(QEvent::KeyPress, step.first, Qt::NoModifier));
            QCoreApplication::postEvent(groups,
                                        new QKeyEvent(QEvent::KeyRelease, step.first, Qt::NoModifier));
            for (int pass = 0; pass < 100 && groups->currentData().toInt() != step.second; ++pass)
                QCoreApplication::processEvents();
            QCOMPARE(groups->currentData().toInt(), step.second);
            QCOMPARE(kinds->currentText(),
                     step.second == 1 ? QStringLiteral("Ladder alt program") : firstKind);
            // The reply is not done yet: the key did not wait for it.
            QVERIFY(replies.isEmpty());
            QVERIFY(server->cl_fUnansweredCharacters() > 0);
        }
        QVERIFY(server->cl_fUnansweredCharacters() < requested);

        // The whole reply comes after, every value in it.
        QVERIFY(replies.wait(20000) || !replies.isEmpty());
        const QString reply = replies.first().first().toString();
        QCOMPARE(reply.size(), 8 + 3 * pieces);
        QCOMPARE(reply.count(QLatin1String("42 ")), pieces);
        // No step did much more than its share: a piece and its value are
        // never split.
        QVERIFY(server->cl_fLongestStep() <= _cl_websocket_server::cl_cStepWork + piece.size() + 3);
    }
};

LUMERA_TEST_MAIN(TestLiveServer)
#include "tst_liveserver.moc"
