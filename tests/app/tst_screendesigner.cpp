// The screen designer as a user reaches it: the sample project opened from
// the start page ("Aç"), its "Ekran" side window with the designer, the
// screen list, the screen-link combos and the tool buttons, an element made,
// copied, pasted, undone and redone, edited in the property panel (whose
// buttons stay in sight at 1280 × 800 and whose edits are never dropped
// unasked), screens added and removed, and the project saved with its
// screens.
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hmi/borderproperty.h"
#include "hmi/designersection.h"
#include "hmi/element.h"
#include "hmi/hmidialogs.h"
#include "hmi/numberproperty.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/toolitem.h"
#include "hmi/valuedisplay.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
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

// The mouse dragged on the designer's view from one scene point to another,
// the left button held, as a hand drags a handle.
void dragScene(SceneWidget *designer, const QPointF &from, const QPointF &to)
{
    QWidget *port = designer->view->viewport();
    const auto send = [&](QEvent::Type type, const QPointF &point, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        const QPoint local = designer->view->mapFromScene(point);
        QMouseEvent event(type, local, port->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// The middle of a handle of the element (0 move, 1 rotate, 2 property, 3
// resize), in scene points: the handle keeps its pixel size at every zoom.
QPointF handleMiddle(SceneWidget *designer, const Element *element, int outlinePoint)
{
    for (const ToolItem *handle : element->handles()) {
        if (handle->outlinePoint() != outlinePoint)
            continue;
        const QPoint origin = designer->view->mapFromScene(handle->scenePos());
        const QSizeF size = handle->boundingRect().size();
        return designer->view->mapToScene(origin + QPoint(int(size.width() / 2), int(size.height() / 2)));
    }
    return QPointF();
}

// The designer's question about edits not applied, answered from a queue
// ("Evet" true, "Hayır" false); it counts how often it was asked.
class AnsweringDialogs : public HmiDialogs
{
public:
    bool askApplyEdits(QWidget *) override
    {
        ++asked;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QList<bool> answers;
    int asked = 0;
};

// Whether the whole of the widget is on screen in its window: no ancestor
// (a scroll area's viewport among them) cuts any of it off, and nothing lies
// over its middle.
bool wholeInSight(QWidget *window, QWidget *widget)
{
    const QPoint middle = window->mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    return widget->isVisible() && widget->visibleRegion() == QRegion(widget->rect()) &&
           window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())) &&
           window->childAt(middle) == widget;
}

// Whether the view shows the element at its middle.
bool viewShows(SceneWidget *designer, Element *element)
{
    const QPoint middle = designer->view->mapFromScene(element->mapToScene(element->innerRect().center()));
    return element->scene() == designer->currentScene() && element->isVisible() &&
           designer->view->items(middle).contains(element);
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

// A copy of the shipped sample project, opened through the start page's
// "Aç"; null when the copy or the opening fails.
_cl_LadderProjeTabItem *openSampleProject(MainWindowFixture &f)
{
    const QString path = f.projects.path() + QStringLiteral("/PanelOrnegi.zpr");
    if (!QFile::copy(QCoreApplication::applicationDirPath() + "/sample_projects/PanelOrnegi.zpr", path))
        return nullptr;
    return openThroughStartPage(f, path);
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
        _cl_LadderProjeTabItem *tab = openSampleProject(f);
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
        const QString path = f.projects.path() + QStringLiteral("/PanelOrnegi.zpr");
        QVERIFY(tab->cl_fEditor()->cl_fProjeKaydetDosya(path));
        QVERIFY(fileBytes(path).contains(section));
    }

    // At 1280 x 800 the screen list is as wide as its longest name: the
    // sample's "Ana Ekran", then a screen the user adds and renames.
    void screenNamesShowWhole()
    {
        MainWindowFixture f(QSize(1280, 800));
        _cl_LadderProjeTabItem *tab = openSampleProject(f);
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

    // One "ileri Al" gives back what one "Geri Al" took, through the
    // designer's own buttons, on the sample project with its two screens'
    // elements: a text placed ("Text"), perhaps moved with its move handle,
    // its outline made thicker in its property dialog ("Tamam", which is no
    // step of its own), then "Geri Al" until it is greyed out and "ileri Al"
    // until it is greyed out. What the file held is no step: the buttons are
    // greyed out right after the load, and no "Geri Al" takes a loaded
    // element off either screen.
    void oneRedoPerUndo_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("placed, moved, edited") << true;
        QTest::newRow("placed, edited") << false;
    }

    void oneRedoPerUndo()
    {
        QFETCH(bool, moved);
        MainWindowFixture f(QSize(1280, 800));
        _cl_LadderProjeTabItem *tab = openSampleProject(f);
        QVERIFY(tab);
        openScreens(tab);
        SceneWidget *designer = tab->cl_fScreenDesigner();
        _cl_frmtoppanel *tools = tab->cl_fScreenToolPanel();
        QToolButton *undo = toolButton(tools, QStringLiteral("Geri Al"));
        QToolButton *redo = toolButton(tools, QStringLiteral("ileri Al"));
        QVERIFY(undo && redo);
        Scene *page = designer->currentScene();
        QCOMPARE(designer->pages.size(), 2);
        QList<QList<Element *>> loaded;
        for (const Scene *screen : qAsConst(designer->pages))
            loaded << screen->elementsBottomUp();
        QVERIFY(!loaded.at(0).isEmpty() && !loaded.at(1).isEmpty());
        const auto fileElementsKept = [&] {
            for (int i = 0; i < loaded.size(); ++i) {
                QList<Element *> now = designer->pages.at(i)->elementsBottomUp();
                for (Element *element : loaded.at(i))
                    if (!now.removeOne(element))
                        return false;
            }
            return true;
        };
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        click(undo);
        QVERIFY(fileElementsKept());

        click(toolButton(tools, QStringLiteral("Text")));
        Element *text = page->elementsBottomUp().last();
        QVERIFY(!loaded.at(0).contains(text));
        QCOMPARE(text->pos(), QPointF(0, 0));
        QVERIFY(viewShows(designer, text));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        const QPointF placed = text->pos();
        if (moved) {
            page->clearSelection();
            clickScene(designer, text->mapToScene(text->innerRect().center()));
            QVERIFY(text->isSelected());
            const QPointF grip = handleMiddle(designer, text, 0);
            dragScene(designer, grip, grip + QPointF(10, 60));
            QVERIFY(text->pos().y() > 30);
        }
        const QPointF last = text->pos();

        page->clearSelection();
        clickScene(designer, text->mapToScene(text->innerRect().center()));
        QVERIFY(text->isSelected());
        clickScene(designer, handleMiddle(designer, text, 2));
        QWidget *dialog = text->dialogWidget();
        QVERIFY(dialog->isVisible());
        auto *width = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("widthDoubleSpinBox"));
        QVERIFY(width);
        width->setValue(3);
        click(dialog->findChild<QPushButton *>(QStringLiteral("okButton")));
        QCOMPARE(text->pos(), last);

        if (moved) {
            click(undo);
            QCOMPARE(text->pos(), placed);
            QVERIFY(viewShows(designer, text));
            QVERIFY(undo->isEnabled());
            QVERIFY(redo->isEnabled());
        }
        click(undo);
        QVERIFY(!viewShows(designer, text));
        QVERIFY(!page->elementsBottomUp().contains(text));
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        QVERIFY(fileElementsKept());
        // One click too many takes nothing, not even from the other screen.
        click(undo);
        QVERIFY(fileElementsKept());

        click(redo);
        QVERIFY(viewShows(designer, text));
        QCOMPARE(text->pos(), placed);
        QVERIFY(undo->isEnabled());
        QCOMPARE(redo->isEnabled(), moved);
        if (moved) {
            click(redo);
            QVERIFY(viewShows(designer, text));
            QCOMPARE(text->pos(), last);
            QVERIFY(!redo->isEnabled());
        }
        QVERIFY(fileElementsKept());
        QCOMPARE(page->countElements(), loaded.at(0).size() + 1);
    }

    // At 1280 × 800 the value display's property dialog shows "Tamam" and
    // "İptal" whole; its tall "Değer" page scrolls within its tab. Edits to
    // "Ön Ek", "Son Ek" and "Kalınlık" left unapplied are never dropped
    // unasked: selecting another element, or closing the "Ekran" window,
    // asks whether they apply ("Evet" applies them, "Hayır" drops them);
    // switching between the dialog's tabs keeps them; "İptal" drops them
    // without a question, as before.
    void propertyDialogKeepsItsButtonsAndEdits()
    {
        MainWindowFixture f(QSize(1280, 800));
        _cl_LadderProjeTabItem *tab = openSampleProject(f);
        QVERIFY(tab);
        openScreens(tab);
        SceneWidget *designer = tab->cl_fScreenDesigner();
        AnsweringDialogs dialogs;
        designer->services().setDialogs(&dialogs);
        ValueDisplay *value = nullptr;
        Element *other = nullptr;
        for (Element *element : designer->currentScene()->elementsBottomUp()) {
            if (element->kind == Element::ValueDisplayKind)
                value = static_cast<ValueDisplay *>(element);
            else if (element->kind == Element::TextKind)
                other = element;
        }
        QVERIFY(value && other);
        const auto middleOf = [](const Element *element) { return element->mapToScene(element->innerRect().center()); };
        const auto openDialog = [&] {
            designer->currentScene()->clearSelection();
            clickScene(designer, middleOf(value));
            clickScene(designer, handleMiddle(designer, value, 2));
            return value->dialogWidget();
        };
        QWidget *dialog = openDialog();
        QVERIFY(dialog->isVisible());
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QTabWidget *tabs = value->tabs();
        QTabBar *bar = tabs->tabBar();
        QCOMPARE(tabs->tabText(2), QStringLiteral("Değer"));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QApplication::processEvents();
        QVERIFY(wholeInSight(f.window.get(), ok));
        QVERIFY(wholeInSight(f.window.get(), cancel));
        auto *pageScroll = qobject_cast<QScrollArea *>(tabs->currentWidget());
        QVERIFY(pageScroll);
        QVERIFY(pageScroll->verticalScrollBar()->maximum() > 0);

        // "Ön Ek" typed, then another element selected: asked; "Evet" applies.
        NumberProperty *number = value->numberProperty;
        auto *prefix = dialog->findChild<QLineEdit *>(QStringLiteral("prefixLine"));
        auto *suffix = dialog->findChild<QLineEdit *>(QStringLiteral("suffixLine"));
        QVERIFY(prefix && suffix);
        const QString suffixBefore = number->suffix;
        pageScroll->ensureWidgetVisible(prefix);
        prefix->selectAll();
        QTest::keyClicks(prefix, QStringLiteral("Sicaklik="));
        // Over to "Sınır" and back: the text typed is still there.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QCOMPARE(prefix->text(), QStringLiteral("Sicaklik="));
        QCOMPARE(dialogs.asked, 0);
        dialogs.answers << true;
        clickScene(designer, middleOf(other));
        QVERIFY(other->isSelected());
        QTRY_COMPARE(dialogs.asked, 1);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(number->prefix, QStringLiteral("Sicaklik="));

        // "Son Ek" typed, another element selected, "Hayır": dropped, and the
        // dialog shows the element's own suffix again.
        dialog = openDialog();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        suffix->selectAll();
        QTest::keyClicks(suffix, QStringLiteral("derece"));
        dialogs.answers << false;
        clickScene(designer, middleOf(other));
        QTRY_COMPARE(dialogs.asked, 2);
        QCOMPARE(number->suffix, suffixBefore);
        dialog = openDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(suffix->text(), suffixBefore);

        // "Kalınlık" set, then the "Ekran" window closed by its button: asked.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        auto *width = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("widthDoubleSpinBox"));
        QVERIFY(width);
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("4"));
        QCOMPARE(width->value(), 4.0);
        dialogs.answers << true;
        openScreens(tab); // the side button again: the window goes
        QVERIFY(!designer->isVisible());
        QTRY_COMPARE(dialogs.asked, 3);
        QCOMPARE(value->border->width, 4.0f);

        // "İptal" keeps its meaning: nothing applied, nothing asked.
        openScreens(tab);
        dialog = openDialog();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("7"));
        click(cancel);
        QVERIFY(!dialog->isVisible());
        clickScene(designer, middleOf(other));
        QApplication::processEvents();
        QCOMPARE(dialogs.asked, 3);
        QCOMPARE(value->border->width, 4.0f);
        designer->services().setDialogs(nullptr);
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
