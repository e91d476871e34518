#pragma once

// The editor of a project as its tab shows it, for the tests that build
// from the editor's buttons: the window, variables and rungs made the way
// a stored project brings them, and the package the button refuses.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/findlist.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "tests/ladder/editor/editorfixture.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace lumera::test {

// A project of an RLQ-164R shown as its tab shows it, whose waits pass as
// soon as the event loop turns (the clock moves on by itself).
struct BuildWindow
{
    // Over the installed fixture's command library, or the library file
    // given; the project in the test's project folder, or in the file given;
    // its CPU that model.
    explicit BuildWindow(const QString &library = QString(), const QString &file = QString(),
                         const QString &model = QStringLiteral("RLQ-164R"))
        : project(true, library)
    {
        cpusiniflari::kaydet();
        editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(file.isEmpty() ? project.path(QStringLiteral("Hat.zpr")) : file));
        QCOMPARE(editor->cl_oKonfig->cl_fModulEkle(model, 25), 0);
        editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
        show();
    }
    // The project stored in a file, opened as its tab opens it.
    struct Stored
    {
        QString file;
    };
    BuildWindow(const QString &library, const Stored &stored) : project(true, library)
    {
        cpusiniflari::kaydet();
        editor = project.cl_vEditor;
        QVERIFY2(editor->cl_fProjeOku(stored.file), qPrintable(project.cl_vWarnings.value(0).first));
        show();
    }

    EditorProject project;
    _cl_editor *editor = nullptr;
    QWidget *area = nullptr;
    QTimer ticker;

private:
    void show()
    {
        editor->cl_fUpdateToolbarForLayer();
        area = editor->cl_fContentArea();
        area->resize(1100, 700);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
        QObject::connect(&ticker, &QTimer::timeout, [this] { project.cl_vClock.advance(1000); });
        ticker.start(0);
    }
};

// A variable of the project with its type and power-on value.
inline _cl_operandDataDeger *variable(_cl_operandManager *operands, const char *name, const char *type,
                                      const char *value = "")
{
    _cl_operandDataDeger *record = operands->cl_fGetOrCreateOperand(QString::fromUtf8(name));
    record->cl_vDataType = QString::fromUtf8(type);
    record->cl_vPowerOnValue = QString::fromUtf8(value);
    return record;
}

// Rungs of a page, one per row from the top: commands in series from the
// rail, their slots holding the operands given (null leaves a slot empty).
struct Rungs
{
    explicit Rungs(_cl_layer *layer) : page(layer) {}

    bool add(const QList<QPair<int, QList<_cl_operandDataDeger *>>> &commands)
    {
        QList<_cl_object *> objects;
        for (const auto &command : commands) {
            _cl_object *object = page->cl_fCreateObject(
                command.first, QPointF(_cl_layer::cl_cFirstColumnX + 90 * objects.size(), 50 + 110 * row));
            if (!object)
                return false;
            for (int slot = 0; slot < command.second.size(); ++slot)
                if (command.second.at(slot))
                    object->cl_fSetOperand(slot, command.second.at(slot));
            if (objects.isEmpty())
                page->cl_fConnectToRail(object->cl_vItemNo, true);
            else
                page->cl_fConnectCommands(objects.last()->cl_vItemNo, object->cl_vItemNo);
            objects << object;
        }
        last = objects.value(objects.size() - 1);
        ++row;
        return true;
    }

    _cl_layer *page;
    _cl_object *last = nullptr;
    int row = 0;
};

// The message panel shown and "Mesaj ekle" clicked: the page of the new
// message (null, the test failed, when none came).
inline _cl_mesaj_page *addMessageByButton(_cl_editor *editor)
{
    _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
    panel->resize(1024, 700);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel))
        return nullptr;
    const int before = panel->cl_vPages.size();
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    return panel->cl_vPages.size() == before + 1 ? panel->cl_vPages.last() : nullptr;
}

// The user asks for the package "Hat.lin" with the button, and the build
// refuses it before any compiler runs: the banner says that no package was
// written, none is, nor the compiler's object file, and nothing stays busy.
// The lines of the find list, shown as the user sees them, go to `shown`.
inline void askPackageRefused(BuildWindow &window, QStringList *shown)
{
    _cl_editor *editor = window.editor;
    editor->cl_vPackageFileQuestion = [&window](const QString &) { return window.project.path("Hat.lin"); };
    const bool saveNeeded = !editor->cl_fFileHoldsProject();
    QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
    QTRY_VERIFY2(
        !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
             .isEmpty(),
        qPrintable(window.project.cl_vWarnings.value(0).first));
    // A project saved for the package's copy first says so; one whose file
    // held it says nothing of a save.
    const QString told =
        window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1);
    QCOMPARE(told.contains(QStringLiteral("Kaydedildi: ") +
                           QDir::toNativeSeparators(editor->cl_oProjeKunyesi.cl_vDosyaYolu)),
             saveNeeded);
    QVERIFY(!QFileInfo::exists(window.project.path("Hat.lin")));
    QVERIFY(!QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.o")));
    QVERIFY(!editor->cl_vBusy);
    _cl_findlist *findList = editor->cl_oFindList;
    findList->resize(600, 400);
    findList->show();
    QVERIFY(QTest::qWaitForWindowExposed(findList));
    for (int i = 0; i < findList->listWidget->count(); ++i)
        *shown << findList->listWidget->item(i)->text();
    for (const QString &text : qAsConst(*shown))
        QVERIFY2(!text.startsWith(QLatin1String("Derleyici")), qPrintable(text));
}

} // namespace lumera::test
