#pragma once

#include <QWidget>

class QToolButton;

namespace lumera {

// The value editor of a watch row that shows a Bit which is not an input:
// "Set" writes 1, "Rst" writes 0.
class _cl_wbitsetreset : public QWidget
{
    Q_OBJECT

public:
    _cl_wbitsetreset(int row, QWidget *parent = nullptr);

    int cl_vRow;
    QToolButton *cl_oSet;
    QToolButton *cl_oReset;

signals:
    void cl_fSetSign(int row, bool on);
};

} // namespace lumera
