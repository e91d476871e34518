#include "ladder/editor/editorbuton.h"

namespace lumera {

_cl_EditorButon::_cl_EditorButon(QWidget *parent) : _cl_elidingToolButton(parent)
{
    // A long command name (in English above all) shows whole on two lines.
    cl_fSetWraps(true);
    connect(this, &QToolButton::clicked, this, &_cl_EditorButon::cl_fButonClicked);
}

void _cl_EditorButon::cl_fButonClicked()
{
    emit cl_sigKomutClick(cl_vKomutIndex);
}

} // namespace lumera
