#pragma once

#include <QPushButton>

namespace lumera {

// The Ok button of the operand entry pop-up: narrow, but never narrower than
// its text with the style's padding, and it never takes the focus, so
// pressing it does not close the form for losing the focus.
class _cl_Buton : public QPushButton
{
    Q_OBJECT

public:
    explicit _cl_Buton(const QString &text, QWidget *parent = nullptr);

    // Lets the button grow to what its text needs under the present style.
    void cl_fFitText();

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace lumera
