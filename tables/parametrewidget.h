#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class _cl_parametrewidget;
}

namespace lumera {

class _cl_lmd_grid;
class _cl_operandDataDeger;
class _cl_operandManager;

// The parameter table of the sub-program the user selected last: its inputs,
// outputs and local variables, each an operand record whose owner is the
// sub-program. Rows are rebuilt from the records by cl_fUpdateCells; name,
// description, type and direction are edited in place and written straight
// into the record, and the bindings the calls of the sub-program keep for the
// parameter follow each change, so that a call never points at a parameter
// that was renamed, retyped or deleted here.
class _cl_parametrewidget : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_parametrewidget(_cl_operandManager *manager, QWidget *parent = nullptr);
    ~_cl_parametrewidget() override;

    // The sub-program whose parameters the page shows and makes (its C
    // identifier, the owner of its local operands); empty shows none. Each
    // project's page keeps its own.
    void cl_fSetSubProgram(const QString &owner) { cl_vSubProgram = owner; }
    QString cl_fSubProgram() const { return cl_vSubProgram; }
    // Whether the page lists the operand for its sub-program.
    bool cl_fIsListed(const _cl_operandDataDeger *operand) const;
    static QString cl_fDirectionText(int code);

    _cl_operandManager *cl_oManager;
    Ui::_cl_parametrewidget *ui;
    _cl_lmd_grid *cl_oGrid = nullptr;

public slots:
    void cl_fUpdateCells();
    void cl_sCellValidate(int col, int row, QString deger, QString indexdeger);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

signals:
    void cl_sUyarMesaj(QString Mesaj, int tip);
    void cl_fOperandSilinecek(QString operandad);

private:
    int cl_fAddParameterRow(const _cl_operandDataDeger *operand);
    bool cl_fValidateName(_cl_operandDataDeger *operand, int row, const QString &deger);
    // A retype of the parameter in that row: false (refused under the cell)
    // when a place that holds it would not read the new type.
    bool cl_fValidateType(_cl_operandDataDeger *operand, int row, const QString &deger);
    // The bindings of the calls of the operand's sub-program.
    void cl_fUpdateBindings(const _cl_operandDataDeger *operand);
    void cl_fRemoveBindings(const QString &owner, const QString &name);

    QString cl_vSubProgram;
};

} // namespace lumera
