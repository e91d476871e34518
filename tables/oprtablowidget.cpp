#include "tables/oprtablowidget.h"

#include "core/arrayelement.h"
#include "core/bannerkind.h"
#include "core/filedialog.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/savefiledialog.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"
#include "tables/operandchecks.h"
#include "ui_oprtablowidget.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace lumera {

namespace {

enum Column {
    ColNumber = 0,
    ColName,
    ColDescription,
    ColType,
    ColPowerOn,
    ColRetentive,
    ColModbus,
    ColAddress,
    ColValue,
    ColUseCount
};

static_assert(int(ColName) == _cl_OprTabloWidget::cl_ePlaceName &&
                  int(ColDescription) == _cl_OprTabloWidget::cl_ePlaceDescription &&
                  int(ColPowerOn) == _cl_OprTabloWidget::cl_ePlacePowerOn &&
                  int(ColRetentive) == _cl_OprTabloWidget::cl_ePlaceRetentive,
              "the places a finding leads to are the table's columns");

constexpr int alignLeft = Qt::AlignLeft | Qt::AlignVCenter;      // 129
constexpr int alignCentre = Qt::AlignHCenter | Qt::AlignVCenter; // 132

} // namespace

_cl_OprTabloWidget::_cl_OprTabloWidget(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oManager(manager), ui(new Ui::_cl_OprTabloWidget)
{
    ui->setupUi(this);
    cl_fAskSavePath = [] {
        // The question before replacing names the workbook beside the file too.
        return _cl_saveFileDialog::cl_fAsk(nullptr, QString(), QString(), cl_fDataFileFilter(),
                                           {cl_fWorkbookCompanion()});
    };
    cl_fAskOpenPath = [](QString *selectedFilter) {
        _cl_fileDialog dialog(nullptr, QString(), QString(), {cl_fDataFileFilter(), cl_fWorkbookFilter()},
                              QFileDialog::AnyFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        *selectedFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().first();
    };
    cl_fAskCopyCount = [this](int *count) {
        bool ok = false;
        *count = QInputDialog::getInt(this, tr("Kopya sayısı"), tr("Çoğaltılacak adedi giriniz"), 1, 1, 10000,
                                      1, &ok);
        return ok;
    };
    cl_fCreateColumns();
    connect(cl_oManager, &_cl_operandManager::cl_fLinkValuesUpdate, this,
            &_cl_OprTabloWidget::cl_fShowLiveValues);
}

_cl_OprTabloWidget::~_cl_OprTabloWidget()
{
    delete ui;
}

QString _cl_OprTabloWidget::cl_fDataFileFilter()
{
    return tr("KYB PLC veri dosyaları (*.zdq)");
}

QString _cl_OprTabloWidget::cl_fWorkbookCompanion()
{
    return QStringLiteral(".xlsx");
}

QString _cl_OprTabloWidget::cl_fWorkbookFilter()
{
    return tr("Excel dosyaları (*.xlsx)");
}

void _cl_OprTabloWidget::cl_fSetCpuType(int code)
{
    cl_vCpuType = code;
}

bool _cl_OprTabloWidget::cl_fIsListed(const _cl_operandDataDeger *operand)
{
    if (!operand || operand->cl_vHidden || operand->cl_vDisabled || !operand->cl_vOwner.isEmpty())
        return false;
    const QString &type = operand->cl_vDataType;
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

double _cl_OprTabloWidget::cl_fHeaderWidth(const QString &header, const QFont &font) const
{
    const QFontMetrics metrics(font);
    int text = 0;
    for (const QString &line : header.split(QLatin1Char('\n')))
        text = std::max(text, metrics.horizontalAdvance(line));
    const QStyle *look = style();
    const int margin = look->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const int arrow = look->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    // The themes' header sections add a padding of 3 pixels and a 1-pixel border.
    return text + 4 * margin + arrow + 2 * 3 + 1;
}

void _cl_OprTabloWidget::cl_fCreateColumns()
{
    cl_oGrid = new _cl_lmd_grid(this);
    connect(cl_oGrid, &_cl_lmd_grid::cl_sCellValidate, this, &_cl_OprTabloWidget::cl_sCellValidate);
    connect(cl_oGrid->cl_oView->verticalScrollBar(), &QScrollBar::sliderPressed, this,
            &_cl_OprTabloWidget::cl_fScrollPressed);
    connect(cl_oGrid->cl_oView->verticalScrollBar(), &QScrollBar::sliderReleased, this,
            &_cl_OprTabloWidget::cl_fScrollReleased);
    cl_oGrid->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleY(6)));
    cl_oGrid->cl_fSetHeaderHeight(50);

    const bool modbusLocked = cl_vCpuType >= 1 && cl_vCpuType <= 6 && cl_vCpuType != 5;
    struct ColumnLook
    {
        QString header;
        int kind;
        bool readOnly;
        int alignment;
        double width;
        QColor background;
    };
    const QColor grey(220, 220, 220);
    const QColor light(240, 240, 240);
    const ColumnLook looks[] = {
        {tr("No"), CellKind::Numeric, true, alignCentre, cl_oGlobalEnv->cl_fScaleX(25), grey},
        {tr("Operand"), CellKind::Text, false, alignLeft, cl_oGlobalEnv->cl_fScaleX(65), light},
        {tr("Açıklama"), CellKind::Text, false, alignLeft, cl_oGlobalEnv->cl_fScaleX(65), light},
        {tr("Veri tipi"), CellKind::Combo, false, alignCentre, cl_oGlobalEnv->cl_fScaleX(45), light},
        {tr("Açılış\ndeğeri"), CellKind::Text, false, alignCentre, cl_oGlobalEnv->cl_fScaleX(30), light},
        {tr("Kalıcı\nhafıza"), CellKind::Check, false, alignCentre, cl_oGlobalEnv->cl_fScaleX(20), light},
        {tr("ModBus"), CellKind::Check, modbusLocked, alignCentre, cl_oGlobalEnv->cl_fScaleX(30), light},
        {tr("Modbus\nAdresi"), CellKind::Numeric, modbusLocked, alignLeft, cl_oGlobalEnv->cl_fScaleX(20),
         light},
        {tr("Değerler"), CellKind::Text, false, alignLeft, 70, light},
        {tr("Kullanılma\nAdedi"), CellKind::None, true, alignLeft, 65, grey},
    };
    for (const ColumnLook &look : looks) {
        _cl_TableCol *column = cl_oGrid->cl_fAddColumn(look.header);
        column->cl_fSetKind(look.kind);
        column->cl_fSetReadOnly(look.readOnly);
        column->cl_fSetAlignment(look.alignment);
        // A column is never narrower than its header text in the header's
        // font, with the section's margins and room for the sort arrow (any
        // column can be sorted by).
        column->cl_fSetWidth(std::max(look.width, cl_fHeaderWidth(look.header, column->cl_oHeaderFont)));
        column->cl_fSetDefaultText(QString());
        column->cl_oCellBackground = look.background;
        column->cl_oHeaderBackground = QBrush(Qt::yellow);
        column->cl_oHeaderForeground = QBrush(Qt::black);
    }
    // A name takes no more characters than a name may have: the one past it
    // is said under the cell, and what was typed stays.
    cl_oGrid->cl_fColumns().at(ColName)->cl_oEditor->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    cl_oTypeEditor = cl_oGrid->cl_fColumns().at(ColType)->cl_oEditor;
    // Every type an operand may be declared as, as the operand pop-up offers them.
    const QStringList types = {QStringLiteral("Bit"),     QStringLiteral("Byte"),
                               QStringLiteral("Word"),    QStringLiteral("Double word"),
                               QStringLiteral("Integer"), QStringLiteral("Real")};
    for (int i = 0; i < types.size(); ++i)
        cl_oTypeEditor->cl_fAddComboItem(types.at(i), QString::number(i));
    cl_oAddressEditor = cl_oGrid->cl_fColumns().at(ColAddress)->cl_oEditor;
    cl_oAddressEditor->cl_fSetNumberFormat(cl_oAddressEditor->cl_vMin, cl_oAddressEditor->cl_vMax, 5, 0);
    cl_oGrid->cl_fColumns().at(ColAddress)->cl_fSetBlankZero(true);

    cl_oGrid->cl_fSetHeaderVisible(true);
    cl_oGrid->cl_fSetSortable(true);
    cl_oGrid->cl_fSetFilterRow(true);
    cl_oGrid->cl_fCreateTable();
    cl_oGrid->setMinimumHeight(200);
    // The table is as wide as its columns; in a narrower window it scrolls
    // sideways inside its frame instead of running out past the window's edge.
    auto *scroll = new QScrollArea(ui->frame_2);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(cl_oGrid);
    ui->gridLayout_2->addWidget(scroll, 0, 0);
}

int _cl_OprTabloWidget::cl_fAddOperandRow(int slot, int uses)
{
    if (slot < 0 || slot >= cl_vOperandSlotCount || !cl_oManager->cl_vSlots[slot])
        return -1;
    const _cl_operandDataDeger *operand = cl_oManager->cl_vSlots[slot];
    const bool hasAddress = operand->cl_vModbusAddress != -1;
    const int row = cl_oGrid->cl_fAddRow(
        {QString::number(slot), operand->cl_vName, operand->cl_vDescription, operand->cl_vDataType,
         operand->cl_vPowerOnValue, operand->cl_vRetentive ? QStringLiteral("1") : QStringLiteral("0"),
         hasAddress ? QStringLiteral("1") : QStringLiteral("0"),
         hasAddress ? QString::number(operand->cl_vModbusAddress) : QStringLiteral(" "), QStringLiteral(" "),
         QString::number(uses)},
        QString());
    if (row < 0)
        return row;
    cl_oGrid->cl_fSetRowReadOnly(row, operand->cl_vFixed);
    if (operand->cl_vRetainSelectable)
        cl_oGrid->cl_fSetCellReadOnly(ColRetentive, row, false);
    // A PID block's parameter is fixed, but its power-on value is the user's
    // (the PID page shows and edits the same value).
    if (operand->cl_vPowerOnEditable)
        cl_oGrid->cl_fSetCellReadOnly(ColPowerOn, row, false);
    cl_oGrid->cl_fSetCellReadOnly(ColModbus, row, false);
    cl_oGrid->cl_fSetCellReadOnly(ColAddress, row, false);
    return row;
}

void _cl_OprTabloWidget::cl_fUpdateCells()
{
    cl_oGrid->setStyleSheet(styleSheet());
    cl_oGrid->cl_fRemoveAllRows();
    cl_oGrid->cl_fClearFilters();
    cl_oGrid->cl_oView->sortByColumn(ColNumber, Qt::AscendingOrder);
    // The uses as every question about them counts them: rung slots, call
    // bindings, group members, watch rows and the other places.
    const _cl_operandUses uses = cl_oManager->cl_fTallyUses();
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
        if (cl_fIsListed(cl_oManager->cl_vSlots[slot]))
            cl_fAddOperandRow(slot, uses.cl_fOf(cl_oManager->cl_vSlots[slot]));
    // A cell a finding asked for while the page was not shown.
    if (cl_vPendingColumn >= 0) {
        const QString name = cl_vPendingName;
        const int column = cl_vPendingColumn;
        cl_vPendingColumn = -1;
        cl_fApplyCell(name, column);
    }
}

void _cl_OprTabloWidget::cl_fShowCell(const QString &name, int column)
{
    // The window opening builds the rows afresh first.
    if (!isVisible()) {
        cl_vPendingName = name;
        cl_vPendingColumn = column;
    }
    cl_fApplyCell(name, column);
}

void _cl_OprTabloWidget::cl_fApplyCell(const QString &name, int column)
{
    for (int row = 0; row < cl_oGrid->cl_fRowCount(); ++row) {
        if (cl_oGrid->cl_fCellText(ColName, row) != name)
            continue;
        QTableView *view = cl_oGrid->cl_oView;
        const QModelIndex cell = view->model()->index(row, column);
        view->setCurrentIndex(cell);
        view->scrollTo(cell);
        view->setFocus(Qt::OtherFocusReason);
        return;
    }
}

_cl_operandDataDeger *_cl_OprTabloWidget::cl_fOperandOfRow(int row) const
{
    if (row < 0)
        return nullptr;
    return cl_oManager->cl_fFindOperand(cl_oGrid->cl_fCellText(ColName, row));
}

void _cl_OprTabloWidget::cl_fClearValueColumn()
{
    for (int row = 0; row < cl_oGrid->cl_fRowCount(); ++row)
        cl_oGrid->cl_fSetCellText(ColValue, row, QString(), false);
    cl_oGrid->cl_fRepaint();
}

void _cl_OprTabloWidget::cl_fLinkStarted()
{
    cl_vLinkState = 2;
    cl_vLive = true;
    cl_fShowLiveValues();
}

void _cl_OprTabloWidget::cl_fLinkEnded()
{
    cl_vLinkState = 0;
    cl_vLive = false;
    cl_fClearValueColumn();
}

void _cl_OprTabloWidget::cl_fStopLinkIfOn()
{
    if (cl_vLinkState == 0)
        return;
    emit cl_fStopLink();
    emit cl_oManager->cl_fOnlineSimulasyonSet(false);
    if (cl_vLinkState == 0)
        cl_fClearValueColumn();
}

bool _cl_OprTabloWidget::cl_fCheckPowerOnValue(_cl_operandDataDeger *operand, const QString &text)
{
    QString message;
    if (_cl_operandChecks::cl_fCheckPowerOnValue(operand->cl_vDataType, text, &message))
        return true;
    emit cl_sUyarMesaj(message, 1);
    return false;
}

void _cl_OprTabloWidget::cl_sCellValidate(int col, int row, QString deger, QString indexdeger)
{
    Q_UNUSED(indexdeger)
    _cl_operandDataDeger *operand = cl_fOperandOfRow(row);
    if (!operand)
        return;
    bool accepted = true;
    switch (col) {
    case ColName:
        accepted = cl_fValidateName(operand, row, deger);
        break;
    case ColDescription:
        accepted = cl_fValidateDescription(operand, row, deger);
        break;
    case ColType:
        accepted = cl_fValidateType(operand, row, deger);
        break;
    case ColPowerOn:
        accepted = cl_fValidatePowerOn(operand, row, deger);
        break;
    case ColRetentive:
        accepted = cl_fValidateRetentive(operand, row, deger);
        break;
    case ColModbus:
        accepted = cl_fValidateModbus(operand, row, deger);
        break;
    case ColAddress:
        accepted = cl_fValidateAddress(operand, row, deger);
        break;
    case ColValue: {
        QString reason;
        if (!_cl_operandValue::cl_fRequestWrite(operand, deger, nullptr, &reason)) {
            emit cl_sUyarMesaj(reason, 1);
            cl_oGrid->cl_fTellRefusal(ColValue, row, reason);
        }
        // The column shows what the controller holds: a typed value shows
        // once the link reads it back, a value that was not sent never.
        accepted = false;
        break;
    }
    default:
        break;
    }
    if (!accepted) {
        cl_oGrid->cl_fSetEditAccepted(false);
        return;
    }
    cl_oManager->cl_fSyncModbusNameList();
}

bool _cl_OprTabloWidget::cl_fValidateName(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    if (deger == operand->cl_vName)
        return true;
    const QString error = _cl_operandChecks::cl_fNameError(deger, cl_oManager, operand);
    if (!error.isEmpty()) {
        emit cl_sUyarMesaj(error, 1);
        cl_oGrid->cl_fTellRefusal(ColName, row, error);
        return false;
    }
    // An array's elements are renamed with it: their rows show their new names.
    const QString oldName = operand->cl_vName;
    const QList<_cl_operandDataDeger *> elements =
        operand->cl_vIsArray ? _cl_arrayElement::cl_fElementsOf(cl_oManager, operand)
                             : QList<_cl_operandDataDeger *>();
    QStringList elementNames;
    for (const _cl_operandDataDeger *element : elements)
        elementNames << element->cl_vName;
    cl_oManager->cl_fRenameInNameList(oldName, deger);
    cl_oManager->cl_fRenameOperand(operand, deger);
    for (int other = 0; other < cl_oGrid->cl_fRowCount() && !elements.isEmpty(); ++other) {
        const int at = elementNames.indexOf(cl_oGrid->cl_fCellText(ColName, other));
        if (at >= 0)
            cl_oGrid->cl_fSetCellText(ColName, other, elements.at(at)->cl_vName, false);
    }
    cl_fStopLinkIfOn();
    return true;
}

bool _cl_OprTabloWidget::cl_fValidateDescription(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    // Taken as typed, quotes, backslashes and line breaks included: the
    // project, the data file and the workbook keep it as it stands.
    const QString error = _cl_operandChecks::cl_fDescriptionError(deger);
    if (!error.isEmpty()) {
        emit cl_sUyarMesaj(error, 1);
        cl_oGrid->cl_fTellRefusal(ColDescription, row, error);
        return false;
    }
    operand->cl_vDescription = deger;
    return true;
}

bool _cl_OprTabloWidget::cl_fValidateType(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    cl_fStopLinkIfOn();
    // A command's slot, a call's parameter or a group that holds the operand
    // and would not read it as the new type keeps the retype from being made:
    // they are named under the cell, and the operand keeps its type.
    const QString refusal = cl_oManager->cl_fRetypeRefusal(operand, deger);
    if (!refusal.isEmpty()) {
        emit cl_sUyarMesaj(refusal, cl_cBannerError);
        cl_oGrid->cl_fTellRefusal(ColType, row, refusal);
        return false;
    }
    if (deger != operand->cl_vDataType) {
        // The address lies in the pool of the old type: freed before the change.
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
        cl_oGrid->cl_fSetCellText(ColModbus, row, QStringLiteral("0"), true);
        cl_oGrid->cl_fSetCellText(ColAddress, row, QString(), true);
    }
    // The places that read it take the new type; what the program does with
    // it elsewhere (a C program's code, a watch row) is for the user to see
    // to: a warning, not a success.
    QStringList warnings;
    cl_oManager->cl_vProjedeVar = 0;
    emit cl_oManager->cl_fisOperandUsedinProject(operand->cl_vName);
    if (cl_oManager->cl_vProjedeVar)
        warnings << tr("Operand proje içinde kullanılmış. Yeni değişken tipinin uyumsuzluk "
                       "çıkarabileceğini kontrol ediniz!");
    // An array's elements go with it; their rows show it, and the user is
    // told which they are.
    QStringList carried;
    if (operand->cl_vIsArray)
        for (const _cl_operandDataDeger *element : _cl_arrayElement::cl_fElementsOf(cl_oManager, operand))
            if (element->cl_vDataType != deger)
                carried << element->cl_vName;
    cl_oManager->cl_fChangeOperandDataType(operand, deger);
    if (!carried.isEmpty()) {
        warnings << tr("%1 dizisinin elemanları da %2 tipine çevrildi: %3.")
                        .arg(operand->cl_vName, deger, carried.join(QStringLiteral(", ")));
        cl_fShowRowsOf(carried);
    }
    if (!warnings.isEmpty())
        emit cl_sUyarMesaj(warnings.join(QLatin1Char('\n')), cl_cBannerWarning);
    // A value that fitted the old type and not the new one is dropped, and
    // said; no value at all stays none.
    if (!operand->cl_vRetentive && !operand->cl_vPowerOnValue.trimmed().isEmpty() &&
        !cl_fCheckPowerOnValue(operand, operand->cl_vPowerOnValue)) {
        operand->cl_vPowerOnValue = QString();
        cl_oGrid->cl_fSetCellText(ColPowerOn, row, QString(), true);
    }
    return true;
}

void _cl_OprTabloWidget::cl_fShowRowsOf(const QStringList &names)
{
    for (int row = 0; row < cl_oGrid->cl_fRowCount(); ++row) {
        const QString name = cl_oGrid->cl_fCellText(ColName, row);
        const _cl_operandDataDeger *operand =
            names.contains(name) ? cl_oManager->cl_fFindOperand(name) : nullptr;
        if (!operand)
            continue;
        const bool hasAddress = operand->cl_vModbusAddress != -1;
        cl_oGrid->cl_fSetCellText(ColType, row, operand->cl_vDataType, false);
        cl_oGrid->cl_fSetCellText(ColPowerOn, row, operand->cl_vPowerOnValue, false);
        cl_oGrid->cl_fSetCellText(ColModbus, row, hasAddress ? QStringLiteral("1") : QStringLiteral("0"),
                                  false);
        cl_oGrid->cl_fSetCellText(
            ColAddress, row, hasAddress ? QString::number(operand->cl_vModbusAddress) : QString(), false);
    }
    cl_oGrid->cl_fRepaint();
}

// The rules of the retentive box: no digital input, and no more than the CPU
// type can keep. Tells the user why not, at the cell the edit came from.
bool _cl_OprTabloWidget::cl_fMayBecomeRetentive(_cl_operandDataDeger *operand, int col, int row)
{
    if (_cl_operandChecks::cl_fIsDigitalInput(operand)) {
        const QString reason = _cl_operandChecks::cl_fInputRetentiveMessage();
        emit cl_sUyarMesaj(reason, 0);
        cl_oGrid->cl_fTellRefusal(col, row, reason);
        operand->cl_vRetentive = false;
        return false;
    }
    const int limit = _cl_operandChecks::cl_fRetentiveLimit(cl_vCpuType);
    if (!operand->cl_vRetentive && cl_oManager->cl_fRetentiveOperandCount() >= limit) {
        const QString reason = _cl_operandChecks::cl_fRetentiveLimitMessage(limit);
        emit cl_sUyarMesaj(reason, 1);
        cl_oGrid->cl_fTellRefusal(col, row, reason);
        return false;
    }
    return true;
}

bool _cl_OprTabloWidget::cl_fValidatePowerOn(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    cl_fStopLinkIfOn();
    if (deger.isEmpty()) {
        // An empty power-on value makes the operand retentive: the same rules
        // as ticking the retentive box, which would otherwise be bypassed here.
        if (!cl_fMayBecomeRetentive(operand, ColPowerOn, row))
            return false;
        operand->cl_vPowerOnValue = QString();
        operand->cl_vRetentive = true;
        cl_oGrid->cl_fSetCellText(ColRetentive, row, QStringLiteral("1"), true);
        return true;
    }
    // Read as every place that takes a power-on value reads it; a refusal
    // is said at the cell, where what was typed stays to be mended.
    QString value;
    QString message;
    if (!_cl_operandChecks::cl_fReadPowerOnValue(operand->cl_vDataType, deger, &value, &message)) {
        emit cl_sUyarMesaj(message, 1);
        cl_oGrid->cl_fTellRefusal(ColPowerOn, row, message);
        return false;
    }
    // Kept, and shown, as the number the check read ("0x10" as 16).
    operand->cl_vPowerOnValue = value;
    if (value != deger)
        cl_oGrid->cl_fSetEditStoredAs(value);
    operand->cl_vRetentive = false;
    cl_oGrid->cl_fSetCellText(ColRetentive, row, QStringLiteral("0"), true);
    return true;
}

bool _cl_OprTabloWidget::cl_fValidateRetentive(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    cl_fStopLinkIfOn();
    if (deger == QLatin1String("0")) {
        operand->cl_vRetentive = false;
        operand->cl_vPowerOnValue = QStringLiteral("0");
        cl_oGrid->cl_fSetCellText(ColPowerOn, row, QStringLiteral("0"), true);
        return true;
    }
    if (!cl_fMayBecomeRetentive(operand, ColRetentive, row))
        return false;
    operand->cl_vRetentive = true;
    operand->cl_vPowerOnValue = QString();
    cl_oGrid->cl_fSetCellText(ColPowerOn, row, QString(), true);
    return true;
}

bool _cl_OprTabloWidget::cl_fValidateModbus(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    cl_fStopLinkIfOn();
    if (!_cl_operandChecks::cl_fCpuHasModbus(cl_vCpuType)) {
        const QString reason = _cl_operandChecks::cl_fNoModbusMessage();
        emit cl_sUyarMesaj(reason, 1);
        cl_oGrid->cl_fTellRefusal(ColModbus, row, reason);
        return false;
    }
    if (deger == QLatin1String("0")) {
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
        cl_oGrid->cl_fSetCellText(ColAddress, row, QString(), true);
        return true;
    }
    const int address = cl_oManager->cl_fFirstFreeModbusAddress(operand);
    if (address < 0) {
        // A ticked box must mean an address.
        const QString reason = tr("Bu veri tipinin Modbus adresleri dolu!");
        emit cl_sUyarMesaj(reason, 1);
        cl_oGrid->cl_fTellRefusal(ColModbus, row, reason);
        return false;
    }
    operand->cl_vModbusAddress = address;
    cl_oGrid->cl_fSetCellText(ColAddress, row, QString::number(address), true);
    return true;
}

bool _cl_OprTabloWidget::cl_fValidateAddress(_cl_operandDataDeger *operand, int row, const QString &deger)
{
    cl_fStopLinkIfOn();
    // Said in the banner and under the cell, where what was typed stays.
    const auto refuse = [this, row](const QString &reason) {
        emit cl_sUyarMesaj(reason, 1);
        cl_oGrid->cl_fTellRefusal(ColAddress, row, reason);
        return false;
    };
    if (operand->cl_vModbusAddress == -1)
        return refuse(tr("Önce ModBus kutusunu işaretleyiniz: operandın Modbus adresi yok."));
    bool ok = false;
    const int address = deger.trimmed().toInt(&ok, 10);
    if (!ok)
        return refuse(tr("Girilen değer numerik değil!"));
    if (!cl_oManager->cl_fIsModbusAddressValid(operand, address))
        return refuse(tr("Adres aralık dışında veya aynısı kullanılmış!"));
    if (cl_oManager->cl_fIsModbusAddressTaken(operand, address))
        return refuse(tr("Adresin aynısı başka değişkende kullanılmış!"));
    if (!cl_oManager->cl_fTryAssignModbusAddress(operand, address))
        return refuse(tr("Adres Problem!"));
    operand->cl_vModbusAddress = address;
    return true;
}

void _cl_OprTabloWidget::on_pushButton_clicked()
{
    cl_fStopLinkIfOn();
    _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(QString());
    if (!operand)
        return;
    operand->cl_vDataType = QStringLiteral("Integer");
    operand->cl_vIsArray = false;
    operand->cl_vArraySize = 0;
    // The filter goes first, so that the new row is shown when its marks are set.
    cl_oGrid->cl_fClearFilters();
    cl_fAddOperandRow(operand->cl_vSlot);
    cl_oGrid->cl_oView->sortByColumn(ColNumber, Qt::DescendingOrder);
}

void _cl_OprTabloWidget::on_pushButton_2_clicked()
{
    cl_fStopLinkIfOn();
    const int row = cl_oGrid->cl_fCurrentRow();
    _cl_operandDataDeger *operand = cl_fOperandOfRow(row);
    if (!operand || operand->cl_vFixed)
        return;
    const QString name = operand->cl_vName;
    cl_oGrid->cl_fRemoveCurrentRow();
    emit cl_fOperandSilinecek(name);
    cl_oManager->cl_fDeleteOperand(name);
}

void _cl_OprTabloWidget::on_pushButton_3_clicked()
{
    cl_oGrid->cl_fClearFilters();
}

void _cl_OprTabloWidget::on_pushButton_4_clicked()
{
    if (_cl_operandDataDeger *operand = cl_fOperandOfRow(cl_oGrid->cl_fCurrentRow()))
        emit cl_fOperandWatchEkle(operand);
}

void _cl_OprTabloWidget::on_pushButton_8_clicked()
{
    if (cl_vLinkState == 0)
        emit cl_fStartLink();
    else
        emit cl_fStopLink();
    emit cl_oManager->cl_fOnlineSimulasyonSet(false);
    if (cl_vLinkState == 0)
        cl_fClearValueColumn();
}

void _cl_OprTabloWidget::cl_fSorguBosaldi()
{
    cl_fShowLiveValues();
}

void _cl_OprTabloWidget::cl_fShowLiveValues()
{
    if (!cl_vLive || !isVisible())
        return;
    QTableView *view = cl_oGrid->cl_oView;
    int first = view->rowAt(0);
    if (first < 0)
        first = 0;
    int end = view->rowAt(view->viewport()->height());
    if (end < 0)
        end = cl_oGrid->cl_fRowCount();
    QList<_cl_operandDataDeger *> shown;
    for (int row = first; row < end; ++row) {
        _cl_operandDataDeger *operand = cl_fOperandOfRow(row);
        if (!operand)
            continue;
        cl_oGrid->cl_fSetCellText(ColValue, row, operand->cl_vLiveValue, false);
        shown.append(operand);
    }
    cl_oGrid->cl_fRepaint();
    // A value being read keeps its place in the outstanding read.
    for (_cl_operandDataDeger *operand : qAsConst(shown))
        if (operand->cl_vLinkRequest != 2)
            operand->cl_vLinkRequest = 1;
}

void _cl_OprTabloWidget::cl_fScrollPressed() {}

void _cl_OprTabloWidget::cl_fScrollReleased() {}

} // namespace lumera
