// The main window's recovery copies: writing them when the program ends
// without asking, offering them at start and when a project opens (one
// window for every copy offered), and doing what the user chose for each.
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/recoverycopies.h"
#include "app/recoverywindow.h"
#include "core/shownastext.h"
#include "ladder/editor/editor.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace lumera {

void MainWindow::onCrashDetected()
{
    // In the crash handler: the modified flag as it stands, no digest.
    QList<_cl_editor *> modified;
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        _cl_editor *editor = item->cl_fEditor();
        if (editor && editor->cl_vDegisiklikVar)
            modified << editor;
    }
    cl_oRecoveryCopies->cl_fWrite(modified, cl_fOpenFiles(), false);
}

QList<_cl_recoveryCopies::Unwritten> MainWindow::cl_fWriteRecoveryCopies(bool programGoesOn)
{
    QList<_cl_editor *> changed;
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        _cl_editor *editor = item->cl_fEditor();
        if (!editor)
            continue;
        // The program ends: what is typed in a form and not yet taken goes
        // into the copy with the rest of the work.
        editor->cl_fTakeTypedEntries();
        if (editor->cl_fHasUnsavedChanges())
            changed << editor;
    }
    return cl_oRecoveryCopies->cl_fWrite(changed, cl_fOpenFiles(), programGoesOn);
}

bool MainWindow::cl_fSettleUnwrittenWork(const QList<_cl_recoveryCopies::Unwritten> &unwritten)
{
    // The session may end only once each project's work is in some file,
    // or the user lets it go.
    QStringList reasons;
    for (const _cl_recoveryCopies::Unwritten &each : unwritten)
        reasons << each.reason;
    QMessageBox box(QMessageBox::Warning, tr("Oturum kapanıyor"),
                    tr("Kaydedilmemiş çalışma bir kurtarma dosyasına yazılamadı; oturum kapanırsa kaybolur."),
                    QMessageBox::NoButton, this);
    // The reasons name the projects' files.
    cl_fSetBoxInformativeText(&box, reasons.join(QLatin1Char('\n')));
    QPushButton *saveAs = box.addButton(tr("&Farklı kaydet"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Kaydetmeden kapat"), QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(tr("&Oturumu kapatma"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != saveAs)
        return false;
    for (const _cl_recoveryCopies::Unwritten &each : unwritten) {
        // Each project's own "Farklı kaydet", its tab in front.
        _cl_editor *editor = nullptr;
        for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
            if (item->cl_fEditor() == each.editor) {
                anatabFrame->setCurrentWidget(item);
                editor = each.editor;
            }
        }
        if (!editor)
            continue; // its tab is gone, and its work with it
        const _cl_editor::SaveResult saved = editor->cl_fSaveAs();
        editor->cl_fTellSaveResult(saved);
        if (saved != _cl_editor::SaveResult::Saved)
            return false;
    }
    return true;
}

bool MainWindow::cl_fLetUnsentCardEntriesGo(const QStringList &unsent)
{
    QMessageBox box(QMessageBox::Warning, tr("Oturum kapanıyor"),
                    tr("Cihaz kartlarında gönderilmemiş giriş var; oturum kapanırsa kaybolur."),
                    QMessageBox::NoButton, this);
    // The entries name controllers by the names they tell.
    cl_fSetBoxInformativeText(&box, unsent.join(QLatin1Char('\n')));
    QPushButton *letGo = box.addButton(tr("&Yine de kapat"), QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(tr("&Oturumu kapatma"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == letGo;
}

void MainWindow::cl_fDropOwnRecoveryCopy(const _cl_editor *editor)
{
    if (editor)
        cl_oRecoveryCopies->cl_fClosed(editor);
}

bool MainWindow::cl_fCopyInUse(const QString &copy) const
{
    const QString key = _cl_recoveryCopies::cl_fFileKey(copy);
    for (const _cl_LadderProjeTabItem *item : cl_oTabItems) {
        const _cl_editor *editor = item->cl_fEditor();
        if (!editor)
            continue;
        for (const QString &file : {editor->cl_oProjeKunyesi.cl_vDosyaYolu, editor->cl_vRecoveredFrom})
            if (!file.isEmpty() && _cl_recoveryCopies::cl_fFileKey(file) == key)
                return true;
    }
    return false;
}

QStringList MainWindow::cl_fOpenFiles() const
{
    QStringList files;
    for (const _cl_LadderProjeTabItem *item : cl_oTabItems) {
        if (const _cl_editor *editor = item->cl_fEditor())
            files << editor->cl_oProjeKunyesi.cl_vDosyaYolu << editor->cl_vRecoveredFrom;
    }
    return files;
}

QString MainWindow::cl_fRecoveryFolder() const
{
    return cl_oRecoveryCopies->cl_fFolder();
}

QList<_cl_recoveryCopies::Choice> MainWindow::cl_fAskCopies(const QList<_cl_recoveryCopies::CopyInfo> &copies,
                                                            const QString &project)
{
    return _cl_recoveryWindow::cl_fAsk(copies, project);
}

QList<_cl_recoveryCopies::CopyInfo> MainWindow::cl_fWaitingCopies(const QString &project,
                                                                  QStringList *held) const
{
    QList<_cl_recoveryCopies::CopyInfo> waiting;
    for (const _cl_recoveryCopies::CopyInfo &info : cl_oRecoveryCopies->cl_fCopiesOf(project)) {
        // A copy a tab holds is that tab's: never offered, never deleted.
        if (cl_fCopyInUse(info.copy))
            continue;
        if (cl_oRecoveryCopies->cl_fHeld(info.copy)) {
            if (held)
                *held << info.copy;
            continue;
        }
        waiting << info;
    }
    return waiting;
}

QStringList MainWindow::cl_fOfferCopies(const QList<_cl_recoveryCopies::CopyInfo> &copies,
                                        const QString &project)
{
    using Choice = _cl_recoveryCopies::Choice;
    const QList<Choice> choices = cl_vCopiesQuestion ? cl_vCopiesQuestion(copies, project) : QList<Choice>();
    // What the window showed needs no word again as the copies chosen open.
    cl_vCopiesOffered.clear();
    for (const _cl_recoveryCopies::CopyInfo &info : copies)
        cl_vCopiesOffered << _cl_recoveryCopies::cl_fEntryKey(info.copy);
    QStringList recover;
    QStringList recovering; // their projects
    QStringList failed;
    for (int i = 0; i < copies.size(); ++i) {
        const _cl_recoveryCopies::CopyInfo &info = copies.at(i);
        const Choice choice = choices.value(i, Choice::Later);
        QString error;
        switch (choice) {
        case Choice::Recover: {
            // A project opens from one copy at a time; a damaged copy never.
            const QString key = info.project.isEmpty() ? _cl_recoveryCopies::cl_fFileKey(info.copy)
                                                       : _cl_recoveryCopies::cl_fFileKey(info.project);
            if (info.cl_fTakeable() && !recovering.contains(key)) {
                recovering << key;
                recover << info.copy;
            }
            break;
        }
        case Choice::Delete:
            // A tab may have taken it meanwhile, here or in another window.
            if (cl_fCopyInUse(info.copy))
                error = tr("bir sekme onu açık tutuyor");
            else
                cl_oRecoveryCopies->cl_fRemove(info.copy, &error);
            break;
        case Choice::SetAside: {
            QString keptAs;
            if (!cl_fCopyInUse(info.copy))
                cl_oRecoveryCopies->cl_fSetAside(info.copy, &keptAs, &error);
            break;
        }
        case Choice::Later:
            break;
        }
        if (!error.isEmpty())
            failed << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(info.copy), error);
    }
    if (!failed.isEmpty())
        cl_fUyar(tr("Kurtarma dosyası silinemedi: %1").arg(failed.join(QStringLiteral(", "))), 1);
    return recover;
}

void MainWindow::cl_fStartupDosyaAc()
{
    // Every copy the start offers comes in one window: those of the project
    // the start opens (its file given on the command line) and those an
    // earlier run left in the data folder.
    const QString startup = cl_vStartupFile;
    const bool startupIsProject = !startup.isEmpty() && !startup.endsWith(_cl_recoveryCopies::cl_cSuffix) &&
                                  cl_fTabOfProject(startup) < 0;
    QList<_cl_recoveryCopies::CopyInfo> offered;
    QStringList keys;
    QStringList held;
    // What saves and copies killed on their way left whole, with work no
    // file holds, is offered as a copy: in the project's folder and in the
    // data folder's.
    if (startupIsProject)
        cl_oRecoveryCopies->cl_fKeepEndedSaves(QFileInfo(startup).absolutePath());
    cl_oRecoveryCopies->cl_fKeepEndedSaves(cl_oRecoveryCopies->cl_fFolder());
    if (startupIsProject) {
        offered = cl_fWaitingCopies(startup, &held);
        for (const _cl_recoveryCopies::CopyInfo &info : qAsConst(offered))
            keys << _cl_recoveryCopies::cl_fEntryKey(info.copy);
    }
    // Each copy by its own name: two links to one target are two copies.
    for (const QString &copy : cl_oRecoveryCopies->cl_fLeftCopies()) {
        if (keys.contains(_cl_recoveryCopies::cl_fEntryKey(copy)) || cl_fCopyInUse(copy) ||
            cl_oRecoveryCopies->cl_fHeld(copy))
            continue;
        const _cl_recoveryCopies::CopyInfo info = cl_oRecoveryCopies->cl_fCopyInfo(copy);
        // Its project open in a tab already (a hand-over came first): a
        // second tab would save over the first one's work. The copy waits.
        if (!info.project.isEmpty() && cl_fTabOfProject(info.project) >= 0)
            continue;
        offered << info;
    }
    for (const QString &copy : qAsConst(held))
        cl_fUyar(tr("Bu projenin bir kurtarma dosyası başka bir Lumera penceresinde açık: %1")
                     .arg(QDir::toNativeSeparators(copy)),
                 1);
    QStringList recover = offered.isEmpty() ? QStringList() : cl_fOfferCopies(offered, QString());
    if (!startup.isEmpty()) {
        // The project of the command line opens from the copy chosen for
        // it, else from its own file, without a second question.
        QString fromCopy;
        if (startupIsProject) {
            for (const QString &copy : qAsConst(recover)) {
                const _cl_recoveryCopies::CopyInfo info = cl_oRecoveryCopies->cl_fCopyInfo(copy);
                if (!info.project.isEmpty() &&
                    _cl_recoveryCopies::cl_fFileKey(info.project) == _cl_recoveryCopies::cl_fFileKey(startup))
                    fromCopy = copy;
            }
        }
        recover.removeAll(fromCopy);
        cl_fOpen(fromCopy.isEmpty() ? startup : fromCopy, 1, false);
    }
    for (const QString &copy : qAsConst(recover))
        cl_fOpen(copy, 1, false);
    cl_vCopiesOffered.clear();
}

} // namespace lumera
