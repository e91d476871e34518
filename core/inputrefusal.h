#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QDropEvent;
class QInputMethodEvent;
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
// Every road a text comes in by meets the same judge: a key, a paste (all
// four ways), a drop of a dragged text and the commit of an input method.
//
// What a line break does is judged by what the field holds. A field holds
// one line, and refuses a line break (or another control character) on
// every road, which it would keep unseen as a blank or, in a password, as
// one more dot; a table cell's editor lets it through to its page, which
// keeps it where the cell's text may hold it or refuses it with its own
// reason when the entry is confirmed; a field of a text that holds lines (a
// description) keeps it (cl_fInstallKeepingLines).
class _cl_inputRefusal : public QObject
{
    Q_OBJECT

public:
    // Watches the line edit for its life; its mask, validator and length
    // limit may be set or changed at any time. A line break goes by where
    // the field is when it comes: to the page of a table's cell, refused in
    // any other field.
    static void cl_fInstall(QLineEdit *edit);
    // The same for the line edit of an editable combo box. The combo box has
    // the keyboard and hands the keys to its line edit past the line edit's
    // filters, so it is watched itself.
    static void cl_fInstall(QComboBox *combo);
    // A field of one line wherever it stands: a line break is refused.
    static void cl_fInstallSingleLine(QLineEdit *edit);
    static void cl_fInstallSingleLine(QComboBox *combo);
    static void cl_fInstallSingleLine(QAbstractSpinBox *spin);
    // A field of a text that holds lines (a description): a line break is
    // kept.
    static void cl_fInstallKeepingLines(QLineEdit *edit);
    // Bounds the field to that many characters as the user sees them (a
    // family, a flag, a letter with its accent each one), as a cell that
    // shows a text is laid out for them; the line edit's own length, in
    // UTF-16 units, only keeps a character of endless accents in bounds. A
    // code point typed that joins the character before it (a joiner, the
    // next member of a family, an accent) adds no character and is taken.
    static void cl_fBoundInCharacters(QLineEdit *edit, int characters);
    // Whether the note the field's window shows is the cut of a text the
    // field took in part (a paste longer than it holds): it belongs to the
    // entry that took it and stays when the entry is confirmed.
    static bool cl_fShowsItsCut(const QWidget *field);
    // Watches every line edit, editable combo box and spin box of the
    // application as it is first shown, as cl_fInstall does (a spin box as
    // one line), unless it was installed to keep lines before (once,
    // however often called).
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

    // What a field does with a line break, from the least it lets through.
    enum class Lines { One, ByPlace, Kept };

    explicit _cl_inputRefusal(QObject *parent) : QObject(parent) {}

    static _cl_inputRefusal *watcherOf(QObject *watched);
    static void watch(QObject *watched, Lines lines);
    // The field of a line edit, an editable combo box or a spin box.
    static void watchField(QWidget *owner, Lines lines);
    // Whether a line break goes on into the field: to be kept, or judged by
    // the page of the cell the field edits.
    bool lineBreaksPass(const QLineEdit *edit) const;
    // A text dropped on the field, judged where it lands: refused with its
    // note, or cut and put in here with its note (true), or let through.
    bool putDrop(QLineEdit *edit, QDropEvent *drop);
    // What an input method commits, judged as a paste (true: dealt with
    // here).
    bool putCommit(QWidget *owner, QLineEdit *edit, QInputMethodEvent *commit);
    // Shows the reason under the field, and keeps it to end it later.
    void tell(QLineEdit *edit, const QString &reason);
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

    Lines cl_vLines = Lines::ByPlace;
    bool cl_vComposing = false;       // an input method composes in the field
    State cl_vBeforeComposing;        // the field as the composition found it
    bool cl_vPending = false;         // a key pressed and not yet judged
    QString cl_vTyped;                // its character; none for an erase, a move
    State cl_vBefore;                 // the field as it was before the key
    QPointer<QWidget> cl_vFocusBefore; // where the keyboard was then
    QString cl_vShown;                // the reason last shown
    QString cl_vCutTold;              // the cut last told, while it is the one shown
    bool cl_vCharacterRefused = false; // the last character typed was refused for the field's bound
};

} // namespace lumera
