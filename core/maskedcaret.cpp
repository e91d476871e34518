#include "core/maskedcaret.h"

#include "core/inputrefusal.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace lumera {

namespace {

// What a field of that mask shows while nothing is entered; masks are few,
// so each is worked out once.
QString emptyShown(const QString &mask)
{
    static QHash<QString, QString> shown;
    auto it = shown.find(mask);
    if (it == shown.end()) {
        QLineEdit blank;
        blank.setInputMask(mask);
        it = shown.insert(mask, blank.displayText());
    }
    return it.value();
}

} // namespace

void _cl_maskedCaret::cl_fInstall(QLineEdit *edit)
{
    if (!edit || edit->findChild<_cl_maskedCaret *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    edit->installEventFilter(new _cl_maskedCaret(edit));
    _cl_inputRefusal::cl_fInstall(edit);
}

int _cl_maskedCaret::cl_fFirstFreePlace(const QLineEdit *edit)
{
    const QString shown = edit->displayText();
    const QString empty = emptyShown(edit->inputMask());
    int free = 0;
    for (int i = 0; i < shown.size() && i < empty.size(); ++i)
        if (shown.at(i) != empty.at(i))
            free = i + 1;
    return free;
}

bool _cl_maskedCaret::eventFilter(QObject *watched, QEvent *event)
{
    // The line edit places the caret on the press; it is moved once the
    // button is let go, so that a drag still selects.
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || edit->inputMask().isEmpty() || edit->hasSelectedText())
        return false;
    const int free = cl_fFirstFreePlace(edit);
    if (edit->cursorPosition() > free)
        edit->setCursorPosition(free);
    return false;
}

} // namespace lumera
