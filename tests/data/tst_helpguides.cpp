// The help guides shipped beside the program, one per language of the
// shipped general settings, against the program they describe: each is the
// file its language's "helpfile" names, in that language, with the sections
// the other guides have; every typing code it names is the command's code
// in the library for the language it is given for, and every slot it names
// is a slot of that command with that caption.
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString shipped(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/") + name;
}

struct Language
{
    QString name;
    QString code;
    int index = 0;
    QString guide;
};

QList<Language> shippedLanguages()
{
    QList<Language> languages;
    QFile file(shipped(QStringLiteral("kybgnrl1.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return languages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Language"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        languages.append(
            {a.value(QLatin1String("Name")).toString(), a.value(QLatin1String("LangCode")).toString(),
             a.value(QLatin1String("Langindex")).toInt(), a.value(QLatin1String("helpfile")).toString()});
    }
    return languages;
}

// A command of the library as a guide names it: its typing code and its
// visible slots' captions, per language (index 0, 1 …).
struct Command
{
    QStringList codes;
    QList<QStringList> slotCaptions;
};

QHash<QString, Command> libraryCommands()
{
    QHash<QString, Command> commands;
    QFile file(shipped(QStringLiteral("clib_genel.xml")));
    if (!file.open(QIODevice::ReadOnly))
        return commands;
    QXmlStreamReader xml(&file);
    QString current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("Komut")) {
            current = a.value(QLatin1String("isim")).toString();
            commands[current].codes = QStringList{a.value(QLatin1String("short1")).toString(),
                                                  a.value(QLatin1String("short2")).toString()};
        } else if (xml.name() == QLatin1String("Operand") && !current.isEmpty() &&
                   a.value(QLatin1String("visible")) == QLatin1String("1")) {
            commands[current].slotCaptions.append(QStringList{a.value(QLatin1String("lng1")).toString(),
                                                              a.value(QLatin1String("lng2")).toString()});
        }
    }
    return commands;
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestHelpGuides : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasItsGuide_data();
    void everyLanguageHasItsGuide();
    void theCodesAndSlotsAreTheLibrarys_data();
    void theCodesAndSlotsAreTheLibrarys();
};

void TestHelpGuides::everyLanguageHasItsGuide_data()
{
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("code");
    const QList<Language> languages = shippedLanguages();
    QVERIFY(languages.size() >= 2);
    for (const Language &language : languages)
        QTest::newRow(qPrintable(language.name)) << language.guide << language.code;
}

// The guide is there, in the language, and has every section: the roads
// a new user takes, in every language alike.
void TestHelpGuides::everyLanguageHasItsGuide()
{
    QFETCH(QString, guide);
    QFETCH(QString, code);
    QVERIFY(!guide.isEmpty());
    const QString text = fileText(shipped(guide));
    QVERIFY2(!text.isEmpty(), qPrintable(guide));
    QVERIFY(text.contains(QStringLiteral("<html lang=\"%1\">").arg(code)));
    QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    for (const char *section : {"first-project", "codes", "keys", "slots", "parallel", "simulation",
                                "download", "workbook", "web", "messages"}) {
        QVERIFY2(text.contains(QStringLiteral("<h2 id=\"%1\">").arg(QLatin1String(section))),
                 qPrintable(guide + QStringLiteral(": ") + QLatin1String(section)));
        QVERIFY2(text.contains(QStringLiteral("href=\"#%1\"").arg(QLatin1String(section))),
                 qPrintable(guide + QStringLiteral(": no link to ") + QLatin1String(section)));
    }
}

void TestHelpGuides::theCodesAndSlotsAreTheLibrarys_data()
{
    everyLanguageHasItsGuide_data();
}

// A typing code given in the guide (<kbd data-command="…">, for the guide's
// language or the one data-language names) is the command's code in the
// library; a slot (<td data-command="…">SHORT (Caption)</td>) is one of
// the command's visible slots with that caption in the guide's language.
void TestHelpGuides::theCodesAndSlotsAreTheLibrarys()
{
    QFETCH(QString, guide);
    QFETCH(QString, code);
    const QList<Language> languages = shippedLanguages();
    QHash<QString, int> indexOf;
    for (const Language &language : languages)
        indexOf.insert(language.code, language.index);
    const QHash<QString, Command> commands = libraryCommands();
    QVERIFY(commands.contains(QStringLiteral("TON")));
    const QString text = fileText(shipped(guide));

    int codesSeen = 0;
    QRegularExpressionMatchIterator codes =
        QRegularExpression(
            QStringLiteral("<kbd data-command=\"([^\"]+)\"(?: data-language=\"([a-z]+)\")?>([^<]*)</kbd>"))
            .globalMatch(text);
    while (codes.hasNext()) {
        const QRegularExpressionMatch m = codes.next();
        const QString command = m.captured(1);
        const QString language = m.captured(2).isEmpty() ? code : m.captured(2);
        QVERIFY2(commands.contains(command), qPrintable(command));
        QVERIFY2(indexOf.contains(language), qPrintable(language));
        QCOMPARE(m.captured(3), commands.value(command).codes.value(indexOf.value(language)));
        ++codesSeen;
    }
    QVERIFY(codesSeen >= 20);
    // The codes of the first project are those of the guide's language.
    for (const char *command : {"NO", "TON", "OUT"})
        QVERIFY2(
            text.contains(QStringLiteral("<kbd data-command=\"%1\">%2</kbd>")
                              .arg(QLatin1String(command),
                                   commands.value(QLatin1String(command)).codes.value(indexOf.value(code)))),
            command);

    int slotsSeen = 0;
    QRegularExpressionMatchIterator slotMatches =
        QRegularExpression(QStringLiteral("<td data-command=\"([^\"]+)\">[A-Z]+ \\(([^<]*)\\)</td>"))
            .globalMatch(text);
    while (slotMatches.hasNext()) {
        const QRegularExpressionMatch m = slotMatches.next();
        const QString command = m.captured(1);
        QVERIFY2(commands.contains(command), qPrintable(command));
        QStringList captions;
        for (const QStringList &slot : commands.value(command).slotCaptions)
            captions << slot.value(indexOf.value(code));
        QVERIFY2(captions.contains(m.captured(2)),
                 qPrintable(command + QStringLiteral(": ") + m.captured(2) + QStringLiteral(" not among ") +
                            captions.join(QStringLiteral(", "))));
        ++slotsSeen;
    }
    QVERIFY(slotsSeen >= 12);
}

LUMERA_TEST_MAIN_CORE(TestHelpGuides)
#include "tst_helpguides.moc"
