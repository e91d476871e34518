#include "tables/grid/texteditor.h"

#include "core/inputrefusal.h"
#include "tables/grid/celleditor.h"

namespace lumera {

_cl_TextEditor::_cl_TextEditor(_cl_CellEditor *settings, QWidget *parent)
    : QLineEdit(parent), cl_oSettings(settings)
{
    setFrame(true);
    setMaxLength(settings->cl_vMaxLength);
    _cl_inputRefusal::cl_fInstall(this);
    if (settings->cl_vPasswordEcho)
        setEchoMode(QLineEdit::Password);
}

QString _cl_TextEditor::cl_fValue() const
{
    return text().left(cl_oSettings->cl_vMaxLength);
}

} // namespace lumera
