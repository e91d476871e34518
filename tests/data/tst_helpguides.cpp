// The help guides shipped beside the program, one per language of the
// shipped general settings, against the program they describe: each is the
// file its language's "helpfile" names, in that language, with the sections
// the other guides have; every typing code it names is the command's code
// in the library for the language it is given for, and every slot it names
// is a slot of that command with that caption. Every box a guide (or the
// user guide of docs/) describes has its codes in every language there and
// is named as it shows; the labels the README and the guides put in quotes
// are the program's own texts in the language they are given in.
#include "tests/support/catalogue.h"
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
// visible slots' captions, per language (index 0, 1 …), and its picture.
struct Command
{
    QStringList codes;
    QList<QStringList> slotCaptions;
    QString picture;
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
            commands[current].picture = a.value(QLatin1String("imaj")).toString();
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

// The name a box shows at its top with the language of that code chosen:
// the first text of its picture.
QString boxName(const Command &command, const QString &languageCode)
{
    QFile file(shipped(languageCode + QStringLiteral("/commandimages/") + command.picture));
    if (command.picture.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            return xml.readElementText();
    return QString();
}

QString sourceFile(const QString &name)
{
    return fileText(qEnvironmentVariable("LUMERA_SOURCE_DIR") + QLatin1Char('/') + name);
}

// A markdown section from its heading to the next heading of its level.
QString markdownSection(const QString &text, const QString &heading)
{
    const int start = text.indexOf(QStringLiteral("\n") + heading + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    const int end = text.indexOf(QStringLiteral("\n## "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The cells of a markdown table's rows, the header and the rule left out.
QList<QStringList> markdownRows(const QString &section)
{
    QList<QStringList> rows;
    bool header = true;
    for (const QString &line : section.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("|---")))
            continue;
        if (!line.startsWith(QLatin1String("| "))) {
            header = true;
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        QStringList cells = line.split(QLatin1Char('|'));
        for (QString &cell : cells)
            cell = cell.trimmed();
        rows.append(cells.mid(1, cells.size() - 2));
    }
    return rows;
}

// What a reader sees of a document: markdown without its code, HTML without
// its tags, white space made one blank.
QString readableText(QString text, bool html)
{
    if (html) {
        text.remove(QRegularExpression(QStringLiteral("<head>.*</head>"),
                                       QRegularExpression::DotMatchesEverythingOption));
        text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    } else {
        text.remove(
            QRegularExpression(QStringLiteral("^```.*?^```"), QRegularExpression::DotMatchesEverythingOption |
                                                                  QRegularExpression::MultilineOption));
        text.remove(QRegularExpression(QStringLiteral("`[^`]*`")));
    }
    return text.simplified();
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
    void everyBoxDescribedHasItsCodesAndName_data();
    void everyBoxDescribedHasItsCodesAndName();
    void theUserGuideNamesEachBoxAsItShows();
    void theLabelsAreTheProgramsTexts_data();
    void theLabelsAreTheProgramsTexts();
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
                                "download", "upload", "workbook", "logging", "groups", "web", "messages"}) {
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

void TestHelpGuides::everyBoxDescribedHasItsCodesAndName_data()
{
    everyLanguageHasItsGuide_data();
}

// A box whose slots the guide describes (<td data-command="…">) stands in a
// box cell (<td data-box="…">) that begins with the names those boxes show
// in the guide's language, and has its typing code in the guide in every
// shipped language: a reader who meets the box by its slots can place it,
// and finds it by what it shows.
void TestHelpGuides::everyBoxDescribedHasItsCodesAndName()
{
    QFETCH(QString, guide);
    QFETCH(QString, code);
    const QList<Language> languages = shippedLanguages();
    const QHash<QString, Command> commands = libraryCommands();
    const QString text = fileText(shipped(guide));
    QVERIFY(!text.isEmpty());

    QSet<QString> described;
    QRegularExpressionMatchIterator slotMatches =
        QRegularExpression(QStringLiteral("<td data-command=\"([^\"]+)\">")).globalMatch(text);
    while (slotMatches.hasNext())
        described.insert(slotMatches.next().captured(1));
    QVERIFY(described.size() >= 6);

    QSet<QString> named;
    QRegularExpressionMatchIterator boxes =
        QRegularExpression(QStringLiteral("<td[^>]* data-box=\"([^\"]+)\">([^<(]*)\\(")).globalMatch(text);
    while (boxes.hasNext()) {
        const QRegularExpressionMatch m = boxes.next();
        QStringList shown;
        for (const QString &command : m.captured(1).split(QLatin1Char(' '))) {
            QVERIFY2(commands.contains(command), qPrintable(command));
            shown << boxName(commands.value(command), code);
            QVERIFY2(!shown.last().isEmpty(), qPrintable(command + QStringLiteral(": no picture")));
            named.insert(command);
        }
        QCOMPARE(m.captured(2).trimmed(), shown.join(QStringLiteral(", ")));
    }
    for (const QString &command : described)
        QVERIFY2(named.contains(command), qPrintable(command + QStringLiteral(" is in no box cell")));
    for (const QString &command : named) {
        for (const Language &language : languages) {
            const QString attribute = language.code == code
                                          ? QString()
                                          : QStringLiteral(" data-language=\"%1\"").arg(language.code);
            QVERIFY2(text.contains(QStringLiteral("<kbd data-command=\"%1\"%2>").arg(command, attribute)),
                     qPrintable(command + QStringLiteral(": no code in ") + language.name));
        }
    }
}

// The user guide of docs/ names each box of its slot table as it shows with
// English chosen, with the Turkish name beside where it differs ("BLK (FLŞ
// in Turkish)"), and its code table holds the box's codes in both
// languages.
void TestHelpGuides::theUserGuideNamesEachBoxAsItShows()
{
    const QString text = sourceFile(QStringLiteral("docs/userguide.md"));
    QVERIFY2(!text.isEmpty(), "LUMERA_SOURCE_DIR names the source tree");
    const QHash<QString, Command> commands = libraryCommands();
    QHash<QString, QString> byEnglishName;
    for (auto it = commands.cbegin(); it != commands.cend(); ++it)
        byEnglishName.insert(boxName(it.value(), QStringLiteral("en")), it.key());

    // Codes as Turkish / English pairs: "`sy` / `sa`" beside "`cu` / `cd`".
    QSet<QString> codePairs;
    for (const QStringList &row : markdownRows(markdownSection(text, QStringLiteral("## Typing codes")))) {
        QCOMPARE(row.size(), 3);
        const QStringList turkish = row.at(1).split(QStringLiteral(" / "));
        const QStringList english = row.at(2).split(QStringLiteral(" / "));
        QCOMPARE(turkish.size(), english.size());
        for (int i = 0; i < turkish.size(); ++i)
            codePairs.insert(turkish.at(i) + QLatin1Char(' ') + english.at(i));
    }
    QVERIFY(codePairs.size() >= 15);

    int boxes = 0;
    const QRegularExpression box(QStringLiteral("^(\\S+)(?: \\((\\S+) in Turkish\\))?$"));
    for (const QStringList &row : markdownRows(markdownSection(text, QStringLiteral("## A box's slots")))) {
        if (row.value(0).isEmpty())
            continue;
        for (const QString &name : row.value(0).split(QStringLiteral(", "))) {
            const QRegularExpressionMatch m = box.match(name);
            QVERIFY2(m.hasMatch(), qPrintable(name));
            QVERIFY2(byEnglishName.contains(m.captured(1)),
                     qPrintable(name + QStringLiteral(": no box shows it")));
            const Command command = commands.value(byEnglishName.value(m.captured(1)));
            const QString turkish = boxName(command, QStringLiteral("tr"));
            QCOMPARE(m.captured(2), turkish == m.captured(1) ? QString() : turkish);
            const QString codes =
                QStringLiteral("`%1` `%2`").arg(command.codes.value(0), command.codes.value(1));
            QVERIFY2(codePairs.contains(codes), qPrintable(name + QStringLiteral(": no code pair ") + codes));
            ++boxes;
        }
    }
    QVERIFY(boxes >= 8);
}

void TestHelpGuides::theLabelsAreTheProgramsTexts_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("leastPairs");  // labels given in both languages, at least
    QTest::addColumn<int>("leastLabels"); // labels in quotes, at least
    QTest::newRow("README") << QStringLiteral("README.md") << QStringLiteral("en+tr") << 30 << 40;
    QTest::newRow("English guide") << QStringLiteral("data/PLCData/help_en.html") << QStringLiteral("en") << 0
                                   << 40;
    QTest::newRow("Turkish guide") << QStringLiteral("data/PLCData/yardim_tr.html") << QStringLiteral("tr") << 0
                                   << 40;
    // The user pages the README sends an English reader to.
    QTest::newRow("the simulated controller") << QStringLiteral("docs/simctl.md") << QStringLiteral("en+tr") << 25
                                              << 30;
    QTest::newRow("PID blocks and modules")
        << QStringLiteral("docs/pidandmodules.md") << QStringLiteral("en+tr") << 30 << 35;
}

// A label in quotes is named in the language the document is written for.
// The README speaks to an English reader: it gives a label as the program
// shows it in English with the Turkish beside it ("New" ("Yeni")), the one
// a translation of the other in the catalogue, and alone only a text that
// is no Turkish text with English of its own. A guide names no label of the
// other language.
void TestHelpGuides::theLabelsAreTheProgramsTexts()
{
    QFETCH(QString, document);
    QFETCH(QString, language);
    QFETCH(int, leastPairs);
    QFETCH(int, leastLabels);
    const lumera::test::EnglishCatalogue &catalogue = lumera::test::EnglishCatalogue::instance();
    QVERIFY2(catalogue.error().isEmpty(), qPrintable(catalogue.error()));
    const QString text = readableText(sourceFile(document), document.endsWith(QLatin1String(".html")));
    QVERIFY2(!text.isEmpty(), qPrintable(document));

    QSet<int> paired;
    int pairs = 0;
    if (language == QLatin1String("en+tr")) {
        QRegularExpressionMatchIterator pairMatches =
            QRegularExpression(QStringLiteral("\"([^\"]+)\" \\(\"([^\"]+)\"[),;]")).globalMatch(text);
        while (pairMatches.hasNext()) {
            const QRegularExpressionMatch m = pairMatches.next();
            const QString english = m.captured(1);
            const QString turkish = m.captured(2);
            QVERIFY2(english != turkish && catalogue.labelEnglish(turkish).contains(english),
                     qPrintable(QStringLiteral("\"%1\" is not the English of \"%2\"; the catalogue has: %3")
                                    .arg(english, turkish,
                                         catalogue.labelEnglish(turkish).join(QStringLiteral(" | ")))));
            paired << m.capturedStart(1) << m.capturedStart(2);
            ++pairs;
        }
        QVERIFY2(pairs >= leastPairs, qPrintable(QString::number(pairs)));
    }
    int labels = 0;
    QRegularExpressionMatchIterator quoted =
        QRegularExpression(QStringLiteral("\"([^\"]+)\"")).globalMatch(text);
    while (quoted.hasNext()) {
        const QRegularExpressionMatch m = quoted.next();
        ++labels;
        if (paired.contains(m.capturedStart(1)))
            continue;
        const QString label = m.captured(1);
        if (language == QLatin1String("tr"))
            QVERIFY2(!catalogue.isEnglishOnlyLabel(label), qPrintable(label + QStringLiteral(": English")));
        else
            QVERIFY2(!catalogue.isTurkishLabel(label),
                     qPrintable(label + QStringLiteral(": Turkish; its English: ") +
                                catalogue.labelEnglish(label).join(QStringLiteral(" | "))));
    }
    QVERIFY2(labels >= leastLabels, qPrintable(QString::number(labels)));
}

LUMERA_TEST_MAIN_CORE(TestHelpGuides)
#include "tst_helpguides.moc"
