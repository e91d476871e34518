// A full build of a controller program with panel screens, with the real
// toolchain: the panel step puts the golden tables into ladder.c, the module
// compiles and links, and the screens' bitmaps travel on in the compiled-file
// package (read back by its own reader), in the USB stick's update folder and
// in a program download to a panel over USB serial (the simulated
// controller). A screen the compiler refuses fails the build.
#include "build/buildpipeline.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "tests/build/pipelinefixture.h"
#include "tests/hmi/panel/panelfixture.h"
#include "core/boundedfile.h"
#include "core/panelimage.h"
#include "tests/link/linkpeers.h"
#include "tests/support/boundedchild.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

// Library commands of the shipped library used by the program itself.
constexpr int kContact = 0, kCoil = 6;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// An RLQ-164R-like controller program (CPU type 1) with the fixture's
// screens after its main page.
void buildProgram(PipelineProject &p)
{
    p.cpu(1);
    p.markCpu();
    p.operand(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    _cl_layer *main = p.page();
    p.rung(main, {p.place(main, kContact, 0, 1, {"Basla"}), p.place(main, kCoil, 1, 1, {"Calis"})});
    buildFixtureScreens(p);
}

const QStringList kBitmaps{"Pompamotoru64_32.bmp", "pompaacik32_32.bmp", "pompakapali32_32.bmp"};

// A bitmap far beyond a program image's bound: 300 MB, a hole behind its head.
constexpr qint64 kLargeBitmap = 300LL * 1024 * 1024;

} // namespace

class TestPanelBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buildCarriesTheScreens();
    void refusedScreenFailsTheBuild();
    void aPackageCarriesNoBitmapItCannotRead_data();
    void aPackageCarriesNoBitmapItCannotRead();

private:
    QTemporaryDir cl_vFolder;
};

void TestPanelBuild::initTestCase()
{
    QVERIFY(cl_vFolder.isValid());
    QVERIFY(QFileInfo::exists(shippedLibrary()));
    cl_oGlobalEnv->cl_vLngIndex = 0;
    _cl_DeviceObject::cl_vProgramFolder = cl_vFolder.path() + QLatin1Char('/');
}

void TestPanelBuild::init()
{
    clearCompilerFolder();
    QDir(libraryFolder()).removeRecursively();
    useProjectFolder();
}

void TestPanelBuild::buildCarriesTheScreens()
{
    PipelineProject p(shippedLibrary());
    buildProgram(p);
    if (QTest::currentTestFailed())
        return;

    // The build: the panel block in ladder.c, the module linked.
    QVERIFY2(p.cl_vPipeline.cl_fLadderBinYap(), qPrintable(p.warningTexts().join('\n')));
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    const QByteArray program = readAll(compilerFolder() + "ladder.c");
    const QByteArray golden = readAll(fixturePath("hmi/panel/panelblock.c"));
    QVERIFY(!golden.isEmpty());
    QVERIFY2(program.contains(golden), program.right(4000).constData());
    const QByteArray image = readAll(compilerFolder() + "ladder.bin");
    QVERIFY(!image.isEmpty());
    QStringList bitmaps = QDir(projectFolder()).entryList({"*.bmp"});
    bitmaps.sort();
    QCOMPARE(bitmaps, kBitmaps);

    // The compiled-file package: the static image with its bitmap's bytes,
    // the two-state image's table with both bitmaps, the message table
    // without files.
    p.cl_vProjectFile = projectFolder() + "demo.zpr";
    QVERIFY(writeBytes(p.cl_vProjectFile, "project"));
    p.cl_vPackageAnswer = cl_vFolder.filePath("Pano.lin");
    p.cl_vPipeline.cl_fBinaryPackageSave();
    QVERIFY2(p.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                          QDir::toNativeSeparators(p.cl_vPackageAnswer),
                      0),
             qPrintable(p.warningTexts().join('\n')));
    QProcess reader;
    reader.start(QStringLiteral("python3"), {fixturePath("build/linreader.py"), p.cl_vPackageAnswer});
    QVERIFY(reader.waitForFinished(30000));
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonObject package = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    QCOMPARE(package.value("cpu").toInt(), 1);
    const QJsonArray images = package.value("images").toArray();
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.at(0).toObject().value("name").toString(), QStringLiteral("Pompamotoru64_32.bmp"));
    QCOMPARE(images.at(0).toObject().value("data_sha256").toString(),
             sha256(readAll(projectFolder() + "Pompamotoru64_32.bmp")));
    const QJsonArray tables = package.value("tables").toArray();
    QCOMPARE(tables.size(), 2);
    QCOMPARE(tables.at(0).toObject().value("key").toString(),
             QStringLiteral("static const char * const table_0109[]={"));
    const QJsonArray dynamic = tables.at(0).toObject().value("entries").toArray();
    QCOMPARE(dynamic.size(), 2);
    QCOMPARE(dynamic.at(0).toObject().value("name").toString(), QStringLiteral("pompakapali32_32.bmp"));
    QCOMPARE(dynamic.at(0).toObject().value("data_sha256").toString(),
             sha256(readAll(projectFolder() + "pompakapali32_32.bmp")));
    QCOMPARE(dynamic.at(1).toObject().value("index").toString(), QStringLiteral("1"));
    QCOMPARE(dynamic.at(1).toObject().value("data_sha256").toString(),
             sha256(readAll(projectFolder() + "pompaacik32_32.bmp")));
    const QJsonArray messages = tables.at(1).toObject().value("entries").toArray();
    QCOMPARE(messages.size(), 10);
    QCOMPARE(messages.at(1).toObject().value("name").toString(), QStringLiteral("KAPALI"));
    QVERIFY(!messages.at(1).toObject().contains("data_sha256"));

    // The USB stick's update folder gets every bitmap.
    for (const QString &file :
         {_cl_buildPipeline::cl_fFirmwareFile(1), _cl_buildPipeline::cl_fBootloaderFile(1)})
        QVERIFY(writeBytes(file, "an image of the test"));
    {
        FakeDrives drives;
        const QString root = cl_vFolder.filePath(QStringLiteral("STICK"));
        drives.add(root, QStringLiteral("vfat"), fat32BootSector());
        p.cl_vDiskList = QStringList{QStringLiteral("STICK (") + root + QLatin1Char(')')};
        p.cl_vChosenDisk = 0;
        p.cl_vPipeline.cl_fUSBDriveYap();
        QVERIFY2(p.warned(QStringLiteral("Dosyalar başarıyla kopyalandı: ") +
                                     QDir::toNativeSeparators(root + QStringLiteral("/update")),
                                 0),
                 qPrintable(p.warningTexts().join('\n')));
        for (const QString &bitmap : kBitmaps)
            QCOMPARE(readAll(root + "/update/" + bitmap), readAll(projectFolder() + bitmap));
    }

    // A download to a panel over USB serial sends the static bitmap, then
    // the two-state image's, after the program. The USB console ends a reply
    // at a pause between its lines: at the link's own pause a busy machine's
    // slow reply is not taken for its end.
    LinkSettings::cl_fSetTimeScale(1.0);
    LinkedController controller(3, QStringLiteral("127.0.0.38"));
    QVERIFY(controller.cl_fStart({}, 3));
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    controller.device().cl_fDownloadProgram(image, 0, &p.cl_vGen.cl_vPanelResources, 0);
    const QList<int> outcome = cl_fOutcomeCodes(events);
    QCOMPARE(outcome.mid(outcome.size() - 2), (QList<int>{9, 32}));
    QStringList sent;
    for (const QString &bitmap : {kBitmaps[0], kBitmaps[2], kBitmaps[1]})
        sent << QStringLiteral("file %1 %2 ok").arg(bitmap).arg(QFileInfo(projectFolder() + bitmap).size());
    QCOMPARE(controller.peer().cl_fLinesStartingWith(QStringLiteral("file ")), sent);
}

void TestPanelBuild::refusedScreenFailsTheBuild()
{
    // Eleven addressed objects on one screen: one entry at the screen,
    // nothing after "#else", no module.
    PipelineProject p(shippedLibrary());
    p.cpu(1);
    p.markCpu();
    p.operand(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    _cl_layer *main = p.page();
    p.rung(main, {p.place(main, kContact, 0, 1, {"Basla"}), p.place(main, kCoil, 1, 1, {"Calis"})});
    p.operand(QStringLiteral("Seviye"), QStringLiteral("Integer"));
    _cl_layer *screen = addScreen(p, QStringLiteral("Ekran0"), _cl_layer::PagePanelMain);
    for (int i = 0; i < 11; ++i)
        placeOn(screen, kVariable, {{"Adres_değişken", "Seviye"}, {"Tablo_sirano", QString::number(i + 1)}});
    QVERIFY(!p.cl_vPipeline.cl_fLadderBinYap());
    QVERIFY2(p.warned(QStringLiteral("Derleme hatası, hata listesini kontrol ediniz!"), 1),
             qPrintable(p.warningTexts().join('\n')));
    QCOMPARE(p.findingTexts(),
             QStringList({"HMI derleme hatası! Bir ekranda 10 adetten fazla adresli obje kullanılamaz!"}));
    QCOMPARE(p.cl_vFindings.first().kind, 2);
    QCOMPARE(p.cl_vFindings.first().page, screen->cl_vPageNumber);
    QVERIFY(p.cl_vGen.cl_vGeneratedCode.contains("static const obj_t obj_table[]={};\n#else\n"));
    QVERIFY(!p.cl_vGen.cl_vGeneratedCode.contains("page_table[]={\n"));
    QVERIFY(!QFileInfo::exists(compilerFolder() + "ladder.bin"));
}

void TestPanelBuild::aPackageCarriesNoBitmapItCannotRead_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("bir dosya değil: bir aygıt, boru ya da soket");
    QTest::newRow(cl_fHostileName(Hostile::DeviceLink)) << Hostile::DeviceLink << notAFile;
    QTest::newRow(cl_fHostileName(Hostile::Pipe)) << Hostile::Pipe << notAFile;
    QTest::newRow(cl_fHostileName(Hostile::Folder)) << Hostile::Folder << QStringLiteral("bir klasör, dosya değil");
    QTest::newRow(cl_fHostileName(Hostile::Garbage))
        << Hostile::Garbage << QStringLiteral("bir bitmap dosyası değil");
    QTest::newRow(cl_fHostileName(Hostile::Empty)) << Hostile::Empty << QStringLiteral("dosya boş");
    QTest::newRow(cl_fHostileName(Hostile::Large))
        << Hostile::Large
        << QStringLiteral("çok büyük: %1, bu tür bir dosya en çok %2 olur")
               .arg(BoundedFile::cl_fSizeText(kLargeBitmap),
                    BoundedFile::cl_fSizeText(BoundedFile::cl_fBound(BoundedFile::Kind::ProgramImage)));
}

// Between the panel compile that wrote a screen's bitmap and the package
// that carries it, the bitmap became a link to /dev/zero, a named pipe, a
// folder, garbage, an empty file or 300 MB behind a bitmap's head. The
// package's read of the bitmaps, in a child of bounded memory and time,
// refuses it with its reason; "Derlenmiş dosya üret" then writes no package
// and says which bitmap could not be read and why, where it said before
// that a package with an empty entry was written.
void TestPanelBuild::aPackageCarriesNoBitmapItCannotRead()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    const QString bitmap = projectFolder() + kBitmaps.first();
    QVERIFY(writeBytes(projectFolder() + "good.bmp", "BM a bitmap's head"));
    const auto lay = [&] { return cl_fLayHostile(kind, bitmap, "BM a bitmap's head", kLargeBitmap); };
    QVERIFY(lay());
    _cl_panelResources panel;
    panel.cl_vImages << _cl_panelImageEntry{projectFolder() + "good.bmp", "good.bmp", "0", 0, QString()};
    panel.cl_vImageMap.insert(QStringLiteral("table"),
                              {_cl_panelImageEntry{bitmap, kBitmaps.first(), "0", 0, QString()}});
    BoundedChild child(
        [&panel] {
            QHash<QString, QByteArray> bitmaps;
            QString unread;
            const bool read = _cl_buildPipeline::cl_fReadPanelBitmaps(1, panel, &bitmaps, &unread);
            return QStringLiteral("%1|%2").arg(read).arg(unread).toUtf8();
        },
        256, 60);
    QTRY_VERIFY_WITH_TIMEOUT(child.cl_fEnded(), 120000);
    QVERIFY2(child.cl_fResult().cl_vFinished, qPrintable(child.cl_fResult().cl_fHowItEnded()));
    const QString unread = QStringLiteral("%1 (%2)").arg(bitmap, reason);
    QCOMPARE(QString::fromUtf8(child.cl_fResult().cl_vOutput), QStringLiteral("0|") + unread);

    // The package of the project whose bitmap changes after its build.
    QFile::remove(bitmap);
    QDir(bitmap).removeRecursively();
    PipelineProject p(shippedLibrary());
    buildProgram(p);
    if (QTest::currentTestFailed())
        return;
    p.cl_vProjectFile = projectFolder() + "demo.zpr";
    QVERIFY(writeBytes(p.cl_vProjectFile, "project"));
    p.cl_vPackageAnswer = cl_vFolder.filePath("Pano.lin");
    QFile::remove(p.cl_vPackageAnswer);
    bool laid = false;
    p.cl_vOnWait = [&] {
        if (!laid && QFileInfo::exists(bitmap))
            laid = lay();
    };
    p.cl_vPipeline.cl_fBinaryPackageSave();
    QVERIFY(laid);
    // Told last, as a failure.
    QCOMPARE(p.warningTexts().last(),
             QStringLiteral("Derlenmiş dosya yazılmadı: panel resmi okunamadı: %1 (1)").arg(unread));
    QVERIFY(!p.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                      QDir::toNativeSeparators(p.cl_vPackageAnswer)));
    QVERIFY(!QFileInfo::exists(p.cl_vPackageAnswer));
    cl_fLayHostile(Hostile::Empty, bitmap);
}

LUMERA_TEST_MAIN(TestPanelBuild)
#include "tst_panelbuild.moc"
