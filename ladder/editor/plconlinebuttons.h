#pragma once

#include <QPointer>
#include <QPushButton>

namespace lumera {

// A button of the PLC control frame. The frame slides out under the toolbar
// with the focus on one of its buttons; when a button loses the focus while
// the mouse is outside the frame it watches (a click elsewhere, another
// window), it says so and the editor closes the frame. A focus move to
// another button of the frame keeps it open.
class _cl_PLCOnlineButtons : public QPushButton
{
    Q_OBJECT

public:
    explicit _cl_PLCOnlineButtons(QWidget *parent = nullptr);

    QPointer<QWidget> cl_oIzlenenCerceve; // the frame watched

signals:
    void cl_fFocusOuted();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace lumera
