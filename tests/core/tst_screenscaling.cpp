// Scaling, centring, fitting and the ladder grid on the offscreen screen.
#include "core/globalenv.h"
#include "tests/support/testenvironment.h"

#include <QMainWindow>
#include <QScreen>

using namespace lumera;

// Checks the scaling arithmetic against its formula and written-out numbers, and the placement
// helpers against the geometry of the screen in use. The two placement cases set the main window
// pointer of the shared global object, first to null and then to a real window, because centring
// and fitting take their screen from that window. Expected positions are derived from the screen's
// own geometry, so its size may vary.
class TestScreenScaling : public QObject
{
    Q_OBJECT

private slots:
    void scaleFactorFormula_data();
    void scaleFactorFormula();
    void scaleUsesPrimaryScreen();
    void dpiScale();
    void gridPoints_data();
    void gridPoints();
    void centringAndFittingWithoutMainWindow();
    void centringAndFittingOnMainWindowScreen();
};

void TestScreenScaling::scaleFactorFormula_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("factor");
    QTest::newRow("1920") << 1920 << 3.52 + (3.52 / 1920.0) * 0.0022;
    QTest::newRow("800") << 800 << 3.52 + (3.52 / 800.0) * 0.0022;
    // A width of zero would divide by zero in the formula, so the factor is 1.0 instead.
    QTest::newRow("zero width") << 0 << 1.0;
}

void TestScreenScaling::scaleFactorFormula()
{
    QFETCH(int, width);
    QFETCH(double, factor);
    QCOMPARE(_cl_globalEnv::cl_fScaleFactor(width), factor);
    // These decimals do not depend on the formula in the data row. They are rounded, so a small
    // absolute difference is allowed.
    if (width == 1920) {
        QVERIFY(qAbs(_cl_globalEnv::cl_fScaleFactor(width) - 3.5200040333) < 1e-10);
        QVERIFY(qAbs(_cl_globalEnv::cl_fScaleFactor(width) * 10 - 35.200040333) < 1e-9);
    }
}

void TestScreenScaling::scaleUsesPrimaryScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(cl_oGlobalEnv->cl_fScaleX(10), _cl_globalEnv::cl_fScaleFactor(screen.width()) * 10);
    QCOMPARE(cl_oGlobalEnv->cl_fScaleY(70), _cl_globalEnv::cl_fScaleFactor(screen.height()) * 70);
    // 3.52 * 70 is 246.4, and the width term adds less than 0.6 for any positive width, so the
    // whole part stays 246.
    QCOMPARE(int(cl_oGlobalEnv->cl_fScaleX(70)), 246);
}

void TestScreenScaling::dpiScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(_cl_globalEnv::cl_fDpiScaleX(), screen->logicalDotsPerInchX() / 96.0);
    QCOMPARE(_cl_globalEnv::cl_fDpiScaleY(), screen->logicalDotsPerInchY() / 96.0);
}

void TestScreenScaling::gridPoints_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("grid");
    QTest::newRow("negative stays in the first cell") << QPointF(-10, -10) << QPointF(31.2, 50);
    // -89.9 / 90 truncates to 0, which gives 31.2. Rounding down would give -1 and so -58.8.
    QTest::newRow("just below -90 truncates toward zero") << QPointF(-89.9, -109.9) << QPointF(31.2, 50);
    QTest::newRow("origin") << QPointF(0, 0) << QPointF(31.2, 50);
    QTest::newRow("cell corner") << QPointF(90, 110) << QPointF(121.2, 160);
    QTest::newRow("cell far corner") << QPointF(179.9, 219.9) << QPointF(121.2, 160);
    // 180 / 90 is 2, so x is 2 * 90 + 31.2 = 211.2; 1000 / 110 truncates to 9, so y is 9 * 110 +
    // 50 = 1040.
    QTest::newRow("third column") << QPointF(180, 1000) << QPointF(211.2, 1040);
}

void TestScreenScaling::gridPoints()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, grid);
    const QPointF result = _cl_globalEnv::cl_fLadderGridPoint(point);
    QCOMPARE(result.x(), grid.x());
    QCOMPARE(result.y(), grid.y());
}

void TestScreenScaling::centringAndFittingWithoutMainWindow()
{
    cl_oGlobalEnv->cl_vMainWindow = nullptr;
    QWidget widget;
    widget.resize(200, 100);
    QCOMPARE(cl_oGlobalEnv->cl_fCenteredX(&widget), 0.0);
    QCOMPARE(cl_oGlobalEnv->cl_fCenteredY(&widget), 0.0);
    const QRect far(5000, 5000, 10, 10);
    // With no main window there is no screen to fit to, so the rectangle comes back unchanged.
    QCOMPARE(cl_oGlobalEnv->cl_fFitRectOnScreen(far), far);
}

void TestScreenScaling::centringAndFittingOnMainWindowScreen()
{
    QMainWindow window;
    window.show();
    cl_oGlobalEnv->cl_vMainWindow = &window;
    const QRect s = window.screen()->geometry();

    QWidget widget;
    // Odd sizes bring out the integer halving: on a screen 800 wide, (800 - 201) / 2 is 299.
    widget.resize(201, 101);
    QCOMPARE(cl_oGlobalEnv->cl_fCenteredX(&widget), double((s.width() - 201) / 2 + s.left()));
    QCOMPARE(cl_oGlobalEnv->cl_fCenteredY(&widget), double((s.height() - 101) / 2 + s.top()));

    // Right of the screen: the left edge moves, the right edge and y stay.
    const QRect right(s.right() + 50, s.top() + 20, 100, 40);
    // On a screen 800 wide that starts at 0, the rectangle runs from 849 to 948. Only its left
    // edge is set, to 250, so the width grows from 100 to 699.
    const QRect fitted = cl_oGlobalEnv->cl_fFitRectOnScreen(right);
    QCOMPARE(fitted.left(), s.left() + 250);
    QCOMPARE(fitted.right(), right.right());
    QCOMPARE(fitted.top(), right.top());

    // Above the screen: the top edge moves, the bottom stays.
    const QRect above(s.left() + 10, s.top() - 500, 100, 40);
    const QRect fittedAbove = cl_oGlobalEnv->cl_fFitRectOnScreen(above);
    QCOMPARE(fittedAbove.top(), s.top() + 250);
    QCOMPARE(fittedAbove.bottom(), above.bottom());
    QCOMPARE(fittedAbove.left(), above.left());

    const QRect inside(s.left() + 10, s.top() + 10, 100, 40);
    QCOMPARE(cl_oGlobalEnv->cl_fFitRectOnScreen(inside), inside);
    // Clears the shared pointer before the local window is destroyed.
    cl_oGlobalEnv->cl_vMainWindow = nullptr;
}

LUMERA_TEST_MAIN(TestScreenScaling)
#include "tst_screenscaling.moc"
