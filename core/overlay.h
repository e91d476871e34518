#pragma once

#include <QWidget>

namespace lumera {

// A widget that lies over its siblings on purpose (a window sliding out of
// a menu, a banner, a floating panel) says so with this property; the
// layout check of the tests leaves it out when it looks for siblings that
// overlap by mistake.
constexpr const char *cl_cOverlayProperty = "lumeraOverlay";

inline void cl_fMarkOverlay(QWidget *widget)
{
    widget->setProperty(cl_cOverlayProperty, true);
}

} // namespace lumera
