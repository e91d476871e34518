/*
 * Runs one modal box with three buttons and turns the clicked one into 1, 0 or -1. Showing the box
 * and reading the answer are separate steps, so a button can be translated without opening
 * anything.
 */
#include "ladder/scene/contactdirectionquestion.h"

#include <QMessageBox>
#include <QPushButton>

namespace lumera {

_cl_contactDirectionQuestion::_cl_contactDirectionQuestion(QWidget *parent)
    : cl_oBox(new QMessageBox(QMessageBox::Question, tr("Kontak Yerleşim Yönü"),
                              tr("Kontak hangi yöne yerleştirilsin?"), QMessageBox::NoButton, parent))
{
    cl_oLeft = cl_oBox->addButton(tr("Sol Tarafa"), QMessageBox::ActionRole);
    cl_oRight = cl_oBox->addButton(tr("Sağ Tarafa"), QMessageBox::ActionRole);
    cl_oCancel = cl_oBox->addButton(tr("İptal"), QMessageBox::RejectRole);
}

_cl_contactDirectionQuestion::~_cl_contactDirectionQuestion()
{
    delete cl_oBox;
}

int _cl_contactDirectionQuestion::cl_fAsk()
{
    cl_oBox->exec();
    return cl_fAnswerOf(cl_oBox->clickedButton());
}

int _cl_contactDirectionQuestion::cl_fAnswerOf(const QAbstractButton *clicked) const
{
    // With no clicked button both tests fail and the answer is -1, the same as for the cancel
    // button.
    if (clicked && clicked == cl_oLeft)
        return 1;
    if (clicked && clicked == cl_oRight)
        return 0;
    return -1;
}

} // namespace lumera
