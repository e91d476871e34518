// The background of a page: the left rail and the rung numbers of a ladder
// page, the page fill and border of a web page, the panel frame and screen of
// an operator-panel page.
#include "core/objeproperties.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/panelscreen.h"

#include <QGraphicsView>
#include <QPainter>

#include <cmath>

namespace lumera {

namespace {

// Width of the pen for the rail; the rung numbers and their ticks are drawn with that same pen.
constexpr double kRailPen = 2.2;
// Baseline of the number 1. Number k + 1 stands at kFirstRungY + k * cl_cRowPitch, so the 1 is at
// y = 105 and the 2 one pitch lower.
constexpr double kFirstRungY = 105;
constexpr double kTickEnd = 35;
const QRectF kPanelFrame(25, 8, 278, 252);

// A one-unit solid pen with square caps, shared by the two kinds of web page that draw a border.
QPen borderPen(const QColor &colour)
{
    return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Paints by page type. The ladder branch works from the exposed rect and the scene height, while
// the web and panel branches need the page's property bag and draw nothing when there is none.
void _cl_layer::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->beginNativePainting();
    // Without a property bag this is an invalid size, which does no harm because the branches that
    // draw the page rectangle test the bag first.
    const QSizeF pageSize = cl_vPageProperties ? cl_vPageProperties->cl_fSize() : QSizeF();
    const QRectF page(QPointF(0, 0), pageSize);

    switch (cl_vPageType) {
    case PageMain:
    case PagePowerOn:
    case PageSubProgram: {
        const double height = sceneRect().height();
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        painter->setPen(QPen(Qt::black, kRailPen));
        painter->drawLine(QPointF(cl_cRailX, 0), QPointF(cl_cRailX, height));
        // Only the numbers of the exposed band are drawn; they are the ones
        // that a drawing of the whole height would put there.
        const int first = qMax(0, int(std::floor((rect.top() - kFirstRungY) / cl_cRowPitch)) - 1);
        // The start lies one row above the exposed band and never below 0. With rect.top() at 105
        // plus three pitches the floor gives 3 and first is 2, so drawing begins with the number
        // 3.
        for (int k = first; kFirstRungY + k * cl_cRowPitch < height; ++k) {
            const double y = kFirstRungY + k * cl_cRowPitch;
            // The loop runs one pitch past the band because text stands on its baseline: a number
            // whose baseline is just under the exposed area still reaches up into it.
            if (y > rect.bottom() + cl_cRowPitch)
                break;
            painter->drawText(QPointF(0, y), QString::number(k + 1));
            painter->drawLine(QPointF(cl_cRailX, y), QPointF(kTickEnd, y));
        }
        if (const QGraphicsView *view = cl_fFirstView()) {
            const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
            // The scene grows to the width of the first view and is never narrowed here. Once both
            // widths are equal the test fails, so repainting does not keep setting the rectangle.
            if (visible.width() > sceneRect().width()) {
                QRectF wider = sceneRect();
                wider.setWidth(visible.width());
                setSceneRect(wider);
            }
        }
        break;
    }
    case PageWeb:
        if (cl_vPageProperties) {
            cl_vCursor->hide();
            painter->setBrush(Qt::NoBrush);
            painter->setPen(Qt::NoPen);
            // Any fill type other than "Tam" leaves the brush empty, and the border below follows
            // the same rule with the pen.
            if (cl_vPageProperties->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam"))
                painter->setBrush(QBrush(cl_vPageProperties->cl_fGetColor(QStringLiteral("Doldurma_renk"))));
            if (cl_vPageProperties->cl_fGetText(QStringLiteral("Kenar_tip")) == QLatin1String("Tam"))
                painter->setPen(borderPen(cl_vPageProperties->cl_fGetColor(QStringLiteral("Kenar_renk"))));
            painter->drawRect(page);
        }
        break;
    case PagePanel:
    case PagePanelMain:
        if (cl_vPageProperties) {
            cl_vCursor->hide();
            painter->fillRect(kPanelFrame, QColor(QStringLiteral("#d6d5c5")));
            painter->setPen(Qt::NoPen);
            painter->setBrush(cl_vPageProperties->cl_fGetColor(QStringLiteral("Doldurma_renk")));
            painter->drawRect(cl_cPanelScreen);
            // Puts a visible pen back after the screen was drawn without an outline.
            painter->setPen(QPen(Qt::SolidLine));
        }
        break;
    case PageWebConfig:
        if (cl_vPageProperties) {
            painter->save();
            cl_vCursor->hide();
            painter->setBrush(QBrush(cl_vPageProperties->cl_fGetColor(QStringLiteral("Doldurma_renk"))));
            // Unlike PageWeb, fill and border are drawn here without asking for their types, and
            // save and restore keep both from leaking into later painting.
            painter->setPen(borderPen(cl_vPageProperties->cl_fGetColor(QStringLiteral("Kenar_renk"))));
            painter->drawRect(page);
            painter->restore();
        }
        break;
    default:
        break;
    }
    painter->endNativePainting();
}

} // namespace lumera
