#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace lumera::test {

// One section header of an ELF file.
struct _cl_elfSection
{
    QString cl_vName;
    quint32 cl_vType = 0;
    quint32 cl_vAddress = 0;
    quint32 cl_vOffset = 0;
    quint32 cl_vSize = 0;
};

// One entry of an ELF symbol table.
struct _cl_elfSymbol
{
    QString cl_vName;
    quint32 cl_vValue = 0; // Thumb functions have bit 0 set
    quint32 cl_vSize = 0;
    int cl_vSection = 0;
    int cl_vType = 0;
    int cl_vBind = 0;
};

// Reads the section headers and the symbol table of a 32-bit little-endian
// ARM ELF file, the way a loader or a test needs them: by name.
class _cl_elfFile
{
public:
    bool cl_fLoad(const QString &path);
    QString cl_fError() const { return cl_vError; }

    const QVector<_cl_elfSection> &cl_fSections() const { return cl_vSections; }
    const QVector<_cl_elfSymbol> &cl_fSymbols() const { return cl_vSymbols; }
    const _cl_elfSection *cl_fSection(const QString &name) const;
    const _cl_elfSymbol *cl_fSymbol(const QString &name) const; // global ones first
    quint32 cl_fAddress(const QString &name) const;             // 0 when absent
    quint32 cl_fMachine() const { return cl_vMachine; }
    quint32 cl_fFlags() const { return cl_vFlags; }
    quint32 cl_fFileType() const { return cl_vFileType; }

private:
    QString cl_vError;
    QVector<_cl_elfSection> cl_vSections;
    QVector<_cl_elfSymbol> cl_vSymbols;
    quint32 cl_vMachine = 0;
    quint32 cl_vFlags = 0;
    quint32 cl_vFileType = 0;
};

} // namespace lumera::test
