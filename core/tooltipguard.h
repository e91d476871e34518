#pragma once

#include <QObject>

namespace lumera {

// Tooltips show outside text: a file's path, a name or a text a project
// holds, what a compiler or a controller said. Qt takes a tooltip as markup
// when it looks like markup, and opens a picture such markup names by the
// name itself: a name that stands for a pipe would hold the program for
// ever, /dev/zero would take its memory. Watching the whole application,
// this guard shows such a tooltip as the text it is, before Qt takes it up;
// every other tooltip, the program's own markup too, is left to Qt.
class _cl_toolTipGuard : public QObject
{
public:
    // Watches the application from now on (once, however often called).
    static void cl_fInstall();
    // Whether Qt would open something a tooltip of this text names.
    static bool cl_fNamesAFile(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace lumera
