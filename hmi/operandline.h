#pragma once

#include <QLineEdit>

class QToolButton;

namespace lumera {

// A read-only line showing an operand's name, with a picker button at its
// right end; the button asks for the operand entry form.
class OperandLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit OperandLine(QWidget *parent = nullptr);
    QToolButton *button;

signals:
    void operandFormButtonClicked();

public slots:
    void openButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace lumera
