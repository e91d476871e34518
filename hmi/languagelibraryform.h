#pragma once

#include <QWidget>

#include <memory>

namespace lumera {

namespace Ui {
class LanguageLibraryForm;
}

class LanguageLibrary;

// The window of a designer's language library: one row per language. When
// it closes the library holds exactly its rows, numbered from the top.
class LanguageLibraryForm : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageLibraryForm(LanguageLibrary *library, QWidget *parent = nullptr);
    ~LanguageLibraryForm() override;

    void on_addButton_clicked();
    void on_removeButton_clicked();

    std::unique_ptr<Ui::LanguageLibraryForm> ui;

signals:
    void widgetClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    LanguageLibrary *cl_oLibrary;
};

} // namespace lumera
