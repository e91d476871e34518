// Every module model the configuration offers, with its default settings and
// every channel and page it can switch on switched on, built by the build
// driver with the real ARM toolchain with English shown and with Turkish
// shown: both builds pass and write the same program, the project saves the
// same bytes in either language, and a project an earlier version saved with
// the other language's words (its choices kept as they were shown) reads to
// the same settings and builds the same program.
#include "core/globalenv.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/modulbase.h"
#include "hardware/modulkatalogu.h"
#include "hardware/otumkonfig.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "ladder/scene/layer.h"
#include "tests/build/pipelinefixture.h"
#include "tests/support/catalogue.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

enum Command { NO = 0, OUT = 1 };

// The CPU the expansion modules stand beside: the largest RZV, whose
// variable block has room for a full bus.
const QString kBusCpu = QStringLiteral("RZV-496T");

// A bus holds sixteen modules beside its CPU.
constexpr int kBusModules = 13;

enum class Language { Turkish, English };

const char *nameOf(Language language)
{
    return language == Language::English ? "English" : "Turkish";
}

// The program shown in one language for as long as it lives: the catalogue
// installed and the language index the program reads set, as a start with
// that language chosen under "Ayarlar" has them.
class Shown
{
public:
    explicit Shown(Language language) : cl_vIndex(cl_oGlobalEnv->cl_vLngIndex)
    {
        if (language == Language::English)
            cl_oEnglish = std::make_unique<EnglishInstalled>();
        cl_oGlobalEnv->cl_vLngIndex = language == Language::English ? 1 : 0;
    }
    ~Shown() { cl_oGlobalEnv->cl_vLngIndex = cl_vIndex; }
    bool isLoaded() const { return !cl_oEnglish || cl_oEnglish->isLoaded(); }

private:
    int cl_vIndex;
    std::unique_ptr<EnglishInstalled> cl_oEnglish;
};

// A project of the shipped command library with a one-rung program.
class LanguageProject : public PipelineProject
{
public:
    LanguageProject() : PipelineProject(QCoreApplication::applicationDirPath() + "/PLCData/clib_genel.xml")
    {
        _cl_layer *main = page();
        rung(main, {place(main, NO, 0, 1, {"Basla"}), place(main, OUT, 1, 1, {"Calis"})});
    }

    QList<_clmodulbase *> modules() const
    {
        QList<_clmodulbase *> all;
        for (const _cl_konfigslot &record : qAsConst(cl_vKonfig->cl_oSlotlar))
            all << record.cl_oModul;
        return all;
    }

    // The configuration section as the project file keeps it.
    QByteArray saved() const
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        cl_vKonfig->cl_fKonfigYaz(stream);
        return bytes;
    }

    bool read(const QByteArray &bytes)
    {
        QDataStream stream(bytes);
        const bool read = cl_vKonfig->cl_fKonfigOku(stream);
        cl_vKonfig->cl_fOperandDatalarUpdtae();
        return read && stream.status() == QDataStream::Ok;
    }
};

// The models a user can add, the CPUs one by one and the expansion modules a
// bus at a time.
QList<QStringList> configurations()
{
    QList<QStringList> rows;
    QStringList bus;
    for (const QString &model : modulkatalogu::modelListesi()) {
        const _cl_modulTanimi *row = modulkatalogu::tanim(model);
        if (row && row->cl_vAile == _cl_modulAilesi::Cpu) {
            rows << QStringList{model};
            continue;
        }
        if (bus.isEmpty())
            bus << kBusCpu;
        bus << model;
        if (bus.size() == kBusModules + 1) {
            rows << bus;
            bus.clear();
        }
    }
    if (!bus.isEmpty())
        rows << bus;
    return rows;
}

// Every channel, group and port a module's page can switch on, switched on
// as its "Aktif" box does.
void switchEverythingOn(_clmodulbase *module)
{
    for (int i = 0; i < module->cl_vSecimSayisi && i < _clmodulbase::cl_vSecimKapasitesi; ++i)
        module->cl_vSecimler[i] = 1;
}

// Every choice of the modules put in its English words, as an earlier
// version kept a choice it showed in English.
void keepChoicesInEnglish(const QList<_clmodulbase *> &modules)
{
    for (_clmodulbase *module : modules)
        for (int t = 0; t < module->cl_vTagTabloSayisi; ++t)
            if (_cl_tagtablo *table = module->cl_vTagTablolari[t])
                for (int r = 0; r < table->cl_vSatirSayisi; ++r) {
                    _cl_tagitem *row = table->cl_oSatirlar[r];
                    if (row && row->cl_vEditor == _cl_tagitem::cl_vEditorSecim)
                        row->cl_vDeger = EnglishCatalogue::instance().english(row->cl_vDeger);
                }
}

QString report(const PipelineProject &p)
{
    return (p.warningTexts() + p.findingTexts()).join('\n');
}

QByteArray generatedProgram()
{
    QFile file(compilerFolder() + QStringLiteral("ladder.c"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestModuleLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { clearCompilerFolder(); }
    void everyModuleBuildsInEitherLanguage_data();
    void everyModuleBuildsInEitherLanguage();

private:
    // A new project of the models with everything switched on, made and
    // built in a language; its program and its saved configuration.
    bool buildNew(const QStringList &models, Language language, QByteArray *program, QByteArray *saved,
                  QByteArray *savedAsShown);
    // The saved configuration read in a language and built; its program.
    bool buildRead(const QByteArray &saved, Language language, QByteArray *program);
};

void TestModuleLanguages::initTestCase()
{
    for (const char *tool : {"arm-none-eabi-gcc", "arm-none-eabi-objcopy", "arm-none-eabi-size"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh)").arg(tool)));
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    Shown english(Language::English);
    QVERIFY2(english.isLoaded(), "the English catalogue is not beside the test");
    QVERIFY2(EnglishCatalogue::instance().error().isEmpty(), qPrintable(EnglishCatalogue::instance().error()));
}

bool TestModuleLanguages::buildNew(const QStringList &models, Language language, QByteArray *program,
                                   QByteArray *saved, QByteArray *savedAsShown)
{
    Shown shown(language);
    LanguageProject p;
    for (const QString &model : models)
        if (p.cl_vKonfig->cl_fModulEkle(model, 25) < 0) {
            qWarning().noquote() << model << "was not added";
            return false;
        }
    for (_clmodulbase *module : p.modules())
        switchEverythingOn(module);
    p.cl_vKonfig->cl_fOperandDatalarUpdtae();
    if (!p.cl_vPipeline.cl_fLadderBinYap()) {
        qWarning().noquote() << nameOf(language) << "build of" << models.join(", ") << "\n" << report(p);
        return false;
    }
    *program = generatedProgram();
    *saved = p.saved();
    if (language == Language::English)
        keepChoicesInEnglish(p.modules());
    *savedAsShown = p.saved();
    return true;
}

bool TestModuleLanguages::buildRead(const QByteArray &saved, Language language, QByteArray *program)
{
    Shown shown(language);
    LanguageProject p;
    if (!p.read(saved)) {
        qWarning().noquote() << "the configuration did not read in" << nameOf(language);
        return false;
    }
    if (!p.cl_vPipeline.cl_fLadderBinYap()) {
        qWarning().noquote() << nameOf(language) << "build of a project read\n" << report(p);
        return false;
    }
    *program = generatedProgram();
    return true;
}

void TestModuleLanguages::everyModuleBuildsInEitherLanguage_data()
{
    QTest::addColumn<QStringList>("models");
    for (const QStringList &models : configurations())
        QTest::newRow(qPrintable(models.size() == 1 ? models.first()
                                                    : models.at(1) + QStringLiteral(" … ") + models.last()))
            << models;
}

void TestModuleLanguages::everyModuleBuildsInEitherLanguage()
{
    QFETCH(QStringList, models);

    QByteArray turkish, turkishSaved, turkishAsShown;
    QVERIFY(buildNew(models, Language::Turkish, &turkish, &turkishSaved, &turkishAsShown));
    QVERIFY(!turkish.isEmpty());

    // Made and built with English shown: the same program, the same bytes
    // in the project.
    QByteArray english, englishSaved, englishAsShown;
    QVERIFY(buildNew(models, Language::English, &english, &englishSaved, &englishAsShown));
    QCOMPARE(english, turkish);
    QCOMPARE(englishSaved, turkishSaved);

    // A project saved in Turkish read with English shown, and one an earlier
    // version saved with English shown (its choices in English words) read
    // with Turkish shown, and with English shown.
    QByteArray program;
    QCOMPARE(turkishAsShown, turkishSaved);
    QVERIFY(buildRead(turkishSaved, Language::English, &program));
    QCOMPARE(program, turkish);
    QVERIFY(buildRead(englishAsShown, Language::Turkish, &program));
    QCOMPARE(program, turkish);
    QVERIFY(buildRead(englishAsShown, Language::English, &program));
    QCOMPARE(program, turkish);
}

LUMERA_TEST_MAIN(TestModuleLanguages)

#include "tst_modulelanguages.moc"
