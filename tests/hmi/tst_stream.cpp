// The designer's section of the project stream: golden bytes of a fixture,
// load then save, what a load rebuilds, refusals of unknown versions and
// kinds and of damaged or hostile sections, per-designer libraries, the SVG
// export, and the string fields, which read as the stream's own reader does.

#include "core/globalenv.h"
#include "hmi/borderproperty.h"
#include "hmi/designercommands.h"
#include "hmi/designersection.h"
#include "hmi/fillproperty.h"
#include "hmi/numberproperty.h"
#include "hmi/polygon.h"
#include "hmi/rect.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "core/storedtext.h"
#include "hmi/text.h"
#include "hmi/textproperty.h"
#include "hmi/valuedisplay.h"
#include "tests/hmi/hmitestsupport.h"
#include "tests/support/boundedchild.h"

#include <QDataStream>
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

QString hexDump(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The offset of the first byte where two arrays differ.
int firstDifference(const QByteArray &a, const QByteArray &b)
{
    const int shorter = qMin(a.size(), b.size());
    for (int i = 0; i < shorter; ++i)
        if (a.at(i) != b.at(i))
            return i;
    return shorter;
}

} // namespace

class TestStream : public QObject
{
    Q_OBJECT

    OperandFixture *cl_oOperands = nullptr;
    FakeDialogs cl_vDialogs;
    QList<SceneWidget *> cl_vDesigners;

    SceneWidget *designer()
    {
        cl_vDesigners << makeDesigner(cl_oOperands->manager, &cl_vDialogs);
        return cl_vDesigners.last();
    }
    // A designer made as the project reader makes it: empty, before load.
    SceneWidget *emptyDesigner()
    {
        auto *made =
            new SceneWidget(128, 160, 2.0f, cl_oOperands->manager, cl_oGlobalEnv->cl_fDataTypeRangeMap());
        made->services().setDialogs(&cl_vDialogs);
        cl_vDesigners << made;
        return made;
    }
    static Element *lastAdded(SceneWidget *designer)
    {
        QUndoStack *stack = designer->undoStack();
        return static_cast<const AddCommand *>(stack->command(stack->count() - 1))->element;
    }
    DesignerSection::ReadResult read(const QByteArray &bytes, SceneWidget **loaded, QString *message)
    {
        QDataStream stream(bytes);
        *loaded = nullptr;
        return DesignerSection::read(
            stream,
            [this, loaded] {
                *loaded = emptyDesigner();
                return *loaded;
            },
            message);
    }

    // The fixture the golden bytes were written for.
    SceneWidget *fixture()
    {
        SceneWidget *made = designer();
        Scene *page = made->currentScene();
        page->setAttribute(1, QStringLiteral("Alarm"));
        page->setAttribute(2, QStringLiteral("Ayar"));
        made->services().fonts.setFont(0, QStringLiteral("Normal"), QStringLiteral("DejaVu Sans"),
                                       QStringLiteral("Book"), 12);
        made->services().languages.setLanguage(1, QStringLiteral("English"));
        made->services().languages.setLanguage(0, QStringLiteral("Türkçe"));

        made->polygonSides = 5;
        made->createPoly();
        lastAdded(made)->setPos(10, 20);

        made->createText();
        auto *text = static_cast<Text *>(lastAdded(made));
        text->setPos(0, 100);
        text->textProperty->rows = {TextRow{0, 0, QStringLiteral("black"), QStringLiteral("Sıcaklık"), 129},
                                    TextRow{1, 0, QStringLiteral("red"), QStringLiteral("Temp"), 132}};
        text->textProperty->background = 22;

        made->createVDisplay();
        auto *bound = static_cast<ValueDisplay *>(lastAdded(made));
        bound->setPos(20, 60);
        NumberProperty *number = bound->numberProperty;
        number->operand = cl_oOperands->declare(QStringLiteral("Level"), QStringLiteral("Real"));
        number->prefix = QStringLiteral("L=");
        number->suffix = QStringLiteral("m");
        number->integerDigits = QStringLiteral("3");
        number->fractionDigits = QStringLiteral("1");
        number->inputEnabled = true;
        number->colorIndex = 21;
        number->preview->prependRow(QStringLiteral("L= nnn.f m"), 1, 0, QStringLiteral("red"), 132);
        number->preview->background = 22;

        made->createVDisplay();
        lastAdded(made)->setPos(64, 60);
        return made;
    }

private slots:
    void init() { cl_oOperands = new OperandFixture; }

    void cleanup()
    {
        qDeleteAll(cl_vDesigners);
        cl_vDesigners.clear();
        delete cl_oOperands;
    }

    void goldenBytes()
    {
        const QByteArray golden = fixtureBytes(QStringLiteral("hmi/designer_section.hex"));
        QVERIFY(golden.size() > 500);
        const QByteArray written = sectionOf(fixture());
        QVERIFY2(written == golden, qPrintable(QStringLiteral("first difference at byte %1 of %2 (%3)")
                                                   .arg(firstDifference(written, golden))
                                                   .arg(golden.size())
                                                   .arg(written.size())));
    }

    void loadThenSaveIsStable()
    {
        cl_oOperands->declare(QStringLiteral("Level"), QStringLiteral("Real"));
        const QByteArray golden = fixtureBytes(QStringLiteral("hmi/designer_section.hex"));
        SceneWidget *loaded = nullptr;
        QString message;
        QCOMPARE(read(golden, &loaded, &message), DesignerSection::ReadResult::Loaded);
        QVERIFY(message.isEmpty());
        QCOMPARE(sectionOf(loaded), golden);

        // What the load rebuilt.
        QCOMPARE(loaded->sceneNames(), QStringList{"Ana Ekran"});
        QCOMPARE(loaded->currentScene()->attribute(2), QStringLiteral("Ayar"));
        const QList<Element *> elements = loaded->currentScene()->elementsBottomUp();
        QCOMPARE(elements.size(), 4);
        QStringList names;
        for (const Element *element : elements)
            names << element->name;
        QCOMPARE(names, (QStringList{"element_0", "element_1", "element_2", "element_3"}));
        // What the file held is no step of the history.
        QCOMPARE(loaded->undoStack()->count(), 0);
        QVERIFY(loaded->undoStack()->isClean());
        const auto *polygon = qobject_cast<const Polygon *>(elements.at(0));
        QVERIFY(polygon);
        QCOMPARE(polygon->sides, 5);
        QCOMPARE(polygon->polygon().size(), 5);
        QCOMPARE(polygon->pos(), QPointF(10, 20));
        const auto *text = qobject_cast<const Text *>(elements.at(1));
        QCOMPARE(text->textProperty->rows.at(0).text, QStringLiteral("Sıcaklık"));
        const auto *bound = qobject_cast<const ValueDisplay *>(elements.at(2));
        QCOMPARE(bound->numberProperty->operand,
                 cl_oOperands->manager->cl_fFindOperand(QStringLiteral("Level")));
        QVERIFY(!bound->numberProperty->inputMinOperand);
        QVERIFY(!qobject_cast<const ValueDisplay *>(elements.at(3))->numberProperty->operand);
        QCOMPARE(loaded->services().languages.names(), (QStringList{"Türkçe", "English"}));
        QCOMPARE(loaded->services().fonts.names(), QStringList{"Normal"});
        // So an undo takes none of the loaded elements away.
        loaded->undoStack()->undo();
        QCOMPARE(loaded->currentScene()->elementsBottomUp(), elements);
    }

    void anOperandTheProjectNoLongerHasReadsAsUnbound()
    {
        // The fixture names "Level"; this manager has no such operand.
        const QByteArray golden = fixtureBytes(QStringLiteral("hmi/designer_section.hex"));
        SceneWidget *loaded = nullptr;
        QString message;
        QCOMPARE(read(golden, &loaded, &message), DesignerSection::ReadResult::Loaded);
        const auto *bound =
            qobject_cast<const ValueDisplay *>(loaded->currentScene()->elementsBottomUp().at(2));
        QVERIFY(!bound->numberProperty->operand);
    }

    void stackingOrderSurvivesSaveAndLoad()
    {
        SceneWidget *made = designer();
        QList<Element *> made3;
        for (int i = 0; i < 3; ++i) {
            made->createRect();
            made3 << lastAdded(made);
            made3.last()->setPos(i * 10, i * 10);
        }
        made->currentScene()->clearSelection();
        made3.first()->setSelected(true);
        made->bringToFront();
        QCOMPARE(made->currentScene()->elementsBottomUp().last(), made3.first());

        SceneWidget *loaded = nullptr;
        QString message;
        QCOMPARE(read(sectionOf(made), &loaded, &message), DesignerSection::ReadResult::Loaded);
        QList<QPointF> order;
        for (const Element *element : loaded->currentScene()->elementsBottomUp())
            order << element->pos();
        QCOMPARE(order, (QList<QPointF>{{10, 10}, {20, 20}, {0, 0}}));
        for (const Element *element : loaded->currentScene()->elementsBottomUp())
            QCOMPARE(element->zValue(), 0.0);
    }

    void outlinesAndFillsComeBackWithTheirDefaults()
    {
        SceneWidget *made = designer();
        made->createRect();
        auto *rect = static_cast<Rect *>(lastAdded(made));
        rect->border->color = QStringLiteral("#ff0000");
        rect->border->width = 4;
        rect->fill->enabled = true;
        SceneWidget *loaded = nullptr;
        QString message;
        QCOMPARE(read(sectionOf(made), &loaded, &message), DesignerSection::ReadResult::Loaded);
        auto *back = qobject_cast<Rect *>(loaded->currentScene()->elementsBottomUp().first());
        QCOMPARE(back->border->color, QStringLiteral("black"));
        QCOMPARE(back->border->width, 1.0f);
        QVERIFY(!back->fill->enabled);
    }

    void sectionWithoutDesignerOrPages()
    {
        QCOMPARE(sectionOf(nullptr), QByteArray::fromHex("00000001 00"));
        SceneWidget *loaded = nullptr;
        QString message;
        QCOMPARE(read(sectionOf(nullptr), &loaded, &message), DesignerSection::ReadResult::NoDesigner);
        QVERIFY(!loaded);

        SceneWidget *empty = emptyDesigner();
        QCOMPARE(sectionOf(empty), QByteArray::fromHex("00000001 01 00000000 00000000 00000000 00000000"));
        QCOMPARE(read(sectionOf(empty), &loaded, &message), DesignerSection::ReadResult::Loaded);
        QVERIFY(loaded->pages.isEmpty());
    }

    void newValueDisplayRecord()
    {
        SceneWidget *made = designer();
        made->createVDisplay();
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        static_cast<ValueDisplay *>(lastAdded(made))->numberProperty->writeRecord(stream);
        // Three unbound references, empty texts, false flags, 0.0 and 0.0,
        // base 10, font and colour 0 and an empty text record.
        QCOMPARE(bytes, QByteArray::fromHex("00000005"          // kind
                                            "000000022000"      // operand
                                            "00000000 00000000" // prefix, suffix
                                            "00000000 00000000" // digits
                                            "00"                // user input
                                            "000000022000"      // lowest input
                                            "000000022000"      // highest input
                                            "00"                // scale
                                            "0000000000000000 0000000000000000"
                                            "0000000a"          // base
                                            "00000000 00000000" // font, colour
                                            "00000003 00000000 00000000 00000000"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("newer");

        const QByteArray libraries = QByteArray::fromHex("00000000 00000000 00000000");
        const QByteArray head = QByteArray::fromHex("00000001 01") + libraries;
        const QByteArray page = QByteArray::fromHex("00000001"                          // one page
                                                    "00000000"                          // name ""
                                                    "0000000000000000 0000000000000000" // x, y
                                                    "4060000000000000 4064000000000000" // 128 x 160
                                                    "00 00000014 00000014 00000005"     // grid, step, colour
                                                    "00000000");                        // no attributes
        const QByteArray rectBody = QByteArray::fromHex("0000000000000000 0000000000000000"
                                                        "0000000000000000 0000000000000000"
                                                        "4049000000000000 4049000000000000");
        QTest::newRow("section version 2") << QByteArray::fromHex("00000002 01") + libraries << true;
        QTest::newRow("section version 0") << QByteArray::fromHex("00000000 01") + libraries << false;
        QTest::newRow("element kind 5")
            << head + page + QByteArray::fromHex("00000001 00000005") + rectBody << true;
        QTest::newRow("element kind -1")
            << head + page + QByteArray::fromHex("00000001 ffffffff") + rectBody << true;
        QTest::newRow("a huge page count") << head + QByteArray::fromHex("7fffffff") << false;
        QTest::newRow("a huge element count")
            << head + page + QByteArray::fromHex("7fffffff 00000001") + rectBody << false;
        QTest::newRow("a huge vertex count")
            << head + page +
                   QByteArray::fromHex("00000001 00000002 0000000000000000 0000000000000000 ffffffff")
            << false;
        QTest::newRow("a huge language count")
            << QByteArray::fromHex("00000001 01 00000000 7fffffff") << false;
        QTest::newRow("a huge text length")
            << QByteArray::fromHex("00000001 01 00000001 7ffffffe 0041") << false;
        QTest::newRow("an odd text length")
            << QByteArray::fromHex("00000001 01 00000001 00000003 004100") << false;
        QTest::newRow("a position that is no number")
            << head + page + QByteArray::fromHex("00000001 00000001 7ff8000000000000 0000000000000000") +
                   rectBody
            << false;
        QTest::newRow("a position far off the page")
            << head + page + QByteArray::fromHex("00000001 00000001 4415af1d78b58c40 0000000000000000") +
                   rectBody
            << false;
        QByteArray noGrid = head + page + QByteArray::fromHex("00000000");
        noGrid.replace(head.size() + 4 + 4 + 32 + 1, 4, QByteArray::fromHex("00000000"));
        QTest::newRow("a grid step of 0") << noGrid << false;
        QTest::newRow("a polygon of two sides")
            << head + page +
                   QByteArray::fromHex("00000001 00000002 0000000000000000 0000000000000000 00000000"
                                       "0000000000000000 0000000000000000 00000002"
                                       "0000000000000000 4049000000000000 4049000000000000")
            << false;
        QTest::newRow("ends inside a rectangle")
            << head + page + QByteArray::fromHex("00000001 00000001") + rectBody.left(20) << false;
    }

    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, newer);

        // Read in a child with bounded memory and time: a reader that would
        // allocate for a huge count or loop on it fails there, not here.
        const BoundedChildResult result = cl_fRunBounded(
            [&] {
                SceneWidget *loaded = nullptr;
                QString message;
                const DesignerSection::ReadResult read = this->read(bytes, &loaded, &message);
                const bool emptied =
                    !loaded || (loaded->pages.isEmpty() && loaded->undoStack()->count() == 0);
                return (QString::number(int(read)) + QLatin1Char('|') + message + QLatin1Char('|') +
                        (emptied ? QStringLiteral("empty") : QStringLiteral("pages left")))
                    .toUtf8();
            },
            256, 30);
        QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
        const QString expected =
            QString::number(int(DesignerSection::ReadResult::Refused)) + QLatin1Char('|') +
            (newer ? SceneWidget::newerVersionMessage() : SceneWidget::damagedMessage()) +
            QStringLiteral("|empty");
        QCOMPARE(QString::fromUtf8(result.cl_vOutput), expected);
    }

    // A string field reads as the stream's own reader reads it: the same
    // string, status and position, a length beyond the end included (which
    // is refused before room is taken for it). Some rows first read a field
    // of an odd length, after which the stream has failed but reads on.
    void storedTextReadsAsTheStreamDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("byteOrder");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("afterCorruptField");
        QTest::addColumn<int>("status");

        const int big = QDataStream::BigEndian;
        const int little = QDataStream::LittleEndian;
        const int current = QDataStream::Qt_5_15;
        const int first = QDataStream::Qt_1_0;
        const int ok = QDataStream::Ok;
        const int pastEnd = QDataStream::ReadPastEnd;
        const int corrupt = QDataStream::ReadCorruptData;
        const auto row = [](const char *name, const char *digits, int order, int version, bool afterCorrupt,
                            int status) {
            QTest::newRow(name) << QByteArray::fromHex(digits) << order << version << afterCorrupt << status;
        };
        row("a text", "00000004 00410042 0000002a", big, current, false, ok);
        row("a text, little-endian", "04000000 41004200", little, current, false, ok);
        row("null", "ffffffff 0000002a", big, current, false, ok);
        row("empty", "00000000 0000002a", big, current, false, ok);
        row("a length of all that is left", "00000002 0041", big, current, false, ok);
        row("a length two bytes past the end", "00000004 0041", big, current, false, pastEnd);
        row("a huge length", "7ffffffe 0041 0000002a", big, current, false, pastEnd);
        row("the largest even length", "fffffffe 0041", big, current, false, pastEnd);
        row("a huge length, little-endian", "feffff7f 4100", little, current, false, pastEnd);
        row("an odd length", "00000003 004100 0000002a", big, current, false, corrupt);
        row("a huge odd length", "7fffffff 0041", big, current, false, corrupt);
        row("a cut length field", "0000", big, current, false, pastEnd);
        row("nothing", "", big, current, false, pastEnd);
        row("first stream version", "00000002 4142", big, first, false, ok);
        row("first stream version, a huge length", "7ffffffe 4142", big, first, false, pastEnd);
        row("a text after a corrupt field", "00000003 00000004 00410042", big, current, true, corrupt);
        row("a huge length after a corrupt field", "00000003 7ffffffe 0041 0000002a", big, current, true,
            corrupt);
    }

    void storedTextReadsAsTheStreamDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, byteOrder);
        QFETCH(int, version);
        QFETCH(bool, afterCorruptField);
        QFETCH(int, status);

        QDataStream theirs(bytes);
        QDataStream ours(bytes);
        for (QDataStream *stream : {&theirs, &ours}) {
            stream->setByteOrder(QDataStream::ByteOrder(byteOrder));
            stream->setVersion(version);
            if (afterCorruptField) {
                QString field;
                *stream >> field;
                QCOMPARE(stream->status(), QDataStream::ReadCorruptData);
            }
        }
        QString expected;
        theirs >> expected;
        QString text = QStringLiteral("before");
        ours >> storedText(text);
        QCOMPARE(int(theirs.status()), status);
        QCOMPARE(ours.status(), theirs.status());
        QCOMPARE(text, expected);
        QCOMPARE(text.isNull(), expected.isNull());
        QCOMPARE(ours.device()->pos(), theirs.device()->pos());
    }

    void everyShortenedSectionIsRefused()
    {
        cl_oOperands->declare(QStringLiteral("Level"), QStringLiteral("Real"));
        const QByteArray golden = fixtureBytes(QStringLiteral("hmi/designer_section.hex"));
        for (int cut = 0; cut < golden.size(); cut += 11) {
            SceneWidget *loaded = nullptr;
            QString message;
            QCOMPARE(read(golden.left(cut), &loaded, &message), DesignerSection::ReadResult::Refused);
            QCOMPARE(message, SceneWidget::damagedMessage());
        }
    }

    void twoProjectsKeepTheirOwnFonts()
    {
        const QString regular = dejaVuSansFile();
        const QString bold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        SceneWidget *first = designer();
        QVERIFY(first->services().fonts.loadFontFile(regular));
        first->services().fonts.setFont(0, QStringLiteral("Düz"), QStringLiteral("DejaVu Sans"),
                                        QStringLiteral("Book"), 10);
        first->services().languages.setLanguage(0, QStringLiteral("Türkçe"));
        const QByteArray firstSection = sectionOf(first);

        // A second project is read while the first stays open.
        SceneWidget *second = designer();
        QVERIFY(second->services().fonts.loadFontFile(bold));
        second->services().fonts.setFont(0, QStringLiteral("Kalın"), QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("Bold"), 14);
        SceneWidget *reread = nullptr;
        QString message;
        QCOMPARE(read(sectionOf(second), &reread, &message), DesignerSection::ReadResult::Loaded);

        QCOMPARE(first->services().fonts.names(), QStringList{"Düz"});
        QCOMPARE(first->services().fonts.font(0).filePath, regular);
        QCOMPARE(first->services().languages.names(), QStringList{"Türkçe"});
        QCOMPARE(sectionOf(first), firstSection);
        QCOMPARE(reread->services().fonts.names(), QStringList{"Kalın"});
        QCOMPARE(reread->services().fonts.font(0).filePath, bold);
        QVERIFY(reread->services().languages.names().isEmpty());
        QCOMPARE(sectionOf(reread), sectionOf(second));
    }

    void svgOfPages()
    {
        SceneWidget *made = designer();
        QCOMPARE(made->toSvg(), QStringList{"<svg id = \"svg\" width = \"128\" height = \"160\" ></svg>"});
        made->createRect();
        Element *lower = lastAdded(made);
        made->createLine();
        Element *upper = lastAdded(made);
        made->addScene(QStringLiteral("Ekran1"));
        const QStringList documents = made->toSvg();
        QCOMPARE(documents.size(), 2);
        // The topmost element comes first.
        QCOMPARE(documents.at(0), "<svg id = \"svg\" width = \"128\" height = \"160\" >" + upper->svg() +
                                      lower->svg() + "</svg>");
        QCOMPARE(documents.at(1),
                 QStringLiteral("<svg id = \"svg\" width = \"128\" height = \"160\" ></svg>"));
    }
};

LUMERA_TEST_MAIN(TestStream)
#include "tst_stream.moc"
