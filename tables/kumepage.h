#pragma once

#include "core/lostoperand.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDataStream;

namespace Ui {
class _cl_kume_page;
}

namespace lumera {

class _cl_CellEditor;
class _cl_lmd_grid;
class _cl_operandDataDeger;
class _cl_operandManager;

// One operand group: a name, an element type and an ordered list of member
// operands of that type (an operand may stand in it more than once). The
// code generator turns it into a C array of pointers to the members and asks
// the page for the array's element type and sort function. Members are added
// by walking the candidates of the element type, changed by naming another
// candidate in the table, and deleted by row; the type can be chosen only
// while the group is empty. A member whose operand is deleted keeps its
// place, empty, and takes the operand back when one of the same name and
// type is declared again (a module of the same model added back).
class _cl_kume_page : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint32 cl_vBlockVersion = 1;

    _cl_kume_page(_cl_operandManager *manager, int number, QWidget *parent = nullptr);
    ~_cl_kume_page() override;

    QString cl_fGroupName() const { return cl_vName; }
    // Puts the group's name into the name field, over what it holds.
    void cl_fShowName();
    // Takes a name typed into the field and not yet "Set" as "Set" takes it
    // (refused, it stays in the field, marked with the reason); a name
    // refused already stays as it stands until it is typed again.
    void cl_fTakeTypedName();
    // Shows the group's name unless the field holds one typed and not yet
    // taken (not yet "Set", or refused), which stays for the user to set or
    // mend.
    void cl_fRefreshName();
    QString cl_fCTypeName() const;
    QString cl_fSortFunctionName() const;
    int cl_fTypeCode() const;
    QString cl_fElementType() const;

    void cl_fSave(QDataStream &stream) const;
    // False, with the stream left failed, for a block of an unknown
    // version or one cut short.
    bool cl_fLoad(QDataStream &stream);

    void cl_fUpdateCandidates();
    void cl_fRebuildTable();
    // Empties every member that is the operand, remembering what it was;
    // the count emptied.
    int cl_fEmptyMember(const _cl_operandDataDeger *operand);
    // Members emptied so take the operand of their name and type again where
    // the manager has one; the count taken.
    int cl_fTakeLostMembers();
    // Takes the member at the position out of the group (and what an empty
    // one remembered).
    void cl_fRemoveMemberAt(int position);
    int cl_fAddMemberRow(const QString &name, int position);
    QString cl_fModbusText(const QString &name) const;

    _cl_operandManager *cl_oOperandManager;
    QString cl_vName;
    _cl_lmd_grid *cl_oGrid = nullptr;
    bool cl_vNameAccepted = true;
    // Why the name asked about was refused, when it was.
    QString cl_vNameRefusal;
    QStringList cl_vMembers;
    QStringList cl_vCandidates;
    Ui::_cl_kume_page *ui;

signals:
    void cl_sKumeAdDegisti(QString ad);
    void cl_sKumeAdMusitmiBak(QString ad);
    void cl_sDegisiklikOldu();
    void cl_sUyar(QString mesaj);
    void cl_sizleEkle();

public slots:
    void on_pushButton_clicked();
    void on_pushButton_3_clicked();
    void on_lineEdit_editingFinished();
    void on_pushButton_2_clicked();
    void cl_fCellValidate(int col, int row, QString value, QString key);
    void on_comboBox_activated(QString text);
    void on_pushButton_4_clicked();

private:
    void cl_fShowMember(int position);
    // Whether the name field holds a name typed and not taken (not yet
    // "Set", or refused): the field keeps it when the page is drawn again.
    bool cl_fHoldsTypedName() const;
    // The name "Set" refused last, which stays in the field until mended.
    QString cl_vRefusedName;

    QList<_cl_CellEditor *> cl_oRowEditors; // the member combos' settings; owned
    // What each emptied member held, by its position.
    QMap<int, _cl_lostOperand> cl_vLostMembers;
};

} // namespace lumera
