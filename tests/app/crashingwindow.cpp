// The main window of a program that crashes, for the crash tests:
//   crashingwindow <project to change> <project left alone>
// Makes both projects as new projects in tabs, changes the first through a
// key press on its page, installs the crash handler as the program does with
// the window as its target, and dies of SIGSEGV.
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "ladder/editor/editor.h"

#include <QApplication>
#include <QtTest>

#include <csignal>
#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    using namespace lumera;
    if (argc < 3)
        return 2;
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    cl_oGlobalEnv->cl_vIdCounter = 100;
    MainWindow window{QString()};
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 7;
    for (int i = 1; i <= 2; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QDir().mkpath(QFileInfo(path).absolutePath());
        window.cl_fProjeAc(path, 0);
        // The configuration window that would open by itself would mark the
        // project changed: both stay as created until the edit below.
        if (!window.cl_fTabItems().isEmpty())
            window.cl_fTabItems().last()->cl_fKonfigTimer()->stop();
    }
    if (window.cl_fTabItems().size() != 2)
        return 3;
    window.cl_fTabs()->setCurrentIndex(1);
    _cl_editor *editor = window.cl_fTabItems().first()->cl_fEditor();
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_I, Qt::ControlModifier);
    if (!editor->cl_vDegisiklikVar)
        QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    if (!editor->cl_vDegisiklikVar || window.cl_fTabItems().last()->cl_fEditor()->cl_vDegisiklikVar)
        return 4;
    if (!_cl_startup::cl_fInstallCrashFilter())
        return 5;
    cl_fSetCrashTarget(&window);
    std::cout << "crashing" << std::endl;
    std::raise(SIGSEGV);
    return 6;
}
