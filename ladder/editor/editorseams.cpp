// Slots and operations of the editor whose work belongs to other parts of the
// program: the toolbar, the PLC control frame and the windows call them
// already. Each part replaces its bodies here with its own (and moves them to
// its own file); until then they only say in the debug output that nothing
// was done.
#include "ladder/editor/editor.h"

#include <QDebug>

namespace lumera {

namespace {

void notYet(const char *what)
{
    qDebug().noquote() << QStringLiteral("_cl_editor:") << QString::fromLatin1(what)
                       << QStringLiteral("is not part of this build yet");
}

} // namespace

// ---- The electrical drawings' printing fills these. ----------------------------------------

void _cl_editor::pdfelektrikbuttoncliked(bool)
{
    notYet("pdfelektrikbuttoncliked");
}

void _cl_editor::printerelektrikbuttonclikeed(bool)
{
    notYet("printerelektrikbuttonclikeed");
}

} // namespace lumera
