// What is typed into a project's forms and not yet taken meets every save and
// every close as a user meets them: a message page of a stored channel the
// form offers no choice for, the properties window still open, a group name
// not yet "Set". Ctrl+S, "Kaydet", "Farklı kaydet", the package button, the
// tab's close question and the quit question each take it into the file, or
// name it in amber where it is refused; the package says so on the road it
// stops on too; a refusal's note goes with the window it spoke of.
#include "app/projekunyesi.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "hardware/cpu/cpusiniflari.h"
#include "ladder/editor/editor.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logentry.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projectopeninghelpers.h"
#include "tests/app/projecttabsteps.h"
#include "tests/e2e/windowsteps.h"
#include "tests/support/testenvironment.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <array>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// The form typed into.
enum Form { SmsPage, Properties, GroupName };
// The road to the file: the keys, a toolbar button, a close question.
enum Road { CtrlS, KaydetButton, SaveAs, PackageButton, TabClose, Quit, WindowThenKaydet };

// A project file read back by an editor of its own, as the program reads it.
struct ReadBack
{
    std::array<_cl_operandDataDeger *, cl_vOperandSlotCount> operandSlots{};
    _cl_operandManager manager{operandSlots.data()};
    _cl_editor editor{13, &manager};
    bool read = false;

    explicit ReadBack(const QString &file) { read = editor.cl_fProjeOku(file, QString()); }
};

QString bannerOf(MainWindowFixture &f)
{
    return bannerPlainText(f.window.get());
}

bool bannerIsAmber(MainWindowFixture &f)
{
    return f.window->cl_fWarningBanner()->styleSheet().contains(QStringLiteral("rgba(250, 195, 60"));
}

// A click on a check box's box, where it takes a click.
void clickBox(QCheckBox *box)
{
    QVERIFY(box && box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Ctrl+S where the keyboard is, as the user presses it there.
void pressCtrlS(_cl_LadderProjeTabItem *tab)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && tab->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
}

} // namespace

class TestUntakenEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void whatIsTypedGoesIntoTheFile_data();
    void whatIsTypedGoesIntoTheFile();
    void aPathTypedInThePropertiesIsWhereTheSaveGoes();
    void aRefusedEntryIsNamedAndAskedFor_data();
    void aRefusedEntryIsNamedAndAskedFor();
    void thePackageTellsItsSaveWhereItStops();
    void aRefusalNoteGoesWithItsWindow_data();
    void aRefusalNoteGoesWithItsWindow();
    void aGroupNameTypedOnAPageBehindIsTakenThere();
    void aFieldTheKeyboardIsInIsTaken_data();
    void aFieldTheKeyboardIsInIsTaken();
    void tabWalksTheMessageFieldsWhereTheyStand();
    void aPasteLongerThanTheGroupNameIsRefused_data();
    void aPasteLongerThanTheGroupNameIsRefused();

private:
    // A project of an RZV-496R whose message page is an SMS page, as a
    // project an earlier version saved holds one: made once, copied for
    // each case.
    QTemporaryDir cl_vStore;
    QString cl_vSmsProject;

    // The case's project open in its tab, the form typed into; the path of
    // its file (saved once before the typing).
    _cl_LadderProjeTabItem *openWithTyping(MainWindowFixture &f, Form form, QString *path);
};

void TestUntakenEntries::initTestCase()
{
    installShippedData();
    cpusiniflari::kaydet();
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Sms"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    // A page the form has not shown: what is stored is its channel.
    _cl_mesaj_page *page = tab->cl_fEditor()->cl_fMesajWidget()->cl_fCreatePage();
    QVERIFY(page && !page->cl_fHasForm());
    page->cl_fAssignNewId();
    page->cl_vChannel = 0;
    QVERIFY(tab->cl_fEditor()->cl_fProjeKaydetDosya(f.projectPath(QStringLiteral("Sms"))));
    cl_vSmsProject = cl_vStore.filePath(QStringLiteral("Sms.zpr"));
    QVERIFY(QFile::copy(f.projectPath(QStringLiteral("Sms")), cl_vSmsProject));
    closeEveryTabSaying(f, 2);
}

_cl_LadderProjeTabItem *TestUntakenEntries::openWithTyping(MainWindowFixture &f, Form form, QString *path)
{
    _cl_LadderProjeTabItem *tab = nullptr;
    if (form == SmsPage) {
        *path = f.projectPath(QStringLiteral("Sms"));
        QDir().mkpath(QFileInfo(*path).absolutePath());
        if (!QFile::copy(cl_vSmsProject, *path))
            return nullptr;
        openWithTheOpenButton(f, *path);
        if (f.window->cl_fTabItems().size() != 1)
            return nullptr;
        tab = f.window->cl_fTabItems().first();
        f.window->activateWindow();
        if (!QTest::qWaitForWindowActive(f.window.get()))
            return nullptr;
        click(tab->cl_oMessageButton->cl_oButon);
        finishSide(tab->cl_fSideMenu());
        _cl_mesaj_ana_widget *panel = tab->cl_fEditor()->cl_fMesajWidget();
        if (!panel->isVisible() || panel->cl_vPages.size() != 1)
            return nullptr;
        _cl_mesaj_page *page = panel->cl_vPages.first();
        auto *first = page->findChild<QLineEdit *>(QStringLiteral("line_alici1"));
        // The form of an SMS page: the phone number's mask.
        if (!first->inputMask().startsWith(QStringLiteral("(599)999 99 99")))
            return nullptr;
        typeAndLeave(first, QStringLiteral("321234567"));
        if (first->text() != QStringLiteral("(532)123 45 67"))
            return nullptr;
        // The keyboard stays in the subject.
        typeInto(page->findChild<QLineEdit *>(QStringLiteral("line_konu")), QStringLiteral("Pump SMS"));
        return QTest::currentTestFailed() ? nullptr : tab;
    }
    tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    if (!tab)
        return nullptr;
    *path = f.projectPath(QStringLiteral("Pompa"));
    f.finishBanner();
    pressSave(tab);
    if (!QFileInfo::exists(*path))
        return nullptr;
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    if (form == Properties) {
        click(tab->cl_oPropertiesButton->cl_oButon);
        finishSide(menu);
        _cl_projekunyesi *properties = tab->cl_fPropertiesDialog();
        if (!properties->isVisible())
            return nullptr;
        typeAndLeave(properties->cl_fField("lineEdit_yazan"), QStringLiteral("Ali Veli"));
        clickBox(properties->findChild<QCheckBox *>(QStringLiteral("check_server")));
        typeAndLeave(properties->cl_fField("lineEdit_anahtar"), QStringLiteral("K-77"));
        // The keyboard stays in the notes.
        typeInto(properties->cl_fField("lineEdit_notlar"), QStringLiteral("not1"));
        return QTest::currentTestFailed() ? nullptr : tab;
    }
    click(tab->cl_oGroupButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_kume_widget *groups = tab->cl_fEditor()->cl_fKumeWidget();
    if (!groups->isVisible())
        return nullptr;
    click(groups->findChild<QPushButton *>(QStringLiteral("pushButton")));
    if (groups->cl_vPages.size() != 1)
        return nullptr;
    pressSave(tab);
    // "Küme adı" typed and left with Tab, never "Set".
    typeAndLeave(groups->cl_vPages.first()->findChild<QLineEdit *>(QStringLiteral("lineEdit")),
                 QStringLiteral("Pompalar"));
    return QTest::currentTestFailed() ? nullptr : tab;
}

void TestUntakenEntries::whatIsTypedGoesIntoTheFile_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("road");
    const QList<QPair<Road, const char *>> roads = {{CtrlS, "Ctrl+S"},
                                                    {KaydetButton, "Kaydet"},
                                                    {SaveAs, "Farklı kaydet"},
                                                    {PackageButton, "Derlenmiş dosya üret"},
                                                    {TabClose, "the tab's close question"},
                                                    {Quit, "the quit question"},
                                                    {WindowThenKaydet, "the window closed, then Kaydet"}};
    const QList<QPair<Form, const char *>> forms = {
        {SmsPage, "an SMS page"}, {Properties, "the properties"}, {GroupName, "a group name"}};
    for (const auto &[form, formName] : forms) {
        for (const auto &[road, roadName] : roads) {
            // The toolbar's save buttons rest while the message or group
            // window is out; the properties window leaves them in reach.
            if ((road == KaydetButton || road == SaveAs) && form != Properties)
                continue;
            if (road == WindowThenKaydet && form == Properties)
                continue;
            // The message window covers the toolbar.
            if (road == PackageButton && form == SmsPage)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(formName, roadName)))
                << int(form) << int(road);
        }
    }
}

// Typed and not yet taken ("Alıcı 1" and "Konu" of an SMS page, the
// properties' "Yazan", "Notlar" and "Proje anahtarı", a group's "Küme adı"
// left with Tab), then saved by a road: the file holds it, told green as
// saved; a close question is asked for it.
void TestUntakenEntries::whatIsTypedGoesIntoTheFile()
{
    QFETCH(int, form);
    QFETCH(int, road);
    MainWindowFixture f(QSize(1024, 700));
    QString path;
    _cl_LadderProjeTabItem *tab = openWithTyping(f, Form(form), &path);
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    f.finishBanner();
    QString saved = path;
    switch (Road(road)) {
    case CtrlS:
        pressCtrlS(tab);
        break;
    case KaydetButton:
        QTest::mouseClick(toolButton(editor, QStringLiteral("Kaydet")), Qt::LeftButton);
        break;
    case SaveAs:
        saved = QFileInfo(path).absolutePath() + QStringLiteral("/Pompa2.zpr");
        editor->cl_vSaveAsQuestion = [saved](const QString &) { return saved; };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Farklı kaydet")), Qt::LeftButton);
        break;
    case PackageButton: {
        const QString package = f.projects.filePath(QStringLiteral("Pompa.lin"));
        editor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
        QToolButton *button = toolButton(editor, QStringLiteral("Derlenmiş dosya üret"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case TabClose:
        closeTabAnswering(f, tab, 1);
        QVERIFY(f.window->cl_fTabItems().isEmpty());
        break;
    case Quit:
        f.window->close();
        QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
        QVERIFY(f.window->cl_fQuestionLabel()->text().contains(
            QStringLiteral("Kaydedilmemiş projeler var, kaydedilsin mi?")));
        f.finishBanner();
        click(f.window->cl_fQuestionButton(1));
        QCOMPARE(f.quits, 1);
        break;
    case WindowThenKaydet: {
        _botonformitem *button = form == SmsPage ? tab->cl_oMessageButton : tab->cl_oGroupButton;
        click(button->cl_oButon);
        finishSide(tab->cl_fSideMenu());
        QVERIFY(tab->cl_fSideMenu()->cl_fIsClosed());
        QToolButton *save = toolButton(editor, QStringLiteral("Kaydet"));
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        break;
    }
    }
    if (road != TabClose && road != Quit) {
        QTRY_VERIFY_WITH_TIMEOUT(
            bannerOf(f).contains(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(saved)), 120000);
        QVERIFY2(!bannerOf(f).contains(QStringLiteral("Reddedilen")), qPrintable(bannerOf(f)));
        if (road != PackageButton)
            QVERIFY2(!bannerIsAmber(f), qPrintable(bannerOf(f)));
    }

    ReadBack file(saved);
    QVERIFY(file.read);
    switch (Form(form)) {
    case SmsPage: {
        const _cl_mesaj_page *page = file.editor.cl_fMesajWidget()->cl_vPages.value(0);
        QVERIFY(page);
        QCOMPARE(page->cl_vChannel, 0);
        QCOMPARE(page->cl_vRecipients.value(0), QStringLiteral("(532)123 45 67"));
        QCOMPARE(page->cl_vSubject, QStringLiteral("Pump SMS"));
        break;
    }
    case Properties:
        QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vYazan, QStringLiteral("Ali Veli"));
        QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vNotlar, QStringLiteral("not1"));
        QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vProjeAnahtari, QStringLiteral("K-77"));
        QVERIFY(file.editor.cl_oProjeKunyesi.cl_vPortalAktif);
        // Saved as another file, the project goes by that file: the
        // window shows its path, and the next save goes there.
        if (road == SaveAs) {
            QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, saved);
            QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vDosyaYolu, saved);
            QCOMPARE(tab->cl_fPropertiesDialog()->cl_fField("lineEdit_yol")->text(), saved);
            f.finishBanner();
            pressSave(tab);
            QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, saved);
        }
        break;
    case GroupName: {
        const _cl_kume_page *group = file.editor.cl_fKumeWidget()->cl_vPages.value(0);
        QVERIFY(group);
        QCOMPARE(group->cl_vName, QStringLiteral("Pompalar"));
        if (road != TabClose && road != Quit)
            QCOMPARE(tab->cl_fEditor()->cl_fKumeWidget()->findChild<QTabWidget *>()->tabText(0),
                     QStringLiteral("Pompalar"));
        break;
    }
    }
}

// "Dosya yolu" typed over in the open properties window, "Tamam" never
// pressed: Ctrl+S takes it as "Tamam" would, and the save goes into that
// file (in the project's folder, with the projects' extension), the window
// showing where; the file it was opened from keeps the earlier save.
void TestUntakenEntries::aPathTypedInThePropertiesIsWhereTheSaveGoes()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    const QString path = f.projectPath(QStringLiteral("Pompa"));
    f.finishBanner();
    pressSave(tab);
    const QByteArray before = fileBytes(path);
    click(tab->cl_oPropertiesButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    _cl_projekunyesi *properties = tab->cl_fPropertiesDialog();
    typeAndLeave(properties->cl_fField("lineEdit_yazan"), QStringLiteral("Ali Veli"));
    QLineEdit *where = properties->cl_fField("lineEdit_yol");
    typeInto(where, QStringLiteral("Pompa3"));
    f.finishBanner();
    pressCtrlS(tab);
    const QString moved = QFileInfo(path).absolutePath() + QStringLiteral("/Pompa3.zpr");
    QVERIFY2(bannerOf(f).startsWith(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(moved)),
             qPrintable(bannerOf(f)));
    QCOMPARE(tab->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu, moved);
    QCOMPARE(where->text(), moved);
    QCOMPARE(fileBytes(path), before);
    ReadBack file(moved);
    QVERIFY(file.read);
    QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vYazan, QStringLiteral("Ali Veli"));
}

void TestUntakenEntries::aRefusedEntryIsNamedAndAskedFor_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("standing"); // what the save names
    QTest::newRow("a group name that is no name")
        << int(GroupName) << "\"Kume0\" kümesi, \"Küme adı\" alanı: ";
    QTest::newRow("restore on, its password emptied")
        << int(Properties)
        << "Proje özellikleri, \"Geri yükleme şifresi\" alanı: Geri yükleme açıkken şifre "
           "boş olamaz!";
}

// An entry typed and not yet taken that its form refuses (a group name
// starting with a digit, "Set" never pressed; the restore password emptied
// while restore is on, "Tamam" never pressed): Ctrl+S saves the rest and names it in
// amber; the tab's cross then asks, though the file holds the rest, and
// "Evet" keeps the tab open with the entry in its field.
void TestUntakenEntries::aRefusedEntryIsNamedAndAskedFor()
{
    QFETCH(int, form);
    QFETCH(QString, standing);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    f.finishBanner();
    pressSave(tab);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    QLineEdit *field = nullptr;
    if (form == GroupName) {
        click(tab->cl_oGroupButton->cl_oButon);
        finishSide(menu);
        finishSide(menu);
        _cl_kume_widget *groups = tab->cl_fEditor()->cl_fKumeWidget();
        click(groups->findChild<QPushButton *>(QStringLiteral("pushButton")));
        field = groups->cl_vPages.first()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        typeAndLeave(field, QStringLiteral("1Pompa"));
    } else {
        click(tab->cl_oPropertiesButton->cl_oButon);
        finishSide(menu);
        _cl_projekunyesi *properties = tab->cl_fPropertiesDialog();
        // A new project's restore is on, with the default password: the
        // user empties the password.
        QVERIFY(properties->findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked());
        field = properties->cl_fField("lineEdit_sifre");
        QVERIFY(!field->text().isEmpty());
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QVERIFY(field->text().isEmpty());
        typeAndLeave(properties->cl_fField("lineEdit_yazan"), QStringLiteral("Ali Veli"));
    }
    const QString typed = field->text();
    f.finishBanner();
    pressCtrlS(tab);
    const QString banner = bannerOf(f);
    QVERIFY2(banner.startsWith(QStringLiteral("Kaydedildi")), qPrintable(banner));
    QVERIFY2(banner.contains(QStringLiteral("Reddedilen girişler kaydedilmedi")), qPrintable(banner));
    QVERIFY2(banner.contains(standing), qPrintable(banner));
    QVERIFY(bannerIsAmber(f));
    QVERIFY(_cl_refusedMark::cl_fIsMarked(field));
    QCOMPARE(field->text(), typed);
    if (form == Properties) {
        // The rest was taken; the restore password kept its value.
        ReadBack file(f.projectPath(QStringLiteral("Pompa")));
        QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vYazan, QStringLiteral("Ali Veli"));
        QVERIFY(file.editor.cl_oProjeKunyesi.cl_vGeriYuklemeAktif);
        QVERIFY(!file.editor.cl_oProjeKunyesi.cl_vGeriYuklemeSifresi.isEmpty());
    }
    QVERIFY(!tab->cl_fEditor()->cl_fHasUnsavedChanges());

    // Nothing else to save, but the entry would go with the tab: asked.
    closeTabAnswering(f, tab, 1);
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QVERIFY2(bannerOf(f).contains(QStringLiteral("Proje sekmesi açık kaldı.")), qPrintable(bannerOf(f)));
    QVERIFY2(bannerOf(f).contains(standing), qPrintable(bannerOf(f)));
    QCOMPARE(field->text(), typed);
    // "Hayır" lets it go.
    closeTabAnswering(f, tab, 2);
    QVERIFY(f.window->cl_fTabItems().isEmpty());
}

// "Alıcı 4" refused (bad5) on a new e-mail message without any other
// recipient: "Derlenmiş dosya üret" saves the project first, then the build
// stops on the message. The banner says both: that no package was written,
// and that the project was saved into its file, naming the refused field;
// the file was saved (its revision counts one more).
void TestUntakenEntries::thePackageTellsItsSaveWhereItStops()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString path = f.projectPath(QStringLiteral("Pompa"));
    f.finishBanner();
    pressSave(tab);
    const qint32 revision = editor->cl_oProjeKunyesi.cl_vRevizyonNo;
    _cl_mesaj_page *page = addMessageInItsWindow(tab);
    QVERIFY(page);
    typeAndLeave(page->findChild<QLineEdit *>(QStringLiteral("line_alici4")), QStringLiteral("bad5"));
    typeAndLeave(page->findChild<QLineEdit *>(QStringLiteral("line_konu")), QStringLiteral("Alarm"));
    click(tab->cl_oMessageButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    f.finishBanner();

    const QString package = f.projects.filePath(QStringLiteral("Pompa.lin"));
    editor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
    QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(
        bannerOf(f).contains(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!")), 60000);
    const QString banner = bannerOf(f);
    QVERIFY2(banner.contains(QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(path)),
             qPrintable(banner));
    QVERIFY2(
        banner.contains(QStringLiteral("\"Mesaj0\" mesajı, \"Alıcı 4\" alanı: Yanlış email formatı :bad5")),
        qPrintable(banner));
    QVERIFY(!QFileInfo::exists(package));
    ReadBack file(path);
    QCOMPARE(file.editor.cl_oProjeKunyesi.cl_vRevizyonNo, revision + 1);
    QCOMPARE(file.editor.cl_fMesajWidget()->cl_vPages.value(0)->cl_vSubject, QStringLiteral("Alarm"));

    // Pressed again, no save is needed; the refused field is named still.
    f.finishBanner();
    QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!bannerOf(f).contains(QStringLiteral("Kaydedildi")) &&
                                 bannerOf(f).contains(QStringLiteral("Program derlenemedi")),
                             60000);
    QVERIFY2(bannerOf(f).contains(
                 QStringLiteral("Reddedilen girişler projeye alınmadı; alanların önceki değerleri "
                                "kullanıldı:")),
             qPrintable(bannerOf(f)));
    QVERIFY2(bannerOf(f).contains(QStringLiteral("\"Alıcı 4\" alanı")), qPrintable(bannerOf(f)));
    QCOMPARE(ReadBack(path).editor.cl_oProjeKunyesi.cl_vRevizyonNo, revision + 1);
}

void TestUntakenEntries::aRefusalNoteGoesWithItsWindow_data()
{
    QTest::addColumn<bool>("question"); // the tab's close question, else the window slid back
    QTest::newRow("the message window closed") << false;
    QTest::newRow("the close question") << true;
}

// "Alıcı 2" refused (bad2), its note under the field. The message window
// slid back with its button, the note goes with it; asked whether to save
// on the tab's cross, the question's words are not covered by it.
void TestUntakenEntries::aRefusalNoteGoesWithItsWindow()
{
    QFETCH(bool, question);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_mesaj_page *page = addMessageInItsWindow(tab);
    QVERIFY(page);
    auto *second = page->findChild<QLineEdit *>(QStringLiteral("line_alici2"));
    typeAndLeave(second, QStringLiteral("bad2"));
    const QString reason = QStringLiteral("Yanlış email formatı :bad2");
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(f.window.get()), reason);
    auto *note = f.window->findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
    QVERIFY(note && note->isVisible());
    if (!question) {
        click(tab->cl_oMessageButton->cl_oButon);
        finishSide(tab->cl_fSideMenu());
        QVERIFY(!second->isVisible());
        QVERIFY(!note->isVisible());
        return;
    }
    f.finishBanner();
    QTabWidget *tabs = f.window->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(tabs->indexOf(tab), QTabBar::RightSide);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    f.finishBanner();
    QVERIFY(!note->isVisible());
    QLabel *words = f.window->cl_fQuestionLabel();
    QVERIFY(words->isVisible());
    QVERIFY(words->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
    click(f.window->cl_fQuestionButton(3)); // "İptal"
    f.finishBanner();
    QCOMPARE(f.window->cl_fTabItems().size(), 1);
    QCOMPARE(second->text(), QStringLiteral("bad2"));
}

// Two groups; "Küme adı" of the first typed and left, then the second
// group's tab clicked and back: the typed name stays in its field. Ctrl+S
// from the second group takes it into the first group, whose tab is named
// so; the second keeps its name.
void TestUntakenEntries::aGroupNameTypedOnAPageBehindIsTakenThere()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    click(tab->cl_oGroupButton->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    _cl_kume_widget *groups = tab->cl_fEditor()->cl_fKumeWidget();
    auto *add = groups->findChild<QPushButton *>(QStringLiteral("pushButton"));
    click(add);
    click(add);
    QCOMPARE(groups->cl_vPages.size(), 2);
    auto *tabs = groups->findChild<QTabWidget *>();
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    auto *first = groups->cl_vPages.at(0)->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    typeAndLeave(first, QStringLiteral("Pompalar"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QCOMPARE(first->text(), QStringLiteral("Pompalar"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    auto *second = groups->cl_vPages.at(1)->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QTest::mouseClick(second, Qt::LeftButton);
    QTRY_VERIFY(second->hasFocus());
    f.finishBanner();
    pressCtrlS(tab);
    QVERIFY2(bannerOf(f).startsWith(QStringLiteral("Kaydedildi")), qPrintable(bannerOf(f)));
    QVERIFY(!bannerIsAmber(f));
    QCOMPARE(groups->cl_vPages.at(0)->cl_vName, QStringLiteral("Pompalar"));
    QCOMPARE(groups->cl_vPages.at(1)->cl_vName, QStringLiteral("Kume1"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Pompalar"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Kume1"));
}

void TestUntakenEntries::aFieldTheKeyboardIsInIsTaken_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("closing"); // the tab's close question's "Evet", else Ctrl+S
    for (const char *field :
         {"the data log's file name", "a data-log label's cell", "an operand's description cell"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+S").arg(QLatin1String(field)))) << field << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, the close question").arg(QLatin1String(field))))
            << field << true;
    }
}

// A field of a side page that takes its text as it is left (the data log's
// file name), or a table cell's editor, still open with what was typed:
// Ctrl+S there, or the tab's cross (which asks) and "Evet", takes it as
// leaving it would, and the file holds it.
void TestUntakenEntries::aFieldTheKeyboardIsInIsTaken()
{
    QFETCH(QString, field);
    QFETCH(bool, closing);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_editor *editor = tab->cl_fEditor();
    const QString path = f.projectPath(QStringLiteral("Pompa"));
    tab->cl_fOperandManager()->cl_fGetOrCreateOperand(QStringLiteral("Seviye"))->cl_vDataType =
        QStringLiteral("Integer");
    f.finishBanner();
    pressSave(tab);
    _cl_frmTaban *menu = tab->cl_fSideMenu();
    const bool log =
        field.startsWith(QLatin1String("the data log")) || field.startsWith(QLatin1String("a data-log"));
    click((log ? tab->cl_oLogButton : tab->cl_oOperandButton)->cl_oButon);
    finishSide(menu);
    finishSide(menu);
    QLineEdit *typedInto = nullptr;
    if (field == QLatin1String("the data log's file name")) {
        typedInto = editor->cl_fLogTab()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QTest::mouseClick(typedInto, Qt::LeftButton);
        QTRY_VERIFY(typedInto->hasFocus());
        typedInto->home(false);
        QTest::keyClicks(typedInto, QStringLiteral("KAYIT"));
    } else {
        _cl_lmd_grid *grid = nullptr;
        int row = 0;
        int col = 1;
        if (log) {
            click(editor->cl_fLogTab()->findChild<QPushButton *>(QStringLiteral("pushButton")));
            grid = editor->cl_fLogTab()->cl_oGrid;
        } else {
            grid = editor->cl_fOperandTablePage()->cl_oGrid;
            col = 2;
            row = -1;
            for (int r = 0; r < grid->cl_fRowCount(); ++r)
                if (grid->cl_oView->model()->index(r, 1).data().toString().trimmed() ==
                    QLatin1String("Seviye"))
                    row = r;
            QVERIFY(row >= 0);
        }
        QTableView *view = grid->cl_oView;
        const QModelIndex index = view->model()->index(row, col);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        typedInto = qobject_cast<QLineEdit *>(view->indexWidget(index));
        QVERIFY(typedInto);
        QTRY_VERIFY(typedInto->hasFocus());
        typedInto->selectAll();
        QTest::keyClicks(typedInto, log ? QStringLiteral("SEV") : QStringLiteral("Tank seviyesi"));
    }
    QVERIFY(typedInto->hasFocus());
    f.finishBanner();
    if (closing) {
        closeTabAnswering(f, tab, 1);
        QVERIFY(f.window->cl_fTabItems().isEmpty());
    } else {
        QTest::keyClick(typedInto, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(bannerOf(f).startsWith(QStringLiteral("Kaydedildi")), qPrintable(bannerOf(f)));
        QVERIFY(!bannerIsAmber(f));
    }
    ReadBack file(path);
    QVERIFY(file.read);
    if (field == QLatin1String("the data log's file name"))
        QCOMPARE(file.editor.cl_fLogTab()->cl_vFileName, QStringLiteral("KAYIT"));
    else if (log)
        QCOMPARE(file.editor.cl_fLogTab()->cl_oEntries.value(0)->cl_vLabel, QStringLiteral("SEV"));
    else
        QCOMPARE(file.manager.cl_fFindOperand(QStringLiteral("Seviye"))->cl_vDescription,
                 QStringLiteral("Tank seviyesi"));
}

// A new e-mail message in its window at 1024x700, which the window scrolls:
// Tab walks the fields as they stand, row by row (the name, the subject, the
// recipients 1 to 5); leaving "Alıcı 4" with Tab goes to "Alıcı 5" beside
// it and the window stays where it was, so the next click lands where the
// user aims it.
void TestUntakenEntries::tabWalksTheMessageFieldsWhereTheyStand()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    _cl_mesaj_page *page = addMessageInItsWindow(tab);
    QVERIFY(page);
    // The side window's scroll area, which has a page to scroll at this size.
    QScrollArea *scroll = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget *up = page->parentWidget(); up; up = up->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(up);
                area && area->verticalScrollBar()->maximum() > 0)
                scroll = area;
        return scroll != nullptr;
    }());
    const int before = scroll->verticalScrollBar()->value();
    const QStringList order = {"line_mesajad", "line_konu",   "line_alici1", "line_alici2",
                               "line_alici3",  "line_alici4", "line_alici5"};
    auto *name = page->findChild<QLineEdit *>(order.first());
    QTest::mouseClick(name, Qt::LeftButton);
    QTRY_VERIFY(name->hasFocus());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        QCOMPARE(scroll->verticalScrollBar()->value(), before);
    }
    // "Alıcı 4" typed and left: the next click, where "Alıcı 3" stood,
    // lands in "Alıcı 3".
    auto *fourth = page->findChild<QLineEdit *>(QStringLiteral("line_alici4"));
    auto *third = page->findChild<QLineEdit *>(QStringLiteral("line_alici3"));
    const QPoint thirdAt = third->mapTo(f.window.get(), third->rect().center());
    typeAndLeave(fourth, QStringLiteral("ops@example.com"));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget *>(page->findChild<QLineEdit *>("line_alici5")));
    QCOMPARE(scroll->verticalScrollBar()->value(), before);
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, thirdAt);
    QTRY_VERIFY(third->hasFocus());
    QCOMPARE(page->cl_vRecipients.value(3), QStringLiteral("ops@example.com"));
}

void TestUntakenEntries::aPasteLongerThanTheGroupNameIsRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
}

// Twenty letters pasted over "Kume0" in the name field of fifteen places:
// refused under the field, which keeps "Kume0", as a masked field or a spin
// box keeps its value; nothing of it is "Set".
void TestUntakenEntries::aPasteLongerThanTheGroupNameIsRefused()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *tab = activeProjectWith(f, QStringLiteral("Pompa"), QStringLiteral("RZV-496R"));
    QVERIFY(tab);
    click(tab->cl_oGroupButton->cl_oButon);
    finishSide(tab->cl_fSideMenu());
    finishSide(tab->cl_fSideMenu());
    _cl_kume_widget *groups = tab->cl_fEditor()->cl_fKumeWidget();
    click(groups->findChild<QPushButton *>(QStringLiteral("pushButton")));
    auto *name = groups->cl_vPages.first()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QCOMPARE(name->maxLength(), 15);
    QApplication::clipboard()->setText(QStringLiteral("PompalarVeVanalarABC"));
    QTest::mouseClick(name, Qt::LeftButton);
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClick(name, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(name->text(), QStringLiteral("Kume0"));
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(name),
                 QStringLiteral("Yapıştırılan metin bu alana sığmaz: sonundaki \"arABC\" için yer kalmadı."));
    click(groups->cl_vPages.first()->findChild<QPushButton *>(QStringLiteral("pushButton_3")));
    QCOMPARE(groups->cl_vPages.first()->cl_vName, QStringLiteral("Kume0"));
}

LUMERA_TEST_MAIN(TestUntakenEntries)
#include "tst_untakenentries.moc"
