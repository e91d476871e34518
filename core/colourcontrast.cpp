#include "core/colourcontrast.h"

#include <algorithm>
#include <cmath>

namespace lumera {

double _cl_colourContrast::cl_fLuminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double _cl_colourContrast::cl_fOf(const QColor &a, const QColor &b)
{
    const double la = cl_fLuminance(a);
    const double lb = cl_fLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor _cl_colourContrast::cl_fStandingOut(const QColor &colour, const QColor &ground, double least)
{
    if (cl_fOf(colour, ground) >= least)
        return colour;
    // Towards the end of the scale that has more room from the ground.
    const bool darker = cl_fOf(QColor(Qt::black), ground) >= cl_fOf(QColor(Qt::white), ground);
    const QColor hsl = colour.toHsl();
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += darker ? -3 : 3) {
        const QColor shade =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
        if (cl_fOf(shade, ground) >= least)
            return shade;
    }
    return QColor(darker ? Qt::black : Qt::white);
}

} // namespace lumera
