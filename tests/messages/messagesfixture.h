#pragma once

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "messages/commitem.h"
#include "messages/dragrunner.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QtTest>

#include <memory>

namespace lumera::test {

// A project's operand manager with a few operands of each kind of use and
// the operand groups the message editor is offered.
struct MessageProject
{
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    MessageProject()
    {
        add(QStringLiteral("Seviye"), QStringLiteral("Word"));
        add(QStringLiteral("Motor"), QStringLiteral("Bit"));
        add(QStringLiteral("Sicaklik"), QStringLiteral("Real"));
        add(QStringLiteral("T1"), QStringLiteral("Integer"));
        manager.cl_fRefreshCompleter();
        // name, C variable, type code (2 = Word), members
        manager.cl_vMesajKumeListesi = {{QStringLiteral("Alarmlar"), QStringLiteral("cl_vKumeNo0"), 2, 3},
                                        {QStringLiteral("Bitler"), QStringLiteral("cl_vKumeNo1"), 1, 4},
                                        {QStringLiteral("Tek"), QStringLiteral("cl_vKumeNo2"), 2, 1},
                                        {QStringLiteral("Bos"), QStringLiteral("cl_vKumeNo3"), 2, 0}};
    }

    void add(const QString &name, const QString &type)
    {
        manager.cl_fGetOrCreateOperand(name)->cl_vDataType = type;
    }
};

// Stands in for the drag loop, which needs a pointer held down: records what
// each drag carried and drops nothing.
struct DragCapture
{
    int count = 0;
    QMap<QString, QByteArray> data; // of the last drag, by format
    bool hasCursor = false;
    QPoint hotSpot;

    DragCapture()
    {
        _cl_dragRunner::cl_fSetRunner([this](QDrag *drag, Qt::DropAction) {
            ++count;
            data.clear();
            for (const QString &format : drag->mimeData()->formats())
                data.insert(format, drag->mimeData()->data(format));
            hasCursor = !drag->dragCursor(Qt::MoveAction).isNull();
            hotSpot = drag->hotSpot();
            drag->deleteLater();
            return Qt::IgnoreAction;
        });
    }
    ~DragCapture() { _cl_dragRunner::cl_fSetRunner({}); }
    DragCapture(const DragCapture &) = delete;
    DragCapture &operator=(const DragCapture &) = delete;
};

// The pointer enters a widget with a payload, moves to pos, and lets go there.
inline void dragTo(QWidget *widget, const QPoint &pos, const QString &format, const QByteArray &payload,
                   bool drop = true)
{
    QMimeData mime;
    mime.setData(format, payload);
    QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    if (!drop)
        return;
    QDropEvent release(QPointF(pos), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// x positions of a row's items, left to right, once the slides landed.
inline QList<int> settledXs(_cl_satr *row)
{
    row->cl_fFinishSlides();
    QList<int> xs;
    for (const _commItem *item : row->cl_fItems())
        xs << item->x();
    return xs;
}

// What each item of a row shows, left to right.
inline QStringList samples(_cl_satr *row)
{
    QStringList out;
    for (const _commItem *item : row->cl_fItems())
        out << item->cl_vDisplayText;
    return out;
}

} // namespace lumera::test
