#pragma once

#include "core/commandlibrary.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "tests/support/scenehost/basiclayerhost.h"
#include "ladder/scene/layer.h"

#include <QByteArray>
#include <QEvent>
#include <QGraphicsView>
#include <QVector>

#include <memory>

namespace lumera::test {

// One project for the scene tests: the fixture command library (its pictures
// drawn into the test's data folder), an operand manager and a page host.
class SceneProject
{
public:
    SceneProject();
    ~SceneProject();

    // A new page of the given type with its default scene rectangle.
    std::unique_ptr<_cl_layer> newLayer(int pageType = _cl_layer::PageMain);
    // An operand of a type (created when missing).
    _cl_operandDataDeger *operand(const QString &name, const QString &type = QStringLiteral("Bit"));

    QVector<_cl_operandDataDeger *> cl_vSlotArray;
    _cl_commandLibrary cl_vLibrary;
    _cl_operandManager *cl_vOperands = nullptr;
    std::unique_ptr<_cl_basicLayerHost> cl_vHost;
};

// The page record of a layer, as the project file writes it.
QByteArray recordOf(_cl_layer &layer, bool byName = false);
// Reads a record into a layer; the stream must end with it.
double readRecord(_cl_layer &layer, const QByteArray &bytes, bool importing = false, bool byName = false);
// The page record after a paint (empty wires remove themselves), with the two
// counters that only ever grow written as 0: the project's item counter and
// the page's note of the last connector made. Undo restores everything else.
QByteArray pageBytes(_cl_layer &layer, _cl_basicLayerHost &host);
// Paints the whole page once, as a view would (empty wires remove themselves).
void paintPage(_cl_layer &layer);
// Lets every running move animation reach its end at once.
void finishAnimations(_cl_layer &layer);

// An offscreen view on a page, shown at scale 1, that sends keys and mouse
// events the way a user's view does. Qt 5's test mouse moves carry no pressed
// button, so drags are sent as hand-built events.
class PageView
{
public:
    explicit PageView(_cl_layer &layer, const QSize &size = QSize(700, 600));

    QGraphicsView *view() { return &cl_vView; }
    QWidget *viewport() { return cl_vView.viewport(); }
    QPoint at(const QPointF &scenePoint) const { return cl_vView.mapFromScene(scenePoint); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keys(const QString &text);
    // A key pressed and let go while the modifiers stay held.
    void keyHeld(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void releaseCtrl();
    void press(const QPointF &scenePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const QPointF &scenePoint, Qt::MouseButtons buttons = Qt::LeftButton);
    void release(const QPointF &scenePoint);
    void click(const QPointF &scenePoint);
    void doubleClick(const QPointF &scenePoint);
    // A left-button drag from one scene point to another in a few steps.
    void drag(const QPointF &from, const QPointF &to);
    // A move without buttons, which the scene hands out as hover events.
    void hover(const QPointF &scenePoint) { move(scenePoint, Qt::NoButton); }

private:
    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QGraphicsView cl_vView;
};

} // namespace lumera::test
