#pragma once

#include "messages/mesajwidget.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

class QDataStream;
class QLineEdit;
class QShowEvent;

namespace Ui {
class _cl_mesaj_page;
}

namespace lumera {

class _cl_WidgetMesaj;
class _cl_mesajWidget;
class _cl_operandManager;
class cl_mailObject;
struct _cl_relayReading;

// One notification message of a project: its name, channel (0 SMS, 1 e-mail,
// 2 database, 3 RS-232 printer, 4 Telegram), five recipients, subject, mail
// settings and the composer that holds its text as rows of items. It keeps
// its record in the message section of the project, checks itself for the
// build, says how much of the controller's message buffer it needs, and
// turns itself into the C fragment the message command runs.
//
// The form that shows and edits the message (the fields, the channel
// buttons and the composer's panel with its palette and property grid) is
// built the first time the page is shown or the form is asked for; a page
// read with a project and never looked at costs only its data and composer.
//
// Page record (version 3 written; 1 and 2 read): int32 version, name,
// subject, [v1: the plain message text], int32 channel, five recipients,
// page id, [v2+: the composer block], [v3: bool maker's server, int32 mode,
// port, security, server, user, sender, password].
class _cl_mesaj_page : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cRecordVersion = 3;
    // The largest buffer any controller gives a message (firmware revisions
    // from 529 declare it at this size).
    static constexpr int cl_cControllerBuffer = 2034;
    // The most a message's text may take on any channel, in the bytes the
    // controller holds (rows and items as the composer counts them); the
    // composer's capacity label shows the same bound.
    static constexpr int cl_cTextBytes = _cl_mesajWidget::cl_cTextBytes;

    enum class Read { Whole, Damaged, Newer };

    _cl_mesaj_page(_cl_operandManager *manager, int number, QWidget *parent = nullptr);
    ~_cl_mesaj_page() override;

    void cl_fSave(QDataStream &stream);
    // Reads a record into a new page. Damaged: cut short, a composer block
    // that cannot be, or a version below 1; Newer: a version this program
    // does not know. Nothing after such a record could be found.
    Read cl_fLoad(QDataStream &stream);
    // What is decided about the mail relay (the request's host and D1, the
    // buffer it needs, whether it can be sent at all) is decided from one
    // reading of the relay setting: a build hands in the one it took at its
    // start, so that its checks, its notes and its code agree. The forms
    // without a reading read the setting in effect now.
    //
    // What keeps the build from taking this message (each text names it
    // where needed).
    // `items`, when given, gets for every check the place of the item it is
    // about in the message (counted from 0), -1 for the message as a whole.
    QStringList cl_fPageChecks(const _cl_relayReading &relay, QList<int> *items = nullptr);
    QStringList cl_fPageChecks();
    // What the build goes on past but the user should know of this message:
    // a route through the mail relay while no relay address is set (the
    // message cannot be sent until it is).
    QStringList cl_fPageNotes(const _cl_relayReading &relay);
    QStringList cl_fPageNotes();
    QString cl_fCCode(const _cl_relayReading &relay);
    QString cl_fCCode();
    void cl_fUpdateUi();
    void cl_fSetEmailAvailable(bool available);
    void cl_fSetTelegramAvailable(bool available);
    void cl_fAssignNewId();
    // Why a recipient cell of a channel refuses a text, the text named;
    // empty when it takes it: an e-mail address in Latin-1, a Telegram
    // user id, a phone number's digits in the SMS mask.
    static QString cl_fRecipientRefusal(int channel, const QString &text);
    // Why the subject cell refuses a text on a channel (a line break, a
    // Telegram bot token in Latin-1), the text named; empty when it takes
    // it.
    static QString cl_fSubjectRefusal(int channel, const QString &text);
    // The recipient lines a channel's form shows (the first ones) and
    // whether it shows the subject line: what its fields give the message.
    static int cl_fShownRecipientCount(int channel);
    static bool cl_fShowsSubject(int channel);
    // What a stored page holds that its cells and forms would refuse if it
    // were typed now, each naming the message, its cell and the reason: the
    // recipients, the subject, the items' property cells and the user's own
    // mail account.
    QStringList cl_fStoredCellRefusals(QList<int> *items = nullptr);
    bool cl_fSetEmailRecipient(const QString &text, int slot);
    bool cl_fSetTelegramRecipient(const QString &text, int slot);
    void cl_fUpdateEnvelopeLength();
    // The bytes of the controller's buffer the message may fill, every
    // route's fixed parts and a terminating zero included.
    int cl_fBufferNeed(const _cl_relayReading &relay);
    int cl_fBufferNeed();
    // The same without the floor a channel is always given (1024 bytes for
    // an SMS and a Telegram message): the part that grows with the text.
    int cl_fBufferFill(const _cl_relayReading &relay);
    // The most bytes the request body of a serial route may take (the form
    // fields and the text); 0 on the service route.
    int cl_fRequestBodyBound(const _cl_relayReading &relay);
    int cl_fRequestBodyBound();
    // The bounds beside the text's own that the build holds the message to
    // on its route: the request body of a serial route, and the controller's
    // buffer. The composer's capacity counts against them too.
    QList<_cl_mesajWidget::Bound> cl_fRouteBounds(const _cl_relayReading &relay);
    _cl_mesajWidget *cl_fComposer() const;
    // The page's form, built now if it was not yet.
    Ui::_cl_mesaj_page *cl_fUi();
    bool cl_fHasForm() const { return ui != nullptr; }

    _cl_operandManager *cl_oOperandManager;
    QString cl_vName;
    QStringList cl_vRecipients{QString(), QString(), QString(), QString(), QString()};
    QString cl_vSubject;
    int cl_vChannel = 1;
    QString cl_vLegacyText;
    QString cl_vPageId;
    cl_mailObject *cl_oMailObject;
    bool cl_vNameAccepted = false;
    // Why the panel refused the name it was asked about (set with the flag).
    QString cl_vNameRefusal;
    // The composer's panel; null until the form is built.
    _cl_WidgetMesaj *cl_oComposer = nullptr;

signals:
    void cl_sUyar(QString text);
    void cl_sPageAdMusitmiBak(QString name);
    void cl_sPageAdDegisti(QString oldName, QString newName);
    void cl_sDegisiklikVar();

public slots:
    void cl_fuiEdited();
    void on_line_mesajad_editingFinished();
    void on_line_alici1_editingFinished();
    void on_line_alici2_editingFinished();
    void on_line_alici3_editingFinished();
    void on_line_alici4_editingFinished();
    void on_line_alici5_editingFinished();
    void on_line_konu_editingFinished();
    void on_radio_database_released();
    void on_radio_email_released();
    void on_radio_printer_released();
    void on_radio_telegram_released();
    void on_settingsmail_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cl_fBuildForm();
    // Why the last recipient was refused, for the mark of its line.
    QString cl_vLastRefusal;
    // The name the panel refused last, which stays in its line until mended.
    QString cl_vRefusedName;
    // Takes a recipient into its slot; the refusal (empty when taken).
    QString cl_fTakeRecipient(int channel, const QString &text, int slot);
    // A field judged: taken, its mark goes; refused, it is marked with the
    // reason and what a save tells of it, said the first time. Without a
    // form (null) a refusal is only said.
    void cl_fJudged(QLineEdit *line, const QString &refusal);
    // The text of the label a field of the form stands beside.
    QString cl_fLabelOf(const QLineEdit *line) const;
    // What the form holds, or the page's own values while it has no form.
    QString cl_fShownRecipient(int slot) const;
    QString cl_fShownSubject() const;
    QString cl_fShownName() const;
    QList<QLineEdit *> cl_fRecipientLines() const;
    void cl_fSetMasks();
    void cl_fKeepSettingsRoom();
    // The page goes over to another kind of message (channel). The
    // recipients and the subject line belong to the kind they were typed
    // for: those of the kind left are kept aside, and the new kind gets
    // back its own (none the first time). So a Telegram bot token never
    // becomes an e-mail's subject, which the relay carries as plain text.
    void cl_fSwitchKind(int channel);
    // The message text's bytes at run time, each line break taking
    // `lineBreakBytes`: the composer's count with numbers and group texts at
    // their longest.
    int cl_fTextBound(int lineBreakBytes);

    _cl_mesajWidget *cl_oMessageComposer;
    Ui::_cl_mesaj_page *ui = nullptr;
    // The channels the controller offers, applied to the form when it is built.
    bool cl_vEmailOffered = true;
    bool cl_vTelegramOffered = true;
    struct _cl_kindFields
    {
        QStringList cl_vRecipients;
        QString cl_vSubject;
    };
    QHash<int, _cl_kindFields> cl_vKeptFields; // by channel, the kinds not shown
};

} // namespace lumera
