#pragma once

#include <QLineEdit>

namespace lumera {

// A text field of the operand entry pop-up: it knows its neighbours for the
// Up, Down and Return keys, classifies what is typed into it (an operand
// name, a number, or neither) and marks an unusable text red through the
// "textOK" property of the style sheet.
class _cl_widgetLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Kind { Plain = 0, NameField = 1, PowerOnField = 2 };

    explicit _cl_widgetLineEdit(QWidget *parent = nullptr);

    // "error", "number" or "text": what a field's text is to the pop-up. A
    // text is an error when it is empty, 31 characters or longer, begins
    // with ".", breaks the operand grammar, is a decimal number with a
    // leading zero ("012", "-012": see below), or is a name of one
    // character. Hexadecimal and binary constants are "text".
    static QString cl_fClassifyText(const QString &text);
    // Whether the text is a whole decimal number written with leading zeros
    // (after its sign, if any): C would read "010" as the octal 8, and "08"
    // not at all, so the pop-up takes neither.
    static bool cl_fLeadingZeroNumber(const QString &text);
    QString cl_fClassify() const { return cl_fClassifyText(text()); }
    // Sets "textOK" and the holds-a-number flag from the text, by kind.
    void cl_fRestyle();

    QWidget *cl_vUp = nullptr;
    QWidget *cl_vDown = nullptr;
    QWidget *cl_vNext = nullptr;
    bool cl_vClosesForm = false;
    int cl_vKind = Plain;
    bool cl_vHoldsNumber = false;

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

private:
    // The completer has put the choice a Return took into the field.
    void cl_fChoiceTaken();

    // Made by a Return in the completer's list, which then also takes the entry.
    QMetaObject::Connection cl_vEntryAfterChoice;
};

// Moves the focus to a neighbour field, when there is one.
void cl_fFocusLink(QWidget *target);

} // namespace lumera
