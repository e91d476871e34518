#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QAbstractButton;
class QTabBar;
class QToolButton;

namespace lumera {
class _cl_editor;
class _cl_frmTaban;
class _cl_layer;
class _cl_object;
} // namespace lumera

// The steps a user takes in the main window, shared by the walks through it:
// clicks on the side menu and the editor's toolbar, keys typed into whatever
// has the focus, and the slides of menus and panels run to their ends so that
// a step sees the window as it stands afterwards.
namespace lumera::test {

// Runs the slides of the side menus, toolbars, panels and cards to their ends
// (an ended slide may start the next one, or delete what it moved).
void finishSlides();

// Runs the slides to their ends as finishSlides() does; true once none is
// left running (for a wait: a slide that ends may start another).
bool slidesEnded();

// Clicks a visible button and lets the slides it starts end.
void clickButton(QAbstractButton *button);

// A Turkish text of the program as a window may show it: itself, or its
// English (a two-line side button's lines translated each by itself).
QStringList shownAs(const QString &text);

// The side-menu button whose text (line breaks aside) is the one given, in
// the window's language.
QToolButton *sideButton(_cl_frmTaban *menu, const QString &text);

// The editor's toolbar button with the tooltip given, in the window's language.
QToolButton *toolButton(_cl_editor *editor, const QString &tooltip);

// The close cross of a tab of a tab bar (on whichever side the style puts it).
QAbstractButton *tabCloseButton(QTabBar *bar, int tab);

// Keys typed one by one into whatever has the focus, as a user types them.
void typeKeys(const QString &text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The page chosen in the editor's project tree, which slides out under the
// toolbar's page button; the tree slides back.
void choosePage(_cl_editor *editor, const QString &name);

// The objects of a ladder page in item order.
QList<_cl_object *> objectsOf(const _cl_layer *page);

// A project made by the program's editor, as a new project is: its CPU, and
// on the main page a contact on the first input driving a coil on the first
// output; with webPage, also a web page with a gauge, a value display, a
// text and a device status on it, and a value display of the library's own
// size naming a device and an address, whose name is returned there; with
// cProgram, a C program, whose name is returned there. It takes the texts of
// the language installed while it is made. Returns whether the file was
// written.
bool makeProject(const QString &path, const QString &cpu, QString *webPage = nullptr,
                 QString *cProgram = nullptr);

} // namespace lumera::test
