#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace lumera {

// Where the editor's small frames (the run question, the link frame) rest:
// the bottom-right corner of the area given (in the coordinates of the
// frame's parent), a little inside, clear of the rungs' left part.
inline QPoint cl_fCornerFramePos(const QWidget *frame, const QRect &area)
{
    constexpr int margin = 8;
    return QPoint(qMax(area.left(), area.right() + 1 - frame->width() - margin),
                  qMax(area.top(), area.bottom() + 1 - frame->height() - margin));
}

} // namespace lumera
