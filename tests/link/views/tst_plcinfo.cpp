// The status panel: memory lines per CPU type, the firmware verdict, the name
// and server lines, the scan rate, the log and the state icon.

#include "link/views/plcinfo.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "ui_plcinfo.h"

#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/stat.h>

using namespace lumera;

// Feeds the status panel through its setters and reads back the labels, log and icon through
// cl_fForm(). Each test builds its own panel, so no state is shared between rows. The state number
// runs through the tests: 0 is stopped, 1 running, 2 error and 3 offline, which is where a new
// panel starts. Several lines depend on more than one setter, such as the memory lines on state
// and CPU type, so the order of calls in a test matters. Texts are compared letter for letter, so
// a change of wording in the panel must be made here as well.
class TestPlcInfo : public QObject
{
    Q_OBJECT

private slots:
    void newPanelIsOffline();
    void memory_data();
    void memory();
    void firmwareVerdict_data();
    void firmwareVerdict();
    void nameAndServerLines_data();
    void nameAndServerLines();
    void scanFrequency_data();
    void scanFrequency();
    void logNewestFirst();
    void logShowsAFileNameAsText();
    void logShowsThreeLinesUnderFullLines();
    void stateIcons_data();
    void stateIcons();
};

void TestPlcInfo::newPanelIsOffline()
{
    _cl_plcinfo panel;
    QCOMPARE(panel.cl_fState(), 3);
    QCOMPARE(panel.maximumHeight(), 200);
    for (QMovie *movie :
         {panel.cl_oRunMovie, panel.cl_oStopMovie, panel.cl_oErrorMovie, panel.cl_oOfflineMovie}) {
        QVERIFY(movie->isValid());
        // More than one frame means the picture really is animated; a still image would pass
        // isValid alone.
        QVERIFY(movie->frameCount() > 1);
        QCOMPARE(movie->cacheMode(), QMovie::CacheAll);
        QCOMPARE(movie->state(), QMovie::Running);
    }
    Ui::_cl_plcinfo &f = *panel.cl_fForm();
    for (QLabel *label :
         {f.label, f.label_2, f.label_3, f.label_4, f.label_5, f.label_6, f.label_7, f.label_8}) {
        QVERIFY(label->text().isEmpty());
        // 132 is Qt::AlignCenter, that is AlignHCenter (4) plus AlignVCenter (128).
        QCOMPARE(int(label->alignment()), 132);
    }
    // The icon is there before any cl_fSetState call, since a new panel already counts as offline.
    QVERIFY(!f.toolButton->icon().isNull());
}

void TestPlcInfo::memory_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("variableBytes");
    QTest::addColumn<int>("programBytes");
    QTest::addColumn<QString>("variableLine");
    QTest::addColumn<QString>("programLine");

    // The variable figure shown is the reported one less a fixed amount for the CPU type, here
    // 25000 - 22584 = 2416. Percentages are cut, not rounded: 2416 of 10104 is 23.9 and shows as
    // 23.
    QTest::newRow("cpu 0") << 0 << 0 << 25000 << 20480 << "Değişken kullanımı :2416 /10104 Byte  %23"
                           << "Program boyutu :20480 /196608 Byte  %10";
    QTest::newRow("cpu 0 running") << 0 << 1 << 25000 << 20480 << "Değişken kullanımı :2416 /10104 Byte  %23"
                                   << "Program boyutu :20480 /196608 Byte  %10";
    // For this type an amount comes off the program figure too, 14880 going by the next row. 14000
    // lies below it, and the line shows 0 instead of a negative size.
    QTest::newRow("cpu 3 below its program base")
        << 3 << 0 << 6000 << 14000 << "Değişken kullanımı :116 /26804 Byte  %0"
        << "Program boyutu :0 /196608 Byte  %0";
    // 34540 - 14880 = 19660, which is 9.9996 percent of 196608 and still shows as 9, so this row
    // would catch rounding.
    QTest::newRow("cpu 3 above its program base")
        << 3 << 2 << 6000 << 34540 << "Değişken kullanımı :116 /26804 Byte  %0"
        << "Program boyutu :19660 /196608 Byte  %9";
    // 60000 is over the 49152 bytes this type holds, and both lines stay empty, the variable line
    // included although its own figure would fit.
    QTest::newRow("cpu 1 program too large") << 1 << 0 << 3000 << 60000 << QString() << QString();
    QTest::newRow("cpu 1 fits") << 1 << 0 << 3000 << 24576 << "Değişken kullanımı :1104 /2104 Byte  %52"
                                << "Program boyutu :24576 /49152 Byte  %50";
    QTest::newRow("offline") << 0 << 3 << 25000 << 20480 << QString() << QString();
    // The -1 never reaches the panel; memory() leaves out the cl_fSetCPUType call for it, so the
    // sizes to compare against are unknown and nothing is shown.
    QTest::newRow("no cpu type") << -1 << 0 << 25000 << 20480 << QString() << QString();
}

void TestPlcInfo::memory()
{
    QFETCH(int, cpu);
    QFETCH(int, state);
    QFETCH(int, variableBytes);
    QFETCH(int, programBytes);
    QFETCH(QString, variableLine);
    QFETCH(QString, programLine);

    _cl_plcinfo panel;
    panel.cl_fSetState(state, QStringLiteral("x"));
    if (cpu >= 0)
        panel.cl_fSetCPUType(cpu);
    // Comes after the state and the CPU type, because both decide whether and how the figures are
    // shown.
    panel.cl_fSetMemoryUsage(variableBytes, programBytes);
    QCOMPARE(panel.cl_fForm()->label->text(), variableLine);
    QCOMPARE(panel.cl_fForm()->label_3->text(), programLine);

    // A report without program bytes changes nothing.
    panel.cl_fSetMemoryUsage(1, 0);
    QCOMPARE(panel.cl_fForm()->label->text(), variableLine);
    QCOMPARE(panel.cl_fForm()->label_3->text(), programLine);
}

void TestPlcInfo::firmwareVerdict_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("latest");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("sheet");

    // The blanks are ignored when 12 is compared with 13, but the firmware line still shows the
    // text exactly as it was given.
    QTest::newRow("older, blanks around") << " 12 " << 13 << "PLC Firmware Eski! Güncelleyiniz.."
                                          << "color: rgb(255, 0, 0);";
    // Up to date: in the theme's own text colour, readable on a dark panel too.
    QTest::newRow("newest") << "13" << 13 << "Firmware güncel"
                            << "";
    QTest::newRow("newer") << "14" << 13 << "Firmware güncel"
                           << "";
    QTest::newRow("not a number keeps the verdict") << "v12" << 13 << "before"
                                                    << "before";
    // With -1 as the newest number there is nothing to compare with, so neither an old nor a
    // current verdict may appear.
    QTest::newRow("no newest number known") << "12" << -1 << "before"
                                            << "before";
}

void TestPlcInfo::firmwareVerdict()
{
    QFETCH(QString, firmware);
    QFETCH(int, latest);
    QFETCH(QString, verdict);
    QFETCH(QString, sheet);

    _cl_plcinfo panel;
    QLabel *label = panel.cl_fForm()->label_6;
    // Marker values in text and style tell a verdict left alone from one that was cleared.
    label->setText(QStringLiteral("before"));
    label->setStyleSheet(QStringLiteral("before"));
    panel.cl_fSetLatestFirmwareNo(latest);
    // The panel is still in its initial offline state, yet these lines are filled: being offline
    // does not block later writes here, unlike the memory lines.
    panel.cl_fSetVersions(firmware, QStringLiteral("14"));
    QCOMPARE(label->text(), verdict);
    QCOMPARE(label->styleSheet(), sheet);
    QCOMPARE(panel.cl_fForm()->label_5->text(),
             QStringLiteral("Firmware: ") + firmware + QStringLiteral("  Bootloader no:14"));
}

void TestPlcInfo::nameAndServerLines_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QString>("loader");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("serverLine");

    QTest::newRow("cpu 0, no server") << 0 << "14" << false << "PLC Adı: Mixer"
                                      << "WQD Server:Bağlı değil!";
    QTest::newRow("cpu 0, server") << 0 << "14" << true << "PLC Adı: Mixer"
                                   << "WQD Server: broker.local  / Bağlı.";
    // The server line is left empty for CPU type 2 even with the link up, while the name line is
    // the same as for type 0.
    QTest::newRow("cpu 2") << 2 << "14" << true << "PLC Adı: Mixer" << QString();
    // A bootloader number of 0 replaces the name line with a request to load the bootloader file,
    // although a name was set.
    QTest::newRow("no bootloader") << 0 << "0" << false << "PLC'ye bootloader dosyasını yükleyiniz!"
                                   << "WQD Server:Bağlı değil!";
}

void TestPlcInfo::nameAndServerLines()
{
    QFETCH(int, cpu);
    QFETCH(QString, loader);
    QFETCH(bool, remote);
    QFETCH(QString, nameLine);
    QFETCH(QString, serverLine);

    _cl_plcinfo panel;
    panel.cl_fSetState(0, QStringLiteral("PLC duruyor."));
    panel.cl_fSetCPUType(cpu);
    panel.cl_fSetPLCName(QStringLiteral("Mixer"));
    panel.cl_fSetRemoteHost(QStringLiteral("broker.local"));
    panel.cl_fSetRemoteConnected(remote);
    panel.cl_fSetMACText(QStringLiteral("0a:1b:2c:3d:4e:5f"));
    panel.cl_fSetIPText(QStringLiteral("127.0.0.40"));
    // Sent after the name, so in the row with loader 0 the request has to replace a name that was
    // already given.
    panel.cl_fSetVersions(QStringLiteral("520"), loader);
    Ui::_cl_plcinfo &f = *panel.cl_fForm();
    QCOMPARE(f.label_2->text(), nameLine);
    QCOMPARE(f.label_7->text(), serverLine);
    QCOMPARE(f.label_4->text(), QStringLiteral("0a:1b:2c:3d:4e:5f - 127.0.0.40"));
    QCOMPARE(f.toolButton->toolTip(), QStringLiteral("PLC duruyor."));

    // Here the newest number arrives after the versions, in firmwareVerdict before them; the
    // verdict has to appear either way. 520 is below 521, so it reads as old.
    panel.cl_fSetLatestFirmwareNo(521);
    panel.cl_fSetScanFrequency(QStringLiteral("4"));
    QCOMPARE(f.label_6->text(), QStringLiteral("PLC Firmware Eski! Güncelleyiniz.."));
    QCOMPARE(f.label_8->text(), QStringLiteral("Tarama hızı:250.000000 ms"));

    // Losing the controller forgets who it was and what it said: its name,
    // addresses, numbers, the verdict on them, its server link and its scan
    // rate are not shown as if they still held, nor their captions alone.
    panel.cl_fSetState(3, QStringLiteral("PLC çevrimdışı"));
    // Going offline also resets the link flag itself, so a later state change cannot bring back a
    // server link that no longer holds.
    QVERIFY(!panel.cl_vRemoteConnected);
    for (QLabel *gone : {f.label_2, f.label_4, f.label_5, f.label_6, f.label_7, f.label_8}) {
        QCOMPARE(gone->text(), QString());
        // isHidden rather than !isVisible: the panel is never shown in this test, so isVisible
        // would be false for each label anyway.
        QVERIFY(gone->isHidden());
    }
}

void TestPlcInfo::scanFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    // The text is a rate per second and the line shows the time of one scan, 1000 / 4 = 250 ms.
    QTest::newRow("4") << "4"
                       << "Tarama hızı:250.000000 ms";
    QTest::newRow("3") << "3"
                       << "Tarama hızı:333.333333 ms";
    // A zero is a valid number, so the line stays and shows the floating point result of 1000 / 0,
    // unlike text that cannot be read as a number.
    QTest::newRow("0") << "0"
                       << "Tarama hızı:inf ms";
    // Not a number, or none: the rate is not known, and the line goes at
    // once (it kept the rate before until something else was shown).
    QTest::newRow("not a number") << "fast" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestPlcInfo::scanFrequency()
{
    QFETCH(QString, text);
    QFETCH(QString, line);

    _cl_plcinfo panel;
    // Puts a known line up first (1000 / 8 = 125), so the rows without a rate show that an old
    // value is removed and not merely never written.
    panel.cl_fSetScanFrequency(QStringLiteral("8"));
    QCOMPARE(panel.cl_fForm()->label_8->text(), QStringLiteral("Tarama hızı:125.000000 ms"));
    panel.cl_fSetScanFrequency(text);
    QCOMPARE(panel.cl_fForm()->label_8->text(), line);
    QCOMPARE(panel.cl_fForm()->label_8->isHidden(), line.isEmpty());
}

void TestPlcInfo::logNewestFirst()
{
    _cl_plcinfo panel;
    QTime clock(9, 5, 7);
    // Captured by reference, so moving the local clock on changes the time the panel stamps on its
    // next message. The clock is declared after the panel and is read just during the calls below.
    panel.cl_vClock = [&clock] { return clock; };
    panel.cl_fLogMessage(QStringLiteral("PLC çalışıyor"));
    clock = clock.addSecs(2);
    panel.cl_fLogMessage(QStringLiteral("PLC duruyor."));
    clock = clock.addSecs(60);
    panel.cl_fLogMessage(QStringLiteral("<b>upload</b> & more"));

    // New lines go in front: 09:05:07, two seconds later 09:05:09, a minute on 09:06:09. The
    // message is escaped as it is stored, and the <br> after each line is the panel's own markup.
    QCOMPARE(panel.cl_vLogHtml, QStringLiteral("09:06:09> &lt;b&gt;upload&lt;/b&gt; &amp; more<br>"
                                               "09:05:09> PLC duruyor.<br>"
                                               "09:05:07> PLC çalışıyor<br>"));
    // The browser turns the entities back into characters and each <br> into a newline, so the
    // reader sees the message as it was passed in.
    QCOMPARE(
        panel.cl_fForm()->textBrowser->toPlainText(),
        QStringLiteral("09:06:09> <b>upload</b> & more\n09:05:09> PLC duruyor.\n09:05:07> PLC çalışıyor\n"));
}

// A line naming a file whose name looks like markup: a picture naming a pipe
// (which Qt would wait on for ever) and bold letters. The shown log holds the
// name letter for letter and no picture or bold of its own.
void TestPlcInfo::logShowsAFileNameAsText()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("PIPE"));
    // A named pipe with no writer blocks whoever opens it for reading, so if the log ever loaded
    // the picture this test would hang rather than fail.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // Both arguments go into one arg() call, which fills the places in a single pass, so a percent
    // sign in the folder path is not taken for another place.
    const QString name = QStringLiteral("%1/<img src=%2><b>x</b>.zpr").arg(folder.path(), pipe);
    _cl_plcinfo panel;
    panel.cl_vClock = [] { return QTime(10, 0, 0); };
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.cl_fLogMessage(QStringLiteral("Proje kaydedilemedi: %1").arg(name));
    QTextBrowser *log = panel.cl_fForm()->textBrowser;
    // Paints at once instead of at the next event, so a picture in the log would be fetched here,
    // before the checks.
    log->viewport()->repaint();
    QCOMPARE(log->toPlainText(), QStringLiteral("10:00:00> Proje kaydedilemedi: %1\n").arg(name));
    for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of text with one character format, so walking the fragments of each
        // block covers the formatting of the whole log.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            QVERIFY(!piece.fragment().charFormat().isImageFormat());
            // Compared with the log's own font weight and not a fixed one, so a theme with another
            // default weight still passes.
            QCOMPARE(piece.fragment().charFormat().fontWeight(), log->font().weight());
        }
    }
}

// With every line of a linked controller filled, as a project tab shows the
// panel under the right-hand tabs, the log still shows three lines: the panel
// grows past its usual 200 pixels for them, and nothing on it is cut.
void TestPlcInfo::logShowsThreeLinesUnderFullLines()
{
    QWidget tab;
    auto *column = new QVBoxLayout(&tab);
    column->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives this widget the spare height and the panel takes just what it asks
    // for, so the panel's height below is its own demand and not leftover space.
    column->addWidget(new QWidget, 1); // the right-hand tabs
    auto *panel = new _cl_plcinfo;
    column->addWidget(panel);
    tab.resize(360, 800);
    panel->cl_fSetCPUType(0);
    panel->cl_fSetLatestFirmwareNo(520);
    panel->cl_fSetState(1, QStringLiteral("PLC çalışıyor"));
    panel->cl_fSetPLCName(QStringLiteral("Pompa_istasyonu_2"));
    panel->cl_fSetIPText(QStringLiteral("192.168.1.20"));
    panel->cl_fSetMACText(QStringLiteral("02:00:00:3d:4e:5f"));
    panel->cl_fSetVersions(QStringLiteral("520"), QStringLiteral("14"));
    panel->cl_fSetScanFrequency(QStringLiteral("5.952381"));
    panel->cl_fSetMemoryUsage(20328, 3656);
    // With CPU type 0 a missing link still fills the server line with its not connected text, so
    // this adds a line rather than leaving one out.
    panel->cl_fSetRemoteConnected(false);
    // Four messages, each too long for a 360 pixel wide tab, give the log more than three lines of
    // text to hold.
    for (int i = 0; i < 4; ++i)
        panel->cl_fLogMessage(QStringLiteral("Web değer sunucusu 1234 portunu açamadı; web sayfaları bu projenin "
                                             "değerlerini okuyamaz."));
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Lets pending layout requests run, since the heights read below are settled after the window
    // is exposed.
    QCoreApplication::processEvents();
    QTextBrowser *log = panel->cl_fForm()->textBrowser;
    // Measures the viewport, the part that really shows text, without the browser's frame. The
    // second argument prints the height found when the check fails.
    QVERIFY2(log->viewport()->height() >= 3 * log->fontMetrics().lineSpacing(),
             qPrintable(QString::number(log->viewport()->height())));
    // A new panel has a maximum height of 200, so this passes only if the filled lines have raised
    // that limit.
    QVERIFY(panel->height() > 200);
    LUMERA_VERIFY_LAYOUT(&tab, QStringLiteral("status panel"));
}

void TestPlcInfo::stateIcons_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("stopped") << 0;
    QTest::newRow("running") << 1;
    QTest::newRow("error") << 2;
    QTest::newRow("offline") << 3;
}

void TestPlcInfo::stateIcons()
{
    QFETCH(int, state);
    _cl_plcinfo panel;
    // Ordered by state number, so movies[state] is the picture for that state; keep the order in
    // step with the rows of stateIcons_data.
    QMovie *movies[] = {panel.cl_oStopMovie, panel.cl_oRunMovie, panel.cl_oErrorMovie,
                        panel.cl_oOfflineMovie};
    // Frames the other movies offer are not shown.
    for (QMovie *movie : movies)
        movie->stop();
    // Clears the offline icon the panel starts with, so an icon seen later was set by
    // cl_fSetState. In the offline row the state does not change, and the picture must still be
    // set.
    panel.cl_fForm()->toolButton->setIcon(QIcon());
    const auto shows = [&panel](const QMovie *movie) {
        const QImage shown = panel.cl_fForm()->toolButton->icon().pixmap(32, 32).toImage();
        // Both sides are converted because QImage compares unequal when the formats differ, even
        // if the pixels look the same. The sizes must match too, so the movie frames have to fit
        // into 32 by 32.
        return !shown.isNull() && shown.convertToFormat(QImage::Format_ARGB32) ==
                                      movie->currentImage().convertToFormat(QImage::Format_ARGB32);
    };
    // The state's picture at once, with the tooltip that names the state.
    panel.cl_fSetState(state, QStringLiteral("tip"));
    QVERIFY(shows(movies[state]));
    const QImage first = panel.cl_fForm()->toolButton->icon().pixmap(32, 32).toImage();
    for (int i = 0; i < 4; ++i) {
        // Each of the other three movies reports a new frame, and none may reach the icon.
        if (i != state)
            movies[i]->jumpToNextFrame();
    }
    QCOMPARE(panel.cl_fForm()->toolButton->icon().pixmap(32, 32).toImage(), first);
    // The state's own movie turns the icon on its next frame.
    movies[state]->jumpToFrame(3);
    QVERIFY(shows(movies[state]));
}

LUMERA_TEST_MAIN(TestPlcInfo)
#include "tst_plcinfo.moc"
