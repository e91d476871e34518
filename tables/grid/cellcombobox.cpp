#include "tables/grid/cellcombobox.h"

#include "core/exactchoice.h"
#include "core/inputrefusal.h"
#include "tables/grid/celleditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace lumera {

_cl_ComboBox::_cl_ComboBox(_cl_CellEditor *settings, bool editable, QWidget *parent)
    : QComboBox(parent), cl_oSettings(settings)
{
    setFrame(true);
    setEditable(editable);
    addItems(settings->cl_oItems);
    // A typed text keeps to the settings' longest text as a text cell's
    // does, and a character past it is said where it was typed.
    if (QLineEdit *edit = lineEdit()) {
        edit->setMaxLength(settings->cl_vMaxLength);
        _cl_inputRefusal::cl_fInstall(this);
    }
    // A name typed is taken as typed, or an item walked to in the list the
    // field offers; no slip lands on another name.
    if (editable)
        _cl_exactChoice::cl_fInstall(this);
    // The open list has the keyboard; the keys of the edit field go on to
    // the field (see eventFilter).
    view()->installEventFilter(this);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { cl_vPicked = true; });
}

bool _cl_ComboBox::cl_fChangedByUser() const
{
    return cl_vPicked || (lineEdit() && lineEdit()->isModified());
}

void _cl_ComboBox::cl_fSetCurrentText(const QString &text)
{
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

void _cl_ComboBox::showPopup()
{
    cl_vShowingList = true;
    QComboBox::showPopup();
    cl_vShowingList = false;
    // The list opens on the item the edit holds, not on whichever item
    // happens to be current. An edit that holds no item's text marks none:
    // Return in the list then takes what the field shows, not an item the
    // user never chose.
    if (isEditable()) {
        const int shown = findText(currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        view()->setCurrentIndex(shown >= 0 ? model()->index(shown, modelColumn(), rootModelIndex())
                                           : QModelIndex());
    }
}

bool _cl_ComboBox::cl_fListOpen() const
{
    return cl_vShowingList || view()->window()->isVisible();
}

void _cl_ComboBox::cl_fOpenListOnce()
{
    if (cl_vListOpened)
        return;
    cl_vListOpened = true;
    // The editor is not on screen yet when the view fills it. By the time it
    // is, the user may have typed: the list then stays shut over the text.
    QTimer::singleShot(0, this, [this] {
        // A list opened under a button still held (the second click of the
        // double-click that opened the cell) would take that button's release
        // as a click of its own and close, and the cell's editor with it: the
        // keys meant for the cell would then reach the table.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            cl_vListWaitsForRelease = true;
            qApp->installEventFilter(this);
            return;
        }
        cl_fShowListNow();
    });
}

void _cl_ComboBox::cl_fShowListNow()
{
    if (isVisible() && !(lineEdit() && lineEdit()->isModified()))
        showPopup();
}

bool _cl_ComboBox::cl_fKeyOfTheField(const QKeyEvent *key)
{
    static const QKeySequence::StandardKey fieldKeys[] = {QKeySequence::SelectAll,
                                                          QKeySequence::Paste,
                                                          QKeySequence::Cut,
                                                          QKeySequence::Copy,
                                                          QKeySequence::Undo,
                                                          QKeySequence::Redo,
                                                          QKeySequence::Delete,
                                                          QKeySequence::Backspace,
                                                          QKeySequence::DeleteStartOfWord,
                                                          QKeySequence::DeleteEndOfWord,
                                                          QKeySequence::DeleteEndOfLine,
                                                          QKeySequence::MoveToStartOfLine,
                                                          QKeySequence::MoveToEndOfLine,
                                                          QKeySequence::SelectStartOfLine,
                                                          QKeySequence::SelectEndOfLine,
                                                          QKeySequence::MoveToNextChar,
                                                          QKeySequence::MoveToPreviousChar,
                                                          QKeySequence::SelectNextChar,
                                                          QKeySequence::SelectPreviousChar,
                                                          QKeySequence::MoveToNextWord,
                                                          QKeySequence::MoveToPreviousWord,
                                                          QKeySequence::SelectNextWord,
                                                          QKeySequence::SelectPreviousWord};
    for (QKeySequence::StandardKey fieldKey : fieldKeys)
        if (key->matches(fieldKey))
            return true;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool _cl_ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (cl_vListWaitsForRelease && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
        cl_vListWaitsForRelease = false;
        qApp->removeEventFilter(this);
        // After the release has reached where it was going.
        QTimer::singleShot(0, this, &_cl_ComboBox::cl_fShowListNow);
        return false;
    }
    if (watched != view() || !isEditable() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QComboBox::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // The field shows what the cell will hold: Ctrl+A selects its text, a
    // paste goes into it and a character typed is typed there, as when the
    // list is shut. Return takes the item the user walked to, or with none
    // marked what the field shows. The arrows, Page keys and Escape stay the
    // list's.
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!(returnKey ? !view()->currentIndex().isValid() : cl_fKeyOfTheField(key)))
        return QComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // No shortcut of the window takes a key of the field.
        event->accept();
        return true;
    }
    hidePopup();
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(this, &again);
    return true;
}

} // namespace lumera
