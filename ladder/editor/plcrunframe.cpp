#include "ladder/editor/plcrunframe.h"

#include "core/shownastext.h"

#include "ui_plcrunframe.h"

namespace lumera {

_cl_plcrunframe::_cl_plcrunframe(QWidget *parent) : QWidget(parent), cl_oForm(new Ui::_cl_plcrunframe)
{
    cl_oForm->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    setAutoFillBackground(true);
}

_cl_plcrunframe::~_cl_plcrunframe()
{
    delete cl_oForm;
}

void _cl_plcrunframe::on_pushButton_clicked()
{
    emit cl_fHide();
}

void _cl_plcrunframe::on_pushButton_2_clicked()
{
    emit cl_fPLCRun();
    emit cl_fHide();
}

} // namespace lumera
