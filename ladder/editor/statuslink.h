#pragma once

#include <QWidget>

namespace Ui {
class _cl_statuslink;
}

namespace lumera {

// The frame shown over the editor while the online link is on; its "İptal"
// leaves link mode.
class _cl_statuslink : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_statuslink(QWidget *parent = nullptr);
    ~_cl_statuslink() override;

    Ui::_cl_statuslink *cl_fForm() const { return cl_oForm; }

signals:
    void cl_fLinkClose();

private slots:
    void on_pushButton_clicked();

private:
    Ui::_cl_statuslink *cl_oForm;
};

} // namespace lumera
