#pragma once

#include "ladder/editor/projectsection.h"

#include <QCoreApplication>

namespace lumera {

class _cl_kume_widget;
class _cl_logtab;

// The data-logging page's block of the project file. A block of a version
// this program does not know refuses the project as one it cannot open yet;
// a cut one as damaged (blocks carry no length, nothing after could be found).
class _cl_dataLogSection : public _cl_projectSection
{
    Q_DECLARE_TR_FUNCTIONS(_cl_dataLogSection)

public:
    explicit _cl_dataLogSection(_cl_logtab *page) : cl_oPage(page) {}
    QString cl_fSectionName() const override { return tr("Veri kaydı"); }
    void cl_fSave(QDataStream &stream) override;
    _cl_sectionRead cl_fLoad(QDataStream &stream) override;

private:
    _cl_logtab *cl_oPage;
};

// The operand groups' block of the project file, what code generation asks
// of a group, and the groups by position for the editor's choice lists.
class _cl_operandGroupsSection : public _cl_groupSection
{
    Q_DECLARE_TR_FUNCTIONS(_cl_operandGroupsSection)

public:
    explicit _cl_operandGroupsSection(_cl_kume_widget *groups) : cl_oGroups(groups) {}
    QString cl_fSectionName() const override { return tr("Operand kümeleri"); }
    void cl_fSave(QDataStream &stream) override;
    _cl_sectionRead cl_fLoad(QDataStream &stream) override;
    _cl_groupInfo cl_fGroupInfo(const QString &groupName) const override;
    int cl_fGroupCount() const override;
    QString cl_fGroupName(int position) const override;
    QString cl_fGroupCTypeName(int position) const override;
    int cl_fGroupTypeCode(int position) const override;
    int cl_fGroupMemberCount(int position) const override;
    int cl_fGroupIndex(const QString &groupName) const override;
    QStringList cl_fGroupsOfOperand(const QString &operandName) const override;

private:
    _cl_kume_widget *cl_oGroups;
};

} // namespace lumera
