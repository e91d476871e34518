/*
 * Shows the manager's operands as a table that can be filtered and sorted, through a small set of
 * reused row widgets. cl_fVerileriAl wraps the operands in entries that the grid owns; cl_fRefresh
 * filters and sorts them into cl_vIndex and lays a window of it, starting at cl_vFirst, over the
 * rows. The wheel, scroll bar, filter and header slots change that state and refresh. Rows hold
 * bare pointers to entries, so code that frees an entry must also take it out of the rows and the
 * lists.
 */
#include "tables/declgrid/lmdgrid.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "tables/declgrid/lmdeditline.h"
#include "tables/declgrid/lmdframe.h"
#include "tables/declgrid/lmdgridentry.h"
#include "tables/declgrid/rowtablowidgetitem.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

int scaledX(double length)
{
    return int(std::lround(length * _cl_globalEnv::cl_fDpiScaleX()));
}

int scaledY(double length)
{
    return int(std::lround(length * _cl_globalEnv::cl_fDpiScaleY()));
}

// Column widths; a column of two widgets is as wide as both, each scaled.
int columnWidth(int column)
{
    switch (column) {
    case 0:
        return scaledX(50);
    case 1:
    case 2:
        return scaledX(250);
    case 3:
    case 5:
        return scaledX(120);
    case 4:
        // Rounding the two parts apart can differ from rounding their sum: at a factor of 1.28
        // this is 38 + 51 = 89, while 70 scaled at once would be 90.
        return scaledX(30) + scaledX(40);
    case 6:
        return scaledX(90);
    default:
        return scaledX(35) + scaledX(60);
    }
}

// The columns that sort by value; as text, 10 would come before 9.
bool isNumberKey(const QString &key)
{
    return key == QLatin1String("p0") || key == QLatin1String("p4") || key == QLatin1String("p5") ||
           key == QLatin1String("p7");
}

double numberKey(const _cl_lmdGridEntry *entry, const QString &key)
{
    const _cl_operandDataDeger *operand = entry->cl_oOperand;
    if (key == QLatin1String("p4"))
        return operand->cl_vArraySize;
    if (key == QLatin1String("p5"))
        return operand->cl_vPowerOnValue.toDouble();
    if (key == QLatin1String("p7"))
        return operand->cl_vModbusAddress;
    return entry->cl_vNumber;
}

// Header icons: down for rising order, up for falling order, noArrow for a column not sorted by.
const char *downArrow = ":/oklar/images/1downarrow.png";
const char *upArrow = ":/oklar/images/1uparrow.png";
const char *noArrow = ":/oklar/images/bos.png";

} // namespace

// The column keys, in column order. They are also the object names of the filter fields and header
// buttons, which is how a slot learns from its sender which column is meant.
const QStringList _cl_lmdgrid::cl_vKeys = {QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"),
                                           QStringLiteral("p3"), QStringLiteral("p4"), QStringLiteral("p5"),
                                           QStringLiteral("p6"), QStringLiteral("p7")};

_cl_lmdgrid::_cl_lmdgrid(_cl_operandManager *manager, const QStringList &dataTypeNames, QWidget *parent)
    : QWidget(parent), cl_oManager(manager), cl_vDataTypeNames(dataTypeNames)
{
    setFocusPolicy(Qt::StrongFocus);
    auto *main = new QGridLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);

    auto *toolbar = new QFrame(this);
    auto *tools = new QHBoxLayout(toolbar);
    tools->addSpacerItem(new QSpacerItem(3000, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto tool = [&](const QString &text, const char *icon) {
        auto *button = new QToolButton(toolbar);
        button->setText(text);
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFixedSize(scaledX(200), scaledY(40));
        connect(button, &QToolButton::clicked, this, &_cl_lmdgrid::cl_fToolbarButonBasildi);
        tools->addWidget(button);
        return button;
    };
    cl_oAddButton = tool(tr("Ekle"), ":/new/prefix1/images/1361274716_onebit_31.png");
    cl_oDeleteButton = tool(tr("Sil"), ":/new/prefix1/images/1361274747_edit_remove.png");
    cl_oWatchButton = tool(tr("İzle"), ":/new/prefix1/images/1361295139_arrow_right_48.png");
    tools->addSpacerItem(new QSpacerItem(3000, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    main->addWidget(toolbar, 0, 0, 1, 2);

    // One title per key in cl_vKeys, in the same order; the loop below reads both with the same
    // index.
    const QStringList headers = {tr("No"), tr("İsim"),         tr("Tanım"),
                                 tr("Veri tipi"),      tr("Dizi\nboyutu"), tr("Enerjilenme\ndeğeri"),
                                 tr("Değer\nkalıcı"),  tr("Modbus\nAdres")};
    auto *filterFrame = new QFrame(this);
    auto *filters = new QHBoxLayout(filterFrame);
    filters->setSpacing(0);
    filters->setContentsMargins(0, 0, 0, 0);
    auto *headerFrame = new QFrame(this);
    auto *headerRow = new QHBoxLayout(headerFrame);
    headerRow->setSpacing(0);
    headerRow->setContentsMargins(0, 0, 0, 0);
    for (int col = 0; col < cl_vKeys.size(); ++col) {
        auto *filter = new QLineEdit(filterFrame);
        filter->setObjectName(cl_vKeys.at(col));
        filter->setFixedSize(columnWidth(col), scaledY(28));
        connect(filter, &QLineEdit::textChanged, this, &_cl_lmdgrid::cl_fEditFiltreGirisYapildi);
        filters->addWidget(filter);
        cl_vFilterEdits.append(filter);

        auto *header = new QToolButton(headerFrame);
        header->setObjectName(cl_vKeys.at(col));
        header->setText(headers.at(col));
        header->setFixedSize(columnWidth(col), scaledY(40));
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setIconSize(QSize(16, 16));
        header->setStyleSheet(QStringLiteral("text-align:center;"));
        header->setIcon(QIcon(QLatin1String(noArrow)));
        connect(header, &QToolButton::clicked, this, &_cl_lmdgrid::cl_fButonBasildi);
        headerRow->addWidget(header);
        cl_vHeaderButtons.append(header);
    }
    filters->addStretch();
    headerRow->addStretch();
    main->addWidget(filterFrame, 1, 0, 1, 2);
    main->addWidget(headerFrame, 2, 0, 1, 2);

    cl_oRowFrame = new _cl_lmdframe(this);
    cl_oRowLayout = new QGridLayout(cl_oRowFrame);
    cl_oRowLayout->setSpacing(0);
    cl_oRowLayout->setContentsMargins(0, 0, 0, 0);
    main->addWidget(cl_oRowFrame, 3, 0);
    main->setRowStretch(3, 1);
    cl_oScrollBar = new QScrollBar(Qt::Vertical, this);
    cl_oScrollBar->hide();
    main->addWidget(cl_oScrollBar, 3, 1);
    connect(cl_oScrollBar, &QScrollBar::valueChanged, this, &_cl_lmdgrid::scrollpos);
    connect(cl_oRowFrame, &_cl_lmdframe::cl_fWheelSignal, this, &_cl_lmdgrid::cl_fWheelSlot);
    connect(cl_oRowFrame, &_cl_lmdframe::cl_fResized, this, &_cl_lmdgrid::cl_fRefresh);
    // An operand deleted elsewhere must not stay behind as an entry.
    connect(manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
            [this](_cl_operandDataDeger *operand) {
                // The rows let go of the entry first: it is freed just below.
                for (_cl_rowtabloWidgetitem *row : qAsConst(cl_vRows))
                    if (row->cl_oEntry && row->cl_oEntry->cl_oOperand == operand)
                        row->cl_oEntry = nullptr;
                for (int i = cl_vEntries.size() - 1; i >= 0; --i)
                    if (cl_vEntries.at(i)->cl_oOperand == operand)
                        delete cl_vEntries.takeAt(i);
                // Both lists may still hold the freed entry. They are emptied here because the
                // refresh that rebuilds them is skipped while the toolbar deletes; the toolbar
                // refreshes by itself afterwards.
                cl_vFiltered.clear();
                cl_vIndex.clear();
                if (!cl_vDeleting)
                    cl_fRefresh();
            });

    cl_oSortButton = cl_vHeaderButtons.first();
    cl_oSortButton->setIcon(QIcon(QLatin1String(downArrow)));
}

_cl_lmdgrid::~_cl_lmdgrid()
{
    // Closing the grid takes the focus from a row edit, which then finishes
    // its edit: the rows must no longer point at the entries.
    for (_cl_rowtabloWidgetitem *row : qAsConst(cl_vRows))
        row->cl_oEntry = nullptr;
    qDeleteAll(cl_vEntries);
}

// The text of a column as the filters and the text sort see it. Modbus address -1 means none and
// gives an empty text; a key without a case of its own, such as p0, gives the entry's number.
QString _cl_lmdgrid::cl_fEntryText(const _cl_lmdGridEntry *entry, const QString &key)
{
    const _cl_operandDataDeger *operand = entry->cl_oOperand;
    if (key == QLatin1String("p1"))
        return operand->cl_vName;
    if (key == QLatin1String("p2"))
        return operand->cl_vDescription;
    if (key == QLatin1String("p3"))
        return operand->cl_vDataType;
    if (key == QLatin1String("p4"))
        return QString::number(operand->cl_vArraySize);
    if (key == QLatin1String("p5"))
        return operand->cl_vPowerOnValue;
    if (key == QLatin1String("p6"))
        return operand->cl_vRetentive ? QStringLiteral("true") : QStringLiteral("false");
    if (key == QLatin1String("p7"))
        return operand->cl_vModbusAddress == -1 ? QString() : QString::number(operand->cl_vModbusAddress);
    return QString::number(entry->cl_vNumber);
}

void _cl_lmdgrid::cl_fVerileriAl()
{
    cl_vSortKey = QStringLiteral("p0");
    cl_vAscending = false;
    qDeleteAll(cl_vEntries);
    cl_vEntries.clear();
    cl_vFiltered.clear();
    cl_vIndex.clear();
    // The rows still point at the entries freed above, so they let go before the refresh below
    // fills them.
    for (_cl_rowtabloWidgetitem *row : qAsConst(cl_vRows))
        row->cl_oEntry = nullptr;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = cl_oManager->cl_vSlots[slot];
        // Empty slots, hidden operands and the types Sbt and Combo get no entry, so the slot
        // numbers shown can have gaps.
        if (!operand || operand->cl_vHidden || operand->cl_vDataType == QLatin1String("Sbt") ||
            operand->cl_vDataType == QLatin1String("Combo"))
            continue;
        auto *entry = new _cl_lmdGridEntry;
        entry->cl_vNumber = slot;
        entry->cl_oOperand = operand;
        cl_vEntries.append(entry);
    }
    cl_fRefresh();
    // Settling the layout now gives the row area its height at once, so that the refresh in
    // cl_fResetFilters makes the rows that fit.
    layout()->update();
    layout()->activate();
    cl_fResetFilters();
}

void _cl_lmdgrid::cl_fUpdateScrollBar()
{
    // Without the blocker setMaximum() and setValue() could emit valueChanged, and scrollpos would
    // start another refresh from within this one.
    const QSignalBlocker quiet(cl_oScrollBar);
    cl_oScrollBar->setVisible(cl_vEntries.size() > cl_vRows.size());
    cl_oScrollBar->setMaximum(cl_vEntries.size());
    cl_oScrollBar->setValue(cl_vFirst);
}

// Makes the rows the area has room for, less one: a height of 300 with rows of 28 gives n = 10 and
// so 9 rows. Rows are added as the area grows but not removed when it shrinks.
void _cl_lmdgrid::cl_fEnsureRows()
{
    const int rowHeight = scaledY(28);
    const int n = rowHeight > 0 ? cl_oRowFrame->height() / rowHeight : 0;
    if (cl_vRows.size() >= n - 1)
        return;
    // This layout row held the stretch below the last row; a real row takes its place now, and the
    // stretch moves down behind the new rows.
    cl_oRowLayout->setRowStretch(cl_vRows.size(), 0);
    while (cl_vRows.size() < n - 1) {
        auto *row = new _cl_rowtabloWidgetitem(cl_oManager, cl_vDataTypeNames, cl_vRows.size(), cl_oRowFrame,
                                               cl_oRowLayout, this);
        connect(row, &_cl_rowtabloWidgetitem::cl_fThisRowFocused, this, &_cl_lmdgrid::cl_fRowFocused);
        connect(row, &_cl_rowtabloWidgetitem::cl_fTipDegisti, this, &_cl_lmdgrid::cl_fTipdEgisti);
        connect(row, &_cl_rowtabloWidgetitem::cl_fAdMusaitmi, this, &_cl_lmdgrid::cl_fAdMusaitmi);
        row->cl_fSetVisible(false);
        cl_vRows.append(row);
    }
    cl_oRowLayout->setRowStretch(cl_vRows.size(), 1);
}

// Builds cl_vIndex in rising order whatever the direction shown; cl_fFillRows and cl_fShownOrder
// turn it round. An entry must pass the filters of all columns.
void _cl_lmdgrid::cl_fRebuildIndex()
{
    cl_vFiltered = cl_vEntries;
    for (auto filter = cl_vFilters.cbegin(); filter != cl_vFilters.cend(); ++filter) {
        if (filter.value().isEmpty())
            continue;
        // Backwards, so that a removal does not shift entries still to be checked. Case counts:
        // "Int" finds Integer, "int" does not.
        for (int i = cl_vFiltered.size() - 1; i >= 0; --i)
            if (!cl_fEntryText(cl_vFiltered.at(i), filter.key()).contains(filter.value(), Qt::CaseSensitive))
                cl_vFiltered.removeAt(i);
    }
    const QString key = cl_vSortKey.isEmpty() ? QStringLiteral("p0") : cl_vSortKey;
    // A stable sort: entries with equal keys keep their order, and none is lost.
    cl_vIndex = cl_vFiltered;
    if (isNumberKey(key)) {
        std::stable_sort(cl_vIndex.begin(), cl_vIndex.end(),
                         [&key](const _cl_lmdGridEntry *a, const _cl_lmdGridEntry *b) {
                             return numberKey(a, key) < numberKey(b, key);
                         });
    } else {
        std::stable_sort(cl_vIndex.begin(), cl_vIndex.end(),
                         [&key](const _cl_lmdGridEntry *a, const _cl_lmdGridEntry *b) {
                             return cl_fEntryText(a, key) < cl_fEntryText(b, key);
                         });
    }
}

// Lays the window over the rows. With 12 entries, 10 rows and cl_vFirst 5, end is 12, so a runs
// from 5 to 11 and fills 7 rows, and the last 3 are hidden. In falling order position 5 shows
// index 12 - 1 - 5 = 6.
void _cl_lmdgrid::cl_fFillRows()
{
    const int size = cl_vIndex.size();
    const int end = qMin(cl_vFirst + cl_vRows.size(), size);
    int row = 0;
    for (int a = qMax(0, cl_vFirst); a < end; ++a, ++row) {
        _cl_rowtabloWidgetitem *item = cl_vRows.at(a - cl_vFirst);
        item->cl_fSetEntry(cl_vIndex.at(cl_vAscending ? a : size - 1 - a));
        item->cl_fSetVisible(true);
    }
    // A row without an entry also drops its pointer, so that the toolbar finds nothing to delete
    // or watch in it.
    for (; row < cl_vRows.size(); ++row) {
        cl_vRows.at(row)->cl_fSetVisible(false);
        cl_vRows.at(row)->cl_oEntry = nullptr;
    }
}

void _cl_lmdgrid::cl_fRefresh()
{
    // The order matters: filling needs the rows and the new index, and the scroll bar depends on
    // the number of rows.
    cl_fEnsureRows();
    cl_fRebuildIndex();
    cl_fFillRows();
    cl_fUpdateScrollBar();
}

// The filtered entries from top to bottom, including those outside the window; the list is a copy,
// but the entries stay the grid's.
QList<_cl_lmdGridEntry *> _cl_lmdgrid::cl_fShownOrder() const
{
    QList<_cl_lmdGridEntry *> order = cl_vIndex;
    if (!cl_vAscending)
        std::reverse(order.begin(), order.end());
    return order;
}

void _cl_lmdgrid::cl_fResetFilters()
{
    // The map is emptied first; clearing a field that held text then comes back through
    // cl_fEditFiltreGirisYapildi, with one more refresh for it.
    cl_vFilters.clear();
    cl_fRefresh();
    for (QLineEdit *filter : qAsConst(cl_vFilterEdits))
        filter->clear();
}

void _cl_lmdgrid::scrollpos(int deger)
{
    cl_vFirst = deger;
    cl_fRefresh();
}

// Moves the window by 5 entries per wheel event, whatever the size of the turn; from 3, a turn up
// gives -2, which is raised to 0.
void _cl_lmdgrid::cl_fWheelSlot(int miktar)
{
    // With no entries the upper limit below would be -1 and put the window before the start.
    if (cl_vEntries.isEmpty())
        return;
    if (miktar < 0)
        cl_vFirst += 5;
    else if (miktar > 0)
        cl_vFirst -= 5;
    if (cl_vFirst < 0)
        cl_vFirst = 0;
    // The window can start at the last entry, never past it.
    if (cl_vFirst > cl_vEntries.size() - 1)
        cl_vFirst = cl_vEntries.size() - 1;
    cl_fRefresh();
}

void _cl_lmdgrid::cl_fButonBasildi()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    if (cl_oSortButton) {
        cl_vSortKey = button->objectName();
        if (button != cl_oSortButton) {
            cl_vAscending = true;
            cl_oSortButton->setIcon(QIcon(QLatin1String(noArrow)));
        } else {
            cl_vAscending = !cl_vAscending;
        }
    } else {
        cl_vSortKey.clear();
    }
    button->setIcon(QIcon(QLatin1String(cl_vAscending ? downArrow : upArrow)));
    cl_oSortButton = button;
    cl_fRefresh();
}

void _cl_lmdgrid::cl_fEditFiltreGirisYapildi()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    cl_vFilters.insert(edit->objectName(), edit->text());
    cl_fRefresh();
}

void _cl_lmdgrid::cl_fRowFocused(_cl_rowtabloWidgetitem *focseudrowitem)
{
    for (_cl_rowtabloWidgetitem *row : qAsConst(cl_vRows))
        row->cl_fSetRowSecili(false);
    // What is remembered is the row widget, not its operand: after scrolling, the same row may
    // hold another entry, and Sil and İzle act on the one it holds then.
    cl_oFocusedRow = focseudrowitem;
    if (focseudrowitem)
        focseudrowitem->cl_fSetRowSecili(true);
}

// Answers a row's question whether a name is free by writing into the row that asked; the
// connection is direct, so the answer is there when the row's emit returns.
void _cl_lmdgrid::cl_fAdMusaitmi(QString ad)
{
    if (auto *row = qobject_cast<_cl_rowtabloWidgetitem *>(sender()))
        row->cl_vNameAvailable = !cl_oManager->cl_fFindOperand(ad);
}

void _cl_lmdgrid::cl_fTipdEgisti()
{
    emit cl_fOperandTipDegisti();
}

// index counts the row widgets, not the entries; one out of range leaves no row focused.
void _cl_lmdgrid::cl_fFocusRow(int index, bool focusName)
{
    if (index < 0 || index >= cl_vRows.size()) {
        cl_fRowFocused(nullptr);
        return;
    }
    cl_fRowFocused(cl_vRows.at(index));
    if (focusName)
        cl_vRows.at(index)->cl_wName->setFocus();
}

void _cl_lmdgrid::cl_fToolbarButonBasildi()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    // The three buttons share this slot and are told apart by the translated texts the constructor
    // gave them.
    const QString text = button->text();
    if (text == tr("Ekle")) {
        _cl_operandDataDeger *operand = cl_oManager->cl_fGetOrCreateOperand(QString());
        if (!operand)
            return;
        operand->cl_vDataType = QStringLiteral("Integer");
        operand->cl_vIsArray = false;
        operand->cl_vArraySize = 0;
        auto *entry = new _cl_lmdGridEntry;
        entry->cl_vNumber = cl_vEntries.size();
        entry->cl_oOperand = operand;
        cl_vEntries.append(entry);
        cl_fRefresh();
    } else if (text == tr("Sil")) {
        // cl_vDeleting also stops a second deletion begun by a slot of cl_fOperandSilinecek while
        // this one runs.
        if (!cl_oFocusedRow || !cl_oFocusedRow->cl_oEntry || cl_vDeleting)
            return;
        _cl_lmdGridEntry *entry = cl_oFocusedRow->cl_oEntry;
        if (entry->cl_oOperand->cl_vFixed)
            return;
        cl_vDeleting = true;
        // The row position and the name are copied now, as the entry and its operand may be gone
        // after cl_fDeleteOperand.
        const int index = cl_oFocusedRow->cl_vIndex;
        const QString name = entry->cl_oOperand->cl_vName;
        // Sent before the deletion, while the operand can still be found by its name.
        emit cl_fOperandSilinecek(name);
        cl_oManager->cl_fDeleteOperand(name);
        // The manager's announcement has dropped the entry already.
        if (cl_vEntries.removeOne(entry))
            delete entry;
        cl_fRefresh();
        cl_vDeleting = false;
        // The same row keeps the focus, now with the entry that moved into it. With 5 entries and
        // row 4 focused, index 4 is not below the 4 left, so row 3 is taken.
        if (index < cl_vEntries.size())
            cl_fFocusRow(index, false);
        else if (!cl_vEntries.isEmpty())
            cl_fFocusRow(cl_vEntries.size() - 1, true);
        else
            cl_fFocusRow(-1, false);
    } else if (text == tr("İzle")) {
        if (cl_oFocusedRow && cl_oFocusedRow->cl_oEntry)
            emit cl_fOperandWatchEkle(cl_oFocusedRow->cl_oEntry->cl_oOperand);
    }
}

} // namespace lumera
