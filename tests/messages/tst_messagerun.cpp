// Message pages in the program: the editor offers them to the message
// command and keeps them in the project file; a controller program with the
// fragment of every route is generated, compiled for the controller and for
// the PC simulator, and the simulator's runtime records what each message
// composed and handed over.
#include "build/buildpipeline.h"
#include "build/simulatoroptions.h"
#include "build/toolrunner.h"
#include "core/refusalnote.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/cpu/vrc386r.h"
#include "hardware/otumkonfig.h"
#include "hardware/tagitem.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/messagepanelsection.h"
#include "ladder/scene/object.h"
#include "messages/eklebutonu.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/messagepayload.h"
#include "messages/widgetmesaj.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/build/programfixture.h"
#include "tests/hardware/cpu/cpufixture.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/messages/pagefixture.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"
#include "tests/support/userhands.h"

#include "ui_mesaj_ana_widget.h"
#include "ui_mesaj_page.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCodec>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <limits>

using namespace lumera;
using namespace lumera::test;

namespace {

QString shippedLibrary()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml");
}

QString compilerFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler");
}

// Runs a tool in the compiler folder; empty when it exited with 0, else what
// it said.
QString run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(compilerFolder());
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return program + QStringLiteral(" did not finish");
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    // The errors first: the warnings of the template parts come before them.
    QStringList errors;
    for (const QString &line :
         QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("error")))
            errors << line;
    return program + QStringLiteral(" failed: ") + errors.join(QLatin1Char('\n'));
}

// Undoes the runtime's escapes of a recorded message.
QByteArray unescape(const QByteArray &line)
{
    QByteArray out;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) != '\\') {
            out += line.at(i);
        } else if (line.mid(i + 1, 1) == "\\") {
            out += '\\';
            ++i;
        } else {
            out += char(line.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        }
    }
    return out;
}

// Builds the program the generator wrote (ladder.c of the compiler folder)
// for the simulator with the sanitizers named, as `output` there; empty when
// it was built, else what the compiler said.
QString buildSanitized(const QString &output, const QString &sanitizers)
{
    return run(QStandardPaths::findExecutable(QStringLiteral("gcc")),
               simulatoroptions::compile() + simulatoroptions::link() +
                   QStringList{"-fsanitize=" + sanitizers, "-fno-sanitize-recover=all",
                               "-I" + compilerFolder(), "-O0", "-Wall", "-o", output, "ladder.c",
                               fixturePath(QStringLiteral("build/simdriver.c")),
                               "-L" + compilerFolder() + "/lib", "-lkyb"});
}

// Runs a program built with the sanitizers through the simulator driver's
// steps: the lines it printed, empty ones left out. `complaints` gets what
// went wrong (it did not end, ended with another code, or a sanitizer
// spoke); empty when it ran clean.
QList<QByteArray> runSanitized(const QString &program, const QStringList &steps, QByteArray *complaints)
{
    QProcess simulator;
    simulator.setWorkingDirectory(compilerFolder());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The runtime's mapping lives as long as the process; a leak report says nothing here.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    simulator.setProcessEnvironment(environment);
    simulator.start(program, steps);
    if (!simulator.waitForFinished(120000)) {
        *complaints = "the simulator did not finish";
        return {};
    }
    const QByteArray said = simulator.readAllStandardError();
    const bool clean = simulator.exitStatus() == QProcess::NormalExit && simulator.exitCode() == 0 &&
                       !said.contains("AddressSanitizer") && !said.contains("runtime error");
    *complaints =
        clean ? QByteArray() : "exit code " + QByteArray::number(simulator.exitCode()) + ": " + said;
    QList<QByteArray> lines = simulator.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// An RLQ-164R linked to a controller whose firmware takes messages (the
// program declares the message buffer from revision 528 on); false when the
// CPU could not be placed.
bool linkForMessages(BuildProject &p)
{
    if (p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25) != 0)
        return false;
    p.cl_vKonfig->cl_fOperandDatalarUpdtae();
    p.cl_vLinked = true;
    p.cl_vLinkedRevision = QStringLiteral("531");
    return true;
}

// A printer message of that name, added to the panel.
_cl_mesaj_page *addPrinterPage(_cl_mesaj_ana_widget &panel, const QString &name)
{
    auto *page = new _cl_mesaj_page(panel.cl_oOperandManager, 0);
    page->cl_vChannel = 3;
    page->cl_vName = name;
    panel.cl_vPages << page;
    return page;
}

// Puts the message command behind a contact on the project's main page,
// sending the section's first message.
void sendFirstMessage(BuildProject &p, _cl_messagePanelSection &messages)
{
    _cl_commandOperandDef &slot = p.BuildProjectData::cl_vLibrary.cl_fEntry(159)->cl_vOperandDefs[0];
    slot.cl_vItemNames = QStringList{messages.cl_fMessageName(0)};
    slot.cl_vItemValues = QStringList{messages.cl_fMessageCode(0)};
    slot.cl_vItemTexts.clear();
    slot.cl_vItemTexts.insert(0, {messages.cl_fMessageName(0), messages.cl_fMessageName(0)});
    _cl_layer *main = p.page();
    _cl_object *start = p.place(main, 0, 0, 0, {QStringLiteral("Gonder")});
    _cl_object *send = p.place(main, 159, 1, 0);
    _cl_operandDataDeger *chosen = p.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("kybcombo_msg0"));
    chosen->cl_vDataType = QStringLiteral("Combo");
    chosen->cl_vPowerOnValue = messages.cl_fMessageName(0);
    chosen->cl_vText = QStringLiteral("0");
    chosen->cl_vHidden = true;
    send->cl_fSetOperand(0, chosen);
    p.rung(main, {start, send});
}

// A number item of the program that prints every number format: its
// operand, its format (0 signed, 1 unsigned, 3 upper-case hexadecimal) and
// its places (0 for none).
struct NumberItem
{
    QString operand;
    int format;
    int places;
};

const QList<NumberItem> &numberItems()
{
    static const QList<NumberItem> items = {
        {"Olcum", 0, 1}, {"Olcum", 0, 2}, {"Olcum", 0, 3}, {"Olcum", 0, 4}, {"Olcum", 0, 5},
        {"Olcum", 0, 0}, {"Olcum", 1, 0}, {"Olcum", 1, 2}, {"Olcum", 3, 0}, {"Sayac", 0, 0},
        {"Sayac", 0, 2}, {"Fark", 1, 0},  {"Fark", 0, 0},  {"Fark", 0, 1}};
    return items;
}

// That program: a printer message of one number item a row, over the Real
// Olcum, the Double word Sayac and the Integer Fark, sent when Gonder
// closes; compiled for the controller, and built once for the simulator
// with the undefined-behaviour sanitizer and its check of conversions from
// floating point, under its own name beside the other programs of the test.
struct NumberProgram
{
    QString path;
    QMap<QString, int> offsets; // of the operands in the variable block
    QString failure;
};

const NumberProgram &numberProgram()
{
    static const NumberProgram built = [] {
        NumberProgram program;
        BuildProject p(shippedLibrary());
        if (!linkForMessages(p)) {
            program.failure = QStringLiteral("no CPU");
            return program;
        }
        p.operand(QStringLiteral("Olcum"), QStringLiteral("Real"));
        p.operand(QStringLiteral("Sayac"), QStringLiteral("Double word"));
        p.operand(QStringLiteral("Fark"), QStringLiteral("Integer"));
        p.operand(QStringLiteral("Gonder"), QStringLiteral("Bit"));

        _cl_mesaj_ana_widget panel(p.cl_vOperands);
        _cl_messagePanelSection messages(&panel);
        p.cl_vMessageSource = &messages;
        _cl_mesaj_page *page = addPrinterPage(panel, QStringLiteral("Sayilar"));
        for (const NumberItem &number : numberItems()) {
            _commItem *item = page->cl_fComposer()->cl_fAddSatr()->cl_fAppendOperandItem(number.operand);
            item->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("numberFormat"), number.format);
            item->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("decimalPointLoc"), number.places);
            item->cl_fPropertiesChangedFromBar();
        }
        if (!page->cl_fPageChecks().isEmpty()) {
            program.failure = page->cl_fPageChecks().join('\n');
            return program;
        }
        sendFirstMessage(p, messages);
        p.generateLists();
        if (!p.cl_vGen.cl_fLadderCCompile() || !p.cl_vFindings.isEmpty() ||
            !p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
            program.failure = QStringLiteral("not generated: ") + p.findingTexts().join('\n');
            return program;
        }
        program.failure = run(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")),
                              {"-std=gnu99", "-mcpu=cortex-m3", "-mthumb", "-fsingle-precision-constant",
                               "-Wall", "-Werror=implicit-function-declaration", "-I" + compilerFolder(),
                               "-c", "ladder.c", "-o", "ladder.o"});
        if (!program.failure.isEmpty())
            return program;
        program.path = compilerFolder() + QStringLiteral("/numbers");
        program.failure = buildSanitized(program.path, QStringLiteral("undefined,float-cast-overflow"));
        for (const char *name : {"Olcum", "Sayac", "Fark", "Gonder"})
            program.offsets.insert(QLatin1String(name), p.cl_vGen.cl_fOperandByteOffset(QLatin1String(name)));
        return program;
    }();
    return built;
}

// The 32 bits the simulator's driver writes for a value of a Real ("nan",
// "inf", "-inf" or a number) or of a whole number, as the signed number it
// reads.
QString valueWord(const QString &operand, const QString &value)
{
    if (operand != QLatin1String("Olcum"))
        return QString::number(qint32(quint32(value.toLongLong())));
    float real = value.toFloat();
    if (value == QLatin1String("nan"))
        real = std::numeric_limits<float>::quiet_NaN();
    else if (value.endsWith(QLatin1String("inf")))
        real = value.startsWith('-') ? -std::numeric_limits<float>::infinity()
                                     : std::numeric_limits<float>::infinity();
    qint32 bits = 0;
    std::memcpy(&bits, &real, sizeof bits);
    return QString::number(bits);
}

// That program: a printer message of fixed text that leaves kGroupRoom
// bytes of the controller's buffer before its end zero, then the text an
// operand group of kGroupMembers Bytes spells, sent when Gonder closes;
// built once for the simulator with the address and undefined-behaviour
// sanitizers, under its own name beside the other programs of the test.
constexpr int kGroupRoom = 30;
constexpr int kGroupMembers = 40;

struct GroupTextProgram
{
    QString path;
    int fixed = 0;            // the bytes of fixed text before the group's
    QList<int> memberOffsets; // of the group's members in the variable block
    int go = 0;               // of Gonder
    QString failure;
};

const GroupTextProgram &groupTextProgram()
{
    static const GroupTextProgram built = [] {
        GroupTextProgram program;
        BuildProject p(shippedLibrary());
        if (!linkForMessages(p)) {
            program.failure = QStringLiteral("no CPU");
            return program;
        }
        p.operand(QStringLiteral("Gonder"), QStringLiteral("Bit"));
        QStringList members;
        for (int i = 0; i < kGroupMembers; ++i)
            members << QStringLiteral("Harf%1").arg(i);
        p.group(QStringLiteral("Harfler"), QStringLiteral("Byte"), members);
        _cl_messageGroupChoice choice;
        choice.cl_vName = QStringLiteral("Harfler");
        choice.cl_vVariableName = QStringLiteral("cl_vKumeNo0");
        choice.cl_vMemberCount = kGroupMembers;
        p.cl_vOperands->cl_vMesajKumeListesi = {choice};

        _cl_mesaj_ana_widget panel(p.cl_vOperands);
        _cl_messagePanelSection messages(&panel);
        p.cl_vMessageSource = &messages;
        _cl_mesaj_page *page = addPrinterPage(panel, QStringLiteral("Kume"));
        _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
        program.fixed = _cl_mesaj_page::cl_cControllerBuffer - 1 - kGroupRoom;
        for (int left = program.fixed; left > 0; left -= 20)
            row->cl_fAppendStaticText(QString(qMin(left, 20), QLatin1Char('x')));
        _commItem *group = row->cl_fLabelObjeEkle(kumeText, row->cl_fEndPosition(), false);
        group->cl_oProperties->cl_fSetValue(QStringLiteral("kumeTextAd"), QStringLiteral("Harfler"));
        group->cl_fPropertiesChangedFromBar();

        sendFirstMessage(p, messages);
        p.generateLists();
        if (!p.cl_vGen.cl_fLadderCCompile() || !p.cl_vFindings.isEmpty() ||
            !p.cl_vGen.cl_vGeneratedCode.contains(
                QStringLiteral("kybkumetextEkle(mesaj,cl_vKumeNo0,%1,").arg(kGroupMembers)) ||
            !p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
            program.failure = QStringLiteral("not generated: ") + p.findingTexts().join('\n');
            return program;
        }
        program.path = compilerFolder() + QStringLiteral("/grouptext");
        program.failure = buildSanitized(program.path, QStringLiteral("address,undefined"));
        for (const QString &member : members)
            program.memberOffsets << p.cl_vGen.cl_fOperandByteOffset(member);
        program.go = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("Gonder"));
        return program;
    }();
    return built;
}

// The value cell of a property in the grid: clicked, and its editor.
QWidget *openValueCell(_cl_lmdproperty *grid, const QString &key)
{
    _cl_lmd_tableview *view = grid->cl_oTable->cl_oView;
    for (int r = 0; r < grid->cl_oTable->cl_fRowCount(); ++r) {
        if (grid->cl_oTable->cl_fRowKey(r) != key)
            continue;
        const QModelIndex cell = view->model()->index(r, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        return view->indexWidget(cell);
    }
    return nullptr;
}

} // namespace

class TestMessageRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(installCompilerFolder());
        cpusiniflari::kaydet();
    }

    // The editor's panel: its pages are the message command's choices, each
    // with its fragment; renames and deletions reach the project; the pages
    // come back with the project file.
    void theEditorOffersItsPagesToTheMessageCommand()
    {
        EditorProject project(true, shippedLibrary());
        _cl_editor *editor = project.cl_vEditor;
        _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
        QVERIFY(panel);
        QCOMPARE(editor->cl_fMessageSection()->cl_fSectionName(), QStringLiteral("Bildirim mesajları"));
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Tank.zpr"))));
        panel->show();
        QTest::mouseClick(panel->ui->pushButton, Qt::LeftButton);
        QTest::mouseClick(panel->ui->pushButton, Qt::LeftButton);
        const _cl_commandOperandDef &choice = editor->cl_oKutuphane.cl_fEntry(159)->cl_vOperandDefs.at(0);
        QCOMPARE(choice.cl_vItemNames, (QStringList{"Mesaj0", "Mesaj1"}));
        QCOMPARE(choice.cl_vItemValues.size(), 2);
        QCOMPARE(choice.cl_vItemValues.at(1), panel->cl_vPages.at(1)->cl_fCCode());
        QVERIFY(
            choice.cl_vItemValues.at(0).startsWith(QStringLiteral("char passprintf=0;int mesajindex=0;")));

        // Warnings of the pages reach the editor's banner.
        _cl_mesaj_page *page = panel->cl_vPages.first();
        page->cl_fUi()->line_mesajad->setText(QStringLiteral("Mesaj1"));
        emit page->cl_fUi()->line_mesajad->editingFinished();
        QVERIFY(project.warned(QStringLiteral("Aynı isimli kümeden kullanılmış!"), 1));
        // A rename reaches the message command's chosen values.
        _cl_operandDataDeger *chosen = project.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("secim"));
        chosen->cl_vDataType = QStringLiteral("Combo");
        chosen->cl_vPowerOnValue = QStringLiteral("Mesaj0");
        page->cl_fUi()->line_mesajad->setText(QStringLiteral("Alarm"));
        emit page->cl_fUi()->line_mesajad->editingFinished();
        QCOMPARE(choice.cl_vItemNames, (QStringList{"Alarm", "Mesaj1"}));
        QCOMPARE(chosen->cl_vPowerOnValue, QStringLiteral("Alarm"));

        // The build asks the panel.
        QCOMPARE(editor->cl_fMessageSource()->cl_fRecipientList(), panel->cl_fCheckMessages());
        QCOMPARE(editor->cl_fMessageSource()->cl_fMessageBufferSize(), panel->cl_fMessageBufferSize());

        QVERIFY(editor->cl_fProjeKaydetDosya(project.path(QStringLiteral("Tank.zpr"))));
        EditorProject reopened(true, shippedLibrary());
        QVERIFY(reopened.cl_vEditor->cl_fProjeOku(project.path(QStringLiteral("Tank.zpr"))));
        _cl_mesaj_ana_widget *back = reopened.cl_vEditor->cl_fMesajWidget();
        QCOMPARE(back->cl_vPages.size(), 2);
        QCOMPARE(back->cl_vPages.first()->cl_vName, QStringLiteral("Alarm"));
        QCOMPARE(back->cl_vNextNumber, 2);
        QCOMPARE(reopened.cl_vEditor->cl_oKutuphane.cl_fEntry(159)->cl_vOperandDefs.at(0).cl_vItemNames,
                 (QStringList{"Alarm", "Mesaj1"}));

        // Deleting a page drops the operands it owned.
        QTest::mouseClick(panel->ui->pushButton_2, Qt::LeftButton);
        QCOMPARE(choice.cl_vItemNames, QStringList{"Alarm"});
    }

    // One program with a message command for every route behind a contact:
    // compiled for the controller, built for the simulator, run one scan.
    void everyRouteRunsInTheSimulator()
    {
        RelaySetting relay(QStringLiteral("https://relay.example.invalid"));
        BuildProject p(shippedLibrary());
        QVERIFY(linkForMessages(p));
        p.operand(QStringLiteral("T1"), QStringLiteral("Integer"));
        p.operand(QStringLiteral("Durum"), QStringLiteral("Integer"));
        p.operand(QStringLiteral("Gonder"), QStringLiteral("Bit"));

        _cl_mesaj_ana_widget panel(p.cl_vOperands);
        _cl_messagePanelSection messages(&panel);
        p.cl_vMessageSource = &messages;
        const QStringList routes = {"sms",     "email_service", "database",
                                    "printer", "email_account", "telegram"};
        for (const QString &route : routes) {
            panel.cl_vPages << routePage(p.cl_vOperands, route);
            panel.cl_vPages.last()->cl_vName = route; // the command chooses a message by its name
        }
        // Two more whose on/off item can stop them: out of range, nothing is sent.
        for (const QString &route : {QStringLiteral("database"), QStringLiteral("telegram")}) {
            _cl_mesaj_page *page = routePage(p.cl_vOperands, route);
            _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
            _commItem *state = row->cl_fLabelObjeEkle(onoff, row->cl_fInsertPosition(3000), false);
            state->cl_oProperties->cl_fSetValue(QStringLiteral("operandadres"), QStringLiteral("Durum"));
            state->cl_oProperties->cl_fSetValue(QStringLiteral("Text_falseValue"), QStringLiteral("kapali"));
            state->cl_oProperties->cl_fSetValue(QStringLiteral("Text_trueValue"), QStringLiteral("acik"));
            state->cl_fPropertiesChangedFromBar();
            page->cl_vName = QStringLiteral("Durumlu") + route;
            panel.cl_vPages << page;
        }
        for (_cl_mesaj_page *page : qAsConst(panel.cl_vPages))
            QCOMPARE(page->cl_fPageChecks(), QStringList());

        // The message command's choices, as the editor fills them.
        _cl_commandOperandDef &slot = p.BuildProjectData::cl_vLibrary.cl_fEntry(159)->cl_vOperandDefs[0];
        slot.cl_vItemNames.clear();
        slot.cl_vItemValues.clear();
        slot.cl_vItemTexts.clear();
        _cl_layer *main = p.page();
        for (int i = 0; i < messages.cl_fMessageCount(); ++i) {
            slot.cl_vItemNames << messages.cl_fMessageName(i);
            slot.cl_vItemValues << messages.cl_fMessageCode(i);
            slot.cl_vItemTexts.insert(i, {messages.cl_fMessageName(i), messages.cl_fMessageName(i)});
            _cl_object *start = p.place(main, 0, 0, i, {QStringLiteral("Gonder")});
            _cl_object *send = p.place(main, 159, 1, i);
            _cl_operandDataDeger *chosen =
                p.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("kybcombo_msg%1").arg(i));
            chosen->cl_vDataType = QStringLiteral("Combo");
            chosen->cl_vPowerOnValue = messages.cl_fMessageName(i);
            chosen->cl_vText = QString::number(i);
            chosen->cl_vHidden = true;
            send->cl_fSetOperand(0, chosen);
            p.rung(main, {start, send});
        }
        p.generateLists();
        QVERIFY(p.cl_vGen.cl_fLadderCCompile());
        QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
        const QString text = p.cl_vGen.cl_vGeneratedCode;
        // The buffer the program declares holds the largest message.
        QVERIFY(
            text.contains(QStringLiteral("static char mesaj[%1];").arg(panel.cl_fMessageBufferSize() + 10)));
        QVERIFY(p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));

        // The controller's compiler takes it.
        QString failure =
            run(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")),
                {"-std=gnu99", "-mcpu=cortex-m3", "-mthumb", "-Wall", "-Werror=implicit-function-declaration",
                 "-I" + compilerFolder(), "-c", "ladder.c", "-o", "ladder.o"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The simulator: the same text with the runtime.
        failure = run(QStandardPaths::findExecutable(QStringLiteral("gcc")),
                      simulatoroptions::compile() + simulatoroptions::link() +
                          QStringList{"-I" + compilerFolder(), "-O0", "-Wall", "-o", "ladder", "ladder.c",
                                      fixturePath(QStringLiteral("build/simdriver.c")),
                                      "-L" + compilerFolder() + "/lib", "-lkyb"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const int t1 = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("T1"));
        const int state = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("Durum"));
        const int go = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("Gonder"));
        QVERIFY(t1 > 0 && state > 0 && go > 0);

        for (int durum : {1, 5}) {
            QByteArray output;
            failure = run(compilerFolder() + QStringLiteral("/ladder"),
                          {// The first scan sets the power-on values; then the
                           // values, and the contact closes: every message goes once.
                           QStringLiteral("init"), QStringLiteral("scan"), QStringLiteral("i%1=-5").arg(t1),
                           QStringLiteral("i%1=%2").arg(state).arg(durum), QStringLiteral("b%1=1").arg(go),
                           QStringLiteral("scan"), QStringLiteral("scan")},
                          &output);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QList<QByteArray> lines = output.split('\n');
            lines.removeAll(QByteArray());
            // SMS builds its message but sends nothing; the others in rung order.
            QVERIFY2(lines.size() == (durum == 1 ? 7 : 5), output.constData());
            const QByteArray body = "Pompa%20%69%2C1\n-05\n\r\x02";
            QCOMPARE(unescape(lines.at(0)), "MAIL> EMAIL\x02"
                                            "a@b.com\x03"
                                            "c@d.org\x03\x02"
                                            "b%69lg%69\x02" +
                                                body);
            QCOMPARE(unescape(lines.at(1)), "ALARM> DBS\x02T1\x02"
                                            "3F2A9B1C\x02" +
                                                body);
            // The printer prints the text itself; the runtime ends its line at the last line end.
            QCOMPARE(unescape(lines.at(2)), QByteArray("COM1> Pompa i,1\n-05"));
            for (int serial : {3, 4}) {
                const QByteArray request = unescape(lines.at(serial));
                QVERIFY2(request.startsWith(
                             "MAILSEND> POST /sendmail HTTP/1.1\r\nAccept: */*\r\nContent-Length: "),
                         request.constData());
                const QByteArray head = request.mid(10);
                const int bodyAt = head.indexOf("\r\n\r\n") + 4;
                QCOMPARE(head.indexOf("Content-Length: ") + 16, 54);
                QVERIFY(head.contains("\r\nHost: relay.example.invalid\r\n"));
                // The length field states the body that follows the head.
                const int stated = head.mid(54, 3).toInt();
                QCOMPARE(stated, head.size() - bodyAt);
                QVERIFY(stated <= panel.cl_vPages.at(serial + 1)->cl_fRequestBodyBound());
                const QByteArray form = head.mid(bodyAt);
                QVERIFY(form.endsWith("D3=Pompa%20%69%2C1%0A-05%0A\r"));
                QVERIFY(form.contains(serial == 3 ? "&D2=Alarm%201&D3=" : "&D2=a&D3="));
                // D1 is the page's settings as the relay reads them.
                const QString d1 = QString::fromLatin1(form.mid(3, form.indexOf("&D2=") - 3));
                QString error;
                const QString settings = decodeD1(d1, QStringLiteral("Vab5870"), &error);
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QCOMPARE(
                    settings,
                    serial == 3
                        ? QStringLiteral("smtp.example.com~|~|plc@example.com~|~|gizli~|~|587~|~|2~|~|1~|~|"
                                         "a@b.com~|~|~|~|~|~|~|~|~|~|")
                        : QStringLiteral("TypeTlgram~|~|123456:ABC-def~|~|11~|~|-22~|~|~|~|~|~|~|~|"));
            }
            if (durum == 1) {
                QCOMPARE(unescape(lines.at(5)), "ALARM> DBS\x02T1\x02"
                                                "3F2A9B1C\x02"
                                                "Pompa%20%69%2C1\n-05\n\r\n"
                                                "ac%69k%20%20\x02");
                // (on and off texts are made as long as each other)
                QVERIFY(unescape(lines.at(6)).endsWith("D3=Pompa%20%69%2C1%0A-05%0A\r%0Aac%69k%20%20"));
            }
        }
    }

    // A printer message's fixed text typed into its "Text" cell of the
    // property grid as a user types it (the item clicked, the cell, the
    // text, Return or Tab; a character no key makes pasted): the item takes
    // it as typed, nothing is said, the controller's compiler and the
    // simulator take the program, and the simulator prints the text itself.
    // A pasted text longer than the cell's 20 characters (as the user sees
    // them: an emoji, a family, a flag, a letter with its accent each one)
    // goes in up to its last whole character, the note under the cell saying
    // what was left out, and staying once the entry is confirmed; nowhere is
    // part of a character kept (the cell, the item, the saved page, the
    // program, the print). A family typed a code point at a key, its
    // members joined by zero-width joiners, goes in whole as the twentieth
    // character.
    void aTypedFixedTextIsPrintedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("perKey"); // a key for each code point, not pasted
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("note");
        QTest::newRow("quotes, Return") << QStringLiteral("Count \"A\" ") << false << int(Qt::Key_Return)
                                        << QStringLiteral("Count \"A\" ") << QString();
        QTest::newRow("quotes, Tab") << QStringLiteral("Count \"A\" ") << false << int(Qt::Key_Tab)
                                     << QStringLiteral("Count \"A\" ") << QString();
        // The cell takes 20 characters.
        for (const TypedTextCase &c : typedTextCases())
            QTest::newRow(c.name) << c.text.left(20) << false << int(Qt::Key_Return) << c.text.left(20)
                                  << QString();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRS");
        const QString oneLeftOut =
            QStringLiteral("Bu alana en fazla 20 karakter girilebilir; yapıştırılan metnin son 1 karakteri alınmadı.");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        const QString flag = QStringLiteral("\U0001F1F9\U0001F1F7");
        QTest::newRow("an emoji as the twentieth") << letters + QStringLiteral("\U0001F600") << false
                                                   << int(Qt::Key_Return) << letters + QStringLiteral("\U0001F600")
                                                   << QString();
        QTest::newRow("an emoji across the cell's end")
            << letters + QStringLiteral("T\U0001F600") << false << int(Qt::Key_Return)
            << letters + QStringLiteral("T") << oneLeftOut;
        QTest::newRow("a family across the cell's end") << letters + family + family << false << int(Qt::Key_Return)
                                                        << letters + family << oneLeftOut;
        QTest::newRow("a flag across the cell's end")
            << letters + flag + flag << false << int(Qt::Key_Tab) << letters + flag << oneLeftOut;
        QTest::newRow("an accent across the cell's end")
            << letters + QStringLiteral("e\u0301e\u0301") << false << int(Qt::Key_Return)
            << letters + QStringLiteral("e\u0301") << oneLeftOut;
        QTest::newRow("a family typed a code point at a key")
            << letters + family << true << int(Qt::Key_Return) << letters + family << QString();
        QTest::newRow("a family typed past the cell's end")
            << letters + QStringLiteral("T") + family << true << int(Qt::Key_Return) << letters + QStringLiteral("T")
            << QStringLiteral("Bu alana en fazla 20 karakter girilebilir.");
    }

    void aTypedFixedTextIsPrintedAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, perKey);
        QFETCH(int, key);
        QFETCH(QString, kept);
        QFETCH(QString, note);
        BuildProject p(shippedLibrary());
        QVERIFY(linkForMessages(p));
        p.operand(QStringLiteral("T1"), QStringLiteral("Integer"));
        p.operand(QStringLiteral("Gonder"), QStringLiteral("Bit"));

        _cl_mesaj_ana_widget panel(p.cl_vOperands);
        _cl_messagePanelSection messages(&panel);
        p.cl_vMessageSource = &messages;
        _cl_mesaj_page *page = routePage(p.cl_vOperands, QStringLiteral("printer"));
        page->cl_vName = QStringLiteral("Yazici");
        panel.cl_vPages << page;
        page->cl_fUi();
        page->resize(1184, 708);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QApplication::setActiveWindow(page);

        // The fixed text clicked: the grid shows its properties.
        _commItem *text = page->cl_fComposer()->cl_fRowsInOrder().first()->cl_fItems().first();
        _cl_lmdproperty *grid = page->cl_oComposer->cl_oPropertyGrid;
        {
            DragCapture capture;
            QTest::mousePress(text, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(grid->cl_fObject(), text->cl_oProperties);
        _cl_lmd_tableview *view = grid->cl_oTable->cl_oView;
        int row = -1;
        for (int r = 0; r < grid->cl_oTable->cl_fRowCount(); ++r)
            if (grid->cl_oTable->cl_fRowKey(r) == QLatin1String("Text_static"))
                row = r;
        QVERIFY(row >= 0);
        const QModelIndex cell = view->model()->index(row, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        if (perKey) {
            line->selectAll();
            test::typeCharacters(typed);
        } else {
            typeText(line, typed);
        }
        QCOMPARE(line->text(), kept);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), note);
        QTest::keyClick(line, Qt::Key(key));
        QTRY_VERIFY(!view->indexWidget(cell));
        // What a paste left out is still said once the entry is taken; a key
        // refused belonged to the entry that has ended.
        QCOMPARE(_cl_refusalNote::cl_fShown(view), perKey ? QString() : note);

        // Taken as typed (or as far as it went in), where the user looks.
        QCOMPARE(text->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static")), kept);
        QCOMPARE(grid->cl_oTable->cl_fCellText(1, row), kept);
        QCOMPARE(text->cl_vDisplayText, kept);
        QCOMPARE(page->cl_fPageChecks(), QStringList());
        // The page as the project file keeps it.
        QByteArray saved;
        {
            QDataStream out(&saved, QIODevice::WriteOnly);
            page->cl_fSave(out);
        }
        _cl_mesaj_page reread(p.cl_vOperands, 1);
        {
            QDataStream in(saved);
            QCOMPARE(reread.cl_fLoad(in), _cl_mesaj_page::Read::Whole);
        }
        const _commItem *readBack = reread.cl_fComposer()->cl_fRowsInOrder().first()->cl_fItems().first();
        QCOMPARE(readBack->cl_oProperties->cl_fGetValue(QStringLiteral("Text_static")), kept);

        // The message command sends the page behind a contact.
        _cl_commandOperandDef &slot = p.BuildProjectData::cl_vLibrary.cl_fEntry(159)->cl_vOperandDefs[0];
        slot.cl_vItemNames = QStringList{messages.cl_fMessageName(0)};
        slot.cl_vItemValues = QStringList{messages.cl_fMessageCode(0)};
        slot.cl_vItemTexts.clear();
        slot.cl_vItemTexts.insert(0, {messages.cl_fMessageName(0), messages.cl_fMessageName(0)});
        _cl_layer *main = p.page();
        _cl_object *start = p.place(main, 0, 0, 0, {QStringLiteral("Gonder")});
        _cl_object *send = p.place(main, 159, 1, 0);
        _cl_operandDataDeger *chosen =
            p.cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("kybcombo_msg0"));
        chosen->cl_vDataType = QStringLiteral("Combo");
        chosen->cl_vPowerOnValue = messages.cl_fMessageName(0);
        chosen->cl_vText = QStringLiteral("0");
        chosen->cl_vHidden = true;
        send->cl_fSetOperand(0, chosen);
        p.rung(main, {start, send});
        p.generateLists();
        QVERIFY(p.cl_vGen.cl_fLadderCCompile());
        QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
        QVERIFY(p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));
        QString failure =
            run(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")),
                {"-std=gnu99", "-mcpu=cortex-m3", "-mthumb", "-Wall", "-Werror=implicit-function-declaration",
                 "-I" + compilerFolder(), "-c", "ladder.c", "-o", "ladder.o"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        failure = run(QStandardPaths::findExecutable(QStringLiteral("gcc")),
                      simulatoroptions::compile() + simulatoroptions::link() +
                          QStringList{"-I" + compilerFolder(), "-O0", "-Wall", "-o", "ladder", "ladder.c",
                                      fixturePath(QStringLiteral("build/simdriver.c")),
                                      "-L" + compilerFolder() + "/lib", "-lkyb"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const int t1 = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("T1"));
        const int go = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("Gonder"));
        QByteArray output;
        failure = run(compilerFolder() + QStringLiteral("/ladder"),
                      {QStringLiteral("init"), QStringLiteral("scan"), QStringLiteral("i%1=-5").arg(t1),
                       QStringLiteral("b%1=1").arg(go), QStringLiteral("scan")},
                      &output);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QList<QByteArray> lines = output.split('\n');
        lines.removeAll(QByteArray());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(unescape(lines.first()), QByteArray("COM1> ") + kept.toUtf8() + "\n-05");
    }

    // Whatever a message brings, the generated copy stays inside its buffer.
    // A message of more bytes than the controller's buffer holds, with zero
    // bytes after its text (the build refuses such a page; here the program
    // is made without the build's checks, as a project from elsewhere could
    // bring it), built for the simulator with the address and
    // undefined-behaviour sanitizers: it runs clean and hands over what the
    // buffer holds, the text's first characters up to the buffer's end
    // zero, the last one whole: a printer's "€" is three bytes, a
    // database's "ğ" six, percent-encoded.
    void aMessageLongerThanItsBufferStaysInside_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QByteArray>("prefix"); // what the runtime prints before the message
        QTest::newRow("printer") << 3 << QStringLiteral("€") << QByteArray("COM1> ");
        QTest::newRow("database") << 2 << QStringLiteral("ğ") << QByteArray("ALARM> ");
        // Characters of several code points are kept whole too: a family
        // joined by zero-width joiners, a flag of two regional indicators, a
        // letter and its combining accent.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        QTest::newRow("printer, a family") << 3 << family << QByteArray("COM1> ");
        QTest::newRow("printer, a flag") << 3 << QStringLiteral("\U0001F1F9\U0001F1F7") << QByteArray("COM1> ");
        QTest::newRow("printer, an accent") << 3 << QStringLiteral("e\u0301") << QByteArray("COM1> ");
        QTest::newRow("printer, a skin tone")
            << 3 << QStringLiteral("\U0001F44D\U0001F3FD") << QByteArray("COM1> ");
        QTest::newRow("printer, a Hangul syllable of jamo")
            << 3 << QStringLiteral("\u1112\u1161\u11AB") << QByteArray("COM1> ");
        QTest::newRow("database, a family") << 2 << family << QByteArray("ALARM> ");
    }

    void aMessageLongerThanItsBufferStaysInside()
    {
        QFETCH(int, channel);
        QFETCH(QString, character);
        QFETCH(QByteArray, prefix);
        BuildProject p(shippedLibrary());
        QVERIFY(linkForMessages(p));
        p.operand(QStringLiteral("Gonder"), QStringLiteral("Bit"));

        _cl_mesaj_ana_widget panel(p.cl_vOperands);
        _cl_messagePanelSection messages(&panel);
        p.cl_vMessageSource = &messages;
        _cl_mesaj_page *page = addPrinterPage(panel, QStringLiteral("Uzun"));
        page->cl_vChannel = channel;
        _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
        // What a text cell takes, of whole characters.
        const QString piece = character.repeated(qMax(1, 20 / int(character.size())));
        QString text;
        for (int i = 0; i < 200 && page->cl_fBufferNeed() <= 2 * _cl_mesaj_page::cl_cControllerBuffer; ++i) {
            row->cl_fAppendStaticText(piece);
            text += piece;
        }
        for (int i = 0; i < 3; ++i)
            row->cl_fAppendControlCharItem(0);
        QVERIFY(page->cl_fBufferNeed() > _cl_mesaj_page::cl_cControllerBuffer);
        QVERIFY(!page->cl_fPageChecks().isEmpty());

        sendFirstMessage(p, messages);
        p.generateLists();
        QVERIFY(p.cl_vGen.cl_fLadderCCompile());
        QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
        QVERIFY(p.cl_vGen.cl_vGeneratedCode.contains(
            QStringLiteral("static char mesaj[%1];").arg(_cl_mesaj_page::cl_cControllerBuffer)));
        QVERIFY(p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));
        const QString failure = buildSanitized(QStringLiteral("ladder"), QStringLiteral("address,undefined"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const int go = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("Gonder"));
        QByteArray complaints;
        const QList<QByteArray> lines =
            runSanitized(compilerFolder() + QStringLiteral("/ladder"),
                         {QStringLiteral("init"), QStringLiteral("scan"), QStringLiteral("b%1=1").arg(go),
                          QStringLiteral("scan")},
                         &complaints);
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        QCOMPARE(lines.size(), 1);
        // The buffer's last byte is its end zero; before it the text's whole
        // characters, up to one that would not have fitted whole.
        const QByteArray printed = unescape(lines.first());
        QVERIFY(printed.startsWith(prefix));
        const QByteArray held = printed.mid(prefix.size());
        const QByteArray encoded = channel == 3 ? character.toUtf8() : character.toUtf8().toPercentEncoding();
        QVERIFY2(held.size() <= _cl_mesaj_page::cl_cControllerBuffer - 1 &&
                     held.size() > _cl_mesaj_page::cl_cControllerBuffer - 1 - encoded.size(),
                 qPrintable(QString::number(held.size())));
        QVERIFY(held.endsWith(encoded));
        const QByteArray bytes = channel == 3 ? held : QByteArray::fromPercentEncoding(held);
        QTextCodec::ConverterState state;
        const QString read = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        QCOMPARE(state.invalidChars, 0);
        QCOMPARE(state.remainingChars, 0);
        // (A database message's head ends at its last field separator.)
        const QString body = read.mid(read.lastIndexOf(QChar(0x02)) + 1);
        QVERIFY2(body.size() > 100 && text.startsWith(body), qPrintable(body.left(40)));
        // Whole characters as a reader sees them, the last one too.
        QCOMPARE(body.size() % character.size(), 0);
    }

    // The characters an operand group of Bytes spells are cut at the
    // controller's buffer as a text's are: a message of fixed text leaves
    // the group 30 bytes, the group's members are given a filler of "a"s
    // and then a character of several bytes that crosses the buffer's end
    // (left out whole) or ends just before it (written whole). The program,
    // built with the address and undefined-behaviour sanitizers, runs clean
    // and prints the fixed text, the filler and the character or none of it,
    // never a member of a family, half a flag or a letter without its
    // accent.
    void aGroupsTextIsCutWholeAtTheBufferEnd_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("fits");
        const QList<QPair<const char *, QString>> characters{
            {"a Turkish letter", QStringLiteral("ğ")},
            {"a family", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")},
            {"a flag", QStringLiteral("\U0001F1F9\U0001F1F7")},
            {"an accent", QStringLiteral("e\u0301")},
            {"a skin tone", QStringLiteral("\U0001F44D\U0001F3FD")},
            {"a Hangul syllable of jamo", QStringLiteral("\u1112\u1161\u11AB")}};
        for (const auto &character : characters) {
            QTest::addRow("%s across the end", character.first) << character.second << false;
            QTest::addRow("%s up to the end", character.first) << character.second << true;
        }
    }

    void aGroupsTextIsCutWholeAtTheBufferEnd()
    {
        QFETCH(QString, character);
        QFETCH(bool, fits);
        const GroupTextProgram &program = groupTextProgram();
        QVERIFY2(program.failure.isEmpty(), qPrintable(program.failure));
        const QByteArray bytes = character.toUtf8();
        // Its last byte one past the room, or on the room's last byte.
        const QByteArray filler(kGroupRoom - bytes.size() + (fits ? 0 : 1), 'a');
        const QByteArray spelt = filler + bytes;
        QVERIFY(spelt.size() < kGroupMembers);
        // The members take the bytes once the program runs (its first cycle
        // gives every operand its power-on value).
        QStringList steps{QStringLiteral("init"), QStringLiteral("scan")};
        for (int i = 0; i < spelt.size(); ++i)
            steps << QStringLiteral("b%1=%2").arg(program.memberOffsets.at(i)).arg(quint8(spelt.at(i)));
        steps << QStringLiteral("b%1=1").arg(program.go) << QStringLiteral("scan");

        QByteArray complaints;
        const QList<QByteArray> lines = runSanitized(program.path, steps, &complaints);
        QVERIFY2(complaints.isEmpty(), complaints.constData());
        QCOMPARE(lines.size(), 1);
        const QByteArray expected =
            QByteArray("COM1> ") + QByteArray(program.fixed, 'x') + filler + (fits ? bytes : QByteArray());
        const QByteArray printed = unescape(lines.first());
        // The end, where the cut falls, compared first: a difference shows there.
        QCOMPARE(printed.right(60), expected.right(60));
        QCOMPARE(printed, expected);
    }

    // As a user meets it: a Real with the power-on value 5000000, a printer
    // message whose number item, dragged out of the palette's "Sayısal
    // değişken", is given the Real in its operand cell and three places in
    // its combo, and a contact that sends it. The simulation button builds
    // and starts the simulator, and the line it prints on the serial port is
    // the value with its three places.
    void aPrintedRealHasItsDigitsInTheSimulation()
    {
        EditorProject project(true, shippedLibrary());
        _cl_editor *editor = project.cl_vEditor;
        QVERIFY(editor->cl_fYeniProje(project.path(QStringLiteral("Tank.zpr"))));
        // A CPU whose first serial port is set up as an ASCII port, which a
        // printer message needs.
        QCOMPARE(editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
        _clmodulbase *cpu = editor->cl_oKonfig->cl_oSlotlar.value(0).cl_oModul;
        QVERIFY(cpu);
        cpu->cl_vSecimler[_vrc386r::cl_cCom1Secimi] = 1;
        _cl_tagitem *protocol = rowNamed(cpu, QStringLiteral("COM1_Type"));
        QVERIFY(protocol);
        protocol->cl_vDeger = QStringLiteral("ASCII");
        editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
        editor->cl_fUpdateToolbarForLayer();
        QWidget *area = editor->cl_fContentArea();
        area->resize(1024, 700);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area));
        // The build's waits pass as soon as the event loop turns.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&project] { project.cl_vClock.advance(1000); });
        ticker.start(0);
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *level = operands->cl_fGetOrCreateOperand(QStringLiteral("Olcum"));
        level->cl_vDataType = QStringLiteral("Real");
        level->cl_vPowerOnValue = QStringLiteral("5000000");
        _cl_operandDataDeger *go = operands->cl_fGetOrCreateOperand(QStringLiteral("Gonder"));
        go->cl_vDataType = QStringLiteral("Bit");
        go->cl_vPowerOnValue = QStringLiteral("1");

        // The message: "Mesaj ekle", the printer, a row, the number item.
        _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
        panel->resize(1024, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QTest::mouseClick(panel->ui->pushButton, Qt::LeftButton);
        QCOMPARE(panel->cl_vPages.size(), 1);
        _cl_mesaj_page *page = panel->cl_vPages.first();
        QTRY_VERIFY(page->cl_fUi()->radio_printer->isVisible());
        QTest::mouseClick(page->cl_fUi()->radio_printer, Qt::LeftButton);
        QCOMPARE(page->cl_vChannel, 3);
        _cl_WidgetMesaj *palette = page->cl_oComposer;
        QVERIFY(palette && palette->isVisible());
        _cl_mesajWidget *composer = palette->cl_oMesajWidget;
        QTest::mousePress(composer->cl_oAddButton, Qt::LeftButton);
        _cl_satr *row = composer->cl_fRowsInOrder().value(0);
        QVERIFY(row);
        {
            DragCapture capture;
            QTest::mousePress(palette->findChild<QWidget *>(QStringLiteral("frame_numericvar_2")),
                              Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(capture.count, 1);
            dragTo(row, QPoint(10, 15), _cl_messagePayload::cl_cNewObject,
                   capture.data.value(_cl_messagePayload::cl_cNewObject));
        }
        _commItem *number = row->cl_fItems().value(0);
        QVERIFY(number);
        QCOMPARE(number->cl_vKind, int(numericvar));
        {
            DragCapture capture;
            QTest::mousePress(number, Qt::LeftButton, {}, QPoint(5, 5));
        }
        _cl_lmdproperty *grid = palette->cl_oPropertyGrid;
        QCOMPARE(grid->cl_fObject(), number->cl_oProperties);

        // The operand typed into its cell.
        QWidget *operandCell = openValueCell(grid, QStringLiteral("operandadres"));
        auto *operandLine = qobject_cast<QLineEdit *>(operandCell);
        if (auto *combo = qobject_cast<QComboBox *>(operandCell)) {
            combo->hidePopup();
            operandLine = combo->lineEdit();
        }
        QVERIFY(operandLine);
        typeText(operandLine, QStringLiteral("Olcum"));
        QTest::keyClick(operandLine, Qt::Key_Return);
        QTRY_COMPARE(number->cl_oProperties->cl_fGetValue(QStringLiteral("operandadres")),
                     QStringLiteral("Olcum"));
        // Three places picked from the combo: the item shows them.
        auto *places = qobject_cast<QComboBox *>(openValueCell(grid, QStringLiteral("decimalPointLoc")));
        QVERIFY(places);
        QTRY_VERIFY(places->view()->isVisible());
        const QModelIndex three = places->model()->index(places->findText(QStringLiteral("0.000")), 0);
        QVERIFY(three.isValid());
        QTest::mouseClick(places->view()->viewport(), Qt::LeftButton, {},
                          places->view()->visualRect(three).center());
        QTRY_COMPARE(number->cl_oProperties->cl_fComboIndex(QStringLiteral("decimalPointLoc")), 3);
        QCOMPARE(number->cl_vDisplayText, QStringLiteral("+0.000"));
        QCOMPARE(page->cl_fPageChecks(), QStringList());

        // The contact that sends it.
        _cl_layer *main = editor->cl_oLayerList.first();
        _cl_object *contact = main->cl_fCreateObject(0, QPointF(31.2, 160));
        contact->cl_fSetOperand(0, go);
        _cl_object *send = main->cl_fCreateObject(159, QPointF(131.2, 160));
        QVERIFY(send);
        const QStringList offered = editor->cl_oKutuphane.cl_fEntry(159)->cl_vOperandDefs.at(0).cl_vItemNames;
        QVERIFY(offered.contains(page->cl_vName));
        _cl_operandDataDeger *chosen = operands->cl_fGetOrCreateOperand(QStringLiteral("kybcombo_mesaj"));
        chosen->cl_vDataType = QStringLiteral("Combo");
        chosen->cl_vPowerOnValue = page->cl_vName;
        chosen->cl_vText = QString::number(offered.indexOf(page->cl_vName));
        chosen->cl_vHidden = true;
        send->cl_fSetOperand(0, chosen);
        main->cl_fConnectToRail(contact->cl_vItemNo, true);
        main->cl_fConnectCommands(contact->cl_vItemNo, send->cl_vItemNo);

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(project.cl_vWarnings.value(0).first));
        const QStringList &printed = editor->cl_fPipeline()->cl_fToolRunner()->cl_vRunLines;
        // The simulator's first scans may wait for a busy machine.
        QTRY_VERIFY2_WITH_TIMEOUT(printed.contains(QStringLiteral("COM1> 5000000.000")),
                                  qPrintable(printed.join('|')), 30000);
        QCOMPARE(printed.filter(QStringLiteral("COM1>")), QStringList{"COM1> 5000000.000"});
        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // Every number a message prints is the number its operand holds: a Real
    // as its float's exact value rounded to the item's places (halves away
    // from zero), a whole number of any type as itself, and what has no
    // digits within ten as its word. The program runs in the simulator built
    // with the undefined-behaviour sanitizer and its float conversion check:
    // no conversion leaves the range of its type.
    void aNumberItemPrintsTheValueItHolds_data()
    {
        QTest::addColumn<QString>("operand");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("5000000, three places") << "Olcum" << 0 << 3 << "5000000"
                                               << "5000000.000";
        QTest::newRow("50000, five places") << "Olcum" << 0 << 5 << "50000"
                                            << "50000.00000";
        QTest::newRow("-2500000.25, two places") << "Olcum" << 0 << 2 << "-2500000.25"
                                                 << "-2500000.25";
        QTest::newRow("4294967296, one place") << "Olcum" << 0 << 1 << "4294967296"
                                               << "4294967296.0";
        QTest::newRow("the largest, five places") << "Olcum" << 0 << 5 << "9999998976"
                                                  << "9999998976.00000";
        QTest::newRow("the smallest, five places") << "Olcum" << 0 << 5 << "-9999998976"
                                                   << "-9999998976.00000";
        QTest::newRow("1e10, eleven digits") << "Olcum" << 0 << 1 << "1e10"
                                             << "ovf";
        QTest::newRow("1e38") << "Olcum" << 0 << 2 << "1e38"
                              << "ovf";
        QTest::newRow("-1e38") << "Olcum" << 0 << 4 << "-1e38"
                               << "-ovf";
        QTest::newRow("not a number") << "Olcum" << 0 << 2 << "nan"
                                      << "nan";
        QTest::newRow("infinity") << "Olcum" << 0 << 3 << "inf"
                                  << "inf";
        QTest::newRow("minus infinity") << "Olcum" << 0 << 0 << "-inf"
                                        << "-inf";
        QTest::newRow("-0.0") << "Olcum" << 0 << 2 << "-0"
                              << "0.00";
        QTest::newRow("-0.004 rounds to a zero") << "Olcum" << 0 << 2 << "-0.004"
                                                 << "0.00";
        QTest::newRow("0.1 is a little more") << "Olcum" << 0 << 5 << "0.1"
                                              << "0.10000";
        QTest::newRow("2.675 is a little less") << "Olcum" << 0 << 2 << "2.675"
                                                << "2.67";
        QTest::newRow("0.125 is a half, away from zero") << "Olcum" << 0 << 2 << "0.125"
                                                         << "0.13";
        QTest::newRow("the smallest float above zero") << "Olcum" << 0 << 5 << "1e-45"
                                                       << "0.00000";
        QTest::newRow("a Real without places, rounded") << "Olcum" << 0 << 0 << "-2.5"
                                                        << "-3";
        QTest::newRow("a Real without places, 3e9") << "Olcum" << 0 << 0 << "3e9"
                                                    << "3000000000";
        QTest::newRow("a negative Real unsigned with places") << "Olcum" << 1 << 2 << "-2.5"
                                                              << "-2.50";
        QTest::newRow("a negative Real unsigned, nine digits") << "Olcum" << 1 << 0 << "-999999936"
                                                               << "-999999936";
        QTest::newRow("a negative Real unsigned, ten digits") << "Olcum" << 1 << 0 << "-1e9"
                                                              << "-ovf";
        QTest::newRow("a Real in hexadecimal, rounded") << "Olcum" << 3 << 0 << "255.5"
                                                        << "100";
        QTest::newRow("-1 in hexadecimal") << "Olcum" << 3 << 0 << "-1"
                                           << "FFFFFFFF";
        QTest::newRow("5e9 in hexadecimal") << "Olcum" << 3 << 0 << "5e9"
                                            << "ovf";
        QTest::newRow("a Double word past 2147483647") << "Sayac" << 0 << 0 << "3000000000"
                                                       << "3000000000";
        QTest::newRow("the largest Double word, two places") << "Sayac" << 0 << 2 << "4294967295"
                                                             << "4294967295.00";
        QTest::newRow("an Integer unsigned is its bits") << "Fark" << 1 << 0 << "-1"
                                                         << "4294967295";
        QTest::newRow("the smallest Integer") << "Fark" << 0 << 0 << "-2147483648"
                                              << "-2147483648";
        QTest::newRow("an Integer with a place") << "Fark" << 0 << 1 << "-2147483648"
                                                 << "-2147483648.0";
    }

    void aNumberItemPrintsTheValueItHolds()
    {
        QFETCH(QString, operand);
        QFETCH(int, format);
        QFETCH(int, places);
        QFETCH(QString, value);
        QFETCH(QString, printed);
        const NumberProgram &program = numberProgram();
        QVERIFY2(program.failure.isEmpty(), qPrintable(program.failure));
        int item = -1;
        for (int i = 0; i < numberItems().size(); ++i)
            if (numberItems().at(i).operand == operand && numberItems().at(i).format == format &&
                numberItems().at(i).places == places)
                item = i;
        QVERIFY(item >= 0);

        QProcess simulator;
        simulator.setWorkingDirectory(compilerFolder());
        simulator.start(
            program.path,
            {QStringLiteral("init"), QStringLiteral("scan"),
             QStringLiteral("i%1=%2").arg(program.offsets.value(operand)).arg(valueWord(operand, value)),
             QStringLiteral("b%1=1").arg(program.offsets.value(QStringLiteral("Gonder"))),
             QStringLiteral("scan")});
        QVERIFY(simulator.waitForFinished(120000));
        const QByteArray complaints = simulator.readAllStandardError();
        QVERIFY2(simulator.exitStatus() == QProcess::NormalExit && simulator.exitCode() == 0,
                 complaints.constData());
        QVERIFY2(!complaints.contains("runtime error"), complaints.constData());
        const QByteArray output = simulator.readAllStandardOutput();
        QVERIFY2(output.startsWith("COM1> ") && output.count('\n') == 1, output.constData());
        // A row of the message a line.
        const QList<QByteArray> lines = unescape(output.trimmed().mid(6)).split('\n');
        QCOMPARE(lines.size(), numberItems().size());
        QCOMPARE(QString::fromLatin1(lines.at(item)), printed);
    }
};

LUMERA_TEST_MAIN(TestMessageRun)

#include "tst_messagerun.moc"
