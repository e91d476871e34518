// Sealing whole files: names, header, blocks and padding, CRCs, exit codes
// and messages, the key setting, and the console program itself.

#include "tests/support/testenvironment.h"
#include "tests/tools/blobseal/referencecipher.h"
#include "tools/blobseal/sealconstant.h"
#include "tools/blobseal/sealfile.h"
#include "tools/blobseal/sealmain.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <vector>

using namespace lumera;
using namespace lumera::test;

namespace {

// A sealed file taken apart.
struct Sealed
{
    // The header takes 64 bytes: two 32-bit words, two 16-bit fields, 16 session bytes, two CRC
    // words and 28 fill bytes, then the payload. The numeric accessors read at fixed offsets
    // without a length check, so they need a full header.
    QByteArray bytes;
    quint32 magic() const { return word(0); }
    quint32 length() const { return word(4); }
    quint16 version() const { return qFromLittleEndian<quint16>(bytes.constData() + 8); }
    quint16 type() const { return qFromLittleEndian<quint16>(bytes.constData() + 10); }
    QByteArray session() const { return bytes.mid(12, 16); }
    quint32 plainCrc() const { return word(28); }
    quint32 cipherCrc() const { return word(32); }
    QByteArray fill() const { return bytes.mid(36, 28); }
    QByteArray payload() const { return bytes.mid(64); }
    quint32 word(int offset) const { return qFromLittleEndian<quint32>(bytes.constData() + offset); }
};

// A file that cannot be opened gives an empty Sealed, so check the size before reading fields if
// the file may be absent.
Sealed readSealed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {file.readAll()};
}

// Converting through explicit little-endian reads keeps the result the same on every host. Bytes
// after the last whole word are dropped, so callers pass multiples of 4.
std::vector<uint32_t> wordsOf(const QByteArray &bytes)
{
    std::vector<uint32_t> words(std::size_t(bytes.size() / 4));
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = qFromLittleEndian<quint32>(bytes.constData() + 4 * i);
    return words;
}

QByteArray bytesOf(const std::vector<uint32_t> &words)
{
    QByteArray bytes(int(words.size() * 4), '\0');
    for (std::size_t i = 0; i < words.size(); ++i)
        qToLittleEndian<quint32>(words[i], bytes.data() + 4 * i);
    return bytes;
}

// Deciphers a payload the way the controllers' update code does, with the
// published routine: the block key is the constant enciphered under the
// header's session value, then every block of up to 2048 bytes on its own.
QByteArray decipherPayload(const Sealed &sealed, const SealKey &constant)
{
    // The block key starts as a copy of the constant and is enciphered in place, with the session
    // value as the key. Swapping the two roles would give a different block key.
    std::vector<uint32_t> blockKey(constant.begin(), constant.end());
    const std::vector<uint32_t> session = wordsOf(sealed.session());
    referenceBtea(blockKey.data(), 4, session.data());

    const QByteArray payload = sealed.payload();
    QByteArray plain;
    // Blocks are independent, so each starts afresh at a multiple of 2048. A payload of 2056 bytes
    // gives one block of 512 words and one of 2, the smallest the cipher accepts.
    for (int offset = 0; offset < payload.size(); offset += 2048) {
        std::vector<uint32_t> block = wordsOf(payload.mid(offset, 2048));
        // The negative count selects deciphering. The cast comes before the minus sign because
        // negating the unsigned size would wrap.
        referenceBtea(block.data(), -int(block.size()), blockKey.data());
        plain += bytesOf(block);
    }
    return plain;
}

// The generator is seeded from the size, so equal arguments give equal images and a test can
// rebuild its input instead of keeping it. An image of 36 bytes or more carries the version as a
// little-endian word at bytes 32 to 35; a shorter one has no room for it and stays purely random.
QByteArray imageBytes(int size, quint32 imageVersion)
{
    QRandomGenerator generator(quint32(size) + 11);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(generator.bounded(256));
    if (size >= 36) {
        const quint32 version = qToLittleEndian(imageVersion);
        bytes.replace(32, 4, reinterpret_cast<const char *>(&version), 4);
    }
    return bytes;
}

// Padding to 8 bytes gives every block at least two words, which XXTEA needs. Five bytes gain
// three of 0xFF, while an empty input or a multiple of 8 stays as it is.
QByteArray padded(QByteArray bytes)
{
    while (bytes.size() % 8 != 0)
        bytes.append(char(0xFF));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs the tool's main routine on a list of arguments.
int sealMain(const QStringList &arguments, QString *reportText = nullptr, const QString &programFolder = {})
{
    // As for a real program, the name comes first and a null pointer ends the list. The byte
    // arrays own the text, so they are all in place before argv points into them and live until
    // the call returns.
    std::vector<QByteArray> storage{QByteArray("blobseal")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &item : storage)
        argv.push_back(item.data());
    argv.push_back(nullptr);
    std::string report;
    const int code = cl_fSealMain(int(storage.size()), argv.data(), programFolder.toStdString(), report);
    // Callers that only need the exit code leave the report pointer null.
    if (reportText != nullptr)
        *reportText = QString::fromStdString(report);
    return code;
}

// The hexadecimal text follows the byte order of the tool's own cl_fKeyToBytes, so it is 32
// lower-case digits in the form the key setting is given in.
QString keyHex(const SealKey &key)
{
    unsigned char bytes[16];
    cl_fKeyToBytes(key, bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), 16).toHex());
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each one works
// in its own empty folder without a key setting and cannot see files left by another.
class TestBlobsealFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seals_data();
    void seals();
    void failures_data();
    void failures();
    void eachRunHasItsOwnSession();
    void bannerAndReport();
    void keySettingOverridesTheDefault();
    void unusableKeySettingIsRefused_data();
    void unusableKeySettingIsRefused();
    void consoleProgram();

private:
    // Owned by the fixture and set only between init and cleanup, so path must not be called
    // outside a running test.
    QTemporaryDir *cl_vDir = nullptr;
    QString path(const QString &name) const { return cl_vDir->filePath(name); }
};

void TestBlobsealFile::init()
{
    // A key setting inherited from the caller's shell would replace the default key, and the tests
    // that decipher with the default would fail.
    qunsetenv(_cl_sealConstant::cl_cEnvironmentName);
    cl_vDir = new QTemporaryDir;
    QVERIFY(cl_vDir->isValid());
}

void TestBlobsealFile::cleanup()
{
    // Repeated here because a test that fails half way returns before its own clearing line.
    // Deleting the folder object also removes the files in it.
    qunsetenv(_cl_sealConstant::cl_cEnvironmentName);
    delete cl_vDir;
    cl_vDir = nullptr;
}

void TestBlobsealFile::seals_data()
{
    QTest::addColumn<int>("inputSize");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<int>("payloadLength");
    QTest::addColumn<int>("typeField");
    QTest::addColumn<int>("versionField");

    // Options are read as hexadecimal, so "0100" is 0x100 in the header and appears as V0100 in
    // the name of a .usr file.
    const QStringList program{"-t", "0", "-v", "0100"};
    QTest::newRow("empty input") << 0 << program << "app_V0100.usr" << 0 << 0 << 0x100;
    QTest::newRow("5 bytes are padded to 8") << 5 << program << "app_V0100.usr" << 8 << 0 << 0x100;
    QTest::newRow("2048 bytes: one unpadded block")
        << 2048 << program << "app_V0100.usr" << 2048 << 0 << 0x100;
    // The 2 bytes after the full block are padded with 6 more, so the payload is 2048 + 8 = 2056
    // bytes.
    QTest::newRow("2050 bytes: a block and 8 bytes")
        << 2050 << program << "app_V0100.usr" << 2056 << 0 << 0x100;
    QTest::newRow("4100 bytes: two blocks and 8 bytes")
        << 4100 << program << "app_V0100.usr" << 4104 << 0 << 0x100;
    QTest::newRow("16 bytes need no padding") << 16 << program << "app_V0100.usr" << 16 << 0 << 0x100;
    QTest::newRow("no version") << 16 << QStringList{"-t", "0"} << "app_V0000.usr" << 16 << 0 << 0;
    QTest::newRow("unreadable version counts as 0")
        << 16 << QStringList{"-t", "0", "-v", "zz"} << "app_V0000.usr" << 16 << 0 << 0;
    // 0x1ABCD does not fit the 16-bit field; its low half 0xABCD goes into both the header and the
    // name.
    QTest::newRow("version keeps its low 16 bits")
        << 16 << QStringList{"-t", "0", "-v", "1abcd"} << "app_VABCD.usr" << 16 << 0 << 0xABCD;
    // With a type other than 0 the version comes from the image and "-v" has no effect. The name
    // then shows it in decimal, 453, without leading zeros.
    QTest::newRow("firmware takes the image's version")
        << 100 << QStringList{"-t", "4000", "-v", "0100"} << "app_V453.bin" << 104 << 0x4000 << 453;
    QTest::newRow("bootloader") << 100 << QStringList{"-t", "1"} << "app_V453.bot" << 104 << 1 << 453;
    // The type field holds 16 bits, so 0x10000 is stored as 0. The choice of name and version must
    // therefore use the full value, or this row would come out as a .usr file.
    QTest::newRow("type 10000 is a bootloader stored as 0")
        << 40 << QStringList{"-t", "10000"} << "app_V453.bot" << 40 << 0 << 453;
    // The version word ends at byte 35, so 36 bytes are the shortest image that has one. One byte
    // less is among the failures.
    QTest::newRow("36 bytes are enough for a version")
        << 36 << QStringList{"-t", "1"} << "app_V453.bot" << 40 << 1 << 453;
}

void TestBlobsealFile::seals()
{
    QFETCH(int, inputSize);
    QFETCH(QStringList, options);
    QFETCH(QString, outputName);
    QFETCH(int, payloadLength);
    QFETCH(int, typeField);
    QFETCH(int, versionField);

    // The version word is 0x701C5. Its low half is 453 and the 7 above must be dropped, since the
    // header field has 16 bits.
    const QByteArray input = imageBytes(inputSize, 453 | 0x70000);
    QVERIFY(writeFile(path("image.bin"), input));
    QString report;
    QCOMPARE(sealMain(QStringList{"-i", path("image.bin"), "-o", path("app")} + options, &report), 0);

    // The name given with "-o" is only a stem; the tool adds the version and the extension.
    const Sealed sealed = readSealed(path(outputName));
    // The size is compared first, so a missing or short file stops the test before the header
    // fields are read.
    QCOMPARE(sealed.bytes.size(), 64 + payloadLength);
    QCOMPARE(sealed.magic(), quint32(0xA676D74F));
    QCOMPARE(sealed.length(), quint32(payloadLength));
    QCOMPARE(int(sealed.version()), versionField);
    QCOMPARE(int(sealed.type()), typeField);
    QCOMPARE(sealed.fill(), QByteArray(28, char(0xFF)));
    // A session byte never takes the value 255. The cast is needed because a plain char may be
    // signed and would then pass as a negative number.
    for (char c : sealed.session())
        QVERIFY(quint8(c) <= 254);

    // The first CRC covers the padded plain bytes and the second the enciphered payload; neither
    // includes the header. Both run over words, so the byte-wise reference gets them swapped.
    QCOMPARE(sealed.plainCrc(), referenceCrcBytes(0xFFFFFFFFu, swappedWords(padded(input))));
    QCOMPARE(sealed.cipherCrc(), referenceCrcBytes(0xFFFFFFFFu, swappedWords(sealed.payload())));
    QCOMPARE(decipherPayload(sealed, _cl_sealConstant::cl_fDefault()), padded(input));
    // An empty input has no payload to differ from it. Both CRCs then keep their start value
    // 0xFFFFFFFF.
    if (inputSize > 0)
        QVERIFY(sealed.payload().left(inputSize) != input);
    else
        QCOMPARE(sealed.plainCrc(), quint32(0xFFFFFFFF));
    if (inputSize == 0)
        QCOMPARE(sealed.cipherCrc(), quint32(0xFFFFFFFF));

    QVERIFY(report.contains("SUCCESS: Process completed.\r\n\r\n"));
    // The reported input length is the padded one with six digits: the 5-byte image is shown as
    // 000008, and its output as 000072 because of the 64 header bytes.
    QVERIFY(report.contains(QStringLiteral("Input  file length:%1, name:%2\r\n")
                                .arg(payloadLength, 6, 10, QChar('0'))
                                .arg(path("image.bin"))));
    QVERIFY(report.endsWith(QStringLiteral("Output file length:%1, name:%2\r\n")
                                .arg(payloadLength + 64, 6, 10, QChar('0'))
                                .arg(path(outputName))));
}

void TestBlobsealFile::failures_data()
{
    QTest::addColumn<int>("inputSize"); // -1: no input file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const QString missing = "Missing arguments!";
    QTest::newRow("no arguments") << 16 << QStringList{} << -1 << missing;
    // The "@" stands for the temporary folder, whose name is not known until the test runs;
    // failures puts it in.
    QTest::newRow("no input") << 16 << QStringList{"-o", "@/app", "-t", "0"} << -1 << missing;
    QTest::newRow("no output") << 16 << QStringList{"-i", "@/image.bin", "-t", "0"} << -1 << missing;
    QTest::newRow("no type") << 16 << QStringList{"-i", "@/image.bin", "-o", "@/app"} << -1 << missing;
    QTest::newRow("type without a digit")
        << 16 << QStringList{"-i", "@/image.bin", "-o", "@/app", "-t", "x"} << -1 << missing;
    QTest::newRow("type as last letter without value")
        << 16 << QStringList{"-i", "@/image.bin", "-o", "@/app", "-t"} << -1 << missing;
    QTest::newRow("options end at a plain argument")
        << 16 << QStringList{"-i", "@/image.bin", "stop", "-o", "@/app", "-t", "0"} << -1 << missing;
    QTest::newRow("input missing") << -1 << QStringList{"-i", "@/image.bin", "-o", "@/app", "-t", "0"} << -2
                                   << "Input file doesn't exist!";
    // The code tells the stages apart: -3 means that the input could be used but the output could
    // not be created.
    QTest::newRow("output folder missing")
        << 16 << QStringList{"-i", "@/image.bin", "-o", "@/none/app", "-t", "0"} << -3
        << "Output file create error!";
    // Types other than 0 read the version at bytes 32 to 35, so 35 bytes are one too few. With
    // type 0 the same length would be accepted, as an empty input is in seals.
    QTest::newRow("35 bytes have no version field")
        << 35 << QStringList{"-i", "@/image.bin", "-o", "@/app", "-t", "4000"} << -4
        << "Input file read error!";
    QTest::newRow("empty image with a type")
        << 0 << QStringList{"-i", "@/image.bin", "-o", "@/app", "-t", "1"} << -4 << "Input file read error!";
    // The folder exists, so this is a read error and not a missing input. The unused 16-byte image
    // also keeps this row out of the folder listing check in failures, which skips code -4 with
    // that size.
    QTest::newRow("input is a folder")
        << 16 << QStringList{"-i", "@", "-o", "@/app", "-t", "0"} << -4 << "Input file read error!";
}

void TestBlobsealFile::failures()
{
    QFETCH(int, inputSize);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);

    if (inputSize >= 0)
        QVERIFY(writeFile(path("image.bin"), imageBytes(inputSize, 1)));
    arguments.replaceInStrings(QStringLiteral("@"), cl_vDir->path());
    QString report;
    QCOMPARE(sealMain(arguments, &report), code);
    // The whole text is compared, so a failure prints the banner and exactly one error line, with
    // no file lengths and no success line.
    QCOMPARE(report, QString::fromStdString(cl_fSealBanner()) + "ERROR: " + message + "\r\n");

    // Missing arguments open nothing; an input error creates no output.
    if (code == -1 || code == -2 || (code == -4 && inputSize != 16))
        QCOMPARE(QDir(cl_vDir->path()).entryList(QDir::Files),
                 inputSize >= 0 ? QStringList{"image.bin"} : QStringList{});
}

void TestBlobsealFile::eachRunHasItsOwnSession()
{
    // 3000 is a multiple of 8, and the image fills one whole block and a shorter one of 952 bytes.
    const QByteArray input = imageBytes(3000, 0);
    QVERIFY(writeFile(path("image.bin"), input));
    QCOMPARE(sealMain({"-i", path("image.bin"), "-o", path("first"), "-t", "0"}), 0);
    QCOMPARE(sealMain({"-i", path("image.bin"), "-o", path("second"), "-t", "0"}), 0);
    const Sealed first = readSealed(path("first_V0000.usr"));
    const Sealed second = readSealed(path("second_V0000.usr"));

    QVERIFY(first.session() != second.session());
    QVERIFY(first.payload() != second.payload());
    // The plain CRC depends on the input alone, so it agrees between the runs, while everything
    // made with the session value differs.
    QCOMPARE(first.plainCrc(), second.plainCrc());
    QVERIFY(first.cipherCrc() != second.cipherCrc());
    QCOMPARE(decipherPayload(first, _cl_sealConstant::cl_fDefault()),
             decipherPayload(second, _cl_sealConstant::cl_fDefault()));
}

void TestBlobsealFile::bannerAndReport()
{
    QString report;
    // A call without arguments is the shortest way to a full report: the banner and then one error
    // line.
    sealMain({}, &report);
    const QStringList lines = report.split("\r\n");
    QCOMPARE(lines.size(), 9); // 8 lines and the empty rest after the last CR LF
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1], QString(47, '*'));
    for (int i = 2; i <= 4; ++i) {
        QCOMPARE(lines[i].size(), 47);
        QVERIFY(lines[i].startsWith('*') && lines[i].endsWith('*'));
    }
    QVERIFY(lines[2].contains("blobseal 1.00.04"));
    QCOMPARE(lines[5], QString(47, '*'));
    QCOMPARE(lines[6], QString());
    QCOMPARE(lines[7], QStringLiteral("ERROR: Missing arguments!"));
    // Equal counts mean that no line feed stands without a carriage return before it.
    QCOMPARE(report.count('\n'), report.count("\r\n"));
}

void TestBlobsealFile::keySettingOverridesTheDefault()
{
    // 64 bytes need no padding, so the deciphered payload can be compared with the input directly.
    const QByteArray input = imageBytes(64, 0);
    QVERIFY(writeFile(path("image.bin"), input));
    const SealKey defaultKey = _cl_sealConstant::cl_fDefault();

    // From the environment.
    const SealKey fromEnvironment{0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u};
    qputenv(_cl_sealConstant::cl_cEnvironmentName, keyHex(fromEnvironment).toLatin1());
    QString report;
    QCOMPARE(sealMain({"-i", path("image.bin"), "-o", path("env"), "-t", "0"}, &report), 0);
    const Sealed byEnvironment = readSealed(path("env_V0000.usr"));
    QCOMPARE(decipherPayload(byEnvironment, fromEnvironment), input);
    // Without this check the test would also pass if the setting were ignored and both keys
    // happened to decipher the file.
    QVERIFY(decipherPayload(byEnvironment, defaultKey) != input);
    // The key must not show up in the console text, in either letter case.
    QVERIFY(!report.contains(keyHex(fromEnvironment), Qt::CaseInsensitive));
    // Cleared here so that the environment cannot supply the key for the file case that follows.
    qunsetenv(_cl_sealConstant::cl_cEnvironmentName);

    // From a file beside the program, blanks and a line end around the digits.
    const SealKey fromFile{0xA5A5A5A5u, 0x01020304u, 0xDEADBEEFu, 0x0BADF00Du};
    QVERIFY(writeFile(path("blobseal.key"), " " + keyHex(fromFile).toUpper().toLatin1() + "\r\n"));
    // The last argument stands in for the program's own folder, which is where blobseal.key is
    // looked for. The digits were written in upper case, so both cases must be accepted.
    QCOMPARE(sealMain({"-i", path("image.bin"), "-o", path("file"), "-t", "0"}, &report, cl_vDir->path()), 0);
    QCOMPARE(decipherPayload(readSealed(path("file_V0000.usr")), fromFile), input);
    QVERIFY(!report.contains(keyHex(fromFile), Qt::CaseInsensitive));

    // No override: the default, which is never printed either.
    QVERIFY(QFile::remove(path("blobseal.key")));
    // The program folder is the same as before, so only the removed key file can account for the
    // change back to the default.
    QCOMPARE(sealMain({"-i", path("image.bin"), "-o", path("plain"), "-t", "0"}, &report, cl_vDir->path()),
             0);
    QCOMPARE(decipherPayload(readSealed(path("plain_V0000.usr")), defaultKey), input);
    QVERIFY(!report.contains(keyHex(defaultKey), Qt::CaseInsensitive));
}

void TestBlobsealFile::unusableKeySettingIsRefused_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QByteArray>("file"); // empty: no key file
    QTest::newRow("environment too short") << QByteArray("0011") << QByteArray();
    // The length of 32 is right here, so only the check of the digits can refuse it.
    QTest::newRow("environment not hexadecimal") << QByteArray(32, 'g') << QByteArray();
    QTest::newRow("file too long") << QByteArray() << QByteArray(34, 'a');
    // The line end makes this value non-empty, so the file does get written. A key file without
    // digits must be refused, not treated as if it were absent.
    QTest::newRow("file empty") << QByteArray() << QByteArray("\n");
}

void TestBlobsealFile::unusableKeySettingIsRefused()
{
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(path("image.bin"), imageBytes(64, 0)));
    if (!environment.isEmpty())
        qputenv(_cl_sealConstant::cl_cEnvironmentName, environment);
    if (!file.isEmpty())
        QVERIFY(writeFile(path("blobseal.key"), file));

    QString report;
    // An unusable setting must stop the run instead of falling back to the default key, which
    // would seal the file under a key the user did not intend. The code -1 is shared with missing
    // arguments, so the message tells them apart.
    QCOMPARE(sealMain({"-i", path("image.bin"), "-o", path("app"), "-t", "0"}, &report, cl_vDir->path()), -1);
    QVERIFY(report.endsWith("ERROR: Key setting invalid!\r\n"));
    QVERIFY(!QFile::exists(path("app_V0000.usr")));
}

void TestBlobsealFile::consoleProgram()
{
    // The tool is expected in the same folder as this test program, so it has to be built before
    // the test runs.
    const QString program = QCoreApplication::applicationDirPath() + "/blobseal";
    QVERIFY(QFile::exists(program));
    QVERIFY(writeFile(path("ladder.bin"), imageBytes(700, 0)));
    // 20 bytes are too few to hold a version, which the last failing case needs for its code -4.
    QVERIFY(writeFile(path("short.bin"), imageBytes(20, 0)));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(_cl_sealConstant::cl_cEnvironmentName);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(cl_vDir->path());

    // Relative names are taken from the current folder, as the build runs it.
    process.start(program, {"-i", "ladder.bin", "-o", "app", "-t", "0000", "-v", "0100"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().contains("SUCCESS: Process completed.\r\n"));
    const Sealed sealed = readSealed(path("app_V0100.usr"));
    QCOMPARE(sealed.length(), quint32(704));
    // 700 bytes are padded to 704, so the last 4 are cut off before the comparison. The image is
    // rebuilt from its size.
    QCOMPARE(decipherPayload(sealed, _cl_sealConstant::cl_fDefault()).left(700), imageBytes(700, 0));

    // Negative codes arrive as their low 8 bits.
    const QList<QPair<QStringList, int>> failing{{{"-o", "app", "-t", "0"}, -1},
                                                 {{"-i", "gone.bin", "-o", "app", "-t", "0"}, -2},
                                                 {{"-i", "short.bin", "-o", "app", "-t", "4000"}, -4}};
    for (const auto &[arguments, code] : failing) {
        // One QProcess serves all the runs, which works because each has finished before the next
        // start. The environment and working folder set above stay in force.
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Masking both sides makes the comparison hold whether the system passes on the full code
        // or only its low byte: -1 becomes 255, -2 becomes 254 and -4 becomes 252.
        QCOMPARE(process.exitCode() & 0xFF, code & 0xFF);
        QVERIFY(process.readAllStandardOutput().startsWith(QByteArray::fromStdString(cl_fSealBanner())));
    }
}

LUMERA_TEST_MAIN_CORE(TestBlobsealFile)
#include "tst_blobsealfile.moc"
