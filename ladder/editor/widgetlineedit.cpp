#include "ladder/editor/widgetlineedit.h"

#include "core/logcategories.h"
#include "core/operandgrammar.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDebug>
#include <QKeyEvent>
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

// Only a decimal constant of the grammar reads as a number: a name such as
// "nan" stays a name although a float conversion would take it.
bool isDecimalNumber(const QString &text)
{
    const QRegularExpressionMatch match = grammar().match(text);
    bool isNumber = false;
    if (!match.captured(QStringLiteral("const")).isEmpty())
        text.toDouble(&isNumber);
    return isNumber;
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
    if (isDecimalNumber(text))
        return cl_fLeadingZeroNumber(text) ? error : QStringLiteral("number");
    return text.size() == 1 ? error : QStringLiteral("text");
}

bool _cl_widgetLineEdit::cl_fLeadingZeroNumber(const QString &text)
{
    // The grammar's reader of a whole number with leading zeros, the one the
    // build and the tables use: the sign does not change how C reads the
    // digits after it ("-010" is -8), while C reads a number with a point or
    // an exponent ("00.5", "010e1") as decimal.
    return isDecimalNumber(text) && cl_fHasLeadingZero(text);
}

_cl_widgetLineEdit::_cl_widgetLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
    setContextMenuPolicy(Qt::NoContextMenu);
}

void _cl_widgetLineEdit::cl_fRestyle()
{
    if (cl_vKind == Plain)
        return;
    const QString kind = cl_fClassify();
    bool ok = false;
    if (cl_vKind == NameField) {
        ok = kind != QLatin1String("error");
        cl_vHoldsNumber = kind == QLatin1String("number");
    } else {
        ok = kind == QLatin1String("number");
        cl_vHoldsNumber = ok;
        if (!isEnabled())
            ok = true;
    }
    if (property("textOK").toBool() != ok || !property("textOK").isValid()) {
        setProperty("textOK", ok);
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
}

void cl_fFocusLink(QWidget *target)
{
    if (target)
        target->setFocus(Qt::OtherFocusReason);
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
        }
        return;
    case Qt::Key_Up:
        cl_fFocusLink(cl_vUp);
        return;
    case Qt::Key_Down:
        cl_fFocusLink(cl_vDown);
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

} // namespace lumera
