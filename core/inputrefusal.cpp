#include "core/inputrefusal.h"

#include "core/maskedinput.h"
#include "core/onelinetext.h"
#include "core/refusalnote.h"
#include "core/wholecharacters.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

namespace lumera {

namespace {

// Marks a menu whose "Yapıştır" goes through the judge.
const char *const kPasteJudged = "lumeraPasteJudged";
// A field's bound in characters as the user sees them (cl_fBoundInCharacters).
const char *const kCharacterBound = "lumeraCharacterBound";
// The UTF-16 units a character of a bounded field may take at most, on
// average: a family of four with skin tones takes 19.
constexpr int kUnitsPerCharacter = 16;

// The field's bound in characters as the user sees them; 0 when it counts
// UTF-16 units (its length).
int characterBound(const QLineEdit *edit)
{
    return edit->property(kCharacterBound).toInt();
}

// The most a field takes, as its note says it: characters as the user sees
// them where it counts them so, its length otherwise.
int mostTaken(const QLineEdit *edit)
{
    const int bound = characterBound(edit);
    return bound > 0 ? bound : edit->maxLength();
}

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
        return _cl_inputRefusal::tr("Bu alana en fazla %1 karakter girilebilir.").arg(mostTaken(edit));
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
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(watched))
            _cl_inputRefusal::cl_fInstallSingleLine(spin);
        else if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->lineEdit())
            _cl_inputRefusal::cl_fInstall(combo);
        else if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && ownerOf(edit) == edit)
            _cl_inputRefusal::cl_fInstall(edit);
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

void _cl_inputRefusal::watch(QObject *watched, Lines lines)
{
    _cl_inputRefusal *watcher = watcherOf(watched);
    if (!watcher) {
        watcher = new _cl_inputRefusal(watched);
        watcher->cl_vLines = lines;
        watched->installEventFilter(watcher);
    } else if (lines > watcher->cl_vLines) {
        // A field that holds lines says so, whenever it comes: the watch of
        // the whole application may have seen it first.
        watcher->cl_vLines = lines;
    }
}

void _cl_inputRefusal::watchField(QWidget *owner, Lines lines)
{
    QLineEdit *edit = owner ? lineEditOf(owner) : nullptr;
    if (!edit)
        return;
    watch(owner, lines);
    // An editable combo box or a spin box has the keyboard and hands the keys
    // to its line edit; the line edit itself gets the mouse, the drops and
    // makes the context menu: both are watched.
    if (edit != owner)
        watch(edit, lines);
}

void _cl_inputRefusal::cl_fInstall(QLineEdit *edit)
{
    watchField(edit, Lines::ByPlace);
}

void _cl_inputRefusal::cl_fInstall(QComboBox *combo)
{
    watchField(combo, Lines::ByPlace);
}

void _cl_inputRefusal::cl_fInstallSingleLine(QLineEdit *edit)
{
    watchField(edit, Lines::One);
}

void _cl_inputRefusal::cl_fInstallSingleLine(QComboBox *combo)
{
    watchField(combo, Lines::One);
}

void _cl_inputRefusal::cl_fInstallSingleLine(QAbstractSpinBox *spin)
{
    watchField(spin, Lines::One);
}

void _cl_inputRefusal::cl_fInstallKeepingLines(QLineEdit *edit)
{
    watchField(edit, Lines::Kept);
}

void _cl_inputRefusal::cl_fBoundInCharacters(QLineEdit *edit, int characters)
{
    if (!edit)
        return;
    edit->setProperty(kCharacterBound, characters);
    edit->setMaxLength(qMax(edit->text().size(), characters * kUnitsPerCharacter));
    cl_fInstall(edit);
}

bool _cl_inputRefusal::lineBreaksPass(const QLineEdit *edit) const
{
    switch (cl_vLines) {
    case Lines::Kept:
        return true;
    case Lines::ByPlace:
        // Asked as the text comes: a cell's editor is where the view put it.
        return inACell(ownerOf(edit));
    default:
        return false;
    }
}

bool _cl_inputRefusal::cl_fShowsItsCut(const QWidget *field)
{
    const auto *edit = qobject_cast<const QLineEdit *>(field);
    if (!edit)
        if (const auto *combo = qobject_cast<const QComboBox *>(field))
            edit = combo->lineEdit();
    const _cl_inputRefusal *watcher = edit ? watcherOf(const_cast<QLineEdit *>(edit)) : nullptr;
    if (!watcher || watcher->cl_vCutTold.isEmpty())
        return false;
    // Asked for a moment ago and not on screen yet, or on screen.
    const QString shown = _cl_refusalNote::cl_fShown(edit);
    return shown.isEmpty() || shown == watcher->cl_vCutTold;
}

void _cl_inputRefusal::tell(QLineEdit *edit, const QString &reason)
{
    cl_vCutTold.clear();
    cl_vShown = reason;
    _cl_refusalNote::cl_fShow(edit, reason);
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
        const int unseen = _cl_oneLineText::cl_fFirstUnseen(pasted);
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
    if (const int bound = characterBound(edit)) {
        // Counted as the user sees them.
        const int keptCharacters = _cl_wholeCharacters::cl_fCount(afterPut(edit, QString()));
        judged.taken = _cl_wholeCharacters::cl_fFirstCharacters(pasted, qMax(0, bound - keptCharacters));
        judged.taken = _cl_wholeCharacters::cl_fLeft(judged.taken, room);
    } else {
        judged.taken = _cl_wholeCharacters::cl_fLeft(pasted, room);
    }
    if (judged.taken.isEmpty()) {
        judged.refusal = tr("Bu alana en fazla %1 karakter girilebilir.").arg(mostTaken(edit));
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
                .arg(mostTaken(edit));
    return judged;
}

bool _cl_inputRefusal::putPaste(QLineEdit *edit, QClipboard::Mode mode)
{
    if (edit->isReadOnly())
        return false;
    const Paste judged = cl_fJudgePaste(edit, QGuiApplication::clipboard()->text(mode), lineBreaksPass(edit));
    if (!judged.refusal.isEmpty()) {
        tell(edit, judged.refusal);
        return true;
    }
    if (judged.cut.isEmpty())
        return false;
    // Cut between whole characters here, where the field would cut through
    // one; the note says what was left out.
    edit->insert(judged.taken);
    tell(edit, judged.cut);
    cl_vCutTold = judged.cut;
    return true;
}

bool _cl_inputRefusal::putDrop(QLineEdit *edit, QDropEvent *drop)
{
    // A text moved inside the field brings nothing new.
    if (edit->isReadOnly() || !drop->mimeData() || !drop->mimeData()->hasText() || drop->source() == edit)
        return false;
    const QString dropped = drop->mimeData()->text();
    if (dropped.isEmpty())
        return false;
    // Judged where it lands, as the field would put it: at the caret the
    // drop puts down, nothing selected.
    edit->deselect();
    edit->setCursorPosition(edit->cursorPositionAt(drop->pos()));
    const Paste judged = cl_fJudgePaste(edit, dropped, lineBreaksPass(edit));
    if (!judged.refusal.isEmpty()) {
        // The source keeps what was dragged.
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        tell(edit, judged.refusal);
        return true;
    }
    if (judged.cut.isEmpty())
        return false;
    edit->insert(judged.taken);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    tell(edit, judged.cut);
    cl_vCutTold = judged.cut;
    return true;
}

bool _cl_inputRefusal::putCommit(QWidget *owner, QLineEdit *edit, QInputMethodEvent *commit)
{
    if (edit->isReadOnly())
        return false;
    if (commit->commitString().isEmpty()) {
        // A composition that begins over a selection takes the selection's
        // place: the field as it was is kept for a commit refused.
        if (!cl_vComposing && !commit->preeditString().isEmpty()) {
            cl_vComposing = true;
            cl_vBeforeComposing = stateOf(edit);
        } else if (commit->preeditString().isEmpty()) {
            cl_vComposing = false;
        }
        return false;
    }
    const bool composed = cl_vComposing;
    cl_vComposing = false;
    const Paste judged = cl_fJudgePaste(edit, commit->commitString(), lineBreaksPass(edit));
    if (judged.refusal.isEmpty() && judged.cut.isEmpty())
        return false;
    // The text composed goes, refused or cut: the field shows what it
    // takes, and nothing half-composed stays under the caret.
    QInputMethodEvent taken;
    if (judged.refusal.isEmpty())
        taken.setCommitString(judged.taken, commit->replacementStart(), commit->replacementLength());
    QCoreApplication::sendEvent(owner, &taken);
    if (!judged.refusal.isEmpty() && composed && edit->text() != cl_vBeforeComposing.text) {
        // What the composition took the place of comes back.
        edit->setText(cl_vBeforeComposing.text);
        if (cl_vBeforeComposing.selectionLength > 0)
            edit->setSelection(cl_vBeforeComposing.selectionStart, cl_vBeforeComposing.selectionLength);
        else
            edit->setCursorPosition(cl_vBeforeComposing.cursor);
    }
    tell(edit, judged.refusal.isEmpty() ? judged.cut : judged.refusal);
    cl_vCutTold = judged.refusal.isEmpty() ? judged.cut : QString();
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
    // A field that handed the key on, and the keyboard with it (a pop-up
    // catches the first letter and puts it into its name field), did not
    // refuse it: the letter was taken where the keyboard went.
    if (QApplication::focusWidget() != cl_vFocusBefore)
        return;
    tell(edit, refusalOf(edit, cl_vTyped));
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
        // A key that brings more than one character (a compose sequence, a
        // keyboard that sends a whole text) goes in as all of it: a line
        // break in it is judged as a pasted one would be.
        if (character && text.size() > 1 && !lineBreaksPass(edit) &&
            _cl_oneLineText::cl_fFirstUnseen(text) >= 0) {
            tell(edit, cl_fJudgePaste(edit, text, false).refusal);
            return true;
        }
        // Over a selection a mask would blank the selection before it finds
        // that it does not take the character: the key is not let in.
        if (character && edit->hasSelectedText() && !edit->inputMask().isEmpty() &&
            !_cl_maskedInput(edit->inputMask()).cl_fTakenFrom(edit->selectionStart(), text.at(0))) {
            tell(edit, refusalOf(edit, text));
            return true;
        }
        // A field bounded in characters as the user sees them: one more is
        // refused; a code point that joins the one before is taken.
        const bool joining =
            !edit->isReadOnly() && !text.isEmpty() && text.at(0).category() == QChar::Other_Format &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // A joiner typed right after a character refused belongs to that
        // character (the next member of a family comes after it): it would
        // otherwise hang on the last character the field holds.
        const bool afterRefused = cl_vCharacterRefused;
        if (character || joining)
            cl_vCharacterRefused = false;
        if ((character || joining) && characterBound(edit) > 0 && edit->inputMask().isEmpty()) {
            const int wouldBe = _cl_wholeCharacters::cl_fCount(afterPut(edit, text));
            if ((joining && afterRefused) ||
                (wouldBe > characterBound(edit) && wouldBe > _cl_wholeCharacters::cl_fCount(edit->text()))) {
                cl_vCharacterRefused = true;
                tell(edit, edit->echoMode() != QLineEdit::Normal
                               ? tr("Bu karakter bu alana girilemez.")
                               : tr("Bu alana en fazla %1 karakter girilebilir.").arg(characterBound(edit)));
                return true;
            }
        }
        // A character of two halves (an emoji) with room for one: the field
        // would keep the first half alone.
        if (character && edit->inputMask().isEmpty() &&
            edit->text().size() - edit->selectedText().size() + text.size() > edit->maxLength() &&
            edit->text().size() - edit->selectedText().size() < edit->maxLength()) {
            tell(edit, refusalOf(edit, text));
            return true;
        }
        cl_vPending = true;
        cl_vTyped = character ? text : QString();
        cl_vBefore = stateOf(edit);
        cl_vFocusBefore = QApplication::focusWidget();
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
    case QEvent::Drop:
        // The line edit takes the drops; a combo box's or a spin box's too.
        return watched == edit && putDrop(edit, static_cast<QDropEvent *>(event));
    case QEvent::InputMethod:
        // The widget that has the keyboard gets the commit and hands it to
        // its line edit past the line edit's filters.
        return watched == ownerOf(edit) &&
               putCommit(ownerOf(edit), edit, static_cast<QInputMethodEvent *>(event));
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
