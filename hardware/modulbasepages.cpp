// Table pages of a module's settings area: a tag table, a Modbus master table
// or an Ethernet tag table, each a table view over an item model filled from
// the table record and edited through the table's delegate.
//
// The views and frames are children of the settings grid and die when its
// rows are cleared (by the header, by another page or by the empty page).
// The module's pointers to them are cleared when that happens, so that no
// later page deletes or uses a widget that is gone.
#include "hardware/modulbase.h"

#include "core/anylanguage.h"
#include "core/cutcelltips.h"
#include "core/globalenv.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/ethernettags.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modbustablo.h"
#include "hardware/tablo.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

namespace lumera {

namespace {

int pageScaledX(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleX(length));
}

int pageScaledY(double length)
{
    return int(cl_oGlobalEnv->cl_fScaleY(length));
}

// Points the member at the object until the object is destroyed.
template <class T> void track(_clmodulbase *module, T *&member, T *object)
{
    member = object;
    if (object)
        QObject::connect(object, &QObject::destroyed, module, [&member, object] {
            if (member == object)
                member = nullptr;
        });
}

// Takes a list frame out of the window at once and deletes it when control is
// back in the event loop: a page is rebuilt from the signals of the frame's
// own buttons, which must outlive their signal.
void retire(QWidget *frame)
{
    if (!frame)
        return;
    frame->hide();
    frame->setParent(nullptr);
    frame->deleteLater();
}

const char *const pageOperations[] = {"Oku", "Yaz", "Oku-IB", "Yaz-IB", "Oku-IW", "Yaz-IW"};

// A stored operation as the page shows it: translated in the delegate's
// context when it is one of the six, unchanged otherwise.
QString shownOperation(const QString &stored, const char *context)
{
    for (const char *name : pageOperations)
        if (stored == QLatin1String(name))
            return QCoreApplication::translate(context, name);
    return stored;
}

void setText(QStandardItemModel *model, int row, int column, const QString &text)
{
    model->setData(model->index(row, column), text, Qt::EditRole);
}

void setNumber(QStandardItemModel *model, int row, int column, int number)
{
    model->setData(model->index(row, column), number, Qt::EditRole);
}

// A list is as narrow as the page beside the settings table leaves it: its
// columns then scroll inside it, where the mouse, the arrows and Tab reach
// every one. A list wider than that room would lie off the page's edge with
// its last columns, which nothing could bring into sight.
constexpr double kListMinimumWidth = 60;

// A list frame on the page: its buttons whole in the page's font, and the
// frame never narrower than they are.
void fitListFrame(_cl_ethernetslavetaglist *frame)
{
    frame->cl_fButonlariSigdir();
    frame->setMinimumWidth(qMax(pageScaledX(kListMinimumWidth), frame->minimumSizeHint().width()));
}

QTableView *newListView()
{
    auto *view = new QTableView;
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // A value cut in its column shows whole under the mouse.
    _cl_cutCellTips::cl_fInstall(view);
    view->setMinimumWidth(pageScaledX(kListMinimumWidth));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return view;
}

// A list's column is at least as wide as its header's words: the design's
// widths were drawn for a larger screen and cut "Cihaz adresi" to "Cihaz a".
int headerFittedWidth(const QTableView *view, int column, int designWidth)
{
    return qMax(pageScaledX(designWidth), view->horizontalHeader()->sectionSizeHint(column));
}

void setColumns(QTableView *view, QStandardItemModel *model, const _cl_modbusmasterliste *list)
{
    // The header measures its words in the page's font.
    view->horizontalHeader()->ensurePolished();
    for (int c = 0; c < list->cl_vBasliklar.size(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, list->cl_vBasliklar.at(c));
        view->setColumnWidth(c, headerFittedWidth(view, c, list->cl_vGenislikler.value(c)));
    }
}

// The settings table as narrow as its rows' words allow (its columns share
// what it gets, so none may be narrower than its widest cell): the rest of
// the page's width goes to a list beside it.
int settingsTableWidth(QTableView *view)
{
    view->ensurePolished();
    view->horizontalHeader()->ensurePolished();
    int width = view->verticalHeader()->minimumWidth() + 2 * view->frameWidth() +
                view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    // Every row, not only those the view has room for yet; a cell's text as
    // the view draws it, whatever its delegate hints. The columns share the
    // table's width equally, so each needs the room of the widest.
    const QAbstractItemModel *model = view->model();
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
    int widest = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        widest = qMax(widest, view->horizontalHeader()->sectionSizeHint(c));
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, c);
            widest =
                qMax(widest, qMax(view->sizeHintForIndex(cell).width(),
                                  view->fontMetrics().horizontalAdvance(cell.data().toString()) + margins));
        }
    }
    width += widest * model->columnCount();
    return width;
}

} // namespace

QString _clmodulbase::cl_fPageStyle() const
{
    static const char *const rules[] = {
        "QTableView { font-family: \"Arial\"; font-size: 16px; }",
        "QHeaderView::section { font-family: \"Arial\"; font-size: 16px; font-weight: bold; }",
        "QComboBox { font-family: \"Arial\"; font-size: 16px; }",
        "QComboBox QAbstractItemView { font-family: \"Arial\"; font-size: 16px; }",
        "QLineEdit, QSpinBox, QDoubleSpinBox { font-family: \"Arial\"; font-size: 16px; }",
    };
    QString style = cl_vStilSayfasi;
    for (const char *rule : rules)
        style += QLatin1Char(' ') + QLatin1String(rule) + QLatin1Char(' ');
    return style;
}

void _clmodulbase::cl_fTagTabloSayfasi(_cl_tagtablo *table, int gridRow, int tableId)
{
    cl_vSlaveListe = nullptr;
    if (cl_vVersiyonCombo) {
        cl_vVersiyonCombo->clear();
        cl_vVersiyonCombo->addItems(cl_vRevizyonlar);
    }
    if (cl_vTagDelegate)
        cl_vTagDelegate->deleteLater();
    if (!cl_vLayout || !table)
        return;

    auto *view = new QTableView;
    _cl_cutCellTips::cl_fInstall(view);
    cl_fTabloTemizle(cl_vLayout, gridRow);
    track(this, cl_vTagTabloView, view);
    cl_vLayout->addWidget(view, gridRow, 0, 1, 2);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->show();

    // A switched-off table shows only its on/off row.
    const int considered = table->cl_fSwitchedOff() ? 1 : table->cl_vSatirSayisi;
    QList<int> shown;
    for (int i = 0; i < considered && i < _cl_tagtablo::cl_vSatirKapasitesi; ++i)
        if (table->cl_oSatirlar[i] && table->cl_oSatirlar[i]->cl_vGorunur)
            shown << i;

    auto *model = new QStandardItemModel(shown.size(), qMax(0, int(table->cl_vBasliklar.size()) - 1), view);
    track(this, cl_vTagModel, model);
    view->setModel(model);

    auto *delegate = new _cl_tablo(this, cl_vOperandManager);
    track(this, cl_vTagDelegate, delegate);
    delegate->cl_vTabloNo = tableId;
    connect(delegate->cl_oSinyal, &_cl_signalobjesi::cl_SDataLimit, this, &_clmodulbase::cl_slotHata);
    connect(delegate->cl_oSinyal, &_cl_signalobjesi::cl_fTagAdCheckModul, this,
            &_clmodulbase::cl_MdulTagAdCheck);
    view->setItemDelegate(delegate);
    view->horizontalHeader()->setStretchLastSection(true);
    delegate->cl_oTablo = table;
    view->setContentsMargins(5, 5, 5, 5);
    view->verticalHeader()->setContentsMargins(5, 5, 5, 5);

    for (int c = 0; c + 1 < table->cl_vBasliklar.size(); ++c)
        model->setHeaderData(c, Qt::Horizontal, table->cl_vBasliklar.at(c + 1));

    QFont headerFont(QStringLiteral("Arial"), 12);
    headerFont.setBold(true);
    const QFontMetrics metrics(headerFont);
    int widest = 0;
    for (int r = 0; r < shown.size(); ++r) {
        const int i = shown.at(r);
        const _cl_tagitem *row = table->cl_oSatirlar[i];
        model->setHeaderData(r, Qt::Vertical, row->cl_vAciklama);
        setText(model, r, 0, table->cl_fSatirAdi(i));
        setText(model, r, 1, row->cl_fGosterilen(row->cl_vDeger));
        if (row->cl_fTypedOverKept())
            model->setData(model->index(r, 1), _cl_tablo::cl_fKeptHintTip(), Qt::ToolTipRole);
        view->setRowHeight(r, pageScaledY(i == 0 ? 10 : 7));
        for (const QString &line : row->cl_vAciklama.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
    }

    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The descriptions with a small margin: the room beyond it belongs to a
    // list beside the table.
    view->verticalHeader()->setFixedWidth(qMax(pageScaledX(30), widest + pageScaledX(6)));
    view->setStyleSheet(cl_fPageStyle());
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setMinimumWidth(settingsTableWidth(view));
}

bool _clmodulbase::cl_fShowTagCell(int table, int row, int column)
{
    if (table < 0 || table >= cl_vTagTabloSayisi || table >= cl_vTagTabloKapasitesi ||
        !cl_vTagTablolari[table])
        return false;
    const _cl_tagtablo *wanted = cl_vTagTablolari[table];
    const auto shown = [&] {
        return cl_vTagTabloView && cl_vTagDelegate && cl_vTagTabloView->itemDelegate() == cl_vTagDelegate &&
               cl_vTagDelegate->cl_oTablo == wanted;
    };
    for (int i = 0; !shown() && cl_vBolumCombo && i < cl_vBolumCombo->count(); ++i) {
        cl_vBolumCombo->setCurrentIndex(i);
        cl_fComboSecildi(cl_vBolumCombo->itemText(i));
    }
    // The page's rows are the table's rows it shows, in their order.
    int modelRow = -1;
    if (shown() && cl_vTagModel && row >= 0 && row < wanted->cl_vSatirSayisi &&
        row < _cl_tagtablo::cl_vSatirKapasitesi && wanted->cl_oSatirlar[row] &&
        wanted->cl_oSatirlar[row]->cl_vGorunur && (!wanted->cl_fSwitchedOff() || row == 0)) {
        modelRow = 0;
        for (int i = 0; i < row; ++i)
            if (wanted->cl_oSatirlar[i] && wanted->cl_oSatirlar[i]->cl_vGorunur)
                ++modelRow;
    }
    if (!shown()) {
        if (cl_vBolumCombo && cl_vBolumCombo->count() > 0) {
            cl_vBolumCombo->setCurrentIndex(0);
            cl_fComboSecildi(cl_vBolumCombo->itemText(0));
        }
        return false;
    }
    // A row the page does not show (its table switched off): the page's
    // first row, the switch.
    const bool found = modelRow >= 0 && modelRow < cl_vTagModel->rowCount();
    // The page leaves out the headers' first column.
    const int modelColumn = column == 1 || column == 2 ? column - 1 : 0;
    const QModelIndex cell = cl_vTagModel->index(found ? modelRow : 0, found ? modelColumn : 1);
    cl_vTagTabloView->setCurrentIndex(cell);
    cl_vTagTabloView->scrollTo(cell);
    cl_vTagTabloView->setFocus(Qt::OtherFocusReason);
    return found;
}

bool _clmodulbase::cl_fShowListRow(int row, int column, bool ethernet)
{
    QTableView *view = ethernet ? cl_vEthernetTabloView : cl_vModbusTabloView;
    if (!view || !view->model() || row < 0 || row >= view->model()->rowCount())
        return false;
    // The refused field's own cell, where the user mends it.
    const bool shown = column >= 0 && column < view->model()->columnCount() && !view->isColumnHidden(column);
    const QModelIndex cell = view->model()->index(row, shown ? column : 0);
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

void _clmodulbase::cl_fModbusTabloSayfasi(_cl_modbusmasterliste *list, const QString &title)
{
    if (cl_vSlaveListe) {
        retire(cl_vSlaveListe);
        cl_vSlaveListe = nullptr;
        cl_vModbusTabloView = nullptr;
        if (cl_vModbusDelegate)
            cl_vModbusDelegate->deleteLater();
        cl_vModbusDelegate = nullptr;
    }
    if (!cl_vLayout || !list)
        return;

    auto *frame = new _cl_ethernetslavetaglist(true);
    track(this, cl_vSlaveListe, frame);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    frame->cl_fBaslikAta(title);
    cl_vLayout->addWidget(frame, 5, 2);
    fitListFrame(frame);

    QTableView *view = newListView();
    track(this, cl_vModbusTabloView, view);
    frame->cl_fTabloEkle(view);

    auto *model = new QStandardItemModel(list->cl_vModbusSatirlari.size(), list->cl_vBasliklar.size(), view);
    track(this, cl_vModbusModel, model);
    view->setModel(model);

    auto *delegate = new _cl_modbustablo(cl_vOperandManager, this);
    track(this, cl_vModbusDelegate, delegate);
    connect(delegate->cl_oSinyal, &_cl_signalobjesi2::cl_SDataLimit, this, &_clmodulbase::cl_slotHata);
    connect(delegate->cl_oSinyal, &_cl_signalobjesi2::cl_fTagAdCheck, this, &_clmodulbase::cl_TagAdCheck);
    view->setItemDelegate(delegate);
    delegate->cl_oTablo = list;
    // The header as tall as its texts of two lines: a fixed height of the
    // screen's scale took all the room of a small window from the rows.

    view->setStyleSheet(cl_fPageStyle());
    setColumns(view, model, list);
    const char *context = _cl_modbustablo::staticMetaObject.className();
    for (int r = 0; r < list->cl_vModbusSatirlari.size(); ++r) {
        const _cl_modbusmastersatir *row = list->cl_vModbusSatirlari.at(r);
        setNumber(model, r, 0, row->cl_vCihazAdresi);
        setText(model, r, 1, row->cl_vVeriAdresi);
        setText(model, r, 2, row->cl_vVeriTipi);
        setText(model, r, 3, row->cl_vPlcTag);
        setText(model, r, 4, row->cl_vDurumTag);
        setText(model, r, 5, shownOperation(row->cl_vIslem, context));
        setNumber(model, r, 6, row->cl_vVeriBoyu);
        setText(model, r, 7, row->cl_vAktifTag);
        view->setRowHeight(r, pageScaledY(8));
    }

    view->horizontalHeader()->setStretchLastSection(false);
    view->viewport()->installEventFilter(this);
    cl_fModbusKolonlariSigdir();
    update();
}

void _clmodulbase::cl_fEthernetTabloSayfasi(_cl_modbusmasterliste *list)
{
    if (cl_vSlaveListe) {
        retire(cl_vSlaveListe);
        cl_vSlaveListe = nullptr;
    }
    if (!cl_vLayout || !list)
        return;

    auto *frame = new _cl_ethernetslavetaglist(false);
    track(this, cl_vSlaveListe, frame);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cl_vLayout->addWidget(frame, 5, 2);
    fitListFrame(frame);

    QTableView *view = newListView();
    track(this, cl_vEthernetTabloView, view);
    frame->cl_fTabloEkle(view);

    auto *model =
        new QStandardItemModel(list->cl_vEthernetSatirlari.size(), list->cl_vBasliklar.size(), view);
    track(this, cl_vEthernetModel, model);
    view->setModel(model);

    if (cl_vEthernetDelegate)
        cl_vEthernetDelegate->deleteLater();
    auto *delegate = new _cl_ethernettags(cl_vOperandManager, this);
    track(this, cl_vEthernetDelegate, delegate);
    connect(delegate->cl_oSinyal, &_cl_signalobjesi3::cl_SDataLimit, this, &_clmodulbase::cl_slotHata);
    connect(delegate->cl_oSinyal, &_cl_signalobjesi3::cl_fTagAdCheck, this, &_clmodulbase::cl_TagAdCheck);
    view->setItemDelegate(delegate);
    delegate->cl_oTablo = list;
    view->setContentsMargins(5, 5, 5, 5);
    view->verticalHeader()->setContentsMargins(5, 5, 5, 5);

    view->setStyleSheet(cl_fPageStyle());
    setColumns(view, model, list);
    const char *context = _cl_ethernettags::staticMetaObject.className();
    for (int r = 0; r < list->cl_vEthernetSatirlari.size(); ++r) {
        const _cl_ethernettagsatir *row = list->cl_vEthernetSatirlari.at(r);
        model->setHeaderData(r, Qt::Vertical, QString::number(r));
        setText(model, r, 0, row->cl_vVeriAdresi);
        setText(model, r, 1, row->cl_vVeriTipi);
        setText(model, r, 2, row->cl_vPlcTag);
        setText(model, r, 3, row->cl_vDurumTag);
        setText(model, r, 4, shownOperation(row->cl_vIslem, context));
        setNumber(model, r, 5, row->cl_vVeriBoyu);
        setText(model, r, 6, row->cl_vAktifTag);
        setText(model, r, 7, row->cl_vAgAdresi);
        view->setRowHeight(r, pageScaledY(8));
    }

    view->horizontalHeader()->setStretchLastSection(true);
}

QList<int> _clmodulbase::cl_fFittedColumnWidths(const QList<int> &widths, int viewportWidth)
{
    int sum = 0;
    for (int width : widths)
        sum += width;
    const int free = qMax(0, viewportWidth - sum);
    int stretching = 0;
    for (int column : {3, 4, 7})
        stretching += column < widths.size() ? 1 : 0;
    const int share = stretching > 0 ? free / stretching : 0;
    const int rest = stretching > 0 ? free % stretching : 0;
    QList<int> fitted = widths;
    for (int c = 0; c < fitted.size(); ++c) {
        if (c == 3 || c == 4)
            fitted[c] += share;
        else if (c == 7)
            fitted[c] += share + rest;
    }
    return fitted;
}

void _clmodulbase::cl_fModbusKolonlariSigdir()
{
    if (!cl_vModbusTabloView || !cl_vModbusDelegate || !cl_vModbusDelegate->cl_oTablo)
        return;
    QList<int> widths;
    const QList<qint32> &design = cl_vModbusDelegate->cl_oTablo->cl_vGenislikler;
    for (int c = 0; c < design.size(); ++c)
        widths << headerFittedWidth(cl_vModbusTabloView, c, design.at(c));
    const QList<int> fitted = cl_fFittedColumnWidths(widths, cl_vModbusTabloView->viewport()->width());
    for (int c = 0; c < fitted.size(); ++c)
        cl_vModbusTabloView->setColumnWidth(c, fitted.at(c));
}

bool _clmodulbase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && cl_vModbusTabloView && watched == cl_vModbusTabloView->viewport())
        cl_fModbusKolonlariSigdir();
    return QWidget::eventFilter(watched, event);
}

void _clmodulbase::cl_fEthernetSlaveListeSil()
{
    retire(cl_vSlaveListe);
    cl_vSlaveListe = nullptr;
}

void _clmodulbase::cl_fEthernetSlaveListeSil2()
{
    cl_fEthernetSlaveListeSil();
    cl_vModbusTabloView = nullptr;
    cl_vModbusDelegate = nullptr;
}

} // namespace lumera
