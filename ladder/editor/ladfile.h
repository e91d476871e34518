#pragma once

#include "core/operanddatadeger.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace lumera {

class BoundedFile;

class _cl_commandLibrary;

// A sub-program exchange file (.lad) read and checked as a whole before any of
// it enters a project: its version, the page's name and C identifier, the
// operand records and the page record. Names, constants, types and power-on
// values must be those the program itself writes, every record must read
// whole, and the page record is read once into a page of its own (with the
// page reader's range checks) to prove it can be imported. Nothing here
// touches a project.
class _cl_ladFile
{
public:
    enum Result {
        Read,           // everything checked
        CannotOpen,     // the file cannot be opened, or is no file to read (cl_vOpenRefusal says why)
        TooLarge,       // far larger than any page (the sub-program kind's bound): not read at all
        UnknownVersion, // a version this program does not know
        Damaged,        // cut short, or anything that fails a check
    };

    static constexpr qint32 cl_cVersion = 1;

    // library: the project's command library, which the page record is read against.
    Result cl_fRead(const QString &fileName, const _cl_commandLibrary *library);
    // Only the header: version, page name and C identifier. Read or the failure.
    Result cl_fReadHeader(const QString &fileName);

    QString cl_vPageName;
    QString cl_vCIdentifier;
    // The operands of the file in file order (each with the name the file
    // gave it; slot numbers mean nothing here).
    std::vector<std::unique_ptr<_cl_operandDataDeger>> cl_vOperands;
    // The page record, from its first byte to the end of the file.
    QByteArray cl_vPageRecord;
    // Every slot of the page's commands that holds an operand of the file,
    // with the types the slot reads: where an operand the project already
    // has (and whose record serves the page) must be of a type the slot
    // reads.
    struct SlotUse
    {
        QString cl_vOperand;
        QString cl_vPlace; // "Alt1 / satır 2 / Zaman rölesi, \"PT\""
        QStringList cl_vTypes;
    };
    QList<SlotUse> cl_vSlotUses;
    // The places of the page whose slot holds that operand and would not
    // read it as that type, each with what it takes.
    QStringList cl_fPlacesRefusingType(const QString &operand, const QString &typeName) const;
    // What made the file fail, for the debug output.
    QString cl_vWhy;
    // Why the file could not be opened, for the user (a folder, a device, a
    // pipe, the system's refusal).
    QString cl_vOpenRefusal;
    // Why an operand of the file was refused, for the user: a number in it
    // the program does not take ("0x1G", a power-on value beyond its type).
    QString cl_vRefusal;

private:
    Result cl_fFail(Result result, const QString &why);
    // Opens the file as a sub-program file; false, with cl_vOpenRefusal, when it is none to read.
    bool cl_fOpen(const QString &fileName, BoundedFile *file);
    bool cl_fOperandAcceptable(const _cl_operandDataDeger &operand);
    bool cl_fPageRecordReads(const _cl_commandLibrary *library);
};

} // namespace lumera
