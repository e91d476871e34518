#include "tables/grid/texteditor.h"

#include "core/inputrefusal.h"
#include "tables/grid/celleditor.h"

namespace lumera {

_cl_TextEditor::_cl_TextEditor(_cl_CellEditor *settings, QWidget *parent)
    : QLineEdit(parent), cl_oSettings(settings)
{
    setFrame(true);
    if (settings->cl_vLengthInCharacters)
        _cl_inputRefusal::cl_fBoundInCharacters(this, settings->cl_vMaxLength);
    else
        setMaxLength(settings->cl_vMaxLength);
    _cl_inputRefusal::cl_fInstall(this);
    if (settings->cl_vPasswordEcho)
        setEchoMode(QLineEdit::Password);
}

void _cl_TextEditor::cl_fSetStoredText(const QString &text)
{
    // A stored text longer than the cell takes (an earlier version's, an
    // import's) is shown whole: the field would cut it unsaid, through a
    // character of two halves, and a Return would store what is left. It
    // can be shortened; nothing more goes in.
    if (!cl_oSettings->cl_vLengthInCharacters)
        setMaxLength(qMax(cl_oSettings->cl_vMaxLength, int(text.size())));
    else if (text.size() > maxLength())
        setMaxLength(text.size());
    setText(text);
}

QString _cl_TextEditor::cl_fValue() const
{
    return text();
}

} // namespace lumera
