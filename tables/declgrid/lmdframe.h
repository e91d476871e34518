#pragma once

#include <QFrame>

namespace lumera {

// The area of the declaration grid that holds the rows: it passes every
// wheel turn on, so that the wheel moves the grid's window over the operands,
// and says when it was resized, so that rows are made as it grows.
class _cl_lmdframe : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

signals:
    void cl_fWheelSignal(int delta);
    void cl_fResized();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace lumera
