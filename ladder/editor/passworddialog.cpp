/*
 * Builds a modal-style question whose widgets depend on the mode passed to the constructor. Ask
 * makes one masked field; Choose adds a repeat field and a mismatch label, and each edit then runs
 * the comparison that switches OK on or off. The caller reads the entry afterwards through
 * cl_fPassword.
 */
#include "ladder/editor/passworddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumera {

_cl_passwordDialog::_cl_passwordDialog(Mode mode, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Şifre"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Alt program koruma şifresini giriniz:"), this));
    cl_oField = new QLineEdit(this);
    cl_oField->setObjectName(QStringLiteral("sifre"));
    cl_oField->setEchoMode(QLineEdit::Password);
    layout->addWidget(cl_oField);
    // In Ask mode cl_oRepeat and cl_oMismatch stay null, so code that uses them must run in Choose
    // mode only.
    if (mode == Choose) {
        layout->addWidget(new QLabel(tr("Şifreyi tekrar giriniz:"), this));
        cl_oRepeat = new QLineEdit(this);
        cl_oRepeat->setObjectName(QStringLiteral("sifretekrar"));
        cl_oRepeat->setEchoMode(QLineEdit::Password);
        layout->addWidget(cl_oRepeat);
        cl_oMismatch = new QLabel(tr("Şifreler aynı değil."), this);
        cl_oMismatch->setObjectName(QStringLiteral("uyusmazlik"));
        layout->addWidget(cl_oMismatch);
    }
    cl_oButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cl_oButtons->button(QDialogButtonBox::Ok)->setText(tr("Tamam"));
    cl_oButtons->button(QDialogButtonBox::Cancel)->setText(tr("İptal"));
    layout->addWidget(cl_oButtons);
    connect(cl_oButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(cl_oButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the button box exists, because the check uses its OK button.
    if (mode == Choose) {
        connect(cl_oField, &QLineEdit::textChanged, this, &_cl_passwordDialog::cl_fCheckAgreement);
        connect(cl_oRepeat, &QLineEdit::textChanged, this, &_cl_passwordDialog::cl_fCheckAgreement);
        // Two empty fields agree, so this first call hides the mismatch label before the dialog is
        // shown.
        cl_fCheckAgreement();
    }
}

QString _cl_passwordDialog::cl_fPassword() const
{
    return cl_oField->text();
}

void _cl_passwordDialog::cl_fCheckAgreement()
{
    // Return in either field presses the default button; it stays off until
    // both entries agree.
    const bool same = cl_oField->text() == cl_oRepeat->text();
    cl_oButtons->button(QDialogButtonBox::Ok)->setEnabled(same);
    cl_oMismatch->setVisible(!same);
}

} // namespace lumera
