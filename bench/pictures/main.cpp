// Times what a picture from outside costs the program through its picture
// reader (BoundedPicture), as the library's preview, a page and the panel
// build take it: a drawing that takes Qt's renderer minutes (one polygon of
// 20000 points crossing itself, a polyline of 99000 points stroked 40 wide),
// one whose entity expands to gigabytes of text, and photographs of 48
// megapixels (a JPEG as a camera writes it, a progressive one, a PNG of
// colour and one of a palette). Each case runs in a process of its own,
// three times; it prints the first time's milliseconds and the longest of
// the others, what came of it, the peak resident memory of the program's
// process and that of its drawing program.
// Run by hand: bench_pictures [case] (no case: every case, one after another);
// the pictures are made below $TMPDIR.
#include "bench/support/peakmemory.h"
#include "platform/boundedpicture.h"
#include "platform/drawingchild.h"
#include "tests/support/hostilepictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

using namespace lumera;
using Drawn = BoundedPicture::Drawn;

namespace {

struct Case
{
    const char *name;
    std::function<QByteArray()> bytes;
    Drawn drawn;
};

const QColor kColour(30, 60, 200);

QByteArray entities()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("h.svg"));
    test::cl_fLayHostilePicture(test::HostilePicture::DrawingOfEntities, path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<Case> cases()
{
    const Drawn preview(QSize(std::numeric_limits<int>::max(), 80));
    const Drawn panel = Drawn::cl_fStretched(QSize(400, 300));
    const Drawn page = Drawn::cl_fWithinTheBound();
    const auto polygon = [] { return test::cl_fSelfCrossingPolygon(20000, 500, kColour); };
    const auto polyline = [] { return test::cl_fFatPolyline(99000, QSize(1600, 400), 40); };
    const auto jpeg = [] { return test::cl_fLargeJpeg(8000, 6000, kColour); };
    const auto progressive = [] {
        return test::cl_fLargeJpeg(8000, 6000, kColour, test::JpegScans::Progressive);
    };
    const auto png = [] { return test::cl_fColouredPng(8000, 6000, kColour); };
    const auto palette = [] { return test::cl_fColouredPng(8000, 6000, kColour, true); };
    return {{"polygon-page", polygon, page},
            {"polygon-preview", polygon, preview},
            {"polyline-page", polyline, page},
            {"polyline-preview", polyline, preview},
            {"entities-preview", entities, preview},
            {"jpeg-preview", jpeg, preview},
            {"jpeg-page", jpeg, page},
            {"progressive-preview", progressive, preview},
            {"progressive-panel", progressive, panel},
            {"progressive-page", progressive, page},
            {"png-preview", png, preview},
            {"png-page", png, page},
            {"palette-preview", palette, preview}};
}

long childPeakMiB()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

// One case on the bytes of `file`: the first drawing's milliseconds, and
// the median of two more (a drawing refused for its time is refused at once
// when asked for again).
int runCase(const Case &one, const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = input.readAll();
    input.close();
    std::vector<double> times;
    QString reason;
    QSize size;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = BoundedPicture::cl_fDecode(bytes, QByteArray(), &reason, one.drawn);
        times.push_back(timer.nsecsElapsed() / 1e6);
        size = image.size();
    }
    DrawingChild::cl_fStop();
    QTextStream(stdout)
        << QStringLiteral("%1: first %2 ms, again %3 ms, %4, peak %5 MiB, drawing program %6 MiB\n")
               .arg(QLatin1String(one.name))
               .arg(times.at(0), 0, 'f', 0)
               .arg(std::max(times.at(1), times.at(2)), 0, 'f', 0)
               .arg(reason.isEmpty() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) : reason)
               .arg(bench::peakResidentMiB())
               .arg(childPeakMiB());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The drawing program lies among the program's own, not beside the benches.
    DrawingChild::cl_fSetProgram(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/../bin/lumera-drawing"));
    const std::vector<Case> all = cases();
    if (argc > 2) {
        for (const Case &one : all)
            if (QLatin1String(one.name) == QLatin1String(argv[1]))
                return runCase(one, QString::fromLocal8Bit(argv[2]));
        QTextStream(stderr) << "no such case: " << argv[1] << '\n';
        return 2;
    }
    // The pictures are made here, so that making them counts in no case.
    QTemporaryDir folder;
    for (const Case &one : all) {
        if (argc > 1 && QLatin1String(one.name) != QLatin1String(argv[1]))
            continue;
        const QString file = folder.filePath(QLatin1String(one.name));
        QFile output(file);
        if (!output.open(QIODevice::WriteOnly) || output.write(one.bytes()) < 0)
            return 1;
        output.close();
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(one.name), file});
        run.waitForFinished(-1);
    }
    return 0;
}
