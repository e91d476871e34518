#pragma once

#include <QPushButton>

namespace lumera {

// The back button of the paged command keyboard: it tells when it loses
// the focus, so the keyboard can close when the focus leaves it.
class _cl_Butonm : public QPushButton
{
    Q_OBJECT

public:
    explicit _cl_Butonm(QWidget *parent = nullptr) : QPushButton(parent) {}

signals:
    void cl_fPushButonFocusOut();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace lumera
