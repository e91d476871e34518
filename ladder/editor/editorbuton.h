#pragma once

#include <QToolButton>

namespace lumera {

// A button of the editor's command lists: it carries a command index and the
// command's kind, and tells its index when clicked.
class _cl_EditorButon : public QToolButton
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
