#pragma once

#include "ladder/scene/layerhost.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace lumera {

// How reading one block of the project stream went.
enum class _cl_sectionRead {
    Read,        // read whole; the stream stands at the next block
    Damaged,     // cut short, an unknown version or values that cannot be: the project is refused
    NotSupported // a block this program cannot open yet (not empty): the project is refused
};

// A block of the project stream that a panel of the project writes and reads
// (watch tables, PID blocks, data logging, operand groups, notification
// messages). The editor calls the writers and
// readers in the stream's fixed order. Blocks carry no length, so a reader
// that cannot read its block whole must say so: nothing after it could be
// found, and the project is refused rather than opened half-read.
class _cl_projectSection
{
public:
    virtual ~_cl_projectSection() = default;
    // The block's name in the refusal message.
    virtual QString cl_fSectionName() const = 0;
    virtual void cl_fSave(QDataStream &stream) = 0;
    virtual _cl_sectionRead cl_fLoad(QDataStream &stream) = 0;

protected:
    // The block's version before its reader takes it; 0 when there is none.
    static qint32 cl_fPeekVersion(QDataStream &stream)
    {
        if (!stream.device())
            return 0;
        const QByteArray bytes = stream.device()->peek(4);
        return bytes.size() == 4 ? qFromBigEndian<qint32>(bytes.constData()) : 0;
    }
    // A block its reader refused: one of a newer version than the reader
    // knows is one this program cannot open yet, any other is damaged.
    static _cl_sectionRead cl_fRefusal(qint32 version, qint32 known)
    {
        return version > known ? _cl_sectionRead::NotSupported : _cl_sectionRead::Damaged;
    }
};

// The PID blocks: their block, and the names the commands offer.
class _cl_pidSection : public _cl_projectSection
{
public:
    virtual int cl_fPIDCount() const = 0;
    // The name of block i; empty when i is out of range.
    virtual QString cl_fPIDName(int i) const = 0;
    // The block number of tab i (the value the PID commands store).
    virtual int cl_fPIDNumber(int i) const = 0;
    // Whether the last load read at least one block (the editor then opens the PID tab).
    virtual bool cl_fLoadedAny() const = 0;
};

// The operand groups: their block, what code generation asks of a group, and
// what the editor's choice lists and operand questions read (groups by
// position, in the page's order).
class _cl_groupSection : public _cl_projectSection
{
public:
    virtual _cl_groupInfo cl_fGroupInfo(const QString &groupName) const = 0;
    virtual int cl_fGroupCount() const { return 0; }
    virtual QString cl_fGroupName(int position) const
    {
        Q_UNUSED(position);
        return QString();
    }
    // The C type of the group's items, with its trailing blank ("unsigned char ").
    virtual QString cl_fGroupCTypeName(int position) const
    {
        Q_UNUSED(position);
        return QString();
    }
    virtual int cl_fGroupTypeCode(int position) const
    {
        Q_UNUSED(position);
        return 0;
    }
    virtual int cl_fGroupMemberCount(int position) const
    {
        Q_UNUSED(position);
        return 0;
    }
    // The position of the group of that name, -1 when there is none.
    virtual int cl_fGroupIndex(const QString &groupName) const
    {
        Q_UNUSED(groupName);
        return -1;
    }
    // The names of the groups that hold the operand, in group order.
    virtual QStringList cl_fGroupsOfOperand(const QString &operandName) const
    {
        Q_UNUSED(operandName);
        return QStringList();
    }
};

// The notification messages: their block, read after the configured CPU's two
// capability bytes were handed over, and the pages the message command offers.
class _cl_messageSection : public _cl_projectSection
{
public:
    virtual void cl_fSetCpuFlags(bool first, bool second) = 0;
    virtual int cl_fMessageCount() const { return 0; }
    virtual QString cl_fMessageName(int position) const
    {
        Q_UNUSED(position);
        return QString();
    }
    // The code text of the message page (what the command's choice stores).
    virtual QString cl_fMessageCode(int position) const
    {
        Q_UNUSED(position);
        return QString();
    }
};

} // namespace lumera
