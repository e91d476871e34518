#pragma once

#include "tables/logentry.h"

#include <QList>
#include <QString>
#include <QWidget>

class QDataStream;

namespace Ui {
class _cl_logtab;
}

namespace lumera {

class _cl_CellEditor;
class _cl_lmd_grid;
class _cl_operandDataDeger;
class _cl_operandManager;

// The data-logging page: how the controller records operand values into log
// files (by time or by trigger, the period, the file name, the records per
// file) and which operands it logs, each under a label. The members are the
// data; the form and the table show them and write changes back. The table
// numbers its rows from 1 in their order, as the build's findings name them,
// and a finding leads to the cell or field it is about (cl_fShowPlace). The project
// file keeps them as one block (cl_fSave / cl_fLoad); the build reads the
// members to generate the controller's logging set-up.
class _cl_logtab : public QWidget
{
    Q_OBJECT

public:
    // The block's version; a block of any other version cannot be read.
    static constexpr qint32 cl_vBlockVersion = 1;

    explicit _cl_logtab(_cl_operandManager *manager, QWidget *parent = nullptr);
    ~_cl_logtab() override;

    void cl_fSave(QDataStream &stream) const;
    // Reads one block and shows it. A block of an unknown version or one cut
    // short cannot be read, and nothing after it can be found, as blocks carry
    // no length: false, the stream left failed and the page left as it was.
    bool cl_fLoad(QDataStream &stream);
    // Back to a page never filled (a project that could not be opened).
    void cl_fClear();
    void cl_fAddEntryRow(const QString &label, const QString &operand, int number);

    // The places of the page a finding of the build leads to: a cell of the
    // table (by its column), a field of the form, or the page as a whole.
    enum Place {
        cl_ePlacePage = -1,
        cl_ePlaceLabel = 1,
        cl_ePlaceOperand = 2,
        cl_ePlaceFileName = 10,
        cl_ePlacePeriod = 11,
        cl_ePlaceRecordCount = 12,
    };
    // The number the table shows for an entry (its row counted from 1).
    static int cl_fRowNumber(int row) { return row + 1; }
    // Makes a place current, the cell of an entry's row (row -1 for a field
    // or the page) or the field, with the keyboard there. The rows the page
    // builds when its window opens keep it: asked while the page is not
    // shown, the place is made current once they are built.
    void cl_fShowPlace(int row, int place);
    // The record kinds in the order the page offers them.
    enum RecordKind { cl_eTriggered = 0, cl_ePeriodic = 1 };
    // The kind a record-type text names, -1 for none. The page keeps the
    // kind by its key (its Turkish text); a project an earlier version saved
    // kept the words then shown, so either language's words name the kind.
    static int cl_fRecordKind(const QString &text);

    // The rules of the page's fields and cells, each giving the refusal or
    // the empty text; the page refuses by them as the user types, and the
    // build holds a stored page to them. A label goes as it stands into the
    // header line of the record file, whose columns ';' parts, and the
    // controller keeps at most cl_cLabelBytes bytes of its UTF-8 text; the
    // file name is what the field's mask lets in (up to 11 letters a-z,
    // A-Z); the period and the record count are whole numbers in their
    // boxes' ranges. The controller's header (LOG_LABEL_BYTES,
    // LOG_FILE_NAME_CHARS) holds the same two bounds.
    static QString cl_fLabelRefusal(const QString &label);
    // The operand types the controller logs (a format for each); an entry's
    // cell takes operands of these only.
    static QStringList cl_fLoggedTypes();
    static QString cl_fFileNameRefusal(const QString &name);
    static QString cl_fPeriodRefusal(const QString &text);
    static QString cl_fRecordCountRefusal(const QString &text);
    static constexpr int cl_cFileNameLength = 11;
    static constexpr int cl_cLabelBytes = 63;
    static constexpr int cl_cPeriodMin = 1;
    static constexpr int cl_cPeriodMax = 100000;
    static constexpr int cl_cRecordCountMin = 1;
    static constexpr int cl_cRecordCountMax = 99999;

    _cl_lmd_grid *cl_oGrid = nullptr;
    _cl_operandManager *cl_oManager;
    QList<_cl_logEntry *> cl_oEntries; // owned
    QString cl_vFileName = QStringLiteral("");
    QString cl_vRecordType = QStringLiteral("");
    QString cl_vRecordCount = QStringLiteral("");
    QString cl_vPeriod = QStringLiteral("");
    bool cl_vLoading = false;
    Ui::_cl_logtab *ui;

public slots:
    void cl_fUpdateRows();
    void cl_fFormToVars();
    void cl_sCellValidate(int col, int row, QString value, QString indval);
    void on_comboBox_activated(QString text);
    void on_spinBox_valueChanged(QString text);
    void on_spinBox_2_valueChanged(QString text);
    void on_spinBox_editingFinished();
    void on_lineEdit_editingFinished();
    void on_lineEdit_textEdited(QString text);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    // The entries name their operands as text: a renamed operand stays
    // logged, under its new name.
    void cl_fOperandAdDegisecek(const QString &oldName, const QString &newName);
    // A deleted operand leaves its entries empty, as it leaves the rungs and
    // the watch rows; they log it again once an operand of its name and type
    // is declared (a module of the same model added back).
    void cl_fOperandGone(lumera::_cl_operandDataDeger *operand);
    void cl_fTakeLostOperands();

signals:
    void cl_fuyar(QString mesaj, int tip);
    // The page's settings or entries changed by the user: the project holds
    // more than its file.
    void cl_sDegisiklikVar();

private:
    void cl_fExchangeRows(int a, int b);
    void cl_fMakeCurrent(int row);
    // The number column shows each row's place, from 1.
    void cl_fRenumber();
    void cl_fApplyPlace(int row, int place);
    // A place asked for while the page was not shown (row, place); none: place -2.
    int cl_vPendingRow = -1;
    int cl_vPendingPlace = -2;

    QList<_cl_CellEditor *> cl_oRowEditors; // the operand combos' settings, one per row; owned
};

} // namespace lumera
