#pragma once

#include "build/buildsources.h"
#include "core/lostoperand.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <limits>

class QCustomPlot;
class QDataStream;
class QTimer;

namespace Ui {
class _cl_wPIDTab;
}

namespace lumera {

class _cl_CellEditor;
class _cl_lmd_grid;
class _cl_operandDataDeger;
class _cl_operandManager;

// One PID block: a control loop the controller's firmware runs with its
// parameters kept in operands of the project. The tab shows the parameters
// in a table (label, operand, power-on value and, while the online link or
// the simulation runs, the live value), creates the block's operands with
// fixed names, types and retentive flags, sends the values typed into the
// live column to the controller, starts and stops the controller's autotune
// and shows its state, and draws the process and set values against time.
//
// A parameter's power-on value is its operand's own, the one the operand
// table shows and the build writes: the power-on column shows and edits that
// value (a choice row shows the item whose value it is), and
// cl_oRowPowerOn keeps the texts as the column shows them.
//
// A row's key is its row index; keys 0 and 11 are headings, the others are
// the parameter keys that the panel's accessors and the block record use.
class _cl_wPIDTab : public QWidget
{
    Q_OBJECT

public:
    // Parameter keys (rows of the table).
    enum Key {
        cl_eHeading = 0,
        cl_eProcess = 1,
        cl_eSet = 2,
        cl_eOutput = 3,
        cl_eActive = 4,
        cl_eKp = 5,
        cl_eKi = 6,
        cl_eKd = 7,
        cl_eCycle = 8,
        cl_eDirection = 9,
        cl_eOutputType = 10,
        cl_eAutotuneHeading = 11,
        cl_eSafety = 12,
        cl_eAutotuneState = 13,
        cl_eSave = 14,
        cl_eHardness = 15,
        cl_eAdaptive = 16,
        cl_eRowCount = 17
    };

    // Table columns.
    enum Column { cl_eColLabel = 0, cl_eColOperand = 1, cl_eColPowerOn = 2, cl_eColLive = 3 };

    _cl_wPIDTab(_cl_operandManager *operandManager, int pidNo, QWidget *parent = nullptr);
    ~_cl_wPIDTab() override;

    // Adds the rows; with create set also gets or creates the operands and
    // binds them with their power-on texts (a new block). Without it the
    // rows show the default names until a loaded block binds them.
    void cl_fBuildRows(bool create);
    // Gets or creates the operand and marks it as the block's; null when the
    // operand manager has no free slot.
    _cl_operandDataDeger *cl_fBindOperand(const QString &name, const QString &typeName, bool retentive);
    void cl_fSetName(const QString &name);
    void cl_fSaveBlock(QDataStream &stream) const;
    // Reads the block into rows built without create; false when the stream
    // ran out.
    bool cl_fLoadBlock(QDataStream &stream);

    // The operand names a new block of that number gets.
    static QStringList cl_fDefaultOperandNames(int pidNo);
    // The type of the row a new block's operand of that name stands in;
    // empty for a name no row of that block has.
    static QString cl_fDefaultOperandType(int pidNo, const QString &name);

    // The power-on text of a row: its operand's power-on value as the
    // column shows it (a choice in the words of the language shown); a row
    // without an operand keeps its stored text.
    QString cl_fPowerOnText(int key) const;
    // The same with a choice by its key, its Turkish text, as the project
    // and the build's block record keep it.
    QString cl_fPowerOnKey(int key) const;
    // The cells the page would refuse if they were given now (a project
    // saved by an earlier version): an operand of a type its row does not
    // take, and a power-on value its number cell would refuse; one text per
    // cell, naming the page, the row and the column with the cell's reason.
    // Power-on values the user typed only: a kept parameter's and a value
    // the configuration gives are none of the page's.
    QStringList cl_fStoredCellRefusals() const;
    // The same, each with its row key and column (the page's place left
    // for the panel to give).
    QList<_cl_pidPageSource::StoredCell> cl_fStoredCells() const;
    // Makes the cell of that row key and column current, the keyboard in
    // the table.
    void cl_fShowCell(int key, int column);
    // The operand types a row's cell takes: the type the controller's block
    // reads the row's operand as. None for a heading row.
    static QStringList cl_fRowTypes(int key);
    // A row's label as column 0 shows it.
    static QString cl_fRowLabel(int key);
    // What the live column shows for a value the controller holds: a
    // choice row's words for its value, the value itself otherwise.
    static QString cl_fLiveText(int key, const QString &value);
    // Shows the operands' power-on values in the column again (they may have
    // been changed in the operand table).
    void cl_fShowPowerOnValues();
    // The label and name columns as wide as their texts in the font the
    // table shows them in (known once the window's style reaches it).
    void cl_fFitTextColumns();

    QMap<int, _cl_operandDataDeger *> cl_oRowOperand;
    QMap<int, QString> cl_oRowPowerOn;
    _cl_lmd_grid *cl_oTable = nullptr;
    QString cl_vName;
    int cl_vPIDNo = 0;
    QString cl_vPIDNoText;
    _cl_operandManager *cl_oOperandManager;
    QCustomPlot *cl_oPlot = nullptr;
    QTimer *cl_oLogTimer = nullptr;
    int cl_vLastStatus = 0;
    QStringList cl_oStatusTexts;
    double cl_vLastPointTime = 0;
    double cl_vYMin = std::numeric_limits<double>::max();
    double cl_vYMax = std::numeric_limits<double>::lowest();
    bool cl_vLinkOn = false;
    QString cl_vStateHeading; // the state label's text off the link
    int cl_vLinkUpdates = 0;
    Ui::_cl_wPIDTab *ui;

    // The chart's clock: seconds since the Unix epoch. Tests put their own.
    std::function<double()> cl_vNow;

signals:
    void cl_fSetTabName(QString name);
    void cl_sDeleteThisPIDTab();
    void cl_sOperandSilinecek(QString name);
    void cl_sOperandkonfigdevarmi(QString name);
    // The user is done typing the block's name (Return, or the field was
    // left): whoever offers the blocks by name looks again.
    void cl_sNameEdited();

public slots:
    void cl_sCellValidate(int col, int row, QString value, QString uniqval);
    void cl_fLinkValuesUpdate();
    void cl_fSimulationStartedStoped(bool on);
    void cl_fLogal();
    void on_lineEdit_textChanged(const QString &text);
    void on_pushButton_clicked();
    void on_checkBox_2_clicked(bool checked);
    void on_pushButton_3_clicked();
    void on_checkBox_3_clicked(bool checked);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cl_fSetupPlot();
    // Takes a power-on text typed into the column into the row's operand
    // (a retentive one stops keeping its value); false when the operand's
    // type cannot start with it.
    bool cl_fSetPowerOn(int key, const QString &text, QString *reason = nullptr);
    // After a block was read: its operands take the texts stored with it
    // where those were what took effect before a parameter had one value.
    void cl_fTakeStoredPowerOn(const QMap<int, QString> &stored);
    // Gives the table the height of all its rows.
    void cl_fGiveTableItsRows();
    void cl_fSetCellEditors(int key);
    // Whether the configuration uses an operand of that name (asked of the
    // editor through the panel; the answer is in the operand manager).
    bool cl_fUsedByConfiguration(const QString &name);
    // Binds the process value row to the named operand; false with the
    // reason when the row cannot take it.
    bool cl_fValidateProcessName(const QString &value, QString *reason);
    // Fills the process value row's list with the operands it takes.
    void cl_fOfferProcessValues();
    bool cl_fValidateLiveValue(int key, const QString &value, QString *reason);
    void cl_fEmptyLiveCells();
    // Whether the live cells of the rows up to lastKey show what the link
    // reads: off the link an empty cell shows nothing rather than the 0 of
    // an empty number.
    void cl_fSetLiveCellsLive(bool live, int lastKey);
    // Gives the row's number cells the editors its operand's type needs: a
    // Real takes and shows fractions, the other types whole numbers.
    void cl_fFitNumberCells(int key);
    // A deleted operand leaves its row unbound and its name cell empty; the
    // row takes it again once an operand of its name and type is declared
    // (the process value's module of the same model added back).
    void cl_fOperandGone(_cl_operandDataDeger *operand);
    void cl_fTakeLostOperands();
    // The operand column shows names as text: a bound operand renamed
    // elsewhere shows its new name.
    void cl_fOperandRenamed(const QString &oldName, const QString &newName);
    // Whether the operand's live text is a value the link or the simulation
    // brought ("?" is a read that timed out or came garbled, empty one not
    // made yet).
    static bool cl_fIsRead(const _cl_operandDataDeger *operand);
    // The live value as a number (0 for a text that is no finite number);
    // false when the value was not read.
    static bool cl_fNumber(const _cl_operandDataDeger *operand, double *value);

    QMap<int, _cl_lostOperand> cl_vLostRows; // what rows a deletion unbound held, by key
    QList<_cl_CellEditor *> cl_oCellEditors; // owned, shared by the grid's cells
    _cl_CellEditor *cl_oProcessChoices = nullptr; // one of them: the process value's list
};

} // namespace lumera
