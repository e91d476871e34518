#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDataStream;

namespace Ui {
class _cl_kume_widget;
}

namespace lumera {

class _cl_kume_page;
class _cl_operandDataDeger;
class _cl_operandManager;

// The operand groups of a project: one tab per group. It names new groups
// from a counter kept in the project file, checks group names, keeps the
// members in line with renamed, retyped and deleted operands, answers the
// code generator's questions about a group by name, and writes and reads the
// groups block of the project file.
class _cl_kume_widget : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint32 cl_vBlockVersion = 1;

    explicit _cl_kume_widget(_cl_operandManager *manager, QWidget *parent = nullptr);
    ~_cl_kume_widget() override;

    // Questions about a group, by exact name; the first match in tab order.
    QString cl_fGroupCTypeName(const QString &name) const;
    QString cl_fGroupVariableName(const QString &name) const;
    QString cl_fGroupSortFunctionName(const QString &name) const;
    int cl_fGroupMemberCount(const QString &name) const;
    int cl_fGroupIndex(const QString &name) const;
    _cl_kume_page *cl_fGroupPage(const QString &name) const;
    bool cl_fIsOperandInGroup(const QString &operandName) const;
    QStringList cl_fGroupsOfOperand(const QString &operandName) const;

    void cl_fSave(QDataStream &stream) const;
    // Appends the stored groups. False, with the stream left failed and no
    // group added, for a block of an unknown version or one cut short.
    bool cl_fLoad(QDataStream &stream);
    _cl_kume_page *cl_fAddGroup();
    // No groups and the counter at 0 (a project that could not be opened).
    void cl_fClear();
    // Every group takes a name typed and not yet "Set" as "Set" takes it
    // (a save, the window closing, the project closing).
    void cl_fTakeTyped();
    // Shows the group's page (its place among the groups) with the member of
    // that position current (-1: the page), the keyboard in its table; a
    // finding of the build leads there. The members the window shows afresh
    // when it opens keep it: asked while the groups are not shown, the
    // member is made current once they are.
    void cl_fShowMember(int group, int position);

    QList<_cl_kume_page *> cl_vPages;
    int cl_vGroupCounter = 0;
    _cl_operandManager *cl_oOperandManager;
    Ui::_cl_kume_widget *ui;

signals:
    void cl_sUyar(QString mesaj);
    void cl_sDegisiklikvar();
    void cl_sKumeAdDegisti(QString eskiad, QString yeniad);
    void cl_sKumeSilindi(QString ad);
    void cl_fOperandWatchEkle(lumera::_cl_operandDataDeger *opr);

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_tabWidget_currentChanged(int index);
    void cl_fKumeizleEkle();
    void cl_fTabNameChanged(QString name);
    void cl_fKumeAdCehck(QString name);
    void cl_fKumeAdlarOperandTagaKaydet();
    void cl_fKumeOperandlarUpdate();
    void cl_fDegisiklikoldu();
    void cl_fOperandSilinecek(lumera::_cl_operandDataDeger *operand);
    // Members emptied by a deletion take their operands again where the
    // manager has them (a CPU or module added back).
    void cl_fTakeLostMembers();
    void cl_fOperandAdDegisecek(QString eskiad, QString yeniad);
    // The groups that hold the operand as a member of another type than
    // that one: a retype would have the group's pointers read it as bytes it
    // does not hold, so the retype is refused naming them (a member is
    // never dropped for it).
    void cl_fPlacesRefusingType(lumera::_cl_operandDataDeger *operand, const QString &typeName,
                                QStringList *places);
    void cl_fUyarMEsaj(QString mesaj);

private:
    void cl_fRemoveGroupAt(int index);
    void cl_fApplyMember(int group, int position);
    // A member asked for while the groups were not shown (group -1: none).
    int cl_vPendingGroup = -1;
    int cl_vPendingPosition = -1;
};

} // namespace lumera
