/*
 * Measures in rendered pictures how clearly a mark can be seen, as contrast ratios where 1 stands
 * for no difference and 21 for the most there can be. For an indicator it steps inwards from the
 * four sides and compares each pixel with the panel colour. For the keyboard it compares two
 * pictures of the same place pixel by pixel, so both must have the same size. Middle values keep a
 * few odd pixels from deciding, and where sides are compared the weakest one gives the result.
 */
#include "tests/support/indicatorcontrast.h"

#include "core/colourcontrast.h"
#include "tests/support/middlecolour.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <vector>

namespace lumera::test {

double indicatorEdgeContrast(const QImage &screen, const QRect &indicator, const QColor &panel)
{
    // Clipping keeps every pixel read below inside the picture. What is left may be under 3 pixels
    // either way, or empty for a mark off the screen; that yields 21, the value that can't fail a
    // minimum.
    const QRect mark = indicator & screen.rect();
    if (mark.width() < 3 || mark.height() < 3)
        return 21.0;
    const QPoint middle = mark.center();
    // A third rounded up, but at least two pixels: a mark 13 wide is entered 5 pixels deep, one 3
    // wide 2 deep.
    const int across = std::max(2, (mark.width() + 2) / 3);
    const int down = std::max(2, (mark.height() + 2) / 3);
    // The best ratio on the way in is kept, so a pale outline around a strong fill still counts as
    // strong.
    const auto strongest = [&screen, &panel](QPoint at, QPoint step, int steps) {
        double best = 1.0;
        for (int i = 0; i < steps; ++i, at += step)
            best = std::max(best, _cl_colourContrast::cl_fOf(QColor::fromRgb(screen.pixel(at)), panel));
        return best;
    };
    return std::min({strongest(QPoint(mark.left(), middle.y()), QPoint(1, 0), across),
                     strongest(QPoint(mark.right(), middle.y()), QPoint(-1, 0), across),
                     strongest(QPoint(middle.x(), mark.top()), QPoint(0, 1), down),
                     strongest(QPoint(middle.x(), mark.bottom()), QPoint(0, -1), down)});
}

double keyboardMarkContrast(const QImage &without, const QImage &with)
{
    // Two null pictures have equal sizes too, hence the second test.
    if (without.size() != with.size() || without.isNull())
        return 1.0;
    std::vector<double> changed;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb before = without.pixel(x, y);
            const QRgb after = with.pixel(x, y);
            if (before != after)
                changed.push_back(
                    _cl_colourContrast::cl_fOf(QColor::fromRgb(before), QColor::fromRgb(after)));
        }
    }
    // At 100 x 30, at least 260 pixels have to change. The limit is 4 or more for a picture that
    // isn't null, so the list can't be empty where its middle is read.
    const size_t line = size_t(2 * (with.width() + with.height()));
    if (changed.size() < line)
        return 1.0;
    // Only the middle value is put in its place, without a full sort. With an even count it is the
    // upper of the two: 2, 3, 5, 8 gives 5.
    const auto middle = changed.begin() + long(changed.size() / 2);
    std::nth_element(changed.begin(), middle, changed.end());
    return *middle;
}

namespace {

// Takes a copy because finding the middle reorders the list. An empty list gives 21, so a side
// lying wholly outside the picture can't become the weakest.
double middleOf(std::vector<double> values)
{
    if (values.empty())
        return 21.0;
    const auto middle = values.begin() + long(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

KeyboardEdge keyboardEdgeContrast(const QImage &without, const QImage &with, const QRect &field)
{
    KeyboardEdge weakest;
    // Starts at the ceiling so that a side below 21 replaces it; if none is, `side` stays empty.
    // Unusable input returns the struct's defaults instead, 1 and 1, which reads as no mark.
    weakest.change = weakest.against = 21.0;
    if (without.size() != with.size() || without.isNull() || field.width() < 8 || field.height() < 8)
        return KeyboardEdge();
    const QRect pictured = with.rect();
    const auto colour = [](const QImage &image, QPoint at) { return QColor::fromRgb(image.pixel(at)); };
    // The field's face as it shows without the keyboard: what most of its
    // inside is, whatever is written on it.
    const QColor face = middleColour(without, field.adjusted(4, 4, -4, -4));
    struct Side
    {
        const char *name;
        QPoint edge;   // the field's outermost pixel where the side begins
        QPoint along;  // one step along the side
        QPoint inward; // one step into the field
        int length;
    };
    const std::array<Side, 4> sides{{
        {"top", field.topLeft(), QPoint(1, 0), QPoint(0, 1), field.width()},
        {"bottom", field.bottomLeft(), QPoint(1, 0), QPoint(0, -1), field.width()},
        {"left", field.topLeft(), QPoint(0, 1), QPoint(1, 0), field.height()},
        {"right", field.topRight(), QPoint(0, 1), QPoint(-1, 0), field.height()},
    }};
    for (const Side &side : sides) {
        std::vector<double> changes;
        std::vector<double> againsts;
        // The middle of the side: its corners may be rounded or cut by a
        // neighbour's edge.
        for (int step = side.length / 5; step < side.length - side.length / 5; ++step) {
            // For a side of 100 pixels the steps run from 20 to 79.
            const QPoint base = side.edge + side.along * step;
            double change = 1.0;
            QPoint mark;
            bool found = false;
            for (int depth = 0; depth <= 2; ++depth) {
                const QPoint at = base + side.inward * depth;
                if (!pictured.contains(at))
                    continue;
                const double ratio = _cl_colourContrast::cl_fOf(colour(without, at), colour(with, at));
                // The first pixel inside the picture is taken even at a ratio of 1, so an
                // unchanged side is recorded as 1 and not left out. On a tie the outer pixel
                // stays.
                if (ratio > change || !found) {
                    change = ratio;
                    mark = at;
                    found = true;
                }
            }
            if (!found)
                continue;
            // What surrounds the mark: the first pixel out from it, and the
            // first in, that the keyboard left as it was (the panel, the
            // field's own edge or face); the field's face where the mark
            // reaches further in than the band.
            const QColor drawn = colour(with, mark);
            double against = 21.0;
            bool inside = false;
            // First outwards, then inwards, at most 4 pixels each way. With a mark two pixels
            // thick found at depth 0, the first step in still meets the mark and the second meets
            // its neighbour. A ratio under 1.1 between the states counts as unchanged.
            for (const int direction : {-1, 1}) {
                for (int step = 1; step <= 4; ++step) {
                    const QPoint at = mark + side.inward * (direction * step);
                    if (!pictured.contains(at))
                        break;
                    if (_cl_colourContrast::cl_fOf(colour(without, at), colour(with, at)) < 1.1) {
                        against = std::min(against, _cl_colourContrast::cl_fOf(drawn, colour(with, at)));
                        inside = inside || direction > 0;
                        break;
                    }
                }
            }
            if (!inside)
                against = std::min(against, _cl_colourContrast::cl_fOf(drawn, face));
            changes.push_back(change);
            againsts.push_back(against);
        }
        const double change = middleOf(changes);
        const double against = middleOf(againsts);
        // A side is ranked by the lower of its two values: 5 and 2 is weaker than 3 and 3. Equal
        // sides keep the one met first.
        if (std::min(change, against) < std::min(weakest.change, weakest.against)) {
            weakest.change = change;
            weakest.against = against;
            weakest.side = QString::fromLatin1(side.name);
        }
    }
    return weakest;
}

} // namespace lumera::test
