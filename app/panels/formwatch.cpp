/*
 * A bare window whose slot turns a view's close request into a signal.
 */
#include "app/panels/formwatch.h"

namespace lumera {

_cl_formwatch::_cl_formwatch(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form"));
    setAutoFillBackground(true);
}

void _cl_formwatch::cl_fPencereyiKapat()
{
    emit cl_sPencereKapat();
}

} // namespace lumera
