#pragma once

#include <QToolButton>

namespace lumera {

// A tool button that draws its text cut with "…" when the button is too
// narrow for it; text() keeps the whole text, and the button's owner puts
// the whole text in the tooltip as well.
class _cl_elidingToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit _cl_elidingToolButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumera
