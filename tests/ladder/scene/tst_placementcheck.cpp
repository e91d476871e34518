// The placement check that visits only what changed since the last check,
// against the check that visits the whole page. Two copies of a generated
// ladder page, each in a project of its own, take the same few hundred edits
// of every kind (placing, deleting, moving by mouse and by keys, joining and
// cutting wires, rows, labels, pasting, undo and redo, and changes made
// around the editing operations); the first page checks as the editor does,
// the second always visits everything. After every edit both checks give the
// same verdict and both pages hold the same items at the same places, with
// the same routes.
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QRandomGenerator>
#include <QUndoStack>

using namespace lumera;
using namespace lumera::test;

namespace {

constexpr int kRows = 40;
constexpr int kContact = 0;
constexpr int kCoil = 1;

QPointF cell(int column, int row)
{
    return QPointF(_cl_layer::cl_cFirstColumnX + _cl_layer::cl_cColumnPitch * column,
                   50 + _cl_layer::cl_cRowPitch * row);
}

// One copy of the page in a project of its own, so that item numbers, which
// come from the project's counter, run alike in both.
struct Side
{
    explicit Side(bool whole)
    {
        page = project.newLayer();
        page->setSceneRect(0, 0, 700, 50 + _cl_layer::cl_cRowPitch * (kRows + 8));
        page->cl_fSetWholePageChecks(whole);
    }

    QList<int> objects() const
    {
        QList<int> numbers;
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
            if (page->cl_fObject(i))
                numbers << i;
        return numbers;
    }
    QList<int> connectors() const
    {
        QList<int> numbers;
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
            if (page->cl_fConnector(i))
                numbers << i;
        return numbers;
    }

    // Everything a placement check can change or depend on, as text.
    QStringList state() const
    {
        QStringList lines;
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
            if (const _cl_object *object = page->cl_fObject(i))
                lines << QStringLiteral("o%1 %2,%3").arg(i).arg(object->x()).arg(object->y());
            if (const _cl_connector *wire = page->cl_fConnector(i)) {
                QString line = QStringLiteral("c%1 %2 s%3 t%4 %5:")
                                   .arg(i)
                                   .arg(wire->cl_vRail)
                                   .arg(QString::number(wire->cl_vSources.size()))
                                   .arg(QString::number(wire->cl_vTargets.size()))
                                   .arg(wire->cl_vLastCollided ? QStringLiteral("collided") : QString());
                for (const QLineF &segment : wire->cl_vSegments)
                    line += QStringLiteral(" %1,%2-%3,%4")
                                .arg(segment.x1())
                                .arg(segment.y1())
                                .arg(segment.x2())
                                .arg(segment.y2());
                lines << line;
            }
            if (const _cl_ladderetiket *label = page->cl_fLabel(i))
                lines << QStringLiteral("l%1 %2").arg(i).arg(label->y());
        }
        lines << QStringLiteral("undo %1/%2")
                     .arg(page->cl_vUndoStack->index())
                     .arg(page->cl_vUndoStack->count());
        return lines;
    }

    SceneProject project;
    std::unique_ptr<_cl_layer> page;
    QMap<int, QPointF> displaced; // objects moved around the editor, and where they stood
};

} // namespace

class TestPlacementCheck : public QObject
{
    Q_OBJECT

private slots:
    void theRememberingCheckAgreesWithTheWholeCheck();
    void aClashMadeAroundTheEditorIsFound_data();
    void aClashMadeAroundTheEditorIsFound();
    void aUserEditingInAViewGetsTheVerdictsOfTheWholeCheck();
};

void TestPlacementCheck::theRememberingCheckAgreesWithTheWholeCheck()
{
    Side remembering(false);
    Side whole(true);
    QRandomGenerator random(33033);

    // The generated page: rows of one to five contacts in series from the
    // rail, most ending in a coil, some with a parallel contact below the
    // first one feeding the same wire.
    QList<std::function<void(Side &)>> build;
    for (int row = 0; row < kRows;) {
        const int contacts = 1 + int(random.bounded(5));
        const bool coil = random.bounded(4) != 0;
        const bool parallel = row + 1 < kRows && random.bounded(3) == 0;
        const int next = row + (parallel ? 2 : 1) + int(random.bounded(2));
        build << [row, contacts, coil, parallel](Side &side) {
            _cl_layer &page = *side.page;
            QList<int> made;
            for (int column = 0; column <= contacts; ++column) {
                if (column == contacts && !coil)
                    break;
                const int kind = column == contacts ? kCoil : kContact;
                _cl_object *object = page.cl_fCreateObject(kind, cell(column == contacts ? 6 : column, row));
                if (made.isEmpty())
                    page.cl_fConnectToRail(object->cl_vItemNo, false);
                else
                    page.cl_fConnectCommands(made.last(), object->cl_vItemNo);
                made << object->cl_vItemNo;
            }
            if (parallel && made.size() > 1) {
                _cl_object *below = page.cl_fCreateObject(kContact, cell(0, row + 1));
                page.cl_fConnectToRail(below->cl_vItemNo, false);
                page.cl_fConnectCommands(below->cl_vItemNo, made.at(1));
            }
        };
        row = next;
    }
    for (Side *side : {&remembering, &whole}) {
        for (const auto &step : qAsConst(build))
            step(*side);
        side->page->cl_fRouteConnectors(false);
        side->page->cl_vUndoStack->clear();
    }
    QCOMPARE(remembering.state(), whole.state());
    QVERIFY(remembering.page->cl_fCheckPlacement());
    QVERIFY(whole.page->cl_fCheckPlacement());

    int refused = 0;
    int accepted = 0;
    int uncleanFor = 0;
    QMap<int, int> kindsDone;
    for (int step = 0; step < 400; ++step) {
        const QList<int> objects = remembering.objects();
        const QList<int> wires = remembering.connectors();
        const auto anyObject = [&] {
            return objects.isEmpty() ? -1 : objects.at(random.bounded(objects.size()));
        };
        const auto anyWire = [&] { return wires.isEmpty() ? -1 : wires.at(random.bounded(wires.size())); };
        // Changes made around the editor are rarer, and are put right again
        // by an edit of their own, so both verdicts keep coming up.
        static const int kinds[] = {0, 0,  0,  1,  1,  2,  2,  2,  3,  4,  5,  5,  6,  7, 8,
                                    9, 10, 11, 11, 11, 12, 12, 13, 14, 15, 16, 17, 17, 17};
        // A page left refused for long is mended as a user would: what
        // clashes is deleted.
        const int kind = uncleanFor >= 10 ? 18 : kinds[random.bounded(int(sizeof(kinds) / sizeof(kinds[0])))];
        QList<int> clashing;
        if (kind == 18) {
            for (int number : objects) {
                const _cl_object *object = remembering.page->cl_fObject(number);
                if (!object->cl_fIsPlaceFree(object->x(), object->y()))
                    clashing << number;
            }
            for (int number : wires) {
                const _cl_connector *wire = remembering.page->cl_fConnector(number);
                if (wire->cl_vLastCollided)
                    clashing << wire->cl_vSources << wire->cl_vTargets;
            }
        }
        const int column = int(random.bounded(7));
        const int row = int(random.bounded(kRows + 2));
        const int first = anyObject();
        const int second = anyObject();
        const int wire = anyWire();
        const int otherWire = anyWire();
        const bool flag = random.bounded(2) == 0;
        const QPointF offset(int(random.bounded(21)) - 10, int(random.bounded(21)) - 10);

        // The same edit, on both pages.
        const auto edit = [&](Side &side) {
            _cl_layer &page = *side.page;
            _cl_object *object = page.cl_fObject(first);
            page.clearSelection();
            switch (kind) {
            case 0: // a command placed at the cursor
                page.cl_vCursor->setPos(cell(column, row));
                page.cl_fAddCommand(flag ? kContact : kCoil);
                break;
            case 1: // the selection deleted
                if (object)
                    object->setSelected(true);
                if (_cl_object *more = page.cl_fObject(second); more && flag)
                    more->setSelected(true);
                page.cl_fDeleteSelected();
                break;
            case 2: // an object dragged to another cell and let go
                if (!object)
                    break;
                object->setSelected(true);
                object->setPos(cell(column, row) + (flag ? offset : QPointF()));
                page.cl_fObjeMouseReleased();
                finishAnimations(page);
                page.cl_fAnimasonbitti();
                break;
            case 3: // Ctrl steps of a few objects
                page.cl_vMovingItems.clear();
                for (int number : {first, second})
                    if (_cl_object *moving = page.cl_fObject(number))
                        page.cl_vMovingItems << QPointer<QGraphicsObject>(moving);
                page.cl_fStepMovingItems(flag ? QStringLiteral("down") : QStringLiteral("right"));
                break;
            case 4: // nudged by the arrow keys, with no check of its own
                if (object) {
                    object->setSelected(true);
                    side.displaced.insert(first, object->pos());
                }
                page.cl_fNudgeSelection(int(offset.x()), int(offset.y()));
                break;
            case 5:
                page.cl_fConnectCommands(first, second);
                break;
            case 6:
                page.cl_fDisconnect(first, flag);
                break;
            case 7:
                page.cl_fConnectToRail(first, flag);
                break;
            case 8:
                page.cl_vCursor->setPos(cell(column, row));
                page.cl_fInsertRow();
                break;
            case 9:
                page.cl_vCursor->setPos(cell(column, row));
                page.cl_fDeleteRow();
                break;
            case 10:
                page.cl_vCursor->setPos(cell(column, row));
                page.cl_fAddLabel();
                break;
            case 11:
                page.cl_fUndo();
                finishAnimations(page);
                break;
            case 12:
                page.cl_fRedo();
                finishAnimations(page);
                break;
            case 13: // copied and pasted at the cursor
                if (object)
                    object->setSelected(true);
                page.cl_fCopy();
                page.clearSelection();
                page.cl_vCursor->setPos(cell(column, row));
                page.cl_fPaste();
                break;
            case 14:
                if (wire >= 0 && otherWire >= 0 && wire != otherWire)
                    page.cl_fMergeConnectors(wire, otherWire);
                break;
            case 15: // moved around the editor: no undo entry, no check
                if (object) {
                    side.displaced.insert(first, object->pos());
                    object->setPos(cell(column, row) + offset);
                }
                break;
            case 17: // what was moved around the editor goes back
                for (auto it = side.displaced.cbegin(); it != side.displaced.cend(); ++it)
                    if (_cl_object *back = page.cl_fObject(it.key()))
                        back->setPos(it.value());
                side.displaced.clear();
                break;
            case 18:
                for (int number : clashing)
                    if (_cl_object *clash = page.cl_fObject(number))
                        clash->setSelected(true);
                page.cl_fDeleteSelected();
                break;
            case 16: // the check that follows a timer, reverting a clash
                page.cl_fTumSahneOkDelayed();
                break;
            }
            page.clearSelection();
        };
        edit(remembering);
        edit(whole);
        ++kindsDone[kind];

        const bool verdict = remembering.page->cl_fCheckPlacement();
        const bool reference = whole.page->cl_fCheckPlacement();
        if (verdict != reference)
            QFAIL(qPrintable(QStringLiteral("step %1 (edit %2): the check says %3, the whole check %4")
                                 .arg(step)
                                 .arg(kind)
                                 .arg(verdict)
                                 .arg(reference)));
        const QStringList left = remembering.state();
        const QStringList right = whole.state();
        if (left != right) {
            for (int i = 0; i < qMin(left.size(), right.size()); ++i)
                if (left.at(i) != right.at(i))
                    QFAIL(qPrintable(QStringLiteral("step %1 (edit %2): \"%3\" against \"%4\"")
                                         .arg(step)
                                         .arg(kind)
                                         .arg(left.at(i), right.at(i))));
            QFAIL(qPrintable(
                QStringLiteral("step %1 (edit %2): the pages differ in length").arg(step).arg(kind)));
        }
        verdict ? ++accepted : ++refused;
        uncleanFor = verdict ? 0 : uncleanFor + 1;
    }
    qInfo("%d refused, %d accepted", refused, accepted);
    // Both verdicts came up often, and every kind of edit was made.
    QVERIFY2(refused >= 20 && accepted >= 20,
             qPrintable(QStringLiteral("%1 refused, %2 accepted").arg(refused).arg(accepted)));
    QCOMPARE(kindsDone.size(), 19);
}

void TestPlacementCheck::aClashMadeAroundTheEditorIsFound_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("an object put onto another") << "object";
    QTest::newRow("a label put onto an object") << "label";
    QTest::newRow("a wire's targets written directly") << "targets";
    QTest::newRow("the page made narrower") << "narrower";
    QTest::newRow("link mode") << "link";
}

// Changes that no editing operation announces: the check after them still
// finds the clash, and finds the page clean again once the change is undone.
void TestPlacementCheck::aClashMadeAroundTheEditorIsFound()
{
    QFETCH(QString, change);
    Side side(false);
    _cl_layer &page = *side.page;
    QList<_cl_object *> row;
    for (int r = 0; r < 3; ++r) {
        int previous = -1;
        for (int column = 0; column < 4; ++column) {
            _cl_object *object = page.cl_fCreateObject(kContact, cell(column, r * 2));
            if (previous < 0)
                page.cl_fConnectToRail(object->cl_vItemNo, false);
            else
                page.cl_fConnectCommands(previous, object->cl_vItemNo);
            previous = object->cl_vItemNo;
            if (r == 1)
                row << object;
        }
    }
    QVERIFY(page.cl_fCheckPlacement());
    _cl_object *moved = row.at(1);
    const QPointF home = moved->pos();
    _cl_ladderetiket *label = nullptr;
    _cl_connector *wire = page.cl_fConnector(row.at(0)->cl_vOutputConnector);
    const QList<int> targets = wire->cl_vTargets;

    if (change == QLatin1String("object")) {
        moved->setPos(row.at(2)->pos() + QPointF(10, 0));
    } else if (change == QLatin1String("label")) {
        label = page.cl_fCreateLabel(row.at(3)->pos());
    } else if (change == QLatin1String("targets")) {
        // The wire of the first contact now also feeds a contact two rows up,
        // across the contacts between.
        wire->cl_vTargets.append(page.cl_fObject(row.at(0)->cl_vItemNo - 4 + 2)->cl_vItemNo);
    } else if (change == QLatin1String("narrower")) {
        page.setSceneRect(0, 0, row.at(3)->x() + 30, page.sceneRect().height());
    } else {
        side.project.cl_vHost->cl_vLinkModu = 1;
    }
    QVERIFY(!page.cl_fCheckPlacement());
    QCOMPARE(page.cl_fCheckPlacementWhole(), false);

    if (change == QLatin1String("object"))
        moved->setPos(home);
    else if (change == QLatin1String("label"))
        page.cl_fRemoveLabel(label->cl_vNumber);
    else if (change == QLatin1String("targets"))
        wire->cl_vTargets = targets;
    else if (change == QLatin1String("narrower"))
        page.setSceneRect(0, 0, 700, page.sceneRect().height());
    else
        side.project.cl_vHost->cl_vLinkModu = 0;
    QVERIFY(page.cl_fCheckPlacement());
    QVERIFY(page.cl_fCheckPlacementWhole());
}

// A user works on two copies of a small page through offscreen views, with
// the mouse and the keys; after every step both pages hold the same items
// and routes and both checks agree, and each step did what the user meant.
void TestPlacementCheck::aUserEditingInAViewGetsTheVerdictsOfTheWholeCheck()
{
    Side remembering(false);
    Side whole(true);
    const auto centre = [](int column, int row) { return cell(column, row) + QPointF(45, 55); };
    for (Side *side : {&remembering, &whole}) {
        _cl_layer &page = *side->page;
        _cl_object *a = page.cl_fCreateObject(kContact, cell(0, 0));
        _cl_object *b = page.cl_fCreateObject(kContact, cell(1, 0));
        _cl_object *coil = page.cl_fCreateObject(kCoil, cell(6, 0));
        page.cl_fConnectToRail(a->cl_vItemNo, false);
        page.cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
        page.cl_fConnectCommands(b->cl_vItemNo, coil->cl_vItemNo);
        _cl_object *lone = page.cl_fCreateObject(kContact, cell(2, 2));
        page.cl_fConnectToRail(lone->cl_vItemNo, false);
        page.cl_fRouteConnectors(false);
        page.cl_vUndoStack->clear();
        QVERIFY(page.cl_fCheckPlacement());
    }
    PageView rememberingView(*remembering.page);
    PageView wholeView(*whole.page);

    const auto both = [&](const std::function<void(PageView &)> &step) {
        for (auto side :
             {std::make_pair(&remembering, &rememberingView), std::make_pair(&whole, &wholeView)}) {
            step(*side.second);
            finishAnimations(*side.first->page);
        }
    };
    // 1 when both pages are clean, 0 when both are refused, -1 when the
    // pages or the verdicts differ.
    const auto agree = [&]() {
        const bool verdict = remembering.page->cl_fCheckPlacement();
        if (verdict != whole.page->cl_fCheckPlacement() || remembering.state() != whole.state())
            return -1;
        return verdict ? 1 : 0;
    };
    // The item numbers run alike on both pages.
    const QList<int> numbers = remembering.objects();
    QCOMPARE(numbers, whole.objects());
    QCOMPARE(numbers.size(), 4);
    const int first = numbers.at(0), second = numbers.at(1), lone = numbers.at(3);
    const auto posOf = [&](int number) {
        const _cl_object *object = remembering.page->cl_fObject(number);
        return object ? object->pos() : QPointF(-1, -1);
    };

    // Dropped on the second contact's cell, the lone contact goes back.
    both([&](PageView &view) { view.drag(centre(2, 2), centre(1, 0)); });
    QCOMPARE(agree(), 1);
    QCOMPARE(posOf(lone), cell(2, 2));

    // Dropped on a free cell of the row between, it stays there.
    both([&](PageView &view) { view.drag(centre(2, 2), centre(3, 1)); });
    QCOMPARE(agree(), 1);
    QCOMPARE(posOf(lone), cell(3, 1));

    // The second contact clicked and deleted with the Delete key, then the
    // deletion undone with Ctrl+Z.
    both([&](PageView &view) {
        view.click(centre(1, 0));
        view.key(Qt::Key_Delete);
    });
    QCOMPARE(agree(), 1);
    QVERIFY(!remembering.page->cl_fObject(second));
    both([&](PageView &view) { view.keyHeld(Qt::Key_Z, Qt::ControlModifier); });
    QCOMPARE(agree(), 1);
    QCOMPARE(posOf(second), cell(1, 0));

    // The first contact dragged down onto the lone one's new cell: refused.
    both([&](PageView &view) { view.drag(centre(0, 0), centre(3, 1)); });
    QCOMPARE(agree(), 1);
    QCOMPARE(posOf(first), cell(0, 0));
}

LUMERA_TEST_MAIN(TestPlacementCheck)
#include "tst_placementcheck.moc"
