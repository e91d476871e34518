#pragma once

#include <QWidget>

namespace lumera {

// An empty side-menu window the owner fills (device list, panel screens,
// operand groups, data logging, messages). A view inside asks the hosting
// side menu to close it through cl_fPencereyiKapat().
class _cl_formwatch : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_formwatch(QWidget *parent = nullptr);

signals:
    void cl_sPencereKapat();

public slots:
    void cl_fPencereyiKapat();
};

} // namespace lumera
