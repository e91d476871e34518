#include "core/fieldleaving.h"

#include "core/refusedmark.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace lumera {

namespace {

// A widget the user types an entry into (a line edit, the field of a spin
// box or an editable combo box).
bool isEntryField(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return true;
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    return combo && combo->isEditable();
}

} // namespace

bool _cl_fieldLeaving::cl_fLeave(QWidget *scope)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !scope || !(focus == scope || scope->isAncestorOf(focus)) || !isEntryField(focus))
        return false;
    // An entry refused already stands where it was typed and is named by
    // the save: left again, it would only be judged and said once more (a
    // cell's editor closed and opened again with it).
    if (_cl_refusedMark::cl_fIsMarked(focus))
        return false;
    const QPointer<QWidget> field(focus);
    focus->clearFocus();
    if (field && field->isVisible() && field->isEnabled() && !QApplication::focusWidget())
        field->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace lumera
