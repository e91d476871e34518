// The outputs of the build driver: the compiled-file package, read back by
// a small Python reader written from the format (struct and zlib), and the
// USB-stick update folder on a fake FAT32 volume, whose sealed program is
// taken apart and deciphered with the published routine.
#include "build/codegenerator.h"
#include "build/cpuversions.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/packagemarker.h"
#include "core/panelimage.h"
#include "ladder/scene/layer.h"
#include "referencecipher.h"
#include "tests/build/pipelinefixture.h"
#include "tests/support/testenvironment.h"
#include "tools/blobseal/sealconstant.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// The two parts are joined with nothing between them, so cl_vAppDataPath has to end in its own
// separator: callers pass names such as "plcfirmware" with no leading slash.
QString dataPath(const QString &relative)
{
    return cl_oGlobalEnv->cl_vAppDataPath + relative;
}

// Makes the parent folders first, so tests can name nested paths that do not exist yet. A failed
// mkpath is not reported by itself; it shows as a failed open, and a short write also gives false.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An unreadable file and an empty one both give an empty array. A test that compares two files
// read this way also has to know that they exist, as the stick test does through its folder
// listing and its check that the image is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// toHex writes lowercase digits, and the digests in the reader's JSON are compared with this text
// as it stands.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Stands in for the panel compiler's run in the build: the panel resources
// it gives the project, whatever the screens.
class PanelResources : public _cl_panelTableSource
{
public:
    // Ignores the screens and the findings list and cannot fail, so what a build receives depends
    // only on the two fields below. They have to be filled before the pipeline runs.
    bool cl_fCompileScreens(_cl_operandManager *, const QString &, const QList<_cl_layer *> &, Tables *tables,
                            QList<Finding> *) override
    {
        tables->cl_vResources.cl_vImages = cl_vImages;
        tables->cl_vResources.cl_vImageMap = cl_vTables;
        return true;
    }
    // The order of this list matters: the package test expects the images back in it, and the
    // stick test relies on a later entry replacing an earlier one of the same base name.
    _cl_panelImageList cl_vImages;
    _cl_panelImageMap cl_vTables;
};

// The package as the Python reader sees it.
QJsonObject readPackage(const QString &path, QString *failure)
{
    QProcess reader;
    reader.start(QStringLiteral("python3"), {fixturePath(QStringLiteral("build/linreader.py")), path});
    // Waits without a time limit, so a large package cannot be cut off halfway through its output.
    reader.waitForFinished(-1);
    const QByteArray output = reader.readAllStandardOutput();
    // The exit code means something only after a normal exit, so both are checked. Output that is
    // no JSON object gives an empty object with *failure left as it was; callers therefore test
    // the object and use the text only as the explanation.
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        *failure = QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(output).object();
}

// The arguments come back from the Python reader as "name", "index", "number" and "extra". In a
// text table the index decides whether the package carries the file's bytes, and the number
// decides whether the stick gets the bitmap, so the tests vary these two.
_cl_panelImageEntry imageEntry(const QString &path, const QString &name, const QString &index, int number,
                               const QString &extra)
{
    _cl_panelImageEntry entry;
    entry.cl_vFilePath = path;
    entry.cl_vFileName = name;
    entry.cl_vFirstText = index;
    entry.cl_vFlag = number;
    entry.cl_vSecondText = extra;
    return entry;
}

// The firmware and bootloader images of a CPU type, as the test puts them
// into its data folder (none is shipped).
void installFirmware(int cpu)
{
    // QVERIFY in a helper returns from the helper only: the calling test is marked failed but runs
    // on. The CPU number in the contents makes an image picked for another CPU type compare
    // unequal.
    QVERIFY(
        writeBytes(_cl_buildPipeline::cl_fFirmwareFile(cpu), "firmware image " + QByteArray::number(cpu)));
    QVERIFY(writeBytes(_cl_buildPipeline::cl_fBootloaderFile(cpu),
                       "bootloader image " + QByteArray::number(cpu)));
}

// A sealed program as the tests read it: payload length at byte 4, a 16-bit version at 8, a 16-bit
// zero at 10, the four session words from 12 to 27, and the payload from byte 64. word() reads
// little-endian on any host and does not check bounds, so offset + 4 must lie within the bytes.
struct Sealed
{
    QByteArray bytes;
    quint32 word(int offset) const { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
};

// The payload of a sealed program deciphered with the published routine:
// the block key is the constant enciphered under the header's session
// value, and every block of up to 2048 bytes is deciphered on its own.
QByteArray decipher(const Sealed &sealed)
{
    const SealKey constant = _cl_sealConstant::cl_fDefault();
    // A copy, because the routine works in place and the constant's words are about to be
    // overwritten by the block key.
    std::vector<uint32_t> key(constant.begin(), constant.end());
    std::vector<uint32_t> session(4);
    // Reads the words at bytes 12, 16, 20 and 24.
    for (int i = 0; i < 4; ++i)
        session[size_t(i)] = sealed.word(12 + 4 * i);
    // A positive count enciphers. From here on key holds the block key and no longer the constant,
    // so this has to run once, before the first block.
    referenceBtea(key.data(), 4, session.data());
    const QByteArray payload = sealed.bytes.mid(64);
    QByteArray plain;
    // A payload of 5000 bytes gives blocks of 2048, 2048 and 904 bytes, that is 512, 512 and 226
    // words. The payload comes in whole 8-byte steps, so even the shortest last block has the two
    // words the cipher needs.
    for (int offset = 0; offset < payload.size(); offset += 2048) {
        const QByteArray block = payload.mid(offset, 2048);
        std::vector<uint32_t> words(size_t(block.size() / 4));
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = qFromLittleEndian<quint32>(block.constData() + 4 * i);
        // A negative count deciphers. The size is cast to int before the minus sign because size_t
        // is unsigned and would wrap round instead of going below zero.
        referenceBtea(words.data(), -int(words.size()), key.data());
        // The words go back as little-endian bytes, the reverse of how they were read, so the
        // result does not depend on the host's byte order.
        for (uint32_t word : words) {
            char bytes[4];
            qToLittleEndian(word, bytes);
            plain.append(bytes, 4);
        }
    }
    // The filling at the end of the last block is still there; the caller cuts the result to the
    // image's length before comparing.
    return plain;
}

} // namespace

// Qt Test calls each _data function first and then its test once per row, with init() before every
// row. The rows share no state: each makes its own project, sets the answers the pipeline will ask
// for, runs one pipeline call, and then looks at the recorded warnings and at the files left on
// disk.
class TestOutputs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        clearCompilerFolder();
        // Firmware put there by an earlier row would otherwise make the "image missing" rows find
        // a file.
        QDir(dataPath(QStringLiteral("plcfirmware"))).removeRecursively();
        // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder from
        // disk along with the packages and sticks made in it.
        cl_vFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(cl_vFolder->isValid());
    }

    void packageReadBackField_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("projectSize");
        QTest::addColumn<int>("firmware");
        // The rows cover a controller without panel resources, one with them and a restore
        // password, and a project file of zero bytes, which still has to be stored as a complete
        // compressed stream.
        QTest::newRow("CPU type 0, the package marker") << 0 << false << 10 << 513;
        QTest::newRow("CPU type 1, the restore password") << 1 << true << 5000 << 453;
        QTest::newRow("CPU type 6, an empty project file") << 6 << false << 0 << 403;
    }

    void packageReadBackField()
    {
        QFETCH(int, cpu);
        QFETCH(bool, restore);
        QFETCH(int, projectSize);
        QFETCH(int, firmware);
        PipelineProject p;
        p.smallProgram(cpu);
        QByteArray project;
        // The pattern runs through the values 0 to 250 and repeats after 251 bytes; i = 36, for
        // example, gives 252 % 251 = 1. Bytes that are lost or moved therefore change the digest.
        for (int i = 0; i < projectSize; ++i)
            project.append(char((i * 7) % 251));
        p.cl_vProjectFile = cl_vFolder->filePath(QStringLiteral("Pompa.zpr"));
        QVERIFY(writeBytes(p.cl_vProjectFile, project));
        // The password is set in every row but switched on in one only. The other rows thus also
        // show that a password that is not active stays out of the package and the marker takes
        // its place.
        p.cl_vRestoreActive = restore;
        // The first letter lies outside Latin-1, so the password comes back unchanged only if it
        // is written and read in a Unicode encoding.
        p.cl_vRestorePassword = QStringLiteral("Şifre-7");
        // An older, longer package at the chosen name leaves nothing behind.
        p.cl_vPackageAnswer = cl_vFolder->filePath(QStringLiteral("out/Pompa.lin"));
        QVERIFY(writeBytes(p.cl_vPackageAnswer, QByteArray(200000, 'x')));

        // Panel resources of the last panel compile: two images, and a text
        // table whose entries carry their file only with an index text. (A
        // bitmap that cannot be read writes no package: test_hmi_panelbuild.)
        const QString one = cl_vFolder->filePath(QStringLiteral("res/logo.png"));
        const QString two = cl_vFolder->filePath(QStringLiteral("res/pump.bmp"));
        QVERIFY(writeBytes(one, "BM picture one"));
        QVERIFY(writeBytes(two, "BM picture two, a little longer"));
        PanelResources resources;
        // The numbers 0 and 2 differ from the list positions 0 and 1, so a reader or writer that
        // mixed up number and position would be noticed.
        resources.cl_vImages = {imageEntry(one, "logo.png", "", 0, "statik"),
                                imageEntry(two, "pump.bmp", "", 2, "")};
        // The entry with "idx_3" brings its file's bytes into the package; the one with an empty
        // index is listed with its number but without data.
        resources.cl_vTables.insert(
            QStringLiteral("txt_durum"),
            {imageEntry(two, "pump.bmp", "idx_3", 0, "metin"), imageEntry(one, "logo.png", "", 1, "")});
        p.cl_vPanelTables = &resources;

        p.cl_vPipeline.cl_fBinaryPackageSave();
        // Level 0 marks the success message; the refusals further down come with level 1.
        QVERIFY2(p.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                              QDir::toNativeSeparators(p.cl_vPackageAnswer),
                          0),
                 qPrintable(p.warningTexts().join('\n')));
        // The question for the file name opens in the project file's folder, not in the "out"
        // folder of the answer.
        QCOMPARE(p.cl_vAskedFolder, cl_vFolder->path());
        QVERIFY(p.cl_vWaits.contains(500));
        // The build's files are gone afterwards.
        for (const char *file : {"ladder.c", "ladder.o", "ladder.elf", "ladder.bin"})
            QVERIFY2(!QFileInfo::exists(compilerFolder() + QLatin1String(file)), file);

        QString failure;
        const QJsonObject package = readPackage(p.cl_vPackageAnswer, &failure);
        QVERIFY2(!package.isEmpty(), qPrintable(failure));
        // Nothing may follow the last field. The 200000 bytes of the older file would show up here
        // if the package were written over it without truncating.
        QCOMPARE(package.value("left_over").toInt(), 0);
        QCOMPARE(package.value("number").toInt(), 4711);
        QCOMPARE(package.value("identity").toString(),
                 restore ? QStringLiteral("Şifre-7") : QString::fromLatin1(cl_cPackageMarker));
        QCOMPARE(package.value("cpu").toInt(), cpu);
        QCOMPARE(package.value("firmware").toInt(), firmware);

        // The project: compressed, then zero bytes up to the next multiple of
        // four (never none).
        QCOMPARE(package.value("project_stored_length").toInt() % 4, 0);
        // The length declared in the package and the length of the data actually unpacked are
        // checked separately, and the digest then covers the contents. In the last row both
        // lengths are 0.
        const QJsonObject stored = package.value("project").toObject();
        QCOMPARE(stored.value("declared_length").toInt(), projectSize);
        QCOMPARE(stored.value("length").toInt(), projectSize);
        QCOMPARE(stored.value("sha256").toString(), sha256(project));
        QVERIFY(stored.value("stream_complete").toBool());
        QVERIFY(stored.value("tail_zero").toBool());
        // A compressed length of 17 gets 3 zero bytes, and one of 16 gets 4, because a length that
        // already fits is still extended.
        QVERIFY(stored.value("tail_length").toInt() >= 1 && stored.value("tail_length").toInt() <= 4);

        // The panel resources only where the controller has a screen.
        QCOMPARE(package.contains("images"), cpu != 0);
        // The line before demands that type 0 has no "images" at all, so there is nothing to look
        // into for it.
        if (cpu != 0) {
            const QJsonArray images = package.value("images").toArray();
            QCOMPARE(images.size(), 2);
            QCOMPARE(images.at(0).toObject().value("name").toString(), QStringLiteral("logo.png"));
            QCOMPARE(images.at(0).toObject().value("extra").toString(), QStringLiteral("statik"));
            QCOMPARE(images.at(0).toObject().value("data_sha256").toString(), sha256("BM picture one"));
            QCOMPARE(images.at(1).toObject().value("number").toInt(), 2);
            QCOMPARE(images.at(1).toObject().value("data_sha256").toString(),
                     sha256("BM picture two, a little longer"));
            const QJsonArray tables = package.value("tables").toArray();
            QCOMPARE(tables.size(), 1);
            QCOMPARE(tables.at(0).toObject().value("key").toString(), QStringLiteral("txt_durum"));
            const QJsonArray entries = tables.at(0).toObject().value("entries").toArray();
            QCOMPARE(entries.size(), 2);
            QCOMPARE(entries.at(0).toObject().value("index").toString(), QStringLiteral("idx_3"));
            QCOMPARE(entries.at(0).toObject().value("data_sha256").toString(),
                     sha256("BM picture two, a little longer"));
            // The key itself has to be absent; an empty digest would not do.
            QVERIFY(!entries.at(1).toObject().contains("data_sha256"));
            QCOMPARE(entries.at(1).toObject().value("number").toInt(), 1);
        }

        // The image as the quiet rebuild left it: padded to 128 bytes; the
        // same program rebuilt gives the same bytes and the checksum the
        // reader computed its own way.
        const int imageLength = package.value("image_length").toInt();
        // Needed beside the next check, because a length of 0 is also a multiple of 128.
        QVERIFY(imageLength > 0);
        QCOMPARE(imageLength % 128, 0);
        // This builds the program again. The loop above has shown that ladder.bin was gone, so the
        // file compared two lines below comes from this call and has to be read after it.
        const _cl_programChecksum checksum = p.cl_vPipeline.cl_fChkSumCalCulate();
        // The checksum is taken as a double because toInt() gives 0 for a number above 2147483647,
        // while a double holds every 32-bit value exactly.
        QVERIFY(checksum.cl_fMatches(_cl_programChecksum::cl_fKnown(quint32(package.value("image_checksum").toDouble()))));
        QCOMPARE(package.value("image_sha256").toString(), sha256(readAll(compilerFolder() + "ladder.bin")));
    }

    void packageRefusals_data()
    {
        // The message column holds the text of the last warning followed by its level in brackets.
        // The asked column shows how far the run came: the link rows stop before the question for
        // a file name, the others after it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<bool>("asked");
        QTest::newRow("simulation running") << "simulation"
                                            << "Link modunda işlem gerçekleştirilemez! (1)" << false;
        QTest::newRow("online link") << "link"
                                     << "Link modunda işlem gerçekleştirilemez! (1)" << false;
        QTest::newRow("file question cancelled") << "cancel"
                                                 << "" << true;
        QTest::newRow("the program does not compile")
            << "compile"
            << "Program derlenemedi: derlenmiş dosya yazılmadı! (1)" << true;
        // The reason of its own follows on a line of its own.
        QTest::newRow("no CPU") << "nocpu"
                                << "Program derlenemedi: derlenmiş dosya yazılmadı!\nDonanım "
                                   "yapılandırmasında CPU yok: program derlenemez! (1)"
                                << true;
        // The file and the system's reason ("@" is the test's folder).
        QTest::newRow("folder cannot be written")
            << "folder"
            << "Derlenmiş dosya yazılamadı: @/nofolder/Tank.lin (Yolun bir parçası klasör değil) (1)" << true;
    }

    void packageRefusals()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, asked);
        // The temporary folder has a new name in every row, so its path can be put into the
        // expected message only here.
        message.replace(QLatin1Char('@'), cl_vFolder->path());
        PipelineProject p;
        // A page alone gives a project without a CPU; smallProgram() would add one.
        if (fault == "nocpu")
            p.page();
        else
            p.smallProgram(1);
        p.cl_vProjectFile = cl_vFolder->filePath(QStringLiteral("Tank.zpr"));
        QVERIFY(writeBytes(p.cl_vProjectFile, "project"));
        // The package already there stays as it was whenever none is written.
        const QString target = cl_vFolder->filePath(QStringLiteral("Tank.lin"));
        QVERIFY(writeBytes(target, "an older package"));
        // An empty answer stands for a cancelled question.
        p.cl_vPackageAnswer = fault == "cancel"   ? QString()
                              : fault == "folder" ? cl_vFolder->filePath(QStringLiteral("nofolder/Tank.lin"))
                                                  : target;
        // A plain file where the path needs a folder makes the open fail for any user; write
        // permissions would not stop a test run as root.
        if (fault == "folder")
            QVERIFY(writeBytes(cl_vFolder->filePath(QStringLiteral("nofolder")), "a file, not a folder"));
        // Mode 1 is the simulation and 2 the online link, and both lead to the same message; 0 is
        // the ordinary editing mode.
        p.cl_vMode = fault == "simulation" ? 1 : fault == "link" ? 2 : 0;
        // An assignment with no value is a syntax error in C, so the failure comes from compiling
        // the program and not from its checks for missing parameters.
        if (fault == "compile")
            p.cProgram(QStringLiteral("Calis = ;"));

        p.cl_vPipeline.cl_fBinaryPackageSave();
        QCOMPARE(!p.cl_vAskedFolder.isEmpty(), asked);
        // Cancelling is the user's choice and no error, so it must leave no warning of any kind.
        if (message.isEmpty())
            QVERIFY(p.cl_vWarnings.isEmpty());
        else
            QCOMPARE(
                QStringLiteral("%1 (%2)").arg(p.cl_vWarnings.last().text).arg(p.cl_vWarnings.last().level),
                message);
        QVERIFY(!p.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                          QDir::toNativeSeparators(p.cl_vPackageAnswer)));
        QCOMPARE(readAll(target), QByteArray("an older package"));
        QVERIFY(!QFileInfo::exists(cl_vFolder->filePath(QStringLiteral("nofolder/Tank.lin"))));
    }

    void compressedProject_data()
    {
        QTest::addColumn<int>("size");
        // Size -1 stands for a missing file. It has to stay apart from 0, because an empty project
        // file is valid and gets compressed.
        QTest::newRow("no file") << -1;
        QTest::newRow("empty file") << 0;
        for (int size : {1, 10, 37, 1000, 65536})
            QTest::addRow("%d bytes", size) << size;
    }

    void compressedProject()
    {
        QFETCH(int, size);
        const QString path = cl_vFolder->filePath(QStringLiteral("p.zpr"));
        QFile::remove(path);
        QByteArray project;
        for (int i = 0; i < size; ++i)
            project.append(char(i % 13));
        // For -1 the loop above has added nothing and no file is written, so the path really is
        // missing.
        if (size >= 0)
            QVERIFY(writeBytes(path, project));
        QByteArray stored;
        QString reason;
        const bool read = _cl_buildPipeline::cl_fCompressProjectFile(path, &stored, &reason);
        if (size < 0) {
            // No copy stands for a file that cannot be read.
            QVERIFY(!read);
            QVERIFY(stored.isEmpty());
            QVERIFY(!reason.isEmpty());
            return;
        }
        QVERIFY2(read, qPrintable(reason));
        // The expected bytes are made with the same zlib and the same level 9 in this process, so
        // the lengths can be compared exactly.
        const int compressed = qCompress(project, 9).size();
        // A compressed length of 24 is stored as 28 bytes, with a full four of filling; 25 is also
        // stored as 28, since (25 / 4 + 1) * 4 = 28.
        QCOMPARE(stored.size(), compressed % 4 == 0 ? compressed + 4 : (compressed / 4 + 1) * 4);
        QCOMPARE(stored.mid(compressed), QByteArray(stored.size() - compressed, '\0'));
        // The filling is cut off first: it belongs to the stored form, not to the compressed
        // stream.
        QCOMPARE(qUncompress(stored.left(compressed)), project);
    }

    // One table of versions per CPU type for the program text, the package,
    // the stick and the editor's status panel.
    void versionsOfEachCpuType_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("bootloader");
        // The position in the three arrays is the CPU type, so a new type needs a value at the
        // same place in each of them and a higher end in the loop. A bootloader version of 0 means
        // the type has none.
        const int revisions[] = {531, 516, 517, 524, 416, 530, 525};
        const int firmwares[] = {513, 453, 415, 417, 416, 411, 403};
        const int bootloaders[] = {0, 107, 103, 103, 400, 102, 104};
        for (int cpu = 0; cpu <= 6; ++cpu)
            QTest::addRow("CPU type %d", cpu) << cpu << revisions[cpu] << firmwares[cpu] << bootloaders[cpu];
        // With no CPU the lookups give 0 for each version instead of reading outside the table.
        QTest::newRow("no CPU") << -1 << 0 << 0 << 0;
    }

    void versionsOfEachCpuType()
    {
        QFETCH(int, cpu);
        QFETCH(int, revision);
        QFETCH(int, firmware);
        QFETCH(int, bootloader);
        QCOMPARE(cpuversions::imageRevision(cpu), revision);
        QCOMPARE(cpuversions::firmware(cpu), firmware);
        QCOMPARE(cpuversions::bootloader(cpu), bootloader);
        QCOMPARE(_cl_buildPipeline::cl_fFirmwareVersion(cpu), firmware);
        // The version is part of the file name: type 1 with version 107 has to end in "_V107.bot".
        // Type 0 has no bootloader version to look for.
        if (bootloader > 0)
            QVERIFY(_cl_buildPipeline::cl_fBootloaderFile(cpu).endsWith(
                QStringLiteral("_V%1.bot").arg(bootloader)));
        BuildProject p;
        // For -1 the project stays without a CPU. The code generator still succeeds then and
        // writes revision 0; it is the package step that refuses such a project.
        if (cpu >= 0)
            p.cpu(cpu);
        p.page();
        p.generateLists();
        QVERIFY(p.cl_vGen.cl_fLadderCCompile());
        // The definition has to be the very first line of the program. The newline in the expected
        // text ends the number, so 41 could not pass for 416.
        QVERIFY(p.cl_vGen.cl_vGeneratedCode.startsWith(
            QStringLiteral("#define IMG_REVISION %1\n").arg(revision)));
    }

    void usbStickGetsTheUpdateFolder_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("bootloader");
        // The expected names spell out the folder and the versions, so a changed entry in the
        // version table has to be followed here too.
        QTest::newRow("CPU type 1") << 1 << "plcfirmware/RLQ_X/RLQ_164core_V453.bin"
                                    << "plcfirmware/RLQ_X/PLCboot_164_V107.bot";
        QTest::newRow("CPU type 4") << 4 << "plcfirmware/RLQ286UA/RLQ_286core_V416.bin"
                                    << "plcfirmware/RLQ286UA/PLCboot_286_V400.bot";
        QTest::newRow("CPU type 5") << 5 << "plcfirmware/RLQ244L/RLQ_244core_V411.bin"
                                    << "plcfirmware/RLQ244L/PLCboot_244_V102.bot";
    }

    void usbStickGetsTheUpdateFolder()
    {
        QFETCH(int, cpu);
        QFETCH(QString, firmware);
        QFETCH(QString, bootloader);
        QCOMPARE(_cl_buildPipeline::cl_fFirmwareFile(cpu), dataPath(firmware));
        QCOMPARE(_cl_buildPipeline::cl_fBootloaderFile(cpu), dataPath(bootloader));
        installFirmware(cpu);

        FakeDrives drives;
        // A system volume stands before the stick and is marked as not removable below, so the
        // stick is the first entry of the disk list but the second of the mounted volumes.
        drives.add(cl_vFolder->filePath(QStringLiteral("sys")), QStringLiteral("ext4"), QByteArray());
        const QString root = cl_vFolder->filePath(QStringLiteral("STICK"));
        drives.add(root, QStringLiteral("vfat"), fat32BootSector());
        drives.cl_vVolumes.first().cl_vRemovable = false;
        // What an earlier update left on the stick goes completely.
        QVERIFY(writeBytes(root + "/update/old.txt", "old"));
        QVERIFY(writeBytes(root + "/update/sub/deep.bin", "older"));

        // Panel bitmaps: every image-list entry, even two of one base name
        // (the later one stays); text-table entries once per name and only
        // those of number 0; base names cut to 40 characters.
        const QString res = cl_vFolder->filePath(QStringLiteral("res/"));
        const QString longName = QString(45, QLatin1Char('b'));
        // Each file holds its own relative path, so the contents on the stick tell which source
        // was copied even where two share a base name.
        for (const QString &file :
             QStringList{"logo.small.png", "a/pump.png", "b/pump.png", longName + ".png", "t1.png", "t2.png"})
            QVERIFY(writeBytes(res + file, "bitmap " + file.toUtf8()));
        PanelResources resources;
        // The base name ends at the first dot, so "logo.small.png" becomes logo.bmp. The two
        // pump.png entries end in one pump.bmp, with the bytes of b/pump.png.
        resources.cl_vImages = {imageEntry(res + "logo.small.png", "logo.small.png", "", 0, ""),
                                imageEntry(res + "a/pump.png", "pump.png", "", 0, ""),
                                imageEntry(res + "b/pump.png", "pump.png", "", 0, ""),
                                imageEntry(res + longName + ".png", longName, "", 0, "")};
        // The first entry is copied as t1.bmp; the second has number 1 and is left out.
        resources.cl_vTables.insert(QStringLiteral("txt_a"), {imageEntry(res + "t1.png", "t1", "i", 0, ""),
                                                              imageEntry(res + "t2.png", "t2", "i", 1, "")});
        // The name t1 is used again with another file. Unlike in the image list the first one
        // stays, so t1.bmp must hold the bytes of t1.png.
        resources.cl_vTables.insert(QStringLiteral("txt_b"), {imageEntry(res + "t2.png", "t1", "i", 0, "")});

        PipelineProject p;
        p.smallProgram(cpu);
        p.cl_vPanelTables = &resources;
        // The disk list keeps a name with the mount path in brackets, and the chosen disk is an
        // index into this list.
        p.cl_vDiskList = QStringList{QStringLiteral("STICK (") + root + QLatin1Char(')')};
        p.cl_vChosenDisk = 0;
        // Kept to show that the run leaves the program's working folder as it found it.
        const QString current = QDir::currentPath();
        p.cl_vPipeline.cl_fUSBDriveYap();
        QVERIFY2(p.warned(QStringLiteral("Dosyalar başarıyla kopyalandı: ") +
                                     QDir::toNativeSeparators(root + QStringLiteral("/update")),
                                 0),
                 qPrintable(p.warningTexts().join('\n')));
        QCOMPARE(p.cl_vWindowsClosed, 1);
        QCOMPARE(QDir::currentPath(), current);
        QVERIFY(!p.cl_vBusy);

        QDir update(root + "/update");
        QStringList files = update.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        files.sort();
        // The list has to match exactly, so it also proves that old.txt and sub are gone and that
        // there is no t2.bmp. The 45 letters of the long name appear cut to 40 before ".bmp".
        QCOMPARE(files, (QStringList{"app.usr", QString(40, QLatin1Char('b')) + ".bmp", "boot.bot",
                                     "firmware.bin", "logo.bmp", "pump.bmp", "t1.bmp"}));
        QCOMPARE(readAll(update.filePath("firmware.bin")), readAll(dataPath(firmware)));
        QCOMPARE(readAll(update.filePath("boot.bot")), readAll(dataPath(bootloader)));
        QCOMPARE(readAll(update.filePath("logo.bmp")), QByteArray("bitmap logo.small.png"));
        QCOMPARE(readAll(update.filePath("pump.bmp")), QByteArray("bitmap b/pump.png"));
        QCOMPARE(readAll(update.filePath("t1.bmp")), QByteArray("bitmap t1.png"));

        // The sealed program: a program image of version 0x0100, its CRCs
        // over the plain and the sealed payload, and the image of the build
        // when deciphered.
        const QByteArray image = readAll(compilerFolder() + "ladder.bin");
        // An empty image would let the comparison at the end pass with nothing compared. Here
        // ladder.bin is still in the compiler folder after the run, unlike after writing a
        // package.
        QVERIFY(!image.isEmpty());
        const Sealed sealed{readAll(update.filePath("app.usr"))};
        QCOMPARE(sealed.bytes, readAll(compilerFolder() + "app_V0100.usr"));
        QCOMPARE(sealed.word(0), 0xA676D74Fu);
        // An image of 1001 bytes gives (1001 + 7) / 8 * 8 = 1008; one of 1008 bytes stays at 1008,
        // so nothing is added when the length already fits.
        QCOMPARE(sealed.word(4), quint32((image.size() + 7) / 8 * 8)); // the payload, in whole 8-byte steps
        QCOMPARE(qFromLittleEndian<quint16>(sealed.bytes.constData() + 8), quint16(0x0100));
        QCOMPARE(qFromLittleEndian<quint16>(sealed.bytes.constData() + 10), quint16(0));
        QCOMPARE(sealed.bytes.size(), 64 + ((image.size() + 7) / 8) * 8);
        // Only the image's own length is compared, because the deciphered payload can be up to 7
        // bytes longer.
        QCOMPARE(decipher(sealed).left(image.size()), image);
    }

    void usbStickRefusals_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // The two flags place each refusal in the run: disk, CPU type and firmware are checked
        // before anything is built, the cipher and the copying come after. A failed build is the
        // one case that leaves the menu window open, with the error list to look at.
        QTest::addColumn<bool>("built");        // whether the pipeline ran
        QTest::addColumn<bool>("windowClosed"); // the menu window closed afterwards
        QTest::newRow("exFAT") << "exfat"
                               << "Seçili disk FAT32'ye göre formatlanmış olmalıdır!. Şu anki biçim : exFAT"
                               << false << true;
        QTest::newRow("FAT16") << "fat16"
                               << "Seçili disk FAT32'ye göre formatlanmış olmalıdır!. Şu anki biçim : FAT16"
                               << false << true;
        QTest::newRow("NTFS") << "ntfs"
                              << "Seçili disk FAT32'ye göre formatlanmış olmalıdır!. Şu anki biçim : NTFS"
                              << false << true;
        // No stick, or none chosen: said so, and what to do.
        const QString noStick =
            QStringLiteral("Disk kullanılamıyor!\nTakılı bir USB disk bulunamadı. Bir USB disk "
                           "takıp \"USB Download\" düğmesine yeniden basınız; disk listede "
                           "görününce seçip \"USB Drive hazırla\" ile devam ediniz.");
        QTest::newRow("no stick plugged in") << "none" << noStick << false << true;
        QTest::newRow("no disk in the list") << "nodisk" << noStick << false << true;
        QTest::newRow("the disk shown there was pulled")
            << "pulled"
            << "Disk kullanılamıyor!\nListede seçili USB disk artık takılı değil. \"USB Download\" düğmesine "
               "yeniden basıp listeyi yenileyiniz, sonra diski listeden seçiniz."
            << false << true;
        // Only the start of the message is given; the folder that follows depends on the machine
        // and is checked in the test.
        QTest::newRow("firmware image missing")
            << "firmware"
            << "Firmware dosyası bulunamadı: RLQ_2118core_V415.bin\nÜreticinin dosyasını şu klasöre "
               "koyunuz:\n"
            << false << true;
        QTest::newRow("bootloader image missing")
            << "bootloader"
            << "Bootloader dosyası bulunamadı: PLCboot_2118_V103.bot\nÜreticinin dosyasını şu klasöre "
               "koyunuz:\n"
            << false << true;
        QTest::newRow("CPU type 0") << "cpu0"
                                    << "Bu CPU için USB güncelleme klasörü hazırlanamaz!" << false << true;
        QTest::newRow("the build fails")
            << "build"
            << "Eksik parametre girişi, hata listesini kontrol ediniz!!" << true << false;
        QTest::newRow("the cipher tool fails") << "cipher"
                                               << "Kripto hatası!" << true << true;
        QTest::newRow("update is a file on the stick")
            << "stuck"
            << "USB Disk üzerinde işlem yapılamıyor!" << true << true;
        QTest::newRow("a panel bitmap missing") << "bitmap"
                                                << "USB Disk üzerinde işlem yapılamıyor!" << true << true;
    }

    void usbStickRefusals()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, built);
        QFETCH(bool, windowClosed);
        // Type 2 is the one whose file names stand in the messages above. The images are installed
        // for it in every row, so a row fails only for the fault it names.
        const int cpu = fault == "cpu0" ? 0 : 2;
        installFirmware(2);
        if (fault == "firmware")
            QFile::remove(_cl_buildPipeline::cl_fFirmwareFile(2));
        if (fault == "bootloader")
            QFile::remove(_cl_buildPipeline::cl_fBootloaderFile(2));

        FakeDrives drives;
        const QString root = cl_vFolder->filePath(QStringLiteral("STICK"));
        // These are the kernel's names for the file systems, while the messages show "exFAT" and
        // "NTFS". FAT16 and FAT32 are both "vfat" to the kernel, so only the boot sector tells
        // them apart.
        const QString kernel = fault == "exfat" ? "exfat" : fault == "ntfs" ? "ntfs3" : "vfat";
        // The exFAT and NTFS rows get a FAT32 boot sector as well, so they are refused only if the
        // kernel's name is taken into account.
        if (fault != "none")
            drives.add(root, kernel, fault == "fat16" ? fat16BootSector() : fat32BootSector());
        if (fault == "pulled")
            drives.add(cl_vFolder->filePath(QStringLiteral("OTHER")), "vfat", fat32BootSector());
        // Written even when no drive is added: the folder then is simply not a mounted volume, and
        // the checks at the end still show that it was left alone.
        QVERIFY(writeBytes(root + (fault == "stuck" ? "/update" : "/update/keep.txt"), "on the stick"));
        PanelResources resources;
        // The file is never made, so copying the bitmaps fails after the program has been built
        // and sealed.
        if (fault == "bitmap")
            resources.cl_vImages = {imageEntry(cl_vFolder->filePath("res/none.png"), "none", "", 0, "")};

        PipelineProject p;
        p.smallProgram(cpu);
        p.cl_vPanelTables = &resources;
        // Adds a rung whose command has an empty parameter, which the check before compiling
        // reports as missing.
        if (fault == "build")
            p.rung(p.cl_vPages.front().get(), {p.place(p.cl_vPages.front().get(), 1, 0, 3, {""})});
        p.cl_vDiskList = QStringList{QStringLiteral("STICK (") + root + QLatin1Char(')')};
        if (fault == "none")
            p.cl_vDiskList.clear();
        // In "nodisk" the stick is listed but nothing is chosen; in "none" the list is empty too.
        // Both have to give the same advice.
        p.cl_vChosenDisk = fault == "nodisk" || fault == "none" ? -1 : 0;
        // The list now reads OTHER, STICK with index 0 chosen, while the only volume left is
        // STICK, also at position 0. Going by the index alone would write to the wrong stick, so
        // the chosen entry has to be matched with what is plugged in.
        if (fault == "pulled") {
            // The list showed OTHER first; it has gone, STICK now stands there.
            p.cl_vDiskList.prepend(QStringLiteral("OTHER (") + cl_vFolder->filePath(QStringLiteral("OTHER")) +
                                   ")");
            drives.cl_vVolumes.removeLast();
        }
        if (fault == "cipher")
            qputenv("LUMERA_BLOBSEAL_KEY", "not a key");
        p.cl_vPipeline.cl_fUSBDriveYap();
        // Removed before the first check, because a failing QVERIFY returns at once and would
        // leave the bad key set for the rows that follow.
        qunsetenv("LUMERA_BLOBSEAL_KEY");

        QVERIFY2(!p.cl_vWarnings.isEmpty(), "no message");
        // Compared by its start because the firmware and bootloader messages go on with a folder;
        // the disk messages are compared whole in the next step.
        QVERIFY2(p.cl_vWarnings.last().text.startsWith(message), qPrintable(p.warningTexts().join('\n')));
        if (message.startsWith(QStringLiteral("Disk kullanılamıyor!")))
            QCOMPARE(p.cl_vWarnings.last().text, message);
        QCOMPARE(p.cl_vWarnings.last().level, 1);
        // The folder the image is looked for in closes the refusal.
        if (fault == "firmware" || fault == "bootloader")
            QVERIFY(p.cl_vWarnings.last().text.endsWith(
                QDir::toNativeSeparators(QFileInfo(_cl_buildPipeline::cl_fFirmwareFile(2)).absolutePath())));
        // The pipeline starts with its short wait that paints the build state.
        QCOMPARE(p.cl_vWaits.contains(1), built);
        // Compared as a count, so closing the window twice would fail as well.
        QCOMPARE(p.cl_vWindowsClosed, windowClosed ? 1 : 0);
        for (const QString &text : p.warningTexts())
            QVERIFY(!text.startsWith(QStringLiteral("Dosyalar başarıyla kopyalandı")));
        // Nothing refused touches what the stick held: the new update folder
        // takes the old one's place only whole, and a file in its way stays.
        QCOMPARE(readAll(root + (fault == "stuck" ? "/update" : "/update/keep.txt")),
                 QByteArray("on the stick"));
        // Hidden entries are listed too, so a half-made update folder left behind under any name
        // would be found.
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"update"});
    }

private:
    std::unique_ptr<QTemporaryDir> cl_vFolder; // a new one for every test
};

LUMERA_TEST_MAIN(TestOutputs)

#include "tst_outputs.moc"
