/*
 * Adapters that let the data-logging page and the operand groups be saved and loaded as blocks of
 * the project, and that answer questions about a group by name or by position. Each section
 * forwards to the widget it points at and keeps no data of its own, so that widget must be alive
 * whenever a section is called. A load notes the block's version, lets the widget read the stream,
 * and turns a failed read into a refusal built from that version.
 */
#include "ladder/editor/operandpagesections.h"

#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"

#include <QDataStream>

namespace lumera {

void _cl_dataLogSection::cl_fSave(QDataStream &stream)
{
    cl_oPage->cl_fSave(stream);
}

_cl_sectionRead _cl_dataLogSection::cl_fLoad(QDataStream &stream)
{
    // Taken before the page reads: after a failed read the stream may stand anywhere inside the
    // block, and the refusal still needs this number.
    const qint32 version = cl_fPeekVersion(stream);
    if (cl_oPage->cl_fLoad(stream))
        return _cl_sectionRead::Read;
    return cl_fRefusal(version, _cl_logtab::cl_vBlockVersion);
}

void _cl_operandGroupsSection::cl_fSave(QDataStream &stream)
{
    cl_oGroups->cl_fSave(stream);
}

_cl_sectionRead _cl_operandGroupsSection::cl_fLoad(QDataStream &stream)
{
    const qint32 version = cl_fPeekVersion(stream);
    if (cl_oGroups->cl_fLoad(stream))
        return _cl_sectionRead::Read;
    return cl_fRefusal(version, _cl_kume_widget::cl_vBlockVersion);
}

_cl_groupInfo _cl_operandGroupsSection::cl_fGroupInfo(const QString &groupName) const
{
    // cl_vFound is set only once a page was found, so a caller has to test it before using the
    // other fields.
    _cl_groupInfo info;
    const _cl_kume_page *page = cl_oGroups->cl_fGroupPage(groupName);
    if (!page)
        return info;
    info.cl_vFound = true;
    info.cl_vMemberCount = page->cl_vMembers.size();
    info.cl_vVariableName = cl_oGroups->cl_fGroupVariableName(groupName);
    info.cl_vSortFunctionName = page->cl_fSortFunctionName();
    info.cl_vCTypeName = page->cl_fCTypeName();
    return info;
}

int _cl_operandGroupsSection::cl_fGroupCount() const
{
    return cl_oGroups->cl_vPages.size();
}

QString _cl_operandGroupsSection::cl_fGroupName(int position) const
{
    // value() falls back to null for a position outside the list, which then gives an empty name.
    const _cl_kume_page *page = cl_oGroups->cl_vPages.value(position, nullptr);
    return page ? page->cl_fGroupName() : QString();
}

QString _cl_operandGroupsSection::cl_fGroupCTypeName(int position) const
{
    const _cl_kume_page *page = cl_oGroups->cl_vPages.value(position, nullptr);
    return page ? page->cl_fCTypeName() : QString();
}

int _cl_operandGroupsSection::cl_fGroupTypeCode(int position) const
{
    const _cl_kume_page *page = cl_oGroups->cl_vPages.value(position, nullptr);
    // A position without a group gives 0 here, not an error.
    return page ? page->cl_fTypeCode() : 0;
}

int _cl_operandGroupsSection::cl_fGroupMemberCount(int position) const
{
    const _cl_kume_page *page = cl_oGroups->cl_vPages.value(position, nullptr);
    return page ? page->cl_vMembers.size() : 0;
}

int _cl_operandGroupsSection::cl_fGroupIndex(const QString &groupName) const
{
    return cl_oGroups->cl_fGroupIndex(groupName);
}

QStringList _cl_operandGroupsSection::cl_fGroupsOfOperand(const QString &operandName) const
{
    return cl_oGroups->cl_fGroupsOfOperand(operandName);
}

} // namespace lumera
