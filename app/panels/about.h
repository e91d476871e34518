#pragma once

#include <QWidget>

class QTextBrowser;

namespace lumera {

// The about box of the start page: one text view whose content the version
// check replaces with the version service's message. Links open in the
// desktop's browser.
class _cl_about : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_about(QWidget *parent = nullptr);

    QTextBrowser *cl_fTextBrowser() const { return cl_oText; }

private:
    QTextBrowser *cl_oText;
};

} // namespace lumera
