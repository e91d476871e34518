/*
 * Builds a small project for scene tests and drives its pages as a user would. SceneProject sets
 * up the pictures, the operand slots, the command library and the host that the pages from
 * newLayer() work with. The free functions turn a page into bytes and back, or settle it first by
 * painting it or ending its animations, so that two states can be compared. PageView shows a page
 * and turns scene points into viewport events, its mouse gestures all passing through mouse(). A
 * project must outlive its pages, and a page the view shown on it.
 */
#include "tests/ladder/scene/scenefixture.h"

#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "ladder/scene/object.h"
#include "tests/support/testenvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTest>

namespace lumera::test {

namespace {

void writePicture(const QString &path, int width, int height)
{
    // QImage::save() creates no folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.save(path);
}

} // namespace

// The slots are filled with null before the operand manager receives their raw address. The vector
// must not be resized after that, or the manager would point at freed memory.
SceneProject::SceneProject() : cl_vSlotArray(cl_vOperandSlotCount, nullptr)
{
    // The pictures are written first, so that they are in place by the time the command library is
    // read.
    const QString pictures = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/tr/commandimages/");
    writePicture(pictures + QStringLiteral("kontak.png"), 68, 58);
    writePicture(pictures + QStringLiteral("bobin.png"), 68, 58);

    cl_vOperands = new _cl_operandManager(cl_vSlotArray.data());
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = fixturePath(QStringLiteral("ladder/scene/clib_scene.xml"));
    reader.cl_fKomutKutuphanesiAyarOku();
    reader.cl_fKomutKutuphanesiOku(cl_vOperands, 13, nullptr);
    cl_vHost = std::make_unique<_cl_basicLayerHost>(&cl_vLibrary, cl_vOperands);
}

SceneProject::~SceneProject()
{
    // The host was built on the operand manager, so it goes first. Left to the member's own
    // destruction, it would outlive the manager deleted in this body.
    cl_vHost.reset();
    delete cl_vOperands;
}

std::unique_ptr<_cl_layer> SceneProject::newLayer(int pageType)
{
    // The layer keeps working with the project's operand manager and host, so the caller, who owns
    // it, has to let it go before the project.
    auto layer =
        std::make_unique<_cl_layer>(cl_vOperands, cl_vHost.get(), _cl_layer::cl_fDefaultSceneRect(pageType));
    layer->cl_vPageType = pageType;
    layer->cl_vName = QStringLiteral("Sayfa");
    return layer;
}

_cl_operandDataDeger *SceneProject::operand(const QString &name, const QString &type)
{
    _cl_operandDataDeger *record = cl_vOperands->cl_fGetOrCreateOperand(name);
    // The type is set on an existing record too: asking again for a name without a type turns that
    // operand back into a Bit.
    record->cl_vDataType = type;
    return record;
}

QByteArray recordOf(_cl_layer &layer, bool byName)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    layer.cl_fLayerYaz(out, byName);
    return bytes;
}

double readRecord(_cl_layer &layer, const QByteArray &bytes, bool importing, bool byName)
{
    QDataStream in(bytes);
    const double edge = layer.cl_fLayerOku(in, importing, byName);
    // Bytes left over only give a warning; the edge read is returned either way, so a test sees
    // the mismatch in its output and not as a failure.
    if (!in.atEnd())
        qWarning("the page record was not read to its end");
    return edge;
}

QByteArray pageBytes(_cl_layer &layer, _cl_basicLayerHost &host)
{
    // Painting comes first because it can remove empty wires, which would otherwise still be in
    // the record.
    paintPage(layer);
    const int counter = host.cl_vItemCounter;
    const int lastConnector = layer.cl_vConnectorCounter;
    // Zeroed only while the record is written and put back afterwards, so taking a snapshot does
    // not disturb the numbering of later items. The host passed in has to be the one the layer
    // uses.
    host.cl_vItemCounter = 0;
    layer.cl_vConnectorCounter = 0;
    const QByteArray bytes = recordOf(layer);
    host.cl_vItemCounter = counter;
    layer.cl_vConnectorCounter = lastConnector;
    return bytes;
}

void paintPage(_cl_layer &layer)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // render() scales the whole scene into the image, so 200 by 200 is enough to reach each item
    // whatever the size of the page.
    layer.render(&painter);
    painter.end();
    // Objects given to deleteLater() while painting are deleted here and now, and not at some
    // later return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void finishAnimations(_cl_layer &layer)
{
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
        _cl_object *object = layer.cl_fObject(i);
        // Setting the time to the full duration ends the animation at its target within the call;
        // empty slots and objects at rest are skipped.
        if (object && object->cl_oMoveAnimation)
            object->cl_oMoveAnimation->setCurrentTime(object->cl_oMoveAnimation->duration());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PageView::PageView(_cl_layer &layer, const QSize &size) : cl_vView(&layer)
{
    cl_vView.resize(size);
    // Qt centres a scene smaller than its view; aligned to the top left, with the scroll bars at
    // 0, the page starts in the view's corner.
    cl_vView.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cl_vView.show();
    if (!QTest::qWaitForWindowExposed(&cl_vView))
        qWarning("the page view was not shown");
    cl_vView.verticalScrollBar()->setValue(0);
    cl_vView.horizontalScrollBar()->setValue(0);
}

void PageView::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&cl_vView, key, modifiers);
}

void PageView::keys(const QString &text)
{
    QTest::keyClicks(&cl_vView, text);
}

void PageView::keyHeld(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent by hand because QTest::keyClick() with a modifier also presses and releases the
    // modifier key itself, which would end the hold. releaseCtrl() ends it when the test wants
    // that.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&cl_vView, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&cl_vView, &release);
}

void PageView::releaseCtrl()
{
    QTest::keyRelease(&cl_vView, Qt::Key_Control);
}

void PageView::mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPointF local = at(scenePoint);
    // The position is given both in the viewport and on the screen, as a real event has it; the
    // scene point was rounded to a whole pixel on the way.
    QMouseEvent event(type, local, local, viewport()->mapToGlobal(local.toPoint()), button, buttons,
                      modifiers);
    QApplication::sendEvent(viewport(), &event);
}

void PageView::press(const QPointF &scenePoint, Qt::KeyboardModifiers modifiers)
{
    mouse(QEvent::MouseButtonPress, scenePoint, Qt::LeftButton, Qt::LeftButton, modifiers);
}

void PageView::move(const QPointF &scenePoint, Qt::MouseButtons buttons)
{
    // A move names no button as its cause; the buttons held travel in the second value, and with
    // none held it is a hover.
    mouse(QEvent::MouseMove, scenePoint, Qt::NoButton, buttons);
}

void PageView::release(const QPointF &scenePoint)
{
    mouse(QEvent::MouseButtonRelease, scenePoint, Qt::LeftButton, Qt::NoButton);
}

void PageView::click(const QPointF &scenePoint)
{
    press(scenePoint);
    release(scenePoint);
}

void PageView::doubleClick(const QPointF &scenePoint)
{
    // Press, release, double click, release is the order in which Qt delivers a real double click.
    click(scenePoint);
    mouse(QEvent::MouseButtonDblClick, scenePoint, Qt::LeftButton, Qt::LeftButton);
    release(scenePoint);
}

void PageView::drag(const QPointF &from, const QPointF &to)
{
    // The hover lets the item under the pointer notice it before the press, as it would with a
    // real mouse.
    hover(from);
    press(from);
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i)
        move(from + (to - from) * i / steps);
    release(to);
}

} // namespace lumera::test
