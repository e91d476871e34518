#pragma once

#include <QWidget>

namespace Ui {
class _cl_plcrunframe;
}

namespace lumera {

// The question that slides into the editor after a download and on "PLC
// Program çalış": the program will start; "Devam" runs it, "İptal" leaves.
class _cl_plcrunframe : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_plcrunframe(QWidget *parent = nullptr);
    ~_cl_plcrunframe() override;

    Ui::_cl_plcrunframe *cl_fForm() const { return cl_oForm; }

signals:
    void cl_fPLCRun();
    void cl_fHide();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    Ui::_cl_plcrunframe *cl_oForm;
};

} // namespace lumera
