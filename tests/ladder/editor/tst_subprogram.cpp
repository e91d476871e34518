// Sub-programs between projects and behind a password: a page exported from
// one project and imported into another (items renumbered, global operands
// reused, the states of lists kept apart, a clashing local refused, a second
// import refused), hostile and damaged .lad files refused with nothing added,
// and the password lock asked at every opening through the tree and the find
// list, entered in the real password dialog.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/ladfile.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/passworddialog.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/systemreason.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/projectstream.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <cerrno>
#include <cstring>
#include <limits>

using namespace lumera;
using namespace lumera::test;

namespace {

constexpr int kContact = 1, kCoil = 6, kCall = 35;
const QString kIdentifier = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef");

void clickRow(_cl_editor *editor, const QString &text)
{
    QTreeView *tree = editor->cl_oProjeAgaci;
    const QList<QStandardItem *> found = editor->cl_oAgacModeli->findItems(text);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(found.first()->index()).center());
    QCoreApplication::processEvents();
}

QString currentRow(_cl_editor *editor)
{
    return editor->cl_oProjeAgaci->currentIndex().data().toString();
}

// What the project holds, to show that a refused import added nothing.
struct Census
{
    explicit Census(_cl_editor *editor)
    {
        pages = editor->cl_oLayerList.size();
        items = editor->cl_vProjeOgeleri.size();
        counter = editor->cl_vItemCounter;
        treeRows = editor->cl_oAgacModeli->rowCount();
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
            operands += editor->cl_vOperandManager->cl_vSlots[slot] != nullptr;
    }
    bool operator==(const Census &o) const
    {
        return pages == o.pages && items == o.items && counter == o.counter && treeRows == o.treeRows &&
               operands == o.operands;
    }
    int pages = 0, items = 0, counter = 0, treeRows = 0, operands = 0;
};

// A stream builder for the .lad layout and hand-made page records.
struct LadStream : ProjectStream
{
    LadStream &real(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        char b[8];
        qToBigEndian(bits, b);
        bytes.append(b, 8);
        return *this;
    }
    LadStream &operandRecord(const _cl_operandDataDeger &record)
    {
        QDataStream out(&bytes, QIODevice::Append);
        record.cl_fSave(out, true);
        return *this;
    }
    // A sub-program page record at version 7 with one contact at (x, y).
    LadStream &pageWithContact(const QString &name, qint32 type, qint16 item, double x, double y,
                               const QString &identifier = kIdentifier)
    {
        i32(7).text(name).i32(type).text(QStringLiteral("")).i16(1).i16(0).i16(0).i16(3);
        i16(1); // one object
        i16(item).i16(kContact).i32(2);
        real(x);
        real(y);
        i16(-1).i16(-1).i16(0);
        i16(0).i16(0); // no connectors, no labels
        text(QStringLiteral("")).text(identifier);
        return *this;
    }
};

_cl_operandDataDeger bitOperand(const QString &name)
{
    _cl_operandDataDeger record;
    record.cl_vName = name;
    record.cl_vDataType = QStringLiteral("Bit");
    return record;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether the import said it took the page, with whatever count.
bool saidImported(const EditorProject &project)
{
    for (const auto &warning : project.cl_vWarnings)
        if (warning.first.startsWith(QStringLiteral("Alt program içeri aktarıldı")))
            return true;
    return false;
}

// Types a text key by key; letters beyond ASCII arrive as the keyboard
// sends them, with their text and no key code of their own.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Drives the real password dialog the way a user does: types into its masked
// fields and presses its buttons.
struct DialogDriver
{
    // Texts for the fields; an empty list cancels.
    QStringList typed;
    bool okWhileDifferent = true;
    bool masked = false;
    int asked = 0;

    bool run(_cl_passwordDialog::Mode mode, QWidget *parent, QString *password)
    {
        ++asked;
        _cl_passwordDialog dialog(mode, parent);
        dialog.show();
        masked = dialog.cl_fField()->echoMode() == QLineEdit::Password &&
                 (!dialog.cl_fRepeatField() || dialog.cl_fRepeatField()->echoMode() == QLineEdit::Password);
        QPushButton *ok = dialog.cl_fButtons()->button(QDialogButtonBox::Ok);
        if (typed.isEmpty()) {
            QTest::mouseClick(dialog.cl_fButtons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else {
            typeText(dialog.cl_fField(), typed.value(0));
            if (dialog.cl_fRepeatField()) {
                typeText(dialog.cl_fRepeatField(), typed.value(1) + QStringLiteral("x"));
                okWhileDifferent = ok->isEnabled();
                QTest::keyClick(dialog.cl_fRepeatField(), Qt::Key_Backspace);
            }
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        if (dialog.result() != QDialog::Accepted)
            return false;
        *password = dialog.cl_fPassword();
        return true;
    }
};

} // namespace

class TestSubProgram : public QObject
{
    Q_OBJECT

private:
    // Project A with a sub-program "Pompalar": two contacts on the global
    // "Motor", a coil on its local "Sayac", a call whose list state is a
    // hidden operand, an unused local "Yedek" and a wire from the first
    // contact to the coil. Its main page holds objects first, so the
    // sub-program's items do not start at 0.
    struct ProjectA
    {
        ProjectA()
        {
            editor = project.cl_vEditor;
            editor->cl_fYeniProje(project.path(QStringLiteral("A.zpr")));
            _cl_layer *main = editor->cl_oLayerList.first();
            for (int i = 0; i < 5; ++i)
                main->cl_fCreateObject(kContact, QPointF(31.2 + 90 * i, 50));
            _cl_projeOgesi *item = project.add(1, 0, QStringLiteral("Pompalar"));
            page = item->cl_oLayer;
            _cl_operandManager *m = project.cl_vOperands;
            motor = m->cl_fGetOrCreateOperand(QStringLiteral("Motor"));
            sayac = m->cl_fGetOrCreateOperand(QStringLiteral("Sayac"));
            sayac->cl_vOwner = page->cl_vCIdentifier;
            yedek = m->cl_fGetOrCreateOperand(QStringLiteral("Yedek"));
            yedek->cl_vOwner = page->cl_vCIdentifier;
            m->cl_fGetOrCreateOperand(QStringLiteral("Kullanilmayan"));
            choice = m->cl_fGetOrCreateOperand(QString());
            choice->cl_vDataType = QStringLiteral("Combo");
            choice->cl_vPowerOnValue = QStringLiteral("Pompalar");
            first = page->cl_fCreateObject(kContact, QPointF(31.2, 50));
            first->cl_fSetOperand(0, motor);
            page->cl_fCreateObject(kContact, QPointF(31.2, 160))->cl_fSetOperand(0, motor);
            coil = page->cl_fCreateObject(kCoil, QPointF(121.2, 50));
            coil->cl_fSetOperand(0, sayac);
            page->cl_fCreateObject(kCall, QPointF(31.2, 270))->cl_fSetOperand(0, choice);
            page->cl_fConnectCommands(first->cl_vItemNo, coil->cl_vItemNo);
            editor->cl_vLadFileQuestion = [this](bool save, const QString &) {
                return save ? exported : QString();
            };
        }

        QString exportTo(const QString &path)
        {
            exported = path;
            editor->cl_fLadExport();
            return path;
        }

        EditorProject project;
        _cl_editor *editor = nullptr;
        _cl_layer *page = nullptr;
        _cl_object *first = nullptr;
        _cl_object *coil = nullptr;
        _cl_operandDataDeger *motor = nullptr, *sayac = nullptr, *yedek = nullptr, *choice = nullptr;
        QString exported;
    };

    // Project B, importing the file the test names.
    struct ProjectB
    {
        ProjectB()
        {
            editor = project.cl_vEditor;
            editor->cl_fYeniProje(project.path(QStringLiteral("B.zpr")));
            editor->cl_vLadFileQuestion = [this](bool, const QString &) { return file; };
        }
        void import(const QString &path)
        {
            file = path;
            project.cl_vWarnings.clear();
            editor->cl_fLadImport();
        }
        EditorProject project;
        _cl_editor *editor = nullptr;
        QString file;
    };

private slots:
    void initTestCase();
    void exportedPageImportsIntoAnotherProject();
    void aClashingLocalIsRefused();
    void numbersWithLeadingZerosComeInAsDecimal();
    void exportOnAFullDiskKeepsTheOldFile_data();
    void exportOnAFullDiskKeepsTheOldFile();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void noImportInLinkModeOrWithoutLibrary();
    void theImportButtonSaysWhatItRead_data();
    void theImportButtonSaysWhatItRead();
    void passwordHash_data();
    void passwordHash();
    void lockIsAskedAtEveryOpening();
    void choosingAPasswordTakesItTwice();
};

void TestSubProgram::initTestCase()
{
    QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                            cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

void TestSubProgram::exportedPageImportsIntoAnotherProject()
{
    ProjectA a;
    // Named without the extension the import lists: it is added.
    a.exportTo(a.project.path(QStringLiteral("Pompalar")));
    const QString file = a.project.path(QStringLiteral("Pompalar.lad"));
    QVERIFY(
        a.project.warned(QStringLiteral("Alt program dışa aktarıldı: ") + QDir::toNativeSeparators(file), 0));
    QVERIFY(!QFileInfo::exists(a.project.path(QStringLiteral("Pompalar"))));
    QSet<int> numbersInA;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        if (a.page->cl_fObject(n))
            numbersInA.insert(n);

    // Read by the checking reader: the operands the page needs, each once.
    _cl_ladFile lad;
    QCOMPARE(lad.cl_fRead(file, &a.editor->cl_oKutuphane), _cl_ladFile::Read);
    QStringList names;
    for (const auto &operand : lad.cl_vOperands)
        names << operand->cl_vName;
    QCOMPARE(names, (QStringList{"Motor", "Sayac", "Yedek", a.choice->cl_vName}));
    QCOMPARE(lad.cl_vPageName, QStringLiteral("Pompalar"));
    QCOMPARE(lad.cl_vCIdentifier, a.page->cl_vCIdentifier);
    for (const auto &operand : lad.cl_vOperands)
        QCOMPARE(operand->cl_vModbusAddress, -1);

    // Project B already has a "Motor" of its own and a list state of the
    // same generated name as A's.
    ProjectB b;
    _cl_operandManager *mb = b.project.cl_vOperands;
    _cl_operandDataDeger *ownMotor = mb->cl_fGetOrCreateOperand(QStringLiteral("Motor"));
    ownMotor->cl_vDescription = QStringLiteral("B'nin motoru");
    _cl_operandDataDeger *ownState = mb->cl_fGetOrCreateOperand(a.choice->cl_vName);
    ownState->cl_vDataType = QStringLiteral("Combo");
    ownState->cl_vPowerOnValue = QStringLiteral("Baska");
    b.editor->cl_vDegisiklikVar = false;
    const int pagesBefore = b.editor->cl_oLayerList.size();
    b.import(file);
    // B's own "Motor" serves the page: that record is not taken, which the
    // message says as a warning, not as a plain success.
    QVERIFY(b.project.warned(
        QStringLiteral("Alt program içeri aktarıldı (4 kayıt okundu, 3 alındı, 1 alınmadı)"), 3));
    QCOMPARE(b.editor->cl_oLayerList.size(), pagesBefore + 1);
    QVERIFY(b.editor->cl_vDegisiklikVar);
    QCOMPARE(b.editor->cl_oAktifLayer, b.editor->cl_oLayerList.first()); // the first page is shown

    _cl_layer *imported = b.editor->cl_oLayerList.last();
    QCOMPARE(imported->cl_vName, QStringLiteral("Pompalar"));
    QCOMPARE(imported->cl_vPageType, int(_cl_layer::PageSubProgram));
    QCOMPARE(imported->cl_vCIdentifier, a.page->cl_vCIdentifier);
    QVERIFY(b.editor->cl_fItem(imported->cl_vPageNumber));
    QCOMPARE(imported->cl_fObjectCount(), 4);
    QSet<int> numbersInB;
    QList<_cl_object *> objects;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        if (_cl_object *object = imported->cl_fObject(n)) {
            numbersInB.insert(n);
            objects << object;
        }
    QVERIFY(numbersInB != numbersInA); // numbered afresh
    QCOMPARE(numbersInB, (QSet<int>{0, 1, 2, 3}));

    // The global is B's own, unchanged; the locals are new; the list state
    // is the call's own, not B's of the same name.
    _cl_object *contact = nullptr, *coil = nullptr, *call = nullptr;
    for (_cl_object *object : objects) {
        if (object->cl_vCommandIndex == kContact && !contact)
            contact = object;
        else if (object->cl_vCommandIndex == kCoil)
            coil = object;
        else if (object->cl_vCommandIndex == kCall)
            call = object;
    }
    QVERIFY(contact && coil && call);
    QCOMPARE(contact->cl_fOperand(0), ownMotor);
    QCOMPARE(ownMotor->cl_vDescription, QStringLiteral("B'nin motoru"));
    QVERIFY(coil->cl_fOperand(0));
    QCOMPARE(coil->cl_fOperand(0)->cl_vName, QStringLiteral("Sayac"));
    QCOMPARE(coil->cl_fOperand(0)->cl_vOwner, a.page->cl_vCIdentifier);
    QVERIFY(mb->cl_fFindOperand(QStringLiteral("Yedek")));
    QVERIFY(!mb->cl_fFindOperand(QStringLiteral("Kullanilmayan")));
    QVERIFY(call->cl_fOperand(0));
    QVERIFY(call->cl_fOperand(0) != ownState);
    QCOMPARE(call->cl_fOperand(0)->cl_vPowerOnValue, QStringLiteral("Pompalar"));
    QCOMPARE(ownState->cl_vPowerOnValue, QStringLiteral("Baska"));

    // The wire joins the renumbered contact and coil.
    _cl_connector *wire = nullptr;
    for (_cl_object *object : objects)
        if (object->cl_vCommandIndex == kContact && object->cl_vOutputConnector >= 0)
            wire = imported->cl_fConnector(object->cl_vOutputConnector);
    QVERIFY(wire);
    QCOMPARE(wire->cl_vTargets, QList<int>{coil->cl_vItemNo});

    // The same file a second time is refused and adds nothing.
    const Census before(b.editor);
    b.import(file);
    QVERIFY(b.project.warned(QStringLiteral("Bu alt program projeye zaten alınmış!"), 1));
    QVERIFY(!saidImported(b.project));
    QVERIFY(Census(b.editor) == before);
}

void TestSubProgram::aClashingLocalIsRefused()
{
    ProjectA a;
    const QString file = a.exportTo(a.project.path(QStringLiteral("Pompalar.lad")));
    ProjectB b;
    b.project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Sayac"));
    const Census before(b.editor);
    b.import(file);
    QVERIFY(
        b.project.warned(QStringLiteral("Alt program içinde kullanılan aynı isimli operand var:Sayac"), 1));
    QVERIFY(Census(b.editor) == before);
}

// A page exported by an earlier version may hold a constant "010" and a
// power-on value "007": they come in as the numbers they show (C would read
// "010" as 8), the constant as the project's own 10 where it has one, and
// the message says what was read so.
void TestSubProgram::numbersWithLeadingZerosComeInAsDecimal()
{
    ProjectA a;
    _cl_operandManager *ma = a.project.cl_vOperands;
    _cl_operandDataDeger *octal = ma->cl_fGetOrCreateOperand(QStringLiteral("010"));
    octal->cl_vDataType = QStringLiteral("Sbt");
    _cl_operandDataDeger *delay = ma->cl_fGetOrCreateOperand(QStringLiteral("Gecikme"));
    delay->cl_vDataType = QStringLiteral("Word");
    delay->cl_vPowerOnValue = QStringLiteral("007");
    _cl_operandDataDeger *limit = ma->cl_fGetOrCreateOperand(QStringLiteral("Sinir"));
    limit->cl_vDataType = QStringLiteral("Word");
    limit->cl_vPowerOnValue = QStringLiteral("0x10");
    a.page->cl_fCreateObject(kContact, QPointF(31.2, 380))->cl_fSetOperand(0, octal);
    a.page->cl_fCreateObject(kContact, QPointF(121.2, 380))->cl_fSetOperand(0, delay);
    a.page->cl_fCreateObject(kContact, QPointF(211.2, 380))->cl_fSetOperand(0, limit);
    const QString file = a.exportTo(a.project.path(QStringLiteral("Pompalar.lad")));

    ProjectB b;
    _cl_operandManager *mb = b.project.cl_vOperands;
    _cl_operandDataDeger *ten = mb->cl_fGetOrCreateOperand(QStringLiteral("10"));
    ten->cl_vDataType = QStringLiteral("Sbt");
    b.import(file);
    QVERIFY(saidImported(b.project));
    QVERIFY2(b.project.cl_vWarnings.last().first.endsWith(
                 QStringLiteral("\nBaşında sıfır olan sayılar ondalık okundu: 010 → 10, 007 → 7")),
             qPrintable(b.project.cl_vWarnings.last().first));
    _cl_layer *imported = b.editor->cl_oLayerList.last();
    QStringList constants;
    const _cl_operandDataDeger *delayIn = nullptr;
    const _cl_operandDataDeger *limitIn = nullptr;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n)
        if (const _cl_object *object = imported->cl_fObject(n)) {
            const _cl_operandDataDeger *operand = object->cl_fOperand(0);
            if (operand && operand->cl_vDataType == QLatin1String("Sbt"))
                constants << (operand == ten ? QStringLiteral("the project's 10")
                                             : QString(operand->cl_vName));
            else if (operand && operand->cl_vName == QLatin1String("Gecikme"))
                delayIn = operand;
            else if (operand && operand->cl_vName == QLatin1String("Sinir"))
                limitIn = operand;
        }
    QCOMPARE(constants, QStringList{"the project's 10"});
    QVERIFY(!mb->cl_fFindOperand(QStringLiteral("010")));
    QVERIFY(delayIn);
    QCOMPARE(delayIn->cl_vPowerOnValue, QStringLiteral("7"));
    // A hexadecimal power-on value is kept as the number it names, as the
    // operand pop-up and the tables keep it.
    QVERIFY(limitIn);
    QCOMPARE(limitIn->cl_vPowerOnValue, QStringLiteral("16"));
}

void TestSubProgram::exportOnAFullDiskKeepsTheOldFile_data()
{
    // How many bytes a file may take: counted back from the new export's
    // size, or the old file's size, or 1; 0 for no limit.
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("click"); // the toolbar button rather than the command
    QTest::addColumn<bool>("saved");
    QTest::newRow("room") << "none" << false << true;
    QTest::newRow("room, clicked") << "none" << true << true;
    QTest::newRow("one byte short") << "short" << false << false;
    QTest::newRow("the old file's size") << "old" << false << false;
    QTest::newRow("the old file's size, clicked") << "old" << true << false;
    QTest::newRow("nothing fits") << "one" << false << false;
}

void TestSubProgram::exportOnAFullDiskKeepsTheOldFile()
{
    QFETCH(QString, limit);
    QFETCH(bool, click);
    QFETCH(bool, saved);
    ProjectA a;
    const QString file = a.exportTo(a.project.path(QStringLiteral("Pompalar.lad")));
    const QByteArray old = fileBytes(file);
    QVERIFY(!old.isEmpty());
    // The page grows: the next export is longer than the old file.
    for (int i = 0; i < 60; ++i)
        a.page->cl_fCreateObject(kContact, QPointF(31.2 + 90 * (i % 8), 380 + 110 * (i / 8)))
            ->cl_fSetOperand(0, a.motor);
    const QString reference = a.project.path(QStringLiteral("reference.lad"));
    QVERIFY(a.page->cl_fExportToFile(reference));
    const QByteArray expected = fileBytes(reference);
    QVERIFY(expected.size() > old.size() + 1000);
    QVERIFY(QFile::remove(reference));
    a.project.cl_vWarnings.clear();

    QWidget *area = a.editor->cl_fContentArea();
    if (click) {
        area->resize(1100, 700);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
    }
    {
        std::unique_ptr<FileSizeLimit> full;
        if (limit != QLatin1String("none")) {
            const int bytes = limit == QLatin1String("short") ? expected.size() - 1
                              : limit == QLatin1String("old") ? old.size()
                                                              : 1;
            full = std::make_unique<FileSizeLimit>(rlim_t(bytes));
            QVERIFY(full->cl_fActive());
        }
        if (click) {
            QToolButton *button = toolButton(a.editor, QStringLiteral("Alt programı dışa aktar"));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            a.editor->cl_fLadExport();
        }
    }
    if (saved) {
        QCOMPARE(fileBytes(file), expected);
        QVERIFY(a.project.warned(
            QStringLiteral("Alt program dışa aktarıldı: ") + QDir::toNativeSeparators(file), 0));
    } else {
        QVERIFY2(fileBytes(file) == old, "the old export stays whole");
        QVERIFY2(!a.project.warned(QStringLiteral("Alt program dışa aktarıldı: ") +
                                   QDir::toNativeSeparators(file)),
                 "nothing says saved");
        QCOMPARE(a.project.cl_vWarnings.size(), 1);
        QCOMPARE(a.project.cl_vWarnings.first().second, 1);
        // The file it tried, by its whole path, and the system's reason.
        QCOMPARE(a.project.cl_vWarnings.first().first,
                 QStringLiteral("Alt program kaydedilemedi!! ") + QDir::toNativeSeparators(file) +
                     QStringLiteral(" (") + SystemReason::cl_fText(EFBIG) + QLatin1Char(')'));
        // The old file still imports.
        _cl_ladFile lad;
        QCOMPARE(lad.cl_fRead(file, &a.editor->cl_oKutuphane), _cl_ladFile::Read);
    }
    QCOMPARE(QDir(a.project.cl_vFolder.path()).entryList({QStringLiteral("*Pompalar*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Pompalar.lad")});
    area->hide();
}

void TestSubProgram::hostileFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // %1: the file, named in every refusal.
    const QString damaged = QStringLiteral("Alt program dosyası okunamadı, içeri aktarılmadı: %1");
    const QString unknown = QStringLiteral("Alt program dosyasının sürümü bu programca bilinmiyor, içeri "
                                           "aktarılmadı: %1");

    const auto file = [](qint32 version, const QString &name, const QString &identifier,
                         const QList<_cl_operandDataDeger> &operands, const QByteArray &page,
                         const QStringList &givenNames = QStringList()) {
        LadStream s;
        s.i32(version).text(name).text(identifier).i32(operands.size());
        for (int i = 0; i < operands.size(); ++i) {
            s.text(givenNames.value(i, operands.at(i).cl_vName));
            s.operandRecord(operands.at(i));
        }
        s.bytes.append(page);
        return s.bytes;
    };
    const auto page = [](const QString &name = QStringLiteral("Alt1"), qint32 type = 27, qint16 item = 0,
                         double x = 31.2, double y = 62, const QString &identifier = kIdentifier) {
        return LadStream().pageWithContact(name, type, item, x, y, identifier).bytes;
    };
    const QByteArray good = file(1, "Alt1", kIdentifier, {bitOperand("Giris")}, page());
    QTest::newRow("a sound file for comparison") << good << QString();

    QTest::newRow("cut in the header") << good.left(9) << damaged;
    QTest::newRow("cut in an operand record") << good.left(good.size() - page().size() - 7) << damaged;
    QTest::newRow("cut in the page record") << good.left(good.size() - 30) << damaged;
    QTest::newRow("an unknown version")
        << file(2, "Alt1", kIdentifier, {bitOperand("Giris")}, page()) << unknown;
    QTest::newRow("version 0") << file(0, "Alt1", kIdentifier, {}, page()) << unknown;
    {
        QByteArray huge = file(1, "Alt1", kIdentifier, {}, page());
        const int at = 4 + 4 + 2 * 4 + 4 + 2 * kIdentifier.size();
        qToBigEndian<qint32>(std::numeric_limits<qint32>::max(), huge.data() + at);
        QTest::newRow("a huge operand count") << huge << damaged;
        qToBigEndian<qint32>(-1, huge.data() + at);
        QTest::newRow("a negative operand count") << huge << damaged;
    }
    QTest::newRow("a page name with a quote")
        << file(1, "Alt\"1", kIdentifier, {}, page("Alt\"1")) << damaged;
    QTest::newRow("a page name with a blank") << file(1, "Alt 1", kIdentifier, {}, page("Alt 1")) << damaged;
    QTest::newRow("a C name with a blank")
        << file(1, "Alt1", "abc def", {}, page("Alt1", 27, 0, 31.2, 62, "abc def")) << damaged;
    QTest::newRow("an operand name with a quote")
        << file(1, "Alt1", kIdentifier, {bitOperand("a\"b")}, page()) << damaged;
    QTest::newRow("an operand name with a blank")
        << file(1, "Alt1", kIdentifier, {bitOperand("iki ad")}, page()) << damaged;
    QTest::newRow("an operand name starting with a digit")
        << file(1, "Alt1", kIdentifier, {bitOperand("1abc")}, page()) << damaged;
    QTest::newRow("an operand named like a C keyword")
        << file(1, "Alt1", kIdentifier, {bitOperand("while")}, page()) << damaged;
    {
        _cl_operandDataDeger start = bitOperand("Baslangic");
        start.cl_vDataType = QStringLiteral("Word");
        start.cl_vPowerOnValue = QStringLiteral("1);exit(0");
        // A number the program does not take says which and why.
        const QString refused = QStringLiteral("Alt program dosyası içeri aktarılmadı: %1 (%2)");
        QTest::newRow("a power-on value that is no constant")
            << file(1, "Alt1", kIdentifier, {start}, page())
            << refused.arg(QStringLiteral("%1"), "Baslangic = 1);exit(0: Girilen değer numerik değil!");
        start.cl_vPowerOnValue = QStringLiteral("1e");
        QTest::newRow("a power-on value without its exponent")
            << file(1, "Alt1", kIdentifier, {start}, page())
            << refused.arg(QStringLiteral("%1"),
                           "Baslangic = 1e: sayının üssü eksik: 1e değil 1e3 gibi yazınız");
        start.cl_vPowerOnValue = QStringLiteral("70000");
        QTest::newRow("a power-on value beyond its type")
            << file(1, "Alt1", kIdentifier, {start}, page())
            << refused.arg(QStringLiteral("%1"),
                           "Baslangic = 70000: Girilen enerjilenme değeri veri tipi sınırları dışında!");
        _cl_operandDataDeger hexadecimal = bitOperand("0x1G");
        hexadecimal.cl_vDataType = QStringLiteral("Sbt");
        QTest::newRow("a hexadecimal constant written wrong")
            << file(1, "Alt1", kIdentifier, {hexadecimal}, page())
            << refused.arg(QStringLiteral("%1"),
                           "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız");
        _cl_operandDataDeger owned = bitOperand("Yerel");
        owned.cl_vOwner = QStringLiteral("bir sayfa");
        QTest::newRow("an owner that is no name") << file(1, "Alt1", kIdentifier, {owned}, page()) << damaged;
    }
    QTest::newRow("a name given that is not the record's")
        << file(1, "Alt1", kIdentifier, {bitOperand("Giris")}, page(), {"Baska"}) << damaged;
    QTest::newRow("one operand twice")
        << file(1, "Alt1", kIdentifier, {bitOperand("Giris"), bitOperand("Giris")}, page()) << damaged;
    QTest::newRow("an item number of 40000")
        << file(1, "Alt1", kIdentifier, {}, page("Alt1", 27, qint16(40000))) << damaged;
    QTest::newRow("a position that is not a number")
        << file(1, "Alt1", kIdentifier, {}, page("Alt1", 27, 0, std::numeric_limits<double>::quiet_NaN()))
        << damaged;
    QTest::newRow("a position far off any page")
        << file(1, "Alt1", kIdentifier, {}, page("Alt1", 27, 0, 31.2, 2.0e6)) << damaged;
    QTest::newRow("a page record of a web page")
        << file(1, "Alt1", kIdentifier, {}, page("Alt1", 29)) << damaged;
    QTest::newRow("a page record of another page")
        << file(1, "Alt1", kIdentifier, {}, page("Alt2")) << damaged;
    QTest::newRow("a page record of another C name")
        << file(1, "Alt1", kIdentifier, {}, page("Alt1", 27, 0, 31.2, 62, "zyxwvutsrqponmlkjihgfedcbazyxwvu"))
        << damaged;
    QTest::newRow("an empty file") << QByteArray() << damaged;
}

void TestSubProgram::hostileFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    ProjectB b;
    const QString path = b.project.path(QStringLiteral("gelen.lad"));
    writeFile(path, bytes);
    b.editor->cl_vDegisiklikVar = false;
    const Census before(b.editor);
    b.import(path);
    if (message.isEmpty()) {
        // The sound file of the same making imports.
        QVERIFY(b.project.warned(
            QStringLiteral("Alt program içeri aktarıldı (1 kayıt okundu, 1 alındı, 0 alınmadı)"), 0));
        QCOMPARE(b.editor->cl_oLayerList.size(), before.pages + 1);
        QVERIFY(b.project.cl_vOperands->cl_fFindOperand(QStringLiteral("Giris")));
        return;
    }
    message = message.arg(QDir::toNativeSeparators(path));
    QVERIFY2(b.project.warned(message, 1), qPrintable(b.project.cl_vWarnings.value(0).first));
    QVERIFY(!saidImported(b.project));
    QVERIFY(Census(b.editor) == before);
    QVERIFY(!b.editor->cl_vDegisiklikVar);
}

void TestSubProgram::noImportInLinkModeOrWithoutLibrary()
{
    ProjectA a;
    const QString file = a.exportTo(a.project.path(QStringLiteral("Pompalar.lad")));
    ProjectB b;
    b.editor->cl_vLinkModu = 2;
    const Census before(b.editor);
    b.import(file);
    QVERIFY(b.project.warned(QStringLiteral("Link modunu kapatınız!"), 1));
    QVERIFY(Census(b.editor) == before);
    b.editor->cl_vLinkModu = 0;

    EditorProject bare(false);
    bare.cl_vEditor->cl_vLadFileQuestion = [&file](bool, const QString &) { return file; };
    bare.cl_vEditor->cl_fLadImport();
    QVERIFY(bare.warned(QStringLiteral("CPU Modülü tanımlanmamış!"), 1));
    QVERIFY(bare.cl_vEditor->cl_oLayerList.isEmpty());

    // A cancelled file question does nothing.
    b.import(QString());
    QVERIFY(b.project.cl_vWarnings.isEmpty());
    QVERIFY(Census(b.editor) == before);
}

void TestSubProgram::theImportButtonSaysWhatItRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("level");
    QTest::newRow("a sound file") << "sound"
                                  << "Alt program içeri aktarıldı (4 kayıt okundu, 4 alındı, 0 alınmadı)"
                                  << 0;
    QTest::newRow("a file gone since it was chosen") << "gone"
                                                     << "Dosya açılamadı! %1 (böyle bir dosya yok)" << 1;
    QTest::newRow("a file far larger than any page")
        << "huge"
        << "Alt program dosyası 64 MB sınırını aşıyor, içeri aktarılmadı: %1" << 1;
    // What is no file is refused before a byte of it is read.
    QTest::newRow(cl_fHostileName(Hostile::DeviceLink))
        << "device link"
        << "Dosya açılamadı! %1 (bir dosya değil: bir aygıt, boru ya da soket)" << 1;
    QTest::newRow(cl_fHostileName(Hostile::Pipe))
        << "pipe"
        << "Dosya açılamadı! %1 (bir dosya değil: bir aygıt, boru ya da soket)" << 1;
    QTest::newRow(cl_fHostileName(Hostile::Folder)) << "folder"
                                                    << "Dosya açılamadı! %1 (bir klasör, dosya değil)" << 1;
    QTest::newRow(cl_fHostileName(Hostile::Garbage))
        << "garbage"
        << "Alt program dosyasının sürümü bu programca bilinmiyor, içeri aktarılmadı: %1" << 1;
    QTest::newRow(cl_fHostileName(Hostile::Empty))
        << "empty"
        << "Alt program dosyası okunamadı, içeri aktarılmadı: %1" << 1;
}

// The toolbar's import button, as the user clicks it: a file that cannot be
// read at all adds nothing and says why, a file taken says how many of its
// operand records it read and took.
void TestSubProgram::theImportButtonSaysWhatItRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(int, level);
    ProjectA a;
    QString path = a.exportTo(a.project.path(QStringLiteral("Pompalar.lad")));
    if (kind == QLatin1String("gone")) {
        path = a.project.path(QStringLiteral("Silinmis.lad"));
        message = message.arg(path);
    } else if (kind == QLatin1String("huge")) {
        // A sound header followed by far more than any page holds; the file
        // is sparse, so it costs no disk.
        QFile file(path);
        QVERIFY(file.resize(BoundedFile::cl_fBound(BoundedFile::Kind::SubProgram) + 1));
        message = message.arg(path);
    } else if (kind != QLatin1String("sound")) {
        path = a.project.path(QStringLiteral("Baska.lad"));
        const Hostile hostile = kind == QLatin1String("device link") ? Hostile::DeviceLink
                                : kind == QLatin1String("pipe")      ? Hostile::Pipe
                                : kind == QLatin1String("folder")    ? Hostile::Folder
                                : kind == QLatin1String("garbage")   ? Hostile::Garbage
                                                                     : Hostile::Empty;
        QVERIFY(cl_fLayHostile(hostile, path));
        message = message.arg(path);
    }
    ProjectB b;
    QWidget *area = b.editor->cl_fContentArea();
    area->resize(1100, 700);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    b.file = path;
    b.editor->cl_vDegisiklikVar = false;
    const Census before(b.editor);
    QToolButton *button = toolButton(b.editor, QStringLiteral("Yeni bir alt program içe aktar"));
    QVERIFY(button && button->isVisibleTo(area));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(b.project.warned(message, level), qPrintable(b.project.cl_vWarnings.value(0).first));
    QCOMPARE(b.project.cl_vWarnings.size(), 1);
    if (level == 0) {
        QCOMPARE(b.editor->cl_oLayerList.size(), before.pages + 1);
        return;
    }
    QVERIFY(Census(b.editor) == before);
    QVERIFY(!b.editor->cl_vDegisiklikVar);
}

void TestSubProgram::passwordHash_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("hash");
    QTest::newRow("abc") << "abc"
                         << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("empty") << ""
                           << "d41d8cd98f00b204e9800998ecf8427e";
    // Letters outside Latin-1 become "?" before hashing.
    QTest::newRow("ş is ?") << "ş"
                            << QString::fromLatin1(
                                   QCryptographicHash::hash("?", QCryptographicHash::Md5).toHex());
    QTest::newRow("Latin-1 ü stays")
        << "ü"
        << QString::fromLatin1(QCryptographicHash::hash(QByteArray("\xfc"), QCryptographicHash::Md5).toHex());
}

void TestSubProgram::passwordHash()
{
    QFETCH(QString, password);
    QFETCH(QString, hash);
    QCOMPARE(_cl_editor::cl_fPasswordHash(password), hash);
}

void TestSubProgram::lockIsAskedAtEveryOpening()
{
    ProjectA a;
    {
        _cl_editor *editor = a.editor;
        QWidget *area = editor->cl_fContentArea();
        area->resize(1100, 700);
        area->show();
        editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(a.page));
        QCOMPARE(editor->cl_oAktifLayer, a.page);
        DialogDriver choose;
        choose.typed = QStringList{"şifre1", "şifre1"};
        editor->cl_vNewPasswordQuestion = [&](QString *password) {
            return choose.run(_cl_passwordDialog::Choose, editor, password);
        };
        editor->cl_vDegisiklikVar = false;
        QTest::mouseClick(toolButton(editor, QStringLiteral("Alt programı şifre ile kilitle")),
                          Qt::LeftButton);
        QCOMPARE(choose.asked, 1);
        QVERIFY(choose.masked);
        QCOMPARE(a.page->cl_vSifreHash, _cl_editor::cl_fPasswordHash(QStringLiteral("şifre1")));
        QVERIFY(a.project.warned(
            QStringLiteral("Alt program şifre kilidi devreye alındı. Lütfen şifrenizi not alınız!"), 0));
        QVERIFY(editor->cl_vDegisiklikVar); // the lock must be saved
        QVERIFY(toolButton(editor, QStringLiteral("Alt program şifre kilidini aç"))->isVisibleTo(area));
        QVERIFY(!toolButton(editor, QStringLiteral("Alt programı şifre ile kilitle"))->isVisibleTo(area));
    }
    const QString path = a.project.path(QStringLiteral("Kilitli.zpr"));
    QVERIFY(a.editor->cl_fProjeKaydetDosya(path));

    // The project opened again: the lock came with the page.
    EditorProject project;
    _cl_editor *editor = project.cl_vEditor;
    QVERIFY(editor->cl_fProjeOku(path));
    QWidget *area = editor->cl_fContentArea();
    area->resize(1100, 700);
    area->show();
    editor->cl_oAltProgramPenceresi->show();
    _cl_layer *locked = nullptr;
    for (_cl_layer *page : qAsConst(editor->cl_oLayerList))
        if (page->cl_vName == QLatin1String("Pompalar"))
            locked = page;
    QVERIFY(locked);
    QCOMPARE(locked->cl_vSifreHash, _cl_editor::cl_fPasswordHash(QStringLiteral("şifre1")));
    _cl_layer *main = editor->cl_oLayerList.first();
    editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(main));
    QCoreApplication::processEvents();

    DialogDriver ask;
    editor->cl_vPasswordQuestion = [&](QString *password) {
        return ask.run(_cl_passwordDialog::Ask, editor, password);
    };

    // A wrong password keeps the page closed; the tree goes back to the page shown.
    ask.typed = QStringList{"yanlis"};
    clickRow(editor, QStringLiteral("Pompalar"));
    QCOMPARE(ask.asked, 1);
    QVERIFY(ask.masked);
    QVERIFY(project.warned(QStringLiteral("Hatalı şifre!"), 1));
    QCOMPARE(editor->cl_oAktifLayer, main);
    QCOMPARE(currentRow(editor), main->cl_vName);

    // Asked again at the next click; "?" opens what "ş" locked.
    ask.typed = QStringList{"?ifre1"};
    clickRow(editor, QStringLiteral("Pompalar"));
    QCOMPARE(ask.asked, 2);
    QCOMPARE(editor->cl_oAktifLayer, locked);
    QVERIFY(toolButton(editor, QStringLiteral("Alt program şifre kilidini aç"))->isVisibleTo(area));
    QVERIFY(!toolButton(editor, QStringLiteral("Alt programı şifre ile kilitle"))->isVisibleTo(area));

    // Opened once is not opened for good: away and back asks again;
    // cancelling keeps the page shown before, without a message.
    clickRow(editor, main->cl_vName);
    QCOMPARE(editor->cl_oAktifLayer, main);
    project.cl_vWarnings.clear();
    ask.typed.clear();
    clickRow(editor, QStringLiteral("Pompalar"));
    QCOMPARE(ask.asked, 3);
    QCOMPARE(editor->cl_oAktifLayer, main);
    QVERIFY(project.cl_vWarnings.isEmpty());

    // A jump from the find list asks once, and not at all when the page is
    // already shown.
    int item = -1;
    for (int n = 0; n < _cl_layer::cl_cTableSize && item < 0; ++n)
        if (locked->cl_fObject(n))
            item = n;
    ask.typed = QStringList{"şifre1"};
    editor->cl_fLadderScrolYap(locked->cl_vPageNumber, item);
    QCOMPARE(ask.asked, 4);
    QCOMPARE(editor->cl_oAktifLayer, locked);
    QVERIFY(locked->cl_fObject(item)->isSelected());
    editor->cl_fLadderScrolYap(locked->cl_vPageNumber, item);
    QCOMPARE(ask.asked, 4);
    // Other pages never ask.
    clickRow(editor, main->cl_vName);
    QCOMPARE(ask.asked, 4);
}

void TestSubProgram::choosingAPasswordTakesItTwice()
{
    ProjectA a;
    _cl_editor *editor = a.editor;
    QWidget *area = editor->cl_fContentArea();
    area->show();
    editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(a.page));
    DialogDriver choose;
    editor->cl_vNewPasswordQuestion = [&](QString *password) {
        return choose.run(_cl_passwordDialog::Choose, editor, password);
    };
    // While the two entries differ, OK cannot be pressed; the lock is made
    // only from two that agree.
    choose.typed = QStringList{"abc", "abc"};
    editor->cl_fLockSubProgram();
    QVERIFY(!choose.okWhileDifferent);
    QCOMPARE(a.page->cl_vSifreHash, QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));

    // An empty password locks too, and an empty entry opens it.
    a.page->cl_vSifreHash.clear();
    choose.typed = QStringList{"", ""};
    editor->cl_fLockSubProgram();
    QCOMPARE(a.page->cl_vSifreHash, QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    editor->cl_vPasswordQuestion = [](QString *password) {
        password->clear();
        return true;
    };
    QVERIFY(editor->cl_fAskSubProgramPassword(a.page));

    // Cancelled: nothing changes.
    a.page->cl_vSifreHash.clear();
    choose.typed.clear();
    editor->cl_vDegisiklikVar = false;
    editor->cl_fLockSubProgram();
    QVERIFY(a.page->cl_vSifreHash.isEmpty());
    QVERIFY(!editor->cl_vDegisiklikVar);
}

LUMERA_TEST_MAIN(TestSubProgram)
#include "tst_subprogram.moc"
