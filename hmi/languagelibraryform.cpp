/*
 * Edits the languages of a library as rows of a one-column table. The constructor fills the rows
 * from the library's names, and closing the window rebuilds the library from the rows before
 * widgetClosed is emitted.
 */
#include "hmi/languagelibraryform.h"

#include "hmi/languagelibrary.h"
#include "hmi/textdelegate.h"
#include "ui_languagelibraryform.h"

#include <QCloseEvent>

namespace lumera {

LanguageLibraryForm::LanguageLibraryForm(LanguageLibrary *library, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::LanguageLibraryForm>()), cl_oLibrary(library)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->tableWidget->setItemDelegateForColumn(0, new TextDelegate(this));
    connect(ui->addButton, &QToolButton::clicked, this, &LanguageLibraryForm::on_addButton_clicked);
    connect(ui->removeButton, &QToolButton::clicked, this, &LanguageLibraryForm::on_removeButton_clicked);
    const QStringList names = cl_oLibrary->names();
    for (int row = 0; row < names.size(); ++row) {
        ui->tableWidget->insertRow(row);
        ui->tableWidget->setItem(row, 0, new QTableWidgetItem(names.at(row)));
    }
}

// Defined here because the unique_ptr needs the complete Ui type to delete it.
LanguageLibraryForm::~LanguageLibraryForm() = default;

void LanguageLibraryForm::on_addButton_clicked()
{
    // The row is inserted before the name is made, so the count includes it: with two rows present
    // the new one is "Dil2".
    ui->tableWidget->insertRow(0);
    ui->tableWidget->setItem(
        0, 0, new QTableWidgetItem(tr("Dil") + QString::number(ui->tableWidget->rowCount() - 1)));
}

void LanguageLibraryForm::on_removeButton_clicked()
{
    // Rows go from the bottom up, so the rows still to go keep their places.
    QList<int> rows;
    const QModelIndexList selected = ui->tableWidget->selectionModel()->selectedIndexes();
    // A row is listed once per selected cell, so repeated numbers are left out.
    for (const QModelIndex &index : selected)
        if (!rows.contains(index.row()))
            rows.append(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows)) {
        cl_oLibrary->removeLanguage(row);
        ui->tableWidget->removeRow(row);
    }
}

void LanguageLibraryForm::closeEvent(QCloseEvent *event)
{
    // Cleared first, so no id beyond the last row survives. The row becomes the id: a language
    // added on top gets 0 and those below it move up by one.
    cl_oLibrary->clearLanguages();
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->tableWidget->item(row, 0);
        cl_oLibrary->setLanguage(row, item ? item->text() : QString());
    }
    emit widgetClosed();
    event->accept();
}

} // namespace lumera
