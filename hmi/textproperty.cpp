/*
 * Keeps the rows of a text, paints one of them and turns them into C fragments, SVG and a stream
 * record. Editing goes through a table: syncEditor fills it from the rows, the buttons and
 * delegates change it, and apply rebuilds the rows from it. The table holds the rows in reverse
 * order, and two pending lists, indexed by table row, hold the colour names and alignment keys
 * that the cells show only as labels. Code that inserts or removes a table row must do the same to
 * both lists. The background also changes as soon as its combo does, without waiting for apply.
 */
#include "hmi/textproperty.h"

#include "core/colourcontrast.h"
#include "core/storedtext.h"
#include "hmi/combodelegate.h"
#include "hmi/designerservices.h"
#include "hmi/fontlibraryform.h"
#include "hmi/hmicolortable.h"
#include "hmi/languagelibraryform.h"
#include "hmi/rect.h"

#include <QComboBox>
#include <QDataStream>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>

namespace lumera {

namespace {

// These values are compared as a whole, so left combined with another vertical flag, such as
// AlignTop, counts as centred in the keys and labels.
constexpr int alignLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int alignRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int alignCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// The style is matched by substring, so "Bold Italic" sets both traits. 75 and 50 are bold and
// normal on QFont's 0 to 99 weight scale.
QFont fontOf(const HmiFontRecord &record)
{
    QFont font;
    font.setFamily(record.family);
    font.setItalic(record.style.contains(QLatin1String("Italic")));
    font.setWeight(record.style.contains(QLatin1String("Bold")) ? 75 : 50);
    // setPointSize does not accept zero or less, so such a record keeps the default size.
    if (record.size > 0)
        font.setPointSize(record.size);
    return font;
}

// A cell of the colour column shows the colour's name on the colour itself,
// written in the ink that reads on it.
void showColour(QTableWidgetItem *item, const QString &colourName)
{
    const QColor colour = HmiColorTable::colorOf(colourName);
    item->setBackground(colour);
    item->setForeground(_cl_colourContrast::cl_fInkOn(colour));
}

// The cast is unchecked: an owner that is not null must be a Rect.
QRectF ownerRect(const Element *owner)
{
    return owner ? static_cast<const Rect *>(owner)->rect : QRectF();
}

} // namespace

TextProperty::TextProperty(Element *owner, DesignerServices *services, bool withEditor)
    : Property(owner, TextKind, services)
{
    hasEditorPage = withEditor;
}

// The delegates are left out and start as null in the copy, which gets its own when createEditor
// runs; the existing ones have the original as their parent.
TextProperty::TextProperty(const TextProperty &other)
    : Property(other), rows(other.rows), shownRow(other.shownRow), pendingColors(other.pendingColors),
      pendingAlignments(other.pendingAlignments), background(other.background)
{}

// apply compares against these keys, so they stay untranslated, unlike the labels. A value that is
// neither left nor right gives "Center".
QString TextProperty::alignmentKey(int alignment)
{
    if (alignment == alignLeft)
        return QStringLiteral("Left");
    if (alignment == alignRight)
        return QStringLiteral("Right");
    return QStringLiteral("Center");
}

QString TextProperty::alignmentLabel(int alignment)
{
    if (alignment == alignLeft)
        return tr("Sol");
    if (alignment == alignRight)
        return tr("Sağ");
    return tr("Merkez");
}

QTableWidget *TextProperty::table() const
{
    return child<QTableWidget>("tableWidget");
}

void TextProperty::createEditor()
{
    loadForm(QStringLiteral(":/textproperty.ui"));
    editor->installEventFilter(this);

    const HmiColorTable &colours = HmiColorTable::instance();
    // Filled in step, so one position means the same colour in both lists. The alignment lists
    // below pair up the same way: "Sağ" and "Right" are both third.
    QStringList colourLabels;
    QStringList colourNames;
    for (const HmiColorTable::Entry &entry : colours.entries()) {
        colourLabels << entry.label;
        colourNames << entry.name;
    }
    cl_oLanguageDelegate = new ComboDelegate(services->languages.names(), this);
    cl_oFontDelegate = new ComboDelegate(services->fonts.names(), this);
    cl_oColorDelegate = new ComboDelegate(colourLabels, colourNames, this);
    cl_oAlignmentDelegate =
        new ComboDelegate({tr("Sol"), tr("Merkez"), tr("Sağ")},
                          {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, this);
    using DataSignal = void (ComboDelegate::*)(const QModelIndex &, const QString &) const;
    const DataSignal modelDataChanged = &ComboDelegate::modelDataChanged;
    connect(cl_oFontDelegate, modelDataChanged, this, &TextProperty::fontChanged);
    // Colour and alignment edits must reach the pending lists, because apply does not read those
    // two columns from the cells.
    connect(cl_oColorDelegate, modelDataChanged, this, &TextProperty::colorChanged);
    connect(cl_oAlignmentDelegate, modelDataChanged, this, &TextProperty::alignmentChanged);
    if (QTableWidget *rowsTable = table()) {
        // Column 0 is the text itself; language, font, colour and alignment follow as 1 to 4, an
        // order apply and insertTableRow share.
        rowsTable->setItemDelegateForColumn(1, cl_oLanguageDelegate);
        rowsTable->setItemDelegateForColumn(2, cl_oFontDelegate);
        rowsTable->setItemDelegateForColumn(3, cl_oColorDelegate);
        rowsTable->setItemDelegateForColumn(4, cl_oAlignmentDelegate);
    }

    if (auto *combo = child<QComboBox>("backgroundCombo")) {
        // Filling an empty combo moves its index to the first entry, so the signal is connected
        // only after the stored index is set; connected earlier, it would overwrite background
        // with 0.
        for (const HmiColorTable::Entry &entry : colours.entries())
            combo->addItem(entry.label, entry.name);
        combo->setCurrentIndex(background);
        connect(combo, &QComboBox::currentTextChanged, this, &TextProperty::bgcComboIndexChanged);
    }
    if (auto *button = child<QToolButton>("addButton"))
        connect(button, &QToolButton::clicked, this, &TextProperty::addButtonPressed);
    if (auto *button = child<QToolButton>("removeButton"))
        connect(button, &QToolButton::clicked, this, &TextProperty::removeButtonPressed);
    if (auto *button = child<QToolButton>("libraryButton"))
        connect(button, &QToolButton::clicked, this, &TextProperty::openFontLibrary);
    if (auto *button = child<QToolButton>("languageButton"))
        connect(button, &QToolButton::clicked, this, &TextProperty::openLanguageLibrary);
}

// With two rows, a shownRow of 0 or 1 gives a row while -1 or 2 gives null, as does an empty list,
// so callers must check.
const TextRow *TextProperty::shown() const
{
    return shownRow >= 0 && shownRow < rows.size() ? &rows.at(shownRow) : nullptr;
}

void TextProperty::paint(QPainter *painter)
{
    const TextRow *row = shown();
    if (!row || !owner)
        return;
    painter->setPen(HmiColorTable::colorOf(row->color));
    painter->setFont(fontOf(services->fonts.font(row->fontId)));
    // The painter uses the element's own coordinates, so the box starts at the rectangle's top
    // left and not at the element's position, as it does in svg.
    painter->drawText(QRectF(ownerRect(owner).topLeft(), owner->size()), row->alignment, row->text);
}

// Table rows are read from the top and each is prepended, which undoes the reversal made by
// syncEditor: rows A, B stand in the table as B, A, and reading B then A gives A, B again.
void TextProperty::apply()
{
    rows.clear();
    if (QTableWidget *rowsTable = table()) {
        const auto cellText = [rowsTable](int row, int column) {
            const QTableWidgetItem *item = rowsTable->item(row, column);
            return item ? item->text() : QString();
        };
        for (int b = 0; b < rowsTable->rowCount(); ++b) {
            TextRow row;
            row.fontId = services->fonts.indexOf(cellText(b, 2));
            row.languageId = services->languages.indexOf(cellText(b, 1));
            row.text = cellText(b, 0);
            // Past the end of the list value() gives an empty string, which falls through to
            // centred.
            const QString key = pendingAlignments.value(b);
            row.alignment = key == QLatin1String("Left")    ? alignLeft
                            : key == QLatin1String("Right") ? alignRight
                                                            : alignCentre;
            // The cell holds only the colour's label, so the name comes from the list entry of the
            // same table row.
            row.color = pendingColors.value(b);
            rows.prepend(row);
        }
    }
    if (const auto *combo = child<QComboBox>("backgroundCombo"))
        background = combo->currentIndex();
}

// Uses the first row, whatever shownRow is. Without rows the list is empty instead of holding ten
// fragments, so a caller must not index it unchecked. The font goes out as its library index: a
// fontId of 3 becomes "(U32)3".
QStringList TextProperty::cFragments() const
{
    if (rows.isEmpty())
        return QStringList();
    const TextRow &first = rows.first();
    const HmiColorTable &colours = HmiColorTable::instance();
    const QString zero = QStringLiteral("(U32)0");
    return {QStringLiteral("0"),
            colours.macroOf(first.color),
            colours.macroOf(colours.at(background).name),
            QStringLiteral("(U32)") + QString::number(first.fontId),
            zero,
            zero,
            cStringLiteral(first.text),
            zero,
            zero,
            zero};
}

QString TextProperty::cDataType() const
{
    return QStringLiteral("(U32)0");
}

QString TextProperty::svg() const
{
    const TextRow *row = shown();
    if (!row || !owner)
        return QString();
    const HmiFontRecord font = services->fonts.font(row->fontId);
    const bool bold = font.style.contains(QLatin1String("Bold"));
    const QRectF box(owner->pos(), ownerRect(owner).size());
    QString text = QStringLiteral("<text ") +
                   svgAttribute(QStringLiteral("id"), owner->objectName() + "_text") +
                   svgAttribute(QStringLiteral("dominant-baseline"), QStringLiteral("mathematical")) +
                   svgAttribute(QStringLiteral("font-family"), font.family) +
                   svgAttribute(QStringLiteral("font-size"), QString::number(font.size)) +
                   svgAttribute(QStringLiteral("font-style"), font.style.contains(QLatin1String("Italic"))
                                                                  ? QStringLiteral("italic")
                                                                  : QStringLiteral("normal")) +
                   svgAttribute(QStringLiteral("fill"), row->color);
    // No font weight is written; bold is drawn by outlining the glyphs in their fill colour.
    if (bold)
        text += svgAttribute(QStringLiteral("stroke"), row->color);
    // Anchor and x change together: in a box from 10 to 110, left text starts at 10, centred text
    // has its middle at 60 and right text ends at 110. Without an anchor attribute, SVG starts the
    // text at x.
    double x = box.left();
    if (row->alignment == alignCentre) {
        text += svgAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
        x = box.center().x();
    } else if (row->alignment == alignRight) {
        text += svgAttribute(QStringLiteral("text-anchor"), QStringLiteral("end"));
        x = box.right();
    }
    text += svgAttribute(QStringLiteral("x"), svgNumber(x)) +
            svgAttribute(QStringLiteral("y"), svgNumber(box.center().y()));
    return text + QLatin1Char('>') + row->text + QStringLiteral("</text>");
}

// The row added last becomes the first one, which is the row cFragments uses.
void TextProperty::prependRow(const QString &text, int languageId, int fontId, const QString &color,
                              int alignment)
{
    rows.prepend(TextRow{languageId, fontId, color, text, alignment});
}

// Leaves the pending lists alone: the caller must prepend the colour name and alignment key
// itself, or apply would pair the cells with the wrong entries.
void TextProperty::insertTableRow(const QString &text, const QString &language, const QString &font,
                                  const QString &colorName, const QString &alignmentText)
{
    QTableWidget *rowsTable = table();
    if (!rowsTable)
        return;
    rowsTable->insertRow(0);
    rowsTable->setItem(0, 0, new QTableWidgetItem(text));
    rowsTable->setItem(0, 1, new QTableWidgetItem(language));
    rowsTable->setItem(0, 2, new QTableWidgetItem(font));
    auto *colourItem = new QTableWidgetItem(HmiColorTable::instance().labelOf(colorName));
    showColour(colourItem, colorName);
    rowsTable->setItem(0, 3, colourItem);
    rowsTable->setItem(0, 4, new QTableWidgetItem(alignmentText));
}

// The table and both lists are emptied first, so a repeated call does not double the rows. Table
// edits not yet applied are lost, since the stored rows are shown again.
void TextProperty::syncEditor()
{
    if (QTableWidget *rowsTable = table())
        rowsTable->setRowCount(0);
    pendingColors.clear();
    pendingAlignments.clear();
    for (const TextRow &row : qAsConst(rows)) {
        insertTableRow(row.text, services->languages.language(row.languageId).name,
                       services->fonts.font(row.fontId).name, row.color, alignmentLabel(row.alignment));
        // Prepending matches the insertion at table row 0: after rows A and B, the table and both
        // lists start with B.
        pendingColors.prepend(row.color);
        pendingAlignments.prepend(alignmentKey(row.alignment));
    }
    if (auto *combo = child<QComboBox>("backgroundCombo")) {
        // Without the blocker, a stored index the combo does not have would come straight back as
        // -1 through bgcComboIndexChanged.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(background);
    }
}

// Nothing needs keeping here, because apply reads the font name from its cell.
void TextProperty::fontChanged(const QModelIndex &, const QString &) {}

void TextProperty::fontStyleChanged(const QModelIndex &, const QString &) {}

// The new row exists only in the table and the pending lists until apply. With no font in the
// library the row would have none to name, so nothing is added.
void TextProperty::addButtonPressed()
{
    const QStringList fonts = services->fonts.names();
    if (fonts.isEmpty())
        return;
    const HmiColorTable::Entry first = HmiColorTable::instance().at(0);
    insertTableRow(QStringLiteral("Text"), services->languages.language(0).name, fonts.first(), first.name,
                   tr("Sol"));
    pendingColors.prepend(first.name);
    pendingAlignments.prepend(QStringLiteral("Left"));
}

// Removes one row per press, that of the first selected cell, even when the selection spans
// several.
void TextProperty::removeButtonPressed()
{
    QTableWidget *rowsTable = table();
    if (!rowsTable || rowsTable->rowCount() == 0)
        return;
    const QModelIndexList selected = rowsTable->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    rowsTable->removeRow(row);
    // Dropping the same index keeps later rows with their own colour: when row 1 of three goes,
    // entry 2 becomes entry 1 in the table and the lists alike.
    if (row < pendingColors.size())
        pendingColors.removeAt(row);
    if (row < pendingAlignments.size())
        pendingAlignments.removeAt(row);
}

void TextProperty::openFontLibrary()
{
    auto *form = new FontLibraryForm(services);
    // The names offered in the font column are renewed once the form closes, as it may have
    // changed the library.
    connect(form, &FontLibraryForm::widgetClosed, this, &TextProperty::updateFontList);
    form->show();
}

void TextProperty::openLanguageLibrary()
{
    auto *form = new LanguageLibraryForm(&services->languages);
    connect(form, &LanguageLibraryForm::widgetClosed, this, &TextProperty::updateLanguageList);
    form->show();
}

// The delegate is null until createEditor runs, which then reads the current names itself.
void TextProperty::updateFontList()
{
    if (cl_oFontDelegate)
        cl_oFontDelegate->setItems(services->fonts.names());
}

void TextProperty::updateLanguageList()
{
    if (cl_oLanguageDelegate)
        cl_oLanguageDelegate->setItems(services->languages.names());
}

// The name is stored for apply, which would otherwise bring back the former colour, and the cell
// is recoloured at once.
void TextProperty::colorChanged(const QModelIndex &index, const QString &colorName)
{
    const int row = index.row();
    if (row >= 0 && row < pendingColors.size())
        pendingColors[row] = colorName;
    if (QTableWidget *rowsTable = table())
        if (QTableWidgetItem *item = rowsTable->item(row, 3))
            showColour(item, colorName);
}

void TextProperty::alignmentChanged(const QModelIndex &index, const QString &key)
{
    const int row = index.row();
    if (row >= 0 && row < pendingAlignments.size())
        pendingAlignments[row] = key;
}

void TextProperty::bgcComboIndexChanged(const QString &)
{
    if (const auto *combo = child<QComboBox>("backgroundCombo"))
        background = combo->currentIndex();
}

// The order is kind, shown row, row count, five fields for each row, then the background;
// readRecord depends on it. The casts fix kind and count at the 32 bits the reader expects.
void TextProperty::writeRecord(QDataStream &stream) const
{
    stream << qint32(kind) << shownRow << qint32(rows.size());
    for (const TextRow &row : rows)
        stream << row.languageId << row.fontId << row.color << row.text << row.alignment;
    stream << background;
}

// Values are read into locals and taken over only at the end, so a failed read leaves the property
// as it was.
bool TextProperty::readRecord(QDataStream &stream)
{
    qint32 storedKind = 0;
    qint32 storedShownRow = 0;
    qint32 count = 0;
    stream >> storedKind >> storedShownRow >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    QList<TextRow> read;
    for (qint32 i = 0; i < count; ++i) {
        TextRow row;
        stream >> row.languageId >> row.fontId >> storedText(row.color) >> storedText(row.text) >>
            row.alignment;
        // Checked after each row, so a count larger than the data stops at the first unreadable
        // row.
        if (stream.status() != QDataStream::Ok)
            return false;
        read.append(row);
    }
    qint32 storedBackground = 0;
    stream >> storedBackground;
    if (stream.status() != QDataStream::Ok)
        return false;
    kind = storedKind;
    shownRow = storedShownRow;
    rows = read;
    background = storedBackground;
    return true;
}

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::TextProperty *property)
{
    property->writeRecord(stream);
    return stream;
}

// The result is dropped here; a failure still shows in the stream's status.
QDataStream &operator>>(QDataStream &stream, lumera::TextProperty *property)
{
    property->readRecord(stream);
    return stream;
}
