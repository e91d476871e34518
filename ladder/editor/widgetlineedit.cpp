#include "ladder/editor/widgetlineedit.h"

#include "core/colourcontrast.h"
#include "core/logcategories.h"
#include "core/numbertext.h"
#include "core/refusalnote.h"
#include "ladder/editor/widgetcheckbox.h"
#include "ladder/editor/widgetcombo.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>

namespace lumera {

namespace {

// The words an operand may not be named in the pop-up: C and C++ keywords,
// the two spellings of the truth values, "inf" and the four names the
// controller reserves. A decimal constant may carry an exponent ("3e38").
const QString kKeywords = QStringLiteral(
    "alignas|alignof|asm|auto|bool|break|case|catch|char|char16_t|char32_t|class|const|constexpr|const_cast|"
    "continue|decltype|default|delete|do|double|dynamic_cast|else|enum|explicit|export|extern|false|FALSE|"
    "float|for|friend|goto|if|inline|int|long|mutable|namespace|new|noexcept|nullptr|operator|private|"
    "protected|public|register|reinterpret_cast|return|short|signed|sizeof|static|static_assert|static_cast|"
    "struct|switch|template|this|thread_local|throw|true|TRUE|try|typedef|typeid|typename|union|unsigned|"
    "using|virtual|void|volatile|wchar_t|while|inf|rct1|rct2|rct3|rct4");

const QRegularExpression &grammar()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?<variable>(?<var_name>(?:\\b(?!(?:") + kKeywords +
        QStringLiteral(")\\b)(?!\\d)[a-zA-Z0-9_]+\\b))(?<array>(?:\\[(?<variable_body>(?:(?<index>\\d+)|"
                       "(\\g<var_name>)))\\])?))|((?<const>((0[xX][0-9a-fA-F]{1,8}|(-)?((?:\\d*\\.)?\\d+(?:[eE][+-]?\\d+)?|"
                       "#[01]{1,32})(?![a-zA-Z])))))$"));
    return pattern;
}

// Whether the whole text is a constant of the grammar (a variable such as
// "nan" is none).
bool isConstant(const QString &text)
{
    return !grammar().match(text).captured(QStringLiteral("const")).isEmpty();
}

} // namespace

QString _cl_widgetLineEdit::cl_fClassifyText(const QString &text)
{
    static const QString error = QStringLiteral("error");
    if (text.size() >= 31 || text.isEmpty() || text.startsWith(QLatin1Char('.')))
        return error;
    // A whole-text check: the validator anchors the pattern around all of it.
    static const QRegularExpressionValidator validator(grammar());
    QString probe = text;
    int position = 0;
    if (validator.validate(probe, position) != QValidator::Acceptable)
        return error;
    // A constant is read as every door reads a number: C would take "010"
    // for the octal 8, and it cannot read "#101" at all.
    if (isConstant(text))
        return _cl_numberText::cl_fIsNumber(text) ? QStringLiteral("number") : error;
    return text.size() == 1 ? error : QStringLiteral("text");
}

QString _cl_widgetLineEdit::cl_fNumberRefusal(const QString &text)
{
    return _cl_numberText::cl_fNumberLikeRefusal(text);
}

_cl_widgetLineEdit::_cl_widgetLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
    setContextMenuPolicy(Qt::NoContextMenu);
}

void _cl_widgetLineEdit::cl_fRestyle(bool leaving)
{
    if (cl_vKind == Plain)
        return;
    const QString kind = cl_fClassify();
    bool ok = false;
    QString reason;
    if (cl_vKind == NameField) {
        ok = kind != QLatin1String("error");
        cl_vHoldsNumber = kind == QLatin1String("number");
        if (!ok) {
            reason = cl_fNumberRefusal(text());
        } else if (cl_vJudge) {
            reason = cl_vJudge(text());
            ok = reason.isEmpty();
        }
    } else {
        if (cl_vJudge) {
            reason = cl_vJudge(text());
            ok = reason.isEmpty();
        } else {
            ok = kind == QLatin1String("number");
        }
        cl_vHoldsNumber = ok;
        if (!isEnabled()) {
            ok = true;
            reason.clear();
        }
    }
    cl_vReason = reason;
    if (property("textOK").toBool() != ok || !property("textOK").isValid()) {
        setProperty("textOK", ok);
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
    cl_fTell(reason, leaving);
}

void _cl_widgetLineEdit::cl_fTell(const QString &reason, bool leaving)
{
    setToolTip(reason.isEmpty() ? placeholderText() : reason);
    _cl_refusalNote::cl_fTellAsTyped(this, text(), reason, leaving);
}

namespace {

QWidget *linkOf(const QWidget *field, _cl_fieldLink which)
{
    const auto pick = [which](QWidget *up, QWidget *down, QWidget *next) {
        return which == _cl_fieldLink::Up ? up : which == _cl_fieldLink::Down ? down : next;
    };
    if (const auto *line = qobject_cast<const _cl_widgetLineEdit *>(field))
        return pick(line->cl_vUp, line->cl_vDown, line->cl_vNext);
    if (const auto *combo = qobject_cast<const _cl_widgetCombo *>(field))
        return pick(combo->cl_vUp, combo->cl_vDown, combo->cl_vNext);
    if (const auto *box = qobject_cast<const _cl_widgetCheckBox *>(field))
        return pick(box->cl_vUp, box->cl_vDown, box->cl_vNext);
    return nullptr;
}

} // namespace

void cl_fFocusLink(QWidget *from, _cl_fieldLink which)
{
    QWidget *target = linkOf(from, which);
    // The links of the pop-up's fields are few and may form a ring: a walk
    // longer than the fields are many leads nowhere.
    for (int step = 0; target && target != from && step < 16; ++step) {
        if (target->isEnabled() && !target->isHidden()) {
            target->setFocus(Qt::OtherFocusReason);
            // A text the keys come to is selected, as the Tab key selects
            // it in any form: what is typed replaces it ("5" over the
            // power-on value "0" is 5, not 05).
            if (auto *line = qobject_cast<QLineEdit *>(target))
                line->selectAll();
            return;
        }
        target = linkOf(target, which);
    }
}

void cl_fPaintFocusMark(QWidget *field)
{
    if (field->hasFocus())
        cl_fDrawFocusMark(field);
}

void cl_fDrawFocusMark(QWidget *field)
{
    // The theme's colour of what is chosen, as the frame of a text field
    // that has the keyboard; where it is faint on the field's face (a light
    // blue on white, a dull blue on dark grey), a shade of it that stands
    // out there as text does at its clearest. The face a style sheet draws
    // may be a shade off the palette's (a frame, a gradient): the margin
    // keeps the mark clear of it all the same.
    // It stands out from the face of the form around the field too.
    const QColor face = field->palette().color(field->backgroundRole());
    const QWidget *form = field->parentWidget();
    const QColor around = form ? form->palette().color(form->backgroundRole()) : face;
    const QColor mark = _cl_colourContrast::cl_fStandingOutFromBoth(
        field->palette().color(QPalette::Highlight), face, 7.0, around, 3.0);
    QPainter painter(field);
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(field->rect()).adjusted(1, 1, -1, -1));
}

void _cl_widgetLineEdit::keyPressEvent(QKeyEvent *event)
{
    QObject::disconnect(cl_vEntryAfterChoice);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (completer()) {
            // One Return takes the list's choice and the entry, as it takes
            // the entry when no list is open: letters typed next must not
            // run on into the name.
            QAbstractItemView *list = completer()->popup();
            if (list && list->isVisible()) {
                if (list->currentIndex().isValid()) {
                    // The completer puts the choice into the field once this
                    // returns, through the field's own connection made as it
                    // took the focus; the entry follows that one.
                    cl_vEntryAfterChoice =
                        connect(completer(), QOverload<const QString &>::of(&QCompleter::activated), this,
                                &_cl_widgetLineEdit::cl_fChoiceTaken);
                    event->ignore();
                    return;
                }
                list->hide(); // nothing chosen: what is typed stands
            }
            emit cl_fFormKapatEnter();
        } else if (cl_vClosesForm) {
            emit cl_fFormKapatEsc();
        } else {
            // A field of the declaration: its text is taken as it stands and
            // the keys go on to the next field, on to the name, where Return
            // takes the whole entry. A value the field refuses keeps them
            // here, and the note under it says why.
            cl_fRestyle(true);
            if (cl_vReason.isEmpty())
                cl_fFocusLink(this, _cl_fieldLink::Next);
        }
        return;
    case Qt::Key_Up:
        cl_fFocusLink(this, _cl_fieldLink::Up);
        return;
    case Qt::Key_Down:
        cl_fFocusLink(this, _cl_fieldLink::Down);
        return;
    case Qt::Key_Escape:
        emit cl_fFormKapatEsc();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
    cl_fRestyle();
    emit cl_fSigEdited();
    emit cl_fSignalTusPressed(event);
}

void _cl_widgetLineEdit::cl_fChoiceTaken()
{
    // Only after a Return: a choice clicked in the list leaves the user in
    // the field.
    QObject::disconnect(cl_vEntryAfterChoice);
    emit cl_fFormKapatEnter();
}

void _cl_widgetLineEdit::mousePressEvent(QMouseEvent *event)
{
    // The caret does not follow the mouse; a click only gives the focus.
    qCDebug(cl_vEditorLog) << "mouse clicked";
    event->accept();
}

void _cl_widgetLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit cl_fEditLineFocused();
}

void _cl_widgetLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit cl_fEditLineFocusOut();
}

void _cl_widgetLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // The style sheet frames the field that has the keyboard itself.
    if (!hasFocus() && cl_vKeysFrom && cl_vKeysFrom->hasFocus())
        cl_fDrawFocusMark(this);
}

} // namespace lumera
