#pragma once

#include <QGraphicsProxyWidget>

namespace lumera {

// The scene item that carries the online force menu over an operand. It hides
// itself when the mouse leaves it, unless a value is being typed.
class _forcemenu : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    explicit _forcemenu(QGraphicsItem *parent = nullptr);

    bool cl_vKeepOpen = false;

public slots:
    void cl_fHideDisableEnable(bool disable);

protected:
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};

} // namespace lumera
