#include "ladder/editor/editorbuton.h"

namespace lumera {

_cl_EditorButon::_cl_EditorButon(QWidget *parent) : _cl_elidingToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &_cl_EditorButon::cl_fButonClicked);
}

void _cl_EditorButon::cl_fButonClicked()
{
    emit cl_sigKomutClick(cl_vKomutIndex);
}

} // namespace lumera
