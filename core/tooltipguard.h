#pragma once

#include <QObject>

namespace lumera {

// Tooltips show outside text: a file's path, a name or a text a project
// holds, what a compiler or a controller said, a page's link title. Qt takes
// a tooltip as markup when it looks like markup, and opens a picture or a
// style file such markup names by the name itself: a name that stands for a
// pipe would hold the program for ever, /dev/zero would take its memory, and
// "<b>" would make a name bold. Watching the whole application, this guard
// sets the label Qt shows every tooltip in to plain text as Qt makes it,
// before any text is put in: every tooltip is shown as the text it is,
// whoever set it (a widget, an item of a list, a tab, a scene item, Qt
// itself). The program's own tooltips hold no markup. A tooltip wider than
// its screen (a long path) shows each line that does not fit cut in its
// middle.
class _cl_toolTipGuard : public QObject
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
