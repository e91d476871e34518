// The offline simulation's exchange with the simulator's variable block:
// values read and written by data type, little-endian; accesses outside the
// block never made; one tick per record doing a write or force step or a
// read, in the order a forced input needs.
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "link/simulationblock.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QtTest>

using namespace lumera;

namespace {

constexpr int kSize = 30720;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// What a save writes of the record.
QByteArray saved(const _cl_operandDataDeger *operand)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    operand->cl_fSave(out, false);
    return bytes;
}

} // namespace

class TestSimulationBlock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        cl_vBytes = QByteArray(kSize, '\0');
        cl_oBlock.cl_fSetBlock(reinterpret_cast<unsigned char *>(cl_vBytes.data()), kSize);
    }

    void valuesReadByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("Bit") << "Bit" << hex("01") << "1";
        QTest::newRow("Byte 200") << "Byte" << hex("c8") << "200";
        QTest::newRow("Word, low byte first") << "Word" << hex("3412") << "4660";
        QTest::newRow("Word 65535") << "Word" << hex("ffff") << "65535";
        QTest::newRow("Double word, all bits") << "Double word" << hex("ffffffff") << "4294967295";
        QTest::newRow("Integer -5") << "Integer" << hex("fbffffff") << "-5";
        QTest::newRow("Real 3.25") << "Real" << hex("00005040") << "3.25";
        // As many significant digits as tell the float from its neighbours,
        // six at least: pi as a float is 3.1415927, not 3.14159.
        QTest::newRow("Real, the digits of the float") << "Real" << hex("db0f4940") << "3.1415927";
        QTest::newRow("Real 1e+07") << "Real" << hex("8096184b") << "1e+07";
        QTest::newRow("Real 1234567") << "Real" << hex("38b49649") << "1234567";
        QTest::newRow("Real 16777215") << "Real" << hex("ffff7f4b") << "16777215";
        QTest::newRow("Real not a number") << "Real" << hex("0000c07f") << "nan";
        QTest::newRow("Real minus infinity") << "Real" << hex("000080ff") << "-inf";
        // Rounded halves away from zero, as every place shows a Real.
        QTest::newRow("Real -2500000.25") << "Real" << hex("819618ca") << "-2500000.3";
        QTest::newRow("Real, the largest") << "Real" << hex("ffff7f7f") << "3.4028235e+38";
        QTest::newRow("a list has no value") << "Combo" << hex("05") << "";
    }

    void valuesReadByType()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        cl_vBytes.replace(100, bytes.size(), bytes);
        const QString read = cl_oBlock.cl_fSimReadValue(100, type);
        QCOMPARE(read, text);
        QVERIFY(!read.isNull());
    }

    void valuesWrittenByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("written");
        // Only the type's own bytes change; the neighbours keep 0xaa.
        QTest::newRow("Bit") << "Bit"
                             << "1" << hex("01aaaaaa") << true;
        QTest::newRow("Byte keeps its low byte") << "Byte"
                                                 << "300" << hex("2caaaaaa") << true;
        QTest::newRow("Word 4660") << "Word"
                                   << "4660" << hex("3412aaaa") << true;
        QTest::newRow("Word keeps its low 16 bits") << "Word"
                                                    << "70000" << hex("7011aaaa") << true;
        QTest::newRow("Double word, whole range") << "Double word"
                                                  << "4294967295" << hex("ffffffff") << true;
        QTest::newRow("Double word, negative") << "Double word"
                                               << "-1" << hex("ffffffff") << true;
        QTest::newRow("Integer -2") << "Integer"
                                    << "-2" << hex("feffffff") << true;
        QTest::newRow("Real 3.25") << "Real"
                                   << "3.25" << hex("00005040") << true;
        // The largest float as every place shows it, which lies above
        // FLT_MAX: the largest float, not 0 nor an infinity.
        QTest::newRow("Real, the largest as shown") << "Real"
                                                    << "3.4028235e+38" << hex("ffff7f7f") << true;
        QTest::newRow("Real, the smallest as shown") << "Real"
                                                     << "1.4013e-45" << hex("01000000") << true;
        QTest::newRow("not a number is 0") << "Word"
                                           << "abc" << hex("0000aaaa") << true;
        QTest::newRow("a fraction is no Integer") << "Integer"
                                                  << "12.5" << hex("00000000") << true;
        QTest::newRow("a list is not written") << "Combo"
                                               << "7" << hex("aaaaaaaa") << false;
    }

    void valuesWrittenByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, written);
        cl_vBytes.replace(200, 4, hex("aaaaaaaa"));
        QCOMPARE(cl_oBlock.cl_fSimWriteValue(200, type, text), written);
        QCOMPARE(cl_vBytes.mid(200, 4), bytes);
    }

    void nothingOutsideTheBlock_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("type");
        QTest::newRow("a Word over the end") << kSize - 1 << "Word";
        QTest::newRow("a Real over the end") << kSize - 3 << "Real";
        QTest::newRow("a Byte past the end") << kSize << "Byte";
        QTest::newRow("far beyond") << 65535 << "Integer";
        QTest::newRow("before the start") << -1 << "Byte";
    }

    void nothingOutsideTheBlock()
    {
        QFETCH(int, offset);
        QFETCH(QString, type);
        const QByteArray before = cl_vBytes;
        QVERIFY(cl_oBlock.cl_fSimReadValue(offset, type).isNull());
        QVERIFY(!cl_oBlock.cl_fSimWriteValue(offset, type, QStringLiteral("255")));
        QCOMPARE(cl_vBytes, before);
        // The last whole value of the block is still there to read and write.
        QVERIFY(cl_oBlock.cl_fSimWriteValue(kSize - 4, QStringLiteral("Integer"), QStringLiteral("7")));
        QCOMPARE(cl_oBlock.cl_fSimReadValue(kSize - 4, QStringLiteral("Integer")), QStringLiteral("7"));
    }

    void aForcedInputTakesOneStepPerTick()
    {
        // "F1" on an input asks for both force images set: one tick writes
        // force image 0, the next force image 1, the third ends the writes;
        // the record is read again from the fourth.
        QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
        _cl_operandManager manager(slotArray.data());
        const int n = 32;
        _cl_operandDataDeger *input = manager.cl_fGetOrCreateOperand(QStringLiteral("I0_3"));
        input->cl_vSystemName = QStringLiteral("mem->IP[3]");
        input->cl_vHwOffset = 3;
        cl_vBytes[3] = 1;
        input->cl_vLiveValue = QStringLiteral("old");
        input->cl_vForce0Set = true;
        input->cl_vForce1Set = true;
        input->cl_vWritePending = true;
        const QByteArray declared = saved(input);

        cl_oBlock.cl_fTick(&manager, n);
        QCOMPARE(int(cl_vBytes.at(3 + 2 * n)), 1);
        QCOMPARE(int(cl_vBytes.at(3 + 3 * n)), 0);
        QCOMPARE(input->cl_vLiveValue, QStringLiteral("old"));
        cl_oBlock.cl_fTick(&manager, n);
        QCOMPARE(int(cl_vBytes.at(3 + 3 * n)), 1);
        QVERIFY(input->cl_vWritePending);
        cl_oBlock.cl_fTick(&manager, n);
        QVERIFY(!input->cl_vWritePending);
        QCOMPARE(input->cl_vLiveValue, QStringLiteral("old"));
        cl_oBlock.cl_fTick(&manager, n);
        QCOMPARE(input->cl_vLiveValue, QStringLiteral("1"));
        QCOMPARE(input->cl_vForce0Text, QStringLiteral("1"));
        QCOMPARE(input->cl_vForce1Text, QStringLiteral("1"));
        // What was read is live, as the value is: a save writes the record
        // as it was declared.
        QCOMPARE(saved(input), declared);
    }

    void aValueWriteGoesToTheVariablesPlace()
    {
        QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
        _cl_operandManager manager(slotArray.data());
        _cl_operandDataDeger *level = manager.cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
        level->cl_vDataType = QStringLiteral("Word");
        level->cl_vBlockOffset = 600; // a variable: no I/O offset
        level->cl_vWriteValue = QStringLiteral("513");
        level->cl_vWriteRequest = true;
        level->cl_vWritePending = true;
        level->cl_vLiveValue = QStringLiteral("0");
        cl_oBlock.cl_fTick(&manager, 32);
        QCOMPARE(cl_vBytes.mid(600, 2), hex("0102"));
        QVERIFY(!level->cl_vWriteRequest);
        QVERIFY(!level->cl_vWritePending);
        // Read back in the same tick: nothing reads the value it replaced
        // once the write request is gone.
        QCOMPARE(level->cl_vLiveValue, QStringLiteral("513"));
        cl_oBlock.cl_fTick(&manager, 32);
        QCOMPARE(level->cl_vLiveValue, QStringLiteral("513"));
    }

    void theTickReadsWhatItMayAndMarksWhatItCannot()
    {
        QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
        _cl_operandManager manager(slotArray.data());
        _cl_operandDataDeger *far = manager.cl_fGetOrCreateOperand(QStringLiteral("Uzak"));
        far->cl_vDataType = QStringLiteral("Integer");
        far->cl_vBlockOffset = kSize - 2;
        _cl_operandDataDeger *hidden = manager.cl_fGetOrCreateOperand(QStringLiteral("Gizli"));
        hidden->cl_vBlockOffset = 10;
        hidden->cl_vHidden = true;
        hidden->cl_vLiveValue = QStringLiteral("kept");
        _cl_operandDataDeger *constant = manager.cl_fGetOrCreateOperand(QStringLiteral("Sabit"));
        constant->cl_vDataType = QStringLiteral("Sbt");
        constant->cl_vLiveValue = QStringLiteral("kept");
        _cl_operandDataDeger *farWrite = manager.cl_fGetOrCreateOperand(QStringLiteral("UzakYaz"));
        farWrite->cl_vDataType = QStringLiteral("Word");
        farWrite->cl_vBlockOffset = kSize;
        farWrite->cl_vWriteValue = QStringLiteral("1");
        farWrite->cl_vWriteRequest = true;
        farWrite->cl_vWritePending = true;
        cl_vBytes[10] = 9;
        const QByteArray before = cl_vBytes;

        cl_oBlock.cl_fTick(&manager, 32);
        QCOMPARE(far->cl_vLiveValue, QStringLiteral("?"));
        QCOMPARE(hidden->cl_vLiveValue, QStringLiteral("kept"));
        QCOMPARE(constant->cl_vLiveValue, QStringLiteral("kept"));
        // The write that had no place is done with, and nothing was written.
        QVERIFY(!farWrite->cl_vWritePending);
        QCOMPARE(cl_vBytes, before);
    }

private:
    QByteArray cl_vBytes;
    _cl_simulationBlock cl_oBlock;
};

LUMERA_TEST_MAIN(TestSimulationBlock)
#include "tst_simulationblock.moc"
