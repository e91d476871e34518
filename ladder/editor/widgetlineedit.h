#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace lumera {

// A text field of the operand entry pop-up: it knows its neighbours for the
// Up, Down and Return keys (Return in a field of the declaration takes its
// text and goes on to the next field; a power-on value the field refuses
// keeps the keys there), classifies what is typed into it (an operand
// name, a number, or neither) and marks an unusable text red through the
// "textOK" property of the style sheet. Where it knows why a text cannot be
// used, it says so in a note under the field as the text is typed (once the
// text is no beginning of a number any more) and whenever the user leaves
// the field, and keeps the reason as its tool tip while it is red.
class _cl_widgetLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Kind { Plain = 0, NameField = 1, PowerOnField = 2 };

    explicit _cl_widgetLineEdit(QWidget *parent = nullptr);

    // "error", "number" or "text": what a field's text is to the pop-up. A
    // text is an error when it is empty, 31 characters or longer, begins
    // with ".", breaks the operand grammar, is a number the program's reading
    // of numbers refuses (a whole number with leading zeros, "012" or
    // "-012", and a binary constant, "#101"), or is a name of one character.
    // A number that reading takes is a "number": decimal ("12", "1e3") or
    // hexadecimal ("0x1F").
    static QString cl_fClassifyText(const QString &text);
    // Why a text meant as a number is none the pop-up takes, in the words of
    // the program's reading of numbers; empty for a number it takes and for
    // a text that is no number at all (a name, or a mistyped one).
    static QString cl_fNumberRefusal(const QString &text);
    QString cl_fClassify() const { return cl_fClassifyText(text()); }
    // Sets "textOK" and the holds-a-number flag from the text, by kind, and
    // says the reason of a refused text under the field; leaving says it
    // however unfinished the text looks.
    void cl_fRestyle(bool leaving = false);
    // Why the field's text is refused, empty when it is not, or unknown.
    QString cl_fReason() const { return cl_vReason; }

    QWidget *cl_vUp = nullptr;
    QWidget *cl_vDown = nullptr;
    QWidget *cl_vNext = nullptr;
    bool cl_vClosesForm = false;
    int cl_vKind = Plain;
    bool cl_vHoldsNumber = false;
    // Judges a power-on field's text by the rule of the operand's type, or
    // a name field's name (once it reads as one) by what the slot takes; the
    // reason it is refused, empty when it is taken.
    std::function<QString(const QString &)> cl_vJudge;
    // A hidden field whose typed keys this one takes (the pop-up's key
    // catcher, which holds the keyboard as the pop-up opens): while it has
    // the keyboard, this field shows the keyboard's mark, where the keys land.
    QPointer<QWidget> cl_vKeysFrom;

signals:
    void cl_fSignalTusPressed(QKeyEvent *event);
    void cl_fEditLineFocused();
    void cl_fEditLineFocusOut();
    void cl_fFormKapatEnter();
    void cl_fFormKapatEsc();
    void cl_fSigEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The completer has put the choice a Return took into the field.
    void cl_fChoiceTaken();
    // Says the reason under the field (or takes the note away).
    void cl_fTell(const QString &reason, bool leaving);

    // Made by a Return in the completer's list, which then also takes the entry.
    QMetaObject::Connection cl_vEntryAfterChoice;
    QString cl_vReason;
};

// The neighbours of a field of the pop-up: the one Up goes to, the one Down
// goes to, and the next one, where Return goes.
enum class _cl_fieldLink { Up, Down, Next };
// Moves the focus from the field to its neighbour that way. A neighbour that
// takes no keys now (disabled, as the power-on value of a retentive
// operand, or hidden) hands the way on to its own neighbour; where none
// takes them, the focus stays.
void cl_fFocusLink(QWidget *from, _cl_fieldLink which);
// Draws the mark of the keyboard's field over a drop-down or a tick box of
// the pop-up that has the focus: the styles draw none on them, and the user
// would not see where the next key goes.
void cl_fPaintFocusMark(QWidget *field);
// Draws that mark over the field whether or not it has the focus.
void cl_fDrawFocusMark(QWidget *field);

} // namespace lumera
