/*
 * Builds three tabs over one shared result list and keeps its rows and cl_vEntries in step, so
 * that entry n describes row n. A search or a replacement empties the list, then sends its request
 * by signal; lines come back through cl_fAddEntry and the methods built on it, and a click emits
 * the signal for the kind of its row's entry. Operand changes only raise cl_vRefillPending, and
 * the three fields are refilled from a zero timer or at the next show. eventFilter watches the
 * completion lists, moving them off the tab's controls and turning a press beside them into a
 * button click.
 */
#include "ladder/editor/findlist.h"

#include "core/operandmanager.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/wrappingdelegate.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

namespace lumera {

namespace {

// A light theme of its own, so the panel reads the same under any theme of
// the main window: COLOR_DARK #191919, COLOR_MEDIUM #353535, COLOR_MEDLIGHT
// #5A5A5A, COLOR_LIGHT #DDDDDD, COLOR_ACCENT #3D7848. The field that has the
// keyboard is framed two pixels wide in the accent, one pixel less padding
// keeping its text in place (a combo box only at its sides: the list it
// opens goes by its padding above and below).
const char kStyle[] = R"(/* COLOR_DARK #191919; COLOR_MEDIUM #353535; COLOR_MEDLIGHT #5A5A5A;
   COLOR_LIGHT #DDDDDD; COLOR_ACCENT #3D7848 */
* { background: #DDDDDD; color: #191919; }
QLineEdit { font: 13px "Arial"; background: #FFFFFF; border: 1px solid #5A5A5A; padding: 1px; }
QLineEdit:focus { border: 2px solid #3D7848; padding: 0px; }
QToolTip { background: #FFFFE1; color: #191919; border: 1px solid #5A5A5A; }
QPushButton { background: #EEEEEE; border: 1px solid #5A5A5A; border-radius: 3px; padding: 3px 6px; }
QPushButton:hover { background: #F6F6F6; border-color: #3D7848; }
QPushButton:pressed { background: #3D7848; color: #FFFFFF; }
QPushButton:disabled { color: #5A5A5A; }
QPushButton::menu-indicator { subcontrol-position: right center; }
*::item:selected { background: #3D7848; color: #FFFFFF; }
QCheckBox, QRadioButton { spacing: 4px; }
QCheckBox::indicator, QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid #353535; background: #FFFFFF; }
QCheckBox::indicator { border-radius: 2px; }
QRadioButton::indicator { border-radius: 7px; }
QCheckBox::indicator:checked { border-color: #3D7848; background: #3D7848; image: url(:/checkmarks/tick.png); }
QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 #3D7848, stop: 0.55 #3D7848, stop: 0.65 #FFFFFF, stop: 1 #FFFFFF); }
QGroupBox { border: 1px solid #5A5A5A; border-radius: 3px; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 6px; }
QScrollBar:vertical { background: #DDDDDD; width: 12px; }
QScrollBar:horizontal { background: #DDDDDD; height: 12px; }
QScrollBar::handle { background: #5A5A5A; border-radius: 4px; min-height: 20px; min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QAbstractItemView { background: #FFFFFF; alternate-background-color: #EEEEEE; }
QHeaderView::section { background: #353535; color: #DDDDDD; padding: 3px; border: 0px; }
QTableCornerButton::section { background: #353535; }
QTabWidget::pane { border: 1px solid #5A5A5A; }
QTabBar::tab { background: #E6E6E6; padding: 4px 10px; border: 1px solid #5A5A5A; border-bottom: 0px; }
QTabBar::tab:selected { background: #DDDDDD; color: #3D7848; }
QSpinBox, QDoubleSpinBox { background: #FFFFFF; border: 1px solid #5A5A5A; }
QSpinBox:focus, QDoubleSpinBox:focus { border: 2px solid #3D7848; padding: -1px; }
QSlider::groove:horizontal { height: 4px; background: #5A5A5A; }
QSlider::handle:horizontal { width: 10px; margin: -4px 0px; background: #3D7848; }
QProgressBar { border: 1px solid #5A5A5A; text-align: center; }
QProgressBar::chunk { background: #3D7848; }
QMenu::separator { height: 1px; background: #5A5A5A; }
QListWidget { border: 1px solid #5A5A5A; }
QListWidget::item { border-bottom: 1px solid #DDDDDD; }
QLabel { background: transparent; }
QComboBox { background: #FFFFFF; border: 1px solid #5A5A5A; padding: 1px 4px; }
QComboBox:focus { border: 2px solid #3D7848; padding: 1px 3px; }
QComboBox QAbstractItemView { selection-background-color: #3D7848; }
)";

// The parent owns the button; the caller only places it in a layout. An empty icon path leaves the
// text alone, as for pushButton_4.
QPushButton *button(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setMinimumWidth(44);
    if (!icon.isEmpty()) {
        result->setIcon(QIcon(icon));
        result->setIconSize(QSize(18, 18));
    }
    return result;
}

// The combo keeps Qt's default insert policy: Enter on a typed text adds it to the drop-down and
// emits activated, so Enter in the search field starts a search as well. The next refill drops
// such added texts again, since it lists operand names only.
QComboBox *editableCombo(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return combo;
}

} // namespace

// The operand manager is not owned and is used without a null check here and at every later
// refill, so it must be valid and outlive the panel's use. The form has to be built before the
// first refill, which writes to the three combo boxes.
_cl_findlist::_cl_findlist(_cl_operandManager *operands, QWidget *parent)
    : QWidget(parent), cl_vOperandManager(operands)
{
    cl_fBuildForm();
    connect(cl_vOperandManager, &_cl_operandManager::cl_fCompleterUpdated, this,
            &_cl_findlist::cl_fOperandsChanged);
    cl_fUpdateCompleter();
}

// Only the entries are freed here; the rows they point to belong to listWidget and go with the
// child widgets.
_cl_findlist::~_cl_findlist()
{
    qDeleteAll(cl_vEntries);
}

void _cl_findlist::cl_fBuildForm()
{
    setObjectName(QStringLiteral("_cl_findlist"));
    resize(488, 590);
    setStyleSheet(QString::fromUtf8(kStyle));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setIconSize(QSize(24, 32));
    tabWidget->setElideMode(Qt::ElideNone);
    tabWidget->setUsesScrollButtons(true);
    tabWidget->setDocumentMode(true);

    // "Bul": the search.
    auto *find = new QWidget();
    find->setObjectName(QStringLiteral("Bul"));
    auto *findGrid = new QGridLayout(find);
    findGrid->setObjectName(QStringLiteral("gridLayout_2"));
    findGrid->setHorizontalSpacing(5);
    findGrid->setVerticalSpacing(8);
    findGrid->setContentsMargins(5, 8, 5, 8);
    auto *label = new QLabel(tr("Bul"), find);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMaximumWidth(40);
    findGrid->addWidget(label, 0, 0);
    comboBox = editableCombo(QStringLiteral("comboBox"), find);
    findGrid->addWidget(comboBox, 0, 1, 1, 5);
    checkBox = new QCheckBox(tr("Aa"), find);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    // setChecked does not emit clicked, so presetting the boxes starts no search. Both start
    // ticked: the first search is case-sensitive and for whole words.
    checkBox->setChecked(true);
    checkBox->setIconSize(QSize(12, 12));
    checkBox->setMinimumWidth(44);
    findGrid->addWidget(checkBox, 1, 4);
    checkBox_2 = new QCheckBox(tr("Tüm kelime"), find);
    checkBox_2->setObjectName(QStringLiteral("checkBox_2"));
    checkBox_2->setChecked(true);
    checkBox_2->setMinimumWidth(44);
    findGrid->addWidget(checkBox_2, 1, 5);
    pushButton_2 = button(QStringLiteral("pushButton_2"), tr("Temizle"),
                          QStringLiteral(":/icons/images/supurge.png"), find);
    findGrid->addWidget(pushButton_2, 2, 4);
    pushButton = button(QStringLiteral("pushButton"), tr("Listele"),
                        QStringLiteral(":/laddericons/editorladder/Find_32x32.png"), find);
    findGrid->addWidget(pushButton, 2, 5);
    // This page has to be the first one added, because cl_fBulSekmesiAc selects it by index 0.
    tabWidget->addTab(find, QIcon(QStringLiteral(":/laddericons/editorladder/Find_32x32.png")), tr("Bul"));

    // "Değiştir": replace all.
    auto *replace = new QWidget();
    replace->setObjectName(QStringLiteral("tab_3"));
    auto *replaceGrid = new QGridLayout(replace);
    replaceGrid->setObjectName(QStringLiteral("gridLayout_3"));
    replaceGrid->setHorizontalSpacing(5);
    replaceGrid->setVerticalSpacing(2);
    replaceGrid->setContentsMargins(5, 8, 5, 8);
    auto *label2 = new QLabel(tr("Bul"), replace);
    label2->setObjectName(QStringLiteral("label_2"));
    replaceGrid->addWidget(label2, 0, 0, 1, 2);
    comboBox_2 = editableCombo(QStringLiteral("comboBox_2"), replace);
    replaceGrid->addWidget(comboBox_2, 0, 2, 1, 3);
    auto *label3 = new QLabel(tr("Değiştir"), replace);
    label3->setObjectName(QStringLiteral("label_3"));
    replaceGrid->addWidget(label3, 1, 0, 1, 2);
    comboBox_3 = editableCombo(QStringLiteral("comboBox_3"), replace);
    replaceGrid->addWidget(comboBox_3, 1, 2, 1, 3);
    pushButton_3 = button(QStringLiteral("pushButton_3"), tr("Tümünü değiştir"),
                          QStringLiteral(":/laddericons/editorladder/replace.png"), replace);
    replaceGrid->addWidget(pushButton_3, 3, 3);
    tabWidget->addTab(replace, QIcon(QStringLiteral(":/laddericons/editorladder/replace.png")),
                      tr("Değiştir"));

    // "Hatalar": the pre-build pass lists what it finds.
    auto *errors = new QWidget();
    // cl_fHatalarSekmesiAc finds the page by this object name, so the two have to change together.
    errors->setObjectName(QStringLiteral("tab_2"));
    auto *errorGrid = new QGridLayout(errors);
    errorGrid->setObjectName(QStringLiteral("gridLayout_4"));
    pushButton_4 = button(QStringLiteral("pushButton_4"), tr("Listele"), QString(), errors);
    errorGrid->addWidget(pushButton_4, 0, 0);
    tabWidget->addTab(errors, QIcon(QStringLiteral(":/checkbox/plcimages/Information_32x32.png")),
                      tr("Hatalar"));
    tabWidget->setCurrentIndex(0);

    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setProperty("isWrapping", QVariant(false));
    // Adjust lays the rows out again when the panel changes width, which the wrapped texts need to
    // get their new heights.
    listWidget->setResizeMode(QListView::Adjust);
    listWidget->setLayoutMode(QListView::SinglePass);
    // An entry longer than the panel is wide (a compiler's message) wraps
    // into the lines it needs instead of running past the panel's edge.
    listWidget->setWordWrap(true);
    listWidget->setTextElideMode(Qt::ElideNone);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not take ownership of its delegate; the parent given here is what deletes it.
    listWidget->setItemDelegate(new _cl_wrappingDelegate(listWidget));

    grid->addWidget(tabWidget, 0, 0);
    grid->addWidget(listWidget, 1, 0, 2, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 10);

    // The connections come after all widgets exist. Adding the first tab already makes it current
    // and emits currentChanged, and that slot clears listWidget, which is still null while the
    // tabs are being built.
    connect(pushButton, &QPushButton::clicked, this, &_cl_findlist::on_pushButton_clicked);
    connect(checkBox, &QCheckBox::clicked, this, &_cl_findlist::on_checkBox_clicked);
    connect(checkBox_2, &QCheckBox::clicked, this, &_cl_findlist::on_checkBox_2_clicked);
    // activated comes from the user's choice only, so the index and text changes made by
    // cl_fUpdateCompleter never start a search.
    connect(comboBox, QOverload<int>::of(&QComboBox::activated), this, &_cl_findlist::on_comboBox_activated);
    connect(pushButton_2, &QPushButton::clicked, this, &_cl_findlist::on_pushButton_2_clicked);
    connect(pushButton_3, &QPushButton::clicked, this, &_cl_findlist::on_pushButton_3_clicked);
    connect(pushButton_4, &QPushButton::clicked, this, &_cl_findlist::on_pushButton_4_clicked);
    connect(tabWidget, &QTabWidget::currentChanged, this, &_cl_findlist::on_tabWidget_currentChanged);
    connect(listWidget, &QListWidget::clicked, this, &_cl_findlist::on_listWidget_clicked);
    // A double click's second press (or Enter) takes the keyboard back to
    // the list: the place is shown again, the keyboard left there.
    connect(listWidget, &QListWidget::activated, this, &_cl_findlist::on_listWidget_clicked);
}

// Every line enters the list through here: the row and its entry are appended together, which
// keeps the row number usable as an index into cl_vEntries. Sorting the widget, or inserting or
// removing a row on its own, would make clicks open the wrong place.
void _cl_findlist::cl_fAddEntry(int first, int second, const QString &text, int kind)
{
    auto *entry = new _cl_findEntry;
    entry->cl_vFirst = first;
    entry->cl_vSecond = second;
    entry->cl_vText = text;
    entry->cl_vKind = kind;
    entry->cl_vItem = new QListWidgetItem(text, listWidget);
    entry->cl_vItem->setToolTip(text);
    cl_vEntries.append(entry);
    // isVisible is also false while a parent of the panel is hidden, so lines added then count as
    // unseen too.
    if (!isVisible())
        cl_vUnseenLines = true;
}

// Adds a plain line first and then decorates the entry just appended. Only the row gets the
// severity word: an error with the text "X" shows "Hata: X", while cl_vText stays "X". Any other
// severity leaves the row's text as it is, without an icon.
void _cl_findlist::cl_fAddFinding(int first, int second, const QString &text, int kind, Severity severity,
                                  const QString &property)
{
    cl_fAddEntry(first, second, text, kind);
    _cl_findEntry *entry = cl_vEntries.last();
    entry->cl_vSeverity = severity;
    entry->cl_vProperty = property;
    QListWidgetItem *row = entry->cl_vItem;
    if (severity == SeverityError) {
        row->setText(tr("Hata: ") + text);
        row->setIcon(style()->standardIcon(QStyle::SP_MessageBoxCritical));
    } else if (severity == SeverityWarning) {
        row->setText(tr("Uyarı: ") + text);
        row->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    // cl_fAddEntry set the bare text as the tooltip; it is taken again from the row so that it
    // includes the severity word.
    row->setToolTip(row->text());
}

// The column is set only on this path; entries added in other ways keep -1.
void _cl_findlist::cl_fAddCellEntry(int first, int second, int column, const QString &text, int kind)
{
    cl_fAddEntry(first, second, text, kind);
    cl_vEntries.last()->cl_vColumn = column;
}

// Adds a line without a target: on_listWidget_clicked has no case for KindText, so clicking it
// does nothing.
void _cl_findlist::cl_fErrorTextEkle(QString text)
{
    cl_fAddEntry(0, 0, text, KindText);
}

// Clearing the widget deletes the rows, which leaves each cl_vItem dangling until the entries are
// deleted right after; nothing may read the entries in between. The signal goes out last, so a
// receiver finds both lists empty and may add lines at once.
void _cl_findlist::cl_fClearitems()
{
    listWidget->clear();
    qDeleteAll(cl_vEntries);
    cl_vEntries.clear();
    cl_vUnseenLines = false;
    emit cl_fSigListeTemizle();
}

// Coming from another tab, this fires on_tabWidget_currentChanged and so empties the result list;
// if the search tab is already current, no signal is sent and the results stay.
void _cl_findlist::cl_fBulSekmesiAc()
{
    tabWidget->setCurrentIndex(0);
    comboBox->setFocus(Qt::OtherFocusReason);
}

void _cl_findlist::cl_fHatalarSekmesiAc()
{
    // The slot behind currentChanged would empty the list, so the tab widget's own signals are
    // held back until the method returns. Its inner tab bar and page stack are separate objects
    // and still switch the page.
    const QSignalBlocker keepEntries(tabWidget);
    tabWidget->setCurrentIndex(tabWidget->indexOf(findChild<QWidget *>(QStringLiteral("tab_2"))));
}

void _cl_findlist::cl_fOperandsChanged()
{
    // Refilling the three fields costs as much as the project has operands;
    // a run of creations or deletions refills them once, and a hidden panel
    // when it is shown.
    if (cl_vRefillPending)
        return;
    // The flag is raised even while the panel is hidden; showEvent then does the refill. While it
    // is visible, the zero timer waits for the event loop, so 100 operands created in one go cost
    // one refill.
    cl_vRefillPending = true;
    if (isVisible())
        QTimer::singleShot(0, this, &_cl_findlist::cl_fRefillIfPending);
}

// Checks the flag again because a direct call of cl_fUpdateCompleter, such as after a change of
// tab, may have done the work before the timer fires.
void _cl_findlist::cl_fRefillIfPending()
{
    if (cl_vRefillPending)
        cl_fUpdateCompleter();
}

// Being shown counts as having seen the lines, whichever tab is current.
void _cl_findlist::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    cl_vUnseenLines = false;
    cl_fRefillIfPending();
}

// Fills the drop-downs and completers of all three fields from the operand manager. The flag is
// lowered first, so a refill already waiting on the timer becomes a no-op.
void _cl_findlist::cl_fUpdateCompleter()
{
    cl_vRefillPending = false;
    QStringList names;
    for (const _cl_operandDataDeger *operand : cl_vOperandManager->cl_fCompleterOperands())
        names.append(operand->cl_vName);
    QComboBox *const combos[] = {comboBox, comboBox_2, comboBox_3};
    for (int i = 0; i < 3; ++i) {
        QComboBox *combo = combos[i];
        // The refill keeps what the user typed; it must not put the first
        // name of the list into the field.
        const QString typed = combo->currentText();
        // Clearing empties the edit field too, hence the copy taken above. With "M1" typed and the
        // operands "A" and "B", the field goes from empty to "A" as the first item is added, to
        // empty again at index -1, and finally back to "M1".
        combo->clear();
        // Each field asks for the completer of its own index, 0 to 2. cl_fFieldOfPopup can tell
        // the fields apart only as long as no two of them share a popup.
        combo->setCompleter(cl_vOperandManager->cl_fCompleter(i));
        cl_fPassClicksThrough(combo->completer());
        combo->addItems(names);
        combo->setCurrentIndex(-1);
        combo->setEditText(typed);
    }
}

void _cl_findlist::cl_fPassClicksThrough(QCompleter *completer)
{
    if (!completer)
        return;
    QAbstractItemView *popup = completer->popup();
    // The press is handled here; a platform that passes the press on to the
    // widget under it once the list closes would press the button twice.
    popup->setAttribute(Qt::WA_NoMouseReplay);
    // This runs at every refill. Installing the same filter again only moves it to the front, so a
    // press still reaches eventFilter once.
    popup->installEventFilter(this);
}

// Compares by pointer; a field without a completer is passed over.
QComboBox *_cl_findlist::cl_fFieldOfPopup(const QAbstractItemView *popup) const
{
    for (QComboBox *combo : {comboBox, comboBox_2, comboBox_3}) {
        if (combo->completer() && combo->completer()->popup() == popup)
            return combo;
    }
    return nullptr;
}

// Runs for an open completion list each time it is shown, moved or resized. It does nothing when
// the list belongs to none of the three fields or when its field is not on the current tab.
void _cl_findlist::cl_fKeepControlsFree(QAbstractItemView *popup)
{
    QComboBox *field = cl_fFieldOfPopup(popup);
    QWidget *page = tabWidget->currentWidget();
    if (!field || !page || !page->isAncestorOf(field) || !field->isVisible())
        return;
    // The list is a window of its own: its geometry is in screen coordinates.
    const QRect shown = popup->geometry();
    // Controls report positions relative to their parent, so they are mapped to the screen before
    // being compared with the list.
    const auto onScreen = [](const QWidget *widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    bool covers = false;
    for (QWidget *control : page->findChildren<QWidget *>()) {
        // The list's own field does not count as covered, since the list belongs next to it. Check
        // boxes are buttons too and do count.
        const bool isControl = qobject_cast<QAbstractButton *>(control) ||
                               (qobject_cast<QComboBox *>(control) && control != field);
        if (isControl && control->isVisible() && shown.intersects(onScreen(control)))
            covers = true;
    }
    if (!covers)
        return;
    // Below the tab's controls, over the result list (a search empties it
    // anyway); above the field when the screen has more room there.
    const QRect screen = field->screen() ? field->screen()->availableGeometry() : shown;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 here and in roomBelow. A
    // page over rows 100 to 219 gives belowTop 220; on a screen with rows 0 to 1079 that leaves
    // 1080 - 220 = 860 rows.
    const int belowTop = onScreen(page).bottom() + 1;
    const int fieldTop = onScreen(field).top();
    const int roomBelow = screen.bottom() + 1 - belowTop;
    const int roomAbove = fieldTop - screen.top();
    int height = shown.height();
    int top = belowTop;
    // Below wins when the list fits there or when above offers no more room; the height is cut to
    // the side chosen. With 60 rows below, the field's top at 910 and a list 200 high, the list
    // goes above, at 910 - 200 = 710.
    if (roomBelow >= height || roomBelow >= roomAbove) {
        height = qMin(height, roomBelow);
    } else {
        height = qMin(height, roomAbove);
        top = fieldTop - height;
    }
    // This sends new move and resize events through eventFilter. The next pass finds nothing
    // covered or arrives at the same rectangle, so the calls come to an end.
    popup->setGeometry(shown.x(), top, shown.width(), height);
}

// Only the completion popups have this filter installed. Show, Move and Resize may shift the list
// and are then passed on; a left press outside the list is consumed here, and everything else goes
// on unchanged.
bool _cl_findlist::eventFilter(QObject *watched, QEvent *event)
{
    auto *popup = qobject_cast<QAbstractItemView *>(watched);
    if (popup &&
        (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // The completion list opens under its field, where it would lie over
        // the tab's buttons and take the click meant for them.
        if (popup->isVisible())
            cl_fKeepControlsFree(popup);
        return QWidget::eventFilter(watched, event);
    }
    if (!popup || event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const auto *press = static_cast<QMouseEvent *>(event);
    // An open popup also receives presses made outside it, with positions relative to itself; a
    // position outside its rectangle therefore means the press was aimed at something else.
    if (popup->rect().contains(press->pos()) || press->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    // The list is closed before the click, so the slot behind the button runs without an open
    // popup in front of it.
    popup->hide();
    // The visibility test leaves out buttons on the tabs that are not current. click() calls the
    // connected slots at once and toggles a check box, just as a real click would; the first match
    // ends the search.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled() &&
            button->rect().contains(button->mapFromGlobal(press->globalPos()))) {
            button->click();
            break;
        }
    }
    // A press that hit no button has still closed the list and goes no further.
    return true;
}

// Shared by the button, both check boxes and the search field. With an empty field it returns
// before clearing, so ticking a box then leaves the present results alone. The list has to be
// emptied before the signal, because a directly connected receiver fills it during the emit.
void _cl_findlist::cl_fSearch()
{
    const QString text = comboBox->currentText();
    if (text.isEmpty())
        return;
    cl_fClearitems();
    emit cl_fKomutListesiYap(text, checkBox->isChecked(), checkBox_2->isChecked());
}

void _cl_findlist::on_pushButton_clicked()
{
    cl_fSearch();
}

void _cl_findlist::on_checkBox_clicked()
{
    cl_fSearch();
}

void _cl_findlist::on_checkBox_2_clicked()
{
    cl_fSearch();
}

void _cl_findlist::on_comboBox_activated(int)
{
    cl_fSearch();
}

// Empties the results but not the search field: the refill puts the typed text back.
void _cl_findlist::on_pushButton_2_clicked()
{
    cl_fClearitems();
    cl_fUpdateCompleter();
}

// Both texts are copied before the list is cleared, because clearing emits a signal of its own.
// The request follows, so lines reported during the replacement land in an empty list.
void _cl_findlist::on_pushButton_3_clicked()
{
    const QString oldText = comboBox_2->currentText();
    const QString newText = comboBox_3->currentText();
    cl_fClearitems();
    emit cl_fKomutListesiDegistir(oldText, newText);
}

void _cl_findlist::on_pushButton_4_clicked()
{
    emit cl_fSigCompile();
}

// All tabs share one list, so results of the tab just left are dropped.
void _cl_findlist::on_tabWidget_currentChanged(int)
{
    cl_fClearitems();
    cl_fUpdateCompleter();
}

// Maps the row to its entry and emits the signal for its kind. No case touches the entry after its
// emit, and that has to stay so: a receiver that clears the list deletes it.
void _cl_findlist::on_listWidget_clicked(const QModelIndex &index)
{
    // value() returns null for a row out of range, such as the -1 of an invalid index.
    const _cl_findEntry *entry = cl_vEntries.value(index.row(), nullptr);
    if (!entry)
        return;
    switch (entry->cl_vKind) {
    case KindLadderObject:
        // An entry that names a property opens it; without one the view only scrolls to the
        // object.
        if (entry->cl_vProperty.isEmpty())
            emit cl_fScrollYap(entry->cl_vFirst, entry->cl_vSecond);
        else
            emit cl_sObjectPropertyAc(entry->cl_vFirst, entry->cl_vSecond, entry->cl_vProperty);
        break;
    case KindCProgram:
        emit cl_sCCodeAc(entry->cl_vFirst, entry->cl_vSecond);
        break;
    case KindPanelObject:
        emit cl_sHMIOBjectSec(entry->cl_vFirst, entry->cl_vSecond);
        break;
    case cl_cKindScadaServer:
        if (entry->cl_vProperty.isEmpty())
            emit cl_sScadaServerAc();
        else
            emit cl_sScadaServerAlaniAc(entry->cl_vProperty);
        break;
    case KindMessagePage:
        // The entry counts message items from 1 with 0 for none, while the signal counts from 0
        // with -1 for none: 3 becomes 2, and 0 becomes -1.
        emit cl_sMesajSayfasiAc(entry->cl_vFirst, entry->cl_vSecond - 1);
        break;
    case KindDataLogCell:
        emit cl_sLogHucresiAc(entry->cl_vSecond, entry->cl_vColumn);
        break;
    case KindPidCell:
        emit cl_sPidHucresiAc(entry->cl_vFirst, entry->cl_vSecond, entry->cl_vColumn);
        break;
    case KindOperandCell:
        emit cl_sOperandHucresiAc(entry->cl_vSecond, entry->cl_vColumn);
        break;
    case KindGroupCell:
        emit cl_sKumeHucresiAc(entry->cl_vFirst, entry->cl_vSecond);
        break;
    case KindKonfigCell:
        emit cl_sKonfigHucresiAc(entry->cl_vFirst, entry->cl_vSecond, entry->cl_vColumn);
        break;
    default:
        break;
    }
}

} // namespace lumera
