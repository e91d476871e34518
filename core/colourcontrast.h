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
    // The colour, or a darker (on a light ground) or lighter (on a dark
    // one) shade of its hue that stands out from the ground at least this
    // much; black or white where no shade does.
    static QColor cl_fStandingOut(const QColor &colour, const QColor &ground, double least);
    // Black or white, whichever stands out more from the ground: the ink of
    // a text written on a colour the user chose (at least 4.58:1 on any).
    static QColor cl_fInkOn(const QColor &ground);
    // The shade of the colour's hue nearest to it in lightness that stands
    // out from the first ground at least `least` and from the second at
    // least `leastFromSecond` (a mark between a field's face and the panel
    // around it); where none does, the shade that stands out most from the
    // weaker of the two.
    static QColor cl_fStandingOutFromBoth(const QColor &colour, const QColor &ground, double least,
                                          const QColor &second, double leastFromSecond);
};

} // namespace lumera
