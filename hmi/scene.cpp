/*
 * Keeps one designer page: its grid, background colour and numbered attributes, its stream record
 * and the painting of its backdrop. The elements are ordinary scene items, picked out by their
 * type; the page record leaves them out, and the designer widget writes them after it. write() and
 * read() must keep the same field order.
 */
#include "hmi/scene.h"

#include "core/storedtext.h"
#include "hmi/element.h"

#include <QDataStream>
#include <QPainter>

#include <cmath>

namespace lumera {

Scene::Scene(const QRectF &rect, QObject *parent) : QGraphicsScene(rect, parent) {}

void Scene::setAttribute(int key, const QString &value)
{
    attributes.insert(key, value);
}

QString Scene::attribute(int key) const
{
    return attributes.value(key);
}

int Scene::countElements() const
{
    int count = 0;
    const QList<QGraphicsItem *> all = items();
    for (const QGraphicsItem *item : all)
        if (item->type() == Element::Type)
            ++count;
    return count;
}

QList<Element *> Scene::elementsBottomUp() const
{
    QList<Element *> result;
    const QList<QGraphicsItem *> all = items(Qt::AscendingOrder);
    for (QGraphicsItem *item : all)
        if (item->type() == Element::Type)
            result.append(static_cast<Element *>(item));
    return result;
}

void Scene::write(QDataStream &stream) const
{
    stream << objectName() << sceneRect() << gridEnabled << gridSize << background;
    stream << qint32(attributes.size());
    // Runs from the highest key to the lowest. read() puts the pairs into a map, so it does not
    // depend on this order.
    for (auto it = attributes.constEnd(); it != attributes.constBegin();) {
        --it;
        stream << it.key() << it.value();
    }
}

bool Scene::read(QDataStream &stream)
{
    // These fields wait in locals and reach the page once the attributes have been read as well.
    QString name;
    QRectF rect;
    bool grid = false;
    QSize step;
    qint32 colour = 0;
    qint32 count = 0;
    stream >> storedText(name) >> rect >> grid >> step >> colour >> count;
    if (stream.status() != QDataStream::Ok || !Element::isSane(rect) || step.width() <= 0 ||
        step.height() <= 0 || !Element::isSane(step.width()) || !Element::isSane(step.height()))
        return false;
    attributes.clear();
    // A count of zero or less reads nothing; one that is too large ends at the status check when
    // the stream runs out.
    for (qint32 i = 0; i < count; ++i) {
        qint32 key = 0;
        QString value;
        stream >> key >> storedText(value);
        if (stream.status() != QDataStream::Ok)
            return false;
        attributes.insert(key, value);
    }
    setObjectName(name);
    setSceneRect(rect);
    gridEnabled = grid;
    gridSize = step;
    background = colour;
    return true;
}

void Scene::drawBackground(QPainter *painter, const QRectF &rect)
{
    const QRectF page = sceneRect();
    // A number outside Qt's global colours, such as -1, is painted grey.
    painter->setBrush(QBrush(QColor(
        Qt::GlobalColor(background >= 0 && background <= Qt::transparent ? background : int(Qt::gray)))));
    painter->drawRect(page);
    // gridSize is public and can be set without read()'s check. Below, a zero step would divide by
    // zero and a negative one would keep the loops from ending.
    if (!gridEnabled || gridSize.width() <= 0 || gridSize.height() <= 0)
        return;
    painter->setPen(QPen());
    const int gw = gridSize.width();
    const int gh = gridSize.height();
    // The grid's origin is a multiple of the step, not the page's corner: a left edge of 50 with
    // step 20 gives 40.
    const int x0 = int(page.left()) - int(page.left()) % gw;
    const int y0 = int(page.top()) - int(page.top()) % gh;
    // Only the dots in the exposed part are drawn; they are the same dots
    // the whole page has there.
    const QRectF exposed = rect.intersected(page);
    if (exposed.isEmpty())
        return;
    // First grid line at or after the exposed edge: with x0 0, step 20 and an exposed left of 130,
    // ceil(6.5) is 7, so 140.
    const double firstX = x0 + std::max(0.0, std::ceil((exposed.left() - x0) / gw)) * gw;
    const double firstY = y0 + std::max(0.0, std::ceil((exposed.top() - y0) / gh)) * gh;
    for (double x = firstX; x < page.right() && x <= exposed.right(); x += gw)
        for (double y = firstY; y < page.bottom() && y <= exposed.bottom(); y += gh)
            painter->drawPoint(QPointF(x, y));
}

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Scene *scene)
{
    scene->write(stream);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, lumera::Scene *scene)
{
    scene->read(stream);
    return stream;
}
