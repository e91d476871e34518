#include "core/darkfacepicture.h"

#include "core/colourcontrast.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumera {

// Named apart: the library compiles its sources a batch at a time.
namespace darkface {
namespace {

// A part stands out from a face at this contrast (as any graphic must).
constexpr double kStandsOut = 3.0;
// A lost part is drawn as light as running text needs to be: a picture drawn
// smaller than its size blends its thin lines with the face, and they must
// still stand out then.
constexpr double kLifted = 4.5;
// A lost pixel this close to one that stands out belongs to the rim of a
// part that shows (an outline around a light fill).
constexpr int kRim = 2;

enum Kind : unsigned char { Clear, Shows, Lost, Rim, Lift };

// The pixel as it shows on the face.
QColor over(QRgb pixel, const QColor &face)
{
    const double alpha = qAlpha(pixel) / 255.0;
    return QColor::fromRgbF(alpha * qRed(pixel) / 255.0 + (1 - alpha) * face.redF(),
                            alpha * qGreen(pixel) / 255.0 + (1 - alpha) * face.greenF(),
                            alpha * qBlue(pixel) / 255.0 + (1 - alpha) * face.blueF());
}

// The colour made lighter in its own hue until it stands out from the face.
QRgb lifted(QRgb pixel, const QColor &face)
{
    const QColor colour = QColor::fromRgb(pixel);
    qreal hue = 0;
    qreal saturation = 0;
    qreal lightness = 0;
    colour.getHslF(&hue, &saturation, &lightness);
    QColor light = colour;
    for (qreal step = lightness; step <= 1.0; step += 0.01) {
        light = QColor::fromHslF(hue, saturation, std::min<qreal>(step, 1.0));
        if (_cl_colourContrast::cl_fOf(light, face) >= kLifted)
            break;
    }
    return qRgba(light.red(), light.green(), light.blue(), qAlpha(pixel));
}

class Grid
{
public:
    Grid(int width, int height)
        : cl_vWidth(width), cl_vHeight(height), cl_vKinds(size_t(width) * size_t(height))
    {}

    // Outside the picture is clear.
    Kind at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= cl_vWidth || y >= cl_vHeight)
            return Clear;
        return cl_vKinds[index(x, y)];
    }
    void set(int x, int y, Kind kind) { cl_vKinds[index(x, y)] = kind; }
    bool near(int x, int y, Kind kind, int distance) const
    {
        for (int dy = -distance; dy <= distance; ++dy)
            for (int dx = -distance; dx <= distance; ++dx)
                if (at(x + dx, y + dy) == kind)
                    return true;
        return false;
    }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(cl_vWidth) + size_t(x); }

    int cl_vWidth;
    int cl_vHeight;
    std::vector<Kind> cl_vKinds;
};

} // namespace
} // namespace darkface

std::vector<QPoint> _cl_darkFacePicture::cl_fLostParts(const QImage &picture, const QColor &face)
{
    using namespace darkface;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    Grid grid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 128)
                grid.set(x, y, _cl_colourContrast::cl_fOf(over(pixel, face), face) >= kStandsOut ? Shows : Lost);
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (grid.at(x, y) == Lost && grid.near(x, y, Shows, kRim))
                grid.set(x, y, Rim);
    std::vector<QPoint> lost;
    std::vector<QPoint> part;
    std::vector<QPoint> stack;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (grid.at(x, y) != Lost)
                continue;
            part.clear();
            stack.assign(1, QPoint(x, y));
            grid.set(x, y, Rim);
            bool reachesClear = false;
            while (!stack.empty()) {
                const QPoint point = stack.back();
                stack.pop_back();
                part.push_back(point);
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = point + step;
                    const Kind kind = grid.at(next.x(), next.y());
                    if (kind == Clear) {
                        reachesClear = true;
                    } else if (kind == Lost) {
                        grid.set(next.x(), next.y(), Rim);
                        stack.push_back(next);
                    }
                }
            }
            if (reachesClear)
                lost.insert(lost.end(), part.begin(), part.end());
        }
    return lost;
}

QImage _cl_darkFacePicture::cl_fFor(const QImage &picture)
{
    using namespace darkface;
    if (picture.isNull())
        return picture;
    const QColor face = cl_fLightestFace();
    // A lost part that reaches the picture's clear surroundings takes away
    // from its outline: it is lifted whole.
    const std::vector<QPoint> lost = cl_fLostParts(picture, face);
    if (lost.empty())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    Grid grid(image.width(), image.height());
    for (const QPoint &point : lost)
        grid.set(point.x(), point.y(), Lift);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The soft edge of a lifted part goes with it.
            const bool edge = qAlpha(pixel) > 0 && qAlpha(pixel) < 128 && grid.near(x, y, Lift, 1);
            if (grid.at(x, y) == Lift || edge)
                image.setPixel(x, y, lifted(pixel, face));
        }
    return image;
}

} // namespace lumera
