/*
 * A push button face and a separate list act as one combo: a click on the face opens the list, and
 * a click in the list or the list's loss of focus hides it. Focus reaching either part comes out
 * as cl_fFocusIn. The face's text is the value; the list's current item is set from it at each
 * opening.
 */
#include "tables/declgrid/lmdcombo.h"

namespace lumera {

namespace {

constexpr int listHeight = 150;

} // namespace

void _cl_LmdButon::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    emit cl_fSigFocusin();
}

void _cl_LmdButon::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    emit cl_fSigCloseList();
}

void _cl_lmdListWidget::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    emit cl_fSigFocusin();
}

void _cl_lmdListWidget::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    emit cl_fSigCloseList();
}

_cl_lmdCombo::_cl_lmdCombo(QWidget *listParent, QWidget *parent)
    : QWidget(parent), cl_oFace(new _cl_LmdButon(this)), cl_oList(new _cl_lmdListWidget),
      cl_oListParent(listParent)
{
    // The list has no parent yet; cl_fButonClick gives it one at the first opening.
    cl_oList->hide();
    connect(cl_oFace, &QPushButton::clicked, this, &_cl_lmdCombo::cl_fButonClick);
    connect(cl_oFace, &_cl_LmdButon::cl_fSigFocusin, this, &_cl_lmdCombo::cl_fFocusInSlot);
    connect(cl_oList, &_cl_lmdListWidget::cl_fSigFocusin, this, &_cl_lmdCombo::cl_fFocusInSlot);
    connect(cl_oList, &_cl_lmdListWidget::cl_fSigCloseList, this, &_cl_lmdCombo::cl_fCloseListWidget);
    connect(cl_oList, &QListWidget::clicked, this, &_cl_lmdCombo::listwidgetclicked);
}

_cl_lmdCombo::~_cl_lmdCombo()
{
    // The list may live under the row area, not under this combo.
    delete cl_oList;
}

void _cl_lmdCombo::cl_fAddItem(const QString &text)
{
    cl_oList->addItem(text);
}

QString _cl_lmdCombo::cl_fText() const
{
    return cl_oFace->text();
}

void _cl_lmdCombo::cl_fSetText(const QString &text)
{
    cl_oFace->setText(text);
}

void _cl_lmdCombo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    cl_oFace->setGeometry(rect());
}

void _cl_lmdCombo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    cl_oFace->setGeometry(rect());
}

void _cl_lmdCombo::cl_fCloseListWidget()
{
    cl_oList->hide();
}

void _cl_lmdCombo::cl_fFocusInSlot()
{
    emit cl_fFocusIn();
}

void _cl_lmdCombo::cl_fButonClick()
{
    if (cl_oList->isVisible()) {
        if (QListWidgetItem *current = cl_oList->currentItem())
            cl_oFace->setText(current->text());
        cl_oList->hide();
        return;
    }
    // Row 0 is the fallback when no item equals the face's text.
    if (cl_oList->count() > 0)
        cl_oList->setCurrentRow(0);
    const QList<QListWidgetItem *> same = cl_oList->findItems(cl_oFace->text(), Qt::MatchExactly);
    if (!same.isEmpty())
        cl_oList->setCurrentItem(same.first());
    // cl_oListParent turns null when its widget is destroyed; the combo's own parent then serves.
    QWidget *area = cl_oListParent ? cl_oListParent.data() : parentWidget();
    if (!area)
        return;
    if (cl_oList->parentWidget() != area)
        cl_oList->setParent(area);
    // mapTo() needs area to be an ancestor of this combo. In an area 400 high, a combo 28 high at
    // y 300 ends at 328, and 328 + 150 exceeds 400, so the list opens above it at 150; at y 100 it
    // opens below at 128.
    const QPoint topLeft = mapTo(area, QPoint(0, 0));
    const int below = topLeft.y() + height();
    const int y = area->height() < below + listHeight ? topLeft.y() - listHeight : below;
    cl_oList->setGeometry(topLeft.x(), y, width(), listHeight);
    cl_oList->raise();
    cl_oList->show();
}

void _cl_lmdCombo::listwidgetclicked(const QModelIndex &index)
{
    // The face changes before the signal, so that a slot can read the pick with cl_fText().
    cl_oFace->setText(index.data().toString());
    cl_oList->hide();
    emit cl_fComboSecildi();
}

} // namespace lumera
