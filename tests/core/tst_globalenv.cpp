// Data types, model table, identifier rule and the small helpers of the
// global environment; the shipped-data installer.
#include "core/bannerkind.h"
#include "core/globalenv.h"
#include "core/numbertext.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/shippeddata.h"
#include "platform/systemreason.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace lumera;

// Checks the global environment's tables and helpers, the rules for identifiers and numbers, and
// the installer that lays shipped files into a data folder. A slot ending in _data fills a table,
// and Qt Test runs the slot of the same name without the suffix once per row; QFETCH picks columns
// by name and type, so both must change together. The environment tests share one object,
// cl_oGlobalEnv, and compare with its state at that moment, not with a fresh start. The installer
// tests build temporary folders, run an install, check the outcome and the files on disk, and then
// install again.
class TestGlobalEnv : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void dataTypeDescriptors();
    void dataTypeCodes_data();
    void dataTypeCodes();
    void registerCountsAndPrefixes_data();
    void registerCountsAndPrefixes();
    void dataTypeOfOperand();
    void rangesFollowTheirRows();
    void modelTable();
    void identifierValidation_data();
    void identifierValidation();
    void identifierValidationSurvivesLongInput();
    void reservedWordsByUse_data();
    void reservedWordsByUse();
    void numbersAreReadAsDecimal_data();
    void numbersAreReadAsDecimal();
    void everyDoorReadsANumberAlike_data();
    void everyDoorReadsANumberAlike();
    void controlCharNames();
    void countersAndIds();
    void randomNamesAndUuids();
    void parseInt_data();
    void parseInt();
    void deleteMatchingFiles();
    void shippedDataCopiesOnlyMissingFiles();
    void shippedCataloguesReplaceEarlierCopies();
    void shippedFileBecomesTheProgramsOwn_data();
    void shippedFileBecomesTheProgramsOwn();
    void shippedFileThatCannotBeReplacedStays_data();
    void shippedFileThatCannotBeReplacedStays();
};

void TestGlobalEnv::dataTypeDescriptors()
{
    // The order is pinned here because the lookups by index below depend on it: 2 must be Word and
    // 5 must be Real. A type inserted in the middle would also shift the codes expected in
    // dataTypeCodes_data.
    QCOMPARE(cl_oGlobalEnv->cl_fDataTypeNames(),
             QStringList({"Bit", "Byte", "Word", "Double word", "Integer", "Real", "Sbt"}));
    const auto *word = cl_oGlobalEnv->cl_vDataTypes.at(2);
    QCOMPARE(word->cl_vCType, QStringLiteral("unsigned short"));
    QCOMPARE(word->cl_vSize, 2);
    QCOMPARE(word->cl_vModbusBase, 40001);
    QCOMPARE(word->cl_vCfType, QStringLiteral("cf_U16"));
    const auto *real = cl_oGlobalEnv->cl_vDataTypes.at(5);
    QCOMPARE(real->cl_vVarPrefix, QStringLiteral("var_float"));
    QCOMPARE(real->cl_vModbusArea, 3);
    QCOMPARE(real->cl_vPrintFormat, QStringLiteral("%f"));
    QCOMPARE(cl_oGlobalEnv->cl_vNumberFormats, QStringList({"Decimal", "Hex", "Binary"}));
    // The closing slash is part of the check, so a path without it fails.
    QVERIFY(cl_oGlobalEnv->cl_vAppDataPath.endsWith("/kybdata_hmi/"));
}

// For the ordinary types the code is the position in the type list: "Double word" is the fourth
// name and has code 3. Sbt breaks this, sitting at index 6 but answering 99. Combo and CheckBox
// have codes although the type list does not hold them, so having a code does not mean having a
// descriptor.
void TestGlobalEnv::dataTypeCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("Bit") << "Bit" << 0;
    QTest::newRow("Double word") << "Double word" << 3;
    QTest::newRow("Real") << "Real" << 5;
    QTest::newRow("Sbt is 99, not its index") << "Sbt" << 99;
    QTest::newRow("Combo") << "Combo" << 98;
    QTest::newRow("CheckBox") << "CheckBox" << 97;
    QTest::newRow("case matters") << "bit" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestGlobalEnv::dataTypeCodes()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    // ignoreMessage has to be set before the call that prints. Qt Test fails the row if the
    // message never comes, so this also proves that an unknown name is reported, with exactly this
    // text.
    if (code == -1)
        QTest::ignoreMessage(QtDebugMsg, "iç hata tip bulunamadı? 987654");
    QCOMPARE(cl_oGlobalEnv->cl_fDataTypeCode(name), code);
}

// Sizes are turned into 16-bit registers: a Word of 2 bytes takes one, Sbt of 4 bytes takes two,
// and Bit and Byte still take a whole one. Combo has a type code but no descriptor, so it stands
// for the unknown name and gets 0 and empty texts.
void TestGlobalEnv::registerCountsAndPrefixes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("registers");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("cfType");
    QTest::newRow("Bit") << "Bit" << 1 << "var_bit"
                         << "cf_U8";
    QTest::newRow("Byte") << "Byte" << 1 << "var_Byte"
                          << "cf_U8";
    QTest::newRow("Word") << "Word" << 1 << "var_Word"
                          << "cf_U16";
    QTest::newRow("Integer") << "Integer" << 2 << "var_Int"
                             << "cf_I32";
    QTest::newRow("Real") << "Real" << 2 << "var_float"
                          << "cf_F32";
    // The text "!!?" is what the table holds for Sbt and not the answer to an unknown name. The
    // test tells the two apart by emptiness, and expects the debug message only when the type text
    // is empty.
    QTest::newRow("Sbt has size 4") << "Sbt" << 2 << ""
                                    << "!!?";
    QTest::newRow("unknown") << "Combo" << 0 << ""
                             << "";
}

void TestGlobalEnv::registerCountsAndPrefixes()
{
    QFETCH(QString, name);
    QFETCH(int, registers);
    QFETCH(QString, prefix);
    QFETCH(QString, cfType);
    QCOMPARE(cl_oGlobalEnv->cl_fRegisterCountOf(name), registers);
    QCOMPARE(cl_oGlobalEnv->cl_fVarPrefixOf(name), prefix);
    // The message is announced after the two lookups above, so it has to come from cl_fCfTypeOf
    // itself; one printed by the register or prefix lookup would not satisfy it.
    if (cfType.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "İç hata değişken tipi bulunamadı!");
    QCOMPARE(cl_oGlobalEnv->cl_fCfTypeOf(name), cfType);
}

void TestGlobalEnv::dataTypeOfOperand()
{
    _cl_operandDataDeger operand;
    operand.cl_vDataType = QStringLiteral("Word");
    // QCOMPARE compares pointers here: the lookup must hand out the table's own entry and not an
    // equal copy of it.
    QCOMPARE(cl_oGlobalEnv->cl_fDataTypeOfOperand(&operand), cl_oGlobalEnv->cl_vDataTypes.at(2));
    QCOMPARE(cl_oGlobalEnv->cl_fVarPrefixOfOperand(&operand), QStringLiteral("var_Word"));
    // CheckBox has the type code 97 but no descriptor, so the descriptor is null and the prefix is
    // an empty string. A null operand gives a null descriptor as well, so callers have to test the
    // result before using it.
    operand.cl_vDataType = QStringLiteral("CheckBox");
    QCOMPARE(cl_oGlobalEnv->cl_fDataTypeOfOperand(&operand), nullptr);
    QCOMPARE(cl_oGlobalEnv->cl_fVarPrefixOfOperand(&operand), QString());
    QCOMPARE(cl_oGlobalEnv->cl_fDataTypeOfOperand(nullptr), nullptr);
}

void TestGlobalEnv::rangesFollowTheirRows()
{
    const auto ranges = cl_oGlobalEnv->cl_fDataTypeRangeMap();
    QCOMPARE(ranges.size(), 7);
    const _cl_dataTypeRange dword = ranges.value("Double word");
    // The range id is a numbering of its own: Double word has range id 6 but type code 3. One must
    // not be used in place of the other.
    QCOMPARE(dword.cl_vRangeId, 6);
    QCOMPARE(dword.cl_vMax, 2147483647);
    QCOMPARE(dword.cl_vConstRegex, QStringLiteral("#[01]{1,32}|0[xX][0-9a-fA-F]|(-)?\\d+"));
    const _cl_dataTypeRange integer = ranges.value("Integer");
    QCOMPARE(integer.cl_vMin, std::numeric_limits<qint32>::min());
    QCOMPARE(integer.cl_vModbusLow, 40001);
    QCOMPARE(integer.cl_vModbusHigh, 41000);
    const _cl_dataTypeRange bit = ranges.value("Bit");
    QCOMPARE(bit.cl_vModbusHigh, 200);
    QCOMPARE(bit.cl_vValueNames.value("1"), QStringLiteral("On"));
    // The empty text is a key of its own among the value names. contains() is needed because
    // value() would return an empty string for an absent key too and so prove nothing.
    QVERIFY(bit.cl_vValueNames.contains(QString()));
    QCOMPARE(ranges.value("Word").cl_vConstRegex, QStringLiteral("#[01]{1,16}|0[xX][0-3]|(-)?\\d+"));
    QCOMPARE(ranges.value("Byte").cl_vMax, 255);
    QCOMPARE(ranges.value("Sbt").cl_vConstRegex, QString());
}

void TestGlobalEnv::modelTable()
{
    QCOMPARE(cl_oGlobalEnv->cl_vPlcModels.size(), 17);
    // An unknown model id gives a model by value, with id 0 and an empty name. There is no null to
    // test for, so a caller recognises a failed lookup by these two fields.
    const _cl_plcModel unknown = cl_oGlobalEnv->cl_fPlcModel(99);
    QCOMPARE(unknown.cl_vModelId, 0);
    QVERIFY(unknown.cl_vModelName.isEmpty());

    const _cl_plcModel small = cl_oGlobalEnv->cl_fPlcModel(27);
    QCOMPARE(small.cl_vModelName, QStringLiteral("RZV-196T"));
    QVERIFY(!small.cl_vCardFlag);
    // The family does not follow the order of the ids: 41 belongs to family 5 and 40 to family 6.
    // It has to be looked up, not worked out from the id.
    QCOMPARE(cl_oGlobalEnv->cl_fPlcModel(41).cl_vFirmwareFamily, 5);
    QCOMPARE(cl_oGlobalEnv->cl_fPlcModel(40).cl_vFirmwareFamily, 6);

    const _cl_plcModel ruled = cl_oGlobalEnv->cl_fPlcModel(37);
    QCOMPARE(ruled.cl_vModelName, QStringLiteral("RLQ-2118R"));
    QVERIFY(ruled.cl_vBootloaderRules.isEmpty());
    // The same pair is held from three sides: the update rule under 103 asks for firmware 411,
    // firmware 411 asks for bootloader 103, and bootloader 103 asks for firmware 411. A change to
    // one number has to be made in all three tables.
    QCOMPARE(ruled.cl_vUpdateRules.value(103).cl_vMinFirmware, 411);
    QCOMPARE(ruled.cl_vUpdateRules.value(103).cl_vMinBootloader, 1);
    QCOMPARE(ruled.cl_vMinBootloaderByFirmware.value(411).cl_vMinBootloader, 103);
    QCOMPARE(ruled.cl_vMinFirmwareByBootloader.value(103).cl_vMinFirmware, 411);

    // The defaults matter because value() on a key without a rule returns a rule built like this
    // one. A missing rule therefore reads as "version 1 is enough" for both the bootloader and the
    // firmware.
    const _cl_versionRule defaults;
    QCOMPARE(defaults.cl_vReserved, 0);
    QCOMPARE(defaults.cl_vMinBootloader, 1);
    QCOMPARE(defaults.cl_vMinFirmware, 1);
}

// An empty result means the name is accepted, otherwise the result is the message for the user.
// The rows also fix which message wins: "5" is reported as a single character even where numbers
// are allowed, so the length is judged ahead of the numeric rule.
void TestGlobalEnv::identifierValidation_data()
{
    const QString characterError = QStringLiteral("Değişken adı karakter hatası!");
    const QString oneCharacter = QStringLiteral("Değişken boyu bir karakter olamaz!");
    const QString numeric = QStringLiteral("Değişken numerik olamaz!");

    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("numbersRefused");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain name") << "Motor_1" << true << "";
    QTest::newRow("underscore start") << "_tmp" << true << "";
    QTest::newRow("one letter") << "x" << true << oneCharacter;
    QTest::newRow("one digit") << "5" << false << oneCharacter;
    QTest::newRow("digit first") << "1abc" << true << characterError;
    QTest::newRow("keyword int") << "int" << true << characterError;
    QTest::newRow("keyword rct2") << "rct2" << true << characterError;
    QTest::newRow("keyword Far") << "Far" << true << characterError;
    // A keyword is refused as a whole word, so "integer" passes though it begins with "int". The
    // index in brackets follows the same rule: "Arr[idx]" passes and "Arr[int]" does not.
    QTest::newRow("keyword as prefix") << "integer" << true << "";
    QTest::newRow("space inside") << "a b" << true << characterError;
    QTest::newRow("empty") << "" << true << characterError;
    QTest::newRow("number index") << "Arr[3]" << true << "";
    QTest::newRow("name index") << "Arr[idx]" << true << "";
    QTest::newRow("keyword index") << "Arr[int]" << true << characterError;
    QTest::newRow("two indices") << "Arr[1][2]" << true << characterError;
    QTest::newRow("unclosed index") << "Arr[1" << true << characterError;
    // The flag that refuses numbers does not touch every constant. With it set, "0x1F", "#1010"
    // and "-12.5" still pass, while the whole decimals "42" and "-42" get the numeric message.
    // Text that is not a well-formed constant, such as "12a", gets the character message instead.
    QTest::newRow("hex constant") << "0x1F" << true << "";
    QTest::newRow("hex nine digits") << "0x123456789" << true << characterError;
    QTest::newRow("binary constant") << "#1010" << true << "";
    QTest::newRow("signed real") << "-12.5" << true << "";
    QTest::newRow("number allowed") << "42" << false << "";
    QTest::newRow("number refused") << "42" << true << numeric;
    QTest::newRow("negative refused") << "-42" << true << numeric;
    QTest::newRow("letters after number") << "12a" << true << characterError;
    QTest::newRow("non-ASCII letter") << "Sıcaklık" << true << characterError;
    // Both halves would be valid names alone. A pattern whose anchors matched at each line would
    // accept this text, so the row holds the check to the whole string.
    QTest::newRow("line feed") << "ab\ncd" << true << characterError;
}

void TestGlobalEnv::reservedWordsByUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("identifier"); // refused by the environment's identifier check
    QTest::addColumn<bool>("operand");    // refused by the operand grammar
    QTest::addColumn<bool>("cName");      // refused as a C name of generated code
    QTest::newRow("C keyword") << "while" << true << true << true;
    QTest::newRow("C keyword as index") << "Arr[char32_t]" << true << true << true;
    QTest::newRow("truth constant") << "TRUE" << true << false << false;
    QTest::newRow("clock register") << "rct3" << true << false << false;
    QTest::newRow("pointer qualifier") << "far" << true << false << false;
    QTest::newRow("plain name") << "Motor" << false << false << false;
    QTest::newRow("keyword inside a name") << "whiles" << false << false << false;
}

// One list of C keywords with named additions per use: every use refuses the
// keywords, and only the uses that reserve the additions refuse those.
void TestGlobalEnv::reservedWordsByUse()
{
    QFETCH(QString, name);
    QFETCH(bool, identifier);
    QFETCH(bool, operand);
    QFETCH(bool, cName);
    // The three checks speak differently: the environment returns a message, empty when the name
    // is fine, while the two patterns refuse by not matching. The negations bring all of them to
    // "refused", which is what the columns hold. For "far" this gives true, false, false.
    QCOMPARE(!_cl_globalEnv::cl_fValidateIdentifier(name, true).isEmpty(), identifier);
    QCOMPARE(!cl_fOperandPattern().match(name).hasMatch(), operand);
    QCOMPARE(!QRegularExpression(cl_fVariableRegex()).match(name).hasMatch(), cName);
    // The keywords exist as a joined constant and as a list. Comparing the joined texts keeps them
    // from drifting apart, and since it compares strings, the order counts as well as the words.
    QCOMPARE(cl_vCKeywordList, cl_fCKeywords().join(QLatin1Char('|')));
}

void TestGlobalEnv::numbersAreReadAsDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("leading zero") << "010"
                                  << "10";
    QTest::newRow("negative") << "-010"
                              << "-10";
    QTest::newRow("plus sign") << "+007"
                               << "+7";
    // C takes a leading zero as the mark of an octal number: "010" would mean 8, and "08" would
    // not compile at all. Both have to come out as the decimal number the user meant.
    QTest::newRow("a digit no octal number has") << "08"
                                                 << "8";
    QTest::newRow("zeros") << "000"
                           << "0";
    // Stripping stops at the last digit and leaves the sign alone, so "-00" becomes "-0" and not
    // "-" or "0".
    QTest::newRow("negative zeros") << "-00"
                                    << "-0";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("negative zero") << "-0"
                                   << "-0";
    QTest::newRow("a plain number") << "100"
                                    << "100";
    // C reads these as the user does.
    QTest::newRow("a point") << "00.5"
                             << "00.5";
    QTest::newRow("an exponent") << "0e1"
                                 << "0e1";
    QTest::newRow("hexadecimal") << "0x10"
                                 << "0x10";
    QTest::newRow("binary of the grammar") << "#0101"
                                           << "#0101";
    QTest::newRow("a name") << "x010"
                            << "x010";
    // A leading blank means the text is not taken for a whole number, and it comes back unchanged,
    // zeros included. A caller has to trim first; _cl_numberText, tested further down, accepts
    // blanks around the number itself.
    QTest::newRow("blanks are the caller's") << " 010"
                                             << " 010";
}

// One reading of a number's text for every place: a whole number loses its
// leading zeros (C would read "010" as octal), every other form stays.
void TestGlobalEnv::numbersAreReadAsDecimal()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QCOMPARE(cl_fDecimalText(text), decimal);
    // The two functions must agree: a leading zero is reported exactly when the decimal text
    // differs from the input. So "0" and "0x10" have none, although both begin with a zero, while
    // "-010" has one.
    QCOMPARE(cl_fHasLeadingZero(text), decimal != text);
}

// The one reading of a number a person wrote: what it takes and the number
// it names, and what it refuses with the reason, its example made from the
// text typed.
void TestGlobalEnv::everyDoorReadsANumberAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // the number kept; empty when refused
    QTest::addColumn<QString>("reason"); // empty when taken

    QTest::newRow("whole") << "12"
                           << "12"
                           << "";
    QTest::newRow("negative") << "-12"
                              << "-12"
                              << "";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "";
    QTest::newRow("negative zero") << "-0"
                                   << "-0"
                                   << "";
    QTest::newRow("blanks around") << " 7 "
                                   << "7"
                                   << "";
    QTest::newRow("fraction") << "2.5"
                              << "2.5"
                              << "";
    QTest::newRow("point first") << ".5"
                                 << ".5"
                                 << "";
    QTest::newRow("fraction with leading zeros") << "00.5"
                                                 << "00.5"
                                                 << "";
    QTest::newRow("exponent") << "1e3"
                              << "1e3"
                              << "";
    // Leading zeros are harmless in a number with an exponent or a point, because C reads those as
    // decimal: "010e1" is 100. This is why it is taken as typed, while the whole number "010"
    // further down is refused.
    QTest::newRow("exponent after leading zeros") << "010e1"
                                                  << "010e1"
                                                  << "";
    // Hexadecimal is the form whose stored text differs from the digits typed: "0x10" is kept as
    // "16". Up to eight digits are read as unsigned, so "0xFFFFFFFF" is kept as 4294967295, which
    // does not fit a signed 32-bit integer.
    QTest::newRow("hexadecimal") << "0x10"
                                 << "16"
                                 << "";
    QTest::newRow("hexadecimal in capitals") << "0XFF"
                                             << "255"
                                             << "";
    QTest::newRow("eight hexadecimal digits") << "0xFFFFFFFF"
                                              << "4294967295"
                                              << "";
    QTest::newRow("leading zeros") << "010"
                                   << ""
                                   << "sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10";
    QTest::newRow("leading zeros, not octal either")
        << "007"
        << ""
        << "sayıyı baştaki sıfırlar olmadan yazınız: 007 değil 7";
    // The correction in the message keeps the sign and drops the zeros: "-08" is answered with
    // "-8". Where nothing but zeros was typed, one of them stays, so "00" is answered with "0".
    QTest::newRow("signed leading zeros") << "-08"
                                          << ""
                                          << "sayıyı baştaki sıfırlar olmadan yazınız: -08 değil -8";
    QTest::newRow("signed leading zeros, octal digits")
        << "-010"
        << ""
        << "sayıyı baştaki sıfırlar olmadan yazınız: -010 değil -10";
    QTest::newRow("zeros alone") << "00"
                                 << ""
                                 << "sayıyı baştaki sıfırlar olmadan yazınız: 00 değil 0";
    QTest::newRow("bad hexadecimal digit")
        << "0x1G"
        << ""
        << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
    QTest::newRow("hexadecimal without digits")
        << "0x"
        << ""
        << "0x onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
    QTest::newRow("nine hexadecimal digits") << "0x123456789"
                                             << ""
                                             << "0x123456789 onaltılık bir sayı değil: 0x ardından 1-8 rakam "
                                                "(0-9, A-F) yazınız";
    // A sign in front of 0x is refused with the same reason as a bad digit, unlike binary below,
    // whose message carries the sign over into its example.
    QTest::newRow("signed hexadecimal")
        << "-0x10"
        << ""
        << "-0x10 onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
    // The example is the user's own text with a 3 added, so it keeps the letter and the sign as
    // typed: "1e" becomes "1e3" and "2.5E-" becomes "2.5E-3".
    QTest::newRow("exponent without digits") << "1e"
                                             << ""
                                             << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
    QTest::newRow("signed exponent without digits") << "2.5E-"
                                                    << ""
                                                    << "sayının üssü eksik: 2.5E- değil 2.5E-3 gibi yazınız";
    // Binary is refused here although the identifier check accepts "#1010". The message does the
    // conversion for the user: "#101" is 4 + 1, so it offers 5, and -5 for "-#101".
    QTest::newRow("binary") << "#101"
                            << ""
                            << "ikili sayı yazılamaz, sayıyı ondalık yazınız: #101 değil 5";
    QTest::newRow("negative binary") << "-#101"
                                     << ""
                                     << "ikili sayı yazılamaz, sayıyı ondalık yazınız: -#101 değil -5";
    QTest::newRow("letters") << "abc"
                             << ""
                             << "Girilen değer numerik değil!";
    QTest::newRow("what a float reader takes") << "inf"
                                               << ""
                                               << "Girilen değer numerik değil!";
    QTest::newRow("nothing") << ""
                             << ""
                             << "Girilen değer numerik değil!";
    QTest::newRow("a comma") << "1,5"
                             << ""
                             << "Girilen değer numerik değil!";
}

void TestGlobalEnv::everyDoorReadsANumberAlike()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    // One verdict is asked for in three ways: an empty refusal, cl_fIsNumber and the success of
    // cl_fValue have to agree on each row. If one of them changed alone, a text could be accepted
    // in one place and refused in another.
    QCOMPARE(_cl_numberText::cl_fRefusal(text), reason);
    QCOMPARE(_cl_numberText::cl_fIsNumber(text), reason.isEmpty());
    // The stored text is asked for only when the number was accepted. What cl_fStoredText returns
    // for a refused text is not fixed by this test, so callers should check for a refusal first.
    if (reason.isEmpty())
        QCOMPARE(_cl_numberText::cl_fStoredText(text), stored);
    double value = 0;
    QCOMPARE(_cl_numberText::cl_fValue(text, &value), reason.isEmpty());
    if (reason.isEmpty())
        QCOMPARE(value, stored.toDouble());
}

void TestGlobalEnv::identifierValidation()
{
    QFETCH(QString, name);
    QFETCH(bool, numbersRefused);
    QFETCH(QString, result);
    QCOMPARE(_cl_globalEnv::cl_fValidateIdentifier(name, numbersRefused), result);
}

void TestGlobalEnv::identifierValidationSurvivesLongInput()
{
    // There is no upper limit on a name's length. A regular expression that reaches its matching
    // limit reports no match, which would turn this valid name into a character error, so the
    // check has to cope with 100000 characters. The run of open brackets asks the same of a text
    // that must be refused.
    QCOMPARE(_cl_globalEnv::cl_fValidateIdentifier(QString(100000, QLatin1Char('a')), true), QString());
    QCOMPARE(_cl_globalEnv::cl_fValidateIdentifier(QString(100000, QLatin1Char('[')), true),
             QStringLiteral("Değişken adı karakter hatası!"));
}

void TestGlobalEnv::controlCharNames()
{
    // The position in the list is the character's code, so the list covers ASCII from 0 to 127
    // without gaps.
    const QStringList names = _cl_globalEnv::cl_fControlCharNames();
    QCOMPARE(names.size(), 128);
    QCOMPARE(names.at(0), QStringLiteral("NUL"));
    QCOMPARE(names.at(13), QStringLiteral("CR"));
    QCOMPARE(names.at(31), QStringLiteral("US"));
    QCOMPARE(names.at(32), QStringLiteral("SP"));
    // The double quote, code 34, is shown as the curly quote U+201C, and the space before it as
    // "SP". The names are for display, so a code has to be found by its position and not by
    // comparing the name with the character.
    QCOMPARE(names.at(34), QString(QChar(0x201C)));
    QCOMPARE(names.at(65), QStringLiteral("A"));
    QCOMPARE(names.at(126), QStringLiteral("~"));
    QCOMPARE(names.at(127), QStringLiteral("DEL"));
}

void TestGlobalEnv::countersAndIds()
{
    // The counter is shared with whatever ran before, so the test starts from its present value.
    // The counter is raised first and then returned: from 7, the call gives 8 and leaves 8 behind.
    const int before = cl_oGlobalEnv->cl_vIdCounter;
    QCOMPARE(cl_oGlobalEnv->cl_fNextId(), before + 1);
    QCOMPARE(cl_oGlobalEnv->cl_vIdCounter, before + 1);
}

void TestGlobalEnv::randomNamesAndUuids()
{
    // There are 26 to the power of 32 such names, so a repeat among twenty means that the
    // generator is repeating itself and not that chance struck.
    const QRegularExpression capitals("^[A-Z]{32}$");
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString name = cl_oGlobalEnv->cl_fRandomName();
        QVERIFY2(capitals.match(name).hasMatch(), qPrintable(name));
        seen.insert(name);
    }
    QCOMPARE(seen.size(), 20);

    QVERIFY(QRegularExpression("^[0-9a-f]{8}$").match(_cl_globalEnv::cl_fUuidText(8)).hasMatch());
    // A UUID has 128 bits, which is 32 hexadecimal digits without the dashes. A longer request is
    // cut to 32 and not padded, so a caller cannot count on getting the length it asked for.
    QCOMPARE(_cl_globalEnv::cl_fUuidText(100).size(), 32);
    QVERIFY(_cl_globalEnv::cl_fUuidText(0).isEmpty());
    QVERIFY(_cl_globalEnv::cl_fUuidText(8) != _cl_globalEnv::cl_fUuidText(8));
}

void TestGlobalEnv::parseInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("zeroAllowed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "123" << false << true << 123;
    QTest::newRow("negative") << "-7" << false << true << -7;
    // A refused zero is treated like unreadable text: the call returns false and the value stays
    // at the 55 the test put there.
    QTest::newRow("zero refused") << "0" << false << false << 55;
    QTest::newRow("zero allowed") << "0" << true << true << 0;
    QTest::newRow("hex is not decimal") << "0x10" << true << false << 55;
    QTest::newRow("empty") << "" << true << false << 55;
    // The number is beyond 2147483647, the largest int. It has to be refused, not wrapped round or
    // cut to the limit.
    QTest::newRow("overflow") << "99999999999" << true << false << 55;
}

void TestGlobalEnv::parseInt()
{
    QFETCH(QString, text);
    QFETCH(bool, zeroAllowed);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // The 55 is a marker that no row parses to. Finding it again after a refusal shows that the
    // output was left untouched, so a caller may set a default first and ignore a failure.
    int out = 55;
    QCOMPARE(cl_fParseInt(text, out, zeroAllowed), ok);
    QCOMPARE(out, value);
}

void TestGlobalEnv::deleteMatchingFiles()
{
    QTemporaryDir dir;
    // The file without an extension is there for a reason: Qt's wildcard "*.*" needs a dot in the
    // name and would leave such a file behind. Each file is closed at the end of its loop pass,
    // before the deletion runs.
    for (const char *name : {"a.txt", "b.bin", "noext"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QFile kept(dir.filePath("sub/keep.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();

    // Files directly in the folder are removed, but the call does not go down into subfolders:
    // "sub/keep.txt" has to survive, and its folder with it.
    _cl_globalEnv::cl_fDeleteMatchingFiles(dir.path());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QVERIFY(QFile::exists(dir.filePath("sub/keep.txt")));
}

void TestGlobalEnv::shippedDataCopiesOnlyMissingFiles()
{
    QTemporaryDir shipped, user;
    QVERIFY(QDir(shipped.path()).mkpath("languages"));
    // This helper does not create folders, hence the mkpath above. A failing QVERIFY inside it
    // returns from the lambda alone; the test is marked as failed but goes on.
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(shipped.filePath("devices.dat"), "shipped");
    write(shipped.filePath("languages/en.qm"), "english");
    write(user.filePath("devices.dat"), "user's own");

    // The count is of files actually copied. "devices.dat" already exists, so it is left alone
    // though its content differs, and "languages/en.qm" is the one copy, its folder being made on
    // the way.
    QCOMPARE(ShippedData::cl_fInstallMissing(shipped.path(), user.path()), 1);
    QFile own(user.filePath("devices.dat"));
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("user's own"));
    QVERIFY(QFile::exists(user.filePath("languages/en.qm")));
    QCOMPARE(ShippedData::cl_fInstallMissing(shipped.path(), user.path()), 0);
    // A shipped folder that does not exist counts as nothing to copy: the result is 0, the same as
    // when all is in place.
    QCOMPARE(ShippedData::cl_fInstallMissing(shipped.filePath("missing"), user.path()), 0);
}

// A program's catalogue replaces the one an earlier program put into the
// data folder (its new texts would stay untranslated); one that is the same
// is left as it is, and so is every other file.
void TestGlobalEnv::shippedCataloguesReplaceEarlierCopies()
{
    QTemporaryDir shipped, user;
    auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    const QString data = user.path() + QLatin1Char('/');
    // A tree is a source folder, the folder below the data folder it goes to, and a function
    // naming files to skip. Here the last is empty, so nothing is skipped and "lumera_en.qm" lands
    // in "languages/".
    const QList<ShippedData::Tree> languages{{shipped.path(), QStringLiteral("languages"), {}}};
    write(shipped.filePath("lumera_en.qm"), "this version's English");
    write(shipped.filePath("lumera_de.qm"), "German");
    write(user.filePath("languages/lumera_en.qm"), "an earlier version's English");
    write(user.filePath("languages/lumera_de.qm"), "German");
    write(user.filePath("languages/own.qm"), "the user's own");
    // The time is taken before the install, because equal bytes alone could not show whether the
    // German file was left alone or written again with the same content.
    const QDateTime germanWritten = QFileInfo(user.filePath("languages/lumera_de.qm")).lastModified();

    QCOMPARE(ShippedData::cl_fInstall(data, languages).cl_vCopied, 1);
    QCOMPARE(read(user.filePath("languages/lumera_en.qm")), QByteArray("this version's English"));
    QCOMPARE(QFileInfo(user.filePath("languages/lumera_de.qm")).lastModified(), germanWritten);
    QCOMPARE(read(user.filePath("languages/own.qm")), QByteArray("the user's own"));
    QCOMPARE(ShippedData::cl_fInstall(data, languages).cl_vCopied, 0);

    // A file the installer already dealt with is laid again once it is gone, so the decision rests
    // on what is in the folder now and not on what earlier runs did.
    QFile::remove(user.filePath("languages/lumera_de.qm"));
    QCOMPARE(ShippedData::cl_fInstall(data, languages).cl_vCopied, 1);
    QCOMPARE(read(user.filePath("languages/lumera_de.qm")), QByteArray("German"));
}

namespace {

// Without a mode the file gets whatever the process's umask allows. The QVERIFY and QCOMPARE lines
// return from this helper only, so a failure here marks the test as failed but does not stop it.
void writeFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions mode = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
    f.close();
    if (mode)
        QVERIFY(f.setPermissions(mode));
}

QByteArray fileBytes(const QString &path)
{
    // The marker text keeps a file that cannot be opened apart from an empty one, and a comparison
    // that fails then shows the cause.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QByteArray sha256(const QByteArray &bytes)
{
    // toHex() writes lower-case digits, the form sha256sum uses, so the result can be put straight
    // into a record line.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The folders below the data folder's "replaced/" (one per start that kept
// anything).
QStringList keptFolders(const QString &data)
{
    return QDir(ShippedData::cl_fKeptRoot(data)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// A shipped folder and a data folder of an earlier start: the shipped library
// and a file the tree skips; the user's own file beside them.
struct ShippedFixture
{
    // The order of these members matters: "data" is built from "user" and "trees" from "shipped",
    // and C++ initialises members in the order they are declared. The temporary folders must stay
    // first.
    QTemporaryDir shipped, user;
    QString data = user.path() + QLatin1Char('/');
    const QByteArray library = "<library version=\"2\"/>\n";
    // The skip function receives the path relative to the shipped folder and returns true for a
    // file the installer must not lay. "lib/library.xml" is not skipped and goes to
    // "PLCData/lib/library.xml".
    QList<ShippedData::Tree> trees{{shipped.path(), QStringLiteral("PLCData"), [](const QString &relative) {
                                        return relative == QLatin1String("settings.xml");
                                    }}};

    ShippedFixture()
    {
        // The mode is set outright, as 0644, so that the row checking the shipped mode does not
        // depend on the umask of the machine running the test.
        writeFile(shipped.filePath("lib/library.xml"), library,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
        writeFile(shipped.filePath("settings.xml"), "<shipped/>");
        // The user's settings differ from the shipped ones on purpose: if the skip did not work,
        // the change of content would show it.
        writeFile(data + "PLCData/settings.xml", "<the user's choices/>");
        writeFile(data + "PLCData/own.txt", "the user's own");
    }
    QString target() const { return data + "PLCData/lib/library.xml"; }
};

} // namespace

void TestGlobalEnv::shippedFileBecomesTheProgramsOwn_data()
{
    QTest::addColumn<bool>("present");     // a file there before the start
    QTest::addColumn<QByteArray>("there"); // its content
    // "none" writes no record at all, "it" records the hash of the very file that is there, and
    // "other" records the hash of something else. The installer can tell its own earlier file from
    // the user's by comparing this hash with the content it finds.
    QTest::addColumn<QString>("recorded"); // what the record says of it
    QTest::addColumn<int>("mode");         // its mode, 0: as made
    QTest::addColumn<bool>("link");        // a link to a file elsewhere in its place
    QTest::addColumn<QByteArray>("after"); // what the data folder then holds
    QTest::addColumn<int>("copied");
    QTest::addColumn<bool>("kept");     // the earlier content kept aside
    QTest::addColumn<int>("modeAfter"); // 0: not checked
    const QByteArray shipped = "<library version=\"2\"/>\n";
    const QByteArray earlier = "<library version=\"1\"/>\n";
    QTest::newRow("missing: laid with the shipped mode")
        << false << QByteArray() << "none" << 0 << false << shipped << 1 << false << 0644;
    QTest::newRow("the same: left as it is")
        << true << shipped << "none" << 0 << false << shipped << 0 << false << 0;
    QTest::newRow("an earlier start's: replaced")
        << true << earlier << "it" << 0 << false << shipped << 1 << false << 0;
    // Without a record nobody can tell whether the old file is the program's or the user's, so it
    // is kept aside to be sure. The row above has the same bytes but a matching hash, and there
    // the file is replaced without a copy.
    QTest::newRow("a version before the record: replaced, kept aside")
        << true << earlier << "none" << 0 << false << shipped << 1 << true << 0;
    QTest::newRow("changed by the user since: replaced, kept aside")
        << true << earlier << "other" << 0 << false << shipped << 1 << true << 0;
    // Replacing changes the content and not the mode: the file had 0600 and must not end up with
    // the shipped 0644, which would open it to other users.
    QTest::newRow("the user's mode stays")
        << true << earlier << "it" << 0600 << false << shipped << 1 << false << 0600;
    QTest::newRow("the user's mode stays on the copy kept aside")
        << true << earlier << "none" << 0604 << false << shipped << 1 << true << 0604;
    QTest::newRow("a link the user made: left alone")
        << true << earlier << "none" << 0 << true << earlier << 0 << false << 0;
}

// A shipped file is the running program's own in the data folder; what the
// user had there under its name is kept aside unless an earlier start put
// it there, and nothing else is touched.
void TestGlobalEnv::shippedFileBecomesTheProgramsOwn()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, there);
    QFETCH(QString, recorded);
    QFETCH(int, mode);
    QFETCH(bool, link);
    QFETCH(QByteArray, after);
    QFETCH(bool, kept);
    QFETCH(int, modeAfter);
    ShippedFixture f;
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath("mine.xml");
    if (link) {
        writeFile(linked, there);
        // The fixture makes "PLCData" in the data folder but not its "lib", and a link cannot be
        // created in a folder that does not exist.
        QDir().mkpath(QFileInfo(f.target()).absolutePath());
        QVERIFY(QFile::link(linked, f.target()));
    } else if (present) {
        writeFile(f.target(), there);
        // The mode bits as the user set them with chmod.
        if (mode)
            QCOMPARE(::chmod(QFile::encodeName(f.target()).constData(), mode_t(mode)), 0);
    }
    // A record line is the hash, two blanks and the path below the data folder, as sha256sum
    // writes it. The record must be in place before the install, which reads it to decide whether
    // the old content is kept aside.
    if (recorded != QLatin1String("none"))
        writeFile(ShippedData::cl_fRecordPath(f.data),
                  sha256(recorded == QLatin1String("it") ? there : QByteArray("something else")) +
                      "  PLCData/lib/library.xml\n");

    const ShippedData::Outcome outcome = ShippedData::cl_fInstall(f.data, f.trees);
    QVERIFY2(outcome.cl_vFailures.isEmpty(), qPrintable(outcome.cl_vFailures.join('\n')));
    QTEST(outcome.cl_vCopied, "copied");
    QCOMPARE(fileBytes(f.target()), after);
    if (link) {
        // The link itself must still be there, and the file it points to must be unchanged.
        // Writing through the link would alter a file outside the data folder.
        QVERIFY(QFileInfo(f.target()).isSymLink());
        QCOMPARE(fileBytes(linked), there);
    }
    if (modeAfter) {
        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(f.target()).constData(), &status), 0);
        // The mask drops the bits for the type of file and leaves the permissions with the set-id
        // and sticky bits, so the result can be compared with an octal mode such as 0600.
        QCOMPARE(int(status.st_mode & 07777), modeAfter);
    }
    // What the tree skips and the user's own file stay as they were.
    QCOMPARE(fileBytes(f.data + "PLCData/settings.xml"), QByteArray("<the user's choices/>"));
    QCOMPARE(fileBytes(f.data + "PLCData/own.txt"), QByteArray("the user's own"));
    // The earlier content is kept aside under its own path, in the user's mode.
    QCOMPARE(outcome.cl_vKept, kept ? QStringList{QStringLiteral("PLCData/lib/library.xml")} : QStringList());
    const QStringList folders = keptFolders(f.data);
    // The folder for kept files is made only when something goes into it. An install that keeps
    // nothing must not leave an empty one behind.
    QCOMPARE(folders.size(), kept ? 1 : 0);
    if (kept) {
        const QString copy = ShippedData::cl_fKeptRoot(f.data) + folders.first() + "/PLCData/lib/library.xml";
        QCOMPARE(outcome.cl_vKeptFolder, ShippedData::cl_fKeptRoot(f.data) + folders.first() + '/');
        QCOMPARE(fileBytes(copy), there);
        // A mode of 0 in the table means that the test set none, so there is nothing to compare
        // the copy with.
        if (mode) {
            struct stat status
            {
            };
            QCOMPARE(::stat(QFile::encodeName(copy).constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 07777), mode);
        }
        // The message ends with the folder so the user can find the old files. cleanPath removes
        // the closing slash that cl_vKeptFolder carries, and the separators follow the platform.
        QVERIFY2(
            outcome.cl_fMessage().endsWith(QDir::toNativeSeparators(QDir::cleanPath(outcome.cl_vKeptFolder))),
            qPrintable(outcome.cl_fMessage()));
    } else {
        // Replacing a file that an earlier start laid is routine and not reported. The user hears
        // of it only when something of theirs was moved.
        QCOMPARE(outcome.cl_fMessage(), QString());
    }
    // The record names what the program put there, as sha256sum reads it;
    // a second start finds nothing to do and keeps nothing more.
    if (link) {
        // A link left alone is not the program's file, and as nothing else was laid there is no
        // record at all.
        QVERIFY(!QFileInfo::exists(ShippedData::cl_fRecordPath(f.data)));
    } else {
        // The record holds paths relative to the data folder, so sha256sum has to run there. With
        // --strict a badly formed line fails the check too. The row whose file was already the
        // same also comes this way, so the file must be recorded even when it was not copied.
        QProcess check;
        check.setWorkingDirectory(f.data);
        check.start(QStringLiteral("sha256sum"),
                    {QStringLiteral("-c"), QStringLiteral("--strict"), ShippedData::cl_fRecordPath(f.data)});
        QVERIFY(check.waitForFinished(30000));
        const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
        QVERIFY2(check.exitCode() == 0, said.constData());
        QVERIFY2(said.contains("PLCData/lib/library.xml: OK"), said.constData());
    }
    const ShippedData::Outcome again = ShippedData::cl_fInstall(f.data, f.trees);
    QCOMPARE(again.cl_vCopied, 0);
    QVERIFY(again.cl_vKept.isEmpty() && again.cl_vFailures.isEmpty());
    QCOMPARE(keptFolders(f.data).size(), kept ? 1 : 0);
}

void TestGlobalEnv::shippedFileThatCannotBeReplacedStays_data()
{
    // The kind travels through the table as an int and is cast back in the test. The error beside
    // it is the errno value whose text must appear in the failure.
    QTest::addColumn<int>("kind"); // test::MountedFolder::Kind
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>(
        "below"); // the folder made read-only or full, below the data folder; empty: the data folder itself
    QTest::newRow("read-only data folder") << int(test::MountedFolder::Kind::ReadOnly) << EROFS << "";
    QTest::newRow("full data folder") << int(test::MountedFolder::Kind::Full) << ENOSPC << "";
    // The folder of kept files can be written, the file's own cannot.
    QTest::newRow("read-only folder of the file")
        << int(test::MountedFolder::Kind::ReadOnly) << EROFS << "PLCData";
}

// A data folder the program cannot write keeps every file as it was; the
// outcome names the file and the system's reason, and says nothing was kept,
// and no folder of kept files stays behind. Until the file is laid, its
// readers read the program's own copy.
void TestGlobalEnv::shippedFileThatCannotBeReplacedStays()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    QFETCH(QString, below);
    ShippedFixture f;
    const QByteArray earlier = "<library version=\"1\"/>\n";
    // No record is written, so a working install would have to keep this file aside before
    // replacing it. The new.xml below has no counterpart in the data folder, so both replacing and
    // adding a file are put to the test.
    writeFile(f.target(), earlier);
    writeFile(f.shipped.filePath("new.xml"), "<new/>");
    ShippedData::Outcome outcome;
    {
        // The mount lasts as long as this block. The checks after it, and the later install that
        // must succeed, need the folder to be writable again.
        test::MountedFolder mounted(f.user.path() + (below.isEmpty() ? QString() : '/' + below),
                                    test::MountedFolder::Kind(kind));
        // Mounting may not be possible where the test runs. The row is then skipped with the
        // reason, because without the mount the install would simply succeed.
        if (!mounted.cl_fActive())
            QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + mounted.cl_fError()));
        outcome = ShippedData::cl_fInstall(f.data, f.trees);
        QCOMPARE(fileBytes(f.target()), earlier);
        QVERIFY(!QFileInfo::exists(f.data + "PLCData/new.xml"));
    }
    QCOMPARE(outcome.cl_vCopied, 0);
    QVERIFY(outcome.cl_vKept.isEmpty());
    // A file of a read-only folder is refused before it is written, with
    // the system's reason in the program's words.
    const QString reason = SystemReason::cl_fText(error);
    // The list is searched and not compared as a whole, because new.xml fails as well and the
    // order of the two is not fixed here.
    QVERIFY2(outcome.cl_vFailures.contains(
                 QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(f.target()), reason)),
             qPrintable(outcome.cl_vFailures.join('\n')));
    QVERIFY2(outcome.cl_fMessage().startsWith(
                 QStringLiteral("Programın %1 dosyası veri klasörüne kurulamadı, ilki: ")
                     .arg(outcome.cl_vFailures.size())),
             qPrintable(outcome.cl_fMessage()));
    QCOMPARE(outcome.cl_fBannerKind(), cl_cBannerError);
    QCOMPARE(fileBytes(f.target()), earlier);
    QVERIFY(!QFileInfo::exists(ShippedData::cl_fRecordPath(f.data)));
    QVERIFY(outcome.cl_vKeptFolder.isEmpty());
    QVERIFY2(!QFileInfo::exists(ShippedData::cl_fKeptRoot(f.data)),
             qPrintable(keptFolders(f.data).join(' ')));
    // cl_fReadPath is given only a path in the data folder, so it relies on what the last install
    // found out. The old library is still there, yet its readers are sent to the shipped copy;
    // new.xml is not there and is found the same way. The user's own.txt has no shipped
    // counterpart and keeps its path.
    QCOMPARE(ShippedData::cl_fReadPath(f.target()), f.shipped.filePath("lib/library.xml"));
    QCOMPARE(ShippedData::cl_fReadPath(f.data + "PLCData/new.xml"), f.shipped.filePath("new.xml"));
    QCOMPARE(ShippedData::cl_fReadPath(f.data + "PLCData/own.txt"), f.data + "PLCData/own.txt");

    // Laid at a later start, the data folder's file is read again.
    const ShippedData::Outcome later = ShippedData::cl_fInstall(f.data, f.trees);
    QVERIFY2(later.cl_vFailures.isEmpty(), qPrintable(later.cl_vFailures.join('\n')));
    QCOMPARE(fileBytes(f.target()), f.library);
    // The same question now has another answer: once the install has laid the file, the path in
    // the data folder is returned unchanged. A caller should ask again after an install and not
    // hold on to an earlier answer.
    QCOMPARE(ShippedData::cl_fReadPath(f.target()), f.target());
    QCOMPARE(ShippedData::cl_fReadPath(f.data + "PLCData/new.xml"), f.data + "PLCData/new.xml");
}

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// below, after the class is complete.
LUMERA_TEST_MAIN(TestGlobalEnv)
#include "tst_globalenv.moc"
