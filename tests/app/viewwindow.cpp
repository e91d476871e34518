// The main window with a project's view open, for the screenshots:
//   viewwindow operand-table <project>   the "Operandlar" window, one
//                                        operand's retentive cell clicked
//   viewwindow device-card <project>     the "Cihazlar" window with the card
//                                        of a USB controller of the project's
//                                        model (as the USB scan shows it)
//   viewwindow main-page <project>       the main page as it first opens, the
//                                        favourites palette at its first place
//   viewwindow pid <project>             the "PID" window with one PID added
//   viewwindow label-editor <project>    the main page with a rung label
//                                        added (Ctrl+E) and its editor open
//                                        (Return), a text typed in it
//   viewwindow ctrl-overlay <project>    the main page while Ctrl is held:
//                                        the shortcut list in the corner
//   viewwindow about <project>           the start page's "Hakkında" window
//   viewwindow english-commands <project> the main page with "English"
//                                        chosen: the command list in English
// Opens the project as "Aç" does and the view through its side button, then
// runs until it is ended. Prints "ready" once everything is in place.
#include "app/devicescanner.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/pid/pid_main_widget.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "platform/settingsstore.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/oprtablowidget.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabBar>
#include <QPropertyAnimation>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <iostream>

namespace {

using namespace lumera;

// Runs every slide of the window to its end.
void finishSlides(QWidget *window)
{
    for (int round = 0; round < 4; ++round) {
        for (QPropertyAnimation *slide : window->findChildren<QPropertyAnimation *>())
            if (slide->state() == QAbstractAnimation::Running)
                slide->setCurrentTime(slide->totalDuration());
        QTest::qWait(50);
    }
}

void openSide(_cl_LadderProjeTabItem *tab, _botonformitem *item)
{
    tab->cl_fSideMenu()->cl_vKilit = false;
    QTest::mouseClick(item->cl_oButon, Qt::LeftButton);
    finishSlides(tab->window());
}

// The editor's first page (the main ladder page) shown, chosen in the
// project tree behind the page button as a user chooses it.
bool showMainPage(_cl_editor *editor, QWidget *window)
{
    _cl_layer *main = editor->cl_oLayerList.value(0);
    if (!main)
        return false;
    QTest::mouseClick(editor->cl_oSayfaButonu->cl_oButon, Qt::LeftButton);
    finishSlides(window);
    const QList<QStandardItem *> found = editor->cl_oAgacModeli->findItems(main->cl_vName, Qt::MatchRecursive);
    if (found.size() != 1)
        return false;
    QTreeView *tree = editor->cl_oProjeAgaci;
    tree->scrollTo(found.first()->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(found.first()->index()).center());
    finishSlides(window);
    if (tree->isVisible())
        QTest::mouseClick(editor->cl_oSayfaButonu->cl_oButon, Qt::LeftButton);
    finishSlides(window);
    return editor->cl_oAktifLayer == main;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString view = QString::fromLocal8Bit(argv[1]);
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + QStringLiteral("/styles"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("styles"));
    cpusiniflari::kaydet();
    cl_oGlobalEnv->cl_vIdCounter = 100;
    if (view == QLatin1String("main-page")) {
        // The palette has no place of the user's yet.
        SettingsStore::Settings store = SettingsStore::cl_fOpen();
        store.remove(QStringLiteral("w1Position"));
    }
    // "English" as the settings panel stores it, in force from this start;
    // the views shot after this one start in the language the data had.
    QFile settings(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/kybgnrl1.dat"));
    QByteArray before;
    if (view == QLatin1String("english-commands")) {
        if (!settings.open(QIODevice::ReadOnly))
            return 7;
        before = settings.readAll();
        QString text = QString::fromUtf8(before);
        settings.close();
        text.replace(QRegularExpression(QStringLiteral("<Languages selected=\"[^\"]*\"")),
                     QStringLiteral("<Languages selected=\"English\""));
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 7;
        settings.write(text.toUtf8());
        settings.close();
    }
    MainWindow window{QString()};
    if (!before.isEmpty() && settings.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        settings.write(before);
        settings.close();
    }
    // The window's own scans would find no controller here and take the card away.
    window.cl_fSetScanners(nullptr, nullptr);
    // Without a window manager "maximized" is only a wish: the whole screen.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    window.cl_fProjeAc(QString::fromLocal8Bit(argv[2]), 1);
    if (window.cl_fTabItems().isEmpty())
        return 4;
    _cl_LadderProjeTabItem *tab = window.cl_fTabItems().last();
    window.cl_fTabs()->setCurrentIndex(window.cl_fTabs()->count() - 1);
    finishSlides(&window);

    if (view == QLatin1String("operand-table")) {
        openSide(tab, tab->cl_oOperandButton);
        _cl_OprTabloWidget *page = tab->cl_fEditor()->cl_fOperandTablePage();
        _cl_lmd_grid *grid = page->cl_oGrid;
        for (int row = 0; row < grid->cl_fRowCount(); ++row) {
            if (grid->cl_fCellText(1, row) != QLatin1String("CPU_AI0_Filter"))
                continue;
            // The retentive box of the filter, clicked as a user does.
            QTableView *table = grid->cl_oView;
            const QModelIndex cell = table->model()->index(row, 5);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                              table->visualRect(cell).center());
        }
    } else if (view == QLatin1String("device-card")) {
        auto *device = new _cl_DeviceObject;
        device->cl_vMac = QStringLiteral("/dev/ttyACM0");
        device->cl_vPortText = device->cl_vMac;
        device->cl_vName = QStringLiteral("Pompa");
        device->cl_vLinkType = 3;
        device->cl_vUsbModel = 1;
        device->cl_vRevision = QStringLiteral("7");
        device->cl_vFirmware = QStringLiteral("520");
        device->cl_vLoader = QStringLiteral("14");
        device->cl_vPlcModel = 36;
        device->cl_vRunState = QStringLiteral("3");
        device->cl_vConnected = true;
        cl_oDeviceMap.insert(device->cl_vMac, device);
        openSide(tab, tab->cl_oDeviceButton);
        for (int i = 0; i < 200 && !(tab->cl_fDeviceList() && !tab->cl_fDeviceList()->cl_fCards().isEmpty()); ++i)
            QTest::qWait(10);
        for (_plc_item *card : tab->cl_fDeviceList()->cl_fCards())
            for (int i = 0; i < 200 && card->cl_fPager()->cl_fBusy(); ++i)
                QTest::qWait(10);
    } else if (view == QLatin1String("main-page") || view == QLatin1String("english-commands")) {
        if (!showMainPage(tab->cl_fEditor(), &window))
            return 6;
        if (view == QLatin1String("english-commands")) {
            // The contacts, chosen in the section list: the longest names.
            QListWidget *sections = tab->cl_fEditor()->cl_oBolumSecici;
            sections->scrollToItem(sections->item(0));
            QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                              sections->visualItemRect(sections->item(0)).center());
        }
    } else if (view == QLatin1String("label-editor") || view == QLatin1String("ctrl-overlay")) {
        _cl_editor *editor = tab->cl_fEditor();
        if (!showMainPage(editor, &window))
            return 6;
        // The keyboard goes to the page as after a click into it.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        finishSlides(&window);
        if (view == QLatin1String("label-editor")) {
            QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Home);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QStringLiteral("Pompa istasyonu 1"));
            if (!editor->cl_oAktifLayer || editor->cl_oAktifLayer->cl_vEditingLabel == -1)
                return 6;
        } else {
            // Ctrl pressed and held: no release follows while the picture is taken.
            QTest::keyPress(editor, Qt::Key_Control);
            if (!window.cl_fCtrlHelp()->isVisible())
                return 6;
        }
    } else if (view == QLatin1String("pid")) {
        openSide(tab, tab->cl_oPidButton);
        auto *add = tab->cl_fEditor()->cl_fPidPanel()->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle"));
        if (!add)
            return 6;
        QTest::mouseClick(add, Qt::LeftButton);
    } else if (view == QLatin1String("about")) {
        QTabBar *bar = window.cl_fTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        finishSlides(&window);
        QToolButton *about = nullptr;
        for (_botonformitem *item : window.cl_fStartPage()->cl_fItems())
            if (item->cl_oButon && item->cl_oButon->text() == QStringLiteral("Hakkında"))
                about = item->cl_oButon;
        if (!about)
            return 6;
        window.cl_fStartPage()->cl_vKilit = false;
        QTest::mouseClick(about, Qt::LeftButton);
    } else {
        return 5;
    }
    finishSlides(&window);
    std::cout << "ready" << std::endl;
    return app.exec();
}
