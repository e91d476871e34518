#include "link/views/pager.h"

#include "core/breakanywhere.h"
#include "core/layoutmarks.h"
#include "core/refusalnote.h"
#include "core/shownastext.h"
#include "link/linksettings.h"
#include "link/views/linkviewresources.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumera {

namespace {
// The length of one slide; the link's time scale shortens it in tests.
constexpr int slideMs = 500;

// Greens light enough for the black text across the whole gradient (its
// dark end hid the text where it lay).
const char *const successSheet =
    "background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, x2:0.324, y2:0.341, stop:0 rgba(40, "
    "150, 45, 255), stop:1 rgba(70, 190, 75, 255));";
const char *const failureSheet =
    "background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, x2:0.324, y2:0.341, stop:0 rgba(65, "
    "11, 14, 255), stop:1 rgba(156, 14, 19, 255));";
const char *const successText = "<html><head/><body><p align='center'><span style=' font-size:13px; "
                                "font-weight:600; color:#000000;'>";
const char *const waitSheet = "background-color: rgb(255, 190, 40); color: black; font-weight: 600;";
// The room around the wait line's words.
constexpr int waitMargin = 4;
const char *const failureText = "<html><head/><body><p align='center'><span style=' font-size:13px; "
                                "font-weight:600; color:#ffffff;'>";
} // namespace

_cl_pager::_cl_pager(QWidget *parent) : QWidget(parent)
{
    cl_fInitLinkViewResources();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    cl_oHeader = new QFrame(this);
    cl_oHeader->setObjectName(QStringLiteral("pagerHeader"));
    auto *headerRow = new QHBoxLayout(cl_oHeader);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    cl_vTitle = QStringLiteral("Settings");
    cl_oTitle = cl_fTextLabel(cl_vTitle, cl_oHeader);
    cl_oTitle->setObjectName(QStringLiteral("pagerTitle"));
    cl_oTitle->setFixedHeight(20);
    // The title takes the room the back button leaves it.
    cl_oTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    cl_oTitle->setMinimumWidth(0);
    cl_fMarkElides(cl_oTitle);
    cl_oTitle->installEventFilter(this);
    headerRow->addWidget(cl_oTitle);
    cl_oBackButton =
        new QPushButton(QIcon(QStringLiteral(":/icons/images/geri.png")), tr("Geri"), cl_oHeader);
    cl_oBackButton->setObjectName(QStringLiteral("pagerBack"));
    cl_oBackButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    cl_oBackButton->setEnabled(false);
    headerRow->addWidget(cl_oBackButton);
    connect(cl_oBackButton, &QPushButton::clicked, this, &_cl_pager::cl_fBackPressed);
    column->addWidget(cl_oHeader);

    cl_oBody = new QFrame(this);
    cl_oBody->setObjectName(QStringLiteral("pagerBody"));
    cl_oBody->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(cl_oBody);
    cl_oBody->installEventFilter(this);

    cl_oNoticeFrame = new QFrame(cl_oBody);
    cl_oNoticeFrame->setObjectName(QStringLiteral("pagerNotice"));
    auto *noticeGrid = new QGridLayout(cl_oNoticeFrame);
    cl_oNoticeLabel = new QLabel(cl_oNoticeFrame);
    cl_oNoticeLabel->setObjectName(QStringLiteral("pagerNoticeText"));
    // Markup the pager builds; its callers put outside text in escaped.
    cl_oNoticeLabel->setTextFormat(Qt::RichText);
    cl_oNoticeLabel->setWordWrap(true);
    noticeGrid->addWidget(cl_oNoticeLabel, 0, 0);
    cl_fAddPage(tr("Uyar"), cl_oNoticeFrame, tr("Sonuç"));

    // The wait line has a room of its own under the pages, empty while
    // nothing is waited for: laid over a page's foot, it hid the controls
    // there (the front page's name, "Ayarlar" and "Bağlan"), and no page has
    // a foot free of them.
    cl_oWaitRoom = new QFrame(this);
    cl_oWaitRoom->setObjectName(QStringLiteral("pagerWaitRoom"));
    cl_oWaitRoom->setFixedHeight(cl_fWaitRoomHeight());
    auto *room = new QVBoxLayout(cl_oWaitRoom);
    room->setContentsMargins(0, 0, 0, 0);
    column->addWidget(cl_oWaitRoom);
    cl_oWaitLine = new QLabel(cl_oWaitRoom);
    cl_oWaitLine->setObjectName(QStringLiteral("pagerWait"));
    // Amber with black writing on either theme, as the message bar's warnings.
    cl_oWaitLine->setStyleSheet(QLatin1String(waitSheet));
    cl_oWaitLine->setTextFormat(Qt::PlainText);
    cl_oWaitLine->setWordWrap(true);
    cl_oWaitLine->setAlignment(Qt::AlignCenter);
    cl_oWaitLine->setMargin(waitMargin);
    room->addWidget(cl_oWaitLine);
    cl_oWaitLine->hide();
}

int _cl_pager::cl_fWaitRoomHeight()
{
    // Two lines of the line's writing, as the line itself lays them out
    // (bold, as its sheet has it, with its margin): what a wait says
    // ("PLC'nin cevabı bekleniyor (en çok 180 saniye)...") takes at a
    // card's width.
    QLabel probe;
    probe.setStyleSheet(QLatin1String(waitSheet));
    probe.setTextFormat(Qt::PlainText);
    probe.setWordWrap(true);
    probe.setMargin(waitMargin);
    probe.setText(QStringLiteral("Ag\nAg"));
    probe.ensurePolished();
    return probe.heightForWidth(probe.sizeHint().width());
}

_cl_pager::~_cl_pager()
{
    if (cl_oAnimation)
        cl_oAnimation->stop();
}

void _cl_pager::cl_fAddPage(const QString &name, QWidget *page, const QString &title)
{
    if (!page)
        return;
    cl_oPages.insert(name, page);
    cl_vTitles.insert(name, title.isEmpty() ? name : title);
    // Every page lives in the body from now on, so it dies with the pager.
    page->setParent(cl_oBody);
    // A new page slides in over the one shown and covers it; the one below
    // comes to light again when the page on top slides out.
    cl_fMarkOverlay(page);
    // It hides the page below it wholly, whether or not a style sheet gives
    // it a background.
    page->setAutoFillBackground(true);
    page->hide();
}

void _cl_pager::cl_fSetProgressPage(const QString &name)
{
    cl_vProgressPages.insert(name);
}

void _cl_pager::cl_fSetRootPage(const QString &name)
{
    cl_vRootPage = name;
    cl_fShowPage(name);
}

void _cl_pager::cl_fShowPage(const QString &name)
{
    if (cl_fBusy())
        return;
    cl_vHistory.append(name);
    QWidget *page = cl_oPages.value(name);
    if (!page)
        return;
    cl_fCoverPagesBelow();
    cl_fSlideIn(page);
    cl_fUpdateTitle();
}

void _cl_pager::cl_fCoverPagesBelow()
{
    const QString top = cl_vHistory.isEmpty() ? QString() : cl_vHistory.last();
    for (auto page = cl_oPages.cbegin(); page != cl_oPages.cend(); ++page)
        _cl_refusalNote::cl_fCover(page.value(), page.key() != top && cl_vHistory.contains(page.key()));
}

void _cl_pager::cl_fGoToRoot()
{
    if (cl_fBusy())
        return;
    cl_vHistory.clear();
    cl_oBackButton->setEnabled(false);
    cl_fShowPage(cl_vRootPage);
}

void _cl_pager::cl_fFinishSlide()
{
    if (!cl_oAnimation)
        return;
    cl_oAnimation->setCurrentTime(cl_oAnimation->totalDuration());
    // The end of the slide is taken now too.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void _cl_pager::cl_fShowNotice(const QString &firstLine, int kind, const QString &secondLine)
{
    cl_fSetNotice(firstLine, kind, secondLine);
    cl_fShowPage(tr("Uyar"));
}

bool _cl_pager::cl_fNoticeInSight() const
{
    return !cl_fBusy() && !cl_vHistory.isEmpty() && cl_vHistory.last() == tr("Uyar");
}

void _cl_pager::cl_fRewordNotice(const QString &firstLine, int kind, const QString &secondLine)
{
    if (cl_fNoticeInSight())
        cl_fSetNotice(firstLine, kind, secondLine);
}

void _cl_pager::cl_fSetNotice(const QString &firstLine, int kind, const QString &secondLine)
{
    // A word wider than the notice (a controller's reply without blanks)
    // breaks where the notice ends, its "…" in sight, instead of running
    // past the card's edge; the width is the notice's as the body has it.
    QFont font = cl_oNoticeLabel->font();
    font.setPixelSize(13);
    font.setBold(true);
    const QMargins margins = cl_oNoticeFrame->layout()->contentsMargins();
    const int width = qMax(80, cl_fBodySize().width() - margins.left() - margins.right() -
                                   2 * cl_oNoticeLabel->margin() - 2 * cl_oNoticeLabel->frameWidth());
    const QString lines = _cl_breakAnywhere::cl_fMarkup(firstLine + QStringLiteral("<br/>") + secondLine,
                                                        QFontMetrics(font), width) +
                          QStringLiteral("</span></p></body></html>");
    if (kind == 0) {
        cl_oNoticeFrame->setStyleSheet(QLatin1String(successSheet));
        cl_oNoticeLabel->setText(QLatin1String(successText) + lines);
    } else if (kind == 1) {
        cl_oNoticeFrame->setStyleSheet(QLatin1String(failureSheet));
        cl_oNoticeLabel->setText(QLatin1String(failureText) + lines);
    } else {
        cl_oNoticeLabel->setText(QString());
    }
}

void _cl_pager::cl_fShowWait(const QString &text)
{
    cl_oWaitLine->setText(text);
    cl_oWaitLine->show();
}

void _cl_pager::cl_fEndWait()
{
    cl_oWaitLine->hide();
    cl_oWaitLine->clear();
}

QString _cl_pager::cl_fTitle() const
{
    return cl_vTitle;
}

QWidget *_cl_pager::cl_fCurrentPage() const
{
    return cl_vHistory.isEmpty() ? nullptr : cl_oPages.value(cl_vHistory.last());
}

QStringList _cl_pager::cl_fPagesBackTakes() const
{
    if (cl_vBackSteps == -1)
        return cl_vHistory.mid(1);
    if (cl_vHistory.size() <= 1)
        return QStringList();
    // The root entry always stays.
    const int steps = qBound(1, cl_vBackSteps, cl_vHistory.size() - 1);
    QStringList history = cl_vHistory;
    QStringList leaving;
    for (int i = 0; i < steps; ++i)
        leaving.append(history.takeLast());
    // An operation's progress page under them has ended with them: going
    // back shows the page the operation was started from.
    while (history.size() > 1 && cl_vProgressPages.contains(history.last()))
        leaving.append(history.takeLast());
    return leaving;
}

void _cl_pager::cl_fBackPressed()
{
    if (cl_fBusy())
        return;
    // The user may keep the pages "Geri" would take away (what is typed on
    // them would go with them); the question runs an event loop of its own.
    const QPointer<_cl_pager> alive(this);
    const bool mayLeave = !cl_vMayLeave || cl_vMayLeave(cl_fPagesBackTakes());
    if (!alive || !mayLeave)
        return;
    cl_fBBackButonClicked();
}

void _cl_pager::cl_fBBackButonClicked()
{
    if (!cl_fBusy()) {
        if (cl_vBackSteps == -1) {
            cl_vHistory.clear();
            cl_oBackButton->setEnabled(false);
            cl_fShowPage(cl_vRootPage);
        } else if (cl_vHistory.size() > 1) {
            const int steps = qBound(1, cl_vBackSteps, cl_vHistory.size() - 1);
            const QStringList leaving = cl_fPagesBackTakes();
            cl_vHistory.erase(cl_vHistory.end() - leaving.size(), cl_vHistory.end());
            // The page on view slides out, the others leave unseen below it:
            // put away past the right edge, as a page that slid out is.
            const int away = cl_fBodySize().width();
            for (int i = 0; i < leaving.size(); ++i) {
                QWidget *page = cl_oPages.value(leaving.at(i));
                if (page && i != steps - 1) {
                    page->lower();
                    page->move(away, 0);
                    page->hide();
                }
            }
            cl_fCoverPagesBelow();
            if (QWidget *page = cl_oPages.value(leaving.at(steps - 1)))
                cl_fSlideOut(page);
            cl_fUpdateTitle();
        }
        cl_vBackSteps = 1;
    }
    cl_oBackButton->setEnabled(cl_vHistory.size() >= 2);
}

bool _cl_pager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cl_oBody && event->type() == QEvent::Resize)
        cl_fFitPages();
    if (watched == cl_oTitle && event->type() == QEvent::Resize)
        cl_fShowTitle();
    return QWidget::eventFilter(watched, event);
}

void _cl_pager::cl_fFitPages()
{
    // The pages lie in the body by hand, not in a layout: each takes the
    // body's new size, the one shown stays in place and those slid out stay
    // just past the right edge. A page in mid-slide keeps its course.
    const QSize body = cl_oBody->size();
    const QObject *sliding = cl_oAnimation ? cl_oAnimation->targetObject() : nullptr;
    for (QWidget *page : qAsConst(cl_oPages)) {
        if (page == sliding) {
            page->resize(body);
            continue;
        }
        const int x = page->x() > 0 ? body.width() : page->x();
        page->setGeometry(x, 0, body.width(), body.height());
    }
}

QSize _cl_pager::cl_fBodySize()
{
    // A card not yet shown has not laid its pager out.
    if (layout())
        layout()->activate();
    return cl_oBody->size();
}

void _cl_pager::cl_fSlideIn(QWidget *page)
{
    if (cl_fBusy())
        return;
    const QSize body = cl_fBodySize();
    page->setGeometry(body.width(), 0, body.width(), body.height());
    page->show();
    page->raise();
    cl_oAnimation = new QPropertyAnimation(page, "pos", this);
    cl_oAnimation->setDuration(LinkSettings::cl_fMs(slideMs));
    cl_oAnimation->setStartValue(page->pos());
    cl_oAnimation->setEndValue(QPoint(0, page->pos().y()));
    cl_oAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // What the page's arrival starts (an upload, a package download) may wait
    // for the controller in an event loop of its own. Qt moves no animation
    // of the program on while the one that finished is still telling so: the
    // arrival is taken after the animation's step has returned, so that the
    // windows, banners and questions meanwhile keep sliding.
    connect(cl_oAnimation, &QPropertyAnimation::finished, this, &_cl_pager::cl_fpenceresolageldi,
            Qt::QueuedConnection);
    cl_oAnimation->start();
}

void _cl_pager::cl_fSlideOut(QWidget *page)
{
    if (cl_fBusy())
        return;
    const QSize body = cl_fBodySize();
    cl_oAnimation = new QPropertyAnimation(page, "pos", this);
    cl_oAnimation->setDuration(LinkSettings::cl_fMs(slideMs));
    cl_oAnimation->setStartValue(page->pos());
    cl_oAnimation->setEndValue(QPoint(body.width(), page->pos().y()));
    cl_oAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oAnimation, &QPropertyAnimation::finished, this, &_cl_pager::cl_fpenceresagageldi,
            Qt::QueuedConnection);
    cl_oAnimation->start();
}

void _cl_pager::cl_fpenceresolageldi()
{
    if (cl_oAnimation)
        cl_oAnimation->deleteLater();
    cl_oAnimation = nullptr;
    // What the page's opening starts may run a while, and may take the card
    // with it.
    const QPointer<_cl_pager> alive(this);
    emit cl_fpencereacildi();
    if (alive && !cl_fBusy())
        emit cl_sIdle();
}

void _cl_pager::cl_fpenceresagageldi()
{
    // A page that slid out is no longer shown; sliding in shows it again.
    if (cl_oAnimation) {
        if (auto *page = qobject_cast<QWidget *>(cl_oAnimation->targetObject()))
            page->hide();
        cl_oAnimation->deleteLater();
    }
    cl_oAnimation = nullptr;
    emit cl_sIdle();
}

void _cl_pager::cl_fUpdateTitle()
{
    // The header names the page the user is on in words; the way there is
    // one look at the tooltip away.
    QStringList titles;
    for (const QString &name : qAsConst(cl_vHistory))
        titles.append(cl_vTitles.value(name, name));
    cl_vTitle = titles.isEmpty() ? QString() : titles.last();
    cl_vTrail = titles.join(QStringLiteral(" › "));
    cl_fShowTitle();
    cl_oBackButton->setEnabled(cl_vHistory.size() > 1);
}

void _cl_pager::cl_fShowTitle()
{
    const QString shown = cl_oTitle->fontMetrics().elidedText(cl_vTitle, Qt::ElideRight, cl_oTitle->width());
    cl_oTitle->setText(shown);
    cl_oTitle->setToolTip(cl_vTrail);
}

} // namespace lumera
