#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace lumera {

// The password question of a locked sub-program: one masked field to open the
// page, or, to lock it, two masked fields that must agree before OK can be
// pressed (a mistyped password would lock the page for good).
class _cl_passwordDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { Ask, Choose };

    _cl_passwordDialog(Mode mode, QWidget *parent = nullptr);

    QString cl_fPassword() const;
    QLineEdit *cl_fField() const { return cl_oField; }
    QLineEdit *cl_fRepeatField() const { return cl_oRepeat; }
    QDialogButtonBox *cl_fButtons() const { return cl_oButtons; }

private:
    void cl_fCheckAgreement();

    QLineEdit *cl_oField;
    QLineEdit *cl_oRepeat = nullptr;
    QLabel *cl_oMismatch = nullptr;
    QDialogButtonBox *cl_oButtons;
};

} // namespace lumera
