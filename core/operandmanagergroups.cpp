// The retentive-name and parameter-binding block of the project file, and the
// tag list written beside every saved project for the operator-panel tool.
#include "core/bindinggroup.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QDebug>

namespace lumera {

namespace {

// Goes first in the block and is checked by cl_fLoadGroups. Version 1 ends after the retentive
// names; version 2 adds the parameter bindings. A new number must also be accepted by the loader,
// which otherwise returns before reading the contents.
constexpr qint32 groupsBlockVersion = 2;

QString quoted(const QString &value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// DataType, AddrType and Addr of a Modbus address; empty for an address
// outside the four ranges.
QStringList addressColumns(int a)
{
    // The last column counts from the start of the range: 10001 gives 0, 1, 1 and 11025 gives 0,
    // 1, 1025.
    if (a >= 10001 && a <= 11025)
        return {QStringLiteral("0"), QStringLiteral("1"), QString::number(a - 10000)};
    if (a <= 1025)
        return {QStringLiteral("0"), QStringLiteral("0"), QString::number(a)};
    // Two stretches share one offset: 40001 gives 1, 41025 gives 1025 and 42001 gives 2001.
    // Addresses from 41026 to 42000 lie between them and get no columns.
    if (a >= 42001 || (a >= 40001 && a <= 41025))
        return {QStringLiteral("2"), QStringLiteral("4"), QString::number(a - 40000)};
    return {};
}

// AddrTagDataType and EnableAddrTagDataType of a type; empty for the others.
QString tagDataTypeColumns(const QString &typeName)
{
    // Each value holds two columns with the tab between them, so the caller appends it as one
    // piece, without quotes.
    static const QMap<QString, QString> columns = {{QStringLiteral("Bit"), QStringLiteral("0\t0")},
                                                   {QStringLiteral("Word"), QStringLiteral("1\t1")},
                                                   {QStringLiteral("Integer"), QStringLiteral("2\t1")},
                                                   {QStringLiteral("Double word"), QStringLiteral("3\t1")},
                                                   {QStringLiteral("Real"), QStringLiteral("4\t1")}};
    return columns.value(typeName);
}

// UTF-16 little-endian, written byte by byte so that no byte-order mark and no
// platform line-end translation gets in.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        // Low byte first: U+0131 becomes 31 01. A character outside the basic plane is two QChars,
        // each written as its own pair of bytes.
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// The order and integer widths here are the format: cl_fLoadGroups reads the same fields back with
// no markers between them, so a change in one method needs the same change in the other.
void _cl_operandManager::cl_fSaveGroups(QDataStream &stream) const
{
    stream << groupsBlockVersion << quint16(cl_vRetentiveNames.size());
    for (const QString &name : cl_vRetentiveNames)
        stream << name;
    stream << qint32(cl_vParamBindings.size());
    for (auto group = cl_vParamBindings.cbegin(); group != cl_vParamBindings.cend(); ++group) {
        stream << qint32(group.key()) << group.value()->cl_vSubProgramKey
               << qint32(group.value()->cl_vBindings.size());
        for (const _cl_paramBinding &binding : group.value()->cl_vBindings)
            stream << binding.cl_vParameter << binding.cl_vOperand << binding.cl_vDescription
                   << binding.cl_vType << binding.cl_vKind;
    }
}

// Adds to what the manager holds: names are appended, and a group replaces the one under the same
// key. An unknown version returns with just the version number read.
void _cl_operandManager::cl_fLoadGroups(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != 1 && version != 2)
        return;
    quint16 count = 0;
    stream >> count;
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        cl_vRetentiveNames.append(name);
    }
    if (version < 2)
        return;
    qint32 groups = 0;
    stream >> groups;
    // A damaged stream stops the reading instead of making groups of nothing.
    for (int g = 0; g < groups && stream.status() == QDataStream::Ok; ++g) {
        qint32 item = 0, bindings = 0;
        // The unique_ptr owns the group until it has been read whole, so leaving the loop early
        // frees it.
        auto group = std::make_unique<_cl_bindingGroup>();
        stream >> item >> group->cl_vSubProgramKey >> bindings;
        for (int b = 0; b < bindings && stream.status() == QDataStream::Ok; ++b) {
            _cl_paramBinding binding;
            stream >> binding.cl_vParameter >> binding.cl_vOperand >> binding.cl_vDescription >>
                binding.cl_vType >> binding.cl_vKind;
            group->cl_vBindings.insert(binding.cl_vParameter, binding);
        }
        // A group cut short is dropped before it reaches the map; groups read earlier stay.
        if (stream.status() != QDataStream::Ok)
            break;
        // The map holds plain pointers, and insert would overwrite an old one without freeing it.
        // With no group under the key this deletes a null pointer, which does nothing.
        delete cl_vParamBindings.value(item, nullptr);
        cl_vParamBindings.insert(item, group.release());
    }
}

bool _cl_operandManager::cl_fExportAddrTagLib(const QString &filePath, int plcStation, int hmiStation,
                                              QString *error) const
{
    static const QString lineEnd = QStringLiteral("\r\n");
    QString text = QChar(0x00FF) + quoted(QStringLiteral("AddrTag Lib")) + QLatin1Char('\t') +
                   quoted(QStringLiteral("V106")) + lineEnd;
    const QStringList header = {"AddrTagName",  "AddrHMIID",       "AddrPLCID",
                                "DataType",     "AddrType",        "Addr",
                                "AddrCodeType", "AddrTagDataType", "EnableAddrTagDataType"};
    for (int i = 0; i < header.size(); ++i)
        text += quoted(header.at(i)) + (i + 1 < header.size() ? QStringLiteral("\t") : lineEnd);
    // Both stations are the same in every row. The HMI column comes before the PLC column, the
    // reverse of the parameter order.
    const QString hmi = quoted(QString::number(hmiStation));
    const QString plc = quoted(QString::number(plcStation));
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = cl_vSlots[slot];
        // An address of -1 means the operand has none, so it gets no row.
        if (!operand || operand->cl_vModbusAddress == -1)
            continue;
        text +=
            quoted(operand->cl_vName) + QLatin1Char('\t') + hmi + QLatin1Char('\t') + plc + QLatin1Char('\t');
        for (const QString &column : addressColumns(operand->cl_vModbusAddress))
            text += quoted(column) + QLatin1Char('\t');
        text += quoted(QStringLiteral("0")) + QLatin1Char('\t');
        text += tagDataTypeColumns(operand->cl_vDataType) + lineEnd;
    }
    // Written whole through a temporary file: a failed write leaves the
    // previous list as it was.
    QString reason;
    if (SafeSaveFile::cl_fWriteWhole(filePath, utf16le(text), &reason))
        return true;
    qCDebug(cl_vCoreLog).noquote() << QStringLiteral("dosya yazılmamadı!");
    if (error)
        *error = reason;
    return false;
}

} // namespace lumera
