#include "core/exactchoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace lumera {

namespace {

// The keys of the list of names offered under the field: Return with no
// name walked to closes the list and goes on to the field's owner as
// Return, which ends the entry with the name as typed.
class OfferedNames : public QObject
{
public:
    OfferedNames(QComboBox *combo, QObject *parent) : QObject(parent), cl_oCombo(combo) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *list = qobject_cast<QAbstractItemView *>(watched);
        if (!list || !cl_oCombo || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || list->currentIndex().isValid())
            return false;
        list->hide();
        QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(cl_oCombo, &again);
        return true;
    }

private:
    QPointer<QComboBox> cl_oCombo;
};

} // namespace

void _cl_exactChoice::cl_fInstall(QComboBox *combo)
{
    if (!combo || !combo->isEditable())
        return;
    // Return adds no item and looks nothing up: the field keeps its text.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    // The names that begin with what was typed, whatever their case, in a
    // list to walk to; the list follows the combo box's items.
    auto *completer = new QCompleter(combo->model(), combo);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionColumn(combo->modelColumn());
    combo->setCompleter(completer);
    completer->popup()->installEventFilter(new OfferedNames(combo, completer));
}

} // namespace lumera
