#pragma once

#include <QDialog>

class QTimer;

namespace Ui {
class smtptestprogress;
}

namespace lumera {

// The small dialog that shows a test mail on its way: a bar that fills in
// twenty steps of 400 ms and a time-out announced at the twenty-first step
// (8.4 s after the start), and a Cancel button. The steps always count 400 ms
// towards the total; how long a step really takes can be changed for the
// whole program (tests run them faster).
class smtptestprogress : public QDialog
{
    Q_OBJECT

public:
    explicit smtptestprogress(QWidget *parent = nullptr);
    ~smtptestprogress() override;

    // The real length of a step in milliseconds; 0 brings back the 400 ms.
    static void cl_fSetStepInterval(int milliseconds);

    QTimer *cl_oTimer;
    int cl_vProgressSayac = 0;
    int cl_vTotalTime = 8000;
    int cl_vTimeDilim = 20;
    Ui::smtptestprogress *ui;

signals:
    void cl_sProgressTimeOut();
    void cl_sProgressCancel();

public slots:
    void cl_fUpdateProgress();

private slots:
    void on_buttonBox_rejected();
};

} // namespace lumera
