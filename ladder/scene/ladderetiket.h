#pragma once

#include <QGraphicsObject>

class QDataStream;

namespace lumera {

class _cl_layer;
class _cl_streamBuffer;

// A rung label: a one-band comment box across a ladder page that describes
// the rungs below it. Numbered per page; held in the page's label table.
class _cl_ladderetiket : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 7 };
    static constexpr qint32 cl_cRecordVersion = 1;

    _cl_ladderetiket(_cl_layer *layer, int number);
    ~_cl_ladderetiket() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void cl_fSetText(const QString &text);
    // The record; an empty text is written (and kept) as " ".
    void cl_fSave(QDataStream &stream);
    void cl_fSave(_cl_streamBuffer &buffer);
    bool cl_fLoad(QDataStream &stream);

    int cl_vNumber;
    QString cl_vText;
    int cl_vWidth;
    int cl_vHeight = 50;
    _cl_layer *cl_vLayer;
    bool cl_vHovered = false;

signals:
    void cl_fEtiketDblClicked(int EtiketindexNo);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

} // namespace lumera
