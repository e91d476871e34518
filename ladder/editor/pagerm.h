#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QModelIndex;
class QPropertyAnimation;

namespace lumera {

class _cl_Butonm;
class _cl_editorClock;
class _cl_listwidget;
class _cl_pagermItem;

// The paged command keyboard: a small menu, worked without the mouse, that
// shows one page of a menu tree at a time (the root page "Komutlar" with
// the command categories, each category with its commands) and slides
// between pages. Choosing a leaf, or typing a number, closes it with that
// number; the caller places the command. The keyboard knows nothing of
// commands: its caller builds the tree under cl_fRoot().
class _cl_pagerm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cSlideMs = 200;

    explicit _cl_pagerm(QWidget *parent = nullptr);
    ~_cl_pagerm() override;

    _cl_pagermItem *cl_fRoot() const { return cl_oRoot.get(); }
    // Shows the children of a node as a page, or reports a leaf's number.
    void cl_fShowPage(_cl_pagermItem *node);
    // Goes back to the page of `parent` (the current node's parent).
    void cl_fShowParentPage(_cl_pagermItem *parent);
    // The clock that times typed numbers (not owned); null for the real one.
    void cl_fSetClock(_cl_editorClock *clock);
    // The width that shows the entries of every page whole, without a
    // sideways scroll, in the keyboard's style as it is now.
    int cl_fWidthForEveryPage();

    _cl_listwidget *cl_oListA = nullptr;
    _cl_listwidget *cl_oListB = nullptr;
    _cl_listwidget *cl_oActiveList = nullptr;
    _cl_listwidget *cl_oRevealedList = nullptr;
    _cl_pagermItem *cl_oCurrentNode = nullptr;
    QFrame *cl_oHeader;
    QFrame *cl_oContent;
    QLabel *cl_oTitle;
    _cl_Butonm *cl_oBackButton;
    // The slide in progress; no page changes while it runs.
    QPointer<QPropertyAnimation> cl_oAnimation;

signals:
    void cl_fOKClose(int number);
    void cl_fEscClose();

public slots:
    void cl_fpenceresolageldi();
    void cl_fpenceresagageldi();
    void cl_fBBackButonClicked();
    void cl_fListeActivated(const QModelIndex &index);
    void cl_fFocusOutCheck();
    void cl_fListChildClicked();
    void cl_fEscTus();
    void cl_fSecimNumerikOK(int number);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cl_fMakeLists();
    void cl_fFill(QListWidget *list, const _cl_pagermItem *node, bool withIcons) const;
    void cl_fSlide(QWidget *list, const QPoint &from, const QPoint &to, bool in);
    void cl_fSetBackText();
    // The page's name in the title, cut with "…" where the header has no
    // room for it (a section's long name in a long language), whole in its
    // tooltip then.
    void cl_fSetTitle(const QString &text);
    void cl_fFitTitle();

    std::unique_ptr<_cl_pagermItem> cl_oRoot;
    _cl_editorClock *cl_vClock = nullptr;
    QString cl_vTitleText;
};

} // namespace lumera
