#include "core/exactchoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace lumera {

namespace {

// The keys of the list of names offered under the field. Return takes the
// name walked to; with none walked to it closes the list and goes on to the
// field's owner as Return, which ends the entry with the name as typed. The
// arrows, the page keys, Escape and Tab are the list's; any other key goes
// to the field's owner as the user's key, past the watches that judge what
// comes into the field (the list itself would hand it to the field past
// them).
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
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            break;
        default: {
            QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                            ushort(key->count()));
            QCoreApplication::sendEvent(cl_oCombo, &again);
            return true;
        }
        }
        const QModelIndex walkedTo = list->currentIndex();
        list->hide();
        if (walkedTo.isValid()) {
            _cl_exactChoice::cl_fTake(cl_oCombo, walkedTo.data().toString());
            return true;
        }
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
    QLineEdit *field = combo && combo->isEditable() ? combo->lineEdit() : nullptr;
    if (!field)
        return;
    // Return adds no item and looks nothing up: the field keeps its text.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    // The field itself gets no completer. The combo box looks the text up
    // when the entry ends by the rule of its field's completer: one that
    // ignores case would take "Tag18" for "tag18" typed.
    combo->setCompleter(nullptr);
    // The names that begin with what was typed, whatever their case, in a
    // list to walk to; the list follows the combo box's items.
    auto *completer = new QCompleter(combo->model(), combo);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionColumn(combo->modelColumn());
    completer->setWidget(field);
    completer->popup()->installEventFilter(new OfferedNames(combo, completer));
    QPointer<QCompleter> offered(completer);
    QObject::connect(field, &QLineEdit::textEdited, completer, [offered, field](const QString &text) {
        if (!offered)
            return;
        if (text.isEmpty() || field->isReadOnly()) {
            offered->popup()->hide();
            return;
        }
        offered->setCompletionPrefix(text);
        offered->complete();
    });
    // Walking the list shows the name walked to in the field; a click on a
    // name takes it.
    QObject::connect(completer, QOverload<const QString &>::of(&QCompleter::highlighted), field,
                     [field](const QString &name) { field->setText(name); });
    QPointer<QComboBox> owner(combo);
    QObject::connect(completer, QOverload<const QString &>::of(&QCompleter::activated), combo,
                     [owner](const QString &name) { _cl_exactChoice::cl_fTake(owner, name); });
}

void _cl_exactChoice::cl_fTake(QComboBox *combo, const QString &name)
{
    if (!combo || !combo->lineEdit())
        return;
    // The item of exactly that name, as the user walked to it.
    const int item = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        combo->setCurrentIndex(item);
    combo->lineEdit()->setText(name);
    // Chosen by the user, as a name typed would be.
    combo->lineEdit()->setModified(true);
}

} // namespace lumera
