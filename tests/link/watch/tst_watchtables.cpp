// The watch tables: their block (written, read back and written again byte
// for byte; hand-written bytes read), rows that follow the operand records,
// what the value column shows and asks for in link mode (rows and tables
// added while it is on included), and a user who adds tables and rows and
// sets, writes and forces values with the mouse and keys.
#include "core/cutcelltips.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "link/watch/editbuton.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "link/watch/wbitsetreset.h"
#include "link/watch/wipforcebitsetreset.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedvaluecases.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace lumera;

namespace {

QByteArray blockOf(const _cl_oprwatch_tablo &panel)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    panel.cl_fSave(out);
    return bytes;
}

_cl_operandDataDeger *operand(_cl_operandManager &manager, const QString &name, const QString &type)
{
    _cl_operandDataDeger *record = manager.cl_fGetOrCreateOperand(name);
    record->cl_vDataType = type;
    return record;
}

// The centre of a cell of the view, in the view port's coordinates.
QPoint cellCentre(QTableView *view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

} // namespace

class TestWatchTables : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        cl_oManager.reset(new _cl_operandManager(cl_vSlots.data()));
        cl_oMotor = operand(*cl_oManager, QStringLiteral("Motor"), QStringLiteral("Bit"));
        cl_oSpeed = operand(*cl_oManager, QStringLiteral("Hiz"), QStringLiteral("Word"));
        cl_oSpeed->cl_vDescription = QStringLiteral("Bant hızı");
        cl_oStart = operand(*cl_oManager, QStringLiteral("Start"), QStringLiteral("Bit"));
        cl_oStart->cl_vSystemName = QStringLiteral("mem->IP[0]");
        cl_oLimit = operand(*cl_oManager, QStringLiteral("Limit"), QStringLiteral("Sbt"));
    }

    void cleanup() { cl_oManager.reset(); }

    void theBlockIsWrittenAsItWasRead()
    {
        // Two tables, one with an empty row and one named nothing.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(1) << qint32(2);
            out << QStringLiteral("Pompa") << qint32(3) << QStringLiteral("Hiz") << QStringLiteral("_NULL_")
                << QStringLiteral("Motor");
            out << QStringLiteral("") << qint32(1) << QStringLiteral("Start");
        }
        _cl_oprwatch_tablo panel(cl_oManager.get());
        QDataStream in(bytes);
        QVERIFY(panel.cl_fLoad(in));
        QVERIFY(in.atEnd());
        QCOMPARE(panel.cl_fTableCount(), 2);
        QCOMPARE(panel.cl_oTabs->tabText(0), QStringLiteral("Pompa"));
        QCOMPARE(panel.cl_oTabs->tabText(1), QStringLiteral("Tablo "));
        QCOMPARE(panel.cl_fTable(1)->cl_oNameEdit->text(), QString());
        const LMdModel *first = panel.cl_fTable(0)->cl_oModel;
        QCOMPARE(first->rowCount(), 3);
        QCOMPARE(first->cl_fOperand(0), cl_oSpeed);
        QCOMPARE(first->cl_fOperand(1), nullptr);
        QCOMPARE(first->cl_fOperand(2), cl_oMotor);
        QCOMPARE(blockOf(panel), bytes);

        // Read into another panel and written again: the same bytes.
        _cl_oprwatch_tablo again(cl_oManager.get());
        QDataStream second(bytes);
        QVERIFY(again.cl_fLoad(second));
        QCOMPARE(blockOf(again), bytes);
    }

    void anOperandNoLongerThereIsAnEmptyRow()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint32(1) << qint32(1) << QStringLiteral("T") << qint32(2) << QStringLiteral("Yok")
                << QStringLiteral("Motor");
        }
        _cl_oprwatch_tablo panel(cl_oManager.get());
        QDataStream in(bytes);
        QVERIFY(panel.cl_fLoad(in));
        QByteArray expected;
        {
            QDataStream out(&expected, QIODevice::WriteOnly);
            out << qint32(1) << qint32(1) << QStringLiteral("T") << qint32(2) << QStringLiteral("_NULL_")
                << QStringLiteral("Motor");
        }
        QCOMPARE(blockOf(panel), expected);
    }

    void aBlockThatCannotBeReadLeavesNoTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray whole;
        {
            QDataStream out(&whole, QIODevice::WriteOnly);
            out << qint32(1) << qint32(1) << QStringLiteral("T") << qint32(2) << QStringLiteral("Hiz")
                << QStringLiteral("Motor");
        }
        QByteArray version2 = whole;
        version2[3] = 2;
        QTest::newRow("version 2") << version2;
        QTest::newRow("cut in a name") << whole.left(whole.size() - 3);
        QTest::newRow("cut after the count") << whole.left(8);
        QByteArray negative;
        {
            QDataStream out(&negative, QIODevice::WriteOnly);
            out << qint32(1) << qint32(-1);
        }
        QTest::newRow("negative count") << negative;
        // A negative row count in the second table, after a whole first one
        // (the case the block reader once took as the block's end).
        QByteArray negativeRows;
        {
            QDataStream out(&negativeRows, QIODevice::WriteOnly);
            out << qint32(1) << qint32(2) << QStringLiteral("T") << qint32(1) << QStringLiteral("Motor")
                << QStringLiteral("U") << qint32(-1) << QStringLiteral("Hiz");
        }
        QTest::newRow("negative row count") << negativeRows;
        QTest::newRow("fuzzed block with a negative row count") << QByteArray::fromBase64(
            "AAAAAQAAAAIAAAAKSksAYQB6AGEAbr6+vr6+vr6+AAAAAQAAAAAAADhlAHYKdgAADAAMAFMAZQB6AGEAbgAAXw==");
    }

    void aBlockThatCannotBeReadLeavesNoTable()
    {
        QFETCH(QByteArray, bytes);
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.cl_faddTabWidget(QStringLiteral("eski"));
        QDataStream in(bytes);
        QVERIFY(!panel.cl_fLoad(in));
        QCOMPARE(panel.cl_fTableCount(), 0);
    }

    void addingARowTakesTheNextOperand_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("added");
        QTest::newRow("after Motor comes Hiz") << "Motor"
                                               << "Hiz";
        QTest::newRow("after Hiz comes Start") << "Hiz"
                                               << "Start";
        QTest::newRow("after Start a constant: empty") << "Start"
                                                       << "";
        QTest::newRow("nothing selected: empty") << ""
                                                 << "";
    }

    void addingARowTakesTheNextOperand()
    {
        QFETCH(QString, selected);
        QFETCH(QString, added);
        _cl_oprwatch_tablo panel(cl_oManager.get());
        _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(QString());
        LMdModel *model = page->cl_oModel;
        model->cl_fAktifTabloyaOperandEkle(cl_oLimit); // a row that is not the selected one
        if (!selected.isEmpty()) {
            model->cl_fAktifTabloyaOperandEkle(cl_oManager->cl_fFindOperand(selected));
            page->cl_oView->setCurrentIndex(model->index(1, 0));
        }
        const int rows = model->rowCount();
        QTest::mouseClick(page->cl_oAddButton, Qt::LeftButton);
        QCOMPARE(model->rowCount(), rows + 1);
        const _cl_operandDataDeger *last = model->cl_fOperand(rows);
        QCOMPARE(last ? QString(last->cl_vName) : QString(), added);
    }

    void deletedOperandsLeaveEmptyRowsInEveryTable()
    {
        _cl_oprwatch_tablo panel(cl_oManager.get());
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
            _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(name);
            page->cl_oModel->cl_fAktifTabloyaOperandEkle(cl_oSpeed);
            page->cl_oModel->cl_fAktifTabloyaOperandEkle(cl_oMotor);
        }
        cl_oManager->cl_fDeleteOperand(QStringLiteral("Hiz"));
        for (int t = 0; t < 2; ++t) {
            const LMdModel *model = panel.cl_fTable(t)->cl_oModel;
            QCOMPARE(model->rowCount(), 2);
            QCOMPARE(model->cl_fOperand(0), nullptr);
            QCOMPARE(model->cl_fOperand(1), cl_oMotor);
        }
    }

    void theValueColumnAsksForValuesOnlyInLinkMode()
    {
        _cl_oprwatch_tablo panel(cl_oManager.get());
        LMdModel *model = panel.cl_faddTabWidget(QString())->cl_oModel;
        model->cl_fAktifTabloyaOperandEkle(cl_oSpeed);
        model->cl_fAktifTabloyaOperandEkle(cl_oStart);
        model->insertRows(-1, 1);
        cl_oSpeed->cl_vLiveValue = QStringLiteral("1234");
        cl_oStart->cl_vLiveValue = QStringLiteral("1");

        QCOMPARE(model->index(0, 1).data().toString(), QString());
        QCOMPARE(int(cl_oSpeed->cl_vLinkRequest), 0);
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Bant hızı"));
        QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));

        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("1234"));
        QCOMPARE(int(cl_oSpeed->cl_vLinkRequest), 1);
        // An input shows its force: force image 1 holds 1.
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("1"));
        cl_oStart->cl_vForce1Text = QStringLiteral("01");
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("F1"));
        QCOMPARE(model->index(2, 1).data().toString(), QString());
        QVERIFY(!model->index(0, 1).data(Qt::EditRole).isValid());

        // New values: the value column is shown again.
        emit cl_oManager->cl_fLinkValuesUpdate();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toModelIndex().column(), 1);
        emit cl_oManager->cl_fOnlineSimulasyonSet(false);
        emit cl_oManager->cl_fLinkValuesUpdate();
        QCOMPARE(changed.count(), 3);
    }

    void aUserWatchesSetsAndForces()
    {
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.resize(700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // A table is added and named.
        QTest::mouseClick(panel.cl_oAddTableButton, Qt::LeftButton);
        QCOMPARE(panel.cl_fTableCount(), 1);
        _cl_oprwatch_tabWidget *page = panel.cl_fTable(0);
        page->cl_oNameEdit->selectAll();
        QTest::keyClicks(page->cl_oNameEdit, QStringLiteral("Hat 1"));
        QTest::keyClick(page->cl_oNameEdit, Qt::Key_Return);
        QCOMPARE(panel.cl_oTabs->tabText(0), QStringLiteral("Hat 1"));

        // Three rows; the operand column is typed in.
        QTableView *view = page->cl_oView;
        LMdModel *model = page->cl_oModel;
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(page->cl_oAddButton, Qt::LeftButton);
        QCOMPARE(model->rowCount(), 3);
        const QStringList names = {QStringLiteral("Hiz"), QStringLiteral("Motor"), QStringLiteral("Start")};
        for (int row = 0; row < 3; ++row) {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, row, 0));
            auto *combo = view->viewport()->findChild<QComboBox *>();
            QVERIFY(combo);
            QVERIFY(combo->findText(QStringLiteral("Limit")) < 0); // constants are not watched
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), names.at(row));
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            QTRY_VERIFY(!view->viewport()->findChild<QComboBox *>());
        }
        QCOMPARE(model->cl_fOperand(0), cl_oSpeed);
        QCOMPARE(model->cl_fOperand(1), cl_oMotor);
        QCOMPARE(model->cl_fOperand(2), cl_oStart);

        // Link mode: a value is written from the value column.
        cl_oSpeed->cl_vLiveValue = QStringLiteral("17");
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 1));
        QTRY_VERIFY(view->viewport()->findChild<_cl_editButon *>());
        auto *edit = view->viewport()->findChild<_cl_editButon *>();
        QCOMPARE(edit->cl_oEdit->text(), QStringLiteral("17"));
        edit->cl_oEdit->selectAll();
        QTest::keyClicks(edit->cl_oEdit, QStringLiteral("2,5"));
        QCOMPARE(edit->cl_oEdit->text(), QStringLiteral("2.5"));
        // A Word takes no fraction: nothing is written, the text stays
        // marked with the reason.
        QTest::mouseClick(edit->cl_oSet, Qt::LeftButton);
        QVERIFY(!cl_oSpeed->cl_vWriteRequest);
        QCOMPARE(_cl_refusedMark::cl_fReason(edit->cl_oEdit),
                 QStringLiteral("Word tipine yalnız tam sayı yazılabilir!"));
        QCOMPARE(edit->cl_oEdit->text(), QStringLiteral("2.5"));
        edit->cl_oEdit->selectAll();
        QTest::keyClicks(edit->cl_oEdit, QStringLiteral("25"));
        QTest::mouseClick(edit->cl_oSet, Qt::LeftButton);
        QCOMPARE(cl_oSpeed->cl_vWriteValue, QStringLiteral("25"));
        QVERIFY(cl_oSpeed->cl_vWriteRequest);
        QVERIFY(cl_oSpeed->cl_vWritePending);
        QVERIFY(!_cl_refusedMark::cl_fIsMarked(edit->cl_oEdit));

        // A Bit is set and reset.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 1, 1));
        QTRY_VERIFY(view->viewport()->findChild<_cl_wbitsetreset *>());
        auto *bit = view->viewport()->findChild<_cl_wbitsetreset *>();
        QTest::mouseClick(bit->cl_oReset, Qt::LeftButton);
        QCOMPARE(cl_oMotor->cl_vWriteValue, QStringLiteral("0"));
        QTest::mouseClick(bit->cl_oSet, Qt::LeftButton);
        QCOMPARE(cl_oMotor->cl_vWriteValue, QStringLiteral("1"));
        QVERIFY(cl_oMotor->cl_vWriteRequest && cl_oMotor->cl_vWritePending);

        // An input is forced to 1, then given back.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 2, 1));
        QTRY_VERIFY(view->viewport()->findChild<_cl_wIPForcebitsetreset *>());
        auto *force = view->viewport()->findChild<_cl_wIPForcebitsetreset *>();
        QTest::mouseClick(force->cl_oButtons.at(1), Qt::LeftButton); // F1
        QVERIFY(cl_oStart->cl_vForce0Set && cl_oStart->cl_vForce1Set && cl_oStart->cl_vWritePending);
        QVERIFY(!cl_oStart->cl_vForce0Clear && !cl_oStart->cl_vForce1Clear);
        cl_oStart->cl_vForce0Set = cl_oStart->cl_vForce1Set = false;
        QTest::mouseClick(force->cl_oButtons.at(2), Qt::LeftButton); // Nrm
        QVERIFY(cl_oStart->cl_vForce0Set && cl_oStart->cl_vForce1Clear);
        QVERIFY(!cl_oStart->cl_vWriteRequest); // forces are no value write

        // "Sil" takes the current row away; "Tablo sil" the table.
        view->setCurrentIndex(model->index(0, 0));
        QTest::mouseClick(page->cl_oDeleteButton, Qt::LeftButton);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->cl_fOperand(0), cl_oMotor);
        QTest::mouseClick(panel.cl_oRemoveTableButton, Qt::LeftButton);
        QCOMPARE(panel.cl_fTableCount(), 0);
    }

    // Link mode is already on when the user adds a table ("Tablo ekle"),
    // opens it, adds a row ("Ekle") and types an operand into it; and when
    // "Ekle" adds the operand after a watched one in a table made before.
    // Each such row shows the live value and asks the query for it (a row
    // "Ekle" adds asks at once, before the view paints it).
    void rowsAddedInLinkModeAskForTheirValues()
    {
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.resize(700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(panel.cl_oAddTableButton, Qt::LeftButton);
        LMdModel *before = panel.cl_fTable(0)->cl_oModel;
        before->cl_fAktifTabloyaOperandEkle(cl_oMotor);
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        cl_oMotor->cl_vLinkRequest = 0; // the row was shown and read
        cl_oSpeed->cl_vLiveValue = QStringLiteral("1234");
        cl_oStart->cl_vLiveValue = QStringLiteral("1");

        // A table added now, opened from its tab.
        QTest::mouseClick(panel.cl_oAddTableButton, Qt::LeftButton);
        QCOMPARE(panel.cl_fTableCount(), 2);
        QTabBar *tabs = panel.cl_oTabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        _cl_oprwatch_tabWidget *page = panel.cl_fTable(1);
        QTRY_VERIFY(page->isVisible());
        QTableView *view = page->cl_oView;
        LMdModel *model = page->cl_oModel;
        QTest::mouseClick(page->cl_oAddButton, Qt::LeftButton);
        QCOMPARE(model->rowCount(), 1);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 0));
        auto *combo = view->viewport()->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Hiz"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!view->viewport()->findChild<QComboBox *>());
        QCOMPARE(model->cl_fOperand(0), cl_oSpeed);
        QCOMPARE(int(cl_oSpeed->cl_vLinkRequest), 1);
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("1234"));

        // "Ekle" under the watched Motor in the first table: the operand
        // after it in slot order, asked for at once.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
        _cl_oprwatch_tabWidget *first = panel.cl_fTable(0);
        QTRY_VERIFY(first->isVisible());
        first->cl_oView->setCurrentIndex(before->index(0, 2));
        QTest::mouseClick(first->cl_oAddButton, Qt::LeftButton);
        QCOMPARE(before->cl_fOperand(1), cl_oSpeed);
        cl_oSpeed->cl_vLinkRequest = 0;
        first->cl_oView->setCurrentIndex(before->index(1, 2));
        QTest::mouseClick(first->cl_oAddButton, Qt::LeftButton); // after Hiz: the input
        QCOMPARE(before->cl_fOperand(2), cl_oStart);
        QCOMPARE(int(cl_oStart->cl_vLinkRequest), 1);
        QCOMPARE(before->index(2, 1).data().toString(), QStringLiteral("1"));

        // Off again, a table added then shows no values and asks for none.
        emit cl_oManager->cl_fOnlineSimulasyonSet(false);
        cl_oSpeed->cl_vLinkRequest = 0;
        LMdModel *later = panel.cl_faddTabWidget(QString())->cl_oModel;
        later->cl_fAktifTabloyaOperandEkle(cl_oSpeed);
        QCOMPARE(later->index(0, 1).data().toString(), QString());
        QCOMPARE(int(cl_oSpeed->cl_vLinkRequest), 0);
    }

    void anEmptyRowOpensNoValueEditor()
    {
        _cl_oprwatch_tablo panel(cl_oManager.get());
        _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(QString());
        page->cl_oModel->insertRows(-1, 1);
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        panel.resize(500, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(page->cl_oView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          cellCentre(page->cl_oView, 0, 1));
        QTest::qWait(20);
        QVERIFY(!page->cl_oView->viewport()->findChild<_cl_editButon *>());
        QVERIFY(!page->cl_oView->viewport()->findChild<_cl_wbitsetreset *>());
    }

    // A value typed into a row's value cell is written by the one rule for
    // typed values, the same in every place: the field then shows the value
    // that is written, or keeps the text, marked with the reason nothing was.
    // A Bit row has set and reset buttons, no text to type.
    void aTypedValueIsWrittenByTheOneRule_data()
    {
        test::addTypedValueRows({QStringLiteral("Byte"), QStringLiteral("Word"), QStringLiteral("Integer"),
                                 QStringLiteral("Double word"), QStringLiteral("Real")});
    }

    void aTypedValueIsWrittenByTheOneRule()
    {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        _cl_operandDataDeger *target = operand(*cl_oManager, QStringLiteral("Deger"), type);
        target->cl_vLiveValue = QStringLiteral("7");
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.resize(700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(QString());
        page->cl_oModel->cl_fAktifTabloyaOperandEkle(target);
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        QTableView *view = page->cl_oView;
        QTRY_VERIFY(view->isVisible());

        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 1));
        QTRY_VERIFY(view->viewport()->findChild<_cl_editButon *>());
        auto *edit = view->viewport()->findChild<_cl_editButon *>();
        QCOMPARE(edit->cl_oEdit->text(), QStringLiteral("7"));
        edit->cl_oEdit->selectAll();
        QTest::keyClicks(edit->cl_oEdit, typed);
        QTest::keyClick(edit->cl_oEdit, Qt::Key_Return);

        QCOMPARE(target->cl_vWriteRequest ? target->cl_vWriteValue : QString(), stored);
        QCOMPARE(target->cl_vWritePending, !stored.isEmpty());
        if (stored.isEmpty()) {
            QCOMPARE(edit->cl_oEdit->text(), typed);
            QVERIFY(!_cl_refusedMark::cl_fReason(edit->cl_oEdit).isEmpty());
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), _cl_refusedMark::cl_fReason(edit->cl_oEdit));
        } else {
            QCOMPARE(edit->cl_oEdit->text(), stored);
            QVERIFY(!_cl_refusedMark::cl_fIsMarked(edit->cl_oEdit));
        }
    }

    // A value longer than its column is cut ("-250000…"): the mouse resting
    // on it shows it whole; a value that fits, or a column made wide enough,
    // shows no tooltip.
    void aCutValueShowsWholeUnderTheMouse()
    {
        _cl_operandDataDeger *real = operand(*cl_oManager, QStringLiteral("Olcum"), QStringLiteral("Real"));
        real->cl_vLiveValue = QStringLiteral("-2500000.3");
        cl_oSpeed->cl_vLiveValue = QStringLiteral("7");
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.resize(700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(QString());
        page->cl_oModel->cl_fAktifTabloyaOperandEkle(real);
        page->cl_oModel->cl_fAktifTabloyaOperandEkle(cl_oSpeed);
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        QTableView *view = page->cl_oView;
        QTRY_VERIFY(view->isVisible());
        view->setColumnWidth(1, view->fontMetrics().horizontalAdvance(QStringLiteral("-25000")));
        // The tip comes at once, without its fade.
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        const auto restOn = [view](int row) {
            const QPoint at = cellCentre(view, row, 1);
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &help);
        };
        QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("-2500000.3"));
        QVERIFY(_cl_cutCellTips::cl_fIsCut(view, view->model()->index(0, 1)));
        restOn(0);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("-2500000.3"));
        // A value that fits: the tip goes.
        QVERIFY(!_cl_cutCellTips::cl_fIsCut(view, view->model()->index(1, 1)));
        restOn(1);
        QTRY_VERIFY(!QToolTip::isVisible());
        // The column made wide enough: nothing is cut, nothing to show.
        view->setColumnWidth(1, 3 * view->fontMetrics().horizontalAdvance(QStringLiteral("-2500000.3")));
        QVERIFY(!_cl_cutCellTips::cl_fIsCut(view, view->model()->index(0, 1)));
        restOn(0);
        QVERIFY(!QToolTip::isVisible());
    }

    void aNameThatIsNoOperandToWatchIsRefused_data()
    {
        QTest::addColumn<bool>("over"); // typed over the name, or after it
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("keys added to the name") << false << "1199"
                                                << "\"Motor1199\" adında tanımlı bir operand yok.";
        QTest::newRow("a constant") << true << "Limit"
                                    << "\"Limit\" izlenemez: değeri olan bir operand değil.";
    }

    // A row watching Motor: one click on its operand cell opens it with the
    // name, keys typed after or over it and Return. A name
    // that is no operand to watch is said under the cell and the row goes on
    // watching Motor, as the cell shows.
    void aNameThatIsNoOperandToWatchIsRefused()
    {
        QFETCH(bool, over);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.resize(700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QApplication::setActiveWindow(&panel);
        _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(QString());
        page->cl_oModel->cl_fAktifTabloyaOperandEkle(cl_oMotor);
        QTableView *view = page->cl_oView;
        QTRY_VERIFY(view->isVisible());

        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(view, 0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(view->viewport()->findChild<QComboBox *>(),
                                 QApplication::doubleClickInterval() * 4);
        auto *combo = view->viewport()->findChild<QComboBox *>();
        QCOMPARE(combo->currentText(), QStringLiteral("Motor"));
        QTRY_VERIFY(QApplication::focusWidget() == combo || QApplication::focusWidget() == combo->lineEdit());
        if (over)
            combo->lineEdit()->selectAll();
        else
            combo->lineEdit()->end(false);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), refusal);
        QCOMPARE(page->cl_oModel->cl_fOperand(0), cl_oMotor);
        QCOMPARE(page->cl_oModel->index(0, LMdModel::ColOperand).data().toString(), QStringLiteral("Motor"));
        // What was typed stands in the cell again, to be mended; Escape
        // leaves it, and the row goes on watching what it watched.
        const QString shown = over ? typed : QStringLiteral("Motor") + typed;
        QTRY_VERIFY(view->viewport()->findChild<QComboBox *>() &&
                    view->viewport()->findChild<QComboBox *>()->currentText() == shown);
        QTRY_VERIFY(QApplication::focusWidget() == view->viewport()->findChild<QComboBox *>() ||
                    QApplication::focusWidget() == view->viewport()->findChild<QComboBox *>()->lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!view->viewport()->findChild<QComboBox *>());
        QCOMPARE(page->cl_oModel->index(0, LMdModel::ColOperand).data().toString(), QStringLiteral("Motor"));
    }

    // The value cell takes no entry while live values are off, nor in a row
    // without an operand; the description never: a double-click says why.
    void aCellThatTakesNoEntrySaysWhy()
    {
        _cl_oprwatch_tablo panel(cl_oManager.get());
        panel.resize(700, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        _cl_oprwatch_tabWidget *page = panel.cl_faddTabWidget(QString());
        page->cl_oModel->cl_fAktifTabloyaOperandEkle(cl_oSpeed);
        page->cl_oModel->insertRows(-1, 1);
        QTableView *view = page->cl_oView;
        QTRY_VERIFY(view->isVisible());
        // As the window system gives a double-click: a click, then the
        // second press as a double-click.
        const auto doubleClick = [view](int row, int column) {
            _cl_refusalNote::cl_fHide(view->viewport());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              cellCentre(view, row, column));
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                               cellCentre(view, row, column));
        };

        doubleClick(0, 1);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                     QStringLiteral("Değer yalnız link ya da simülasyon açıkken yazılabilir!"));
        QVERIFY(!view->viewport()->findChild<_cl_editButon *>());
        doubleClick(0, 2);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                     QStringLiteral("Açıklama operand tablosunda değiştirilir."));
        emit cl_oManager->cl_fOnlineSimulasyonSet(true);
        doubleClick(1, 1);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                     QStringLiteral("Önce bu satırın Operand hücresine bir operand yazınız."));
        // A cell that takes the entry opens its editor and says nothing.
        doubleClick(0, 1);
        QTRY_VERIFY(view->viewport()->findChild<_cl_editButon *>());
        QCOMPARE(_cl_refusalNote::cl_fShown(view), QString());
    }

private:
    QVector<_cl_operandDataDeger *> cl_vSlots =
        QVector<_cl_operandDataDeger *>(cl_vOperandSlotCount, nullptr);
    std::unique_ptr<_cl_operandManager> cl_oManager;
    _cl_operandDataDeger *cl_oMotor = nullptr;
    _cl_operandDataDeger *cl_oSpeed = nullptr;
    _cl_operandDataDeger *cl_oStart = nullptr;
    _cl_operandDataDeger *cl_oLimit = nullptr;
};

LUMERA_TEST_MAIN(TestWatchTables)
#include "tst_watchtables.moc"
