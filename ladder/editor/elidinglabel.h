#pragma once

#include <QLabel>

namespace lumera {

// A one-line label of a fixed-size frame (the PLC window's lines) that draws
// its text cut with "…" where the frame is too narrow for it, and then shows
// the whole text in its tooltip, so that a long outcome ("the program is in,
// its project copy is not") is still read whole. text() keeps the whole text;
// the text is always shown as it stands, never as markup.
class _cl_elidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _cl_elidingLabel(const QString &text, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as drawn at the label's present width.
    QString cl_fShownText() const;
    // What the label's tooltip shows: the whole text when it is cut, else
    // the label's own tooltip.
    QString cl_fShownToolTip() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumera
