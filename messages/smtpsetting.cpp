/*
 * Lets the user choose between the maker's service and an SMTP account, edits that account and
 * sends a test mail with it. The mail object is the shared state: cl_fReadForm writes the widgets
 * into it, while checking and marking read from it, so the form has to be read before
 * cl_fValidate. A test opens the progress dialog and posts through cl_CallApi; a result, the
 * time-out and Cancel all meet in cl_fMailSendFinishAndCancel, which takes both helpers down and
 * frees the dialog for the next test.
 */
#include "messages/smtpsetting.h"

#include "core/onelinetext.h"
#include "core/refusedmark.h"
#include "core/shownastext.h"
#include "messages/callapi.h"
#include "messages/mailmessagebox.h"
#include "messages/mailobject.h"
#include "messages/relaysetting.h"
#include "messages/smtptestprogress.h"
#include "ui_smtpsetting.h"

#include <QRegularExpression>
#include <QTimer>

#include <utility>

namespace lumera {

// The mail object must not be null, as cl_fShowSettings reads it at once. The destructor leaves it
// alone: it stays the caller's.
smtpsetting::smtpsetting(cl_mailObject *mail, QWidget *parent)
    : QDialog(parent), cl_oMailObject(mail), ui(new Ui::smtpsetting)
{
    // The setupUi that Qt generates connects the on_..._clicked slots by object name, so a button
    // renamed in the form loses its slot.
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    cl_fShowSettings();
}

smtpsetting::~smtpsetting()
{
    // A test may still be running. Its client has no parent and would be left behind without this
    // call.
    cl_fMailSendFinishAndCancel();
    delete ui;
}

bool smtpsetting::cl_fIsEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

void smtpsetting::cl_fShowSettings()
{
    if (cl_oMailObject->cl_vUseKybServer) {
        ui->radioButton->setChecked(true);
        ui->radioButton_2->setChecked(false);
        ui->frame_setting->setEnabled(false);
        cl_fMarkRefusals();
        return;
    }
    ui->radioButton->setChecked(false);
    ui->radioButton_2->setChecked(true);
    ui->frame_setting->setEnabled(true);
    ui->lineEdit_server->setFocus();
    ui->lineEdit_server->setText(cl_oMailObject->cl_vServer);
    ui->lineEdit_password->setText(cl_oMailObject->cl_vPassword);
    ui->lineEdit_sender->setText(cl_oMailObject->cl_vSender);
    ui->lineEdit_username->setText(cl_oMailObject->cl_vUser);
    ui->comboBox_connsecurity->setCurrentIndex(cl_oMailObject->cl_vSecurity);
    ui->spinBox_port->setValue(cl_oMailObject->cl_vPort);
    cl_fMarkRefusals();
}

void smtpsetting::cl_fMarkRefusals()
{
    const QStringList refusals = cl_fFieldRefusals(*cl_oMailObject);
    // Same order as the list from cl_fFieldRefusals, since one index serves both; cl_fValidate
    // repeats it to place the focus.
    QLineEdit *const lines[] = {ui->lineEdit_server, ui->lineEdit_sender, ui->lineEdit_password,
                                ui->lineEdit_username};
    for (int field = 0; field < 4; ++field) {
        if (refusals.at(field).isEmpty())
            _cl_refusedMark::cl_fClear(lines[field]);
        else
            _cl_refusedMark::cl_fMark(lines[field], refusals.at(field));
    }
}

void smtpsetting::cl_fReadForm()
{
    cl_oMailObject->cl_vUseKybServer = ui->radioButton->isChecked();
    cl_oMailObject->cl_vServer = ui->lineEdit_server->text();
    cl_oMailObject->cl_vPassword = ui->lineEdit_password->text();
    cl_oMailObject->cl_vSender = ui->lineEdit_sender->text();
    cl_oMailObject->cl_vUser = ui->lineEdit_username->text();
    cl_oMailObject->cl_vSecurity = ui->comboBox_connsecurity->currentIndex();
    cl_oMailObject->cl_vPort = ui->spinBox_port->value();
}

void smtpsetting::cl_fWarn(const QString &text)
{
    _cl_mailMessageBox::cl_fShow(this, _cl_mailMessageBox::Warning, tr("Dikkat"), text);
}

// Example: an empty server and an empty password beside a good sender give field 2, as the
// password is asked for before the server.
smtpsetting::AccountRefusal smtpsetting::cl_fAccountRefusal(const cl_mailObject &account)
{
    // The first said is the sender's address, then a missing password or
    // server, then a field's letters.
    const QStringList refusals = cl_fFieldRefusals(account);
    if (!refusals.at(1).isEmpty() && !cl_fIsEmailAddress(account.cl_vSender))
        return {1, refusals.at(1)};
    // A missing value is recognised by its text, so these two strings must stay equal to those
    // cl_fFieldRefusals sets.
    for (const auto &[field, missing] :
         {std::pair<int, QString>{2, tr("Şifre girilmelidir.")}, {0, tr("Server adı girilmelidir.")}})
        if (refusals.at(field) == missing)
            return {field, missing};
    for (int field = 0; field < 4; ++field)
        if (!refusals.at(field).isEmpty())
            return {field, refusals.at(field)};
    return {};
}

QString smtpsetting::cl_fAddressRefusal(const QString &address)
{
    // The address as typed, as the message's recipients name theirs; an
    // empty one is asked for.
    if (address.isEmpty())
        return tr("Email adresi girilmelidir.");
    return tr("Yanlış email formatı :") + address;
}

QStringList smtpsetting::cl_fFieldRefusals(const cl_mailObject &account)
{
    // The relay carries the account as Latin-1 bytes: another character
    // would arrive as "?" and the login fail without a word.
    QStringList refusals{QString(), QString(), QString(), QString()};
    if (account.cl_vUseKybServer)
        return refusals;
    const QString texts[] = {account.cl_vServer, account.cl_vSender, account.cl_vPassword, account.cl_vUser};
    const QString labels[] = {tr("SMTP Server adı"), tr("Gönderen email adresi"), tr("Şifre"),
                              tr("Kullanıcı adı")};
    for (int field = 0; field < 4; ++field) {
        if (!cl_mailObject::cl_fIsLatin1(texts[field]))
            refusals[field] =
                tr("Bu alanda Türkçe karakterler ve Latin-1 dışı karakterler kullanılamaz: ") + labels[field];
        // Each goes to the relay as a line of the mail's dialogue: a line
        // break would end it there and start another.
        else if (!_cl_oneLineText::cl_fIsOneLine(texts[field]))
            refusals[field] =
                tr("Bu alan tek satırdır; satır sonu ya da kontrol karakteri kullanılamaz: ") + labels[field];
    }
    if (account.cl_vServer.isEmpty())
        refusals[0] = tr("Server adı girilmelidir.");
    // Overwrites what the loop has set: a malformed sender with a letter outside Latin-1 ends with
    // the address reason, not the letters one. An empty user name is no refusal, as cl_fValidate
    // fills it in.
    if (!cl_fIsEmailAddress(account.cl_vSender))
        refusals[1] = cl_fAddressRefusal(account.cl_vSender);
    if (account.cl_vPassword.isEmpty())
        refusals[2] = tr("Şifre girilmelidir.");
    return refusals;
}

bool smtpsetting::cl_fValidate()
{
    const AccountRefusal refusal = cl_fAccountRefusal(*cl_oMailObject);
    cl_fMarkRefusals();
    if (refusal.cl_vField >= 0) {
        cl_fWarn(refusal.cl_vReason);
        QLineEdit *const lines[] = {ui->lineEdit_server, ui->lineEdit_sender, ui->lineEdit_password,
                                    ui->lineEdit_username};
        lines[refusal.cl_vField]->setFocus();
        return false;
    }
    // Done after the checks, so the address copied has passed them. It goes into the mail object
    // alone; the field shows it the next time the account is shown.
    if (!cl_oMailObject->cl_vUseKybServer && cl_oMailObject->cl_vUser.isEmpty())
        cl_oMailObject->cl_vUser = cl_oMailObject->cl_vSender;
    return true;
}

void smtpsetting::on_radioButton_clicked()
{
    cl_oMailObject->cl_vUseKybServer = true;
    cl_fShowSettings();
}

void smtpsetting::on_radioButton_2_clicked()
{
    cl_oMailObject->cl_vUseKybServer = false;
    // Refills the fields from the mail object, so text typed since the last reading is replaced.
    cl_fShowSettings();
}

void smtpsetting::on_pushButton_2_clicked()
{
    cl_fReadForm();
    // The result is not used: a refused account is warned of, yet stays in the mail object and the
    // dialog closes.
    cl_fValidate();
    close();
}

// Closing undoes nothing: a radio button's choice and whatever a test has read stay in the mail
// object.
void smtpsetting::on_pushButton_3_clicked()
{
    close();
}

void smtpsetting::on_pushButton_clicked()
{
    if (cl_oCallApi)
        return; // a test is on its way
    cl_fReadForm();
    if (!cl_fValidate())
        return;
    const QString address = ui->lineEdit_testmailaddress->text();
    // Latin-1 is asked for separately because the case-insensitive pattern can take a letter
    // outside it, such as the Kelvin sign for K.
    if (!cl_fIsEmailAddress(address) || !cl_mailObject::cl_fIsLatin1(address)) {
        cl_fWarn(cl_fAddressRefusal(address));
        ui->lineEdit_testmailaddress->setFocus();
        return;
    }
    // One reading of the relay for the whole test: where it goes and how D1
    // is enciphered.
    const _cl_relayReading relay = _cl_relaySetting::cl_fRead();
    if (!relay.cl_fIsSet()) {
        cl_fWarn(tr("Test maili gönderilemez: %1").arg(cl_CallApi::cl_fRelayMissingText()));
        return;
    }
    cl_oMailObject->cl_vText = QStringLiteral("Lumera Test maili");
    cl_oMailObject->cl_vSubject = QStringLiteral("Test maili");
    cl_oMailObject->cl_vRecipients[0] = address;

    cl_oProgress = new smtptestprogress(this);
    connect(cl_oProgress, &smtptestprogress::cl_sProgressTimeOut, this, &smtpsetting::cl_fTimeOut);
    connect(cl_oProgress, &smtptestprogress::cl_sProgressCancel, this,
            &smtpsetting::cl_fMailSendFinishAndCancel);
    cl_oProgress->setModal(true);
    cl_oProgress->show();

    // The post waits in its own loop while the progress runs; whatever ends
    // the test first (a result, the time-out, Cancel) ends it for the others.
    auto *client = new cl_CallApi(cl_oMailObject);
    // Stored before cl_fPost, so that Cancel, the time-out and the check at the top find the
    // running client.
    cl_oCallApi = client;
    connect(client, &cl_CallApi::cl_sSonuc, this, &smtpsetting::cl_fSonuc);
    // A reply without a code (an unreachable relay) reports nothing: the
    // progress then runs on to its time-out.
    client->cl_fPost(relay);
}

// Serves a result, the time-out, Cancel and the destructor; a second call finds both pointers null
// and does nothing. Because it can run inside a signal of either helper, both are deleted later
// and not at once.
void smtpsetting::cl_fMailSendFinishAndCancel()
{
    if (cl_oCallApi) {
        // Cut before the abort, so that a result it might bring raises no message box.
        disconnect(cl_oCallApi, &cl_CallApi::cl_sSonuc, this, &smtpsetting::cl_fSonuc);
        cl_oCallApi->cl_fAbort();
        cl_oCallApi->deleteLater(); // waits until its post has returned
        cl_oCallApi = nullptr;
    }
    if (cl_oProgress) {
        disconnect(cl_oProgress, &smtptestprogress::cl_sProgressTimeOut, this, &smtpsetting::cl_fTimeOut);
        disconnect(cl_oProgress, &smtptestprogress::cl_sProgressCancel, this,
                   &smtpsetting::cl_fMailSendFinishAndCancel);
        cl_oProgress->close();
        cl_oProgress->cl_oTimer->stop();
        cl_oProgress->deleteLater();
        cl_oProgress = nullptr;
    }
}

void smtpsetting::cl_fSonuc(bool ok, QString text)
{
    cl_fMailSendFinishAndCancel();
    if (ok)
        _cl_mailMessageBox::cl_fShow(this, _cl_mailMessageBox::Information, tr("OK"), text);
    else
        cl_fWarn(text);
}

void smtpsetting::cl_fTimeOut()
{
    cl_fMailSendFinishAndCancel();
    cl_fWarn(tr("Mail atma operasyonu zaman aşımı!"));
}

} // namespace lumera
