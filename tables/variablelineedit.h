#pragma once

#include <QLineEdit>
#include <QStringList>

class QListView;
class QModelIndex;
class QStringListModel;

namespace lumera {

// A line edit that offers operand names while the engineer types. The word
// at the cursor (typed since the last "[", so an array index completes too)
// filters the word list; the matches show in a list below the edit, and the
// chosen one replaces the word.
class VariableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VariableLineEdit(const QStringList &words, QWidget *parent = nullptr);
    ~VariableLineEdit() override;

    // The word being typed: from after the last "[" left of the cursor up to the cursor.
    QString wordAtCursor(const QString &text) const;
    bool isPopupVisible() const;

    const QStringList cl_vWords;
    QListView *cl_oPopup; // owned; a window of its own
    QStringListModel *cl_oPopupModel;

signals:
    void lineLostFocus();
    void lineCompleted(QString text);
    void lineFocusOut(QFocusEvent *e);

public slots:
    void insertCompletion(const QModelIndex &index);
    void filterData(const QString &line);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void cl_fMoveCurrentRow(int step);
};

} // namespace lumera
