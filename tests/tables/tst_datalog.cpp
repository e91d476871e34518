// The data-logging page: its project block written and read back byte for
// byte, the form and the table as a user works them, and blocks it must not
// read.

#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/logtab.h"
#include "tests/support/catalogue.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"
#include "tests/support/userhands.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <memory>

using namespace lumera;

class TestDataLog : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    _cl_operandManager *cl_oManager = nullptr;

    static QByteArray save(const _cl_logtab &page)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        page.cl_fSave(stream);
        return bytes;
    }

    // A text as the page's block writes it.
    static QByteArray streamed(const QString &text)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << text;
        return bytes;
    }

    static bool load(_cl_logtab &page, const QByteArray &bytes)
    {
        QDataStream stream(bytes);
        return page.cl_fLoad(stream);
    }

    static QStringList column(const _cl_logtab &page, int col)
    {
        QStringList texts;
        for (int row = 0; row < page.cl_oGrid->cl_fRowCount(); ++row)
            texts << page.cl_oGrid->cl_fCellText(col, row);
        return texts;
    }

    static QStringList entries(const _cl_logtab &page)
    {
        QStringList texts;
        for (const _cl_logEntry *entry : page.cl_oEntries)
            texts << entry->cl_vLabel + QLatin1Char('=') + entry->cl_vOperand;
        return texts;
    }

    static void fill(_cl_logtab &page, int count)
    {
        page.cl_vFileName = QStringLiteral("kayit");
        page.cl_vRecordType = QStringLiteral("Zamana göre");
        page.cl_vRecordCount = QStringLiteral("500");
        page.cl_vPeriod = QStringLiteral("30");
        for (int i = 0; i < count; ++i) {
            auto *entry = new _cl_logEntry;
            entry->cl_vLabel = QStringLiteral("SICAKLIK") + QString::number(i);
            entry->cl_vOperand = QStringLiteral("Temp") + QString::number(i % 3);
            page.cl_oEntries.append(entry);
        }
    }

    void select(_cl_logtab &page, int row)
    {
        page.cl_oGrid->cl_oView->setCurrentIndex(page.cl_oGrid->cl_oView->model()->index(row, 0));
    }

    QPushButton *button(_cl_logtab &page, const char *name)
    {
        return page.findChild<QPushButton *>(QLatin1String(name));
    }

    // The editor of a row's operand cell, opened as the view opens it.
    static QComboBox *openOperandCell(_cl_logtab &page, int row)
    {
        QTableView *view = page.cl_oGrid->cl_oView;
        const QModelIndex index = view->model()->index(row, 2);
        view->setCurrentIndex(index);
        if (!view->indexWidget(index))
            view->edit(index);
        return qobject_cast<QComboBox *>(view->indexWidget(index));
    }

    // Where the keyboard goes: an open list or completion popup first, as
    // the application delivers it.
    static QWidget *keyTarget()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

private slots:
    void init()
    {
        cl_oManager = new _cl_operandManager(cl_vSlots);
        for (const char *name : {"Temp0", "Temp1", "Temp2", "Pressure"})
            cl_oManager->cl_fGetOrCreateOperand(QLatin1String(name))->cl_vDataType = QStringLiteral("Word");
    }

    void cleanup() { delete cl_oManager; }

    // A page never filled writes four empty texts and no entries.
    void newPageBlock()
    {
        _cl_logtab page(cl_oManager);
        const QByteArray expected = QByteArray::fromHex("00000001"
                                                        "00000000"
                                                        "00000000"
                                                        "00000000"
                                                        "00000000"
                                                        "0000");
        QCOMPARE(save(page), expected);

        _cl_logtab loaded(cl_oManager);
        QVERIFY(load(loaded, expected));
        QCOMPARE(loaded.findChild<QSpinBox *>(QStringLiteral("spinBox"))->value(), 1);
        QCOMPARE(loaded.findChild<QSpinBox *>(QStringLiteral("spinBox_2"))->value(), 1);
        QCOMPARE(loaded.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentText(),
                 QStringLiteral("Tetiklemeli"));
        // Loading does not copy the form back: the block stays as it was.
        QCOMPARE(save(loaded), expected);
    }

    void saveLoadSaveIsIdentical_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
        // More than a signed 16-bit count holds: written signed, read unsigned.
        QTest::newRow("32800") << 32800;
    }

    void saveLoadSaveIsIdentical()
    {
        QFETCH(int, entries);
        _cl_logtab page(cl_oManager);
        fill(page, entries);
        const QByteArray first = save(page);

        _cl_logtab loaded(cl_oManager);
        QVERIFY(load(loaded, first));
        QCOMPARE(loaded.cl_oEntries.size(), entries);
        QCOMPARE(loaded.cl_vRecordType, QStringLiteral("Zamana göre"));
        QCOMPARE(loaded.cl_vPeriod, QStringLiteral("30"));
        QCOMPARE(save(loaded), first);

        // The count field itself: a qint16 after the four texts.
        QDataStream stream(first);
        qint32 version;
        QString texts[4];
        qint16 count;
        stream >> version >> texts[0] >> texts[1] >> texts[2] >> texts[3] >> count;
        QCOMPARE(count, qint16(entries));
        QCOMPARE(quint16(count), quint16(entries));
    }

    void refusedBlocks_data()
    {
        QTest::addColumn<QByteArray>("block");
        // A block of the given version with four empty texts and two
        // announced entries, of which only `pairs` follow.
        auto block = [](qint32 version, int pairs) {
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << version;
            for (int i = 0; i < 4; ++i)
                stream << QStringLiteral("");
            stream << qint16(2);
            for (int i = 0; i < pairs; ++i)
                stream << QStringLiteral("L") << QStringLiteral("Temp0");
            return bytes;
        };
        QTest::newRow("version 2") << block(2, 2);
        QTest::newRow("version 0") << block(0, 2);
        QTest::newRow("cut in the texts") << block(1, 0).left(11);
        QTest::newRow("cut in the entries") << block(1, 1);
        QTest::newRow("cut in a text") << block(1, 2).chopped(3);
    }

    void refusedBlocks()
    {
        QFETCH(QByteArray, block);
        _cl_logtab page(cl_oManager);
        fill(page, 2);
        const QByteArray before = save(page);
        QDataStream stream(block);
        QVERIFY(!page.cl_fLoad(stream));
        QVERIFY(stream.status() != QDataStream::Ok);
        QCOMPARE(save(page), before);
    }

    void rowsAndButtons()
    {
        _cl_logtab page(cl_oManager);
        fill(page, 3);
        QVERIFY(load(page, save(page)));
        // The rows are numbered from 1, read or added, as the build's
        // findings name them.
        QCOMPARE(column(page, 0), QStringList({"1", "2", "3"}));
        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        QCOMPARE(column(page, 0), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(page.cl_oEntries.size(), 4);

        // Up and down exchange labels and operands; the numbers stay.
        select(page, 1);
        QTest::mouseClick(button(page, "pushButton_3"), Qt::LeftButton);
        QCOMPARE(entries(page), QStringList({"SICAKLIK1=Temp1", "SICAKLIK0=Temp0", "SICAKLIK2=Temp2", "="}));
        QCOMPARE(column(page, 0), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(page.cl_oGrid->cl_fCurrentRow(), 0);
        QTest::mouseClick(button(page, "pushButton_3"), Qt::LeftButton); // first row: nothing
        QCOMPARE(entries(page).first(), QStringLiteral("SICAKLIK1=Temp1"));
        QTest::mouseClick(button(page, "pushButton_4"), Qt::LeftButton);
        QTest::mouseClick(button(page, "pushButton_4"), Qt::LeftButton);
        QCOMPARE(entries(page), QStringList({"SICAKLIK0=Temp0", "SICAKLIK2=Temp2", "SICAKLIK1=Temp1", "="}));
        QCOMPARE(page.cl_oGrid->cl_fCurrentRow(), 2);
        select(page, 3);
        QTest::mouseClick(button(page, "pushButton_4"), Qt::LeftButton); // last row: nothing
        QCOMPARE(page.cl_oGrid->cl_fCurrentRow(), 3);

        // Delete: the rows after it move up a place, and so do their numbers.
        select(page, 1);
        QTest::mouseClick(button(page, "pushButton_2"), Qt::LeftButton);
        QCOMPARE(entries(page), QStringList({"SICAKLIK0=Temp0", "SICAKLIK1=Temp1", "="}));
        QCOMPARE(column(page, 0), QStringList({"1", "2", "3"}));
    }

    void cellChecks()
    {
        _cl_logtab page(cl_oManager);
        QSignalSpy messages(&page, &_cl_logtab::cl_fuyar);
        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        page.cl_oGrid->cl_fcellValidate(1, 0, QStringLiteral("basınç"), QString());
        QCOMPARE(page.cl_oEntries.first()->cl_vLabel, QStringLiteral("BASINÇ"));
        page.cl_oGrid->cl_oView->cl_vAccepted = true;
        page.cl_oGrid->cl_fcellValidate(2, 0, QStringLiteral("Nothing"), QString());
        QVERIFY(!page.cl_oGrid->cl_oView->cl_vAccepted);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Operand önceden tanımlanmış olmalıdır!"));
        QCOMPARE(messages.first().at(1).toInt(), 1);
        QCOMPARE(page.cl_oEntries.first()->cl_vOperand, QString());
    }

    // Entries name their operands as text: a renamed operand stays logged
    // under its new name, row and offered list included; a deleted one
    // leaves its entry in place, empty, until an operand of its name and
    // type is declared again (a module of the same model added back).
    void entriesFollowRenames()
    {
        _cl_logtab page(cl_oManager);
        fill(page, 3);
        QVERIFY(load(page, save(page)));
        cl_oManager->cl_fRenameOperand(cl_oManager->cl_fFindOperand(QStringLiteral("Temp1")),
                                       QStringLiteral("Sicaklik"));
        QCOMPARE(entries(page), QStringList({"SICAKLIK0=Temp0", "SICAKLIK1=Sicaklik", "SICAKLIK2=Temp2"}));
        QCOMPARE(column(page, 2), QStringList({"Temp0", "Sicaklik", "Temp2"}));

        // The operand cell offers the new name.
        QComboBox *combo = openOperandCell(page, 0);
        QVERIFY(combo);
        QVERIFY(combo->findText(QStringLiteral("Sicaklik")) >= 0);
        QCOMPARE(combo->findText(QStringLiteral("Temp1")), -1);

        cl_oManager->cl_fDeleteOperand(QStringLiteral("Temp2"));
        QCOMPARE(entries(page).last(), QStringLiteral("SICAKLIK2="));
        QCOMPARE(column(page, 2).last(), QString());
        cl_oManager->cl_fGetOrCreateOperand(QStringLiteral("Temp2"))->cl_vDataType = QStringLiteral("Word");
        emit cl_oManager->cl_sOperandsDeclared();
        QCOMPARE(entries(page).last(), QStringLiteral("SICAKLIK2=Temp2"));
        QCOMPARE(column(page, 2).last(), QStringLiteral("Temp2"));
    }

    void fileNameTypedAfterAClickAnywhere_data()
    {
        QTest::addColumn<QString>("entered"); // in the field before the click
        QTest::addColumn<double>("at");       // where the click lands, as a share of the width
        QTest::newRow("empty, middle") << QString() << 0.5;
        QTest::newRow("empty, right end") << QString() << 0.95;
        QTest::newRow("two letters, middle") << QStringLiteral("AB") << 0.5;
    }

    // "Dosya adı" has an input mask: a click into its blanks puts the caret
    // right after what is entered, so the letters typed land there.
    void fileNameTypedAfterAClickAnywhere()
    {
        QFETCH(QString, entered);
        QFETCH(double, at);
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *fileName = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        fileName->setText(entered);
        const QPoint point(int(fileName->width() * at), fileName->height() / 2);
        QTest::mouseClick(fileName, Qt::LeftButton, Qt::NoModifier, point);
        QVERIFY(fileName->hasFocus());
        QCOMPARE(fileName->cursorPosition(), entered.size());
        QTest::keyClicks(fileName, QStringLiteral("KAYIT"));
        QCOMPARE(fileName->text(), entered + QStringLiteral("KAYIT"));
        QTest::keyClick(fileName, Qt::Key_Return);
        QCOMPARE(page.cl_vFileName, entered + QStringLiteral("KAYIT"));
        // A click into the letters themselves still puts the caret there.
        QTest::mouseClick(fileName, Qt::LeftButton, Qt::NoModifier, QPoint(3, fileName->height() / 2));
        QCOMPARE(fileName->cursorPosition(), 0);
    }

    void aCharacterTheFileNameRefusesIsSaid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("tip");
        QTest::newRow("a digit") << "kayit1"
                                 << "kayit"
                                 << "\"1\" bu alana girilemez: yalnız harf girilebilir.";
        QTest::newRow("a dot") << "kayit."
                               << "kayit"
                               << "\".\" bu alana girilemez: yalnız harf girilebilir.";
        QTest::newRow("a twelfth letter") << "ABCDEFGHIJKL"
                                          << "ABCDEFGHIJK"
                                          << "Bu alana en fazla 11 karakter girilebilir.";
    }

    // "Dosya adı" takes up to eleven letters: a character it refuses is
    // said in a note under the field as it is typed, the letters typed stay,
    // and a letter it takes then ends the note.
    void aCharacterTheFileNameRefusesIsSaid()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, tip);
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *fileName = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QTest::mouseClick(fileName, Qt::LeftButton, Qt::NoModifier, QPoint(3, fileName->height() / 2));
        QVERIFY(fileName->hasFocus());
        // Each character as a keyboard gives it: its text, with the key code
        // of a letter where there is one. Nothing is said while it is taken.
        for (int i = 0; i < typed.size(); ++i) {
            const QChar c = typed.at(i);
            if (i == typed.size() - 1) {
                QCoreApplication::processEvents();
                QCOMPARE(_cl_refusalNote::cl_fShown(fileName), QString());
            }
            QTest::sendKeyEvent(QTest::Click, fileName,
                                c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        }
        QCOMPARE(fileName->text(), kept);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(fileName), tip);
        // Under the field, where the user looks, and the field keeps the keys.
        const auto *note = page.findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
        QVERIFY(note);
        QVERIFY(note->geometry().top() >= fileName->mapTo(&page, QPoint(0, fileName->height())).y());
        QVERIFY(fileName->hasFocus());
        QCOMPARE(fileName->text(), kept);
        if (kept.size() < 11) {
            QTest::keyClick(fileName, Qt::Key_A);
            QCOMPARE(fileName->text(), kept + QLatin1Char('a'));
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(fileName), QString());
        }
        QTest::keyClick(fileName, Qt::Key_Return);
        QCOMPARE(page.cl_vFileName, fileName->text());
    }

    // The operand cell's list opens a moment after the cell's editor; a name
    // typed before it does is what the cell stores: the list stays shut over
    // it, and opened, it stands on that name.
    void typedOperandIsWhatTheCellStores()
    {
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        QComboBox *combo = openOperandCell(page, 0);
        QVERIFY(combo);
        QTableView *view = page.cl_oGrid->cl_oView;
        const QModelIndex index = view->model()->index(0, 2);
        QVERIFY(combo->findText(QStringLiteral("Pressure")) > 0); // not the first item
        QPointer<QComboBox> editing(combo);
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Pressure"));
        QCoreApplication::processEvents();
        QVERIFY(editing);
        QCOMPARE(combo->currentText(), QStringLiteral("Pressure"));
        QVERIFY(!combo->view()->isVisible());
        // Opened now, the list stands on the name typed, not on its first row.
        QStyleOptionComboBox look;
        look.initFrom(combo);
        look.editable = true;
        const QRect arrow =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &look, QStyle::SC_ComboBoxArrow, combo);
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, arrow.center());
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->view()->currentIndex().data().toString(), QStringLiteral("Pressure"));
        // Return picks that row; Return once more ends the edit.
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        QTRY_VERIFY(!editing || !combo->view()->isVisible());
        if (editing)
            QTest::keyClick(combo, Qt::Key_Return);
        QTRY_VERIFY(!view->indexWidget(index));
        QCOMPARE(page.cl_oEntries.first()->cl_vOperand, QStringLiteral("Pressure"));
        QCOMPARE(page.cl_oGrid->cl_fCellText(2, 0), QStringLiteral("Pressure"));
    }

    // A label typed into its cell as a user types it (the cell clicked, F2,
    // the text, Return): taken in capitals, shown as kept and nothing said;
    // or, when the record file's header line could not carry it, refused
    // under the cell with the reason, the entry keeping its label and the
    // cell's editor opening again with what was typed.
    void aTypedLabelIsTakenOrRefusedWhereTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // empty: refused
        const QStringList kept{QString(), QStringLiteral("C:\\PUMP\\ON"), QStringLiteral("IT'S ON"),
                               QString(), QString()};
        const QList<test::TypedTextCase> cases = test::typedTextCases();
        QCOMPARE(cases.size(), kept.size());
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << cases.at(i).text << kept.at(i);
    }

    void aTypedLabelIsTakenOrRefusedWhereTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        QTableView *view = page.cl_oGrid->cl_oView;
        const QModelIndex cell = view->model()->index(0, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTest::keyClick(view, Qt::Key_F2);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        test::typeText(line, typed);
        QCOMPARE(line->text(), typed);
        const QPointer<QWidget> refusedEditor(line);
        QTest::keyClick(line, Qt::Key_Return);
        if (kept.isEmpty()) {
            QTRY_COMPARE(
                _cl_refusalNote::cl_fShown(&page),
                QStringLiteral("Etiket kayıt dosyasının başlık satırına yazılır; içinde ';', '\"' ya da "
                               "satır sonu bulunamaz."));
            QCOMPARE(page.cl_oEntries.first()->cl_vLabel, QString());
            QCOMPARE(page.cl_oGrid->cl_fCellText(1, 0), QString());
            QTRY_VERIFY(test::anotherEditorIn(view, cell, refusedEditor));
            line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
            QVERIFY(line);
            QCOMPARE(line->text(), typed);
        } else {
            QTRY_VERIFY(!view->indexWidget(cell));
            QCOMPARE(page.cl_oEntries.first()->cl_vLabel, kept);
            QCOMPARE(page.cl_oGrid->cl_fCellText(1, 0), kept);
            QCOMPARE(_cl_refusalNote::cl_fShown(&page), QString());
        }
    }

    // The controller keeps a label's first 63 bytes of UTF-8: a label that
    // takes more, as it is kept (in capitals), is refused under the cell
    // with its count, the entry keeping its label; one that fits is kept
    // whole. A dotless ı takes two bytes typed and one in capitals.
    void aLabelOverItsBytesIsRefusedWhereTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("bytes"); // as kept
        const QChar sh(0x015E);         // Ş, two bytes
        QTest::newRow("63 letters") << QString(63, QLatin1Char('a')) << 63;
        QTest::newRow("64 letters") << QString(64, QLatin1Char('a')) << 64;
        QTest::newRow("31 Ş and a letter") << QString(31, sh) + QLatin1Char('a') << 63;
        QTest::newRow("32 Ş") << QString(32, sh) << 64;
        QTest::newRow("40 dotless ı") << QString(40, QChar(0x0131)) << 40;
    }

    void aLabelOverItsBytesIsRefusedWhereTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, bytes);
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        page.cl_oEntries.first()->cl_vLabel = QStringLiteral("BASINC");
        page.cl_oGrid->cl_fSetCellText(1, 0, QStringLiteral("BASINC"), true);
        QTableView *view = page.cl_oGrid->cl_oView;
        const QModelIndex cell = view->model()->index(0, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTest::keyClick(view, Qt::Key_F2);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        line->selectAll();
        // Key by key, the letters a Turkish keyboard gives included.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(line->text(), typed);
        const QPointer<QWidget> refusedEditor(line);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(typed.toUpper().toUtf8().size(), bytes);
        if (bytes > _cl_logtab::cl_cLabelBytes) {
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(&page),
                         QStringLiteral("Etiket en fazla 63 bayt olabilir (%1 bayt).").arg(bytes));
            QCOMPARE(page.cl_oEntries.first()->cl_vLabel, QStringLiteral("BASINC"));
            QTRY_VERIFY(test::anotherEditorIn(view, cell, refusedEditor));
            line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
            QVERIFY(line);
            QCOMPARE(line->text(), typed);
        } else {
            QTRY_VERIFY(!view->indexWidget(cell));
            QCOMPARE(page.cl_oEntries.first()->cl_vLabel, typed.toUpper());
            QCOMPARE(page.cl_oGrid->cl_fCellText(1, 0), typed.toUpper());
            QCOMPARE(_cl_refusalNote::cl_fShown(&page), QString());
        }
    }

    // The entry's operand cell offers the operands of the types the
    // controller logs, and refuses another typed by name: the controller
    // has no format to log it by.
    void anOperandOfAnotherTypeIsRefusedWhereTyped()
    {
        cl_oManager->cl_fGetOrCreateOperand(QStringLiteral("Sayac"))->cl_vDataType = QStringLiteral("Byte");
        cl_oManager->cl_fRefreshCompleter();
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        QComboBox *combo = openOperandCell(page, 0);
        QVERIFY(combo);
        QCOMPARE(combo->findText(QStringLiteral("Sayac")), -1);
        QVERIFY(combo->findText(QStringLiteral("Pressure")) >= 0);
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Sayac"));
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        QTRY_COMPARE(
            _cl_refusalNote::cl_fShown(&page),
            QStringLiteral("Sayac Byte tipinde; burası yalnızca Bit, Word, Double word, Integer, Real "
                           "tipinde bir operand alır."));
        QCOMPARE(page.cl_oEntries.first()->cl_vOperand, QString());
    }

    // A user fills the form and the table with the keyboard and the mouse.
    void drivenByKeysAndMouse()
    {
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        auto *fileName = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        fileName->setFocus();
        fileName->home(false);
        QTest::keyClicks(fileName, QStringLiteral("log7x"));
        QTest::keyClick(fileName, Qt::Key_Return);
        QCOMPARE(page.cl_vFileName, QStringLiteral("logx")); // letters only
        auto *period = page.findChild<QSpinBox *>(QStringLiteral("spinBox"));
        period->setFocus();
        period->selectAll();
        QTest::keyClicks(period, QStringLiteral("25"));
        QTest::keyClick(period, Qt::Key_Return);
        QCOMPARE(page.cl_vPeriod, QStringLiteral("25"));
        QCOMPARE(page.cl_vRecordCount, QStringLiteral("1"));
        auto *type = page.findChild<QComboBox *>(QStringLiteral("comboBox"));
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(page.cl_vRecordType, QStringLiteral("Zamana göre"));

        QTest::mouseClick(button(page, "pushButton"), Qt::LeftButton);
        QTableView *view = page.cl_oGrid->cl_oView;
        QModelIndex index = view->model()->index(0, 1);
        view->setCurrentIndex(index);
        if (!view->indexWidget(index))
            view->edit(index);
        auto *label = qobject_cast<QLineEdit *>(view->indexWidget(index));
        QVERIFY(label);
        QTest::keyClicks(label, QStringLiteral("hiz"));
        QTest::keyClick(label, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(page.cl_oEntries.first()->cl_vLabel, QStringLiteral("HIZ"));
        // The cell shows the label as it is kept.
        QCOMPARE(page.cl_oGrid->cl_fCellText(1, 0), QStringLiteral("HIZ"));

        index = view->model()->index(0, 2);
        view->setCurrentIndex(index);
        if (!view->indexWidget(index))
            view->edit(index);
        auto *combo = qobject_cast<QComboBox *>(view->indexWidget(index));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4); // the operands declared when the row was made
        combo->hidePopup();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Pressure"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(page.cl_oEntries.first()->cl_vOperand, QStringLiteral("Pressure"));

        page.cl_fUpdateRows();
        QCOMPARE(page.cl_oGrid->cl_fCellText(1, 0), QStringLiteral("HIZ"));
        QCOMPARE(fileName->text(), QStringLiteral("logx"));
    }

    // The record type is kept by its key whatever language the page shows:
    // picked on an English page it is saved as on a Turkish one, and a page
    // saved by an earlier version in the words then shown reads as the same
    // kind in either language.
    void recordTypeKeptByItsKey_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("saved"); // the words an earlier version saved
        QTest::addColumn<QString>("shown");
        QTest::newRow("English shown, saved in English") << true << "Periodic"
                                                         << "Periodic";
        QTest::newRow("English shown, saved in Turkish") << true << "Zamana göre"
                                                         << "Periodic";
        QTest::newRow("Turkish shown, saved in English") << false << "Periodic"
                                                         << "Zamana göre";
    }

    void recordTypeKeptByItsKey()
    {
        QFETCH(bool, english);
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        std::unique_ptr<test::EnglishInstalled> catalogue;
        if (english) {
            catalogue = std::make_unique<test::EnglishInstalled>();
            QVERIFY(catalogue->isLoaded());
        }
        // The user picks the second kind with the keys.
        {
            _cl_logtab page(cl_oManager);
            page.resize(500, 600);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            auto *type = page.findChild<QComboBox *>(QStringLiteral("comboBox"));
            type->setFocus();
            QTest::keyClick(type, Qt::Key_Down);
            QCOMPARE(type->currentText(), shown);
            QCOMPARE(page.cl_vRecordType, QStringLiteral("Zamana göre"));
            QVERIFY(save(page).contains(streamed(QStringLiteral("Zamana göre"))));
        }
        // A page saved in the words of a language.
        QByteArray block;
        {
            QDataStream stream(&block, QIODevice::WriteOnly);
            stream << qint32(1) << QStringLiteral("logx") << saved << QStringLiteral("10") << QStringLiteral("5")
                   << quint16(0);
        }
        _cl_logtab loaded(cl_oManager);
        QVERIFY(load(loaded, block));
        QCOMPARE(loaded.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentText(), shown);
        QCOMPARE(_cl_logtab::cl_fRecordKind(loaded.cl_vRecordType), int(_cl_logtab::cl_ePeriodic));
        QVERIFY(save(loaded).contains(streamed(QStringLiteral("Zamana göre"))));
    }

    // The number of records a log file keeps is followed by its unit, one
    // record or many, as the user types it and as a page read back shows it.
    void recordCountNamesItsUnit_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("many");
        QTest::newRow("English") << true << "1 record"
                                 << "25 records";
        QTest::newRow("Turkish") << false << "1 Adet"
                                 << "25 Adet";
    }

    void recordCountNamesItsUnit()
    {
        QFETCH(bool, english);
        QFETCH(QString, one);
        QFETCH(QString, many);
        std::unique_ptr<test::EnglishInstalled> catalogue;
        if (english) {
            catalogue = std::make_unique<test::EnglishInstalled>();
            QVERIFY(catalogue->isLoaded());
        }
        _cl_logtab page(cl_oManager);
        page.resize(500, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *count = page.findChild<QSpinBox *>(QStringLiteral("spinBox_2"));
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("1"));
        QTRY_COMPARE(count->text(), one);
        QCOMPARE(page.cl_vRecordCount, QStringLiteral("1"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("25"));
        QTRY_COMPARE(count->text(), many);
        QCOMPARE(page.cl_vRecordCount, QStringLiteral("25"));
        // Back to one with the arrow keys, as a user steps it down.
        for (int i = 0; i < 24; ++i)
            QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(count->text(), one);
        // A page read back with many records shows the unit for many.
        QByteArray block;
        {
            QDataStream stream(&block, QIODevice::WriteOnly);
            stream << qint32(1) << QStringLiteral("logx") << QStringLiteral("Zamana göre")
                   << QStringLiteral("25") << QStringLiteral("10") << quint16(0);
        }
        _cl_logtab loaded(cl_oManager);
        QVERIFY(load(loaded, block));
        QCOMPARE(loaded.findChild<QSpinBox *>(QStringLiteral("spinBox_2"))->text(), many);
    }
};

LUMERA_TEST_MAIN(TestDataLog)
#include "tst_datalog.moc"
