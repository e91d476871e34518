#pragma once

#include <QListWidget>
#include <QString>

namespace lumera {

class _cl_editorClock;

// One page of the paged command keyboard: a list that is worked from the
// keyboard. Left and Right go back and into the current item, Return opens
// it, Escape leaves. Digits typed into it make up a command number: it is
// reported one second after the last digit, at once at the third digit, or
// on Return. The second comes from the editor's clock, so tests time it by
// hand.
class _cl_listwidget : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cDigitMs = 1000;
    static constexpr int cl_cMaxDigits = 3;

    explicit _cl_listwidget(QWidget *parent = nullptr);

    // The clock that times the digits (not owned); null for the real one.
    void cl_fSetClock(_cl_editorClock *clock);
    bool cl_fDigitTimerRunning() const { return cl_vTimerRunning; }

    QString cl_vDigits; // the digits typed and not yet reported

signals:
    void cl_fComboFocusOut();
    void cl_fSagSecildi();
    void cl_fSolSecildi();
    void cl_fSecimOK();
    void cl_fSecimEsc();
    void cl_fSecimNumerikOK(int number);

public slots:
    // Reports the typed digits, when they make a number, and forgets them.
    void cl_fTusbasildi();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void cl_fStartDigitTimer();
    void cl_fStopDigitTimer() { cl_vTimerRunning = false; }

    _cl_editorClock *cl_vClock;
    bool cl_vTimerRunning = false;
    quint64 cl_vTimerRun = 0; // tells a restarted timer's earlier ends apart
};

} // namespace lumera
