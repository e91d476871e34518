/*
 * Remembers for each watched field the text last taken, and calls an entry untaken when the field
 * differs from it or bears a refusal's mark. Watching hooks the field's signals: a text set by the
 * program moves the taken text along, while an edit of the user's leaves it behind. The other
 * methods find entries by field pointer, so a field has to be watched first; one that is not never
 * counts as untaken.
 */
#include "link/views/cardentries.h"

#include "core/refusedmark.h"
#include "core/shownastext.h"

#include <QLabel>
#include <QLineEdit>

namespace lumera {

_cl_cardEntries::_cl_cardEntries(QObject *parent) : QObject(parent) {}

void _cl_cardEntries::cl_fWatch(QLineEdit *field, const QString &page, QLabel *label, const QString &name)
{
    // Watching a field twice would connect the handlers twice: the first would clear cl_oEditing,
    // and the second would then record the user's edit as taken.
    if (!field || cl_fEntryOf(field))
        return;
    cl_vEntries.append({field, page, label, name, field->text()});
    // Qt tells an edit of the user's (keys, a paste, a drop, an input
    // method's text, the field's menu) as textEdited just before its
    // textChanged; a text the program puts there comes as textChanged alone.
    connect(field, &QLineEdit::textEdited, this, [this, field] { cl_oEditing = field; });
    connect(field, &QLineEdit::textChanged, this, [this, field](const QString &text) {
        if (cl_oEditing == field) {
            cl_oEditing = nullptr;
            return;
        }
        // Looked up at each signal, because a pointer to the entry kept from cl_fWatch could
        // dangle once the list grows.
        if (Entry *entry = cl_fEntryOf(field))
            entry->taken = text;
    });
}

void _cl_cardEntries::cl_fTaken(QLineEdit *field)
{
    if (Entry *entry = cl_fEntryOf(field))
        entry->taken = field->text();
}

void _cl_cardEntries::cl_fShow(QLineEdit *field, const QString &value)
{
    // An untaken entry is only measured anew: with "10" taken and "12" typed, showing "12" leaves
    // the text alone but makes it taken, unless a refusal's mark stands on it.
    Entry *entry = cl_fEntryOf(field);
    if (!entry || !cl_fIsUntaken(field))
        field->setText(value);
    if (entry)
        entry->taken = value;
}

void _cl_cardEntries::cl_fPutAsTyped(QLineEdit *field, const QString &text)
{
    if (!field)
        return;
    field->selectAll();
    field->insert(text);
}

bool _cl_cardEntries::cl_fIsUntaken(const QLineEdit *field) const
{
    const Entry *entry = cl_fEntryOf(field);
    return entry && (field->text() != entry->taken || _cl_refusedMark::cl_fIsMarked(field));
}

QList<QLineEdit *> _cl_cardEntries::cl_fUntaken(const QStringList &pages) const
{
    QList<QLineEdit *> untaken;
    for (const Entry &entry : cl_vEntries) {
        if (entry.field && (pages.isEmpty() || pages.contains(entry.page)) && cl_fIsUntaken(entry.field))
            untaken << entry.field;
    }
    return untaken;
}

QStringList _cl_cardEntries::cl_fPagesOf(const QList<QLineEdit *> &fields) const
{
    QStringList pages;
    for (const QLineEdit *field : fields) {
        const Entry *entry = cl_fEntryOf(field);
        if (entry && !pages.contains(entry->page))
            pages << entry->page;
    }
    return pages;
}

QString _cl_cardEntries::cl_fName(const QLineEdit *field) const
{
    const Entry *entry = cl_fEntryOf(field);
    if (!entry)
        return QString();
    // A label may be written in markup ("WQD Server IP"): named as it reads.
    QString name = entry->label ? cl_fTextOfMarkup(entry->label->text()) : entry->name;
    if (name.trimmed().isEmpty())
        name = field->placeholderText();
    return name.simplified();
}

void _cl_cardEntries::cl_fLetGo(const QStringList &pages)
{
    for (const Entry &entry : qAsConst(cl_vEntries)) {
        if (!entry.field || !pages.contains(entry.page))
            continue;
        // Copied because setText sets off the textChanged handler, which writes to this same
        // entry. The mark has to go too, as a marked field counts as untaken whatever its text.
        const QString taken = entry.taken;
        _cl_refusedMark::cl_fClear(entry.field);
        entry.field->setText(taken);
    }
}

const _cl_cardEntries::Entry *_cl_cardEntries::cl_fEntryOf(const QLineEdit *field) const
{
    for (const Entry &entry : cl_vEntries) {
        if (field && entry.field == field)
            return &entry;
    }
    return nullptr;
}

_cl_cardEntries::Entry *_cl_cardEntries::cl_fEntryOf(const QLineEdit *field)
{
    for (Entry &entry : cl_vEntries) {
        if (field && entry.field == field)
            return &entry;
    }
    return nullptr;
}

} // namespace lumera
