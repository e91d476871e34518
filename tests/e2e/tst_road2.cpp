// The road off the happy path, through the real main window only, with the
// mouse and the keyboard: a project named without its extension; an
// RZV-196R program typed on the page whose commands join by themselves; a
// whole rung copied with a rubber band and pasted after a click on the rung
// number; a sub-program renamed (a refused name says why, the page button
// follows the new one); the web export from its first refusal to a page the
// browser shows with a value of the PC simulator; a networked controller
// found by the discovery, linked from its card, downloaded to and run, and
// an output set from the page's force menu in link mode.
#include "app/discoveryscanner.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/usbscanner.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/konfigform.h"
#include "hardware/otumkonfig.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/buton.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/widgetcheckbox.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/statuslink.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "link/sericihazlistesi.h"
#include "link/views/plcinfo.h"
#include "link/views/pager.h"
#include "platform/pageopener.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/link/linkpeers.h"
#include "tests/e2e/windowsteps.h"
#include "tests/support/testenvironment.h"
#include "tests/web/chromium.h"
#include "web/websocketserver.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// Loopback addresses of this test's own: the main window's discovery pings
// from the first, the networked controller answers on the second.
const QString kPinger = QStringLiteral("127.0.0.120");
const QString kController = QStringLiteral("127.0.0.121");
// The broker of the second controller, which is reached through it only.
const QString kBroker = QStringLiteral("127.0.0.122");
// The maker's own controller: its MAC address has the maker's prefix.
QString controllerMac()
{
    return LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("00:00:79");
}

// The browser opener of the test: remembers the page the export opens.
class RememberingOpener : public PageOpener
{
public:
    QStringList cl_vOpened;

protected:
    bool cl_fOpenUrl(const QUrl &url) override
    {
        cl_vOpened.append(url.toLocalFile());
        return true;
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString lastWarning(MainWindow *window)
{
    return window->cl_fWarningLabel() ? window->cl_fWarningLabel()->text() : QString();
}

// The banner's text as the user reads it, a line for each of its lines.
QString bannerRead(MainWindow *window)
{
    QTextDocument document;
    document.setHtml(lastWarning(window));
    return document.toPlainText();
}

} // namespace

class TestRoadTwo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                                cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData")) >
                0);
        // The page scripts the web export copies beside the pages, as the
        // program's start installs them.
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + QStringLiteral("/scada_data"),
                                        cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data"));
        cpusiniflari::kaydet();
        iosiniflari::kaydet();
        sicakliksiniflari::kaydet();
        cl_oGlobalEnv->cl_vIdCounter = 100;
        QSettings settings(QStringLiteral("KYB"), QStringLiteral("Suite"));
        settings.setValue(QStringLiteral("link/discoveryTarget"), kController);
        settings.setValue(QStringLiteral("link/discoveryAddresses"), QStringList{kPinger});
        LinkSettings::cl_fSetTimeScale(0.05);
        PageOpener::cl_fSetInstance(&cl_vOpener);
    }

    // The steps, in this order; each needs the one before.
    void projectWithoutExtension();
    void programJoinsItself();
    void rungCopiedWithTheBand();
    void subProgramRenamed();
    void networkedController();
    void webExportFromItsRefusal();
    void linkModeSetsAnOutput();
    void linkModeLeavesTheProjectAsSaved();
    void aSecondControllerOverTheBroker();

    void init() { QVERIFY2(cl_vOnTrack, "an earlier step failed"); cl_vOnTrack = false; }
    void cleanup() { cl_vOnTrack = !QTest::currentTestFailed(); }

    void cleanupTestCase()
    {
        cl_oWindow.reset();
        PageOpener::cl_fSetInstance(nullptr);
    }

private:
    void openTheWindow();
    bool frameCovers(QWidget *frame, const QList<_cl_object *> &objects) const;

    void typeOperand(_cl_layer *page, const QString &typed, bool modbus = false);
    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickTreeRow(const QString &text);
    void chooseKind(const QString &group, const QString &kind);
    void setProperty(const QString &name, const QString &value);
    void openPlcWindowAndClick(QAbstractButton *button);
    _cl_object *placeCommand(int command);
    _cl_onlineForceMenu *pointAtValueBox(_cl_object *object);
    QToolButton *pageWindowButton(const QString &tooltip) const
    {
        for (QToolButton *button : cl_oEditor->cl_oAltProgramCombo->parentWidget()->parentWidget()->findChildren<QToolButton *>())
            if (button->toolTip() == tooltip)
                return button;
        return nullptr;
    }
    // The card of the networked controller in the project's device list.
    _plc_item *card() const
    {
        for (_plc_item *each : cl_oTab->cl_fDeviceList()->cl_fCards())
            if (each->cl_fDevice() && each->cl_fDevice()->cl_vMac == controllerMac())
                return each;
        return nullptr;
    }
    _cl_layer *shownPage() const { return qobject_cast<_cl_layer *>(cl_oEditor->scene()); }

    QTemporaryDir cl_vProjects;
    RememberingOpener cl_vOpener;
    std::unique_ptr<MainWindow> cl_oWindow;
    QString cl_vProjectPath;
    _cl_LadderProjeTabItem *cl_oTab = nullptr;
    _cl_editor *cl_oEditor = nullptr;
    _cl_object *cl_oContact = nullptr;
    _cl_object *cl_oTimer = nullptr;
    _cl_object *cl_oCoil = nullptr;
    _cl_object *cl_oOutputContact = nullptr;
    std::unique_ptr<SimctlPeer> cl_oController;
    bool cl_vOnTrack = true;
};

// A mouse event on the page view at a point of the page.
void TestRoadTwo::mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button,
                        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QWidget *viewport = cl_oEditor->viewport();
    const QPointF local = cl_oEditor->mapFromScene(scenePoint);
    QMouseEvent event(type, local, local, viewport->mapToGlobal(local.toPoint()), button, buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

// The operand pop-up of the slot being filled: the name typed, Return (or,
// for a new variable that web pages are to read, its Modbus address ticked
// and "Ok").
void TestRoadTwo::typeOperand(_cl_layer *page, const QString &typed, bool modbus)
{
    auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
    QVERIFY(form);
    QCOMPARE(QApplication::focusWidget(), form->cl_fFirstFocus());
    typeKeys(typed);
    // A name the project has: taken from the completion list that opened.
    QAbstractItemView *list = form->cl_oCompleter->popup();
    if (list->isVisible()) {
        QCoreApplication::processEvents();
        int row = -1;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            if (list->model()->index(i, 0).data().toString() == typed)
                row = i;
        if (row >= 0) {
            for (int i = 0; i <= row; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QTest::keyClick(list, Qt::Key_Escape);
        }
        QApplication::setActiveWindow(cl_oWindow.get());
    }
    QApplication::setActiveWindow(cl_oWindow.get());
    if (modbus) {
        QVERIFY(form->cl_oModbusBox->isVisible());
        QTest::mouseClick(form->cl_oModbusBox, Qt::LeftButton);
        QVERIFY(!form->cl_oModbusField->text().isEmpty());
        QTest::mouseClick(form->cl_oOkButton, Qt::LeftButton);
    } else if (page->cl_vAdresForm) {
        pressKey(Qt::Key_Return);
    }
    finishSlides();
}

void TestRoadTwo::clickTreeRow(const QString &text)
{
    QTreeView *tree = cl_oEditor->cl_oProjeAgaci;
    if (!tree->isVisible()) {
        clickButton(cl_oEditor->cl_oSayfaButonu->cl_oButon);
        finishSlides();
    }
    const QList<QStandardItem *> rows = cl_oEditor->cl_oAgacModeli->findItems(text);
    QVERIFY2(!rows.isEmpty(), qPrintable(text));
    tree->scrollTo(rows.first()->index());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(rows.first()->index()).center());
    finishSlides();
}

// The page window's two lists: the group and the kind of the next page.
void TestRoadTwo::chooseKind(const QString &group, const QString &kind)
{
    if (!cl_oEditor->cl_oAltProgramCombo->isVisible()) {
        clickButton(cl_oEditor->cl_oSayfaButonu->cl_oButon);
        finishSlides();
    }
    QComboBox *groups = cl_oEditor->cl_oAltProgramCombo;
    const int g = groups->findText(group);
    QVERIFY2(g >= 0, qPrintable(group));
    groups->setFocus();
    while (groups->currentIndex() != g)
        QTest::keyClick(groups, groups->currentIndex() < g ? Qt::Key_Down : Qt::Key_Up);
    QComboBox *kinds = cl_oEditor->cl_oDetayCombo;
    const int k = kinds->findText(kind);
    QVERIFY2(k >= 0, qPrintable(kind));
    kinds->setFocus();
    while (kinds->currentIndex() != k)
        QTest::keyClick(kinds, kinds->currentIndex() < k ? Qt::Key_Down : Qt::Key_Up);
}

// A value typed into its row of the property grid (or chosen, in a row of
// choices).
void TestRoadTwo::setProperty(const QString &name, const QString &value)
{
    _cl_lmdproperty *grid = cl_oEditor->cl_fPropertyGrid();
    // The grid sits on its own right-hand tab.
    cl_oTab->cl_fRightTabs()->setCurrentWidget(cl_oTab->cl_fRightTabs()->widget(0));
    for (int i = 0; i < cl_oTab->cl_fRightTabs()->count(); ++i)
        if (cl_oTab->cl_fRightTabs()->widget(i)->isAncestorOf(grid))
            cl_oTab->cl_fRightTabs()->setCurrentIndex(i);
    QVERIFY2(grid->cl_fEditValueOf(name), qPrintable(name));
    // The cell's editor: what has the focus, else the one the view shows.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !grid->isAncestorOf(focus)) {
        focus = nullptr;
        for (QWidget *each : grid->cl_oTable->cl_oView->viewport()->findChildren<QWidget *>())
            if (each->isVisible() && (qobject_cast<QLineEdit *>(each) || qobject_cast<QComboBox *>(each)))
                focus = each;
    }
    if (auto *combo = qobject_cast<QComboBox *>(focus)) {
        const int at = combo->findText(value);
        QVERIFY2(at >= 0, qPrintable(value));
        while (combo->currentIndex() != at)
            QTest::keyClick(combo, combo->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Return);
    } else {
        auto *field = qobject_cast<QLineEdit *>(focus);
        QVERIFY2(field, qPrintable(name + QLatin1Char(' ') + (focus ? focus->metaObject()->className() : "")));
        field->selectAll();
        QTest::keyClicks(field, value);
        QTest::keyClick(field, Qt::Key_Return);
    }
    finishSlides();
    QVERIFY(grid->cl_fObject());
    QCOMPARE(grid->cl_fObject()->cl_fGetValue(name), value);
}

void TestRoadTwo::openPlcWindowAndClick(QAbstractButton *button)
{
    QVERIFY(button);
    if (!button->isVisible()) {
        clickButton(toolButton(cl_oEditor, QStringLiteral("Cihaz")));
        finishSlides();
    }
    QTRY_VERIFY(button->isEnabled());
    clickButton(button);
}

// A command of the command list ("Komut" on the right) clicked: it is
// placed on the page shown, and comes selected.
_cl_object *TestRoadTwo::placeCommand(int command)
{
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    for (int i = 0; i < right->count(); ++i)
        if (right->tabText(i) == QStringLiteral("Komut"))
            right->setCurrentIndex(i);
    _cl_EditorButon *button = nullptr;
    for (_cl_EditorButon *each : qAsConst(cl_oEditor->cl_vKomutButonlari))
        if (each->cl_vKomutIndex == command)
            button = each;
    if (!button)
        return nullptr;
    QListWidget *sections = cl_oEditor->cl_oBolumSecici;
    for (int row = 0; row < sections->count() && !button->isVisible(); ++row) {
        if (sections->item(row)->isHidden())
            continue;
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, Qt::NoModifier,
                          sections->visualItemRect(sections->item(row)).center());
        finishSlides();
    }
    if (!button->isVisible())
        return nullptr;
    _cl_layer *page = shownPage();
    const QList<_cl_object *> before = objectsOf(page);
    QTest::mouseClick(button, Qt::LeftButton);
    finishSlides();
    for (_cl_object *object : objectsOf(page))
        if (!before.contains(object)) {
            // The new object, clicked to select it.
            const QPointF centre = object->sceneBoundingRect().center();
            mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
            finishSlides();
            return object;
        }
    return nullptr;
}

// The mouse comes onto the lower part of an object's value box (the whole
// box answers): the page's force menu opens there.
_cl_onlineForceMenu *TestRoadTwo::pointAtValueBox(_cl_object *object)
{
    const QRectF box = object->cl_fValueBox(0);
    const QPointF at = object->mapToScene(QPointF(box.center().x(), box.bottom() - 2));
    for (int i = 0; i <= 4; ++i)
        mouse(QEvent::MouseMove, at + QPointF(0, 150) * (4 - i) / 4, Qt::NoButton, Qt::NoButton);
    finishSlides();
    auto *page = qobject_cast<_cl_layer *>(cl_oEditor->scene());
    return page && page->cl_vForceMenuProxy && page->cl_vForceMenuProxy->isVisible() ? page->cl_vForceMenu
                                                                                     : nullptr;
}

// Whether a frame inside the page view lies over one of the objects.
bool TestRoadTwo::frameCovers(QWidget *frame, const QList<_cl_object *> &objects) const
{
    // The frame lies over the page view, beside it in the content area: compared on screen.
    const QWidget *page = cl_oEditor->viewport();
    const QRect shown(page->mapFromGlobal(frame->mapToGlobal(QPoint(0, 0))), frame->size());
    for (_cl_object *object : objects) {
        const QRect at = cl_oEditor->mapFromScene(object->sceneBoundingRect()).boundingRect();
        if (frame->isVisible() && shown.intersects(at))
            return true;
    }
    return false;
}

void TestRoadTwo::openTheWindow()
{
    cl_oWindow = std::make_unique<MainWindow>(QString());
    cl_oWindow->cl_vQuit = [] {};
    cl_oWindow->resize(1280, 800);
    cl_oWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(cl_oWindow.get()));
    cl_oWindow->activateWindow();
    QApplication::setActiveWindow(cl_oWindow.get());
    QTRY_VERIFY(cl_oWindow->isActiveWindow());
}

// "Yeni" with a name typed without ".zpr": the project is a ".zpr" file in
// its folder, which "Aç" lists, with its tag list beside it under the
// file's name. Its CPU is an RZV-196R, chosen in the configuration window.
void TestRoadTwo::projectWithoutExtension()
{
    openTheWindow();
    if (QTest::currentTestFailed())
        return;
    _cl_frmTaban *start = cl_oWindow->findChild<_cl_frmTaban *>();
    QVERIFY(start);
    cl_oWindow->cl_vNewDialog = [this](const QString &, const QString &) {
        return cl_vProjects.path() + QStringLiteral("/Pompa");
    };
    clickButton(sideButton(start, QStringLiteral("Yeni")));
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    cl_vProjectPath = cl_vProjects.path() + QStringLiteral("/Pompa/Pompa.zpr");
    QVERIFY(QFileInfo::exists(cl_vProjectPath));
    QVERIFY(QFileInfo::exists(cl_vProjectPath + QStringLiteral(".csv")));
    QVERIFY(!QFileInfo::exists(cl_vProjects.path() + QStringLiteral("/Pompa/Pompa")));
    QCOMPARE(QDir(cl_vProjects.path() + QStringLiteral("/Pompa")).entryList({QStringLiteral("*.zpr")}),
             QStringList{QStringLiteral("Pompa.zpr")});

    QTRY_VERIFY(cl_oTab->cl_fKonfigForm() && cl_oTab->cl_fKonfigForm()->isVisible());
    finishSlides();
    _cl_konfigform *form = cl_oTab->cl_fKonfigForm();
    auto *chooser = form->findChild<QComboBox *>();
    QVERIFY(chooser);
    const int at = chooser->findText(QStringLiteral("RZV-196R"));
    QVERIFY(at >= 0);
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_F4);
    QAbstractItemView *list = chooser->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = list->model()->index(at, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    QTRY_VERIFY(!list->isVisible());
    QPushButton *add = nullptr;
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->toolTip() == QStringLiteral("Seçili modülü konfigürasyona ekle"))
            add = button;
    clickButton(add);
    QCOMPARE(cl_oEditor->cl_oKonfig->cl_fCPUTipKodu(), 0);
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Konfigürasyon")));
    QTRY_VERIFY(!form->isVisible());
}

// A contact, then (arrow right) a timer, then a coil, typed on the main
// page: each new command joins the one on its left by itself; a command
// left unjoined says so in its tool tip.
void TestRoadTwo::programJoinsItself()
{
    clickTreeRow(cl_oEditor->cl_oLayerList.first()->cl_vName);
    _cl_layer *page = shownPage();
    QVERIFY(page);
    QApplication::setActiveWindow(cl_oWindow.get());
    cl_oEditor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cl_oEditor));

    typeKeys(QStringLiteral("na"));
    cl_oContact = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(cl_oContact);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    typeOperand(page, QStringLiteral("Baslat"));
    QVERIFY(!page->cl_vAdresForm);

    QTest::keyClick(cl_oEditor, Qt::Key_Right);
    typeKeys(QStringLiteral("zr"));
    cl_oTimer = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(cl_oTimer && cl_oTimer != cl_oContact);
    QCOMPARE(cl_oTimer->cl_vCommandIndex, 22);
    // Joined to the contact without a wire drawn.
    QVERIFY(cl_oContact->cl_vOutputConnector != -1);
    QCOMPARE(cl_oTimer->cl_vInputConnector, cl_oContact->cl_vOutputConnector);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    for (int step = 0; page->cl_vAdresForm && step < 8; ++step) {
        if (page->cl_vEditSlot == 0)
            typeOperand(page, QStringLiteral("Doldu"));
        else if (page->cl_vEditSlot == 1)
            typeOperand(page, QStringLiteral("20"));
        else if (page->cl_vEditSlot == 3)
            typeOperand(page, QStringLiteral("Gecen"), true);
        else if (page->cl_vEditSlot == 5)
            typeOperand(page, QStringLiteral("Sayac"));
        else {
            pressKey(Qt::Key_Escape);
            finishSlides();
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(!page->cl_vAdresForm);
    // The time base: a double click on its slot opens its list.
    {
        const QPoint at = cl_oEditor->mapFromScene(cl_oTimer->mapToScene(cl_oTimer->cl_fLabelBox(2).center()));
        QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
        QTRY_VERIFY((form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data())));
        QComboBox *choices = form->cl_oChoiceCombo;
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(choices));
        pressKey(Qt::Key_Return);
        const int wanted = choices->findText(QStringLiteral("100 ms"));
        QVERIFY(wanted >= 0);
        while (choices->view()->currentIndex().row() < wanted)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(cl_oWindow.get());
        finishSlides();
        QVERIFY(!page->cl_vAdresForm);
        QCOMPARE(cl_oTimer->cl_fOperand(2)->cl_vText, QStringLiteral("2"));
    }
    cl_oEditor->setFocus();

    QTest::keyClick(cl_oEditor, Qt::Key_Right);
    typeKeys(QStringLiteral("bo"));
    cl_oCoil = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(cl_oCoil && cl_oCoil != cl_oTimer);
    QCOMPARE(cl_oCoil->cl_vInputConnector, cl_oTimer->cl_vOutputConnector);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    typeOperand(page, QStringLiteral("CPU_QP0"));
    QCOMPARE(cl_oCoil->cl_fOperand(0), cl_oEditor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP0")));

    // A contact placed alone in the third rung is unjoined: the red frame's
    // tool tip says what to do.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(cl_oEditor, Qt::Key_Left);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(cl_oEditor, Qt::Key_Down);
    QTest::keyClick(cl_oEditor, Qt::Key_Right);
    typeKeys(QStringLiteral("na"));
    cl_oOutputContact = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(cl_oOutputContact);
    QCOMPARE(cl_oOutputContact->cl_vInputConnector, -1);
    // The frame's lower edge, clear of the operand's box.
    const QPointF over = cl_oOutputContact->mapToScene(
        QPointF(cl_oOutputContact->cl_fPictureWidth() / 2, cl_oOutputContact->cl_fPictureHeight() - 3));
    for (int i = 0; i <= 3; ++i)
        mouse(QEvent::MouseMove, over + QPointF(0, 30 - 10 * i), Qt::NoButton, Qt::NoButton);
    QVERIFY2(cl_oOutputContact->toolTip().contains(QStringLiteral("girişi bağlı değil")),
             qPrintable(cl_oOutputContact->toolTip()));
    // Deleted; placed in the first column it joins the rail; its operand is
    // an output.
    const int placed = objectsOf(page).size();
    mouse(QEvent::MouseButtonPress, over, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    finishSlides();
    QVERIFY(cl_oOutputContact->isSelected());
    cl_oEditor->setFocus();
    QTest::keyClick(cl_oEditor, Qt::Key_Delete);
    finishSlides();
    QCOMPARE(objectsOf(page).size(), placed - 1);
    QTest::keyClick(cl_oEditor, Qt::Key_Left);
    typeKeys(QStringLiteral("na"));
    cl_oOutputContact = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(cl_oOutputContact && cl_oOutputContact->cl_vInputConnector != -1);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    typeOperand(page, QStringLiteral("CPU_QP1"));
}

// A rubber band drawn over the whole first rung selects all three of its
// commands; copied, a click on the rung number of an empty rung and Ctrl+V
// paste all three there.
void TestRoadTwo::rungCopiedWithTheBand()
{
    _cl_layer *page = shownPage();
    const QRectF rung = cl_oContact->sceneBoundingRect()
                            .united(cl_oTimer->sceneBoundingRect())
                            .united(cl_oCoil->sceneBoundingRect())
                            .adjusted(-8, -8, 8, 8);
    cl_oEditor->setFocus();
    page->clearSelection();
    mouse(QEvent::MouseMove, rung.topLeft(), Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, rung.topLeft(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 8; ++i)
        mouse(QEvent::MouseMove, rung.topLeft() + (rung.bottomRight() - rung.topLeft()) * i / 8, Qt::NoButton,
              Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, rung.bottomRight(), Qt::LeftButton, Qt::NoButton);
    finishSlides();
    QVERIFY(cl_oContact->isSelected());
    QVERIFY(cl_oTimer->isSelected());
    QVERIFY2(cl_oCoil->isSelected(), "the coil inside the band");
    const int copied = page->selectedItems().size();
    QTest::keyClick(cl_oEditor, Qt::Key_C, Qt::ControlModifier);

    // The rung number of the fifth rung, at the page's left edge.
    const int before = objectsOf(page).size();
    const QPointF number(8, 50 + 110 * 4 + 40);
    mouse(QEvent::MouseButtonPress, number, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, number, Qt::LeftButton, Qt::NoButton);
    finishSlides();
    const QList<_cl_object *> old = objectsOf(page);
    QTest::keyClick(cl_oEditor, Qt::Key_V, Qt::ControlModifier);
    finishSlides();
    QCOMPARE(objectsOf(page).size(), before + copied);
    // The copies of all three, the coil on its hardware output included.
    QList<int> pasted;
    for (_cl_object *object : objectsOf(page))
        if (!old.contains(object))
            pasted << object->cl_vCommandIndex;
    QVERIFY(pasted.contains(cl_oContact->cl_vCommandIndex));
    QVERIFY(pasted.contains(cl_oTimer->cl_vCommandIndex));
    QVERIFY(pasted.contains(cl_oCoil->cl_vCommandIndex));
    // Taken back: an output has one coil.
    QTest::keyClick(cl_oEditor, Qt::Key_Z, Qt::ControlModifier);
    finishSlides();
    QCOMPARE(objectsOf(page), old);
}

// A sub-program added from the page window, renamed in the tree: a name
// against the rules is refused with the rule it breaks; the new name shows
// on the page button at once.
void TestRoadTwo::subProgramRenamed()
{
    chooseKind(QStringLiteral("Alt programlar"), QStringLiteral("Ladder alt program"));
    clickButton(pageWindowButton(QStringLiteral("Seçili alt programı ekle")));
    _cl_layer *sub = cl_oEditor->cl_oAktifLayer;
    QCOMPARE(sub->cl_vPageType, int(_cl_layer::PageSubProgram));
    const QString made = sub->cl_vName;
    QCOMPARE(cl_oEditor->cl_oSayfaButonu->cl_oButon->text(), made);

    QToolButton *rename = pageWindowButton(QStringLiteral("Ad değiş"));
    for (const QString &name : {QStringLiteral("Pompa kontrol"), QStringLiteral("Pompa_kontrol")}) {
        if (!cl_oEditor->cl_oProjeAgaci->isVisible())
            clickButton(cl_oEditor->cl_oSayfaButonu->cl_oButon);
        clickTreeRow(sub->cl_vName);
        QTest::mouseClick(rename, Qt::LeftButton);
        auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, name);
        QTest::keyClick(line, Qt::Key_Return);
        finishSlides();
        if (name.contains(QLatin1Char(' ')))
            QVERIFY2(lastWarning(cl_oWindow.get()).contains(QStringLiteral("alt çizgi")),
                     qPrintable(lastWarning(cl_oWindow.get())));
    }
    QCOMPARE(sub->cl_vName, QStringLiteral("Pompa_kontrol"));
    QCOMPARE(cl_oEditor->cl_oSayfaButonu->cl_oButon->text(), QStringLiteral("Pompa_kontrol"));
}

// The web export: a web page added and "HTML" pressed reports at once what
// the export lacks (the server, the main page, an object on the page); a
// click on the server's line opens the SCADA configuration page at the
// server's address. A device object there takes the controller from its
// card's MAC address button; a number entry on the web page shows the
// timer's elapsed time; the exported page, open in the browser, shows what
// the PC simulator computes.
void TestRoadTwo::webExportFromItsRefusal()
{
    // A web page, and the export refused for want of a server.
    chooseKind(QStringLiteral("Web SCADA"), QStringLiteral("Web sayfası"));
    clickButton(pageWindowButton(QStringLiteral("Seçili alt programı ekle")));
    _cl_layer *web = cl_oEditor->cl_oAktifLayer;
    QCOMPARE(web->cl_vPageType, int(_cl_layer::PageWeb));
    clickButton(toolButton(cl_oEditor, QStringLiteral("HTML")));
    const QString noServer = QStringLiteral("Scada konfigürasyonu Server tanımlanmamış!");
    const QString noMain = QStringLiteral(
        "Ana sayfa tanımlanmamış! Scada sayfalarından bir tanesi Ana Sayfa olarak tanımlanmalıdır.");
    const QString empty = QStringLiteral("Boş ekran ! :\"%1\" oluşturulamadı. Sayfaya en az bir web objesi "
                                         "konmalı.")
                              .arg(web->cl_vName);
    // One press tells all three, in the banner and in the project's log.
    QCOMPARE(bannerRead(cl_oWindow.get()), QStringLiteral("HTML derleme hatası!\n") + noServer +
                                               QLatin1Char('\n') + noMain + QLatin1Char('\n') + empty);
    QVERIFY2(cl_oEditor->cl_fStatusPanel()->cl_vLogHtml.contains((QStringLiteral("HTML derleme hatası! ") +
                                                                  noServer + QLatin1Char(' ') + noMain +
                                                                  QLatin1Char(' ') + empty)
                                                                     .toHtmlEscaped()),
             qPrintable(cl_oEditor->cl_fStatusPanel()->cl_vLogHtml));
    QList<_cl_findEntry *> entries = cl_oEditor->cl_oFindList->cl_fEntries();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.first()->cl_vText, noServer);
    QCOMPARE(entries.at(1)->cl_vText, noMain);
    QCOMPARE(entries.at(2)->cl_vText, empty);

    // The line clicked: the SCADA configuration page, made for it, with its
    // server object, whose address is open for typing. The page window calls
    // the page's kind by the line's name.
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    right->setCurrentWidget(cl_oTab->cl_fFindList());
    QListWidget *lines = cl_oEditor->cl_oFindList->listWidget;
    QTRY_VERIFY(lines->isVisible());
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lines->visualItemRect(lines->item(0)).center());
    finishSlides();
    _cl_layer *config = cl_oEditor->cl_oAktifLayer;
    QCOMPARE(config->cl_vPageType, int(_cl_layer::PageWebConfig));
    QCOMPARE(cl_oEditor->cl_oDetayCombo->currentText(), QStringLiteral("Scada konfigürasyonu"));
    const QList<QGraphicsItem *> selected = config->selectedItems();
    QCOMPARE(selected.size(), 1);
    auto *server = static_cast<_cl_object *>(selected.first());
    _cl_lmdproperty *grid = cl_oEditor->cl_fPropertyGrid();
    QCOMPARE(grid->cl_fObject(), server->cl_vProperties);
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(typing && typing != grid->cl_oTable->cl_oView && grid->cl_oTable->cl_oView->isAncestorOf(typing));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    setProperty(QStringLiteral("Server_IP"), QStringLiteral("127.0.0.1"));
    setProperty(QStringLiteral("Server_port"), QString::number(cl_oEditor->cl_fWebSocketServer()->cl_fPort()));

    // A device object from the command list; the card's MAC address button
    // gives it the controller found on the network.
    _cl_object *device = placeCommand(241);
    QVERIFY(device && device->isSelected());
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
    QVERIFY(card() && card()->isVisible());
    clickButton(card()->findChild<QPushButton *>(QStringLiteral("pushButton_12")));
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_mac adres")), controllerMac());
    QCOMPARE(device->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_ad")), QStringLiteral("Pompa1"));
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));

    // On the web page: a number entry showing the timer's elapsed time; the
    // page named and made the main page.
    clickTreeRow(web->cl_vName);
    QCOMPARE(cl_oEditor->cl_oAktifLayer, web);
    _cl_object *entry = placeCommand(240);
    QVERIFY(entry);
    const _cl_operandDataDeger *elapsed = cl_oEditor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("Gecen"));
    QVERIFY(elapsed && elapsed->cl_vModbusAddress > 0);

    const auto tabTexts = [](const QTabWidget *tabs) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    };
    // The entry reads the only device; exported before its address is given,
    // the line names the entry's address and what to set. Clicked, after the
    // user looked at another page, it shows the entry with its property grid
    // in front, the address's cell open: the elapsed time's address is typed
    // there.
    QCOMPARE(entry->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_cihaz")), QStringLiteral("Pompa1"));
    clickButton(toolButton(cl_oEditor, QStringLiteral("HTML")));
    QVERIFY(bannerRead(cl_oWindow.get()).startsWith(QStringLiteral("HTML derleme hatası!\n")));
    right->setCurrentWidget(cl_oTab->cl_fFindList());
    QTRY_VERIFY(lines->isVisible());
    // The entry's address, and the main page still to be marked.
    QCOMPARE(lines->count(), 2);
    QCOMPARE(
        lines->item(0)->text(),
        QStringLiteral("Hata: \"Sayı girişi\" (Adres / modbus adres): \"0\" adresinde operand yok; projedeki "
                       "bir operandın Modbus adresi girilmeli!"));
    QCOMPARE(lines->item(1)->text(), QStringLiteral("Hata: ") + noMain);
    clickTreeRow(cl_oEditor->cl_oLayerList.first()->cl_vName);
    QVERIFY(tabTexts(right).contains(QStringLiteral("İzleme")));
    right->setCurrentWidget(cl_oTab->cl_fFindList());
    QTRY_VERIFY(lines->isVisible());
    // The user's click makes the window the active one.
    QApplication::setActiveWindow(cl_oWindow.get());
    QTRY_VERIFY(cl_oWindow->isActiveWindow());
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lines->visualItemRect(lines->item(0)).center());
    finishSlides();
    QCOMPARE(cl_oEditor->cl_oAktifLayer, web);
    QCOMPARE(web->selectedItems(), QList<QGraphicsItem *>{entry});
    _cl_lmdproperty *entryGrid = cl_oEditor->cl_fPropertyGrid();
    QVERIFY(tabTexts(right).contains(QStringLiteral("Ayar")));
    QVERIFY(right->currentWidget() == entryGrid || right->currentWidget()->isAncestorOf(entryGrid));
    QTRY_VERIFY(entryGrid->isVisible());
    QCOMPARE(entryGrid->cl_fObject(), entry->cl_vProperties);
    QAbstractItemView *cells = entryGrid->cl_oTable->cl_oView;
    QCOMPARE(entryGrid->cl_oTable->cl_fRowKey(cells->currentIndex().row()),
             QStringLiteral("Adres_modbus adres"));
    auto *addressField = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(addressField && cells->isAncestorOf(addressField), "the address's cell is not open");
    addressField->selectAll();
    QTest::keyClicks(addressField, QString::number(elapsed->cl_vModbusAddress));
    QTest::keyClick(addressField, Qt::Key_Return);
    finishSlides();
    QCOMPARE(entry->cl_vProperties->cl_fGetValue(QStringLiteral("Adres_modbus adres")),
             QString::number(elapsed->cl_vModbusAddress));
    mouse(QEvent::MouseButtonPress, QPointF(700, 550), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(700, 550), Qt::LeftButton, Qt::NoButton);
    finishSlides();
    QCOMPARE(cl_oEditor->cl_fPropertyGrid()->cl_fObject(), web->cl_vPageProperties);
    setProperty(QStringLiteral("Sayfa_Ad"), QStringLiteral("Pompa"));
    // The main-page mark is a check cell: a click on it.
    {
        _cl_lmdproperty *grid = cl_oEditor->cl_fPropertyGrid();
        const QString caption = grid->cl_fObject()->cl_fProperty(QStringLiteral("Ana_sayfa"))->cl_fLangTextC();
        int row = -1;
        for (int i = 0; i < grid->cl_oTable->cl_fRowCount(); ++i)
            if (grid->cl_oTable->cl_fCellText(0, i) == caption)
                row = i;
        QVERIFY(row >= 0);
        QAbstractItemView *view = grid->cl_oTable->cl_oView;
        const QModelIndex cell = view->model()->index(row, 1);
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        finishSlides();
        QCOMPARE(web->cl_vPageProperties->cl_fGetValue(QStringLiteral("Ana_sayfa")), QStringLiteral("1"));
    }

    // Exported: the first page opens in the browser.
    clickButton(toolButton(cl_oEditor, QStringLiteral("HTML")));
    QStringList found;
    for (const _cl_findEntry *line : cl_oEditor->cl_oFindList->cl_fEntries())
        found << line->cl_vText;
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    QCOMPARE(cl_vOpener.cl_vOpened.size(), 1);
    OpenPage page(cl_vOpener.cl_vOpened.first());
    QVERIFY2(page.cl_fIsOpen(), qPrintable(page.cl_fError()));
    const QString shown = QStringLiteral("document.querySelector('input[type=number]').placeholder");
    // No value yet: no controller, no simulator.
    QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("?")), QStringLiteral("?"));
    QCOMPARE(page.cl_fEvaluate(QStringLiteral("String(cihazlar[0].online)")), QStringLiteral("0"));

    // The PC simulator, started from the main page; the contact set from its
    // force menu starts the timer, and the page shows its 20 steps.
    clickTreeRow(cl_oEditor->cl_oLayerList.first()->cl_vName);
    clickButton(toolButton(cl_oEditor, QStringLiteral("Çevrimdışı simülasyon")));
    QTRY_VERIFY_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu == 1 || !cl_oEditor->cl_oFindList->cl_fEntries().isEmpty(),
                             120000);
    found.clear();
    for (const _cl_findEntry *line : cl_oEditor->cl_oFindList->cl_fEntries())
        found << line->cl_vText;
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    _cl_onlineForceMenu *menu = pointAtValueBox(cl_oContact);
    QVERIFY(menu);
    QVERIFY(menu->cl_oSetButton->isVisible());
    clickButton(menu->cl_oSetButton);
    QCOMPARE(page.cl_fWaitFor(shown, QStringLiteral("20"), 60000), QStringLiteral("20"));
    QCOMPARE(page.cl_fEvaluate(QStringLiteral("String(cihazlar[0].online)")), QStringLiteral("1"));
    clickButton(toolButton(cl_oEditor, QStringLiteral("Çevrimdışı simülasyon")));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(0), 20000);
}

// A controller on the network (an RZV-196R) answers the discovery: the
// project's device list shows its card by itself, with its address.
void TestRoadTwo::networkedController()
{
    cl_oController = std::make_unique<SimctlPeer>(QStringList{
        QStringLiteral("--address"), kController, QStringLiteral("--discovery"), QStringLiteral("--mac"),
        controllerMac(), QStringLiteral("--plc-model"), QStringLiteral("26"), QStringLiteral("--name"),
        QStringLiteral("Pompa1"), QStringLiteral("--cycle-ms"), QStringLiteral("1")});
    QVERIFY(cl_oController->cl_fStart());
    // The window's own scanners, as at start-up: the discovery pings from
    // this test's address; there is no USB controller.
    auto usb = std::make_unique<_cl_usbScanner>();
    usb->cl_fScan()->cl_fSetPortLister([] { return QList<_cl_serialPortListing>{}; });
    auto discovery = std::make_unique<_cl_discoveryScanner>();
    _cl_deviceScanner *first = discovery.get();
    _cl_deviceScanner *serial = usb.get();
    cl_oWindow->cl_fSetScanners(std::move(discovery), std::move(usb));
    first->cl_fStart();
    serial->cl_fStart();

    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
    QTRY_VERIFY_WITH_TIMEOUT(card() && card()->isVisible(), 30000);
    finishSlides();
    QCOMPARE(card()->findChild<QLabel *>(QStringLiteral("label_8"))->text(), kController);
    QCOMPARE(card()->findChild<QLabel *>(QStringLiteral("label_7"))->text(), controllerMac());
}

// The card's connect button links the project to the controller; the PLC
// window downloads the program and runs it; in link mode the force menu of
// the contact on the second output, opened from anywhere in its value box,
// sets that output, which the controller shows.
void TestRoadTwo::linkModeSetsAnOutput()
{
    // The login, the download and link mode wait for the controller's
    // answers: they run at half the link's own time-outs (15 s for the
    // login), which a busy machine does not outrun; the steps before
    // shortened them only for the discovery's pace.
    LinkSettings::cl_fSetTimeScale(0.5);
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
    QVERIFY(card() && card()->isVisible());
    auto *password = card()->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    QVERIFY(password);
    QTest::mouseClick(password, Qt::LeftButton);
    QTest::keyClicks(password, QStringLiteral("1234"));
    clickButton(card()->findChild<QAbstractButton *>(QStringLiteral("push_baglan")));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_fDeviceObject(true), card()->cl_fDevice(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(cl_oEditor->cl_fStatusPanel()->cl_fState() >= 0, 20000);
    // The status panel shows what the discovery told before the console's
    // login is through; the download needs the login, as a user waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(int(card()->cl_fDevice()->cl_vCommStatus), 7, 60000);
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));

    openPlcWindowAndClick(cl_oEditor->cl_oPLCYukleButonu);
    QVERIFY2(!cl_oController->cl_fWaitFor(QStringLiteral("program "), 120000).isEmpty(),
             qPrintable(cl_oController->cl_fLines().filter(QRegularExpression(QStringLiteral("^(?!discovery)")))
                            .join(QLatin1Char('\n')) +
                        QLatin1Char('\n') + lastWarning(cl_oWindow.get())));
    QVERIFY(!cl_oController->cl_fWaitFor(QStringLiteral("module loaded"), 30000).isEmpty());
    _cl_plcrunframe *question = cl_oEditor->cl_fRunFrame();
    QTRY_VERIFY_WITH_TIMEOUT(question->isVisibleTo(question->parentWidget()), 60000);
    finishSlides();
    // The question leaves rung 1's timer and coil in sight.
    QVERIFY(!frameCovers(question, {cl_oTimer, cl_oCoil}));
    openPlcWindowAndClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_fStatusPanel()->cl_fState(), 1, 20000);

    openPlcWindowAndClick(cl_oEditor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(2), 60000);
    _cl_operandDataDeger *output = cl_oEditor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_QP1"));
    QVERIFY(output);
    // The page scrolled back up to the rungs, as the user scrolls.
    cl_oEditor->verticalScrollBar()->setValue(0);
    QTRY_COMPARE_WITH_TIMEOUT(output->cl_vLiveValue, QStringLiteral("0"), 20000);
    finishSlides();
    QVERIFY(!frameCovers(cl_oEditor->cl_fStatusLink(), {cl_oTimer, cl_oCoil, cl_oOutputContact}));
    _cl_onlineForceMenu *menu = pointAtValueBox(cl_oOutputContact);
    QVERIFY(menu);
    // An output offers set and reset.
    QVERIFY(menu->cl_oSetButton->isVisible());
    QVERIFY(menu->cl_oResetButton->isVisible());
    QVERIFY(!menu->cl_oForce1Button->isVisible());
    clickButton(menu->cl_oSetButton);
    QTRY_COMPARE_WITH_TIMEOUT(output->cl_vLiveValue, QStringLiteral("1"), 20000);
    bool seen = false;
    for (int i = 0; i < 40 && !seen; ++i) {
        const QString line = cl_oController->cl_fWaitFor(QStringLiteral("outputs "), 2000);
        // The coil's output stays off (its contact is off): a set bit is the
        // second output's.
        const QByteArray bytes = QByteArray::fromHex(line.mid(8).toLatin1());
        seen = bytes.count('\0') < bytes.size();
    }
    QVERIFY2(seen, qPrintable(cl_oController->cl_fLinesStartingWith(QStringLiteral("outputs ")).join('\n')));

    openPlcWindowAndClick(cl_oEditor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(0), 20000);
}

// Link mode read the controller's values, the inputs' force images with
// them, at every poll: live values, no change of the user's. The download
// saved the project; after link mode the tab's cross closes it at once and
// the file stays as it was. "Aç" opens it again.
void TestRoadTwo::linkModeLeavesTheProjectAsSaved()
{
    const QByteArray saved = fileBytes(cl_vProjectPath);
    QVERIFY(!saved.isEmpty());
    QTabWidget *tabs = cl_oWindow->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(tabs->indexOf(cl_oTab), QTabBar::RightSide);
    QVERIFY(cross);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    QVERIFY(!cl_oWindow->cl_fQuestionBanner()->isVisible());
    QTRY_VERIFY(cl_oWindow->cl_fTabItems().isEmpty());
    QCOMPARE(fileBytes(cl_vProjectPath), saved);

    cl_oWindow->cl_vOpenDialog = [this](const QString &, const QStringList &) {
        return QStringList{cl_vProjectPath};
    };
    tabs->setCurrentIndex(0);
    clickButton(sideButton(cl_oWindow->findChild<_cl_frmTaban *>(), QStringLiteral("Aç")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    finishSlides();
}

// A second controller, reached over a broker only: added by hand in the
// project's "Cihazlar" ("Cihaz Ekle"), "WQD Bağlantı" chosen as its port,
// its MAC address (in place of the example the form starts with) and the
// broker's address given under "Ayarlar", "WQD Ayar", "Uygula"; back on its
// card, linked with its password. The status panel shows it linked to that
// server, and no memory lines: no program went to it.
void TestRoadTwo::aSecondControllerOverTheBroker()
{
    BrokerPeer broker(kBroker);
    QVERIFY(broker.cl_fStart());
    const QString mac = LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("00:00:7a");
    SimctlPeer second({QStringLiteral("--no-tcp"), QStringLiteral("--broker"), kBroker,
                       QStringLiteral("--mac"), mac, QStringLiteral("--plc-model"), QStringLiteral("26"),
                       QStringLiteral("--name"), QStringLiteral("Pompa2")});
    QVERIFY(second.cl_fStart());
    // The login waits for the controller's answers through the broker, at
    // half the link's own time-outs.
    LinkSettings::cl_fSetTimeScale(0.5);

    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
    _cl_devicelist *list = cl_oTab->cl_fDeviceList();
    const QList<_plc_item *> before = list->cl_fCards();
    clickButton(list->findChild<QPushButton *>(QStringLiteral("cihazEkle")));
    _plc_item *card = nullptr;
    QTRY_VERIFY([&] {
        for (_plc_item *each : list->cl_fCards())
            if (!before.contains(each) && each->isVisible())
                card = each;
        return card != nullptr;
    }());
    finishSlides();

    auto *port = card->findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(port);
    const int remote = port->findText(QStringLiteral("WQD Bağlantı"));
    QVERIFY(remote >= 0);
    port->setFocus();
    QTest::keyClick(port, Qt::Key_F4);
    QAbstractItemView *kinds = port->view();
    QTRY_VERIFY(kinds->isVisible());
    const QModelIndex index = kinds->model()->index(remote, 0);
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, Qt::NoModifier, kinds->visualRect(index).center());
    QTRY_VERIFY(!kinds->isVisible());
    QCOMPARE(port->currentText(), QStringLiteral("WQD Bağlantı"));

    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")));
    auto *settings = card->findChild<QToolButton *>(QStringLiteral("toolButton"));
    QVERIFY(settings);
    QCOMPARE(settings->text(), QStringLiteral("WQD Ayar"));
    clickButton(settings);
    auto *macField = card->findChild<QLineEdit *>(QStringLiteral("lineEdit_4"));
    auto *serverField = card->findChild<QLineEdit *>(QStringLiteral("lineEdit_20"));
    QVERIFY(macField && serverField);
    QTRY_VERIFY(macField->isVisible());
    QTest::mouseClick(macField, Qt::LeftButton);
    QTest::keyClick(macField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(macField, mac);
    QTest::mouseClick(serverField, Qt::LeftButton);
    QTest::keyClick(serverField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(serverField, kBroker);
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("pushButton_10"))); // "Uygula"
    QCOMPARE(card->cl_fDevice()->cl_vMac, mac);
    clickButton(card->cl_fPager()->cl_fBackButton());
    // The card names the controller by its MAC address.
    QTRY_COMPARE(card->findChild<QLabel *>(QStringLiteral("label_7"))->text(), mac);

    auto *password = card->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    QVERIFY(password);
    QTest::mouseClick(password, Qt::LeftButton);
    QTest::keyClicks(password, QStringLiteral("1234"));
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_baglan")));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_fDeviceObject(true), card->cl_fDevice(), 20000);

    // The panel's lines: the name, the server link, the two memory lines.
    _cl_plcinfo *panel = cl_oEditor->cl_fStatusPanel();
    const auto line = [panel](const char *name) { return panel->findChild<QLabel *>(QLatin1String(name)); };
    QVERIFY(line("label_2") && line("label_7") && line("label") && line("label_3"));
    QTRY_COMPARE_WITH_TIMEOUT(line("label_2")->text(), QStringLiteral("PLC Adı: Pompa2"), 60000);
    QTRY_COMPARE(line("label_7")->text(),
                 QStringLiteral("WQD Server: ") + kBroker + QStringLiteral("  / Bağlı."));
    QVERIFY(line("label_7")->isVisible());
    QVERIFY(!line("label")->isVisible());
    QVERIFY(!line("label_3")->isVisible());
    QVERIFY(!second.cl_fWaitFor(QStringLiteral("login ok mqtt")).isEmpty());
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
}

LUMERA_TEST_MAIN(TestRoadTwo)
#include "tst_road2.moc"
