// The save choosers as a user drives them: a name typed with a quoted part
// writes nowhere else (Qt would read the quoted part as a path of its own);
// the question before replacing and the banner after a write name the whole
// path; the list's right-click menu shows only what works, and a new folder
// made from it is made safely or refused with the reason; a copy of another
// project's file opens under its own name and every save goes to it.
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/savefiledialog.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "tables/oprtablowidget.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/savedialoguser.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

using namespace lumera;
using namespace lumera::test;

namespace {

// A button of the editor's toolbar by its tooltip.
QToolButton *editorToolButton(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    return nullptr;
}

// The banner's text as the user reads it.
QString bannerPlainText(MainWindow *window)
{
    QTextDocument document;
    document.setHtml(window->cl_fWarningLabel()->text());
    return document.toPlainText();
}

// Changes the project as a user does: Ctrl+E puts a rung label on the page shown.
void editProject(_cl_LadderProjeTabItem *item)
{
    _cl_editor *editor = item->cl_fEditor();
    editor->setFocus();
    const int labels = editor->cl_oAktifLayer->cl_fLabelCount();
    QTest::keyClick(editor->viewport(), Qt::Key_E, Qt::ControlModifier);
    if (editor->cl_oAktifLayer->cl_fLabelCount() == labels)
        QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(editor->cl_vDegisiklikVar);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The project's log in its status panel, as the user reads it.
QString projectLog(_cl_editor *editor)
{
    _cl_plcinfo *panel = editor->cl_fStatusPanel();
    auto *log = panel ? panel->findChild<QTextBrowser *>(QStringLiteral("textBrowser")) : nullptr;
    return log ? log->toPlainText() : QString();
}

// Opens the save chooser of `dialog` as its command does; the file the
// command goes on with (empty: none).
QString useChooser(const QString &dialog, MainWindowFixture &f, _cl_LadderProjeTabItem *pump)
{
    _cl_editor *editor = pump->cl_fEditor();
    const QString own = f.projectPath(QStringLiteral("Pump"));
    const QString folder = QFileInfo(own).absolutePath();
    if (dialog == QStringLiteral("Farklı kaydet")) {
        editProject(pump);
        QTest::mouseClick(editorToolButton(editor, dialog), Qt::LeftButton);
        return editor->cl_oProjeKunyesi.cl_vDosyaYolu == own ? QString()
                                                             : editor->cl_oProjeKunyesi.cl_vDosyaYolu;
    }
    if (dialog == QStringLiteral("Yeni")) {
        const int tabs = f.window->cl_fTabItems().size();
        f.window->cl_fTabs()->setCurrentIndex(0);
        QTest::mouseClick(f.window->cl_fStartPage()->cl_fItems().at(0)->cl_oButon, Qt::LeftButton);
        return f.window->cl_fTabItems().size() == tabs
                   ? QString()
                   : f.window->cl_fTabItems().last()->cl_fEditor()->cl_oProjeKunyesi.cl_vDosyaYolu;
    }
    if (dialog == QStringLiteral("Derlenmiş dosya üret"))
        return editor->cl_vPackageFileQuestion(folder);
    if (dialog == QStringLiteral("Yazdır"))
        return editor->cl_vConnectionsFileQuestion(folder);
    if (dialog == QStringLiteral("value workbook"))
        return editor->cl_vValueFileQuestion(true, folder);
    if (dialog == QStringLiteral("sub-program export"))
        return editor->cl_vLadFileQuestion(true, folder);
    if (dialog == QStringLiteral("operand file")) {
        _cl_OprTabloWidget page(editor->cl_vOperandManager);
        QString said;
        QObject::connect(&page, &_cl_OprTabloWidget::cl_sUyarMesaj, &page,
                         [&](const QString &text) { said += text; });
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pushButton_5")), Qt::LeftButton);
        return said;
    }
    _plc_item card(false);
    QTest::mouseClick(card.findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
    return card.findChild<QLineEdit *>(QStringLiteral("lineEdit_17"))->text();
}

const QStringList kSaveChoosers = {
    QStringLiteral("Farklı kaydet"),        QStringLiteral("Yeni"),
    QStringLiteral("Derlenmiş dosya üret"), QStringLiteral("Yazdır"),
    QStringLiteral("value workbook"),       QStringLiteral("sub-program export"),
    QStringLiteral("operand file"),         QStringLiteral("card upload target"),
};

// Runs `act` on the widget `find` gives once it gives one (looked for every
// 10 ms for up to 5 s), without holding the event loop meanwhile: the
// widget looked for comes from a step that runs on that loop.
void whenShown(const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &act,
               int tries = 500)
{
    QTimer::singleShot(10, [find, act, tries] {
        if (QWidget *shown = find())
            act(shown);
        else if (tries > 0)
            whenShown(find, act, tries - 1);
    });
}

// The file chooser in front; whatever fails on the way, it does not stay
// open once the test is done with it.
struct ChooserInFront
{
    ChooserInFront() : cl_oDialog(qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {}
    ~ChooserInFront()
    {
        if (cl_oDialog && cl_oDialog->isVisible())
            cl_oDialog->reject();
    }
    ChooserInFront(const ChooserInFront &) = delete;
    ChooserInFront &operator=(const ChooserInFront &) = delete;
    QPointer<QFileDialog> cl_oDialog;
};

// The visible entries of the menu that is open, each "text" or "text (off)".
QStringList menuEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            entries << action->text().remove(QLatin1Char('&')) +
                           (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return entries;
}

} // namespace

class TestSaveChoosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installShippedData(); }
    void aQuotedNameWritesNothingElsewhere_data();
    void aQuotedNameWritesNothingElsewhere();
    void aReplacedProjectIsNamedWhole();
    void theListMenuShowsWhatWorksAndMakesAFolderSafely();
    void aCopyOfAProjectOpensUnderItsOwnName();
    void aNameThatShowsNothingIsRefused_data();
    void aNameThatShowsNothingIsRefused();
};

void TestSaveChoosers::aQuotedNameWritesNothingElsewhere_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed"); // %1: a folder elsewhere
    for (const QString &dialog : kSaveChoosers) {
        QTest::newRow(qPrintable(dialog + QStringLiteral(", a path in quotes")))
            << dialog << QStringLiteral("Pompa \"%1/elsewhere\" yeni");
        QTest::newRow(qPrintable(dialog + QStringLiteral(", a tag with a quoted path")))
            << dialog << QStringLiteral("<img src=\"%1/pkg\">nope");
    }
}

// A name with a quoted part typed into each save chooser: the chooser says
// why it is not taken, in a box that shows the name as it stands, and stays
// open; nothing is written, elsewhere or beside the project, and the
// project keeps its file and tab. A refused "Farklı kaydet" is in the
// project's log.
void TestSaveChoosers::aQuotedNameWritesNothingElsewhere()
{
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString own = f.projectPath(QStringLiteral("Pump"));
    const QString folder = QFileInfo(own).absolutePath();
    const QString elsewhere = f.projects.path() + QStringLiteral("/target");
    QVERIFY(QDir().mkpath(elsewhere));
    typed = typed.arg(elsewhere);
    const QStringList before = entriesOf(folder);
    const QStringList projectsBefore = entriesOf(f.projects.path());
    f.finishBanner();

    SaveDialogUser user(typed, QMessageBox::Ok);
    const QString chosen = useChooser(dialog, f, pump);

    QVERIFY(user.cl_vSeen);
    const QString why =
        QStringLiteral("Dosya adı çift tırnak (\") içeremez: %1\nTırnak içindeki bölüm ayrı bir "
                       "dosya yolu olarak okunur ve dosya başka bir yere yazılırdı. Tırnaksız "
                       "bir ad yazınız.")
            .arg(typed);
    QCOMPARE(user.cl_vQuestions, QStringList{why});
    // As the user reads it: the tag and the quotes as typed (the box breaks
    // the long path into lines where it likes).
    QCOMPARE(QString(user.cl_vQuestionRead).remove(QRegularExpression(QStringLiteral("\\s"))),
             QString(why).remove(QRegularExpression(QStringLiteral("\\s"))));
    QVERIFY(user.cl_vStayedOpen);
    if (dialog == QStringLiteral("operand file"))
        QVERIFY2(!chosen.contains(QStringLiteral("yazıldı")), qPrintable(chosen));
    else
        QCOMPARE(chosen, QString());
    QCOMPARE(entriesOf(elsewhere), QStringList());
    QCOMPARE(entriesOf(folder), before);
    QCOMPARE(entriesOf(f.projects.path()), projectsBefore);
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, own);
    QCOMPARE(f.window->cl_fTabs()->tabText(1), QStringLiteral("Pump"));
    if (dialog == QStringLiteral("Farklı kaydet")) {
        QVERIFY(editor->cl_vDegisiklikVar);
        const QString log = projectLog(editor);
        QVERIFY2(
            log.contains(QStringLiteral("> Farklı kaydet reddedildi: Dosya adı çift tırnak (\") içeremez: ") +
                         typed),
            qPrintable(log));
    }
}

// "Farklı kaydet" onto another project file of the folder: the question
// names that file by its whole path, and so does the banner once it is
// written; Ctrl+S then writes the same file and says so.
void TestSaveChoosers::aReplacedProjectIsNamedWhole()
{
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    _cl_editor *editor = pump->cl_fEditor();
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const QString other = folder + QStringLiteral("/Motor.zpr");
    QVERIFY(QFile::copy(f.projectPath(QStringLiteral("Pump")), other));
    f.finishBanner();

    SaveDialogUser user(QStringLiteral("Motor"), QMessageBox::Yes);
    editProject(pump);
    QTest::mouseClick(editorToolButton(editor, QStringLiteral("Farklı kaydet")), Qt::LeftButton);
    QVERIFY(user.cl_vSeen);
    QCOMPARE(user.cl_vQuestions.size(), 1);
    const QString whole = QDir::toNativeSeparators(other);
    QVERIFY2(user.cl_vQuestion.startsWith(whole + QStringLiteral(" zaten var.")),
             qPrintable(user.cl_vQuestion));
    QCOMPARE(editor->cl_oProjeKunyesi.cl_vDosyaYolu, other);
    f.finishBanner();
    QCOMPARE(bannerPlainText(f.window.get()), QStringLiteral("Kaydedildi: ") + whole);

    editProject(pump);
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor->cl_vDegisiklikVar);
    f.finishBanner();
    QCOMPARE(bannerPlainText(f.window.get()), QStringLiteral("Kaydedildi: ") + whole);
}

// The package's chooser: the list's right-click menu shows no rename or
// delete and offers a new folder that works. A name that would make the
// folder elsewhere is refused with the reason and makes nothing; a plain
// name makes the folder, the chooser goes into it, and the package named
// there is the file chosen.
void TestSaveChoosers::theListMenuShowsWhatWorksAndMakesAFolderSafely()
{
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    // A package of the folder to right-click on.
    QVERIFY(QFile(folder + QStringLiteral("/Eski.lin")).open(QIODevice::WriteOnly));
    const QStringList before = entriesOf(f.projects.path());

    QStringList menus;                                  // the entries of each menu shown
    std::vector<std::unique_ptr<MessageBoxUser>> boxes; // the user at each box that may come
    QString chooserFolder;                              // where the chooser is once the folder is made
    bool newFolderButton = false;
    QTimer::singleShot(0, [&] {
        const ChooserInFront chooser;
        QFileDialog *dialog = chooser.cl_oDialog;
        QVERIFY(dialog);
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(view);
        QModelIndex row;
        for (int i = 0; i < 2000 && !row.isValid(); ++i) {
            row = view->model()
                      ->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                              QStringLiteral("Eski.lin"), 1, Qt::MatchExactly)
                      .value(0);
            if (!row.isValid())
                QTest::qWait(10);
        }
        QVERIFY(row.isValid());
        // Qt's own button gives way to the chooser's.
        auto *qtButton = dialog->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
        auto *button = dialog->findChild<QToolButton *>(QStringLiteral("makeFolderButton"));
        newFolderButton = qtButton && !qtButton->isVisible() && button && button->isVisible() &&
                          button->isEnabled() && button->toolTip() == QStringLiteral("Yeni klasör");
        // The user right-clicks the file, reads the menu and picks its new
        // folder; the folder's name is typed into the dialog that comes.
        const auto rightClickAndMake = [&](const QString &name, const QPoint &where) {
            whenShown([] { return QApplication::activePopupWidget(); },
                      [&, name](QWidget *shown) {
                          auto *menu = qobject_cast<QMenu *>(shown);
                          if (!menu)
                              return;
                          menus << menuEntries(menu).join(QStringLiteral(", "));
                          QAction *make = nullptr;
                          for (QAction *action : menu->actions())
                              if (action->isVisible() && action->isEnabled() &&
                                  action->text().remove(QLatin1Char('&')) == QStringLiteral("Yeni klasör"))
                                  make = action;
                          if (!make) {
                              menu->close();
                              return;
                          }
                          whenShown(
                              [] {
                                  QWidget *modal = QApplication::activeModalWidget();
                                  return modal && modal->objectName() == QStringLiteral("newFolderDialog")
                                             ? modal
                                             : nullptr;
                              },
                              [&, name](QWidget *ask) {
                                  auto *field = ask->findChild<QLineEdit *>(QStringLiteral("folderNameEdit"));
                                  if (!field) {
                                      static_cast<QDialog *>(ask)->reject();
                                      return;
                                  }
                                  boxes.push_back(std::make_unique<MessageBoxUser>(QMessageBox::Ok));
                                  QTest::keyClicks(field, name);
                                  QTest::keyClick(field, Qt::Key_Return);
                              });
                          menu->setActiveAction(make);
                          QTest::keyClick(menu, Qt::Key_Return);
                      });
            QContextMenuEvent click(QContextMenuEvent::Mouse, where, view->viewport()->mapToGlobal(where));
            QApplication::sendEvent(view->viewport(), &click);
        };
        const QPoint onTheFile = view->visualRect(row).center();
        rightClickAndMake(QStringLiteral("../kacak"), onTheFile);
        rightClickAndMake(QStringLiteral("Paketler"), onTheFile);
        chooserFolder = dialog->directory().absolutePath();
        // In the new folder, the button still makes folders.
        newFolderButton = newFolderButton && button->isEnabled();
        // The empty list of the new folder, and a name left empty.
        rightClickAndMake(QString(), view->viewport()->rect().center());
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->clear();
        QTest::keyClicks(field, QStringLiteral("Hat"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString chosen = pump->cl_fEditor()->cl_vPackageFileQuestion(folder);

    QVERIFY(newFolderButton);
    QStringList refusals; // the boxes' texts
    for (const auto &box : boxes)
        if (!box->cl_vText.isEmpty())
            refusals << box->cl_vText;
    const QString menu =
        QFileDialog::tr("Show &hidden files").remove(QLatin1Char('&')) + QStringLiteral(", Yeni klasör");
    QCOMPARE(menus, (QStringList{menu, menu, menu}));
    QCOMPARE(refusals, (QStringList{QStringLiteral("Klasörün adı / ya da \\ içeremez: ../kacak"),
                                    QStringLiteral("Klasörün adı boş olamaz.")}));
    QCOMPARE(entriesOf(f.projects.path()), before);
    QVERIFY(QFileInfo(folder + QStringLiteral("/Paketler")).isDir());
    QCOMPARE(chooserFolder, folder + QStringLiteral("/Paketler"));
    QCOMPARE(chosen, folder + QStringLiteral("/Paketler/Hat.lin"));
}

// A copy "Old244.zpr" of "R244.zpr", opened beside it: its tab shows the
// file's name with the project's stored one, and Ctrl+S and the tab's close
// question write the copy, never the file its stored name suggests.
void TestSaveChoosers::aCopyOfAProjectOpensUnderItsOwnName()
{
    MainWindowFixture f(QSize(1024, 700));
    f.window->cl_vBannerTimeMs = 3600000;
    _cl_LadderProjeTabItem *real = f.newQuietProject(QStringLiteral("R244"));
    QVERIFY(real);
    const QString original = f.projectPath(QStringLiteral("R244"));
    const QString copy = QFileInfo(original).absolutePath() + QStringLiteral("/Old244.zpr");
    QVERIFY(QFile::copy(original, copy));
    f.finishBanner();
    _cl_LadderProjeTabItem *old = f.openThroughStartPage(copy);
    QVERIFY(old && old != real);
    old->cl_fKonfigTimer()->stop();
    QCOMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("R244"),
                                        QStringLiteral("Old244 (proje: R244)")}));
    QCOMPARE(f.window->cl_fTabs()->tabToolTip(2), QDir::toNativeSeparators(copy));
    const QByteArray originalBytes = fileBytes(original);

    f.finishBanner();
    editProject(old);
    old->cl_fEditor()->setFocus();
    QTest::keyClick(old->cl_fEditor()->viewport(), Qt::Key_S, Qt::ControlModifier);
    f.finishBanner();
    QCOMPARE(bannerPlainText(f.window.get()),
             QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(copy));
    QCOMPARE(fileBytes(original), originalBytes);
    QCOMPARE(f.tabTexts().at(2), QStringLiteral("Old244 (proje: R244)"));

    // The tab's cross asks whether to save; "Evet" writes the copy.
    editProject(old);
    const QByteArray copyBytes = fileBytes(copy);
    QTabWidget *tabs = f.window->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(2, QTabBar::RightSide);
    QVERIFY(cross);
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    f.finishBanner();
    QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
    QTest::mouseClick(f.window->cl_fQuestionButton(1), Qt::LeftButton);
    f.finishBanner();
    QTRY_COMPARE(f.tabTexts(), (QStringList{QStringLiteral("Projeler"), QStringLiteral("R244")}));
    QVERIFY(fileBytes(copy) != copyBytes);
    QCOMPARE(fileBytes(original), originalBytes);
}

void TestSaveChoosers::aNameThatShowsNothingIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: taken
    const QString nothing = QStringLiteral(
        "Klasörün adında görünen bir harf ya da işaret yok: listede boş bir satır olarak görünürdü.");
    QTest::newRow("Hangul filler") << QStringLiteral("\u3164") << nothing;
    QTest::newRow("two Hangul fillers") << QStringLiteral("\u3164\u3164") << nothing;
    QTest::newRow("halfwidth Hangul filler") << QStringLiteral("\uffa0") << nothing;
    QTest::newRow("blank Braille pattern") << QStringLiteral("\u2800") << nothing;
    QTest::newRow("a mark alone") << QStringLiteral("\u0301") << nothing;
    QTest::newRow("ideographic space")
        << QStringLiteral("\u3000") << QStringLiteral("Klasörün adı boş olamaz.");
    QTest::newRow("a letter among fillers") << QStringLiteral("\u3164Ş\u3164") << QString();
    QTest::newRow("a Braille dot") << QStringLiteral("\u2801") << QString();
}

// A save chooser's "Yeni klasör" button, and a name typed into its field
// that fonts draw as nothing: refused with the reason in a box, and no
// folder is made (a blank row in every list, not told apart from another).
// A name with anything that shows is made. The same name typed as the
// file's name is refused in the chooser.
void TestSaveChoosers::aNameThatShowsNothingIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    MainWindowFixture f(QSize(1024, 700));
    _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
    QVERIFY(pump);
    const QString folder = QFileInfo(f.projectPath(QStringLiteral("Pump"))).absolutePath();
    const QStringList before = entriesOf(folder);
    std::unique_ptr<MessageBoxUser> box;
    QString typedRefusal;
    QTimer::singleShot(0, [&] {
        const ChooserInFront chooser;
        QFileDialog *dialog = chooser.cl_oDialog;
        QVERIFY(dialog);
        auto *button = dialog->findChild<QToolButton *>(QStringLiteral("makeFolderButton"));
        QVERIFY(button && button->isVisible());
        whenShown(
            [] {
                QWidget *modal = QApplication::activeModalWidget();
                return modal && modal->objectName() == QStringLiteral("newFolderDialog") ? modal : nullptr;
            },
            [&](QWidget *ask) {
                auto *field = ask->findChild<QLineEdit *>(QStringLiteral("folderNameEdit"));
                QVERIFY(field);
                box = std::make_unique<MessageBoxUser>(QMessageBox::Ok);
                typeText(field, name);
                QCOMPARE(field->text(), name);
                QTest::keyClick(field, Qt::Key_Return);
            });
        QTest::mouseClick(button, Qt::LeftButton);
        // Back in the folder the chooser showed: the name as the file's name.
        dialog->setDirectory(folder);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->clear();
        MessageBoxUser typed(QMessageBox::Ok);
        typeText(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        typedRefusal = typed.cl_vText;
    });
    const QString chosen = pump->cl_fEditor()->cl_vPackageFileQuestion(folder);
    QVERIFY(box);
    QCOMPARE(box->cl_vText, refusal);
    if (refusal.isEmpty()) {
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + name).isDir());
        QCOMPARE(entriesOf(folder), QStringList(before) << name);
        return;
    }
    QCOMPARE(entriesOf(folder), before);
    // Typed as the package's name, it is refused too, and nothing is chosen.
    QCOMPARE(typedRefusal, QStringLiteral("Dosyanın adında görünen bir harf ya da işaret yok; listede adsız "
                                          "görünürdü. Görünen bir ad yazınız."));
    QCOMPARE(chosen, QString());
}

LUMERA_TEST_MAIN(TestSaveChoosers)
#include "tst_savechoosers.moc"
