/*
 * Puts one grid inside another and adds pages to the inner one, which makes them children of this
 * window; null is ignored.
 */
#include "app/panels/taglisteform.h"

#include <QGridLayout>

namespace lumera {

_cl_taglisteform::_cl_taglisteform(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form"));
    setAutoFillBackground(true);
    auto *outer = new QGridLayout(this);
    cl_oInner = new QGridLayout();
    outer->addLayout(cl_oInner, 0, 0);
}

void _cl_taglisteform::cl_fSayfaEkle(QWidget *page)
{
    if (page)
        cl_oInner->addWidget(page);
}

} // namespace lumera
