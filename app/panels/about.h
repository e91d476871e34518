#pragma once

#include <QWidget>

class QTextBrowser;

namespace lumera {

// The about box of the start page: one text view that names the program and
// its version until the version check brings the version service's message,
// which then takes its place. Links open in the desktop's browser.
class _cl_about : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_about(QWidget *parent = nullptr);

    QTextBrowser *cl_fTextBrowser() const { return cl_oText; }

    // The program's name and the version given, the box's content until a
    // message replaces it.
    void cl_fShowProgram(const QString &version);
    // The service's message as plain text (its markup dropped, its links no
    // links). A message without a visible character leaves the box as it is.
    void cl_fShowMessage(const QString &html);

private:
    QTextBrowser *cl_oText;
};

} // namespace lumera
