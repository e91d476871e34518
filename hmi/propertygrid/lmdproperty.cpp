#include "hmi/propertygrid/lmdproperty.h"

#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/modbusoperandtype.h"
#include "core/objeproperties.h"
#include "core/onelinetext.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "hmi/propertygrid/libraryview.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/tablecol.h"
#include "tables/operandchecks.h"
#include "tables/propertychecks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>

namespace lumera {

namespace {

// Title and group rows carry this key, which names no property.
const QString headingKey = QStringLiteral("baslik");
const int valueMaxLength = _cl_lmdproperty::cl_cValueMaxLength;

} // namespace

_cl_lmdproperty::_cl_lmdproperty(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oTable(new _cl_lmd_grid(this)), cl_oLayout(new QGridLayout(this)),
      cl_oManager(manager)
{
    cl_oLayout->setContentsMargins(1, 1, 1, 1);
    cl_oLayout->setSpacing(1);
    cl_oLayout->addWidget(cl_oTable, 0, 0);
    connect(cl_oTable, &_cl_lmd_grid::cl_sCellValidate, this, &_cl_lmdproperty::cl_fCellValidate);
    cl_fSetupColumns();
    cl_oTable->cl_fSetRowHeight(int(cl_oGlobalEnv->cl_fScaleX(6)));
    // Once the cell the user typed into has closed, the rows show the
    // object's changes that came meanwhile. Queued: the view opens the next
    // cell as this one closes (Return), and that one holds nothing typed yet.
    connect(cl_oTable->cl_oView->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        QMetaObject::invokeMethod(this, &_cl_lmdproperty::cl_fShowPendingChange, Qt::QueuedConnection);
    });
}

_cl_lmdproperty::~_cl_lmdproperty() = default;

void _cl_lmdproperty::cl_fSetupColumns()
{
    _cl_TableCol *name = cl_oTable->cl_fAddColumn(tr("Özellik"));
    name->cl_fSetKind(CellKind::None);
    name->cl_fSetReadOnly(true);
    name->cl_fSetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name->cl_fSetWidth(140);
    name->cl_oCellBackground = QBrush(QColor(220, 220, 220, 255));
    name->cl_oHeaderBackground = QBrush(Qt::yellow);
    name->cl_oHeaderForeground = QBrush(Qt::black);

    _cl_TableCol *value = cl_oTable->cl_fAddColumn(tr("Değer"));
    value->cl_fSetKind(CellKind::Text);
    value->cl_fSetReadOnly(false);
    value->cl_fSetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A parent narrower than the name column leaves the value column its least width.
    value->cl_fSetWidth(parentWidget() ? qMax(50, parentWidget()->width() - 180) : 50);
    value->cl_oEditor->cl_vMaxLength = valueMaxLength;
    // Characters as the user sees them: a family or a flag is one.
    value->cl_oEditor->cl_vLengthInCharacters = true;

    cl_oTable->cl_fSetHeaderVisible(true);
    cl_oTable->cl_fSetSortable(false);
    cl_oTable->cl_fSetFilterRow(false);
    cl_oTable->cl_fCreateTable();
    cl_oTable->setMinimumHeight(200);
}

void _cl_lmdproperty::cl_fSetObject(_cl_ObjeProperties *bag)
{
    if (cl_oBag) {
        disconnect(cl_oBag, &_cl_ObjeProperties::cl_sObjedenDegisti, this,
                   &_cl_lmdproperty::cl_fObjedenPropertyDegisti);
        disconnect(cl_oBag, &QObject::destroyed, this, &_cl_lmdproperty::cl_fBagGone);
    }
    if (!bag) {
        // The former bag stays remembered, but no longer speaks to the grid.
        cl_oTable->cl_fRemoveAllRows();
        cl_fDropRowEditors();
        return;
    }
    cl_oBag = bag;
    connect(bag, &_cl_ObjeProperties::cl_sObjedenDegisti, this, &_cl_lmdproperty::cl_fObjedenPropertyDegisti);
    connect(bag, &QObject::destroyed, this, &_cl_lmdproperty::cl_fBagGone);
    cl_fRebuildRows();
    emit cl_sPropertyGoster();
}

void _cl_lmdproperty::cl_fBagGone()
{
    // The object went away while shown: its rows must not stay editable.
    cl_oTable->cl_fRemoveAllRows();
    cl_fDropRowEditors();
}

void _cl_lmdproperty::cl_fSetProjectPath(const QString &path)
{
    cl_vProjectPath = path;
}

void _cl_lmdproperty::cl_fFitToParent()
{
    cl_oTable->cl_fSetFixedWidth(parentWidget() ? parentWidget()->width() : 50);
}

QPair<int, int> _cl_lmdproperty::cl_fWholeWidths(const _cl_ObjeProperties &bag) const
{
    // The cells' own font.
    const QFontMetrics metrics(_cl_TableCol::cl_fGridFont(false), cl_oTable->cl_oView);
    // A cell draws its text inside a margin on either side.
    const int margins = 2 * (cl_oTable->cl_oView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    int names = 0;
    int values = 0;
    for (const _cl_objeProperty *property : qAsConst(bag.cl_vPropertyMap)) {
        if (property->cl_vHiddenText == QLatin1String("1") ||
            property->cl_vHiddenText == QLatin1String("2") ||
            property->cl_vKind == _cl_objeProperty::KindBool ||
            property->cl_vKind == _cl_objeProperty::KindImage)
            continue;
        names = qMax(names, metrics.horizontalAdvance(property->cl_fLangTextC()));
        values = qMax(values, metrics.horizontalAdvance(cl_fShownValue(*property)));
        if (property->cl_vKind == _cl_objeProperty::KindCombo)
            for (const QStringList &item : property->cl_vItemTexts)
                values = qMax(values, metrics.horizontalAdvance(cl_fInCurrentLanguage(item)));
    }
    return {names + margins, values + margins};
}

void _cl_lmdproperty::cl_fSetNameColumnWidth(int width)
{
    cl_oTable->cl_fColumns().at(0)->cl_fSetWidth(width);
    cl_oTable->cl_oView->setColumnWidth(0, width);
}

int _cl_lmdproperty::cl_fFrameWidth() const
{
    const QMargins margins = cl_oLayout->contentsMargins();
    const QTableView *view = cl_oTable->cl_oView;
    return margins.left() + margins.right() + 2 * view->frameWidth() +
           view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
}

void _cl_lmdproperty::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the upper bound follows the grid's width: a lower bound as wide
    // would keep the panel from being made narrower again.
    const QMargins margins = cl_oLayout->contentsMargins();
    cl_oTable->setMinimumWidth(50);
    cl_oTable->setMaximumWidth(qMax(50, width() - margins.left() - margins.right()));
}

QString _cl_lmdproperty::cl_fFoldImagePath(const QString &path) const
{
    const QString projectFolder = _cl_libraryview::cl_fProjectFolder(cl_vProjectPath);
    if (!projectFolder.isEmpty() && path.contains(projectFolder))
        return QStringLiteral("<PROJEPATH>") + QString(path).remove(projectFolder);
    const QString libraryFolder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data/lib/");
    if (path.contains(libraryFolder))
        return QStringLiteral("<DATAPATH>/") + QString(path).remove(libraryFolder);
    return QString();
}

int _cl_lmdproperty::cl_fAddHeadingRow(const QString &text)
{
    const int row = cl_oTable->cl_fAddRow({text}, headingKey);
    cl_oTable->cl_fSetRowSpan(row, 2);
    cl_oTable->cl_fSetRowReadOnly(row, true);
    for (int col = 0; col < 2; ++col) {
        QFont font = cl_oTable->cl_fCellFont(col, row);
        font.setWeight(QFont::Bold);
        cl_oTable->cl_fSetCellFont(col, row, font);
        cl_oTable->cl_fSetCellAlignment(col, row, Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return row;
}

void _cl_lmdproperty::cl_fRebuildRows()
{
    cl_vChangePending = false;
    cl_oTable->cl_fRemoveAllRows();
    cl_fDropRowEditors();
    if (!cl_oBag)
        return;

    const _cl_objeProperty *typeName = cl_oBag->cl_fProperty(QStringLiteral("Obje_tipad"));
    cl_fAddHeadingRow(tr("Obje : ") + (typeName ? typeName->cl_fValue() : QString()));

    QString lastGroup;
    for (const _cl_objeProperty *property : qAsConst(cl_oBag->cl_vPropertyMap)) {
        if (property->cl_vHiddenText == QLatin1String("1") || property->cl_vHiddenText == QLatin1String("2"))
            continue;
        const QString group = property->cl_fLangTextB();
        if (!group.isEmpty() && group != lastGroup) {
            cl_fAddHeadingRow(group);
            lastGroup = group;
        }
        if (property->cl_vKind == _cl_objeProperty::KindBool ||
            property->cl_vKind == _cl_objeProperty::KindImage)
            continue;
        const int row = cl_oTable->cl_fAddRow({property->cl_fLangTextC(), cl_fShownValue(*property)},
                                              property->cl_vPropName);
        cl_oTable->cl_fSetCellToolTip(0, row, property->cl_fLangTextA());
        int kind = CellKind::None;
        if (_cl_CellEditor *editor = cl_fEditorFor(*property, kind))
            cl_oTable->cl_fSetCellEditor(1, row, kind, editor);
    }
}

bool _cl_lmdproperty::cl_fEditValueOf(const QString &name)
{
    const _cl_objeProperty *property = cl_oBag ? cl_oBag->cl_fProperty(name) : nullptr;
    if (!property)
        return false;
    // Rows carry their property's name as key: two groups may each have a
    // property of the same caption (the device of every chart series).
    for (int row = 0; row < cl_oTable->cl_fRowCount(); ++row) {
        if (cl_oTable->cl_fRowKey(row) != property->cl_vPropName)
            continue;
        QAbstractItemView *view = cl_oTable->cl_oView;
        const QModelIndex cell = view->model()->index(row, 1);
        view->scrollTo(cell);
        view->setCurrentIndex(cell);
        view->setFocus(Qt::OtherFocusReason);
        // A check cell has no editor: a click toggles it.
        if (property->cl_vKind != _cl_objeProperty::KindCheck)
            view->edit(cell);
        return true;
    }
    return false;
}

namespace {

// A text the cell holds on one line: its line breaks are shown marked. The
// texts a page shows or a message sends keep theirs in a cell of lines.
bool marksBreaks(const _cl_objeProperty &property)
{
    switch (property.cl_vKind) {
    case _cl_objeProperty::KindInt:
    case _cl_objeProperty::KindReal:
    case _cl_objeProperty::KindCombo:
    case _cl_objeProperty::KindColor:
    case _cl_objeProperty::KindFont:
    case _cl_objeProperty::KindImageFile:
    case _cl_objeProperty::KindOperand:
    case _cl_objeProperty::KindPage:
    case _cl_objeProperty::KindKume:
    case _cl_objeProperty::KindCpu:
    case _cl_objeProperty::KindCheck:
        return false;
    case _cl_objeProperty::KindText:
        return !property.cl_vHoldsLines;
    default:
        return true;
    }
}

} // namespace

QString _cl_lmdproperty::cl_fShownValue(const _cl_objeProperty &property) const
{
    switch (property.cl_vKind) {
    case _cl_objeProperty::KindInt:
        return QString::number(property.cl_fValueInt());
    case _cl_objeProperty::KindReal:
        return QString::number(property.cl_fValueReal(), 'g', 6);
    default:
        // A line break stored in a one-line text (an older file's) would
        // show as nothing at all in the cell: it is shown marked.
        return marksBreaks(property) ? _cl_oneLineText::cl_fWithBreaksShown(property.cl_fValue())
                                     : property.cl_fValue();
    }
}

_cl_CellEditor *_cl_lmdproperty::cl_fEditorFor(const _cl_objeProperty &property, int &kind)
{
    auto *editor = new _cl_CellEditor(this);
    switch (property.cl_vKind) {
    case _cl_objeProperty::KindCombo:
        kind = CellKind::Combo;
        for (auto it = property.cl_vItemTexts.cbegin(); it != property.cl_vItemTexts.cend(); ++it)
            editor->cl_fAddComboItem(cl_fInCurrentLanguage(it.value()),
                                     cl_fInCurrentLanguage(property.cl_vItemCodes.value(it.key())));
        break;
    case _cl_objeProperty::KindFont:
        kind = CellKind::Font;
        editor->cl_fSetFont(property.cl_fFont());
        break;
    case _cl_objeProperty::KindColor:
        kind = CellKind::Color;
        editor->cl_fSetColor(property.cl_fColor());
        break;
    case _cl_objeProperty::KindOperand:
        kind = CellKind::EditableCombo;
        editor->cl_vEditable = true;
        editor->cl_vMaxLength = _cl_operandChecks::cl_vMaxNameLength;
        // The list offers what the cell takes: operands of the types the
        // object reads, where it names them.
        if (cl_oManager)
            for (const _cl_operandDataDeger *operand : cl_oManager->cl_fCompleterOperands())
                if (property.cl_vOperandTypes.isEmpty() ||
                    _cl_operandSlotTypes::cl_fTakes(operand, property.cl_vOperandTypes))
                    editor->cl_oItems.append(operand->cl_vName);
        break;
    case _cl_objeProperty::KindPage:
        kind = CellKind::Combo;
        if (cl_oManager)
            for (const QString &page : qAsConst(cl_oManager->cl_vSayfaListesi))
                editor->cl_fAddComboItem(page, page);
        break;
    case _cl_objeProperty::KindKume:
        kind = CellKind::Combo;
        if (cl_oManager)
            for (const _cl_messageGroupChoice &group : qAsConst(cl_oManager->cl_vMesajKumeListesi))
                editor->cl_fAddComboItem(group.cl_vName, group.cl_vName);
        break;
    case _cl_objeProperty::KindImageFile:
        kind = CellKind::ImageLibrary;
        editor->cl_fSetImagePaths(cl_oGlobalEnv->cl_vAppDataPath, cl_vProjectPath);
        break;
    case _cl_objeProperty::KindCpu:
        kind = CellKind::Combo;
        if (cl_oManager)
            for (const _cl_scadaDevice &device : qAsConst(cl_oManager->cl_vScadaCihazlari))
                editor->cl_fAddComboItem(device.cl_vName, device.cl_vName);
        break;
    case _cl_objeProperty::KindCheck:
        kind = CellKind::Check;
        break;
    default: {
        // The device password is shown masked and typed without echo. A
        // one-line text stored with a line break commits even unchanged: a
        // Return on it tells the refusal at the cell, as it would typed.
        const bool password = _cl_propertyChecks::cl_fIsPassword(property);
        const bool heldBreak = marksBreaks(property) && !_cl_oneLineText::cl_fIsOneLine(property.cl_fValue());
        if (!password && !heldBreak) {
            // Numbers and texts use the column's own text editor.
            delete editor;
            return nullptr;
        }
        kind = CellKind::Text;
        editor->cl_vMaxLength = valueMaxLength;
        editor->cl_vLengthInCharacters = true;
        editor->cl_vPasswordEcho = password;
        editor->cl_vCommitsUnchanged = heldBreak;
        break;
    }
    }
    cl_oRowEditors.append(editor);
    return editor;
}

void _cl_lmdproperty::cl_fDropRowEditors()
{
    // Later, not now: an edit that made the rows go may still be returning
    // through the editor that read these settings.
    for (const QPointer<_cl_CellEditor> &editor : qAsConst(cl_oRowEditors))
        if (editor)
            editor->deleteLater();
    cl_oRowEditors.clear();
}

void _cl_lmdproperty::cl_fCellValidate(int col, int row, QString value, QString uniqval)
{
    if (col != 1 || !cl_oBag)
        return;
    _cl_objeProperty *property = cl_oBag->cl_fProperty(uniqval);
    if (!property)
        return; // title and group rows, or a row of another bag
    bool showsValue = true;
    // A number the object cannot take is refused at the cell with the
    // reason; the value in force stays, and the cell's editor opens again
    // with what was typed.
    const auto refuse = [this, property, row](const QString &reason) {
        cl_oTable->cl_fSetCellText(1, row, cl_fShownValue(*property), true);
        cl_oTable->cl_fTellRefusal(1, row, reason);
        cl_oTable->cl_fSetEditAccepted(false);
    };
    switch (property->cl_vKind) {
    case _cl_objeProperty::KindInt: {
        int whole = 0;
        QString reason = _cl_propertyChecks::cl_fWholeRefusal(value, &whole);
        // A panel number's digits: what the panel shows of a number.
        if (reason.isEmpty())
            reason = _cl_propertyChecks::cl_fDigitCountRefusal(*cl_oBag, property->cl_vPropName, whole);
        if (!reason.isEmpty()) {
            refuse(reason);
            return;
        }
        property->cl_fSetInt(whole);
        break;
    }
    case _cl_objeProperty::KindReal: {
        double number = 0;
        QString reason = _cl_propertyChecks::cl_fRealRefusal(value, &number);
        if (reason.isEmpty()) {
            const QString before = property->cl_vValue;
            property->cl_fSetReal(number);
            // A page keeps its objects inside its bound: the value stays.
            if (!cl_oBag->cl_fPlaceInBounds()) {
                property->cl_vValue = before;
                reason = tr("Bu değer nesneyi sayfanın dışına taşır!");
            }
        }
        if (!reason.isEmpty()) {
            refuse(reason);
            return;
        }
        break;
    }
    case _cl_objeProperty::KindColor:
        property->cl_fSetColor(cl_oTable->cl_fCellColor(1, row));
        showsValue = false;
        break;
    case _cl_objeProperty::KindFont:
        property->cl_fSetFont(cl_oTable->cl_fCellFontValue(1, row));
        showsValue = false;
        break;
    case _cl_objeProperty::KindImageFile:
        property->cl_fSetImageFile(cl_fFoldImagePath(value), cl_vProjectPath);
        break;
    case _cl_objeProperty::KindOperand: {
        const QString reason =
            _cl_propertyChecks::cl_fOperandRefusal(value, cl_oManager, property->cl_vOperandTypes);
        if (!reason.isEmpty()) {
            refuse(reason);
            return;
        }
        property->cl_fSetValue(value);
        break;
    }
    default: {
        // The mark a one-line cell shows stands for a line break, typed or
        // left as shown: it meets the refusal a break meets, never stored.
        if (marksBreaks(*property))
            value = _cl_oneLineText::cl_fWithShownBreaksRead(value);
        // On a panel screen the texts go to a panel that shows only some
        // characters.
        QString reason = _cl_propertyChecks::cl_fOneLineRefusal(*property, value);
        if (reason.isEmpty())
            reason = _cl_propertyChecks::cl_fTextRefusal(
                value, cl_vPanelTexts && property->cl_vKind == _cl_objeProperty::KindText);
        if (reason.isEmpty())
            reason = cl_fAddressTypeRefusal(*property, value);
        if (!reason.isEmpty()) {
            refuse(reason);
            return;
        }
        property->cl_fSetValue(value);
        break;
    }
    }
    cl_vChanged = true;
    if (showsValue) {
        // The cell shows what the object now holds ("0x10" typed into a
        // whole number shows 16, a picked picture its stored path); the
        // table must then not put the typed text over it.
        const QString stored = cl_fShownValue(*property);
        if (stored != value) {
            cl_oTable->cl_fSetCellText(1, row, stored, true);
            cl_oTable->cl_fSetEditAccepted(false);
        }
    }
    // The object answers at once (pulled inside its screen, sized anew): the
    // answer belongs to this edit and is shown now.
    const QScopedValueRollback<bool> committing(cl_vCommitting, true);
    emit cl_oBag->cl_sDegerDegisti();
}

QString _cl_lmdproperty::cl_fAddressTypeRefusal(const _cl_objeProperty &property, const QString &value) const
{
    static const QString typeKey = QStringLiteral("Adres_tipi");
    static const QStringList addressKeys = {QStringLiteral("Adres_modbus adres"),
                                            QStringLiteral("Adres_okuma adresi"),
                                            QStringLiteral("Adres_yazma adresi")};
    static const QString deviceKey = QStringLiteral("Adres_cihaz");
    const QString &name = property.cl_vPropName;
    if (!cl_vOwnDevice || !cl_oManager || !cl_oBag || !cl_oBag->cl_fProperty(typeKey))
        return QString();
    // The device, the type and each address together pick the register read.
    const bool whole = name == typeKey || name == deviceKey;
    if (!whole && !addressKeys.contains(name))
        return QString();
    if (!cl_vOwnDevice(name == deviceKey ? value : cl_oBag->cl_fGetValue(deviceKey)))
        return QString();
    const QString type = name == typeKey ? value : cl_oBag->cl_fGetValue(typeKey);
    for (const QString &key : addressKeys) {
        if (!cl_oBag->cl_fProperty(key) || (!whole && key != name))
            continue;
        bool ok = false;
        const int address = (key == name ? value : cl_oBag->cl_fGetValue(key)).trimmed().toInt(&ok);
        const QString reason =
            ok ? _cl_modbusOperandType::cl_fRefusal(cl_oManager, address, type) : QString();
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

void _cl_lmdproperty::cl_fObjedenPropertyDegisti()
{
    if (!cl_oBag)
        return;
    cl_vChanged = true;
    emit cl_oBag->cl_sDegerDegisti();
    // An object changes by itself while the user types into a cell (it sizes
    // itself to a value typed a moment ago once it is drawn): the rows are
    // rebuilt after that edit, not under it, which would lose it.
    if (!cl_vCommitting && cl_oTable->cl_oView->cl_fEditing()) {
        cl_vChangePending = true;
        return;
    }
    cl_fRebuildRows();
}

bool _cl_lmdproperty::cl_fTypingUnderWay() const
{
    const _cl_lmd_tableview *view = cl_oTable->cl_oView;
    if (!view->cl_fEditing())
        return false;
    QWidget *editor = view->indexWidget(view->currentIndex());
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        line = combo->lineEdit();
    // A picker (a list, a colour, a picture) is a choice under way as well.
    return !line || line->isModified();
}

void _cl_lmdproperty::cl_fShowPendingChange()
{
    if (!cl_vChangePending || cl_fTypingUnderWay())
        return;
    cl_vChangePending = false;
    cl_fRebuildRows();
}

} // namespace lumera
