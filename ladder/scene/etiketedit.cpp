#include "ladder/scene/etiketedit.h"

namespace lumera {

_cl_EtiketEdit::_cl_EtiketEdit(QWidget *parent) : QTextEdit(parent) {}

void _cl_EtiketEdit::focusOutEvent(QFocusEvent *)
{
    emit cl_fEditKapat();
}

} // namespace lumera
