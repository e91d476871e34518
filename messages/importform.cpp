/*
 * Offers 256 separator codes and, on OK, copies the typed text and the chosen code into public
 * fields before signalling.
 */
#include "messages/importform.h"

#include "core/shownastext.h"
#include "messages/commitem.h"

#include "ui_importform.h"

namespace lumera {

_cl_importForm::_cl_importForm(QWidget *parent) : QDialog(parent), cl_oUi(new Ui::_cl_importForm)
{
    cl_oUi->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    // Codes are added in order from 0, so an entry's index is its code: index 59 means separator
    // code 59.
    for (int code = 0; code < 256; ++code)
        cl_oUi->comboBox->addItem(_commItem::cl_fCharCodeText(code));
    cl_oUi->comboBox->setCurrentIndex(0);
    connect(cl_oUi->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(cl_oUi->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &_cl_importForm::cl_fTextOK);
}

_cl_importForm::~_cl_importForm()
{
    delete cl_oUi;
}

void _cl_importForm::cl_fTextOK()
{
    // Both fields are set before the emit, as a directly connected slot reads them during it.
    cl_vText = cl_oUi->textEdit->toPlainText();
    cl_vSeparator = cl_oUi->comboBox->currentIndex();
    emit cl_sButonOK();
}

} // namespace lumera
