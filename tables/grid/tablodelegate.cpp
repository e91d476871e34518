#include "tables/grid/tablodelegate.h"

#include "core/filedialog.h"
#include "core/inputrefusal.h"
#include "core/refusalnote.h"
#include "core/refusedcellentry.h"

#include "tables/grid/cellcombobox.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/imagelibrarydialog.h"
#include "tables/grid/lmdmodel.h"
#include "tables/grid/numericeditor.h"
#include "tables/grid/signalobjesi4.h"
#include "tables/grid/texteditor.h"

#include <QColorDialog>
#include <QFontDialog>

namespace lumera {

namespace {

const char *const kindProperty = "lumeraCellKind";
const QRect dialogGeometry(40, 40, 600, 500);

bool isDialogKind(int kind)
{
    return kind >= CellKind::Color && kind <= CellKind::ImageLibrary;
}

} // namespace

_cl_tabloDelegate::_cl_tabloDelegate(QObject *parent)
    : QStyledItemDelegate(parent), cl_oSignal(new _cl_signalobjesi4(this))
{}

_cl_tabloDelegate::~_cl_tabloDelegate()
{
    // Dialog editors have no parent; one still open when the grid goes away dies with it.
    for (const QPointer<QDialog> &dialog : qAsConst(cl_oDialogs))
        delete dialog.data();
}

void _cl_tabloDelegate::cl_fSetColumns(const QList<_cl_TableCol *> *columns)
{
    cl_oColumns = columns;
}

QWidget *_cl_tabloDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    if (!cell || cell->cl_vReadOnly)
        return nullptr;
    switch (cell->cl_vKind) {
    case CellKind::Text:
        return new _cl_TextEditor(cell->cl_oEditor, parent);
    case CellKind::Numeric:
        return new _cl_NumericEditor(cell->cl_oEditor, parent);
    case CellKind::Combo: {
        auto *combo = new _cl_ComboBox(cell->cl_oEditor, false, parent);
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &_cl_tabloDelegate::cl_fComboSecildi);
        return combo;
    }
    case CellKind::EditableCombo:
        return new _cl_ComboBox(cell->cl_oEditor, true, parent);
    case CellKind::Check:
        return nullptr; // toggled by the view
    case CellKind::Color:
    case CellKind::Font:
    case CellKind::ImageFile:
    case CellKind::ImageLibrary:
        return cl_fCreateDialog(cell->cl_vKind, index);
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

QDialog *_cl_tabloDelegate::cl_fCreateDialog(int kind, const QModelIndex &index) const
{
    const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    const _cl_CellEditor *settings = cell->cl_oEditor;
    QDialog *dialog = nullptr;
    switch (kind) {
    case CellKind::Color: {
        auto *colorDialog = new QColorDialog;
        colorDialog->setCurrentColor(settings->cl_oColor);
        dialog = colorDialog;
        break;
    }
    case CellKind::Font: {
        auto *fontDialog = new QFontDialog;
        fontDialog->setCurrentFont(settings->cl_oFont);
        dialog = fontDialog;
        break;
    }
    case CellKind::ImageFile: {
        dialog = new _cl_fileDialog(nullptr, QString(), settings->cl_vStartFolder,
                                    {tr("İmaj dosyaları (*.png *.svg *.jpg)")}, QFileDialog::ExistingFiles);
        break;
    }
    case CellKind::ImageLibrary: {
        ImageLibraryDialog *library = ImageLibraryDialog::cl_fCreate();
        if (!library)
            return nullptr;
        library->cl_fSetPaths(settings->cl_vDataPath + QStringLiteral("scada_data/lib"),
                              settings->cl_vProjectPath, cell->cl_vText);
        dialog = library;
        break;
    }
    default:
        return nullptr;
    }
    dialog->setProperty(kindProperty, kind);
    dialog->setGeometry(dialogGeometry);
    // The view commits an editor when it asks to; a dialog asks only when confirmed.
    const QPersistentModelIndex target(index);
    connect(dialog, &QDialog::finished, this, [this, dialog, target](int result) {
        if (result == QDialog::Accepted && target.isValid())
            emit const_cast<_cl_tabloDelegate *>(this)->commitData(dialog);
        emit const_cast<_cl_tabloDelegate *>(this)->closeEditor(dialog);
    });
    cl_oDialogs.removeAll(QPointer<QDialog>());
    cl_oDialogs.append(dialog);
    return dialog;
}

void _cl_tabloDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    if (!cell)
        return;
    if (auto *text = qobject_cast<_cl_TextEditor *>(editor)) {
        text->cl_fSetStoredText(cell->cl_vText);
    } else if (auto *number = qobject_cast<_cl_NumericEditor *>(editor)) {
        number->cl_fSetFormattedText(cell->cl_vText);
    } else if (auto *combo = qobject_cast<_cl_ComboBox *>(editor)) {
        combo->cl_fSetCurrentText(cell->cl_vText);
        combo->cl_fOpenListOnce();
    } else if (!editor->property(kindProperty).isValid()) {
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // Dialogs were set up when they were made; refilling them would undo the user's choice.

    // Opened again after a refusal: the text that was refused, to be mended.
    _cl_refusedCellEntry::cl_fRestore(editor, index);
    // The view selects a line edit's text as it opens it, so that what is
    // typed replaces the cell's text; an editable combo's field does the same
    // (a key that opens the cell would otherwise be added to the old name).
    if (auto *combo = qobject_cast<_cl_ComboBox *>(editor); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void _cl_tabloDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    // The view also commits an editor the user only passed through; an
    // unchanged editor stores nothing, so that passing over a cell never
    // reformats, cuts or (out of range) empties what the page put there.
    // A new entry ends what was said of the one before: a refusal of this
    // one says its own reason again.
    // The cut of a paste this entry took in part is this entry's own word,
    // and stays once it is confirmed.
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if ((!line || line->isModified()) && !_cl_inputRefusal::cl_fShowsItsCut(editor))
        _cl_refusalNote::cl_fHide(editor);
    QString refused;
    if (auto *text = qobject_cast<_cl_TextEditor *>(editor)) {
        if ((text->isModified() || text->cl_oSettings->cl_vCommitsUnchanged) &&
            !cl_fCommitText(index, text->cl_fValue(), &refused))
            _cl_refusedCellEntry::cl_fKeep(text, index, text->text(), refused);
    } else if (auto *number = qobject_cast<_cl_NumericEditor *>(editor)) {
        if (number->isModified()) {
            // A number the cell cannot take is refused where it was typed,
            // with the reason, and stays there to be mended; the page hears
            // nothing of it.
            const QString refusal =
                number->text().trimmed().isEmpty()
                    ? QString()
                    : _cl_NumericEditor::cl_fRefusal(number->text(), *number->cl_oSettings);
            if (!refusal.isEmpty()) {
                _cl_refusalNote::cl_fShow(number, refusal);
                _cl_refusedCellEntry::cl_fKeep(number, index, number->text(), refusal);
            } else if (!cl_fCommitText(index, number->cl_fFormattedText(), &refused)) {
                _cl_refusedCellEntry::cl_fKeep(number, index, number->text(), refused);
            }
        }
    } else if (auto *combo = qobject_cast<_cl_ComboBox *>(editor)) {
        // A name typed into an editable combo and refused stays, as a text
        // cell's does.
        if (combo->cl_fChangedByUser() && !cl_fCommitText(index, combo->currentText(), &refused) &&
            combo->isEditable())
            _cl_refusedCellEntry::cl_fKeep(combo, index, combo->currentText(), refused);
    } else if (auto *dialog = qobject_cast<QDialog *>(editor)) {
        if (dialog->property(kindProperty).isValid() && dialog->result() == QDialog::Accepted)
            cl_fCommitDialog(dialog, index);
    }
    // The standard editor of a cell without a kind stores nothing.
}

bool _cl_tabloDelegate::cl_fCommitText(const QModelIndex &index, const QString &value, QString *refusal) const
{
    const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    if (!cell)
        return true;
    const QPersistentModelIndex target(index);
    cl_oSignal->cl_vAccepted = true;
    cl_oSignal->cl_vStoredAsSet = false;
    cl_oSignal->cl_vRefusal.clear();
    emit cl_oSignal->cl_fqsellValidate(index.column(), index.row(), value, cell->cl_vRowKey);
    const bool refusedWithReason = !cl_oSignal->cl_vAccepted && !cl_oSignal->cl_vRefusal.isEmpty();
    if (refusal && refusedWithReason)
        *refusal = cl_oSignal->cl_vRefusal;
    cl_oSignal->cl_vRefusal.clear();
    // The page may have refused, or rebuilt its rows while it answered.
    _cl_lmdCellData *stillThere = _cl_lmdModel::cl_fCellOf(target);
    if (!cl_oSignal->cl_vAccepted || !stillThere)
        return !refusedWithReason || !stillThere;
    stillThere->cl_vText = cl_oSignal->cl_vStoredAsSet ? cl_oSignal->cl_vStoredAs : value;
    cl_oSignal->cl_vStoredAsSet = false;
    _cl_lmdModel::cl_fCellChangedAt(target);
    return true;
}

void _cl_tabloDelegate::cl_fCommitDialog(QDialog *dialog, const QModelIndex &index) const
{
    _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    if (!cell)
        return;
    const int column = index.column();
    const int row = index.row();
    const QString key = cell->cl_vRowKey;
    QString value;
    switch (dialog->property(kindProperty).toInt()) {
    case CellKind::Color: {
        const QColor color = static_cast<QColorDialog *>(dialog)->currentColor();
        if (!color.isValid())
            return;
        cell->cl_oEditor->cl_oColor = color;
        break;
    }
    case CellKind::Font:
        cell->cl_oEditor->cl_oFont = static_cast<QFontDialog *>(dialog)->currentFont();
        break;
    case CellKind::ImageFile:
    case CellKind::ImageLibrary:
        cl_fCommitPath(dialog, index);
        return;
    default:
        return;
    }
    // Cells share their column's settings, so a colour or font shows in all of them.
    if (_cl_lmdModel *model = _cl_lmdModel::cl_fModelBehind(index))
        model->cl_fAllCellsChanged();
    emit cl_oSignal->cl_fqsellValidate(column, row, value, key);
}

void _cl_tabloDelegate::cl_fCommitPath(QDialog *dialog, const QModelIndex &index) const
{
    QString value;
    if (const auto *fileDialog = qobject_cast<QFileDialog *>(dialog)) {
        // A file dialog confirmed without a file stores nothing.
        value = fileDialog->selectedFiles().value(0);
        if (value.isEmpty())
            return;
    } else {
        // The library dialog confirmed without a picture clears the cell:
        // that is how a picture is taken off an object.
        value = static_cast<ImageLibraryDialog *>(dialog)->cl_fChosenImage();
    }
    // A picked path passes the same check as a typed text, before it lands,
    // so that a refusal keeps the old value.
    cl_fCommitText(index, value);
}

void _cl_tabloDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (editor->property(kindProperty).isValid())
        return; // dialogs keep their own place
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

QString _cl_tabloDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return _cl_lmdModel::cl_fDisplayText(value);
}

void _cl_tabloDelegate::cl_fComboSecildi(int)
{
    if (auto *editor = qobject_cast<QWidget *>(sender())) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
    }
}

void _cl_tabloDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A check box is drawn in its cell's colours rather than the theme's: the
    // box in the cell's background, its edge and the mark in the cell's text
    // colour. A dark theme's base and a black cell text would otherwise draw
    // every box, on or off, as the same dark square; an edge drawn from the
    // cell's background (a shade darker) would all but melt into the cell.
    if ((option->features & QStyleOptionViewItem::HasCheckIndicator) &&
        option->backgroundBrush.style() != Qt::NoBrush) {
        option->palette.setBrush(QPalette::Base, option->backgroundBrush);
        option->palette.setBrush(QPalette::Window, option->palette.brush(QPalette::Text));
    }
}

bool _cl_tabloDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Check cells change only through the view's toggle, which asks the page first.
    const _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    if (cell && cell->cl_vKind == CellKind::Check)
        return false;
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool _cl_tabloDelegate::eventFilter(QObject *object, QEvent *event)
{
    // A dialog editor closes through its own buttons, not on focus loss or hiding.
    if (object->property(kindProperty).isValid())
        return false;
    if (event->type() == QEvent::FocusOut) {
        const auto *combo = qobject_cast<const _cl_ComboBox *>(object);
        if (combo && combo->cl_fListOpen())
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace lumera
