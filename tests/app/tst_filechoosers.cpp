// Every file dialog the program opens, opened as its command opens it, over a
// folder that holds files whose names read as markup: a picture of the
// working folder's named pipe or of its link to /dev/zero, a style file of
// that link, a bold tag. The user selects each and presses Delete, then F2 to
// rename it: the chooser deletes and renames nothing and asks nothing (Qt's
// delete, rename and new folder are left out). The user types a name that is
// not there (a chooser that opens a file) or the name of one that is (a
// chooser that saves): each box that comes names the file as it stands and is
// answered. Each chooser runs in a child bounded in memory and time, so that a
// box that reads a name as markup and waits on the pipe fails the test instead
// of holding it.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "hardware/filechooser.h"
#include "hmi/fontlibrary.h"
#include "hmi/hmidialogs.h"
#include "link/views/plc_item.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/tablecol.h"
#include "tables/oprtablowidget.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeView>

using namespace lumera;
using namespace lumera::test;

namespace {

// What a chooser is for decides which of Qt's boxes its typed name can bring.
enum class Typed {
    NotThere,    // a chooser of a file that is there: "file not found"
    Replaced,    // a save dialog that asks before it replaces a file
    TakenAsTyped // a chooser that takes any name unasked (a new project's, the operand file to read)
};

// The user at the chooser that comes: lays the hostile files in the folder
// it shows, with the extension its filter lists, and goes through its boxes.
class ChooserUser : public QObject
{
public:
    explicit ChooserUser(Typed typed) : cl_vTyped(typed)
    {
        QTimer::singleShot(0, this, [this] { look(); });
    }

    bool cl_vDone = false;
    QJsonObject cl_vSeen; // what the user met, for the test to read

private:
    void look()
    {
        QFileDialog *dialog = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *chooser = qobject_cast<QFileDialog *>(window); chooser && chooser->isVisible())
                dialog = chooser;
        if (!dialog) {
            if (++cl_vTries < 3000)
                QTimer::singleShot(10, this, [this] { look(); });
            else
                cl_vDone = true;
            return;
        }
        use(dialog);
        cl_vDone = true;
    }

    // A file's row of the dialog's list, once the list shows it.
    QModelIndex row(QTreeView *view, const QString &file)
    {
        QModelIndex found;
        waitFor(
            [&] {
                const QModelIndexList hits =
                    view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, file,
                                         1, Qt::MatchExactly);
                found = hits.value(0);
                return found.isValid();
            },
            20000);
        return found;
    }

    // A click on a file of the list, the dialog in front again after a box.
    void select(QTreeView *view, const QModelIndex &index)
    {
        QApplication::setActiveWindow(view->window());
        view->setFocus(Qt::MouseFocusReason);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    }

    // The field the list opens on a file for its new name, while it is open.
    static QLineEdit *nameEditor(QTreeView *view)
    {
        for (QLineEdit *editor : view->viewport()->findChildren<QLineEdit *>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    static QJsonObject box(const QString &step, const QString &name, const MessageBoxUser &user)
    {
        return {{QStringLiteral("step"), step},
                {QStringLiteral("name"), name},
                {QStringLiteral("text"), user.cl_vText},
                {QStringLiteral("read"), user.cl_vRead},
                {QStringLiteral("plain"), user.cl_vPlain},
                {QStringLiteral("answer"), user.cl_vAnswerText}};
    }

    void typeName(QLineEdit *field, const QString &name)
    {
        QApplication::setActiveWindow(field->window());
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        QTest::keyClicks(field, name);
        // The completion list offered while typing is closed, as Escape would.
        if (field->completer() && field->completer()->popup())
            field->completer()->popup()->hide();
    }

    void use(QFileDialog *dialog)
    {
        cl_vSeen.insert(QStringLiteral("ours"), dialog->inherits("lumera::_cl_fileDialog"));
        const QString folder = dialog->directory().absolutePath();
        static const QRegularExpression firstExtension(QStringLiteral("\\*\\.(\\w+)"));
        const QString extension = firstExtension.match(dialog->selectedNameFilter()).captured(1);
        QStringList files;
        for (const HostileText &hostile : cl_fHostileFileNames()) {
            const QString file = hostile.text + QLatin1Char('.') + extension;
            QFile written(folder + QLatin1Char('/') + file);
            if (written.open(QIODevice::WriteOnly) && written.write("a file of the user's") > 0)
                files << file;
        }
        cl_vSeen.insert(QStringLiteral("laid"), QJsonArray::fromStringList(files));
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!view || !field)
            return;
        QJsonArray left; // what the chooser leaves out: it must ask nothing
        QJsonArray boxes;
        for (const QString &file : qAsConst(files)) {
            const QModelIndex index = row(view, file);
            if (!index.isValid())
                continue;
            select(view, index);
            {
                // A box Qt would open, it opens within the key's handling.
                MessageBoxUser user(QMessageBox::No, 20000);
                QTest::keyClick(view, Qt::Key_Delete);
                QJsonObject seen = box(QStringLiteral("delete"), file, user);
                seen.insert(QStringLiteral("kept"), QFileInfo::exists(folder + QLatin1Char('/') + file));
                seen.insert(QStringLiteral("asked"), user.cl_vSeen > 0);
                left << seen;
            }
            select(view, row(view, file));
            QTest::keyClick(view, Qt::Key_F2);
            QLineEdit *editor = nameEditor(view);
            left << QJsonObject{{QStringLiteral("step"), QStringLiteral("rename")},
                                {QStringLiteral("name"), file},
                                {QStringLiteral("asked"), editor != nullptr}};
            if (editor)
                QTest::keyClick(editor, Qt::Key_Escape);
        }
        auto *newFolder = dialog->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
        left << QJsonObject{{QStringLiteral("step"), QStringLiteral("new folder")},
                            {QStringLiteral("asked"), !newFolder || newFolder->isEnabled()}};
        cl_vSeen.insert(QStringLiteral("left out"), left);
        for (const HostileText &hostile : cl_fHostileFileNames()) {
            if (cl_vTyped == Typed::NotThere) {
                const QString typed = hostile.text + QStringLiteral("nope.") + extension;
                typeName(field, typed);
                MessageBoxUser user(QMessageBox::Ok, 20000);
                QTest::keyClick(field, Qt::Key_Return);
                boxes.append(box(QStringLiteral("not found"), typed, user));
            } else if (cl_vTyped == Typed::Replaced) {
                const QString typed = hostile.text + QLatin1Char('.') + extension;
                typeName(field, typed);
                MessageBoxUser user(QMessageBox::No, 20000);
                QTest::keyClick(field, Qt::Key_Return);
                // The question names the file by its whole path.
                boxes.append(box(QStringLiteral("replace"), folder + QLatin1Char('/') + typed, user));
            }
        }
        cl_vSeen.insert(QStringLiteral("boxes"), boxes);
        if (dialog->isVisible()) {
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            if (buttons && buttons->button(QDialogButtonBox::Cancel))
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
    }

    Typed cl_vTyped;
    int cl_vTries = 0;
};

// A button of the editor's toolbar by its tooltip.
QToolButton *editorToolButton(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    return nullptr;
}

// Opens the chooser as its command does; false when the way there is not
// found. A modal chooser is answered by the user before this returns.
bool openChooser(const QString &chooser, MainWindowFixture &f, _cl_LadderProjeTabItem *tab,
                 std::vector<std::shared_ptr<QObject>> &keep)
{
    _cl_editor *editor = tab->cl_fEditor();
    const QString folder = QFileInfo(editor->cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath();
    const auto press = [](QAbstractButton *button) {
        if (!button)
            return false;
        button->click();
        return true;
    };
    if (chooser == QStringLiteral("Aç")) {
        f.window->cl_fTabs()->setCurrentIndex(0);
        return press(f.window->cl_fStartPage()->cl_fItems().at(1)->cl_oButon);
    }
    if (chooser == QStringLiteral("Yeni")) {
        f.window->cl_fTabs()->setCurrentIndex(0);
        return press(f.window->cl_fStartPage()->cl_fItems().at(0)->cl_oButon);
    }
    if (chooser == QStringLiteral("Farklı kaydet"))
        return press(editorToolButton(editor, chooser));
    if (chooser == QStringLiteral("Derlenmiş dosya üret")) {
        // The toolbar's button builds the program first; the question is the one it then asks.
        editor->cl_vPackageFileQuestion(folder);
        return true;
    }
    if (chooser == QStringLiteral("Bağlantı şemasını PDF olarak üret.")) {
        editor->cl_vConnectionsFileQuestion(folder);
        return true;
    }
    if (chooser == QStringLiteral("Değişken değerlerini dosyaya yaz.") ||
        chooser == QStringLiteral("Değişken değerlerini dosyadan oku.")) {
        // The commands read the controller first; the question is the one they then ask.
        editor->cl_vValueFileQuestion(chooser.endsWith(QStringLiteral("yaz.")), folder);
        return true;
    }
    if (chooser == QStringLiteral("Alt programı dışa aktar") ||
        chooser == QStringLiteral("Yeni bir alt program içe aktar")) {
        editor->cl_vLadFileQuestion(chooser == QStringLiteral("Alt programı dışa aktar"), folder);
        return true;
    }
    if (chooser.startsWith(QStringLiteral("Operand"))) {
        auto page = std::make_shared<_cl_OprTabloWidget>(editor->cl_vOperandManager);
        keep.push_back(page);
        page->show();
        return press(page->findChild<QPushButton *>(chooser.endsWith(QStringLiteral("yaz"))
                                                        ? QStringLiteral("pushButton_5")
                                                        : QStringLiteral("pushButton_6")));
    }
    if (chooser.startsWith(QStringLiteral("Cihaz"))) {
        auto card = std::make_shared<_plc_item>(false);
        keep.push_back(card);
        card->show();
        return press(card->findChild<QPushButton *>(chooser.endsWith(QStringLiteral("paket"))
                                                        ? QStringLiteral("pushButton_14")
                                                        : QStringLiteral("pushButton_2")));
    }
    if (chooser == QStringLiteral("Modbus cihaz dosyası")) {
        _cl_fileChooser::Request request;
        request.folder = folder;
        request.filter = QStringLiteral("KYB Modbus cihaz dosyaları (*.zwf)");
        _cl_fileChooser::cl_fChoose(request);
        return true;
    }
    if (chooser == QStringLiteral("Load a font")) {
        FontLibrary fonts;
        HmiDialogs dialogs;
        fonts.openFontFile(f.window.get(), dialogs);
        return true;
    }
    if (chooser == QStringLiteral("Resim")) {
        // A grid's picture cell: its chooser stays beside the grid, not modal.
        auto grid = std::make_shared<_cl_lmd_grid>();
        keep.push_back(grid);
        _cl_TableCol *column = grid->cl_fAddColumn(QStringLiteral("Resim"));
        column->cl_fSetKind(CellKind::ImageFile);
        column->cl_fSetWidth(150);
        column->cl_oEditor->cl_vStartFolder = folder;
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("old.png")}, QStringLiteral("k0"));
        grid->resize(grid->minimumWidth(), 400);
        grid->show();
        const QModelIndex cell = grid->cl_oView->model()->index(0, 0);
        QTest::mouseClick(grid->cl_oView->viewport(), Qt::LeftButton, {},
                          grid->cl_oView->visualRect(cell).center());
        return true;
    }
    return false;
}

} // namespace

class TestFileChoosers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installShippedData(); }
    void boxesShowNamesAsTheyStand_data();
    void boxesShowNamesAsTheyStand();
};

void TestFileChoosers::boxesShowNamesAsTheyStand_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<int>("typed");
    const QList<QPair<QString, Typed>> choosers = {
        {QStringLiteral("Aç"), Typed::NotThere},
        {QStringLiteral("Yeni"), Typed::TakenAsTyped},
        {QStringLiteral("Farklı kaydet"), Typed::Replaced},
        {QStringLiteral("Derlenmiş dosya üret"), Typed::Replaced},
        {QStringLiteral("Bağlantı şemasını PDF olarak üret."), Typed::Replaced},
        {QStringLiteral("Değişken değerlerini dosyaya yaz."), Typed::Replaced},
        {QStringLiteral("Değişken değerlerini dosyadan oku."), Typed::NotThere},
        {QStringLiteral("Alt programı dışa aktar"), Typed::Replaced},
        {QStringLiteral("Yeni bir alt program içe aktar"), Typed::NotThere},
        {QStringLiteral("Operandlar dosyaya yaz"), Typed::Replaced},
        {QStringLiteral("Operandlar dosyadan oku"), Typed::TakenAsTyped},
        {QStringLiteral("Cihaz kartı: paket"), Typed::NotThere},
        {QStringLiteral("Cihaz kartı: projeyi al"), Typed::Replaced},
        {QStringLiteral("Modbus cihaz dosyası"), Typed::NotThere},
        {QStringLiteral("Load a font"), Typed::NotThere},
        {QStringLiteral("Resim"), Typed::NotThere},
    };
    for (const auto &chooser : choosers)
        QTest::newRow(qPrintable(chooser.first)) << chooser.first << int(chooser.second);
}

// Each chooser over a folder of hostile names: it deletes, renames and makes
// nothing, every box Qt or the program opens names the file as it stands (its
// painted words hold the tags), and the chooser ends.
void TestFileChoosers::boxesShowNamesAsTheyStand()
{
    QFETCH(QString, chooser);
    QFETCH(int, typed);
    QTemporaryDir work;
    QVERIFY(cl_fLayMarkupTargets(work.path()));
    BoundedChild child(
        [&]() -> QByteArray {
            QDir::setCurrent(work.path());
            // The font chooser starts in the home folder: the test's own.
            QDir().mkpath(work.filePath(QStringLiteral("home")));
            qputenv("HOME", QFile::encodeName(work.filePath(QStringLiteral("home"))));
            MainWindowFixture f(QSize(1024, 700));
            _cl_LadderProjeTabItem *pump = f.newQuietProject(QStringLiteral("Pump"));
            if (!pump)
                return "no project";
            // Every box of the program and of Qt, in the program's language.
            QJsonObject expected{
                {QStringLiteral("not found"),
                 QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")},
                {QStringLiteral("replace"),
                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?")}};
            ChooserUser user{Typed(typed)};
            std::vector<std::shared_ptr<QObject>> keep;
            if (!openChooser(chooser, f, pump, keep))
                return "no way to the chooser";
            if (!waitFor([&user] { return user.cl_vDone; }, 60000))
                return "the chooser did not end";
            QJsonObject seen = user.cl_vSeen;
            seen.insert(QStringLiteral("expected"), expected);
            return QJsonDocument(seen).toJson();
        },
        512, 120);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 180000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QJsonObject seen = QJsonDocument::fromJson(child.cl_fResult().cl_vOutput).object();
    QVERIFY2(!seen.isEmpty(), child.cl_fResult().cl_vOutput.constData());
    QVERIFY2(seen.value(QStringLiteral("ours")).toBool(), "a chooser of Qt's own, not the program's");
    const QStringList laid = seen.value(QStringLiteral("laid")).toVariant().toStringList();
    QCOMPARE(laid.size(), cl_fHostileFileNames().size());
    const QJsonObject expected = seen.value(QStringLiteral("expected")).toObject();

    // Qt's delete, rename and new folder are left out: nothing asked, every file kept.
    const QJsonArray left = seen.value(QStringLiteral("left out")).toArray();
    QCOMPARE(left.size(), 2 * laid.size() + 1);
    for (const QJsonValue &each : left) {
        const QJsonObject step = each.toObject();
        const QString row = QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact));
        QVERIFY2(!step.value(QStringLiteral("asked")).toBool(), qPrintable(row));
        if (step.value(QStringLiteral("step")).toString() == QStringLiteral("delete"))
            QVERIFY2(step.value(QStringLiteral("kept")).toBool(), qPrintable(row));
    }

    QStringList steps;
    for (const QJsonValue &each : seen.value(QStringLiteral("boxes")).toArray()) {
        const QJsonObject box = each.toObject();
        const QString step = box.value(QStringLiteral("step")).toString();
        const QString name = box.value(QStringLiteral("name")).toString();
        const QString read = box.value(QStringLiteral("read")).toString();
        const QString row = step + QStringLiteral(": ") + name + QStringLiteral(" | ") +
                            QString::fromUtf8(QJsonDocument(box).toJson(QJsonDocument::Compact));
        steps << step;
        QVERIFY2(box.value(QStringLiteral("plain")).toBool(), qPrintable(row));
        const QString question = expected.value(step).toString().arg(name);
        QCOMPARE(box.value(QStringLiteral("text")).toString().left(question.size()), question);
        // As the user reads it: the name's tags and all, as they stand.
        // (The box breaks a long path into lines where it likes.)
        static const QRegularExpression space(QStringLiteral("\\s"));
        QVERIFY2(QString(read).remove(space).startsWith(QString(question).remove(space)),
                 qPrintable(row + " | " + read));
        QVERIFY2(QString(read).remove(space).contains(QString(name).remove(space)),
                 qPrintable(row + " | " + read));
        QCOMPARE(box.value(QStringLiteral("answer")).toString(),
                 step == QStringLiteral("replace") ? QStringLiteral("Hayır") : QStringLiteral("Tamam"));
    }
    const int files = laid.size();
    QCOMPARE(steps.count(QStringLiteral("not found")), Typed(typed) == Typed::NotThere ? files : 0);
    QCOMPARE(steps.count(QStringLiteral("replace")), Typed(typed) == Typed::Replaced ? files : 0);
}

LUMERA_TEST_MAIN(TestFileChoosers)
#include "tst_filechoosers.moc"
