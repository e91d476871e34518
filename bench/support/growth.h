#pragma once

// How a bench's figures grow with its work. Started without a size, a bench
// runs itself again once per size and run, each a fresh process (so what one
// size left in memory or in caches does not carry into the next), reads the
// figures each run reports, and prints the median of every figure at each
// size and the ratio of the largest size to the smallest, against the goal
// of its row. Started with a size, it runs that size once and prints its
// figures as a person reads them, followed by the lines the parent reads.

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace lumera::bench {

// The resident memory of the process now, in bytes.
inline qint64 residentBytes()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) : 0;
}

// The bytes the heap has handed out and not taken back. Unlike the resident
// memory it does not hide what a step takes from memory an earlier step gave
// back (the heap hands that out again without the process growing).
inline qint64 heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// One figure of a run, as a line the growth run reads back.
inline void reportFigure(QTextStream &out, const QString &name, double value)
{
    out << "figure\t" << name << '\t' << QString::number(value, 'g', 10) << '\n';
}

// A row of the growth table: a figure, what it is, the largest ratio of the
// full size to the quarter size its goal allows (0: none) and the most the
// figure may be at the full size (0: none).
struct GrowthRow
{
    QString figure;
    QString what;
    double goal = 0;
    QString unit = QStringLiteral("ms");
    double ceiling = 0;
};

// The size a run was started for: the first argument when it is a number,
// else -1 (the growth run).
inline int sizeArgument(int argc, char *argv[])
{
    if (argc < 2)
        return -1;
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[1]).toInt(&ok);
    return ok ? size : -1;
}

inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

inline QString loadAverage()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return QStringLiteral("unknown");
    return QStringLiteral("%1 %2 %3").arg(load[0], 0, 'f', 1).arg(load[1], 0, 'f', 1).arg(load[2], 0, 'f', 1);
}

// The growth run: the bench at each size, `runs` times (sizes taken in turn,
// so a change of the machine's load falls on all of them alike), then the
// table. Arguments after the program name: [--runs N]. Exit 1 when a run
// failed, else 0 (a ratio above its goal is reported, not an error).
inline int runGrowth(int argc, char *argv[], const QVector<int> &sizes, const QString &sizeUnit,
                     const QVector<GrowthRow> &rows)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList arguments = QCoreApplication::arguments();
    const int runsAt = arguments.indexOf(QStringLiteral("--runs"));
    if (runsAt >= 0 && runsAt + 1 < arguments.size())
        runs = qMax(1, arguments.at(runsAt + 1).toInt());
    QTextStream out(stdout);
    out << "growth: " << runs << " runs at each of";
    for (int size : sizes)
        out << ' ' << size;
    out << ' ' << sizeUnit << "; load average " << loadAverage() << Qt::endl;

    QMap<int, QMap<QString, QVector<double>>> figures;
    for (int run = 0; run < runs; ++run) {
        for (int size : sizes) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {QString::number(size)});
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
                child.exitCode() != 0) {
                out << "the run at " << size << ' ' << sizeUnit << " failed (exit " << child.exitCode()
                    << "):\n"
                    << QString::fromLocal8Bit(child.readAllStandardOutput()) << Qt::endl;
                return 1;
            }
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                const QList<QByteArray> fields = line.split('\t');
                if (fields.size() == 3 && fields.at(0) == "figure")
                    figures[size][QString::fromUtf8(fields.at(1))] << fields.at(2).toDouble();
            }
        }
    }

    const int quarter = sizes.first();
    const int full = sizes.last();
    out << "medians of " << runs << " runs; load average now " << loadAverage() << "\n";
    for (const GrowthRow &row : rows) {
        const double low = median(figures[quarter].value(row.figure));
        const double high = median(figures[full].value(row.figure));
        out << "  " << row.what << ": " << QString::number(low, 'f', 2) << ' ' << row.unit << " at "
            << quarter << ", " << QString::number(high, 'f', 2) << ' ' << row.unit << " at " << full;
        if (low > 0) {
            const double ratio = high / low;
            out << ", " << QString::number(ratio, 'f', 2) << "x";
            if (row.goal > 0)
                out << " (goal <= " << row.goal << "x: " << (ratio <= row.goal ? "met" : "MISSED") << ")";
        }
        if (row.ceiling > 0)
            out << " (goal <= " << row.ceiling << ' ' << row.unit << " at " << full << ": "
                << (high <= row.ceiling ? "met" : "MISSED") << ")";
        out << "\n";
    }
    out.flush();
    return 0;
}

} // namespace lumera::bench
