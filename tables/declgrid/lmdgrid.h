#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace lumera {

class _cl_lmdGridEntry;
class _cl_lmdframe;
class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_rowtabloWidgetitem;

// A compact operand editor made of ordinary widgets rather than an item view:
// a toolbar (add, delete, watch), a row of filter edits, a row of header
// buttons that sort, and as many row objects as fit the row area, which show
// a window onto the list of operands moved by the scroll bar and the wheel.
// cl_fVerileriAl takes the operands of the manager; edits in a row go
// straight into the operand records.
class _cl_lmdgrid : public QWidget
{
    Q_OBJECT

public:
    // Column keys, in column order: number, name, description, type, array
    // size, power-on value, retentive, Modbus address.
    static const QStringList cl_vKeys;

    _cl_lmdgrid(_cl_operandManager *manager, const QStringList &dataTypeNames, QWidget *parent = nullptr);
    ~_cl_lmdgrid() override;

    // The text of an entry under a column key, as filters see it.
    static QString cl_fEntryText(const _cl_lmdGridEntry *entry, const QString &key);

    void cl_fEnsureRows();
    void cl_fRebuildIndex();
    void cl_fFillRows();
    void cl_fRefresh();
    void cl_fResetFilters();

    // The entries in display order (after filter and sort).
    QList<_cl_lmdGridEntry *> cl_fShownOrder() const;

    _cl_operandManager *cl_oManager;
    QStringList cl_vDataTypeNames;
    QList<_cl_lmdGridEntry *> cl_vEntries; // owned
    QList<_cl_lmdGridEntry *> cl_vFiltered;
    QList<_cl_lmdGridEntry *> cl_vIndex; // filtered entries in ascending key order
    QList<_cl_rowtabloWidgetitem *> cl_vRows;
    int cl_vFirst = 0;
    QList<QToolButton *> cl_vHeaderButtons;
    QToolButton *cl_oSortButton = nullptr;
    bool cl_vAscending = true;
    QString cl_vSortKey = QStringLiteral("p0");
    QMap<QString, QString> cl_vFilters;
    QList<QLineEdit *> cl_vFilterEdits;
    _cl_rowtabloWidgetitem *cl_oFocusedRow = nullptr;
    bool cl_vDeleting = false;

    QToolButton *cl_oAddButton;
    QToolButton *cl_oDeleteButton;
    QToolButton *cl_oWatchButton;
    _cl_lmdframe *cl_oRowFrame;
    QGridLayout *cl_oRowLayout;
    QScrollBar *cl_oScrollBar;

signals:
    void cl_fOperandSilinecek(QString operandad);
    void cl_fOperandWatchEkle(lumera::_cl_operandDataDeger *opr);
    void cl_fOperandTipDegisti();

public slots:
    void cl_fVerileriAl();
    void scrollpos(int deger);
    void cl_fWheelSlot(int miktar);
    void cl_fButonBasildi();
    void cl_fEditFiltreGirisYapildi();
    void cl_fToolbarButonBasildi();
    void cl_fRowFocused(lumera::_cl_rowtabloWidgetitem *focseudrowitem);
    void cl_fAdMusaitmi(QString ad);
    void cl_fTipdEgisti();

private:
    void cl_fUpdateScrollBar();
    void cl_fFocusRow(int index, bool focusName);
};

} // namespace lumera
