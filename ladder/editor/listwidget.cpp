/*
 * Collects typed digits into a command number and turns the other handled keys into signals. Each
 * digit below the limit restarts a timed wait; the wait's end, the last allowed digit or Return
 * leads to cl_fTusbasildi, which reports and clears the digits. A pending wait cannot be withdrawn
 * from the clock, so its callback checks whether it is still the current one.
 */
#include "ladder/editor/listwidget.h"

#include "ladder/editor/editorclock.h"

#include <QKeyEvent>

namespace lumera {

namespace {

_cl_editorClock *realClock()
{
    static _cl_editorClock clock;
    return &clock;
}

bool isDigitKey(const QKeyEvent *event)
{
    // The keypad flag is ignored so keypad digits count too, while digits with Shift or Ctrl do
    // not.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 && modifiers == Qt::NoModifier;
}

} // namespace

_cl_listwidget::_cl_listwidget(QWidget *parent) : QListWidget(parent), cl_vClock(realClock())
{
    setFocusPolicy(Qt::StrongFocus);
    setSortingEnabled(false);
}

void _cl_listwidget::cl_fSetClock(_cl_editorClock *clock)
{
    cl_vClock = clock ? clock : realClock();
}

void _cl_listwidget::cl_fStartDigitTimer()
{
    // Typing 1 and then 2 leaves two callbacks pending: the first carries run 1, finds the counter
    // at 2 and returns, and the second reports 12.
    const quint64 run = ++cl_vTimerRun;
    cl_vTimerRunning = true;
    cl_vClock->cl_fAfter(cl_cDigitMs, this, [this, run] {
        if (run != cl_vTimerRun || !cl_vTimerRunning)
            return; // restarted or stopped since
        cl_vTimerRunning = false;
        cl_fTusbasildi();
    });
}

void _cl_listwidget::cl_fTusbasildi()
{
    bool ok = false;
    const int number = cl_vDigits.toInt(&ok, 10);
    // Cleared before the signal, so a receiver already finds the list ready for a new number.
    cl_vDigits.clear();
    if (ok)
        emit cl_fSecimNumerikOK(number);
}

bool _cl_listwidget::event(QEvent *event)
{
    // Digits are command numbers here, not the window's digit shortcuts
    // (the favourite commands).
    if (event->type() == QEvent::ShortcutOverride && isDigitKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QListWidget::event(event);
}

void _cl_listwidget::keyPressEvent(QKeyEvent *event)
{
    if (isDigitKey(event)) {
        cl_vDigits += QChar(QLatin1Char(char('0' + (event->key() - Qt::Key_0))));
        if (cl_vDigits.size() >= cl_cMaxDigits) {
            cl_fStopDigitTimer();
            cl_fTusbasildi();
        } else {
            cl_fStartDigitTimer();
        }
        QListWidget::keyPressEvent(event); // the list's own type-ahead
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        emit cl_fSecimEsc();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (cl_vDigits.isEmpty()) {
            emit cl_fSecimOK();
        } else {
            cl_fStopDigitTimer();
            cl_fTusbasildi();
        }
        return;
    case Qt::Key_Left:
        emit cl_fSolSecildi();
        return;
    case Qt::Key_Right:
        emit cl_fSagSecildi();
        return;
    default:
        QListWidget::keyPressEvent(event);
        return;
    }
}

void _cl_listwidget::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    emit cl_fComboFocusOut();
}

} // namespace lumera
