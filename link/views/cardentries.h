#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace lumera {

// What the user typed into a device card's forms and has not yet sent to the
// controller or applied to the card's link with the form's own button
// ("Set", "Uygula", "Devam"). No project save can take it, so a tab close, a
// quit and a way back from its page must not drop it untold.
//
// A field's text counts as taken while it is what the card last put there
// itself (the controller's value, what was sent, a form emptied after its
// send). Whatever the user typed, pasted or dropped into it, and what the
// card put there for the user (a chooser's file, the computer's clock),
// counts as untaken until its form's button takes it; so does an entry the
// form refused, which stands marked where it was typed.
class _cl_cardEntries : public QObject
{
    Q_OBJECT

public:
    explicit _cl_cardEntries(QObject *parent = nullptr);

    // A field of the page the card's pager knows as `page`, named as its
    // form names it: by its label (read as it shows, whatever the language),
    // else by `name`.
    void cl_fWatch(QLineEdit *field, const QString &page, QLabel *label, const QString &name = QString());
    // The field's text now is what its form took (sent or applied).
    void cl_fTaken(QLineEdit *field);
    // The card shows a value it holds (the controller's, the link's): put in
    // the field unless an untaken entry stands there, which stays in sight
    // and is measured against this value from now on.
    void cl_fShow(QLineEdit *field, const QString &value);
    // Puts text into the field for the user (a chooser's answer): it counts
    // as typed.
    static void cl_fPutAsTyped(QLineEdit *field, const QString &text);

    bool cl_fIsUntaken(const QLineEdit *field) const;
    // The watched fields of those pages (all pages when none are named) that
    // hold untaken entries, in the order they were watched.
    QList<QLineEdit *> cl_fUntaken(const QStringList &pages = QStringList()) const;
    // The pages those fields are on, each once, in the same order.
    QStringList cl_fPagesOf(const QList<QLineEdit *> &fields) const;
    // The field's name as its form shows it.
    QString cl_fName(const QLineEdit *field) const;
    // The untaken entries of those pages let go: each field shows what was
    // taken again, with no refusal's mark.
    void cl_fLetGo(const QStringList &pages);

private:
    struct Entry
    {
        QPointer<QLineEdit> field;
        QString page;
        QPointer<QLabel> label;
        QString name;
        // What the card last put in the field or its form took.
        QString taken;
    };
    const Entry *cl_fEntryOf(const QLineEdit *field) const;
    Entry *cl_fEntryOf(const QLineEdit *field);

    QList<Entry> cl_vEntries;
    // The field whose text the user is changing right now: its textChanged
    // follows its textEdited.
    const QLineEdit *cl_oEditing = nullptr;
};

} // namespace lumera
