// The screenshot script: the program started on a virtual screen shows the
// main window with a project, the screen designer, both themes, the device
// cards, a live web page and the road's views, each drawn as the user sees
// it. The script starts many programs one after another, so it has a test
// program of its own with room for a busy machine.
#include "tests/support/testenvironment.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class TestScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void screenshotShowsTheMainWindow();
};

void TestScreenshots::screenshotShowsTheMainWindow()
{
    const QString script = qEnvironmentVariable("LUMERA_SCREENSHOTS_SCRIPT");
    QVERIFY2(QFileInfo::exists(script), qPrintable(script));
    QTemporaryDir shots;
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("/bin/sh"),
              {script, shots.path(),
               QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))});
    QVERIFY(run.waitForFinished(1400000));
    const QByteArray output = run.readAll();
    if (run.exitCode() == 2)
        QSKIP("no loopback-only namespace here: the program is not started");
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());

    QImage shot(shots.path() + QStringLiteral("/mainwindow-project.png"));
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), QSize(1280, 800));
    // The project tab's side menu lies left below the tab bar. Drawn, it is
    // not the bare screen and not one flat colour: its buttons show icons.
    const QRgb screen = shot.pixel(shot.width() - 1, shot.height() - 1);
    QHash<QRgb, int> colours;
    const QRect region(2, 60, 80, 300);
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            ++colours[shot.pixel(x, y)];
    }
    QRgb dominant = 0;
    int most = 0;
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            dominant = it.key();
        }
    }
    const int total = region.width() * region.height();
    QVERIFY2(dominant != screen, "the region shows the bare screen");
    QVERIFY2(colours.size() >= 8, qPrintable(QString::number(colours.size())));
    QVERIFY2(total - most >= total / 50, qPrintable(QStringLiteral("%1 of %2").arg(total - most).arg(total)));

    // The screen designer's shot shows the sample's first screen: the page's
    // gray and its blue title lie right of the side menu.
    QImage designer(shots.path() + QStringLiteral("/screen-designer.png"));
    QVERIFY(!designer.isNull());
    int gray = 0;
    int blue = 0;
    for (int y = 80; y < 460; ++y) {
        for (int x = 90; x < 700; ++x) {
            const QColor c = designer.pixelColor(x, y);
            if (c == QColor(Qt::gray))
                ++gray;
            else if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                ++blue;
        }
    }
    QVERIFY2(gray > 20000, qPrintable(QString::number(gray)));
    QVERIFY2(blue > 100, qPrintable(QString::number(blue)));

    // The start page before and after the light theme was chosen: the same
    // window, drawn dark and then light.
    const QImage dark(shots.path() + QStringLiteral("/startpage-dark.png"));
    const QImage light(shots.path() + QStringLiteral("/startpage-light.png"));
    QVERIFY(!dark.isNull() && !light.isNull());
    QCOMPARE(dark.size(), light.size());
    // The empty band right of the start page's text, inside the window.
    auto lightness = [](const QImage &image) {
        const QRect band(860, 200, 80, 300);
        qint64 sum = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                sum += image.pixelColor(x, y).lightness();
        }
        return int(sum / (band.width() * band.height()));
    };
    QVERIFY2(lightness(dark) < 80, qPrintable(QString::number(lightness(dark))));
    QVERIFY2(lightness(light) > 200, qPrintable(QString::number(lightness(light))));

    // The device cards' shot: the open settings menu shows its icons (the
    // blue arrows of the update and network buttons among them) and the
    // status panel its green run animation.
    QImage cards(shots.path() + QStringLiteral("/device-cards.png"));
    QVERIFY(!cards.isNull());
    int green = 0;
    int arrows = 0;
    for (int y = 0; y < 760 && y < cards.height(); ++y) {
        for (int x = 0; x < 660 && x < cards.width(); ++x) {
            const QColor c = cards.pixelColor(x, y);
            if (c.green() > 130 && c.red() < 80 && c.blue() < 100)
                ++green;
            else if (c.blue() > 170 && c.red() < 90 && c.green() > 100 && c.green() < 160)
                ++arrows;
        }
    }
    QVERIFY2(green > 20, qPrintable(QString::number(green)));
    QVERIFY2(arrows > 20, qPrintable(QString::number(arrows)));

    // The live web page's shot: the page's dark title bar and the gauge's
    // needle, drawn by the browser (the value itself is read from the page
    // by the web tests).
    QImage live(shots.path() + QStringLiteral("/live-web-page.png"));
    QVERIFY(!live.isNull());
    int bar = 0;
    int needle = 0;
    for (int y = 0; y < live.height(); ++y) {
        for (int x = 0; x < live.width(); ++x) {
            const QColor c = live.pixelColor(x, y);
            if (c == QColor(0x2c, 0x3e, 0x50))
                ++bar;
            else if (c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() > 90 && c.blue() < 170)
                ++needle;
        }
    }
    QVERIFY2(bar > 20000, qPrintable(QString::number(bar)));
    QVERIFY2(needle > 20, qPrintable(QString::number(needle)));

    // The road's views are pictures of the whole main window.
    for (const char *view : {"editor-program", "hardware-configuration", "device-card", "link-mode"}) {
        const QImage road(shots.path() + QLatin1Char('/') + QLatin1String(view) + QStringLiteral(".png"));
        QVERIFY2(road.size() == QSize(1280, 800), view);
    }

    // The electrical drawings' sheet: an A4 page lying on its side, white
    // paper with the drawings' dark lines on it.
    const QImage sheet(shots.path() + QStringLiteral("/electrical-drawings.png"));
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet.width(), 1600);
    QVERIFY2(qAbs(sheet.height() - 1600 * 210 / 297) <= 2, qPrintable(QString::number(sheet.height())));
    int white = 0;
    int ink = 0;
    for (int y = 0; y < sheet.height(); y += 2) {
        for (int x = 0; x < sheet.width(); x += 2) {
            const int l = sheet.pixelColor(x, y).lightness();
            white += l > 240 ? 1 : 0;
            ink += l < 100 ? 1 : 0;
        }
    }
    const int probes = (sheet.width() / 2) * (sheet.height() / 2);
    QVERIFY2(white > probes / 2, qPrintable(QString::number(white)));
    QVERIFY2(ink > probes / 200, qPrintable(QString::number(ink)));

    // So are the operand table's and the project's device card, drawn (not
    // one flat colour); the web page is taken at the same size.
    QCOMPARE(live.size(), QSize(1280, 800));
    for (const char *view : {"operand-table", "project-device-card"}) {
        const QImage shown(shots.path() + QLatin1Char('/') + QLatin1String(view) + QStringLiteral(".png"));
        QVERIFY2(shown.size() == QSize(1280, 800), view);
        QSet<QRgb> seen;
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                seen.insert(shown.pixel(x, y));
        QVERIFY2(seen.size() >= 16, view);
    }

    // The rung label's editor and the Ctrl shortcut list are taken on the same
    // page; only the second has the list in the window's bottom-right corner.
    const QImage editing(shots.path() + QStringLiteral("/label-editor.png"));
    const QImage held(shots.path() + QStringLiteral("/ctrl-overlay.png"));
    QCOMPARE(editing.size(), QSize(1280, 800));
    QCOMPARE(held.size(), QSize(1280, 800));
    const auto listGreen = [](const QImage &shot) {
        const QColor corner = shot.pixelColor(shot.width() - 4, shot.height() - 4);
        return corner.green() > 200 && corner.red() < 100 && corner.blue() < 100;
    };
    QVERIFY(listGreen(held));
    QVERIFY(!listGreen(editing));
}

LUMERA_TEST_MAIN_CORE(TestScreenshots)
#include "tst_screenshots.moc"
