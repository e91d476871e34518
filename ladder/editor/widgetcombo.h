#pragma once

#include <QComboBox>

namespace lumera {

// A drop-down of the operand entry pop-up (the data type, or the choice of a
// choice slot): Up and Down go to its neighbour fields, other keys open its
// list, Return opens the list and, once a choice is made in it, moves on to
// the next field; a list closed without a choice (Escape) leaves the user on
// the drop-down, which shows that it has the keyboard.
class _cl_widgetCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit _cl_widgetCombo(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    QWidget *cl_vUp = nullptr;
    QWidget *cl_vDown = nullptr;
    QWidget *cl_vNext = nullptr;
    bool cl_vListOpen = false;

signals:
    void cl_fComboFocusOut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The list was opened with Return: its choice moves on to the next field.
    bool cl_vNextOnChoice = false;
};

} // namespace lumera
