// Operand groups: the groups block of the project file, the answers the code
// generator gets, members following their operands, group names, and a user
// who builds groups with the buttons and the table.

#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/refusedmark.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace lumera;

class TestGroups : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    _cl_operandManager *cl_oManager = nullptr;
    _cl_kume_widget *cl_oGroups = nullptr;
    QStringList cl_vWarnings;

    _cl_operandDataDeger *declare(const QString &name, const QString &type)
    {
        _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        return operand;
    }

    QByteArray save() const
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        cl_oGroups->cl_fSave(stream);
        return bytes;
    }

    QPushButton *button(QWidget *owner, const char *name)
    {
        // The page's and the widget's buttons share names: only direct children of the form.
        for (QPushButton *found : owner->findChildren<QPushButton *>(QLatin1String(name)))
            if (found->window() == owner->window() && found->parentWidget()->parentWidget() == owner)
                return found;
        return nullptr;
    }

    void press(QWidget *owner, const char *name)
    {
        QPushButton *found = button(owner, name);
        QVERIFY(found);
        QTest::mouseClick(found, Qt::LeftButton);
    }

    // Two groups: Kume0 of Words (Speed, Flow), Kume1 of Bits (Lamp).
    void makeTwoGroups()
    {
        _cl_kume_page *words = cl_oGroups->cl_fAddGroup();
        words->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(QStringLiteral("Word"));
        words->cl_fUpdateCandidates();
        press(words, "pushButton");
        press(words, "pushButton");
        _cl_kume_page *bits = cl_oGroups->cl_fAddGroup();
        press(bits, "pushButton");
    }

private slots:
    void init()
    {
        cl_oManager = new _cl_operandManager(cl_vSlots);
        declare(QStringLiteral("Lamp"), QStringLiteral("Bit"));
        declare(QStringLiteral("Speed"), QStringLiteral("Word"))->cl_vModbusAddress = 40007;
        declare(QStringLiteral("Flow"), QStringLiteral("Word"));
        declare(QStringLiteral("Heat"), QStringLiteral("Real"));
        cl_oGroups = new _cl_kume_widget(cl_oManager);
        cl_vWarnings.clear();
        connect(cl_oGroups, &_cl_kume_widget::cl_sUyar, this,
                [this](const QString &text) { cl_vWarnings << text; });
    }

    void cleanup()
    {
        delete cl_oGroups;
        delete cl_oManager;
    }

    void blockRoundTripKeepsTheCounter()
    {
        makeTwoGroups();
        QCOMPARE(cl_oGroups->cl_vGroupCounter, 2);
        const QByteArray first = save();

        _cl_kume_widget loaded(cl_oManager);
        QSignalSpy renamed(&loaded, &_cl_kume_widget::cl_sKumeAdDegisti);
        QDataStream in(first);
        QVERIFY(loaded.cl_fLoad(in));
        QCOMPARE(loaded.cl_vGroupCounter, 2);
        QCOMPARE(loaded.cl_vPages.size(), 2);
        QCOMPARE(loaded.cl_vPages.at(0)->cl_vMembers, QStringList({"Speed", "Flow"}));
        QCOMPARE(loaded.cl_vPages.at(1)->cl_vMembers, QStringList({"Lamp"}));
        QCOMPARE(loaded.findChild<QTabWidget *>()->tabText(1), QStringLiteral("Kume1"));
        QCOMPARE(renamed.size(), 2);

        // Read and written again, the block is the same: the groups read
        // are not counted as new ones.
        QByteArray second;
        QDataStream out(&second, QIODevice::WriteOnly);
        loaded.cl_fSave(out);
        QCOMPARE(second, first);
        QCOMPARE(first.mid(4, 4), QByteArray::fromHex("00000002"));

        // A new group is then named after the counter.
        QCOMPARE(loaded.cl_fAddGroup()->cl_vName, QStringLiteral("Kume2"));
    }

    void refusedBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        auto groups = [](qint32 version, qint32 pageVersion, qint32 type, int members, int cut) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << version << qint32(5) << qint32(2);
            for (int page = 0; page < 2; ++page) {
                stream << pageVersion << type << QStringLiteral("G") + QString::number(page)
                       << qint32(members);
                for (int i = 0; i < members; ++i)
                    stream << QStringLiteral("Speed");
            }
            return bytes.left(bytes.size() - cut);
        };
        QTest::newRow("groups version 2") << groups(2, 1, 1, 1, 0);
        QTest::newRow("group version 3") << groups(1, 3, 1, 1, 0);
        QTest::newRow("type index 5") << groups(1, 1, 5, 1, 0);
        QTest::newRow("negative member count") << groups(1, 1, 1, -1, 0);
        QTest::newRow("cut") << groups(1, 1, 1, 2, 5);
    }

    void refusedBlocks()
    {
        QFETCH(QByteArray, block);
        makeTwoGroups();
        const QByteArray before = save();
        QDataStream stream(block);
        QVERIFY(!cl_oGroups->cl_fLoad(stream));
        QVERIFY(stream.status() != QDataStream::Ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(save(), before);
        QCOMPARE(cl_oGroups->findChild<QTabWidget *>()->count(), 2);
    }

    void queries_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("cType");
        QTest::addColumn<QString>("sortFunction");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("index");

        QTest::newRow("words") << "Kume0"
                               << "unsigned short "
                               << "bubble_sort_short"
                               << "cl_vKumeNo0" << 2 << 0;
        QTest::newRow("bits") << "Kume1"
                              << "unsigned char "
                              << "bubble_sort_char"
                              << "cl_vKumeNo1" << 1 << 1;
        QTest::newRow("no such group") << "Kume7"
                                       << ""
                                       << ""
                                       << "" << -1 << -1;
        QTest::newRow("case matters") << "kume0"
                                      << ""
                                      << ""
                                      << "" << -1 << -1;
    }

    void queries()
    {
        QFETCH(QString, group);
        QFETCH(QString, cType);
        QFETCH(QString, sortFunction);
        QFETCH(QString, variable);
        QFETCH(int, members);
        QFETCH(int, index);
        makeTwoGroups();
        QCOMPARE(cl_oGroups->cl_fGroupCTypeName(group), cType);
        QCOMPARE(cl_oGroups->cl_fGroupSortFunctionName(group), sortFunction);
        QCOMPARE(cl_oGroups->cl_fGroupVariableName(group), variable);
        QCOMPARE(cl_oGroups->cl_fGroupMemberCount(group), members);
        QCOMPARE(cl_oGroups->cl_fGroupIndex(group), index);
        QCOMPARE(cl_oGroups->cl_fGroupPage(group) != nullptr, index >= 0);
    }

    void elementTypes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("cType");
        QTest::addColumn<QString>("sortFunction");
        QTest::addColumn<int>("code");
        QTest::newRow("Bit") << 0 << "unsigned char "
                             << "bubble_sort_char" << 1;
        QTest::newRow("Word") << 1 << "unsigned short "
                              << "bubble_sort_short" << 2;
        QTest::newRow("Double word") << 2 << "unsigned int "
                                     << "bubble_sort_ui" << 3;
        QTest::newRow("Integer") << 3 << "int "
                                 << "bubble_sort_int" << 4;
        QTest::newRow("Real") << 4 << "float "
                              << "bubble_sort_float" << 5;
    }

    void elementTypes()
    {
        QFETCH(int, index);
        QFETCH(QString, cType);
        QFETCH(QString, sortFunction);
        QFETCH(int, code);
        _cl_kume_page *page = cl_oGroups->cl_fAddGroup();
        page->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(index);
        QCOMPARE(page->cl_fCTypeName(), cType);
        QCOMPARE(page->cl_fSortFunctionName(), sortFunction);
        QCOMPARE(page->cl_fTypeCode(), code);
    }

    void namesAndNumbers()
    {
        press(cl_oGroups, "pushButton");
        press(cl_oGroups, "pushButton");
        QCOMPARE(cl_oGroups->cl_vPages.at(0)->cl_vName, QStringLiteral("Kume0"));
        QCOMPARE(cl_oGroups->cl_fGroupVariableName(QStringLiteral("Kume1")), QStringLiteral("cl_vKumeNo1"));
        QSignalSpy deleted(cl_oGroups, &_cl_kume_widget::cl_sKumeSilindi);
        cl_oGroups->findChild<QTabWidget *>()->setCurrentIndex(0);
        press(cl_oGroups, "pushButton_2");
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().first().toString(), QStringLiteral("Kume0"));
        QCOMPARE(cl_oGroups->cl_fGroupVariableName(QStringLiteral("Kume1")), QStringLiteral("cl_vKumeNo0"));
        QCOMPARE(cl_oGroups->cl_fGroupIndex(QStringLiteral("Kume0")), -1);
    }

    void membersWalkTheCandidates()
    {
        _cl_kume_page *page = cl_oGroups->cl_fAddGroup();
        auto *type = page->findChild<QComboBox *>(QStringLiteral("comboBox"));
        type->setCurrentText(QStringLiteral("Word"));
        page->on_comboBox_activated(QStringLiteral("Word"));
        QCOMPARE(page->cl_vCandidates, QStringList({"Speed", "Flow"}));
        press(page, "pushButton");
        QVERIFY(!type->isEnabled());
        press(page, "pushButton");
        press(page, "pushButton"); // past the last candidate: the first again
        QCOMPARE(page->cl_vMembers, QStringList({"Speed", "Flow", "Speed"}));
        QCOMPARE(page->cl_oGrid->cl_fCellText(0, 2), QStringLiteral("2"));
        QCOMPARE(page->cl_oGrid->cl_fCellText(2, 0), QStringLiteral("40007"));
        QCOMPARE(page->cl_oGrid->cl_fCellText(2, 1), QString());
        QCOMPARE(cl_oGroups->cl_fGroupsOfOperand(QStringLiteral("Speed")), QStringList({"Kume0", "Kume0"}));
        QVERIFY(cl_oGroups->cl_fIsOperandInGroup(QStringLiteral("Flow")));

        // A member changed in the table: only an operand of the group's type.
        page->cl_oGrid->cl_oView->cl_vAccepted = true;
        page->cl_oGrid->cl_fcellValidate(1, 1, QStringLiteral("Lamp"), QString());
        QVERIFY(!page->cl_oGrid->cl_oView->cl_vAccepted);
        page->cl_oGrid->cl_fcellValidate(1, 1, QStringLiteral("Speed"), QString());
        QCOMPARE(page->cl_vMembers, QStringList({"Speed", "Speed", "Speed"}));
        QCOMPARE(page->cl_oGrid->cl_fCellText(2, 1), QStringLiteral("40007"));

        // Deleting members until the group is empty frees the type again.
        for (int i = 0; i < 3; ++i) {
            page->cl_oGrid->cl_oView->setCurrentIndex(page->cl_oGrid->cl_oView->model()->index(0, 0));
            press(page, "pushButton_2");
        }
        QVERIFY(page->cl_vMembers.isEmpty());
        QVERIFY(type->isEnabled());

        // A type with no operands: a warning and no member.
        type->setCurrentText(QStringLiteral("Integer"));
        page->on_comboBox_activated(QStringLiteral("Integer"));
        press(page, "pushButton");
        QVERIFY(page->cl_vMembers.isEmpty());
        QCOMPARE(cl_vWarnings, QStringList{QStringLiteral("Bu tipde tanımlı operand bulunamadı!")});
    }

    void membersFollowTheirOperands()
    {
        makeTwoGroups();
        _cl_kume_page *words = cl_oGroups->cl_vPages.at(0);
        press(words, "pushButton"); // Speed, Flow, Speed
        QCOMPARE(words->cl_vMembers, QStringList({"Speed", "Flow", "Speed"}));

        cl_oManager->cl_fRenameOperand(cl_oManager->cl_fFindOperand(QStringLiteral("Speed")),
                                       QStringLiteral("Rpm"));
        QCOMPARE(words->cl_vMembers, QStringList({"Rpm", "Flow", "Rpm"}));
        // The same type chosen again keeps the member. Another type is
        // refused while a group holds the operand, each member named, and
        // the operand keeps its type.
        _cl_operandDataDeger *rpm = cl_oManager->cl_fFindOperand(QStringLiteral("Rpm"));
        QVERIFY(cl_oManager->cl_fTryChangeOperandDataType(rpm, QStringLiteral("Word")));
        QCOMPARE(words->cl_vMembers, QStringList({"Rpm", "Flow", "Rpm"}));
        QString refusal;
        QVERIFY(!cl_oManager->cl_fTryChangeOperandDataType(rpm, QStringLiteral("Integer"), &refusal));
        QCOMPARE(refusal,
                 QStringLiteral("Rpm Integer tipine çevrilmedi: Küme \"%1\", 0 numaralı eleman yalnızca "
                                "Word tipinde bir operand alır; Küme \"%1\", 2 numaralı eleman yalnızca "
                                "Word tipinde bir operand alır.")
                     .arg(words->cl_fGroupName()));
        QCOMPARE(rpm->cl_vDataType, QStringLiteral("Word"));
        // A type changed past the question (a stored project, another
        // road) leaves the members where they are: never dropped untold,
        // the build names them.
        cl_oManager->cl_fChangeOperandDataType(rpm, QStringLiteral("Integer"));
        QCOMPARE(words->cl_vMembers, QStringList({"Rpm", "Flow", "Rpm"}));
        // A deleted operand leaves its member's place empty.
        cl_oManager->cl_fDeleteOperand(QStringLiteral("Lamp"));
        QCOMPARE(cl_oGroups->cl_vPages.at(1)->cl_vMembers, QStringList({QString()}));

        // The tables catch up when the window is about to open: the kept
        // members stay in them, and only the operands of the group's type
        // are offered.
        QCOMPARE(words->cl_oGrid->cl_fRowCount(), 3);
        cl_oGroups->cl_fKumeOperandlarUpdate();
        QCOMPARE(words->cl_oGrid->cl_fRowCount(), 3);
        QCOMPARE(words->cl_vCandidates, QStringList({"Flow"}));
    }

    void groupNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("valid") << "Pumps"
                               << "";
        QTest::newRow("one character") << "P"
                                       << "Değişken boyu bir karakter olamaz!";
        QTest::newRow("keyword") << "switch"
                                 << "Değişken adı karakter hatası!";
        QTest::newRow("taken by another group") << "Kume1"
                                                << "Aynı isimli kümeden kullanılmış!";
    }

    void groupNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        makeTwoGroups();
        QSignalSpy renamed(cl_oGroups, &_cl_kume_widget::cl_sKumeAdDegisti);
        auto *tabs = cl_oGroups->findChild<QTabWidget *>();
        tabs->setCurrentIndex(0);
        _cl_kume_page *page = cl_oGroups->cl_vPages.at(0);
        auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        edit->setText(name);
        press(page, "pushButton_3");
        if (warning.isEmpty()) {
            QVERIFY(cl_vWarnings.isEmpty());
            QCOMPARE(page->cl_vName, name);
            QCOMPARE(tabs->tabText(0), name);
            QCOMPARE(renamed.size(), 1);
            QCOMPARE(renamed.first().at(0).toString(), QStringLiteral("Kume0"));
            QCOMPARE(renamed.first().at(1).toString(), name);
        } else {
            QCOMPARE(cl_vWarnings, QStringList{warning});
            QCOMPARE(page->cl_vName, QStringLiteral("Kume0"));
            // What was typed stays, marked with the reason, to be mended.
            QCOMPARE(edit->text(), name);
            QCOMPARE(_cl_refusedMark::cl_fReason(edit), warning);
            QCOMPARE(renamed.size(), 0);
            // A save while it stands names the group and the field.
            QCOMPARE(_cl_refusedMark::cl_fStanding({cl_oGroups}),
                     QStringList{QStringLiteral("\"Kume0\" kümesi, \"Küme adı\" alanı: ") + warning});
        }
    }

    // A stored name that the check refuses stays, with a warning.
    void loadedDuplicateNameStays()
    {
        makeTwoGroups();
        cl_oGroups->cl_vPages.at(1)->cl_vName = QStringLiteral("Kume0");
        const QByteArray block = save();
        _cl_kume_widget loaded(cl_oManager);
        QStringList warnings;
        connect(&loaded, &_cl_kume_widget::cl_sUyar, this,
                [&warnings](const QString &text) { warnings << text; });
        QDataStream in(block);
        QVERIFY(loaded.cl_fLoad(in));
        QCOMPARE(loaded.cl_vPages.at(1)->cl_vName, QStringLiteral("Kume0"));
        QCOMPARE(warnings, QStringList{QStringLiteral("Aynı isimli kümeden kullanılmış!")});
    }

    // Under a dark theme (light text on dark panels) a new group's page keeps
    // its light frame and shows its buttons' texts readable and whole, its
    // table within the window.
    void readableUnderADarkTheme()
    {
        cl_oGroups->setStyleSheet(QStringLiteral("QWidget { color: rgb(230, 230, 230); "
                                                 "background-color: rgb(51, 51, 56); }"));
        cl_oGroups->resize(500, 600);
        cl_oGroups->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oGroups));
        press(cl_oGroups, "pushButton");
        QCoreApplication::processEvents();
        QVERIFY(cl_oGroups->cl_vPages.first()->isVisible());
        LUMERA_VERIFY_LAYOUT(cl_oGroups, QStringLiteral("groups"));
    }

    // A user builds a group with the buttons, the name field and the table.
    void drivenByKeysAndMouse()
    {
        QSignalSpy watched(cl_oGroups, &_cl_kume_widget::cl_fOperandWatchEkle);
        QSignalSpy changed(cl_oGroups, &_cl_kume_widget::cl_sDegisiklikvar);
        cl_oGroups->resize(500, 600);
        cl_oGroups->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oGroups));
        press(cl_oGroups, "pushButton");
        _cl_kume_page *page = cl_oGroups->cl_vPages.first();

        auto *type = page->findChild<QComboBox *>(QStringLiteral("comboBox"));
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down); // Word
        QCOMPARE(page->cl_vCandidates, QStringList({"Speed", "Flow"}));
        press(page, "pushButton");
        press(page, "pushButton");
        QCOMPARE(page->cl_vMembers, QStringList({"Speed", "Flow"}));

        auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Pompalar_ve_vanalar")); // 15 characters fit
        QCOMPARE(edit->text(), QStringLiteral("Pompalar_ve_van"));
        // The letters past the fifteenth are said under the field, not lost
        // without a word.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(edit),
                     QStringLiteral("Bu alana en fazla 15 karakter girilebilir."));
        QCOMPARE(edit->text(), QStringLiteral("Pompalar_ve_van"));
        // The note lies over the button below the field; a click there
        // still presses it.
        auto *note = cl_oGroups->findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
        QPushButton *set = button(page, "pushButton_3");
        const QPoint setAt = set->mapTo(cl_oGroups, set->rect().center());
        QVERIFY(note && note->geometry().contains(setAt));
        QTest::mouseClick(cl_oGroups->windowHandle(), Qt::LeftButton, Qt::NoModifier, setAt);
        QCOMPARE(cl_oGroups->findChild<QTabWidget *>()->tabText(0), QStringLiteral("Pompalar_ve_van"));

        // The first member's operand typed over in its combo.
        QTableView *view = page->cl_oGrid->cl_oView;
        const QModelIndex index = view->model()->index(0, 1);
        view->setCurrentIndex(index);
        if (!view->indexWidget(index))
            view->edit(index);
        auto *combo = qobject_cast<QComboBox *>(view->indexWidget(index));
        QVERIFY(combo);
        combo->hidePopup();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Flow"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(page->cl_vMembers, QStringList({"Flow", "Flow"}));

        press(page, "pushButton_4");
        QCOMPARE(watched.size(), 2);
        QCOMPARE(watched.at(0).first().value<_cl_operandDataDeger *>()->cl_vName, QStringLiteral("Flow"));
        QVERIFY(changed.size() >= 5);
    }

    void aNameTheGroupCannotTakeIsSaid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping"); // the note as the keys go in
        QTest::addColumn<QString>("refusal");     // the note at Return
        QTest::newRow("no such operand") << "Flowx" << QString() << "\"Flowx\" adında tanımlı bir operand yok.";
        QTest::newRow("another type") << "Heat" << QString()
                                      << "Heat Real tipinde; bu kümenin elemanları Word tipinde.";
        QTest::newRow("longer than a name")
            << QString(31, QLatin1Char('a')) << "Bu alana en fazla 30 karakter girilebilir."
            << QStringLiteral("\"%1\" adında tanımlı bir operand yok.").arg(QString(30, QLatin1Char('a')));
    }

    // A Word group of Speed and Flow; the first member's cell opened with a
    // click, the list it opens closed, and a name typed over it, as the
    // keyboard gives keys to the cell's editor. What the group cannot take is said under the cell, a character
    // past a name's length at once (what was typed stays), a name at Return;
    // the member keeps its operand.
    void aNameTheGroupCannotTakeIsSaid()
    {
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, refusal);
        cl_oGroups->resize(500, 600);
        cl_oGroups->show();
        QVERIFY(QTest::qWaitForWindowExposed(cl_oGroups));
        QApplication::setActiveWindow(cl_oGroups);
        makeTwoGroups();
        _cl_kume_page *page = cl_oGroups->cl_vPages.first();
        cl_oGroups->findChild<QTabWidget *>()->setCurrentWidget(page);
        QCOMPARE(page->cl_vMembers, QStringList({"Speed", "Flow"}));

        QTableView *view = page->cl_oGrid->cl_oView;
        const QModelIndex index = view->model()->index(0, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        // A click on the current cell opens it once no double-click can follow.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QComboBox *>(view->indexWidget(index)),
                                 QApplication::doubleClickInterval() * 4);
        auto *combo = qobject_cast<QComboBox *>(view->indexWidget(index));
        // The cell's list opens by itself; the user closes it to type.
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        // The window system gives the window back its keyboard.
        QApplication::setActiveWindow(cl_oGroups);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(combo));
        combo->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        if (!whileTyping.isEmpty()) {
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), whileTyping);
            QCOMPARE(combo->lineEdit()->text(), typed.left(30));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), refusal);
        QCOMPARE(page->cl_vMembers, QStringList({"Speed", "Flow"}));
        QCOMPARE(index.data().toString(), QStringLiteral("Speed"));
        // What was typed stands in the cell again, to be mended; Escape
        // leaves it with the member it had.
        QTRY_VERIFY(qobject_cast<QComboBox *>(view->indexWidget(index)) &&
                    qobject_cast<QComboBox *>(view->indexWidget(index))->currentText() == typed.left(30));
        combo = qobject_cast<QComboBox *>(view->indexWidget(index));
        QVERIFY(!combo->view()->isVisible());
        QApplication::setActiveWindow(cl_oGroups);
        QTRY_VERIFY(QApplication::focusWidget() == combo || QApplication::focusWidget() == combo->lineEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!view->indexWidget(index));
        QCOMPARE(index.data().toString(), QStringLiteral("Speed"));
    }
};

LUMERA_TEST_MAIN(TestGroups)
#include "tst_groups.moc"
