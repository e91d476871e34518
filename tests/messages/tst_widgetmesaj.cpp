// The palette panel of a message page, driven as a user drives it: new items
// dragged out of the palette into rows, an item picked and edited in the
// property grid, the text-protocol import through its form, and the
// conversion of an older project's plain message text.

#include "core/objeproperties.h"
#include "core/refusalnote.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "messages/eklebutonu.h"
#include "messages/importbuton.h"
#include "messages/importform.h"
#include "messages/messagepayload.h"
#include "messages/recyclebin.h"
#include "messages/widgetmesaj.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/lmdmodel.h"
#include "tests/messages/messagesfixture.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include <QClipboard>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

using namespace lumera;
using namespace lumera::test;

namespace {

namespace P = _cl_messagePayload;

// The panel under test, shown at a fixed size, with short ways to its composer, its property grid
// and its named children. Tests make it as a local on the shared project's manager, so it is gone
// before the project is deleted, and rows built in one test do not reach the next.
struct Panel
{
    _cl_WidgetMesaj panel;

    // The size is set before the panel is shown, and the wait for exposure comes last, so the
    // geometry checks and mouse presses that follow meet a window already on screen.
    explicit Panel(_cl_operandManager *manager) : panel(manager)
    {
        panel.resize(1184, 708);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }

    _cl_mesajWidget *composer() { return panel.cl_oMesajWidget; }
    _cl_lmdproperty *grid() { return panel.cl_oPropertyGrid; }
    // Searches the whole tree below the panel by object name and gives null when nothing matches.
    // Tests that take the name from a data row check the result before they use it.
    QWidget *child(const char *name) { return panel.findChild<QWidget *>(QLatin1String(name)); }
    // Returns the label's rich text with its markup, not the bare words. That is why callers look
    // for a part of it, and why the printer test can read the colour as well as the number.
    QString capacityLabel() { return qobject_cast<QLabel *>(child("label_mesajKapasite"))->text(); }
};

// Presses a palette entry and lets the new item go over a row at x.
void dragFromPalette(Panel &p, const char *entry, QWidget *target, int x)
{
    // In place before the press, because the press itself starts the drag; count, cursor and
    // payload are read from it afterwards.
    DragCapture capture;
    QWidget *pressed = p.child(entry);
    QVERIFY2(pressed, entry);
    QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(capture.count, 1);
    QVERIFY(capture.hasCursor);
    // Drops the very bytes the palette produced rather than a payload built here, so palette and
    // row have to agree on the format. The target may be a row or an item, and x counts from that
    // widget's own left edge.
    dragTo(target, QPoint(x, 15), P::cl_cNewObject, capture.data.value(P::cl_cNewObject));
}

// Each row as its items' samples, in message order.
QList<QStringList> rowSamples(_cl_mesajWidget *composer)
{
    // Items slide to their places after a drop. Ending the slides first makes the reading
    // independent of how far an animation has come.
    composer->cl_fFinishSlides();
    QList<QStringList> out;
    // A row without items still adds an empty list, so the result also tells how many rows there
    // are: "A\n" imported gives {{"A"}, {}}.
    for (const _cl_satr *row : composer->cl_fRowsInOrder()) {
        QStringList samples;
        for (const _commItem *item : composer->cl_fItemsOf(row))
            samples << item->cl_vDisplayText;
        out << samples;
    }
    return out;
}

// A flat text picture of the composer for comparing two pages: row ids, then kind, x and all
// property values of each item. Item ids are left out, so a caller that cares about them has to
// compare the keys of cl_vItems as well.
QStringList everything(_cl_mesajWidget *composer)
{
    composer->cl_fFinishSlides();
    QStringList out;
    for (const _cl_satr *row : composer->cl_fRowsInOrder()) {
        out << QStringLiteral("row ") + row->cl_vRowId;
        for (const _commItem *item : composer->cl_fItemsOf(row)) {
            out << QStringLiteral("item %1 at %2").arg(item->cl_vKind).arg(item->x());
            for (auto it = item->cl_oProperties->cl_vPropertyMap.cbegin();
                 it != item->cl_oProperties->cl_vPropertyMap.cend(); ++it)
                out << it.key() + QLatin1Char('=') + it.value()->cl_fValue();
        }
    }
    return out;
}

} // namespace

// One project serves all tests here and supplies the operands they name: T1, Motor, Seviye and
// Sicaklik. Each test builds its own Panel on that project's manager.
class TestWidgetMesaj : public QObject
{
    Q_OBJECT

private:
    // Made once before the first test and deleted after the last. Panels hold on to its manager,
    // so it has to outlive them.
    MessageProject *project = nullptr;

    // Opens the import through its button, fills the form and presses OK
    // (or Cancel).
    static void importThroughTheForm(Panel &p, const QString &text, int separator, bool ok = true)
    {
        // The press returns with the form already open, so the form must be shown without
        // blocking; a form run in its own event loop would keep the lines below from being
        // reached.
        QTest::mousePress(p.panel.cl_oImportButon, Qt::LeftButton);
        _cl_importForm *form = p.panel.cl_oImportForm;
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(form->isModal());
        auto *edit = form->findChild<QTextEdit *>(QStringLiteral("textEdit"));
        // True when each character is a line feed or printable ASCII, 0x20 to 0x7E. An empty text
        // counts as true too, since all_of holds for an empty range; it then takes the typing path
        // and types nothing.
        const bool keys = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() < 0x7f);
        });
        if (!keys) {
            // A character no key of the test's keyboard makes: the text is pasted.
            QApplication::clipboard()->setText(text);
            // The paste key goes to the text field itself, so the text enters by the field's own
            // paste handling. What the clipboard held before is replaced.
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        // Left empty after a paste, so the loop below does not enter the text a second time.
        const QStringList lines = keys ? text.split(QLatin1Char('\n')) : QStringList();
        // Return is pressed before each line but the first. "A\n" splits into "A" and an empty
        // line, which gives A and then one Return, so a trailing line feed is kept.
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, lines.at(i));
        }
        // Checked before OK is pressed, so a wrong result later points to the import and not to
        // how the text was entered.
        QCOMPARE(edit->toPlainText(), text);
        // The separator's code serves directly as the index, which holds because the box lists the
        // 256 codes in order from 0; separatorChoices checks that.
        form->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(separator);
        // The button is found by its standard role, so its caption and language do not matter
        // here.
        QPushButton *button = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                  ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QTest::mouseClick(button, Qt::LeftButton);
        // Holds for OK and for Cancel alike: both close the form.
        QVERIFY(form->isHidden());
    }

private slots:
    void initTestCase() { project = new MessageProject; }
    void cleanupTestCase() { delete project; }

    void paletteLooks()
    {
        Panel p(&project->manager);
        QCOMPARE(p.panel.objectName(), QStringLiteral("_cl_WidgetMesaj"));
        // Gives the label's raw rich text, so an exact comparison includes the markup and the font
        // size.
        const auto text = [&p](const char *name) { return qobject_cast<QLabel *>(p.child(name))->text(); };
        QCOMPARE(text("frame_numericvar_2"),
                 QStringLiteral("<html><head/><body><p><span style=\" font-size:16px;\">Sayısal "
                                "değişken</span></p></body></html>"));
        QVERIFY(text("frame_kumeText_2").contains(QStringLiteral("Küme text")));
        QVERIFY(!qobject_cast<QLabel *>(p.child("label_15"))->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(p.child("frame_onoff")->cursor().shape(), Qt::PointingHandCursor);
        // The text the label has before any capacity calculation. After one it reads "Mesaj
        // kapasitesi: 0 / 1024", with other spacing and another limit, so the two forms cannot be
        // matched with one string.
        QVERIFY(p.capacityLabel().contains(QStringLiteral("Mesaj kapasitesi : 0/256")));
        QCOMPARE(p.panel.cl_oRecycleBin->geometry().size(), QSize(48, 59));
        // The place is counted up from the lower edge of the recycle frame, so the expected y
        // follows the height the frame has been given.
        QCOMPARE(p.panel.cl_oImportButon->geometry().topLeft(),
                 QPoint(55, p.child("frame_recycle")->height() - 60));
        // A child's geometry is in its parent's coordinates, so equality with the frame's rect
        // means the composer starts at 0,0 and fills the frame completely.
        QCOMPARE(p.composer()->geometry(), p.child("frame_display")->rect());
        QCOMPARE(
            p.panel.cl_oImportButon->toolTip(),
            QStringLiteral("Seperatör karakteri ile ayırarak tanımlı bir protokol tekstini içeri aktarır."));
    }

    // Which pressed palette widget starts which drag.
    void paletteDrags_data()
    {
        // Object name of the pressed widget, and the kind word its drag must carry. An empty word
        // means the press must start no drag.
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("word");
        QTest::newRow("fixed text label") << "frame_statikText_2"
                                          << "statikText";
        QTest::newRow("fixed text icon") << "label_statikText"
                                         << "statikText";
        QTest::newRow("on/off entry") << "frame_onoff"
                                      << "onoff";
        QTest::newRow("text list label") << "frame_textvar_2"
                                         << "textvar";
        QTest::newRow("number label") << "frame_numericvar_2"
                                      << "numericvar";
        // The number and control character icons start no drag, unlike the fixed text icon above;
        // for these two entries the label is what gets dragged.
        QTest::newRow("number icon") << "label_15"
                                     << "";
        QTest::newRow("control character icon") << "label_9"
                                                << "";
        QTest::newRow("control character label") << "frame_kontrolkar_2"
                                                 << "kontrolkar";
        QTest::newRow("group text label") << "frame_kumeText_2"
                                          << "kumeText";
        QTest::newRow("palette background") << "frame_7"
                                            << "";
        QTest::newRow("capacity label") << "label_mesajKapasite"
                                        << "";
    }

    void paletteDrags()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, word);
        Panel p(&project->manager);
        DragCapture capture;
        QWidget *widget = p.child(qPrintable(pressed));
        QVERIFY(widget);
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(2, 2));
        // Exactly one drag per press, or none at all; a second start from the same press would
        // show here as 2.
        QCOMPARE(capture.count, word.isEmpty() ? 0 : 1);
        if (!word.isEmpty()) {
            // The drag carries this one format and nothing else. Rows and the recycle bin choose
            // what to do by format, so an extra one could make a new item look like a moved item
            // or a row.
            QCOMPARE(capture.data.keys(), QStringList{P::cl_cNewObject});
            QCOMPARE(capture.data.value(P::cl_cNewObject), P::cl_fNewObject(word));
        }
    }

    // The number's new-item payload is these 24 bytes and no others.
    void numberPayloadBytes()
    {
        Panel p(&project->manager);
        DragCapture capture;
        QTest::mousePress(p.child("frame_numericvar_2"), Qt::LeftButton, {}, QPoint(4, 4));
        // A four-byte big-endian length in bytes, then the text as big-endian UTF-16: ten letters
        // make 20 bytes, 0x14, and 24 with the length. The bytes are spelled out because a
        // comparison with cl_fNewObject, as in paletteDrags, would still pass if the writer and
        // the test changed together.
        QCOMPARE(capture.data.value(P::cl_cNewObject),
                 QByteArray::fromHex("00000014"                                    // length 20
                                     "006e0075006d0065007200690063007600610072")); // "numericvar"
        QCOMPARE(capture.data.value(P::cl_cNewObject).size(), 24);
    }

    // A message built from the palette, an item picked and edited in the
    // grid, the block saved and read into another page.
    void buildEditSaveAndRead()
    {
        Panel p(&project->manager);
        QTest::mousePress(p.composer()->cl_oAddButton, Qt::LeftButton);
        QTest::mousePress(p.composer()->cl_oAddButton, Qt::LeftButton);
        const QList<_cl_satr *> rows = p.composer()->cl_fRowsInOrder();
        QCOMPARE(rows.size(), 2);

        // Dropped at 40 into an empty row, the text still lands at x 0; the number let go at 400
        // then goes behind it.
        dragFromPalette(p, "frame_statikText_2", rows[0], 40);
        dragFromPalette(p, "frame_numericvar_2", rows[0], 400);
        // a control character let go over the fixed text's right half
        _commItem *fixed = rows[0]->cl_fItems().at(0);
        // A drop on the right half of an item goes after that item, so the control character comes
        // between the text and the number, and the number becomes the third item, index 2.
        dragFromPalette(p, "frame_kontrolkar_2", fixed, fixed->width() - 3);
        dragFromPalette(p, "frame_onoff", rows[1], 10);
        // Reading the samples also ends the slides, so the indexes and x positions used from here
        // on are settled ones.
        QCOMPARE(rowSamples(p.composer()),
                 (QList<QStringList>{{"Text", "0 (0x00) NUL", "+0"}, {"1 değeri"}}));

        // The number, picked and edited in the grid.
        _commItem *number = rows[0]->cl_fItems().at(2);
        {
            // Pressing an item selects it and also starts a drag. The capture takes that drag and
            // is gone again before the grid is used.
            DragCapture capture;
            QTest::mousePress(number, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QVERIFY(number->cl_vSelected);
        // The same object, not an equal one: what is typed into the grid changes the item itself.
        QCOMPARE(p.grid()->cl_fObject(), number->cl_oProperties);
        QCOMPARE(p.grid()->cl_oTable->cl_fCellText(0, 0), QStringLiteral("Obje : Numerik değişken"));
        typeIntoProperty(p.grid(), QStringLiteral("operandadres"), QStringLiteral("T1"));
        typeIntoProperty(p.grid(), QStringLiteral("tamsayiadet"), QStringLiteral("3"));
        // With three digits set, this click on the value column turns the sample from "+0" into
        // "+000"; the row is looked up by property name, so the grid's order does not matter.
        clickPropertyCell(p.grid(), 1, propertyRow(p.grid(), QStringLiteral("sifirDoldur")));
        QCOMPARE(number->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")), QStringLiteral("T1"));
        QCOMPARE(number->cl_vDisplayText, QStringLiteral("+000"));
        QVERIFY(number->cl_fCheck().isEmpty());

        // The fixed text, renamed: what follows it moves with its width.
        {
            DragCapture capture;
            QTest::mousePress(fixed, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QVERIFY(!number->cl_vSelected);
        // Both are read before the edit, as the text's width and the number's place change
        // together with it.
        const int before = fixed->width();
        const int numberX = number->x();
        typeIntoProperty(p.grid(), QStringLiteral("Text_static"), QStringLiteral("Seviye yuksek"));
        QCOMPARE(fixed->cl_vDisplayText, QStringLiteral("Seviye yuksek"));
        // Checked without ending any slides, since a width change moves the following items at
        // once. The control character in between keeps its width, so the number moves by exactly
        // what the text grew.
        QCOMPARE(number->x(), numberX + fixed->width() - before);
        // No calculation is asked for here: the label has to follow an edit in the grid by itself.
        QVERIFY(p.capacityLabel().contains(
            QStringLiteral("Mesaj kapasitesi: %1 / 1024").arg(p.composer()->cl_fUsedCapacity())));

        QByteArray block;
        {
            // Writing and reading each use a stream of their own with the default settings, so the
            // block is read from its first byte in the same encoding it was written in.
            QDataStream out(&block, QIODevice::WriteOnly);
            p.composer()->cl_fSave(out);
        }
        Panel other(&project->manager);
        {
            QDataStream in(block);
            QVERIFY(other.composer()->cl_fLoad(in));
        }
        // Covers row ids, kinds, places and property values; the item ids are compared two lines
        // below, because the picture leaves them out.
        QCOMPARE(everything(other.composer()), everything(p.composer()));
        QCOMPARE(rowSamples(other.composer()), rowSamples(p.composer()));
        QCOMPARE(other.composer()->cl_vItems->keys(), p.composer()->cl_vItems->keys());
        // The message holds one number, so its code holds one such call. An item read in twice
        // would show here as 2.
        QCOMPARE(other.composer()->cl_fBodyCode().count(QStringLiteral("kybnmbrEkle(mesaj,")), 1);
    }

    // An entry reads as decimal code, two-digit hex and then a name or the character: names for
    // control codes, blank and 127, the character itself for 59, and nothing after the hex for 200
    // and 255. The import helper relies on index and code being equal.
    void separatorChoices()
    {
        _cl_importForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Text protocol import"));
        auto *combo = form.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QCOMPARE(combo->count(), 256);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(10), QStringLiteral("10 (0x0A) LF"));
        QCOMPARE(combo->itemText(200), QStringLiteral("200 (0xC8)"));
        QCOMPARE(combo->itemText(0), QStringLiteral("0 (0x00) NUL"));
        QCOMPARE(combo->itemText(32), QStringLiteral("32 (0x20) SP"));
        QCOMPARE(combo->itemText(59), QStringLiteral("59 (0x3B) ;"));
        QCOMPARE(combo->itemText(127), QStringLiteral("127 (0x7F) DEL"));
        QCOMPARE(combo->itemText(255), QStringLiteral("255 (0xFF)"));
    }

    // The import through its form: one row per line, a fixed text per
    // field, each followed by the separator.
    void textImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("separator");
        QTest::addColumn<QList<QStringList>>("rows");
        // The expected used capacity: one for each row, one for each separator item, and the
        // length of each text as the program writes it.
        QTest::addColumn<int>("count");
        const QString semi = QStringLiteral("59 (0x3B) ;");
        // 1 for the row and 2 for each of three fields with its separator makes 7. The last field
        // gets a separator too, although the text does not end with one.
        QTest::newRow("A;B;C") << "A;B;C" << 59 << QList<QStringList>{{"A", semi, "B", semi, "C", semi}} << 7;
        // A line in which the separator does not occur gets no separator item at all, so the count
        // is 1 for the row and 1 for "A".
        QTest::newRow("no separator in the line") << "A" << 59 << QList<QStringList>{{"A"}} << 2;
        // The empty field between the two separators leaves neither a text nor a separator behind:
        // 1 + 2 + 2 = 5.
        QTest::newRow("empty field vanishes")
            << "A;;B" << 59 << QList<QStringList>{{"A", semi, "B", semi}} << 5;
        // The empty line still makes a row, and the row still costs one: two rows and one
        // character make 3.
        QTest::newRow("empty second line") << "A\n" << 59 << QList<QStringList>{{"A"}, {}} << 3;
        // A full stop and, in the next case, a vertical bar have a special meaning in regular
        // expressions; here they must split as plain characters. Inside a text the bar is written
        // as %7C, three characters, so "b|c" counts 5 and the whole 9.
        QTest::newRow("full stop only")
            << "a.b|c" << 46 << QList<QStringList>{{"a", "46 (0x2E) .", "b|c", "46 (0x2E) ."}}
            << 1 + 1 + 1 + 5 + 1; // "b%7Cc"
        // As a separator the bar is an item of its own and counts 1, not the 3 it takes inside a
        // text: 1 + 3 + 1 + 1 + 1 = 7.
        QTest::newRow("vertical bar only")
            << "a.b|c" << 124 << QList<QStringList>{{"a.b", "124 (0x7C) |", "c", "124 (0x7C) |"}}
            << 1 + 3 + 1 + 1 + 1;
        // A field longer than a text cell takes comes in as fixed texts of at
        // most its 20 characters, in order; a character of two halves (an
        // emoji) or of a letter and its accent stays whole.
        const QString twenty(20, QLatin1Char('a'));
        // The separator follows the last piece of the split field, not each piece: 20 and 3
        // characters, then one separator, then "e" and its separator, with the row 27.
        QTest::newRow("a field longer than a cell")
            << twenty + "bcd;e" << 59 << QList<QStringList>{{twenty, "bcd", semi, "e", semi}}
            << 1 + 20 + 3 + 1 + 1 + 1;
        // Two UTF-16 units but one character to the user. Its four UTF-8 bytes are each written as
        // a percent sign and two digits, which makes 12. Code 0 does not occur in the text, so the
        // line stays one field without separator items.
        const QString emoji = QStringLiteral("\U0001F600");
        const QString nineteen(19, QLatin1Char('a'));
        // A cell takes 20 characters as the user sees them, each whole.
        QTest::newRow("a character of two halves as the twentieth")
            << nineteen + emoji + "b" << 0 << QList<QStringList>{{nineteen + emoji, "b"}} << 1 + 19 + 12 + 1;
        // The plain "e" counts 1; the accent is two UTF-8 bytes, written as 6 characters. A cut by
        // UTF-16 units would leave the accent at the start of the next cell.
        const QString accented = QStringLiteral("e\u0301"); // a letter and its accent: one character
        QTest::newRow("a letter and its accent as the twentieth")
            << nineteen + accented + "b" << 0 << QList<QStringList>{{nineteen + accented, "b"}}
            << 1 + 19 + 1 + 6 + 1;
        // Three emoji of four bytes joined by two joiners of three bytes: 18 bytes, written as 54
        // characters, yet one character on screen. The first cell is full with 19 + 1, so the
        // whole family moves to the second, and the count is 1 + 20 + 54 = 75.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("a family across the cell's end")
            << nineteen + "c" + family << 0 << QList<QStringList>{{nineteen + "c", family}}
            << 1 + 19 + 1 + 3 * (4 + 3 + 4 + 3 + 4);
        // Two rows and four fields with their separators: 2 + 4 * 2 = 10.
        QTest::newRow("two lines") << "X;1\nY;2" << 59
                                   << QList<QStringList>{{"X", semi, "1", semi}, {"Y", semi, "2", semi}}
                                   << 10;
    }

    void textImport()
    {
        QFETCH(QString, text);
        QFETCH(int, separator);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, count);
        Panel p(&project->manager);
        importThroughTheForm(p, text, separator);
        QCOMPARE(rowSamples(p.composer()), rows);
        // The count is checked at the composer and again in the label, so a label that missed the
        // import is found too.
        QCOMPARE(p.composer()->cl_fUsedCapacity(), count);
        QVERIFY(p.capacityLabel().contains(QStringLiteral("Mesaj kapasitesi: %1 / 1024").arg(count)));
        // The separator items carry its code.
        for (const _commItem *item : qAsConst(*p.composer()->cl_vItems))
            if (item->cl_vKind == kontrolkar)
                QCOMPARE(item->cl_oProperties->cl_fComboIndex(QStringLiteral("controlCharacter")), separator);
    }

    // An on/off text and a text list pick their text by the whole number
    // their operand holds: the operand cell offers the operands of the whole
    // number types, and a Real typed there by name is refused under the cell,
    // the item keeping its operand. A number prints a Real as any number.
    void anItemsOperandCellTakesTheTypesTheItemReads()
    {
        Panel p(&project->manager);
        QTest::mousePress(p.composer()->cl_oAddButton, Qt::LeftButton);
        _cl_satr *row = p.composer()->cl_fRowsInOrder().first();
        dragFromPalette(p, "frame_onoff", row, 10);
        _commItem *onOff = row->cl_fItems().first();
        {
            DragCapture capture;
            QTest::mousePress(onOff, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(p.grid()->cl_fObject(), onOff->cl_oProperties);
        // Motor is taken and gives the item a valid operand, which the refused entry further down
        // must leave in place.
        typeIntoProperty(p.grid(), QStringLiteral("operandadres"), QStringLiteral("Motor"));
        QCOMPARE(onOff->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")),
                 QStringLiteral("Motor"));

        // The list the cell opens with.
        const int at = propertyRow(p.grid(), QStringLiteral("operandadres"));
        clickPropertyCell(p.grid(), 1, at);
        const QModelIndex cell = gridView(p.grid())->model()->index(at, 1);
        // F2 is sent only if the click has not already opened the cell's editor.
        if (!gridView(p.grid())->indexWidget(cell))
            QTest::keyClick(gridView(p.grid()), Qt::Key_F2);
        // The editor may appear a moment after the key, so it is waited for. The pointer is
        // fetched afresh once it is there.
        QTRY_VERIFY(qobject_cast<QComboBox *>(gridView(p.grid())->indexWidget(cell)));
        auto *combo = qobject_cast<QComboBox *>(gridView(p.grid())->indexWidget(cell));
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        // Seviye and T1 show that the list is filled, and so that Sicaklik is missing because of
        // its type and not because the list is empty.
        QVERIFY2(offered.contains(QStringLiteral("Seviye")) && offered.contains(QStringLiteral("T1")) &&
                     !offered.contains(QStringLiteral("Sicaklik")),
                 qPrintable(offered.join(',')));
        // The Real typed there by name.
        combo->hidePopup();
        // The list does not offer this operand, so typing its name is the way to put it to the
        // check made on entry.
        typeText(combo->lineEdit(), QStringLiteral("Sicaklik"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(
            _cl_refusalNote::cl_fShown(p.grid()),
            QStringLiteral("Sicaklik Real tipinde; burası yalnızca Bit, Byte, Word, Double word, Integer "
                           "tipinde bir operand alır."));
        QCOMPARE(onOff->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")),
                 QStringLiteral("Motor"));
        // A refused entry leaves the item with a valid operand, so its own check still finds
        // nothing to report.
        QVERIFY(onOff->cl_fCheck().isEmpty());

        dragFromPalette(p, "frame_numericvar_2", row, 400);
        _commItem *number = row->cl_fItems().last();
        {
            DragCapture capture;
            QTest::mousePress(number, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(p.grid()->cl_fObject(), number->cl_oProperties);
        // The same operand under the same property name as before, now accepted: what decides is
        // the kind of item, not the cell.
        typeIntoProperty(p.grid(), QStringLiteral("operandadres"), QStringLiteral("Sicaklik"));
        QCOMPARE(number->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")),
                 QStringLiteral("Sicaklik"));
        QVERIFY(number->cl_fCheck().isEmpty());
    }

    // A printer message counts what the controller holds: the bytes of its
    // texts as the program writes them, not their characters. Twenty "€"
    // typed into a fixed text's cell take sixty bytes, and the capacity says
    // so; a protocol text of a thousand "€" imported through the form comes
    // in as fixed texts of the twenty characters a cell takes, nothing of it
    // lost, and the capacity turns red: the bytes pass what the printer
    // holds, though the characters do not.
    void aPrinterMessageCountsItsBytes()
    {
        Panel p(&project->manager);
        // As the message page sets it for the printer.
        p.composer()->cl_vChannel = 3;
        // The channel is set directly on the field, so the calculation is asked for here; the
        // label is then known to start at 0, before any row exists.
        p.composer()->cl_fMakeBufferCalculation();
        QVERIFY2(p.capacityLabel().contains(QStringLiteral("Mesaj kapasitesi: 0 / 1024")),
                 qPrintable(p.capacityLabel()));
        QTest::mousePress(p.composer()->cl_oAddButton, Qt::LeftButton);
        _cl_satr *row = p.composer()->cl_fRowsInOrder().first();
        dragFromPalette(p, "frame_statikText_2", row, 40);
        _commItem *fixed = row->cl_fItems().first();
        {
            DragCapture capture;
            QTest::mousePress(fixed, Qt::LeftButton, {}, QPoint(5, 5));
        }
        const QChar euro(0x20AC);
        const QString twenty(20, euro);
        // The cell takes twenty characters; the twenty-first is not typed in.
        typeIntoProperty(p.grid(), QStringLiteral("Text_static"), twenty + euro);
        // Twenty-one characters were typed, each three bytes long. Twenty remain, so the cell's
        // limit counts characters while the capacity counts bytes.
        QCOMPARE(fixed->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static")), twenty);
        QCOMPARE(fixed->cl_vDisplayText, twenty);
        // One for the row and 20 * 3 bytes make 61. The colour is matched with the text, as white
        // marks a message that still fits.
        QVERIFY2(p.capacityLabel().contains(QStringLiteral("color:#ffffff;\">Mesaj kapasitesi: 61 / 1024")),
                 qPrintable(p.capacityLabel()));

        // Code 0 does not occur in the text, so all thousand characters are one field without
        // separator items. They come in as 1000 / 20 = 50 fixed texts.
        importThroughTheForm(p, QString(1000, euro), 0);
        const QList<QStringList> rows = rowSamples(p.composer());
        // The import adds its row after the one already there and leaves that one as it was.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), QStringList{twenty});
        QCOMPARE(rows.at(1).size(), 50);
        for (const QString &sample : rows.at(1))
            QCOMPARE(sample, twenty);
        // Two rows and 20 + 1000 characters of three bytes: 2 + 3060 = 3062. Counted by characters
        // it would be 1022, just under the limit of 1024, so this length tells the two ways of
        // counting apart.
        QCOMPARE(p.composer()->cl_fUsedCapacity(), 2 + 1020 * 3);
        QVERIFY2(p.capacityLabel().contains(QStringLiteral("color:#ff0000;\">Mesaj kapasitesi: 3062 / 1024")),
                 qPrintable(p.capacityLabel()));
    }

    // An empty text confirmed with OK, then a real text given up with Cancel. Both use the same
    // panel, so the form is also shown to open a second time.
    void importAddsNothingWhenEmptyOrCancelled()
    {
        Panel p(&project->manager);
        importThroughTheForm(p, QString(), 59);
        importThroughTheForm(p, QStringLiteral("A;B"), 59, false);
        QCOMPARE(p.composer()->cl_vRows->size(), 0);
    }

    // The events are sent straight to the button, so the real pointer's place plays no part. The
    // override cursor belongs to the whole application: leaving has to take it back, or the hand
    // would stay for all windows.
    void importButtonHover()
    {
        Panel p(&project->manager);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(p.panel.cl_oImportButon, &enter);
        QVERIFY(p.panel.cl_oImportButon->cl_vHover);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(p.panel.cl_oImportButon, &leave);
        QVERIFY(!p.panel.cl_oImportButon->cl_vHover);
        QVERIFY(!QApplication::overrideCursor());
    }

    // An older project's plain text: operands (whole words) become numbers,
    // line feeds rows, the rest fixed texts.
    void textConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows"); // per row: "kind:text" items joined by blanks
        // Each item is written as its kind, 0 for a fixed text and 3 for a number, then a colon
        // and its text or operand; items of one row are joined by "|". The blank after "Temp:"
        // stays in the fixed text.
        QTest::newRow("text, operand, line") << "Temp: T1\nDone" << QStringList{"0:Temp: |3:T1", "0:Done"};
        // MotorX begins with an operand's name but is another word, so it stays text, together
        // with the blank behind it.
        QTest::newRow("operand inside a longer word") << "MotorX Motor" << QStringList{"0:MotorX |3:Motor"};
        QTest::newRow("at signs stand alone") << "a@b" << QStringList{"0:a|0:@|0:b"};
        // The same operand twice gives two numbers, with the "=" between them as text. The blank
        // line gives a row without items, written here as an empty string.
        QTest::newRow("two operands, two lines")
            << "Seviye=Seviye\n\nT1" << QStringList{"3:Seviye|0:=|3:Seviye", "", "3:T1"};
    }

    void textConversion()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        Panel p(&project->manager);
        p.panel.cl_fTextToItems(text);
        p.composer()->cl_fFinishSlides();
        QStringList got;
        for (const _cl_satr *row : p.composer()->cl_fRowsInOrder()) {
            QStringList items;
            for (const _commItem *item : p.composer()->cl_fItemsOf(row)) {
                // A number is shown by its operand, because its sample would not tell which
                // operand was found.
                const QString shown = item->cl_vKind == numericvar
                                          ? item->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres"))
                                          : item->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static"));
                items << QStringLiteral("%1:%2").arg(item->cl_vKind).arg(shown);
                // The format that cl_fAppendOperandItem sets; with it the sample is "0", while a
                // number from the palette starts as "+0".
                if (item->cl_vKind == numericvar)
                    QCOMPARE(item->cl_oProperties->cl_fComboIndex(QStringLiteral("numberFormat")), 1);
            }
            got << items.join(QLatin1Char('|'));
        }
        QCOMPARE(got, rows);
    }

    // An empty text gives no row at all, unlike an empty line inside a text, which gives an empty
    // row.
    void conversionOfAnEmptyTextAddsNothing()
    {
        Panel p(&project->manager);
        p.panel.cl_fTextToItems(QString());
        QCOMPARE(p.composer()->cl_vRows->size(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class; without it the test's meta-object would be missing when linking.
LUMERA_TEST_MAIN(TestWidgetMesaj)
#include "tst_widgetmesaj.moc"
