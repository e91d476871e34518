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

    // The outcome of a send: the field shows the value that will be written
    // (70000 typed into a Word shows 65535), or keeps the typed text marked
    // with the reason it writes nothing.
    void cl_fShowTaken(const QString &stored);
    void cl_fShowRefused(const QString &reason);

    int cl_vRow;
    QLineEdit *cl_oEdit;
    QToolButton *cl_oSet;

signals:
    void cl_fSetData(int row, const QString &text);

protected:
    // Return in the field sends the text and keeps the field open: it shows
    // the value written, or the text refused, to be mended.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cl_fSend();
};

} // namespace lumera
