#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QListView;
class QMenu;
class QPushButton;
class QStringListModel;

namespace lumera {

// A compact list combo: a push button showing the current item that opens a
// drop-down menu holding a list view. The operand entry form picks the data
// type with it.
class ComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    // Replaces the items and selects the first one (nothing without items).
    void setItems(const QStringList &items);
    // Selects the first item that starts with text, ignoring case, and emits
    // currentTextChanged with text as given; without such an item nothing
    // changes.
    void selectText(const QString &text);
    int currentRow() const;
    QString currentText() const;

    QStringListModel *cl_oModel;
    QPushButton *cl_oButton;
    QListView *cl_oListView;
    QMenu *cl_oMenu;
    QModelIndex cl_vCurrent;

signals:
    void currentIndexChanged(int index);
    void currentIndexChanged(QString text);
    void currentTextChanged(QString text);
    void comboBoxFocusOut(QFocusEvent *event);

public slots:
    void buttonClicked();
    void listViewClicked(const QModelIndex &index);
    void menuAboutToHide();
    void menuAboutToShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void cl_fPlaceMenu();
};

} // namespace lumera
