#pragma once

#include "app/widgets/elidingtoolbutton.h"

namespace lumera {

// A button of the editor's command lists: it carries a command index and the
// command's kind, and tells its index when clicked. A name longer than the
// list is wide goes on in a second line.
class _cl_EditorButon : public _cl_elidingToolButton
{
    Q_OBJECT

public:
    explicit _cl_EditorButon(QWidget *parent = nullptr);

    int cl_vKomutIndex = 0;
    QString cl_vKomutTipi;

signals:
    void cl_sigKomutClick(int komutindex);

public slots:
    void cl_fButonClicked();
};

} // namespace lumera
