#include "core/inputrefusal.h"

#include "core/maskedinput.h"
#include "core/refusalnote.h"
#include "core/wholecharacters.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

namespace lumera {

namespace {

// Marks a menu whose "Yapıştır" goes through the judge.
const char *const kPasteJudged = "lumeraPasteJudged";

// The widget that has the keyboard for the line edit: an editable combo box
// or a spin box hands the keys to its line edit itself.
QWidget *ownerOf(const QLineEdit *edit)
{
    QWidget *parent = edit->parentWidget();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(parent))
        return spin;
    if (auto *combo = qobject_cast<QComboBox *>(parent); combo && combo->lineEdit() == edit)
        return combo;
    return const_cast<QLineEdit *>(edit);
}

// Whether the field is a table cell's editor (its owner stands in an item
// view's viewport), which the view closes as the entry ends.
bool isCellEditor(const QLineEdit *edit)
{
    const QWidget *viewport = ownerOf(edit)->parentWidget();
    const auto *view = viewport ? qobject_cast<const QAbstractItemView *>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport;
}

QLineEdit *lineEditOf(QObject *watched)
{
    if (auto *edit = qobject_cast<QLineEdit *>(watched))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(watched))
        return combo->lineEdit();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched))
        return spin->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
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

// Where what is put in lands: the selection's start, or the caret.
int startOf(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// The mask character of the first place at or after `at` that takes input;
// none past the last one.
QChar inputPlaceFrom(const _cl_maskedInput &mask, int at)
{
    const QVector<_cl_maskedInput::Place> &places = mask.cl_fPlaces();
    for (int i = qMax(0, at); i < places.size(); ++i)
        if (places.at(i).input)
            return places.at(i).character;
    return QChar();
}

// What a field of this mask refuses at the caret.
QString maskRefusal(const QLineEdit *edit, QChar typed)
{
    const _cl_maskedInput mask(edit->inputMask());
    const QChar place = inputPlaceFrom(mask, startOf(edit));
    if (place.isNull())
        return _cl_inputRefusal::tr("Bu alana en fazla %1 karakter girilebilir.").arg(mask.cl_fInputPlaces());
    const QString rule = takes(place);
    if (rule.isEmpty())
        return _cl_inputRefusal::tr("\"%1\" bu alana girilemez.").arg(typed);
    return _cl_inputRefusal::tr("\"%1\" bu alana girilemez: %2.").arg(QString(typed), rule);
}

// The text the field would hold with the text put where its caret or
// selection is.
QString afterPut(const QLineEdit *edit, const QString &put)
{
    QString text = edit->text();
    const int at = startOf(edit);
    if (edit->hasSelectedText())
        text.remove(at, edit->selectedText().size());
    return text.insert(at, put);
}

// A spin box's value text in the field, without its prefix and suffix.
QString valueText(const QAbstractSpinBox *spin, const QString &text)
{
    QString value = text;
    if (const auto *whole = qobject_cast<const QSpinBox *>(spin)) {
        if (value.startsWith(whole->prefix()))
            value.remove(0, whole->prefix().size());
        if (value.endsWith(whole->suffix()))
            value.chop(whole->suffix().size());
    } else if (const auto *real = qobject_cast<const QDoubleSpinBox *>(spin)) {
        if (value.startsWith(real->prefix()))
            value.remove(0, real->prefix().size());
        if (value.endsWith(real->suffix()))
            value.chop(real->suffix().size());
    }
    return value.trimmed();
}

// Why a spin box does not take that value text; its limits as it shows
// numbers.
QString spinRefusal(const QAbstractSpinBox *spin, const QString &value)
{
    QLocale shown = spin->locale();
    if (!spin->isGroupSeparatorShown())
        shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    if (const auto *whole = qobject_cast<const QSpinBox *>(spin))
        return _cl_inputRefusal::tr("\"%1\" bu alana girilemez: %2 ile %3 arasında bir tam sayı girilebilir.")
            .arg(value, shown.toString(whole->minimum()), shown.toString(whole->maximum()));
    if (const auto *real = qobject_cast<const QDoubleSpinBox *>(spin))
        return _cl_inputRefusal::tr("\"%1\" bu alana girilemez: %2 ile %3 arasında bir sayı girilebilir.")
            .arg(value, shown.toString(real->minimum(), 'f', real->decimals()),
                 shown.toString(real->maximum(), 'f', real->decimals()));
    return _cl_inputRefusal::tr("\"%1\" bu alana girilemez.").arg(value);
}

QString refusalOf(QLineEdit *edit, const QString &typed)
{
    // A hidden entry (a password) keeps even its refused characters hidden.
    if (edit->echoMode() != QLineEdit::Normal)
        return _cl_inputRefusal::tr("Bu karakter bu alana girilemez.");
    if (!edit->inputMask().isEmpty())
        return maskRefusal(edit, typed.at(0));
    if (edit->text().size() - edit->selectedText().size() + typed.size() > edit->maxLength())
        return _cl_inputRefusal::tr("Bu alana en fazla %1 karakter girilebilir.").arg(edit->maxLength());
    // A validator judges the whole text: the text the key would have made is
    // what it refused ("11" in a field of 0 to 10, not the second "1").
    const QString wouldBe = afterPut(edit, typed);
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(ownerOf(edit)))
        return spinRefusal(spin, valueText(spin, wouldBe));
    return _cl_inputRefusal::tr("\"%1\" bu alana girilemez.").arg(wouldBe);
}

// A character of a pasted text as a note names it.
QString namedCharacter(const QString &c)
{
    if (c == QLatin1String("\n") || c == QLatin1String("\r") || c == QString(QChar::LineSeparator) ||
        c == QString(QChar::ParagraphSeparator))
        return _cl_inputRefusal::tr("satır sonu");
    if (c == QLatin1String("\t"))
        return _cl_inputRefusal::tr("sekme");
    if (c.size() == 1 && c.at(0).category() == QChar::Other_Control)
        return QStringLiteral("U+%1").arg(c.at(0).unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('"') + c + QLatin1Char('"');
}

// The first character a single line does not hold: a line break or another
// control character, which the field would keep unseen (shown as a blank, or
// not at all); -1 when none.
int firstUnseen(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return i;
    }
    return -1;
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

// Whether the widget is the editor of a table's cell: the cell's page keeps
// a line break or refuses it with its own reason once the entry is
// confirmed (an operand's description keeps it, a name does not).
bool inACell(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(up))
            return true;
    return false;
}

// Watches the whole application for line edits, editable combo boxes and
// spin boxes as they are first shown.
class InputWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish || !watched->isWidgetType())
            return false;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched)) {
            _cl_inputRefusal::cl_fInstallSingleLine(spin);
        } else if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->lineEdit()) {
            if (inACell(combo))
                _cl_inputRefusal::cl_fInstall(combo);
            else
                _cl_inputRefusal::cl_fInstallSingleLine(combo);
        } else if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && ownerOf(edit) == edit) {
            if (inACell(edit))
                _cl_inputRefusal::cl_fInstall(edit);
            else
                _cl_inputRefusal::cl_fInstallSingleLine(edit);
        }
        return false;
    }
};

} // namespace

bool _cl_inputRefusal::State::operator==(const State &other) const
{
    return text == other.text && shown == other.shown && cursor == other.cursor &&
           selectionStart == other.selectionStart && selectionLength == other.selectionLength;
}

_cl_inputRefusal *_cl_inputRefusal::watcherOf(QObject *watched)
{
    return watched ? watched->findChild<_cl_inputRefusal *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void _cl_inputRefusal::watch(QObject *watched, bool lineBreaksJudged)
{
    _cl_inputRefusal *watcher = watcherOf(watched);
    if (!watcher) {
        watcher = new _cl_inputRefusal(watched);
        watcher->cl_vLineBreaksJudged = lineBreaksJudged;
        watched->installEventFilter(watcher);
    } else if (lineBreaksJudged) {
        // A page that judges line breaks itself says so, whenever it comes.
        watcher->cl_vLineBreaksJudged = true;
    }
}

void _cl_inputRefusal::watchField(QWidget *owner, bool lineBreaksJudged)
{
    QLineEdit *edit = owner ? lineEditOf(owner) : nullptr;
    if (!edit)
        return;
    watch(owner, lineBreaksJudged);
    // An editable combo box or a spin box has the keyboard and hands the keys
    // to its line edit; the line edit itself gets the mouse and makes the
    // context menu: both are watched.
    if (edit != owner)
        watch(edit, lineBreaksJudged);
}

void _cl_inputRefusal::cl_fInstall(QLineEdit *edit)
{
    watchField(edit, true);
}

void _cl_inputRefusal::cl_fInstall(QComboBox *combo)
{
    watchField(combo, true);
}

void _cl_inputRefusal::cl_fInstallSingleLine(QLineEdit *edit)
{
    watchField(edit, false);
}

void _cl_inputRefusal::cl_fInstallSingleLine(QComboBox *combo)
{
    watchField(combo, false);
}

void _cl_inputRefusal::cl_fInstallSingleLine(QAbstractSpinBox *spin)
{
    watchField(spin, false);
}

void _cl_inputRefusal::cl_fWatchApplication()
{
    static InputWatch *watch = nullptr;
    if (watch || !qApp)
        return;
    watch = new InputWatch(qApp);
    qApp->installEventFilter(watch);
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

_cl_inputRefusal::Paste _cl_inputRefusal::cl_fJudgePaste(const QLineEdit *edit, const QString &pasted,
                                                         bool lineBreaksJudged)
{
    Paste judged;
    judged.taken = pasted;
    const bool hidden = edit->echoMode() != QLineEdit::Normal;
    // The field would put nothing in and drop what is selected.
    if (pasted.isEmpty()) {
        judged.refusal = tr("Panoda yapıştırılacak metin yok.");
        return judged;
    }
    // A field of one line would keep a line break unseen, as a blank (or, in
    // a password, as one more dot).
    if (!lineBreaksJudged) {
        const int unseen = firstUnseen(pasted);
        if (unseen >= 0) {
            const QString named = namedCharacter(pasted.mid(unseen, 1));
            judged.refusal = hidden ? tr("Yapıştırılan metinde %1 var: bu alan tek satırdır, metin alınmadı.")
                                          .arg(named)
                                    : tr("Yapıştırılan metindeki %1 bu alana girilemez: alan tek satırdır.")
                                          .arg(named);
            return judged;
        }
    }
    if (!edit->inputMask().isEmpty()) {
        // A mask keeps the characters it takes and drops the others, and
        // drops what is left once its places run out: over a selection what
        // is left may be blanks, a few digits of a name or another address.
        const _cl_maskedInput mask(edit->inputMask());
        const int from = startOf(edit);
        // No place left after the caret: the field is full there.
        if (inputPlaceFrom(mask, from).isNull()) {
            judged.refusal = maskRefusal(edit, pasted.at(0));
            return judged;
        }
        // The field as the paste finds it: a selection is blanked first.
        QString shown = edit->displayText();
        if (edit->hasSelectedText()) {
            const QVector<_cl_maskedInput::Place> &places = mask.cl_fPlaces();
            for (int i = edit->selectionStart(); i < edit->selectionEnd() && i < shown.size(); ++i)
                shown[i] = i < places.size() && !places.at(i).input ? places.at(i).character : mask.cl_fBlank();
        }
        const _cl_maskedInput::Outcome put = mask.cl_fPut(pasted, from, shown);
        if (put.dropped >= 0) {
            if (hidden) {
                judged.refusal = tr("Yapıştırılan metin bu alana girilemez.");
                return judged;
            }
            const QString named = namedCharacter(pasted.mid(put.dropped, 1));
            const QString rule = takes(inputPlaceFrom(mask, put.lastPlace));
            judged.refusal = rule.isEmpty()
                                 ? tr("Yapıştırılan metindeki %1 bu alana girilemez.").arg(named)
                                 : tr("Yapıştırılan metindeki %1 bu alana girilemez: %2.").arg(named, rule);
            return judged;
        }
        if (put.leftOver >= 0)
            judged.refusal = hidden ? tr("Yapıştırılan metin bu alana sığmaz.")
                                    : tr("Yapıştırılan metin bu alana sığmaz: sonundaki \"%1\" için yer kalmadı.")
                                          .arg(pasted.mid(put.leftOver));
        return judged;
    }
    // A field with a length takes as much as fits, and cuts only between
    // whole characters: half of a character would show as a box and go on
    // into the saved file.
    const int kept = edit->text().size() - edit->selectedText().size();
    const int room = edit->maxLength() - kept;
    judged.taken = _cl_wholeCharacters::cl_fLeft(pasted, room);
    if (judged.taken.isEmpty()) {
        judged.refusal = tr("Bu alana en fazla %1 karakter girilebilir.").arg(edit->maxLength());
        return judged;
    }
    if (const QValidator *validator = edit->validator()) {
        QString wouldBe = afterPut(edit, judged.taken);
        int position = 0;
        const QValidator::State state = validator->validate(wouldBe, position);
        // A spin box takes a pasted value only whole: one only on its way
        // to a value (below the least, say) it would put back unsaid when
        // the field is left.
        const auto *spin = qobject_cast<const QAbstractSpinBox *>(ownerOf(edit));
        if (state == QValidator::Invalid || (spin && state != QValidator::Acceptable)) {
            judged.refusal = hidden ? tr("Yapıştırılan metin bu alana girilemez.")
                             : spin ? spinRefusal(spin, valueText(spin, afterPut(edit, judged.taken)))
                                    : tr("\"%1\" bu alana girilemez.").arg(afterPut(edit, judged.taken));
            return judged;
        }
    }
    // A field of a form keeps what it holds, as a mask or a spin box keeps it
    // for a text longer than its places: cut there, the entry would be taken
    // (or set) without the user seeing that its end was gone. A table cell
    // takes what fits and says what was left out before its entry ends.
    if (judged.taken.size() < pasted.size() && !isCellEditor(edit)) {
        judged.refusal = hidden ? tr("Yapıştırılan metin bu alana sığmaz.")
                                : tr("Yapıştırılan metin bu alana sığmaz: sonundaki \"%1\" için yer kalmadı.")
                                      .arg(pasted.mid(judged.taken.size()));
        judged.taken = pasted;
        return judged;
    }
    if (judged.taken.size() < pasted.size())
        judged.cut =
            tr("Bu alana en fazla %1 karakter girilebilir; yapıştırılan metnin son %n karakteri alınmadı.",
               nullptr, _cl_wholeCharacters::cl_fCount(pasted.mid(judged.taken.size())))
                .arg(edit->maxLength());
    return judged;
}

bool _cl_inputRefusal::putPaste(QLineEdit *edit, QClipboard::Mode mode)
{
    if (edit->isReadOnly())
        return false;
    const Paste judged = cl_fJudgePaste(edit, QGuiApplication::clipboard()->text(mode), cl_vLineBreaksJudged);
    if (!judged.refusal.isEmpty()) {
        cl_vShown = judged.refusal;
        _cl_refusalNote::cl_fShow(edit, judged.refusal);
        return true;
    }
    if (judged.cut.isEmpty())
        return false;
    // Cut between whole characters here, where the field would cut through
    // one; the note says what was left out.
    edit->insert(judged.taken);
    cl_vShown = judged.cut;
    _cl_refusalNote::cl_fShow(edit, judged.cut);
    return true;
}

void _cl_inputRefusal::judgeMenu(QMenu *menu, QLineEdit *edit)
{
    if (!menu || !edit || menu->property(kPasteJudged).toBool())
        return;
    QAction *paste = pasteEntry(menu);
    if (!paste)
        return;
    menu->setProperty(kPasteJudged, true);
    disconnect(paste, &QAction::triggered, edit, nullptr);
    QPointer<QLineEdit> field(edit);
    connect(paste, &QAction::triggered, this, [this, field] {
        if (field && !putPaste(field, QClipboard::Clipboard))
            field->paste();
    });
}

void _cl_inputRefusal::showContextMenu(QLineEdit *edit, const QPoint &globalPos)
{
    // The line edit's own menu, as it would show it; its "Yapıştır" is
    // judged as the menu is polished (judgeMenu).
    QMenu *menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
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
        return;
    }
    if (cl_vTyped.isEmpty())
        return;
    cl_vShown = refusalOf(edit, cl_vTyped);
    _cl_refusalNote::cl_fShow(edit, cl_vShown);
}

bool _cl_inputRefusal::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *edit = lineEditOf(watched);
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
            if (putPaste(edit, selection ? QClipboard::Selection : QClipboard::Clipboard))
                return true;
            cl_vPending = true;
            cl_vTyped.clear();
            cl_vBefore = stateOf(edit);
            return false;
        }
        // Every key is watched, as any the field takes (an erase, a move)
        // ends the note; only a character left untaken is said.
        const QString text = key->text();
        const bool character =
            !edit->isReadOnly() && !text.isEmpty() && QChar::isPrint(text.toUcs4().value(0)) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Over a selection a mask would blank the selection before it finds
        // that it does not take the character: the key is not let in.
        if (character && edit->hasSelectedText() && !edit->inputMask().isEmpty() &&
            !_cl_maskedInput(edit->inputMask()).cl_fTakenFrom(edit->selectionStart(), text.at(0))) {
            cl_vShown = refusalOf(edit, text);
            _cl_refusalNote::cl_fShow(edit, cl_vShown);
            return true;
        }
        // A character of two halves (an emoji) with room for one: the field
        // would keep the first half alone.
        if (character && edit->inputMask().isEmpty() &&
            edit->text().size() - edit->selectedText().size() + text.size() > edit->maxLength() &&
            edit->text().size() - edit->selectedText().size() < edit->maxLength()) {
            cl_vShown = refusalOf(edit, text);
            _cl_refusalNote::cl_fShow(edit, cl_vShown);
            return true;
        }
        cl_vPending = true;
        cl_vTyped = character ? text : QString();
        cl_vBefore = stateOf(edit);
        return false;
    }
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        judgePending(edit);
        return false;
    case QEvent::ChildPolished: {
        // The menu the line edit makes for itself or for the spin box it
        // serves, its entries in as it is polished to be shown: its
        // "Yapıştır" is a paste like the others.
        auto *menu = qobject_cast<QMenu *>(static_cast<QChildEvent *>(event)->child());
        if (watched == edit && menu)
            judgeMenu(menu, edit);
        return false;
    }
    case QEvent::ContextMenu: {
        // The menu of the widget that shows it: an editable combo box hands
        // the event to its line edit, which shows none of its own. A spin box
        // makes its own, with its steps, from its line edit's.
        QWidget *owner = ownerOf(edit);
        if (qobject_cast<QAbstractSpinBox *>(owner) || owner->contextMenuPolicy() != Qt::DefaultContextMenu)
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
        // The line edit drops its selection and pastes at the caret the
        // press put down.
        edit->deselect();
        return putPaste(edit, QClipboard::Selection);
    }
    default:
        return false;
    }
}

} // namespace lumera
