#include "app/kybpixelfontfilter.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace lumera {

KybPixelFontFilter::KybPixelFontFilter(QObject *parent) : QObject(parent) {}

int cl_fPointToPixel(double pointSize)
{
    return int(std::round(pointSize * 96.0 / 72.0));
}

bool KybPixelFontFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Polish || type == QEvent::FontChange) && watched && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        QFont font = widget->font();
        // Only a size set on this very widget: a font a child inherits also
        // carries the size bit in its resolve mask, so the widget's own
        // "font was set" attribute tells the two apart.
        if (font.pointSizeF() > 0 && (font.resolve() & QFont::SizeResolved) &&
            widget->testAttribute(Qt::WA_SetFont)) {
            const int px = cl_fPointToPixel(font.pointSizeF());
            const double done = widget->property("kybPxFontPt").toDouble();
            if (done != font.pointSizeF()) {
                widget->setProperty("kybPxFontPt", font.pointSizeF());
                font.setPixelSize(px);
                widget->setFont(font);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumera
