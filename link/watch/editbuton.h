#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace lumera {

// The value editor of a watch row that shows a number: a line edit holding
// the value to write and a "Set" button; "Set" or Return sends the text.
class _cl_editButon : public QWidget
{
    Q_OBJECT

public:
    _cl_editButon(int row, const QString &value, QWidget *parent = nullptr);

    int cl_vRow;
    QLineEdit *cl_oEdit;
    QToolButton *cl_oSet;

signals:
    void cl_fSetData(int row, const QString &text);

private:
    void cl_fSend();
};

} // namespace lumera
