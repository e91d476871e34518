#pragma once

#include "core/colourcontrast.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <utility>
#include <vector>

namespace lumera::test {

// The colour of the middle brightness among a picture's pixels in an area, a
// part of it left out: what a face shows most of, whatever is written or
// drawn on a smaller part of it.
inline QColor middleColour(const QImage &image, const QRect &whole, const QRect &leftOut = QRect())
{
    const QRect area = whole & image.rect();
    std::vector<std::pair<double, QRgb>> pixels;
    pixels.reserve(size_t(std::max(0, area.width())) * size_t(std::max(0, area.height())));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (leftOut.contains(x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            pixels.emplace_back(_cl_colourContrast::cl_fLuminance(QColor::fromRgb(pixel)), pixel);
        }
    }
    if (pixels.empty())
        return QColor();
    const auto middle = pixels.begin() + long(pixels.size() / 2);
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return QColor::fromRgb(middle->second);
}

// A text as it reads where it is drawn, measured on a picture of it: the
// face is the colour of the middle brightness in the area (what most of it
// shows), the ink the colour there that stands out from the face most (the
// glyphs' cores; their smoothed edges lie between the two).
struct RenderedText
{
    QColor ink;
    QColor face;
    double contrast = 1.0;
};

inline RenderedText renderedText(const QImage &image, const QRect &area)
{
    RenderedText text;
    text.face = middleColour(image, area);
    if (!text.face.isValid())
        return text;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            const double ratio = _cl_colourContrast::cl_fOf(pixel, text.face);
            if (ratio > text.contrast) {
                text.contrast = ratio;
                text.ink = pixel;
            }
        }
    }
    return text;
}

} // namespace lumera::test
