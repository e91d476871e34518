#pragma once

#include <QVariant>
#include <QWidget>

namespace lumera {

// Marks a widget sets on itself to say that what looks like a layout fault is
// meant; the layout check of the tests reads them.

// The widget lies over its siblings on purpose (a window sliding out of a
// menu, a banner, a floating panel, a stacked page covering the one below).
constexpr const char *cl_cOverlayProperty = "lumeraOverlay";

inline void cl_fMarkOverlay(QWidget *widget)
{
    widget->setProperty(cl_cOverlayProperty, true);
}

// The widget shows its text cut with "…" where it does not fit, and then
// shows the whole text in its tooltip.
constexpr const char *cl_cElidesProperty = "lumeraElides";

inline void cl_fMarkElides(QWidget *widget)
{
    widget->setProperty(cl_cElidesProperty, true);
}

} // namespace lumera
