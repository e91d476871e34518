// The English catalogue against the program's texts. lupdate, run over the
// sources into a copy of the catalogue kept in the repository (with the
// command developers use to refresh it), must find an entry for every text
// the program translates, and every entry must be translated: an English
// user would otherwise meet Turkish wherever a text was added without its
// English. The translations keep what the program puts into them (the %1
// of arg(), the spaces where pieces are joined) and use one English word for
// each of the field's terms. The built catalogue beside the program
// translates.
#include "tests/support/catalogue.h"
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;

    QString where() const
    {
        return QStringLiteral("%1 \"%2\"%3")
            .arg(context, source, comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(comment));
    }
};

using Catalogue = std::map<std::tuple<QString, QString, QString>, Entry>;

// The messages of a .ts file by context, source text and disambiguation.
Catalogue readCatalogue(const QString &path, QString *error)
{
    Catalogue entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = Entry();
                entry.context = context;
            } else if (name == QLatin1String("source")) {
                entry.source = lumera::test::catalogueText(xml);
            } else if (name == QLatin1String("comment")) {
                entry.comment = lumera::test::catalogueText(xml);
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                entry.translation = lumera::test::catalogueText(xml);
                entry.finished = type.isEmpty() && !entry.translation.trimmed().isEmpty();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries[{entry.context, entry.source, entry.comment}] = entry;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// Fails with every fault on a line of its own (a test message is cut short).
void verifyNone(const QStringList &faults, const char *what)
{
    for (const QString &fault : faults)
        qWarning("%s: %s", what, qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 %2").arg(faults.size()).arg(QLatin1String(what))));
}

std::set<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?\\d{1,2}|n)"));
    std::set<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QString edgeSpace(const QString &text, bool leading)
{
    static const QRegularExpression atStart(QStringLiteral("^\\s*"));
    static const QRegularExpression atEnd(QStringLiteral("\\s*$"));
    return (leading ? atStart : atEnd).match(text).captured();
}

} // namespace

class TestTranslationCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextHasAnEntry();
    void everyEntryIsTranslated();
    void translationsKeepWhatTheProgramFillsIn();
    void translationsAreEnglish();
    void oneTermOneWord_data();
    void oneTermOneWord();
    void builtCatalogueTranslates();

private:
    QString cl_vSourceDir;
    Catalogue cl_vCommitted;
    Catalogue cl_vRefreshed;
    QTemporaryDir cl_vWork;
};

void TestTranslationCatalogue::initTestCase()
{
    cl_vSourceDir = qEnvironmentVariable("LUMERA_SOURCE_DIR");
    QVERIFY2(!cl_vSourceDir.isEmpty(), "LUMERA_SOURCE_DIR names the source tree");
    const QString committed = cl_vSourceDir + QStringLiteral("/data/translations/lumera_en.ts");
    const QString copy = cl_vWork.filePath(QStringLiteral("lumera_en.ts"));
    QVERIFY2(QFile::copy(committed, copy), qPrintable(committed));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral("sh"),
                  {cl_vSourceDir + QStringLiteral("/scripts/update-translations.sh"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    cl_vCommitted = readCatalogue(committed, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    cl_vRefreshed = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!cl_vRefreshed.empty());
}

// A text the program translates that the catalogue lacks: the developer who
// added it has not refreshed the catalogue (`make translations`).
void TestTranslationCatalogue::everyTextHasAnEntry()
{
    QStringList missing;
    for (const auto &[key, entry] : cl_vRefreshed)
        if (!cl_vCommitted.count(key))
            missing.append(entry.where());
    verifyNone(missing, "texts without an entry in data/translations/lumera_en.ts");
}

void TestTranslationCatalogue::everyEntryIsTranslated()
{
    QStringList unfinished;
    for (const auto &[key, entry] : cl_vRefreshed)
        if (cl_vCommitted.count(key) && !cl_vCommitted.at(key).finished)
            unfinished.append(entry.where());
    verifyNone(unfinished, "entries not translated");
}

// arg() fills the %1, %2 of a text; a text that is one piece of several keeps
// the space it is joined by.
void TestTranslationCatalogue::translationsKeepWhatTheProgramFillsIn()
{
    QStringList faults;
    for (const auto &[key, entry] : cl_vCommitted) {
        if (!entry.finished)
            continue;
        if (placeholders(entry.source) != placeholders(entry.translation))
            faults.append(entry.where() +
                          QStringLiteral(" -> \"%1\": other place holders").arg(entry.translation));
        for (bool leading : {true, false}) {
            const bool spaced = !edgeSpace(entry.source, leading).isEmpty();
            if (spaced != !edgeSpace(entry.translation, leading).isEmpty())
                faults.append(entry.where() + QStringLiteral(" -> \"%1\": the space at its %2 differs")
                                                  .arg(entry.translation, leading ? "start" : "end"));
        }
    }
    verifyNone(faults, "translations that lose what the program fills in");
}

void TestTranslationCatalogue::translationsAreEnglish()
{
    static const QRegularExpression turkish(QStringLiteral("[çğıİöşüÇĞÖŞÜ]"));
    QStringList faults;
    for (const auto &[key, entry] : cl_vCommitted)
        if (entry.finished && entry.translation.contains(turkish))
            faults.append(entry.where() + QStringLiteral(" -> \"%1\"").arg(entry.translation));
    verifyNone(faults, "translations with Turkish letters");
}

// A term of the field is the same English word wherever it appears: a text
// holding the Turkish word (at a word's start, any ending) holds the English
// one.
void TestTranslationCatalogue::oneTermOneWord_data()
{
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("english");
    // The English as a pattern: a rung's label and a module table's tag
    // are both "etiket".
    const QList<QPair<const char *, const char *>> terms = {
        {"operand", "operand"},
        {"kalıcı", "retentive"},
        {"şifre", "password"},
        {"parola", "password"},
        {"cihaz", "device"},
        {"konfigürasyon", "configuration"},
        {"izleme", "watch"},
        {"küme", "group"},
        {"etiket", "label|tag"},
        {"sayaç", "counter"},
        {"alt program", "sub-program"},
    };
    for (const auto &term : terms)
        QTest::newRow(term.first) << QString::fromUtf8(term.first) << QString::fromUtf8(term.second);
}

void TestTranslationCatalogue::oneTermOneWord()
{
    QFETCH(QString, turkish);
    QFETCH(QString, english);
    const QRegularExpression word(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(turkish),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression translated(english, QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (const auto &[key, entry] : cl_vCommitted) {
        // Turkish capitals: "İ" lowers to "i̇" in Unicode, which the pattern
        // would not meet.
        const QString source = QString(entry.source).replace(QChar(0x130), QLatin1Char('i'));
        // A caption cut to one word for its button ("Cihaz sil": "Remove")
        // may leave the term to what stands around it.
        const bool oneWordCaption = !entry.translation.trimmed().contains(QLatin1Char(' ')) &&
                                    entry.source.trimmed().contains(QLatin1Char(' '));
        if (entry.finished && !oneWordCaption && source.contains(word) &&
            !entry.translation.contains(translated))
            faults.append(entry.where() + QStringLiteral(" -> \"%1\"").arg(entry.translation));
    }
    verifyNone(faults,
               qPrintable(QStringLiteral("translations of \"%1\" without \"%2\"").arg(turkish, english)));
}

// The build compiles the catalogue where the general settings' English entry
// names it, and the program's own texts come out in English.
void TestTranslationCatalogue::builtCatalogueTranslates()
{
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/languages/lumera_en.qm");
    QTranslator translator;
    QVERIFY2(translator.load(built), qPrintable(built));
    int checked = 0;
    for (const auto &[key, entry] : cl_vCommitted) {
        if (!entry.finished || entry.translation == entry.source)
            continue;
        const QByteArray context = entry.context.toUtf8();
        const QByteArray source = entry.source.toUtf8();
        const QByteArray comment = entry.comment.toUtf8();
        QCOMPARE(translator.translate(context.constData(), source.constData(),
                                      comment.isEmpty() ? nullptr : comment.constData()),
                 entry.translation);
        ++checked;
    }
    QVERIFY(checked > 0);
}

LUMERA_TEST_MAIN_CORE(TestTranslationCatalogue)
#include "tst_translationcatalogue.moc"
