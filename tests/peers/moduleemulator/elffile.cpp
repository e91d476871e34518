/*
 * Parses an ELF32 file, read whole into memory, into a list of sections and a list of symbols,
 * then answers lookups by name from those lists. Loading checks the header first and gathers the
 * raw section headers next, because section names, symbol tables and their strings are all reached
 * through indexes into them.
 */
#include "tests/peers/moduleemulator/elffile.h"

#include <QFile>

#include <cstring>
#include <elf.h>

namespace lumera::test {

namespace {

template <typename T> bool readAt(const QByteArray &bytes, quint64 offset, T &value)
{
    // The sum is 64-bit, so a 32-bit offset near its maximum cannot wrap past this check.
    if (offset + sizeof(T) > quint64(bytes.size()))
        return false;
    // Copied rather than cast, since the offset need not be aligned for T.
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return true;
}

QString stringAt(const QByteArray &bytes, quint64 tableOffset, quint64 tableSize, quint32 index)
{
    if (index >= tableSize || tableOffset + tableSize > quint64(bytes.size()))
        return {};
    const char *start = bytes.constData() + tableOffset + index;
    // The length stops at the table's end when no terminator is found: index 7 of a 10-byte table
    // yields at most 3 characters.
    return QString::fromLatin1(start, int(qstrnlen(start, uint(tableSize - index))));
}

} // namespace

bool _cl_elfFile::cl_fLoad(const QString &path)
{
    // Cleared before the file is opened, so a failed load keeps nothing of the previous file.
    // Pointers from earlier lookups end here too.
    cl_vSections.clear();
    cl_vSymbols.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cl_vError = "cannot open " + path;
        return false;
    }
    const QByteArray bytes = file.readAll();

    // The host reads the fields directly, so it must be little-endian too.
    Elf32_Ehdr header;
    if (!readAt(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS32 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
        cl_vError = "not a 32-bit little-endian ELF file: " + path;
        return false;
    }
    cl_vMachine = header.e_machine;
    cl_vFlags = header.e_flags;
    cl_vFileType = header.e_type;

    QVector<Elf32_Shdr> headers;
    for (int i = 0; i < header.e_shnum; ++i) {
        Elf32_Shdr section;
        // Steps by the entry size the file states, not by the size of the struct.
        if (!readAt(bytes, quint64(header.e_shoff) + quint64(i) * header.e_shentsize, section)) {
            cl_vError = "section headers run past the end of " + path;
            return false;
        }
        headers.append(section);
    }
    // Also catches a file without sections, where index 0 meets an empty list.
    if (header.e_shstrndx >= headers.size()) {
        cl_vError = "no section name table in " + path;
        return false;
    }
    const Elf32_Shdr &names = headers[header.e_shstrndx];
    // Header order is kept, so an ordinary section index in a symbol also indexes cl_vSections.
    for (const Elf32_Shdr &section : headers)
        cl_vSections.append({stringAt(bytes, names.sh_offset, names.sh_size, section.sh_name),
                             section.sh_type, section.sh_addr, section.sh_offset, section.sh_size});

    for (const Elf32_Shdr &table : headers) {
        // For a symbol table, sh_link is the index of the section holding its names.
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= quint32(headers.size()))
            continue;
        const Elf32_Shdr &strings = headers[int(table.sh_link)];
        for (quint64 offset = 0; offset + sizeof(Elf32_Sym) <= table.sh_size; offset += sizeof(Elf32_Sym)) {
            Elf32_Sym symbol;
            if (!readAt(bytes, table.sh_offset + offset, symbol))
                break;
            cl_vSymbols.append({stringAt(bytes, strings.sh_offset, strings.sh_size, symbol.st_name),
                                symbol.st_value, symbol.st_size, symbol.st_shndx,
                                ELF32_ST_TYPE(symbol.st_info), ELF32_ST_BIND(symbol.st_info)});
        }
    }
    return true;
}

const _cl_elfSection *_cl_elfFile::cl_fSection(const QString &name) const
{
    for (const _cl_elfSection &section : cl_vSections)
        if (section.cl_vName == name)
            return &section;
    return nullptr;
}

const _cl_elfSymbol *_cl_elfFile::cl_fSymbol(const QString &name) const
{
    const _cl_elfSymbol *local = nullptr;
    for (const _cl_elfSymbol &symbol : cl_vSymbols) {
        if (symbol.cl_vName != name)
            continue;
        if (symbol.cl_vBind == STB_GLOBAL)
            return &symbol;
        // The first match that is not global, weak ones included, serves only if no global one
        // follows.
        if (local == nullptr)
            local = &symbol;
    }
    return local;
}

quint32 _cl_elfFile::cl_fAddress(const QString &name) const
{
    const _cl_elfSymbol *symbol = cl_fSymbol(name);
    return symbol != nullptr ? symbol->cl_vValue : 0;
}

} // namespace lumera::test
