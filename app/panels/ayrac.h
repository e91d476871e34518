#pragma once

#include <QWidget>

namespace lumera {

// The vertical bar between a project's editing area and its side pane. The
// user drags it sideways; it moves itself (never to x 400 or less) and
// announces each move with resize(), after which the owner sets the pane's
// width from the bar's position.
class _cl_Ayrac : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cMinX = 400; // the bar stays right of this x

    explicit _cl_Ayrac(QWidget *parent = nullptr);

    int cl_fLastX() const { return cl_vLastX; }
    bool cl_fMoved() const { return cl_vMoved; }

signals:
    void resize();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double cl_vStartX = 0;      // the bar's left edge when the drag began
    double cl_vStartMouseX = 0; // the global mouse x when the drag began
    bool cl_vMoved = false;
    int cl_vLastX = 0;
};

} // namespace lumera
