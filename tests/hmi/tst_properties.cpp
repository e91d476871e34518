// Element properties: the outline, fill, text and number properties, their
// SVG and C fragments, and their pages as a user works them: what "Tamam"
// applies, what takes effect at once and what "İptal" keeps. The operand
// line opens the real operand entry form.

#include "core/globalenv.h"
#include "core/refusalnote.h"
#include "hmi/borderproperty.h"
#include "hmi/designercommands.h"
#include "hmi/fillproperty.h"
#include "hmi/hmicolortable.h"
#include "hmi/line.h"
#include "hmi/numberproperty.h"
#include "hmi/operandline.h"
#include "hmi/rect.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/text.h"
#include "hmi/textproperty.h"
#include "hmi/valuedisplay.h"
#include "tables/operanddegerform.h"
#include "tables/variablelineedit.h"
#include "tests/hmi/hmitestsupport.h"
#include "tests/support/entrycontrast.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/middlecolour.h"

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

// Drives Qt property dialogs through their widgets and compares the property objects, SVG strings
// and C fragments that result. A typical test adds an element through the designer, opens one tab
// of its dialog, changes controls by object name, leaves with a button and then reads the
// property. The operand fixture, the designer and the fake dialogs are shared members, renewed
// around each test function and each data row, so the first element added has the id "element_0"
// that the expected strings contain. Exact string comparison makes spaces and attribute order in
// the SVG part of what is tested.
class TestProperties : public QObject
{
    Q_OBJECT

    OperandFixture *cl_oOperands = nullptr;
    // Answers the colour dialog in place of a user: a test queues its answers in colors and reads
    // the starting colours back from askedColors. The designer gets its address in init(), so it
    // must stay a member that outlives the designer.
    FakeDialogs cl_vDialogs;
    SceneWidget *cl_oDesigner = nullptr;

    // Adds an element the way the toolbox does and fetches it from the undo stack, where the
    // newest command must be the AddCommand just pushed. Both casts are unchecked, so T has to
    // match the kind, or be the base Element.
    template <typename T> T *add(int kind)
    {
        // Button ids are one above the element kinds, hence the shift.
        cl_oDesigner->buttonClicked(kind + 1);
        QUndoStack *stack = cl_oDesigner->undoStack();
        return static_cast<T *>(static_cast<const AddCommand *>(stack->command(stack->count() - 1))->element);
    }
    // Shows the element's property dialog on the given tab, as the property
    // handle does, and returns that tab's page.
    QWidget *openPage(Element *element, int tab)
    {
        // The tab is chosen before the dialog is shown, so the wanted page is the one that
        // appears. For the elements used here tab 0 is the outline, 1 the fill and 2 the text or
        // number page.
        element->tabs()->setCurrentIndex(tab);
        element->dialogWidget()->show();
        return element->tabs()->widget(tab);
    }
    // Clicks a dialog button by object name, "okButton" for applying and "cancelButton" for
    // leaving.
    void press(Element *element, const char *button)
    {
        QTest::mouseClick(element->dialogWidget()->findChild<QPushButton *>(QLatin1String(button)),
                          Qt::LeftButton);
        // Hidden here whatever the button does, because show() on a dialog that is still visible
        // would do nothing, and the tests rely on the next openPage() being a real showing that
        // loads the page again.
        element->dialogWidget()->hide();
    }
    // Looks a child up by type and object name together, so a widget of another class with the
    // same name is not found. The warning puts the missing name in the log before the caller goes
    // on with the null pointer.
    template <typename T> static T *find(QWidget *page, const char *name)
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    // Selects by the entry's stored value and not by its text, which keeps the tests apart from
    // the translated labels. A value the box lacks gives index -1, which clears the choice.
    static void chooseData(QComboBox *combo, const QVariant &data)
    {
        combo->setCurrentIndex(combo->findData(data));
    }
    // Edits a combo cell of a table through its delegate, as a user picks an entry.
    static void pickInCell(QTableWidget *table, int row, int column, const QString &text)
    {
        // The cell is made current and then put in edit mode, which has the delegate create its
        // combo box. indexWidget() returns that open editor, and null again once it has closed.
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        auto *combo = qobject_cast<QComboBox *>(table->indexWidget(index));
        // A failed check in a static helper returns from the helper alone; the calling test
        // function runs on with the failure recorded.
        QVERIFY(combo);
        combo->setCurrentIndex(combo->findText(text));
        // Return commits the choice; the delegate posts the commit.
        QTest::keyClick(combo, Qt::Key_Return);
        // Runs the posted commit now, so that the item already holds the new text when the caller
        // reads it and the check below finds the editor gone.
        QCoreApplication::processEvents();
        QVERIFY(!table->indexWidget(index));
    }
    // Types into the operand form's entry as a user does: the first key
    // brings the focus (which selects the line), so the line is cleared first.
    static void typeInto(_cl_operandDegerForm *form, const QString &text)
    {
        // Keyboard focus needs an active window, so the form's window is activated before the
        // entry line asks for focus.
        QApplication::setActiveWindow(form->window());
        form->cl_oEntryLine->setFocus();
        form->cl_oEntryLine->selectAll();
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Delete);
        QTest::keyClicks(form->cl_oEntryLine, text);
    }
    // Fills font ids 0 and 1 with styles that differ, "Book" against "Bold Italic", so that a test
    // can tell from the SVG which one was used. Pages already built don't learn of the fonts by
    // this alone; the tests call updateFontList() or fontsLoaded() afterwards.
    void addFonts()
    {
        FontLibrary &fonts = cl_oDesigner->services().fonts;
        fonts.setFont(0, QStringLiteral("Normal"), QStringLiteral("DejaVu Sans"), QStringLiteral("Book"), 12);
        fonts.setFont(1, QStringLiteral("Kalın"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Bold Italic"), 20);
    }

private slots:
    // Qt Test calls this before each test function and, for functions with a data table, before
    // each row. The operands come first because the designer is built on their manager.
    void init()
    {
        cl_oOperands = new OperandFixture;
        cl_oDesigner = makeDesigner(cl_oOperands->manager, &cl_vDialogs);
    }

    // Runs after a failed test too. The designer goes before the operands, since it was built on
    // their manager, and the dialogs are reset last so that no queued answer or recorded question
    // reaches the next test.
    void cleanup()
    {
        delete cl_oDesigner;
        delete cl_oOperands;
        cl_vDialogs = FakeDialogs();
    }

    // Pins the values a new rectangle starts with. Its size is 50 by 50, so the linear gradient's
    // default end is the far corner and the default radius of 25 is half the side.
    void defaultRectangleSvg()
    {
        auto *rect = add<Rect>(Element::RectKind);
        QCOMPARE(rect->border->enabled, true);
        // Style 1 is Qt::SolidLine, which is written as an empty stroke-dasharray below.
        QCOMPARE(rect->border->style, qint32(1));
        QCOMPARE(rect->border->color, QStringLiteral("black"));
        QCOMPARE(rect->border->width, 1.0f);
        QCOMPARE(rect->fill->enabled, false);
        QCOMPARE(rect->fill->linearEnd, QPointF(50, 50));
        QCOMPARE(rect->fill->radialRadius, 25.0);
        QCOMPARE(rect->svg(),
                 QStringLiteral("<path d = \"M0,0 L50,0 L50,50 L0,50 Z\" stroke = \"black\" "
                                "stroke-width = \"1\" stroke-linecap = \"butt\" stroke-linejoin = "
                                "\"miter\" stroke-dasharray = \"\" fill = \"none\" ></path>"));
    }

    // Gives pen style, cap and join as the plain numbers of Qt's enums, the form in which the
    // property holds them. Styles 2 to 5 are dash, dot, dash dot and dash dot dot; caps 0, 16 and
    // 32 are flat, square and round; joins 0, 64 and 128 are miter, bevel and round.
    void outlineSvg_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("join");
        QTest::addColumn<QString>("svg");

        // The path is in scene coordinates: a 50 by 50 rectangle moved to (12.5, 100) runs to 12.5
        // + 50 = 62.5 across and 100 + 50 = 150 down.
        QTest::newRow("dashes, square, bevel at (12.5, 100)")
            << int(Element::RectKind) << true << 2 << 16 << 64
            << "<path d = \"M12.5,100 L62.5,100 L62.5,150 L12.5,150 Z\" stroke = \"black\" stroke-width = "
               "\"2.5\" "
               "stroke-linecap = \"square\" stroke-linejoin = \"bevel\" stroke-dasharray = \"10,10\" fill = "
               "\"none\" ></path>";
        QTest::newRow("dots, round, round")
            << int(Element::RectKind) << true << 3 << 32 << 128
            << "<path d = \"M12.5,100 L62.5,100 L62.5,150 L12.5,150 Z\" stroke = "
               "\"black\" stroke-width = \"2.5\" stroke-linecap = \"round\" "
               "stroke-linejoin = \"round\" stroke-dasharray = \"5,5\" fill = "
               "\"none\" ></path>";
        // 7 and 9 are no cap or join of Qt, and the attribute is then written with an empty value
        // instead of being left out. The line's path is expected to start at 0,0 although the test
        // moves the element.
        QTest::newRow("a line, dash dot dot, unknown cap") << int(Element::LineKind) << true << 5 << 7 << 9
                                                           << "<path d = \"M0,0 L50,0\" stroke = \"black\" "
                                                              "stroke-width = \"2.5\" stroke-linecap = \"\" "
                                                              "stroke-linejoin = \"\" stroke-dasharray = "
                                                              "\"10,5,5,10\" fill = \"none\" ></path>";
        QTest::newRow("dash dot")
            << int(Element::LineKind) << true << 4 << 0 << 0
            << "<path d = \"M0,0 L50,0\" stroke = \"black\" stroke-width = \"2.5\" "
               "stroke-linecap = \"butt\" stroke-linejoin = \"miter\" stroke-dasharray = "
               "\"10,5,10\" fill = \"none\" ></path>";
        // Style 0 is Qt::NoPen. Both this row and the next expect an empty string, not a path
        // without a stroke, though one has the outline enabled and the other has it off.
        QTest::newRow("no pen") << int(Element::RectKind) << true << 0 << 0 << 0 << "";
        QTest::newRow("outline off") << int(Element::RectKind) << false << 1 << 0 << 0 << "";
    }

    // Sets the property's fields directly, without the page, so that values no combo box offers,
    // such as cap 7, can be tried as well.
    void outlineSvg()
    {
        QFETCH(int, kind);
        QFETCH(bool, enabled);
        QFETCH(int, style);
        QFETCH(int, cap);
        QFETCH(int, join);
        QFETCH(QString, svg);

        Element *element = add<Element>(kind);
        element->setPos(12.5, 100);
        // The outline property is taken as the first in the element's list, for lines as for
        // rectangles. The cast gives null if that order ever changes.
        auto *border = qobject_cast<BorderProperty *>(element->properties.first());
        border->enabled = enabled;
        border->style = style;
        border->capStyle = cap;
        border->joinStyle = join;
        // 2.5 is exact in a float, so it is written as "2.5" with no rounding digits behind it.
        border->width = 2.5f;
        QCOMPARE(border->svg(), svg);
    }

    void polygonPathFollowsItsVertices()
    {
        // The number of sides is read from the designer when the polygon is added, so it has to be
        // set before add().
        cl_oDesigner->polygonSides = 5;
        auto *border = add<Element>(Element::PolygonKind)->properties.first();
        const QString svg = border->svg();
        QVERIFY(svg.startsWith(QLatin1String("<path d = \"M")));
        // Five vertices make one "M" and four " L" steps, and "Z" closes the path back to the
        // first. The count respects case, so attribute names such as stroke-linecap don't add to
        // it.
        QCOMPARE(svg.count(QLatin1String(" L")), 4);
        QVERIFY(svg.contains(QLatin1String(" Z\" stroke = \"black\"")));
    }

    // Walks the outline page three times over the same element: changes dropped, the same changes
    // applied, then the outline switched off.
    void outlinePageTamamAndIptal()
    {
        auto *rect = add<Rect>(Element::RectKind);
        QWidget *page = openPage(rect, 0);
        chooseData(find<QComboBox>(page, "styleComboBox"), int(Qt::DashLine));
        find<QDoubleSpinBox>(page, "widthDoubleSpinBox")->setValue(3.5);
        chooseData(find<QComboBox>(page, "capComboBox"), int(Qt::SquareCap));
        chooseData(find<QComboBox>(page, "joinComboBox"), int(Qt::BevelJoin));
        // Nothing on this page but the colour reaches the property before "Tamam", so the solid
        // line of width 1 must still stand.
        press(rect, "cancelButton");
        QCOMPARE(rect->border->style, qint32(Qt::SolidLine));
        QCOMPARE(rect->border->width, 1.0f);

        // Shown again, the page has the property's values back.
        page = openPage(rect, 0);
        QCOMPARE(find<QComboBox>(page, "styleComboBox")->currentData().toInt(), int(Qt::SolidLine));
        QCOMPARE(find<QDoubleSpinBox>(page, "widthDoubleSpinBox")->value(), 1.0);
        chooseData(find<QComboBox>(page, "styleComboBox"), int(Qt::DashLine));
        find<QDoubleSpinBox>(page, "widthDoubleSpinBox")->setValue(3.5);
        chooseData(find<QComboBox>(page, "capComboBox"), int(Qt::SquareCap));
        chooseData(find<QComboBox>(page, "joinComboBox"), int(Qt::BevelJoin));
        press(rect, "okButton");
        QCOMPARE(rect->border->style, qint32(Qt::DashLine));
        QCOMPARE(rect->border->width, 3.5f);
        QCOMPARE(rect->border->capStyle, qint32(Qt::SquareCap));
        QCOMPARE(rect->border->joinStyle, qint32(Qt::BevelJoin));

        // Turned off, the outline keeps its settings for later.
        page = openPage(rect, 0);
        // Applying with the group unchecked stores the switch and leaves the rest alone. The
        // dotted line chosen below is therefore dropped, and the dash applied before remains.
        find<QGroupBox>(page, "borderGroupBox")->setChecked(false);
        chooseData(find<QComboBox>(page, "styleComboBox"), int(Qt::DotLine));
        press(rect, "okButton");
        QVERIFY(!rect->border->enabled);
        QCOMPARE(rect->border->style, qint32(Qt::DashLine));
        QVERIFY(rect->border->svg().isEmpty());
    }

    // Unlike style and width, the colour is written to the property as soon as the colour dialog
    // returns, so leaving the page with "İptal" doesn't undo it.
    void outlineColourTakesEffectAtOnce()
    {
        auto *rect = add<Rect>(Element::RectKind);
        QWidget *page = openPage(rect, 0);
        // One answer is queued, and the first click uses it up. The second click further down
        // finds none left, which stands for a cancelled dialog.
        cl_vDialogs.colors << QColor(QStringLiteral("#00ff00"));
        QTest::mouseClick(find<QPushButton>(page, "colorButton"), Qt::LeftButton);
        // The dialog must be opened on the property's present colour, black for a new outline.
        QCOMPARE(cl_vDialogs.askedColors, QList<QColor>{QColor(Qt::black)});
        QCOMPARE(rect->border->color, QStringLiteral("#00ff00"));
        press(rect, "cancelButton");
        QCOMPARE(rect->border->color, QStringLiteral("#00ff00"));
        // A cancelled colour dialog keeps the colour.
        openPage(rect, 0);
        QTest::mouseClick(find<QPushButton>(page, "colorButton"), Qt::LeftButton);
        QCOMPARE(rect->border->color, QStringLiteral("#00ff00"));
    }

    // Follows two colours in the fill property: pickedColor changes with the picker, while color,
    // the one painted with, takes it over on "Tamam". The fill kind behaves like pickedColor and
    // the enabled switch like color.
    void fillKindAndColourTakeEffectAtOnce()
    {
        auto *rect = add<Rect>(Element::RectKind);
        QWidget *page = openPage(rect, 1);
        find<QGroupBox>(page, "fillGroupBox")->setChecked(true);
        find<QColorDialog>(page, "colorPicker")->setCurrentColor(QColor(Qt::red));
        press(rect, "cancelButton");
        // Picked and left with "İptal": the SVG speaks of it, the paint waits.
        QCOMPARE(rect->fill->pickedColor, QColor(Qt::red));
        QCOMPARE(rect->fill->color, QColor(Qt::black));
        QVERIFY(!rect->fill->enabled);
        // The switch was ticked but never applied, so the fill is still off and the outline's path
        // gets "none".
        QCOMPARE(rect->fill->svgFill(), QStringLiteral("none"));

        page = openPage(rect, 1);
        QVERIFY(!find<QGroupBox>(page, "fillGroupBox")->isChecked());
        find<QGroupBox>(page, "fillGroupBox")->setChecked(true);
        // Red isn't picked again here. It comes from the pickedColor that outlived the "İptal",
        // and "Tamam" makes it the fill colour.
        press(rect, "okButton");
        QVERIFY(rect->fill->enabled);
        QCOMPARE(rect->fill->color, QColor(Qt::red));
        QVERIFY(rect->border->svg().endsWith(QLatin1String("fill = \"#ff0000\" ></path>")));
        // A plain colour is written in the path's own fill attribute, so the fill has no
        // definition of its own to add.
        QVERIFY(rect->fill->svg().isEmpty());

        page = openPage(rect, 1);
        find<QRadioButton>(page, "linearRadioButton")->setChecked(true);
        QCOMPARE(find<QStackedWidget>(page, "stackedWidget")->currentIndex(), 1);
        // Leaving with "İptal" keeps the linear kind but builds no gradient object. The SVG
        // already has a definition, still without stops, and its id must match the url the path
        // refers to.
        press(rect, "cancelButton");
        QCOMPARE(rect->fill->fillKind, qint32(FillProperty::LinearFill));
        QVERIFY(!rect->fill->gradientObject());
        QCOMPARE(rect->fill->svg(),
                 QStringLiteral("<defs><linearGradient id = \"grad_element_0\" x1 = \"0%\" "
                                "y1 = \"0%\" x2 = \"100%\" y2 = \"100%\" ></linearGradient>"
                                "</defs>"));
        QVERIFY(rect->border->svg().endsWith(QLatin1String("fill = \"url(#grad_element_0)\" ></path>")));
    }

    // Positions are entered in element units and written as percentages of the 50 by 50 rectangle:
    // x1 of 5 becomes 10%, y2 of 25 becomes 50% and a radius of 12.5 becomes 25%. Stop offsets go
    // from percent to a fraction, 25 to 0.25.
    void gradients_data()
    {
        QTest::addColumn<bool>("linear");
        QTest::addColumn<QString>("svg");

        QTest::newRow("linear")
            << true
            << "<defs><linearGradient id = \"grad_element_0\" x1 = \"10%\" y1 = \"0%\" x2 = "
               "\"100%\" y2 = \"50%\" ><stop offset = \"0.25\" stop-color = \"#0000ff\" />"
               "<stop offset = \"1\" stop-color = \"#808000\" /></linearGradient></defs>";
        // The double space after radialGradient and the space before the closing bracket belong to
        // the expected text, since the strings are compared exactly.
        QTest::newRow("radial")
            << false
            << "<defs><radialGradient  id = \"grad_element_0\" cx = \"20%\" cy = \"40%\" fx "
               "= \"10%\" fy = \"60%\" r = \"25%\" ><stop offset = \"0.25\" stop-color = "
               "\"#0000ff\" /><stop offset = \"1\" stop-color = \"#808000\" />"
               "</radialGradient ></defs>";
    }

    // One body serves both kinds, because the matching widgets of the two pages differ just by the
    // prefix "linear" or "radial" in their names.
    void gradients()
    {
        QFETCH(bool, linear);
        QFETCH(QString, svg);

        auto *rect = add<Rect>(Element::RectKind);
        QWidget *page = openPage(rect, 1);
        find<QGroupBox>(page, "fillGroupBox")->setChecked(true);
        const char *prefix = linear ? "linear" : "radial";
        find<QRadioButton>(page, linear ? "linearRadioButton" : "radialRadioButton")->setChecked(true);
        auto *table = find<QTableWidget>(page, linear ? "linearTableWidget" : "radialTableWidget");
        auto *addButton = find<QPushButton>(page, qPrintable(QStringLiteral("%1AddButton").arg(prefix)));
        // Three rows; the middle one is taken out again.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(addButton, Qt::LeftButton);
        // The remove button works on the current row, so the middle one is made current first. The
        // third row then moves up to index 1, which is why the cells are filled in after the
        // removal.
        table->setCurrentCell(1, 0);
        QTest::mouseClick(find<QPushButton>(page, qPrintable(QStringLiteral("%1RemoveButton").arg(prefix))),
                          Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        // The cells hold live widgets, a spin box for the position and a combo box for the colour,
        // so they are reached with cellWidget() and not through items.
        qobject_cast<QDoubleSpinBox *>(table->cellWidget(0, 0))->setValue(25);
        auto *first = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
        first->setCurrentIndex(first->findText(QStringLiteral("Mavi")));
        qobject_cast<QDoubleSpinBox *>(table->cellWidget(1, 0))->setValue(100);
        auto *second = qobject_cast<QComboBox *>(table->cellWidget(1, 1));
        second->setCurrentIndex(second->findText(QStringLiteral("Koyu Sarı")));
        if (linear) {
            // x2 and y1 are left alone and keep their defaults of 50 and 0, which appear as 100%
            // and 0% in the expected string.
            find<QDoubleSpinBox>(page, "x1DoubleSpinBox")->setValue(5);
            find<QDoubleSpinBox>(page, "y2DoubleSpinBox")->setValue(25);
            chooseData(find<QComboBox>(page, "spreadComboBox"), int(QGradient::ReflectSpread));
        } else {
            find<QDoubleSpinBox>(page, "centerX")->setValue(10);
            find<QDoubleSpinBox>(page, "centerY")->setValue(20);
            find<QDoubleSpinBox>(page, "focalX")->setValue(5);
            find<QDoubleSpinBox>(page, "focalY")->setValue(30);
            find<QDoubleSpinBox>(page, "radius")->setValue(12.5);
            chooseData(find<QComboBox>(page, "spreadComboBox_2"), int(QGradient::ReflectSpread));
        }
        press(rect, "okButton");
        QVERIFY(rect->fill->gradientObject());
        // The spread doesn't appear in the expected SVG, so it is checked on the gradient object
        // that "Tamam" builds.
        QCOMPARE(rect->fill->gradientObject()->spread(), QGradient::ReflectSpread);
        QCOMPARE(rect->fill->gradientObject()->stops().size(), 2);
        QCOMPARE(rect->fill->svg(), svg);

        // Shown again, the stop table holds the stops, in percent.
        page = openPage(rect, 1);
        // The table pointer from the first showing is still good, since showing the dialog again
        // reuses the same page. A count of two also shows that reloading replaces the rows instead
        // of adding to them.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(table->cellWidget(0, 0))->value(), 25.0);
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(table->cellWidget(0, 0))->prefix(), QStringLiteral("%"));
        QCOMPARE(qobject_cast<QComboBox *>(table->cellWidget(1, 1))->currentText(),
                 QStringLiteral("Koyu Sarı"));
        QCOMPARE(find<QStackedWidget>(page, "stackedWidget")->currentIndex(), linear ? 1 : 2);
    }

    // Table columns are text, language, font, colour and alignment, in that order. The test covers
    // a new row's defaults, editing through the delegates, and the way rows travel between the
    // table and the property.
    void textPageRows()
    {
        auto *text = add<Text>(Element::TextKind);
        QWidget *page = openPage(text, 2);
        auto *table = find<QTableWidget>(page, "tableWidget");
        // No font yet: "Ekle" adds nothing.
        QTest::mouseClick(find<QToolButton>(page, "addButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 0);

        addFonts();
        cl_oDesigner->services().languages.setLanguage(0, QStringLiteral("Türkçe"));
        cl_oDesigner->services().languages.setLanguage(1, QStringLiteral("English"));
        // The page keeps its own lists of fonts and languages, so both are refreshed after the
        // libraries change and before rows are added.
        text->textProperty->updateFontList();
        text->textProperty->updateLanguageList();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(find<QToolButton>(page, "addButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Text"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Türkçe"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Normal"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Siyah"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Sol"));
        table->item(0, 0)->setText(QStringLiteral("Üst"));
        table->item(2, 0)->setText(QStringLiteral("Alt"));
        pickInCell(table, 0, 1, QStringLiteral("English"));
        pickInCell(table, 0, 2, QStringLiteral("Kalın"));
        pickInCell(table, 0, 3, QStringLiteral("Kırmızı"));
        pickInCell(table, 0, 4, QStringLiteral("Sağ"));
        // The cell takes the chosen colour as its background when the pick is committed, before
        // "Tamam".
        QCOMPARE(table->item(0, 3)->background().color(), QColor(Qt::red));
        // The background colour changes at once.
        auto *background = find<QComboBox>(page, "backgroundCombo");
        background->setCurrentIndex(background->findText(QStringLiteral("Beyaz")));
        // The page's background is kept as a number, whereas a row keeps its colour as a name such
        // as "red".
        QCOMPARE(text->textProperty->background, qint32(22));
        press(text, "okButton");

        // The stored order is the reverse of the table's: the top row last.
        const QList<TextRow> rows = text->textProperty->rows;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).text, QStringLiteral("Alt"));
        QCOMPARE(rows.at(2).text, QStringLiteral("Üst"));
        QCOMPARE(rows.at(2).languageId, 1);
        QCOMPARE(rows.at(2).fontId, 1);
        QCOMPARE(rows.at(2).color, QStringLiteral("red"));
        // Alignment is a sum of Qt flags: 128 for vertically centred plus 1 for left, 2 for right
        // or 4 for horizontally centred. "Sağ" is thus 130, and the untouched row keeps 129.
        QCOMPARE(rows.at(2).alignment, 130);
        QCOMPARE(rows.at(0).alignment, 129);

        // Shown again and applied again, the order stays; a row taken out
        // and left with "İptal" stays too.
        page = openPage(text, 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Üst"));
        table->setCurrentCell(1, 0);
        QTest::mouseClick(find<QToolButton>(page, "removeButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        press(text, "cancelButton");
        QCOMPARE(text->textProperty->rows.size(), 3);
        // The order is reversed on loading as well as on storing, so a round trip without changes
        // must give the same list. Were one of the two reversals dropped, the rows would flip with
        // each "Tamam".
        openPage(text, 2);
        press(text, "okButton");
        QCOMPARE(text->textProperty->rows.size(), 3);
        QCOMPARE(text->textProperty->rows.at(0).text, QStringLiteral("Alt"));
        QCOMPARE(text->textProperty->rows.at(2).color, QStringLiteral("red"));
    }

    // Opens a cell's list with the mouse as a user does (a double click on
    // the cell, a click on its box) and picks an entry in it.
    static void pickWithTheMouse(QTableWidget *table, int row, int column, const QString &entry,
                                 const QString &what)
    {
        // The failure checks in this helper return from the helper alone, so a caller that depends
        // on the pick asks QTest::currentTestFailed() afterwards.
        const QModelIndex index = table->model()->index(row, column);
        const QPoint at = table->visualRect(index).center();
        // A first click makes the cell current, as the start of a real double click would; the
        // double click then opens the editor.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        auto *combo = qobject_cast<QComboBox *>(table->indexWidget(index));
        QVERIFY(combo);
        QTest::mouseClick(combo, Qt::LeftButton);
        QTRY_VERIFY(combo->view()->isVisible());
        // Checked while the list is open, because the entries are measured as they are drawn.
        LUMERA_VERIFY_NO_PROBLEMS(comboEntriesHardToRead(combo), what, "entries hard to read");
        // The entry is taken with the keys in the open list.
        QAbstractItemView *list = combo->view();
        const int target = combo->findText(entry);
        QVERIFY(target >= 0);
        // Steps one row at a time towards the target: from row 0 to row 2 takes two presses of
        // Down. The bound of count() steps ends the loop even if the keys don't move the current
        // row.
        for (int step = 0; step < combo->count() && list->currentIndex().row() != target; ++step)
            QTest::keyClick(list, list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
        // Two presses of Return are needed. This one takes the entry and closes the list; the one
        // sent to the combo box commits the cell's editor.
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!table->indexWidget(index));
        QCOMPARE(table->item(row, column)->text(), entry);
    }

    // A text page reads on either theme: every cell of its rows, the colour
    // cell on its own colour too, and each entry of the lists its font,
    // colour and background boxes open. Measured on the page as drawn.
    void textPageReadsOnEitherTheme_data()
    {
        // Crosses two themes with five colours into ten rows. Colour names go through fromUtf8()
        // because "Sarı" has a letter outside Latin-1, and the theme names are plain ASCII.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("colour");
        for (const char *theme : {"dark", "light"})
            for (const char *colour : {"Mavi", "Sarı", "Koyu Gri", "Siyah", "Beyaz"})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(theme), QString::fromUtf8(colour))))
                    << QString::fromLatin1(theme) << QString::fromUtf8(colour);
    }

    void textPageReadsOnEitherTheme()
    {
        QFETCH(QString, theme);
        QFETCH(QString, colour);
        // The theme is applied before the element and its page are made, and the object lives to
        // the end of the test so that everything is drawn under it.
        ApplicationTheme applied(theme);
        QVERIFY(applied.isLoaded());
        addFonts();
        cl_oDesigner->services().fonts.setFont(2, QStringLiteral("Font2"), QStringLiteral("DejaVu Sans"),
                                               QStringLiteral("Book"), 16);
        cl_oDesigner->services().languages.setLanguage(0, QStringLiteral("Türkçe"));
        auto *text = add<Text>(Element::TextKind);
        text->textProperty->updateFontList();
        text->textProperty->updateLanguageList();
        QWidget *page = openPage(text, 2);
        // Mouse clicks, popups and grabbed pictures need a window that is really on the screen, so
        // the test waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(text->dialogWidget()));
        // The window the user works in.
        QApplication::setActiveWindow(text->dialogWidget());
        auto *table = find<QTableWidget>(page, "tableWidget");
        QTest::mouseClick(find<QToolButton>(page, "addButton"), Qt::LeftButton);
        QTest::mouseClick(find<QToolButton>(page, "addButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        // Rows are added with the first font, so picking another one makes the list work through a
        // real change of choice.
        pickWithTheMouse(table, 0, 2, QStringLiteral("Font2"), QStringLiteral("font list"));
        if (QTest::currentTestFailed())
            return;
        pickWithTheMouse(table, 0, 3, colour, QStringLiteral("colour list"));
        if (QTest::currentTestFailed())
            return;
        // The rows as the table shows them, none of them chosen.
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        QCoreApplication::processEvents();
        LUMERA_VERIFY_NO_PROBLEMS(entriesHardToRead(table), QStringLiteral("text rows"),
                                  "cells hard to read");
        const QImage shot = table->viewport()->grab().toImage();
        // The colour cell shows the colour itself.
        const QRect colourCell = table->visualRect(table->model()->index(0, 3));
        QCOMPARE(
            middleColour(shot, colourCell.adjusted(1, 1, -1, -1)).name(),
            HmiColorTable::colorOf(
                HmiColorTable::instance().at(find<QComboBox>(page, "backgroundCombo")->findText(colour)).name)
                .name());
        auto *background = find<QComboBox>(page, "backgroundCombo");
        QTest::mouseClick(background, Qt::LeftButton);
        QTRY_VERIFY(background->view()->isVisible());
        LUMERA_VERIFY_NO_PROBLEMS(comboEntriesHardToRead(background), QStringLiteral("background list"),
                                  "entries hard to read");
        background->hidePopup();
        press(text, "cancelButton");
    }

    // The text box starts at (10, 20) and is 100 wide and 50 high, which gives the anchor points:
    // x is 10 for left, 10 + 50 = 60 for centre and 10 + 100 = 110 for right, while y is 20 + 25 =
    // 45 throughout.
    void textSvg_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("font");
        QTest::addColumn<QString>("svg");

        const QString head = "<text id = \"element_0_text\" dominant-baseline = \"mathematical\" ";
        QTest::newRow("left")
            << 129 << 0
            << head + "font-family = \"DejaVu Sans\" font-size = \"12\" font-style = \"normal\" "
                      "fill = \"blue\" x = \"10\" y = \"45\" >Pompa</text>";
        // Font 1 is the "Bold Italic" one. Its row expects an italic style and a stroke in the
        // text's own colour, neither of which the "Book" rows have.
        QTest::newRow("centre, bold italic")
            << 132 << 1
            << head +
                   "font-family = \"DejaVu Sans\" font-size = \"20\" font-style = \"italic\" fill = \"blue\" "
                   "stroke = \"blue\" text-anchor = \"middle\" x = \"60\" y = \"45\" >Pompa</text>";
        QTest::newRow("right")
            << 130 << 0
            << head + "font-family = \"DejaVu Sans\" font-size = \"12\" font-style = \"normal\" "
                      "fill = \"blue\" text-anchor = \"end\" x = \"110\" y = \"45\" >Pompa</text>";
        // Id 7 isn't among the fonts added. The text is still written, with an empty family and
        // size 0, so a lost font doesn't take the text with it.
        QTest::newRow("a font the library lost") << 129 << 7
                                                 << head + "font-family = \"\" font-size = \"0\" font-style "
                                                           "= \"normal\" fill = \"blue\" x = \"10\" y = "
                                                           "\"45\" >Pompa</text>";
    }

    void textSvg()
    {
        QFETCH(int, alignment);
        QFETCH(int, font);
        QFETCH(QString, svg);

        addFonts();
        auto *text = add<Text>(Element::TextKind);
        text->setPos(10, 20);
        // A text without rows must give nothing at all, neither an empty text tag nor C fragments.
        QVERIFY(text->textProperty->svg().isEmpty());
        QVERIFY(text->textProperty->cFragments().isEmpty());
        text->textProperty->rows = {
            TextRow{0, font, QStringLiteral("blue"), QStringLiteral("Pompa"), alignment}};
        QCOMPARE(text->textProperty->svg(), svg);
        // The full SVG of a text: outline path, (no fill), then the text.
        QVERIFY(text->svg().startsWith(QLatin1String("<path ")));
        QVERIFY(text->svg().endsWith(svg));
        // The lookup of a lost font adds no record to the library.
        QCOMPARE(cl_oDesigner->services().fonts.names().size(), 2);
        // A shown row that is none of the rows draws nothing.
        text->textProperty->shownRow = 3;
        // One row is stored, so index 3 is past its end and must be treated as nothing to show.
        QVERIFY(text->textProperty->svg().isEmpty());
    }

    // Each "Tamam" with a font available puts a new preview row at the front, so row 0 is the
    // newest and the one drawn, and earlier ones move down.
    void numberPreviewGrowsByOneRowPerApply()
    {
        auto *value = add<ValueDisplay>(Element::ValueDisplayKind);
        NumberProperty *number = value->numberProperty;
        QWidget *page = openPage(value, 2);
        find<QLineEdit>(page, "prefixLine")->setText(QStringLiteral("T="));
        find<QLineEdit>(page, "suffixLine")->setText(QStringLiteral("C"));
        // The digit counts are typed key by key, so the field's own checks apply to them. Prefix
        // and suffix take any text and are simply set.
        QTest::keyClicks(find<QLineEdit>(page, "integerLine"), QStringLiteral("3"));
        QTest::keyClicks(find<QLineEdit>(page, "fractionLine"), QStringLiteral("2"));
        press(value, "okButton");
        // No font in the library: texts are taken, no preview row is made.
        QCOMPARE(number->prefix, QStringLiteral("T="));
        QVERIFY(number->preview->rows.isEmpty());

        addFonts();
        // The number page fills its font box from the library on this call, which must come before
        // an entry is chosen there.
        number->fontsLoaded();
        page = openPage(value, 2);
        auto *fonts = find<QComboBox>(page, "fontCombo");
        fonts->setCurrentIndex(1);
        auto *colours = find<QComboBox>(page, "colorCombo");
        colours->setCurrentIndex(colours->findText(QStringLiteral("Kırmızı")));
        press(value, "okButton");
        QCOMPARE(number->fontIndex, 1);
        QCOMPARE(number->colorIndex, 21);
        QCOMPARE(number->preview->rows.size(), 1);
        // The digit counts weren't typed again, so they come from the first "Tamam". The row is
        // built from prefix, space, 3 times "n", a point, 2 times "f", space and suffix.
        QCOMPARE(number->preview->rows.at(0).text, QStringLiteral("T= nnn.ff C"));
        QCOMPARE(number->preview->rows.at(0).color, QStringLiteral("red"));
        QCOMPARE(number->preview->rows.at(0).alignment, 132);
        QCOMPARE(number->preview->rows.at(0).languageId, 1);

        page = openPage(value, 2);
        find<QLineEdit>(page, "fractionLine")->clear();
        press(value, "okButton");
        QCOMPARE(number->preview->rows.size(), 2);
        // Without fraction digits the point goes as well, leaving "nnn" and not "nnn.".
        QCOMPARE(number->preview->rows.at(0).text, QStringLiteral("T= nnn C"));
        QCOMPARE(number->preview->rows.at(1).text, QStringLiteral("T= nnn.ff C"));
        QVERIFY(number->svg().endsWith(QLatin1String(">T= nnn C</text>")));
    }

    // The field takes 10 but not 11, and neither letters nor a minus sign. Notes are awaited with
    // QTRY_COMPARE because they may appear or vanish a little after the key.
    void digitLinesTakeWholeNumbersUpToTen()
    {
        auto *value = add<ValueDisplay>(Element::ValueDisplayKind);
        QWidget *page = openPage(value, 2);
        auto *digits = find<QLineEdit>(page, "integerLine");
        // What the field refuses is said under it, as the text it would
        // have made; a key it takes then ends the note.
        QTest::keyClicks(digits, QStringLiteral("11"));
        // The first 1 is accepted; the second would make 11, above the limit, so it is dropped and
        // the field keeps "1".
        QCOMPARE(digits->text(), QStringLiteral("1"));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(digits), QStringLiteral("\"11\" bu alana girilemez."));
        QTest::keyClick(digits, Qt::Key_Backspace);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(digits), QString());
        QTest::keyClicks(digits, QStringLiteral("10x"));
        QCOMPARE(digits->text(), QStringLiteral("10"));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(digits), QStringLiteral("\"10x\" bu alana girilemez."));
        digits->clear();
        QTest::keyClicks(digits, QStringLiteral("-2"));
        // The minus sign is refused on its own, and the 2 after it is taken as usual.
        QCOMPARE(digits->text(), QStringLiteral("2"));
        // A paste with a line break is refused as every field of one line
        // refuses it; the field keeps its digit. One it takes goes in.
        QApplication::clipboard()->setText(QStringLiteral("line1\nline2"));
        digits->selectAll();
        QTest::keyClick(digits, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(digits->text(), QStringLiteral("2"));
        QTRY_COMPARE(
            _cl_refusalNote::cl_fShown(digits),
            QStringLiteral("Yapıştırılan metindeki satır sonu bu alana girilemez: alan tek satırdır."));
        QApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(digits, Qt::Key_Insert, Qt::ShiftModifier);
        // The refused paste left the old digit selected, so this one replaces it. Added behind it,
        // the text would have been 27.
        QCOMPARE(digits->text(), QStringLiteral("7"));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(digits), QString());
    }

    // Pairs each operand type with the printf format and C type it must give. Digit counts are
    // kept as strings, so an empty one leaves its place in the format empty: "%d" or "%.f". The
    // whole-number types have no precision, so Integer with 5 and 2 gives "%5d".
    void numberFragments_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("integer");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("cType");

        QTest::newRow("Integer 5") << "Integer"
                                   << "5"
                                   << "2" << false << "\"%5d\""
                                   << "cf_I32";
        QTest::newRow("Real 5.2") << "Real"
                                  << "5"
                                  << "2" << true << "\"%5.2f\""
                                  << "cf_F32";
        QTest::newRow("Word, no digits") << "Word"
                                         << ""
                                         << "" << false << "\"%d\""
                                         << "cf_U16";
        QTest::newRow("Real, no digits") << "Real"
                                         << ""
                                         << "" << false << "\"%.f\""
                                         << "cf_F32";
        QTest::newRow("Bit takes the second form") << "Bit"
                                                   << "1"
                                                   << "0" << false << "\"%1.0f\""
                                                   << "cf_U8";
        QTest::newRow("Double word") << "Double word"
                                     << "7"
                                     << "" << false << "\"%7d\""
                                     << "cf_U32";
        QTest::newRow("Byte") << "Byte"
                              << "2"
                              << "" << false << "\"%2d\""
                              << "cf_U8";
    }

    void numberFragments()
    {
        QFETCH(QString, type);
        QFETCH(QString, integer);
        QFETCH(QString, fraction);
        QFETCH(bool, input);
        QFETCH(QString, format);
        QFETCH(QString, cType);

        auto *value = add<ValueDisplay>(Element::ValueDisplayKind);
        NumberProperty *number = value->numberProperty;
        // The same name can be declared in each row, with another type, because init() makes a
        // fresh operand fixture per row.
        number->operand = cl_oOperands->declare(QStringLiteral("Motor"), type);
        number->integerDigits = integer;
        number->fractionDigits = fraction;
        number->inputEnabled = input;
        const QStringList fragments = number->cFragments();
        // Fragments are told apart by position alone, so the count and the order are fixed.
        // Position 0 is the input switch, 7 the format, 8 the address of the operand read and 9
        // the address used for input.
        QCOMPARE(fragments.size(), 10);
        QCOMPARE(number->cDataType(), cType);
        QCOMPARE(fragments.at(0), input ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(fragments.at(4), QStringLiteral("(U32)0"));
        QCOMPARE(fragments.at(7), format);
        QCOMPARE(fragments.at(8), cl_oGlobalEnv->cl_fOperandAddressExpression(number->operand));
        // Keeps the comparison above from passing on two empty strings.
        QVERIFY(!fragments.at(8).isEmpty());
        // With input on, the operand that is read is also the one written to; with input off the
        // place is filled with "(U32)0", so the list keeps its length.
        QCOMPARE(fragments.at(9), input ? fragments.at(8) : QStringLiteral("(U32)0"));
    }

    // Shows that operands chosen on the number page go straight to the property: neither binding
    // waits for "Tamam", and the first one outlives an "İptal".
    void operandLinesBindAtOnce()
    {
        cl_oOperands->declare(QStringLiteral("Level"), QStringLiteral("Real"));
        auto *value = add<ValueDisplay>(Element::ValueDisplayKind);
        NumberProperty *number = value->numberProperty;
        QWidget *page = openPage(value, 2);
        page->window()->resize(500, 600);
        auto *readLine = find<OperandLine>(page, "readOperandLine");
        // Names can't be typed into the line itself; they come in through the form its button
        // opens.
        QVERIFY(readLine->isReadOnly());

        QTest::mouseClick(readLine->button, Qt::LeftButton);
        // The form is searched for inside the group that owns the line. The second form below is
        // looked up in the input group for the same reason, so the two can't be mixed up.
        auto *form = find<QGroupBox>(page, "valueGroup")->findChild<_cl_operandDegerForm *>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->width(), readLine->width());
        typeInto(form, QStringLiteral("Level"));
        // The entry line's popup is put away first, so that it plays no part when Return enters
        // the typed name.
        form->cl_oEntryLine->cl_oPopup->hide();
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        QCOMPARE(number->operand, cl_oOperands->manager->cl_fFindOperand(QStringLiteral("Level")));
        QCOMPARE(readLine->text(), QStringLiteral("Level"));
        press(value, "cancelButton");
        QVERIFY(number->operand);

        // User entry: the group turns the limit lines on at once; a new name
        // becomes an operand of the manager.
        page = openPage(value, 2);
        auto *inputGroup = find<QGroupBox>(page, "inputGroup");
        auto *minLine = find<OperandLine>(page, "inputMinLine");
        // A new number has user entry off, and the limit lines inside the group are disabled with
        // it.
        QVERIFY(!minLine->isEnabled());
        inputGroup->setChecked(true);
        QVERIFY(number->inputEnabled);
        QVERIFY(minLine->isEnabled());
        QTest::mouseClick(minLine->button, Qt::LeftButton);
        form = inputGroup->findChild<_cl_operandDegerForm *>();
        QVERIFY(form);
        // No operand of this name has been declared, so finding it in the manager afterwards
        // proves that Return created it.
        typeInto(form, QStringLiteral("LowLimit"));
        form->cl_oEntryLine->cl_oPopup->hide();
        QTest::keyClick(form->cl_oEntryLine, Qt::Key_Return);
        _cl_operandDataDeger *low = cl_oOperands->manager->cl_fFindOperand(QStringLiteral("LowLimit"));
        QVERIFY(low);
        QCOMPARE(number->inputMinOperand, low);
        QCOMPARE(minLine->text(), QStringLiteral("LowLimit"));
        // Binding the lower limit must leave the upper one empty.
        QVERIFY(!number->inputMaxOperand);

        // An operand the manager deletes is no longer bound.
        cl_oOperands->manager->cl_fDeleteOperand(QStringLiteral("LowLimit"));
        // The property drops its pointer when the manager deletes the operand, or it would be left
        // pointing at a deleted object. The operand bound for reading is another one and stays.
        QVERIFY(!number->inputMinOperand);
        QVERIFY(number->operand);
    }
};

// The class is declared in a source file and has Q_OBJECT, so its generated moc code must be
// included below, after the class; without it the program doesn't link.
LUMERA_TEST_MAIN(TestProperties)
#include "tst_properties.moc"
