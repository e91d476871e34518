#pragma once

#include <QPoint>
#include <QWidget>

namespace lumera {

// Where the editor's small frames (the run question, the link frame) rest:
// the bottom-right corner of the page view that holds them, a little inside,
// clear of the rungs' left part.
inline QPoint cl_fCornerFramePos(const QWidget *frame)
{
    constexpr int margin = 8;
    const QWidget *host = frame->parentWidget();
    if (!host)
        return QPoint(0, 0);
    return QPoint(qMax(0, host->width() - frame->width() - margin),
                  qMax(0, host->height() - frame->height() - margin));
}

} // namespace lumera
