// Message pages in the program: the editor offers them to the message
// command and keeps them in the project file; a controller program with the
// fragment of every route is generated, compiled for the controller and for
// the PC simulator, and the simulator's runtime records what each message
// composed and handed over.
#include "build/simulatoroptions.h"
#include "core/refusalnote.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/messagepanelsection.h"
#include "ladder/scene/object.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/widgetmesaj.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tests/build/programfixture.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/messages/pagefixture.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include "ui_mesaj_ana_widget.h"
#include "ui_mesaj_page.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCodec>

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
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        // A controller whose firmware takes messages (the program declares
        // the message buffer from revision 528 on).
        p.cl_vLinked = true;
        p.cl_vLinkedRevision = QStringLiteral("531");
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
    // A pasted text longer than the cell's 20 places goes in up to its last
    // whole character, the note under the cell saying what was left out: an
    // emoji, two places, across the end is left out whole, nowhere half of
    // it (the cell, the item, the saved page, the program, the print).
    void aTypedFixedTextIsPrintedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("note");
        QTest::newRow("quotes, Return") << QStringLiteral("Count \"A\" ") << int(Qt::Key_Return)
                                        << QStringLiteral("Count \"A\" ") << QString();
        QTest::newRow("quotes, Tab") << QStringLiteral("Count \"A\" ") << int(Qt::Key_Tab)
                                     << QStringLiteral("Count \"A\" ") << QString();
        // The cell takes 20 characters.
        for (const TypedTextCase &c : typedTextCases())
            QTest::newRow(c.name) << c.text.left(20) << int(Qt::Key_Return) << c.text.left(20) << QString();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRS");
        QTest::newRow("an emoji across the cell's end")
            << letters + QStringLiteral("\U0001F600") << int(Qt::Key_Return) << letters
            << QStringLiteral("Bu alana en fazla 20 karakter girilebilir; yapıştırılan metnin son 1 karakteri "
                              "alınmadı.");
        QTest::newRow("an emoji within the cell")
            << QStringLiteral("ABCDEFGHIJKLMNOPQ\U0001F600") << int(Qt::Key_Return)
            << QStringLiteral("ABCDEFGHIJKLMNOPQ\U0001F600") << QString();
    }

    void aTypedFixedTextIsPrintedAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, kept);
        QFETCH(QString, note);
        BuildProject p(shippedLibrary());
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        p.cl_vLinked = true;
        p.cl_vLinkedRevision = QStringLiteral("531");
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
        typeText(line, typed);
        QCOMPARE(line->text(), kept);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), note);
        QTest::keyClick(line, Qt::Key(key));
        QTRY_VERIFY(!view->indexWidget(cell));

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
    }

    void aMessageLongerThanItsBufferStaysInside()
    {
        QFETCH(int, channel);
        QFETCH(QString, character);
        QFETCH(QByteArray, prefix);
        BuildProject p(shippedLibrary());
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        p.cl_vLinked = true;
        p.cl_vLinkedRevision = QStringLiteral("531");
        p.operand(QStringLiteral("Gonder"), QStringLiteral("Bit"));

        _cl_mesaj_ana_widget panel(p.cl_vOperands);
        _cl_messagePanelSection messages(&panel);
        p.cl_vMessageSource = &messages;
        auto *page = new _cl_mesaj_page(p.cl_vOperands, 0);
        page->cl_vChannel = channel;
        page->cl_vName = QStringLiteral("Uzun");
        panel.cl_vPages << page;
        _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
        const QString piece(20, character.at(0)); // what a text cell takes
        QString text;
        for (int i = 0; i < 40; ++i) {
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
        QString failure = run(QStandardPaths::findExecutable(QStringLiteral("gcc")),
                              simulatoroptions::compile() + simulatoroptions::link() +
                                  QStringList{"-fsanitize=address,undefined", "-fno-sanitize-recover=all",
                                              "-I" + compilerFolder(), "-O0", "-Wall", "-o", "ladder",
                                              "ladder.c", fixturePath(QStringLiteral("build/simdriver.c")),
                                              "-L" + compilerFolder() + "/lib", "-lkyb"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const int go = p.cl_vGen.cl_fOperandByteOffset(QStringLiteral("Gonder"));
        QProcess simulator;
        simulator.setWorkingDirectory(compilerFolder());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The runtime's mapping lives as long as the process; a leak report says nothing here.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        simulator.setProcessEnvironment(environment);
        simulator.start(compilerFolder() + QStringLiteral("/ladder"),
                        {QStringLiteral("init"), QStringLiteral("scan"), QStringLiteral("b%1=1").arg(go),
                         QStringLiteral("scan")});
        QVERIFY(simulator.waitForFinished(120000));
        const QByteArray complaints = simulator.readAllStandardError();
        QVERIFY2(simulator.exitStatus() == QProcess::NormalExit && simulator.exitCode() == 0,
                 complaints.constData());
        QVERIFY2(!complaints.contains("AddressSanitizer") && !complaints.contains("runtime error"),
                 complaints.constData());
        QList<QByteArray> lines = simulator.readAllStandardOutput().split('\n');
        lines.removeAll(QByteArray());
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
        QVERIFY2(body.size() > 300 && text.startsWith(body), qPrintable(body.left(40)));
    }
};

LUMERA_TEST_MAIN(TestMessageRun)

#include "tst_messagerun.moc"
