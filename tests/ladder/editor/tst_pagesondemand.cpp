// Pages of an opened project make their items when first needed. Every kind
// of walk over a page's items, run on a project whose pages are still kept as
// their records, must give what it gives on the same project read with every
// page built at once; damaged records are refused at open as before.
#include "build/codegenerator.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/editorpages.h"
#include "tests/support/firstpaintwatcher.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <limits>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

// Everything a page holds that a walk or a save can see.
QStringList describe(const _cl_layer *page)
{
    QStringList lines;
    page->cl_fObjectCount(); // a page kept as its record is built by its first use
    lines << QStringLiteral("page %1 type %2 number %3 labels %4 wires %5 hash %6 id %7 ok %8")
                 .arg(page->cl_vName)
                 .arg(page->cl_vPageType)
                 .arg(page->cl_vPageNumber)
                 .arg(page->cl_vLabelCounter)
                 .arg(page->cl_vConnectorCounter)
                 .arg(page->cl_vSifreHash, page->cl_vCIdentifier)
                 .arg(int(page->cl_vPlacementOk));
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
        if (const _cl_object *object = page->cl_fObject(n)) {
            QStringList operands;
            for (int slot = 0; slot < object->cl_fSlotCount(); ++slot)
                operands << (object->cl_fOperand(slot) ? object->cl_fOperand(slot)->cl_vName
                                                       : QStringLiteral("-"));
            lines << QStringLiteral("object %1 command %2 at %3,%4 in %5 out %6 [%7]")
                         .arg(n)
                         .arg(object->cl_vCommandIndex)
                         .arg(number(object->x()), number(object->y()))
                         .arg(object->cl_vInputConnector)
                         .arg(object->cl_vOutputConnector)
                         .arg(operands.join(QLatin1Char(',')));
        }
        if (const _cl_connector *wire = page->cl_fConnector(n)) {
            QStringList targets, sources;
            for (int target : wire->cl_vTargets)
                targets << QString::number(target);
            for (int source : wire->cl_vSources)
                sources << QString::number(source);
            lines << QStringLiteral("wire %1 rail %2 to %3 from %4")
                         .arg(n)
                         .arg(wire->cl_vRail)
                         .arg(targets.join(QLatin1Char(',')), sources.join(QLatin1Char(',')));
        }
        if (const _cl_ladderetiket *label = page->cl_fLabel(n))
            lines << QStringLiteral("label %1 '%2' at %3,%4 w %5")
                         .arg(n)
                         .arg(label->cl_vText, number(label->x()), number(label->y()))
                         .arg(label->boundingRect().width());
    }
    return lines;
}

QStringList describeAll(const _cl_editor *editor)
{
    QStringList lines;
    for (const _cl_layer *page : editor->cl_oLayerList)
        lines << describe(page);
    return lines;
}

QStringList useCounts(const _cl_operandManager *operands)
{
    QStringList counts;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        if (const _cl_operandDataDeger *operand = operands->cl_vSlots[slot])
            counts << QStringLiteral("%1@%2:%3").arg(operand->cl_vName).arg(slot).arg(operand->cl_vUseCount);
    }
    return counts;
}

// The object, wire and label records a page is built from.
int itemRecords(const _cl_layer *page)
{
    int count = 0;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        count += (page->cl_fObject(n) != nullptr) + (page->cl_fConnector(n) != nullptr) +
                 (page->cl_fLabel(n) != nullptr);
    return count;
}

int pendingPages(const _cl_editor *editor)
{
    int count = 0;
    for (const _cl_layer *page : editor->cl_oLayerList)
        count += page->cl_fIsPending();
    return count;
}

// A saved project of three ladder pages: the main program and two
// sub-programs, each with rungs of a contact and a coil wired from the rail,
// and a rung label. "Dolum" uses X1 and X2, "Bosalt" X1 and X3 (X3 nowhere
// else).
struct SavedProject
{
    SavedProject()
    {
        _cl_editor *editor = source.cl_vEditor;
        path = source.path(QStringLiteral("Hat.zpr"));
        if (!editor->cl_fYeniProje(path))
            return;
        _cl_layer *main = editor->cl_oLayerList.first();
        _cl_projeOgesi *dolum = source.add(1, 0, QStringLiteral("Dolum"));
        _cl_projeOgesi *bosalt = source.add(1, 0, QStringLiteral("Bosalt"));
        if (!dolum || !bosalt)
            return;
        rungs(main, {"X1", "Y0"}, 2, QStringLiteral("Ana basi"));
        rungs(dolum->cl_oLayer, {"X1", "X2"}, 3, QStringLiteral("Dolum basi"));
        rungs(bosalt->cl_oLayer, {"X3", "X1"}, 4, QStringLiteral("Bosalt basi"));
        saved = editor->cl_fProjeKaydetDosya(path);
    }

    void rungs(_cl_layer *page, const QStringList &operands, int count, const QString &labelText)
    {
        for (int row = 0; row < count; ++row) {
            const double y = 160 + 110 * row;
            _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, y));
            _cl_object *coil = page->cl_fCreateObject(1, QPointF(121.2, y));
            contact->cl_fSetOperand(0, operand(operands.at(0)));
            ++contact->cl_fOperand(0)->cl_vUseCount;
            coil->cl_fSetOperand(0, operand(operands.at(1)));
            ++coil->cl_fOperand(0)->cl_vUseCount;
            page->cl_fConnectToRail(contact->cl_vItemNo, true);
            page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
        }
        _cl_ladderetiket *label = page->cl_fCreateLabel(QPointF(30, 130));
        label->cl_fSetText(labelText);
        page->cl_fCheckPlacement();
    }

    _cl_operandDataDeger *operand(const QString &name)
    {
        return source.cl_vOperands->cl_fGetOrCreateOperand(name);
    }

    EditorProject source;
    QString path;
    bool saved = false;
};

// The same file opened twice: once as the editor opens projects, once with
// every page built at open.
struct TwoOpenings
{
    explicit TwoOpenings(const QString &path)
    {
        eager.cl_vEditor->cl_vPagesOnDemand = false;
        lazyOpened = lazy.cl_vEditor->cl_fProjeOku(path);
        eagerOpened = eager.cl_vEditor->cl_fProjeOku(path);
    }

    EditorProject lazy;
    EditorProject eager;
    bool lazyOpened = false;
    bool eagerOpened = false;
};

QStringList findRows(const _cl_editor *editor)
{
    QStringList rows;
    for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
        rows << editor->cl_oFindList->listWidget->item(i)->text();
    return rows;
}

// Shows a page as a click in the tree does, and puts the view on screen
// (a page kept as its record is built when its view is shown).
void showPage(_cl_editor *editor, _cl_layer *page)
{
    editor->cl_fSetScene(page);
    editor->show();
    editor->window()->show();
}

// Runs one kind of walk over the pages and says what it gave.
QStringList walk(const QString &kind, EditorProject &project, const QString &folder)
{
    _cl_editor *editor = project.cl_vEditor;
    QStringList result;
    if (kind == QLatin1String("show")) {
        // What the view draws: the scene's own items, not the tables. The
        // view draws at once, so a rung label takes the view's width before
        // the pages are compared, whichever opening is drawn first.
        showPage(editor, pageNamed(editor, QStringLiteral("Bosalt")));
        if (!QTest::qWaitForWindowExposed(editor->window()))
            return {QStringLiteral("not shown")};
        editor->viewport()->repaint();
        for (const QGraphicsItem *item : editor->scene()->items(Qt::AscendingOrder)) {
            if (item->type() == _cl_object::Type || item->type() == _cl_ladderetiket::Type)
                result << QStringLiteral("%1 at %2,%3").arg(item->type()).arg(item->x()).arg(item->y());
        }
        result.sort();
    } else if (kind == QLatin1String("build")) {
        editor->cl_fCodeGenerator()->cl_fPreBuildPass(2);
        for (const _cl_layer *page : editor->cl_oLayerList)
            result << page->cl_vName << page->cl_vFunctionLines << page->cl_vProgramLines
                   << page->cl_vResetLines;
    } else if (kind == QLatin1String("find")) {
        editor->cl_fKomutListesiYap(QStringLiteral("X1"), true, true);
        result = findRows(editor);
    } else if (kind == QLatin1String("replace")) {
        project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Y9"));
        editor->cl_fKomutDegistir(QStringLiteral("X1"), QStringLiteral("Y9"));
        for (const auto &warning : qAsConst(project.cl_vWarnings))
            result << warning.first;
        result << findRows(editor);
    } else if (kind == QLatin1String("operand removal")) {
        project.cl_vOperands->cl_fDeleteOperand(QStringLiteral("X3"));
        result << QString::number(project.cl_vOperands->cl_fFindOperand(QStringLiteral("X3")) != nullptr);
        // A new operand may take the freed slot: the page must not take it
        // for the one it held.
        project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Yeni"));
    } else if (kind == QLatin1String("export")) {
        const QString file = folder + QStringLiteral("/Bosalt.lad");
        result << QString::number(pageNamed(editor, QStringLiteral("Bosalt"))->cl_fExportToFile(file));
        result << QString::fromLatin1(fileBytes(file).toHex());
    } else if (kind == QLatin1String("save")) {
        const QString file = folder + QStringLiteral("/Kopya.zpr");
        result << QString::number(editor->cl_fProjeKaydetDosya(file));
        result << QString::fromLatin1(fileBytes(file).toHex());
    }
    return result;
}

// The file's bytes before its trailer, changed, with a new matching trailer.
QByteArray withTrailer(const QByteArray &data)
{
    ProjectStream stream;
    stream.bytes = data;
    return stream.trailer().bytes;
}

QByteArray encoded(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    write(stream);
    return bytes;
}

} // namespace

class TestPagesOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    void walksSeeThePagesAsTheyWereRead_data()
    {
        QTest::addColumn<QString>("kind");
        // Records of each kept page made into items, a few at a time, before
        // the walk (as the idle build leaves a page between its steps).
        QTest::addColumn<int>("builtBefore");
        const QList<QPair<const char *, const char *>> kinds = {{"showing a page", "show"},
                                                                {"the build's program text", "build"},
                                                                {"find", "find"},
                                                                {"replace", "replace"},
                                                                {"operand removal", "operand removal"},
                                                                {"export to a sub-program file", "export"},
                                                                {"save", "save"}};
        for (const auto &kind : kinds) {
            QTest::newRow(kind.first) << kind.second << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1, pages built in part").arg(kind.first)))
                << kind.second << 3;
        }
    }

    void walksSeeThePagesAsTheyWereRead()
    {
        QFETCH(QString, kind);
        QFETCH(int, builtBefore);
        SavedProject project;
        QVERIFY(project.saved);
        TwoOpenings opened(project.path);
        QVERIFY(opened.lazyOpened);
        QVERIFY(opened.eagerOpened);
        // The view is not on screen: every page waits, the main program too.
        QCOMPARE(pendingPages(opened.lazy.cl_vEditor), 3);
        QCOMPARE(pendingPages(opened.eager.cl_vEditor), 0);
        for (_cl_layer *page : opened.lazy.cl_vEditor->cl_oLayerList) {
            for (int step = 0; step < builtBefore; ++step)
                QVERIFY(!page->cl_fBuildStep(1));
        }
        QCOMPARE(pendingPages(opened.lazy.cl_vEditor), 3);
        // The operand table's use counts do not move while a page is built.
        QCOMPARE(useCounts(opened.lazy.cl_vOperands), useCounts(opened.eager.cl_vOperands));
        QCOMPARE(opened.lazy.cl_vEditor->cl_fItemCounter(), opened.eager.cl_vEditor->cl_fItemCounter());

        QTemporaryDir lazyFolder, eagerFolder;
        const QStringList lazyResult = walk(kind, opened.lazy, lazyFolder.path());
        const QStringList eagerResult = walk(kind, opened.eager, eagerFolder.path());
        QVERIFY(!eagerResult.isEmpty());
        QCOMPARE(lazyResult, eagerResult);
        if (kind == QLatin1String("save")) // a save writes kept pages as they are
            QCOMPARE(pendingPages(opened.lazy.cl_vEditor), 3);
        QCOMPARE(useCounts(opened.lazy.cl_vOperands), useCounts(opened.eager.cl_vOperands));
        QCOMPARE(describeAll(opened.lazy.cl_vEditor), describeAll(opened.eager.cl_vEditor));
        QCOMPARE(pendingPages(opened.lazy.cl_vEditor), 0);
    }

    void aPageBuiltInStepsIsThePageBuiltAtOnce_data()
    {
        QTest::addColumn<int>("records"); // per step
        QTest::newRow("one record a step") << 1;
        QTest::newRow("two records a step") << 2;
        QTest::newRow("seven records a step") << 7;
        QTest::newRow("the whole record in a step") << 1000;
    }

    void aPageBuiltInStepsIsThePageBuiltAtOnce()
    {
        QFETCH(int, records);
        SavedProject project;
        QVERIFY(project.saved);
        TwoOpenings opened(project.path);
        QVERIFY(opened.lazyOpened);
        for (_cl_layer *page : opened.lazy.cl_vEditor->cl_oLayerList) {
            int steps = 1;
            while (!page->cl_fBuildStep(records)) {
                QVERIFY(page->cl_fIsPending());
                QCOMPARE(useCounts(opened.lazy.cl_vOperands), useCounts(opened.eager.cl_vOperands));
                ++steps;
            }
            QVERIFY(!page->cl_fIsPending());
            // Each step but the last made `records` items or what was left;
            // the last one closed the build.
            const int items = itemRecords(page);
            QVERIFY(items >= 5);
            QCOMPARE(steps, (items + records - 1) / records + 1);
        }
        QCOMPARE(describeAll(opened.lazy.cl_vEditor), describeAll(opened.eager.cl_vEditor));
        QCOMPARE(useCounts(opened.lazy.cl_vOperands), useCounts(opened.eager.cl_vOperands));
        // A page built is not built again.
        QVERIFY(opened.lazy.cl_vEditor->cl_oLayerList.first()->cl_fBuildStep(1));
    }

    void theShownPageIsBuiltWhenItsViewComesOnScreen_data()
    {
        QTest::addColumn<bool>("inBackTab"); // else the window itself is shown later
        QTest::newRow("the window shown") << false;
        QTest::newRow("its tab brought to the front") << true;
    }

    // Opened while its view is off screen, a project builds nothing; the
    // page the view holds is built when the view comes on screen, before it
    // is painted, and the user sees the rungs that were saved.
    void theShownPageIsBuiltWhenItsViewComesOnScreen()
    {
        QFETCH(bool, inBackTab);
        SavedProject project;
        QVERIFY(project.saved);
        const QList<QPointF> made = objectPlaces(project.source.cl_vEditor->cl_oLayerList.first());
        QCOMPARE(made.size(), 4);

        EditorProject opened;
        _cl_editor *editor = opened.cl_vEditor;
        QTabWidget tabs;
        tabs.addTab(new QLabel(QStringLiteral("Başlangıç")), QStringLiteral("Başlangıç"));
        tabs.addTab(editor->cl_fContentArea(), QStringLiteral("Hat"));
        tabs.resize(900, 600);
        if (inBackTab) {
            tabs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        } else {
            tabs.setCurrentIndex(1);
        }
        FirstPaintWatcher watcher;
        QVERIFY(editor->cl_fProjeOku(project.path));
        QCoreApplication::processEvents();
        _cl_layer *main = editor->cl_oLayerList.first();
        QCOMPARE(editor->scene(), main);
        QVERIFY(!editor->isVisible());
        QCOMPARE(pendingPages(editor), 3);
        QCOMPARE(watcher.itemsAtFirstPaint(editor), -1);

        if (inBackTab) {
            tabs.setCurrentIndex(1);
        } else {
            tabs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        }
        QVERIFY(editor->isVisible());
        QVERIFY(!main->cl_fIsPending());
        QCOMPARE(pendingPages(editor), 2);
        QTRY_VERIFY(watcher.itemsAtFirstPaint(editor) >= 0);
        QCOMPARE(watcher.itemsAtFirstPaint(editor), main->items().size());
        QCOMPARE(objectPlaces(main), made);
    }

    void aPageClickedInTheTreeShowsItsRungsAndKeepsItsEdits()
    {
        SavedProject project;
        QVERIFY(project.saved);
        const QList<QPointF> made =
            objectPlaces(pageNamed(project.source.cl_vEditor, QStringLiteral("Dolum")));
        QCOMPARE(made.size(), 6);

        // The project tab: the sub-program window with the tree beside the
        // page view.
        EditorProject opened;
        _cl_editor *editor = opened.cl_vEditor;
        QWidget tab;
        auto *layout = new QHBoxLayout(&tab);
        layout->addWidget(editor->cl_oAltProgramPenceresi);
        layout->addWidget(editor->cl_fContentArea());
        editor->cl_oAltProgramPenceresi->show();
        tab.resize(1100, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(editor->cl_fProjeOku(project.path));
        _cl_layer *dolum = pageNamed(editor, QStringLiteral("Dolum"));
        QVERIFY(dolum->cl_fIsPending());
        QVERIFY(objectPlaces(dolum).isEmpty());

        clickTreeRow(editor, QStringLiteral("Dolum"));
        QCOMPARE(editor->scene(), dolum);
        QCOMPARE(objectPlaces(dolum), made);

        // An edit on the page shown (a row inserted at the top rung), saved
        // with Ctrl+S, is there when the project is opened again.
        dolum->cl_vCursor->setPos(31.2, 160);
        editor->setFocus();
        QTest::keyClick(editor->viewport(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(editor->cl_vDegisiklikVar);
        const QList<QPointF> edited = objectPlaces(dolum);
        QCOMPARE(edited.size(), 6);
        QVERIFY(edited != made);
        QTest::keyClick(editor->viewport(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(opened.warned(QStringLiteral("Kaydedildi: ") +
                                  QDir::toNativeSeparators(editor->cl_oProjeKunyesi.cl_vDosyaYolu),
                              0));

        EditorProject again;
        QVERIFY(again.cl_vEditor->cl_fProjeOku(project.path));
        _cl_layer *reread = pageNamed(again.cl_vEditor, QStringLiteral("Dolum"));
        QVERIFY(reread->cl_fIsPending());
        showPage(again.cl_vEditor, reread);
        QCOMPARE(objectPlaces(reread), edited);
    }

    void pagesNeverShownAreSavedAsTheyWereRead()
    {
        SavedProject project;
        QVERIFY(project.saved);
        const QByteArray original = fileBytes(project.path);
        EditorProject reopened;
        reopened.cl_vClock.cl_vStart = project.source.cl_vClock.cl_vStart;
        _cl_editor *editor = reopened.cl_vEditor;
        QVERIFY(editor->cl_fProjeOku(project.path));
        _cl_layer *dolum = pageNamed(editor, QStringLiteral("Dolum"));
        QVERIFY(dolum->cl_fIsPending());
        // The tree lists a kept page's labels.
        QVERIFY(
            !editor->cl_oAgacModeli->findItems(QStringLiteral("Dolum basi"), Qt::MatchRecursive).isEmpty());

        // Renamed before it was ever built: the record carries the new name.
        dolum->cl_vName = QStringLiteral("Doldur");
        const QString copy = reopened.path(QStringLiteral("Kopya.zpr"));
        QVERIFY(editor->cl_fProjeKaydetDosya(copy));
        QCOMPARE(pendingPages(editor), 3);
        dolum->cl_fEnsureBuilt();
        dolum->cl_fCheckPlacement();
        QCOMPARE(dolum->cl_vName, QStringLiteral("Doldur"));
        QCOMPARE(dolum->cl_fObjectCount(), 6);
        const QString built = reopened.path(QStringLiteral("Kurulu.zpr"));
        QVERIFY(editor->cl_fProjeKaydetDosya(built));
        // Built or not, the page writes the same record; only the save count
        // in the header differs between the two saves.
        const QByteArray keptBytes = fileBytes(copy);
        const QByteArray builtBytes = fileBytes(built);
        QCOMPARE(keptBytes.size(), builtBytes.size());
        const QByteArray renamed = encoded([](QDataStream &s) { s << QStringLiteral("Doldur"); });
        QVERIFY(keptBytes.contains(renamed));
        int differing = 0;
        for (int i = 0; i < keptBytes.size() - 20; ++i)
            differing += keptBytes.at(i) != builtBytes.at(i);
        QCOMPARE(differing, 1);
        QCOMPARE(keptBytes.size(), original.size() + 2); // one letter more in UTF-16
    }

    void damagedPageRecordsAreTreatedAsBefore_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("opens");
        QTest::newRow("object number outside the tables") << "number" << false;
        QTest::newRow("two objects of one number") << "duplicate" << false;
        QTest::newRow("object placed off the page") << "place" << false;
        QTest::newRow("object record of an unknown version") << "object version" << false;
        QTest::newRow("label placed off the page") << "label" << false;
        QTest::newRow("page cut inside its objects") << "cut" << false;
        // Not refused: read in full, as always.
        QTest::newRow("operand slot outside the operands") << "operand" << true;
        QTest::newRow("object of a command the library lacks") << "command" << true;
        QTest::newRow("objects stored out of order") << "order" << true;
        QTest::newRow("object stored off the grid") << "grid" << true;
    }

    void damagedPageRecordsAreTreatedAsBefore()
    {
        QFETCH(QString, damage);
        QFETCH(bool, opens);
        SavedProject project;
        QVERIFY(project.saved);
        const QByteArray file = fileBytes(project.path);
        QByteArray data = file.left(file.size() - _cl_checkedDataFile::cl_cTrailerSize);

        // The objects of "Bosalt": contact, coil, contact, coil... from the
        // first item number of that page on.
        const _cl_layer *bosalt = pageNamed(project.source.cl_vEditor, QStringLiteral("Bosalt"));
        int first = -1, second = -1;
        for (int n = 0; n < _cl_layer::cl_cTableSize && second < 0; ++n) {
            if (bosalt->cl_fObject(n))
                (first < 0 ? first : second) = n;
        }
        const auto objectAt = [&](int item) {
            const _cl_object *object = bosalt->cl_fObject(item);
            return data.indexOf(encoded([&](QDataStream &s) {
                s << qint16(item) << qint16(object->cl_vCommandIndex) << qint32(2) << object->x()
                  << object->y();
            }));
        };
        const int at = objectAt(first);
        const int next = objectAt(second);
        QVERIFY(at > 0 && next > at);
        const auto put = [&](int offset, const QByteArray &bytes) {
            data.replace(offset, bytes.size(), bytes);
        };
        const double inf = std::numeric_limits<double>::infinity();
        if (damage == QLatin1String("number")) {
            put(at, encoded([](QDataStream &s) { s << quint16(40001); }));
        } else if (damage == QLatin1String("duplicate")) {
            put(next, encoded([&](QDataStream &s) { s << qint16(first); }));
        } else if (damage == QLatin1String("place")) {
            put(at + 8, encoded([&](QDataStream &s) { s << inf; }));
        } else if (damage == QLatin1String("object version")) {
            put(at + 4, encoded([](QDataStream &s) { s << qint32(9); }));
        } else if (damage == QLatin1String("label")) {
            const int text =
                data.indexOf(encoded([](QDataStream &s) { s << QStringLiteral("Bosalt basi"); }));
            QVERIFY(text > 0);
            put(text + 4 + 2 * QStringLiteral("Bosalt basi").size(),
                encoded([&](QDataStream &s) { s << inf; }));
        } else if (damage == QLatin1String("cut")) {
            data.truncate(next + 10);
        } else if (damage == QLatin1String("operand")) {
            // The record's first (slot, operand) pair follows its fixed 30 bytes.
            put(at + 32, encoded([](QDataStream &s) { s << qint16(20000); }));
        } else if (damage == QLatin1String("command")) {
            put(at + 2, encoded([](QDataStream &s) { s << qint16(999); }));
        } else if (damage == QLatin1String("grid")) {
            // The full read moves it onto the grid, so it would be written
            // back elsewhere: such a page cannot be kept as it was read.
            const double x = bosalt->cl_fObject(first)->x() - 1.125;
            put(at + 8, encoded([&](QDataStream &s) { s << x; }));
        } else if (damage == QLatin1String("order")) {
            // The first two records swapped: the writer never stores them so.
            const QByteArray one = data.mid(at, next - at);
            const QByteArray two = data.mid(next, next - at); // contact and coil records have one length
            put(at, two + one);
        }
        const QByteArray bytes = withTrailer(data);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/Hat.zpr");
        QVERIFY(writeFile(path, bytes));

        TwoOpenings opened(path);
        QCOMPARE(opened.eagerOpened, opens);
        QCOMPARE(opened.lazyOpened, opens);
        QCOMPARE(fileBytes(path), bytes); // never touched
        QVERIFY(!opened.lazy.cl_vWarnings.isEmpty() || opens);
        if (!opens) {
            QCOMPARE(opened.lazy.cl_vWarnings.last(), opened.eager.cl_vWarnings.last());
            QCOMPARE(opened.lazy.cl_vWarnings.last().second, 1);
            QVERIFY(opened.lazy.cl_vEditor->cl_oLayerList.isEmpty());
            QVERIFY(opened.lazy.cl_vEditor->cl_vProjeOgeleri.isEmpty());
            QVERIFY(!opened.lazy.cl_vOperands->cl_fFindOperand(QStringLiteral("X1")));
            return;
        }
        // Read in full at open, so nothing waits.
        QCOMPARE(pageNamed(opened.lazy.cl_vEditor, QStringLiteral("Bosalt"))->cl_fIsPending(), false);
        QCOMPARE(useCounts(opened.lazy.cl_vOperands), useCounts(opened.eager.cl_vOperands));
        QCOMPARE(describeAll(opened.lazy.cl_vEditor), describeAll(opened.eager.cl_vEditor));
    }
};

LUMERA_TEST_MAIN(TestPagesOnDemand)
#include "tst_pagesondemand.moc"
