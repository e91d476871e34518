/*
 * Drives a menu of two lists that take turns showing one node of a tree. Going forward fills the
 * idle list with the chosen node's children and slides it in over the other; going back fills the
 * idle list with the parent's children, lays it underneath and slides the current one out.
 * cl_oCurrentNode and cl_oActiveList hold the place in the tree, and clicks and list keys that
 * would change the page are dropped while cl_oAnimation is set. The tree has to be filled before
 * its root is shown, since a node without children counts as a leaf. The menu ends by emitting a
 * number or an escape and leaves closing to the receiver.
 */
#include "ladder/editor/pagerm.h"

#include "core/layoutmarks.h"
#include "core/shownastext.h"
#include "ladder/editor/butonm.h"
#include "ladder/editor/listwidget.h"
#include "ladder/editor/pagermitem.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace lumera {

_cl_pagerm::_cl_pagerm(QWidget *parent)
    : QWidget(parent), cl_oHeader(new QFrame(this)), cl_oContent(new QFrame(this)),
      cl_oTitle(new QLabel(tr("Settings"), cl_oHeader)), cl_oBackButton(new _cl_Butonm(cl_oHeader)),
      cl_oRoot(std::make_unique<_cl_pagermItem>(tr("Komutlar"), -1, nullptr))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout(cl_oHeader);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    // The groups' names come from the command library: shown as they stand.
    cl_fShowAsText(cl_oTitle);
    cl_oTitle->setFixedHeight(20);
    // The title takes what the back button leaves and cuts what does not fit.
    cl_oTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    cl_oTitle->setMinimumWidth(0);
    cl_fMarkElides(cl_oTitle);
    // How much of the title fits changes with its width, so its resize events come to
    // eventFilter(), which cuts the text anew.
    cl_oTitle->installEventFilter(this);
    cl_vTitleText = cl_oTitle->text();
    // A click on the button must leave the focus in the list; the list reports losing it, and that
    // can close the menu.
    cl_oBackButton->setFocusPolicy(Qt::NoFocus);
    // As wide as its text under the theme's padding: the title beside it
    // takes what is left.
    cl_oBackButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cl_oBackButton->setText(tr("Kapat"));
    header->addWidget(cl_oTitle);
    header->addWidget(cl_oBackButton);
    cl_oContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(cl_oHeader);
    layout->addWidget(cl_oContent);
    connect(cl_oBackButton, &QPushButton::clicked, this, &_cl_pagerm::cl_fBBackButonClicked);
    connect(cl_oBackButton, &_cl_Butonm::cl_fPushButonFocusOut, this, &_cl_pagerm::cl_fFocusOutCheck);
}

// Defined here because the header only declares _cl_pagermItem, and unique_ptr needs the complete
// type to delete the tree.
_cl_pagerm::~_cl_pagerm() = default;

void _cl_pagerm::cl_fSetClock(_cl_editorClock *clock)
{
    // Kept as well as passed on: lists not made yet get it in cl_fMakeLists().
    cl_vClock = clock;
    for (_cl_listwidget *list : {cl_oListA, cl_oListB})
        if (list)
            list->cl_fSetClock(clock);
}

int _cl_pagerm::cl_fWidthForEveryPage()
{
    // The measuring list copies its icon size from list A, so the lists have to exist first.
    if (!cl_oListA)
        cl_fMakeLists();
    // Each page filled into a list made as the pages' lists are, out of
    // sight; the vertical scroll bar's room is kept whether a page needs it
    // or not.
    _cl_listwidget measure(cl_oContent);
    measure.setIconSize(cl_oListA->iconSize());
    measure.hide();
    // A hidden widget is otherwise polished only when first shown, and the sizes below would be
    // taken without the style's fonts and padding.
    measure.ensurePolished();
    int widest = 0;
    // Visits the tree depth first. A leaf has no page to measure; its own entry was already
    // counted on its parent's page.
    std::function<void(const _cl_pagermItem *)> visit = [&](const _cl_pagermItem *node) {
        if (node->cl_vChildren.empty())
            return;
        cl_fFill(&measure, node, true);
        widest = qMax(widest, measure.sizeHintForColumn(0));
        for (const auto &child : node->cl_vChildren)
            visit(child.second.get());
    };
    visit(cl_oRoot.get());
    // The frame counts on both sides: a widest entry of 180 with a frame of 1 and a scroll bar of
    // 16 gives 180 + 2 + 16 = 198.
    return widest + 2 * measure.frameWidth() + measure.verticalScrollBar()->sizeHint().width();
}

void _cl_pagerm::cl_fMakeLists()
{
    // Both lists are wired alike, because either can be the active one after a page change.
    for (_cl_listwidget **slot : {&cl_oListA, &cl_oListB}) {
        auto *list = new _cl_listwidget(cl_oContent);
        list->cl_fSetClock(cl_vClock);
        list->setIconSize(QSize(24, 24));
        list->hide();
        connect(list, &QListWidget::clicked, this, &_cl_pagerm::cl_fListeActivated);
        connect(list, &_cl_listwidget::cl_fComboFocusOut, this, &_cl_pagerm::cl_fFocusOutCheck);
        connect(list, &_cl_listwidget::cl_fSagSecildi, this, &_cl_pagerm::cl_fListChildClicked);
        connect(list, &_cl_listwidget::cl_fSecimOK, this, &_cl_pagerm::cl_fListChildClicked);
        connect(list, &_cl_listwidget::cl_fSolSecildi, this, &_cl_pagerm::cl_fBBackButonClicked);
        connect(list, &_cl_listwidget::cl_fSecimEsc, this, &_cl_pagerm::cl_fEscTus);
        connect(list, &_cl_listwidget::cl_fSecimNumerikOK, this, &_cl_pagerm::cl_fSecimNumerikOK);
        *slot = list;
    }
    // List A counts as active before anything is shown, so the first page goes into list B.
    cl_oActiveList = cl_oListA;
}

void _cl_pagerm::cl_fFill(QListWidget *list, const _cl_pagermItem *node, bool withIcons) const
{
    list->clear();
    for (const auto &child : node->cl_vChildren) {
        auto *item = new QListWidgetItem(child.second->cl_vText, list);
        // A long command name is cut at the keyboard's edge: whole under the
        // mouse.
        item->setToolTip(child.second->cl_vText);
        if (withIcons && child.second->cl_vIcon)
            item->setIcon(*child.second->cl_vIcon);
    }
}

void _cl_pagerm::cl_fShowPage(_cl_pagermItem *node)
{
    if (!node)
        return;
    if (!cl_oListA)
        cl_fMakeLists();
    // A leaf ends the choice: its number is reported and the page on show stays as it is.
    if (node->cl_vChildren.empty()) {
        emit cl_fOKClose(node->cl_vNumber);
        return;
    }
    // The active list still shows the page being left, so its row has to be read before the lists
    // swap. It is kept on the parent for the way back; with no current row, -1 becomes 0.
    if (node->cl_vParent)
        node->cl_vParent->cl_vRememberedRow = qMax(0, cl_oActiveList->currentRow());
    cl_oActiveList = cl_oActiveList == cl_oListA ? cl_oListB : cl_oListA;
    cl_oCurrentNode = node;
    cl_fFill(cl_oActiveList, node, true);
    cl_fSetTitle(node->cl_vText);
    cl_fSlide(cl_oActiveList, QPoint(cl_oContent->width(), 0), QPoint(0, 0), true);
    cl_oActiveList->setFocus(Qt::OtherFocusReason);
    cl_oActiveList->setCurrentRow(0);
    cl_fSetBackText();
}

void _cl_pagerm::cl_fShowParentPage(_cl_pagermItem *parent)
{
    if (!parent || !cl_oActiveList)
        return;
    // The lists do not swap yet: the active one is still sliding out, and cl_fpenceresagageldi()
    // makes the revealed one active when it has gone.
    cl_oRevealedList = cl_oActiveList == cl_oListA ? cl_oListB : cl_oListA;
    cl_oCurrentNode = parent;
    // The page revealed behind the one sliding out shows no icons.
    cl_fFill(cl_oRevealedList, parent, false);
    // cl_fSlide() sizes only a list that comes in, so the revealed one gets its size here; the
    // frame may have changed since it was last shown.
    cl_oRevealedList->setGeometry(0, 0, cl_oContent->width(), cl_oContent->height());
    cl_oRevealedList->show();
    cl_oRevealedList->stackUnder(cl_oActiveList);
    cl_fSetTitle(parent->cl_vText);
    cl_fSlide(cl_oActiveList, cl_oActiveList->pos(), QPoint(cl_oContent->width(), cl_oActiveList->y()),
              false);
    cl_fSetBackText();
}

// Moves a list between two positions inside the content frame. The finishing slot depends on the
// direction: coming in hides the covered list, going out hands over to the revealed one.
void _cl_pagerm::cl_fSlide(QWidget *list, const QPoint &from, const QPoint &to, bool in)
{
    if (in) {
        list->raise();
        list->setGeometry(QRect(from, cl_oContent->size()));
        list->show();
    }
    if (cl_oAnimation) {
        // A slide is already running: this one is not animated.
        list->move(to);
        // No animation of its own means no finished signal either, so the way back is completed
        // here.
        if (!in)
            cl_fpenceresagageldi();
        return;
    }
    auto *animation = new QPropertyAnimation(list, "pos", this);
    animation->setDuration(cl_cSlideMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(from);
    animation->setEndValue(to);
    connect(animation, &QPropertyAnimation::finished, this,
            in ? &_cl_pagerm::cl_fpenceresolageldi : &_cl_pagerm::cl_fpenceresagageldi);
    cl_oAnimation = animation;
    animation->start();
}

void _cl_pagerm::cl_fpenceresolageldi()
{
    // This runs from the animation's own finished signal, so the object must not be deleted on the
    // spot. The pointer is cleared by hand because it would stay set, and keep blocking input,
    // until the deferred delete.
    if (cl_oAnimation)
        cl_oAnimation->deleteLater();
    cl_oAnimation = nullptr;
    // The page that slid in covers the one it came over, which goes until
    // the way back reveals it again.
    for (_cl_listwidget *list : {cl_oListA, cl_oListB})
        if (list && list != cl_oActiveList)
            list->hide();
}

void _cl_pagerm::cl_fpenceresagageldi()
{
    if (cl_oAnimation)
        cl_oAnimation->deleteLater();
    cl_oAnimation = nullptr;
    // Without a revealed list no way back is pending, and the active list must stay.
    if (!cl_oRevealedList)
        return;
    cl_oActiveList->hide();
    cl_oActiveList = cl_oRevealedList;
    cl_oRevealedList = nullptr;
    cl_oActiveList->raise();
    cl_oActiveList->setFocus(Qt::OtherFocusReason);
    // The current node is already the parent here. If its third entry was opened, row 2 was
    // remembered and is selected again.
    if (cl_oCurrentNode)
        cl_oActiveList->setCurrentRow(cl_oCurrentNode->cl_vRememberedRow);
}

void _cl_pagerm::cl_fSetBackText()
{
    cl_oBackButton->setText(cl_oCurrentNode && cl_oCurrentNode->cl_vParent ? tr("Geri") : tr("Kapat"));
}

void _cl_pagerm::cl_fSetTitle(const QString &text)
{
    cl_vTitleText = text;
    cl_fFitTitle();
}

void _cl_pagerm::cl_fFitTitle()
{
    // The title's size policy ignores its text, so setting a shorter text does not change the
    // width measured here. The cut always starts from the full name, so a wider header brings the
    // rest back.
    const QString shown =
        cl_oTitle->fontMetrics().elidedText(cl_vTitleText, Qt::ElideRight, cl_oTitle->contentsRect().width());
    cl_oTitle->setText(shown);
    cl_oTitle->setToolTip(shown == cl_vTitleText ? QString() : cl_vTitleText);
}

bool _cl_pagerm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cl_oTitle && event->type() == QEvent::Resize)
        cl_fFitTitle();
    // The event is passed on so that the label still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void _cl_pagerm::cl_fBBackButonClicked()
{
    if (cl_oAnimation)
        return;
    if (cl_oCurrentNode && cl_oCurrentNode->cl_vParent)
        cl_fShowParentPage(cl_oCurrentNode->cl_vParent);
    else
        emit cl_fEscClose();
}

void _cl_pagerm::cl_fListeActivated(const QModelIndex &index)
{
    Q_UNUSED(index);
    cl_fListChildClicked();
}

void _cl_pagerm::cl_fListChildClicked()
{
    // During a slide back the current node is already the parent while the active list still shows
    // the child's page, so a label would be looked up in the wrong node.
    if (cl_oAnimation || !cl_oCurrentNode || !cl_oActiveList)
        return;
    const QListWidgetItem *item = cl_oActiveList->currentItem();
    if (!item)
        return;
    // An entry shows the child's label, which is also its key in the tree, so the text alone finds
    // the node.
    if (_cl_pagermItem *child = cl_oCurrentNode->cl_fChild(item->text()))
        cl_fShowPage(child);
}

void _cl_pagerm::cl_fFocusOutCheck()
{
    // The focus may move among the menu's own widgets. Anywhere else closes it, and so does a null
    // focus widget, as when another program becomes active.
    const QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || focus == cl_oBackButton || focus == cl_oListA || focus == cl_oListB))
        return;
    emit cl_fEscClose();
}

void _cl_pagerm::cl_fEscTus()
{
    emit cl_fEscClose();
}

void _cl_pagerm::cl_fSecimNumerikOK(int number)
{
    // A typed number is passed on without a look in the tree, so the receiver can get one that no
    // entry carries.
    emit cl_fOKClose(number);
}

void _cl_pagerm::keyPressEvent(QKeyEvent *event)
{
    // The keys of the menu stay in the menu: the page under it must not
    // move its cursor or start a typed entry.
    event->accept();
}

} // namespace lumera
