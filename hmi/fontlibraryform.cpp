/*
 * Shows the numbered font settings of a designer's font library in a table and writes them back as
 * one block. The constructor copies the records into rows; from then on the user works on the
 * table, with one delegate each for the family, style and size columns offering choices taken from
 * the library. A choice of family refills the style list, and a choice of style the size list.
 * Closing the window clears the library's records, stores the rows in their place and then tells
 * listeners through widgetClosed.
 */
#include "hmi/fontlibraryform.h"

#include "hmi/combodelegate.h"
#include "hmi/designerservices.h"
#include "ui_fontlibraryform.h"

#include <QCloseEvent>

namespace lumera {

FontLibraryForm::FontLibraryForm(DesignerServices *services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::FontLibraryForm>()), familyDelegate(new ComboDelegate(this)),
      styleDelegate(new ComboDelegate(this)), sizeDelegate(new ComboDelegate(this)), cl_oServices(services)
{
    ui->setupUi(this);
    // The window deletes itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->tableWidget->setItemDelegateForColumn(1, familyDelegate);
    ui->tableWidget->setItemDelegateForColumn(2, styleDelegate);
    ui->tableWidget->setItemDelegateForColumn(3, sizeDelegate);

    using DataSignal = void (ComboDelegate::*)(const QModelIndex &, const QString &) const;
    const DataSignal modelDataChanged = &ComboDelegate::modelDataChanged;
    FontLibrary &fonts = cl_oServices->fonts;
    connect(&fonts, &FontLibrary::fileLoaded, this, &FontLibraryForm::font_loaded);
    connect(familyDelegate, modelDataChanged, this, &FontLibraryForm::fontComboBox_currentIndexChanged);
    connect(styleDelegate, modelDataChanged, this, &FontLibraryForm::styleComboBox_currentIndexChanged);
    // The handlers are not declared as slots, so setupUi does not connect them by name; as slots
    // they would run twice for each click.
    connect(ui->addButton, &QToolButton::clicked, this, &FontLibraryForm::on_addButton_clicked);
    connect(ui->removeButton, &QToolButton::clicked, this, &FontLibraryForm::on_removeButton_clicked);
    connect(ui->loadButton, &QToolButton::clicked, this, &FontLibraryForm::on_loadButton_clicked);

    familyDelegate->setItems(fonts.families());
    const QList<HmiFontRecord> records = fonts.fonts();
    for (int i = 0; i < records.size(); ++i) {
        const HmiFontRecord &record = records.at(i);
        styleDelegate->setItems(fonts.styles(record.family));
        sizeDelegate->setItems(fonts.sizes(record.family, record.style));
        insertRow(i, record.name, record.family, record.style, QString::number(record.size));
    }
}

// Defined here, where Ui::FontLibraryForm is a complete type, as the unique_ptr needs in order to
// delete it.
FontLibraryForm::~FontLibraryForm() = default;

void FontLibraryForm::insertRow(int row, const QString &name, const QString &family, const QString &style,
                                const QString &size)
{
    ui->tableWidget->insertRow(row);
    ui->tableWidget->setItem(row, 0, new QTableWidgetItem(name));
    ui->tableWidget->setItem(row, 1, new QTableWidgetItem(family));
    ui->tableWidget->setItem(row, 2, new QTableWidgetItem(style));
    ui->tableWidget->setItem(row, 3, new QTableWidgetItem(size));
}

// Puts a row on top with the first family, its first style and the first size of that style.
// Nothing is added while one of the three lists is empty, since first() needs an element.
void FontLibraryForm::on_addButton_clicked()
{
    const FontLibrary &fonts = cl_oServices->fonts;
    const QStringList families = fonts.families();
    if (families.isEmpty())
        return;
    const QString family = families.first();
    const QStringList styles = fonts.styles(family);
    if (styles.isEmpty())
        return;
    const QStringList sizes = fonts.sizes(family, styles.first());
    if (sizes.isEmpty())
        return;
    insertRow(0, QStringLiteral("Font"), family, styles.first(), sizes.first());
    styleDelegate->setItems(styles);
    sizeDelegate->setItems(sizes);
}

void FontLibraryForm::font_loaded()
{
    // The family list is refilled before the row is added, as a loaded file may have brought new
    // families.
    familyDelegate->setItems(cl_oServices->fonts.families());
    on_addButton_clicked();
}

void FontLibraryForm::on_loadButton_clicked()
{
    cl_oServices->fonts.openFontFile(this, cl_oServices->dialogs());
}

void FontLibraryForm::on_removeButton_clicked()
{
    QList<int> rows;
    const QModelIndexList selected = ui->tableWidget->selectionModel()->selectedIndexes();
    // The selection lists cells, so a row with several selected cells turns up more than once;
    // removing it twice would take a neighbour as well.
    for (const QModelIndex &index : selected)
        if (!rows.contains(index.row()))
            rows.append(index.row());
    // Highest row first: with rows 1 and 3 selected, removing 1 first would move 3 to place 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows))
        ui->tableWidget->removeRow(row);
}

void FontLibraryForm::fontComboBox_currentIndexChanged(const QModelIndex &, const QString &text)
{
    styleDelegate->setItems(cl_oServices->fonts.styles(text));
}

void FontLibraryForm::styleComboBox_currentIndexChanged(const QModelIndex &index, const QString &text)
{
    // The sizes depend on both family and style, so the family is read from the same row.
    const QTableWidgetItem *familyItem = ui->tableWidget->item(index.row(), 1);
    sizeDelegate->setItems(cl_oServices->fonts.sizes(familyItem ? familyItem->text() : QString(), text));
}

void FontLibraryForm::closeEvent(QCloseEvent *event)
{
    FontLibrary &fonts = cl_oServices->fonts;
    fonts.clearFonts();
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem *item = ui->tableWidget->item(row, column);
        return item ? item->text() : QString();
    };
    // The row becomes the key: the top row is font 0, the next font 1. A size text that is no
    // number is stored as 0.
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        fonts.setFont(row, cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3).toInt());
    // Emitted after the rows are stored, so a listener that asks the library for names gets the
    // new ones.
    emit widgetClosed();
    event->accept();
}

} // namespace lumera
