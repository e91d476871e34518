#include "core/inputrefusal.h"

#include "core/refusalnote.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace lumera {

namespace {

// A place of an input mask: one that takes input (its mask character) or a
// fixed character the field shows there.
struct MaskPlace
{
    bool input;
    QChar character;
};

// The places of an input mask in the order the field shows them.
QVector<MaskPlace> maskPlacesOf(const QString &mask)
{
    static const QString input = QStringLiteral("AaNnXx90DdHhBb#");
    QVector<MaskPlace> places;
    const int end = mask.indexOf(QLatin1Char(';'));
    const QString body = end < 0 ? mask : mask.left(end);
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('>') || c == QLatin1Char('<') || c == QLatin1Char('!'))
            continue; // case switches take no place
        if (c == QLatin1Char('\\')) {
            ++i; // the next character stands as it is
            if (i < body.size())
                places.append({false, body.at(i)});
            continue;
        }
        places.append({input.contains(c), c});
    }
    return places;
}

// The mask character of each place that takes input, a space for a fixed one.
QString placesOf(const QString &mask)
{
    QString places;
    for (const MaskPlace &place : maskPlacesOf(mask))
        places += place.input ? place.character : QLatin1Char(' ');
    return places;
}

// Whether a place of that mask character takes the character, as the line
// edit reads its mask (a lower-case character's place may stay blank).
bool placeTakes(QChar place, QChar c)
{
    const bool blank = c == QLatin1Char(' ') && place.isLower();
    switch (place.toLatin1()) {
    case 'A':
    case 'a':
        return c.isLetter() || blank;
    case 'N':
    case 'n':
        return c.isLetterOrNumber() || blank;
    case 'X':
    case 'x':
        return c.isPrint() || blank;
    case '9':
        return c.isNumber();
    case '0':
        return c.isNumber() || c == QLatin1Char(' ');
    case 'D':
    case 'd':
        return (c.isNumber() && c != QLatin1Char('0')) || blank;
    case '#':
        return c.isNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(' ');
    case 'B':
    case 'b':
        return c == QLatin1Char('0') || c == QLatin1Char('1') || blank;
    case 'H':
    case 'h':
        return QStringLiteral("0123456789abcdefABCDEF").contains(c) || blank;
    default:
        return false;
    }
}

// Whether the mask takes the character at its place `from` or one after it
// (the field moves on to the next place that takes it, or to the fixed
// character typed).
bool maskTakes(const QVector<MaskPlace> &places, int from, QChar c)
{
    for (int i = qMax(0, from); i < places.size(); ++i)
        if (places.at(i).input ? placeTakes(places.at(i).character, c) : places.at(i).character == c)
            return true;
    return false;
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

// The mask character of the first place at or after the caret that takes
// input; none past the last one.
QChar placeAtCaret(const QLineEdit *edit)
{
    const QString places = placesOf(edit->inputMask());
    int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    while (at < places.size() && places.at(at) == QLatin1Char(' '))
        ++at;
    return at < places.size() ? places.at(at) : QChar();
}

// What a field of this mask refuses at the caret.
QString maskRefusal(const QLineEdit *edit, QChar typed)
{
    const QChar place = placeAtCaret(edit);
    if (place.isNull()) {
        const QString places = placesOf(edit->inputMask());
        const int count = places.size() - places.count(QLatin1Char(' '));
        return _cl_inputRefusal::tr("Bu alana en fazla %1 karakter girilebilir.").arg(count);
    }
    const QString rule = takes(place);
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

// The text the field would hold with the pasted text put where its caret or
// selection is, cut at its length as the field cuts it.
QString afterPaste(const QLineEdit *edit, const QString &pasted)
{
    QString text = edit->text();
    int at = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        at = edit->selectionStart();
        text.remove(at, edit->selectedText().size());
    }
    return text.insert(at, pasted.left(qMax(0, edit->maxLength() - text.size())));
}

// A character of a pasted text as a note names it.
QString namedCharacter(QChar c)
{
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return _cl_inputRefusal::tr("satır sonu");
    if (c == QLatin1Char('\t'))
        return _cl_inputRefusal::tr("sekme");
    return QLatin1Char('"') + QString(c) + QLatin1Char('"');
}

// The "Yapıştır" entry of a line edit's standard context menu, in the words
// Qt's own catalogue gives it.
QAction *pasteEntry(QMenu *menu)
{
    static const char *const qtPaste = "&Paste";
    const QString paste = QCoreApplication::translate("QLineEdit", qtPaste);
    for (QAction *action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            return action;
    return nullptr;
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

QString _cl_inputRefusal::cl_fPasteRefusal(const QLineEdit *edit, const QString &pasted, QString *cut)
{
    if (cut)
        cut->clear();
    const bool hidden = edit->echoMode() != QLineEdit::Normal;
    // The field would put nothing in and drop what is selected.
    if (pasted.isEmpty())
        return tr("Panoda yapıştırılacak metin yok.");
    if (!edit->inputMask().isEmpty()) {
        // A mask keeps the characters it takes and drops the others; over a
        // selection what is left may be blanks, or a few digits of a name.
        const QVector<MaskPlace> places = maskPlacesOf(edit->inputMask());
        // No place left after the caret: the field is full there.
        if (placeAtCaret(edit).isNull())
            return maskRefusal(edit, pasted.at(0));
        for (const QChar c : pasted) {
            if (maskTakes(places, 0, c))
                continue;
            if (hidden)
                return tr("Yapıştırılan metin bu alana girilemez.");
            const QString rule = takes(placeAtCaret(edit));
            return rule.isEmpty()
                       ? tr("Yapıştırılan metindeki %1 bu alana girilemez.").arg(namedCharacter(c))
                       : tr("Yapıştırılan metindeki %1 bu alana girilemez: %2.").arg(namedCharacter(c), rule);
        }
        return QString();
    }
    const int kept = edit->text().size() - edit->selectedText().size();
    const int room = edit->maxLength() - kept;
    if (room <= 0)
        return tr("Bu alana en fazla %1 karakter girilebilir.").arg(edit->maxLength());
    if (const QValidator *validator = edit->validator()) {
        QString wouldBe = afterPaste(edit, pasted);
        int position = 0;
        if (validator->validate(wouldBe, position) == QValidator::Invalid)
            return hidden ? tr("Yapıştırılan metin bu alana girilemez.")
                          : tr("\"%1\" bu alana girilemez.").arg(afterPaste(edit, pasted));
    }
    if (cut && pasted.size() > room)
        *cut = tr("Bu alana en fazla %1 karakter girilebilir; yapıştırılan metnin son %2 karakteri alınmadı.")
                   .arg(edit->maxLength())
                   .arg(pasted.size() - room);
    return QString();
}

bool _cl_inputRefusal::refusePaste(QLineEdit *edit, QClipboard::Mode mode)
{
    cl_vPasteCut.clear();
    if (edit->isReadOnly())
        return false;
    QString cut;
    const QString refusal = cl_fPasteRefusal(edit, QGuiApplication::clipboard()->text(mode), &cut);
    if (!refusal.isEmpty()) {
        cl_vShown = refusal;
        _cl_refusalNote::cl_fShow(edit, refusal);
        return true;
    }
    cl_vPasteCut = cut;
    return false;
}

void _cl_inputRefusal::showContextMenu(QLineEdit *edit, const QPoint &globalPos)
{
    // The line edit's own menu, as it would show it; only its "Yapıştır"
    // goes through the judge first.
    QMenu *menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = pasteEntry(menu)) {
        disconnect(paste, &QAction::triggered, edit, nullptr);
        QPointer<QLineEdit> field(edit);
        connect(paste, &QAction::triggered, this, [this, field] {
            if (!field || refusePaste(field, QClipboard::Clipboard))
                return;
            field->paste();
            if (!cl_vPasteCut.isEmpty()) {
                cl_vShown = cl_vPasteCut;
                _cl_refusalNote::cl_fShow(field, cl_vPasteCut);
            }
        });
    }
    menu->popup(globalPos);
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
        // A paste the field's length cut says so once it is in.
        if (!cl_vPasteCut.isEmpty()) {
            cl_vShown = cl_vPasteCut;
            _cl_refusalNote::cl_fShow(edit, cl_vPasteCut);
            cl_vPasteCut.clear();
        }
        return;
    }
    cl_vPasteCut.clear();
    if (cl_vTyped.isNull())
        return;
    cl_vShown = refusalOf(edit, cl_vTyped);
    _cl_refusalNote::cl_fShow(edit, cl_vShown);
}

bool _cl_inputRefusal::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const auto *combo = edit ? nullptr : qobject_cast<QComboBox *>(watched);
    if (combo)
        edit = combo->lineEdit();
    if (!edit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Filters see a key before the field does: the key before this one
        // (held down, its release not come) has been dealt with by now.
        judgePending(edit);
        auto *key = static_cast<QKeyEvent *>(event);
        // A paste goes in whole or not at all (Ctrl+Shift+Insert pastes the
        // selection, as the line edit reads it on X11).
        if (key->matches(QKeySequence::Paste) && !edit->isReadOnly()) {
            const bool selection = key->key() == Qt::Key_Insert &&
                                   key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                                   QGuiApplication::clipboard()->supportsSelection();
            if (refusePaste(edit, selection ? QClipboard::Selection : QClipboard::Clipboard))
                return true;
            cl_vPending = true;
            cl_vTyped = QChar();
            cl_vBefore = stateOf(edit);
            return false;
        }
        // Every key is watched, as any the field takes (an erase, a move)
        // ends the note; only a character left untaken is said.
        const QString text = key->text();
        const bool character =
            !edit->isReadOnly() && !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Over a selection a mask would blank the selection before it finds
        // that it does not take the character: the key is not let in.
        if (character && edit->hasSelectedText() && !edit->inputMask().isEmpty() &&
            !maskTakes(maskPlacesOf(edit->inputMask()), edit->selectionStart(), text.at(0))) {
            cl_vShown = refusalOf(edit, text.at(0));
            _cl_refusalNote::cl_fShow(edit, cl_vShown);
            return true;
        }
        cl_vPending = true;
        cl_vTyped = character ? text.at(0) : QChar();
        cl_vBefore = stateOf(edit);
        return false;
    }
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        judgePending(edit);
        return false;
    case QEvent::ContextMenu: {
        // The menu of the widget that shows it: an editable combo box hands
        // the event to its line edit, which shows none of its own.
        const QWidget *owner = combo ? static_cast<const QWidget *>(combo) : edit;
        if (owner->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        showContextMenu(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection on X11.
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (watched != edit || mouse->button() != Qt::MiddleButton || edit->isReadOnly() ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (refusePaste(edit, QClipboard::Selection))
            return true;
        if (!cl_vPasteCut.isEmpty()) {
            const QString cut = cl_vPasteCut;
            cl_vPasteCut.clear();
            QPointer<QLineEdit> field(edit);
            QTimer::singleShot(0, this, [this, field, cut] {
                if (!field)
                    return;
                cl_vShown = cut;
                _cl_refusalNote::cl_fShow(field, cut);
            });
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace lumera
