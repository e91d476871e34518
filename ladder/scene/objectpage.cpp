// The page objects of web and panel pages as items: their bag position kept in
// step with the item, the panel screen they stay on, the moves of the
// alignment buttons, resizing by the eight handles, and the metrics of the
// texts a panel screen shows in its own fonts.
#include "core/commanddef.h"
#include "core/objeproperties.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/panelscreen.h"

#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace lumera {

namespace {

// Side of a handle in view pixels. cl_fHitResizeHandle divides it by the view's scale, so at a
// scale of 2 a handle measures 5 units on the page and at 0.5 it measures 20.
constexpr double kHandleBase = 10;

const QString kPosX = QStringLiteral("Pozisyon_x");
const QString kPosY = QStringLiteral("Pozisyon_y");
const QString kWidth = QStringLiteral("Boyut_en");
const QString kHeight = QStringLiteral("Boyut_boy");
const QString kLock = QStringLiteral("Pozisyon_kilit");

// The tolerance is absolute and takes up only the last bits of rounding, as when an offset is
// added and subtracted again. It does not treat positions a visible fraction apart as equal.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-12;
}

// The panel's text sizes are told apart by the height of their font: 19, 24
// and 38 pixels where the panel fonts were drawn first. Other systems draw the
// same point sizes a few pixels taller or shorter; a height within 3 pixels
// of one of them counts as that size.
int panelHeightClass(int height)
{
    // 0 stands for no known size. The nearest size wins where two are in reach: 22 is 3 away from
    // 19 and 2 away from 24, so it counts as 24, while 21 stays with 19. A height of 30 is near
    // none and gives 0.
    int best = 0;
    for (int known : {19, 24, 38}) {
        if (std::abs(height - known) <= 3 &&
            (best == 0 || std::abs(height - known) < std::abs(height - best)))
            best = known;
    }
    return best;
}

// Handles are numbered row by row: 1 to 3 along the top, 4 and 5 at the left and right, 6 to 8
// along the bottom. A corner therefore answers to two of these four tests, and a drag on it runs
// two blocks of cl_fPageObjectMove.
bool isTopHandle(int h)
{
    return h == 1 || h == 2 || h == 3;
}
bool isBottomHandle(int h)
{
    return h == 6 || h == 7 || h == 8;
}
bool isLeftHandle(int h)
{
    return h == 1 || h == 4 || h == 6;
}
bool isRightHandle(int h)
{
    return h == 3 || h == 5 || h == 8;
}

} // namespace

// ---- The bag and the item -------------------------------------------------------------

void _cl_object::cl_fAnnounceBagChange()
{
    // The property grid answers an announcement with the bag's edit signal;
    // that answer is the object's own change coming back and is not taken.
    cl_vOwnBagChange = true;
    // The flag covers only an answer that arrives before the emit returns. Over a queued
    // connection the answer would come after the flag is cleared, and cl_fPropertyDegisti would
    // run in full.
    emit cl_vProperties->cl_sObjedenDegisti();
    cl_vOwnBagChange = false;
}

// Takes the position in the bag's own coordinates: page coordinates for a scada object, distances
// from the top left of cl_cPanelScreen for a panel object. Callers convert before they call.
void _cl_object::cl_fWriteBagPosition(double x, double y)
{
    const QPointF before = cl_vProperties->cl_fPos();
    cl_vProperties->cl_fSetReal(kPosX, x);
    cl_vProperties->cl_fSetReal(kPosY, y);
    // The position is read back from the bag and compared, so writing the place it already holds
    // announces nothing.
    if (cl_vProperties->cl_fPos() != before)
        cl_fAnnounceBagChange();
}

void _cl_object::cl_fWriteBagSize(double width, double height)
{
    const QSizeF before = cl_vProperties->cl_fSize();
    // Sizes are stored as whole numbers, rounded down: a drag to 57.8 stores 57, and a further
    // move to 57.9 changes nothing and returns early.
    const QSizeF after(std::floor(width), std::floor(height));
    if (after == before)
        return;
    // Qt needs this call before the geometry changes, so it stands ahead of the two writes.
    prepareGeometryChange();
    cl_vProperties->cl_fSetReal(kWidth, after.width());
    cl_vProperties->cl_fSetReal(kHeight, after.height());
    if (_cl_layerHost *host = cl_vLayer->cl_fHost())
        host->cl_fDegisikikOldu();
    cl_fAnnounceBagChange();
}

void _cl_object::cl_fPropertyDegisti()
{
    // Leaves at once when the bag has been released or when the change is the object's own,
    // announced by cl_fAnnounceBagChange.
    if (!cl_vProperties || cl_vOwnBagChange)
        return;
    if (_cl_layerHost *host = cl_vLayer->cl_fHost())
        host->cl_fDegisikikOldu();
    // The size may have changed as well.
    prepareGeometryChange();
    const bool panel = cl_fIsPanelObject() && !cl_fIsFixedPageObject();
    if (panel) {
        // The bag counts from the panel screen's corner and the item from the page's, so the
        // corner is added here and subtracted again whenever the bag is written.
        setPos(cl_vProperties->cl_fPos() + cl_cPanelScreen.topLeft());
        cl_fClampToPanel();
        // A position the screen does not hold was pulled inside as the item
        // took it; the bag (and the grid showing it) says where it stands.
        const QPointF held = pos() - cl_cPanelScreen.topLeft();
        if (!near(cl_vProperties->cl_fPos().x(), held.x()) || !near(cl_vProperties->cl_fPos().y(), held.y()))
            cl_fWriteBagPosition(held.x(), held.y());
    } else if (cl_fIsScadaObject()) {
        setPos(cl_vProperties->cl_fPos());
    }
    // A bag without the lock property counts as unlocked; the property is looked up before its
    // value is read.
    cl_vPositionLock = cl_vProperties->cl_fProperty(kLock) && cl_vProperties->cl_fGetBool(kLock);
    // During a drag on a handle the flag belongs to cl_fPageObjectMove. Setting it here would let
    // the item move while it is being resized.
    if (cl_vPressHandle == 0)
        setFlag(ItemIsMovable, !cl_vPositionLock);
    update();
}

// Hands the bag to the caller, who owns it from then on. The connection is cut first, so later
// changes to the bag no longer reach this object, which is left with a null cl_vProperties.
std::unique_ptr<_cl_ObjeProperties> _cl_object::cl_fReleaseProperties()
{
    std::unique_ptr<_cl_ObjeProperties> bag(cl_vProperties);
    if (bag)
        disconnect(bag.get(), nullptr, this, nullptr);
    cl_vProperties = nullptr;
    return bag;
}

void _cl_object::cl_fTakeBackProperties(std::unique_ptr<_cl_ObjeProperties> bag)
{
    // The bag is taken only in exchange for one the item still holds. In the other cases the item
    // stays as it is, and a bag passed in is destroyed with its unique_ptr.
    if (!bag || !cl_vProperties)
        return;
    prepareGeometryChange();
    delete cl_vProperties;
    cl_vProperties = bag.release();
    // The connection has to be made anew, as cl_fReleaseProperties cuts it when a bag is handed
    // out.
    connect(cl_vProperties, &_cl_ObjeProperties::cl_sDegerDegisti, this, &_cl_object::cl_fPropertyDegisti);
    // The old path was built from the bag just deleted. The next painting fills it again in
    // cl_fPaintPageObject.
    cl_oHitPath = QPainterPath();
    setZValue(cl_vProperties->cl_vBagInt2);
    cl_vPositionLock = cl_vProperties->cl_fProperty(kLock) && cl_vProperties->cl_fGetBool(kLock);
    setFlag(ItemIsMovable, !cl_vPositionLock);
    // The place it is brought back to is the one it went from: the bag says
    // so again.
    cl_fRecordPosition();
}

void _cl_object::cl_fClampToPanel()
{
    if (!cl_fIsPanelObject() || !cl_vProperties)
        return;
    const QSizeF size = cl_vProperties->cl_fSize();
    const QPointF inside = cl_fInsidePanelScreen(pos().x(), pos().y(), size);
    // An item already inside is neither moved nor written, so clamping it causes no announcement.
    if (!near(inside.x(), pos().x()) || !near(inside.y(), pos().y())) {
        setPos(inside);
        cl_fWriteBagPosition(inside.x() - cl_cPanelScreen.left(), inside.y() - cl_cPanelScreen.top());
    }
}

// ---- Moves of the alignment buttons --------------------------------------------------

double _cl_object::cl_fCenterX() const
{
    // Half the bag's width is added to the item's left edge. Without a bag the width counts as 0
    // and the centre is the position itself.
    return x() + (cl_vProperties ? cl_vProperties->cl_fSize().width() / 2 : 0);
}

double _cl_object::cl_fCenterY() const
{
    return y() + (cl_vProperties ? cl_vProperties->cl_fSize().height() / 2 : 0);
}

void _cl_object::cl_fSetX(double x)
{
    // The item moves before the bag is written. For a panel object the bag then takes pos(), where
    // the item really stands, rather than the x asked for.
    setPos(x, y());
    if (!cl_vProperties)
        return;
    if (cl_fIsScadaObject())
        cl_fWriteBagPosition(x, cl_vProperties->cl_fPos().y());
    else if (cl_fIsPanelObject())
        cl_fWriteBagPosition(pos().x() - cl_cPanelScreen.left(), cl_vProperties->cl_fPos().y());
}

void _cl_object::cl_fSetY(double y)
{
    setPos(x(), y);
    if (!cl_vProperties)
        return;
    if (cl_fIsScadaObject())
        cl_fWriteBagPosition(cl_vProperties->cl_fPos().x(), y);
    else if (cl_fIsPanelObject())
        cl_fWriteBagPosition(cl_vProperties->cl_fPos().x(), pos().y() - cl_cPanelScreen.top());
}

void _cl_object::cl_fSetCenterX(double x)
{
    // The reverse of cl_fCenterX: a centre of 100 for an object 40 wide puts its left edge at 80.
    cl_fSetX(x - (cl_vProperties ? cl_vProperties->cl_fSize().width() / 2 : 0));
}

void _cl_object::cl_fSetCenterY(double y)
{
    cl_fSetY(y - (cl_vProperties ? cl_vProperties->cl_fSize().height() / 2 : 0));
}

void _cl_object::cl_fCenterOnPageX()
{
    if (!cl_vProperties || !scene() || (cl_fIsPanelObject() && cl_fIsFixedPageObject()))
        return;
    const double w = std::trunc(scene()->sceneRect().width());
    // Whole units only, cut towards zero: an object 100 wide on a page 801 wide goes to 350, not
    // 350.5. One wider than the page gets a negative position, as 151 on 100 gives -25.
    const double x = std::trunc((w - cl_vProperties->cl_fSize().width()) / 2);
    if (cl_fIsScadaObject()) {
        cl_fWriteBagPosition(x, cl_vProperties->cl_fPos().y());
        setPos(x, y());
    } else if (cl_fIsPanelObject()) {
        cl_fWriteBagPosition(x, cl_vProperties->cl_fPos().y());
        setPos(x + cl_cPanelScreen.left(), y());
    }
}

void _cl_object::cl_fCenterOnPageY()
{
    if (!cl_vProperties || !scene() || (cl_fIsPanelObject() && cl_fIsFixedPageObject()))
        return;
    const double h = std::trunc(scene()->sceneRect().height());
    const double y = std::trunc((h - cl_vProperties->cl_fSize().height()) / 2);
    if (cl_fIsScadaObject()) {
        cl_fWriteBagPosition(cl_vProperties->cl_fPos().x(), y);
        setPos(x(), y);
    } else if (cl_fIsPanelObject()) {
        cl_fWriteBagPosition(cl_vProperties->cl_fPos().x(), y);
        setPos(x(), y + cl_cPanelScreen.top());
    }
}

void _cl_object::cl_fSetSizeFromRect(const QRect &rect)
{
    if (!cl_vProperties)
        return;
    const QSizeF before = cl_vProperties->cl_fSize();
    // cl_fPaintPageObject calls this at each painting of a panel text. Without this test every
    // painting would announce a change, and a repaint in answer would never come to rest.
    if (near(before.width(), rect.width()) && near(before.height(), rect.height()))
        return;
    // Called while the object is painted: the grid hears of it afterwards.
    prepareGeometryChange();
    cl_vProperties->cl_fSetReal(kWidth, rect.width());
    cl_vProperties->cl_fSetReal(kHeight, rect.height());
    // With this as the context the call is dropped if the object is destroyed first. The bag may
    // have been released in the meantime, so it is tested again.
    QTimer::singleShot(0, this, [this] {
        if (cl_vProperties)
            cl_fAnnounceBagChange();
    });
}

// ---- Handles ----------------------------------------------------------------------

QRectF _cl_object::cl_fHandleRect(int handle, double side) const
{
    // The handles lie just outside the object, touching it: as far past its
    // right and bottom edges as past its left and top ones, the middle ones
    // halfway along their edge. Measured in handle sides, they keep to the
    // object at every zoom (a side is 10 pixels on the screen).
    const QSizeF size = cl_vProperties ? cl_vProperties->cl_fSize() : QSizeF();
    const double w = size.width();
    const double h = size.height();
    // For an object of 100 by 40 and a side of 10, handle 1 starts at (-10, -10), handle 2 at (45,
    // -10), handle 5 at (100, 15) and handle 8 at (100, 40).
    const double left = -side;
    const double middleX = (w - side) / 2;
    const double right = w;
    const double top = -side;
    const double middleY = (h - side) / 2;
    const double bottom = h;
    QPointF corner;
    switch (handle) {
    case 1:
        corner = QPointF(left, top);
        break;
    case 2:
        corner = QPointF(middleX, top);
        break;
    case 3:
        corner = QPointF(right, top);
        break;
    case 4:
        corner = QPointF(left, middleY);
        break;
    case 5:
        corner = QPointF(right, middleY);
        break;
    case 6:
        corner = QPointF(left, bottom);
        break;
    case 7:
        corner = QPointF(middleX, bottom);
        break;
    case 8:
        corner = QPointF(right, bottom);
        break;
    default:
        // A number outside 1 to 8 gives a null rectangle, which contains no point.
        return QRectF();
    }
    return QRectF(corner, QSizeF(side, side));
}

int _cl_object::cl_fHitResizeHandle(const QPointF &point)
{
    // While a handle is held, the answer and the handle size stay as they were at the press, even
    // if the mouse leaves the handle.
    if (cl_vPressHandle != 0)
        return cl_vHoverHandle;
    cl_vHoverHandle = 0;
    const _cl_layerHost *host = cl_vLayer->cl_fHost();
    const double scale = host ? host->cl_fViewTransform().m11() : 1;
    cl_vHandleSize = kHandleBase / (scale > 0 ? scale : 1);
    // The first match wins. On an object narrower than a handle, the middle handles overlap the
    // corner ones, and the lower number is taken.
    for (int handle = 1; handle <= 8; ++handle) {
        const QPointF tested = handle == 1 ? QPointF(point.toPoint()) : point;
        if (cl_fHandleRect(handle, cl_vHandleSize).contains(tested)) {
            cl_vHoverHandle = handle;
            break;
        }
    }
    return cl_vHoverHandle;
}

// Resizes from the held handle. It returns false when the drag would leave no width or height, and
// that step is then not applied; with a corner handle the vertical step may already have been.
bool _cl_object::cl_fPageObjectMove(QGraphicsSceneMouseEvent *event)
{
    // The flag changes only when a handle is taken or let go. While one is held the item must not
    // be movable, or Qt would drag it along with the resizing.
    if (cl_vPressHandle != cl_vPrevPressHandle) {
        setFlag(ItemIsMovable, cl_vPressHandle == 0 && !cl_vPositionLock);
        cl_vPrevPressHandle = cl_vPressHandle;
    }
    if (cl_vPositionLock || cl_vPressHandle == 0)
        return true;

    const int handle = cl_vPressHandle;
    // Measured from the mouse back to the press point, so moving left or up is positive: pressed
    // at 100 and now at 90 gives 10. Left and top handles add this to the size, right and bottom
    // ones subtract it.
    double dx = cl_vPressPoint.x() - event->scenePos().x();
    double dy = cl_vPressPoint.y() - event->scenePos().y();
    // Size and position as they were at the press. Each event is worked out from them afresh, so
    // the rounding in cl_fWriteBagSize does not add up over a drag.
    const double W = cl_vPressSize.width();
    const double H = cl_vPressSize.height();
    const double X = cl_vPressPos.x();
    const double Y = cl_vPressPos.y();
    const bool bounded = cl_fIsPanelObject() && !cl_fIsFixedPageObject();
    // The lock makes the object square: the dragged side is copied to the other one, whatever
    // their ratio was.
    const bool aspect = cl_vCommandDef->cl_vAspectLock == 1;
    // Carries the result between the blocks: for a corner, the height set by the top or bottom
    // block is written again along with the new width.
    QSizeF size = cl_vProperties->cl_fSize();

    if (isTopHandle(handle)) {
        double height = H + dy;
        // The top edge can rise only as far as the screen's own. An object 50 high starting 30
        // below it grows to 80 at most, and dy is cut to 30 so that the position stays in step
        // with the height.
        if (bounded && dy > Y - cl_cPanelScreen.top()) {
            dy = Y - cl_cPanelScreen.top();
            height = H + dy;
        }
        if (height <= 0)
            return false;
        size.setHeight(height);
        if (aspect)
            size.setWidth(height);
        cl_fWriteBagSize(size.width(), size.height());
        setPos(X, Y - dy);
    }
    if (isBottomHandle(handle)) {
        double height = H - dy;
        if (bounded) {
            height = qMin(height, cl_cPanelScreen.bottom() - y());
            // The width will equal this height, so the room to the right limits it too.
            if (aspect)
                height = qMin(height, cl_cPanelScreen.right() - x());
        }
        if (height <= 0)
            return false;
        size.setHeight(height);
        if (aspect)
            size.setWidth(height);
        cl_fWriteBagSize(size.width(), size.height());
    }
    if (isLeftHandle(handle)) {
        double width = W + dx;
        if (bounded && dx > X - cl_cPanelScreen.left()) {
            dx = X - cl_cPanelScreen.left();
            width = W + dx;
        }
        if (bounded && aspect)
            width = qMin(width, cl_cPanelScreen.bottom() - y());
        if (width <= 0)
            return false;
        size.setWidth(width);
        if (aspect)
            size.setHeight(width);
        cl_fWriteBagSize(size.width(), size.height());
        // Uses the current y, not the one at the press, because for handle 1 the top block has
        // just moved it.
        setPos(X - dx, y());
    }
    if (isRightHandle(handle)) {
        double width = W - dx;
        if (bounded) {
            width = qMin(width, cl_cPanelScreen.right() - x());
            if (aspect)
                width = qMin(width, cl_cPanelScreen.bottom() - y());
        }
        if (width <= 0)
            return false;
        size.setWidth(width);
        if (aspect)
            size.setHeight(width);
        // The left edge and the top stay: only a top handle moved the top.
        cl_fWriteBagSize(size.width(), size.height());
    }
    return true;
}

// ---- Texts of panel screens ---------------------------------------------------------

bool _cl_object::cl_fPanelFonts() const
{
    const _cl_layerHost *host = cl_vLayer ? cl_vLayer->cl_fHost() : nullptr;
    return host && host->cl_fPanelTextMode() >= 1;
}

// Gives the box of a panel text, from which the page object takes its size and its outline. The
// width is measured from the font; the height is a fixed number for each font kind or height
// class.
QRect _cl_object::cl_fPanelTextRect(const QString &text) const
{
    if (!cl_vProperties)
        return QRect();
    const bool pixel = cl_fPanelFonts();
    // The mode is stored in the bag before its font is asked for, so the bag holds the present
    // mode at that moment.
    cl_vProperties->cl_vPixelFonts = pixel;
    const QString kind = cl_vProperties->cl_fProperty(QStringLiteral("Font_tip"))
                             ? cl_vProperties->cl_fGetValue(QStringLiteral("Font_tip"))
                             : QString();
    const QFontMetrics m(cl_vProperties->cl_fGetFixedFont(QStringLiteral("Font_tip")));
    const int width = m.horizontalAdvance(text);
    if (kind == QLatin1String("Font1") && pixel)
        return QRect(0, 0, width, 18);
    if (kind == QLatin1String("Font2") && pixel)
        return QRect(0, 0, width, 26);
    switch (panelHeightClass(m.height())) {
    case 19:
        // A text measured 57 wide in this class gets a box of 56 by 21.
        return QRect(0, 0, width - 1, 21);
    case 24:
        return QRect(0, 0, width - 2, 28);
    case 38:
        return QRect(0, 0, width - 2, 40);
    default:
        return QRect(0, 0, width, 8);
    }
}

// Despite its name this is used as the baseline: cl_fPaintPageObject draws the text at this
// distance below the top of the box. The cases must match those of cl_fPanelTextRect, since 16
// belongs to a box 21 high, 22 to one of 28 and 32 to one of 40.
int _cl_object::cl_fPanelLineHeight() const
{
    if (!cl_vProperties)
        return 0;
    const bool pixel = cl_fPanelFonts();
    cl_vProperties->cl_vPixelFonts = pixel;
    const QString kind = cl_vProperties->cl_fProperty(QStringLiteral("Font_tip"))
                             ? cl_vProperties->cl_fGetValue(QStringLiteral("Font_tip"))
                             : QString();
    if (kind == QLatin1String("Font1") && pixel)
        return 15;
    if (kind == QLatin1String("Font2") && pixel)
        return 20;
    switch (panelHeightClass(
        QFontMetrics(cl_vProperties->cl_fGetFixedFont(QStringLiteral("Font_tip"))).height())) {
    case 19:
        return 16;
    case 24:
        return 22;
    case 38:
        return 32;
    default:
        return 7;
    }
}

} // namespace lumera
