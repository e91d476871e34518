#pragma once

#include "ladder/editor/projectsection.h"

#include <QDataStream>
#include <QList>
#include <QStringList>

// Panels of operand groups, notification messages and PID blocks as far as the
// editor's choice lists and operand questions read them, filled by a test.
namespace lumera::test {

class FakeGroups : public _cl_groupSection
{
public:
    struct Group
    {
        QString name;
        QString cType;
        int typeCode = 0;
        QStringList members;
    };
    // A group's index is its place in this list.
    QList<Group> groups;

    QString cl_fSectionName() const override { return QStringLiteral("groups"); }
    void cl_fSave(QDataStream &) override {}
    _cl_sectionRead cl_fLoad(QDataStream &) override { return _cl_sectionRead::Read; }
    _cl_groupInfo cl_fGroupInfo(const QString &name) const override
    {
        // An unknown name gets the info as constructed, with cl_vFound not set here.
        _cl_groupInfo info;
        const int i = cl_fGroupIndex(name);
        if (i < 0)
            return info;
        info.cl_vFound = true;
        info.cl_vMemberCount = groups.at(i).members.size();
        // Built from the position, not the name: the second group gives cl_vKumeNo1, and removing
        // the first turns it into cl_vKumeNo0.
        info.cl_vVariableName = QStringLiteral("cl_vKumeNo") + QString::number(i);
        info.cl_vCTypeName = groups.at(i).cType;
        return info;
    }
    int cl_fGroupCount() const override { return groups.size(); }
    QString cl_fGroupName(int i) const override { return groups.value(i).name; }
    QString cl_fGroupCTypeName(int i) const override { return groups.value(i).cType; }
    // value() answers an index out of range with a default Group, so the code is 0 and the texts
    // are empty.
    int cl_fGroupTypeCode(int i) const override { return groups.value(i).typeCode; }
    int cl_fGroupMemberCount(int i) const override { return groups.value(i).members.size(); }
    // The match is exact; of two groups with the same name the first is found, and -1 means none.
    int cl_fGroupIndex(const QString &name) const override
    {
        for (int i = 0; i < groups.size(); ++i)
            if (groups.at(i).name == name)
                return i;
        return -1;
    }
    QStringList cl_fGroupsOfOperand(const QString &operand) const override
    {
        QStringList names;
        // Names come in list order, and a group is named once even if it lists the operand twice.
        for (const Group &group : groups)
            if (group.members.contains(operand))
                names.append(group.name);
        return names;
    }
};

class FakeMessages : public _cl_messageSection
{
public:
    QStringList names;
    // Parallel to names, which alone sets the count; a message without an entry here has an empty
    // code.
    QStringList codes;

    QString cl_fSectionName() const override { return QStringLiteral("messages"); }
    void cl_fSave(QDataStream &) override {}
    _cl_sectionRead cl_fLoad(QDataStream &) override { return _cl_sectionRead::Read; }
    void cl_fSetCpuFlags(bool, bool) override {}
    int cl_fMessageCount() const override { return names.size(); }
    QString cl_fMessageName(int i) const override { return names.value(i); }
    QString cl_fMessageCode(int i) const override { return codes.value(i); }
};

class FakePids : public _cl_pidSection
{
public:
    QStringList names;
    QList<int> numbers;

    QString cl_fSectionName() const override { return QStringLiteral("pid"); }
    void cl_fSave(QDataStream &) override {}
    _cl_sectionRead cl_fLoad(QDataStream &) override { return _cl_sectionRead::Read; }
    int cl_fPIDCount() const override { return names.size(); }
    QString cl_fPIDName(int i) const override { return names.value(i); }
    // With two names and numbers {4}, block 0 has number 4 and block 1 has -1.
    int cl_fPIDNumber(int i) const override { return numbers.value(i, -1); }
    // Follows the names, not cl_fLoad(): true as soon as a test has added one.
    bool cl_fLoadedAny() const override { return !names.isEmpty(); }
};

} // namespace lumera::test
