// The C fragments of the message pages: each route byte for byte against a
// golden written from the route tables, compiled by the ARM compiler against
// the firmware-side header, and the escaping of the user's texts.
#include "messages/mesaj_ana_widget.h"
#include "messages/messagecode.h"
#include "tests/messages/pagefixture.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QTemporaryDir>

using namespace lumera;
using namespace lumera::test;

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(fixturePath(QStringLiteral("messages/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A translation unit around a fragment as the message command places it: in
// a block of the program with the parameter words and the message buffer.
QByteArray unitAround(const QByteArray &fragment, int revision)
{
    // IMG_REVISION is defined before the include, so that conditions in the header can see it as
    // well as those in the fragment. The typedef comes after the include, which supplies I32. mem,
    // params and mesaj are the names a fragment finds around it.
    return "#define IMG_REVISION " + QByteArray::number(revision) +
           "\n#include \"plcfirmware.h\"\n"
           "typedef struct { struct { I32 T1; } var_Int; } plcvar_t;\n"
           "static char mesaj[2034];\n"
           "void message(plcvar_t *mem)\n{\nI32 params[16];\n" +
           fragment + "\n}\n";
}

} // namespace

class TestMessageCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // findExecutable searches the PATH and gives an empty string when the compiler is not
        // there. A failure in initTestCase keeps Qt Test from running the other tests, so they can
        // count on the path being set.
        cl_vCompiler = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc"));
        QVERIFY2(!cl_vCompiler.isEmpty(),
                 "arm-none-eabi-gcc is missing (scripts/install-deps.sh installs it)");
    }

    void routesGiveTheirGoldenFragment_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("SMS") << "sms";
        QTest::newRow("e-mail through the maker's service") << "email_service";
        QTest::newRow("database") << "database";
        QTest::newRow("printer") << "printer";
        QTest::newRow("e-mail through the user's account") << "email_account";
        QTest::newRow("Telegram") << "telegram";
    }

    void routesGiveTheirGoldenFragment()
    {
        QFETCH(QString, route);
        RelaySetting relay(QStringLiteral("https://relay.example.invalid"));
        MessageProject project;
        std::unique_ptr<_cl_mesaj_page> page(routePage(&project.manager, route));
        const QByteArray code = page->cl_fCCode().toUtf8();
        const QByteArray golden = fixture(QStringLiteral("fragment_%1.c").arg(route));
        QVERIFY(!golden.isEmpty());
        if (code != golden) {
            // The first byte that differs. When one text is the beginning of the other, this is
            // the shorter one's length: "ab" against "abc" gives 2, and the message then shows
            // nothing after "got".
            const int at = [&] {
                int i = 0;
                while (i < code.size() && i < golden.size() && code.at(i) == golden.at(i))
                    ++i;
                return i;
            }();
            // Percent-encoding makes line breaks and control bytes visible, STX as %02. Both
            // excerpts go into one arg() call; in separate calls, a %02 brought in by the first
            // could be taken for a place marker by the second.
            QFAIL(qPrintable(QStringLiteral("differs at byte %1:\ngot    %2\nwanted %3")
                                 .arg(at)
                                 .arg(QString::fromUtf8(code.mid(at, 80).toPercentEncoding(" ;=(),*")),
                                      QString::fromUtf8(golden.mid(at, 80).toPercentEncoding(" ;=(),*")))));
        }
        // The items were written for the page's own channel.
        QCOMPARE(page->cl_fComposer()->cl_vChannel, page->cl_vChannel);
    }

    // A message is counted and written for its own channel, whatever a
    // message of another project was written for in between: the printer
    // takes the texts as they are, e-mail percent-encoded.
    void aMessageKeepsToItsOwnChannel()
    {
        RelaySetting relay(QStringLiteral("https://relay.example.invalid"));
        MessageProject first;
        MessageProject second;
        std::unique_ptr<_cl_mesaj_page> email(routePage(&first.manager, QStringLiteral("email_service")));
        std::unique_ptr<_cl_mesaj_page> printer(routePage(&second.manager, QStringLiteral("printer")));
        // Code, count and buffer need are taken before the printer's code is written and compared
        // again after it. If the two projects shared one current channel, the later values would
        // differ.
        const QString code = email->cl_fCCode();
        const int used = email->cl_fComposer()->cl_fUsedCapacity();
        const int need = email->cl_fBufferNeed();
        QVERIFY(printer->cl_fCCode() != code);
        QCOMPARE(email->cl_fComposer()->cl_fUsedCapacity(), used);
        QCOMPARE(email->cl_fBufferNeed(), need);
        QCOMPARE(email->cl_fCCode(), code);
    }

    void fragmentsCompileAgainstTheFirmwareHeader_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("revision");
        for (const char *route : {"sms", "email_service", "database", "printer", "email_account", "telegram"})
            for (int revision : {531, 524}) // both sides of every revision test
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, revision %2").arg(QLatin1String(route)).arg(revision)))
                    << QString::fromLatin1(route) << revision;
    }

    void fragmentsCompileAgainstTheFirmwareHeader()
    {
        QFETCH(QString, route);
        QFETCH(int, revision);
        // Compiles the golden file, not freshly written code. As routesGiveTheirGoldenFragment
        // holds the pages to the same files, this covers what they write.
        compile(unitAround(fixture(QStringLiteral("fragment_%1.c").arg(route)), revision));
    }

    void cLiterals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("ordinary text") << "Pompa 1 çalışıyor"
                                       << "Pompa 1 çalışıyor";
        QTest::newRow("quote and backslash") << "a\"b\\c"
                                             << "a\\\"b\\\\c";
        QTest::newRow("control bytes in octal") << QString("x\ny\001z\177") << "x\\012y\\001z\\177";
        // Octal escapes need all three digits, because C reads up to three: \2 before the
        // character 1 would become \21, a single character with the value 17.
        QTest::newRow("octal escape before a digit") << QString("\0021") << "\\0021";
        // Two question marks and an equals sign are the trigraph for #. The expected literal
        // breaks it with a backslash, and the input is written in two pieces so that it does not
        // stand in this source either.
        QTest::newRow("no trigraph") << "ne?" "?="
                                     << "ne?\\?=";
    }

    void cLiterals()
    {
        QFETCH(QString, text);
        QTEST(_cl_messageCode::cl_fCLiteral(text), "literal");
    }

    // The header of the service fragment for a page set up as the user sets
    // it: route, recipient slots ("slot=text", 1 to 5) and subject. STX and
    // ETX are the raw characters in the C literal.
    void serviceHeaders_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("recipients");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("e-mail, a recipient in slot 3 only")
            << 1 << QStringList{"3=c@d.org"} << "Alarm 1"
            << QByteArray("EMAIL\002c@d.org\003\002Alarm%201\002");
        QTest::newRow("e-mail, empty subject")
            << 1 << QStringList{"1=a@b.com"} << "" << QByteArray("EMAIL\002a@b.com\003\002\002");
        // An octal escape ends after three digits, so \0025 is STX and then the 5 of the number.
        // The letter i goes out as %69.
        QTest::newRow("SMS, subject bilgi") << 0 << QStringList{"2=5321234567"} << "bilgi"
                                            << QByteArray("SMS\0025321234567\003\002b%69lg%69\002");
        QTest::newRow("SMS, a brace in the subject")
            << 0 << QStringList{"1=5321234567"} << "{" << QByteArray("SMS\0025321234567\003\002%7B\002");
        // For the database, slot 1 is the tag and slot 2 the id, each ended by STX. There is no
        // ETX and no part for the subject.
        QTest::newRow("database, tag T1 and PLC id 3F2A9B1C")
            << 2 << QStringList{"1=T1", "2=3F2A9B1C"} << "" << QByteArray("DBS\002T1\0023F2A9B1C\002");
    }

    void serviceHeaders()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, recipients);
        QFETCH(QString, subject);
        QFETCH(QByteArray, header);
        MessageProject project;
        std::unique_ptr<_cl_mesaj_page> page(routePage(&project.manager, QStringLiteral("sms")));
        page->cl_vChannel = channel;
        // Clears whatever routePage filled in, so the header can hold only the recipients of the
        // test row.
        for (QString &recipient : page->cl_vRecipients)
            recipient.clear();
        // "2=5321234567" goes to index 1: slots count from 1, the list from 0. section('=', 1)
        // takes all that follows the first equals sign, so the text may hold one itself.
        for (const QString &slot : recipients)
            page->cl_vRecipients[slot.section('=', 0, 0).toInt() - 1] = slot.section('=', 1);
        page->cl_vSubject = subject;
        page->cl_fUpdateUi();
        const QByteArray code = page->cl_fCCode().toUtf8();
        // Only the first line is compared, its line break included. Code without a line break
        // would give -1 + 1 = 0, an empty text, and fail.
        QCOMPARE(code.left(code.indexOf('\n') + 1),
                 "char passprintf=0;int mesajindex=0;static const char *r131gcf2b1b = \"" + header + "\";\n");
    }

    // The Telegram form text: the bot's recipients in D1, then D2=a and an
    // empty D3.
    void telegramFormEnds()
    {
        RelaySetting relay(QStringLiteral("https://relay.example.invalid"));
        MessageProject project;
        std::unique_ptr<_cl_mesaj_page> page(routePage(&project.manager, QStringLiteral("telegram")));
        const QString code = page->cl_fCCode();
        const QString start = QStringLiteral("static const char * d0d26959b22 = \"D1=");
        const int at = code.indexOf(start);
        QVERIFY(at >= 0);
        const int end = code.indexOf(QStringLiteral("\";"), at);
        QVERIFY(code.mid(at, end - at).endsWith(QLatin1String("&D2=a&D3=")));
    }

    void formValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("blank") << "Alarm 1"
                               << "Alarm%201";
        QTest::newRow("quote, ampersand, equals") << "a\"b&c=d"
                                                  << "a%22b%26c%3Dd";
        QTest::newRow("unreserved stay") << "A-z_0.9~"
                                         << "A-z_0.9~";
        // One byte per letter, as in Latin-1: Ö is %D6, where UTF-8 would give %C3%96.
        QTest::newRow("Latin-1 letter") << "Ölçü"
                                        << "%D6l%E7%FC";
    }

    void formValues()
    {
        QFETCH(QString, text);
        QTEST(_cl_messageCode::cl_fFormValue(text), "value");
    }

    // Texts of the user with quotes, backslashes and line breaks on every
    // route: the fragment compiles, and the literal holds the text escaped.
    void userTextsCannotLeaveTheirLiteral_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("expected");
        // The tag gets C escaping, a backslash before the quote and a doubled backslash. The
        // subjects in the next two rows are percent-encoded instead: the quote is %22, the line
        // break %0A.
        QTest::newRow("database tag") << "database"
                                      << "DBS\002Tag\\\"1\\\\\002";
        QTest::newRow("SMS subject") << "sms"
                                     << "\002Pompa%20%22A%22\002";
        QTest::newRow("account e-mail subject") << "email_account"
                                                << "&D2=Pompa%20%22A%22%0AB&D3=";
        // The printer takes the text as it is, so only C escaping applies and the line break
        // becomes \012. The outer quotes show that the literal ends right behind the text.
        QTest::newRow("printer text") << "printer"
                                      << "\"Pompa \\\"A\\\"\\012B\\\\\"";
    }

    void userTextsCannotLeaveTheirLiteral()
    {
        QFETCH(QString, route);
        QFETCH(QString, expected);
        RelaySetting relay(QStringLiteral("relay.example.invalid"));
        MessageProject project;
        std::unique_ptr<_cl_mesaj_page> page(routePage(&project.manager, route));
        page->cl_vSubject = QStringLiteral("Pompa \"A\"");
        page->cl_vRecipients[0] = QStringLiteral("Tag\"1\\");
        if (route == QLatin1String("email_account"))
            page->cl_vSubject = QStringLiteral("Pompa \"A\"\nB");
        if (route == QLatin1String("printer")) {
            _commItem *text = page->cl_fComposer()->cl_fRowsInOrder().first()->cl_fItems().first();
            text->cl_oProperties->cl_fSetValue(QStringLiteral("Text_static"),
                                               QStringLiteral("Pompa \"A\"\nB\\"));
            // Called after the property has changed, so that the item takes up the new text before
            // the code is written.
            text->cl_fPropertiesChangedFromBar();
        }
        const QString code = page->cl_fCCode();
        QVERIFY2(code.contains(expected), qPrintable(code));
        compile(unitAround(code.toUtf8(), 531));
    }

    // The serial fragments' Host line names the relay of the general settings.
    void hostLineTakesTheRelaysHost_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::newRow("https address") << "https://relay.example.invalid/api"
                                       << "relay.example.invalid";
        QTest::newRow("bare host with port") << "relay.example.invalid:8443"
                                             << "relay.example.invalid:8443";
        QTest::newRow("http address") << "http://10.1.2.3:8080"
                                      << "10.1.2.3:8080";
    }

    void hostLineTakesTheRelaysHost()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        RelaySetting relay(address);
        MessageProject project;
        std::unique_ptr<_cl_mesaj_page> page(routePage(&project.manager, QStringLiteral("telegram")));
        // Looks for the escapes as they stand in the C text, a backslash and a letter, not for
        // real line ends. Directly behind the host, they also show that nothing such as /api is
        // left there.
        QVERIFY(page->cl_fCCode().contains(QStringLiteral("Host: ") + host + QStringLiteral("\\r\\n")));
    }

private:
    // A failed QVERIFY in here marks the running test as failed but ends only this method, and the
    // caller goes on. Both tests that use it call it last.
    void compile(const QByteArray &unit)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("message.c")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unit);
        // Writes the buffered bytes out before the compiler opens the file by its name.
        file.close();
        const QString compilerFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/compiler");
        QProcess gcc;
        // Checks the unit without producing an object file. -Werror turns warnings into failures;
        // unused variables are let through, so a fragment may declare one it does not use. The
        // header is looked for in the compiler folder beside the test program.
        gcc.start(cl_vCompiler,
                  {QStringLiteral("-fsyntax-only"), QStringLiteral("-std=gnu99"), QStringLiteral("-Wall"),
                   QStringLiteral("-Werror"), QStringLiteral("-Wno-unused-variable"),
                   QStringLiteral("-mcpu=cortex-m4"), QStringLiteral("-mthumb"),
                   QStringLiteral("-I") + compilerFolder, file.fileName()});
        QVERIFY(gcc.waitForFinished(60000));
        const QString diagnostics = QString::fromLocal8Bit(gcc.readAllStandardError());
        // The exit code means something only after a normal exit, so both are asked. A failure
        // prints the whole unit, since the file goes with the temporary folder.
        QVERIFY2(gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0,
                 qPrintable(diagnostics + QLatin1Char('\n') + QString::fromUtf8(unit)));
    }

    QString cl_vCompiler;
};

LUMERA_TEST_MAIN(TestMessageCode)

#include "tst_messagecode.moc"
