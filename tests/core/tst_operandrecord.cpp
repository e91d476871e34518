// The operand record: its stream in every stored version and the conversions
// between values and controller memory bytes.
#include "core/operanddatadeger.h"
#include "core/streambuffer.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QTemporaryFile>

#include <functional>
#include <limits>

using namespace lumera;

// Writes the same values to a data stream and to a buffer.
using BufferCase = std::function<void(QDataStream &, lumera::_cl_streamBuffer &)>;
// Lets a BufferCase travel in a QVariant, which the QtTest columns and QFETCH need. The macro
// specialises a Qt template, so it has to stay at global scope, outside the anonymous namespace
// below.
Q_DECLARE_METATYPE(BufferCase)

namespace {

// Captures the values by copy, because the returned function runs only after the data function
// that built it has ended. The fold expressions write from left to right, first everything to the
// stream, then everything to the buffer. The argument type picks the overload and so the width:
// qint16(7) takes two bytes, a plain 7 would take four.
template <typename... T> BufferCase both(T... values)
{
    return [=](QDataStream &stream, _cl_streamBuffer &buffer) {
        ((stream << values), ...);
        ((buffer << values), ...);
    };
}

// Gives a record whose values differ from the initial ones, so a load that wrongly touches or
// skips a field shows up in a comparison.
_cl_operandDataDeger sampleRecord()
{
    _cl_operandDataDeger r;
    // The highest slot a load accepts; 15000 is already refused.
    r.cl_vSlot = 14999;
    r.cl_vName = QStringLiteral("Sıcaklık");
    r.cl_vDataType = QStringLiteral("Real");
    // Above 32767, so the 16 bits written for it would come back as -25536 if they were taken as
    // signed.
    r.cl_vArraySize = 40000;
    // The last character lies outside the basic plane and takes two UTF-16 units, so the byte
    // length in the stream is not twice the number of visible characters.
    r.cl_vDescription = QStringLiteral("Fırın 𝄞");
    r.cl_vAltValue = QString();
    r.cl_vRetentive = true;
    r.cl_vModbusAddress = 42005;
    r.cl_vParamKind = 2;
    return r;
}

// One stored record, written field by field the way each version laid it out.
struct StoredRecord
{
    // The member types fix the width of each value in the stream: slot takes two bytes, typeCode
    // one, storedInt four. Changing a type here changes the layout that the tests feed to the
    // reader.
    qint32 version = 4;
    qint16 slot = 7;
    QString name = QStringLiteral("Motor");
    qint8 typeCode = 2;
    bool isArray = true;
    qint16 arraySize = 12;
    QString description = QStringLiteral("Tanım");
    QString powerOn = QStringLiteral("5");
    qint32 storedInt = 33;
    QString streamText1 = QStringLiteral("s1");
    QString streamText2 = QStringLiteral("s2");
    QString text = QStringLiteral("t");
    bool moduleFlag = true;
    QString altValue = QStringLiteral("alt");
    bool retentive = true;
    qint32 modbus = 40001;
    // Left null, which QDataStream writes as the length ffffffff with no text after it. A filled
    // owner makes a version 4 load drop the Modbus address and the retentive flag.
    QString owner;
    qint32 paramKind = 1;

    // The order of the values is the format, since nothing in the stream names a field. A version
    // the reader does not know is still written as a full record, which lets the tests check that
    // the reader stops after the version number.
    void writeTo(QDataStream &s) const
    {
        s << version << slot << name << typeCode << isArray << arraySize << description << powerOn
          << storedInt << streamText1 << streamText2 << text << moduleFlag << altValue << retentive;
        // Each newer layout only appends: version 1 ends at the retentive flag, version 2 adds the
        // address, version 3 the owner and the parameter kind. Version 4 has the same fields as
        // version 3 and differs in how they are read.
        if (version >= 2)
            s << modbus;
        if (version >= 3)
            s << owner << paramKind;
    }

    // Uses a stream with its default settings, so numbers are big-endian. The result carries no
    // header or padding, so the bytes of two records can be joined to form a stream of two.
    QByteArray bytes() const
    {
        QByteArray data;
        QDataStream s(&data, QIODevice::WriteOnly);
        writeTo(s);
        return data;
    }
};

// Reads from the first byte through a stream of its own, which is gone on return. Tests that check
// the position or read a following record must build their own stream instead.
bool load(_cl_operandDataDeger &record, const QByteArray &bytes, bool importing)
{
    QDataStream s(bytes);
    return record.cl_fLoad(s, importing);
}

} // namespace

// QtTest finds the private slots through the meta-object and runs each one that has a partner
// ending in _data once per row of that partner. A slot and its partner must therefore keep
// matching names, and the column names must match the strings in QFETCH and QTEST.
class TestOperandRecord : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void typeCodes_data();
    void typeCodes();
    void versionFields_data();
    void versionFields();
    void importKeepsSlot_data();
    void importKeepsSlot();
    void loadedFieldsLandInTheirMembers();
    void unknownVersionReadsNothingMore_data();
    void unknownVersionReadsNothingMore();
    void truncatedStreamChangesNothing();
    void slotOutsideTheSlotsIsRefused_data();
    void slotOutsideTheSlotsIsRefused();
    void writerBytes();
    void readInPlaceAsValueByValue_data();
    void readInPlaceAsValueByValue();
    void bufferedValuesAreTheStreamsBytes_data();
    void bufferedValuesAreTheStreamsBytes();
    void onlyStreamsOfTheProjectsSettingsAreBuffered();
    void noModbusFlagWritesMinusOne();
    void roundTripKeepsNullAndEmptyTexts();
    void byteSizes_data();
    void byteSizes();
    void valueToHex_data();
    void valueToHex();
    void hexToValue_data();
    void hexToValue();
};

// Null and empty are asked for explicitly because QString compares them as equal, while the stream
// keeps them apart: an empty text is written as length 00000000, a null one as ffffffff.
void TestOperandRecord::initialValues()
{
    const _cl_operandDataDeger r;
    QCOMPARE(r.cl_vDataType, QStringLiteral("Bit"));
    QCOMPARE(r.cl_vPowerOnValue, QStringLiteral("0"));
    QCOMPARE(r.cl_vLiveValue, QStringLiteral("0"));
    QCOMPARE(r.cl_vStoredInt, 10);
    QCOMPARE(r.cl_vHwOffset, -1);
    QCOMPARE(r.cl_vModbusAddress, -1);
    QVERIFY(!r.cl_vName.isNull() && r.cl_vName.isEmpty());
    QVERIFY(!r.cl_vOwner.isNull() && r.cl_vOwner.isEmpty());
    QVERIFY(r.cl_vAltValue.isNull());
    QVERIFY(r.cl_vExtraText1.isNull());
    QVERIFY(!r.cl_vRetentive && !r.cl_vFixed && !r.cl_vHidden && !r.cl_vIsArray);
}

// Codes 5 and 6 change places between the layouts: up to version 3, 5 means Sbt and 6 means Real,
// and in version 4 it is the other way round. The codes 97 to 99 stand apart from the consecutive
// list.
void TestOperandRecord::typeCodes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("type");
    QTest::newRow("v1 old code 5 is a constant") << 1 << 5 << "Sbt";
    QTest::newRow("v1 old code 6 is real") << 1 << 6 << "Real";
    QTest::newRow("v2 old code 5") << 2 << 5 << "Sbt";
    QTest::newRow("v3 old code 6") << 3 << 6 << "Real";
    QTest::newRow("v3 code 4") << 3 << 4 << "Integer";
    QTest::newRow("v1 code 99") << 1 << 99 << "Sbt";
    QTest::newRow("v1 code 98") << 1 << 98 << "Combo";
    QTest::newRow("v4 code 5 is real") << 4 << 5 << "Real";
    QTest::newRow("v4 code 6 is a constant") << 4 << 6 << "Sbt";
    QTest::newRow("v4 code 0") << 4 << 0 << "Bit";
    QTest::newRow("v4 code 3") << 4 << 3 << "Double word";
    QTest::newRow("v4 code 99") << 4 << 99 << "Sbt";
    QTest::newRow("v4 code 98") << 4 << 98 << "Combo";
    QTest::newRow("v4 code 97") << 4 << 97 << "CheckBox";
    // Word is expected here only because the test sets it before loading; the code itself names no
    // type.
    QTest::newRow("v4 unknown -1 keeps the type") << 4 << -1 << "Word";
    QTest::newRow("v2 unknown -1 keeps the type") << 2 << -1 << "Word";
    QTest::newRow("v4 code past the list keeps the type") << 4 << 42 << "Word";
    QTest::newRow("v1 negative code keeps the type") << 1 << -7 << "Word";
}

void TestOperandRecord::typeCodes()
{
    QFETCH(int, version);
    QFETCH(int, code);
    QFETCH(QString, type);
    StoredRecord stored;
    stored.version = version;
    // The stored code is one signed byte, so the rows must stay between -128 and 127.
    stored.typeCode = qint8(code);
    _cl_operandDataDeger r;
    r.cl_vDataType = QStringLiteral("Word"); // what an unknown code must leave
    // A type code that means nothing does not fail the load; the rest of the record is still
    // taken.
    QVERIFY(load(r, stored.bytes(), false));
    QCOMPARE(r.cl_vDataType, type);
}

// Each row names what should be left of a stored record that holds address 40001, both flags set
// and parameter kind 1. Versions 1 and 2 do not store the kind, so 0 is the value the fresh record
// started with.
void TestOperandRecord::versionFields_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("modbus");
    QTest::addColumn<bool>("retentive");
    QTest::addColumn<bool>("moduleFlag");
    QTest::addColumn<int>("paramKind");
    // A version-1 record has no address: the record keeps its own.
    QTest::newRow("v1 no address") << 1 << "Motor"
                                   << "" << -1 << true << true << 0;
    QTest::newRow("v2 address") << 2 << "Motor"
                                << "" << 40001 << true << true << 0;
    QTest::newRow("v3 local keeps address") << 3 << "Motor"
                                            << "Alt1" << 40001 << true << true << 1;
    QTest::newRow("v4 global") << 4 << "Motor"
                               << "" << 40001 << true << true << 1;
    // Only version 4 ties these fields to the owner: with the same owner, version 3 keeps address
    // 40001 and the retentive flag.
    QTest::newRow("v4 local loses address and retention") << 4 << "Motor"
                                                          << "Alt1" << -1 << false << true << 1;
    // This exact name clears the module flag in version 4, while the address and the retentive
    // flag stay. The next row shows that version 3 gives the name no such meaning.
    QTest::newRow("v4 placeholder loses module flag") << 4 << "nullandhidedvariable"
                                                      << "" << 40001 << true << false << 1;
    QTest::newRow("v3 placeholder keeps module flag") << 3 << "nullandhidedvariable"
                                                      << "" << 40001 << true << true << 1;
}

void TestOperandRecord::versionFields()
{
    QFETCH(int, version);
    QFETCH(QString, name);
    QFETCH(QString, owner);
    StoredRecord stored;
    stored.version = version;
    stored.name = name;
    stored.owner = owner;
    _cl_operandDataDeger r;
    QVERIFY(load(r, stored.bytes(), false));
    QCOMPARE(r.cl_vName, name);
    QCOMPARE(r.cl_vOwner, version >= 3 ? owner : QString(""));
    // QTEST needs the value to have the very type of the column, hence the conversion to int here
    // and below.
    QTEST(int(r.cl_vModbusAddress), "modbus");
    QTEST(r.cl_vRetentive, "retentive");
    QTEST(r.cl_vModuleFlag, "moduleFlag");
    QTEST(int(r.cl_vParamKind), "paramKind");
}

// From version 3 on an import leaves the record's own slot, 321, alone. Versions 1 and 2 take the
// stored slot 7 even when importing.
void TestOperandRecord::importKeepsSlot_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("importing");
    QTest::addColumn<int>("slot");
    QTest::newRow("v4 read") << 4 << false << 7;
    QTest::newRow("v4 import keeps own slot") << 4 << true << 321;
    QTest::newRow("v3 import keeps own slot") << 3 << true << 321;
    QTest::newRow("v2 import still stores") << 2 << true << 7;
    QTest::newRow("v1 import still stores") << 1 << true << 7;
}

void TestOperandRecord::importKeepsSlot()
{
    QFETCH(int, version);
    QFETCH(bool, importing);
    StoredRecord stored;
    stored.version = version;
    _cl_operandDataDeger r;
    r.cl_vSlot = 321;
    QVERIFY(load(r, stored.bytes(), importing));
    QTEST(int(r.cl_vSlot), "slot");
}

// The stored values differ from each other and from the initial ones, so two fields read in the
// wrong order, such as s1 and s2, cannot pass unnoticed.
void TestOperandRecord::loadedFieldsLandInTheirMembers()
{
    StoredRecord stored;
    _cl_operandDataDeger r;
    r.cl_vLiveValue = QStringLiteral("live");
    r.cl_vHwOffset = 17;
    QVERIFY(load(r, stored.bytes(), false));
    QCOMPARE(int(r.cl_vSlot), 7);
    QCOMPARE(r.cl_vName, QStringLiteral("Motor"));
    QCOMPARE(r.cl_vDataType, QStringLiteral("Word"));
    QVERIFY(r.cl_vIsArray);
    QCOMPARE(int(r.cl_vArraySize), 12);
    QCOMPARE(r.cl_vDescription, QStringLiteral("Tanım"));
    QCOMPARE(r.cl_vPowerOnValue, QStringLiteral("5"));
    QCOMPARE(r.cl_vStoredInt, 33);
    QCOMPARE(r.cl_vStreamText1, QStringLiteral("s1"));
    QCOMPARE(r.cl_vStreamText2, QStringLiteral("s2"));
    QCOMPARE(r.cl_vText, QStringLiteral("t"));
    QCOMPARE(r.cl_vAltValue, QStringLiteral("alt"));
    // Fields that are not stored stay as they were.
    QCOMPARE(r.cl_vLiveValue, QStringLiteral("live"));
    QCOMPARE(r.cl_vHwOffset, 17);
}

void TestOperandRecord::unknownVersionReadsNothingMore_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
    QTest::newRow("negative") << -3;
}

void TestOperandRecord::unknownVersionReadsNothingMore()
{
    QFETCH(int, version);
    StoredRecord stored;
    stored.version = version;
    const QByteArray bytes = stored.bytes();
    QDataStream s(bytes);
    _cl_operandDataDeger r;
    r.cl_vName = QStringLiteral("Keep");
    QVERIFY(!r.cl_fLoad(s, false));
    // Just the four bytes of the version have been consumed. Without a known layout the reader
    // cannot tell where the record ends, so the stream is not moved to a following record.
    QCOMPARE(s.device()->pos(), qint64(4));
    QCOMPARE(r.cl_vName, QStringLiteral("Keep"));
    QCOMPARE(int(r.cl_vSlot), 0);
}

// A load that runs out of bytes must leave the record as it was, even for the fields that had
// already arrived complete.
void TestOperandRecord::truncatedStreamChangesNothing()
{
    const QByteArray bytes = StoredRecord().bytes();
    // The cuts fall inside the four-byte version, right after the slot (4 + 2), right after the
    // name (6 + 4 for its length + 10 for the five letters of Motor) and one byte before the end.
    // In the last case nearly everything was read and still nothing may be kept.
    for (int cut : {2, 6, 20, bytes.size() - 1}) {
        _cl_operandDataDeger r;
        r.cl_vName = QStringLiteral("Keep");
        QVERIFY2(!load(r, bytes.left(cut), false), qPrintable(QString::number(cut)));
        QCOMPARE(r.cl_vName, QStringLiteral("Keep"));
        QCOMPARE(r.cl_vDataType, QStringLiteral("Bit"));
        QCOMPARE(int(r.cl_vSlot), 0);
    }
}

// The accepted slots run from 0 to 14999. The rows take both edges, the first value beyond each,
// and the limits of the signed 16-bit field.
void TestOperandRecord::slotOutsideTheSlotsIsRefused_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("-32768") << -32768 << false;
    QTest::newRow("15000") << 15000 << false;
    QTest::newRow("32767") << 32767 << false;
    QTest::newRow("14999") << 14999 << true;
    QTest::newRow("0") << 0 << true;
}

// Refusing a slot differs from running out of bytes: the whole record is consumed first, so a
// caller reading a list can go on with the next one.
void TestOperandRecord::slotOutsideTheSlotsIsRefused()
{
    QFETCH(int, slot);
    QFETCH(bool, accepted);
    StoredRecord bad;
    bad.slot = qint16(slot);
    StoredRecord next;
    next.name = QStringLiteral("Next");
    next.slot = 3;
    QByteArray bytes = bad.bytes() + next.bytes();
    QDataStream s(bytes);
    _cl_operandDataDeger r;
    // No row uses 9, so finding it afterwards proves that the refused slot was not stored.
    r.cl_vSlot = 9;
    QCOMPARE(r.cl_fLoad(s, false), accepted);
    QCOMPARE(int(r.cl_vSlot), accepted ? slot : 9);
    if (!accepted)
        QCOMPARE(r.cl_vName, QStringLiteral(""));
    // The stream stands at the following record either way.
    _cl_operandDataDeger following;
    QVERIFY(following.cl_fLoad(s, false));
    QCOMPARE(following.cl_vName, QStringLiteral("Next"));
    QCOMPARE(int(following.cl_vSlot), 3);
}

// Compares against written-out bytes rather than reading them back. A round trip would still
// succeed if the writer and the reader changed together, although files already stored could then
// no longer be read.
void TestOperandRecord::writerBytes()
{
    _cl_operandDataDeger r;
    r.cl_vSlot = 7;
    r.cl_vName = QStringLiteral("Speed");
    r.cl_vDataType = QStringLiteral("Word");
    r.cl_vDescription = QStringLiteral("Hız");
    r.cl_vRetentive = true;
    r.cl_vModbusAddress = 40010;
    r.cl_vLiveValue = QStringLiteral("123"); // not stored
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    r.cl_fSave(s, false);
    // The pieces are joined without separators, so where they are split has no effect. A text
    // starts with its length in bytes, not letters: Speed has five letters of two bytes each,
    // hence 0000000a. The digits must be lower case, as toHex gives them.
    const char *const fields[] = {
        "00000004",                 // version
        "0007",                     // slot
        "0000000a0053007000650065", // "Speed" ...
        "0064",                     // ... its last letter
        "02",                       // type code of Word
        "00",                       // not an array
        "0000",                     // array size
        "000000060048013100",       // "Hız" ...
        "7a",                       // ... its last letter
        "000000020030",             // power-on "0"
        "0000000a",                 // stored int 10
        "00000000",                 // first streamed text, empty
        "00000000",                 // second streamed text, empty
        "00000000",                 // text, empty
        "00",                       // module flag
        "ffffffff",                 // alternative value, null
        "01",                       // retentive
        "00009c4a",                 // Modbus address 40010
        "00000000",                 // owner, empty
        "00000000",                 // parameter kind
    };
    QByteArray expected;
    for (const char *field : fields)
        expected += field;
    QCOMPARE(data.toHex(), expected);
}

// Leaving out the Modbus address does not shorten the record: -1 is written in its place, so the
// layout stays that of version 4 and the same reader can take it.
void TestOperandRecord::noModbusFlagWritesMinusOne()
{
    _cl_operandDataDeger r;
    r.cl_vModbusAddress = 42005;
    QByteArray withAddress, without;
    QDataStream a(&withAddress, QIODevice::WriteOnly);
    QDataStream b(&without, QIODevice::WriteOnly);
    r.cl_fSave(a, false);
    r.cl_fSave(b, true);
    QCOMPARE(withAddress.size(), without.size());
    // Address field: just before the empty owner text and the parameter kind.
    const int at = withAddress.size() - 12;
    // Twelve bytes from the end are four for the address, four for the length of the empty owner
    // and four for the parameter kind. 42005 is 0xa415.
    QCOMPARE(withAddress.mid(at, 4).toHex(), QByteArray("0000a415"));
    QCOMPARE(without.mid(at, 4).toHex(), QByteArray("ffffffff"));
    QCOMPARE(withAddress.left(at), without.left(at));
    // The -1 goes only to the stream; saving must not alter the record itself.
    QCOMPARE(int(r.cl_vModbusAddress), 42005);
}

void TestOperandRecord::readInPlaceAsValueByValue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("importing");
    StoredRecord newest;
    StoredRecord odd = newest;
    // Combines the cases a text can take: units beyond Latin-1 and a surrogate pair here, then a
    // null and an empty text.
    odd.name = QStringLiteral("Sıcaklık𝄞");
    odd.description = QString();
    odd.altValue = QStringLiteral("");
    odd.isArray = false;
    StoredRecord outside = newest;
    // A negative slot is refused after the whole record is read, so both ways of reading must end
    // at the same position.
    outside.slot = -3;
    StoredRecord local = newest;
    local.owner = QStringLiteral("Dolum");
    StoredRecord older = newest;
    older.version = 3;
    const QByteArray two = newest.bytes() + odd.bytes();
    QTest::newRow("newest layout") << newest.bytes() << false;
    QTest::newRow("newest layout, imported") << newest.bytes() << true;
    QTest::newRow("null, empty and wide texts") << odd.bytes() << false;
    QTest::newRow("a slot below the slots") << outside.bytes() << false;
    QTest::newRow("a local of a sub-program") << local.bytes() << false;
    QTest::newRow("version 3") << older.bytes() << false;
    QTest::newRow("two records") << two << false;
    // Fourteen bytes hold the version, the slot, the name's length and two of its five letters.
    QTest::newRow("cut inside a text") << newest.bytes().left(14) << false;
    // Leaves two of the four bytes of the parameter kind.
    QTest::newRow("cut before the last value") << newest.bytes().chopped(2) << false;
    QByteArray oddLength = newest.bytes();
    // The length occupies bytes 6 to 9 and was 0000000a. Nine bytes cannot be whole UTF-16 units,
    // which QDataStream reports as corrupt data; reading in place has to come to the same status.
    oddLength[9] = 0x09; // the name's byte length made odd
    QTest::newRow("a text of an odd byte length") << oddLength << false;
    QByteArray unknown = newest.bytes();
    // Byte 3 is the lowest of the big-endian version number, so the record now claims version 5.
    unknown[3] = 0x05;
    QTest::newRow("an unknown version") << unknown << false;
}

// A record is read in place from a stream over memory, value by value from
// any other device (here a file): both give the same record, the same answer,
// the same stream state and the same position, for whole records and for
// records the reading refuses.
void TestOperandRecord::readInPlaceAsValueByValue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, importing);
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // Writing left the position at the end of the file, where a read would find nothing.
    QVERIFY(file.seek(0));
    QDataStream inMemory(bytes);
    QDataStream fromFile(&file);
    // The second pass reads the second record where there is one. In the other rows it reads from
    // an exhausted or failed stream, where both ways must agree as well.
    for (int record = 0; record < 2; ++record) {
        // Both records start out equal, so any difference afterwards comes from the load,
        // including one that refuses but has already changed a field.
        _cl_operandDataDeger a = sampleRecord();
        _cl_operandDataDeger b = sampleRecord();
        const bool readA = a.cl_fLoad(inMemory, importing);
        const bool readB = b.cl_fLoad(fromFile, importing);
        QCOMPARE(readA, readB);
        QCOMPARE(inMemory.status(), fromFile.status());
        QCOMPARE(inMemory.device()->pos(), fromFile.device()->pos());
        // Saving both records compares their stored fields in one step. The flag is false so that
        // the addresses are written and compared too.
        QByteArray savedA, savedB;
        QDataStream outA(&savedA, QIODevice::WriteOnly);
        QDataStream outB(&savedB, QIODevice::WriteOnly);
        a.cl_fSave(outA, false);
        b.cl_fSave(outB, false);
        QCOMPARE(savedA.toHex(), savedB.toHex());
        QCOMPARE(a.cl_vDataType, b.cl_vDataType);
        QCOMPARE(a.cl_vName.isNull(), b.cl_vName.isNull());
        QCOMPARE(a.cl_vDescription.isNull(), b.cl_vDescription.isNull());
        QCOMPARE(a.cl_vAltValue.isNull(), b.cl_vAltValue.isNull());
    }
}

void TestOperandRecord::bufferedValuesAreTheStreamsBytes_data()
{
    QTest::addColumn<BufferCase>("write");
    QTest::newRow("truth values") << both(true, false);
    // Signed -1 and unsigned 255 both give the byte ff.
    QTest::newRow("bytes") << both(qint8(-1), quint8(255), qint8(0));
    QTest::newRow("16-bit numbers") << both(qint16(-32768), quint16(65535), qint16(1));
    QTest::newRow("32-bit numbers") << both(std::numeric_limits<qint32>::min(), quint32(0xffffffff),
                                            qint32(40010));
    // Covers values that a detour through text or float would lose: the sign of zero, 1e300, and
    // -4.9e-324, which is the smallest denormal. Not-a-number works here because the test compares
    // bytes; as a value it is not equal even to itself.
    QTest::newRow("doubles") << both(31.2, -0.0, 1e300, -4.9e-324, std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("null and empty texts") << both(QString(), QStringLiteral(""), QString());
    QTest::newRow("texts beyond Latin-1 and the basic plane")
        << both(QStringLiteral("Açıklama"), QString::fromUtf8("\xf0\x9d\x84\x9e rung"));
    // Longer than what the buffer starts with, so it grows in the middle.
    QTest::newRow("a long text") << both(qint16(7), QString(70000, QChar(0x130)), qint16(8));
    // The functions below copy this record, since they run after this function has returned.
    const _cl_operandDataDeger record = sampleRecord();
    // The wrapping in BufferCase is needed: a bare lambda has a type of its own, which would not
    // match the column.
    QTest::newRow("an operand record") << BufferCase([record](QDataStream &s, _cl_streamBuffer &b) {
        record.cl_fSave(s, false);
        record.cl_fSave(b, false);
    });
    QTest::newRow("an operand record without Modbus")
        << BufferCase([record](QDataStream &s, _cl_streamBuffer &b) {
               record.cl_fSave(s, true);
               record.cl_fSave(b, true);
           });
}

// What the buffer collects is byte for byte what the stream writes value by
// value; the stream's encoding is pinned by the record tests around.
void TestOperandRecord::bufferedValuesAreTheStreamsBytes()
{
    QFETCH(BufferCase, write);
    QByteArray viaStream, viaBuffer;
    QDataStream stream(&viaStream, QIODevice::WriteOnly);
    QDataStream target(&viaBuffer, QIODevice::WriteOnly);
    target << qint16(3); // the buffer's bytes go after what the stream holds
    _cl_streamBuffer buffer;
    // The same values go both ways, straight to one stream and into the buffer, which touches its
    // target only in the next step.
    write(stream, buffer);
    buffer.cl_fWriteTo(target);
    // Keeps a case that writes nothing from passing as two equal empty results.
    QVERIFY(viaStream.size() > 0);
    QCOMPARE(viaBuffer.mid(0, 2).toHex(), QByteArray("0003"));
    QCOMPARE(viaBuffer.mid(2).toHex(), viaStream.toHex());
    // Written out, the buffer starts afresh.
    buffer.cl_fWriteTo(target);
    // The second write added nothing: the target still holds one copy of the values and the two
    // bytes of the leading number.
    QCOMPARE(viaBuffer.size(), viaStream.size() + 2);
}

// The buffer produces one fixed encoding, that of a default stream: big-endian, with doubles in
// eight bytes. A stream set up otherwise must be turned down, or the bytes added to it would not
// match its own.
void TestOperandRecord::onlyStreamsOfTheProjectsSettingsAreBuffered()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    QVERIFY(_cl_streamBuffer::cl_fFits(stream));
    stream.setByteOrder(QDataStream::LittleEndian);
    QVERIFY(!_cl_streamBuffer::cl_fFits(stream));
    // Each setting is put back before the next one changes, so every refusal comes from a single
    // difference.
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    QVERIFY(!_cl_streamBuffer::cl_fFits(stream));
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    stream.setVersion(QDataStream::Qt_4_5);
    QVERIFY(!_cl_streamBuffer::cl_fFits(stream));
}

void TestOperandRecord::roundTripKeepsNullAndEmptyTexts()
{
    _cl_operandDataDeger r;
    r.cl_vSlot = 14999;
    r.cl_vName = QStringLiteral("Level");
    r.cl_vDataType = QStringLiteral("Real");
    r.cl_vArraySize = 40000; // above the signed range of its field
    r.cl_vAltValue = QString();
    r.cl_vStreamText1 = QStringLiteral("x");
    r.cl_vParamKind = 2;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    r.cl_fSave(out, false);
    QDataStream in(data);
    _cl_operandDataDeger back;
    // Starts as empty but not null, so the null found after loading must come from the stream and
    // not from the record's initial state.
    back.cl_vAltValue = QStringLiteral("");
    QVERIFY(back.cl_fLoad(in, false));
    // The load has to consume exactly what the save wrote; a leftover byte would shift every
    // record that follows.
    QVERIFY(in.atEnd());
    QCOMPARE(int(back.cl_vSlot), 14999);
    QCOMPARE(back.cl_vDataType, QStringLiteral("Real"));
    QCOMPARE(int(back.cl_vArraySize), 40000);
    QVERIFY(back.cl_vAltValue.isNull());
    QVERIFY(!back.cl_vText.isNull());
    QCOMPARE(back.cl_vStreamText1, QStringLiteral("x"));
    QCOMPARE(back.cl_vParamKind, 2);
}

// Combo and the unlisted name Float have no size in controller memory and give 0, which a caller
// must expect before dividing by or stepping with the result.
void TestOperandRecord::byteSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("size");
    QTest::newRow("Bit") << "Bit" << 1;
    QTest::newRow("Byte") << "Byte" << 1;
    QTest::newRow("Word") << "Word" << 2;
    QTest::newRow("Double word") << "Double word" << 4;
    QTest::newRow("Integer") << "Integer" << 4;
    QTest::newRow("Real") << "Real" << 4;
    QTest::newRow("Combo") << "Combo" << 0;
    QTest::newRow("unknown") << "Float" << 0;
}

void TestOperandRecord::byteSizes()
{
    QFETCH(QString, type);
    _cl_operandDataDeger r;
    r.cl_vDataType = type;
    QTEST(cl_fOperandByteSize(&r), "size");
    // A null record is allowed and counts as having no bytes.
    QCOMPARE(cl_fOperandByteSize(nullptr), 0);
}

// Memory bytes are written lowest first: 258 is 0x0102 and becomes 0201. Real uses the 32-bit
// float pattern, so 1 is 0x3f800000 and becomes 0000803f.
void TestOperandRecord::valueToHex_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("Word 258") << "Word"
                              << "258"
                              << "0201";
    QTest::newRow("Real 1") << "Real"
                            << "1"
                            << "0000803f";
    QTest::newRow("Real -2.5") << "Real"
                               << "-2.5"
                               << "000020c0";
    QTest::newRow("Bit 1") << "Bit"
                           << "1"
                           << "01";
    QTest::newRow("Byte 255") << "Byte"
                              << "255"
                              << "ff";
    QTest::newRow("Double word 305419896") << "Double word"
                                           << "305419896"
                                           << "78563412";
    // Lies above 2147483647, so the text must be read as unsigned. The value is 0xee6b2800.
    QTest::newRow("Double word 4000000000") << "Double word"
                                            << "4000000000"
                                            << "00286bee";
    QTest::newRow("Integer -1") << "Integer"
                                << "-1"
                                << "ffffffff";
    // Text that is no number becomes zero at the full width of the type, not an empty result.
    QTest::newRow("Word not a number") << "Word"
                                       << "abc"
                                       << "0000";
    QTest::newRow("Combo") << "Combo"
                           << "3"
                           << "";
    QTest::newRow("CheckBox") << "CheckBox"
                              << "1"
                              << "";
    QTest::newRow("Sbt") << "Sbt"
                         << "5"
                         << "";
}

// The value to convert comes from cl_vWriteValue, whereas the opposite conversion puts its result
// in cl_vLiveValue.
void TestOperandRecord::valueToHex()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    _cl_operandDataDeger r;
    r.cl_vDataType = type;
    r.cl_vWriteValue = value;
    QTEST(cl_fValueToHexBytes(&r), "hex");
}

void TestOperandRecord::hexToValue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("value");
    QTest::newRow("Double word ffffffff") << "Double word"
                                          << "ffffffff"
                                          << "4294967295";
    // The same bytes as in the row above; only the type decides that they are signed.
    QTest::newRow("Integer ffffffff") << "Integer"
                                      << "ffffffff"
                                      << "-1";
    QTest::newRow("Bit 01") << "Bit"
                            << "01"
                            << "1";
    QTest::newRow("Byte ff") << "Byte"
                             << "ff"
                             << "255";
    QTest::newRow("Word 0201") << "Word"
                               << "0201"
                               << "258";
    QTest::newRow("Word ffff") << "Word"
                               << "ffff"
                               << "65535";
    QTest::newRow("Real 0000803f") << "Real"
                                   << "0000803f"
                                   << "1";
    // As many significant digits as tell the float from its neighbours, six
    // at least.
    QTest::newRow("Real third") << "Real"
                                << "abaaaa3e"
                                << "0.33333334";
    // Six digits would round this value, so seven are used, and with seven it still fits without
    // an exponent.
    QTest::newRow("Real 1234567") << "Real"
                                  << "38b49649"
                                  << "1234567";
    // One digit identifies this value, so the minimum of six applies. It has seven places before
    // the point, more than six digits can show, and so it appears with an exponent, unlike 1234567
    // above.
    QTest::newRow("Real 5000000") << "Real"
                                  << "8096984a"
                                  << "5e+06";
    QTest::newRow("Real 0.1") << "Real"
                              << "cdcccc3d"
                              << "0.1";
    QTest::newRow("Real infinity") << "Real"
                                   << "0000807f"
                                   << "inf";
    // The pattern is 0xffc00001, with the sign bit set, yet the text carries no sign.
    QTest::newRow("Real not a number") << "Real"
                                       << "0100c0ff"
                                       << "nan";
    // Double word takes the first four bytes and leaves the fifth, ff, out.
    QTest::newRow("extra digits ignored") << "Double word"
                                          << "01000000ff"
                                          << "1";
    // Bytes that did not arrive count as zero at the high end, so 02 alone reads as 2.
    QTest::newRow("short reply") << "Double word"
                                 << "02"
                                 << "2";
    QTest::newRow("Combo unchanged") << "Combo"
                                     << "01"
                                     << "old";
    QTest::newRow("Sbt unchanged") << "Sbt"
                                   << "01"
                                   << "old";
}

void TestOperandRecord::hexToValue()
{
    QFETCH(QString, type);
    QFETCH(QString, hex);
    _cl_operandDataDeger r;
    r.cl_vDataType = type;
    // Types without a memory form must leave this text standing, which an initial "0" would show
    // less clearly.
    r.cl_vLiveValue = QStringLiteral("old");
    cl_fHexBytesToValue(&r, hex);
    QTEST(r.cl_vLiveValue, "value");
}

// The include below brings in the meta-object code that moc generates for a Q_OBJECT class defined
// in a .cpp file. It has to come after the class definition.
LUMERA_TEST_MAIN_CORE(TestOperandRecord)
#include "tst_operandrecord.moc"
