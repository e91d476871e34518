/*
 * Stands in for the user in designer tests. A FakeDialogs object, handed to the designer by
 * makeDesigner, takes queued answers in order and records the questions. The mouse functions turn
 * scene points into events sent straight to the view's viewport, and handleCentre finds the scene
 * point to give them for grabbing an element's handle. Fixture files are read as commented hex
 * text and turned into bytes.
 */
#include "tests/hmi/hmitestsupport.h"

#include "core/globalenv.h"
#include "hmi/element.h"
#include "hmi/scenewidget.h"
#include "hmi/toolitem.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QMouseEvent>

namespace lumera::test {

QColor FakeDialogs::askColor(const QColor &initial)
{
    askedColors << initial;
    return colors.isEmpty() ? QColor() : colors.takeFirst();
}

QString FakeDialogs::askOpenFile(QWidget *, const QString &title, const QString &, const QString &filter)
{
    askedTitles << title;
    askedFilters << filter;
    return files.isEmpty() ? QString() : files.takeFirst();
}

void FakeDialogs::showMessage(QWidget *, const QString &, const QString &text)
{
    messages << text;
}

bool FakeDialogs::askApplyEdits(QWidget *)
{
    ++applyQuestions;
    // The emptiness test must come first, because takeFirst needs a list that is not empty.
    return !applyAnswers.isEmpty() && applyAnswers.takeFirst();
}

OperandFixture::OperandFixture() : manager(new _cl_operandManager(operandSlots)) {}

OperandFixture::~OperandFixture()
{
    // The slot array is a member, so it still exists while the manager built over it is destroyed.
    delete manager;
}

_cl_operandDataDeger *OperandFixture::declare(const QString &name, const QString &type)
{
    _cl_operandDataDeger *operand = manager->cl_fGetOrCreateOperand(name);
    operand->cl_vDataType = type;
    return operand;
}

SceneWidget *makeDesigner(_cl_operandManager *manager, FakeDialogs *dialogs, bool show)
{
    auto *designer = new SceneWidget(128, 160, 2.0f, manager, cl_oGlobalEnv->cl_fDataTypeRangeMap());
    designer->services().setDialogs(dialogs);
    designer->addScene(QStringLiteral("Ana Ekran"));
    if (show) {
        designer->show();
        if (!QTest::qWaitForWindowExposed(designer))
            qWarning("designer not exposed");
    }
    return designer;
}

namespace {

void sendMouse(SceneWidget *designer, QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QWidget *port = designer->view->viewport();
    // The viewport takes whole pixels, so the scene point is rounded to the nearest one here.
    const QPoint local = designer->view->mapFromScene(scenePoint);
    QMouseEvent event(type, local, port->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(port, &event);
}

} // namespace

void pressAt(SceneWidget *designer, const QPointF &scenePoint)
{
    sendMouse(designer, QEvent::MouseButtonPress, scenePoint, Qt::LeftButton, Qt::LeftButton);
}

void moveTo(SceneWidget *designer, const QPointF &scenePoint)
{
    // A move has no causing button, but the left one is reported as held, which makes this a drag
    // and not a hover.
    sendMouse(designer, QEvent::MouseMove, scenePoint, Qt::NoButton, Qt::LeftButton);
}

void releaseAt(SceneWidget *designer, const QPointF &scenePoint)
{
    // The held buttons describe the state after the event, so none is left on release.
    sendMouse(designer, QEvent::MouseButtonRelease, scenePoint, Qt::LeftButton, Qt::NoButton);
}

void clickAt(SceneWidget *designer, const QPointF &scenePoint)
{
    pressAt(designer, scenePoint);
    releaseAt(designer, scenePoint);
}

QPointF handleCentre(SceneWidget *designer, const Element *element, int outlinePoint)
{
    for (const ToolItem *handle : element->handles()) {
        if (handle->outlinePoint() != outlinePoint)
            continue;
        // The handle keeps its pixel size at every zoom: its centre lies half
        // its picture (in view pixels) from its scene position.
        const QPoint origin = designer->view->mapFromScene(handle->scenePos());
        // Adding in view pixels before mapping back keeps the offset right: at zoom 2.0 a handle
        // 16 pixels wide is offset by 8 pixels, which is 4 scene units.
        return designer->view->mapToScene(origin + handle->boundingRect().center().toPoint());
    }
    return QPointF();
}

QByteArray bytesFromHex(const QString &text)
{
    QString digits;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Comments are cut before the lines are joined, because fromHex skips other characters but
        // would take letters a to f in a comment as data. "0A 1b # ab" followed by "FF" gives
        // 0A1bFF, three bytes.
        const int comment = line.indexOf(QLatin1Char('#'));
        digits += (comment >= 0 ? line.left(comment) : line).simplified().remove(QLatin1Char(' '));
    }
    return QByteArray::fromHex(digits.toLatin1());
}

QByteArray fixtureBytes(const QString &relativePath)
{
    QFile file(fixturePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return bytesFromHex(QString::fromUtf8(file.readAll()));
}

QString dejaVuSansFile()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

} // namespace lumera::test
