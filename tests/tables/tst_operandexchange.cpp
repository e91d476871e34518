// Operand data files and workbooks written and read through the operand
// table page's buttons, with openpyxl as the independent reader and writer of
// workbooks, and the numbered copies of the "Çoğalt" button.

#include "core/boundedfile.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "core/savefiledialog.h"
#include "platform/filenamelength.h"
#include "platform/safesavefile.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/operandexchange.h"
#include "tables/oprtablowidget.h"
#include "tables/workbook/workbook.h"
#include "tests/app/savedialoguser.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"
#include "tests/tables/xlsxpeer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

using namespace lumera;

namespace {

// One project: its operand manager and its operand table page, with the
// page's questions answered by the test.
struct Project
{
    Project()
    {
        manager = new _cl_operandManager(slotArray);
        page = new _cl_OprTabloWidget(manager);
        QObject::connect(page, &_cl_OprTabloWidget::cl_sUyarMesaj,
                         [this](const QString &text, int kind) { messages << qMakePair(text, kind); });
        QObject::connect(page, &_cl_OprTabloWidget::cl_sErrorListeyeEkle,
                         [this](const QString &text) { errors << text; });
        QObject::connect(page, &_cl_OprTabloWidget::cl_sClearFindList, [this] { errors.clear(); });
        page->cl_fAskSavePath = [this] { return path; };
        page->cl_fAskOpenPath = [this](QString *selected) {
            *selected = filter;
            return path;
        };
        page->cl_fAskCopyCount = [this](int *count) {
            *count = copies;
            return copies > 0;
        };
        page->cl_fSetCpuType(0);
        page->cl_fUpdateCells();
    }
    ~Project()
    {
        delete page;
        delete manager;
    }

    _cl_operandDataDeger *declare(const QString &name, const QString &type, const QString &powerOn = "0")
    {
        _cl_operandDataDeger *operand = manager->cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vPowerOnValue = powerOn;
        return operand;
    }

    void press(const char *button)
    {
        QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().first; }

    QStringList names() const
    {
        QStringList list;
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
            if (manager->cl_vSlots[slot])
                list << manager->cl_vSlots[slot]->cl_vName;
        return list;
    }

    _cl_operandDataDeger *slotArray[cl_vOperandSlotCount];
    _cl_operandManager *manager;
    _cl_OprTabloWidget *page;
    QString path;
    QString filter;
    int copies = 0;
    QList<QPair<QString, int>> messages;
    QStringList errors;
};

// The messages that end a read, with the counts the user can check.
QString fine(int read, int taken, const char *unit = "satır")
{
    return QStringLiteral("Operandlar başarı ile dosyadan alındı. (%1 %2 okundu, %3 alındı, %4 alınmadı)")
        .arg(read)
        .arg(QString::fromUtf8(unit))
        .arg(taken)
        .arg(read - taken);
}

QString failed(int read, int taken, const char *unit = "satır")
{
    return QStringLiteral("Bazı operandlar alınamadı, hata listesini kontrol ediniz! (%1 %2 okundu, %3 alındı, "
                          "%4 alınmadı)")
        .arg(read)
        .arg(QString::fromUtf8(unit))
        .arg(taken)
        .arg(read - taken);
}

// A project with operands of every kind the files treat apart.
void fillProject(Project &p)
{
    _cl_operandDataDeger *motor =
        p.declare(QStringLiteral("Motor1"), QStringLiteral("Word"), QStringLiteral("300"));
    motor->cl_vDescription = QStringLiteral("Ana motor hızı");
    motor->cl_vModbusAddress = p.manager->cl_fFirstFreeModbusAddress(motor);
    _cl_operandDataDeger *level =
        p.declare(QStringLiteral("Level"), QStringLiteral("Real"), QStringLiteral("2.5"));
    level->cl_vModbusAddress = p.manager->cl_fFirstFreeModbusAddress(level);
    _cl_operandDataDeger *kept =
        p.declare(QStringLiteral("Counter"), QStringLiteral("Double word"), QString());
    kept->cl_vRetentive = true;
    p.declare(QStringLiteral("Flags"), QStringLiteral("Byte"), QStringLiteral("7"))->cl_vIsArray = true;
    _cl_operandDataDeger *input = p.declare(QStringLiteral("Start"), QStringLiteral("Bit"));
    input->cl_vFixed = true;
    input->cl_vSystemName = QStringLiteral("mem->IP[0]");
    input->cl_vDescription = QStringLiteral("I0.0");
    _cl_operandDataDeger *local = p.declare(QStringLiteral("Arg"), QStringLiteral("Integer"));
    local->cl_vOwner = QStringLiteral("Sub1");
    p.declare(QStringLiteral("Secret"), QStringLiteral("Word"))->cl_vHidden = true;
    p.declare(QStringLiteral("12"), QStringLiteral("Sbt"));
    p.manager->cl_fSyncModbusNameList();
}

} // namespace

class TestOperandExchange : public QObject
{
    Q_OBJECT

    QTemporaryDir cl_vDir;

    QString file(const QString &name) const { return cl_vDir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(cl_vDir.isValid()); }

    // A file that cannot be written is named by the whole path it tried,
    // with the system's reason; here a path under a regular file, which
    // fails for every user, root too. No workbook is written beside a file
    // that was not, and nothing covers the file's failure. A workbook that
    // cannot be written beside a file that was is told with the file.
    void aFileNotWrittenNamesItsPathAndReason()
    {
        QFile notes(file(QStringLiteral("notlar.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        Project source;
        fillProject(source);
        source.path = notes.fileName() + QStringLiteral("/ops.zdq");
        source.press("pushButton_5");
        const QString reason = QStringLiteral(" (Yolun bir parçası klasör değil)");
        QCOMPARE(source.messages, (QList<QPair<QString, int>>{{QStringLiteral("Dosya oluşturulamadı! ") +
                                                                   QDir::toNativeSeparators(source.path) + reason,
                                                               1}}));

        source.messages.clear();
        source.path = file(QStringLiteral("kitapsiz.zdq"));
        QVERIFY(QDir().mkpath(source.path + QStringLiteral(".xlsx/engel")));
        source.press("pushButton_5");
        QCOMPARE(source.messages.size(), 1);
        const QStringList told = source.messages.first().first.split(QLatin1Char('\n'));
        QCOMPARE(source.messages.first().second, 1);
        QCOMPARE(told.value(0), QStringLiteral("Operandlar dosyaya yazıldı: ") + QDir::toNativeSeparators(source.path));
        QVERIFY2(told.value(1).startsWith(QStringLiteral("Dosya yazılamadı: ") +
                                          QDir::toNativeSeparators(source.path + QStringLiteral(".xlsx"))),
                 qPrintable(told.join('|')));
        QVERIFY(QFileInfo(source.path).isFile());
    }

    // A name too long for the temporary a file and its workbook are written
    // through: typed into the real chooser it is refused there, naming the
    // longest name the file may have in its folder (its workbook's
    // temporary is the longest of what is written), and the chooser stays
    // open; named by a chooser that asks nothing, the write refuses it the
    // same way. Nothing is written either way.
    void aNameTooLongIsRefusedNamingTheLimit()
    {
        const QString folder = cl_vDir.path();
        const int longest = FileNameLength::cl_fLongest(folder);
        const QString name = QString(240 - 4, QLatin1Char('o')) + QStringLiteral(".zdq");
        const QString path = file(name);
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // The real chooser of "Dosyaya Yaz".
        {
            _cl_operandDataDeger *operandSlots[cl_vOperandSlotCount];
            _cl_operandManager manager(operandSlots);
            _cl_OprTabloWidget page(&manager);
            QStringList told;
            QObject::connect(&page, &_cl_OprTabloWidget::cl_sUyarMesaj,
                             [&told](const QString &text, int) { told << text; });
            test::SaveDialogUser user(path, QMessageBox::Ok);
            QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pushButton_5")), Qt::LeftButton);
            QVERIFY(user.cl_vSeen);
            const QString refusal = _cl_saveFileDialog::cl_fLengthRefusal(path, {QStringLiteral(".xlsx")});
            QCOMPARE(user.cl_vQuestions, QStringList{refusal});
            QVERIFY2(
                refusal.contains(QStringLiteral("en çok %1 bayt olabilir, bu ad 240 bayt").arg(longest - 23)),
                qPrintable(refusal));
            QVERIFY(user.cl_vStayedOpen);
            QCOMPARE(told, QStringList());
        }
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

        // A chooser that asks nothing names it.
        Project source;
        fillProject(source);
        source.path = path;
        source.press("pushButton_5");
        QCOMPARE(source.messages.size(), 1);
        QCOMPARE(source.messages.first(), qMakePair(QStringLiteral("Dosya oluşturulamadı! %1 (%2)")
                                                        .arg(path, SafeSaveFile::cl_fNameRefusal(path)),
                                                    1));
        QVERIFY(source.messages.first().first.contains(
            QStringLiteral("en çok %1 bayt olabilir, bu ad 240 bayt").arg(longest - 18)));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void dataFileIntoAnEmptyProject()
    {
        Project source;
        fillProject(source);
        source.path = file(QStringLiteral("ops.zdq"));
        source.press("pushButton_5");
        QCOMPARE(source.messages.first(), qMakePair(QStringLiteral("Operandlar dosyaya yazıldı: ") +
                                                        QDir::toNativeSeparators(source.path),
                                                    0));
        QVERIFY(QFileInfo::exists(source.path + QStringLiteral(".xlsx")));

        Project target;
        target.path = source.path;
        target.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        target.press("pushButton_6");
        QCOMPARE(target.lastMessage(), fine(4, 4, "kayıt"));
        // User operands only: no system operand, parameter, hidden record or constant.
        QCOMPARE(target.names(), QStringList({"Motor1", "Level", "Counter", "Flags"}));
        for (const QString &name : target.names()) {
            const _cl_operandDataDeger *made = target.manager->cl_fFindOperand(name);
            const _cl_operandDataDeger *original = source.manager->cl_fFindOperand(name);
            QCOMPARE(made->cl_vDataType, original->cl_vDataType);
            QCOMPARE(made->cl_vDescription, original->cl_vDescription);
            QCOMPARE(made->cl_vPowerOnValue, original->cl_vPowerOnValue);
            QCOMPARE(made->cl_vRetentive, original->cl_vRetentive);
            QCOMPARE(made->cl_vIsArray, original->cl_vIsArray);
            // Addresses stay with the project that wrote the file.
            QCOMPARE(made->cl_vModbusAddress, -1);
        }
        QVERIFY(source.manager->cl_fFindOperand(QStringLiteral("Motor1"))->cl_vModbusAddress != -1);
        QVERIFY(target.manager->cl_vRetentiveNames.contains(QStringLiteral("Counter")));
        QCOMPARE(target.page->cl_oGrid->cl_fRowCount(), 4);

        // Into the project that wrote it: nothing new.
        source.filter = target.filter;
        source.press("pushButton_6");
        QCOMPARE(source.lastMessage(), QStringLiteral("Aynı isimli operandlar var. Farklı olanlar dosyadan alındı "
                                                      "(4 kayıt okundu, 0 alındı, 4 alınmadı)"));
        QCOMPARE(source.names().size(), 8);
    }

    // A description typed into the page's "Açıklama" cell as a user types
    // it: F2 on the cell, the text, Return. It is taken as typed, quotes,
    // backslashes and a pasted line break included, with nothing said; the
    // data file and the workbook the page writes give it whole to another
    // project's page.
    void aTypedDescriptionIsTakenAndTravelsWhole_data() { test::addTypedTextRows(); }
    void aTypedDescriptionIsTakenAndTravelsWhole()
    {
        QFETCH(QString, typed);
        Project source;
        source.declare(QStringLiteral("Motor1"), QStringLiteral("Word"), QStringLiteral("300"))
            ->cl_vDescription = QStringLiteral("Ana motor");
        source.page->cl_fUpdateCells();
        source.page->resize(1400, 600);
        source.page->show();
        QVERIFY(QTest::qWaitForWindowExposed(source.page));
        QApplication::setActiveWindow(source.page);
        QTableView *view = source.page->cl_oGrid->cl_oView;
        const QModelIndex cell = view->model()->index(0, 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        // The click opened the cell; Escape closes it, and F2 opens it again.
        QTRY_VERIFY(view->indexWidget(cell));
        QTest::keyClick(view->indexWidget(cell), Qt::Key_Escape);
        QTRY_VERIFY(!view->indexWidget(cell));
        QCOMPARE(view->currentIndex(), cell);
        QTest::keyClick(view, Qt::Key_F2);
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QCOMPARE(line->text(), QStringLiteral("Ana motor"));
        test::typeText(line, typed);
        QCOMPARE(line->text(), typed);
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_VERIFY(!view->indexWidget(cell));

        QCOMPARE(source.page->cl_oGrid->cl_fCellText(2, 0), typed);
        QCOMPARE(source.manager->cl_fFindOperand(QStringLiteral("Motor1"))->cl_vDescription, typed);
        QCOMPARE(_cl_refusalNote::cl_fShown(view), QString());
        QVERIFY(source.messages.isEmpty());

        source.path = file(QStringLiteral("typed_%1.zdq").arg(QTest::currentDataTag()).replace(' ', '_'));
        source.press("pushButton_5");
        QCOMPARE(source.lastMessage(),
                 QStringLiteral("Operandlar dosyaya yazıldı: ") + QDir::toNativeSeparators(source.path));
        // The workbook as a reader nobody here wrote sees it: the text beside
        // the name.
        bool ok = false;
        const QJsonObject cells =
            test::readWorkbook(source.path + _cl_OprTabloWidget::cl_fWorkbookCompanion(), &ok)
                .value(QStringLiteral("cells"))
                .toObject();
        QVERIFY2(ok, qPrintable(test::lastError()));
        QString nameCell;
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
            if (it.value().toArray().at(1).toString() == QLatin1String("Motor1"))
                nameCell = it.key();
        QVERIFY(nameCell.startsWith(QLatin1Char('A')));
        QCOMPARE(cells.value(QLatin1Char('B') + nameCell.mid(1)).toArray().at(1).toString(), typed);
        for (const QString &filter :
             {_cl_OprTabloWidget::cl_fDataFileFilter(), _cl_OprTabloWidget::cl_fWorkbookFilter()}) {
            Project target;
            target.filter = filter;
            target.path = source.path + (filter == _cl_OprTabloWidget::cl_fWorkbookFilter()
                                             ? _cl_OprTabloWidget::cl_fWorkbookCompanion()
                                             : QString());
            target.press("pushButton_6");
            QVERIFY2(target.errors.isEmpty(), qPrintable(target.errors.join('\n')));
            const _cl_operandDataDeger *read = target.manager->cl_fFindOperand(QStringLiteral("Motor1"));
            QVERIFY2(read, qPrintable(target.lastMessage()));
            QCOMPARE(read->cl_vDescription, typed);
            QCOMPARE(target.page->cl_oGrid->cl_fCellText(2, 0), typed);
        }
    }

    // A data file of an earlier version may hold a power-on value with
    // leading zeros: it comes in as the decimal number it shows.
    // A power-on value of a data file is read as every door reads a number:
    // a whole number with leading zeros is the decimal one it shows (the
    // file cannot be asked), "0x10" the 16 it names, kept so; a text the
    // reading refuses leaves the row out with the reason in the list.
    void dataFileReadsItsNumbersAsEveryDoor_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept"); // empty: the row is left out
        QTest::addColumn<QString>("error");
        QTest::newRow("leading zeros") << "-010"
                                       << "-10"
                                       << "";
        QTest::newRow("hexadecimal") << "0x10"
                                     << "16"
                                     << "";
        QTest::newRow("hexadecimal written wrong")
            << "0x1G"
            << ""
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız : Delay";
        QTest::newRow("exponent without digits") << "1e"
                                                 << ""
                                                 << "sayının üssü eksik: 1e değil 1e3 gibi yazınız : Delay";
        QTest::newRow("exponent on an Integer") << "1e3"
                                                << ""
                                                << "Integer tipine yalnız tam sayı yazılabilir! : Delay";
    }
    void dataFileReadsItsNumbersAsEveryDoor()
    {
        QFETCH(QString, written);
        QFETCH(QString, kept);
        QFETCH(QString, error);
        Project source;
        source.declare(QStringLiteral("Delay"), QStringLiteral("Integer"), written);
        source.path = file(QStringLiteral("zeros.zdq"));
        source.press("pushButton_5");
        Project target;
        target.path = source.path;
        target.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        target.press("pushButton_6");
        const _cl_operandDataDeger *delay = target.manager->cl_fFindOperand(QStringLiteral("Delay"));
        if (kept.isEmpty()) {
            QVERIFY(!delay);
            QCOMPARE(target.lastMessage(), failed(1, 0, "kayıt"));
            QCOMPARE(target.errors, QStringList{error});
        } else {
            QCOMPARE(target.lastMessage(), fine(1, 1, "kayıt"));
            QVERIFY(delay);
            QCOMPARE(delay->cl_vPowerOnValue, kept);
        }
    }

    // "Dosyadan Al" lists only the files its filter names: a name typed
    // without that extension when writing gets it, so the file is found.
    void aWrittenNameTakesTheDataFileExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "ops"
                                      << "ops.zdq";
        QTest::newRow("the extension") << "ops.zdq"
                                       << "ops.zdq";
        QTest::newRow("another extension") << "ops.v2"
                                           << "ops.v2.zdq";
        QTest::newRow("a dot at the end") << "ops."
                                          << "ops.zdq";
    }

    void aWrittenNameTakesTheDataFileExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const QTemporaryDir folder;
        Project source;
        fillProject(source);
        source.path = folder.filePath(typed);
        source.press("pushButton_5");
        // The banner names the file written, extension and all.
        QCOMPARE(source.messages.first(), qMakePair(QStringLiteral("Operandlar dosyaya yazıldı: ") +
                                                        QDir::toNativeSeparators(folder.filePath(written)),
                                                    0));
        // The workbook for people goes beside it under its name.
        QVERIFY(QFileInfo::exists(folder.filePath(written + QStringLiteral(".xlsx"))));

        // What the open dialog shows with the data file filter, matched as
        // this system matches names: case by case.
        const QString filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        const int open = filter.indexOf(QLatin1Char('('));
        const QString pattern = filter.mid(open + 1, filter.indexOf(QLatin1Char(')')) - open - 1);
        QDir dir(folder.path(), pattern, QDir::Name, QDir::Files | QDir::CaseSensitive);
        QCOMPARE(dir.entryList(), QStringList{written});

        Project target;
        target.path = dir.filePath(dir.entryList().value(0));
        target.filter = filter;
        target.press("pushButton_6");
        QCOMPARE(target.lastMessage(), fine(4, 4, "kayıt"));
        QCOMPARE(target.names(), QStringList({"Motor1", "Level", "Counter", "Flags"}));
    }

    void dataFileEdges()
    {
        Project empty;
        empty.path = file(QStringLiteral("empty.zdq"));
        empty.press("pushButton_5");
        QFile written(empty.path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray(4, '\0')); // the count 0 alone
        empty.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        empty.press("pushButton_6");
        QCOMPARE(empty.lastMessage(), QStringLiteral("Dosyada tanımlı operand bulunamadı!"));

        // Cancelled dialogs: a cancelled write or read is no failure, and no
        // success either: nothing is said.
        empty.path.clear();
        const int said = empty.messages.size();
        empty.press("pushButton_5");
        QCOMPARE(empty.messages.size(), said);
        empty.press("pushButton_6");
        QCOMPARE(empty.messages.size(), said);

        // A file that does not open is reported, not passed over.
        empty.path = file(QStringLiteral("missing.zdq"));
        empty.press("pushButton_6");
        QCOMPARE(empty.messages.last().second, 1);
    }

    // Records a hand-made or foreign data file may carry pass the page's
    // checks before anything is made; refused ones go to the error list.
    void dataFileRecordsAreChecked()
    {
        const QString path = file(QStringLiteral("foreign.zdq"));
        {
            Project writer;
            writer.declare(QStringLiteral("Good"), QStringLiteral("Word"));
            writer.declare(QStringLiteral("Bad\"Name"), QStringLiteral("Word"));
            writer.declare(QStringLiteral("while"), QStringLiteral("Word"));
            writer.declare(QStringLiteral("Quoted"), QStringLiteral("Word"))->cl_vDescription =
                QStringLiteral("a\"b");
            writer.declare(QStringLiteral("TooBig"), QStringLiteral("Word"), QStringLiteral("70000"));
            writer.declare(QStringLiteral("AlsoGood"), QStringLiteral("Real"), QStringLiteral("1.5"));
            QVERIFY(_cl_operandExchange(writer.manager).cl_fWriteDataFile(path));
        }
        Project reader;
        reader.path = path;
        reader.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        reader.press("pushButton_6");
        // A quote in a description is a description as the page takes it typed.
        QCOMPARE(reader.names(), QStringList({"Good", "Quoted", "AlsoGood"}));
        QCOMPARE(reader.manager->cl_fFindOperand(QStringLiteral("Quoted"))->cl_vDescription,
                 QStringLiteral("a\"b"));
        QCOMPARE(reader.errors.size(), 3);
        QVERIFY(reader.errors.at(0).endsWith(QStringLiteral(" : Bad\"Name")));
        QVERIFY(reader.errors.at(1).startsWith(QStringLiteral("Değişken adı karakter hatası!")));
        QVERIFY(reader.errors.at(2).startsWith(
            QStringLiteral("Girilen enerjilenme değeri veri tipi sınırları dışında!")));
        QCOMPARE(reader.lastMessage(), failed(6, 3, "kayıt"));
    }

    // A data file holds the records the writer writes, and the reader takes
    // no other: a parameter of a sub-program in a foreign file is refused,
    // so the next file written from the project holds what was read.
    void dataFileTakesOnlyWhatItWritesBack()
    {
        const QString path = file(QStringLiteral("owners.zdq"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QDataStream stream(&out);
            stream << qint32(3);
            _cl_operandDataDeger plain, parameter, other;
            plain.cl_vName = QStringLiteral("Plain");
            plain.cl_vDataType = QStringLiteral("Word");
            parameter.cl_vName = QStringLiteral("Param");
            parameter.cl_vDataType = QStringLiteral("Integer");
            parameter.cl_vOwner = QStringLiteral("Sub1");
            other.cl_vName = QStringLiteral("Other");
            other.cl_vDataType = QStringLiteral("Real");
            for (_cl_operandDataDeger *record : {&plain, &parameter, &other})
                record->cl_fSave(stream, false);
        }
        Project reader;
        reader.path = path;
        reader.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        reader.press("pushButton_6");
        QCOMPARE(reader.names(), QStringList({"Plain", "Other"}));
        QCOMPARE(reader.errors, QStringList({"Alt program parametresi dosyadan alınmaz! : Param"}));
        QCOMPARE(reader.lastMessage(), failed(3, 2, "kayıt"));
        for (const QString &name : reader.names())
            QVERIFY(reader.manager->cl_fFindOperand(name)->cl_vOwner.isEmpty());

        // Written again and read into a new project: the same operands.
        const QString again = file(QStringLiteral("again.zdq"));
        QVERIFY(_cl_operandExchange(reader.manager).cl_fWriteDataFile(again));
        Project second;
        const _cl_operandExchange::_cl_readResult result =
            _cl_operandExchange(second.manager).cl_fReadDataFile(again);
        QCOMPARE(result.cl_vCount, 2);
        QVERIFY(result.cl_vErrors.isEmpty());
        QCOMPARE(second.names(), reader.names());
    }

    // The workbook the page writes, as openpyxl reads it, and read back by the page.
    void workbookReadsBackCellForCell()
    {
        Project source;
        fillProject(source);
        source.path = file(QStringLiteral("book.zdq"));
        source.press("pushButton_5");
        const QString book = source.path + QStringLiteral(".xlsx");

        bool ok = false;
        const QJsonObject sheet = test::readWorkbook(book, &ok);
        QVERIFY2(ok, qPrintable(test::lastError()));
        const QJsonObject cells = sheet.value(QLatin1String("cells")).toObject();
        auto text = [&cells](const char *ref) {
            return cells.value(QLatin1String(ref)).toArray().at(1).toVariant();
        };
        auto kind = [&cells](const char *ref) {
            return cells.value(QLatin1String(ref)).toArray().at(0).toString();
        };
        QCOMPARE(text("A1").toString(), QStringLiteral("Operandlar"));
        QCOMPARE(text("G1").toString(), QStringLiteral("Sistem adı"));
        QCOMPARE(text("H1").toString(), QStringLiteral("Dizi boyutu"));
        // Slot order: Motor1, Level, Counter, Flags, Start, Arg; no hidden record, no constant.
        QCOMPARE(sheet.value(QLatin1String("maxRow")).toInt(), 7);
        QCOMPARE(text("A2").toString(), QStringLiteral("Motor1"));
        QCOMPARE(text("B2").toString(), QStringLiteral("Ana motor hızı"));
        QCOMPARE(text("C2").toString(), QStringLiteral("Word"));
        QCOMPARE(text("D2").toString(), QStringLiteral("300"));
        QCOMPARE(kind("D2"), QStringLiteral("text"));
        QCOMPARE(kind("F2"), QStringLiteral("number"));
        QCOMPARE(text("F2").toInt(), 40001);
        QCOMPARE(text("F3").toInt(), 42001);
        QCOMPARE(text("E4").toString(), QStringLiteral("Kalıcı"));
        QVERIFY(!cells.contains(QLatin1String("E2")));
        QVERIFY(!cells.contains(QLatin1String("D4")));
        QCOMPARE(text("C5").toString(), QStringLiteral("Byte"));
        QCOMPARE(text("A6").toString(), QStringLiteral("Start"));
        QCOMPARE(text("G6").toString(), QStringLiteral("mem->IP[0]"));
        QCOMPARE(text("A7").toString(), QStringLiteral("Arg"));
        const QJsonObject widths = sheet.value(QLatin1String("widths")).toObject();
        QCOMPARE(int(widths.value(QLatin1String("A")).toDouble()), 30);
        QCOMPARE(int(widths.value(QLatin1String("C")).toDouble()), 25);

        // Read back into the same project: every row finds its operand again
        // and nothing changes.
        QList<_cl_operandDataDeger> before;
        for (const QString &name : source.names())
            before << *source.manager->cl_fFindOperand(name);
        source.path = book;
        source.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        source.press("pushButton_6");
        QCOMPARE(source.lastMessage(), fine(6, 6));
        QVERIFY2(source.errors.isEmpty(), qPrintable(source.errors.join(QLatin1Char('\n'))));
        for (const _cl_operandDataDeger &old : before) {
            const _cl_operandDataDeger *now = source.manager->cl_fFindOperand(old.cl_vName);
            QVERIFY2(now, qPrintable(old.cl_vName));
            QCOMPARE(now->cl_vDataType, old.cl_vDataType);
            QCOMPARE(now->cl_vDescription, old.cl_vDescription);
            QCOMPARE(now->cl_vPowerOnValue, old.cl_vPowerOnValue);
            QCOMPARE(now->cl_vRetentive, old.cl_vRetentive);
            QCOMPARE(now->cl_vModbusAddress, old.cl_vModbusAddress);
        }

        // Written again, the workbook is the same cell for cell.
        QVERIFY(_cl_operandExchange(source.manager).cl_fWriteWorkbook(file(QStringLiteral("again.xlsx"))));
        const QJsonObject again = test::readWorkbook(file(QStringLiteral("again.xlsx")), &ok);
        QVERIFY(ok);
        QCOMPARE(again.value(QLatin1String("cells")), sheet.value(QLatin1String("cells")));
    }

    // Rows of a workbook someone filled in a spreadsheet program. Every row
    // refused is counted and named in the error list, those of a wrong type
    // or system name too.
    void workbookRows_data()
    {
        QTest::addColumn<QJsonArray>("row"); // columns A to G
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("error"); // expected error entry, empty for none

        QTest::newRow("plain") << QJsonArray{"Valve", "Vana", "Bit", "1", "", "", ""} << true << "";
        QTest::newRow("byte is taken") << QJsonArray{"Valve", "", "Byte", "200", "", "", ""} << true << "";
        QTest::newRow("retentive") << QJsonArray{"Valve", "", "Word", "", "Kalıcı", "", ""} << true << "";
        QTest::newRow("with address") << QJsonArray{"Valve", "", "Word", "0", "", 40010, ""} << true << "";
        QTest::newRow("real fraction") << QJsonArray{"Valve", "", "Real", "2.5", "", "", ""} << true << "";
        QTest::newRow("bad type") << QJsonArray{"Valve", "", "Wort", "0", "", "", ""} << false
                                  << "Data tipi yanlış! :2";
        QTest::newRow("constant type") << QJsonArray{"Valve", "", "Sbt", "0", "", "", ""} << false
                                       << "Data tipi yanlış! :2";
        QTest::newRow("bad system name") << QJsonArray{"Valve", "", "Bit", "0", "", "", "mem->IP[9]"} << false
                                         << "Sistem değişkeni adı yanlış girilmiş :2";
        QTest::newRow("bad name") << QJsonArray{"1Valve", "", "Bit", "0", "", "", ""} << false
                                  << "Değişken adı karakter hatası! :2";
        QTest::newRow("name with quote") << QJsonArray{"Val\"ve", "", "Bit", "0", "", "", ""} << false
                                         << "Metinlerde çift tırnak (\") kullanılamaz! :2";
        QTest::newRow("name too long") << QJsonArray{QString(31, QLatin1Char('v')), "", "Bit", "0", "", "", ""}
                                       << false << "İsim 30 karakterden yüksek olamaz! :2";
        // A description is taken as the page takes it typed, quotes,
        // backslashes and line breaks included.
        QTest::newRow("description with quote")
            << QJsonArray{"Valve", "say \"on\" here; it's a\\b\nc", "Bit", "0", "", "", ""} << true << "";
        QTest::newRow("description with the record mark")
            << QJsonArray{"Valve", QString(QChar(0xE000)), "Bit", "0", "", "", ""} << false
            << "Açıklamada U+E000 karakteri bulunamaz: proje kayıtları satır sonlarını bu karakterle saklar. "
               ":2";
        QTest::newRow("fraction on an integer") << QJsonArray{"Valve", "", "Integer", "2.5", "", "", ""}
                                                << false << "Enerjilenme değeri numerik değil! :2";
        QTest::newRow("power-on out of range") << QJsonArray{"Valve", "", "Word", "70000", "", "", ""} << false
                                               << "Enerjilenme değeri veri tipi sınırları dışında! :2";
        QTest::newRow("taken address") << QJsonArray{"Valve", "", "Word", "0", "", 40001, ""} << false
                                       << "Modbus adres hatası!:2";
        QTest::newRow("address outside the pool")
            << QJsonArray{"Valve", "", "Word", "0", "", 5, ""} << false << "Modbus adres hatası!:2";
    }

    void workbookRows()
    {
        QFETCH(QJsonArray, row);
        QFETCH(bool, created);
        QFETCH(QString, error);

        QJsonObject cells{{"A1", "Operandlar"}};
        const char *columns = "ABCDEFG";
        for (int i = 0; i < row.size(); ++i)
            if (!(row.at(i).isString() && row.at(i).toString().isEmpty()))
                cells.insert(QString(QLatin1Char(columns[i])) + QStringLiteral("2"), row.at(i));
        const QString path = file(QStringLiteral("rows.xlsx"));
        QVERIFY2(test::writeSheet(path, cells), qPrintable(test::lastError()));

        Project p;
        _cl_operandDataDeger *holder = p.declare(QStringLiteral("Speed"), QStringLiteral("Word"));
        holder->cl_vModbusAddress = p.manager->cl_fFirstFreeModbusAddress(holder);
        QCOMPARE(holder->cl_vModbusAddress, 40001);
        _cl_operandDataDeger *input = p.declare(QStringLiteral("Start"), QStringLiteral("Bit"));
        input->cl_vFixed = true;
        input->cl_vSystemName = QStringLiteral("mem->IP[0]");
        input->cl_vDescription = QStringLiteral("I0.0");
        QSignalSpy modules(p.page, &_cl_OprTabloWidget::cl_sModulAdlarUpdate);
        QSignalSpy shown(p.page, &_cl_OprTabloWidget::cl_sShowErrorList);
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");

        const _cl_operandDataDeger *valve = p.manager->cl_fFindOperand(row.at(0).toString());
        QCOMPARE(valve != nullptr, created);
        QCOMPARE(p.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(p.lastMessage(), created ? fine(1, 1) : failed(1, 0));
        // The list the message points to is shown when it holds entries.
        QCOMPARE(shown.size(), created ? 0 : 1);
        QCOMPARE(modules.size(), 1);
        QCOMPARE(p.names().size(), created ? 3 : 2);
        if (valve) {
            QCOMPARE(valve->cl_vDataType, row.at(2).toString());
            QCOMPARE(valve->cl_vRetentive, row.at(4).toString() == QStringLiteral("Kalıcı"));
            QCOMPARE(valve->cl_vModbusAddress, row.at(5).isDouble() ? row.at(5).toInt() : -1);
            QCOMPARE(p.page->cl_oGrid->cl_fRowCount(), 3);
        }
    }

    // A row that fails changes nothing, also on an operand that exists; a
    // system operand follows the name a row gives it; a second row of a name
    // is refused rather than overwriting the first.
    void workbookUpdatesAndRenames()
    {
        const QString path = file(QStringLiteral("update.xlsx"));
        QJsonObject cells{{"A1", "Operandlar"}, {"A2", "Speed"},      {"B2", "new text"}, {"C2", "Integer"},
                          {"D2", "2.5"},        {"F2", 42001},        {"A3", "Pump"},     {"B3", "Pompa"},
                          {"C3", "Real"},       {"D3", "1.25"},       {"F3", 42001},      {"A4", "Button1"},
                          {"C4", "Bit"},        {"G4", "mem->IP[0]"}, {"A5", "Pump"},     {"B5", "again"},
                          {"C5", "Real"},       {"D5", "1"}};
        QVERIFY2(
            test::writeWorkbook(path, QJsonObject{{"sheets", QJsonArray{QJsonObject{{"cells", cells}}}}}),
            qPrintable(test::lastError()));

        Project p;
        _cl_operandDataDeger *speed =
            p.declare(QStringLiteral("Speed"), QStringLiteral("Word"), QStringLiteral("5"));
        speed->cl_vModbusAddress = p.manager->cl_fFirstFreeModbusAddress(speed);
        _cl_operandDataDeger *pump = p.declare(QStringLiteral("Pump"), QStringLiteral("Word"));
        pump->cl_vModbusAddress = p.manager->cl_fFirstFreeModbusAddress(pump);
        _cl_operandDataDeger *input = p.declare(QStringLiteral("Start"), QStringLiteral("Bit"));
        input->cl_vFixed = true;
        input->cl_vSystemName = QStringLiteral("mem->IP[0]");
        QStringList renames;
        QStringList retypes;
        connect(
            p.manager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
            [&renames](const QString &from, const QString &to) { renames << from + QLatin1Char('>') + to; });
        connect(p.manager, &_cl_operandManager::cl_sOperandDataTipiDegisecek, this,
                [&retypes](_cl_operandDataDeger *operand, const QString &type) {
                    retypes << operand->cl_vName + QLatin1Char('>') + type;
                });

        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");

        QCOMPARE(p.errors, QStringList({"Enerjilenme değeri numerik değil! :2",
                                        "Aynı isimli operand dosyada daha önce var! :5"}));
        QCOMPARE(speed->cl_vDataType, QStringLiteral("Word"));
        QCOMPARE(speed->cl_vDescription, QString());
        QCOMPARE(speed->cl_vPowerOnValue, QStringLiteral("5"));
        QCOMPARE(speed->cl_vModbusAddress, 40001);
        // Pump moves to the pool of its new type: the word address is freed,
        // the row's address in the pool of Reals taken.
        QCOMPARE(pump->cl_vDataType, QStringLiteral("Real"));
        QCOMPARE(pump->cl_vDescription, QStringLiteral("Pompa"));
        QCOMPARE(pump->cl_vPowerOnValue, QStringLiteral("1.25"));
        QCOMPARE(pump->cl_vModbusAddress, 42001);
        QCOMPARE(p.manager->cl_fOperandAtModbusAddress(speed, 40002), nullptr);
        QCOMPARE(p.manager->cl_fOperandAtModbusAddress(pump, 42001), pump);
        QCOMPARE(input->cl_vName, QStringLiteral("Button1"));
        QCOMPARE(renames, QStringList{QStringLiteral("Start>Button1")});
        QCOMPARE(retypes, QStringList{QStringLiteral("Pump>Real")});
    }

    // A data file that cannot be read whole changes nothing and says that
    // it is damaged, whatever of it could be read.
    void aDamagedDataFileChangesNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("the first 2000 bytes") << "first 2000";
        QTest::newRow("cut in the last record") << "cut end";
        QTest::newRow("one record fewer than counted") << "count";
        QTest::newRow("bytes after the last record") << "tail";
    }

    void aDamagedDataFileChangesNothing()
    {
        QFETCH(QString, damage);
        const QString whole = file(QStringLiteral("whole31.zdq"));
        {
            Project writer;
            for (int i = 0; i < 31; ++i) {
                _cl_operandDataDeger *operand = writer.declare(QStringLiteral("Sensor%1").arg(i),
                                                               i % 2 ? QStringLiteral("Word") : QStringLiteral("Real"));
                operand->cl_vDescription = QStringLiteral("Sıcaklık ölçümü, hat %1").arg(i);
                operand->cl_vIsArray = i == 3;
                operand->cl_vArraySize = i == 3 ? 10 : 0;
            }
            writer.path = whole;
            writer.press("pushButton_5");
        }
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        QVERIFY(bytes.size() > 2500);
        if (damage == QLatin1String("first 2000"))
            bytes = bytes.left(2000);
        else if (damage == QLatin1String("cut end"))
            bytes.chop(10);
        else if (damage == QLatin1String("count"))
            bytes[3] = char(32);
        else
            bytes.append("\x00\x01\x02", 3);
        const QString path = file(QStringLiteral("damaged.zdq"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        Project p;
        p.declare(QStringLiteral("Var"), QStringLiteral("Word"));
        p.page->cl_fUpdateCells();
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        p.press("pushButton_6");
        QCOMPARE(p.names(), QStringList{"Var"});
        QCOMPARE(p.page->cl_oGrid->cl_fRowCount(), 1);
        // The file refused is named, then why.
        QVERIFY2(
            p.lastMessage().startsWith(QStringLiteral("Operand dosyası bozuk, hiçbir operand alınmadı: ") +
                                       QDir::toNativeSeparators(path) + QStringLiteral(" (")),
            qPrintable(p.lastMessage()));
        QCOMPARE(p.messages.last().second, 1);
    }

    // A workbook that is none (a zip cut short, bytes of no format) is
    // refused by name, with why.
    void aDamagedWorkbookIsRefusedByName()
    {
        const QString path = file(QStringLiteral("bozuk.xlsx"));
        QVERIFY(test::cl_fLayHostile(test::Hostile::Garbage, path));
        Project p;
        p.declare(QStringLiteral("Var"), QStringLiteral("Word"));
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");
        QCOMPARE(p.lastMessage(),
                 QStringLiteral("Dosya açılamadı! %1 (Dosya bir çalışma kitabı olarak açılamadı.)")
                     .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(p.messages.last().second, 1);
        QCOMPARE(p.names(), QStringList{"Var"});
    }

    // A file that would take the project past its operand limit is checked
    // first and changes nothing; the message says how many it holds and the
    // limit.
    void aFilePastTheOperandLimitChangesNothing()
    {
        const QString book = file(QStringLiteral("many.xlsx"));
        QJsonObject cells{{"A1", "Operandlar"}, {"C1", "Veri tipi"}};
        for (int row = 2; row <= 9101; ++row) {
            cells.insert(QStringLiteral("A%1").arg(row), QStringLiteral("G_%1").arg(row));
            cells.insert(QStringLiteral("C%1").arg(row), QStringLiteral("Bit"));
        }
        QVERIFY2(test::writeSheet(book, cells), qPrintable(test::lastError()));
        Project p;
        for (int i = 0; i < 6000; ++i)
            p.manager->cl_fGetOrCreateOperand(QStringLiteral("Old%1").arg(i));
        p.path = book;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");
        QCOMPARE(p.names().size(), 6000);
        QCOMPARE(p.lastMessage(),
                 QStringLiteral("Operand sınırı aşılıyor: dosyada 9100 yeni operand satırı, projede "
                                "6000 operand var, sınır 15000. Hiçbir operand alınmadı."));
        QCOMPARE(p.messages.last().second, 1);

        // A data file onto a project that has room for fewer than it holds.
        const QString data = file(QStringLiteral("five.zdq"));
        {
            Project writer;
            for (int i = 0; i < 5; ++i)
                writer.declare(QStringLiteral("New%1").arg(i), QStringLiteral("Word"));
            QVERIFY(_cl_operandExchange(writer.manager).cl_fWriteDataFile(data));
        }
        Project full;
        for (int i = 0; i < cl_vOperandSlotCount - 3; ++i)
            full.manager->cl_fGetOrCreateOperand(QStringLiteral("F%1").arg(i));
        full.path = data;
        full.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        full.press("pushButton_6");
        QCOMPARE(full.manager->cl_vUsedCount, cl_vOperandSlotCount - 3);
        QVERIFY(!full.manager->cl_fFindOperand(QStringLiteral("New0")));
        QCOMPARE(full.lastMessage(), QStringLiteral("Operand sınırı aşılıyor: dosyada 5 yeni operand kaydı, projede 14997 "
                                                    "operand var, sınır 15000. Hiçbir operand alınmadı."));
    }

    // No project holds more than 15000 operands: a data file that announces
    // more records is refused at its count, before its records are read (the
    // few it holds would otherwise have been found cut short), and a sheet
    // with more operand rows at the row past the limit, before the rows
    // after it are read (a damaged cell far below would otherwise have been
    // found).
    void aFileThatCannotFitIsRefusedAtItsCount_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("count"); // records announced, or operand rows
        QTest::addColumn<QString>("message");
        QTest::newRow("data file of 15001 records") << "data" << qint64(15001)
                                                    << "Operand sınırı aşılıyor: dosya 15001 operand kaydı "
                                                       "bildiriyor, bir proje en fazla 15000 operand "
                                                       "alır. Hiçbir operand alınmadı.";
        QTest::newRow("data file of 2147483647 records")
            << "data" << qint64(2147483647)
            << "Operand sınırı aşılıyor: dosya 2147483647 operand kaydı bildiriyor, bir proje en fazla 15000 "
               "operand alır. Hiçbir operand alınmadı.";
        const QString sheet =
            QStringLiteral("Operand sınırı aşılıyor: çalışma sayfasında 15000 satırdan fazla "
                           "operand satırı var, bir proje en fazla 15000 operand alır. Hiçbir "
                           "operand alınmadı.");
        QTest::newRow("sheet of 15001 operand rows") << "sheet" << qint64(15001) << sheet;
        QTest::newRow("sheet of 20000 operand rows") << "sheet" << qint64(20000) << sheet;
    }

    void aFileThatCannotFitIsRefusedAtItsCount()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, count);
        QFETCH(QString, message);
        Project p;
        p.declare(QStringLiteral("Var"), QStringLiteral("Word"));
        p.page->cl_fUpdateCells();
        if (kind == QLatin1String("data")) {
            // Two sound records follow the count, and nothing more.
            const QString two = file(QStringLiteral("two.zdq"));
            {
                Project writer;
                writer.declare(QStringLiteral("A1"), QStringLiteral("Word"));
                writer.declare(QStringLiteral("A2"), QStringLiteral("Word"));
                QVERIFY(_cl_operandExchange(writer.manager).cl_fWriteDataFile(two));
            }
            QFile in(two);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            qToBigEndian(qint32(count), bytes.data()); // the count in front of the records
            p.path = file(QStringLiteral("announces.zdq"));
            QFile out(p.path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
            out.close();
            p.filter = _cl_OprTabloWidget::cl_fDataFileFilter();
        } else {
            // The header, the rows, and below them a cell naming a shared
            // text the workbook does not have.
            QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Operandlar</t></is></c>"
                              "<c r=\"C1\" t=\"inlineStr\"><is><t>Veri tipi</t></is></c></row>";
            for (int row = 2; row <= count + 1; ++row) {
                const QByteArray n = QByteArray::number(row);
                rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>G_" + n +
                        "</t></is></c><c r=\"C" + n + "\" t=\"inlineStr\"><is><t>Bit</t></is></c></row>";
            }
            rows += "<row r=\"900000\"><c r=\"A900000\" t=\"s\"><v>99</v></c></row>";
            p.path = file(QStringLiteral("rows.xlsx"));
            QVERIFY2(test::writeSheetXml(p.path, rows), qPrintable(test::lastError()));
            p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        }
        p.press("pushButton_6");
        QCOMPARE(p.names(), QStringList{"Var"});
        QCOMPARE(p.page->cl_oGrid->cl_fRowCount(), 1);
        QCOMPARE(p.errors, QStringList());
        QCOMPARE(p.lastMessage(), message);
        QCOMPARE(p.messages.last().second, 1);
    }

    // A file much larger than any a project could take costs what the limit
    // costs, not its size: it is read in a child whose address space may
    // grow by 24 MiB, less than the data file or the sheet unpacked
    // (reading such a sheet whole, or such a data file's records, took
    // several times their size).
    void aHostileFileCostsTheLimitNotItsSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("data file of 400000 records") << "data";
        QTest::newRow("sheet of 300000 operand rows") << "sheet";
    }

    void aHostileFileCostsTheLimitNotItsSize()
    {
        QFETCH(QString, kind);
        QString path;
        if (kind == QLatin1String("data")) {
            const QString one = file(QStringLiteral("one.zdq"));
            {
                Project writer;
                writer.declare(QStringLiteral("Sensor"), QStringLiteral("Word"));
                QVERIFY(_cl_operandExchange(writer.manager).cl_fWriteDataFile(one));
            }
            QFile in(one);
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QByteArray record = in.readAll().mid(4);
            QByteArray bytes(4, '\0');
            qToBigEndian(qint32(400000), bytes.data());
            bytes.reserve(4 + record.size() * 400000);
            for (int i = 0; i < 400000; ++i)
                bytes += record;
            path = file(QStringLiteral("hostile.zdq"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
            QVERIFY(out.size() > 8 * 1024 * 1024);
        } else {
            QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Operandlar</t></is></c></row>";
            rows.reserve(300000 * 110);
            for (int row = 2; row <= 300001; ++row) {
                const QByteArray n = QByteArray::number(row);
                rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"inlineStr\"><is><t>G_" + n +
                        "</t></is></c><c r=\"C" + n + "\" t=\"inlineStr\"><is><t>Bit</t></is></c></row>";
            }
            QVERIFY(rows.size() > 24 * 1024 * 1024);
            path = file(QStringLiteral("hostile.xlsx"));
            QVERIFY2(test::writeSheetXml(path, rows), qPrintable(test::lastError()));
        }
        const test::BoundedChildResult result = test::cl_fRunBounded(
            [&] {
                std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]());
                _cl_operandManager manager(slotArray.get());
                _cl_operandExchange exchange(&manager);
                const _cl_operandExchange::_cl_readResult read = kind == QLatin1String("data")
                                                                     ? exchange.cl_fReadDataFile(path)
                                                                     : exchange.cl_fReadWorkbook(path);
                return QByteArray(read.cl_vOverLimit ? "over the limit, " : "") +
                       QByteArray::number(manager.cl_vUsedCount) + " operands";
            },
            24, 60);
        QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
        QCOMPARE(result.cl_vOutput, QByteArray("over the limit, 0 operands"));
    }

    void onlyAFileIsRead_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<test::Hostile>("kind");
        for (const char *format : {"zdq", "xlsx"}) {
            for (test::Hostile kind : test::cl_fHostileKinds())
                QTest::addRow("%s, %s", format, test::cl_fHostileName(kind))
                    << QString::fromLatin1(format) << kind;
        }
    }

    // An operand data file or a workbook chosen to read is read only when it
    // is a regular file within its kind's bound: a link to /dev/zero, a named
    // pipe, a folder, garbage, an empty file and a file far beyond the bound
    // with a valid head each end in a refusal with its reason and no operand
    // taken, in a child of bounded memory and time the test waits for.
    void onlyAFileIsRead()
    {
        QFETCH(QString, format);
        QFETCH(test::Hostile, kind);
        const bool data = format == QLatin1String("zdq");
        const QString path = file(QStringLiteral("Yabanci.") + format);
        QByteArray head;
        if (data) {
            QDataStream out(&head, QIODevice::WriteOnly);
            out << qint32(1);
        } else {
            head = QByteArray("PK\x03\x04", 4);
        }
        const qint64 large =
            (data ? BoundedFile::cl_fBound(BoundedFile::Kind::OperandData) : _cl_workbook::cl_vMaxFileBytes) +
            8 * 1024 * 1024;
        QVERIFY(test::cl_fLayHostile(kind, path, head, large));
        test::BoundedChild child(
            [&] {
                std::unique_ptr<_cl_operandDataDeger *[]> slotArray(
                    new _cl_operandDataDeger *[cl_vOperandSlotCount]());
                _cl_operandManager manager(slotArray.get());
                _cl_operandExchange exchange(&manager);
                const _cl_operandExchange::_cl_readResult read =
                    data ? exchange.cl_fReadDataFile(path) : exchange.cl_fReadWorkbook(path);
                return QStringLiteral("%1|%2|%3 operands")
                    .arg(read.cl_vOpened ? QStringLiteral("opened") : QStringLiteral("not opened"),
                         read.cl_vReason.isEmpty() ? read.cl_vErrors.value(0) : read.cl_vReason)
                    .arg(manager.cl_vUsedCount)
                    .toUtf8();
            },
            256, 60);
        QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
        QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
        QString reason;
        bool opened = false;
        const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
        switch (kind) {
        case test::Hostile::DeviceLink:
        case test::Hostile::Pipe:
        case test::Hostile::Folder:
            reason = kind == test::Hostile::Folder ? QStringLiteral("bir klasör, dosya değil") : notAFile;
            if (!data)
                reason = QStringLiteral("Dosya bir çalışma kitabı olarak açılamadı: ") + reason;
            break;
        case test::Hostile::Large:
            reason =
                data ? QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
                           .arg(BoundedFile::cl_fSizeText(large),
                                BoundedFile::cl_fSizeText(
                                    BoundedFile::cl_fBound(BoundedFile::Kind::OperandData)))
                     : QStringLiteral("Dosya bir çalışma kitabı için çok büyük (%1 MB; en çok %2 MB olur).")
                           .arg(large / (1024 * 1024))
                           .arg(_cl_workbook::cl_vMaxFileBytes / (1024 * 1024));
            break;
        case test::Hostile::Garbage:
            // Its first number announces far more records than a project holds.
            opened = data;
            reason =
                data ? QStringLiteral("Operand sınırı aşılıyor: dosya %1 operand kaydı bildiriyor, bir proje "
                                      "en fazla %2 operand alır. Hiçbir operand alınmadı.")
                           .arg(0x00ff1320)
                           .arg(cl_vOperandSlotCount)
                     : QStringLiteral("Dosya bir çalışma kitabı olarak açılamadı.");
            break;
        case test::Hostile::Empty:
            opened = data;
            reason = data ? QStringLiteral("kayıt sayısı okunamadı")
                          : QStringLiteral("Dosya bir çalışma kitabı olarak açılamadı.");
            break;
        }
        QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput),
                 QStringLiteral("%1|%2|0 operands")
                     .arg(opened ? QStringLiteral("opened") : QStringLiteral("not opened"), reason));
    }

    // A blank row is passed over; the read goes on to the last used row.
    void blankRowsArePassedOver()
    {
        const QString path = file(QStringLiteral("blank.xlsx"));
        QVERIFY2(test::writeSheet(path, QJsonObject{{"A1", "Operandlar"},
                                                    {"A2", "G_A"},
                                                    {"C2", "Word"},
                                                    {"A4", "G_B"},
                                                    {"C4", "Real"},
                                                    {"D4", "1.5"}}),
                 qPrintable(test::lastError()));
        Project p;
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");
        QCOMPARE(p.names(), QStringList({"G_A", "G_B"}));
        QCOMPARE(p.manager->cl_fFindOperand(QStringLiteral("G_B"))->cl_vPowerOnValue, QStringLiteral("1.5"));
        QCOMPARE(p.lastMessage(), fine(2, 2));
        QCOMPARE(p.page->cl_oGrid->cl_fRowCount(), 2);
    }

    // The operand table is found by its header row on any sheet; a workbook
    // without it says so and changes nothing.
    void theOperandSheetIsFoundByItsHeader()
    {
        const QString path = file(QStringLiteral("notes.xlsx"));
        const QJsonObject notes{{"title", "Notlar"}, {"cells", QJsonObject{{"A1", "Bu dosya hat 2 içindir"},
                                                                           {"A2", "Not"}, {"C2", "Word"}}}};
        const QJsonObject table{{"title", "Tablo"},
                                {"cells", QJsonObject{{"A1", "OPERANDLAR"}, {"A2", "Pompa"}, {"C2", "Bit"}}}};
        QVERIFY2(test::writeWorkbook(path, QJsonObject{{"sheets", QJsonArray{notes, table}}}),
                 qPrintable(test::lastError()));
        Project p;
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");
        QCOMPARE(p.names(), QStringList{"Pompa"});
        QCOMPARE(p.lastMessage(), fine(1, 1));

        const QString other = file(QStringLiteral("notesonly.xlsx"));
        QVERIFY2(test::writeWorkbook(other, QJsonObject{{"sheets", QJsonArray{notes}}}),
                 qPrintable(test::lastError()));
        p.path = other;
        p.press("pushButton_6");
        QCOMPARE(p.names(), QStringList{"Pompa"});
        QCOMPARE(p.lastMessage(), QStringLiteral("Dosyada operand satırı bulunamadı! (Hiçbir sayfanın ilk satırı "
                                                 "\"Operandlar\" başlığıyla başlamıyor.)"));
        QCOMPARE(p.messages.last().second, 1);
    }

    // Cells the read cannot take as they were meant refuse their row with an
    // entry; words and values a person types differently are taken.
    void cellsAreTakenAsTheyWereMeant_data()
    {
        QTest::addColumn<QJsonObject>("cells"); // row 2; A2 "Valve" and C2 "Word" unless given
        QTest::addColumn<QJsonObject>("formulas");
        QTest::addColumn<QJsonObject>("dates");
        QTest::addColumn<QString>("error");     // empty: the row is taken
        QTest::addColumn<QString>("powerOn");
        QTest::addColumn<bool>("retentive");

        const QJsonObject none;
        QTest::newRow("formula without its result")
            << none << QJsonObject{{"D2", "=2+3"}} << none << "Formülün sonucu dosyada kayıtlı değil (D2)! :2" << ""
            << false;
        QTest::newRow("date") << none << none << QJsonObject{{"D2", "2024-01-15"}}
                              << "Tarih hücresi alınamaz (D2)! :2" << "" << false;
        QTest::newRow("retention in lower case")
            << QJsonObject{{"E2", "kalıcı"}} << none << none << "" << "" << true;
        QTest::newRow("retention in capitals")
            << QJsonObject{{"E2", "KALICI"}} << none << none << "" << "" << true;
        QTest::newRow("unknown retention word")
            << QJsonObject{{"E2", "evet"}} << none << none
            << "Kalıcı hafıza değeri tanınmadı (\"Kalıcı\" olmalı)! :2" << "" << false;
        QTest::newRow("blanks around the power-on value")
            << QJsonObject{{"D2", " 7 "}} << none << none << "" << "7" << false;
        // The number a reader of the sheet sees, not the octal one C would
        // make of "010".
        QTest::newRow("a power-on value with leading zeros")
            << QJsonObject{{"D2", "010"}} << none << none << ""
            << "10" << false;
        // Read as every door reads a number: "0x10" is 16; a text the reading
        // refuses for a reason of its own says that reason.
        QTest::newRow("a hexadecimal power-on value") << QJsonObject{{"D2", "0x10"}} << none << none << ""
                                                      << "16" << false;
        QTest::newRow("a hexadecimal power-on value written wrong")
            << QJsonObject{{"D2", "0x1G"}} << none << none
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız :2"
            << "" << false;
        QTest::newRow("a power-on value without its exponent")
            << QJsonObject{{"D2", "1e"}} << none << none << "sayının üssü eksik: 1e değil 1e3 gibi yazınız :2"
            << "" << false;
        QTest::newRow("a number too large for a Byte")
            << QJsonObject{{"C2", "Byte"}, {"D2", 1e30}} << none << none
            << "Enerjilenme değeri veri tipi sınırları dışında! :2" << "" << false;
        QTest::newRow("a fraction on a Word")
            << QJsonObject{{"D2", 2.5}} << none << none << "Enerjilenme değeri numerik değil! :2" << "" << false;
        QTest::newRow("a row without a name")
            << QJsonObject{{"A2", ""}, {"B2", "açıklama"}} << none << none << "Operand adı boş! :2" << "" << false;
    }

    void cellsAreTakenAsTheyWereMeant()
    {
        QFETCH(QJsonObject, cells);
        QFETCH(QJsonObject, formulas);
        QFETCH(QJsonObject, dates);
        QFETCH(QString, error);
        QFETCH(QString, powerOn);
        QFETCH(bool, retentive);

        QJsonObject row{{"A1", "Operandlar"}, {"A2", "Valve"}, {"C2", "Word"}};
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            if (it.value().toString() == QString() && it.value().isString())
                row.remove(it.key());
            else
                row.insert(it.key(), it.value());
        }
        const QString path = file(QStringLiteral("cells.xlsx"));
        QVERIFY2(test::writeWorkbook(path, QJsonObject{{"sheets", QJsonArray{QJsonObject{
                                                                      {"cells", row},
                                                                      {"formulas", formulas},
                                                                      {"dates", dates}}}}}),
                 qPrintable(test::lastError()));
        Project p;
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");
        const _cl_operandDataDeger *valve = p.manager->cl_fFindOperand(QStringLiteral("Valve"));
        if (!error.isEmpty()) {
            QCOMPARE(p.errors, QStringList{error});
            QVERIFY(!valve);
            QCOMPARE(p.lastMessage(), failed(1, 0));
            return;
        }
        QVERIFY2(p.errors.isEmpty(), qPrintable(p.errors.join(QLatin1Char('\n'))));
        QVERIFY(valve);
        QCOMPARE(valve->cl_vPowerOnValue, powerOn);
        QCOMPARE(valve->cl_vRetentive, retentive);
        QCOMPARE(p.lastMessage(), fine(1, 1));
    }

    // A formula takes the result the file keeps with it; a second row of a
    // name already read is refused and the first one stands.
    void formulasAndRepeatedNames()
    {
        const QString path = file(QStringLiteral("computed.xlsx"));
        const auto text = [](const char *ref, const char *value) {
            return QByteArray("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
        };
        QVERIFY2(test::writeSheetXml(path, "<row r=\"1\">" + text("A1", "Operandlar") + "</row><row r=\"2\">" +
                                               text("A2", "Valve") + text("C2", "Word") +
                                               "<c r=\"D2\"><f>2+3</f><v>5</v></c></row><row r=\"3\">" +
                                               text("A3", "Valve") + text("C3", "Word") + text("D3", "9") +
                                               "</row>"),
                 qPrintable(test::lastError()));
        Project p;
        p.path = path;
        p.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        p.press("pushButton_6");
        QCOMPARE(p.names(), QStringList{"Valve"});
        QCOMPARE(p.manager->cl_fFindOperand(QStringLiteral("Valve"))->cl_vPowerOnValue, QStringLiteral("5"));
        QCOMPARE(p.errors, QStringList{"Aynı isimli operand dosyada daha önce var! :3"});
        QCOMPARE(p.lastMessage(), failed(2, 1));
    }

    // Arrays go through the workbook the page writes, in a column of their
    // own; a workbook without that column leaves the arrays as they are.
    void arraysGoThroughTheWorkbook()
    {
        Project source;
        _cl_operandDataDeger *words = source.declare(QStringLiteral("Kayitlar"), QStringLiteral("Word"));
        words->cl_vIsArray = true;
        words->cl_vArraySize = 10;
        _cl_operandDataDeger *reals = source.declare(QStringLiteral("Olcumler"), QStringLiteral("Real"));
        reals->cl_vIsArray = true;
        reals->cl_vArraySize = 4;
        source.declare(QStringLiteral("Tekil"), QStringLiteral("Bit"));
        source.path = file(QStringLiteral("arrays.zdq"));
        source.press("pushButton_5");
        const QString book = source.path + QStringLiteral(".xlsx");
        bool ok = false;
        const QJsonObject cells = test::readWorkbook(book, &ok).value(QLatin1String("cells")).toObject();
        QVERIFY2(ok, qPrintable(test::lastError()));
        QCOMPARE(cells.value(QLatin1String("H2")).toArray().at(1).toInt(), 10);
        QCOMPARE(cells.value(QLatin1String("H3")).toArray().at(1).toInt(), 4);
        QVERIFY(!cells.contains(QLatin1String("H4")));

        Project target;
        target.path = book;
        target.filter = _cl_OprTabloWidget::cl_fWorkbookFilter();
        target.press("pushButton_6");
        QCOMPARE(target.lastMessage(), fine(3, 3));
        const _cl_operandDataDeger *readWords = target.manager->cl_fFindOperand(QStringLiteral("Kayitlar"));
        const _cl_operandDataDeger *readReals = target.manager->cl_fFindOperand(QStringLiteral("Olcumler"));
        QVERIFY(readWords && readReals);
        QVERIFY(readWords->cl_vIsArray && readReals->cl_vIsArray);
        QCOMPARE(readWords->cl_vArraySize, quint16(10));
        QCOMPARE(readReals->cl_vArraySize, quint16(4));
        QVERIFY(!target.manager->cl_fFindOperand(QStringLiteral("Tekil"))->cl_vIsArray);

        // A workbook of the columns before the array size.
        const QString older = file(QStringLiteral("older.xlsx"));
        QVERIFY2(test::writeSheet(older, QJsonObject{{"A1", "Operandlar"}, {"G1", "Sistem adı"},
                                                     {"A2", "Kayitlar"}, {"B2", "yeni"}, {"C2", "Word"}}),
                 qPrintable(test::lastError()));
        target.path = older;
        target.press("pushButton_6");
        QCOMPARE(readWords->cl_vDescription, QStringLiteral("yeni"));
        QVERIFY(readWords->cl_vIsArray);
        QCOMPARE(readWords->cl_vArraySize, quint16(10));
    }

    // No more retentive operands than the CPU keeps, as a tick on the page:
    // the rows or records past the limit are refused with entries.
    void retentiveRowsPastTheCpusLimit_data()
    {
        QTest::addColumn<bool>("workbook");
        QTest::newRow("workbook") << true;
        QTest::newRow("data file") << false;
    }

    void retentiveRowsPastTheCpusLimit()
    {
        QFETCH(bool, workbook);
        Project writer;
        for (int i = 0; i < 1100; ++i)
            writer.declare(QStringLiteral("K%1").arg(i), QStringLiteral("Word"), QString())->cl_vRetentive = true;
        const QString path = file(workbook ? QStringLiteral("kept.xlsx") : QStringLiteral("kept.zdq"));
        _cl_operandExchange exchange(writer.manager);
        QVERIFY(workbook ? exchange.cl_fWriteWorkbook(path) : exchange.cl_fWriteDataFile(path));

        Project p; // CPU type 0 keeps 1024
        p.path = path;
        p.filter = workbook ? _cl_OprTabloWidget::cl_fWorkbookFilter() : _cl_OprTabloWidget::cl_fDataFileFilter();
        p.press("pushButton_6");
        QCOMPARE(p.manager->cl_fRetentiveOperandCount(), 1024);
        QCOMPARE(p.names().size(), 1024);
        QCOMPARE(p.errors.size(), 76);
        const QString limit = QStringLiteral("Kalıcı hafıza operand adedi en fazla 1024 adet olabilir.");
        QCOMPARE(p.errors.first(), workbook ? limit + QStringLiteral(" :1026") : limit + QStringLiteral(" : K1024"));
        QCOMPARE(p.lastMessage(), workbook ? failed(1100, 1024) : failed(1100, 1024, "kayıt"));
    }

    void duplication_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("copies");

        QTest::newRow("no digits") << "Motor" << QStringList() << 3
                                   << QStringList({"Motor_cln1", "Motor_cln2", "Motor_cln3"});
        QTest::newRow("number at the end")
            << "Tag12" << QStringList() << 2 << QStringList({"Tag13", "Tag14"});
        QTest::newRow("next number taken")
            << "Tag12" << QStringList{"Tag13"} << 2 << QStringList({"Tag13x", "Tag14"});
        QTest::newRow("leading zeros") << "Valve007" << QStringList() << 1 << QStringList({"Valve8"});
        QTest::newRow("too long") << "Abcdefghijklmnopqrstuvwxyz1234" << QStringList() << 2
                                  << QStringList({"Abcdefghijklmnopqrstuvwxyz1235",
                                                  "Abcdefghijklmnopqrstuvwxyz1236"});
        QTest::newRow("would pass 30 characters")
            << "Abcdefghijklmnopqrstuvwxyzabcd" << QStringList() << 2 << QStringList();
    }

    void duplication()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, existing);
        QFETCH(int, count);
        QFETCH(QStringList, copies);

        Project p;
        for (const QString &name : existing)
            p.declare(name, QStringLiteral("Bit"));
        _cl_operandDataDeger *original = p.declare(source, QStringLiteral("Word"), QStringLiteral("12"));
        original->cl_vDescription = QStringLiteral("not copied");
        original->cl_vModbusAddress = p.manager->cl_fFirstFreeModbusAddress(original);
        original->cl_vIsArray = true;
        original->cl_vArraySize = 4;
        p.page->cl_fUpdateCells();
        p.page->cl_oGrid->cl_fSelectRow(existing.size());
        p.page->cl_oGrid->cl_oView->setCurrentIndex(
            p.page->cl_oGrid->cl_oView->model()->index(existing.size(), 1));
        QCOMPARE(p.page->cl_oGrid->cl_fCellText(1, p.page->cl_oGrid->cl_fCurrentRow()), source);
        p.copies = count;
        p.press("pushButton_7");

        QCOMPARE(p.names(), existing + QStringList{source} + copies);
        int address = original->cl_vModbusAddress;
        for (const QString &name : copies) {
            const _cl_operandDataDeger *copy = p.manager->cl_fFindOperand(name);
            QCOMPARE(copy->cl_vDataType, QStringLiteral("Word"));
            QCOMPARE(copy->cl_vPowerOnValue, QStringLiteral("12"));
            QCOMPARE(copy->cl_vArraySize, quint16(4));
            QCOMPARE(copy->cl_vDescription, QString());
            QCOMPARE(copy->cl_vModbusAddress, ++address);
        }
        QCOMPARE(p.page->cl_oGrid->cl_fRowCount(), existing.size() + 1 + copies.size());
        if (copies.size() < count)
            QCOMPARE(p.messages.last(), qMakePair(QStringLiteral("İsim 30 karakterden yüksek olamaz!"), 1));
    }

    void duplicationRefusals()
    {
        Project p;
        _cl_operandDataDeger *input = p.declare(QStringLiteral("Start"), QStringLiteral("Bit"));
        input->cl_vFixed = true;
        p.page->cl_fUpdateCells();
        p.page->cl_oGrid->cl_oView->setCurrentIndex(p.page->cl_oGrid->cl_oView->model()->index(0, 1));
        p.copies = 2;
        p.press("pushButton_7"); // a system operand is not copied
        p.copies = 0;
        p.declare(QStringLiteral("Motor"), QStringLiteral("Word"));
        p.page->cl_fUpdateCells();
        p.page->cl_oGrid->cl_oView->setCurrentIndex(p.page->cl_oGrid->cl_oView->model()->index(1, 1));
        p.press("pushButton_7"); // cancelled
        QCOMPARE(p.names(), QStringList({"Start", "Motor"}));
    }
};

LUMERA_TEST_MAIN(TestOperandExchange)
#include "tst_operandexchange.moc"
