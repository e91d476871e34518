#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QWidget;

namespace lumera {

// Says so at a line edit when a typed character is not taken. An input
// mask, a validator or a length limit drops such a character without a word
// (a digit typed into a field of letters, a letter past the field's last
// place), and the user would only see that the field did not change, or find
// a shorter name stored than the one typed. The reason shows in a note under
// the field (_cl_refusalNote), where the user is looking.
//
// The field itself is the judge: its state is noted as a key goes in and
// compared once the field has dealt with it, so the note says exactly what
// the field did, whatever its class, mask or caret handling. Nothing here
// moves its focus or ends the cell editor it may be.
//
// A paste (Ctrl+V, Shift+Insert, the context menu's "Yapıştır", the middle
// button) goes in as the text typed would: a field would otherwise drop it
// without a word (a validator, a spin box), keep a few of its characters and
// blank the rest of what it held or drop what its places do not hold (a
// mask), or cut it at its length, through a character of two halves. One the
// mask or validator does not take whole is refused with the reason (the
// character it does not take, or what is left once its places run out) and
// the field keeps its text, as does a form's field for a text longer than it
// takes; in a table cell's editor such a text goes in up to the last whole
// character that fits, and the note says how much was left out. A
// character typed over a selection that a mask does not take leaves the
// selection, as it would without one, instead of blanking it.
//
// A field of one line refuses a pasted line break (or another control
// character), which it would keep unseen as a blank or, in a password, as
// one more dot. A cell whose page keeps line breaks, or refuses them with its
// own reason when the entry is confirmed, lets them through (cl_fInstall).
class _cl_inputRefusal : public QObject
{
    Q_OBJECT

public:
    // Watches the line edit of a cell whose page judges line breaks for its
    // life; its mask, validator and length limit may be set or changed at
    // any time.
    static void cl_fInstall(QLineEdit *edit);
    // The same for the line edit of an editable combo box. The combo box has
    // the keyboard and hands the keys to its line edit past the line edit's
    // filters, so it is watched itself.
    static void cl_fInstall(QComboBox *combo);
    // A field of one line: a pasted line break is refused.
    static void cl_fInstallSingleLine(QLineEdit *edit);
    static void cl_fInstallSingleLine(QComboBox *combo);
    static void cl_fInstallSingleLine(QAbstractSpinBox *spin);
    // Watches every line edit, editable combo box and spin box of the
    // application as it is first shown: a table cell's editor as one whose
    // page judges line breaks, any other as a field of one line, unless it
    // was installed otherwise before (once, however often called).
    static void cl_fWatchApplication();

    // What a paste of that text would do: refused with the reason, or
    // taken (the whole text, or its start up to the field's length with the
    // note of the cut).
    struct Paste
    {
        QString refusal;
        QString taken;
        QString cut;
    };
    static Paste cl_fJudgePaste(const QLineEdit *edit, const QString &pasted, bool lineBreaksJudged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the user sees of the field; a key that changes none of it was
    // refused.
    struct State
    {
        QString text;
        QString shown; // the mask's blanks, or a password's dots
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const State &other) const;
    };

    explicit _cl_inputRefusal(QObject *parent) : QObject(parent) {}

    static _cl_inputRefusal *watcherOf(QObject *watched);
    static void watch(QObject *watched, bool lineBreaksJudged);
    // The field of a line edit, an editable combo box or a spin box.
    static void watchField(QWidget *owner, bool lineBreaksJudged);
    static State stateOf(const QLineEdit *edit);
    // Judges the key pending since its press, if any, against the field now.
    void judgePending(QLineEdit *edit);
    // A paste from the clipboard of that mode: refused with its note, or cut
    // and put in here with its note (true, the field's own paste not to
    // run), or let through whole (false).
    bool putPaste(QLineEdit *edit, QClipboard::Mode mode);
    // The field's context menu, shown as the field would show it.
    void showContextMenu(QLineEdit *edit, const QPoint &globalPos);
    // A menu of the field's: its "Yapıştır" judged as a paste.
    void judgeMenu(QMenu *menu, QLineEdit *edit);

    bool cl_vLineBreaksJudged = true; // the page keeps or refuses line breaks itself
    bool cl_vPending = false;         // a key pressed and not yet judged
    QString cl_vTyped;                // its character; none for an erase, a move
    State cl_vBefore;                 // the field as it was before the key
    QString cl_vShown;                // the reason last shown
};

} // namespace lumera
