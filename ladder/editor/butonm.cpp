/*
 * Turns a button's loss of focus into a signal, after base handling.
 */
#include "ladder/editor/butonm.h"

namespace lumera {

void _cl_Butonm::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    emit cl_fPushButonFocusOut();
}

} // namespace lumera
