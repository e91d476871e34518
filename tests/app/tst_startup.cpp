// Start-up pieces: the pixel-font filter, the file argument, the application
// font, and the mailbox reader over the single-instance segment.
#include "app/kybpixelfontfilter.h"
#include "app/sharedmemmanager.h"
#include "app/startup.h"
#include "platform/singleinstancesegment.h"
#include "tests/support/testenvironment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace lumera;

// Qt Test runs each private slot as a test and feeds it row by row from the slot of the same name
// ending in _data. One event filter, installed on the application before the first test, stays in
// force for the whole run, and the font rows depend on it. The mailbox tests share the segment
// under the default key, which one reader holds at a time, so each reader must be gone before the
// next test or row begins. They call the poll slot directly instead of waiting for the timer.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pointToPixel_data();
    void pointToPixel();
    void fontFilter_data();
    void fontFilter();
    void fileArgument_data();
    void fileArgument();
    void applicationFontFallsBackToAnInstalledFace();
    void mailboxTakesEachHandOverOnce_data();
    void mailboxTakesEachHandOverOnce();
    void mailboxKeepsWhatCameBeforeTheWindow();

private:
    // Owned by qApp, its parent, so the class never deletes it.
    KybPixelFontFilter *cl_oFilter = nullptr;
};

void TestStartup::initTestCase()
{
    cl_oFilter = new KybPixelFontFilter(qApp);
    qApp->installEventFilter(cl_oFilter);
}

void TestStartup::pointToPixel_data()
{
    // The rows follow pixels = points × 96 / 72, rounded to the nearest whole number: 9 × 96 / 72
    // = 12. 7.875 is exact in binary, so its 10.5 is a true half and pins the rounding direction.
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("9 pt") << 9.0 << 12;
    QTest::newRow("12 pt") << 12.0 << 16;
    QTest::newRow("half up") << 7.875 << 11;  // 10.5
    QTest::newRow("below half") << 7.8 << 10; // 10.4
    QTest::newRow("small") << 1.0 << 1;       // 1.33
}

void TestStartup::pointToPixel()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(cl_fPointToPixel(points), pixels);
}

void TestStartup::fontFilter_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("pixelSize"); // -1: left in points
    // The point size expected in the widget's kybPxFontPt property. 0.0 stands for no property,
    // because an invalid QVariant converts to 0.
    QTest::addColumn<double>("remembered");
    QTest::newRow("9 pt set on the widget") << "points9" << 12 << 9.0;
    QTest::newRow("12 pt set on the widget") << "points12" << 16 << 12.0;
    QTest::newRow("given in pixels") << "pixels" << 13 << 0.0;
    // The parent's own 20 pt become 27 px there; the label only inherits them.
    QTest::newRow("inherited from the parent") << "inherited" << 27 << 0.0;
}

void TestStartup::fontFilter()
{
    QFETCH(QString, how);
    QFETCH(int, pixelSize);
    QFETCH(double, remembered);
    QWidget parent;
    auto *box = new QVBoxLayout(&parent);
    auto *label = new QLabel(QStringLiteral("Aa"));
    // The layout gives the label its parent here, so the label is deleted with the parent on the
    // stack and can inherit its font.
    box->addWidget(label);
    QFont font = label->font();
    if (how == QLatin1String("points9")) {
        font.setPointSize(9);
        label->setFont(font);
    } else if (how == QLatin1String("points12")) {
        font.setPointSize(12);
        label->setFont(font);
    } else if (how == QLatin1String("pixels")) {
        font.setPixelSize(13);
        label->setFont(font);
    } else {
        QFont parentFont = parent.font();
        parentFont.setPointSize(20);
        parent.setFont(parentFont);
    }
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // QFont::pixelSize() returns -1 for a font held in points, so a font that was not converted
    // fails here.
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->property("kybPxFontPt").toDouble(), remembered);
    if (how == QLatin1String("inherited"))
        QCOMPARE(parent.property("kybPxFontPt").toDouble(), 20.0);
}

void TestStartup::fileArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList{"LumeraDesk"} << QString();
    // The expected null QString also matches an empty one, since QCOMPARE treats the two as equal.
    QTest::newRow("empty") << QStringList{"LumeraDesk", ""} << QString();
    QTest::newRow("absolute") << QStringList{"LumeraDesk", "/work/Pump/Pump.zpr"} << "/work/Pump/Pump.zpr";
    // The expected path is built from the current directory when the rows are made, so the
    // directory must not change before the test runs.
    QTest::newRow("relative") << QStringList{"LumeraDesk", "Pump/Pump.zpr"}
                              << QDir::currentPath() + "/Pump/Pump.zpr";
    QTest::newRow("only the first") << QStringList{"LumeraDesk", "/a.zpr", "/b.zpr"} << "/a.zpr";
}

void TestStartup::fileArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QCOMPARE(_cl_startup::cl_fFileArgument(arguments), expected);
}

void TestStartup::applicationFontFallsBackToAnInstalledFace()
{
    _cl_startup::cl_fInstallFontFallbacks();
    const QFont font = _cl_startup::cl_fApplicationFont();
    // family() gives the name asked for, installed or not; QFontInfo below tells which face was
    // really matched.
    QCOMPARE(font.family(), QStringLiteral("Segoe UI"));
    QCOMPARE(font.pixelSize(), 15);
    const QStringList installed = QFontDatabase().families();
    const QString shown = QFontInfo(font).family();
    QVERIFY2(installed.contains(shown), qPrintable(shown));
    if (!installed.contains(QStringLiteral("Segoe UI")))
        QVERIFY2(shown == QLatin1String("DejaVu Sans") || shown == QLatin1String("Liberation Sans"),
                 qPrintable(shown));
}

void TestStartup::mailboxTakesEachHandOverOnce_data()
{
    QTest::addColumn<QStringList>("handedOver"); // within one poll interval, in order
    // One entry for each poll, so its length also sets how many polls are made. The trailing empty
    // entry proves that a path is not delivered a second time.
    QTest::addColumn<QStringList>("received");   // read by the receiver at the next polls
    QTest::newRow("one path") << QStringList{"/p/Pump.zpr"} << QStringList{"/p/Pump.zpr", ""};
    QTest::newRow("two before a poll: the later")
        << QStringList{"/p/A.zpr", "/p/B.zpr"} << QStringList{"/p/B.zpr", ""};
    QTest::newRow("the empty marker") << QStringList{"bos"} << QStringList{""};
    QTest::newRow("nothing") << QStringList{} << QStringList{""};
    // A streamed QString takes 4 bytes of length and 2 for each character: 254 characters need 4 +
    // 508 = 512 bytes, while 255 need 514.
    QTest::newRow("254 characters") << QStringList{"/" + QString(253, 'x')}
                                    << QStringList{"/" + QString(253, 'x'), ""};
    QTest::newRow("255 characters: refused") << QStringList{"/" + QString(254, 'x')} << QStringList{""};
}

void TestStartup::mailboxTakesEachHandOverOnce()
{
    QFETCH(QStringList, handedOver);
    QFETCH(QStringList, received);
    _cl_sharedMemManager mailbox(1, 512, SingleInstanceSegment::defaultKey(), 500);
    QVERIFY(mailbox.cl_fAc());
    QVERIFY(mailbox.cl_fPolling());
    QCOMPARE(mailbox.cl_fTimer()->interval(), 500);
    QStringList read;
    // Runs inside cl_fTimerOK(), also when nothing was handed over. Text that is no hand-over is
    // noted as empty, so "bos" and an idle poll look the same in the list.
    connect(&mailbox, &_cl_sharedMemManager::cl_fSetData, this, [&] {
        QString text;
        mailbox.cl_oStream >> text;
        read << (SingleInstanceSegment::isHandOver(text) ? text : QString());
    });
    for (const QString &text : handedOver) {
        // A new writer for each text, as each further start of the program would have its own.
        SingleInstanceSegment writer;
        writer.handOver(text);
    }
    for (int i = 0; i < received.size(); ++i)
        mailbox.cl_fTimerOK(); // one poll each
    QCOMPARE(read, received);
}

void TestStartup::mailboxKeepsWhatCameBeforeTheWindow()
{
    // main() creates the segment; a second start hands a path over before
    // the window's reader exists; the reader's first poll still finds it.
    auto segment = std::make_unique<SingleInstanceSegment>();
    QCOMPARE(segment->create(), SingleInstanceSegment::CreateResult::Created);
    {
        // The inner scope ends the second start before the reader exists, so the path has to
        // survive in the segment that the first one holds.
        SingleInstanceSegment second;
        QCOMPARE(second.handOver(QStringLiteral("/early/Pump.zpr")),
                 SingleInstanceSegment::HandOverResult::Delivered);
    }
    _cl_sharedMemManager mailbox(1, 512, SingleInstanceSegment::defaultKey(), 500);
    // Ownership moves to the reader, so the segment pointer must not be used after this line.
    QVERIFY(mailbox.cl_fAc(std::move(segment)));
    QString text;
    connect(&mailbox, &_cl_sharedMemManager::cl_fSetData, this, [&] { mailbox.cl_oStream >> text; });
    mailbox.cl_fTimerOK();
    QCOMPARE(text, QStringLiteral("/early/Pump.zpr"));
    // A second reader cannot take the segment while this one holds it.
    _cl_sharedMemManager other(1, 512, SingleInstanceSegment::defaultKey(), 500);
    QVERIFY(!other.cl_fAc());
    // A reader that failed to take the segment must refuse to poll as well.
    QVERIFY(!other.cl_fPolling());
}

LUMERA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
