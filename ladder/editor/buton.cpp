#include "ladder/editor/buton.h"

#include "core/globalenv.h"

#include <QEvent>

namespace lumera {

_cl_Buton::_cl_Buton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
    cl_fFitText();
}

void _cl_Buton::cl_fFitText()
{
    setMaximumWidth(qMax(int(cl_oGlobalEnv->cl_fScaleX(9)), sizeHint().width()));
}

void _cl_Buton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // The form's style sheet gives the button its padding and font.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        cl_fFitText();
}

} // namespace lumera
