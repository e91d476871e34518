#pragma once

#include <QApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QObject>
#include <QPointer>

namespace lumera {
namespace test {

// Watches every paint of a graphics view's viewport in the application and
// notes, for each view, what its scene held when the view was painted for
// the first time: what a user saw first. The scene is asked through
// QGraphicsScene itself, so nothing the program's own classes do on a query
// can change the answer.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher() { qApp->installEventFilter(this); }
    ~FirstPaintWatcher() override { qApp->removeEventFilter(this); }

    // The items of the view's scene at its first paint; -1 if the view has
    // not been painted since the watcher was made.
    int itemsAtFirstPaint(const QGraphicsView *view) const { return cl_vFirst.value(view, -1); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *view = qobject_cast<QGraphicsView *>(watched->parent());
            if (view && view->viewport() == watched && !cl_vFirst.contains(view)) {
                const QGraphicsScene *scene = view->scene();
                cl_vFirst.insert(view, scene ? scene->items().size() : 0);
            }
        }
        return false;
    }

private:
    QHash<const QGraphicsView *, int> cl_vFirst;
};

} // namespace test
} // namespace lumera
