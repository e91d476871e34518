#include "messages/mesaj_page.h"

#include "core/globalenv.h"
#include "core/maskedcaret.h"
#include "core/maskedinput.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/onelinetext.h"
#include "core/operandmanager.h"
#include "core/refusedmark.h"
#include "core/shownastext.h"
#include "core/storedtext.h"
#include "messages/callapi.h"
#include "messages/commitem.h"
#include "messages/mailobject.h"
#include "messages/mesajwidget.h"
#include "messages/messagecode.h"
#include "messages/messagesresources.h"
#include "messages/relaysetting.h"
#include "messages/satr.h"
#include "messages/smtpsetting.h"
#include "messages/widgetmesaj.h"
#include "tables/propertychecks.h"

#include "ui_mesaj_page.h"

#include <QDataStream>
#include <QFocusEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace lumera {

namespace {

const QString kSmsMask = QStringLiteral("(599)999 99 99");

// Digits a number item may write at most, by its format: the sign and ten
// digits of a 32-bit number, eight hexadecimal digits, or the whole part,
// the point and the decimals of a real number; a larger minimum digit count
// pads to it.
int numberBound(const _commItem *item)
{
    const _cl_ObjeProperties *bag = item->cl_oProperties;
    const int digits = qBound(0, bag->cl_fGetInt(QStringLiteral("tamsayiadet")), 100000);
    const int format = bag->cl_fComboIndex(QStringLiteral("numberFormat"));
    const int decimals = qMax(0, bag->cl_fComboIndex(QStringLiteral("decimalPointLoc")));
    if (format == 2 || format == 3)
        return qMax(digits, 8);
    if (decimals == 0)
        return qMax(digits, format == 0 ? 11 : 10);
    return 1 + qMax(digits, 10) + 1 + decimals;
}

} // namespace

_cl_mesaj_page::_cl_mesaj_page(_cl_operandManager *manager, int number, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(manager), cl_oMailObject(new cl_mailObject(this)),
      cl_oMessageComposer(new _cl_mesajWidget(manager, this))
{
    cl_vName = tr("Mesaj") + QString::number(number);
    // The composer names its items with the message, as the user knows it now.
    cl_oMessageComposer->cl_fMessageName = [this] { return cl_vName; };
    // Until the form takes it in, the composer only holds the message.
    cl_oMessageComposer->hide();
    // Its capacity counts what the build counts on this page's route, with
    // the relay setting in effect when it counts.
    cl_oMessageComposer->cl_fSetRouteBounds([this] { return cl_fRouteBounds(_cl_relaySetting::cl_fRead()); });
    cl_fUpdateUi();
}

_cl_mesaj_page::~_cl_mesaj_page()
{
    delete ui;
}

_cl_mesajWidget *_cl_mesaj_page::cl_fComposer() const
{
    return cl_oMessageComposer;
}

Ui::_cl_mesaj_page *_cl_mesaj_page::cl_fUi()
{
    cl_fBuildForm();
    return ui;
}

bool _cl_mesaj_page::eventFilter(QObject *watched, QEvent *event)
{
    // A phone number cut short is no input its mask accepts, and the line
    // leaves without editingFinished: it is judged as it is left all the
    // same, where the user typed it.
    auto *line = qobject_cast<QLineEdit *>(watched);
    if (line && event->type() == QEvent::FocusOut && !line->inputMask().isEmpty() &&
        !line->hasAcceptableInput() && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [page = QPointer<_cl_mesaj_page>(this)] {
            if (page)
                page->cl_fuiEdited();
        });
    return QWidget::eventFilter(watched, event);
}

void _cl_mesaj_page::showEvent(QShowEvent *event)
{
    cl_fBuildForm();
    QWidget::showEvent(event);
}

void _cl_mesaj_page::cl_fBuildForm()
{
    if (ui)
        return;
    cl_fInitMessageResources();
    ui = new Ui::_cl_mesaj_page;
    ui->setupUi(this);
    // Its labels show what they are given as it stands, never as markup.
    cl_fFormShowsText(this);
    cl_oComposer = new _cl_WidgetMesaj(cl_oOperandManager, cl_oMessageComposer, this);
    ui->gridLayout_2->addWidget(cl_oComposer);
    // Children made while the page is already on screen are not shown with
    // it; those the form does not hide itself are shown here.
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    }
    ui->radio_database->hide();
    ui->radio_email->setVisible(cl_vEmailOffered);
    ui->settingsmail->setVisible(cl_vEmailOffered);
    cl_fKeepSettingsRoom();
    ui->radio_telegram->setVisible(cl_vTelegramOffered);
    cl_fUpdateUi();
    if (isVisible() && layout())
        layout()->activate();
}

QList<QLineEdit *> _cl_mesaj_page::cl_fRecipientLines() const
{
    if (!ui)
        return {};
    return {ui->line_alici1, ui->line_alici2, ui->line_alici3, ui->line_alici4, ui->line_alici5};
}

QString _cl_mesaj_page::cl_fShownRecipient(int slot) const
{
    if (!ui)
        return cl_vRecipients.value(slot);
    const QLineEdit *line = cl_fRecipientLines().at(slot);
    if (!line->inputMask().isEmpty()) {
        // A line that shows the stored recipient as its mask lets it show
        // holds nothing typed over it: the recipient stays as stored, also
        // one the mask cannot show (an older project's), never blanked.
        QLineEdit stored;
        stored.setInputMask(line->inputMask());
        stored.setText(cl_vRecipients.value(slot));
        if (stored.text() == line->text())
            return cl_vRecipients.value(slot);
        // A masked line without a digit typed shows only the mask's fixed
        // characters ("(5)  "): it holds no number, and an SMS must not go
        // to it.
        const _cl_maskedInput mask(line->inputMask());
        const QString shown = line->displayText();
        bool typed = false;
        for (int i = 0; i < mask.cl_fPlaces().size() && i < shown.size() && !typed; ++i)
            typed = mask.cl_fPlaces().at(i).input && shown.at(i) != mask.cl_fBlank();
        if (!typed)
            return QString();
    }
    return line->text();
}

QString _cl_mesaj_page::cl_fShownSubject() const
{
    return ui ? ui->line_konu->text() : cl_vSubject;
}

QString _cl_mesaj_page::cl_fShownName() const
{
    return ui ? ui->line_mesajad->text() : cl_vName;
}

void _cl_mesaj_page::cl_fAssignNewId()
{
    cl_vPageId = _cl_globalEnv::cl_fUuidText(8);
}

void _cl_mesaj_page::cl_fSetMasks()
{
    if (!ui)
        return;
    for (QLineEdit *line : cl_fRecipientLines()) {
        line->setInputMask(cl_vChannel == 0 ? kSmsMask : QString());
        _cl_maskedCaret::cl_fInstall(line);
        line->removeEventFilter(this);
        line->installEventFilter(this);
    }
}

// ------------------------------------------------------------------ record

void _cl_mesaj_page::cl_fSave(QDataStream &stream)
{
    const qint32 channel = (cl_vChannel >= 1 && cl_vChannel <= 4) ? cl_vChannel : 0;
    stream << qint32(cl_cRecordVersion) << cl_vName << cl_vSubject << channel;
    for (int slot = 0; slot < 5; ++slot)
        stream << cl_vRecipients.value(slot);
    stream << cl_vPageId;
    cl_fComposer()->cl_fSave(stream);
    stream << cl_oMailObject->cl_vUseKybServer << cl_oMailObject->cl_vMode << cl_oMailObject->cl_vPort
           << cl_oMailObject->cl_vSecurity << cl_oMailObject->cl_vServer << cl_oMailObject->cl_vUser
           << cl_oMailObject->cl_vSender << cl_oMailObject->cl_vPassword;
}

_cl_mesaj_page::Read _cl_mesaj_page::cl_fLoad(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version < 1)
        return Read::Damaged;
    if (version > cl_cRecordVersion)
        return Read::Newer;
    QString name, subject, legacy, pageId;
    qint32 channel = 0;
    QStringList recipients;
    stream >> storedText(name);
    stream >> storedText(subject);
    if (version == 1)
        stream >> storedText(legacy);
    stream >> channel;
    for (int slot = 0; slot < 5; ++slot) {
        QString recipient;
        stream >> storedText(recipient);
        recipients << recipient;
    }
    stream >> storedText(pageId);
    if (stream.status() != QDataStream::Ok)
        return Read::Damaged;
    if (version >= 2 && !cl_fComposer()->cl_fLoad(stream))
        return Read::Damaged;
    if (version >= 3) {
        bool useKybServer = true;
        qint32 mode = 1, port = 465, security = 1;
        QString server, user, sender, password;
        stream >> useKybServer >> mode >> port >> security;
        for (QString *text : {&server, &user, &sender, &password})
            stream >> storedText(*text);
        if (stream.status() != QDataStream::Ok)
            return Read::Damaged;
        cl_oMailObject->cl_vUseKybServer = useKybServer;
        cl_oMailObject->cl_vMode = mode;
        cl_oMailObject->cl_vPort = port;
        cl_oMailObject->cl_vSecurity = security;
        cl_oMailObject->cl_vServer = server;
        cl_oMailObject->cl_vUser = user;
        cl_oMailObject->cl_vSender = sender;
        cl_oMailObject->cl_vPassword = password;
    }
    cl_vName = name;
    cl_vSubject = subject;
    cl_vLegacyText = legacy;
    // Older records know the channels up to the printer.
    if (channel >= 0 && channel <= (version >= 3 ? 4 : 3))
        cl_vChannel = channel;
    cl_vRecipients = recipients;
    cl_vPageId = pageId;
    cl_fUpdateUi();
    cl_fUpdateEnvelopeLength();
    return Read::Whole;
}

// ------------------------------------------------------------------- form

void _cl_mesaj_page::cl_fUpdateUi()
{
    // The plain text of an older record becomes rows of items once.
    if (!cl_vLegacyText.isEmpty() && cl_vLegacyText != QLatin1String("_")) {
        _cl_WidgetMesaj::cl_fTextToItems(cl_fComposer(), cl_oOperandManager, cl_vLegacyText);
        cl_vLegacyText = QStringLiteral("_");
    }
    cl_fComposer()->cl_vChannel = cl_vChannel;
    cl_fUpdateEnvelopeLength();
    cl_fComposer()->cl_fMakeBufferCalculation();
    if (!ui)
        return;

    const QList<QLineEdit *> lines = cl_fRecipientLines();
    for (QLineEdit *line : lines)
        line->show();
    ui->line_mesajad->show();
    ui->line_konu->show();
    for (QWidget *label : {ui->label_2, ui->label_3, ui->label_4, ui->label_5, ui->label_6, ui->label_7})
        label->show();
    cl_fSetMasks();
    for (int slot = 0; slot < 5; ++slot) {
        lines.at(slot)->setText(cl_vRecipients.value(slot));
        _cl_refusedMark::cl_fClear(lines.at(slot));
    }
    ui->line_konu->setText(cl_vSubject);
    _cl_refusedMark::cl_fClear(ui->line_konu);
    ui->line_mesajad->setText(cl_vName);
    _cl_refusedMark::cl_fClear(ui->line_mesajad);

    ui->label_2->setText(tr("Alıcı 1"));
    ui->label_3->setText(tr("Alıcı 2"));
    ui->label_7->setText(tr("Konu"));
    for (QLineEdit *line : lines) {
        line->setEnabled(true);
        line->setReadOnly(false);
    }
    ui->settingsmail->show();

    switch (cl_vChannel) {
    case 1:
        ui->radio_email->setChecked(true);
        break;
    case 4:
        ui->radio_telegram->setChecked(true);
        ui->line_konu->show();
        ui->label_7->show();
        ui->label_7->setText(tr("Bot token ID"));
        ui->settingsmail->hide();
        break;
    case 0:
        ui->settingsmail->hide();
        break;
    case 2:
        ui->line_konu->hide();
        ui->label_7->hide();
        ui->radio_database->setChecked(true);
        ui->label_2->setText(tr("DB Tag"));
        ui->label_3->setText(tr("PLC ID"));
        ui->line_alici1->setEnabled(true);
        ui->line_alici2->setEnabled(true);
        for (QWidget *hidden :
             {static_cast<QWidget *>(ui->line_alici3), static_cast<QWidget *>(ui->line_alici4),
              static_cast<QWidget *>(ui->line_alici5), static_cast<QWidget *>(ui->label_4),
              static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->label_6),
              static_cast<QWidget *>(ui->settingsmail)})
            hidden->hide();
        break;
    case 3:
        ui->radio_printer->setChecked(true);
        for (QWidget *hidden :
             {static_cast<QWidget *>(ui->line_alici1), static_cast<QWidget *>(ui->line_alici2),
              static_cast<QWidget *>(ui->line_alici3), static_cast<QWidget *>(ui->line_alici4),
              static_cast<QWidget *>(ui->line_alici5), static_cast<QWidget *>(ui->line_konu),
              static_cast<QWidget *>(ui->label_2), static_cast<QWidget *>(ui->label_3),
              static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->label_5),
              static_cast<QWidget *>(ui->label_6), static_cast<QWidget *>(ui->label_7),
              static_cast<QWidget *>(ui->settingsmail)})
            hidden->hide();
        break;
    default:
        break;
    }
}

void _cl_mesaj_page::cl_fuiEdited()
{
    // Without a form nothing was typed: the page's own values are taken over
    // (and checked) as a form showing them would be.
    if (ui) {
        for (QLineEdit *line : cl_fRecipientLines())
            line->setEnabled(true);
        ui->label_2->setText(tr("Alıcı 1"));
        ui->label_3->setText(tr("Alıcı 2"));

        if (ui->radio_email->isChecked()) {
            cl_vChannel = 1;
        } else if (ui->radio_telegram->isChecked()) {
            cl_vChannel = 4;
        } else if (ui->radio_database->isChecked()) {
            cl_vChannel = 2;
            ui->label_2->setText(tr("DB Tag"));
            ui->label_3->setText(tr("PLC ID"));
            ui->line_alici1->setEnabled(true);
            ui->line_alici2->setEnabled(true);
            ui->line_alici3->setEnabled(false);
            ui->line_alici4->setEnabled(false);
            ui->line_alici5->setEnabled(false);
        } else if (ui->radio_printer->isChecked()) {
            cl_vChannel = 3;
        }
        cl_fSetMasks();
    }

    // Every field the channel shows is taken, whichever channel it is: an
    // SMS page (read from a stored project; the form offers no SMS choice)
    // shows all five recipients and the subject as e-mail and Telegram do,
    // a database message its tag and PLC id. Each field is judged on its
    // own: one refused keeps the message's value and stays in its line,
    // marked with the reason, for the user to mend; the fields beside it are
    // taken all the same.
    const int channel = cl_vChannel;
    const int recipients = cl_fShownRecipientCount(channel);
    for (int slot = 0; slot < recipients; ++slot) {
        const QString refusal = cl_fTakeRecipient(channel, cl_fShownRecipient(slot), slot);
        cl_fJudged(ui ? cl_fRecipientLines().at(slot) : nullptr, refusal);
    }
    if (cl_fShowsSubject(channel)) {
        const QString subject = cl_fShownSubject();
        const QString refusal = cl_fSubjectRefusal(channel, subject);
        if (refusal.isEmpty())
            cl_vSubject = subject;
        cl_fJudged(ui ? ui->line_konu : nullptr, refusal);
    }
    const QString name = cl_fShownName();
    if (name.isEmpty()) {
        cl_fJudged(ui ? ui->line_mesajad : nullptr, tr("Mesaj ismi boş olamaz!"));
    } else if (name != cl_vName &&
               !(ui && name == cl_vRefusedName && _cl_refusedMark::cl_fIsMarked(ui->line_mesajad))) {
        // A changed name goes through the rename, which the panel checks
        // and announces; a name refused already stays refused until it
        // is typed again.
        const QString before = cl_vName;
        on_line_mesajad_editingFinished();
        if (cl_vName != before)
            return; // the rename took the form over again
    }

    cl_fUpdateEnvelopeLength();
    emit cl_sDegisiklikVar();
}

int _cl_mesaj_page::cl_fShownRecipientCount(int channel)
{
    switch (channel) {
    case 2:
        return 2; // "DB Tag" and "PLC ID"
    case 3:
        return 0; // the printer has no recipient
    default:
        return 5;
    }
}

bool _cl_mesaj_page::cl_fShowsSubject(int channel)
{
    return channel != 2 && channel != 3;
}

QString _cl_mesaj_page::cl_fTakeRecipient(int channel, const QString &text, int slot)
{
    const QString refusal = cl_fRecipientRefusal(channel, text);
    if (refusal.isEmpty()) {
        cl_vRecipients[slot] = text;
        cl_fUpdateEnvelopeLength();
    }
    return refusal;
}

void _cl_mesaj_page::cl_fJudged(QLineEdit *line, const QString &refusal)
{
    if (!line) {
        // Without a form the page's own value was judged: said, as nothing
        // shows it.
        if (!refusal.isEmpty())
            emit cl_sUyar(refusal);
        return;
    }
    if (refusal.isEmpty()) {
        _cl_refusedMark::cl_fClear(line);
        return;
    }
    // What a save tells while the entry stands: the message as it is named
    // now, and the field by its label.
    const QString standing = tr("\"%1\" mesajı, \"%2\" alanı: %3").arg(cl_vName, cl_fLabelOf(line), refusal);
    // Said once, as it is made: confirming another field does not say it
    // again.
    if (_cl_refusedMark::cl_fReason(line) == refusal) {
        _cl_refusedMark::cl_fSetStanding(line, standing);
        return;
    }
    emit cl_sUyar(refusal);
    _cl_refusedMark::cl_fMark(line, refusal, standing);
}

QString _cl_mesaj_page::cl_fLabelOf(const QLineEdit *line) const
{
    const QList<QPair<const QLineEdit *, const QLabel *>> labels = {
        {ui->line_alici1, ui->label_2}, {ui->line_alici2, ui->label_3}, {ui->line_alici3, ui->label_4},
        {ui->line_alici4, ui->label_5}, {ui->line_alici5, ui->label_6}, {ui->line_konu, ui->label_7},
        {ui->line_mesajad, ui->label}};
    for (const auto &pair : labels)
        if (pair.first == line)
            return pair.second->text();
    return QString();
}

bool _cl_mesaj_page::cl_fSetEmailRecipient(const QString &text, int slot)
{
    if (slot < 0 || slot >= 5)
        return false;
    cl_vLastRefusal = cl_fTakeRecipient(1, text, slot);
    if (!cl_vLastRefusal.isEmpty())
        emit cl_sUyar(cl_vLastRefusal);
    return cl_vLastRefusal.isEmpty();
}

bool _cl_mesaj_page::cl_fSetTelegramRecipient(const QString &text, int slot)
{
    if (slot < 0 || slot >= 5)
        return false;
    cl_vLastRefusal = cl_fTakeRecipient(4, text, slot);
    if (!cl_vLastRefusal.isEmpty())
        emit cl_sUyar(cl_vLastRefusal);
    return cl_vLastRefusal.isEmpty();
}

void _cl_mesaj_page::cl_fUpdateEnvelopeLength()
{
    // The envelope as the controller's buffer holds it: the recipients'
    // bytes and the subject percent-encoded, as the header writes them.
    int length = 0;
    if (cl_vChannel == 1) {
        for (int slot = 0; slot < 5; ++slot)
            length += cl_vRecipients.value(slot).toUtf8().size() + 1;
        length += _commItem::cl_fStoredBytes(cl_vSubject, cl_vChannel) + 3;
    }
    cl_fComposer()->cl_fSetExtraLength(length);
}

void _cl_mesaj_page::on_line_mesajad_editingFinished()
{
    if (!ui)
        return;
    const QString name = ui->line_mesajad->text();
    if (name == cl_vName) {
        ui->line_mesajad->setText(cl_vName);
        cl_fJudged(ui->line_mesajad, QString());
        return;
    }
    cl_vNameAccepted = true;
    cl_vNameRefusal.clear();
    emit cl_sPageAdMusitmiBak(name);
    if (!cl_vNameAccepted) {
        // The page keeps its name; what was typed stays in the line, marked
        // with the panel's reason (which the panel has said), to be mended.
        cl_vRefusedName = name;
        const QString reason = cl_vNameRefusal;
        _cl_refusedMark::cl_fMark(
            ui->line_mesajad, reason,
            tr("\"%1\" mesajı, \"%2\" alanı: %3").arg(cl_vName, ui->label->text(), reason));
        return;
    }
    cl_fJudged(ui->line_mesajad, QString());
    const QString old = cl_vName;
    cl_vName = name;
    emit cl_sPageAdDegisti(old, name);
    cl_fuiEdited();
}

void _cl_mesaj_page::on_line_alici1_editingFinished()
{
    cl_fuiEdited();
}

void _cl_mesaj_page::on_line_alici2_editingFinished()
{
    cl_fuiEdited();
}

void _cl_mesaj_page::on_line_alici3_editingFinished()
{
    cl_fuiEdited();
}

void _cl_mesaj_page::on_line_alici4_editingFinished()
{
    cl_fuiEdited();
}

void _cl_mesaj_page::on_line_alici5_editingFinished()
{
    cl_fuiEdited();
}

void _cl_mesaj_page::on_line_konu_editingFinished()
{
    cl_fuiEdited();
}

void _cl_mesaj_page::cl_fSwitchKind(int channel)
{
    if (channel == cl_vChannel)
        return;
    cl_vKeptFields.insert(cl_vChannel, {cl_vRecipients, cl_vSubject});
    const _cl_kindFields own = cl_vKeptFields.take(channel);
    cl_vRecipients = own.cl_vRecipients;
    while (cl_vRecipients.size() < 5)
        cl_vRecipients.append(QString());
    cl_vSubject = own.cl_vSubject;
    cl_vChannel = channel;
}

void _cl_mesaj_page::on_radio_email_released()
{
    cl_fSwitchKind(1);
    cl_fUpdateUi();
    cl_fUpdateEnvelopeLength();
}

void _cl_mesaj_page::on_radio_telegram_released()
{
    cl_fSwitchKind(4);
    cl_fUpdateUi();
}

void _cl_mesaj_page::on_radio_database_released()
{
    cl_fSwitchKind(2);
    cl_vRecipients[1] = cl_vPageId;
    cl_fUpdateUi();
}

void _cl_mesaj_page::on_radio_printer_released()
{
    cl_fSwitchKind(3);
    cl_fUpdateUi();
}

void _cl_mesaj_page::on_settingsmail_clicked()
{
    auto *dialog = new smtpsetting(cl_oMailObject, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The account goes into the relay's D1 field, and the choice of server
    // picks the route: the capacity counts again once they are set.
    connect(dialog, &QDialog::finished, cl_fComposer(), &_cl_mesajWidget::cl_fMakeBufferCalculation);
    dialog->setModal(true);
    dialog->show();
}

void _cl_mesaj_page::cl_fKeepSettingsRoom()
{
    // The mail settings button shows for e-mail only, in the first row of the
    // kinds' choices: while e-mail is offered its room stays when it hides,
    // so the choices stay where they are whatever kind is chosen and a second
    // click lands where the first did.
    QSizePolicy policy = ui->settingsmail->sizePolicy();
    policy.setRetainSizeWhenHidden(cl_vEmailOffered);
    ui->settingsmail->setSizePolicy(policy);
}

void _cl_mesaj_page::cl_fSetEmailAvailable(bool available)
{
    cl_vEmailOffered = available;
    if (ui) {
        ui->radio_email->setVisible(available);
        ui->settingsmail->setVisible(available);
        cl_fKeepSettingsRoom();
    }
    if (!available) {
        if (ui)
            ui->radio_printer->setChecked(true);
        cl_vChannel = 3;
        cl_fuiEdited();
        cl_fUpdateUi();
    }
}

void _cl_mesaj_page::cl_fSetTelegramAvailable(bool available)
{
    cl_vTelegramOffered = available;
    if (ui)
        ui->radio_telegram->setVisible(available);
    if (!available) {
        if (ui)
            ui->radio_printer->setChecked(true);
        else
            cl_vChannel = 3; // what the checked printer button says
        cl_fuiEdited();
        // The form follows the channel, as it does when e-mail is not offered.
        cl_fUpdateUi();
    }
}

// ------------------------------------------------------------ build answers

int _cl_mesaj_page::cl_fTextBound(int lineBreakBytes)
{
    _cl_mesajWidget *composer = cl_fComposer();
    int bound = composer->cl_fUsedCapacity() + composer->cl_vRows->size() * (lineBreakBytes - 1);
    for (const _cl_satr *row : composer->cl_fRowsInOrder()) {
        for (const _commItem *item : composer->cl_fItemsOf(row)) {
            if (item->cl_vKind == numericvar) {
                bound += numberBound(item) - item->cl_vCharCount;
            } else if (item->cl_vKind == kumeText && cl_oOperandManager) {
                // A group text writes at most one character per member.
                const QString group = item->cl_oProperties->cl_fGetValue(QStringLiteral("kumeTextAd"));
                for (const _cl_messageGroupChoice &choice :
                     qAsConst(cl_oOperandManager->cl_vMesajKumeListesi))
                    if (choice.cl_vName == group) {
                        bound += qMax(0, choice.cl_vMemberCount);
                        break;
                    }
            }
        }
    }
    return bound;
}

int _cl_mesaj_page::cl_fRequestBodyBound()
{
    return cl_fRequestBodyBound(_cl_relaySetting::cl_fRead());
}

int _cl_mesaj_page::cl_fRequestBodyBound(const _cl_relayReading &relay)
{
    if (!_cl_messageCode::cl_fIsSerialRoute(cl_vChannel, cl_oMailObject->cl_vUseKybServer))
        return 0;
    _cl_messageCode::Input input;
    input.cl_vChannel = cl_vChannel;
    input.cl_vSubject = cl_vSubject;
    cl_oMailObject->cl_vRecipients = cl_vRecipients;
    if (cl_vChannel == 4)
        cl_oMailObject->cl_vSubject = cl_vSubject;
    input.cl_vD1 = cl_oMailObject->cl_fEncode(
        true, cl_vChannel == 4 ? cl_mailObject::cl_cTelegram : cl_mailObject::cl_cEmail, relay.cl_vKey);
    return _cl_messageCode::cl_fFormText(input).toLatin1().size() + cl_fTextBound(3);
}

QList<_cl_mesajWidget::Bound> _cl_mesaj_page::cl_fRouteBounds(const _cl_relayReading &relay)
{
    QList<_cl_mesajWidget::Bound> bounds;
    if (_cl_messageCode::cl_fIsSerialRoute(cl_vChannel, cl_oMailObject->cl_vUseKybServer))
        bounds.append(
            {tr("İstek gövdesi"), cl_fRequestBodyBound(relay), _cl_messageCode::cl_cMaxRequestBody});
    // The part of the buffer that grows with the text: the floor a channel
    // is always given lies below the buffer's size and refuses nothing.
    bounds.append({tr("Denetleyicinin mesaj alanı"), cl_fBufferFill(relay), cl_cControllerBuffer});
    return bounds;
}

int _cl_mesaj_page::cl_fBufferNeed()
{
    return cl_fBufferNeed(_cl_relaySetting::cl_fRead());
}

int _cl_mesaj_page::cl_fBufferNeed(const _cl_relayReading &relay)
{
    // At least what the controller has always been given for the channel.
    const int least = cl_vChannel == 0 || cl_vChannel == 4 ? 1024 : 0;
    return qMax(cl_fBufferFill(relay), least);
}

int _cl_mesaj_page::cl_fBufferFill(const _cl_relayReading &relay)
{
    // The items count as they are written for this message's channel.
    cl_fComposer()->cl_vChannel = cl_vChannel;
    int need = 0;
    if (_cl_messageCode::cl_fIsSerialRoute(cl_vChannel, cl_oMailObject->cl_vUseKybServer)) {
        need = _cl_messageCode::cl_cRequestHeadBytes + relay.cl_fHost().toUtf8().size() +
               cl_fRequestBodyBound(relay) + 1;
    } else {
        _cl_messageCode::Input input;
        input.cl_vChannel = cl_vChannel;
        input.cl_vRecipients = cl_vRecipients;
        input.cl_vSubject = cl_vSubject;
        input.cl_vEncodedSubject = _commItem::cl_fEscapeText(cl_vSubject, cl_vChannel);
        const int header = _cl_messageCode::cl_fServiceHeaderBytes(input);
        need = header + cl_fTextBound(1) + (header > 0 ? 1 : 0) + 1;
    }
    // An e-mail's text with its envelope, as the controller has always
    // been given it.
    if (cl_vChannel == 1)
        need = qMax(need, cl_fComposer()->cl_fUsedCapacity() + cl_fComposer()->cl_vExtraLength);
    return need;
}

QStringList _cl_mesaj_page::cl_fPageChecks()
{
    return cl_fPageChecks(_cl_relaySetting::cl_fRead());
}

QString _cl_mesaj_page::cl_fRecipientRefusal(int channel, const QString &text)
{
    if (text.isEmpty())
        return QString();
    if (channel == 1 && (!smtpsetting::cl_fIsEmailAddress(text) || !cl_mailObject::cl_fIsLatin1(text)))
        return tr("Yanlış email formatı :") + text;
    static const QRegularExpression userId(QStringLiteral("\\A-?[0-9]+\\z"));
    if (channel == 4 && !userId.match(text).hasMatch())
        return tr("Yanlış User ID'si :") + text;
    // The SMS line's mask takes the ten digits of a mobile number between
    // its brackets and blanks, nothing else; a number cut short reaches no
    // telephone.
    static const QRegularExpression phone(QStringLiteral("\\A[0-9() ]*\\z"));
    if (channel == 0 && (!phone.match(text).hasMatch() ||
                         QString(text).remove(QRegularExpression(QStringLiteral("[() ]"))).size() != 10))
        return tr("Yanlış telefon numarası :") + text.trimmed();
    return QString();
}

QString _cl_mesaj_page::cl_fSubjectRefusal(int channel, const QString &text)
{
    // A mail's subject is a header line and the bot token part of the
    // relay's request: a line break would end either where it stands.
    if ((channel == 1 || channel == 4) && !_cl_oneLineText::cl_fIsOneLine(text))
        return tr("Konu tek satırdır; satır sonu ya da kontrol karakteri bulunamaz :") + text;
    // The bot token goes to the relay as Latin-1 bytes; another character
    // would arrive as "?".
    if (channel == 4 && !cl_mailObject::cl_fIsLatin1(text))
        return tr("Bot token ID'sinde Latin-1 dışı karakter kullanılamaz :") + text;
    return QString();
}

QStringList _cl_mesaj_page::cl_fStoredCellRefusals(QList<int> *items)
{
    QStringList refusals;
    // Each refusal's item, -1 for the message's own fields.
    const auto placed = [&refusals, items](const QString &text, int item) {
        refusals << text;
        if (items)
            *items << item;
    };
    for (int slot = 0; slot < 5; ++slot) {
        const QString refusal = cl_fRecipientRefusal(cl_vChannel, cl_vRecipients.value(slot));
        if (!refusal.isEmpty())
            placed(tr("\"%1\" mesajı, \"%2\" alanı: %3").arg(cl_vName, tr("Alıcı %1").arg(slot + 1), refusal),
                   -1);
    }
    const QString subject = cl_fSubjectRefusal(cl_vChannel, cl_vSubject);
    if (!subject.isEmpty())
        placed(tr("\"%1\" mesajı, \"%2\" alanı: %3").arg(cl_vName, tr("Konu"), subject), -1);
    // The items' cells; an item's operand or group is told by its own check.
    const QList<_commItem *> ordered = cl_fComposer()->cl_fItemsInOrder();
    for (int index = 0; index < ordered.size(); ++index) {
        const _cl_ObjeProperties *bag = ordered.at(index)->cl_oProperties;
        for (const _cl_objeProperty *property : qAsConst(bag->cl_vPropertyMap)) {
            if (property->cl_vKind == _cl_objeProperty::KindOperand)
                continue;
            const QString reason = _cl_propertyChecks::cl_fStoredRefusal(*property, false, nullptr);
            if (reason.isEmpty())
                continue;
            const QString name =
                property->cl_fLangTextC().isEmpty() ? property->cl_vPropName : property->cl_fLangTextC();
            placed(tr("\"%1\" mesajı, %2. nesne (%3), \"%4\" özelliği: %5 \"%6\"")
                       .arg(cl_vName, QString::number(index + 1),
                            bag->cl_fGetValue(QStringLiteral("Obje_tipad")), name, reason,
                            property->cl_vValue),
                   index);
        }
    }
    // The user's own account, on the route that sends through it; a
    // password is never shown.
    if (cl_vChannel == 1) {
        const smtpsetting::AccountRefusal account = smtpsetting::cl_fAccountRefusal(*cl_oMailObject);
        if (account.cl_vField >= 0)
            placed(tr("\"%1\" mesajı, e-posta hesabı: %2").arg(cl_vName, account.cl_vReason), -1);
    }
    return refusals;
}

QStringList _cl_mesaj_page::cl_fPageChecks(const _cl_relayReading &relay, QList<int> *items)
{
    QList<int> places;
    QStringList checks = cl_fStoredCellRefusals(&places);
    // Every finding names its message, as the find list shows the findings
    // of all messages together.
    const auto named = [this](const QString &text) { return tr("\"%1\" mesajı: %2").arg(cl_vName, text); };
    if (cl_vChannel == 0 || cl_vChannel == 1) {
        bool any = false;
        for (const QString &recipient : qAsConst(cl_vRecipients)) {
            if (cl_vChannel == 0) {
                QString digits = recipient;
                digits.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(' '));
                any = any || digits.size() == 10;
            } else {
                any = any || !recipient.isEmpty();
            }
        }
        if (!any)
            checks << named(tr("En az bir alıcı girilmelidir!"));
    }
    if (cl_vChannel == 1 && cl_vSubject.isEmpty())
        checks << named(tr("Mesaj konusu boş olmamalıdır!"));
    // Counted in the bytes the controller holds: a letter may take several.
    const int used = cl_fComposer()->cl_fUsedCapacity();
    if (used > cl_cTextBytes)
        checks << named(tr("Mesaj metni %1 baytı geçmemelidir! (%2 bayt)").arg(cl_cTextBytes).arg(used));
    // The checks so far are the cells' or the message's own.
    while (places.size() < checks.size())
        places << -1;
    const QStringList itemErrors = cl_fComposer()->cl_fItemErrors();
    for (int index = 0; index < itemErrors.size(); ++index)
        if (!itemErrors.at(index).isEmpty()) {
            checks << named(itemErrors.at(index));
            places << index;
        }

    // What the controller's request and buffer can hold.
    if (_cl_messageCode::cl_fIsSerialRoute(cl_vChannel, cl_oMailObject->cl_vUseKybServer)) {
        const int body = cl_fRequestBodyBound(relay);
        if (body > _cl_messageCode::cl_cMaxRequestBody)
            checks
                << tr("\"%1\" mesajı: istek gövdesi %2 bayta kadar çıkabilir; en çok %3 bayt gönderilebilir.")
                       .arg(cl_vName)
                       .arg(body)
                       .arg(_cl_messageCode::cl_cMaxRequestBody);
    }
    const int need = cl_fBufferNeed(relay);
    if (need > cl_cControllerBuffer)
        checks
            << tr("\"%1\" mesajı denetleyicinin mesaj alanına sığmayabilir: %2 bayt gerekebilir, en çok %3.")
                   .arg(cl_vName)
                   .arg(need)
                   .arg(cl_cControllerBuffer);
    if (items) {
        while (places.size() < checks.size())
            places << -1;
        *items = places;
    }
    return checks;
}

QStringList _cl_mesaj_page::cl_fPageNotes()
{
    return cl_fPageNotes(_cl_relaySetting::cl_fRead());
}

QStringList _cl_mesaj_page::cl_fPageNotes(const _cl_relayReading &relay)
{
    // The relay is a setting of this computer, not of the project: the
    // program is built without it, and the user learns where it is set.
    if (_cl_messageCode::cl_fIsSerialRoute(cl_vChannel, cl_oMailObject->cl_vUseKybServer) &&
        !relay.cl_fIsSet())
        return {tr("\"%1\" mesajı: %2").arg(cl_vName, cl_CallApi::cl_fRelayMissingText())};
    return {};
}

QString _cl_mesaj_page::cl_fCCode()
{
    return cl_fCCode(_cl_relaySetting::cl_fRead());
}

QString _cl_mesaj_page::cl_fCCode(const _cl_relayReading &relay)
{
    // The items are written for this message's channel.
    cl_fComposer()->cl_vChannel = cl_vChannel;
    _cl_messageCode::Input input;
    input.cl_vChannel = cl_vChannel;
    input.cl_vRecipients = cl_vRecipients;
    input.cl_vSubject = cl_vSubject;
    input.cl_vEncodedSubject = _commItem::cl_fEscapeText(cl_vSubject, cl_vChannel);
    input.cl_vUseKybServer = cl_oMailObject->cl_vUseKybServer;
    const bool serial = _cl_messageCode::cl_fIsSerialRoute(cl_vChannel, cl_oMailObject->cl_vUseKybServer);
    if (serial) {
        cl_oMailObject->cl_vRecipients = cl_vRecipients;
        if (cl_vChannel == 4)
            cl_oMailObject->cl_vSubject = cl_vSubject;
        input.cl_vD1 = cl_oMailObject->cl_fEncode(
            true, cl_vChannel == 4 ? cl_mailObject::cl_cTelegram : cl_mailObject::cl_cEmail, relay.cl_vKey);
        input.cl_vRelayHost = relay.cl_fHost();
    }
    _cl_mesajWidget *composer = cl_fComposer();
    input.cl_vExtraCode = composer->cl_fExtraCode();
    input.cl_vBodyCode = composer->cl_fBodyCode();
    input.cl_vCheckCode = composer->cl_fCheckCode();
    // A request the length field cannot state is not made at all; the page
    // check names the message for the build.
    if (serial && cl_fRequestBodyBound(relay) > _cl_messageCode::cl_cMaxRequestBody)
        return QString();
    return _cl_messageCode::cl_fFragment(input);
}

} // namespace lumera
