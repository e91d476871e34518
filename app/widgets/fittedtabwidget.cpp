#include "app/widgets/fittedtabwidget.h"

#include <QTabBar>

#include <algorithm>

namespace lumera {

namespace {

// A tab bar whose size hint keeps within the least and most size it was
// given, so that the tab widget lays its pages out beside the bar as shown.
class FittedTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

    QSize sizeHint() const override { return fitted(QTabBar::sizeHint()); }
    QSize minimumSizeHint() const override { return fitted(QTabBar::minimumSizeHint()); }

private:
    QSize fitted(QSize hint) const
    {
        hint.setHeight(std::clamp(hint.height(), minimumHeight(), std::max(minimumHeight(), maximumHeight())));
        hint.setWidth(std::clamp(hint.width(), minimumWidth(), std::max(minimumWidth(), maximumWidth())));
        return hint;
    }
};

} // namespace

_cl_fittedTabWidget::_cl_fittedTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new FittedTabBar(this));
}

} // namespace lumera
