#pragma once

#include <QColor>

namespace lumera {

// How far two colours stand apart as the web's accessibility guidelines
// reckon it: text reads at 4.5:1, a picture's parts show at 3:1.
class _cl_colourContrast
{
public:
    // The relative brightness of a colour: 0 for black, 1 for white.
    static double cl_fLuminance(const QColor &colour);
    // 1 for equal colours, 21 for black on white.
    static double cl_fOf(const QColor &a, const QColor &b);
};

} // namespace lumera
