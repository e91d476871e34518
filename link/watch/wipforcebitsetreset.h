#pragma once

#include <QList>
#include <QWidget>

class QToolButton;

namespace lumera {

// The value editor of a watch row that shows a Bit input: "F0" and "F1" force
// the input to 0 or 1, "Nrm" gives it back to the field. Each button sends its
// own text.
class _cl_wIPForcebitsetreset : public QWidget
{
    Q_OBJECT

public:
    _cl_wIPForcebitsetreset(int row, QWidget *parent = nullptr);

    int cl_vRow;
    QList<QToolButton *> cl_oButtons; // F0, F1, Nrm

signals:
    void cl_fSetSign(int row, const QString &mode);
};

} // namespace lumera
