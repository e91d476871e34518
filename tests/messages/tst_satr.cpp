// Message rows and drag and drop: where items land when a new item, a moved
// item or an item of another row is dropped (once the slides ended), the
// insertion bar, the recycle bin, selection across rows, re-alignment after
// a width change, and the row's width.

#include "core/objeproperties.h"
#include "messages/arabosluk.h"
#include "messages/dragbuton.h"
#include "messages/messagepayload.h"
#include "messages/recyclebin.h"
#include "tests/messages/messagesfixture.h"
#include "tests/support/testenvironment.h"

using namespace lumera;
using namespace lumera::test;

namespace {

namespace P = _cl_messagePayload;

// A row shown on its own, 700 pixels wide.
struct LoneRow
{
    QWidget host;
    _cl_satr *row;

    explicit LoneRow(_cl_operandManager *manager)
    {
        host.resize(800, 60);
        row = new _cl_satr(manager, &host);
        row->setGeometry(0, 0, 700, _cl_satr::cl_cRowHeight);
        row->cl_vAvailableWidth = 700;
        host.show();
    }

    // Fixed texts appended one after another.
    QList<_commItem *> fill(const QStringList &texts)
    {
        QList<_commItem *> items;
        for (const QString &text : texts)
            items << row->cl_fAppendStaticText(text);
        return items;
    }
};

// A composer with its recycle bin, shown.
struct Composer
{
    QWidget host;
    _cl_recyclebin *bin;
    _cl_mesajWidget *composer;

    explicit Composer(_cl_operandManager *manager)
    {
        host.resize(900, 500);
        bin = new _cl_recyclebin(&host);
        bin->setGeometry(820, 400, 48, 59);
        composer = new _cl_mesajWidget(manager, &host);
        composer->cl_oRecycleBin = bin;
        composer->setGeometry(0, 0, 800, 500);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
};

QStringList texts(const QList<_commItem *> &items)
{
    QStringList out;
    for (const _commItem *item : items)
        out << item->cl_vDisplayText;
    return out;
}

// Every item follows the one before it and its 2-pixel gap, from x 0.
bool packed(_cl_satr *row)
{
    int x = 0;
    for (const _commItem *item : row->cl_fItems()) {
        if (item->x() != x)
            return false;
        x += item->width() + 2;
    }
    return true;
}

} // namespace

class TestSatr : public QObject
{
    Q_OBJECT

private:
    MessageProject *project = nullptr;

private slots:
    void initTestCase() { project = new MessageProject; }
    void cleanupTestCase() { delete project; }

    void appendedItemsArePacked()
    {
        LoneRow r(&project->manager);
        const QList<_commItem *> items = r.fill({"Alpha", "Be", "Gamma"});
        QCOMPARE(texts(r.row->cl_fItems()), (QStringList{"Alpha", "Be", "Gamma"}));
        QVERIFY(packed(r.row));
        const int wA = items[0]->width();
        const int wB = items[1]->width();
        QCOMPARE(r.row->cl_fInsertPosition(0), 0);
        QCOMPARE(r.row->cl_fInsertPosition(1), wA + 2);
        QCOMPARE(r.row->cl_fInsertPosition(wA + 3), wA + wB + 4);
        for (const _commItem *item : items) {
            QCOMPARE(item->y(), (36 - 27) / 2);
            QCOMPARE(item->cl_vRowId, r.row->cl_vRowId);
        }
        // Appending never adds an empty text.
        QVERIFY(!r.row->cl_fAppendStaticText(QString()));
        QVERIFY(!r.row->cl_fAppendOperandItem(QString()));
        QCOMPARE(r.row->cl_fItems().size(), 3);
    }

    // Appending goes after every item of the row, however far the row
    // reaches: items past its first few thousand pixels keep their order
    // (an import of a long protocol text is taken in the order it came).
    void appendedItemsKeepTheirOrderOnALongRow()
    {
        LoneRow r(&project->manager);
        QStringList texts;
        for (int i = 0; i < 60; ++i)
            texts << QStringLiteral("Alan %1 uzun metin").arg(i, 2, 10, QLatin1Char('0'));
        const QList<_commItem *> items = r.fill(texts);
        QVERIFY(items.last()->x() > 3000);
        QStringList inOrder;
        for (const _commItem *item : r.row->cl_fItems())
            inOrder << item->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static"));
        QCOMPARE(inOrder, texts);
        for (int i = 1; i < items.size(); ++i)
            QCOMPARE(items.at(i)->x(), items.at(i - 1)->x() + items.at(i - 1)->width() + 2);
    }

    // The two moves within a row the row's rules are explained with, with
    // the items' real widths: the pointer is let go on the row itself.
    void movesOnTheRow()
    {
        LoneRow r(&project->manager);
        QList<_commItem *> items = r.fill({"Alpha", "Be", "Gamma"});
        _commItem *a = items[0], *b = items[1], *c = items[2];
        const int wA = a->width(), wC = c->width();

        // C let go in the gap after A: e = P(x) - 2 = wA.
        int pointer = a->x() + wA + 1;
        int e = r.row->cl_fInsertPosition(pointer) - 2;
        QCOMPARE(e, wA);
        int expectB = b->x() + wC + 2;
        dragTo(r.row, QPoint(pointer, 20), P::cl_cCommObject, P::cl_fCommObject(c->cl_vId, r.row->cl_vRowId));
        r.row->cl_fFinishSlides();
        QCOMPARE(a->x(), 0);
        QCOMPARE(c->x(), e + 2);
        QCOMPARE(b->x(), expectB);
        QCOMPARE(texts(r.row->cl_fItems()), (QStringList{"Alpha", "Gamma", "Be"}));
        QVERIFY(packed(r.row));

        // A let go right of everything: e = P(x) - 2, the others close up.
        pointer = b->x() + b->width() + 30;
        e = r.row->cl_fInsertPosition(pointer) - 2;
        const int expectC = c->x() - (wA + 2);
        expectB = b->x() - (wA + 2);
        dragTo(r.row, QPoint(pointer, 20), P::cl_cCommObject, P::cl_fCommObject(a->cl_vId, r.row->cl_vRowId));
        r.row->cl_fFinishSlides();
        QCOMPARE(c->x(), expectC);
        QCOMPARE(b->x(), expectB);
        QCOMPARE(a->x(), e - wA);
        QCOMPARE(texts(r.row->cl_fItems()), (QStringList{"Gamma", "Be", "Alpha"}));
        QVERIFY(packed(r.row));
    }

    // Moves let go over an item: before it in its left half, after it in
    // its right half.
    void movesOntoItems_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("last before first") << 2 << 0 << false << QStringList{"Gamma", "Alpha", "Be"};
        QTest::newRow("first after last") << 0 << 2 << true << QStringList{"Be", "Gamma", "Alpha"};
        QTest::newRow("first after second") << 0 << 1 << true << QStringList{"Be", "Alpha", "Gamma"};
        QTest::newRow("first before second stays") << 0 << 1 << false << QStringList{"Alpha", "Be", "Gamma"};
        QTest::newRow("middle after itself's neighbour")
            << 1 << 2 << false << QStringList{"Alpha", "Be", "Gamma"};
    }

    void movesOntoItems()
    {
        QFETCH(int, dragged);
        QFETCH(int, target);
        QFETCH(bool, rightHalf);
        QFETCH(QStringList, order);
        LoneRow r(&project->manager);
        const QList<_commItem *> items = r.fill({"Alpha", "Be", "Gamma"});
        _commItem *over = items[target];
        dragTo(over, QPoint(rightHalf ? over->width() - 3 : 3, 10), P::cl_cCommObject,
               P::cl_fCommObject(items[dragged]->cl_vId, r.row->cl_vRowId));
        r.row->cl_fFinishSlides();
        QCOMPARE(texts(r.row->cl_fItems()), order);
        QVERIFY(packed(r.row));
        QVERIFY(r.row->cl_oAraBosluk->isHidden());
    }

    // A new item from the palette, by kind word: into an empty row it lands
    // at x 0; a word the composer does not know gives a fixed text.
    void newItemIntoAnEmptyRow_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < 6; ++kind)
            QTest::newRow(qPrintable(P::cl_fWordOfKind(kind))) << P::cl_fWordOfKind(kind) << kind;
        QTest::newRow("unknown word") << "resim" << 0;
        QTest::newRow("not a string") << QString() << 0;
    }

    void newItemIntoAnEmptyRow()
    {
        QFETCH(QString, word);
        QFETCH(int, kind);
        LoneRow r(&project->manager);
        QSignalSpy recount(&project->manager, &_cl_operandManager::cl_sCalculateBufferCapasity);
        const QByteArray payload = word.isNull() ? QByteArray("\x01\x02", 2) : P::cl_fNewObject(word);
        dragTo(r.row, QPoint(150, 20), P::cl_cNewObject, payload);
        QCOMPARE(settledXs(r.row), QList<int>{0});
        QCOMPARE(r.row->cl_fItems().first()->cl_vKind, kind);
        QVERIFY(recount.size() >= 1);
    }

    // A new item let go in a gap: everything from there on moves right by
    // the new item's width and its gap.
    void newItemBetweenItems()
    {
        LoneRow r(&project->manager);
        const QList<_commItem *> items = r.fill({"Alpha", "Be", "Gamma"});
        const int bx = items[1]->x(), cx = items[2]->x();
        dragTo(r.row, QPoint(bx - 1, 20), P::cl_cNewObject, P::cl_fNewObject(QStringLiteral("numericvar")));
        r.row->cl_fFinishSlides();
        _commItem *added = r.row->cl_oLastItem;
        QCOMPARE(added->cl_vKind, int(numericvar));
        QCOMPARE(added->x(), bx);
        QCOMPARE(items[1]->x(), bx + added->width() + 2);
        QCOMPARE(items[2]->x(), cx + added->width() + 2);
        QVERIFY(packed(r.row));
    }

    // The insertion bar shows only for items; a dragged row shows none and
    // changes nothing when let go.
    void insertionBar_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("shown");
        QTest::newRow("new item") << P::cl_cNewObject << true;
        QTest::newRow("moved item") << P::cl_cCommObject << true;
        QTest::newRow("row handle") << P::cl_cNewSatr << false;
        QTest::newRow("other data") << QStringLiteral("text/plain") << false;
    }

    void insertionBar()
    {
        QFETCH(QString, format);
        QFETCH(bool, shown);
        LoneRow r(&project->manager);
        const QList<_commItem *> items = r.fill({"Alpha", "Be"});
        const QByteArray payload = format == P::cl_cCommObject
                                       ? P::cl_fCommObject(items[0]->cl_vId, r.row->cl_vRowId)
                                       : P::cl_fNewObject(QStringLiteral("onoff"));
        const int pointer = items[1]->x() - 1;
        dragTo(r.row, QPoint(pointer, 20), format, payload, false);
        QCOMPARE(r.row->cl_oAraBosluk->isVisible(), shown);
        if (shown)
            QCOMPARE(r.row->cl_oAraBosluk->geometry(), QRect(items[1]->x() - 2, 0, 2, 36));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(r.row, &leave);
        QVERIFY(r.row->cl_oAraBosluk->isHidden());
        QVERIFY(!r.row->cl_vDragOver);

        if (format == P::cl_cNewSatr) {
            dragTo(r.row, QPoint(pointer, 20), format, P::cl_fNewSatr(QStringLiteral("{another}")));
            QCOMPARE(texts(r.row->cl_fItems()), (QStringList{"Alpha", "Be"}));
            QCOMPARE(settledXs(r.row), (QList<int>{0, items[0]->width() + 2}));
        }
    }

    // The bar pulses while it shows and rests while it is hidden.
    void insertionBarPulsesOnlyWhileShown()
    {
        LoneRow r(&project->manager);
        _cl_araBosluk *bar = r.row->cl_oAraBosluk;
        QCOMPARE(bar->cl_oAnimation->state(), QAbstractAnimation::Stopped);
        r.row->cl_fBoslukGoster(12);
        QCOMPARE(bar->geometry(), QRect(12, 0, 2, 36));
        QCOMPARE(bar->cl_oAnimation->state(), QAbstractAnimation::Running);
        // One swing up, then it turns back down.
        bar->cl_oAnimation->setCurrentTime(bar->cl_oAnimation->duration());
        QCOMPARE(bar->cl_vAlpha, 255);
        QCOMPARE(bar->cl_oAnimation->direction(), QAbstractAnimation::Backward);
        QCOMPARE(bar->cl_oAnimation->state(), QAbstractAnimation::Running);
        r.row->cl_fResetAraBosluk();
        QCOMPARE(bar->cl_oAnimation->state(), QAbstractAnimation::Stopped);
    }

    // A payload naming no item of this composer moves nothing.
    void moveOfAnUnknownItem()
    {
        LoneRow r(&project->manager);
        r.fill({"Alpha", "Be"});
        const QList<int> before = settledXs(r.row);
        dragTo(r.row, QPoint(3, 20), P::cl_cCommObject, P::cl_fCommObject(QStringLiteral("{nobody}"), "{x}"));
        QCOMPARE(settledXs(r.row), before);
        QVERIFY(r.row->cl_oAraBosluk->isHidden());
    }

    // An item dropped into another row: the old row closes its gap, the new
    // row makes room, and the item belongs to the new row from then on.
    void moveIntoAnotherRow()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        _cl_satr *second = c.composer->cl_fAddSatr();
        _commItem *a = first->cl_fAppendStaticText(QStringLiteral("Alpha"));
        first->cl_fAppendStaticText(QStringLiteral("Be"));
        second->cl_fAppendStaticText(QStringLiteral("Gamma"));
        second->cl_fAppendStaticText(QStringLiteral("De"));

        DragCapture capture;
        QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(capture.count, 1);
        QVERIFY(capture.hasCursor);
        QCOMPARE(capture.hotSpot, QPoint(5, -170));
        dragTo(second, QPoint(0, 20), P::cl_cCommObject, capture.data.value(P::cl_cCommObject));
        c.composer->cl_fFinishSlides();

        QCOMPARE(texts(first->cl_fItems()), QStringList{"Be"});
        QCOMPARE(texts(second->cl_fItems()), (QStringList{"Alpha", "Gamma", "De"}));
        QVERIFY(packed(first));
        QVERIFY(packed(second));
        QCOMPARE(a->cl_vRowId, second->cl_vRowId);
        QCOMPARE(a->parentWidget(), second);
        QVERIFY(a->isVisible());
        QCOMPARE(c.composer->cl_vItems->size(), 4);

        // Its signals now reach its new row: growing it moves the new row's items.
        const int deX = second->cl_fItems().at(2)->x();
        const int before = a->width();
        a->cl_oProperties->cl_fSetValue(QStringLiteral("Text_static"), QStringLiteral("Alpha Beta Gamma"));
        emit a->cl_oProperties->cl_sDegerDegisti();
        QCOMPARE(second->cl_fItems().at(2)->x(), deX + a->width() - before);
    }

    // The recycle bin takes a pressed item, or a row by its handle.
    void recycleBin()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        _cl_satr *second = c.composer->cl_fAddSatr();
        const QString firstId = first->cl_vRowId;
        _commItem *a = first->cl_fAppendStaticText(QStringLiteral("Alpha"));
        first->cl_fAppendStaticText(QStringLiteral("Be"));
        second->cl_fAppendStaticText(QStringLiteral("Gamma"));

        DragCapture capture;
        QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
        QSignalSpy removedItem(c.bin, &_cl_recyclebin::cl_sRemoveItem);
        dragTo(c.bin, QPoint(10, 10), P::cl_cCommObject, capture.data.value(P::cl_cCommObject));
        QCOMPARE(removedItem.size(), 1);
        runDeferredDeletes();
        QCOMPARE(texts(first->cl_fItems()), QStringList{"Be"});
        first->cl_fFinishSlides();
        QVERIFY(packed(first));
        QCOMPARE(c.composer->cl_vItems->size(), 2);

        QTest::mousePress(first->cl_oDragButon, Qt::LeftButton, {}, QPoint(10, 12));
        QCOMPARE(capture.count, 2);
        QCOMPARE(capture.hotSpot, QPoint(5, -23));
        QCOMPARE(P::cl_fFirstString(capture.data.value(P::cl_cNewSatr)), firstId);
        dragTo(c.bin, QPoint(10, 10), P::cl_cNewSatr, capture.data.value(P::cl_cNewSatr));
        runDeferredDeletes();
        QCOMPARE(c.composer->cl_vRows->size(), 1);
        QVERIFY(!c.composer->cl_vRows->contains(firstId));
        QCOMPARE(c.composer->cl_vItems->size(), 1);
        QCOMPARE(c.composer->cl_vItems->first()->cl_vDisplayText, QStringLiteral("Gamma"));
    }

    // Dropped on the bin while the drag that carries them still runs: the
    // item, or the row whose handle was pressed, goes only once the press
    // that started the drag has been handled.
    void deletedOnlyAfterTheirOwnDrag()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        _commItem *a = first->cl_fAppendStaticText(QStringLiteral("Alpha"));
        first->cl_fAppendStaticText(QStringLiteral("Be"));
        QPointer<_commItem> item = a;
        QPointer<_cl_satr> row = first;
        QPointer<QObject> dragged = a; // what the drag carries
        bool aliveDuringTheDrag = false;
        _cl_dragRunner::cl_fSetRunner([&](QDrag *drag, Qt::DropAction) {
            const QString format = drag->mimeData()->formats().value(0);
            dragTo(c.bin, QPoint(10, 10), format, drag->mimeData()->data(format));
            runDeferredDeletes(); // what the drag's own event loop would do
            aliveDuringTheDrag = !dragged.isNull();
            drag->deleteLater();
            return Qt::MoveAction;
        });
        QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(aliveDuringTheDrag);
        QVERIFY(item);
        runDeferredDeletes();
        QVERIFY(!item);
        QCOMPARE(texts(first->cl_fItems()), QStringList{"Be"});

        dragged = first;
        QTest::mousePress(first->cl_oDragButon, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(aliveDuringTheDrag);
        QVERIFY(row);
        runDeferredDeletes();
        QVERIFY(!row);
        QVERIFY(c.composer->cl_vRows->isEmpty());
        QVERIFY(c.composer->cl_vItems->isEmpty());
        _cl_dragRunner::cl_fSetRunner({});
    }

    void recycleBinTakesOnlyItemsAndRows_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("taken");
        QTest::newRow("item") << P::cl_cCommObject << true;
        QTest::newRow("row") << P::cl_cNewSatr << true;
        QTest::newRow("palette") << P::cl_cNewObject << false;
        QTest::newRow("text") << QStringLiteral("text/plain") << false;
    }

    void recycleBinTakesOnlyItemsAndRows()
    {
        QFETCH(QString, format);
        QFETCH(bool, taken);
        _cl_recyclebin bin;
        QMimeData mime;
        mime.setData(format, P::cl_fNewSatr(QStringLiteral("{x}")));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bin, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QCOMPARE(bin.cl_vHover, taken);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&bin, &leave);
        QVERIFY(!bin.cl_vHover);
    }

    // Pressing an item selects it alone in the whole composer and shows it.
    void selectionAcrossRows()
    {
        Composer c(&project->manager);
        _cl_satr *first = c.composer->cl_fAddSatr();
        _cl_satr *second = c.composer->cl_fAddSatr();
        _commItem *a = first->cl_fAppendStaticText(QStringLiteral("Alpha"));
        _commItem *b = second->cl_fAppendStaticText(QStringLiteral("Be"));
        DragCapture capture;
        QSignalSpy shownFirst(first, &_cl_satr::cl_sUpdateProperties);
        QSignalSpy shownSecond(second, &_cl_satr::cl_sUpdateProperties);
        QTest::mousePress(a, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(a->cl_vSelected);
        QVERIFY(!b->cl_vSelected);
        QCOMPARE(shownFirst.size(), 1);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!a->cl_vSelected);
        QVERIFY(b->cl_vSelected);
        QCOMPARE(shownSecond.size(), 1);
        QCOMPARE(shownSecond.at(0).at(0).toString(), b->cl_vId);
    }

    // A wider sample pushes the items after it at once; not while loading.
    void realignAfterAWidthChange_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("editing") << false;
        QTest::newRow("loading") << true;
    }

    void realignAfterAWidthChange()
    {
        QFETCH(bool, loading);
        LoneRow r(&project->manager);
        const QList<_commItem *> items = r.fill({"Alpha", "Be", "Gamma"});
        const int cx = items[2]->x();
        const int before = items[1]->width();
        r.row->cl_vLoading = loading;
        items[1]->cl_oProperties->cl_fSetValue(QStringLiteral("Text_static"), QStringLiteral("Be careful"));
        emit items[1]->cl_oProperties->cl_sDegerDegisti();
        QCOMPARE(items[2]->x(), loading ? cx : cx + items[1]->width() - before);
        QCOMPARE(items[0]->x(), 0);
    }

    // The row keeps its least width until its items need more.
    void widthFollowsTheItems()
    {
        LoneRow r(&project->manager);
        r.row->cl_vAvailableWidth = 300;
        r.fill({"Alpha"});
        QCOMPARE(r.row->width(), 300);
        while (r.row->cl_fInsertPosition(100000) < 300)
            r.row->cl_fAppendStaticText(QStringLiteral("Gamma"));
        QCOMPARE(r.row->width(), r.row->cl_fInsertPosition(100000) + 30);
        QCOMPARE(r.row->cl_oDragButon->geometry(), QRect(r.row->width() - 30, 5, 25, 25));
    }

    // The append operations set what the text import and conversion need.
    void appendOperations()
    {
        LoneRow r(&project->manager);
        _commItem *number = r.row->cl_fAppendOperandItem(QStringLiteral("T1"));
        _commItem *control = r.row->cl_fAppendControlCharItem(59);
        QCOMPARE(number->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")), QStringLiteral("T1"));
        QCOMPARE(number->cl_oProperties->cl_fComboIndex(QStringLiteral("numberFormat")), 1);
        QCOMPARE(number->cl_vDisplayText, QStringLiteral("0"));
        QCOMPARE(control->cl_oProperties->cl_fComboIndex(QStringLiteral("controlCharacter")), 59);
        QCOMPARE(control->cl_vDisplayText, QStringLiteral("59 (0x3B) ;"));
        QCOMPARE(r.row->cl_oLastItem.data(), control);
        QVERIFY(packed(r.row));
    }

    // A second operation while slides still run works from where they land.
    void quickOperationsStartFromSettledPlaces()
    {
        LoneRow r(&project->manager);
        const QList<_commItem *> items = r.fill({"Alpha", "Be", "Gamma"});
        dragTo(r.row, QPoint(items[1]->x() - 1, 20), P::cl_cNewObject,
               P::cl_fNewObject(QStringLiteral("onoff")));
        // no waiting: the next drop comes at once
        dragTo(items[0], QPoint(3, 10), P::cl_cCommObject,
               P::cl_fCommObject(items[2]->cl_vId, r.row->cl_vRowId));
        r.row->cl_fFinishSlides();
        QCOMPARE(texts(r.row->cl_fItems()), (QStringList{"Gamma", "Alpha", "1 değeri", "Be"}));
        QVERIFY(packed(r.row));
    }

    // The drag payloads, byte for byte.
    void payloadBytes()
    {
        QCOMPARE(P::cl_fNewObject(QStringLiteral("numericvar")).toHex(' '),
                 QByteArray("00 00 00 14 00 6e 00 75 00 6d 00 65 00 72 00 69 00 63 00 76 00 61 00 72"));
        QCOMPARE(P::cl_fNewSatr(QString()).toHex(), QByteArray("ffffffff"));
        QCOMPARE(P::cl_fCommObject(QStringLiteral("i"), QStringLiteral("r")).toHex(' '),
                 QByteArray("00 00 00 02 00 69 00 00 00 02 00 72"));
        QCOMPARE(P::cl_fFirstString(P::cl_fCommObject(QStringLiteral("{a}"), QStringLiteral("{b}"))),
                 QStringLiteral("{a}"));
        QVERIFY(P::cl_fFirstString(QByteArray("\x00\x00\x00\x08\x00", 5)).isNull());
        QVERIFY(P::cl_fFirstString(QByteArray("\x00\x00\x00\x03\x00\x41\x00", 7)).isNull());
    }
};

LUMERA_TEST_MAIN(TestSatr)
#include "tst_satr.moc"
