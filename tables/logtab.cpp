#include "tables/logtab.h"

#include "core/anylanguage.h"
#include "core/globalenv.h"
#include "core/maskedcaret.h"
#include "core/onelinetext.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/shownastext.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"
#include "tables/operandchecks.h"
#include "ui_logtab.h"

#include <QDataStream>

#include <algorithm>

namespace lumera {

namespace {

enum Column { ColNumber = 0, ColLabel, ColOperand };

constexpr int alignLeft = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

_cl_logtab::_cl_logtab(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oManager(manager), ui(new Ui::_cl_logtab)
{
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    // The file name field has an input mask: a click into its blanks puts
    // the caret where typing lands.
    _cl_maskedCaret::cl_fInstall(ui->lineEdit);
    // The ranges the build holds a stored page to.
    ui->spinBox->setRange(cl_cPeriodMin, cl_cPeriodMax);
    ui->spinBox_2->setRange(cl_cRecordCountMin, cl_cRecordCountMax);
    // The count's unit follows the count: one record, many records.
    const auto showRecordUnit = [this](int count) {
        ui->spinBox_2->setSuffix(tr(" Adet", "the unit after the number of records a log file keeps", count));
    };
    connect(ui->spinBox_2, qOverload<int>(&QSpinBox::valueChanged), this, showRecordUnit);
    showRecordUnit(ui->spinBox_2->value());
    cl_oGrid = new _cl_lmd_grid(this);
    cl_oGrid->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleY(6)));
    const QColor grey(220, 220, 220);
    struct ColumnLook
    {
        QString header;
        int kind;
        bool readOnly;
        double width;
        QColor background;
        bool yellowHeader;
    };
    const ColumnLook looks[] = {
        {tr("No"), CellKind::None, true, 25, grey, true},
        {tr("Etiket"), CellKind::Text, false, 25, grey, true},
        {tr("Operand"), CellKind::EditableCombo, false, 165, Qt::white, false},
    };
    for (const ColumnLook &look : looks) {
        _cl_TableCol *column = cl_oGrid->cl_fAddColumn(look.header);
        column->cl_fSetKind(look.kind);
        column->cl_fSetReadOnly(look.readOnly);
        column->cl_fSetAlignment(alignLeft);
        column->cl_fSetWidth(cl_oGlobalEnv->cl_fScaleX(look.width));
        column->cl_oCellBackground = look.background;
        if (look.yellowHeader) {
            column->cl_oHeaderBackground = QBrush(Qt::yellow);
            column->cl_oHeaderForeground = QBrush(Qt::black);
        }
    }
    cl_oGrid->cl_fSetHeaderVisible(true);
    cl_oGrid->cl_fSetSortable(false);
    cl_oGrid->cl_fSetFilterRow(false);
    cl_oGrid->cl_fCreateTable();
    cl_oGrid->setMinimumHeight(200);
    ui->gridLayout->addWidget(cl_oGrid, 5, 0, 1, 2);
    connect(cl_oGrid, &_cl_lmd_grid::cl_sCellValidate, this, &_cl_logtab::cl_sCellValidate);
    if (cl_oManager) {
        connect(cl_oManager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
                &_cl_logtab::cl_fOperandAdDegisecek);
        connect(cl_oManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
                &_cl_logtab::cl_fOperandGone);
        connect(cl_oManager, &_cl_operandManager::cl_sOperandsDeclared, this, &_cl_logtab::cl_fTakeLostOperands);
        // Every entry logs its operand: a use of it.
        connect(cl_oManager, &_cl_operandManager::cl_sTallyOperandUses, this, [this](_cl_operandUses *uses) {
            for (const _cl_logEntry *entry : qAsConst(cl_oEntries))
                uses->cl_fAddName(entry->cl_vOperand);
        });
        // The controller records an entry's operand in its type's format: a
        // retype to a type it has none for is refused, naming the entry.
        connect(cl_oManager, &_cl_operandManager::cl_sPlacesRefusingType, this,
                [this](_cl_operandDataDeger *operand, const QString &typeName, QStringList *places) {
                    if (cl_fLoggedTypes().contains(typeName))
                        return;
                    for (int row = 0; row < cl_oEntries.size(); ++row)
                        if (cl_oEntries.at(row)->cl_vOperand == operand->cl_vName)
                            *places << _cl_operandSlotTypes::cl_fTakesOnly(
                                tr("Log ayarları, \"%1\" satırı").arg(row + 1), cl_fLoggedTypes());
                });
    }
}

_cl_logtab::~_cl_logtab()
{
    // The grid goes first: its cells point at the row settings.
    delete cl_oGrid;
    qDeleteAll(cl_oRowEditors);
    qDeleteAll(cl_oEntries);
    delete ui;
}

void _cl_logtab::cl_fAddEntryRow(const QString &label, const QString &operand, int number)
{
    const int row = cl_oGrid->cl_fAddRow({QString::number(number), label, operand}, QString());
    if (row < 0)
        return;
    // Each row offers the operands declared when it was made.
    auto *settings = new _cl_CellEditor;
    QStringList names;
    names.reserve(cl_oManager->cl_fCompleterOperands().size());
    for (const _cl_operandDataDeger *known : cl_oManager->cl_fCompleterOperands())
        if (_cl_operandSlotTypes::cl_fTakes(known, cl_fLoggedTypes()))
            names << known->cl_vName;
    settings->cl_fSetComboItems(names);
    settings->cl_vEditable = true;
    settings->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    cl_oRowEditors.append(settings);
    cl_oGrid->cl_fSetCellEditor(ColOperand, row, CellKind::EditableCombo, settings);
}

namespace {

// The page's own choices, in their order (the form holds them too).
const char *const kRecordKinds[] = {QT_TRANSLATE_NOOP("_cl_logtab", "Tetiklemeli"),
                                    QT_TRANSLATE_NOOP("_cl_logtab", "Zamana göre")};

} // namespace

int _cl_logtab::cl_fRecordKind(const QString &text)
{
    for (int kind = 0; kind < 2; ++kind)
        if (_cl_anyLanguage::cl_fIs(text, "_cl_logtab", kRecordKinds[kind]))
            return kind;
    return -1;
}

QStringList _cl_logtab::cl_fLoggedTypes()
{
    return {QStringLiteral("Bit"), QStringLiteral("Word"), QStringLiteral("Double word"),
            QStringLiteral("Integer"), QStringLiteral("Real")};
}

QString _cl_logtab::cl_fLabelRefusal(const QString &label)
{
    // The program's literal escapes any text, but the controller writes the
    // labels as they stand into the header line of the record file, its
    // columns parted by ';': a ';', a '"' or a line break there would shift
    // or split the columns a spreadsheet reads.
    const bool header = !label.contains(QLatin1Char(';')) && !label.contains(QLatin1Char('"')) &&
                        _cl_oneLineText::cl_fIsOneLine(label);
    if (!header)
        return tr("Etiket kayıt dosyasının başlık satırına yazılır; içinde ';', '\"' ya da satır sonu "
                  "bulunamaz.");
    const int bytes = label.toUtf8().size();
    if (bytes > cl_cLabelBytes)
        return tr("Etiket en fazla %1 bayt olabilir (%2 bayt).").arg(cl_cLabelBytes).arg(bytes);
    return QString();
}

QString _cl_logtab::cl_fFileNameRefusal(const QString &name)
{
    const bool letters = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (letters && name.size() <= cl_cFileNameLength)
        return QString();
    return tr("Dosya adı en fazla %1 harften (a-z, A-Z) oluşur: \"%2\"").arg(cl_cFileNameLength).arg(name);
}

namespace {

QString wholeNumberRefusal(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (ok && value >= low && value <= high)
        return QString();
    return _cl_logtab::tr("%1 ile %2 arasında bir tam sayı olmalı: \"%3\"").arg(low).arg(high).arg(text);
}

} // namespace

QString _cl_logtab::cl_fPeriodRefusal(const QString &text)
{
    return wholeNumberRefusal(text, cl_cPeriodMin, cl_cPeriodMax);
}

QString _cl_logtab::cl_fRecordCountRefusal(const QString &text)
{
    return wholeNumberRefusal(text, cl_cRecordCountMin, cl_cRecordCountMax);
}

void _cl_logtab::cl_fUpdateRows()
{
    cl_oGrid->cl_fRemoveAllRows();
    qDeleteAll(cl_oRowEditors);
    cl_oRowEditors.clear();
    for (int i = 0; i < cl_oEntries.size(); ++i)
        cl_fAddEntryRow(cl_oEntries.at(i)->cl_vLabel.toUpper(), cl_oEntries.at(i)->cl_vOperand,
                        cl_fRowNumber(i));
    ui->lineEdit->setText(cl_vFileName);
    const int type = cl_fRecordKind(cl_vRecordType);
    if (type >= 0)
        ui->comboBox->setCurrentIndex(type);
    // Outside a load, a spin box that changes here copies the form back.
    ui->spinBox->setValue(cl_vPeriod.toInt());
    ui->spinBox_2->setValue(cl_vRecordCount.toInt());
    // A place a finding asked for while the page was not shown.
    if (cl_vPendingPlace != -2) {
        const int row = cl_vPendingRow;
        const int place = cl_vPendingPlace;
        cl_vPendingPlace = -2;
        cl_fApplyPlace(row, place);
    }
}

void _cl_logtab::cl_fShowPlace(int row, int place)
{
    // The window opening rebuilds the rows first.
    if (!isVisible()) {
        cl_vPendingRow = row;
        cl_vPendingPlace = place;
    }
    cl_fApplyPlace(row, place);
}

void _cl_logtab::cl_fApplyPlace(int row, int place)
{
    switch (place) {
    case cl_ePlaceFileName:
        ui->lineEdit->setFocus(Qt::OtherFocusReason);
        return;
    case cl_ePlacePeriod:
        ui->spinBox->setFocus(Qt::OtherFocusReason);
        return;
    case cl_ePlaceRecordCount:
        ui->spinBox_2->setFocus(Qt::OtherFocusReason);
        return;
    case cl_ePlaceLabel:
    case cl_ePlaceOperand:
        if (row >= 0 && row < cl_oGrid->cl_fRowCount()) {
            QTableView *view = cl_oGrid->cl_oView;
            cl_oGrid->cl_fSelectRow(row);
            const QModelIndex cell =
                view->model()->index(row, place == cl_ePlaceLabel ? ColLabel : ColOperand);
            view->setCurrentIndex(cell);
            view->scrollTo(cell);
            view->setFocus(Qt::OtherFocusReason);
        }
        return;
    default:
        return;
    }
}

void _cl_logtab::cl_fRenumber()
{
    for (int row = 0; row < cl_oGrid->cl_fRowCount(); ++row)
        cl_oGrid->cl_fSetCellText(ColNumber, row, QString::number(cl_fRowNumber(row)), false);
    cl_oGrid->cl_fRepaint();
}

void _cl_logtab::cl_fFormToVars()
{
    if (cl_vLoading)
        return;
    const QStringList before{cl_vFileName, cl_vRecordType, cl_vPeriod, cl_vRecordCount};
    cl_vFileName = ui->lineEdit->text();
    // The record type by its key, whatever language the list shows.
    const int kind = ui->comboBox->currentIndex();
    cl_vRecordType = kind >= 0 && kind < 2 ? QString::fromUtf8(kRecordKinds[kind]) : QString();
    cl_vPeriod = QString::number(ui->spinBox->value());
    cl_vRecordCount = QString::number(ui->spinBox_2->value());
    if (before != QStringList{cl_vFileName, cl_vRecordType, cl_vPeriod, cl_vRecordCount})
        emit cl_sDegisiklikVar();
}

void _cl_logtab::cl_fSave(QDataStream &stream) const
{
    stream << cl_vBlockVersion << cl_vFileName << cl_vRecordType << cl_vRecordCount << cl_vPeriod;
    // The count goes out signed and is read back unsigned.
    stream << qint16(cl_oEntries.size());
    for (const _cl_logEntry *entry : cl_oEntries)
        stream << entry->cl_vLabel << entry->cl_vOperand;
}

bool _cl_logtab::cl_fLoad(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != cl_vBlockVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QString fileName, recordType, recordCount, period;
    quint16 count = 0;
    stream >> fileName >> recordType >> recordCount >> period >> count;
    QList<_cl_logEntry> read;
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        _cl_logEntry entry;
        stream >> entry.cl_vLabel >> entry.cl_vOperand;
        read.append(entry);
    }
    if (stream.status() != QDataStream::Ok) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }

    cl_vLoading = true;
    cl_vFileName = fileName;
    // A record type kept in the words of the language then shown is kept
    // by its key from here on.
    const int kind = cl_fRecordKind(recordType);
    cl_vRecordType = kind >= 0 ? QString::fromUtf8(kRecordKinds[kind]) : recordType;
    cl_vRecordCount = recordCount;
    cl_vPeriod = period;
    qDeleteAll(cl_oEntries);
    cl_oEntries.clear();
    for (const _cl_logEntry &entry : qAsConst(read))
        cl_oEntries.append(new _cl_logEntry(entry));
    cl_fUpdateRows();
    cl_vLoading = false;
    return true;
}

void _cl_logtab::cl_fClear()
{
    cl_vLoading = true;
    cl_vFileName = QStringLiteral("");
    cl_vRecordType = QStringLiteral("");
    cl_vRecordCount = QStringLiteral("");
    cl_vPeriod = QStringLiteral("");
    qDeleteAll(cl_oEntries);
    cl_oEntries.clear();
    cl_fUpdateRows();
    cl_vLoading = false;
}

void _cl_logtab::cl_sCellValidate(int col, int row, QString value, QString indval)
{
    Q_UNUSED(indval)
    if (row < 0 || row >= cl_oEntries.size())
        return;
    if (col == ColLabel) {
        // Held to its bound as it is kept and built: in capitals.
        const QString refusal = cl_fLabelRefusal(value.toUpper());
        if (!refusal.isEmpty()) {
            cl_oGrid->cl_fTellRefusal(col, row, refusal);
            cl_oGrid->cl_fSetEditAccepted(false);
            return;
        }
        // Kept in capitals, and shown as kept.
        cl_oEntries.at(row)->cl_vLabel = value.toUpper();
        if (value.toUpper() != value)
            cl_oGrid->cl_fSetEditStoredAs(value.toUpper());
        emit cl_sDegisiklikVar();
    } else if (col == ColOperand) {
        // The controller logs a value by its type's format; it has none for
        // the other types.
        const QString wrongType =
            _cl_operandSlotTypes::cl_fRefusal(cl_oManager->cl_fFindOperand(value), cl_fLoggedTypes());
        if (!wrongType.isEmpty()) {
            cl_oGrid->cl_fTellRefusal(col, row, wrongType);
            cl_oGrid->cl_fSetEditAccepted(false);
        } else if (cl_oManager->cl_fFindOperand(value)) {
            cl_oEntries.at(row)->cl_vOperand = value;
            cl_oEntries.at(row)->cl_vLost = {}; // named anew by the user
            emit cl_sDegisiklikVar();
        } else {
            const QString refusal = tr("Operand önceden tanımlanmış olmalıdır!");
            emit cl_fuyar(refusal, 1);
            // Said where it was typed as well; the entry keeps its operand.
            cl_oGrid->cl_fTellRefusal(col, row, refusal);
            cl_oGrid->cl_fSetEditAccepted(false);
        }
    }
}

void _cl_logtab::on_comboBox_activated(QString)
{
    cl_fFormToVars();
}

void _cl_logtab::on_spinBox_valueChanged(QString)
{
    cl_fFormToVars();
}

void _cl_logtab::on_spinBox_2_valueChanged(QString)
{
    cl_fFormToVars();
}

void _cl_logtab::on_spinBox_editingFinished()
{
    cl_fFormToVars();
}

void _cl_logtab::on_lineEdit_editingFinished()
{
    cl_fFormToVars();
}

void _cl_logtab::on_lineEdit_textEdited(QString) {}

void _cl_logtab::on_pushButton_clicked()
{
    cl_oEntries.append(new _cl_logEntry);
    cl_fAddEntryRow(QString(), QString(), cl_oEntries.size());
    emit cl_sDegisiklikVar();
}

void _cl_logtab::on_pushButton_2_clicked()
{
    const int row = cl_oGrid->cl_fCurrentRow();
    if (row >= 0 && row < cl_oEntries.size()) {
        delete cl_oEntries.takeAt(row);
        emit cl_sDegisiklikVar();
    }
    cl_oGrid->cl_fRemoveCurrentRow();
    // The rows after it move up a place, and so do their numbers: a
    // finding names a row by the number it shows.
    cl_fRenumber();
}

void _cl_logtab::cl_fOperandGone(_cl_operandDataDeger *operand)
{
    if (!operand)
        return;
    // Rows and entries have the same index on this page.
    for (int i = 0; i < cl_oEntries.size(); ++i) {
        _cl_logEntry *entry = cl_oEntries.at(i);
        if (entry->cl_vOperand.isEmpty() || entry->cl_vOperand != operand->cl_vName)
            continue;
        entry->cl_vLost = _cl_lostOperand::cl_fOf(operand);
        entry->cl_vOperand.clear();
        if (i < cl_oGrid->cl_fRowCount())
            cl_oGrid->cl_fSetCellText(ColOperand, i, QString(), true);
    }
}

void _cl_logtab::cl_fTakeLostOperands()
{
    for (int i = 0; i < cl_oEntries.size(); ++i) {
        _cl_logEntry *entry = cl_oEntries.at(i);
        if (!entry->cl_vOperand.isEmpty() || entry->cl_vLost.cl_fIsEmpty() ||
            !entry->cl_vLost.cl_fMatches(cl_oManager->cl_fFindOperand(entry->cl_vLost.cl_vName)))
            continue;
        entry->cl_vOperand = entry->cl_vLost.cl_vName;
        entry->cl_vLost = {};
        if (i < cl_oGrid->cl_fRowCount())
            cl_oGrid->cl_fSetCellText(ColOperand, i, entry->cl_vOperand, true);
    }
}

void _cl_logtab::cl_fOperandAdDegisecek(const QString &oldName, const QString &newName)
{
    if (oldName.isEmpty() || oldName == newName)
        return;
    // Rows and entries have the same index on this page.
    for (int i = 0; i < cl_oEntries.size(); ++i) {
        if (cl_oEntries.at(i)->cl_vOperand != oldName)
            continue;
        cl_oEntries.at(i)->cl_vOperand = newName;
        if (i < cl_oGrid->cl_fRowCount())
            cl_oGrid->cl_fSetCellText(ColOperand, i, newName, true);
    }
    // The lists the rows' operand cells offer.
    for (_cl_CellEditor *settings : qAsConst(cl_oRowEditors)) {
        const int at = settings->cl_oItems.indexOf(oldName);
        if (at >= 0)
            settings->cl_oItems[at] = newName;
    }
}

void _cl_logtab::cl_fMakeCurrent(int row)
{
    cl_oGrid->cl_fSelectRow(row);
    QTableView *view = cl_oGrid->cl_oView;
    const int col = qMax(0, view->currentIndex().column());
    view->setCurrentIndex(view->model()->index(row, col));
}

void _cl_logtab::cl_fExchangeRows(int a, int b)
{
    for (int col : {int(ColLabel), int(ColOperand)}) {
        const QString first = cl_oGrid->cl_fCellText(col, a);
        cl_oGrid->cl_fSetCellText(col, a, cl_oGrid->cl_fCellText(col, b), false);
        cl_oGrid->cl_fSetCellText(col, b, first, false);
    }
    cl_oGrid->cl_fRepaint();
    // Labels are kept in upper case, however the cell shows them.
    for (int row : {a, b}) {
        cl_oEntries.at(row)->cl_vLabel = cl_oGrid->cl_fCellText(ColLabel, row).toUpper();
        cl_oEntries.at(row)->cl_vOperand = cl_oGrid->cl_fCellText(ColOperand, row);
    }
}

void _cl_logtab::on_pushButton_3_clicked()
{
    const int a = cl_oGrid->cl_fCurrentRow();
    if (a <= 0 || a >= cl_oEntries.size())
        return;
    cl_fExchangeRows(a - 1, a);
    cl_fMakeCurrent(a - 1);
    emit cl_sDegisiklikVar();
}

void _cl_logtab::on_pushButton_4_clicked()
{
    const int a = cl_oGrid->cl_fCurrentRow();
    if (a < 0 || a >= cl_oEntries.size() - 1)
        return;
    cl_fExchangeRows(a, a + 1);
    cl_fMakeCurrent(a + 1);
    emit cl_sDegisiklikVar();
}

} // namespace lumera
