#pragma once

#include <QTabWidget>

namespace lumera {

// A tab widget whose pages begin below its tab bar whatever height the bar
// is given: Qt places the pages by the bar's size hint, which a fixed
// height set on the bar does not change, so a bar made taller than its tabs
// would lie over the top of every page.
class _cl_fittedTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit _cl_fittedTabWidget(QWidget *parent = nullptr);
};

} // namespace lumera
