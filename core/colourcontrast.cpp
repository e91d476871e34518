#include "core/colourcontrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumera {

namespace {

double linear(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A channel of a colour of eight bits a channel (each pixel of a picture, the
// colours of the style sheets) from a table made once: the dark faces judge
// every pixel of every command picture, and the power is most of that work.
double linearOf(quint16 component)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[i] = linear(double(i * 257) / 65535.0);
        return values;
    }();
    return component % 257 == 0 ? table[component / 257] : linear(component / 65535.0);
}

} // namespace

double _cl_colourContrast::cl_fLuminance(const QColor &colour)
{
    // Channels held in sixteen-bit steps (every colour but one of extended
    // range between them) are looked up; the others are reckoned.
    const QRgba64 rgb = colour.rgba64();
    if (rgb.red() / 65535.0 == colour.redF() && rgb.green() / 65535.0 == colour.greenF() &&
        rgb.blue() / 65535.0 == colour.blueF())
        return 0.2126 * linearOf(rgb.red()) + 0.7152 * linearOf(rgb.green()) + 0.0722 * linearOf(rgb.blue());
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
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

QColor _cl_colourContrast::cl_fInkOn(const QColor &ground)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return cl_fOf(black, ground) >= cl_fOf(white, ground) ? black : white;
}

QColor _cl_colourContrast::cl_fStandingOutFromBoth(const QColor &colour, const QColor &ground, double least,
                                                   const QColor &second, double leastFromSecond)
{
    const QColor hsl = colour.toHsl();
    const auto shade = [&hsl](int lightness) {
        return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
    };
    QColor best = colour;
    double bestWeaker = 0;
    // Outwards from the colour's own lightness, a step each way in turn.
    for (int distance = 0; distance <= 255; ++distance) {
        for (const int lightness : {hsl.lightness() - distance, hsl.lightness() + distance}) {
            if (lightness < 0 || lightness > 255)
                continue;
            const QColor candidate = shade(lightness);
            const double fromGround = cl_fOf(candidate, ground);
            const double fromSecond = cl_fOf(candidate, second);
            if (fromGround >= least && fromSecond >= leastFromSecond)
                return candidate;
            const double weaker = std::min(fromGround / least, fromSecond / leastFromSecond);
            if (weaker > bestWeaker) {
                bestWeaker = weaker;
                best = candidate;
            }
        }
    }
    return best;
}

} // namespace lumera
