#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumera {

class _cl_callParameters;
class _cl_editor;
class _cl_lmd_grid;
struct _cl_paramRow;

// The function-parameter window: the table in which the user binds each
// input and output parameter of one sub-program call to an operand of the
// project. It shows what the call-parameter logic loads (the editor's, so the
// build and the window see the same bindings); a choice in the "Operand"
// column is kept at once when it names an operand, refused otherwise.
class ParametreWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cOperandColumn = 2;
    static constexpr int cl_cKeyColumn = 4; // hidden: the row's parameter name

    // parameters: the editor's call-parameter logic (not owned).
    explicit ParametreWidget(_cl_callParameters *parameters, QWidget *parent = nullptr);

    void cl_fSetEditor(_cl_editor *editor) { cl_oEditor = editor; }
    // Loads or refreshes the bindings of call object `itemNo` calling the
    // sub-program `key`; fills the table unless noRows.
    void cl_fParametreleriYukle(int itemNo, const QString &key, const QString &heading, bool noRows = false);
    bool cl_fEksikParametreVarmi(int itemNo);
    QString cl_fGirisAtamaKodu(int mode, int itemNo) const;
    QString cl_fCikisAtamaKodu(int mode, int itemNo) const;
    QString cl_fOperandCIfadesi(const QString &name, int mode) const;
    void cl_fParametreleriSil(int itemNo);
    void cl_fAltProgramCagrilariniSil(const QString &key);

    QLabel *cl_oHeading;
    _cl_lmd_grid *cl_oTable;
    QPushButton *cl_oOkButton;

signals:
    void cl_sDegisiklikOldu();

public slots:
    void cl_fCellValidate(int col, int row, QString text, QString secondText);
    void on_pushButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cl_fTabloYap();
    void cl_fParametreSatiriEkle(const _cl_paramRow &row);

    _cl_callParameters *cl_oParameters;
    _cl_editor *cl_oEditor = nullptr;
    QWidget *cl_oCellEditors = nullptr; // parent of the rows' choice settings
};

} // namespace lumera
