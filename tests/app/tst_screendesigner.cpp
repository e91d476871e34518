// The screen designer as a user reaches it: the sample project opened from
// the start page ("Aç"), its "Ekran" side window with the designer, the
// screen list, the screen-link combos and the tool buttons, an element made,
// copied, pasted, undone and edited in the property panel, screens added and
// removed, and the project saved with its screens.
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hmi/designersection.h"
#include "hmi/element.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/toolitem.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDataStream>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

namespace {

QByteArray sectionOf(const SceneWidget *designer)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    DesignerSection::write(stream, designer);
    return bytes;
}

// A click on the designer's view at a scene point.
void clickScene(SceneWidget *designer, const QPointF &point)
{
    QWidget *port = designer->view->viewport();
    const QPoint at = designer->view->mapFromScene(point);
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, at);
}

QToolButton *toolButton(_cl_frmtoppanel *panel, const QString &tooltip)
{
    for (_butonformitem *item : panel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    qWarning("no tool button %s", qPrintable(tooltip));
    return nullptr;
}

// Opens a project through the start page's "Aç" with the file dialog answered.
_cl_LadderProjeTabItem *openThroughStartPage(MainWindowFixture &f, const QString &path)
{
    f.window->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    f.window->cl_fTabs()->setCurrentIndex(0);
    _cl_frmTaban *start = f.window->cl_fStartPage();
    click(start->cl_fItems().at(1)->cl_oButon);
    return f.window->cl_fTabItems().isEmpty() ? nullptr : f.window->cl_fTabItems().last();
}

void openScreens(_cl_LadderProjeTabItem *tab)
{
    click(tab->cl_oScreenButton->cl_oButon);
    finishAnimation(tab->cl_fSideMenu()->cl_fAnimation());
    flushDeletes();
}

} // namespace

class TestScreenDesigner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installShippedData();
        // The CPU classes the program makes, so the sample opens as it does there.
        cpusiniflari::kaydet();
    }

    void theSampleProjectThroughTheMainWindow()
    {
        MainWindowFixture f(QSize(1400, 900));
        const QString path = f.projects.path() + QStringLiteral("/PanelOrnegi.zpr");
        QVERIFY(
            QFile::copy(QCoreApplication::applicationDirPath() + "/sample_projects/PanelOrnegi.zpr", path));
        _cl_LadderProjeTabItem *tab = openThroughStartPage(f, path);
        QVERIFY(tab);
        QVERIFY(tab->cl_fHasScreenDesigner());
        SceneWidget *designer = tab->cl_fScreenDesigner();
        QVERIFY(designer);
        QCOMPARE(tab->cl_fEditor()->cl_fPanelDesigner(), designer);
        QVERIFY(!tab->cl_fCreateHMIEditor()); // the area exists once

        // The "Ekran" side window holds the designer and the screen list.
        QVERIFY(tab->cl_oScreenButton->cl_oButon->isVisibleTo(tab->cl_fSideMenu()));
        openScreens(tab);
        QVERIFY(designer->isVisible());
        QListWidget *list = tab->cl_fScreenList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Ana Ekran"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(designer->currentIndex, 0);
        QCOMPARE(tab->cl_fScreenCombo(1)->currentText(), QStringLiteral("Ekran1"));
        QCOMPARE(tab->cl_fScreenCombo(2)->currentText(), QString());

        // A click in the list shows that screen and its links.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(designer->currentIndex, 1);
        QCOMPARE(tab->cl_fScreenCombo(1)->currentText(), QStringLiteral("Ana Ekran"));
        // Choosing a screen in a link combo sets the screen's link.
        QComboBox *link = tab->cl_fScreenCombo(4);
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Down);
        QCOMPARE(designer->currentScene()->attribute(4), QStringLiteral("Ana Ekran"));

        // "Text" makes a text on the screen; a click selects it; "Kopyala",
        // "Yapıştır" and "Geri Al" work on it.
        _cl_frmtoppanel *tools = tab->cl_fScreenToolPanel();
        QCOMPARE(tools->cl_fItems().size(), 17);
        const int before = designer->currentScene()->countElements();
        click(toolButton(tools, QStringLiteral("Text")));
        QCOMPARE(designer->currentScene()->countElements(), before + 1);
        Element *made = designer->currentScene()->elementsBottomUp().last();
        clickScene(designer, QPointF(90, 45));
        QVERIFY(made->isSelected());
        click(toolButton(tools, QStringLiteral("Kopyala")));
        click(toolButton(tools, QStringLiteral("Yapıştır")));
        QCOMPARE(designer->currentScene()->countElements(), before + 2);
        click(toolButton(tools, QStringLiteral("Geri Al")));
        QCOMPARE(designer->currentScene()->countElements(), before + 1);
        click(toolButton(tools, QStringLiteral("ileri Al")));
        QCOMPARE(designer->currentScene()->countElements(), before + 2);
        click(toolButton(tools, QStringLiteral("Geri Al")));

        // The property handle opens the element's page in the panel host.
        made->setSelected(true);
        const ToolItem *propertyHandle = made->handles().at(2);
        QPoint at = designer->view->mapFromScene(propertyHandle->scenePos()) + QPoint(6, 6);
        QTest::mouseClick(designer->view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(made->dialogWidget()->parentWidget(), tab->cl_fScreenPropertyHost());
        QVERIFY(made->dialogWidget()->isVisible());
        click(made->dialogWidget()->findChild<QPushButton *>(QStringLiteral("okButton")));
        QVERIFY(!tab->cl_fScreenPropertyHost()->isVisible());

        // "Sil" removes the selected element.
        made->setSelected(true);
        click(toolButton(tools, QStringLiteral("Sil")));
        QCOMPARE(designer->currentScene()->countElements(), before);

        // Screens: one added (named after the count), the first never removed.
        click(tab->findChild<QToolButton *>(QStringLiteral("ekranekle")));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("Ekran2"));
        QCOMPARE(designer->sceneNames().last(), QStringLiteral("Ekran2"));
        QCOMPARE(tab->cl_fScreenCombo(6)->count(), 4);
        list->setCurrentRow(0);
        click(tab->findChild<QToolButton *>(QStringLiteral("ekransil")));
        QCOMPARE(list->count(), 3);
        list->setCurrentRow(2);
        click(tab->findChild<QToolButton *>(QStringLiteral("ekransil")));
        QCOMPARE(list->count(), 2);
        QCOMPARE(designer->sceneNames(), (QStringList{"Ana Ekran", "Ekran1"}));

        // Saved, the project file carries the screens as the designer holds them.
        const QByteArray section = sectionOf(designer);
        QVERIFY(tab->cl_fEditor()->cl_fProjeKaydetDosya(path));
        QVERIFY(fileBytes(path).contains(section));
    }

    // At 1280 x 800 the screen list is as wide as its longest name: the
    // sample's "Ana Ekran", then a screen the user adds and renames.
    void screenNamesShowWhole()
    {
        MainWindowFixture f(QSize(1280, 800));
        const QString path = f.projects.path() + QStringLiteral("/PanelOrnegi.zpr");
        QVERIFY(
            QFile::copy(QCoreApplication::applicationDirPath() + "/sample_projects/PanelOrnegi.zpr", path));
        _cl_LadderProjeTabItem *tab = openThroughStartPage(f, path);
        QVERIFY(tab);
        openScreens(tab);
        QListWidget *list = tab->cl_fScreenList();
        QVERIFY(list->isVisible());
        const QStringList problems = layoutProblems(tab->cl_fScreenContainer());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        click(tab->findChild<QToolButton *>(QStringLiteral("ekranekle")));
        QApplication::setActiveWindow(f.window.get());
        QListWidgetItem *added = list->item(list->count() - 1);
        const QRect row = list->visualItemRect(added);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("Ekran2"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Kazan_dairesi_sicaklik"));
        QCOMPARE(field->text(), QStringLiteral("Kazan_dairesi_sicaklik"));
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents(); // the list takes the edit when its editor closes
        QCOMPARE(added->text(), QStringLiteral("Kazan_dairesi_sicaklik"));
        QTest::qWait(20); // the windows around the list lay themselves out again
        LUMERA_VERIFY_LAYOUT(tab->cl_fScreenContainer(), QStringLiteral("screens"));
    }

    void aNewProjectHasNoScreens()
    {
        MainWindowFixture f;
        _cl_LadderProjeTabItem *tab = f.newProject(QStringLiteral("Pump"));
        QVERIFY(!tab->cl_fHasScreenDesigner());
        QVERIFY(!tab->cl_fScreenDesigner());
        QVERIFY(!tab->cl_oScreenButton->cl_oButon->isVisibleTo(tab->cl_fSideMenu()));
    }
};

LUMERA_TEST_MAIN(TestScreenDesigner)
#include "tst_screendesigner.moc"
