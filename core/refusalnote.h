#pragma once

#include <QRect>
#include <QString>

class QObject;
class QWidget;

namespace lumera {

// The reason an entry was refused, said beside the place it was typed: a
// small note in the colours of a tool tip, laid over the window below the
// field or cell, that stays while the user reads it (a tool tip would go at
// the key release or focus change that ends the entry). One note per window;
// the next one takes its place, and it goes by itself after a while.
class _cl_refusalNote
{
public:
    // Below the widget (a field, or the view's viewport with the cell's
    // rectangle in it); below the question a field belongs to, clear of its
    // other fields; above it where the window ends first or a banner of the
    // window would come over it.
    static void cl_fShow(QWidget *anchor, const QString &reason, const QRect &area = QRect());
    // Hides the window's note, and one asked for that has not shown yet.
    static void cl_fHide(QWidget *anchor);
    // A page another page lies over whole (`covered`) or in sight again: the
    // note of a field in it goes as the page is covered, and none is shown
    // for such a field until it is in sight again.
    static void cl_fCover(QWidget *page, bool covered);
    // Says why a field's text is refused as the user types it: the reason
    // (empty when the text is taken) goes under the field at once, unless the
    // text is only the unfinished start of a number ("-", "1e", "0x") and the
    // user is still typing; on leaving or confirming (leaving) it is said
    // whatever the text. A reason said before and no longer true goes.
    static void cl_fTellAsTyped(QWidget *field, const QString &text, const QString &reason, bool leaving);
    // The text of the note the window of the widget shows; empty when none.
    static QString cl_fShown(const QWidget *anyInWindow);
    // Whether the object is a window's note (a direct child of the window).
    static bool cl_fIsNote(const QObject *object);

    static constexpr int cl_cShownMs = 8000;
};

} // namespace lumera
