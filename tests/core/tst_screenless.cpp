// The scaling helpers in a console-only process, where no screen exists.
#include "core/globalenv.h"
#include "tests/support/testenvironment.h"

using namespace lumera;

// Checks that without a screen the scale factors fall back to 1, so lengths pass through
// unchanged, while the ladder grid, which needs no screen, still maps (90, 110) to (121.2, 160).
class TestScreenless : public QObject
{
    Q_OBJECT

private slots:
    void scalingIsIdentityWithoutScreen()
    {
        QCOMPARE(cl_oGlobalEnv->cl_fScaleX(10), 10.0);
        QCOMPARE(cl_oGlobalEnv->cl_fScaleY(70), 70.0);
        QCOMPARE(_cl_globalEnv::cl_fDpiScaleX(), 1.0);
        QCOMPARE(_cl_globalEnv::cl_fDpiScaleY(), 1.0);
        QCOMPARE(_cl_globalEnv::cl_fLadderGridPoint(QPointF(90, 110)), QPointF(121.2, 160));
    }
};

LUMERA_TEST_MAIN_CORE(TestScreenless)
#include "tst_screenless.moc"
