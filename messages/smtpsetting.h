#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

namespace Ui {
class smtpsetting;
}

namespace lumera {

class cl_CallApi;
class cl_mailObject;
class smtptestprogress;

// The mail settings of an e-mail message page: whether the controller sends
// through the maker's service or through an SMTP account of the user's own,
// the account, and a test mail through the mail relay with its progress.
// Radio buttons change the page's mail object at once; the fields go into it
// on save and on test, refused or not (the build names a refused account).
// Warnings are message boxes titled "Dikkat"; each refused field is marked
// with its reason whenever the settings are shown or checked.
class smtpsetting : public QDialog
{
    Q_OBJECT

public:
    smtpsetting(cl_mailObject *mail, QWidget *parent = nullptr);
    ~smtpsetting() override;

    void cl_fShowSettings();
    void cl_fReadForm();
    bool cl_fValidate();
    static bool cl_fIsEmailAddress(const QString &text);
    // The first thing of the user's own account the form refuses: the
    // field (0 server, 1 sender, 2 password, 3 user name) and the form's
    // reason; field -1 when it takes them all (or the maker's service
    // sends). The build holds a stored account to it.
    struct AccountRefusal
    {
        int cl_vField = -1;
        QString cl_vReason;
    };
    static AccountRefusal cl_fAccountRefusal(const cl_mailObject &account);
    // Why each field of the user's own account is refused, judged on its
    // own (server, sender, password, user name; empty where it is taken);
    // all empty while the maker's service sends.
    static QStringList cl_fFieldRefusals(const cl_mailObject &account);
    // Why an address is not taken as an e-mail address, naming it.
    static QString cl_fAddressRefusal(const QString &address);

    cl_mailObject *cl_oMailObject;
    QPointer<cl_CallApi> cl_oCallApi;
    QPointer<smtptestprogress> cl_oProgress;
    Ui::smtpsetting *ui;

public slots:
    void cl_fSonuc(bool ok, QString text);
    void cl_fTimeOut();
    void cl_fMailSendFinishAndCancel();

private slots:
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();

private:
    void cl_fWarn(const QString &text);
    // Marks each field the mail object's account holds refused with its
    // reason, and clears the others: a refusal kept in the account shows
    // where it stands whenever the settings are shown.
    void cl_fMarkRefusals();
};

} // namespace lumera
