// The building blocks of the sealing tool: option scanning, hexadecimal
// values, the word-wise CRC and XXTEA, each against an independent form.

#include "tests/support/testenvironment.h"
#include "tests/tools/blobseal/referencecipher.h"
#include "tools/blobseal/optionscanner.h"
#include "tools/blobseal/sealcipher.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <cstdint>
#include <vector>

using namespace lumera;
using namespace lumera::test;

namespace {

// The seed alone fixes the bytes, so a failing row repeats exactly and a test can call this again
// with the same arguments to get an untouched copy to compare with, as xxteaCopy does.
QByteArray randomBytes(int length, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(length, '\0');
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

} // namespace

// Each slot ending in _data fills a table that Qt Test runs through the slot of the same name
// without the suffix, one call per row. The slots share no state, so they can run in any order or
// alone.
class TestBlobsealAlgorithms : public QObject
{
    Q_OBJECT

private slots:
    void getopt_data();
    void getopt();
    void parseHex_data();
    void parseHex();
    void crcMatchesByteWiseCrc_data();
    void crcMatchesByteWiseCrc();
    void crcChainsAcrossCalls();
    void xxteaMatchesReference_data();
    void xxteaMatchesReference();
    void xxteaShortCountsDoNothing();
    void xxteaCopy();
};

// Arguments (after the program name) and the scan as "letter=value" items,
// "?" for a refused letter, and "end@index" where the options stopped.
void TestBlobsealAlgorithms::getopt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("scan");

    // The end index counts the program name at index 0, so four arguments that are all used up
    // stop the scan at 5.
    QTest::newRow("separate values") << QStringList{"-i", "in.bin", "-o", "app"}
                                     << QStringList{"i=in.bin", "o=app", "end@5"};
    QTest::newRow("attached values") << QStringList{"-iin.bin", "-t4000"}
                                     << QStringList{"i=in.bin", "t=4000", "end@3"};
    QTest::newRow("value that looks like an option")
        << QStringList{"-t", "-v", "x"} << QStringList{"t=-v", "end@3"};
    // The double dash sits at index 3 and is stepped over, which gives 4. The plain argument in
    // the next row, also at index 3, is left for the caller, which gives 3.
    QTest::newRow("double dash ends and is consumed")
        << QStringList{"-i", "a", "--", "-o", "b"} << QStringList{"i=a", "end@4"};
    QTest::newRow("first plain argument ends")
        << QStringList{"-i", "a", "plain", "-o", "b"} << QStringList{"i=a", "end@3"};
    QTest::newRow("lone dash ends") << QStringList{"-", "-i", "a"} << QStringList{"end@1"};
    QTest::newRow("unknown letter") << QStringList{"-x", "-i", "a"} << QStringList{"?", "i=a", "end@4"};
    // A refused letter does not end its group: after "x" is refused, "i" is still read from the
    // same argument and takes "a" as its value.
    QTest::newRow("unknown letter in a group") << QStringList{"-xi", "a"} << QStringList{"?", "i=a", "end@3"};
    QTest::newRow("letter without its value")
        << QStringList{"-o", "b", "-i"} << QStringList{"o=b", "?", "end@4"};
    // In the option string a colon marks the letter before it as taking a value, so it must not
    // match as a letter itself.
    QTest::newRow("colon is never an option") << QStringList{"-:"} << QStringList{"?", "end@2"};
    QTest::newRow("repeated option") << QStringList{"-v", "1", "-v", "2"}
                                     << QStringList{"v=1", "v=2", "end@5"};
    QTest::newRow("nothing") << QStringList{} << QStringList{"end@1"};
}

void TestBlobsealAlgorithms::getopt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, scan);

    // The storage owns the text that argv points into. It is filled completely before the first
    // pointer is taken and must not change until the scan is over.
    std::vector<QByteArray> storage{QByteArray("blobseal")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &item : storage)
        argv.push_back(item.data());
    // The list ends in a null pointer like the argv of a real main, but the count passed to the
    // scanner is that of the storage and leaves it out.
    argv.push_back(nullptr);

    QStringList seen;
    _cl_getoptState state;
    for (int letter; (letter = cl_fGetopt(int(storage.size()), argv.data(), "i:o:t:v:", state)) != -1;) {
        if (letter == '?')
            seen << QStringLiteral("?");
        else
            seen << QString(QChar(letter)) + "=" + QString::fromLocal8Bit(state.cl_vValue);
        // No row expects more than two items before the end, so reaching 20 means a scan that does
        // not advance, and the test fails instead of looping forever.
        QVERIFY(seen.size() < 20);
    }
    seen << QStringLiteral("end@%1").arg(state.cl_vIndex);
    QCOMPARE(seen, scan);
}

void TestBlobsealAlgorithms::parseHex_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<quint32>("value");

    QTest::newRow("plain") << QByteArray("4000") << true << quint32(0x4000);
    QTest::newRow("prefix") << QByteArray("0x10000") << true << quint32(0x10000);
    QTest::newRow("upper prefix and digits") << QByteArray("0XABcd") << true << quint32(0xABCD);
    QTest::newRow("leading blanks") << QByteArray(" \t0100") << true << quint32(0x100);
    QTest::newRow("trailing text") << QByteArray("12zz") << true << quint32(0x12);
    // The zero counts as the digit and the "x" is then trailing text, so the call succeeds with 0
    // where "zz" and "+" fail.
    QTest::newRow("prefix without digits reads the zero") << QByteArray("0x") << true << quint32(0);
    QTest::newRow("minus wraps") << QByteArray("-1") << true << quint32(0xFFFFFFFF);
    // Nine hexadecimal digits starting with 1 need 33 bits, so the value is held at the 32-bit
    // maximum.
    QTest::newRow("too large saturates") << QByteArray("123456789") << true << quint32(0xFFFFFFFF);
    QTest::newRow("empty") << QByteArray("") << false << quint32(0);
    QTest::newRow("no digit") << QByteArray("zz") << false << quint32(0);
    QTest::newRow("only a sign") << QByteArray("+") << false << quint32(0);
}

void TestBlobsealAlgorithms::parseHex()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, digits);
    QFETCH(quint32, value);

    // The start value 77 appears in no row. Rows without digits expect 0, so this shows that the
    // parser sets the result even when it returns false.
    quint32 parsed = 77;
    QCOMPARE(cl_fParseHex(text.constData(), parsed), digits);
    QCOMPARE(parsed, value);
}

void TestBlobsealAlgorithms::crcMatchesByteWiseCrc_data()
{
    // Lengths must be multiples of 4: the word count is the size divided by 4, and swappedWords
    // drops an incomplete last word as well, so odd bytes would go unchecked.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one word") << QByteArray::fromHex("01020304");
    QTest::newRow("all ones") << QByteArray(8, char(0xFF));
    QTest::newRow("2048 random bytes") << randomBytes(2048, 7);
    QTest::newRow("12 random bytes") << randomBytes(12, 9);
}

// The tool's CRC takes each little-endian word from its top bit down. For 01 02 03 04 the
// byte-wise form must therefore be fed 04 03 02 01, which is what swappedWords produces.
void TestBlobsealAlgorithms::crcMatchesByteWiseCrc()
{
    QFETCH(QByteArray, bytes);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    QCOMPARE(cl_fCrcWords(0xFFFFFFFFu, data, std::size_t(bytes.size() / 4)),
             referenceCrcBytes(0xFFFFFFFFu, swappedWords(bytes)));
}

void TestBlobsealAlgorithms::crcChainsAcrossCalls()
{
    // The reference itself: the catalogue check value of CRC-32/MPEG-2.
    QCOMPARE(referenceCrcBytes(0xFFFFFFFFu, QByteArray("123456789")), quint32(0x0376E6E7));

    // The 4104 bytes are 1026 words, split into 512 and 514. The second call starts at byte 2048,
    // which is 512 times 4, and carries on from the first result.
    const QByteArray bytes = randomBytes(4096 + 8, 3);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    quint32 chained = cl_fCrcWords(0xFFFFFFFFu, data, 512);
    chained = cl_fCrcWords(chained, data + 2048, 514);
    QCOMPARE(chained, cl_fCrcWords(0xFFFFFFFFu, data, 1026));
    QCOMPARE(cl_fCrcWords(0xFFFFFFFFu, data, 0), quint32(0xFFFFFFFF));
}

// The round count is 6 + 52 / n in whole numbers, so the rows cover 32 rounds for 2 words, 19 for
// 4, 16 for 5 and the minimum of 6 for 512.
void TestBlobsealAlgorithms::xxteaMatchesReference_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("2 words") << 2;
    QTest::newRow("4 words (the block key)") << 4;
    QTest::newRow("5 words") << 5;
    QTest::newRow("512 words (a whole block)") << 512;
}

void TestBlobsealAlgorithms::xxteaMatchesReference()
{
    QFETCH(int, count);
    const SealKey key{0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u};
    QRandomGenerator generator{quint32(count)};
    std::vector<quint32> plain{};
    plain.resize(std::size_t(count));
    for (quint32 &word : plain)
        word = generator.generate();

    std::vector<quint32> ours = plain;
    std::vector<uint32_t> reference(plain.begin(), plain.end());
    cl_fXxtea(ours.data(), count, key);
    referenceBtea(reference.data(), count, key.data());
    QVERIFY(ours != plain);
    QVERIFY(std::equal(ours.begin(), ours.end(), reference.begin()));

    // A negative count deciphers in place, the same convention as in the reference, so this must
    // bring back the words kept in plain.
    cl_fXxtea(ours.data(), -count, key);
    QVERIFY(ours == plain);
}

// XXTEA mixes each word with its neighbours and needs at least two. The reference has no branch
// for these counts either and leaves the data alone.
void TestBlobsealAlgorithms::xxteaShortCountsDoNothing()
{
    const SealKey key{1, 2, 3, 4};
    for (int count : {-1, 0, 1}) {
        quint32 word = 0x12345678u;
        cl_fXxtea(&word, count, key);
        QCOMPARE(word, quint32(0x12345678));
    }
}

void TestBlobsealAlgorithms::xxteaCopy()
{
    const SealKey key{5, 6, 7, 8};
    const QByteArray plain = randomBytes(16, 1);
    const auto *source = reinterpret_cast<const unsigned char *>(plain.constData());
    unsigned char copy[16] = {};
    QVERIFY(cl_fXxteaCopy(source, copy, 16, key));
    QCOMPARE(plain, randomBytes(16, 1)); // the source stays as it was

    // The copying form must treat its bytes as little-endian words on every host, so the expected
    // result is built by reading the source that way and enciphering it in place.
    std::vector<quint32> words(4);
    for (int i = 0; i < 4; ++i)
        words[std::size_t(i)] = qFromLittleEndian<quint32>(source + 4 * i);
    cl_fXxtea(words.data(), 4, key);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(qFromLittleEndian<quint32>(copy + 4 * i), words[std::size_t(i)]);

    unsigned char back[16] = {};
    QVERIFY(cl_fXxteaDecipherCopy(copy, back, 16, key));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(back), 16), plain);

    // Four bytes are a single word, too short for the cipher. The call has to return false, and
    // the 9 shows that the first target byte was not written.
    unsigned char untouched[4] = {9, 9, 9, 9};
    QVERIFY(!cl_fXxteaCopy(source, untouched, 4, key));
    QCOMPARE(untouched[0], 9);
}

// The class is declared in a source file, so the output of moc has to be included here, after the
// class, for its meta-object code to be built.
LUMERA_TEST_MAIN_CORE(TestBlobsealAlgorithms)
#include "tst_blobsealalgorithms.moc"
