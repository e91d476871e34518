#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace Ui {
class _cl_OprTabloWidget;
}

namespace lumera {

class _cl_CellEditor;
class _cl_lmd_grid;
class _cl_operandDataDeger;
class _cl_operandManager;

// The operand table page: every project operand in one table (name,
// description, type, power-on value, retention, Modbus mapping and address,
// a live value and the use count), with add, delete, watch, duplicate, the
// link switch and the exchange with operand data files and workbooks. The
// page keeps no operand data: each row shows one record of the operand
// manager, rebuilt by cl_fUpdateCells, and each accepted edit goes straight
// into the record or through the manager. Structural changes stop the
// editor's link first. File names and the copy count are asked through
// replaceable functions, so the page can be driven without modal dialogs.
class _cl_OprTabloWidget : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_OprTabloWidget(_cl_operandManager *manager, QWidget *parent = nullptr);
    ~_cl_OprTabloWidget() override;

    void cl_fSetCpuType(int code);
    void cl_fCreateColumns();
    // Adds the row of the operand in the slot; returns its shown row.
    // A row of an operand nothing uses yet (a new one, a copy).
    int cl_fAddOperandRow(int slot) { return cl_fAddOperandRow(slot, 0); }
    // A row whose "Kullanılma Adedi" shows `uses`.
    int cl_fAddOperandRow(int slot, int uses);
    // The power-on check by the operand's type; tells the user why it fails.
    bool cl_fCheckPowerOnValue(_cl_operandDataDeger *operand, const QString &text);
    void cl_fStopLinkIfOn();
    // The editor's link to the controller is on, whoever switched it on (this
    // page's "Link", the PLC window, a value transfer): the value column
    // shows the live values of the rows on screen from now on.
    void cl_fLinkStarted();
    // The editor's link ended, by the user or because the controller could
    // not be read any more: the value column no longer shows values as if
    // they were live.
    void cl_fLinkEnded();

    // Whether the page lists the operand.
    static bool cl_fIsListed(const _cl_operandDataDeger *operand);

    // The columns a finding of the build leads to.
    enum Place {
        cl_ePlaceName = 1,
        cl_ePlaceDescription = 2,
        cl_ePlaceType = 3,
        cl_ePlacePowerOn = 4,
        cl_ePlaceRetentive = 5
    };
    // Makes the cell of the operand's row in that column current, the
    // keyboard in the table. The rows the page builds when its window opens
    // keep it: asked while the page is not shown, it is made current once
    // they are built.
    void cl_fShowCell(const QString &name, int column);

    _cl_operandManager *cl_oManager;
    // The editor's link state as it last gave it: 0 off, otherwise on.
    int cl_vLinkState = 0;
    _cl_CellEditor *cl_oTypeEditor = nullptr;    // the type column's settings
    _cl_CellEditor *cl_oAddressEditor = nullptr; // the Modbus address column's settings
    _cl_lmd_grid *cl_oGrid = nullptr;
    Ui::_cl_OprTabloWidget *ui;
    int cl_vCpuType = 0;

    // The questions the buttons ask. By default the file dialogs and the
    // number dialog; an empty path or false means the user cancelled (or
    // would not have the files replaced).
    std::function<QString()> cl_fAskSavePath;
    std::function<QString(QString *selectedFilter)> cl_fAskOpenPath;
    std::function<bool(int *count)> cl_fAskCopyCount;

    static QString cl_fDataFileFilter();
    static QString cl_fWorkbookFilter();
    // The ending of the workbook "Dosyaya Yaz" writes beside the data file.
    static QString cl_fWorkbookCompanion();

public slots:
    void cl_fUpdateCells();
    void cl_sCellValidate(int col, int row, QString deger, QString indexdeger);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void cl_fSorguBosaldi();
    // On every announcement of new live values: the rows on screen show what
    // the controller holds and are asked for again, as the watch tables keep
    // theirs, however busy the poll is with what other views ask for.
    void cl_fShowLiveValues();
    void cl_fScrollPressed();
    void cl_fScrollReleased();

signals:
    void cl_fOperandWatchEkle(lumera::_cl_operandDataDeger *opr);
    void cl_fOperandSilinecek(QString operandad);
    void cl_sUyarMesaj(QString Mesaj, int tip);
    void cl_fStartLink();
    void cl_fStopLink();
    void cl_sModulAdlarUpdate();
    void cl_sClearFindList();
    void cl_sErrorListeyeEkle(QString mesaj);
    // The entries just sent are what the message points to: the error list
    // is to be shown.
    void cl_sShowErrorList();

private:
    // The width a column needs for its header text in the header's font.
    double cl_fHeaderWidth(const QString &header, const QFont &font) const;
    _cl_operandDataDeger *cl_fOperandOfRow(int row) const;
    // Live values are shown (the editor's link is on).
    bool cl_vLive = false;
    void cl_fClearValueColumn();
    // Validation of one column; false refuses the edit.
    bool cl_fValidateName(_cl_operandDataDeger *operand, int row, const QString &deger);
    bool cl_fValidateDescription(_cl_operandDataDeger *operand, int row, const QString &deger);
    bool cl_fValidateType(_cl_operandDataDeger *operand, int row, const QString &deger);
    // The rows of these operands show their records again (an array's
    // elements, retyped with it).
    void cl_fShowRowsOf(const QStringList &names);
    bool cl_fValidatePowerOn(_cl_operandDataDeger *operand, int row, const QString &deger);
    bool cl_fValidateRetentive(_cl_operandDataDeger *operand, int row, const QString &deger);
    bool cl_fMayBecomeRetentive(_cl_operandDataDeger *operand, int col, int row);
    bool cl_fValidateModbus(_cl_operandDataDeger *operand, int row, const QString &deger);
    bool cl_fValidateAddress(_cl_operandDataDeger *operand, int row, const QString &deger);
    void cl_fReadDataFile(const QString &path);
    void cl_fReadWorkbook(const QString &path);
    // Lists the read's entries and ends with the message that sums it up.
    void cl_fReportRead(const QStringList &errors, const QString &message, int tip);
    void cl_fApplyCell(const QString &name, int column);
    // A cell asked for while the page was not shown: the operand's name and
    // the column (-1: none).
    QString cl_vPendingName;
    int cl_vPendingColumn = -1;
};

} // namespace lumera
