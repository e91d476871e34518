// The live web page for the screenshots:
//   livepage <PNG file>
// Builds the boiler room project in an editor of its own data folder,
// exports its web pages with the toolbar's "HTML", starts the PC simulator
// with "Çevrimdışı simülasyon", opens the exported page in headless Chromium
// and, once the page shows the value the simulator computes, saves the page
// as the browser shows it. Ends 0 when the picture was written.
#include "tests/support/testenvironment.h"
#include "tests/web/chromium.h"
#include "tests/web/liveproject.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

#include <iostream>

int main(int argc, char *argv[])
{
    using namespace lumera::test;
    prepareProcess();
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    TestEnvironment environment;
    installShippedData();

    LiveProject project;
    if (!project.cl_vReady)
        return 3;
    if (!project.exportPages() || !project.startSimulation()) {
        std::cerr << qPrintable(project.problems().join(QLatin1Char('\n'))) << std::endl;
        return 4;
    }
    // At the size of the other pictures: 1280 x 800.
    OpenPage page(project.page(), 1280, 800);
    if (!page.cl_fIsOpen()) {
        std::cerr << qPrintable(page.cl_fError()) << std::endl;
        return 5;
    }
    const QString shown = page.cl_fWaitFor(
        QStringLiteral("document.querySelector('input[type=number]').placeholder"), QStringLiteral("42 cm"));
    if (shown != QLatin1String("42 cm")) {
        std::cerr << "the page shows " << qPrintable(shown) << std::endl;
        return 6;
    }
    // The gauge is drawn onto the page at the refresh after its needle moved:
    // a few more refreshes before the picture.
    QTest::qWait(1500);
    page.cl_fSetViewSize(1280, 800);
    QTest::qWait(500);
    const QByteArray picture = page.cl_fScreenshot();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (picture.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
        return 7;
    return 0;
}
