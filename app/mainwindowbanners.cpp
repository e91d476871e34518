// The main window's two banners: the warnings banner that slides up from the
// bottom edge and goes by itself (a failure of the start stays until it is
// clicked away), and the full-window question banner with up to four buttons.
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "core/bannerkind.h"
#include "core/logcategories.h"
#include "core/refusalnote.h"
#include "core/shownastext.h"
#include "ladder/editor/editor.h"
#include "link/views/plcinfo.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace lumera {

namespace {

// Greens light enough for the black text across the whole gradient.
const QString kGreen = QStringLiteral("background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, "
                                      "x2:0.324, y2:0.341, stop:0 rgba(40, 150, "
                                      "45, 255), stop:1 rgba(70, 190, 75, 255));");
const QString kRed = QStringLiteral("background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, "
                                    "x2:0.324, y2:0.341, stop:0 rgba(65, 11, "
                                    "14, 255), stop:1 rgba(156, 14, 19, 255));");
// Amber, for a warning: light enough for the black text across the gradient.
const QString kAmber = QStringLiteral("background-color: qlineargradient(spread:pad, x1:1, y1:0.999955, "
                                      "x2:0.324, y2:0.341, stop:0 rgba(225, 150, "
                                      "20, 255), stop:1 rgba(250, 195, 60, 255));");
const QString kLabelStyle = QStringLiteral("background-color: none;");
// The line that says how a banner that stays goes: plain, smaller than the
// message, in the message's colour.
const QString kHintBlack = QStringLiteral("background-color: none; color: #000000; font-size: 13px;");
const QString kHintWhite = QStringLiteral("background-color: none; color: #ffffff; font-size: 13px;");

// A failure or a warning: the user has to see it.
bool isFailure(int kind)
{
    return kind == cl_cBannerError || kind == cl_cBannerWarning;
}

// Messages waiting for the banner at most; beyond them the oldest success
// gives way first.
constexpr int kMostWaitingMessages = 8;
// The banner's height for a message of a line or two.
constexpr int kBannerHeight = 90;

// The message as rich text. The message is plain text, whose lines are
// broken where it holds a line break: file and operand names, and what a
// controller said, may hold '<', '&' or a "<br>" of their own, shown as they
// stand.
QString markup(const QString &message, bool white)
{
    return QStringLiteral(
               "<html><head/><body><p align='center'><span style=' font-size:16px; font-weight:600; "
               "font-style:italic;") +
           (white ? QStringLiteral("color:#ffffff;") : QStringLiteral("color:#000000;")) +
           QStringLiteral("'>") + cl_fAsMarkup(message) + QStringLiteral("</span></p></body></html>");
}

} // namespace

int MainWindow::cl_fBannerWidth(int windowWidth)
{
    return qMax(371, qMin(windowWidth - 40, int(0.6 * windowWidth)));
}

QPushButton *MainWindow::cl_fQuestionButton(int n) const
{
    switch (n) {
    case 1:
        return buton_1;
    case 2:
        return buton_2;
    case 3:
        return buton_3;
    case 4:
        return buton_4;
    default:
        return nullptr;
    }
}

QString MainWindow::cl_fHiddenText(int kind) const
{
    if (kind == 99)
        return lineEdit->text();
    if (kind == 100)
        return lineEdit_2->text();
    return QString();
}

void MainWindow::cl_fUyar(const QString &Mesaj, int kind)
{
    switch (kind) {
    case 99:
        lineEdit->setText(Mesaj);
        return;
    case 100:
        lineEdit_2->setText(Mesaj);
        return;
    default:
        cl_fBannerMessage({Mesaj, kind, nullptr, false});
    }
}

void MainWindow::cl_fStartUyar(const QString &text, int kind)
{
    // Its own source: a later message of the window's puts it back in the
    // queue rather than away.
    cl_fBannerMessage({text, kind, &cl_vStartRefusals, false, true});
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the banner sends it away: the way out of a message that
    // stays until it has been read.
    if (watched == frame_uyar && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && cl_vBannerInView) {
        cl_oBannerTimer->stop();
        cl_fUyarKapat();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::cl_fProjectUyar(const _cl_LadderProjeTabItem *item, const QString &text, int kind)
{
    const bool hidden = kind == 99 || kind == 100;
    // A failure or warning of a project is often the end of a wait (a
    // transfer, a link, a build): the banner goes after a while, so the
    // project's log keeps it whole, to be read again.
    if (isFailure(kind) && item && item->cl_fEditor())
        if (_cl_plcinfo *panel = item->cl_fEditor()->cl_fStatusPanel())
            panel->cl_fLogOutcome(text);
    if (hidden || !item || anatabFrame->currentWidget() == item || !item->cl_fEditor()) {
        if (hidden)
            cl_fUyar(text, kind);
        else
            cl_fBannerMessage({text, kind, item, false});
        return;
    }
    cl_fBannerMessage({tr("\"%1\" projesi: %2").arg(item->cl_fEditor()->cl_oProjeKunyesi.cl_vProjeAdi, text),
                       kind, item, true});
}

bool MainWindow::cl_fBannerKeepsItsMessage(const BannerMessage &incoming) const
{
    // Work going on behind never covers what the project in front, or the
    // window itself, has told the user, nor a failure of its own that has
    // not had its time.
    return cl_vBannerInView && incoming.fromBehind &&
           (!cl_vBannerShown.fromBehind || isFailure(cl_vBannerShown.kind));
}

void MainWindow::cl_fBannerMessage(const BannerMessage &message)
{
    const auto same = [&message](const BannerMessage &other) {
        return other.kind == message.kind && other.text == message.text;
    };
    if (cl_vBannerInView && same(cl_vBannerShown))
        return;
    if (!cl_fBannerKeepsItsMessage(message)) {
        // What the user does now is told at once. A failure or warning of
        // another source in view, which has not had its time, comes back
        // after it; one of the same source is what it has moved on from.
        if (cl_vBannerInView && isFailure(cl_vBannerShown.kind) && cl_vBannerShown.source != message.source) {
            const BannerMessage covered = cl_vBannerShown;
            const auto sameAsCovered = [&covered](const BannerMessage &other) {
                return other.kind == covered.kind && other.text == covered.text;
            };
            if (std::none_of(cl_vBannerWaiting.cbegin(), cl_vBannerWaiting.cend(), sameAsCovered))
                cl_vBannerWaiting.prepend(covered);
        }
        cl_fBannerShow(message);
        return;
    }
    if (std::any_of(cl_vBannerWaiting.cbegin(), cl_vBannerWaiting.cend(), same))
        return;
    // Of one source's successes only its latest is still news.
    if (!isFailure(message.kind)) {
        cl_vBannerWaiting.erase(std::remove_if(cl_vBannerWaiting.begin(), cl_vBannerWaiting.end(),
                                               [&message](const BannerMessage &other) {
                                                   return !isFailure(other.kind) &&
                                                          other.source == message.source;
                                               }),
                                cl_vBannerWaiting.end());
    }
    cl_vBannerWaiting.append(message);
    // A flood does not keep the banner up for ever: the oldest success
    // gives way first, then the oldest message.
    while (cl_vBannerWaiting.size() > kMostWaitingMessages) {
        const auto success = std::find_if(cl_vBannerWaiting.begin(), cl_vBannerWaiting.end(),
                                          [](const BannerMessage &other) { return !isFailure(other.kind); });
        cl_vBannerWaiting.erase(success != cl_vBannerWaiting.end() ? success : cl_vBannerWaiting.begin());
    }
}

void MainWindow::cl_fBannerShow(const BannerMessage &message)
{
    switch (message.kind) {
    case cl_cBannerSuccess:
        frame_uyar->setStyleSheet(kGreen);
        label_uyar->setStyleSheet(kLabelStyle);
        label_uyar->setText(markup(message.text, false));
        break;
    case cl_cBannerWarning:
        frame_uyar->setStyleSheet(kAmber);
        label_uyar->setStyleSheet(kLabelStyle);
        label_uyar->setText(markup(message.text, false));
        break;
    case cl_cBannerError:
        frame_uyar->setStyleSheet(kRed);
        label_uyar->setStyleSheet(kLabelStyle);
        label_uyar->setText(markup(message.text, true));
        break;
    default:
        // A plain notice: the text in the banner's present colours.
        label_uyar->setText(markup(message.text, false));
        break;
    }
    // One that stays says how it goes, on its face and in its tooltip.
    const QString howItGoes = message.staysUntilClicked ? tr("Kapatmak için tıklayın.") : QString();
    frame_uyar->setToolTip(howItGoes);
    label_uyarKapat->setStyleSheet(message.kind == cl_cBannerError ? kHintWhite : kHintBlack);
    label_uyarKapat->setText(howItGoes);
    label_uyarKapat->setVisible(message.staysUntilClicked);
    cl_vBannerShown = message;
    cl_vBannerInView = true;
    cl_fUyarAc();
}

int MainWindow::cl_fBannerHeight(int width) const
{
    // As high as its text at the width it has: never less than its usual
    // height, never more than half the window, so that no line of a long
    // message (a step that failed, its reason, what the controller holds)
    // falls below the window's edge.
    return qBound(kBannerHeight, frame_uyar->heightForWidth(width), qMax(kBannerHeight, height() / 2));
}

void MainWindow::cl_fUyarAc()
{
    if (cl_oBannerAnimation && !cl_vBannerSlidingOut) {
        // The label already shows the new text; the banner takes its height
        // and still comes to rest on the window's bottom edge.
        const QRect rest = cl_fBannerRest();
        frame_uyar->setGeometry(rest.x(), frame_uyar->y(), rest.width(), rest.height());
        cl_oBannerAnimation->setEndValue(rest.topLeft());
        cl_fPalettesClearOf(frame_uyar, rest);
        return;
    }
    if (cl_oBannerAnimation) {
        // A message that comes while the banner goes brings it back: the
        // banner never leaves with a text nobody has read.
        QPropertyAnimation *leaving = cl_oBannerAnimation;
        cl_oBannerAnimation = nullptr;
        leaving->stop();
        leaving->deleteLater();
        cl_vBannerSlidingOut = false;
    }
    cl_oBannerTimer->stop();
    frame_uyar->setVisible(true);
    const QRect rest = cl_fBannerRest();
    frame_uyar->setGeometry(rest.x(), height(), rest.width(), rest.height());
    frame_uyar->raise();
    cl_fPalettesClearOf(frame_uyar, rest);
    qCDebug(cl_vAppLog).noquote() << label_uyar->text();
    cl_oBannerAnimation = new QPropertyAnimation(frame_uyar, "pos", this);
    cl_oBannerAnimation->setStartValue(frame_uyar->pos());
    cl_oBannerAnimation->setEndValue(rest.topLeft());
    cl_oBannerAnimation->setDuration(400 + label_uyar->text().size());
    cl_oBannerAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oBannerAnimation, &QPropertyAnimation::finished, this, &MainWindow::cl_slotuyarcildi);
    cl_oBannerAnimation->start();
}

QRect MainWindow::cl_fBannerRest() const
{
    int w = cl_fBannerWidth(width());
    QRect rest((width() - w) / 2, height() - cl_fBannerHeight(w), w, cl_fBannerHeight(w));
    // The run question and the link frame rest in the editor's bottom-right
    // corner, under the banner's right part on a small window, and the
    // favourites palette may stand there too: the banner rests beside them
    // on the window's bottom edge (narrower where it must), so that their
    // buttons stay in sight and can be clicked while it is read, and the
    // palette stays where the user has it.
    const auto *item = qobject_cast<_cl_LadderProjeTabItem *>(anatabFrame->currentWidget());
    _cl_editor *editor = item ? item->cl_fEditor() : nullptr;
    if (!editor)
        return rest;
    const QWidget *inside = frame_uyar->parentWidget() ? frame_uyar->parentWidget() : this;
    QList<QRect> standing;
    for (const QRect &onScreen : {editor->cl_fCornerFramesOnScreen(), editor->cl_fPalettePlace()}) {
        if (!onScreen.isEmpty())
            standing << QRect(inside->mapFromGlobal(onScreen.topLeft()), onScreen.size());
    }
    constexpr int margin = 8;
    constexpr int leastWidth = 200; // a line of text
    // The stretches of the bottom edge that nothing standing there takes,
    // for a banner of the given height; the widest, or the one that holds
    // the usual place whole.
    const auto placeOfHeight = [&](int h) {
        QList<QPair<int, int>> free{{margin, width() - margin}};
        for (const QRect &taken : qAsConst(standing)) {
            if (taken.bottom() < height() - h || taken.top() >= height())
                continue;
            QList<QPair<int, int>> left;
            for (const auto &stretch : qAsConst(free)) {
                if (taken.right() + margin < stretch.first || taken.left() - margin > stretch.second) {
                    left << stretch;
                    continue;
                }
                if (taken.left() - margin - stretch.first >= leastWidth)
                    left << qMakePair(stretch.first, taken.left() - margin);
                if (stretch.second - (taken.right() + margin) >= leastWidth)
                    left << qMakePair(taken.right() + margin, stretch.second);
            }
            free = left;
        }
        QRect best;
        for (const auto &stretch : qAsConst(free)) {
            const int room = stretch.second - stretch.first;
            if (room < leastWidth)
                continue;
            if (rest.left() >= stretch.first && rest.right() <= stretch.second)
                return QRect(rest.left(), height() - h, w, h);
            const int wide = qMin(w, room);
            if (wide > best.width())
                best = QRect(stretch.first + (room - wide) / 2, height() - h, wide, h);
        }
        return best;
    };
    QRect place = placeOfHeight(rest.height());
    // Narrower, it may be taller: it must still find its room at that height.
    for (int tries = 0; tries < 3 && place.isValid() && cl_fBannerHeight(place.width()) != place.height();
         ++tries)
        place = placeOfHeight(cl_fBannerHeight(place.width()));
    return place.isValid() && cl_fBannerHeight(place.width()) == place.height() ? place : rest;
}

void MainWindow::cl_fBannerMakeRoom()
{
    if (!cl_vBannerInView || !frame_uyar->isVisible() || cl_vBannerSlidingOut)
        return;
    const QRect rest = cl_fBannerRest();
    if (cl_oBannerAnimation) {
        frame_uyar->setGeometry(rest.x(), frame_uyar->y(), rest.width(), rest.height());
        cl_oBannerAnimation->setEndValue(rest.topLeft());
    } else {
        frame_uyar->setGeometry(rest);
    }
    cl_fPalettesClearOf(frame_uyar, rest);
}

QRect MainWindow::cl_fQuestionWords(const QString &question) const
{
    // Where the question's words and buttons stand once it has slid in
    // (its veil over the window at the window's top left): the words as
    // wide as their longest line, in the middle of their row.
    frame_uyar_2->layout()->activate();
    label_mesajdialog->ensurePolished();
    QFont bold = label_mesajdialog->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int longest = 0;
    for (const QString &line : question.split(QLatin1Char('\n')))
        longest = qMax(longest, metrics.horizontalAdvance(line));
    const QRect row = label_mesajdialog->geometry();
    const int wide = qMin(row.width(), longest + 2 * metrics.averageCharWidth());
    QRect shown(row.left() + (row.width() - wide) / 2, row.top(), wide, row.height());
    for (const QPushButton *button : {buton_1, buton_2, buton_3, buton_4})
        if (button->isVisibleTo(frame_uyar_2))
            shown |= button->geometry();
    return shown;
}

void MainWindow::cl_fPalettesClearOf(QWidget *banner, const QRect &where, bool holdsTheWindow)
{
    // The palette of the project in front steps out of the banner's way
    // while the banner stands (and only where it would lie over it); the
    // palettes of the projects behind are not shown anyway.
    const QWidget *inside = banner->parentWidget() ? banner->parentWidget() : this;
    const QRect onScreen(inside->mapToGlobal(where.topLeft()), where.size());
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        _cl_editor *editor = item->cl_fEditor();
        if (!editor)
            continue;
        if (anatabFrame->currentWidget() == item)
            editor->cl_fPaletteClearOf(banner, onScreen, holdsTheWindow);
        else
            editor->cl_fShowCommandPalette(false);
    }
}

void MainWindow::cl_fSoruGoster(const QString &text, int index, int kind, const QString &b1,
                                const QString &b2, const QString &b3, const QString &b4)
{
    // A new question takes the place of one still waiting: the tab it asked
    // about stays open.
    cl_fTabQuestionAnswered(false);
    cl_fCardQuestionAnswered(false);
    // The question covers the window: a refusal's note laid over it would
    // hide the question's words, and the place it spoke of is out of sight.
    _cl_refusalNote::cl_fHide(this);
    cl_vQuestionTab = index;
    cl_vQuestionKind = kind;
    cl_oQuestionTabItem = kind == 2 || kind == 3 ? cl_oTabItems.value(index - 1, nullptr) : nullptr;
    label_mesajdialog->setStyleSheet(kLabelStyle);
    label_mesajdialog->setText(markup(text, false));
    buton_2->hide();
    buton_3->hide();
    buton_4->hide();
    buton_1->setText(b1);
    buton_1->show();
    const QString rest[] = {b2, b3, b4};
    QPushButton *restButtons[] = {buton_2, buton_3, buton_4};
    for (int i = 0; i < 3; ++i) {
        if (!rest[i].isEmpty()) {
            restButtons[i]->setText(rest[i]);
            restButtons[i]->show();
        }
    }
    // A question slides in whatever the warnings banner does: one that
    // stayed out of view would leave the user no answer to give.
    if (cl_oQuestionAnimation)
        cl_oQuestionAnimation->stop();
    frame_uyar_2->setGeometry(0, height(), width(), height());
    frame_uyar_2->show();
    frame_uyar_2->raise();
    cl_fPalettesClearOf(frame_uyar_2, cl_fQuestionWords(text), true);
    cl_fSlideQuestion(true);
}

void MainWindow::cl_fSlideQuestion(bool in)
{
    if (cl_oQuestionAnimation) {
        cl_oQuestionAnimation->stop();
        cl_oQuestionAnimation->deleteLater();
    }
    cl_oQuestionAnimation = new QPropertyAnimation(frame_uyar_2, "pos", this);
    cl_oQuestionAnimation->setStartValue(frame_uyar_2->pos());
    cl_oQuestionAnimation->setEndValue(in ? QPoint(0, 0) : QPoint(frame_uyar_2->x(), height()));
    cl_oQuestionAnimation->setDuration(in ? 400 : 500);
    cl_oQuestionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    QPropertyAnimation *slide = cl_oQuestionAnimation;
    connect(slide, &QPropertyAnimation::finished, this, [this, slide, in] {
        slide->deleteLater();
        if (cl_oQuestionAnimation == slide)
            cl_oQuestionAnimation = nullptr;
        // Out of view it is gone: what stepped out of its way comes back.
        if (!in)
            frame_uyar_2->hide();
    });
    slide->start();
}

void MainWindow::cl_slotuyarcildi()
{
    if (cl_oBannerAnimation)
        cl_oBannerAnimation->deleteLater();
    cl_oBannerAnimation = nullptr;
    if (!cl_vBannerShown.staysUntilClicked)
        cl_oBannerTimer->start(cl_vBannerTimeMs);
}

void MainWindow::uyartimerok()
{
    // The message in view has had its time: the next one waiting takes its
    // place, else the banner goes.
    if (!cl_vBannerWaiting.isEmpty() && !cl_oBannerAnimation) {
        const BannerMessage next = cl_vBannerWaiting.takeFirst();
        cl_fBannerShow(next);
        return;
    }
    cl_fUyarKapat();
}

void MainWindow::cl_fUyarKapat()
{
    if (cl_oBannerAnimation)
        return;
    cl_vBannerInView = false;
    cl_vBannerSlidingOut = true;
    cl_oBannerAnimation = new QPropertyAnimation(frame_uyar, "pos", this);
    cl_oBannerAnimation->setStartValue(frame_uyar->pos());
    cl_oBannerAnimation->setEndValue(QPoint(frame_uyar->x(), height()));
    cl_oBannerAnimation->setDuration(500);
    cl_oBannerAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oBannerAnimation, &QPropertyAnimation::finished, this, &MainWindow::cl_slotuyarkapandi);
    cl_oBannerAnimation->start();
}

void MainWindow::cl_fSoruKapat()
{
    // Never dropped: a question left in view after its answer would offer
    // the answer again, for a tab that may be gone.
    cl_fSlideQuestion(false);
}

void MainWindow::cl_slotuyarkapandi()
{
    if (cl_oBannerAnimation)
        cl_oBannerAnimation->deleteLater();
    cl_oBannerAnimation = nullptr;
    cl_vBannerSlidingOut = false;
    frame_uyar->hide();
    // Sent away by hand with messages still waiting: they come now.
    if (!cl_vBannerWaiting.isEmpty())
        cl_fBannerShow(cl_vBannerWaiting.takeFirst());
}

} // namespace lumera
