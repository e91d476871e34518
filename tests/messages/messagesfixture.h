#pragma once

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "messages/commitem.h"
#include "messages/dragrunner.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/lmdmodel.h"
#include "tests/support/typedtextcases.h"

#include <QComboBox>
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

// The property grid's table, its row of a property and a click on a cell.
inline _cl_lmd_tableview *gridView(_cl_lmdproperty *grid)
{
    return grid->cl_oTable->cl_oView;
}

inline int propertyRow(_cl_lmdproperty *grid, const QString &key)
{
    for (int row = 0; row < grid->cl_oTable->cl_fRowCount(); ++row)
        if (_cl_lmdModel::cl_fCellOf(gridView(grid)->model()->index(row, 0))->cl_vRowKey == key)
            return row;
    return -1;
}

inline void clickPropertyCell(_cl_lmdproperty *grid, int col, int row)
{
    const QRect rect = gridView(grid)->visualRect(gridView(grid)->model()->index(row, col));
    QTest::mouseClick(gridView(grid)->viewport(), Qt::LeftButton, {}, rect.center());
}

// Clicks a property's value cell and types a text into its editor, then Return.
inline void typeIntoProperty(_cl_lmdproperty *grid, const QString &key, const QString &text)
{
    const int row = propertyRow(grid, key);
    QVERIFY2(row >= 0, qPrintable(key));
    clickPropertyCell(grid, 1, row);
    QWidget *editor = gridView(grid)->indexWidget(gridView(grid)->model()->index(row, 1));
    QVERIFY2(editor, qPrintable(key));
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->hidePopup();
        line = combo->lineEdit();
    }
    QVERIFY(line);
    typeText(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace lumera::test
