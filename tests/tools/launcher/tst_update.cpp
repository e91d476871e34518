// The update program: its manifest, the check, the verified install, and the
// program itself. Packages are made with the system's tar and hashed with
// sha256sum, not with the code under test.
#include "platform/systemreason.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"
#include "tests/tools/launcher/chosenlanguagescope.h"
#include "tools/launcher/update/packageinstaller.h"
#include "tools/launcher/update/updatemanifest.h"
#include "tools/launcher/update/updateprogram.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTcpServer>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace lumera;
using launcher::UpdateManifest;
using launcher::UpdateProgram;

namespace {

const QByteArray kSomeSha(64, 'a');

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
            QString *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString sha256Of(const QString &file)
{
    return run(QStringLiteral("sha256sum"), {file}).section(QLatin1Char(' '), 0, 0);
}

// Every file below a folder (hidden ones and leftovers of an unpacking
// included) with its content and whether it is executable.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (info.isSymLink())
            files.insert(relative, "link to " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isDir())
            files.insert(relative + QLatin1Char('/'), QByteArray());
        else
            files.insert(relative, readFile(path) + (info.isExecutable() ? "<x>" : ""));
    }
    return files;
}

QString refusedAddress()
{
    QTcpServer server;
    server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/lumera/manifest.json").arg(port);
}

// A program folder with an installed version, a place for packages and
// manifests, and a package made from a folder of new files.
class UpdateFixture
{
public:
    UpdateFixture()
    {
        QVERIFY(writeFile(programFolder() + QStringLiteral("/lumeraver.dat"), "Version 0.5.0\n"));
        QVERIFY(writeFile(programFolder() + QStringLiteral("/LumeraDesk"), "old program"));
        QVERIFY(writeFile(programFolder() + QStringLiteral("/PLCData/clib_genel.xml"), "old library"));
    }

    QString programFolder() const { return cl_vRoot.filePath(QStringLiteral("program")); }
    QString server() const { return cl_vRoot.filePath(QStringLiteral("server")); }
    QString source() const { return cl_vRoot.filePath(QStringLiteral("source")); }

    // The standard new version: a changed program (executable) and library,
    // and a new file in a new folder.
    void fillSource()
    {
        QVERIFY(writeFile(source() + QStringLiteral("/LumeraDesk"), "new program"));
        QFile::setPermissions(source() + QStringLiteral("/LumeraDesk"),
                              QFile::permissions(source() + QStringLiteral("/LumeraDesk")) | QFile::ExeOwner);
        QVERIFY(writeFile(source() + QStringLiteral("/PLCData/clib_genel.xml"), "new library"));
        QVERIFY(writeFile(source() + QStringLiteral("/styles/koyu.qss"), "QWidget {}"));
    }

    // Packs source() with tar; returns the package file.
    QString pack(const QStringList &extra = {})
    {
        QDir().mkpath(server());
        const QString package = server() + QStringLiteral("/lumera-0.6.0.tar.gz");
        int code = -1;
        run(QStringLiteral("tar"),
            QStringList{QStringLiteral("-czf"), package, QStringLiteral("-C"), source()} +
                (extra.isEmpty() ? QStringList{QStringLiteral(".")} : extra),
            &code);
        return code == 0 ? package : QString();
    }

    // Writes a manifest beside the package; returns its file address.
    QString manifest(const QString &version, const QString &sha,
                     const QString &package = "lumera-0.6.0.tar.gz")
    {
        QDir().mkpath(server());
        const QString file = server() + QStringLiteral("/manifest.json");
        writeFile(file, QStringLiteral("{\"version\": \"%1\", \"package\": \"%2\", \"sha256\": \"%3\"}")
                            .arg(version, package, sha)
                            .toUtf8());
        return QUrl::fromLocalFile(file).toString();
    }

private:
    QTemporaryDir cl_vRoot;
};

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void manifest_data();
    void manifest();
    void versionOfLine_data();
    void versionOfLine();
    void check_data();
    void check();
    void install_data();
    void install();
    void aFullDiskIsToldInTheSystemsWords();
    void updateProgram_data();
    void updateProgram();
    void unpackFailureInTheUsersWords_data();
    void unpackFailureInTheUsersWords();
};

void TestUpdate::manifest_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("package"); // empty: refused
    const QString at = QStringLiteral("http://127.0.0.1:8/lumera/manifest.json");
    const QByteArray sha = kSomeSha;
    QTest::newRow("relative package")
        << "{\"version\":\"0.6.0\",\"package\":\"p/l.tar.gz\",\"sha256\":\"" + sha + "\"}"
        << QStringLiteral("http://127.0.0.1:8/lumera/p/l.tar.gz");
    QTest::newRow("absolute package")
        << "{\"version\":\"1.0\",\"package\":\"file:///srv/l.tar\",\"sha256\":\"" + sha.toUpper() + "\"}"
        << QStringLiteral("file:///srv/l.tar");
    QTest::newRow("no hash") << QByteArray("{\"version\":\"0.6.0\",\"package\":\"l.tar\"}") << QString();
    QTest::newRow("short hash") << "{\"version\":\"0.6.0\",\"package\":\"l.tar\",\"sha256\":\"" +
                                       sha.left(63) + "\"}"
                                << QString();
    QTest::newRow("not hexadecimal") << "{\"version\":\"0.6.0\",\"package\":\"l.tar\",\"sha256\":\"" +
                                            sha.left(63) + "g\"}"
                                     << QString();
    QTest::newRow("no package") << "{\"version\":\"0.6.0\",\"sha256\":\"" + sha + "\"}" << QString();
    QTest::newRow("version with words")
        << "{\"version\":\"0.6 beta\",\"package\":\"l.tar\",\"sha256\":\"" + sha + "\"}" << QString();
    QTest::newRow("no version") << "{\"package\":\"l.tar\",\"sha256\":\"" + sha + "\"}" << QString();
    // Versions the version file's line would not give back as they came.
    for (const char *version : {"+0.6.0", "1.+2", "-1", "1. 2", "1..2", "1.2."})
        QTest::newRow(version) << "{\"version\":\"" + QByteArray(version) +
                                      "\",\"package\":\"l.tar\",\"sha256\":\"" + sha + "\"}"
                               << QString();
    QTest::newRow("not JSON") << QByteArray("<html>404</html>") << QString();
    QTest::newRow("an array") << QByteArray("[]") << QString();
}

void TestUpdate::manifest()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, package);
    UpdateManifest manifest;
    const bool read =
        manifest.cl_fRead(json, QUrl(QStringLiteral("http://127.0.0.1:8/lumera/manifest.json")));
    QCOMPARE(read, !package.isEmpty());
    if (read) {
        QCOMPARE(manifest.cl_fPackage().toString(), package);
        QCOMPARE(manifest.cl_fSha256(), QByteArray(32, char(0xaa)));
    } else {
        QVERIFY(!manifest.cl_fError().isEmpty());
    }
}

void TestUpdate::versionOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("version");
    QTest::newRow("version line") << QStringLiteral("Version 0.5.0") << QStringLiteral("0.5.0");
    QTest::newRow("bare") << QStringLiteral("1.12") << QStringLiteral("1.12");
    QTest::newRow("with a date after") << QStringLiteral("Sürüm 2.0.3 (2024.05)") << QStringLiteral("2.0.3");
    QTest::newRow("none") << QStringLiteral("Versiyon dosyası bulunamıyor!") << QString();
}

void TestUpdate::versionOfLine()
{
    QFETCH(QString, line);
    QFETCH(QString, version);
    QCOMPARE(UpdateManifest::cl_fVersionOfLine(line).toString(), version);
}

void TestUpdate::check_data()
{
    QTest::addColumn<QString>("address");      // "refused", "broken", "absent", "" or a version
    QTest::addColumn<QByteArray>("installed"); // the version file; empty: none
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no manifest address") << QString() << QByteArray("Version 0.5.0\n") << 0;
    QTest::newRow("server refuses") << QStringLiteral("refused") << QByteArray("Version 0.5.0\n") << 1;
    QTest::newRow("manifest missing") << QStringLiteral("absent") << QByteArray("Version 0.5.0\n") << 1;
    QTest::newRow("not a manifest") << QStringLiteral("broken") << QByteArray("Version 0.5.0\n") << 1;
    QTest::newRow("newer") << QStringLiteral("0.6.0") << QByteArray("Version 0.5.0\n") << 2;
    QTest::newRow("newer by a part") << QStringLiteral("0.5.0.1") << QByteArray("Version 0.5.0\n") << 2;
    QTest::newRow("the same") << QStringLiteral("0.5.0") << QByteArray("Version 0.5.0\n") << 0;
    QTest::newRow("older") << QStringLiteral("0.4.9") << QByteArray("Version 0.5.0\n") << 0;
    QTest::newRow("nothing installed known") << QStringLiteral("0.6.0") << QByteArray() << 2;
}

void TestUpdate::check()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, installed);
    QFETCH(int, exitCode);
    UpdateFixture fixture;
    const QString versionFile = fixture.programFolder() + QStringLiteral("/lumeraver.dat");
    if (installed.isEmpty())
        QFile::remove(versionFile);
    else
        QVERIFY(writeFile(versionFile, installed));
    QString manifest;
    if (address == QLatin1String("refused")) {
        manifest = refusedAddress();
    } else if (address == QLatin1String("absent")) {
        manifest = QUrl::fromLocalFile(fixture.server() + QStringLiteral("/none.json")).toString();
    } else if (address == QLatin1String("broken")) {
        manifest = fixture.manifest(QStringLiteral("0.6.0"), QStringLiteral("not a hash"));
    } else if (!address.isEmpty()) {
        manifest = fixture.manifest(address, QString::fromLatin1(kSomeSha));
    }
    const auto before = snapshot(fixture.programFolder());
    UpdateProgram program(fixture.programFolder(), manifest);
    QCOMPARE(program.cl_fRun({QStringLiteral("lumera-update"), QStringLiteral("-quickcheck"),
                              QStringLiteral("-justcheck"), QStringLiteral("-noerr")}),
             exitCode);
    QCOMPARE(program.cl_fError().isEmpty(), exitCode != 1);
    QCOMPARE(snapshot(fixture.programFolder()), before); // a check changes nothing
}

void TestUpdate::install_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("installs");
    QTest::newRow("verified package") << QStringLiteral("verified") << 0 << true;
    QTest::newRow("hash mismatch") << QStringLiteral("mismatch") << 1 << false;
    QTest::newRow("package missing") << QStringLiteral("missing") << 1 << false;
    QTest::newRow("not newer") << QStringLiteral("same version") << 0 << false;
    QTest::newRow("no manifest address") << QStringLiteral("no address") << 0 << false;
    QTest::newRow("holds a link") << QStringLiteral("link") << 1 << false;
    QTest::newRow("member climbs out") << QStringLiteral("climbs out") << 1 << false;
    QTest::newRow("not an archive") << QStringLiteral("garbage") << 1 << false;
}

void TestUpdate::install()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(bool, installs);
    UpdateFixture fixture;
    fixture.fillSource();
    QString package;
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("/etc"), fixture.source() + QStringLiteral("/PLCData/etc")));
        package = fixture.pack();
    } else if (kind == QLatin1String("climbs out")) {
        QVERIFY(writeFile(fixture.source() + QStringLiteral("/../outside.txt"), "outside"));
        package = fixture.pack(
            {QStringLiteral("-P"), QStringLiteral("LumeraDesk"), QStringLiteral("../outside.txt")});
    } else if (kind == QLatin1String("garbage")) {
        package = fixture.server() + QStringLiteral("/lumera-0.6.0.tar.gz");
        QVERIFY(writeFile(package, "this is no archive"));
    } else {
        package = fixture.pack();
    }
    QVERIFY(!package.isEmpty());
    QString sha = sha256Of(package);
    QCOMPARE(sha.size(), 64);
    if (kind == QLatin1String("mismatch"))
        sha.replace(0, 1, sha.startsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
    QString manifest = fixture.manifest(
        kind == QLatin1String("same version") ? QStringLiteral("0.5.0") : QStringLiteral("0.6.0"), sha,
        kind == QLatin1String("missing") ? QStringLiteral("none.tar.gz")
                                         : QStringLiteral("lumera-0.6.0.tar.gz"));
    if (kind == QLatin1String("no address"))
        manifest.clear();

    const auto before = snapshot(fixture.programFolder());
    const auto outsideBefore = snapshot(QFileInfo(fixture.programFolder()).absolutePath());
    UpdateProgram program(fixture.programFolder(), manifest);
    QCOMPARE(program.cl_fRun({QStringLiteral("lumera-update"), QStringLiteral("-skipinfo")}), exitCode);
    QCOMPARE(program.cl_fError().isEmpty(), exitCode == 0);
    if (kind == QLatin1String("garbage"))
        QCOMPARE(program.cl_fError(),
                 QStringLiteral("indirilen paket açılabilen bir arşiv değil (bozuk ya da "
                                "başka bir dosya); hiçbir şey yüklenmedi"));
    if (!installs) {
        QCOMPARE(snapshot(fixture.programFolder()), before);
        // Nothing appeared beside the program folder either.
        QCOMPARE(snapshot(QFileInfo(fixture.programFolder()).absolutePath()).keys(), outsideBefore.keys());
        return;
    }
    QMap<QString, QByteArray> expected = before;
    expected.insert(QStringLiteral("LumeraDesk"), "new program<x>");
    expected.insert(QStringLiteral("PLCData/clib_genel.xml"), "new library");
    expected.insert(QStringLiteral("styles/"), QByteArray());
    expected.insert(QStringLiteral("styles/koyu.qss"), "QWidget {}");
    expected.insert(QStringLiteral("lumeraver.dat"), "Version 0.6.0\n");
    QCOMPARE(snapshot(fixture.programFolder()), expected);
    // A second run finds the installed version current.
    QCOMPARE(UpdateProgram(fixture.programFolder(), manifest).cl_fCheck(), 0);
}

// The package does not fit on the disk: the install fails with the
// system's reason (which the launcher shows), and nothing is installed.
void TestUpdate::aFullDiskIsToldInTheSystemsWords()
{
    UpdateFixture fixture;
    fixture.fillSource();
    QByteArray noise(2 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(86);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QVERIFY(writeFile(fixture.source() + QStringLiteral("/PLCData/resim.bin"), noise));
    const QString package = fixture.pack();
    QVERIFY(!package.isEmpty());
    const QString manifest = fixture.manifest(QStringLiteral("0.6.0"), sha256Of(package));
    const auto before = snapshot(fixture.programFolder());

    UpdateProgram program(fixture.programFolder(), manifest);
    int code = -1;
    {
        test::FileSizeLimit full{rlim_t(256 * 1024)};
        QVERIFY(full.cl_fActive());
        code = program.cl_fRun({QStringLiteral("lumera-update"), QStringLiteral("-skipinfo")});
    }
    QCOMPARE(code, 1);
    const QString reason = SystemReason::cl_fText(EFBIG);
    QVERIFY2(program.cl_fError().contains(reason), qPrintable(program.cl_fError()));
    QVERIFY2(!program.cl_fError().contains(QLatin1String("Unknown error")), qPrintable(program.cl_fError()));
    // The file that was not written is named by its whole path.
    QVERIFY2(
        program.cl_fError().contains(QDir::toNativeSeparators(fixture.programFolder()) + QLatin1Char('/')),
        qPrintable(program.cl_fError()));
    QCOMPARE(snapshot(fixture.programFolder()), before);
}

void TestUpdate::updateProgram_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("language");  // chosen for the program
    QTest::addColumn<QString>("said");      // on its output
    QTest::addColumn<QString>("complaint"); // on its error channel; null: not looked at
    const QStringList check{QStringLiteral("-quickcheck"), QStringLiteral("-justcheck"),
                            QStringLiteral("-noerr")};
    const QStringList install{QStringLiteral("-skipinfo")};
    const QString turkish = QStringLiteral("Türkçe");
    QTest::newRow("empty manifest address")
        << QStringLiteral("empty") << check << 0 << turkish << QString() << QString();
    // The launcher's question names the version offered.
    QTest::newRow("a newer version") << QStringLiteral("newer") << check << 2 << turkish
                                     << QStringLiteral("0.6.0\n") << QString();
    QTest::newRow("server refuses") << QStringLiteral("refused") << check << 1 << turkish << QString()
                                    << QString();
    QTest::newRow("install, hash mismatch")
        << QStringLiteral("mismatch") << install << 1 << turkish << QString() << QString();
    QTest::newRow("install, empty manifest address")
        << QStringLiteral("empty") << install << 0 << turkish << QString() << QString();
    // A package that is no archive is told in the user's words, one line,
    // in the language chosen; never the archiver's own lines.
    QTest::newRow("install, not an archive")
        << QStringLiteral("garbage") << install << 1 << turkish << QString()
        << QStringLiteral("lumera-update: indirilen paket açılabilen bir arşiv değil (bozuk ya da başka bir "
                          "dosya); hiçbir şey yüklenmedi\n");
    QTest::newRow("install, not an archive, English chosen")
        << QStringLiteral("garbage") << install << 1 << QStringLiteral("English") << QString()
        << QStringLiteral(
               "lumera-update: the package downloaded is not an archive that can be unpacked (it is "
               "damaged or another file); nothing was installed\n");
}

void TestUpdate::updateProgram()
{
    QFETCH(QString, case_);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, language);
    QFETCH(QString, said);
    QFETCH(QString, complaint);
    // The program in a program folder of its own: that is where it installs.
    UpdateFixture fixture;
    const QString binary = fixture.programFolder() + QStringLiteral("/lumera-update");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/lumera-update"), binary));
    fixture.fillSource();
    QString package = fixture.pack();
    if (case_ == QLatin1String("garbage"))
        QVERIFY(writeFile(package, "this is no archive"));
    QString sha = sha256Of(package);
    if (case_ == QLatin1String("mismatch"))
        sha = QString(64, QLatin1Char('0'));
    QString address;
    if (case_ == QLatin1String("refused"))
        address = refusedAddress();
    else if (case_ != QLatin1String("empty"))
        address = fixture.manifest(QStringLiteral("0.6.0"), sha);
    UpdateProgram::cl_fSetManifestAddress(address); // the program reads the user's settings
    std::unique_ptr<test::ChosenLanguageScope> chosen;
    if (language != QStringLiteral("Türkçe")) {
        chosen = std::make_unique<test::ChosenLanguageScope>(language, fixture.programFolder());
        QVERIFY(chosen->ok());
    }

    const auto before = snapshot(fixture.programFolder());
    int code = -1;
    QString errors;
    const QString output = run(binary, arguments, &code, &errors);
    QCOMPARE(code, exitCode);
    QCOMPARE(output, said);
    if (!complaint.isNull())
        QCOMPARE(errors, complaint);
    QCOMPARE(snapshot(fixture.programFolder()), before); // nothing installed in any of these
}

void TestUpdate::unpackFailureInTheUsersWords_data()
{
    QTest::addColumn<QString>("complaints"); // the archiver's, in the C locale
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    const QString notAnArchive = QStringLiteral(
        "indirilen paket açılabilen bir arşiv değil (bozuk ya da başka bir dosya); hiçbir şey yüklenmedi");
    QTest::newRow("not a tar archive")
        << QStringLiteral("/bin/tar: This does not look like a tar archive\n/bin/tar: Exiting with failure "
                          "status due to previous errors\n")
        << 2 << notAnArchive;
    QTest::newRow("not compressed as it says")
        << QStringLiteral("\ngzip: stdin: not in gzip format\n/bin/tar: Child returned status 1\n/bin/tar: "
                          "Error is not recoverable: exiting now\n")
        << 2 << notAnArchive;
    QTest::newRow("cut short") << QStringLiteral("/bin/tar: Unexpected EOF in archive\n") << 2
                               << notAnArchive;
    QTest::newRow("the disk fills up")
        << QStringLiteral(
               "/bin/tar: LumeraDesk: Cannot write: No space left on device\n/bin/tar: Exiting with "
               "failure status due to previous errors\n")
        << 2 << QStringLiteral("paket açılamadı: %1").arg(SystemReason::cl_fText(ENOSPC));
    QTest::newRow("a read-only folder")
        << QStringLiteral("/bin/tar: PLCData: Cannot mkdir: Read-only file system\n") << 2
        << QStringLiteral("paket açılamadı: %1").arg(SystemReason::cl_fText(EROFS));
    QTest::newRow("something else") << QStringLiteral("/bin/tar: something nobody foresaw\n") << 2
                                    << QStringLiteral(
                                           "paket açılamadı (/bin/tar 2 koduyla bitti); hiçbir şey "
                                           "yüklenmedi");
    QTest::newRow("stopped") << QString() << -1
                             << QStringLiteral(
                                    "paket açılırken /bin/tar yarıda kesildi; hiçbir şey yüklenmedi");
}

// What the archiver says of a package it did not unpack becomes one line in
// the user's words: a damaged or foreign file as such, a disk that refuses
// with the system's reason in the program's words; never its own lines.
void TestUpdate::unpackFailureInTheUsersWords()
{
    QFETCH(QString, complaints);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    const QString said = launcher::PackageInstaller::cl_fUnpackFailure(complaints, exitCode);
    QCOMPARE(said, told);
    QVERIFY(!said.contains(QLatin1Char('\n')));
}

LUMERA_TEST_MAIN_CORE(TestUpdate)
#include "tst_update.moc"
