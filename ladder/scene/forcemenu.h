#pragma once

#include <QGraphicsProxyWidget>
#include <QRectF>

namespace lumera {

// The scene item that carries the online force menu over an operand. It is a
// hover menu: it closes once the pointer is off both the menu and the
// operand it opened over, unless a value is being typed into it, so it never
// covers the operand's value for good.
class _forcemenu : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    explicit _forcemenu(QGraphicsItem *parent = nullptr);

    bool cl_vKeepOpen = false;

    // Opened anew over an operand's place on the page (scene coordinates):
    // nothing typed into it yet.
    void cl_fOpenedOver(const QRectF &operand);
    // The pointer moved on the page.
    void cl_fPointerAt(const QPointF &scenePos);

public slots:
    void cl_fHideDisableEnable(bool disable);

protected:
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QRectF cl_vOperand;
};

} // namespace lumera
