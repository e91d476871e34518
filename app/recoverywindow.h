#pragma once

#include "app/recoverycopies.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumera {

// The one window in which recovery copies are offered: at start every copy
// the start finds (those an earlier run left in the data folder, and those
// of the project the start opens), or, when a project is opened however it
// is opened, the copies that wait for it. Each copy shows its project, when
// it was written and whether its project's file was saved after it (or why
// it cannot be taken: a damaged copy is never offered as holding work), and
// the user chooses for each, or for all at once: recover, later or delete (a
// damaged one: set aside, later or delete). Nothing happens until "Tamam";
// closing the window leaves every copy where it is.
class _cl_recoveryWindow : public QDialog
{
    Q_OBJECT

public:
    using CopyInfo = _cl_recoveryCopies::CopyInfo;
    using Choice = _cl_recoveryCopies::Choice;

    // `project`: the project being opened (the copies are its own); empty
    // at start.
    _cl_recoveryWindow(const QList<CopyInfo> &copies, const QString &project, QWidget *parent = nullptr);

    // What the user chose for each copy, in the order given: every copy
    // Later unless the window was closed with "Tamam".
    QList<Choice> cl_fChoices() const;
    // What the window starts with: the newest takeable copy of each project
    // whose file holds what the copy builds on (or that has no file) is to
    // be recovered, every other copy waits.
    static QList<Choice> cl_fPreselected(const QList<CopyInfo> &copies);
    // The newest copy of each project among those `counts` takes, by the
    // time it was written (the first listed of copies of one time): their
    // places in `copies`, in the order their projects first appear.
    static QList<int> cl_fNewestOfEachProject(const QList<CopyInfo> &copies,
                                              const std::function<bool(const CopyInfo &)> &counts);
    // What a copy's row says of it beside its project and time.
    static QString cl_fStandingText(const CopyInfo &info);
    // Shows the window modally and gives the choices (MainWindow's default
    // question).
    static QList<Choice> cl_fAsk(const QList<CopyInfo> &copies, const QString &project);

private:
    struct Row
    {
        QString projectKey; // empty: a copy of no known project
        bool takeable = false;
        QButtonGroup *group = nullptr;
        QRadioButton *first = nullptr; // "Kurtar", or "Kenara al" for a damaged copy
        QRadioButton *later = nullptr;
        QRadioButton *remove = nullptr;
    };
    QWidget *cl_fMakeRow(const CopyInfo &info, int index);
    // Sets a row's choice; a copy to recover makes the others of its
    // project wait (a project opens from one copy at a time).
    void cl_fChoose(int index, Choice choice);
    void cl_fChooseAll(Choice choice);
    Choice cl_fChoiceOf(int index) const;

    QList<CopyInfo> cl_vCopies;
    QList<Row> cl_vRows;
    bool cl_vSetting = false;
};

} // namespace lumera
