/*
 * Finds out which texts a widget, the items of a graphics view or a single view entry draw, by
 * painting them onto a device that keeps no pixels. RecordingDevice gives the painter a size and
 * resolution, and its RecordingEngine follows transform and clip changes, so that a text is stored
 * with its room and its visible part in device coordinates. The functions that paint each build
 * their own device, set up the painting their own way and return the list the engine gathered.
 */
#include "tests/support/paintedtext.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QStyleOption>
#include <QStyleOptionGraphicsItem>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace lumera::test {

namespace {

// Draws nothing; writes down each text item with the clip it is drawn under,
// both in device coordinates. Clips are kept as their bounding rectangles:
// what a text runs past is what matters, not the clip's exact shape.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<PaintedText> texts;
    const QGraphicsItem *item = nullptr;

    // Runs each time a painter opens on the device. Transform and clip start afresh, but texts is
    // left alone, so textsPaintedIn can open one painter per item and still gather one list.
    bool begin(QPaintDevice *) override
    {
        cl_vTransform = QTransform();
        cl_vClipping = false;
        cl_vClip = QRectF();
        return true;
    }
    bool end() override { return true; }

    void updateState(const QPaintEngineState &state) override
    {
        // The transform is taken first because clips arrive in logical coordinates and are mapped
        // with it; a clip set right after a translate would otherwise land in the wrong place.
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            cl_vTransform = state.transform();
        if (dirty & DirtyClipRegion)
            clipWith(state.clipOperation(), cl_vTransform.mapRect(QRectF(state.clipRegion().boundingRect())));
        if (dirty & DirtyClipPath)
            clipWith(state.clipOperation(), cl_vTransform.map(state.clipPath()).boundingRect());
        if (dirty & DirtyClipEnabled)
            cl_vClipping = state.isClipEnabled() && !cl_vClip.isNull();
    }

    void drawTextItem(const QPointF &at, const QTextItem &text) override
    {
        const QString shown = text.text();
        if (shown.trimmed().isEmpty())
            return;
        // The point given is the left end of the baseline, so the line's top lies one ascent above
        // it: a baseline at y 20 with ascent 12 and descent 3 gives a line from 8 to 23.
        const QRectF line(at.x(), at.y() - text.ascent(), text.width(), text.ascent() + text.descent());
        PaintedText painted;
        painted.text = shown;
        painted.extent = cl_vTransform.mapRect(line);
        QRectF visible = painted.extent;
        if (cl_vClipping)
            visible &= cl_vClip;
        // While a widget renders, Qt hands its limits to the engine as a system clip, which does
        // not pass through updateState. It is in device coordinates already and so is not mapped.
        if (!systemClip().isEmpty())
            visible &= QRectF(systemClip().boundingRect());
        painted.shown = visible;
        painted.item = item;
        texts.append(painted);
    }

    // Nothing else leaves a trace.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawRects(const QRect *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    // Intersecting narrows the clip in force: one from x 0 to 100 met by one from 60 to 150 leaves
    // 60 to 100. With no clip in force the new rectangle is taken as it is, just as for a
    // replacing clip.
    void clipWith(Qt::ClipOperation operation, const QRectF &rect)
    {
        if (operation == Qt::NoClip) {
            cl_vClipping = false;
            cl_vClip = QRectF();
        } else if (operation == Qt::IntersectClip && cl_vClipping) {
            cl_vClip &= rect;
        } else {
            cl_vClip = rect;
            cl_vClipping = true;
        }
    }

    QTransform cl_vTransform;
    bool cl_vClipping = false;
    QRectF cl_vClip;
};

// A device of the widget's size and resolution, so that fonts come out as
// they do on screen.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(const QSize &size, int dpiX, int dpiY) : cl_vSize(size), cl_vDpiX(dpiX), cl_vDpiY(dpiY) {}

    QPaintEngine *paintEngine() const override { return &cl_oEngine; }
    RecordingEngine &engine() const { return cl_oEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return cl_vSize.width();
        case PdmHeight:
            return cl_vSize.height();
        case PdmWidthMM:
            // Millimetres follow from pixels and resolution: 200 pixels at 96 dpi give 52.9, cut
            // to 52.
            return int(cl_vSize.width() * 25.4 / cl_vDpiX);
        case PdmHeightMM:
            return int(cl_vSize.height() * 25.4 / cl_vDpiY);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return cl_vDpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return cl_vDpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize cl_vSize;
    int cl_vDpiX;
    int cl_vDpiY;
    mutable RecordingEngine cl_oEngine;
};

// True for a proxy widget and for whatever sits below one, since the walk starts at the item and
// goes up through its parents.
bool carriesWidget(const QGraphicsItem *item)
{
    for (const QGraphicsItem *each = item; each; each = each->parentItem()) {
        if (each->isWidget() && static_cast<const QGraphicsWidget *>(each)->inherits("QGraphicsProxyWidget"))
            return true;
    }
    return false;
}

} // namespace

QList<PaintedText> textsPaintedBy(QWidget *widget)
{
    RecordingDevice device(widget->size(), widget->logicalDpiX(), widget->logicalDpiY());
    // Empty flags leave out DrawChildren and DrawWindowBackground, so only the widget's own
    // painting reaches the engine.
    widget->render(&device, QPoint(), QRegion(widget->rect()), QWidget::RenderFlags());
    return device.engine().texts;
}

QString wordsPaintedBy(QWidget *widget)
{
    QStringList words;
    for (const PaintedText &painted : textsPaintedBy(widget))
        words << painted.text;
    return words.join(QLatin1Char(' ')).simplified();
}

QList<PaintedText> textsPaintedIn(QGraphicsView *view)
{
    QList<PaintedText> texts;
    QGraphicsScene *scene = view->scene();
    if (!scene)
        return texts;
    QWidget *viewport = view->viewport();
    RecordingDevice device(viewport->size(), viewport->logicalDpiX(), viewport->logicalDpiY());
    QList<QGraphicsItem *> items = view->items(viewport->rect());
    // Painted bottom to top, as the view paints them.
    std::reverse(items.begin(), items.end());
    for (QGraphicsItem *item : qAsConst(items)) {
        if (!item->isVisible() || carriesWidget(item) ||
            (item->flags() & QGraphicsItem::ItemHasNoContents))
            continue;
        device.engine().item = item;
        QPainter painter(&device);
        // Set while the painter still has no transform, so the rectangle counts in viewport
        // coordinates; after the next line it would be moved and scaled with the item.
        painter.setClipRect(viewport->rect());
        painter.setTransform(item->deviceTransform(view->viewportTransform()));
        if (item->flags() & QGraphicsItem::ItemClipsToShape)
            painter.setClipPath(item->shape(), Qt::IntersectClip);
        QStyleOptionGraphicsItem option;
        option.initFrom(viewport);
        // Drops the state taken from the viewport, such as focus or mouse over, so that the item
        // is painted by its own selection and enabled state.
        option.state = QStyle::State_None;
        if (item->isSelected())
            option.state |= QStyle::State_Selected;
        if (item->isEnabled())
            option.state |= QStyle::State_Enabled;
        option.exposedRect = item->boundingRect();
        option.rect = option.exposedRect.toRect();
        item->paint(&painter, &option, viewport);
    }
    texts = device.engine().texts;
    return texts;
}

QList<PaintedText> textsPaintedForEntry(QAbstractItemView *view, const QModelIndex &index,
                                        const QStyleOptionViewItem &option)
{
    QAbstractItemDelegate *delegate = view->itemDelegate(index);
    if (!delegate || option.rect.isEmpty())
        return {};
    QStyleOptionViewItem placed(option);
    // Moved to the origin because the device is only as large as the entry: a row at y 300 would
    // otherwise be drawn below the device's edge.
    placed.rect = QRect(QPoint(0, 0), option.rect.size());
    RecordingDevice device(placed.rect.size(), view->logicalDpiX(), view->logicalDpiY());
    QPainter painter(&device);
    delegate->paint(&painter, placed, index);
    painter.end();
    return device.engine().texts;
}

} // namespace lumera::test
