#include "core/refusalnote.h"

#include "core/breakanywhere.h"
#include "core/layoutmarks.h"
#include "core/numbertext.h"
#include "core/shownastext.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace lumera {

namespace {

const char *const kNoteName = "lumeraRefusalNote";
// The reason the note says, as it was given.
const char *const kNoteReason = "lumeraRefusalNoteReason";
// Counts the notes asked of a window and their hidings: a note asked for
// before the window's note was hidden, or before another was asked, is
// not shown when its turn comes.
const char *const kNoteTurn = "lumeraRefusalNoteTurn";

int nextTurn(QWidget *host)
{
    const int turn = host->property(kNoteTurn).toInt() + 1;
    host->setProperty(kNoteTurn, turn);
    return turn;
}

// The widget the note is laid over, and the anchor's area in it. A field on
// a page's scene (in a proxy widget, whose window is never shown itself) is
// placed over the view that shows the scene.
QWidget *hostOf(QWidget *anchor, QRect *area)
{
    QWidget *top = anchor->window();
    if (const QGraphicsProxyWidget *proxy = top->graphicsProxyWidget()) {
        const QGraphicsScene *scene = proxy->scene();
        if (scene && !scene->views().isEmpty()) {
            QGraphicsView *view = scene->views().constFirst();
            const QRectF onScene =
                proxy->mapRectToScene(QRectF(area->translated(anchor->mapTo(top, QPoint()))));
            const QRect inView = view->mapFromScene(onScene).boundingRect();
            *area = inView.translated(view->viewport()->mapTo(view->window(), QPoint()));
            return view->window();
        }
    }
    *area = area->translated(anchor->mapTo(top, QPoint()));
    return top;
}

QLabel *noteOf(const QWidget *host)
{
    return host ? host->findChild<QLabel *>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly) : nullptr;
}

// What the note speaks of: the field, or for a cell's editor (which closes
// as its entry ends, the note still to be read) the table it edits.
QWidget *placeOf(QWidget *anchor)
{
    QWidget *viewport = anchor->parentWidget();
    auto *view = viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport ? view : anchor;
}

// The note goes with the place it speaks of: hidden with its page (a side
// window that slid back, another tab, another page of a form) or gone, it
// would float over whatever the window shows there next.
class NoteWatch : public QObject
{
public:
    explicit NoteWatch(QLabel *note) : QObject(note), cl_oNote(note)
    {
        setObjectName(QStringLiteral("lumeraRefusalNoteWatch"));
    }

    void cl_fWatch(QWidget *place)
    {
        if (cl_oPlace)
            cl_oPlace->removeEventFilter(this);
        disconnect(cl_vGone);
        cl_oPlace = place;
        if (!place)
            return;
        place->installEventFilter(this);
        cl_vGone = connect(place, &QObject::destroyed, cl_oNote, &QWidget::hide);
    }

    QWidget *cl_fPlace() const { return cl_oPlace; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == cl_oPlace && event->type() == QEvent::Hide) {
            cl_oNote->hide();
            cl_fWatch(nullptr);
        }
        return false;
    }

private:
    QLabel *cl_oNote;
    QPointer<QWidget> cl_oPlace;
    QMetaObject::Connection cl_vGone;
};

void showNote(QWidget *host, const QRect &place, const QString &reason, QWidget *watched)
{
    QLabel *note = noteOf(host);
    if (!note) {
        note = new QLabel(host);
        note->setObjectName(QLatin1String(kNoteName));
        // The reason quotes what was typed or read: shown as it stands.
        cl_fShowAsText(note);
        // Laid over the window below the field, on purpose.
        cl_fMarkOverlay(note);
        note->setWordWrap(true);
        note->setMargin(4);
        // The margin is the room around the text; the frame adds no indent.
        note->setIndent(0);
        note->setAutoFillBackground(true);
        // The system's tool tip colours, which every theme keeps readable.
        QPalette colours = note->palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
        colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
        note->setPalette(colours);
        note->setFrameShape(QFrame::Box);
        // Only read: a click on it reaches the control it lies over (the
        // button the user presses next, below the field).
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *timer = new QTimer(note);
        timer->setObjectName(QStringLiteral("lumeraRefusalNoteTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
        new NoteWatch(note);
    }
    if (auto *watch = note->findChild<NoteWatch *>(QStringLiteral("lumeraRefusalNoteWatch"),
                                                   Qt::FindDirectChildrenOnly))
        watch->cl_fWatch(watched);
    const int width = qMin(qMax(200, place.width()), qMax(120, host->width() - 8));
    // A word wider than the note (what was typed, a path) breaks where the
    // note ends instead of being cut there; the reason as given is kept.
    note->setProperty(kNoteReason, reason);
    note->ensurePolished();
    note->setText(_cl_breakAnywhere::cl_fPlain(
        reason, note->fontMetrics(), width - 2 * note->margin() - 2 * note->frameWidth() - note->indent()));
    note->setFixedWidth(width);
    // As high as its wrapped lines at that width, in the font it shows them in.
    note->ensurePolished();
    note->resize(width, note->heightForWidth(width));
    // Below the place; above it where the window ends first, or the band a
    // banner of the window takes: a banner that comes would hide it.
    const int end = qMin(host->height(), cl_fBannerBandTop(host));
    int y = place.bottom() + 2;
    if (y + note->height() > end)
        y = qMax(0, place.top() - note->height() - 2);
    const int x = qBound(0, place.left(), qMax(0, host->width() - note->width()));
    note->move(x, y);
    note->raise();
    note->show();
    if (auto *timer = note->findChild<QTimer *>(QStringLiteral("lumeraRefusalNoteTimer")))
        timer->start(_cl_refusalNote::cl_cShownMs);
}

} // namespace

void _cl_refusalNote::cl_fShow(QWidget *anchor, const QString &reason, const QRect &area)
{
    // A field on a page another page covers has no place in sight.
    if (!anchor || reason.isEmpty() || cl_fIsCovered(anchor))
        return;
    QRect place = area.isValid() ? area : anchor->rect();
    // A field of a question the user answers in place (the operand pop-up)
    // is told below the whole question, not over its other fields.
    for (const QWidget *up = anchor->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (up->property(cl_cQuestionProperty).toBool()) {
            place = QRect(place.left(), anchor->mapFrom(up, QPoint(0, 0)).y(), place.width(), up->height());
            break;
        }
    }
    QPointer<QWidget> host = hostOf(anchor, &place);
    const int turn = nextTurn(host);
    // The place the note speaks of, followed while it is in sight: a note
    // asked for a place out of sight has nothing to be read beside.
    QPointer<QWidget> watched = anchor->isVisible() ? placeOf(anchor) : nullptr;
    const bool watching = watched;
    // Shown once the entry that was refused has ended: a widget appearing in
    // the window while a cell editor commits would keep the view from
    // closing that editor. The anchor (a cell editor) may be gone by then.
    QTimer::singleShot(0, host.data(), [host, place, reason, turn, watched, watching] {
        if (!host || host->property(kNoteTurn).toInt() != turn)
            return;
        if (watching && (!watched || !watched->isVisible() || cl_fIsCovered(watched)))
            return;
        showNote(host, place, reason, watched);
    });
}

void _cl_refusalNote::cl_fHide(QWidget *anchor)
{
    if (!anchor)
        return;
    QRect place = anchor->rect();
    QWidget *host = hostOf(anchor, &place);
    nextTurn(host);
    if (QLabel *note = noteOf(host))
        note->hide();
}

void _cl_refusalNote::cl_fCover(QWidget *page, bool covered)
{
    if (!page || page->property(cl_cCoveredProperty).toBool() == covered)
        return;
    cl_fMarkCovered(page, covered);
    if (!covered)
        return;
    QRect place = page->rect();
    QLabel *note = noteOf(hostOf(page, &place));
    const auto *watch = note ? note->findChild<NoteWatch *>(QStringLiteral("lumeraRefusalNoteWatch"),
                                                            Qt::FindDirectChildrenOnly)
                             : nullptr;
    const QWidget *spoken = watch ? watch->cl_fPlace() : nullptr;
    if (spoken && (spoken == page || page->isAncestorOf(spoken)))
        note->hide();
}

void _cl_refusalNote::cl_fTellAsTyped(QWidget *field, const QString &text, const QString &reason,
                                      bool leaving)
{
    if (!field)
        return;
    static const char *const told = "lumeraToldReason";
    const QString before = field->property(told).toString();
    const QString said = leaving || !_cl_numberText::cl_fIsUnfinished(text) ? reason : QString();
    if (said.isEmpty()) {
        if (!before.isEmpty())
            cl_fHide(field);
    } else if (leaving || said != before) {
        cl_fShow(field, said);
    }
    field->setProperty(told, said);
}

QString _cl_refusalNote::cl_fShown(const QWidget *anyInWindow)
{
    if (!anyInWindow)
        return QString();
    QRect place = anyInWindow->rect();
    const QLabel *note = noteOf(hostOf(const_cast<QWidget *>(anyInWindow), &place));
    return note && note->isVisible() ? note->property(kNoteReason).toString() : QString();
}

bool _cl_refusalNote::cl_fIsNote(const QObject *object)
{
    return object && object->isWidgetType() && object->objectName() == QLatin1String(kNoteName);
}

} // namespace lumera
