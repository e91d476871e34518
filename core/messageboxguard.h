#pragma once

#include <QObject>

namespace lumera {

// Qt opens message boxes of its own: a file dialog says when a typed file or
// folder is not there, and would ask before it deletes a file. Each names the
// file in a box that takes a text that looks like markup as markup, and opens
// the pictures and style files such markup names: a file whose name stands
// for a pipe would hold the program for ever, and "<b>x" would show a name in
// bold that no file has. Watching the whole application, this guard sets
// every message box to plain text as it is polished, before its text is first
// laid out, unless the program set it to rich text on purpose. The program's
// own boxes are plain text already (core/shownastext.h).
class _cl_messageBoxGuard : public QObject
{
public:
    // Watches the application from now on (once, however often called).
    static void cl_fInstall();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace lumera
