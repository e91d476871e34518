// Entering the operands of commands on a ladder page: the pop-up's text
// classes, the checks before it accepts (and which field they send the user
// back to), power-on ranges, Modbus addresses, the combo form, its keys and
// focus; the page side: the walk through a command's slots from the keyboard,
// the candidates offered, PID blocks, placement; and a user who places a
// contact and a coil from the keyboard, types their operands with completion,
// saves and reopens the project.
#include "core/globalenv.h"
#include "core/numbertext.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/buton.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/listwidget.h"
#include "ladder/editor/operandentry.h"
#include "ladder/editor/pagerm.h"
#include "ladder/editor/widgetcheckbox.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/ladder/editor/fakesections.h"
#include "tests/support/indicatorcontrast.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>
#include <QUndoStack>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

QString entryLibrary()
{
    return fixturePath(QStringLiteral("ladder/editor/clib_entry.xml"));
}

// Deferred deletions run, as they do when the event loop comes back.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Keys typed one by one into whatever has the focus, as a user does.
void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the focus");
        QTest::keyClick(target, c.toLatin1());
    }
}

void pressKey(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, key);
}

_cl_operandDataDeger *declare(_cl_operandManager *operands, const QString &name, const QString &type,
                              const QString &owner = QString())
{
    _cl_operandDataDeger *operand = operands->cl_fGetOrCreateOperand(name);
    operand->cl_vDataType = type;
    operand->cl_vOwner = owner;
    return operand;
}

// A pop-up on its own, in an active window, as the page shows it.
struct FormHost
{
    FormHost(_cl_operandManager *operands, const QStringList &types, bool combo = false,
             bool modbusAllowed = true, _cl_operandDataDeger *start = nullptr, const QStringList &words = {})
    {
        auto record = std::make_unique<_cl_operandDataDeger>();
        if (start)
            operands->cl_fOprDataEsitle(record.get(), start);
        form = new _cl_adresform4(record.get(), types, words, operands, combo, modbusAllowed,
                                  QStringLiteral("SAYFA"), nullptr);
        form->cl_fKeepRecord(std::move(record));
        form->setStyleSheet(_cl_adresform4::cl_fBuiltInStyle());
        auto *layout = new QHBoxLayout(&window);
        other = new QLineEdit(&window);
        tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, QStringLiteral("Bir"));
        tabs->addTab(new QWidget, QStringLiteral("İki"));
        layout->addWidget(other);
        layout->addWidget(tabs);
        form->setParent(&window);
        window.resize(900, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        form->show();
        form->cl_fFirstFocus()->setFocus(Qt::OtherFocusReason);
        ok = std::make_unique<QSignalSpy>(form, &_cl_adresform4::cl_sOKClose);
        esc = std::make_unique<QSignalSpy>(form, &_cl_adresform4::cl_sEscClose);
        warnings = std::make_unique<QSignalSpy>(form, &_cl_adresform4::cl_sUyar);
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
    // The one refusal an entry met, as the banner says it ("Değişken adı:
    // …"); empty when it was taken or met other than one.
    QString refusal() const
    {
        return ok->isEmpty() && warnings->count() == 1 ? warnings->first().at(0).toString() : QString();
    }
    _cl_operandDataDeger *accepted() const
    {
        return ok->isEmpty() ? nullptr : ok->last().at(0).value<_cl_operandDataDeger *>();
    }
    // Types a name from the key catcher into the name field.
    void typeName(const QString &text)
    {
        QTest::keyClick(form->cl_oKeyCatcher, text.at(0).toLatin1());
        QTest::keyClicks(form->cl_oNameField, text.mid(1));
    }

    QWidget window;
    _cl_adresform4 *form = nullptr;
    QLineEdit *other = nullptr;
    QTabWidget *tabs = nullptr;
    std::unique_ptr<QSignalSpy> ok, esc, warnings;
};

// A project on the entry library with its editor in an active window and the
// first page open.
struct Project
{
    Project() : project(true, entryLibrary())
    {
        editor = project.cl_vEditor;
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(editor->cl_fContentArea());
        window.resize(1000, 700);
        window.show();
        QApplication::setActiveWindow(&window);
        editor->cl_fYeniProje(project.path(QStringLiteral("Giris.zpr")));
        page = editor->cl_oAktifLayer;
        editor->setFocus(Qt::OtherFocusReason);
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
    // Places a command at the cell (column, row) and returns it.
    _cl_object *place(int command, int column = 0, int row = 0)
    {
        page->cl_vCursor->setPos(31.2 + 90 * column, 50 + 110 * row);
        page->cl_fAddCommand(command);
        return page->cl_vCursor->cl_vCurrentObject;
    }
    _cl_adresform4 *form() const { return qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data()); }

    EditorProject project;
    _cl_editor *editor = nullptr;
    _cl_layer *page = nullptr;
    QWidget window;
};

QImage painted(_cl_object *object)
{
    object->setSelected(false);
    const QRectF bounds = object->boundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-bounds.topLeft());
    QStyleOptionGraphicsItem option;
    option.exposedRect = bounds;
    object->paint(&painter, &option, nullptr);
    return image;
}

} // namespace

class TestOperandEntry : public QObject
{
    Q_OBJECT

private slots:
    void init() { cl_oGlobalEnv->cl_vIdCounter = 100; }

    // ---- The pop-up --------------------------------------------------------------

    void textClasses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::newRow("one letter") << "x"
                                    << "error";
        QTest::newRow("one digit") << "5"
                                   << "number";
        QTest::newRow("leading zero") << "012"
                                      << "error";
        QTest::newRow("negative with a leading zero") << "-012"
                                                      << "error";
        QTest::newRow("negative zeros") << "-00"
                                        << "error";
        QTest::newRow("negative zero") << "-0"
                                       << "number";
        QTest::newRow("negative fraction") << "-0.5"
                                           << "number";
        QTest::newRow("zero") << "0"
                              << "number";
        QTest::newRow("fraction") << "0.5"
                                  << "number";
        QTest::newRow("negative") << "-12"
                                  << "number";
        QTest::newRow("exponent") << "3e38"
                                  << "number";
        QTest::newRow("point and capital exponent") << "1.5E-3"
                                                    << "number";
        QTest::newRow("negative with a negative exponent") << "-2e-5"
                                                           << "number";
        QTest::newRow("exponent cut short") << "1e"
                                            << "error";
        QTest::newRow("exponent running into a letter") << "1e5x"
                                                        << "error";
        QTest::newRow("two zeros") << "00"
                                   << "error";
        // C reads a number with an exponent as decimal, leading zeros or not.
        QTest::newRow("zero with an exponent") << "0e1"
                                               << "number";
        QTest::newRow("leading zero with an exponent") << "010e1"
                                                       << "number";
        // As C and the build read it: the whole number it names.
        QTest::newRow("hexadecimal") << "0x1F"
                                     << "number";
        QTest::newRow("hexadecimal without digits") << "0x"
                                                    << "error";
        QTest::newRow("hexadecimal digit wrong") << "0x1G"
                                                 << "error";
        // C cannot read it at all.
        QTest::newRow("binary") << "#101"
                                << "error";
        QTest::newRow("negative with a leading zero and an 8") << "-08"
                                                               << "error";
        QTest::newRow("keyword") << "int"
                                 << "error";
        QTest::newRow("reserved name") << "rct2"
                                       << "error";
        QTest::newRow("inf") << "inf"
                             << "error";
        QTest::newRow("element") << "Motor_1[3]"
                                 << "text";
        QTest::newRow("element by name") << "A[idx]"
                                         << "text";
        QTest::newRow("name") << "Speed"
                              << "text";
        QTest::newRow("float words are names") << "nan"
                                               << "text";
        QTest::newRow("digit first") << "1abc"
                                     << "error";
        QTest::newRow("dot first") << ".5"
                                   << "error";
        QTest::newRow("empty") << ""
                               << "error";
        QTest::newRow("30 characters") << QString(30, QLatin1Char('a')) << "text";
        QTest::newRow("31 characters") << QString(31, QLatin1Char('a')) << "error";
        QTest::newRow("blank inside") << "a b"
                                      << "error";
    }
    void textClasses()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QCOMPARE(_cl_widgetLineEdit::cl_fClassifyText(text), kind);
    }

    // Every refusal keeps the form open, names the field and puts the focus
    // on it; an entry that passes closes the form with its operand.
    void confirmingChecksTheEntry_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("powerOn");
        QTest::addColumn<QString>("field"); // the field refused, empty when accepted
        QTest::addColumn<QString>("message");
        const QStringList word{"Word", "Sbt"};
        QTest::newRow("one letter") << word << "x"
                                    << ""
                                    << "name"
                                    << "Değişken adı";
        QTest::newRow("constant where none is taken") << QStringList{"Bit"} << "5"
                                                      << ""
                                                      << "name"
                                                      << "sabit alamaz";
        QTest::newRow("name where only constants go") << QStringList{"Sbt"} << "Speed"
                                                      << ""
                                                      << "name"
                                                      << "yalnız sabit";
        QTest::newRow("binary constant") << word << "#101"
                                         << ""
                                         << "name"
                                         << "ikili sayı yazılamaz, sayıyı ondalık yazınız: #101 değil 5";
        QTest::newRow("hexadecimal constant written wrong")
            << word << "0x1G"
            << ""
            << "name"
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        QTest::newRow("constant without its exponent") << QStringList{"Real", "Sbt"} << "1e"
                                                       << ""
                                                       << "name"
                                                       << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
        QTest::newRow("identifier rule") << word << "FAR"
                                         << ""
                                         << "name"
                                         << "karakter hatası";
        QTest::newRow("element of no array") << word << "Speed[3]"
                                             << ""
                                             << "name"
                                             << "dizi olarak tanımlanmamış";
        QTest::newRow("element outside the array") << word << "Tank[10]"
                                                   << ""
                                                   << "name"
                                                   << "dizinin dışında";
        QTest::newRow("index operand unknown") << word << "Tank[nope]"
                                               << ""
                                               << "name"
                                               << "tanımlı değil";
        QTest::newRow("local of another page") << word << "Yerel"
                                               << ""
                                               << "name"
                                               << "yerel değişkeni";
        QTest::newRow("operand of a type not taken") << word << "Lamp"
                                                     << ""
                                                     << "name"
                                                     << "Bit tipinde";
        QTest::newRow("power-on not a number") << word << "Flow"
                                               << "abc"
                                               << "poweron"
                                               << "Enerjilenme değeri";
        QTest::newRow("power-on out of range") << word << "Flow"
                                               << "65536"
                                               << "poweron"
                                               << "sınırları dışında";
        QTest::newRow("power-on with an exponent") << word << "Flow"
                                                   << "5e2"
                                                   << "poweron"
                                                   << "Word tipine yalnız tam sayı yazılabilir!";
        QTest::newRow("constant with an exponent where no Real is taken") << word << "1e5"
                                                                          << ""
                                                                          << "name"
                                                                          << "üslü sabit";
        QTest::newRow("constant beyond the Real range") << QStringList{"Real", "Sbt"} << "1e39"
                                                        << ""
                                                        << "name"
                                                        << "Real'e sığmıyor";
        const QString leadingZero = QStringLiteral("sayıyı baştaki sıfırlar olmadan yazınız: %1 değil %2");
        QTest::newRow("constant with a leading zero") << word << "010"
                                                      << ""
                                                      << "name" << leadingZero.arg("010", "10");
        QTest::newRow("negative constant with a leading zero") << word << "-010"
                                                               << ""
                                                               << "name" << leadingZero.arg("-010", "-10");
        QTest::newRow("negative constant with a leading zero and an 8")
            << word << "-08"
            << ""
            << "name" << leadingZero.arg("-08", "-8");
        QTest::newRow("power-on with a leading zero") << word << "Flow"
                                                      << "-010"
                                                      << "poweron" << leadingZero.arg("-010", "-10");
        QTest::newRow("power-on with leading zeros only") << word << "Flow"
                                                          << "007"
                                                          << "poweron" << leadingZero.arg("007", "7");
        QTest::newRow("power-on hexadecimal written wrong")
            << word << "Flow"
            << "0x1G"
            << "poweron"
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        QTest::newRow("power-on without its exponent") << word << "Flow"
                                                       << "1e"
                                                       << "poweron"
                                                       << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
        QTest::newRow("power-on hexadecimal beyond the type") << word << "Flow"
                                                              << "0x10000"
                                                              << "poweron"
                                                              << "sınırları dışında";
        QTest::newRow("constant") << word << "12"
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("negative constant where a Word is read") << word << "-12"
                                                                << ""
                                                                << "name"
                                                                << "sabit bu girişin aralığının dışında";
        QTest::newRow("constant past the Word") << word << "65536"
                                                << ""
                                                << "name"
                                                << "0 ile 65535 arası";
        QTest::newRow("hexadecimal constant") << word << "0x1F"
                                              << ""
                                              << ""
                                              << "";
        QTest::newRow("hexadecimal power-on") << word << "Flow"
                                              << "0x10"
                                              << ""
                                              << "";
        QTest::newRow("constant with an exponent") << QStringList{"Real", "Sbt"} << "-1.5E-3"
                                                   << ""
                                                   << ""
                                                   << "";
        QTest::newRow("element inside the array") << word << "Tank[9]"
                                                  << ""
                                                  << ""
                                                  << "";
        // No C reads an element at an index an operand holds: the array
        // commands do, and hold it to the array.
        QTest::newRow("element by index operand") << word << "Tank[Level]"
                                                  << ""
                                                  << "name"
                                                  << "indisi bir operand (Level)";
        QTest::newRow("whole array where one value is read") << word << "Tank"
                                                             << ""
                                                             << "name"
                                                             << "Tank bir dizi; burası tek bir değer alır";
        QTest::newRow("element index with a leading zero") << word << "Tank[03]"
                                                           << ""
                                                           << "name"
                                                           << "baştaki sıfırlar olmadan";
        QTest::newRow("new variable") << word << "Flow"
                                      << "65535"
                                      << ""
                                      << "";
    }
    void confirmingChecksTheEntry()
    {
        QFETCH(QStringList, types);
        QFETCH(QString, name);
        QFETCH(QString, powerOn);
        QFETCH(QString, field);
        QFETCH(QString, message);
        EditorProject project;
        _cl_operandManager *operands = project.cl_vOperands;
        _cl_operandDataDeger *tank = declare(operands, "Tank", "Word");
        tank->cl_vIsArray = true;
        tank->cl_vArraySize = 10;
        declare(operands, "Level", "Word");
        declare(operands, "Lamp", "Bit");
        declare(operands, "Yerel", "Word", "BASKASAYFA");
        _cl_operandDataDeger *before = operands->cl_fFindOperand(name);
        FormHost host(operands, types);
        QVERIFY(host.active());
        host.typeName(name);
        if (!powerOn.isEmpty()) {
            host.form->cl_oPowerOnField->setText(powerOn);
            host.form->cl_oPowerOnField->cl_fRestyle();
        }
        QTest::keyClick(host.form->cl_oNameField, Qt::Key_Return);

        if (field.isEmpty()) {
            QCOMPARE(host.ok->count(), 1);
            QCOMPARE(host.warnings->count(), 0);
            _cl_operandDataDeger *result = host.accepted();
            QVERIFY(result);
            QCOMPARE(result, operands->cl_fFindOperand(name));
            if (!powerOn.isEmpty()) // as the number it was read as
                QCOMPARE(result->cl_vPowerOnValue, _cl_numberText::cl_fStoredText(powerOn));
            if (_cl_widgetLineEdit::cl_fClassifyText(name) == QLatin1String("number"))
                QCOMPARE(result->cl_vDataType, QStringLiteral("Sbt"));
            else
                QCOMPARE(result->cl_vDataType, QStringLiteral("Word"));
            return;
        }
        QCOMPARE(host.ok->count(), 0);
        QCOMPARE(host.esc->count(), 0);
        QCOMPARE(host.warnings->count(), 1);
        const QString text = host.warnings->first().at(0).toString();
        QVERIFY2(text.contains(message), qPrintable(text));
        QWidget *expected = field == QLatin1String("name")
                                ? static_cast<QWidget *>(host.form->cl_oNameField)
                                : static_cast<QWidget *>(host.form->cl_oPowerOnField);
        QCOMPARE(QApplication::focusWidget(), expected);
        QVERIFY2(text.startsWith(field == QLatin1String("name") ? "Değişken adı: " : "Enerjilenme değeri: "),
                 qPrintable(text));
        // The reason also stands below the field, where the user typed.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(expected), text.mid(text.indexOf(QLatin1String(": ")) + 2));
        QCOMPARE(operands->cl_fFindOperand(name), before); // nothing was written
    }

    // A pop-up opened by Return holds the keyboard in a hidden catcher whose
    // keys land in the name field: the name field shows the keyboard's frame
    // from the start, in either theme, as it does once typed into.
    void aPopUpOpenedByReturnFramesTheNameField_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    void aPopUpOpenedByReturnFramesTheNameField()
    {
        QFETCH(QString, theme);
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/styles/") + theme;
        const auto sheet = [&folder](const char *name) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        Project p;
        const QString window = sheet("app.css");
        const QString popUps = sheet("komutklavyeliste.css");
        QVERIFY(!window.isEmpty() && !popUps.isEmpty());
        p.window.setStyleSheet(window);
        p.editor->cl_fSetStyleLayer(popUps);
        QVERIFY(p.active());
        QVERIFY(p.place(2, 1, 1));
        p.editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QTRY_VERIFY(p.form() && p.form()->isVisible());
        _cl_widgetLineEdit *name = p.form()->cl_oNameField;
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != name &&
                    p.form()->isAncestorOf(QApplication::focusWidget()));
        // The field and a few pixels around it, as the window shows them.
        const QRect field(name->mapTo(&p.window, QPoint()), name->size());
        const QRect around = field.adjusted(-4, -4, 4, 4);
        const QRect inPicture = field.translated(-around.topLeft());
        const auto picture = [&p, &around] { return p.window.grab(around).toImage(); };
        const QImage shown = picture();
        // The same place drawn as it was before the field showed the
        // catcher's keys: no frame at all.
        name->cl_vKeysFrom = nullptr;
        name->repaint();
        const QImage unmarked = picture();
        name->cl_vKeysFrom = p.form()->findChild<QWidget *>(QStringLiteral("cl_wDummyForFocuout"));
        name->repaint();
        QCOMPARE(picture(), shown);
        const KeyboardEdge edge = keyboardEdgeContrast(unmarked, shown, inPicture);
        QVERIFY2(edge.change >= 3.0 && edge.against >= 3.0,
                 qPrintable(QStringLiteral("%1: %2 / %3").arg(edge.side).arg(edge.change).arg(edge.against)));

        // Typed into, the field has the keyboard itself (the theme frames it).
        typeKeys(QStringLiteral("Motor"));
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(name->text(), QStringLiteral("Motor"));
        pressKey(Qt::Key_Escape);
    }

    // A user types a constant with a leading zero into a command's slot on
    // the page: the pop-up stays open, says below the name field why, and
    // takes the number once the zero is gone; the command shows it.
    void aLeadingZeroIsRefusedWhereItIsTyped()
    {
        Project p;
        QVERIFY(p.active());
        _cl_object *object = p.place(2, 1, 1); // its first slot takes a Word or a constant
        QVERIFY(object);
        p.editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QTRY_VERIFY(p.form() && p.form()->isVisible());
        typeKeys(QStringLiteral("010"));
        _cl_widgetLineEdit *name = p.form()->cl_oNameField;
        QCOMPARE(name->text(), QStringLiteral("010"));
        QCOMPARE(name->property("textOK").toBool(), false); // marked while typed
        pressKey(Qt::Key_Return);
        settle();
        QVERIFY(p.form());
        QCOMPARE(QApplication::focusWidget(), name);
        const QString reason = QStringLiteral("sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10");
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(name), reason);
        // Below the field, in the window, over whatever lies there.
        auto *note = p.window.findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
        QVERIFY(note && note->isVisible());
        const QRect field(name->mapTo(&p.window, QPoint()), name->size());
        QVERIFY(note->geometry().top() > field.bottom());
        QVERIFY(note->geometry().left() <= field.right() && note->geometry().right() >= field.left());
        QCOMPARE(object->cl_fOperand(0), nullptr);

        // The zero taken out, the number goes in.
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_Delete);
        QCOMPARE(name->text(), QStringLiteral("10"));
        QCOMPARE(name->property("textOK").toBool(), true);
        pressKey(Qt::Key_Return);
        // Taken: the walk is on the command's next slot.
        QTRY_COMPARE(p.page->cl_vEditSlot, 2);
        QVERIFY(object->cl_fOperand(0));
        QCOMPARE(object->cl_fOperand(0)->cl_vName, QStringLiteral("10"));
        QCOMPARE(object->cl_fOperand(0)->cl_vDataType, QStringLiteral("Sbt"));
    }

    // A user types a power-on value of a new variable into the pop-up on the
    // page. A whole number with a leading zero turns the field red and says
    // why under it at once; "Ok" clicked then refuses in the banner too,
    // keeps what was typed and makes no operand (it once made one starting
    // at 0). A hexadecimal number is taken as the number it names.
    void aPowerOnIsTakenAsTypedOrRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("leading zero") << "010"
                                      << "sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10";
        QTest::newRow("leading zeros") << "007"
                                       << "sayıyı baştaki sıfırlar olmadan yazınız: 007 değil 7";
        QTest::newRow("signed leading zero") << "-08"
                                             << "sayıyı baştaki sıfırlar olmadan yazınız: -08 değil -8";
        QTest::newRow("hexadecimal written wrong")
            << "0x1G"
            << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        QTest::newRow("exponent") << "1e3"
                                  << "Word tipine yalnız tam sayı yazılabilir!";
        QTest::newRow("beyond the type") << "70000"
                                         << "Girilen enerjilenme değeri veri tipi sınırları dışında!";
    }
    void aPowerOnIsTakenAsTypedOrRefusedWithItsReason()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        Project p;
        QVERIFY(p.active());
        QSignalSpy banner(p.editor, &_cl_editor::cl_fUyar);
        _cl_object *object = p.place(2, 1, 1); // its first slot takes a Word or a constant
        QVERIFY(object);
        p.editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QTRY_VERIFY(p.form() && p.form()->isVisible());
        typeKeys(QStringLiteral("Flow"));
        _cl_widgetLineEdit *powerOn = p.form()->cl_oPowerOnField;
        QTRY_VERIFY(powerOn->isVisible());
        QTest::mouseClick(powerOn, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(powerOn));
        QTest::keyClick(powerOn, Qt::Key_A, Qt::ControlModifier);
        typeKeys(typed);
        QCOMPARE(powerOn->text(), typed);
        // Red, and why, where it was typed, before anything is confirmed.
        QCOMPARE(powerOn->property("textOK").toBool(), false);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(powerOn), reason);

        QTest::mouseClick(p.form()->cl_oOkButton, Qt::LeftButton);
        settle();
        QVERIFY(p.form());
        QCOMPARE(powerOn->text(), typed);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(powerOn));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(powerOn), reason);
        QVERIFY(!banner.isEmpty());
        QCOMPARE(banner.last().at(0).toString(), QStringLiteral("Enerjilenme değeri: ") + reason);
        QVERIFY(!p.project.cl_vOperands->cl_fFindOperand(QStringLiteral("Flow")));
        QCOMPARE(object->cl_fOperand(0), nullptr);

        // Mended to a hexadecimal number, it is taken as the one it names.
        QTest::keyClick(powerOn, Qt::Key_A, Qt::ControlModifier);
        typeKeys(QStringLiteral("0x10"));
        QCOMPARE(powerOn->property("textOK").toBool(), true);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(powerOn), QString());
        QTest::mouseClick(p.form()->cl_oOkButton, Qt::LeftButton);
        // Taken: the walk is on the command's next slot.
        QTRY_COMPARE(p.page->cl_vEditSlot, 2);
        _cl_operandDataDeger *flow = p.project.cl_vOperands->cl_fFindOperand(QStringLiteral("Flow"));
        QVERIFY(flow);
        QCOMPARE(object->cl_fOperand(0), flow);
        QCOMPARE(flow->cl_vPowerOnValue, QStringLiteral("16"));
    }

    // The declaration of a new operand from the keyboard, on the page: Return
    // in one of its fields takes what it holds and goes on to the next field
    // (the power-on value, "Addr", the description, the name), passing one
    // that takes no keys; in the name Return takes the whole entry, as Up
    // and Return do. A power-on value the field refuses keeps the keys there
    // and says why under it.
    void returnGoesOnThroughTheDeclaration_data()
    {
        QTest::addColumn<QString>("start");        // "powerOn": typed there; "retentive": ticked
        QTest::addColumn<QString>("typed");        // into the power-on field
        QTest::addColumn<QList<int>>("keys");      // pressed then, one by one
        QTest::addColumn<QStringList>("keysGoTo"); // the field that has the keys after each
        QTest::addColumn<QString>("powerOnTaken"); // the operand's power-on value; "-" none made
        QTest::addColumn<QString>("refusal");      // the note under the power-on field
        const int enter = Qt::Key_Return;
        QTest::newRow("Return to the end and the name")
            << "powerOn"
            << "5" << QList<int>{enter, enter, enter, enter}
            << QStringList{"Addr", "description", "name", "taken"} << "5"
            << "";
        QTest::newRow("Up to the name")
            << "powerOn"
            << "5" << QList<int>{Qt::Key_Up, enter} << QStringList{"name", "taken"} << "5"
            << "";
        QTest::newRow("Enter of the number pad")
            << "powerOn"
            << "7" << QList<int>{Qt::Key_Enter, Qt::Key_Enter} << QStringList{"Addr", "description"} << "-"
            << "";
        QTest::newRow("a retentive operand has no power-on value to go to")
            << "retentive"
            << "" << QList<int>{enter, enter, enter, enter}
            << QStringList{"Addr", "description", "name", "taken"} << ""
            << "";
        QTest::newRow("a value beyond the type stays to be mended")
            << "powerOn"
            << "70000" << QList<int>{enter, enter} << QStringList{"power-on value", "power-on value"} << "-"
            << "Girilen enerjilenme değeri veri tipi sınırları dışında!";
    }
    void returnGoesOnThroughTheDeclaration()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, keysGoTo);
        QFETCH(QString, powerOnTaken);
        QFETCH(QString, refusal);
        Project p;
        QVERIFY(p.active());
        _cl_object *object = p.place(2, 1, 1); // its first slot takes a Word or a constant
        QVERIFY(object);
        p.editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QTRY_VERIFY(p.form() && p.form()->isVisible());
        typeKeys(QStringLiteral("NewW9"));
        const QPointer<_cl_adresform4> form = p.form();
        QTRY_VERIFY(form->cl_oPowerOnField->isVisible());
        if (start == QLatin1String("retentive")) {
            QTest::mouseClick(form->cl_oRetentiveBox, Qt::LeftButton);
            QVERIFY(form->cl_oRetentiveBox->isChecked());
            QVERIFY(!form->cl_oPowerOnField->isEnabled());
            form->cl_oRetentiveBox->setFocus(Qt::MouseFocusReason);
        } else {
            QTest::mouseClick(form->cl_oPowerOnField, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->cl_oPowerOnField));
            QTest::keyClick(form->cl_oPowerOnField, Qt::Key_A, Qt::ControlModifier);
            typeKeys(typed);
        }
        const auto fieldName = [&form](const QWidget *field) {
            if (!form)
                return QStringLiteral("taken");
            const QList<QPair<const QWidget *, QString>> fields{
                {form->cl_oNameField, QStringLiteral("name")},
                {form->cl_oTypeCombo, QStringLiteral("type")},
                {form->cl_oRetentiveBox, QStringLiteral("retentive")},
                {form->cl_oPowerOnField, QStringLiteral("power-on value")},
                {form->cl_oModbusBox, QStringLiteral("Addr")},
                {form->cl_oModbusField, QStringLiteral("Modbus address")},
                {form->cl_oDescriptionField, QStringLiteral("description")}};
            for (const auto &known : fields)
                if (known.first == field)
                    return known.second;
            return QStringLiteral("elsewhere");
        };
        QStringList went;
        for (const int key : keys) {
            pressKey(Qt::Key(key));
            settle();
            went << fieldName(QApplication::focusWidget());
        }
        QCOMPARE(went, keysGoTo);
        _cl_operandDataDeger *made = p.project.cl_vOperands->cl_fFindOperand(QStringLiteral("NewW9"));
        if (powerOnTaken == QLatin1String("-")) {
            QVERIFY(form && form->isVisible());
            QVERIFY(!made);
        } else {
            // Taken: the command holds the new operand, declared as typed.
            QVERIFY(made);
            QCOMPARE(object->cl_fOperand(0), made);
            QCOMPARE(made->cl_vPowerOnValue, powerOnTaken);
            QCOMPARE(made->cl_vRetentive, start == QLatin1String("retentive"));
        }
        if (!refusal.isEmpty()) {
            QCOMPARE(form->cl_oPowerOnField->text(), typed);
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(form->cl_oPowerOnField), refusal);
        }
    }

    void powerOnRanges_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Byte 255") << "Byte"
                                  << "255" << true;
        QTest::newRow("Byte 256") << "Byte"
                                  << "256" << false;
        QTest::newRow("Byte -1") << "Byte"
                                 << "-1" << false;
        QTest::newRow("Word 65535") << "Word"
                                    << "65535" << true;
        QTest::newRow("Word 65536") << "Word"
                                    << "65536" << false;
        QTest::newRow("Bit 1") << "Bit"
                               << "1" << true;
        QTest::newRow("Bit 2") << "Bit"
                               << "2" << false;
        QTest::newRow("Bit 0.5") << "Bit"
                                 << "0.5" << false;
        QTest::newRow("Double word 4294967295") << "Double word"
                                                << "4294967295" << true;
        QTest::newRow("Double word -1") << "Double word"
                                        << "-1" << false;
        QTest::newRow("Integer -2147483648") << "Integer"
                                             << "-2147483648" << true;
        QTest::newRow("Integer 2147483648") << "Integer"
                                            << "2147483648" << false;
        QTest::newRow("Integer 2.5") << "Integer"
                                     << "2.5" << false;
        QTest::newRow("Integer 1e3") << "Integer"
                                     << "1e3" << false;
        QTest::newRow("Real any") << "Real"
                                  << "-12345678.5" << true;
        QTest::newRow("empty is 0") << "Byte"
                                    << "" << true;
        QTest::newRow("text") << "Word"
                              << "abc" << false;
        QTest::newRow("Word 0x10") << "Word"
                                   << "0x10" << true;
        QTest::newRow("Byte 0x100") << "Byte"
                                    << "0x100" << false;
        QTest::newRow("Word 010") << "Word"
                                  << "010" << false;
        QTest::newRow("Integer -08") << "Integer"
                                     << "-08" << false;
        QTest::newRow("Real 1e") << "Real"
                                 << "1e" << false;
        QTest::newRow("Real 1e39") << "Real"
                                   << "1e39" << false;
    }
    void powerOnRanges()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        EditorProject project;
        FormHost host(project.cl_vOperands, {"Bit", "Byte", "Word", "Double word", "Integer", "Real"});
        QVERIFY(host.active());
        host.typeName(QStringLiteral("Setting"));
        host.form->cl_oTypeCombo->setCurrentText(type);
        host.form->cl_oPowerOnField->setText(value);
        QCOMPARE(host.form->cl_fPowerOnValueValid(), accepted);
        if (value.isEmpty())
            QCOMPARE(host.form->cl_oPowerOnField->text(), QStringLiteral("0"));
        // A retentive operand keeps no power-on value: nothing to check.
        host.form->cl_oRetentiveBox->setChecked(true);
        QVERIFY(host.form->cl_fPowerOnValueValid());
    }

    // Ticking "Addr": the operand the slot held gets its own address again, a
    // new name the next free one of its pool; confirming an unchanged address
    // reserves nothing more; where Modbus is not spoken the box stays clear.
    void modbusAddresses()
    {
        EditorProject project;
        _cl_operandManager *operands = project.cl_vOperands;
        _cl_operandDataDeger *level = declare(operands, "Level", "Word");
        level->cl_vModbusAddress = 40010;
        QVERIFY(operands->cl_fReserveModbusAddress(level, 40010));
        {
            FormHost host(operands, {"Word"}, false, true, level);
            QVERIFY(host.active());
            QVERIFY(host.form->cl_oModbusBox->isChecked());
            QCOMPARE(host.form->cl_oModbusField->text(), QStringLiteral("40010"));
            QTest::mouseClick(host.form->cl_oModbusBox, Qt::LeftButton); // off
            QVERIFY(!host.form->cl_oModbusField->isEnabled());
            QTest::mouseClick(host.form->cl_oModbusBox, Qt::LeftButton); // on again
            QCOMPARE(host.form->cl_oModbusField->text(), QStringLiteral("40010"));
            const int reserved = operands->cl_oWordPool.cl_vOutputMap.size();
            host.form->cl_oNameField->setFocus();
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Return);
            QCOMPARE(host.accepted(), level);
            QCOMPARE(level->cl_vModbusAddress, 40010);
            QCOMPARE(operands->cl_oWordPool.cl_vOutputMap.size(), reserved);
        }
        {
            FormHost host(operands, {"Word"}, false, true, level);
            QVERIFY(host.active());
            host.form->cl_oNameField->setFocus();
            host.form->cl_oNameField->selectAll();
            QTest::keyClicks(host.form->cl_oNameField, QStringLiteral("Flow"));
            QVERIFY(!host.form->cl_oModbusBox->isChecked()); // a new operand has no address
            QTest::mouseClick(host.form->cl_oModbusBox, Qt::LeftButton);
            _cl_operandDataDeger probe;
            probe.cl_vDataType = QStringLiteral("Word");
            const int next = operands->cl_fNextFreeModbusAddress(&probe);
            QVERIFY(next != -1 && next != 40010);
            QCOMPARE(host.form->cl_oModbusField->text(), QString::number(next));
            // The address of another operand is refused, naming the field.
            host.form->cl_oModbusField->setText(QStringLiteral("40010"));
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Return);
            QCOMPARE(host.ok->count(), 0);
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oModbusField);
            QVERIFY(host.warnings->last().at(0).toString().startsWith("Modbus adresi: "));
            host.form->cl_oModbusField->setText(QString::number(next));
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Return);
            _cl_operandDataDeger *flow = host.accepted();
            QVERIFY(flow);
            QCOMPARE(flow->cl_vModbusAddress, next);
            QCOMPARE(operands->cl_oWordPool.cl_vOutputMap.value(next), flow);
        }
        {
            FormHost host(operands, {"Word"}, false, false);
            QVERIFY(host.active());
            host.typeName(QStringLiteral("Pressure"));
            QTest::mouseClick(host.form->cl_oModbusBox, Qt::LeftButton);
            QVERIFY(!host.form->cl_oModbusBox->isChecked());
            QVERIFY(!host.form->cl_oModbusField->isEnabled());
        }
    }

    // The combo form: choosing an item closes it at once; the operand's name
    // is wrapped once more at every confirmation.
    void comboFormWrapsTheName()
    {
        EditorProject project;
        _cl_operandManager *operands = project.cl_vOperands;
        _cl_operandDataDeger *held = declare(operands, "_Combo_Tag0syc", "Combo");
        FormHost host(operands, {"Hızlı", "Yavaş"}, true, true, held);
        QVERIFY(host.active());
        QCOMPARE(QApplication::focusWidget(), host.form->cl_oChoiceCombo);
        QVERIFY(!host.form->cl_oNameField->isVisible());
        QCOMPARE(host.form->cl_oChoiceCombo->count(), 2);
        host.form->cl_oChoiceCombo->setCurrentIndex(1);
        emit host.form->cl_oChoiceCombo->textActivated(QStringLiteral("Yavaş"));
        QCOMPARE(host.ok->count(), 1);
        _cl_operandDataDeger *result = host.accepted();
        QCOMPARE(result->cl_vName, QStringLiteral("_Combo__Combo_Tag0sycsyc"));
        QCOMPARE(result->cl_vDataType, QStringLiteral("Combo"));
        QCOMPARE(result->cl_vPowerOnValue, QStringLiteral("Yavaş"));
        QCOMPARE(result->cl_vText, QStringLiteral("1"));
    }

    void aChoiceIsKeptByItsKey_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("shown"); // the slot's choices as the pop-up lists them
        QTest::addColumn<QString>("earlier");   // what an earlier version kept in the other language
        QTest::newRow("English") << 1 << QStringList{"Fast", "Slow"} << "Yavaş";
        QTest::newRow("Turkish") << 0 << QStringList{"Hızlı", "Yavaş"} << "Slow";
    }

    // A command's choice picked in the pop-up with the keys is kept by its
    // key whatever language is shown, and drawn in the words shown; a
    // choice kept in the other language's words opens the pop-up on itself
    // and is drawn in the words shown.
    void aChoiceIsKeptByItsKey()
    {
        QFETCH(int, language);
        QFETCH(QStringList, shown);
        QFETCH(QString, earlier);
        const int before = cl_oGlobalEnv->cl_vLngIndex;
        cl_oGlobalEnv->cl_vLngIndex = language;
        const auto restore = qScopeGuard([before] { cl_oGlobalEnv->cl_vLngIndex = before; });
        Project p;
        QVERIFY(p.active());
        _cl_object *speed = p.place(3);
        QVERIFY(speed);
        const auto drawn = [&p] {
            QStringList texts;
            for (const test::PaintedText &text : test::textsPaintedIn(p.editor))
                texts << text.text;
            return texts;
        };

        p.editor->setFocus();
        QTest::keyClick(p.editor, Qt::Key_Return);
        QVERIFY(p.form() && p.form()->cl_fIsComboForm());
        QStringList listed;
        for (int i = 0; i < p.form()->cl_oChoiceCombo->count(); ++i)
            listed << p.form()->cl_oChoiceCombo->itemText(i);
        QCOMPARE(listed, shown);
        // Return opens the list, the arrow goes to the second choice and
        // Return takes it.
        QComboBox *combo = p.form()->cl_oChoiceCombo;
        pressKey(Qt::Key_Return);
        QTRY_VERIFY(combo->view()->isVisible());
        QWidget *list = QApplication::activePopupWidget();
        QVERIFY(list);
        QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Down);
        QTest::keyClick(list->focusWidget() ? list->focusWidget() : list, Qt::Key_Return);
        settle();
        QTRY_VERIFY(!p.form());
        QVERIFY(speed->cl_fOperand(0));
        QCOMPARE(speed->cl_fOperand(0)->cl_vPowerOnValue, QStringLiteral("Yavaş"));
        QTRY_VERIFY2(drawn().contains(shown.at(1)), qPrintable(drawn().join(" | ")));

        // Kept in the other language's words by an earlier version.
        speed->cl_fOperand(0)->cl_vPowerOnValue = earlier;
        speed->update();
        QTRY_VERIFY2(drawn().contains(shown.at(1)), qPrintable(drawn().join(" | ")));
        QVERIFY(!drawn().contains(earlier));
        p.editor->setFocus();
        QTest::keyClick(p.editor, Qt::Key_Return);
        QVERIFY(p.form() && p.form()->cl_fIsComboForm());
        QCOMPARE(p.form()->cl_oChoiceCombo->currentText(), shown.at(1));
        pressKey(Qt::Key_Escape);
        settle();
        QVERIFY(!p.form());
    }

    void keysOfTheForm()
    {
        EditorProject project;
        {
            // Enter before anything is typed cancels.
            FormHost host(project.cl_vOperands, {"Bit"});
            QVERIFY(host.active());
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oKeyCatcher);
            QTest::keyClick(host.form->cl_oKeyCatcher, Qt::Key_Return);
            QCOMPARE(host.esc->count(), 1);
            QCOMPARE(host.ok->count(), 0);
            QTest::keyClick(host.form->cl_oKeyCatcher, Qt::Key_Escape); // a second close changes nothing
            QCOMPARE(host.esc->count(), 1);
        }
        {
            // A letter moves into the name field, which takes the focus; a
            // number narrows the form, a name widens it.
            FormHost host(project.cl_vOperands, {"Word", "Sbt"});
            QVERIFY(host.active());
            QTest::keyClick(host.form->cl_oKeyCatcher, 'p');
            QCOMPARE(host.form->cl_oNameField->text(), QStringLiteral("p"));
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oNameField);
            QTest::keyClicks(host.form->cl_oNameField, QStringLiteral("ump"));
            QVERIFY(host.form->cl_fIsWide());
            QCOMPARE(host.form->cl_oNameField->property("textOK").toBool(), true);
            host.form->cl_oNameField->clear();
            QTest::keyClicks(host.form->cl_oNameField, QStringLiteral("012"));
            QCOMPARE(host.form->cl_oNameField->property("textOK").toBool(), false);
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Backspace);
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Backspace);
            QVERIFY(!host.form->cl_fIsWide());
            // Down and Up follow the links between the fields.
            QTest::keyClicks(host.form->cl_oNameField, QStringLiteral("abc"));
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oTypeCombo);
            QTest::keyClick(host.form->cl_oTypeCombo, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oModbusBox);
            QTest::keyClick(host.form->cl_oModbusBox, Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oTypeCombo);
            QCOMPARE(host.esc->count() + host.ok->count(), 0);
            // Escape in the name field cancels.
            host.form->cl_oNameField->setFocus();
            QTest::keyClick(host.form->cl_oNameField, Qt::Key_Escape);
            QCOMPARE(host.esc->count(), 1);
        }
    }

    // The same name gives the same answer however it was typed over the
    // name the slot had: over a selection made with Ctrl+A, after clearing
    // with Backspace, from the end of the old name backwards, or at once.
    // Every road a name comes into the pop-up's field by meets the slot's
    // types: a Bit brought into a slot of whole numbers (a timer's preset
    // holding a Byte) turns the field red with the reason under it, Return
    // refuses it, and the Bit keeps its type and power-on value. The road
    // of the middle button, which only an X server has, is driven on the
    // virtual screen (test_editor_onscreen).
    void everyRoadIntoTheNameFieldMeetsTheSlotsTypes_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("typed") << "keys";
        QTest::newRow("Ctrl+V") << "ctrl+v";
        QTest::newRow("Shift+Insert") << "shift+insert";
        QTest::newRow("dropped") << "drop";
    }

    void everyRoadIntoTheNameFieldMeetsTheSlotsTypes()
    {
        QFETCH(QString, road);
        EditorProject project;
        _cl_operandManager *operands = project.cl_vOperands;
        _cl_operandDataDeger *preset = declare(operands, "Preset", "Byte");
        preset->cl_vPowerOnValue = QStringLiteral("7");
        _cl_operandDataDeger *lamp = declare(operands, "WbN", "Bit");
        lamp->cl_vPowerOnValue = QStringLiteral("1");
        const QStringList types{"Integer", "Word", "Double word", "Byte", "Sbt"};
        FormHost host(operands, types, false, true, preset);
        QVERIFY(host.active());
        QCOMPARE(host.form->cl_oNameField->text(), QStringLiteral("Preset"));
        _cl_widgetLineEdit *field = host.form->cl_oNameField;

        // The name the slot holds goes: Ctrl+A, then Backspace.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL + Qt::Key_A));
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("WbN"));
        if (road == QLatin1String("keys")) {
            QTest::keyClicks(field, QStringLiteral("WbN"));
        } else if (road == QLatin1String("ctrl+v")) {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (road == QLatin1String("shift+insert")) {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QMimeData data;
            data.setText(QStringLiteral("WbN"));
            const QPoint at = field->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &drop);
        }
        QCOMPARE(field->text(), QStringLiteral("WbN"));
        const QString reason =
            QStringLiteral("WbN Bit tipinde; burası yalnızca Integer, Word, Double word, Byte tipinde bir "
                           "operand alır.");
        // Red at once, the reason under it; the declaration shows the Bit
        // as it is and takes no change.
        QCOMPARE(field->property("textOK").toBool(), false);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(field), reason);
        QCOMPARE(host.form->cl_oTypeCombo->currentText(), QStringLiteral("Bit"));
        QVERIFY(!host.form->cl_oTypeCombo->isEnabled());
        QVERIFY(!host.form->cl_oPowerOnField->isEnabled());
        QCOMPARE(host.form->cl_oPowerOnField->text(), QStringLiteral("1"));

        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(host.refusal(), QStringLiteral("Değişken adı: ") + reason);
        QCOMPARE(QString(lamp->cl_vDataType), QStringLiteral("Bit"));
        QCOMPARE(QString(lamp->cl_vPowerOnValue), QStringLiteral("1"));
        QCOMPARE(QString(preset->cl_vDataType), QStringLiteral("Byte"));
        QCOMPARE(QString(preset->cl_vPowerOnValue), QStringLiteral("7"));
    }

    // A declared operand the slot takes is taken as it is declared: the
    // pop-up shows its type, retention and power-on value and changes none
    // of them, whatever was chosen for the name typed before it; a name of
    // an operand a slot of constants only does not take is refused. A new
    // name gets the declaration the form gives it.
    void aDeclaredOperandIsTakenAsItIsDeclared()
    {
        EditorProject project;
        _cl_operandManager *operands = project.cl_vOperands;
        _cl_operandDataDeger *lamp = declare(operands, "BLamp", "Byte");
        lamp->cl_vPowerOnValue = QStringLiteral("7");
        lamp->cl_vDescription = QStringLiteral("Lamba");
        FormHost host(operands, {"Integer", "Word", "Double word", "Byte", "Sbt"});
        QVERIFY(host.active());
        // A new name first, given another type and value.
        host.typeName(QStringLiteral("BLam"));
        QVERIFY(host.form->cl_oTypeCombo->isEnabled());
        host.form->cl_oTypeCombo->setCurrentIndex(host.form->cl_oTypeCombo->findText(QStringLiteral("Word")));
        host.form->cl_oPowerOnField->setText(QStringLiteral("300"));
        // Then the declared one.
        QTest::keyClick(host.form->cl_oNameField, Qt::Key_P);
        QCOMPARE(host.form->cl_oNameField->text(), QStringLiteral("BLamp"));
        QCOMPARE(host.form->cl_oTypeCombo->currentText(), QStringLiteral("Byte"));
        QVERIFY(!host.form->cl_oTypeCombo->isEnabled());
        QVERIFY(!host.form->cl_oRetentiveBox->isEnabled());
        QVERIFY(!host.form->cl_oPowerOnField->isEnabled());
        QCOMPARE(host.form->cl_oPowerOnField->text(), QStringLiteral("7"));
        QTest::keyClick(host.form->cl_oNameField, Qt::Key_Return);
        QCOMPARE(host.accepted(), lamp);
        QCOMPARE(QString(lamp->cl_vDataType), QStringLiteral("Byte"));
        QCOMPARE(QString(lamp->cl_vPowerOnValue), QStringLiteral("7"));
        QCOMPARE(QString(lamp->cl_vDescription), QStringLiteral("Lamba"));
        QVERIFY(!operands->cl_fFindOperand(QStringLiteral("BLam")));

        // A slot of constants only (a channel) refuses it, and it stays as it is.
        FormHost channel(operands, {"Sbt"});
        QVERIFY(channel.active());
        channel.typeName(QStringLiteral("BLamp"));
        QTest::keyClick(channel.form->cl_oNameField, Qt::Key_Return);
        QCOMPARE(channel.refusal(),
                 QStringLiteral("Değişken adı: BLamp Byte tipinde; burası yalnızca bir sabit alır."));
        QCOMPARE(QString(lamp->cl_vDataType), QStringLiteral("Byte"));
        QCOMPARE(QString(lamp->cl_vPowerOnValue), QStringLiteral("7"));
    }

    // A slot that holds an operand of a type it does not take (a stored
    // project, an operand retyped another way) opens its pop-up on that
    // operand's own type, the field red and the reason said at once; Ok
    // refuses it until another name is given.
    void aPopUpOnAWrongTypedOperandSaysSoAsItOpens()
    {
        EditorProject project;
        _cl_operandManager *operands = project.cl_vOperands;
        _cl_operandDataDeger *count = declare(operands, "NInt", "Bit");
        declare(operands, "NInt2", "Integer");
        FormHost host(operands, {"Integer"}, false, true, count);
        QVERIFY(host.active());
        const QString reason =
            QStringLiteral("NInt Bit tipinde; burası yalnızca Integer tipinde bir operand alır.");
        QCOMPARE(host.form->cl_oTypeCombo->currentText(), QStringLiteral("Bit"));
        QCOMPARE(host.form->cl_oNameField->property("textOK").toBool(), false);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(host.form->cl_oNameField), reason);
        host.form->cl_oOkButton->click();
        QCOMPARE(host.refusal(), QStringLiteral("Değişken adı: ") + reason);
        // Another name the slot takes: its type, the slot's only one, and no
        // trace of the Bit left in the list.
        QTest::keyClick(host.form->cl_oNameField, Qt::Key_2);
        QCOMPARE(host.form->cl_oNameField->text(), QStringLiteral("NInt2"));
        QCOMPARE(host.form->cl_oNameField->property("textOK").toBool(), true);
        QCOMPARE(host.form->cl_oTypeCombo->count(), 1);
        QCOMPARE(host.form->cl_oTypeCombo->currentText(), QStringLiteral("Integer"));
        QTest::keyClick(host.form->cl_oNameField, Qt::Key_Return);
        QCOMPARE(host.accepted(), operands->cl_fFindOperand(QStringLiteral("NInt2")));
        QCOMPARE(QString(count->cl_vDataType), QStringLiteral("Bit"));
    }

    void aNameGetsOneAnswerHoweverTyped_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys"); // pressed before the name is typed
        const QKeySequence backspace(Qt::Key_Backspace);
        QTest::newRow("typed over Ctrl+A") << QList<QKeySequence>{QKeySequence(Qt::CTRL + Qt::Key_A)};
        QTest::newRow("typed over Home, Shift+End")
            << QList<QKeySequence>{QKeySequence(Qt::Key_Home), QKeySequence(Qt::SHIFT + Qt::Key_End)};
        QList<QKeySequence> fromTheEnd{QKeySequence(Qt::Key_End)};
        for (int i = 0; i < 7; ++i)
            fromTheEnd << backspace;
        QTest::newRow("typed after End and Backspaces") << fromTheEnd;
        QTest::newRow("typed after Backspace") << QList<QKeySequence>{backspace};
        QTest::newRow("typed at once") << QList<QKeySequence>{};
    }

    void aNameGetsOneAnswerHoweverTyped()
    {
        QFETCH(QList<QKeySequence>, keys);
        EditorProject project;
        _cl_operandDataDeger *old = declare(project.cl_vOperands, "PumpTmr", "Word");
        FormHost host(project.cl_vOperands, {"Word"}, false, true, old);
        QVERIFY(host.active());
        QCOMPARE(host.form->cl_oNameField->text(), QStringLiteral("PumpTmr"));
        for (const QKeySequence &key : keys)
            QTest::keySequence(QApplication::focusWidget(), key);
        typeKeys(QStringLiteral("PumpTmrC"));
        QCOMPARE(host.form->cl_oNameField->text(), QStringLiteral("PumpTmrC"));
        QCOMPARE(host.form->cl_oNameField->property("textOK").toBool(), true);
        pressKey(Qt::Key_Return);
        QCOMPARE(host.warnings->count(), 0);
        QCOMPARE(host.ok->count(), 1);
        QVERIFY(host.accepted());
        QCOMPARE(QString(host.accepted()->cl_vName), QStringLiteral("PumpTmrC"));
    }

    // The form stays open while the focus goes to its own fields or to the
    // tab bar of a tab widget, and cancels when it goes anywhere else.
    void losingTheFocusCancels()
    {
        EditorProject project;
        FormHost host(project.cl_vOperands, {"Word"});
        QVERIFY(host.active());
        host.typeName(QStringLiteral("Speed"));
        host.form->cl_oDescriptionField->setFocus();
        host.form->cl_oTypeCombo->setFocus();
        QCOMPARE(host.esc->count(), 0);
        QWidget *tabBar = host.tabs->findChild<QWidget *>(QStringLiteral("qt_tabwidget_tabbar"));
        QVERIFY(tabBar);
        tabBar->setFocusPolicy(Qt::StrongFocus);
        tabBar->setFocus();
        QCOMPARE(host.esc->count(), 0);
        host.form->cl_oNameField->setFocus();
        host.other->setFocus();
        QCOMPARE(host.esc->count(), 1);
        QVERIFY(!host.form->cl_vResult);
        QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("Speed")));
    }

    // The form's window is not the active one for a while (the user is in
    // another program; a window system also hands the activation to the
    // window of a list that has just closed): the form waits with what was
    // typed. When the window is active again, the keyboard is back in the
    // field and the entry goes on; when the keyboard then lands on another
    // widget, the user has left the form.
    void theFormWaitsWhileTheKeyboardIsNowhere_data()
    {
        QTest::addColumn<bool>("backToTheForm");
        QTest::newRow("the window is active again") << true;
        QTest::newRow("another widget takes the keyboard") << false;
    }
    void theFormWaitsWhileTheKeyboardIsNowhere()
    {
        QFETCH(bool, backToTheForm);
        EditorProject project;
        FormHost host(project.cl_vOperands, {"Word"}, false, true, nullptr, {"Speed_1"});
        QVERIFY(host.active());
        host.typeName(QStringLiteral("Sp"));
        QTRY_VERIFY(host.form->cl_oCompleter->popup()->isVisible());
        typeKeys(QStringLiteral("x")); // no name begins so: the list closes
        QTRY_VERIFY(!host.form->cl_oCompleter->popup()->isVisible());
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(host.esc->count() + host.ok->count(), 0);
        QVERIFY(host.form->isVisible());
        if (backToTheForm) {
            QApplication::setActiveWindow(&host.window);
            QCOMPARE(QApplication::focusWidget(), host.form->cl_oNameField);
            typeKeys(QStringLiteral("2"));
            pressKey(Qt::Key_Return);
            QCOMPARE(host.esc->count(), 0);
            QCOMPARE(host.ok->count(), 1);
            QVERIFY(host.accepted());
            QCOMPARE(QString(host.accepted()->cl_vName), QStringLiteral("Spx2"));
        } else {
            QApplication::setActiveWindow(&host.window);
            host.other->setFocus();
            QCOMPARE(host.esc->count(), 1);
            QCOMPARE(host.ok->count(), 0);
            QVERIFY(!project.cl_vOperands->cl_fFindOperand(QStringLiteral("Spx")));
        }
    }

    // ---- The page side -----------------------------------------------------------------

    // Return on a command walks through its visible slots, cancelled ones
    // included; slots the pop-up does not serve are passed; after the last
    // the view has the focus again.
    void keyboardWalkThroughTheSlots_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<int>>("slotsOpened");
        QTest::addColumn<bool>("cancelFirst");
        QTest::newRow("visible slots") << 2 << QList<int>{0, 2, 3} << false;
        QTest::newRow("cancelled first") << 2 << QList<int>{0, 2, 3} << true;
        QTest::newRow("read-only and check-box slots passed") << 4 << QList<int>{2} << false;
    }
    void keyboardWalkThroughTheSlots()
    {
        QFETCH(int, command);
        QFETCH(QList<int>, slotsOpened);
        QFETCH(bool, cancelFirst);
        Project p;
        QVERIFY(p.active());
        _cl_object *object = p.place(command);
        QVERIFY(object);
        p.editor->setFocus();
        QTest::keyClick(p.editor, Qt::Key_Return);
        QList<int> opened;
        for (int step = 0; p.form() && step < 5; ++step) {
            opened.append(p.page->cl_vEditSlot);
            QCOMPARE(QApplication::focusWidget(), p.form()->cl_fFirstFocus());
            if (step == 0 && cancelFirst)
                pressKey(Qt::Key_Escape);
            else
                pressKey(Qt::Key_Return); // the key catcher: Return cancels too
            settle();
        }
        QCOMPARE(opened, slotsOpened);
        QVERIFY(!p.page->cl_vKeyboardChain);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p.editor));
        if (command == 4)
            QVERIFY(p.project.warned(QStringLiteral("Bu operandı burada değiştiremezsiniz!"), 1));
    }

    // The entry of a slot ends while the user types on: keys typed after the
    // key that ended it still come to the pop-up that has ended (in the same
    // burst of keys, or through the window of one of its lists). The walk is
    // on the next slot at once, and those keys go there; the keystroke that
    // ended the entry acts once.
    void keysTypedOnGoToTheNextSlot_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("ending"); // how the first slot's entry ends
        QTest::addColumn<QString>("first");  // what the first slot then holds
        QTest::newRow("Return in the name field") << 2 << "return"
                                                  << "Speed_2";
        QTest::newRow("a name taken from the completion list") << 2 << "completion"
                                                               << "Speed_1";
        QTest::newRow("Escape") << 2 << "escape"
                                << "";
        QTest::newRow("Return on a choice in the list") << 123 << "choice"
                                                        << "Basinc";
    }
    void keysTypedOnGoToTheNextSlot()
    {
        QFETCH(int, command);
        QFETCH(QString, ending);
        QFETCH(QString, first);
        Project p;
        declare(p.project.cl_vOperands, "Speed_1", "Word");
        _cl_pid_main_widget *pids = p.editor->cl_fPidPanel();
        pids->cl_fAddPIDTab(true)->cl_fSetName(QStringLiteral("Isi"));
        pids->cl_fAddPIDTab(true)->cl_fSetName(QStringLiteral("Basinc"));
        p.editor->cl_fUpdatePIDComboList();
        QVERIFY(p.active());
        _cl_object *object = p.place(command, 1, 1);
        QVERIFY(object);
        p.editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QTRY_VERIFY(p.form() && p.form()->isVisible());
        const QPointer<_cl_adresform4> ended = p.form();
        QPointer<QWidget> late; // where the keys typed on still come
        if (ending == QLatin1String("return")) {
            typeKeys(QStringLiteral("Speed_2"));
            late = ended->cl_oNameField;
            pressKey(Qt::Key_Return);
        } else if (ending == QLatin1String("completion")) {
            typeKeys(QStringLiteral("Spe"));
            late = ended->cl_oCompleter->popup();
            QTRY_VERIFY(late->isVisible());
            QTest::keyClick(late, Qt::Key_Down);
            QTest::keyClick(late, Qt::Key_Return);
        } else if (ending == QLatin1String("escape")) {
            late = ended->cl_oKeyCatcher;
            pressKey(Qt::Key_Escape);
        } else {
            pressKey(Qt::Key_Return); // opens the list
            late = ended->cl_oChoiceCombo->view();
            QTRY_VERIFY(late->isVisible());
            QTest::keyClick(late, Qt::Key_Down);
            QTest::keyClick(late, Qt::Key_Return);
        }
        // On the next slot at once, whose pop-up has the keyboard; the one
        // that ended is out of sight.
        QVERIFY(p.form() && p.form() != ended);
        QCOMPARE(p.page->cl_vEditSlot, 2);
        QCOMPARE(QApplication::focusWidget(), p.form()->cl_fFirstFocus());
        QVERIFY(ended && !ended->isVisible());
        QVERIFY(late);
        for (const char key : {'L', 'i', 'm', 'i', 't'})
            QTest::keyClick(late, key);
        QCOMPARE(p.form()->cl_oNameField->text(), QStringLiteral("Limit"));
        QTest::keyClick(late, Qt::Key_Return);
        QVERIFY(object->cl_fOperand(2));
        QCOMPARE(object->cl_fOperand(2)->cl_vName, QStringLiteral("Limit"));
        QVERIFY(p.form());
        QCOMPARE(p.page->cl_vEditSlot, 3);
        settle();
        QVERIFY(!ended);
        _cl_operandDataDeger *held = object->cl_fOperand(0);
        if (first.isEmpty())
            QVERIFY(!held);
        else if (command == 123)
            QCOMPARE(held ? held->cl_vPowerOnValue : QString(), first);
        else
            QCOMPARE(held ? QString(held->cl_vName) : QString(), first);
    }

    // A slot whose operand is disabled opens nothing; in a walk it is passed.
    void disabledOperandIsPassed()
    {
        Project p;
        QVERIFY(p.active());
        _cl_object *object = p.place(2);
        _cl_operandDataDeger *disabled = declare(p.project.cl_vOperands, "Gizlenen", "Word");
        disabled->cl_vDisabled = true;
        object->cl_fSetOperand(2, disabled);
        p.page->cl_fKomutDblClick(object->cl_vItemNo, 2);
        QVERIFY(!p.form());
        p.editor->setFocus();
        QTest::keyClick(p.editor, Qt::Key_Return);
        QCOMPARE(p.page->cl_vEditSlot, 0);
        pressKey(Qt::Key_Escape);
        settle();
        QVERIFY(p.form());
        QCOMPARE(p.page->cl_vEditSlot, 3);
    }

    // On a sub-program page the candidates are the global operands and that
    // page's own, never those of another sub-program; constants and other
    // types are not offered.
    void candidatesOfASlot()
    {
        Project p;
        _cl_operandManager *operands = p.project.cl_vOperands;
        declare(operands, "Global_1", "Bit");
        declare(operands, "Mine", "Bit", "SUBKEY");
        declare(operands, "Theirs", "Bit", "OTHERKEY");
        declare(operands, "Count", "Word");
        declare(operands, "55", "Sbt");
        QCOMPARE(_cl_operandEntry::cl_fCandidates(operands, {"Bit"}, "SUBKEY"),
                 (QStringList{"Global_1", "Mine"}));
        QCOMPARE(_cl_operandEntry::cl_fCandidates(operands, {"Word", "Sbt"}, "OTHERKEY"),
                 QStringList{"Count"});

        // The pop-up of a slot on the page completes from them.
        QVERIFY(p.active());
        _cl_object *object = p.place(0);
        p.page->cl_fKomutDblClick(object->cl_vItemNo, 0);
        QVERIFY(p.form());
        auto *model = p.form()->cl_oCompleter->model();
        QStringList words;
        for (int i = 0; i < model->rowCount(); ++i)
            words.append(model->index(i, 0).data().toString());
        QCOMPARE(words, QStringList{"Global_1"});
    }

    // A block the user adds with "PID Ekle" is offered by the PID command's
    // slot at once, not only after the project was saved; renamed, it is
    // offered by its new name once the name is typed.
    void newPidBlockIsOfferedAtOnce()
    {
        Project p;
        QVERIFY(p.active());
        _cl_object *object = p.place(123);
        QVERIFY(object);
        _cl_pid_main_widget *pids = p.editor->cl_fPidPanel();
        pids->resize(900, 700);
        pids->show();
        QVERIFY(QTest::qWaitForWindowExposed(pids));
        QTest::mouseClick(pids->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle")), Qt::LeftButton);
        QCOMPARE(pids->cl_fPIDCount(), 1);

        // What the slot's list offers, opened as the user opens the first
        // slot of the command under the cursor: Return.
        const auto offered = [&]() {
            QApplication::setActiveWindow(&p.window);
            if (!QTest::qWaitForWindowActive(&p.window))
                return QStringList{QStringLiteral("the page is not active")};
            p.editor->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(p.editor, Qt::Key_Return);
            QStringList items;
            if (!QTest::qWaitFor([&] { return p.form() && p.form()->isVisible(); }) ||
                !p.form()->cl_fIsComboForm())
                return QStringList{QStringLiteral("no choice form")};
            for (int i = 0; i < p.form()->cl_oChoiceCombo->count(); ++i)
                items << p.form()->cl_oChoiceCombo->itemText(i);
            // Escape passes each slot of the walk.
            for (int slot = 0; p.form() && slot < 10; ++slot) {
                pressKey(Qt::Key_Escape);
                settle();
            }
            return items;
        };
        QCOMPARE(offered(), QStringList{QStringLiteral("PID0")});

        // The block's name, typed on its page and ended with Return.
        QApplication::setActiveWindow(pids);
        QVERIFY(QTest::qWaitForWindowActive(pids));
        auto *name = pids->cl_fTab(0)->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QVERIFY(name);
        name->setFocus(Qt::MouseFocusReason);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Firin"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(offered(), QStringList{QStringLiteral("Firin")});
    }

    // Choosing a PID block in a PID command fills three hidden slots from the
    // block at once; undo takes back only the block slot.
    void pidBlockFillsItsSlots()
    {
        Project p;
        _cl_pid_main_widget *pids = p.editor->cl_fPidPanel();
        pids->cl_fAddPIDTab(true)->cl_fSetName(QStringLiteral("Isi"));
        pids->cl_fAddPIDTab(true)->cl_fSetName(QStringLiteral("Basinc"));
        p.editor->cl_fUpdatePIDComboList();

        QVERIFY(p.active());
        _cl_object *object = p.place(123);
        const int steps = p.page->cl_vUndoStack->count();
        p.page->cl_fKomutDblClick(object->cl_vItemNo, 0);
        _cl_adresform4 *form = p.form();
        QVERIFY(form && form->cl_fIsComboForm());
        QCOMPARE(form->cl_oChoiceCombo->count(), 2);
        form->cl_oChoiceCombo->setCurrentIndex(1);
        emit form->cl_oChoiceCombo->textActivated(QStringLiteral("Basinc"));
        settle();
        QCOMPARE(object->cl_fOperand(0)->cl_vPowerOnValue, QStringLiteral("Basinc"));
        QCOMPARE(object->cl_fOperand(1)->cl_vName, QStringLiteral("pid_Durumu1"));
        QCOMPARE(object->cl_fOperand(5)->cl_vName, QStringLiteral("pid_guncelle1"));
        QCOMPARE(object->cl_fOperand(7)->cl_vName, QStringLiteral("pid_AktifPasif1"));
        // One step chose the block and filled its slots; its undo empties them all.
        QCOMPARE(p.page->cl_vUndoStack->count(), steps + 1);
        p.page->cl_vUndoStack->undo();
        QVERIFY(!object->cl_fOperand(0));
        QVERIFY(!object->cl_fOperand(1));
        QVERIFY(!object->cl_fOperand(7));
    }

    // The pop-up opens beside its command, never over the slot being filled,
    // and stays inside the view: right of a command on the left, left of one
    // in the last column, whichever form it takes while the user types.
    void popupStaysBesideItsCommand_data()
    {
        QTest::addColumn<int>("column"); // -1: the last column
        QTest::addColumn<int>("command");
        QTest::newRow("assignment, first column") << 0 << 2;
        QTest::newRow("assignment, last column") << -1 << 2;
        QTest::newRow("box, second column") << 1 << 4;
        QTest::newRow("box, last column") << -1 << 4;
    }

    void popupStaysBesideItsCommand()
    {
        QFETCH(int, column);
        QFETCH(int, command);
        Project p;
        QVERIFY(p.active());
        const int lastColumn = int((p.editor->viewport()->width() - 31.2) / 90) - 1;
        _cl_object *object = p.place(command, column < 0 ? lastColumn : column, 1);
        QVERIFY(object);
        const auto viewRect = [&p, object](const QRectF &itemRect) {
            return p.editor->mapFromScene(object->mapToScene(itemRect)).boundingRect();
        };
        const QRect picture = viewRect(QRectF(0, 0, object->cl_fPictureWidth(), object->cl_fPictureHeight()));
        for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
            if (!object->cl_vCommandDef->cl_vOperandDefs.at(slot).cl_vVisible)
                continue;
            p.page->cl_fKomutDblClick(object->cl_vItemNo, slot);
            if (!p.form())
                continue; // a slot the pop-up does not serve
            for (int typed = 0; typed < 2; ++typed) {
                if (typed == 1 && !p.form()->cl_fIsComboForm())
                    typeKeys(QStringLiteral("Speed")); // a variable: the wide form
                const QRect form = p.form()->geometry();
                QVERIFY2(!form.intersects(viewRect(object->cl_fLabelBox(slot))), qPrintable(QString::number(slot)));
                QVERIFY(!form.intersects(picture));
                QVERIFY(p.editor->viewport()->rect().contains(form));
            }
            pressKey(Qt::Key_Escape);
            settle();
        }
    }

    // The pop-up opens as tall as the fields it shows, whichever form it
    // takes: no empty band under them hides the page, and its Ok button shows
    // its text. It is opened as a user opens it: Return on the command just
    // placed walks into its first slot, a double click opens any slot.
    void popupIsAsTallAsItsFields_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("slot"); // 0: by Return, else by a double click
        QTest::addColumn<QString>("operand"); // empty: none in the slot yet
        QTest::addColumn<int>("rows");
        QTest::newRow("a declared variable: the whole form") << 0 << 0 << "Start_1" << 3;
        QTest::newRow("an empty slot: the name only") << 0 << 0 << "" << 1;
        QTest::newRow("a constant") << 2 << 3 << "12" << 1;
        QTest::newRow("a choice: the combo form") << 3 << 0 << "" << 1;
    }

    void popupIsAsTallAsItsFields()
    {
        QFETCH(int, command);
        QFETCH(int, slot);
        QFETCH(QString, operand);
        QFETCH(int, rows);
        Project p;
        declare(p.project.cl_vOperands, QStringLiteral("Start_1"), QStringLiteral("Bit"));
        QVERIFY(p.active());
        _cl_object *object = p.place(command, 1, 1);
        QVERIFY(object);
        if (!operand.isEmpty())
            object->cl_fSetOperand(slot, p.project.cl_vOperands->cl_fGetOrCreateOperand(operand));
        if (slot == 0) {
            p.editor->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(p.editor, Qt::Key_Return);
        } else {
            const QPoint at = p.editor->mapFromScene(object->mapToScene(object->cl_fLabelBox(slot).center()));
            QTest::mouseClick(p.editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(p.editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QTRY_VERIFY(p.form() && p.form()->isVisible());
        QCOMPARE(p.page->cl_vEditSlot, slot);
        _cl_adresform4 *form = p.form();
        settle();
        // What the form shows: its fields, in rows one under the other.
        QList<QRect> fields;
        for (QWidget *field : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!field->isVisible() || !form->rect().intersects(field->geometry()))
                continue;
            QVERIFY2(form->rect().contains(field->geometry()), qPrintable(field->objectName()));
            fields.append(field->geometry());
        }
        std::sort(fields.begin(), fields.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
        int shownRows = 0;
        int bottom = -1;
        for (const QRect &field : qAsConst(fields)) {
            if (field.top() > bottom)
                ++shownRows;
            bottom = qMax(bottom, field.bottom());
        }
        QCOMPARE(shownRows, rows);
        // Under the fields only the rim of the form's own face that keeps
        // them (and the keyboard's frame on them) off the page below.
        const int rim = form->layout()->contentsMargins().bottom();
        QVERIFY2(form->height() - 1 - bottom <= rim + 1,
                 qPrintable(QStringLiteral("%1 px under the fields").arg(form->height() - 1 - bottom)));
        if (form->cl_oOkButton->isVisible())
            QVERIFY(form->cl_oOkButton->width() >= form->cl_oOkButton->sizeHint().width());
        pressKey(Qt::Key_Escape);
        settle();
        QVERIFY(!p.form());
    }

    void aReturnInTheListTakesTheChoiceAndTheEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("entered");
        QTest::newRow("Return on a chosen name") << int(Qt::Key_Return) << true << "Start_1";
        QTest::newRow("Enter on a chosen name") << int(Qt::Key_Enter) << true << "Start_1";
        QTest::newRow("Return with nothing chosen") << int(Qt::Key_Return) << false << "Sta";
    }

    // The name completed from the list and Return pressed in it: the pop-up
    // closes with that operand in the slot, and letters typed next do not
    // run on into the name to make a stray operand.
    void aReturnInTheListTakesTheChoiceAndTheEntry()
    {
        QFETCH(int, key);
        QFETCH(bool, choose);
        QFETCH(QString, entered);
        Project p;
        _cl_operandManager *operands = p.project.cl_vOperands;
        declare(operands, "Start_1", "Bit");
        QVERIFY(p.active());
        _cl_object *contact = p.place(0);
        QVERIFY(contact);
        p.editor->setFocus();
        QTest::keyClick(p.editor, Qt::Key_Return);
        QVERIFY(p.form());
        typeKeys(QStringLiteral("Sta"));
        QCompleter *completer = p.form()->cl_oCompleter;
        QVERIFY(completer->popup()->isVisible());
        QCoreApplication::processEvents();
        if (choose) {
            QTest::keyClick(completer->popup(), Qt::Key_Down);
            QCOMPARE(p.form()->cl_oNameField->text(), QStringLiteral("Start_1"));
        }
        QTest::keyClick(completer->popup(), Qt::Key(key));
        settle();
        QVERIFY(!p.form());
        QCOMPARE(contact->cl_fOperand(0), operands->cl_fFindOperand(entered));
        QApplication::setActiveWindow(&p.window);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p.editor));
        // What the user types next goes to the page.
        typeKeys(QStringLiteral("bo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(contact->cl_fOperand(0), operands->cl_fFindOperand(entered));
        QVERIFY(!operands->cl_fFindOperand(entered + QStringLiteral("bo")));
        QVERIFY(!operands->cl_fFindOperand(QStringLiteral("bo")));
    }

    // The user: Return opens the command keyboard, the contact is chosen in
    // its category, Return again walks into its operand, which is completed
    // from the project's names; the coil is chosen by its number and gets a
    // new operand. Both show on the page, and are there after saving and
    // reopening.
    void aUserPlacesAContactAndACoilFromTheKeyboard()
    {
        Project p;
        _cl_operandManager *operands = p.project.cl_vOperands;
        declare(operands, "Start_1", "Bit");
        declare(operands, "Stop_1", "Bit");
        QVERIFY(p.active());
        QSignalSpy warnings(p.editor, &_cl_editor::cl_fUyar);
        const QString path = p.project.path(QStringLiteral("Giris.zpr"));

        // The contact from the keyboard's pages.
        p.editor->setFocus();
        QTest::keyClick(p.editor, Qt::Key_Return);
        auto *keyboard = qobject_cast<_cl_pagerm *>(p.page->cl_vCommandKeyboard.data());
        QVERIFY(keyboard && keyboard->isVisible());
        const auto finishSlide = [keyboard] {
            if (keyboard->cl_oAnimation)
                keyboard->cl_oAnimation->setCurrentTime(keyboard->cl_oAnimation->duration());
        };
        finishSlide();
        // The categories in the order of their names' code units.
        QCOMPARE(keyboard->cl_oActiveList->currentItem()->text(), QStringLiteral("Boş"));
        pressKey(Qt::Key_Down);
        QCOMPARE(keyboard->cl_oActiveList->currentItem()->text(), QStringLiteral("Kontaklar"));
        pressKey(Qt::Key_Right);
        finishSlide();
        QCOMPARE(keyboard->cl_oActiveList->currentItem()->text(), QStringLiteral("0>Açık kontak"));
        pressKey(Qt::Key_Return);
        QVERIFY(!keyboard->isVisible());
        _cl_object *contact = p.page->cl_vCursor->cl_vCurrentObject;
        QVERIFY(contact);
        QCOMPARE(contact->cl_vCommandIndex, 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p.editor));
        const QImage emptyContact = painted(contact);

        // Its operand, completed from "St".
        QTest::keyClick(p.editor, Qt::Key_Return);
        QVERIFY(p.form());
        typeKeys(QStringLiteral("Sta"));
        QCompleter *completer = p.form()->cl_oCompleter;
        QVERIFY(completer->popup()->isVisible());
        // The list takes the window activation as it opens (the focus stays
        // with the name field it completes).
        QCoreApplication::processEvents();
        QVERIFY(p.form());
        QCOMPARE(completer->currentCompletion(), QStringLiteral("Start_1"));
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QCOMPARE(p.form()->cl_oNameField->text(), QStringLiteral("Start_1"));
        // One Return takes the choice and the entry.
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        settle();
        QVERIFY(!p.form());
        // The offscreen platform leaves the activation with the closed list;
        // the window takes it back as a desktop gives it back.
        QApplication::setActiveWindow(&p.window);
        QCOMPARE(contact->cl_fOperand(0), operands->cl_fFindOperand(QStringLiteral("Start_1")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p.editor));

        // The coil by its number, one cell to the right.
        QTest::keyClick(p.editor, Qt::Key_Right);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QVERIFY(keyboard->isVisible());
        finishSlide();
        pressKey(Qt::Key_1);
        pressKey(Qt::Key_Return);
        _cl_object *coil = p.page->cl_vCursor->cl_vCurrentObject;
        QVERIFY(coil && coil != contact);
        QCOMPARE(coil->cl_vCommandIndex, 1);
        QTest::keyClick(p.editor, Qt::Key_Return);
        QVERIFY(p.form());
        typeKeys(QStringLiteral("Motor_1"));
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&p.window);
        QVERIFY(p.form());
        QCOMPARE(QApplication::focusWidget(), p.form()->cl_oNameField);
        QVERIFY(p.form()->cl_fIsWide());
        QCOMPARE(p.form()->cl_oTypeCombo->currentText(), QStringLiteral("Bit"));
        QTest::keyClick(p.form()->cl_oNameField, Qt::Key_Return);
        settle();
        _cl_operandDataDeger *motor = operands->cl_fFindOperand(QStringLiteral("Motor_1"));
        QVERIFY(motor);
        QCOMPARE(motor->cl_vDataType, QStringLiteral("Bit"));
        QCOMPARE(coil->cl_fOperand(0), motor);
        QCOMPARE(warnings.count(), 0);

        // On the page.
        const QImage contactShown = painted(contact);
        const QImage coilShown = painted(coil);
        QVERIFY(contactShown != emptyContact);

        // Saved with Ctrl+S and reopened.
        QTest::keyClick(p.editor, Qt::Key_S, Qt::ControlModifier);
        EditorProject again(true, entryLibrary());
        QVERIFY(again.cl_vEditor->cl_fProjeOku(path));
        _cl_layer *page = again.cl_vEditor->cl_oLayerList.first();
        QList<_cl_object *> objects;
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
            if (_cl_object *object = page->cl_fObject(i))
                objects.append(object);
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects.at(0)->cl_fOperand(0)->cl_vName, QStringLiteral("Start_1"));
        QCOMPARE(objects.at(1)->cl_fOperand(0)->cl_vName, QStringLiteral("Motor_1"));
        QCOMPARE(painted(objects.at(0)), contactShown);
        QCOMPARE(painted(objects.at(1)), coilShown);
    }
};

LUMERA_TEST_MAIN(TestOperandEntry)
#include "tst_operandentry.moc"
