#pragma once

#include <QCheckBox>

namespace lumera {

// A tick box of the operand entry pop-up (retentive, Modbus address): Up,
// Down and Return go to its neighbour fields; it shows when it has the
// keyboard.
class _cl_widgetCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit _cl_widgetCheckBox(const QString &text, QWidget *parent = nullptr) : QCheckBox(text, parent) {}

    QWidget *cl_vUp = nullptr;
    QWidget *cl_vDown = nullptr;
    QWidget *cl_vNext = nullptr;

signals:
    void cl_fCheckboxFocusOut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lumera
