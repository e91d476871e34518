#pragma once

#include "core/operanddatadeger.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorclock.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QTemporaryDir>
#include <QVector>

#include <functional>

class QToolButton;
class QWidget;

namespace lumera {
class _cl_operandManager;
}

namespace lumera::test {

// A clock the test moves by hand: the time stands still until advance(), which
// fires the timers that fall due on the way, each at its own time.
class ManualClock : public _cl_editorClock
{
public:
    struct Timer
    {
        qint64 cl_vStarted = 0;
        int cl_vMs = 0;
        qint64 cl_vFired = -1; // -1 while pending
        QPointer<QObject> cl_vContext;
        std::function<void()> cl_vDone;
    };

    QDateTime cl_fNow() const override { return cl_vStart.addMSecs(cl_vElapsed); }
    void cl_fAfter(int ms, QObject *context, std::function<void()> done) override;
    void advance(int ms);
    qint64 elapsed() const { return cl_vElapsed; }

    QDateTime cl_vStart = QDateTime(QDate(2024, 2, 1), QTime(10, 0, 0));
    qint64 cl_vElapsed = 0;
    QList<Timer> cl_vTimers; // in the order they were started
};

// One project and its editor, as a project tab makes them: the fixture
// command library in the data folder (pictures drawn there) or another one,
// an operand manager and an editor on the manual clock, cleared for a project, with a
// CPU configured (so the command library's sections are loaded) unless asked
// otherwise. Warnings are collected.
class EditorProject
{
public:
    // library: a command library file instead of the installed fixture
    // (its pictures are the installed fixture's).
    explicit EditorProject(bool cpuConfigured = true, const QString &library = QString());
    ~EditorProject();

    // A file name in the test's project folder.
    QString path(const QString &name) const { return cl_vFolder.path() + QLatin1Char('/') + name; }
    // Whether a warning with that text (and level) was given.
    bool warned(const QString &text, int level = -1) const;
    // The first warning (of that level) whose first line is the one given,
    // as a stop of the package begins, the save made for it told after it;
    // empty when none was given.
    QString warnedFirst(const QString &firstLine, int level = -1) const;
    // Chooses a page kind in the two combos, as the user does.
    void choose(int group, int kind);
    // Adds an item of that kind; the new item, or null.
    _cl_projeOgesi *add(int group, int kind, const QString &name = QString());

    static void installLibrary();

    QTemporaryDir cl_vFolder;
    QVector<_cl_operandDataDeger *> cl_vSlots;
    _cl_operandManager *cl_vOperands = nullptr;
    // The window that shows the editor may own it and delete it first.
    QPointer<_cl_editor> cl_vEditor;
    ManualClock cl_vClock;
    QList<QPair<QString, int>> cl_vWarnings;
};

// The editor's toolbar as a user finds it: a button of the top row by its
// tooltip, a button of a window the toolbar slides out (or of any other tool
// window) by its tooltip, null when there is none; and the slides run to
// their end at once (the top row's window and the editor's small windows).
QToolButton *toolButton(_cl_editor *editor, const QString &tooltip);
QToolButton *windowButton(QWidget *window, const QString &tooltip);
void finishSlide(_cl_editor *editor);

} // namespace lumera::test
