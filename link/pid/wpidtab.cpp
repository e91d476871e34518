#include "link/pid/wpidtab.h"

#include "core/globalenv.h"
#include "core/layoutmarks.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/operandvalue.h"
#include "core/pidblockinfo.h"
#include "core/refusalnote.h"
#include "core/shownastext.h"
#include "hardware/ctext.h"
#include "link/pid/pidtimeticker.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/numericeditor.h"
#include "tables/grid/tablecol.h"
#include "tables/operandchecks.h"
#include "ui_wpidtab.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableView>
#include <QTimer>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

// The panel's texts, in the context code generation compares the choice
// texts in.
QString pidText(const char *text)
{
    return QCoreApplication::translate("_cl_wPIDTab", text);
}

struct RowDef
{
    const char *label;
    const char *stem; // operand name without the PID number; null for a heading
    const char *type;
    bool retentive;
    const char *powerOn;
    bool translateLabel;
};

// The rows in key order.
const RowDef kRows[_cl_wPIDTab::cl_eRowCount] = {
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "PID katsayıları"), nullptr, nullptr, false, nullptr, true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Proses değeri"), "pid_ProsesDeger", "Integer", false, "0", true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Set değeri"), "pid_SetDeger", "Integer", true, "0", true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "PID Çıkışı"), "pid_Cikis", "Integer", false, "0", true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Aktif/Pasif"), "pid_AktifPasif", "Bit", true, "0", true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "kP"), "pid_kp", "Real", true, "0", false},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "ki"), "pid_ki", "Real", true, "0", false},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "kd"), "pid_kd", "Real", true, "0", false},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Çevrim süresi (ms)"), "pid_CevrimSure", "Integer", false, "1000",
     true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Çalışma yönü"), "pid_Yon", "Integer", false,
     QT_TRANSLATE_NOOP("_cl_wPIDTab", "Isıtma"), true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Çıkış tipi"), "pid_CikisTip", "Integer", false,
     QT_TRANSLATE_NOOP("_cl_wPIDTab", "On/Off"), true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Autotune katsayıları"), nullptr, nullptr, false, nullptr, true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Emniyet sıcaklığı"), "pid_EmniyetSic", "Integer", false, "1000", true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Autotune durumu"), "pid_Durumu", "Integer", false, "0", true},
    // Every build that opens the block's channel starts it with 1: the row
    // holds what is built.
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Parametreleri kaydet"), "pid_guncelle", "Bit", false, "1", true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Sertlik derecesi"), "pid_Sertlik", "Integer", false,
     QT_TRANSLATE_NOOP("_cl_wPIDTab", "Optimum"), true},
    {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Adaptif Tune Aktif"), "pid_AdaptifTuneEnable", "Bit", false, "0",
     true},
};

// The choices of the choice rows, item texts with the values they stand for.
struct Choice
{
    const char *text;
    const char *value;
};
const Choice kDirection[] = {{QT_TRANSLATE_NOOP("_cl_wPIDTab", "Isıtma"), "0"},
                             {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Soğutma"), "1"}};
const Choice kOutputType[] = {{QT_TRANSLATE_NOOP("_cl_wPIDTab", "On/Off"), "0"},
                              {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Oransal"), "1"}};
const Choice kHardness[] = {{QT_TRANSLATE_NOOP("_cl_wPIDTab", "Optimum"), "0"},
                            {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Agresif"), "1"},
                            {QT_TRANSLATE_NOOP("_cl_wPIDTab", "Yumuşak"), "2"}};

QList<Choice> choicesOf(int key)
{
    switch (key) {
    case _cl_wPIDTab::cl_eDirection:
        return {std::begin(kDirection), std::end(kDirection)};
    case _cl_wPIDTab::cl_eOutputType:
        return {std::begin(kOutputType), std::end(kOutputType)};
    case _cl_wPIDTab::cl_eHardness:
        return {std::begin(kHardness), std::end(kHardness)};
    default:
        return {};
    }
}

bool isHeading(int key)
{
    return key == _cl_wPIDTab::cl_eHeading || key == _cl_wPIDTab::cl_eAutotuneHeading;
}

// Live cells that are check boxes, and live cells that take coefficients.
bool isCheckLive(int key)
{
    return key == _cl_wPIDTab::cl_eActive || key == _cl_wPIDTab::cl_eSave || key == _cl_wPIDTab::cl_eAdaptive;
}

bool isCoefficient(int key)
{
    return key == _cl_wPIDTab::cl_eKp || key == _cl_wPIDTab::cl_eKi || key == _cl_wPIDTab::cl_eKd;
}

constexpr int kAlignRight = Qt::AlignRight | Qt::AlignVCenter; // 130
constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;   // 129

// The live column's range for the rows without one of their own.
constexpr double kLiveMin = 0;
constexpr double kLiveMax = 100000;
constexpr double kCoefficientMax = 1000;

// Fractions a Real parameter takes and shows.
constexpr int kRealDecimals = 4;

// Which of a row's cells take numbers, and the power-on cell's range.
struct NumberCells
{
    bool powerOn = false;
    bool live = false;
    double powerOnMin = 0;
    double powerOnMax = 1000;
};

NumberCells numberCellsOf(int key)
{
    NumberCells cells;
    switch (key) {
    case _cl_wPIDTab::cl_eProcess:
    case _cl_wPIDTab::cl_eSet:
    case _cl_wPIDTab::cl_eOutput:
    case _cl_wPIDTab::cl_eKp:
    case _cl_wPIDTab::cl_eKi:
    case _cl_wPIDTab::cl_eKd:
    case _cl_wPIDTab::cl_eCycle:
        cells.powerOn = cells.live = true;
        break;
    case _cl_wPIDTab::cl_eSafety:
        cells.powerOn = cells.live = true;
        cells.powerOnMin = -100000;
        cells.powerOnMax = 100000;
        break;
    case _cl_wPIDTab::cl_eAutotuneState:
        cells.powerOn = cells.live = true;
        cells.powerOnMax = 1;
        break;
    default:
        break;
    }
    return cells;
}

double nowSeconds()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

} // namespace

_cl_wPIDTab::_cl_wPIDTab(_cl_operandManager *operandManager, int pidNo, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(operandManager), ui(new Ui::_cl_wPIDTab), cl_vNow(&nowSeconds)
{
    // 1.
    cl_vPIDNo = pidNo;
    cl_vPIDNoText = QString::number(pidNo);
    cl_vName = pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "PID")) + cl_vPIDNoText;
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    ui->lineEdit->setText(cl_vName);
    connect(ui->lineEdit, &QLineEdit::editingFinished, this, &_cl_wPIDTab::cl_sNameEdited);
    // The name line lays itself out: "PID Ad" as wide as its text, the name
    // field after it, "PID Sil" at the right; "Grafik temizle" as wide as
    // its text needs.
    auto *nameLine = new QHBoxLayout(ui->frame);
    nameLine->setContentsMargins(15, 0, 15, 0);
    nameLine->addWidget(ui->label);
    nameLine->addWidget(ui->lineEdit);
    nameLine->addStretch(1);
    nameLine->addWidget(ui->pushButton);
    ui->lineEdit->setMinimumWidth(136);
    for (QPushButton *button : {ui->pushButton, ui->pushButton_3})
        button->setMaximumWidth(QWIDGETSIZE_MAX);

    // 2.
    cl_oTable = new _cl_lmd_grid(this);
    ui->gridLayout->addItem(new QSpacerItem(2, 2, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 1);
    ui->gridLayout->addWidget(cl_oTable, 0, 2);
    ui->gridLayout->addItem(new QSpacerItem(2, 2, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 4);

    // 3.
    connect(cl_oTable, &_cl_lmd_grid::cl_sCellValidate, this, &_cl_wPIDTab::cl_sCellValidate);
    cl_oTable->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleY(7)));
    _cl_TableCol *label = cl_oTable->cl_fAddColumn(pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Açıklama")));
    label->cl_fSetKind(CellKind::None);
    label->cl_fSetReadOnly(true);
    label->cl_fSetAlignment(kAlignRight);
    label->cl_fSetWidth(160);
    label->cl_oCellBackground = QColor(220, 220, 220);
    _cl_TableCol *name = cl_oTable->cl_fAddColumn(pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Ad")));
    name->cl_fSetKind(CellKind::Text);
    name->cl_fSetAlignment(kAlignLeft);
    name->cl_fSetWidth(150);
    // The block's operand names ("pid_AdaptifTuneEnable12") are as long as
    // any operand's may be.
    name->cl_oEditor->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
    _cl_TableCol *powerOn =
        cl_oTable->cl_fAddColumn(pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Enerjilenme değeri")));
    powerOn->cl_fSetKind(CellKind::Numeric);
    powerOn->cl_fSetAlignment(kAlignLeft);
    powerOn->cl_fSetWidth(100);
    powerOn->cl_oEditor->cl_fSetNumberFormat(0, 1000, powerOn->cl_oEditor->cl_vDigits, 0);
    _cl_TableCol *live = cl_oTable->cl_fAddColumn(pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Link")));
    live->cl_fSetKind(CellKind::Numeric);
    live->cl_fSetAlignment(kAlignLeft);
    live->cl_fSetWidth(100);
    live->cl_oEditor->cl_fSetNumberFormat(kLiveMin, kLiveMax, live->cl_oEditor->cl_vDigits, 0);
    cl_oTable->cl_fSetHeaderVisible(false);
    cl_oTable->cl_fSetSortable(false);
    cl_oTable->cl_fSetFilterRow(false);
    cl_oTable->cl_fCreateTable();
    // The table takes the room all its rows need (the chart the rest).
    cl_fMarkShowsAllRows(cl_oTable->cl_oView);

    // 4.
    if (cl_oOperandManager) {
        connect(cl_oOperandManager, &_cl_operandManager::cl_fLinkValuesUpdate, this,
                &_cl_wPIDTab::cl_fLinkValuesUpdate);
        connect(cl_oOperandManager, &_cl_operandManager::cl_fOnlineSimulasyonSet, this,
                &_cl_wPIDTab::cl_fSimulationStartedStoped);
        // A record deleted elsewhere must not stay bound: every reader of the
        // bindings would reach freed memory.
        connect(cl_oOperandManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
                &_cl_wPIDTab::cl_fOperandGone);
        connect(cl_oOperandManager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
                &_cl_wPIDTab::cl_fOperandRenamed);
        connect(cl_oOperandManager, &_cl_operandManager::cl_sOperandsDeclared, this,
                &_cl_wPIDTab::cl_fTakeLostOperands);
        connect(cl_oOperandManager, &_cl_operandManager::cl_sTallyOperandUses, this,
                [this](_cl_operandUses *uses) {
                    for (const _cl_operandDataDeger *bound : qAsConst(cl_oRowOperand))
                        uses->cl_fAdd(bound);
                });
        // The block reads each row's operand as the row's type.
        connect(cl_oOperandManager, &_cl_operandManager::cl_sPlacesRefusingType, this,
                [this](_cl_operandDataDeger *operand, const QString &typeName, QStringList *places) {
                    for (auto it = cl_oRowOperand.cbegin(); it != cl_oRowOperand.cend(); ++it) {
                        const QStringList types = cl_fRowTypes(it.key());
                        if (it.value() == operand && !types.isEmpty() && !types.contains(typeName))
                            *places << _cl_operandSlotTypes::cl_fTakesOnly(
                                tr("%1, \"%2\" satırı").arg(cl_vName, cl_fRowLabel(it.key())), types);
                    }
                });
    }

    // 5.
    cl_fSetupPlot();

    // 6.
    cl_vLastStatus = 0;
    cl_oStatusTexts =
        QStringList{pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "0>Stop")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "1>Started")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "2>Aktif")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "3>Bitti..Başarılı")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "4>Bitti..Proses değeri limiti aştı!")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "5>Bitti..Sistem aşırı yavaş!")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "6>Bitti..Çıkış yüzdesi yetersiz!")),
                    pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "7>Bitti..Sonuç hesaplanamıyor!"))};

    // The autotune state in the frame's width, in two lines where it needs
    // them ("4>Bitti..Proses değeri limiti aştı!"); off the link the label
    // shows its heading.
    ui->label_3->setWordWrap(true);
    cl_vStateHeading = ui->label_3->text();

    // 7. The link-off state.
    cl_fEmptyLiveCells();
    ui->checkBox_2->setEnabled(false);
    ui->checkBox_3->setEnabled(false);
    ui->pushButton_3->setEnabled(false);
    ui->pushButton->setEnabled(true);
    ui->lineEdit->setEnabled(true);
    cl_oLogTimer->stop();
    ui->checkBox_2->setChecked(false);
}

_cl_wPIDTab::~_cl_wPIDTab()
{
    // The grid's cells point at the row settings.
    delete cl_oTable;
    cl_oTable = nullptr;
    qDeleteAll(cl_oCellEditors);
    delete ui;
}

void _cl_wPIDTab::cl_fSetupPlot()
{
    cl_vYMin = std::numeric_limits<double>::max();
    cl_vYMax = std::numeric_limits<double>::lowest();
    cl_oPlot = new QCustomPlot(this);
    cl_oPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->frame_4->layout()->addWidget(cl_oPlot);
    cl_oPlot->clearGraphs();
    cl_oPlot->clearItems();
    cl_oPlot->addGraph();
    cl_oPlot->graph(0)->setName(pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Proses Değeri")));
    cl_oPlot->graph(0)->setPen(QPen(Qt::red));
    cl_oPlot->graph(0)->setAntialiasedFill(false);
    cl_oPlot->addGraph();
    cl_oPlot->graph(1)->setName(pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Set Değeri")));
    cl_oPlot->graph(1)->setPen(QPen(Qt::blue));
    cl_oPlot->legend->setVisible(false);
    // Clock labels every ten seconds.
    QSharedPointer<_cl_pidTimeTicker> ticker(new _cl_pidTimeTicker(QStringLiteral("hh:mm:ss")));
    ticker->setTickStep(2);
    cl_oPlot->xAxis->setTicker(ticker);
    cl_oPlot->axisRect()->setupFullAxesBox(false);
    ticker->setTickStep(10);
    cl_vLastPointTime = 0;
    cl_oPlot->yAxis->setRange(10, 60);
    // Room for a few value labels one below the other, and no more labels
    // than the chart's height holds apart: a low chart (a small window) would
    // print them over one another.
    const int label = QFontMetrics(cl_oPlot->yAxis->tickLabelFont()).height();
    cl_oPlot->setMinimumHeight(7 * label);
    connect(cl_oPlot, &QCustomPlot::beforeReplot, this, [this, label] {
        const int room = cl_oPlot->axisRect()->height();
        cl_oPlot->yAxis->ticker()->setTickCount(qMax(1, room / (2 * label)));
    });
    cl_oLogTimer = new QTimer(this);
    connect(cl_oLogTimer, &QTimer::timeout, this, &_cl_wPIDTab::cl_fLogal);
}

QStringList _cl_wPIDTab::cl_fDefaultOperandNames(int pidNo)
{
    QStringList names;
    for (const RowDef &row : kRows)
        if (row.stem)
            names.append(QLatin1String(row.stem) + QString::number(pidNo));
    return names;
}

QString _cl_wPIDTab::cl_fDefaultOperandType(int pidNo, const QString &name)
{
    for (const RowDef &row : kRows)
        if (row.stem && QLatin1String(row.stem) + QString::number(pidNo) == name)
            return QLatin1String(row.type);
    return QString();
}

void _cl_wPIDTab::cl_fBuildRows(bool create)
{
    for (int key = 0; key < cl_eRowCount; ++key) {
        const RowDef &def = kRows[key];
        const QString label = def.translateLabel ? pidText(def.label) : QString::fromUtf8(def.label);
        QStringList texts{label};
        if (key == cl_eHeading) {
            texts << pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Operand"))
                  << pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Enerjilenme"))
                  << pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Link"));
        } else if (def.stem) {
            const QString powerOnText =
                choicesOf(key).isEmpty() ? QString::fromUtf8(def.powerOn) : pidText(def.powerOn);
            texts << QLatin1String(def.stem) + cl_vPIDNoText << powerOnText;
        }
        const int row = cl_oTable->cl_fAddRow(texts, QString());
        if (row < 0)
            continue;
        if (isHeading(key)) {
            cl_oTable->cl_fSetRowReadOnly(row, true);
            QFont bold = cl_oTable->cl_fCellFont(cl_eColLabel, row);
            bold.setWeight(75);
            cl_oTable->cl_fSetCellFont(cl_eColLabel, row, bold);
        } else if (create) {
            // Without a free slot the key stays unbound.
            if (_cl_operandDataDeger *operand =
                    cl_fBindOperand(texts.at(cl_eColOperand), QLatin1String(def.type), def.retentive)) {
                cl_oRowOperand.insert(key, operand);
                // A retentive parameter keeps its value over a power loss and
                // so has no power-on value; the others start with the row's.
                operand->cl_vPowerOnValue =
                    def.retentive ? QString()
                                  : _cl_pidBlockInfo::cl_fChoiceValue(key, texts.at(cl_eColPowerOn));
            }
            cl_oRowPowerOn.insert(key, texts.at(cl_eColPowerOn));
        }
        cl_fSetCellEditors(key);
    }
    // The column shows the operands' own values.
    if (create)
        cl_fShowPowerOnValues();
    // The heading row edits nothing; the active flag's power-on value is not
    // shown (it keeps its value over a power loss).
    auto *none = new _cl_CellEditor;
    cl_oCellEditors.append(none);
    cl_oTable->cl_fSetCellEditor(cl_eColPowerOn, cl_eHeading, CellKind::None, none);
    cl_oTable->cl_fSetCellEditor(cl_eColLive, cl_eHeading, CellKind::None, none);
    // The autotune heading shows only its label.
    cl_oTable->cl_fSetCellEditor(cl_eColPowerOn, cl_eAutotuneHeading, CellKind::None, none);
    cl_oTable->cl_fSetCellEditor(cl_eColLive, cl_eAutotuneHeading, CellKind::None, none);
    cl_oTable->cl_fSetCellEditor(cl_eColPowerOn, cl_eActive, CellKind::None, none);
    cl_oTable->cl_fSetCellReadOnly(cl_eColPowerOn, cl_eActive, true);
    cl_oTable->cl_fSetCellText(cl_eColPowerOn, cl_eActive, QString(), true);
    // Off the link no live cell has a value to show, not even a 0.
    cl_fSetLiveCellsLive(false, cl_eAdaptive);
    cl_fGiveTableItsRows();
}

void _cl_wPIDTab::cl_fGiveTableItsRows()
{
    QTableView *view = cl_oTable->cl_oView;
    int rows = view->verticalHeader()->length() + 2 * view->frameWidth();
    if (view->horizontalHeader()->isVisible())
        rows += view->horizontalHeader()->sizeHint().height();
    // A narrow window scrolls the columns sideways; the bar takes its line.
    if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        rows += view->horizontalScrollBar()->sizeHint().height();
    // The grid holds the view in a frame of its own size, without a layout.
    cl_oTable->setMinimumHeight(rows);
}

void _cl_wPIDTab::cl_fSetCellEditors(int key)
{
    const int row = key;
    const auto own = [this]() {
        auto *settings = new _cl_CellEditor;
        cl_oCellEditors.append(settings);
        return settings;
    };
    const auto choiceEditor = [&](int choiceKey) {
        _cl_CellEditor *settings = own();
        for (const Choice &choice : choicesOf(choiceKey))
            settings->cl_fAddComboItem(pidText(choice.text), QLatin1String(choice.value));
        return settings;
    };
    switch (key) {
    case cl_eProcess: {
        cl_oProcessChoices = own();
        cl_oProcessChoices->cl_vEditable = true;
        cl_oProcessChoices->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
        cl_fOfferProcessValues();
        cl_oTable->cl_fSetCellEditor(cl_eColOperand, row, CellKind::EditableCombo, cl_oProcessChoices);
        break;
    }
    case cl_eActive: {
        cl_oTable->cl_fSetCellEditor(cl_eColLive, row, CellKind::Check, own());
        break;
    }
    case cl_eDirection:
    case cl_eOutputType:
    case cl_eHardness: {
        // The live cell shows the choice the controller holds in its words;
        // the direction is chosen there too.
        _cl_CellEditor *choices = choiceEditor(key);
        cl_oTable->cl_fSetCellEditor(cl_eColPowerOn, row, CellKind::Combo, choices);
        cl_oTable->cl_fSetCellEditor(cl_eColLive, row, CellKind::Combo, choices);
        if (key != cl_eDirection)
            cl_oTable->cl_fSetCellReadOnly(cl_eColLive, row, true);
        break;
    }
    case cl_eSave:
    case cl_eAdaptive: {
        _cl_CellEditor *check = own();
        cl_oTable->cl_fSetCellEditor(cl_eColPowerOn, row, CellKind::Check, check);
        cl_oTable->cl_fSetCellEditor(cl_eColLive, row, CellKind::Check, check);
        // Every build that opens the block's channel starts the save flag
        // with 1, whatever the cell held: the cell shows that, ticked.
        if (key == cl_eSave)
            cl_oTable->cl_fSetCellReadOnly(cl_eColPowerOn, row, true);
        break;
    }
    default:
        break;
    }
    cl_fFitNumberCells(key);
}

void _cl_wPIDTab::cl_fFitNumberCells(int key)
{
    const NumberCells cells = numberCellsOf(key);
    if (!cells.powerOn && !cells.live)
        return;
    const _cl_operandDataDeger *operand = cl_oRowOperand.value(key, nullptr);
    const QString type = operand ? operand->cl_vDataType : QLatin1String(kRows[key].type);
    const bool real = type == QLatin1String("Real");
    const int row = key;
    const auto numbers = [this, real, &type](double min, double max) {
        auto *settings = new _cl_CellEditor;
        cl_oCellEditors.append(settings);
        // Both cells write into the row's operand: what is typed is read as
        // every place that writes a typed value reads it.
        settings->cl_vValueType = type;
        // A fraction is typed and shown as it is; the column's field width
        // would pad it.
        if (real)
            settings->cl_fSetNumberFormat(min, max, 1, kRealDecimals);
        else
            settings->cl_fSetNumberFormat(min, max, settings->cl_vDigits, 0);
        return settings;
    };
    if (cells.powerOn)
        cl_oTable->cl_fSetCellEditor(cl_eColPowerOn, row, CellKind::Numeric,
                                     numbers(cells.powerOnMin, cells.powerOnMax));
    if (cells.live)
        cl_oTable->cl_fSetCellEditor(cl_eColLive, row, CellKind::Numeric,
                                     numbers(kLiveMin, isCoefficient(key) ? kCoefficientMax : kLiveMax));
}

_cl_operandDataDeger *_cl_wPIDTab::cl_fBindOperand(const QString &name, const QString &typeName,
                                                   bool retentive)
{
    const bool existed = cl_oOperandManager->cl_fFindOperand(name) != nullptr;
    _cl_operandDataDeger *operand = cl_oOperandManager->cl_fGetOrCreateOperand(name);
    if (!operand) {
        qCDebug(cl_vPidLog).noquote() << QStringLiteral("Bu hata olmamalı önlem al!");
        return nullptr;
    }
    // An operand taken over changes its type in the open: pages and scenes
    // that show it hear of it, and a place that would not read it as the
    // row's type keeps it from being taken (the row stays unbound).
    if (existed && operand->cl_vDataType != typeName) {
        const QString refusal = cl_oOperandManager->cl_fRetypeRefusal(operand, typeName);
        if (!refusal.isEmpty())
            return nullptr;
        cl_oOperandManager->cl_fChangeOperandDataType(operand, typeName);
    } else {
        operand->cl_vDataType = typeName;
    }
    operand->cl_vFixed = true;
    operand->cl_vPowerOnEditable = true;
    operand->cl_vRetentive = retentive;
    return operand;
}

QString _cl_wPIDTab::cl_fPowerOnText(int key) const
{
    const _cl_operandDataDeger *operand = cl_oRowOperand.value(key, nullptr);
    if (!operand || !cl_oRowPowerOn.contains(key))
        return cl_oRowPowerOn.value(key);
    const QString &value = operand->cl_vPowerOnValue;
    for (const Choice &choice : choicesOf(key))
        if (value == QLatin1String(choice.value))
            return pidText(choice.text);
    return value;
}

QStringList _cl_wPIDTab::cl_fRowTypes(int key)
{
    if (key < 0 || key >= cl_eRowCount || !kRows[key].type)
        return {};
    return {QLatin1String(kRows[key].type)};
}

QString _cl_wPIDTab::cl_fRowLabel(int key)
{
    return kRows[key].translateLabel ? pidText(kRows[key].label) : QString::fromUtf8(kRows[key].label);
}

QList<_cl_pidPageSource::StoredCell> _cl_wPIDTab::cl_fStoredCells() const
{
    QList<_cl_pidPageSource::StoredCell> refusals;
    // Every row's operand is read by the controller's block through a
    // pointer of the row's type; a stored project may bind another.
    for (int key = 0; key < cl_eRowCount; ++key) {
        const QString reason =
            _cl_operandSlotTypes::cl_fRefusal(cl_oRowOperand.value(key, nullptr), cl_fRowTypes(key));
        if (!reason.isEmpty())
            refusals.append({-1, key, cl_eColOperand,
                             tr("%1, \"%2\" satırı, \"%3\" sütunu: %4")
                                 .arg(cl_vName, cl_fRowLabel(key),
                                      pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Operand")), reason)});
    }
    for (int key = 0; key < cl_eRowCount; ++key) {
        const NumberCells cells = numberCellsOf(key);
        const _cl_operandDataDeger *operand = cl_oRowOperand.value(key, nullptr);
        if (!cells.powerOn || !operand || !operand->cl_vPowerOnEditable || operand->cl_vRetentive ||
            operand->cl_vPowerOnValue.isEmpty())
            continue;
        // The cell's own settings, as cl_fFitNumberCells gives them.
        _cl_CellEditor settings;
        settings.cl_vValueType = operand->cl_vDataType;
        if (operand->cl_vDataType == QLatin1String("Real"))
            settings.cl_fSetNumberFormat(cells.powerOnMin, cells.powerOnMax, 1, kRealDecimals);
        else
            settings.cl_fSetNumberFormat(cells.powerOnMin, cells.powerOnMax, settings.cl_vDigits, 0);
        // A whole number an earlier version stored with leading zeros is
        // read as the decimal number it shows; the build notes it itself.
        QString value = operand->cl_vPowerOnValue.trimmed();
        QString decimal;
        if (ctext::integer(value, decimal))
            value = decimal;
        const QString reason = _cl_NumericEditor::cl_fRefusal(value, settings);
        if (!reason.isEmpty())
            refusals.append({-1, key, cl_eColPowerOn,
                             tr("%1, \"%2\" satırı, \"%3\" sütunu: %4 \"%5\"")
                                 .arg(cl_vName, cl_fRowLabel(key),
                                      pidText(QT_TRANSLATE_NOOP("_cl_wPIDTab", "Enerjilenme")), reason,
                                      operand->cl_vPowerOnValue)});
    }
    return refusals;
}

static_assert(_cl_wPIDTab::cl_eColOperand == _cl_pidPageSource::cl_cOperandColumn,
              "the build names a row's operand by this column");

QStringList _cl_wPIDTab::cl_fStoredCellRefusals() const
{
    QStringList texts;
    for (const _cl_pidPageSource::StoredCell &cell : cl_fStoredCells())
        texts << cell.cl_vText;
    return texts;
}

void _cl_wPIDTab::cl_fShowCell(int key, int column)
{
    // The rows are the keys, in their order.
    if (key < 0 || key >= cl_oTable->cl_fRowCount())
        return;
    QTableView *view = cl_oTable->cl_oView;
    const QModelIndex cell = view->model()->index(key, qBound(0, column, view->model()->columnCount() - 1));
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
    view->setFocus(Qt::OtherFocusReason);
}

QString _cl_wPIDTab::cl_fPowerOnKey(int key) const
{
    return _cl_pidBlockInfo::cl_fChoiceKey(key, cl_fPowerOnText(key));
}

QString _cl_wPIDTab::cl_fLiveText(int key, const QString &value)
{
    for (const Choice &choice : choicesOf(key))
        if (value.trimmed() == QLatin1String(choice.value))
            return pidText(choice.text);
    return value;
}

void _cl_wPIDTab::cl_fShowPowerOnValues()
{
    for (auto it = cl_oRowPowerOn.begin(); it != cl_oRowPowerOn.end(); ++it) {
        it.value() = cl_fPowerOnText(it.key());
        // The active flag's cell shows nothing; a parameter without a
        // power-on value (one that keeps its value) shows a blank, not 0.
        if (it.key() > 0 && it.key() < cl_eRowCount && it.key() != cl_eActive) {
            cl_oTable->cl_fSetCellBlankZero(cl_eColPowerOn, it.key(), it.value().isEmpty());
            cl_oTable->cl_fSetCellText(cl_eColPowerOn, it.key(), it.value(), false);
        }
    }
    cl_oTable->cl_fRepaint();
}

void _cl_wPIDTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The configuration may have changed since the list was made.
    cl_fOfferProcessValues();
    cl_fFitTextColumns();
    cl_fShowPowerOnValues();
}

void _cl_wPIDTab::cl_fFitTextColumns()
{
    QTableView *view = cl_oTable->cl_oView;
    if (!view)
        return;
    view->ensurePolished();
    // What the table's delegate asks for each cell, in the style the window
    // gives it, and never less than the room the columns always had.
    const QList<_cl_TableCol *> &columns = cl_oTable->cl_fColumns();
    const QAbstractItemView *cells = view;
    const int label = std::max(160, cells->sizeHintForColumn(cl_eColLabel));
    const int name = std::max(150, cells->sizeHintForColumn(cl_eColOperand));
    if (int(columns.at(cl_eColLabel)->cl_vWidth) == label && int(columns.at(cl_eColOperand)->cl_vWidth) == name)
        return;
    columns.at(cl_eColLabel)->cl_fSetWidth(label);
    columns.at(cl_eColOperand)->cl_fSetWidth(name);
    cl_oTable->cl_fApplyColumnWidths();
}

bool _cl_wPIDTab::cl_fSetPowerOn(int key, const QString &text, QString *reason)
{
    if (!cl_oRowPowerOn.contains(key))
        return true; // a heading: nothing to keep
    _cl_operandDataDeger *operand = cl_oRowOperand.value(key, nullptr);
    if (!operand) {
        cl_oRowPowerOn.insert(key, text);
        return true;
    }
    // An operand of the configuration (a process value read by a module)
    // takes its power-on value from the configuration, which the cell says;
    // the save flag starts with what every build gives it.
    if (key == cl_eSave)
        return false;
    if (!operand->cl_vPowerOnEditable) {
        if (reason)
            *reason = tr("%1 donanım konfigürasyonunun bir operandı; açılış değerini konfigürasyon verir.")
                          .arg(operand->cl_vName);
        return false;
    }
    const QString value = _cl_pidBlockInfo::cl_fChoiceValue(key, text);
    QString message;
    if (!_cl_operandChecks::cl_fCheckPowerOnValue(operand->cl_vDataType, value, &message)) {
        qCDebug(cl_vPidLog).noquote() << message << value;
        if (reason)
            *reason = message;
        return false;
    }
    // A fraction is kept as the number it is, not padded to the cell's
    // decimals.
    operand->cl_vPowerOnValue = operand->cl_vDataType == QLatin1String("Real")
                                    ? QString::number(value.trimmed().toDouble(), 'g', 9)
                                    : value;
    // An operand that starts with a value of its own does not keep the one
    // it had, as in the operand table.
    if (operand->cl_vRetentive) {
        operand->cl_vRetentive = false;
        cl_oOperandManager->cl_fSyncModbusNameList();
    }
    cl_oRowPowerOn.insert(key, cl_fPowerOnText(key));
    return true;
}

void _cl_wPIDTab::cl_fTakeStoredPowerOn(const QMap<int, QString> &stored)
{
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        _cl_operandDataDeger *operand = cl_oRowOperand.value(it.key(), nullptr);
        if (!operand || !operand->cl_vPowerOnEditable)
            continue;
        if (operand->cl_vRetentive) {
            // Whatever text a retentive row carries, no build ever wrote it
            // into the operand: the controller restores the value it kept
            // over the power loss. The project meant that value to stay, so
            // the operand stays retentive and gets no power-on value; only
            // a value the user types on the page now ends its retention.
            operand->cl_vPowerOnValue = QString();
            continue;
        }
        // Every build wrote the row's text into the operand: the row's text
        // is the value that took effect. The save flag starts with 1, as
        // every build gives it.
        const QString value = it.key() == cl_eSave
                                  ? QStringLiteral("1")
                                  : _cl_pidBlockInfo::cl_fChoiceValue(it.key(), it.value().trimmed());
        if (!value.isEmpty())
            operand->cl_vPowerOnValue = value;
    }
}

void _cl_wPIDTab::cl_fSetName(const QString &name)
{
    cl_vName = name;
    emit cl_fSetTabName(name);
    if (ui->lineEdit->text() != name)
        ui->lineEdit->setText(name);
}

// ---- Stream -------------------------------------------------------------------

void _cl_wPIDTab::cl_fSaveBlock(QDataStream &stream) const
{
    // Counts go out signed and are read back unsigned; unbound keys are left
    // out (there is no name to write for them).
    QList<int> keys;
    for (auto it = cl_oRowOperand.cbegin(); it != cl_oRowOperand.cend(); ++it)
        if (it.value())
            keys.append(it.key());
    stream << qint16(keys.size());
    for (int key : qAsConst(keys))
        stream << qint16(key) << cl_oRowOperand.value(key)->cl_vName;
    // The operands' power-on values as the column shows them, a choice by
    // its key (its Turkish text) in every language.
    stream << qint16(cl_oRowPowerOn.size());
    for (auto it = cl_oRowPowerOn.cbegin(); it != cl_oRowPowerOn.cend(); ++it)
        stream << qint16(it.key()) << cl_fPowerOnKey(it.key());
}

bool _cl_wPIDTab::cl_fLoadBlock(QDataStream &stream)
{
    quint16 count = 0;
    stream >> count;
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint16 key = 0;
        QString name;
        stream >> key >> name;
        if (stream.status() != QDataStream::Ok)
            break;
        _cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(name);
        if (!operand) {
            qCDebug(cl_vPidLog).noquote() << QStringLiteral("hata operand bulnamadı!!!");
            continue;
        }
        operand->cl_vFixed = true;
        // The process value may be an operand of the configuration, which
        // keeps its power-on value; the block's own parameters are the user's.
        if (key != cl_eProcess || !cl_fUsedByConfiguration(name))
            operand->cl_vPowerOnEditable = true;
        cl_oRowOperand.insert(key, operand);
        if (key > 0 && key < cl_eRowCount) {
            cl_oTable->cl_fSetCellText(cl_eColOperand, key, name, true);
            cl_fFitNumberCells(key);
        }
    }
    quint16 powerOnCount = 0;
    stream >> powerOnCount;
    QMap<int, QString> stored;
    for (int i = 0; i < powerOnCount && stream.status() == QDataStream::Ok; ++i) {
        qint16 key = 0;
        QString text;
        stream >> key >> text;
        if (stream.status() != QDataStream::Ok)
            break;
        stored.insert(key, text);
    }
    cl_fTakeStoredPowerOn(stored);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        cl_oRowPowerOn.insert(it.key(), it.value());
    cl_fShowPowerOnValues();
    return stream.status() == QDataStream::Ok;
}

// ---- Edits --------------------------------------------------------------------

bool _cl_wPIDTab::cl_fUsedByConfiguration(const QString &name)
{
    cl_oOperandManager->cl_vKonfigdeVar = 0;
    emit cl_sOperandkonfigdevarmi(name);
    return cl_oOperandManager->cl_vKonfigdeVar != 0;
}

void _cl_wPIDTab::cl_fOfferProcessValues()
{
    if (!cl_oProcessChoices)
        return;
    // The list offers what the cell takes: the operands of the hardware
    // configuration (a new name is typed). The configuration's operands are
    // fixed by their owner; only those are asked about, each question
    // walking the configuration's tables.
    QStringList names;
    if (cl_oOperandManager)
        for (const _cl_operandDataDeger *known : cl_oOperandManager->cl_fCompleterOperands())
            if (known->cl_vFixed && _cl_operandSlotTypes::cl_fTakes(known, cl_fRowTypes(cl_eProcess)) &&
                cl_fUsedByConfiguration(known->cl_vName))
                names << known->cl_vName;
    cl_oProcessChoices->cl_fSetComboItems(names);
}

bool _cl_wPIDTab::cl_fValidateProcessName(const QString &value, QString *reason)
{
    _cl_operandDataDeger *bound = cl_oRowOperand.value(cl_eProcess, nullptr);
    const QString old = bound ? bound->cl_vName : QString();
    if (value == old)
        return true;
    const bool valueUsed = cl_fUsedByConfiguration(value);
    // The block has a process value operand of its own while the row is not
    // bound to one of the configuration; a new name renames that one.
    const bool ownBound = bound && !cl_fUsedByConfiguration(old);
    const QString ownName = QLatin1String(kRows[cl_eProcess].stem) + cl_vPIDNoText;
    // Another operand of the project is not taken over: the block would
    // change its type and, when the block goes, delete it with its own.
    if (!valueUsed && cl_oOperandManager->cl_fFindOperand(value)) {
        *reason = ownBound ? tr("%1 projede tanımlı bir operand; proses değeri donanım konfigürasyonunun bir "
                                "operandı ya da yeni bir ad olabilir.")
                                 .arg(value)
                           : tr("%1 projede tanımlı bir operand; proses değeri donanım konfigürasyonunun bir "
                                "operandı ya da bloğun kendi operandı %2 olabilir.")
                                 .arg(value, ownName);
        return false;
    }
    if (valueUsed) {
        _cl_operandDataDeger *found = cl_oOperandManager->cl_fFindOperand(value);
        if (!found)
            return false;
        // The loop reads its measurement as a signed 32-bit number: an
        // input bit or a Real would be read as bytes it does not hold.
        *reason = _cl_operandSlotTypes::cl_fRefusal(found, cl_fRowTypes(cl_eProcess));
        if (!reason->isEmpty())
            return false;
        // The block's own operand goes; one of the configuration stays.
        if (ownBound) {
            cl_oRowOperand.remove(cl_eProcess);
            emit cl_sOperandSilinecek(old);
            cl_oOperandManager->cl_fDeleteOperand(old);
        }
        cl_oRowOperand.insert(cl_eProcess, found);
        return true;
    }
    if (ownBound) {
        // A name another operand already has would give the project two
        // operands of one name.
        if (cl_oOperandManager->cl_fFindOperand(value))
            return false;
        cl_oOperandManager->cl_fRenameOperand(bound, value);
        cl_oOperandManager->cl_fRefreshCompleter();
        return true;
    }
    // Bound to the configuration (or to nothing), the row makes no operand of
    // a name typed: a slip would have the loop run on a new operand nobody
    // sets. Only the block's own process value is made again, by its name.
    if (value != ownName) {
        *reason = tr("\"%1\" adında tanımlı bir operand yok; proses değeri donanım konfigürasyonunun bir "
                     "operandı ya da bloğun kendi operandı %2 olabilir.")
                      .arg(value, ownName);
        return false;
    }
    _cl_operandDataDeger *own = cl_fBindOperand(value, QLatin1String(kRows[cl_eProcess].type), false);
    if (!own)
        return false;
    cl_oRowOperand.insert(cl_eProcess, own);
    return true;
}

bool _cl_wPIDTab::cl_fValidateLiveValue(int key, const QString &value, QString *reason)
{
    _cl_operandDataDeger *operand = cl_oRowOperand.value(key, nullptr);
    if (!operand)
        return false;
    // A running controller gets only a value the row can take: within the
    // row's range, and as the one rule for typed values has it for the
    // operand's type (an empty text is what the cell editor leaves of a
    // number it could not take).
    double min = kLiveMin;
    double max = kLiveMax;
    if (isCheckLive(key)) {
        min = 0;
        max = 1;
    } else if (isCoefficient(key)) {
        max = kCoefficientMax;
    }
    if (!_cl_operandValue::cl_fRequestWriteWithin(operand, value, min, max, nullptr, reason))
        return false;
    // A new coefficient or cycle time takes effect in the controller's store
    // only when it is told to save its parameters.
    if (key == cl_eKp || key == cl_eKi || key == cl_eKd || key == cl_eCycle)
        if (_cl_operandDataDeger *save = cl_oRowOperand.value(cl_eSave, nullptr))
            _cl_operandValue::cl_fAskToWrite(save, QStringLiteral("1"));
    return true;
}

void _cl_wPIDTab::cl_sCellValidate(int col, int row, QString value, QString uniqval)
{
    Q_UNUSED(uniqval);
    const int key = row;
    switch (col) {
    case cl_eColOperand: {
        const _cl_operandDataDeger *before = cl_oRowOperand.value(key, nullptr);
        const QString nameBefore = before ? QString(before->cl_vName) : QString();
        QString refusal = _cl_globalEnv::cl_fValidateIdentifier(value, true);
        if (refusal.isEmpty() && key == cl_eProcess && !cl_fValidateProcessName(value, &refusal) &&
            refusal.isEmpty())
            refusal = tr("%1 proses değeri olarak bağlanamadı.").arg(value);
        // The other rows name the block's own operands, which the block
        // makes and the controller's PID block reads by their places: a name
        // typed there would only change what the cell shows.
        const _cl_operandDataDeger *own = cl_oRowOperand.value(key, nullptr);
        if (refusal.isEmpty() && key != cl_eProcess && !(own && own->cl_vName == value))
            refusal =
                own ? tr("%1 PID bloğunun kendi operandı; adı burada değiştirilemez.").arg(own->cl_vName)
                    : tr("Bu satırın operandını PID bloğu kendisi yapar; burada bir ad girilemez.");
        if (!refusal.isEmpty()) {
            cl_oTable->cl_fTellRefusal(col, row, refusal);
            cl_oTable->cl_fSetEditAccepted(false);
            return;
        }
        if (key == cl_eProcess) {
            cl_fFitNumberCells(key);
            // A new name renames the block's own operand, which other pages
            // may show: said where it was typed, so that a slip ("pid_kp"
            // for "pid_kp1") is seen at once.
            if (before && cl_oRowOperand.value(key, nullptr) == before && nameBefore != value)
                _cl_refusalNote::cl_fShow(
                    cl_oTable->cl_oView->viewport(),
                    tr("%1 operandının adı %2 oldu.").arg(nameBefore, value),
                    cl_oTable->cl_oView->visualRect(cl_oTable->cl_oView->model()->index(row, col)));
        }
        cl_oTable->cl_fSetEditAccepted(true);
        return;
    }
    case cl_eColPowerOn: {
        qCDebug(cl_vPidLog) << row << value;
        // Numbers come padded to the field width; the texts are kept bare.
        // A number the editor could not take arrives empty and is not kept.
        const QString text = choicesOf(key).isEmpty() ? value.trimmed() : value;
        QString reason;
        const bool taken = !text.isEmpty() && cl_fSetPowerOn(key, text, &reason);
        if (!reason.isEmpty())
            cl_oTable->cl_fTellRefusal(col, row, reason);
        cl_oTable->cl_fSetEditAccepted(taken);
        return;
    }
    case cl_eColLive: {
        QString reason = _cl_operandValue::cl_fOfflineMessage();
        // A choice goes to the controller as the value it stands for.
        const QString sent = _cl_pidBlockInfo::cl_fChoiceValue(key, value);
        if ((!cl_oOperandManager->cl_vSimulasyonStatus || !cl_fValidateLiveValue(key, sent, &reason)) &&
            !value.trimmed().isEmpty())
            cl_oTable->cl_fTellRefusal(col, row, reason);
        // The cell keeps showing what the controller holds: a value typed
        // here shows once the controller has taken it and the link reads it
        // back, never before (a write that does not arrive must not look as
        // if it had).
        cl_oTable->cl_fSetEditAccepted(false);
        return;
    }
    default:
        cl_oTable->cl_fSetEditAccepted(false);
        return;
    }
}

// ---- Live values ----------------------------------------------------------------

void _cl_wPIDTab::cl_fLinkValuesUpdate()
{
    for (auto it = cl_oRowOperand.cbegin(); it != cl_oRowOperand.cend(); ++it) {
        if (!it.value())
            continue;
        // A choice in its words, as its power-on value shows.
        cl_oTable->cl_fSetCellText(cl_eColLive, it.key(), cl_fLiveText(it.key(), it.value()->cl_vLiveValue),
                                   false);
        it.value()->cl_vLinkRequest = 1;
    }
    cl_oTable->cl_fRepaint();
    if (!cl_vLinkOn)
        return;
    const _cl_operandDataDeger *state = cl_oRowOperand.value(cl_eAutotuneState, nullptr);
    const QString stateText = state ? state->cl_vLiveValue : QString();
    ++cl_vLinkUpdates;
    // A state the poll has not brought (not read yet, or its reply was lost
    // or garbled) is not a stop: the autotune still runs in the controller,
    // so the panel keeps what it last knew until a read says otherwise.
    if (state && !cl_fIsRead(state))
        return;
    // The first update may still carry a state from before the link.
    if (cl_vLinkUpdates > 1)
        ui->checkBox_3->setChecked(stateText == QLatin1String("2"));
    bool ok = false;
    int status = stateText.toInt(&ok, 10);
    if (!ok)
        status = 0;
    if (status == cl_vLastStatus)
        return;
    cl_vLastStatus = status >= 8 || status < 0 ? 7 : status;
    ui->label_3->setText(cl_oStatusTexts.at(cl_vLastStatus));
    if (cl_vLastStatus != 1 && cl_vLastStatus != 2)
        ui->checkBox_3->setChecked(false);
}

void _cl_wPIDTab::cl_fEmptyLiveCells()
{
    // Every live cell: off the link no row shows what the controller held.
    for (int key = cl_eProcess; key <= cl_eAdaptive; ++key)
        if (!isHeading(key))
            cl_oTable->cl_fSetCellText(cl_eColLive, key, QString(), false);
    cl_fSetLiveCellsLive(false, cl_eAdaptive);
    cl_oTable->cl_fRepaint();
}

void _cl_wPIDTab::cl_fSetLiveCellsLive(bool live, int lastKey)
{
    for (int key = cl_eProcess; key <= lastKey; ++key)
        if (!isHeading(key))
            cl_oTable->cl_fSetCellBlankZero(cl_eColLive, key, !live);
}

void _cl_wPIDTab::cl_fSimulationStartedStoped(bool on)
{
    if (on) {
        ui->checkBox_2->setEnabled(true);
        ui->checkBox_3->setEnabled(true);
        ui->pushButton_3->setEnabled(true);
        ui->pushButton->setEnabled(false);
        ui->lineEdit->setEnabled(false);
        cl_fSetLiveCellsLive(true, cl_eAdaptive);
        cl_vLinkOn = true;
        cl_vLinkUpdates = 0;
        return;
    }
    cl_fEmptyLiveCells();
    // The autotune's state was the controller's: it goes with the link.
    cl_vLinkOn = false;
    cl_vLastStatus = 0;
    ui->label_3->setText(cl_vStateHeading);
    ui->checkBox_3->setChecked(false);
    ui->checkBox_2->setEnabled(false);
    ui->checkBox_3->setEnabled(false);
    ui->pushButton_3->setEnabled(false);
    ui->pushButton->setEnabled(true);
    ui->lineEdit->setEnabled(true);
    cl_oLogTimer->stop();
    ui->checkBox_2->setChecked(false);
}

bool _cl_wPIDTab::cl_fIsRead(const _cl_operandDataDeger *operand)
{
    return !operand->cl_vLiveValue.isEmpty() && operand->cl_vLiveValue != QLatin1String("?");
}

bool _cl_wPIDTab::cl_fNumber(const _cl_operandDataDeger *operand, double *value)
{
    if (!operand || !cl_fIsRead(operand))
        return false;
    bool ok = false;
    *value = operand->cl_vLiveValue.toDouble(&ok);
    if (!ok || !std::isfinite(*value))
        *value = 0;
    return true;
}

void _cl_wPIDTab::cl_fLogal()
{
    const double t = cl_vNow();
    if (t - cl_vLastPointTime > 0.01) {
        // A value the poll did not bring gets no point: the line goes on
        // from the last value read rather than dropping to a 0 nobody read.
        const int keys[] = {cl_eProcess, cl_eSet};
        for (int graph = 0; graph < 2; ++graph) {
            double v = 0;
            if (cl_fNumber(cl_oRowOperand.value(keys[graph], nullptr), &v)) {
                cl_vYMin = qMin(cl_vYMin, v);
                cl_vYMax = qMax(cl_vYMax, v);
                cl_oPlot->graph(graph)->addData(t, v);
            }
            cl_oPlot->graph(graph)->data()->removeBefore(t - 90);
            cl_oPlot->graph(graph)->rescaleValueAxis(false);
        }
        cl_vLastPointTime = t;
    }
    // Before the first point the range is still empty.
    if (cl_vYMin <= cl_vYMax)
        cl_oPlot->yAxis->setRange(cl_vYMin - 10, cl_vYMax + 10);
    cl_oPlot->xAxis->setRange(t + 0.5, 90, Qt::AlignRight);
    cl_oPlot->replot(QCustomPlot::rpRefreshHint);
}

// ---- Form -----------------------------------------------------------------------

void _cl_wPIDTab::on_lineEdit_textChanged(const QString &text)
{
    cl_fSetName(text);
}

void _cl_wPIDTab::on_pushButton_clicked()
{
    const QList<int> keys = cl_oRowOperand.keys();
    for (int key : keys) {
        _cl_operandDataDeger *operand = cl_oRowOperand.value(key, nullptr);
        if (!operand)
            continue;
        const QString name = operand->cl_vName;
        if (!cl_oOperandManager->cl_fFindOperand(name))
            continue;
        cl_oOperandManager->cl_vKonfigdeVar = 0;
        emit cl_sOperandSilinecek(name);
        if (!cl_oOperandManager->cl_vKonfigdeVar)
            cl_oOperandManager->cl_fDeleteOperand(name);
    }
    // Nothing reads the bindings of a block on its way out.
    cl_oRowOperand.clear();
    emit cl_sDeleteThisPIDTab();
    deleteLater();
}

void _cl_wPIDTab::on_checkBox_2_clicked(bool checked)
{
    if (!checked) {
        cl_oLogTimer->stop();
        return;
    }
    cl_oLogTimer->setSingleShot(false);
    cl_oLogTimer->start(0);
}

void _cl_wPIDTab::on_pushButton_3_clicked()
{
    cl_oPlot->graph(0)->data()->clear();
    cl_oPlot->graph(1)->data()->clear();
}

void _cl_wPIDTab::on_checkBox_3_clicked(bool checked)
{
    if (_cl_operandDataDeger *state = cl_oRowOperand.value(cl_eAutotuneState, nullptr))
        _cl_operandValue::cl_fAskToWrite(state, checked ? QStringLiteral("1") : QStringLiteral("0"));
}

void _cl_wPIDTab::cl_fOperandRenamed(const QString &oldName, const QString &newName)
{
    for (auto it = cl_oRowOperand.cbegin(); it != cl_oRowOperand.cend(); ++it)
        if (it.value() && it.value()->cl_vName == oldName && it.key() > 0 && it.key() < cl_eRowCount)
            cl_oTable->cl_fSetCellText(cl_eColOperand, it.key(), newName, true);
    // The process value's cell offers the names as they were when it was made.
    for (_cl_CellEditor *settings : qAsConst(cl_oCellEditors)) {
        const int at = settings->cl_vEditable ? settings->cl_oItems.indexOf(oldName) : -1;
        if (at >= 0)
            settings->cl_oItems[at] = newName;
    }
}

void _cl_wPIDTab::cl_fOperandGone(_cl_operandDataDeger *operand)
{
    for (auto it = cl_oRowOperand.begin(); it != cl_oRowOperand.end();) {
        if (it.value() != operand) {
            ++it;
            continue;
        }
        const int key = it.key();
        cl_vLostRows.insert(key, _cl_lostOperand::cl_fOf(operand));
        it = cl_oRowOperand.erase(it);
        if (key > 0 && key < cl_eRowCount)
            cl_oTable->cl_fSetCellText(cl_eColOperand, key, QString(), true);
    }
}

void _cl_wPIDTab::cl_fTakeLostOperands()
{
    for (auto it = cl_vLostRows.begin(); it != cl_vLostRows.end();) {
        const int key = it.key();
        // A row bound anew meanwhile keeps what the user bound.
        if (cl_oRowOperand.value(key, nullptr)) {
            it = cl_vLostRows.erase(it);
            continue;
        }
        _cl_operandDataDeger *found = cl_oOperandManager->cl_fFindOperand(it->cl_vName);
        if (!it->cl_fMatches(found)) {
            ++it;
            continue;
        }
        cl_oRowOperand.insert(key, found);
        if (key > 0 && key < cl_eRowCount) {
            cl_oTable->cl_fSetCellText(cl_eColOperand, key, found->cl_vName, true);
            cl_fFitNumberCells(key);
        }
        it = cl_vLostRows.erase(it);
    }
}

} // namespace lumera
