#pragma once

#include <QPushButton>

namespace lumera {

// The Ok button of the operand entry pop-up: narrow, and it never takes the
// focus, so pressing it does not close the form for losing the focus.
class _cl_Buton : public QPushButton
{
    Q_OBJECT

public:
    explicit _cl_Buton(const QString &text, QWidget *parent = nullptr);
};

} // namespace lumera
