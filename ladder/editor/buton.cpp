#include "ladder/editor/buton.h"

#include "core/globalenv.h"

namespace lumera {

_cl_Buton::_cl_Buton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMaximumWidth(int(cl_oGlobalEnv->cl_fScaleX(9)));
}

} // namespace lumera
