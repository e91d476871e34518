#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPropertyAnimation;
class QPushButton;

namespace lumera {

// The small page container inside a device card: one page shows at a time, a
// new page slides in from the right over the current one, the back button
// slides the top page out again, and the header shows the title of the page
// on view (a notice page is the "Result"), with the way there, page by page,
// in its tooltip. A notice page with a green or red
// banner reports the outcome of an operation. The history holds page names,
// not widgets; pages are registered once by name. While a slide runs the
// pager is busy and drops every show, back and root request. Back never
// stops on the page that showed an operation while it ran: once anything is
// shown over it, the operation has ended.
class _cl_pager : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_pager(QWidget *parent = nullptr);
    ~_cl_pager() override;

    // How many history entries the next back press removes; -1 returns to the
    // root page. Back to 1 after every back press.
    int cl_vBackSteps = 1;
    // Asked before the user's "Geri" takes these pages away, whatever is on
    // them: false keeps them (none when unset).
    std::function<bool(const QStringList &pages)> cl_vMayLeave;

    // The title is what the header shows for the page; its name when empty.
    void cl_fAddPage(const QString &name, QWidget *page, const QString &title = QString());
    // Marks a registered page as one that shows an operation while it runs
    // (its progress): back goes past it.
    void cl_fSetProgressPage(const QString &name);
    void cl_fSetRootPage(const QString &name);
    void cl_fShowPage(const QString &name);
    void cl_fGoToRoot();
    // Ends a running slide at once, as if its time had passed.
    void cl_fFinishSlide();
    // Kind 0: success (green, black text), 1: failure (red, white text).
    // The lines are markup: outside text goes in through cl_fAsMarkup.
    void cl_fShowNotice(const QString &firstLine, int kind, const QString &secondLine = QString());
    // Words the notice in sight anew (a later word on what it told), in
    // place: no new page, no slide. Nothing when no notice is in sight.
    void cl_fRewordNotice(const QString &firstLine, int kind, const QString &secondLine = QString());

    // A line under the pages, amber, that says what the card waits for (a
    // controller's answer) while it waits; whatever page slides in
    // meanwhile, it stays until cl_fEndWait(). It has its room under the
    // pages, whether it shows or not, so that it covers none of their
    // controls: the pager is that much higher than its pages.
    void cl_fShowWait(const QString &text);
    void cl_fEndWait();
    QLabel *cl_fWaitLine() const { return cl_oWaitLine; }
    // The height of that room.
    static int cl_fWaitRoomHeight();

    QStringList cl_fHistory() const { return cl_vHistory; }
    bool cl_fNoticeInSight() const;
    // The title of the page on view, as the header shows it.
    QString cl_fTitle() const;
    // The titles of the pages opened, oldest first, as the header's tooltip
    // tells them.
    QString cl_fTrail() const { return cl_vTrail; }
    bool cl_fBusy() const { return cl_oAnimation != nullptr; }
    // The page on view shows an operation's progress.
    bool cl_fShowsProgress() const
    {
        return !cl_vHistory.isEmpty() && cl_vProgressPages.contains(cl_vHistory.last());
    }
    QWidget *cl_fPage(const QString &name) const { return cl_oPages.value(name); }
    // The title the header shows for a registered page.
    QString cl_fPageTitle(const QString &name) const { return cl_vTitles.value(name, name); }
    // The pages the next back press takes away, the one on view first.
    QStringList cl_fPagesBackTakes() const;
    // The page on top of the history, or null.
    QWidget *cl_fCurrentPage() const;
    QPushButton *cl_fBackButton() const { return cl_oBackButton; }
    QFrame *cl_fNoticeFrame() const { return cl_oNoticeFrame; }
    QLabel *cl_fNoticeLabel() const { return cl_oNoticeLabel; }

signals:
    // A page has finished sliding in.
    void cl_fpencereacildi();
    // A slide in or out has ended: the pager takes requests again.
    void cl_sIdle();

public slots:
    void cl_fpenceresolageldi();
    void cl_fpenceresagageldi();
    // Goes back (see cl_vBackSteps), asking nothing.
    void cl_fBBackButonClicked();
    // The user's "Geri": as above, once cl_vMayLeave lets the pages go.
    void cl_fBackPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The notice's words and colour, without showing it.
    void cl_fSetNotice(const QString &firstLine, int kind, const QString &secondLine);
    // Gives every page the body's size after the body changed size.
    void cl_fFitPages();
    // The pages under the page on view are covered by it whole: a refusal's
    // note of a field there goes, and none comes while it is covered.
    void cl_fCoverPagesBelow();
    void cl_fSlideIn(QWidget *page);
    void cl_fSlideOut(QWidget *page);
    void cl_fUpdateTitle();
    // The title's label shows as much of the title as its room holds.
    void cl_fShowTitle();
    QSize cl_fBodySize();

    QFrame *cl_oHeader = nullptr;
    QFrame *cl_oBody = nullptr;
    QLabel *cl_oTitle = nullptr;
    QPushButton *cl_oBackButton = nullptr;
    QMap<QString, QWidget *> cl_oPages;
    QStringList cl_vHistory;
    QString cl_vTitle;
    QString cl_vTrail;
    QMap<QString, QString> cl_vTitles;
    QSet<QString> cl_vProgressPages;
    QString cl_vRootPage;
    QFrame *cl_oNoticeFrame = nullptr;
    QLabel *cl_oNoticeLabel = nullptr;
    QFrame *cl_oWaitRoom = nullptr;
    QLabel *cl_oWaitLine = nullptr;
    QPropertyAnimation *cl_oAnimation = nullptr;
};

} // namespace lumera
