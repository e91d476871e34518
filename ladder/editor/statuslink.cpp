#include "ladder/editor/statuslink.h"

#include "core/shownastext.h"

#include "ui_statuslink.h"

namespace lumera {

_cl_statuslink::_cl_statuslink(QWidget *parent) : QWidget(parent), cl_oForm(new Ui::_cl_statuslink)
{
    cl_oForm->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    setAutoFillBackground(true);
}

_cl_statuslink::~_cl_statuslink()
{
    delete cl_oForm;
}

void _cl_statuslink::on_pushButton_clicked()
{
    emit cl_fLinkClose();
}

} // namespace lumera
