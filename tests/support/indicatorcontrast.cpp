#include "tests/support/indicatorcontrast.h"

#include "core/colourcontrast.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace lumera::test {

double indicatorEdgeContrast(const QImage &screen, const QRect &indicator, const QColor &panel)
{
    const QRect mark = indicator & screen.rect();
    if (mark.width() < 3 || mark.height() < 3)
        return 21.0;
    const QPoint middle = mark.center();
    const int across = std::max(2, (mark.width() + 2) / 3);
    const int down = std::max(2, (mark.height() + 2) / 3);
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
    const size_t line = size_t(2 * (with.width() + with.height()));
    if (changed.size() < line)
        return 1.0;
    const auto middle = changed.begin() + long(changed.size() / 2);
    std::nth_element(changed.begin(), middle, changed.end());
    return *middle;
}

} // namespace lumera::test
