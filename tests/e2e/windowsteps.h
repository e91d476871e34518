#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QAbstractButton;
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

// Clicks a visible button and lets the slides it starts end.
void clickButton(QAbstractButton *button);

// The side-menu button whose text (line breaks aside) is the one given.
QToolButton *sideButton(_cl_frmTaban *menu, const QString &text);

// The editor's toolbar button with the tooltip given.
QToolButton *toolButton(_cl_editor *editor, const QString &tooltip);

// Keys typed one by one into whatever has the focus, as a user types them.
void typeKeys(const QString &text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The objects of a ladder page in item order.
QList<_cl_object *> objectsOf(const _cl_layer *page);

} // namespace lumera::test
