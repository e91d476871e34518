#include "ladder/editor/widgetcombo.h"

#include "ladder/editor/widgetlineedit.h"

#include <QKeyEvent>

namespace lumera {

_cl_widgetCombo::_cl_widgetCombo(QWidget *parent) : QComboBox(parent)
{
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (!cl_vNextOnChoice)
            return;
        cl_vNextOnChoice = false;
        cl_fFocusLink(this, _cl_fieldLink::Next);
    });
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
    // The list announces its choice right after it has closed; a list
    // closed without one (Escape, a click beside it) keeps the user here.
    if (cl_vNextOnChoice)
        QMetaObject::invokeMethod(
            this, [this] { cl_vNextOnChoice = false; }, Qt::QueuedConnection);
}

void _cl_widgetCombo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        cl_fFocusLink(this, _cl_fieldLink::Up);
        return;
    case Qt::Key_Down:
        cl_fFocusLink(this, _cl_fieldLink::Down);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The next field takes the keyboard once the list has given its
        // choice: while it is open the keys go to the list, and an Escape
        // there must not leave the user on a field they never chose.
        cl_vNextOnChoice = true;
        showPopup();
        QComboBox::keyPressEvent(event);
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

void _cl_widgetCombo::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    cl_fPaintFocusMark(this);
}

} // namespace lumera
