#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace lumera {

// The colour the light widgets of a declaration grid row take: grey for a
// system operand's row, the selection colour for the focused row, else white.
inline void cl_fApplyRowLook(QWidget *widget, bool readOnly, bool selected, const QColor &selectedColour)
{
    QPalette palette = widget->palette();
    const QColor colour = readOnly ? QColor(Qt::gray) : (selected ? selectedColour : QColor(Qt::white));
    palette.setColor(QPalette::All, QPalette::Base, colour);
    widget->setPalette(palette);
}

} // namespace lumera
