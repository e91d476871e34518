#pragma once

#include <QString>
#include <qcustomplot.h>

namespace lumera {

// Ticks of the PID chart's time axis: a fixed step in seconds, labelled with
// the wall-clock time of the tick in the given format.
class _cl_pidTimeTicker : public QCPAxisTickerFixed
{
public:
    explicit _cl_pidTimeTicker(const QString &format) : cl_vFormat(format)
    {
        setScaleStrategy(QCPAxisTickerFixed::ssNone);
    }

    QString cl_fLabel(double tick) const { return keyToText(tick); }

protected:
    QString getTickLabel(double tick, const QLocale &, QChar, int) override { return keyToText(tick); }

private:
    QString keyToText(double tick) const
    {
        return QDateTime::fromMSecsSinceEpoch(qint64(tick * 1000.0)).toString(cl_vFormat);
    }

    QString cl_vFormat;
};

} // namespace lumera
