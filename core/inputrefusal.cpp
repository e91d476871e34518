#include "core/inputrefusal.h"

#include "core/refusalnote.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace lumera {

namespace {

// The places of an input mask in the order the field shows them: the mask
// character of each place that takes input, a space for a fixed one.
QString placesOf(const QString &mask)
{
    static const QString input = QStringLiteral("AaNnXx90DdHhBb#");
    QString places;
    const int end = mask.indexOf(QLatin1Char(';'));
    const QString body = end < 0 ? mask : mask.left(end);
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!'))
            continue; // case switches take no place
        if (c == QLatin1Char('\\')) {
            ++i; // the next character stands as it is
            places += QLatin1Char(' ');
            continue;
        }
        places += input.contains(c) ? c : QLatin1Char(' ');
    }
    return places;
}

// What the places of one mask character take, for the note.
QString takes(QChar place)
{
    switch (place.toLatin1()) {
    case 'A':
    case 'a':
        return _cl_inputRefusal::tr("yalnız harf girilebilir");
    case 'N':
    case 'n':
        return _cl_inputRefusal::tr("yalnız harf ve rakam girilebilir");
    case '9':
    case '0':
        return _cl_inputRefusal::tr("yalnız rakam girilebilir");
    case 'D':
    case 'd':
        return _cl_inputRefusal::tr("yalnız 1-9 rakamları girilebilir");
    case 'H':
    case 'h':
        return _cl_inputRefusal::tr("yalnız onaltılık rakamlar (0-9, A-F) girilebilir");
    case 'B':
    case 'b':
        return _cl_inputRefusal::tr("yalnız 0 ve 1 girilebilir");
    default:
        return QString();
    }
}

// What a field of this mask refuses at the caret.
QString maskRefusal(const QLineEdit *edit, QChar typed)
{
    const QString places = placesOf(edit->inputMask());
    int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    while (at < places.size() && places.at(at) == QLatin1Char(' '))
        ++at;
    if (at >= places.size()) {
        const int count = places.size() - places.count(QLatin1Char(' '));
        return _cl_inputRefusal::tr("Bu alana en fazla %1 karakter girilebilir.").arg(count);
    }
    const QString rule = takes(places.at(at));
    if (rule.isEmpty())
        return _cl_inputRefusal::tr("\"%1\" bu alana girilemez.").arg(typed);
    return _cl_inputRefusal::tr("\"%1\" bu alana girilemez: %2.").arg(QString(typed), rule);
}

QString refusalOf(const QLineEdit *edit, QChar typed)
{
    // A hidden entry (a password) keeps even its refused characters hidden.
    if (edit->echoMode() != QLineEdit::Normal)
        return _cl_inputRefusal::tr("Bu karakter bu alana girilemez.");
    if (!edit->inputMask().isEmpty())
        return maskRefusal(edit, typed);
    if (!edit->hasSelectedText() && edit->text().size() >= edit->maxLength())
        return _cl_inputRefusal::tr("Bu alana en fazla %1 karakter girilebilir.").arg(edit->maxLength());
    // A validator judges the whole text: the text the key would have made is
    // what it refused ("11" in a field of 0 to 10, not the second "1").
    QString wouldBe = edit->text();
    if (edit->hasSelectedText())
        wouldBe.replace(edit->selectionStart(), edit->selectedText().size(), typed);
    else
        wouldBe.insert(edit->cursorPosition(), typed);
    return _cl_inputRefusal::tr("\"%1\" bu alana girilemez.").arg(wouldBe);
}

} // namespace

bool _cl_inputRefusal::State::operator==(const State &other) const
{
    return text == other.text && shown == other.shown && cursor == other.cursor &&
           selectionStart == other.selectionStart && selectionLength == other.selectionLength;
}

void _cl_inputRefusal::cl_fInstall(QLineEdit *edit)
{
    if (!edit || edit->findChild<_cl_inputRefusal *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    edit->installEventFilter(new _cl_inputRefusal(edit));
}

void _cl_inputRefusal::cl_fInstall(QComboBox *combo)
{
    if (!combo || !combo->lineEdit() ||
        combo->findChild<_cl_inputRefusal *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    combo->installEventFilter(new _cl_inputRefusal(combo));
    // Keys sent to the line edit itself are judged there.
    cl_fInstall(combo->lineEdit());
}

_cl_inputRefusal::State _cl_inputRefusal::stateOf(const QLineEdit *edit)
{
    State state;
    state.text = edit->text();
    state.shown = edit->displayText();
    state.cursor = edit->cursorPosition();
    state.selectionStart = edit->selectionStart();
    state.selectionLength = edit->selectedText().size();
    return state;
}

void _cl_inputRefusal::judgePending(QLineEdit *edit)
{
    if (!cl_vPending)
        return;
    cl_vPending = false;
    if (!(stateOf(edit) == cl_vBefore)) {
        // A key the field takes ends the note of one refused before. The note
        // comes a moment after its refusal; so does its end, after it.
        const QString shown = cl_vShown;
        QPointer<QLineEdit> field(edit);
        QTimer::singleShot(0, this, [field, shown] {
            if (field && !shown.isEmpty() && _cl_refusalNote::cl_fShown(field) == shown)
                _cl_refusalNote::cl_fHide(field);
        });
        return;
    }
    if (cl_vTyped.isNull())
        return;
    cl_vShown = refusalOf(edit, cl_vTyped);
    _cl_refusalNote::cl_fShow(edit, cl_vShown);
}

bool _cl_inputRefusal::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        if (const auto *combo = qobject_cast<QComboBox *>(watched))
            edit = combo->lineEdit();
    if (!edit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Filters see a key before the field does: the key before this one
        // (held down, its release not come) has been dealt with by now.
        judgePending(edit);
        // Every key is watched, as any the field takes (an erase, a move)
        // ends the note; only a character left untaken is said.
        const auto *key = static_cast<const QKeyEvent *>(event);
        const QString text = key->text();
        const bool character =
            !edit->isReadOnly() && !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        cl_vPending = true;
        cl_vTyped = character ? text.at(0) : QChar();
        cl_vBefore = stateOf(edit);
        return false;
    }
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        judgePending(edit);
        return false;
    default:
        return false;
    }
}

} // namespace lumera
