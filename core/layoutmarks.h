#pragma once

#include <QVariant>
#include <QWidget>

#include <climits>

namespace lumera {

// Marks a widget sets on itself to say that what looks like a layout fault is
// meant, or what others must keep clear of; the layout check of the tests
// reads them, and so do widgets that place themselves clear of banners.

// The widget lies over its siblings on purpose (a window sliding out of a
// menu, a banner, a floating panel, a stacked page covering the one below).
constexpr const char *cl_cOverlayProperty = "lumeraOverlay";

inline void cl_fMarkOverlay(QWidget *widget)
{
    widget->setProperty(cl_cOverlayProperty, true);
}

// The widget lies under another that covers it whole (a page of a card
// under the page that slid in over it): it is not in sight though Qt counts
// it visible, and nothing that speaks of a place in it (a refusal's note)
// shows over what covers it.
constexpr const char *cl_cCoveredProperty = "lumeraCovered";

inline void cl_fMarkCovered(QWidget *widget, bool covered)
{
    widget->setProperty(cl_cCoveredProperty, covered);
}

// Whether the widget or a widget it lies in is covered so.
inline bool cl_fIsCovered(const QWidget *widget)
{
    for (const QWidget *up = widget; up; up = up->parentWidget())
        if (up->property(cl_cCoveredProperty).toBool())
            return true;
    return false;
}

// The widget shows its text cut with "…" where it does not fit, and then
// shows the whole text in its tooltip.
constexpr const char *cl_cElidesProperty = "lumeraElides";

inline void cl_fMarkElides(QWidget *widget)
{
    widget->setProperty(cl_cElidesProperty, true);
}

// A banner: a message that slides up from the bottom edge of its parent and
// rests along that edge, over whatever lies there, until it goes by itself.
constexpr const char *cl_cBannerProperty = "lumeraBanner";

inline void cl_fMarkBanner(QWidget *widget)
{
    widget->setProperty(cl_cBannerProperty, true);
}

// A question the user must answer with its buttons (it waits for them): no
// banner may lie over it, so it keeps clear of the band banners take.
constexpr const char *cl_cQuestionProperty = "lumeraQuestion";

inline void cl_fMarkQuestion(QWidget *widget)
{
    widget->setProperty(cl_cQuestionProperty, true);
}

// A list the user picks from where they work (the quick search's commands by
// the page's cursor, the command keyboard): no window of its own that floats
// over the window (a palette) may lie over it.
constexpr const char *cl_cPickListProperty = "lumeraPickList";

inline void cl_fMarkPickList(QWidget *widget)
{
    widget->setProperty(cl_cPickListProperty, true);
}

// The table is given the room to show each of its cells whole (the names
// and values of a settings grid): a cell cut or elided is a fault even where
// the user could widen its column or its tooltip holds the whole text.
constexpr const char *cl_cShowsCellsWholeProperty = "lumeraShowsCellsWhole";

inline void cl_fMarkShowsCellsWhole(QWidget *table)
{
    table->setProperty(cl_cShowsCellsWholeProperty, true);
}

// The top of the band along the bottom of the window that a banner of the
// window's takes when it comes, in the coordinates of `widget` (whether or not
// a banner shows now: it may come at any time); INT_MAX when the window has no
// banner.
inline int cl_fBannerBandTop(const QWidget *widget)
{
    int top = INT_MAX;
    for (const QWidget *banner : widget->window()->findChildren<QWidget *>()) {
        const QWidget *along = banner->parentWidget();
        if (!along || !banner->property(cl_cBannerProperty).toBool())
            continue;
        const QPoint edge = along->mapToGlobal(QPoint(0, along->height() - banner->height()));
        top = qMin(top, widget->mapFromGlobal(edge).y());
    }
    return top;
}

// The scroll area moves its content sideways by buttons of its own (no scroll
// bar shows): what lies beyond its edges is reached that way.
constexpr const char *cl_cScrollsProperty = "lumeraScrolls";

inline void cl_fMarkScrolls(QWidget *area)
{
    area->setProperty(cl_cScrollsProperty, true);
}

// The table is given the room to show all its rows at once: a row that
// needs scrolling to be seen is cut.
constexpr const char *cl_cShowsAllRowsProperty = "lumeraShowsAllRows";

inline void cl_fMarkShowsAllRows(QWidget *table)
{
    table->setProperty(cl_cShowsAllRowsProperty, true);
}

} // namespace lumera
