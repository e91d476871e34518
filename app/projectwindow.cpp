/*
 * Shows one project at a time by building a fresh editor and operand manager for each and throwing
 * the earlier pair away. Menu actions first settle unsaved changes, then open or create a file,
 * which swaps the editor and puts its content area and tree into this window. When opening fails
 * after the swap, or no project could be loaded at start, an empty editor is set up instead.
 * Messages from the editor and from this window share one status label, where the latest replaces
 * the one before.
 */
#include "app/projectwindow.h"

#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/modulkatalogu.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projectfilecheck.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace lumera {

namespace {

// The file check and each new editor are given this same number, so a file is judged for the
// version the editor is made with.
constexpr int kFormatVersion = 13;
const QString kFilter = QStringLiteral("KYB PLC files (*.zpr)");

} // namespace

ProjectWindow::ProjectWindow(const QString &projectFile, QWidget *parent)
    : QMainWindow(parent), cl_vSlots(cl_vOperandSlotCount, nullptr)
{
    setWindowTitle(QStringLiteral("LumeraDesk"));
    cl_oMesaj = new QLabel(this);
    statusBar()->addWidget(cl_oMesaj, 1);

    QMenu *project = menuBar()->addMenu(tr("Proje"));
    project->addAction(tr("Yeni proje..."), this, [this] {
        if (!cl_fKapatilabilir())
            return;
        const QString path = QFileDialog::getSaveFileName(this, tr("Yeni proje"), QString(), kFilter);
        if (!path.isEmpty())
            cl_fYeniProje(path);
    });
    project->addAction(tr("Proje aç..."), this, [this] {
        if (!cl_fKapatilabilir())
            return;
        const QString path = QFileDialog::getOpenFileName(this, tr("Proje aç"), QString(), kFilter);
        if (!path.isEmpty())
            cl_fProjeAc(path);
    });
    // The save actions look up cl_oEditor when triggered, because each project replaces the
    // editor; a connection to the object itself would end with the first one.
    project->addAction(
        tr("Kaydet"), this, [this] { cl_oEditor->cl_fProjeKaydet(); }, QKeySequence::Save);
    project->addAction(tr("Farklı kaydet..."), this, [this] { cl_oEditor->cl_fProjeFarkliKaydet(); });
    project->addSeparator();
    project->addAction(tr("Çıkış"), this, &QWidget::close);

    // Until the hardware configuration window exists, the CPU is chosen here;
    // it decides which commands and page kinds the project offers.
    cl_oCpuMenu = menuBar()->addMenu(tr("Donanım"));
    for (const QString &model : modulkatalogu::modelListesi()) {
        const _cl_modulTanimi *row = modulkatalogu::tanim(model);
        if (row && row->cl_vAile == _cl_modulAilesi::Cpu)
            cl_oCpuMenu->addAction(model, this, [this, model] { cl_fCpuSec(model); });
    }

    resize(1100, 750);
    if (!projectFile.isEmpty()) {
        // Only success returns here. A file that cannot be opened or created falls through to the
        // empty editor below, so the menu actions have an editor to work on.
        if (QFileInfo::exists(projectFile) ? cl_fProjeAc(projectFile) : cl_fYeniProje(projectFile))
            return;
    }
    cl_fNewEditor();
    cl_oEditor->cl_fSelectFirstLayer();
    cl_oEditor->cl_fProjeKaydetOncesi();
    // Cleared last, so nothing the setup did counts as an unsaved change and closing an untouched
    // window asks no question.
    cl_oEditor->cl_vDegisiklikVar = false;
}

_cl_editor *ProjectWindow::editor() const
{
    return cl_oEditor;
}

// Members outlive this body, so cl_vSlots still exists while the manager pointing into it is
// deleted.
ProjectWindow::~ProjectWindow()
{
    cl_fDropEditor();
}

// The tree and content pointers are read before the editor that holds them is deleted. The manager
// goes after the editor, which was given a pointer to it. cl_oEditor is a QPointer and turns null
// by itself, so a second call returns at once.
void ProjectWindow::cl_fDropEditor()
{
    if (!cl_oEditor)
        return;
    QWidget *tree = cl_oEditor->cl_oAltProgramPenceresi;
    QWidget *content = cl_oEditor->cl_fContentArea();
    delete cl_oEditor;
    // What the editor made without a parent and this window placed goes too.
    if (QDockWidget *dock = findChild<QDockWidget *>(QStringLiteral("projectTree"))) {
        if (dock->widget() == tree)
            dock->setWidget(nullptr);
    }
    delete tree;
    // takeCentralWidget() releases the widget without deleting it, so the delete below is the only
    // one.
    if (centralWidget() == content)
        takeCentralWidget();
    delete content;
    delete cl_oOperands;
    cl_oOperands = nullptr;
}

void ProjectWindow::cl_fNewEditor()
{
    cl_fDropEditor();
    // The manager gets the vector's raw array: resizing cl_vSlots while a manager lives would
    // leave it with a stale pointer.
    cl_oOperands = new _cl_operandManager(cl_vSlots.data());
    cl_oEditor = new _cl_editor(kFormatVersion, cl_oOperands);
    connect(cl_oEditor, &_cl_editor::cl_fUyar, this, &ProjectWindow::cl_fUyar);
    cl_oEditor->cl_fClearLayers();

    setCentralWidget(cl_oEditor->cl_fContentArea());
    auto *dock = findChild<QDockWidget *>(QStringLiteral("projectTree"));
    // The dock is made once and only its widget changes, so it stays where the user moved it from
    // one project to the next.
    if (!dock) {
        dock = new QDockWidget(tr("Alt program"), this);
        dock->setObjectName(QStringLiteral("projectTree"));
        dock->setFeatures(QDockWidget::DockWidgetMovable);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    dock->setWidget(cl_oEditor->cl_oAltProgramPenceresi);
    cl_oEditor->cl_fSetActiveEditor(true);
}

// Asks nothing about unsaved changes, and the current editor is gone before the file is written;
// callers run cl_fKapatilabilir() first.
bool ProjectWindow::cl_fYeniProje(const QString &path)
{
    cl_fNewEditor();
    if (!cl_oEditor->cl_fYeniProje(path)) {
        cl_fUyar(tr("Proje kaydedilemedi!"), 1);
        return false;
    }
    cl_oEditor->cl_fProjeKaydetOncesi();
    setWindowTitle(QStringLiteral("LumeraDesk - ") + path);
    return true;
}

bool ProjectWindow::cl_fProjeAc(const QString &path)
{
    QString message;
    int level = 0;
    const _cl_projectFileCheck::Result check =
        _cl_projectFileCheck::cl_fCheck(path, kFormatVersion, &message, &level);
    // The check comes before the editor is replaced, so a file refused here leaves the current
    // project on screen.
    if (check != _cl_projectFileCheck::Result::Open) {
        cl_fUyar(message.isEmpty() ? tr("Proje açılamadı: ") + path : message, 1);
        return false;
    }
    cl_fNewEditor();
    cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu = path;
    if (!cl_oEditor->cl_fProjeOku(path)) {
        // The refused project is not shown; an empty one takes its place.
        cl_fNewEditor();
        cl_oEditor->cl_fSelectFirstLayer();
        cl_oEditor->cl_fProjeKaydetOncesi();
        cl_oEditor->cl_vDegisiklikVar = false;
        return false;
    }
    cl_oEditor->cl_fProjeKaydetOncesi();
    // A file that passes the check can still bring a message; it is shown after reading, so that
    // it is the one left in the label.
    if (!message.isEmpty())
        cl_fUyar(message, level);
    setWindowTitle(QStringLiteral("LumeraDesk - ") + path);
    return true;
}

void ProjectWindow::cl_fCpuSec(const QString &model)
{
    _cl_oTumKonfig *konfig = cl_oEditor->cl_oKonfig;
    if (konfig->cl_fModulEkle(model, konfig->cl_vGuncelVersiyon) < 0)
        return;
    // Placing a CPU marks the project configured; the command library is read
    // again for it, as when the configuration window closes.
    cl_oOperands->cl_vCpuConfigured = 1;
    cl_oEditor->cl_fKonfigKomutlarYukle();
    cl_oEditor->cl_fEditorHMIinit();
    cl_oEditor->cl_fTreeUpdate();
    cl_oEditor->cl_vDegisiklikVar = true;
    cl_fUyar(tr("CPU modülü eklendi: ") + model, 0);
}

// Only level 1 is red; every other level is green.
void ProjectWindow::cl_fUyar(const QString &text, int level)
{
    cl_oMesaj->setStyleSheet(level == 1 ? QStringLiteral("color: #c00000;")
                                        : QStringLiteral("color: #006000;"));
    cl_oMesaj->setText(text);
}

// True means the current project may be dropped: nothing has changed, the user answered No, or Yes
// and the save succeeded. Cancel or a failed save returns false, and the caller must leave the
// project as it is.
bool ProjectWindow::cl_fKapatilabilir()
{
    if (!cl_oEditor || !cl_oEditor->cl_vDegisiklikVar)
        return true;
    const auto answer = QMessageBox::question(this, tr("LumeraDesk"), tr("Proje kaydedilsin mi?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes &&
        !cl_oEditor->cl_fProjeKaydetDosya(cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu)) {
        cl_fUyar(tr("Proje kaydedilemedi!"), 1);
        return false;
    }
    return true;
}

// The exit action calls close(), which also arrives here, so both ways out ask the same question.
void ProjectWindow::closeEvent(QCloseEvent *event)
{
    if (cl_fKapatilabilir())
        event->accept();
    else
        event->ignore();
}

} // namespace lumera
