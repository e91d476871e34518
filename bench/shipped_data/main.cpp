// Times what a start of the program does to its data folder before the main
// window shows (_cl_startup::cl_fInstallShippedData): the first start into an
// empty data folder, which lays every shipped file (the command library with
// its pictures, the start pages, the catalogues, the themes, the web pages'
// scripts and pictures, the drawings, the general settings); a start after it,
// which finds every file as it left it; and a start after an earlier version,
// whose command library and one theme differ and are kept aside. Each is run
// several times into fresh folders and the median printed, with the files
// laid and the peak resident memory. Run by hand:
// bench_shipped_data [program folder] [runs]; the program folder is the one
// holding the shipped "PLCData" (out/bin beside this bench by default), and
// the data folders are made below $TMPDIR.
#include "app/startup.h"
#include "bench/support/peakmemory.h"
#include "core/globalenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace lumera;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

// One start into the data folder; its milliseconds, and the files it laid.
double timedStart(const QString &program, int *laid)
{
    QElapsedTimer timer;
    timer.start();
    const ShippedData::Outcome outcome = _cl_startup::cl_fInstallShippedData(program);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!outcome.cl_vFailures.isEmpty())
        QTextStream(stderr) << "failed: " << outcome.cl_vFailures.first() << '\n';
    *laid = outcome.cl_vCopied;
    return ms;
}

bool overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString given = arguments.value(1);
    const QString program =
        QDir(given.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : given)
            .absolutePath() +
        QLatin1Char('/');
    const int runs = qMax(1, arguments.value(2, QStringLiteral("5")).toInt());
    if (!QFile::exists(program + QStringLiteral("PLCData/clib_genel.xml"))) {
        QTextStream(stderr) << "no shipped data in " << program << '\n';
        return 1;
    }
    QTextStream out(stdout);
    std::vector<double> first, again, upgrade;
    int firstLaid = 0, againLaid = 0, upgradeLaid = 0;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir folder;
        cl_oGlobalEnv->cl_vAppDataPath = folder.path() + QStringLiteral("/kybdata_hmi/");
        QDir().mkpath(cl_oGlobalEnv->cl_vAppDataPath);
        first.push_back(timedStart(program, &firstLaid));
        again.push_back(timedStart(program, &againLaid));
        // An earlier version's start left its own library and sheet behind,
        // and no record of them.
        const QString data = cl_oGlobalEnv->cl_vAppDataPath;
        QFile::remove(data + QStringLiteral("shipped.sha256"));
        if (!overwrite(data + QStringLiteral("PLCData/clib_genel.xml"), "<earlier/>") ||
            !overwrite(data + QStringLiteral("styles/dark/app.css"), "/* earlier */"))
            return 1;
        upgrade.push_back(timedStart(program, &upgradeLaid));
    }
    out << "first start, empty data folder: " << median(first) << " ms (" << firstLaid << " files laid)\n";
    out << "start after it:                 " << median(again) << " ms (" << againLaid << " files laid)\n";
    out << "start after an earlier version: " << median(upgrade) << " ms (" << upgradeLaid
        << " files laid)\n";
    out << "peak resident memory: " << bench::peakResidentMiB() << " MiB\n";
    return 0;
}
