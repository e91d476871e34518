#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace lumera {

// The small window a start shows while it lays the shipped files into the
// data folder (a first start takes some seconds, before the main window
// exists): what is being done and how far it has come. It appears only once
// the laying has taken longer than cl_vDelayMs, so that a start with little
// to do shows nothing, and goes when the laying ends.
class _cl_layingProgress : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_layingProgress(QWidget *parent = nullptr);

    // After each file: `done` of `total` looked at. Shows the window once
    // the delay has passed and paints it, as no event loop runs yet.
    void cl_fStep(int done, int total);
    // The laying has ended: the window goes.
    void cl_fFinish();

    QLabel *cl_fLabel() const { return cl_oLabel; }
    QProgressBar *cl_fBar() const { return cl_oBar; }

    int cl_vDelayMs = 500;

private:
    QLabel *cl_oLabel = nullptr;
    QProgressBar *cl_oBar = nullptr;
    QElapsedTimer cl_vClock;
};

} // namespace lumera
