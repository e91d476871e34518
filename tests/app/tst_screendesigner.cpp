// The screen designer as a user reaches it: the sample project opened from
// the start page ("Aç"), its "Ekran" side window with the designer, the
// screen list, the screen-link combos and the tool buttons, an element made,
// copied, pasted, undone and redone, edited in the property panel (whose
// buttons stay in sight at 1280 × 800, whose edits are never dropped
// unasked, and whose "Tamam" changes only what was edited), screens added
// and removed, and the project saved with its screens.
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/refusalnote.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hmi/borderproperty.h"
#include "hmi/designersection.h"
#include "hmi/element.h"
#include "hmi/fillproperty.h"
#include "hmi/hmicolortable.h"
#include "hmi/hmidialogs.h"
#include "hmi/numberproperty.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/text.h"
#include "hmi/textproperty.h"
#include "hmi/toolitem.h"
#include "hmi/valuedisplay.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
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
        return designer->view->mapToScene(origin + handle->boundingRect().center().toPoint());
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

// The texts the widget draws, as the user sees them: a text its clip cuts
// is followed by how much of it shows.
QStringList drawnTexts(QWidget *widget)
{
    QStringList texts;
    for (const PaintedText &painted : textsPaintedBy(widget)) {
        QString text = painted.text.trimmed();
        if (painted.shown.width() < painted.extent.width() - 0.5)
            text += QStringLiteral(" [%1 of %2 px shown]")
                        .arg(std::floor(std::max(0.0, painted.shown.width())))
                        .arg(std::ceil(painted.extent.width()));
        texts << text;
    }
    return texts;
}

// The entries of a combo's list as it shows them, opened with a click on the
// box; closed again with Escape unless `close` is false.
QStringList listShownBy(QComboBox *combo, bool close = true)
{
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return {QStringLiteral("(the list did not open)")};
    const QStringList shown = drawnTexts(view->viewport());
    if (close) {
        QTest::keyClick(view, Qt::Key_Escape);
        (void)QTest::qWaitFor([view] { return !view->isVisible(); });
    }
    return shown;
}

void openScreens(_cl_LadderProjeTabItem *tab)
{
    click(tab->cl_oScreenButton->cl_oButon);
    finishAnimation(tab->cl_fSideMenu()->cl_fAnimation());
    flushDeletes();
}

// The "Ekran" side window opened on the project's designer, whose questions
// about edits not applied the dialogs answer.
SceneWidget *openAnsweringDesigner(_cl_LadderProjeTabItem *tab, AnsweringDialogs &dialogs)
{
    openScreens(tab);
    SceneWidget *designer = tab->cl_fScreenDesigner();
    designer->services().setDialogs(&dialogs);
    return designer;
}

QString pointText(const QPointF &point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

QString rowText(const TextRow &row)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(row.languageId)
        .arg(row.fontId)
        .arg(row.color, row.text)
        .arg(row.alignment);
}

// Every value the pages of an element's property dialog edit, named by
// property and field ("outline width", "text rows" ...).
QMap<QString, QString> propertyValues(const Element *element)
{
    QMap<QString, QString> values;
    for (const Property *property : element->properties) {
        if (const auto *border = dynamic_cast<const BorderProperty *>(property)) {
            values.insert(QStringLiteral("outline enabled"), QString::number(border->enabled));
            values.insert(QStringLiteral("outline style"), QString::number(border->style));
            values.insert(QStringLiteral("outline color"), border->color);
            values.insert(QStringLiteral("outline width"), QString::number(double(border->width)));
            values.insert(QStringLiteral("outline cap"), QString::number(border->capStyle));
            values.insert(QStringLiteral("outline join"), QString::number(border->joinStyle));
        } else if (const auto *fill = dynamic_cast<const FillProperty *>(property)) {
            QStringList stops;
            for (const auto &stop : fill->stops)
                stops << QString::number(stop.first) + QLatin1Char(' ') + stop.second.name();
            values.insert(QStringLiteral("fill enabled"), QString::number(fill->enabled));
            values.insert(QStringLiteral("fill kind"), QString::number(fill->fillKind));
            values.insert(QStringLiteral("fill color"), fill->color.name());
            values.insert(QStringLiteral("fill picked color"), fill->pickedColor.name());
            values.insert(QStringLiteral("fill spread"), QString::number(fill->spread));
            values.insert(QStringLiteral("fill linear"),
                          pointText(fill->linearStart) + QLatin1Char(' ') + pointText(fill->linearEnd));
            values.insert(QStringLiteral("fill radial"), pointText(fill->radialCenter) + QLatin1Char(' ') +
                                                             pointText(fill->radialFocal) + QLatin1Char(' ') +
                                                             QString::number(fill->radialRadius));
            values.insert(QStringLiteral("fill stops"), stops.join(QLatin1Char('|')));
        } else if (const auto *text = dynamic_cast<const TextProperty *>(property)) {
            QStringList rows;
            for (const TextRow &row : text->rows)
                rows << rowText(row);
            values.insert(QStringLiteral("text rows"), rows.join(QLatin1Char('|')));
            values.insert(QStringLiteral("text shown row"), QString::number(text->shownRow));
            values.insert(QStringLiteral("text background"), QString::number(text->background));
        } else if (const auto *number = dynamic_cast<const NumberProperty *>(property)) {
            const auto nameOf = [](const _cl_operandDataDeger *operand) {
                return operand ? QString(operand->cl_vName) : QString();
            };
            values.insert(QStringLiteral("number operand"), nameOf(number->operand));
            values.insert(QStringLiteral("number prefix"), number->prefix);
            values.insert(QStringLiteral("number suffix"), number->suffix);
            values.insert(QStringLiteral("number digits"),
                          number->integerDigits + QLatin1Char('.') + number->fractionDigits);
            values.insert(QStringLiteral("number input"),
                          QString::number(number->inputEnabled) + QLatin1Char(' ') +
                              nameOf(number->inputMinOperand) + QLatin1Char(' ') +
                              nameOf(number->inputMaxOperand));
            values.insert(QStringLiteral("number scale"), QStringLiteral("%1 %2 %3")
                                                              .arg(number->scaleEnabled)
                                                              .arg(number->scaleMin)
                                                              .arg(number->scaleMax));
            values.insert(QStringLiteral("number base"), QString::number(number->base));
            values.insert(QStringLiteral("number font"), QString::number(number->fontIndex));
            values.insert(QStringLiteral("number color"), QString::number(number->colorIndex));
            // Every apply puts a preview text in front of the earlier ones;
            // the one in front is the one the screen shows.
            const QList<TextRow> &preview = number->preview->rows;
            values.insert(QStringLiteral("number preview"),
                          preview.isEmpty() ? QString() : rowText(preview.first()));
            values.insert(QStringLiteral("number background"), QString::number(number->preview->background));
        }
    }
    return values;
}

// Outline and fill values no new element has, as a copy pasted from an
// edited element carries them into a dialog never opened.
void giveOutlineAndFill(Element *element)
{
    const HmiColorTable &colours = HmiColorTable::instance();
    for (Property *property : qAsConst(element->properties)) {
        if (auto *border = dynamic_cast<BorderProperty *>(property)) {
            border->style = Qt::DashLine;
            border->color = QStringLiteral("#ff0000");
            border->width = 2.5f;
            border->capStyle = Qt::SquareCap;
            border->joinStyle = Qt::BevelJoin;
        } else if (auto *fill = dynamic_cast<FillProperty *>(property)) {
            fill->enabled = true;
            fill->fillKind = FillProperty::LinearFill;
            fill->spread = QGradient::ReflectSpread;
            fill->linearStart = QPointF(4, 6);
            fill->linearEnd = QPointF(40, 20);
            fill->stops = {qMakePair(0.0, HmiColorTable::colorOf(colours.at(1).name)),
                           qMakePair(1.0, HmiColorTable::colorOf(colours.at(2).name))};
            fill->color = fill->pickedColor = HmiColorTable::colorOf(colours.at(3).name);
        }
    }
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
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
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
        click(toolButton(tools, QStringLiteral("İleri Al")));
        QCOMPARE(designer->currentScene()->countElements(), before + 2);
        click(toolButton(tools, QStringLiteral("Geri Al")));

        // The property handle opens the element's page in the panel host.
        made->setSelected(true);
        QPoint at = designer->view->mapFromScene(handleMiddle(designer, made, 2));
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

    // A screen renamed in the list as a user does it (a click, a double
    // click, the name, Return): a name that is empty or another screen's is
    // refused under the row with the reason, and the screen, the list and
    // the link combos keep the name it had; any other text, quotes and
    // backslashes included, is the screen's new name.
    void aScreenNameIsTakenOrRefusedWhereTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason"); // empty: taken
        QTest::newRow("another screen's name")
            << "Ana Ekran"
            << "Ana Ekran adında bir ekran zaten var: ekranlar birbirine adlarıyla bağlanır.";
        QTest::newRow("spaces only") << "   "
                                     << "Ekranın bir adı olmalıdır: ekranlar birbirine adlarıyla bağlanır.";
        QTest::newRow("quotes and a backslash") << "Kazan \"A\" \\ 2"
                                                << "";
    }

    void aScreenNameIsTakenOrRefusedWhereTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        MainWindowFixture f(QSize(1024, 700));
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
        QVERIFY(tab);
        openScreens(tab);
        SceneWidget *designer = tab->cl_fScreenDesigner();
        QListWidget *list = tab->cl_fScreenList();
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
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);
        const QString kept = reason.isEmpty() ? typed : QStringLiteral("Ekran2");
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(list), reason);
        QTRY_COMPARE(added->text(), kept);
        QCOMPARE(designer->sceneNames(), (QStringList{"Ana Ekran", "Ekran1", kept}));
        QComboBox *link = tab->cl_fScreenCombo(6);
        QCOMPARE(link->itemText(link->count() - 1), kept);
        QCOMPARE(link->findText(QStringLiteral("Ana Ekran")), 1);
    }

    // At 1280 x 800 and at 1024 x 700, on both themes, the screen list is as
    // wide as its longest name and the screen-link combos show the names
    // they hold whole, in the box and in the list it opens: the sample's
    // "Ana Ekran" (in a combo once "Ekran1" is chosen in the list), then a
    // screen the user adds, renames and links to with a click in the list.
    void screenNamesShowWhole_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("renamed"); // what the user renames the added screen to
        QTest::newRow("light 1024 x 700") << "light" << QSize(1024, 700) << "Kazan_dairesi";
        QTest::newRow("dark 1280 x 800") << "dark" << QSize(1280, 800) << "Kazan_dairesi_sicaklik";
        QTest::newRow("dark 1024 x 700") << "dark" << QSize(1024, 700) << "Kazan_dairesi";
        QTest::newRow("light 1280 x 800") << "light" << QSize(1280, 800) << "Kazan_dairesi_sicaklik";
    }

    void screenNamesShowWhole()
    {
        QFETCH(QString, theme);
        QFETCH(QSize, size);
        QFETCH(QString, renamed);
        QVERIFY(chooseShippedTheme(theme));
        MainWindowFixture f(size);
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
        QVERIFY(tab);
        openScreens(tab);
        QListWidget *list = tab->cl_fScreenList();
        QVERIFY(list->isVisible());
        LUMERA_VERIFY_LAYOUT(tab->cl_fScreenContainer(), QStringLiteral("first screen"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QComboBox *link = tab->cl_fScreenCombo(1);
        QVERIFY(link->isVisible());
        QCOMPARE(link->currentText(), QStringLiteral("Ana Ekran"));
        QCOMPARE(drawnTexts(link), QStringList{QStringLiteral("Ana Ekran")});
        QCOMPARE(listShownBy(link), (QStringList{QStringLiteral("Ana Ekran"), QStringLiteral("Ekran1")}));
        LUMERA_VERIFY_LAYOUT(tab->cl_fScreenContainer(), QStringLiteral("second screen"));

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
        QTest::keyClicks(field, renamed);
        QCOMPARE(field->text(), renamed);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents(); // the list takes the edit when its editor closes
        QCOMPARE(added->text(), renamed);
        // The windows around the list lay themselves out again some turns of
        // the event loop later, however busy the machine.
        (void)QTest::qWaitFor([tab] { return lumera::test::layoutProblems(tab->cl_fScreenContainer()).isEmpty(); });
        LUMERA_VERIFY_LAYOUT(tab->cl_fScreenContainer(), QStringLiteral("screen renamed"));

        // A link to the renamed screen chosen with a click in the last
        // combo's list: the name shows whole there and in the box.
        QComboBox *last = tab->cl_fScreenCombo(6);
        const QStringList names{QStringLiteral("Ana Ekran"), QStringLiteral("Ekran1"), renamed};
        QCOMPARE(listShownBy(last, false), names);
        QAbstractItemView *entries = last->view();
        const QRect entry = entries->visualRect(last->model()->index(last->findText(renamed), 0));
        // The mouse goes down the list to the entry, as a hand moves it.
        for (int row = 0; row <= last->findText(renamed); ++row)
            QTest::mouseMove(entries->viewport(), entries->visualRect(last->model()->index(row, 0)).center());
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
        QTRY_VERIFY(!entries->isVisible());
        QCOMPARE(last->currentText(), renamed);
        QCOMPARE(tab->cl_fScreenDesigner()->currentScene()->attribute(6), renamed);
        // The box draws the chosen name once it has repainted.
        QTRY_COMPARE(drawnTexts(last), QStringList{renamed});
        QCOMPARE(listShownBy(last), names);
        LUMERA_VERIFY_LAYOUT(tab->cl_fScreenContainer(), QStringLiteral("screen linked"));
    }

    // One "İleri Al" gives back what one "Geri Al" took, through the
    // designer's own buttons, on the sample project with its two screens'
    // elements: a text placed ("Text"), perhaps moved with its move handle,
    // its outline made thicker in its property dialog ("Tamam", which is no
    // step of its own), then "Geri Al" until it is greyed out and "İleri Al"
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
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
        QVERIFY(tab);
        openScreens(tab);
        SceneWidget *designer = tab->cl_fScreenDesigner();
        _cl_frmtoppanel *tools = tab->cl_fScreenToolPanel();
        QToolButton *undo = toolButton(tools, QStringLiteral("Geri Al"));
        QToolButton *redo = toolButton(tools, QStringLiteral("İleri Al"));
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
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
        QVERIFY(tab);
        AnsweringDialogs dialogs;
        SceneWidget *designer = openAnsweringDesigner(tab, dialogs);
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

    void aSaveTakesWhatAnOpenPropertyDialogHolds_data()
    {
        QTest::addColumn<bool>("closing"); // the tab's close question's "Evet", else Ctrl+S
        QTest::newRow("Ctrl+S") << false;
        QTest::newRow("the close question") << true;
    }

    // "Ön Ek" of the value display typed in its open property dialog, never
    // "Tamam": Ctrl+S from the field, or the tab's cross (which asks for
    // it) and "Evet", applies it as "Tamam" would and the file holds it;
    // nothing else is asked, and after Ctrl+S the dialog stays open.
    void aSaveTakesWhatAnOpenPropertyDialogHolds()
    {
        QFETCH(bool, closing);
        MainWindowFixture f(QSize(1280, 800));
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
        QVERIFY(tab);
        const QString path = f.projects.path() + QStringLiteral("/PanelOrnegi.zpr");
        QVERIFY(tab->cl_fEditor()->cl_fProjeKaydetDosya(path));
        QVERIFY(!tab->cl_fEditor()->cl_fHasUnsavedChanges());
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        AnsweringDialogs dialogs;
        SceneWidget *designer = openAnsweringDesigner(tab, dialogs);
        ValueDisplay *value = nullptr;
        for (Element *element : designer->currentScene()->elementsBottomUp())
            if (element->kind == Element::ValueDisplayKind)
                value = static_cast<ValueDisplay *>(element);
        QVERIFY(value);
        designer->currentScene()->clearSelection();
        clickScene(designer, value->mapToScene(value->innerRect().center()));
        clickScene(designer, handleMiddle(designer, value, 2));
        QWidget *dialog = value->dialogWidget();
        QVERIFY(dialog->isVisible());
        QTabBar *bar = value->tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        auto *prefix = dialog->findChild<QLineEdit *>(QStringLiteral("prefixLine"));
        qobject_cast<QScrollArea *>(value->tabs()->currentWidget())->ensureWidgetVisible(prefix);
        QTest::mouseClick(prefix, Qt::LeftButton);
        QTRY_VERIFY(prefix->hasFocus());
        prefix->selectAll();
        QTest::keyClicks(prefix, QStringLiteral("Sicaklik="));
        QVERIFY(value->hasPendingEdits());
        if (closing) {
            QTabWidget *tabs = f.window->cl_fTabs();
            f.finishBanner();
            QWidget *cross = tabs->tabBar()->tabButton(tabs->indexOf(tab), QTabBar::RightSide);
            QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
            QVERIFY(f.window->cl_fQuestionBanner()->isVisible());
            QVERIFY(f.window->cl_fQuestionLabel()->text().contains(QStringLiteral("Proje kaydedilsin mi?")));
            // Asked for what the dialog held: taken, as the save will write it.
            QCOMPARE(value->numberProperty->prefix, QStringLiteral("Sicaklik="));
            const QByteArray section = sectionOf(designer);
            f.finishBanner();
            click(f.window->cl_fQuestionButton(1));
            f.finishBanner();
            flushDeletes();
            QVERIFY(f.window->cl_fTabItems().isEmpty());
            QVERIFY(fileBytes(path).contains(section));
            QCOMPARE(dialogs.asked, 0);
            return;
        }
        QTest::keyClick(prefix, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(f.window->cl_fWarningLabel()->text().contains(QStringLiteral("Kaydedildi")));
        QCOMPARE(value->numberProperty->prefix, QStringLiteral("Sicaklik="));
        QVERIFY(!value->hasPendingEdits());
        QVERIFY(dialog->isVisible());
        QVERIFY(fileBytes(path).contains(sectionOf(designer)));
        QCOMPARE(dialogs.asked, 0);
        designer->services().setDialogs(nullptr);
    }

    // Applying a property dialog changes only what the user edited on it,
    // whichever tab that was on and whichever tabs were never looked at: a
    // text keeps its texts and a value display its value format when only
    // the outline's "Kalınlık" was set, and every other value of the element
    // stays as it was. The dialog opens on "Sınır"; the user goes to the
    // page of the row, edits one field and either presses "Tamam" or
    // selects another element and answers "Evet". Opened again and taken
    // with "Tamam" unchanged, it changes nothing either.
    void applyingChangesOnlyWhatWasEdited_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<bool>("byQuestion"); // finished with "Evet" rather than "Tamam"

        const QStringList width{QStringLiteral("outline width")};
        const QStringList fill{QStringLiteral("fill enabled")};
        QTest::newRow("text, Sınır, Evet") << int(Element::TextKind) << "Sınır" << width << true;
        QTest::newRow("text, Sınır, Tamam") << int(Element::TextKind) << "Sınır" << width << false;
        QTest::newRow("text, Dolgu") << int(Element::TextKind) << "Dolgu" << fill << false;
        QTest::newRow("text, Etiket")
            << int(Element::TextKind) << "Etiket" << QStringList{"text rows"} << true;
        QTest::newRow("value display, Sınır, Evet")
            << int(Element::ValueDisplayKind) << "Sınır" << width << true;
        QTest::newRow("value display, Sınır, Tamam")
            << int(Element::ValueDisplayKind) << "Sınır" << width << false;
        QTest::newRow("value display, Dolgu") << int(Element::ValueDisplayKind) << "Dolgu" << fill << true;
        QTest::newRow("value display, Değer") << int(Element::ValueDisplayKind) << "Değer"
                                              << QStringList{"number prefix", "number preview"} << false;
        QTest::newRow("line, Sınır") << int(Element::LineKind) << "Sınır" << width << false;
        QTest::newRow("rectangle, Sınır") << int(Element::RectKind) << "Sınır" << width << true;
        QTest::newRow("rectangle, Dolgu") << int(Element::RectKind) << "Dolgu" << fill << false;
        QTest::newRow("polygon, Sınır") << int(Element::PolygonKind) << "Sınır" << width << false;
    }

    void applyingChangesOnlyWhatWasEdited()
    {
        QFETCH(int, kind);
        QFETCH(QString, page);
        QFETCH(QStringList, changed);
        QFETCH(bool, byQuestion);
        MainWindowFixture f(QSize(1280, 800));
        _cl_LadderProjeTabItem *tab = f.openSampleProject();
        QVERIFY(tab);
        AnsweringDialogs dialogs;
        SceneWidget *designer = openAnsweringDesigner(tab, dialogs);
        Scene *screen = designer->currentScene();

        // The sample's "Sıcaklık" text and its value display come from the
        // file; the other kinds are made as the designer makes them, below
        // what the sample shows.
        Element *subject = nullptr;
        for (Element *element : screen->elementsBottomUp())
            if (element->kind == kind)
                subject = element;
        if (!subject) {
            if (kind == Element::LineKind)
                designer->createLine();
            else if (kind == Element::RectKind)
                designer->createRect();
            else
                designer->createPoly();
            subject = screen->elementsBottomUp().last();
            QCOMPARE(subject->kind, kind);
            subject->setPos(20, 110);
        }
        if (kind == Element::TextKind) {
            const auto *text = static_cast<Text *>(subject)->textProperty;
            QVERIFY(!text->rows.isEmpty());
            QCOMPARE(text->rows.first().text, QStringLiteral("Sıcaklık"));
        }
        giveOutlineAndFill(subject);
        const QMap<QString, QString> before = propertyValues(subject);

        // Another element, whose middle a click reaches.
        const auto middleOf = [](const Element *element) {
            return element->mapToScene(element->innerRect().center());
        };
        Element *other = nullptr;
        for (Element *element : screen->elementsBottomUp())
            if (element != subject && screen->itemAt(middleOf(element), QTransform()) == element)
                other = element;
        QVERIFY(other);

        // The dialog, from the property handle; it opens on "Sınır".
        screen->clearSelection();
        subject->setSelected(true);
        clickScene(designer, handleMiddle(designer, subject, 2));
        QWidget *dialog = subject->dialogWidget();
        QVERIFY(dialog->isVisible());
        QTabWidget *tabs = subject->tabs();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Sınır"));
        int pageIndex = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == page)
                pageIndex = i;
        QVERIFY(pageIndex >= 0);
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(pageIndex).center());
        QCOMPARE(tabs->currentIndex(), pageIndex);
        QWidget *shown = tabs->currentWidget();

        QString expected;
        if (page == QStringLiteral("Sınır")) {
            auto *width = shown->findChild<QDoubleSpinBox *>(QStringLiteral("widthDoubleSpinBox"));
            QVERIFY(width);
            QCOMPARE(width->value(), 2.5);
            width->setFocus();
            width->selectAll();
            QTest::keyClicks(width, QStringLiteral("3"));
            QCOMPARE(width->value(), 3.0);
            expected = QStringLiteral("3");
        } else if (page == QStringLiteral("Dolgu")) {
            auto *box = shown->findChild<QGroupBox *>(QStringLiteral("fillGroupBox"));
            QVERIFY(box);
            QVERIFY(box->isChecked());
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(!box->isChecked());
            expected = QStringLiteral("0");
        } else if (page == QStringLiteral("Etiket")) {
            auto *table = shown->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            QVERIFY(table);
            QVERIFY(table->rowCount() > 0);
            // The table lists the rows bottom-up: the last one is on top.
            QCOMPARE(table->rowCount(), static_cast<Text *>(subject)->textProperty->rows.size());
            QCOMPARE(table->item(0, 0)->text(), static_cast<Text *>(subject)->textProperty->rows.last().text);
            const QModelIndex top = table->model()->index(0, 0);
            const QRect cell = table->visualRect(top);
            QApplication::setActiveWindow(f.window.get());
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            auto *field = qobject_cast<QLineEdit *>(table->indexWidget(top));
            QVERIFY(field);
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("Nem"));
            QTest::keyClick(field, Qt::Key_Return);
            QCoreApplication::processEvents(); // the table takes the text when its editor closes
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Nem"));
            expected = QStringLiteral("Nem");
        } else {
            auto *prefix = shown->findChild<QLineEdit *>(QStringLiteral("prefixLine"));
            QVERIFY(prefix);
            QCOMPARE(prefix->text(), static_cast<ValueDisplay *>(subject)->numberProperty->prefix);
            prefix->setFocus();
            prefix->selectAll();
            QTest::keyClicks(prefix, QStringLiteral("Sicaklik="));
            expected = QStringLiteral("Sicaklik=");
        }

        if (byQuestion) {
            dialogs.answers << true;
            clickScene(designer, middleOf(other));
            QVERIFY(other->isSelected());
            QTRY_COMPARE(dialogs.asked, 1);
        } else {
            click(dialog->findChild<QPushButton *>(QStringLiteral("okButton")));
            QCOMPARE(dialogs.asked, 0);
        }
        QVERIFY(!dialog->isVisible());

        const auto compareAll = [&](const QMap<QString, QString> &now, const QStringList &edited) {
            QCOMPARE(now.keys(), before.keys());
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (edited.contains(it.key())) {
                    QVERIFY2(now.value(it.key()) != it.value(), qPrintable(it.key()));
                    QVERIFY2(now.value(it.key()).contains(expected), qPrintable(it.key()));
                } else {
                    QCOMPARE(it.key() + QStringLiteral(": ") + now.value(it.key()),
                             it.key() + QStringLiteral(": ") + it.value());
                }
            }
        };
        const QMap<QString, QString> after = propertyValues(subject);
        compareAll(after, changed);
        if (QTest::currentTestFailed())
            return;

        // Opened again, every page shows what the element has; "Tamam"
        // without an edit keeps it all.
        screen->clearSelection();
        subject->setSelected(true);
        clickScene(designer, handleMiddle(designer, subject, 2));
        QVERIFY(dialog->isVisible());
        if (kind == Element::TextKind) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
            auto *table = tabs->currentWidget()->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            QVERIFY(table && table->isVisible());
            QCOMPARE(table->rowCount(), static_cast<Text *>(subject)->textProperty->rows.size());
            QCOMPARE(table->item(table->rowCount() - 1, 0)->text(),
                     page == QStringLiteral("Etiket") && table->rowCount() == 1 ? expected
                                                                                : QStringLiteral("Sıcaklık"));
        }
        click(dialog->findChild<QPushButton *>(QStringLiteral("okButton")));
        QCOMPARE(propertyValues(subject), after);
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
