#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;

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
// without a word (a validator), keep a few of its characters and blank the
// rest of what it held (a mask), or cut it at its length. One the mask or
// validator does not take whole is refused with the reason and the field
// keeps its text; one longer than the field goes in up to the length, and
// the note says how much was left out. A character typed over a selection
// that a mask does not take leaves the selection, as it would without one,
// instead of blanking it. Line breaks go in with the rest: the cell's page
// keeps them or says why it refuses them.
class _cl_inputRefusal : public QObject
{
    Q_OBJECT

public:
    // Watches the line edit for its life; its mask, validator and length
    // limit may be set or changed at any time.
    static void cl_fInstall(QLineEdit *edit);
    // The same for the line edit of an editable combo box. The combo box has
    // the keyboard and hands the keys to its line edit past the line edit's
    // filters, so it is watched itself.
    static void cl_fInstall(QComboBox *combo);

    // Why a paste of that text (the clipboard's, by default) would not go
    // into the field whole, empty when it would; *cut is set to the note of
    // a paste the field's length cuts.
    static QString cl_fPasteRefusal(const QLineEdit *edit, const QString &pasted, QString *cut = nullptr);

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

    static State stateOf(const QLineEdit *edit);
    // Judges the key pending since its press, if any, against the field now.
    void judgePending(QLineEdit *edit);
    // A paste from the clipboard of that mode: refused with its note (true,
    // the field unchanged), or let through (false) with the note of a cut
    // kept for after it.
    bool refusePaste(QLineEdit *edit, QClipboard::Mode mode);
    // The field's context menu, its "Yapıştır" judged as a paste.
    void showContextMenu(QLineEdit *edit, const QPoint &globalPos);

    bool cl_vPending = false; // a key pressed and not yet judged
    QChar cl_vTyped;          // its character; none for an erase, a move
    State cl_vBefore;         // the field as it was before the key
    QString cl_vShown;        // the reason last shown
    QString cl_vPasteCut;     // the note of a paste let through cut, said once it is in
};

} // namespace lumera
