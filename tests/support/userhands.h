#pragma once

// The mouse and the keyboard as a user's hands reach a window: events go
// through the window, so that they land on whatever lies under the pointer
// at that moment (an editor a first click opened, a list that popped up) and
// the application knows which button is held; keys go where the keyboard
// is, an open list first.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace lumera::test {

// Where the user's keys go: into an open list or menu first.
inline QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Types the text one key per character where the keyboard is, as a user's
// keyboard layout or character picker sends it: a character past ASCII
// (a Turkish letter, each code point of an emoji) comes as a key of its
// own that carries only its text. The program answers each key before the
// next comes, as it does a user's: what the platform says of a list the key
// opened (the offscreen platform makes it the active window) arrives while
// the list is up, not after the next key has closed it, when it would take
// the keys from the window for good.
inline void typeCharacters(const QString &text)
{
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (codePoint >= 0x20 && codePoint < 0x7f)
            QTest::keyClicks(keyTarget(), character);
        else
            QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_unknown, character, Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

// A text dragged from another window and let go over the widget's right end,
// as the window system hands a drag over.
inline void dropText(QWidget *widget, const QString &text)
{
    QMimeData dragged;
    dragged.setText(text);
    const QPoint at(widget->width() - 3, widget->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &drop);
}

// What an input method composes and commits in the widget that has the
// keyboard: with `composing`, a composition shown first (over the selection,
// which it takes the place of).
inline void commitText(const QString &text, bool composing)
{
    QWidget *owner = QApplication::focusWidget();
    if (composing) {
        QInputMethodEvent composition(QStringLiteral("x"), {});
        QApplication::sendEvent(owner, &composition);
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(owner, &commit);
}

// Waits until the combo box's list is up, and lets what the platform says
// of the list's window arrive while it is, as it does while a user reads the
// list (the offscreen platform makes a popup the active window; told after
// the popup has gone, that would take the keys from the window).
inline bool listOpen(QComboBox *combo)
{
    if (!QTest::qWaitFor([combo] { return combo->view()->isVisible(); }))
        return false;
    QCoreApplication::processEvents();
    return combo->view()->isVisible();
}

// Whether the view has opened another editor in the cell than `before`: a
// refused entry opens the cell again. The old editor may be gone by then and
// the new one made at its address, so a gone editor counts as another.
inline bool anotherEditorIn(QAbstractItemView *view, const QModelIndex &cell, const QPointer<QWidget> &before)
{
    QWidget *now = view->indexWidget(cell);
    return now && (before.isNull() || now != before.data());
}

// The point of a widget in its window's coordinates, and the window.
inline QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}
inline QPoint inWindow(QWidget *widget, const QPoint &pos)
{
    return widget->mapTo(widget->window(), pos);
}

// The two clicks of a double-click at pos of widget; the second press is
// held: the event loop runs with the button down, as between a user's press
// and release, until releaseHeld().
inline void doubleClickHolding(QWidget *widget, const QPoint &pos)
{
    QWindow *window = windowOf(widget);
    const QPoint at = inWindow(widget, pos);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    // QTest moves its clock past the double-click time after each release;
    // a user's second press comes within it.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mousePress(window, Qt::LeftButton, {}, at);
}

inline void releaseHeld(QWidget *widget, const QPoint &pos)
{
    QTest::mouseRelease(windowOf(widget), Qt::LeftButton, {}, inWindow(widget, pos));
}

// A right click on the widget as a user makes it: the context menu event
// the click brings. Returns the menu that opened, or null.
inline QMenu *openContextMenu(QWidget *widget, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible())
        return nullptr;
    // The menu stays up while the user reads it: what the platform says of
    // its window arrives meanwhile.
    QCoreApplication::processEvents();
    return menu;
}

// Clicks the menu's entry that reads text (its accelerator marks aside), as
// the user's click does: the menu closes and the entry acts. False when the
// menu has no such enabled entry.
inline bool clickMenuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) != text ||
            !action->isEnabled())
            continue;
        const QRect entry = menu->actionGeometry(action);
        QTest::mouseClick(menu, Qt::LeftButton, {}, entry.center());
        return true;
    }
    return false;
}

} // namespace lumera::test
