/*
 * Fills one text view either with HTML built here or with an outside message reduced to plain
 * text; each write clears what stood there before.
 */
#include "app/panels/about.h"

#include "core/shownastext.h"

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
}

void _cl_about::cl_fShowProgram(const QString &version)
{
    cl_oText->clear();
    // The string is parsed as HTML, so the version is escaped: a "<" in it shows as a character
    // instead of opening a tag.
    cl_oText->setHtml(QStringLiteral("<h2>LumeraDesk</h2><p>") + tr("Sürüm %1").arg(version.toHtmlEscaped()) +
                      QStringLiteral("</p>"));
}

void _cl_about::cl_fShowMessage(const QString &html)
{
    // Its words only: nothing the message names is opened.
    const QString text = cl_fTextOfMarkup(html);
    if (text.trimmed().isEmpty())
        return;
    cl_oText->clear();
    cl_oText->setPlainText(text);
}

} // namespace lumera
