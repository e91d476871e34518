// The brightness and contrast of colours: every colour alike, whether of
// eight bits a channel (a picture's pixels, read from a table), of sixteen,
// or given in another colour model.
#include "core/colourcontrast.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

#include <cmath>

using namespace lumera;

namespace {

// The guidelines' relative luminance, worked out on its own here.
double reckoned(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

class TestColourContrast : public QObject
{
    Q_OBJECT

private slots:
    void luminanceOfEveryEightBitChannel();
    void luminanceOfOtherColours_data();
    void luminanceOfOtherColours();
    void contrastEnds();
};

// Each value of each channel, alone and in grey, as the guidelines reckon it.
void TestColourContrast::luminanceOfEveryEightBitChannel()
{
    for (int value = 0; value < 256; ++value) {
        for (const QColor &colour : {QColor(value, 0, 0), QColor(0, value, 0), QColor(0, 0, value),
                                     QColor(value, value, value), QColor(value, 255 - value, value / 2)}) {
            QVERIFY2(_cl_colourContrast::cl_fLuminance(colour) == reckoned(colour),
                     qPrintable(colour.name()));
        }
    }
}

void TestColourContrast::luminanceOfOtherColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("sixteen bits a channel") << QColor(QRgba64::fromRgba64(1, 30000, 65534, 65535));
    QTest::newRow("between two eight-bit values")
        << QColor(QRgba64::fromRgba64(258, 514 + 1, 65535 - 1, 65535));
    QTest::newRow("from fractions") << QColor::fromRgbF(0.1234, 0.5, 0.987);
    QTest::newRow("hsl") << QColor::fromHsl(200, 120, 90);
    QTest::newRow("hsv") << QColor::fromHsv(30, 255, 200);
    QTest::newRow("cmyk") << QColor::fromCmyk(10, 200, 30, 40);
    QTest::newRow("half transparent") << QColor(12, 200, 99, 128);
}

void TestColourContrast::luminanceOfOtherColours()
{
    QFETCH(QColor, colour);
    QCOMPARE(_cl_colourContrast::cl_fLuminance(colour), reckoned(colour));
}

void TestColourContrast::contrastEnds()
{
    QCOMPARE(_cl_colourContrast::cl_fLuminance(Qt::black), 0.0);
    QVERIFY(std::abs(_cl_colourContrast::cl_fLuminance(Qt::white) - 1.0) < 1e-12);
    QVERIFY(std::abs(_cl_colourContrast::cl_fOf(Qt::black, Qt::white) - 21.0) < 1e-9);
    QCOMPARE(_cl_colourContrast::cl_fOf(QColor(90, 40, 200), QColor(90, 40, 200)), 1.0);
}

LUMERA_TEST_MAIN_CORE(TestColourContrast)

#include "tst_colourcontrast.moc"
