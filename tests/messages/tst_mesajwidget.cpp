// The message composer: rows and their order, the message body and the
// codes in message order, the character count and the capacity text, the
// composer block written and read back (records whose row is missing, damaged
// blocks), removing rows and the add-row button.

#include "core/objeproperties.h"
#include "messages/commitemrecord.h"
#include "messages/eklebutonu.h"
#include "messages/messagepayload.h"
#include "messages/recyclebin.h"
#include "tests/messages/messagesfixture.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QScrollArea>

using namespace lumera;
using namespace lumera::test;

namespace {

namespace P = _cl_messagePayload;

// A composer and its recycle bin in a shown window. Both are made with host as their parent, so
// they go with it and nothing here deletes them. The manager is only borrowed; its project has to
// outlive the struct.
struct Composer
{
    QWidget host;
    _cl_recyclebin *bin;
    _cl_mesajWidget *composer;

    explicit Composer(_cl_operandManager *manager)
    {
        host.resize(900, 600);
        bin = new _cl_recyclebin(&host);
        bin->setGeometry(820, 500, 48, 59);
        composer = new _cl_mesajWidget(manager, &host);
        composer->cl_oRecycleBin = bin;
        composer->setGeometry(0, 0, 800, 600);
        host.show();
    }

    // Returns the text a recount emits. The spy comes first, since it records only what is emitted
    // after it. value() turns a missing signal into an empty string, so the caller's comparison
    // fails instead of the program stopping.
    QString capacity()
    {
        QSignalSpy text(composer, &_cl_mesajWidget::cl_sPrintCalculatedCapasity);
        composer->cl_fMakeBufferCalculation();
        return text.value(0).value(0).toString();
    }
};

// The text a recount has to emit, letter for letter: (true, 1025, 1024) gives the colour #ff0000
// and "1025 / 1024". The test passes the limit in, so a changed bound in the composer shows up.
QString capacityHtml(bool red, int used, int limit)
{
    return QStringLiteral(
               "<html><head/><body><p><span style=\" font-weight:700; color:%1;\">Mesaj kapasitesi: %2 / "
               "%3</span></p></body></html>")
        .arg(red ? "#ff0000" : "#ffffff")
        .arg(used)
        .arg(limit);
}

// Each row as "kind:sample@x ..." in message order.
QStringList layout(_cl_mesajWidget *composer)
{
    // Items slide to their places, and x() during a slide is a place in between. Finishing the
    // slides first gives the same result on each run.
    composer->cl_fFinishSlides();
    QStringList out;
    for (const _cl_satr *row : composer->cl_fRowsInOrder()) {
        QStringList items;
        for (const _commItem *item : composer->cl_fItemsOf(row))
            items << QStringLiteral("%1:%2@%3").arg(item->cl_vKind).arg(item->cl_vDisplayText).arg(item->x());
        out << items.join(QLatin1Char(' '));
    }
    return out;
}

QStringList rowIds(_cl_mesajWidget *composer)
{
    QStringList ids;
    for (const _cl_satr *row : composer->cl_fRowsInOrder())
        ids << row->cl_vRowId;
    return ids;
}

// Lists key=value for the properties of the items, in message order and without item ids. Two
// lists are equal only if the items come in the same order with the same values.
QStringList storedValues(_cl_mesajWidget *composer)
{
    QStringList out;
    for (const _cl_satr *row : composer->cl_fRowsInOrder())
        for (const _commItem *item : composer->cl_fItemsOf(row))
            for (auto it = item->cl_oProperties->cl_vPropertyMap.cbegin();
                 it != item->cl_oProperties->cl_vPropertyMap.cend(); ++it)
                out << it.key() + QLatin1Char('=') + it.value()->cl_fValue();
    return out;
}

// The composer block as bytes. No stream version is set here, in block() or where the tests read,
// so both sides use the default of one Qt build and the bytes can be compared.
QByteArray saved(_cl_mesajWidget *composer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    composer->cl_fSave(out);
    return bytes;
}

// Changes one property. The value is stored before the signal goes out, so a slot that reads the
// property on cl_sDegerDegisti finds the new one.
void set(_commItem *item, const QString &key, const QString &value)
{
    item->cl_oProperties->cl_fSetValue(key, value);
    emit item->cl_oProperties->cl_sDegerDegisti();
}

void pick(_commItem *item, const QString &key, int index)
{
    item->cl_oProperties->cl_fSetComboByIndex(key, index);
    emit item->cl_oProperties->cl_sDegerDegisti();
}

// A block written by hand: rows, then (row id, kind, bag text) records of
// fixed texts and numbers.
struct Record
{
    QString row;
    qint32 kind;
    QString text; // the fixed text, or the operand of a number
    QString id;   // the item's id; a null one: "{item-<n>}" by its place
};

// Writes both counts, the row ids, then the records, and checks nothing, so a test can also build
// a faulty block. A string takes four bytes of length and two per character here: the counts and a
// row "{R}" fill bytes 0 to 17.
QByteArray block(const QStringList &rows, const QList<Record> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(rows.size()) << qint32(records.size());
    for (const QString &row : rows)
        out << row;
    int n = 0;
    for (const Record &record : records) {
        // isNull(), not isEmpty(): an id given as "" is empty but not null and is written as it
        // is, which itemIdsAsStored needs for its item without an id.
        const QString id = record.id.isNull() ? QStringLiteral("{item-%1}").arg(n) : record.id;
        ++n;
        out << record.row << id << record.kind << qint32(0);
        out << qint32(3) << qint32(0) << double(0) << double(0) << qint32(0);
        // The values differ in number and type by kind, and the record holds no length of its own.
        // A reader reaches the next record only by reading this one according to its kind.
        if (record.kind ==
            numericvar) // decimalPointLoc, numberFormat, operandadres, sifirDoldur, tamsayiadet
            out << QStringLiteral("Tam sayı") << QStringLiteral("İşaretsiz desimal") << record.text
                << QStringLiteral("0") << qint32(3);
        else
            out << record.text;
    }
    return bytes;
}

} // namespace

class TestMesajWidget : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, whose composers go when the test ends. Its operands must stay as they
    // are, since later tests name T1 and others; itemsFollowARename, which renames one, makes its
    // own project.
    MessageProject *project = nullptr;

private slots:
    void initTestCase() { project = new MessageProject; }
    void cleanupTestCase() { delete project; }

    void emptyComposer()
    {
        Composer c(&project->manager);
        QCOMPARE(c.composer->cl_fBodyCode(), QString());
        QCOMPARE(c.composer->cl_fUsedCapacity(), 0);
        QCOMPARE(c.capacity(), capacityHtml(false, 0, 1024));
    }

    // Red above the bound the build holds every channel's text to; the
    // e-mail envelope goes into the header and counts in neither.
    void capacityText_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("count");
        // The length handed to cl_fSetExtraLength, which must not show in the count. 990 and 40
        // would make 1030 and turn the text red if they were added; it stays white at 990.
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("text");
        QTest::newRow("printer at 1024") << 3 << 1024 << 0 << capacityHtml(false, 1024, 1024);
        QTest::newRow("printer at 1025") << 3 << 1025 << 0 << capacityHtml(true, 1025, 1024);
        QTest::newRow("SMS at 1024") << 0 << 1024 << 0 << capacityHtml(false, 1024, 1024);
        QTest::newRow("SMS at 1025") << 0 << 1025 << 0 << capacityHtml(true, 1025, 1024);
        QTest::newRow("e-mail with its envelope") << 1 << 990 << 40 << capacityHtml(false, 990, 1024);
        QTest::newRow("e-mail at 1025") << 1 << 1025 << 40 << capacityHtml(true, 1025, 1024);
        QTest::newRow("database ignores an envelope") << 2 << 990 << 40 << capacityHtml(false, 990, 1024);
    }

    void capacityText()
    {
        QFETCH(int, channel);
        QFETCH(int, count);
        QFETCH(int, extra);
        QFETCH(QString, text);
        Composer c(&project->manager);
        c.composer->cl_vChannel = channel;
        // One row (one character) and a fixed text of the rest.
        c.composer->cl_fAddSatr()->cl_fAppendStaticText(QString(count - 1, QLatin1Char('a')));
        // Made after the row and its text, whose own recounts would otherwise be in the list. The
        // single entry is the one cl_fSetExtraLength causes.
        QSignalSpy shown(c.composer, &_cl_mesajWidget::cl_sPrintCalculatedCapasity);
        c.composer->cl_fSetExtraLength(extra);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), text);
        QCOMPARE(c.composer->cl_fUsedCapacity(), count);
    }

    // Adding an item anywhere in the project makes every composer recount.
    void everyComposerRecounts()
    {
        Composer one(&project->manager);
        Composer other(&project->manager);
        QSignalSpy otherShown(other.composer, &_cl_mesajWidget::cl_sPrintCalculatedCapasity);
        one.composer->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("x"));
        QVERIFY(otherShown.size() >= 1);
    }

    // Rows by their place, items by x; every row is a line and counts one.
    void messageOrder()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        c.composer->cl_fAddSatr();
        _cl_satr *third = c.composer->cl_fAddSatr();
        _commItem *text = first->cl_fAppendStaticText(QStringLiteral("Seviye"));
        _commItem *cr = first->cl_fAppendControlCharItem(13);
        _commItem *number = third->cl_fAppendOperandItem(QStringLiteral("T1"));
        _commItem *onOff = third->cl_fAppendStaticText(QStringLiteral("Son"));
        // a new first item, dropped in front of the number
        dragTo(third, QPoint(0, 20), P::cl_cNewObject, P::cl_fNewObject(QStringLiteral("onoff")));
        // cl_oLastItem is the item added last, not the rightmost one: the drop at x 0 put this
        // item in front of the number, and the pointer still gives it.
        _commItem *added = third->cl_oLastItem;
        set(added, QStringLiteral("operandadres"), QStringLiteral("Yok"));

        const QString lineBreak =
            QStringLiteral("mesajindex =kybtextEkle(mesaj,APP_GET_VRADDR(d1e14cf261b),mesajindex);\n");
        const int channel = c.composer->cl_vChannel;
        // Two breaks follow each other: the first ends row one, the second stands for the empty
        // row two. None comes after row three, so three rows give two breaks.
        const QString body = text->cl_fBodyCode(channel) + "\n" + cr->cl_fBodyCode(channel) + "\n" +
                             lineBreak + lineBreak + added->cl_fBodyCode(channel) + "\n" +
                             number->cl_fBodyCode(channel) + "\n" + onOff->cl_fBodyCode(channel) + "\n";
        QCOMPARE(c.composer->cl_fBodyCode(), body);
        QCOMPARE(c.composer->cl_fCheckCode(), added->cl_fCheckCode(channel));
        QCOMPARE(c.composer->cl_fExtraCode(), QString());
        QCOMPARE(c.composer->cl_fItemErrors(),
                 (QStringList{QString(), QString(), added->cl_fCheck(), QString(), QString()}));
        QVERIFY(!added->cl_fCheck().isEmpty());
        // three rows, "Sev%69ye", CR, the on/off texts, a number, "Son"
        QCOMPARE(c.composer->cl_fUsedCapacity(), 3 + 8 + 1 + added->cl_vCharCount + 10 + 3);
    }

    // Items name their operands as text: renamed in a table, an operand
    // stays the item's, in its code and its check.
    void itemsFollowARename()
    {
        MessageProject own;
        Composer c(&own.manager);
        _cl_satr *row = c.composer->cl_fAddSatr();
        _commItem *number = row->cl_fAppendOperandItem(QStringLiteral("T1"));
        _commItem *other = row->cl_fAppendOperandItem(QStringLiteral("Seviye"));
        own.manager.cl_fRenameOperand(own.manager.cl_fFindOperand(QStringLiteral("T1")),
                                      QStringLiteral("Sayac"));
        QCOMPARE(number->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")),
                 QStringLiteral("Sayac"));
        QCOMPARE(other->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")),
                 QStringLiteral("Seviye"));
        QCOMPARE(c.composer->cl_fItemErrors(), QStringList({QString(), QString()}));
        const QString expression =
            cl_oGlobalEnv->cl_fOperandCExpression(own.manager.cl_fFindOperand(QStringLiteral("Sayac")));
        // contains() is true for an empty string, so the next check proves something only if the
        // expression is not empty.
        QVERIFY(!expression.isEmpty());
        QVERIFY(number->cl_fBodyCode(c.composer->cl_vChannel).contains(expression));
    }

    // x() counts from the item's own row, so the first items of both rows are at 0. If items were
    // ordered or keyed by x over the whole composer, these two would collide. The count is two
    // rows and two letters, 4.
    void firstItemsOfTwoRowsBothCount()
    {
        Composer c(&project->manager);
        _commItem *a = c.composer->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("a"));
        _commItem *b = c.composer->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("b"));
        QCOMPARE(a->x(), 0);
        QCOMPARE(b->x(), 0);
        QCOMPARE(c.composer->cl_fBodyCode(),
                 a->cl_fBodyCode(c.composer->cl_vChannel) +
                     "\nmesajindex =kybtextEkle(mesaj,APP_GET_VRADDR(d1e14cf261b),mesajindex);\n" +
                     b->cl_fBodyCode(c.composer->cl_vChannel) + "\n");
        QCOMPARE(c.composer->cl_fUsedCapacity(), 4);
    }

    // A press alone adds the row; no release is sent. Rows start at y 10 and are 58 apart, so the
    // second is at 68. The button goes to 58 times the row count plus 20, here 136, and the frame
    // is at least 206 high, which leaves 22 below the 48 high button.
    void addRowButton()
    {
        Composer c(&project->manager);
        QTest::mousePress(c.composer->cl_oAddButton, Qt::LeftButton);
        QTest::mousePress(c.composer->cl_oAddButton, Qt::LeftButton);
        QCOMPARE(c.composer->cl_vRows->size(), 2);
        const QList<_cl_satr *> rows = c.composer->cl_fRowsInOrder();
        const int w = c.composer->cl_oContentFrame->width();
        QCOMPARE(rows[1]->cl_vY, 68);
        QCOMPARE(rows[1]->cl_oRowArea->geometry(), QRect(10, 68, w - 20, 54));
        QCOMPARE(c.composer->cl_oAddButton->geometry(), QRect(w - 80, 58 * 2 + 20, 48, 48));
        QCOMPARE(c.composer->cl_oContentFrame->minimumHeight(), 58 * 2 + 90);
        QCOMPARE(c.composer->cl_oLastRow.data(), rows[1]);
    }

    // The second of three rows goes: the third slides up a pitch, the button
    // follows, the row's items go with it and the count drops.
    void removingAMiddleRow()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        _cl_satr *second = c.composer->cl_fAddSatr();
        _cl_satr *third = c.composer->cl_fAddSatr();
        first->cl_fAppendStaticText(QStringLiteral("a"));
        second->cl_fAppendStaticText(QStringLiteral("bb"));
        second->cl_fAppendStaticText(QStringLiteral("cc"));
        third->cl_fAppendStaticText(QStringLiteral("d"));
        const QRect thirdArea = third->cl_oRowArea->geometry();
        const QRect button = c.composer->cl_oAddButton->geometry();
        QSignalSpy shown(c.composer, &_cl_mesajWidget::cl_sPrintCalculatedCapasity);

        c.composer->cl_fRemoveSatr(second->cl_vRowId);
        // The row below slides up, and the removed row and its items go by deferred delete. Both
        // have to be over before places and item counts are read.
        c.composer->cl_fFinishSlides();
        runDeferredDeletes();
        QCOMPARE(third->cl_oRowArea->geometry(), thirdArea.translated(0, -58));
        // 68 is the second row's place, 10 + 58. The third row stood at 126 before, which is where
        // the row added at the end goes.
        QCOMPARE(third->cl_vY, 68);
        QCOMPARE(c.composer->cl_oAddButton->geometry(), button.translated(0, -58));
        QCOMPARE(layout(c.composer), (QStringList{"0:a@0", "0:d@0"}));
        QCOMPARE(c.composer->cl_vItems->size(), 2);
        QVERIFY(shown.size() >= 1);
        // Before the removal it was 9: three rows and the letters a, bb, cc and d. The removed row
        // takes 1 + 2 + 2 with it.
        QCOMPARE(c.composer->cl_fUsedCapacity(), 4);

        // Adding again fills the place the rows now end at.
        QCOMPARE(c.composer->cl_fAddSatr()->cl_vY, 126);
    }

    void removingAnUnknownRow()
    {
        Composer c(&project->manager);
        _cl_satr *row = c.composer->cl_fAddSatr();
        row->cl_fAppendStaticText(QStringLiteral("a"));
        const QRect area = row->cl_oRowArea->geometry();
        c.composer->cl_fRemoveSatr(QStringLiteral("{nobody}"));
        c.composer->cl_fDisConnectItemFromOldSatr(QStringLiteral("{nothing}"));
        c.composer->cl_fUpdateProperties(QStringLiteral("{nothing}"));
        runDeferredDeletes();
        QCOMPARE(row->cl_oRowArea->geometry(), area);
        QCOMPARE(layout(c.composer), QStringList{"0:a@0"});
    }

    // Save and read back: rows keep their ids and order, items their ids,
    // kinds, places and properties.
    void blockRoundTrip()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        c.composer->cl_fAddSatr();
        _cl_satr *third = c.composer->cl_fAddSatr();
        first->cl_fAppendStaticText(QStringLiteral("Pompa i,1"));
        _commItem *number = first->cl_fAppendOperandItem(QStringLiteral("T1"));
        pick(number, QStringLiteral("numberFormat"), 3);
        set(number, QStringLiteral("tamsayiadet"), QStringLiteral("4"));
        set(number, QStringLiteral("sifirDoldur"), QStringLiteral("1"));
        dragTo(third, QPoint(0, 20), P::cl_cNewObject, P::cl_fNewObject(QStringLiteral("onoff")));
        _commItem *onOff = third->cl_oLastItem;
        set(onOff, QStringLiteral("operandadres"), QStringLiteral("Motor"));
        set(onOff, QStringLiteral("Text_trueValue"), QStringLiteral("Açık"));
        pick(onOff, QStringLiteral("textAlignment"), 2);
        third->cl_fAppendControlCharItem(10);
        // Dropped at x 0 like the on/off item before it, so it goes in front. The row ends up as
        // textvar, kumeText, onoff, control character, which shows that the places are saved and
        // not the order of adding.
        dragTo(third, QPoint(0, 20), P::cl_cNewObject, P::cl_fNewObject(QStringLiteral("kumeText")));
        set(third->cl_oLastItem, QStringLiteral("kumeTextAd"), QStringLiteral("Alarmlar"));
        dragTo(third, QPoint(0, 20), P::cl_cNewObject, P::cl_fNewObject(QStringLiteral("textvar")));
        set(third->cl_oLastItem, QStringLiteral("Text_nVal_5"), QStringLiteral("Beş"));
        // saved at once, while the last slides still run

        const QByteArray bytes = saved(c.composer);
        const QStringList ids = c.composer->cl_vItems->keys();
        Composer read(&project->manager);
        {
            QDataStream in(bytes);
            QVERIFY(read.composer->cl_fLoad(in));
            // The load has to use up the block to its last byte, because whatever is stored behind
            // it is read from the same stream.
            QVERIFY(in.atEnd());
        }
        QCOMPARE(rowIds(read.composer), rowIds(c.composer));
        // layout() finishes the slides that were still running during the save. The two match only
        // if the block holds the places the items were moving to, not those they had at that
        // moment.
        QCOMPARE(layout(read.composer), layout(c.composer));
        QCOMPARE(storedValues(read.composer), storedValues(c.composer));
        // The items keep the ids they were saved with.
        QCOMPARE(read.composer->cl_vItems->keys(), ids);
        QCOMPARE(read.composer->cl_fUsedCapacity(), c.composer->cl_fUsedCapacity());
        QCOMPARE(read.composer->cl_fItemErrors(), c.composer->cl_fItemErrors());
        // Written again, the block is the same.
        QCOMPARE(saved(read.composer), bytes);
    }

    // Items keep the ids they were stored with; one stored without an id,
    // or with the id of an item read before it, gets a fresh one.
    void itemIdsAsStored()
    {
        // Four records in one row: a keeps {A}, b has an empty id, c repeats {A}, d keeps {D}. So
        // b and c are the ones that get fresh ids.
        const QByteArray bytes = block({"{R}"}, {{"{R}", statikText, "a", "{A}"},
                                                 {"{R}", statikText, "b", ""},
                                                 {"{R}", statikText, "c", "{A}"},
                                                 {"{R}", statikText, "d", "{D}"}});
        Composer c(&project->manager);
        QDataStream in(bytes);
        QVERIFY(c.composer->cl_fLoad(in));
        const QStringList ids = c.composer->cl_vItems->keys();
        // cl_vItems is keyed by id, so a repeated {A} taken over as it is would replace the first
        // item and leave fewer than four.
        QCOMPARE(ids.size(), 4);
        QVERIFY(ids.contains(QStringLiteral("{A}")));
        QVERIFY(ids.contains(QStringLiteral("{D}")));
        QVERIFY(!ids.contains(QString()));
        QCOMPARE(c.composer->cl_vItems->value(QStringLiteral("{A}"))
                     ->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static")),
                 QStringLiteral("a"));
    }

    // A record whose row is not in the block is read and dropped; the
    // records after it still load.
    void recordOfAMissingRow()
    {
        // The dropped record is a number, with five values where the text behind it has one.
        // Skipping it by a wrong length would spoil the reading of that text.
        QByteArray bytes = block({"{R}"}, {{"{X}", numericvar, "T1"}, {"{R}", statikText, "Son"}});
        {
            // Puts a known value right behind the block. Read after the load, it shows that the
            // stream stands exactly at the block's end.
            QDataStream out(&bytes, QIODevice::Append);
            out << qint32(0x1234);
        }
        Composer c(&project->manager);
        QDataStream in(bytes);
        QVERIFY(c.composer->cl_fLoad(in));
        QCOMPARE(layout(c.composer), QStringList{"0:Son@0"});
        qint32 marker = 0;
        in >> marker;
        QCOMPARE(marker, 0x1234);
    }

    void damagedBlocks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Rows are made before the records are read and are not taken back when a record fails, so
        // a block that breaks in its records leaves its one row. Of two rows with the same id the
        // first stays.
        QTest::addColumn<int>("rowsKept");
        const QByteArray good = block({"{R}"}, {{"{R}", statikText, "a"}});
        QByteArray negative;
        {
            QDataStream out(&negative, QIODevice::WriteOnly);
            out << qint32(-1) << qint32(0);
        }
        QByteArray duplicate = block({"{R}", "{R}"}, {});
        const QByteArray unknownKind = block({"{R}"}, {{"{R}", 9, "a"}});
        QTest::newRow("negative count") << negative << 0;
        // The counts take bytes 0 to 7, so 6 bytes end inside the second count. The 12 bytes of
        // the next case hold the length of the row's id but none of its characters.
        QTest::newRow("cut in the counts") << good.left(6) << 0;
        QTest::newRow("cut in the rows") << good.left(12) << 0;
        // The last six bytes are the text "a", four of length and two for the letter. Taking three
        // away cuts into the length.
        QTest::newRow("cut in a record") << good.left(good.size() - 3) << 1;
        QTest::newRow("two rows of one id") << duplicate << 1;
        QTest::newRow("unknown kind") << unknownKind << 1;
    }

    void damagedBlocks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rowsKept);
        Composer c(&project->manager);
        QDataStream in(bytes);
        QVERIFY(!c.composer->cl_fLoad(in));
        // The failure also has to stand in the stream's status, for a caller that goes on with the
        // same stream. The negative count and the doubled row do not run out of bytes, so there
        // the loader must set the status itself.
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(c.composer->cl_vRows->size(), rowsKept);
    }

    // A composer going away while another one listens to the same project.
    void composerGoesAwayWithItsItems()
    {
        Composer other(&project->manager);
        {
            auto *gone = new _cl_mesajWidget(&project->manager);
            gone->resize(500, 300);
            _cl_satr *row = gone->cl_fAddSatr();
            row->cl_fAppendStaticText(QStringLiteral("a"));
            row->cl_fAppendOperandItem(QStringLiteral("T1"));
            // Made after the two items were added, so it counts only what their going causes. The
            // other composer stays empty throughout.
            QSignalSpy otherShown(other.composer, &_cl_mesajWidget::cl_sPrintCalculatedCapasity);
            delete gone;
            QVERIFY(otherShown.size() >= 2); // one per item that went
        }
        QCOMPARE(other.capacity(), capacityHtml(false, 0, 1024));
    }
};

// The test class has Q_OBJECT in a .cpp file, so the moc output has to be included here; without
// it the meta-object code would be missing when linking.
LUMERA_TEST_MAIN(TestMesajWidget)
#include "tst_mesajwidget.moc"
