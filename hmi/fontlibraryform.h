#pragma once

#include <QWidget>

#include <memory>

namespace lumera {

namespace Ui {
class FontLibraryForm;
}

class ComboDelegate;
class DesignerServices;

// The window of a designer's font library: one row per named font setting
// (name, family, style, size). The edits reach the library when the window
// closes; the rows are then numbered from the top.
class FontLibraryForm : public QWidget
{
    Q_OBJECT

public:
    explicit FontLibraryForm(DesignerServices *services, QWidget *parent = nullptr);
    ~FontLibraryForm() override;

    void on_addButton_clicked();
    void on_removeButton_clicked();
    void on_loadButton_clicked();
    void font_loaded();
    void fontComboBox_currentIndexChanged(const QModelIndex &index, const QString &text);
    void styleComboBox_currentIndexChanged(const QModelIndex &index, const QString &text);

    std::unique_ptr<Ui::FontLibraryForm> ui;
    ComboDelegate *familyDelegate;
    ComboDelegate *styleDelegate;
    ComboDelegate *sizeDelegate;

signals:
    void widgetClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void insertRow(int row, const QString &name, const QString &family, const QString &style,
                   const QString &size);

    DesignerServices *cl_oServices;
};

} // namespace lumera
