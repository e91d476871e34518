#include "ladder/scene/etiketedit.h"

namespace lumera {

_cl_EtiketEdit::_cl_EtiketEdit(QWidget *parent) : QTextEdit(parent)
{
    // A label is plain text: what another program offers as markup (a web
    // page's words, naming pictures and style files by their paths) is
    // pasted as its text, and nothing it names is opened.
    setAcceptRichText(false);
}

void _cl_EtiketEdit::focusOutEvent(QFocusEvent *)
{
    emit cl_fEditKapat();
}

} // namespace lumera
