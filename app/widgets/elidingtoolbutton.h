#pragma once

#include <QToolButton>

class QStyleOptionToolButton;

namespace lumera {

// A tool button that draws its text cut with "…" when the button is too
// narrow for it. text() keeps the whole text, and the tooltip the button
// shows then begins with the whole text (followed by its own tooltip, when
// that does not hold the text already). Its least width is that of its icon
// and a few letters, so that a layout may narrow it.
class _cl_elidingToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit _cl_elidingToolButton(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // A text too long for one line goes on in a second line, the button
    // growing to hold it; only what does not fit there either is cut.
    void cl_fSetWraps(bool wraps);
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The text as drawn at the button's present width.
    QString cl_fShownText() const;
    // What the button's tooltip shows.
    QString cl_fShownToolTip() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The width the style leaves the text in the option's rectangle.
    int cl_fTextRoom(const QStyleOptionToolButton &option) const;
    // The text as drawn in the option's rectangle.
    QString cl_fShownTextIn(const QStyleOptionToolButton &option) const;

    bool cl_vWraps = false;
};

} // namespace lumera
