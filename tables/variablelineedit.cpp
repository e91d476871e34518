/*
 * Offers matching words in a list under the edit while the user types. A text change runs
 * filterData, which narrows the list to the words containing the one at the cursor and shows it. A
 * click, or Space or Enter on a chosen row, goes through insertCompletion, which replaces the word
 * and emits lineCompleted. While the list is open, keyPressEvent steers it before the edit sees
 * the key.
 */
#include "tables/variablelineedit.h"

#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

namespace lumera {

VariableLineEdit::VariableLineEdit(const QStringList &words, QWidget *parent)
    : QLineEdit(parent), cl_vWords(words), cl_oPopup(new QListView),
      cl_oPopupModel(new QStringListModel(this))
{
    cl_oPopup->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    cl_oPopup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cl_oPopup->setSelectionMode(QAbstractItemView::SingleSelection);
    cl_oPopup->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    cl_oPopup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    cl_oPopup->setModel(cl_oPopupModel);
    cl_oPopup->hide();
    connect(this, &QLineEdit::textChanged, this, &VariableLineEdit::filterData);
    connect(cl_oPopup, &QListView::clicked, this, &VariableLineEdit::insertCompletion);
}

VariableLineEdit::~VariableLineEdit()
{
    // The list was created without a parent, so nothing else deletes it; its model is a child of
    // the edit.
    delete cl_oPopup;
}

QString VariableLineEdit::wordAtCursor(const QString &text) const
{
    const QString left = text.left(cursorPosition());
    // Without a "[" lastIndexOf gives -1, so the word starts at 0; "ab[cd" with the cursor at the
    // end gives "cd".
    return left.mid(left.lastIndexOf(QLatin1Char('[')) + 1);
}

bool VariableLineEdit::isPopupVisible() const
{
    return cl_oPopup->isVisible();
}

void VariableLineEdit::filterData(const QString &line)
{
    if (line.isEmpty()) {
        cl_oPopup->hide();
        return;
    }
    const QString word = wordAtCursor(line);
    if (word.isEmpty()) {
        cl_oPopup->hide();
        return;
    }
    QStringList matches;
    for (const QString &candidate : cl_vWords)
        if (candidate.contains(word, Qt::CaseInsensitive))
            matches.append(candidate);
    // This resets the model, so the list loses its current row: after typing, no row is chosen
    // until an arrow key picks one.
    cl_oPopupModel->setStringList(matches);
    // Without a match an open list stays open, now empty.
    if (matches.isEmpty())
        return;
    cl_oPopup->setMinimumWidth(cl_oPopup->sizeHintForColumn(0) + 30);
    cl_oPopup->setMinimumHeight(200);
    // The list is a top-level window, so its position is in screen coordinates.
    cl_oPopup->move(mapToGlobal(rect().bottomLeft()));
    cl_oPopup->show();
}

void VariableLineEdit::insertCompletion(const QModelIndex &index)
{
    // The text is taken out first, because setText below runs filterData, which resets the model
    // and leaves the index stale.
    const QString completion = index.data(Qt::DisplayRole).toString();
    const QString line = text();
    const int cursor = cursorPosition();
    const int start = line.left(cursor).lastIndexOf(QLatin1Char('[')) + 1;
    // With the cursor after "in" in "ab[in]", "index" gives "ab[index]"; what follows the cursor
    // is kept.
    setText(line.left(start) + completion + line.mid(cursor));
    setCursorPosition(start + completion.size());
    // Hidden only after setText, whose change signal may have opened the list again.
    cl_oPopup->hide();
    setFocus();
    emit lineCompleted(text());
}

void VariableLineEdit::cl_fMoveCurrentRow(int step)
{
    const int rows = cl_oPopupModel->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = cl_oPopup->currentIndex();
    int row;
    if (!current.isValid())
        row = step > 0 ? 0 : rows - 1;
    else
        row = (current.row() + step + rows) % rows;
    cl_oPopup->setCurrentIndex(cl_oPopupModel->index(row));
}

void VariableLineEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool upDown = key == Qt::Key_Up || key == Qt::Key_Down;
    if (!cl_oPopup->isVisible()) {
        if (!upDown) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        filterData(text());
        if (cl_oPopup->isVisible() && cl_oPopupModel->rowCount() > 0)
            cl_oPopup->setCurrentIndex(
                cl_oPopupModel->index(key == Qt::Key_Up ? cl_oPopupModel->rowCount() - 1 : 0));
        return;
    }
    if (upDown) {
        cl_fMoveCurrentRow(key == Qt::Key_Up ? -1 : 1);
        return;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QModelIndex current = cl_oPopup->currentIndex();
        if (current.isValid()) {
            insertCompletion(current);
            return;
        }
        // No row is chosen, but a text that is already a whole word, case included, counts as
        // completed.
        if (cl_vWords.contains(text(), Qt::CaseSensitive)) {
            cl_oPopup->hide();
            emit lineCompleted(text());
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A key that changes the text opens the list again through filterData; one that only moves the
    // cursor leaves it closed.
    cl_oPopup->hide();
    if (key == Qt::Key_Escape)
        return;
    QLineEdit::keyPressEvent(event);
}

void VariableLineEdit::focusInEvent(QFocusEvent *event)
{
    // Back from its own context menu (or from another window) the field is
    // where the user left it: a "Yapıştır" goes where the caret was.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        selectAll();
    QLineEdit::focusInEvent(event);
}

void VariableLineEdit::focusOutEvent(QFocusEvent *event)
{
    // A click into the list takes the focus but must not close it.
    if (!cl_oPopup->geometry().contains(QCursor::pos()))
        cl_oPopup->hide();
    // Qt owns the event and it lives only for this call, so a receiver must not keep the pointer.
    emit lineFocusOut(event);
    QLineEdit::focusOutEvent(event);
}

void VariableLineEdit::showEvent(QShowEvent *event)
{
    cl_oPopup->hide();
    QLineEdit::showEvent(event);
}

void VariableLineEdit::closeEvent(QCloseEvent *event)
{
    cl_oPopup->close();
    QLineEdit::closeEvent(event);
}

} // namespace lumera
