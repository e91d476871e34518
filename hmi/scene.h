#pragma once

#include <QGraphicsScene>
#include <QMap>
#include <QSize>

class QDataStream;

namespace lumera {

class Element;

// One page of the screen designer: a graphics scene of the page size with
// the screen's elements, an optional grid (drawn, and snapped to by element
// moves and resizes), a background colour and the names of the screens it
// links to (attributes 1 to 6).
class Scene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit Scene(const QRectF &rect = QRectF(), QObject *parent = nullptr);

    void setAttribute(int key, const QString &value);
    QString attribute(int key) const;
    int countElements() const;
    // The page's elements from the bottom of the stacking order to the top.
    QList<Element *> elementsBottomUp() const;

    void write(QDataStream &stream) const;
    // Reads a page record; false when it is damaged (stream ran out, a
    // non-positive grid step or a page rectangle no page can have).
    bool read(QDataStream &stream);

    bool gridEnabled = false;
    QSize gridSize{20, 20};
    qint32 background = Qt::gray;
    QMap<qint32, QString> attributes;

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
};

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Scene *scene);
QDataStream &operator>>(QDataStream &stream, lumera::Scene *scene);
