/*
 * Sets up the shared environment and answers look-ups in it. The constructor fills the data-type
 * list and the PLC model table from rows written in the code; the type look-ups then search that
 * list by name, and those for an operand start from the operand's type name. A type's place in the
 * list serves as its code, so the order of the rows carries meaning. Helpers for ids, random
 * names, identifier checks and number parsing stand beside the tables.
 */
#include "core/globalenv.h"

#include "core/logcategories.h"
#include "core/operandgrammar.h"

#include "core/operanddatadeger.h"
#include "platform/datafolder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QUuid>

namespace lumera {

// Exists before main() so that every static and every subsystem can rely on it.
_cl_globalEnv *cl_oGlobalEnv = new _cl_globalEnv;

// Runs while statics are being initialised, before main() has made an application object, so
// nothing added here may depend on one, nor on a static of another source file being ready.
_cl_globalEnv::_cl_globalEnv()
{
    cl_vLanguageName = QStringLiteral("Türkçe");
    cl_vThemeName = QStringLiteral("Koyu");
    cl_vLngIndex = 0;
    // The low 32 bits of the millisecond clock are the whole seed; the names cl_fRandomName draws
    // follow from it alone.
    cl_vRandom.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
    cl_vNumberFormats =
        QStringList{QStringLiteral("Decimal"), QStringLiteral("Hex"), QStringLiteral("Binary")};
    cl_fBuildDataTypes();
    cl_vAppDataPath = DataFolder::cl_fPath();
    cl_fBuildPlcModels();
    cl_vIdCounter = 0;
}

// The list owns its descriptors, so pointers handed out by the look-ups end with the environment.
// The window and picture pointers are not deleted here.
_cl_globalEnv::~_cl_globalEnv()
{
    qDeleteAll(cl_vDataTypes);
}

// Joined without a separator: cl_vAppDataPath has to end with a slash.
QString _cl_globalEnv::cl_fGeneralSettingsPath() const
{
    return cl_vAppDataPath + QStringLiteral("PLCData/kybgnrl1.dat");
}

QString _cl_globalEnv::cl_fLanguageInEffectName() const
{
    const auto selected = cl_vLanguages.constFind(cl_vLanguageName);
    // The selected name is tried first, so it wins when several languages share the index in
    // effect. Otherwise the loop below takes the first match in the map's key order, which is by
    // name.
    if (selected != cl_vLanguages.constEnd() && selected->cl_vLangIndex == cl_vLngIndex)
        return cl_vLanguageName;
    for (auto it = cl_vLanguages.cbegin(); it != cl_vLanguages.cend(); ++it) {
        if (it->cl_vLangIndex == cl_vLngIndex)
            return it.key();
    }
    return cl_vLanguageName;
}

int _cl_globalEnv::cl_fKnownLanguageCount() const
{
    // With no languages read yet this gives 2; with five in the table it gives 5.
    return qMax(int(cl_vLanguages.size()), int(cl_cDefaultLngPacketCount));
}

void _cl_globalEnv::cl_fBuildDataTypes()
{
    struct Row
    {
        const char *name, *cType;
        int size, registers;
        const char *prefix;
        int modbusBase, modbusArea;
        const char *cfType, *printFormat;
        int rangeRow;
    };
    // The row order gives the codes cl_fDataTypeCode returns: Bit 0, Byte 1, Word 2, up to Real 5.
    // Inserting or moving a row shifts them. The names are look-up keys compared exactly, so they
    // are not translated.
    static const Row rows[] = {
        {"Bit", "unsigned char", 1, 1, "var_bit", 1, 0, "cf_U8", "%u", _cl_dataTypeRange::BitRow},
        {"Byte", "unsigned char", 1, 1, "var_Byte", 0, 1, "cf_U8", "%u", _cl_dataTypeRange::ByteRow},
        {"Word", "unsigned short", 2, 1, "var_Word", 40001, 1, "cf_U16", "%u", _cl_dataTypeRange::WordRow},
        {"Double word", "unsigned int", 4, 2, "var_DWord", 42001, 2, "cf_U32", "%u",
         _cl_dataTypeRange::DoubleWordRow},
        {"Integer", "int", 4, 2, "var_Int", 42001, 2, "cf_I32", "%d", _cl_dataTypeRange::IntegerRow},
        {"Real", "float", 4, 2, "var_float", 46001, 3, "cf_F32", "%f", _cl_dataTypeRange::RealRow},
        {"Sbt", "", 4, 0, "", 0, 0, "!!?", "", _cl_dataTypeRange::SbtRow},
    };
    // Modbus window and register count of each range row.
    struct RangeArgs
    {
        int low, high, registers;
    };
    // Indexed by the range row's enum value, not by the position in the table above. A range row
    // added to the enum without an entry here would silently get zeros.
    static const RangeArgs rangeArgs[_cl_dataTypeRange::RowCount] = {
        {0, 0, 1}, {40001, 41000, 2}, {40001, 41000, 2}, {0, 200, 1},
        {0, 0, 1}, {40001, 41000, 1}, {40001, 41000, 2},
    };
    for (const Row &r : rows) {
        auto *type = new _cl_dataType;
        type->cl_vName = QString::fromUtf8(r.name);
        type->cl_vCType = QString::fromUtf8(r.cType);
        type->cl_vSize = r.size;
        type->cl_vRegisterCount = r.registers;
        QMap<QString, QString> valueNames;
        // Bit alone gets value names; the empty key maps to empty text, so a value not yet given
        // shows as blank.
        if (r.rangeRow == _cl_dataTypeRange::BitRow)
            valueNames = {{QString(), QString()},
                          {QStringLiteral("0"), QStringLiteral("Off")},
                          {QStringLiteral("1"), QStringLiteral("On")}};
        const RangeArgs &ra = rangeArgs[r.rangeRow];
        type->cl_vRange = _cl_dataTypeRange(r.rangeRow, ra.low, ra.high, ra.registers, valueNames);
        type->cl_vVarPrefix = QString::fromUtf8(r.prefix);
        type->cl_vModbusBase = r.modbusBase;
        type->cl_vModbusArea = r.modbusArea;
        type->cl_vCfType = QString::fromUtf8(r.cfType);
        type->cl_vPrintFormat = QString::fromUtf8(r.printFormat);
        cl_vDataTypes.append(type);
    }
}

void _cl_globalEnv::cl_fBuildPlcModels()
{
    struct Row
    {
        int id;
        const char *name;
        bool card;
        int family;
    };
    // Row 0 is the nameless model that cl_fPlcModel falls back on, so it has to stay. Ids are map
    // keys: a repeated id would replace the earlier row.
    static const Row rows[] = {
        {0, "", false, 0},          {26, "RZV-196R", false, 0}, {27, "RZV-196T", false, 0},
        {28, "RZV-296R", false, 0}, {29, "RZV-296T", false, 0}, {30, "RZV-396R", true, 0},
        {31, "RZV-396T", true, 0},  {32, "RZV-496R", true, 0},  {33, "RZV-496T", true, 0},
        {34, "RZV-596R", true, 0},  {35, "RZV-596T", true, 0},  {36, "RLQ-164R", true, 1},
        {37, "RLQ-2118R", true, 2}, {38, "RLQ-2108T", true, 3}, {39, "RLQ-286UA", true, 4},
        {40, "RLQ-276TC", true, 6}, {41, "RLQ-244L", true, 5},
    };
    for (const Row &r : rows) {
        _cl_plcModel model;
        model.cl_vModelName = QString::fromLatin1(r.name);
        model.cl_vModelId = r.id;
        model.cl_vCardFlag = r.card;
        model.cl_vFirmwareFamily = r.family;
        // Version rules are entered for this model only. Each map has its own key: the first and
        // third are looked up by 103, the second by 411.
        if (r.id == 37) {
            model.cl_vUpdateRules.insert(103, _cl_versionRule{0, 1, 411});
            model.cl_vMinBootloaderByFirmware.insert(411, _cl_versionRule{0, 103, 411});
            model.cl_vMinFirmwareByBootloader.insert(103, _cl_versionRule{0, 103, 411});
        }
        cl_vPlcModels.insert(r.id, model);
    }
}

// Names come in list order, so a position equals the type code up to Real; Sbt stands at position
// 6 but has code 99.
QStringList _cl_globalEnv::cl_fDataTypeNames() const
{
    QStringList names;
    for (const _cl_dataType *type : cl_vDataTypes)
        names << type->cl_vName;
    return names;
}

// The descriptor stays the environment's and must not be deleted by the caller. An unknown name
// gives null, which callers have to test.
_cl_dataType *_cl_globalEnv::cl_fDataTypeByName(const QString &typeName) const
{
    for (_cl_dataType *type : cl_vDataTypes)
        if (type->cl_vName == typeName)
            return type;
    return nullptr;
}

_cl_dataType *_cl_globalEnv::cl_fDataTypeOfOperand(const _cl_operandDataDeger *operand) const
{
    return operand ? cl_fDataTypeByName(operand->cl_vDataType) : nullptr;
}

// Holds copies of the ranges, sorted by type name rather than by code.
QMap<QString, _cl_dataTypeRange> _cl_globalEnv::cl_fDataTypeRangeMap() const
{
    QMap<QString, _cl_dataTypeRange> map;
    for (const _cl_dataType *type : cl_vDataTypes)
        map.insert(type->cl_vName, type->cl_vRange);
    return map;
}

int _cl_globalEnv::cl_fDataTypeCode(const QString &typeName) const
{
    // These three are answered before the search. Sbt has a row in the list, whose index would
    // otherwise be returned; Combo and CheckBox have none. Their codes lie above 90, where the
    // operand expressions treat a type as having no memory behind it.
    if (typeName == QLatin1String("Sbt"))
        return 99;
    if (typeName == QLatin1String("Combo"))
        return 98;
    if (typeName == QLatin1String("CheckBox"))
        return 97;
    for (int i = 0; i < cl_vDataTypes.size(); ++i)
        if (cl_vDataTypes.at(i)->cl_vName == typeName)
            return i;
    qCDebug(cl_vCoreLog) << "iç hata tip bulunamadı? 987654";
    return -1;
}

// Sbt has a row, so it returns that row's text without a log line; only a name not in the list is
// logged and gives an empty string.
QString _cl_globalEnv::cl_fCfTypeOf(const QString &typeName) const
{
    if (const _cl_dataType *type = cl_fDataTypeByName(typeName))
        return type->cl_vCfType;
    qCDebug(cl_vCoreLog) << "İç hata değişken tipi bulunamadı!";
    return QString();
}

QString _cl_globalEnv::cl_fVarPrefixOf(const QString &typeName) const
{
    const _cl_dataType *type = cl_fDataTypeByName(typeName);
    return type ? type->cl_vVarPrefix : QString();
}

QString _cl_globalEnv::cl_fVarPrefixOfOperand(const _cl_operandDataDeger *operand) const
{
    const _cl_dataType *type = cl_fDataTypeOfOperand(operand);
    return type ? type->cl_vVarPrefix : QString();
}

int _cl_globalEnv::cl_fRegisterCountOf(const QString &typeName) const
{
    const _cl_dataType *type = cl_fDataTypeByName(typeName);
    // Rounds the byte size up to whole two-byte registers: 1 byte gives 0 / 2 + 1 = 1, 2 bytes
    // give 1, 4 bytes give 3 / 2 + 1 = 2. An unknown type gives 0.
    return type ? (type->cl_vSize - 1) / 2 + 1 : 0;
}

int _cl_globalEnv::cl_fNextId()
{
    // Incremented before it is returned: from a counter of 0 the first id is 1.
    return ++cl_vIdCounter;
}

_cl_plcModel _cl_globalEnv::cl_fPlcModel(int id) const
{
    // An unknown id gives a copy of the nameless model 0, so the caller tells it by its id or
    // empty name.
    return cl_vPlcModels.value(id, cl_vPlcModels.value(0));
}

QString _cl_globalEnv::cl_fRandomName()
{
    QString name(32, QLatin1Char('A'));
    // Each draw is reduced to one of 26 letters: 27 leaves 1, which is 'B'. Nothing checks the
    // name against earlier ones.
    for (QChar &c : name)
        c = QLatin1Char(char('A' + cl_vRandom.generate() % 26));
    return name;
}

QString _cl_globalEnv::cl_fUuidText(int n)
{
    // Id128 is 32 hex digits without braces or hyphens, so a larger n still gives 32. A negative n
    // is raised to 0 because left() would return the whole text for it.
    return QUuid::createUuid().toString(QUuid::Id128).left(qMax(0, n));
}

QStringList _cl_globalEnv::cl_fControlCharNames()
{
    static const char *const low[33] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",
                                        "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1",
                                        "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB",
                                        "ESC", "FS",  "GS",  "RS",  "US",  "SP"};
    QStringList names;
    names.reserve(128);
    for (int code = 0; code < 128; ++code) {
        // The bound matches the 33 names above, codes 0 to 32, with the space as "SP". An entry's
        // index is its character code; the straight quote, 34, is shown as a curly one.
        if (code <= 32)
            names << QString::fromLatin1(low[code]);
        else if (code == 34)
            names << QString(QChar(0x201C));
        else if (code == 127)
            names << QStringLiteral("DEL");
        else
            names << QString(QLatin1Char(char(code)));
    }
    return names;
}

namespace {

const QRegularExpressionValidator &identifierValidator()
{
    // Project names also must not be the truth constants, the clock
    // registers or the pointer qualifiers the generated C and the firmware's
    // headers declare.
    static const QString pattern =
        QStringLiteral("^") +
        cl_fOperandRegex(cl_fTruthWords() + cl_fClockRegisterWords() + cl_fPointerQualifierWords()) +
        QStringLiteral("$");
    // Built on the first call and kept, so the pattern is compiled once.
    static const QRegularExpressionValidator validator{QRegularExpression(pattern)};
    return validator;
}

} // namespace

// Returns an empty string when the name is accepted, else the message for the first rule it
// breaks.
QString _cl_globalEnv::cl_fValidateIdentifier(const QString &name, bool numbersRefused)
{
    // validate() takes its arguments by non-const reference, hence the copy; the later tests read
    // the name as given.
    QString text = name;
    int pos = 0;
    // Intermediate, a text that could still grow into a valid name, is refused as well.
    if (identifierValidator().validate(text, pos) != QValidator::Acceptable)
        return tr("Değişken adı karakter hatası!");
    if (name.size() == 1)
        return tr("Değişken boyu bir karakter olamaz!");
    bool isNumber = false;
    name.toInt(&isNumber);
    if (numbersRefused && isNumber)
        return tr("Değişken numerik olamaz!");
    return QString();
}

// No pattern is applied, whatever the name suggests. The folder must not be empty text: QDir reads
// that as the current directory, whose files would go. A file that cannot be removed is passed
// over.
void _cl_globalEnv::cl_fDeleteMatchingFiles(const QString &folder)
{
    // Every plain file of the folder, dot-less names included; sub-folders stay.
    QDir dir(folder);
    // Without the Hidden flag, hidden files would be missing from the list and stay behind.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files)
        dir.remove(file);
}

bool cl_fParseInt(const QString &text, int &out, bool zeroAllowed)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" fails. Text beyond the range of int fails too,
    // and a default the caller put in the output survives.
    const int value = text.toInt(&ok, 10);
    if (!ok || (value == 0 && !zeroAllowed))
        return false;
    out = value;
    return true;
}

} // namespace lumera
