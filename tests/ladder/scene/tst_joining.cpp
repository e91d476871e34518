// Joining by placing, on the shipped command library: a command placed right
// of another joins it by itself, whatever the two commands' heights (a
// contact sits lower in its cell than a box), for every ladder command of the
// library, typed at the cursor on an offscreen page as the user does.
#include "core/commanddef.h"
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/scenehost/basiclayerhost.h"
#include "tests/support/testenvironment.h"

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

constexpr int kContact = 0, kCoil = 6;
// A cell of the second rung, right of the rail column.
const QPointF kLeftCell(121.2, 160);

// One project on the shipped command library.
struct Shipped
{
    Shipped()
    {
        _cl_commandLibraryReader reader(&library);
        reader.cl_vFilePath = cl_oGlobalEnv->cl_vAppDataPath + "PLCData/clib_genel.xml";
        reader.cl_vLanguageCode = QStringLiteral("tr");
        reader.cl_fKomutKutuphanesiAyarOku();
        reader.cl_fKomutKutuphanesiOku(&manager, 13, nullptr);
        // Every ladder command gets a two-letter name to be typed by.
        for (auto it = library.cl_vKomutMap.cbegin(); it != library.cl_vKomutMap.cend(); ++it) {
            if (it.value()->cl_vTip == 1)
                host.cl_vShortNames.insert(shortName(it.key()), it.key());
        }
    }

    static QString shortName(int index)
    {
        return QString(QChar('a' + index / 26)) + QChar('a' + index % 26);
    }

    QVector<_cl_operandDataDeger *> slotArray{cl_vOperandSlotCount, nullptr};
    _cl_operandManager manager{slotArray.data()};
    _cl_commandLibrary library;
    _cl_basicLayerHost host{&library, &manager};
};

} // namespace

class TestJoining : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aPlacedCommandJoinsItsLeftNeighbour_data();
    void aPlacedCommandJoinsItsLeftNeighbour();

private:
    std::unique_ptr<Shipped> cl_vShipped;
};

void TestJoining::initTestCase()
{
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
    cl_oGlobalEnv->cl_vLngIndex = 0;
    cl_vShipped = std::make_unique<Shipped>();
    QVERIFY(cl_vShipped->host.cl_vShortNames.size() > 100);
}

void TestJoining::aPlacedCommandJoinsItsLeftNeighbour_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // A contact, then each ladder command right of it; each command with an
    // output, then a coil right of it.
    const QMap<int, _cl_commandDef *> &commands = cl_vShipped->library.cl_vKomutMap;
    for (auto it = commands.cbegin(); it != commands.cend(); ++it) {
        if (it.value()->cl_vTip != 1)
            continue;
        const QByteArray name = it.value()->cl_vName.toUtf8();
        QTest::addRow("contact, then %s", name.constData()) << kContact << it.key();
        // A command without an output (a jump) has nothing to join on its right.
        if (!it.value()->cl_vNoOutput)
            QTest::addRow("%s, then a coil", name.constData()) << it.key() << kCoil;
    }
}

void TestJoining::aPlacedCommandJoinsItsLeftNeighbour()
{
    QFETCH(int, left);
    QFETCH(int, right);
    std::unique_ptr<_cl_layer> page = std::make_unique<_cl_layer>(
        &cl_vShipped->manager, &cl_vShipped->host, _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageMain));
    page->cl_vPageType = _cl_layer::PageMain;
    page->cl_fSetLAyerProperties(-1);
    PageView view(*page);

    // Each typed on the same cell: the second finds it taken and goes to the
    // first free cell right of the first command, however wide that is.
    view.click(kLeftCell + QPointF(45, 55));
    view.keys(Shipped::shortName(left));
    _cl_object *first = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(first && first->cl_vCommandIndex == left);
    view.click(kLeftCell + QPointF(45, 55));
    view.keys(Shipped::shortName(right));
    _cl_object *second = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY2(second && second != first && second->cl_vCommandIndex == right,
             qPrintable(cl_vShipped->host.cl_vWarnings.isEmpty() ? QString()
                                                                 : cl_vShipped->host.cl_vWarnings.last().first));
    QVERIFY(second->x() > first->x());
    QVERIFY(first->cl_vOutputConnector != -1);
    QCOMPARE(second->cl_vInputConnector, first->cl_vOutputConnector);
}

LUMERA_TEST_MAIN(TestJoining)
#include "tst_joining.moc"
