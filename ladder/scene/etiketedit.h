#pragma once

#include <QTextEdit>

namespace lumera {

// The in-place editor of a rung label, carried on the page over the label it
// edits. Losing the focus closes it: the page then stores the text. It takes
// text only, a paste of markup too.
class _cl_EtiketEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit _cl_EtiketEdit(QWidget *parent = nullptr);

signals:
    void cl_fEditKapat();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace lumera
