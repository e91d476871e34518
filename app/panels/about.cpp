#include "app/panels/about.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumera {

_cl_about::_cl_about(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Form"));
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    cl_oText = new QTextBrowser(this);
    cl_oText->setObjectName(QStringLiteral("textBrowser"));
    cl_oText->setOpenExternalLinks(true);
    box->addWidget(cl_oText);
    cl_oText->setHtml(QStringLiteral(
        "<!DOCTYPE html><html><body><h1 style=\"color :red;\">My First Heading</h1><p>My first "
        "paragraph.</p><p>My first paragraph.</p><p>My first paragraph.</p><p>My first paragraph.</p><p>My "
        "first paragraph.</p><p>My first paragraph.</p><p>My first paragraph.</p><p>My first "
        "paragraph.</p></body></html>"));
}

} // namespace lumera
