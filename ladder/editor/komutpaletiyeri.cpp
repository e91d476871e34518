// The favourites palette's place while something stands over the page view
// (a list by the cursor, the operand pop-up, a banner or question that could
// not rest clear of it, a refusal note): it keeps clear of all of them at
// once and comes back where it was when nothing is in its way there.
#include "ladder/editor/komutpaleti.h"

#include "core/refusalnote.h"

#include <QChildEvent>
#include <QEvent>

namespace lumera {

void _cl_komutpaleti::cl_fStepAsideFor(QWidget *shown, const QRect &where, bool holdsTheWindow)
{
    if (!shown)
        return;
    bool known = false;
    for (_cl_engel &engel : cl_vEngeller) {
        if (engel.cl_oWidget == shown) {
            engel.cl_vWhere = where;
            engel.cl_vHolds = holdsTheWindow;
            known = true;
        }
    }
    if (!known) {
        cl_vEngeller.append({shown, where, holdsTheWindow});
        shown->installEventFilter(this);
        connect(shown, &QObject::destroyed, this, &_cl_komutpaleti::cl_fYerAyarla, Qt::UniqueConnection);
    }
    cl_fYerAyarla();
}

void _cl_komutpaleti::cl_fNotlariIzle()
{
    const QWidget *room = cl_fSayfaGorunumu();
    QWidget *window = room ? room->window() : nullptr;
    if (!window || window == this || window == cl_oNotPenceresi)
        return;
    if (cl_oNotPenceresi)
        cl_oNotPenceresi->removeEventFilter(this);
    cl_oNotPenceresi = window;
    // A note made later is announced to its window as it is first shown.
    window->installEventFilter(this);
    for (QObject *child : window->children()) {
        if (_cl_refusalNote::cl_fIsNote(child))
            child->installEventFilter(this);
    }
}

bool _cl_komutpaleti::cl_fEngelOlayi(QObject *watched, QEvent *event)
{
    if (watched == cl_oNotPenceresi) {
        if (event->type() != QEvent::ChildPolished)
            return false;
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (_cl_refusalNote::cl_fIsNote(child))
            child->installEventFilter(this);
        return true;
    }
    const bool note = _cl_refusalNote::cl_fIsNote(watched);
    bool standing = note;
    for (const _cl_engel &engel : qAsConst(cl_vEngeller))
        standing = standing || engel.cl_oWidget == watched;
    if (!standing)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        cl_fYerAyarla();
        break;
    default:
        break;
    }
    return true;
}

QList<QRect> _cl_komutpaleti::cl_fEngelYerleri()
{
    QList<QRect> places;
    for (int i = cl_vEngeller.size() - 1; i >= 0; --i) {
        QWidget *widget = cl_vEngeller.at(i).cl_oWidget;
        // Gone: it stands in nobody's way any more.
        if (!widget) {
            cl_vEngeller.removeAt(i);
            continue;
        }
        // Hidden, it stands in nobody's way now, but stays watched: hidden
        // with its project's tab (another tab shown) a toolbar window still
        // stands out when the tab comes back, and its Show says so.
        if (!widget->isVisible())
            continue;
        // A question over the whole window stands in the way only with
        // its words and buttons.
        if (cl_vEngeller.at(i).cl_vHolds) {
            if (!cl_vEngeller.at(i).cl_vWhere.isEmpty())
                places.append(cl_vEngeller.at(i).cl_vWhere);
            continue;
        }
        QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        // Only what its parent shows of it stands in the way: a frame slid
        // out past the edge of the view is out of sight, not over the page.
        if (const QWidget *parent = widget->parentWidget())
            place &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        // A banner on its way in (or out) takes its resting place as well.
        if (!cl_vEngeller.at(i).cl_vWhere.isEmpty())
            place |= cl_vEngeller.at(i).cl_vWhere;
        if (!place.isEmpty())
            places.append(place);
    }
    if (cl_oNotPenceresi) {
        for (QObject *child : cl_oNotPenceresi->children()) {
            auto *note = static_cast<QWidget *>(child);
            if (_cl_refusalNote::cl_fIsNote(child) && note->isVisible())
                places.append(QRect(note->mapToGlobal(QPoint(0, 0)), note->size()));
        }
    }
    return places;
}

QRect _cl_komutpaleti::cl_fOwnPlace() const
{
    if (!(isVisible() || (cl_vKenarda && cl_vGizlendi)))
        return QRect();
    return QRect(cl_vKenarda ? cl_vYerindeyken : pos(), frameGeometry().size());
}

void _cl_komutpaleti::cl_fYerAyarla()
{
    cl_fNotlariIzle();
    const QList<QRect> places = cl_fEngelYerleri();
    // While a question holds the window, the palette waits with it.
    bool held = false;
    for (const _cl_engel &engel : qAsConst(cl_vEngeller))
        held = held || (engel.cl_vHolds && engel.cl_oWidget && engel.cl_oWidget->isVisible());
    if (cl_oCerceve)
        cl_oCerceve->setEnabled(!held);
    // Closed by the user or off for this page: nothing to do. Hidden for
    // what stands there, it may still be in the way of what comes.
    if (!(isVisible() || (cl_vKenarda && cl_vGizlendi)))
        return;
    const auto free = [&places](const QRect &place) {
        for (const QRect &taken : places) {
            if (place.intersects(taken))
                return false;
        }
        return true;
    };
    // Where it stands when nothing is in the way.
    const QRect home(cl_vKenarda ? cl_vYerindeyken : pos(), frameGeometry().size());
    if (free(home)) {
        if (cl_vKenarda)
            cl_fGeriGel();
        return;
    }
    // Aside already, where nothing is in its way (or where the user put it
    // since): it stays.
    const QRect now(pos(), frameGeometry().size());
    if (cl_vKenarda && !cl_vGizlendi && free(now))
        return;
    cl_vYerindeyken = home.topLeft();
    // A place of the page view that everything standing there leaves free:
    // its corners first, then the middles of its sides, then the free place
    // nearest to where it stood; moved, not hidden, so the keyboard stays
    // where it is on every desktop. A place off the first rung first: it is
    // what the user reads while a question or banner stands.
    QPoint aside;
    bool found = false;
    const QRect firstRung = cl_vFirstRung ? cl_vFirstRung() : QRect();
    const QWidget *room = cl_fSayfaGorunumu();
    for (const bool spareRung : {true, false}) {
        if (!room || found || (!spareRung && firstRung.isEmpty()))
            break;
        const auto spares = [&](const QRect &place) {
            return free(place) && !(spareRung && place.intersects(firstRung));
        };
        const QRect view(room->mapToGlobal(QPoint(0, 0)), room->size());
        constexpr int margin = 8;
        const QRect inside = view.adjusted(margin, margin, -margin - home.width(), -margin - home.height());
        if (inside.isValid()) {
            const QPoint middle = inside.center();
            for (const QPoint &corner :
                 {inside.topRight(), inside.bottomRight(), inside.topLeft(), inside.bottomLeft(),
                  QPoint(inside.right(), middle.y()), QPoint(middle.x(), inside.top()),
                  QPoint(inside.left(), middle.y()), QPoint(middle.x(), inside.bottom())}) {
                if (spares(QRect(corner, home.size()))) {
                    aside = corner;
                    found = true;
                    break;
                }
            }
            constexpr int step = 16;
            int nearest = -1;
            for (int y = inside.top(); !found && y <= inside.bottom() + step - 1; y += step) {
                for (int x = inside.left(); x <= inside.right() + step - 1; x += step) {
                    const QPoint place(qMin(x, inside.right()), qMin(y, inside.bottom()));
                    const int distance = (place - home.topLeft()).manhattanLength();
                    if ((nearest < 0 || distance < nearest) && spares(QRect(place, home.size()))) {
                        aside = place;
                        nearest = distance;
                    }
                }
            }
            found = found || nearest >= 0;
        }
    }
    cl_vKenarda = true;
    if (found) {
        move(aside);
        cl_vKenardaYeri = aside;
        if (cl_vGizlendi) {
            cl_vGizlendi = false;
            show();
        }
    } else if (!cl_vGizlendi) {
        cl_vGizlendi = true;
        hide();
    }
}

void _cl_komutpaleti::cl_fGeriGel()
{
    // Nothing is in its way where it was: back there.
    if (!cl_vKenarda)
        return;
    cl_vKenarda = false;
    // Moved by the user while aside: it stays where they put it.
    if (cl_vGizlendi || pos() == cl_vKenardaYeri)
        move(cl_vYerindeyken);
    if (cl_vGizlendi) {
        cl_vGizlendi = false;
        if (!cl_vKullaniciKapatti && !cl_vButonlar.isEmpty())
            show();
    }
}

} // namespace lumera
