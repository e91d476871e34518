#pragma once

#include <QPointF>
#include <QSizeF>

#include <cmath>

namespace lumera {

// The bound every stored position of a page item must keep. Pages the program
// makes stay far inside it (a page grows to its right-most item + 50 in x and
// to 125000 in y), while every conversion of a scene coordinate to whole
// screen pixels, band index rows or item geometry stays far from overflowing.
// A position read from a project, a bag or the clipboard outside it (or not a
// finite number) marks the record as damaged.
constexpr double cl_cScenePositionLimit = 1000000.0;

inline bool cl_fIsScenePosition(double value)
{
    return std::isfinite(value) && std::fabs(value) <= cl_cScenePositionLimit;
}

inline bool cl_fIsScenePoint(const QPointF &point)
{
    return cl_fIsScenePosition(point.x()) && cl_fIsScenePosition(point.y());
}

// A stored coordinate as drawing and export take it: one that is not a
// number reads as 0, and an infinite or far too large one is held to a bound
// well past every page yet inside the range of whole pixels, so no
// conversion to int ever overflows. Reading a bag and typing into it keep
// such values out in the first place (see cl_fIsScenePosition).
constexpr double cl_cSceneDrawLimit = 1.0e9;

inline double cl_fToScenePosition(double value)
{
    if (std::isnan(value))
        return 0.0;
    return std::fmax(-cl_cSceneDrawLimit, std::fmin(value, cl_cSceneDrawLimit));
}

// Sizes of page objects take the same bound.
inline bool cl_fIsSceneSize(const QSizeF &size)
{
    return cl_fIsScenePosition(size.width()) && cl_fIsScenePosition(size.height());
}

} // namespace lumera
