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

#include <algorithm>
#include <map>
#include <set>

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    // A count's text (tr() with a number): its English for one, then for many.
    QStringList forms;
    bool finished = false;

    // Each English text the entry holds.
    QStringList texts() const { return forms.isEmpty() ? QStringList{translation} : forms; }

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
                const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                entry = Entry();
                entry.context = context;
                if (numerus)
                    entry.forms.append(QString()); // marks a count's entry until its forms are read
            } else if (name == QLatin1String("source")) {
                entry.source = lumera::test::catalogueText(xml);
            } else if (name == QLatin1String("comment")) {
                entry.comment = lumera::test::catalogueText(xml);
            } else if (name == QLatin1String("translation") && !entry.forms.isEmpty()) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                entry.forms.clear();
                while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                         xml.name() == QLatin1String("translation"))) {
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        entry.forms.append(lumera::test::catalogueText(xml));
                }
                entry.translation = entry.forms.join(QLatin1Char('\n'));
                entry.finished = type.isEmpty() && !entry.forms.isEmpty() &&
                                 std::all_of(entry.forms.cbegin(), entry.forms.cend(),
                                             [](const QString &form) { return !form.trimmed().isEmpty(); });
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
    void countsHaveAFormForOneAndForMany();
    void countsAgreeWithTheirNumber_data();
    void countsAgreeWithTheirNumber();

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
        for (const QString &translation : entry.texts()) {
            if (placeholders(entry.source) != placeholders(translation))
                faults.append(entry.where() +
                              QStringLiteral(" -> \"%1\": other place holders").arg(translation));
            for (bool leading : {true, false}) {
                const bool spaced = !edgeSpace(entry.source, leading).isEmpty();
                if (spaced != !edgeSpace(translation, leading).isEmpty())
                    faults.append(entry.where() + QStringLiteral(" -> \"%1\": the space at its %2 differs")
                                                      .arg(translation, leading ? "start" : "end"));
            }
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
        const char *disambiguation = comment.isEmpty() ? nullptr : comment.constData();
        if (entry.forms.isEmpty())
            QCOMPARE(translator.translate(context.constData(), source.constData(), disambiguation),
                     entry.translation);
        for (int form = 0; form < entry.forms.size(); ++form)
            QCOMPARE(translator.translate(context.constData(), source.constData(), disambiguation, form + 1),
                     entry.forms.at(form));
        ++checked;
    }
    QVERIFY(checked > 0);
}

// A text that counts (tr() given the number) has its English for one and for
// many: "1 records" is never shown.
void TestTranslationCatalogue::countsHaveAFormForOneAndForMany()
{
    QStringList faults;
    int counts = 0;
    for (const auto &[key, entry] : cl_vCommitted) {
        if (entry.forms.isEmpty())
            continue;
        ++counts;
        if (entry.forms.size() != 2 || entry.forms.first() == entry.forms.last())
            faults.append(entry.where() + QStringLiteral(" -> \"%1\": not one form for one and one for many")
                                              .arg(entry.forms.join(QLatin1String(" | "))));
    }
    verifyNone(faults, "counts without their forms");
    QVERIFY(counts > 0);
}

void TestTranslationCatalogue::countsAgreeWithTheirNumber_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one record read") << "_cl_readCount"
                                     << "%n kayıt okundu, %1 alındı, %2 alınmadı" << 1
                                     << "1 record read, %1 taken, %2 not taken";
    QTest::newRow("many records read")
        << "_cl_readCount"
        << "%n kayıt okundu, %1 alındı, %2 alınmadı" << 12 << "12 records read, %1 taken, %2 not taken";
    QTest::newRow("no record read") << "_cl_readCount"
                                    << "%n kayıt okundu, %1 alındı, %2 alınmadı" << 0
                                    << "0 records read, %1 taken, %2 not taken";
    QTest::newRow("one more reason") << "lumera::_cl_webExportRefusal"
                                     << "…ve %n neden daha \"Bul\" listesinde." << 1
                                     << "…and 1 more reason in \"Find\".";
    QTest::newRow("one record of the clipboard")
        << "lumera::_cl_layer"
        << "Panodaki %n kayıt yapıştırılamadı" << 1 << "1 record of the clipboard could not be pasted";
    QTest::newRow("one tag not taken") << "lumera::_clmodulbase"
                                       << "Modbus cihaz dosyasındaki %n etiket alınmadı! %1" << 1
                                       << "1 tag of the Modbus device file was not taken! %1";
    QTest::newRow("one program file replaced")
        << "lumera::ShippedData"
        << "Veri klasöründe %n program dosyası bu sürümünkiyle değiştirildi, eskileri: %1" << 1
        << "1 program file in the data folder was replaced with this version's, the earlier one: %1";
}

// Through the built catalogue, as the program asks for them.
void TestTranslationCatalogue::countsAgreeWithTheirNumber()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, shown);
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/languages/lumera_en.qm");
    QTranslator translator;
    QVERIFY2(translator.load(built), qPrintable(built));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString english = QCoreApplication::translate(context.toUtf8().constData(),
                                                        source.toUtf8().constData(), nullptr, count);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(english, shown);
    // Turkish names its unit alike for one and many.
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData(), nullptr,
                                         count),
             QString(source).replace(QLatin1String("%n"), QString::number(count)));
}

LUMERA_TEST_MAIN_CORE(TestTranslationCatalogue)
#include "tst_translationcatalogue.moc"
