/*
 * Counts a test mail's waiting time in timer ticks: cl_fUpdateProgress advances the counter and
 * the bar until the total is passed, and whoever opened the dialog hears of the time-out or of
 * Cancel by signal and closes it.
 */
#include "messages/smtptestprogress.h"

#include "core/logcategories.h"
#include "core/shownastext.h"
#include "ui_smtptestprogress.h"

#include <QDebug>
#include <QTimer>

namespace lumera {

namespace {

int &stepInterval()
{
    // One value for the whole program, read when a dialog is constructed, so a change reaches
    // later dialogs and not a running one.
    static int interval = 0;
    return interval;
}

} // namespace

smtptestprogress::smtptestprogress(QWidget *parent) : QDialog(parent), ui(new Ui::smtptestprogress)
{
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    ui->progressBar->setMaximum(cl_vTotalTime);
    ui->progressBar->setValue(0);
    cl_oTimer = new QTimer(this);
    connect(cl_oTimer, &QTimer::timeout, this, &smtptestprogress::cl_fUpdateProgress);
    const int step = cl_vTotalTime / cl_vTimeDilim;
    qCDebug(cl_vMessagesLog) << "cl_vTotalTime / cl_vTimeDilim" << step;
    cl_oTimer->start(stepInterval() > 0 ? stepInterval() : step);
}

smtptestprogress::~smtptestprogress()
{
    delete ui;
}

void smtptestprogress::cl_fSetStepInterval(int milliseconds)
{
    // Negative input counts as 0.
    stepInterval() = qMax(0, milliseconds);
}

void smtptestprogress::cl_fUpdateProgress()
{
    cl_vProgressSayac += cl_vTotalTime / cl_vTimeDilim;
    if (cl_vProgressSayac > cl_vTotalTime) {
        // Stopped before the signal, so the time-out is announced once.
        cl_oTimer->stop();
        emit cl_sProgressTimeOut();
        return;
    }
    ui->progressBar->setValue(cl_vProgressSayac);
    qCDebug(cl_vMessagesLog) << "cl_vProgressSayac" << cl_vProgressSayac;
}

void smtptestprogress::on_buttonBox_rejected()
{
    cl_oTimer->stop();
    emit cl_sProgressCancel();
}

} // namespace lumera
