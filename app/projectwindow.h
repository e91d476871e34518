#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QLabel;
class QMenu;

namespace lumera {

class _cl_editor;
class _cl_operandDataDeger;
class _cl_operandManager;

// The program's window while it shows one project at a time: the editor of
// the project with its page view, the sub-program window (page kinds, project
// tree, add / delete / update / rename) and a menu to make, open and save
// projects and to choose the CPU. The main window with its project tabs takes
// its place; what this window does for the editor is what a project tab does.
class ProjectWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ProjectWindow(const QString &projectFile = QString(), QWidget *parent = nullptr);
    ~ProjectWindow() override;

    _cl_editor *editor() const;
    // Opens a project file, or makes a new one when the file does not exist.
    bool cl_fProjeAc(const QString &path);
    bool cl_fYeniProje(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cl_fNewEditor();
    void cl_fDropEditor();
    void cl_fUyar(const QString &text, int level);
    void cl_fCpuSec(const QString &model);
    bool cl_fKapatilabilir();

    QVector<_cl_operandDataDeger *> cl_vSlots;
    _cl_operandManager *cl_oOperands = nullptr;
    QPointer<_cl_editor> cl_oEditor;
    QLabel *cl_oMesaj = nullptr;
    QMenu *cl_oCpuMenu = nullptr;
};

} // namespace lumera
