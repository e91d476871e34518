#include "ladder/editor/widgetcombo.h"

#include "ladder/editor/widgetlineedit.h"

#include <QKeyEvent>

namespace lumera {

_cl_widgetCombo::_cl_widgetCombo(QWidget *parent) : QComboBox(parent)
{
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

void _cl_widgetCombo::showPopup()
{
    cl_vListOpen = true;
    QComboBox::showPopup();
}

void _cl_widgetCombo::hidePopup()
{
    QComboBox::hidePopup();
    cl_vListOpen = false;
}

void _cl_widgetCombo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        cl_fFocusLink(cl_vUp);
        return;
    case Qt::Key_Down:
        cl_fFocusLink(cl_vDown);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showPopup();
        QComboBox::keyPressEvent(event);
        cl_fFocusLink(cl_vNext);
        return;
    case Qt::Key_Escape:
        // Escape leaves the pop-up (its form decides), it opens nothing.
        QComboBox::keyPressEvent(event);
        return;
    default:
        showPopup();
        QComboBox::keyPressEvent(event);
        return;
    }
}

void _cl_widgetCombo::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    emit cl_fComboFocusOut();
}

} // namespace lumera
