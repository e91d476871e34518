// The forms behind a device card's settings menu: network settings, fixed
// address, remote access, clock, connection password, firmware and
// bootloader upgrades, package download and project upload. Each form checks
// what was typed before anything reaches the device; a refused value ends in a
// red notice that names the field (every refused field of the form), and the
// field keeps what was typed, marked with the reason.

#include "core/boundedfile.h"
#include "core/filekey.h"
#include "core/globalenv.h"
#include "core/projectfilename.h"
#include "core/projectfilestate.h"
#include "core/refusedmark.h"
#include "core/savefiledialog.h"
#include "core/serveraddresstext.h"
#include "core/shownastext.h"
#include "core/typedpath.h"
#include "link/deviceobject.h"
#include "link/firmwareimagecheck.h"
#include "link/views/cardentries.h"
#include "link/views/openprojects.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "platform/landingplace.h"
#include "ui_plc_item.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>

#include <memory>
#include <utility>

namespace lumera {

namespace {
const char *const googleDns = "  8.  8.  8.  8";

// A port number as the forms take it: decimal, 1 to 65535.
enum class PortCheck { Ok, NotANumber, OutOfRange };
PortCheck checkPort(const QString &text, int &port)
{
    int value = 0;
    if (!cl_fParseInt(text, value, false))
        return PortCheck::NotANumber;
    if (value < 1 || value > 65535)
        return PortCheck::OutOfRange;
    port = value;
    return PortCheck::Ok;
}

bool isMacText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("\\A[0-9a-fA-F]{2}(:[0-9a-fA-F]{2}){5}\\z"));
    return form.match(text).hasMatch();
}

// A host name or address that can go into the broker link: letters, digits,
// dots, dashes and colons, nothing else.
bool isHostText(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("\\A[A-Za-z0-9.:\\-]{1,253}\\z"));
    return form.match(text).hasMatch();
}

// Whether the file holds a saved project, and its state as it is now.
bool holdsProject(const QString &file, _cl_projectFileState *now)
{
    QByteArray bytes;
    *now = _cl_projectFileState::cl_fOfFile(file, &bytes);
    return now->cl_vKind == _cl_projectFileState::Kind::File && _cl_projectFileState::cl_fHoldsProject(bytes);
}
} // namespace

int _plc_item::cl_fFileVersion(const QString &path)
{
    const int at = path.indexOf(QLatin1String("_V"));
    if (at < 0)
        return 0;
    const int length = path.size() - 4 - (at + 2);
    if (length <= 0)
        return 0;
    bool ok = false;
    const int version = path.mid(at + 2, length).toInt(&ok, 10);
    return ok ? version : 0;
}

bool _plc_item::cl_fIsAddress(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        const QString number = part.trimmed();
        bool ok = false;
        const int value = number.toInt(&ok, 10);
        if (number.isEmpty() || !ok || value < 0 || value > 255 || number.startsWith(QLatin1Char('+')) ||
            number.startsWith(QLatin1Char('-')))
            return false;
    }
    return true;
}

void _plc_item::cl_fConnectForms()
{
    Ui::_plc_item &f = *cl_oForm;
    connect(f.radioButton, &QRadioButton::clicked, this, &_plc_item::cl_fAutomaticAddress);
    connect(f.radioButton_2, &QRadioButton::clicked, this, &_plc_item::cl_fFixedAddress);
    connect(f.radioButton_3, &QRadioButton::clicked, this, &_plc_item::cl_fDnsFixed);
    connect(f.radioButton_4, &QRadioButton::clicked, this, &_plc_item::cl_fDnsDefault);
    connect(f.pushButton, &QPushButton::clicked, this, &_plc_item::cl_fNetworkApply);
    connect(f.pushButton_7, &QPushButton::clicked, this, &_plc_item::cl_fFixedAddressApply);
    connect(f.pushButton_8, &QPushButton::clicked, this, &_plc_item::cl_fDefaultServer);
    connect(f.pushButton_10, &QPushButton::clicked, this, &_plc_item::cl_fRemoteApply);
    connect(f.pushButton_4, &QPushButton::clicked, this, &_plc_item::cl_fClockFromComputer);
    connect(f.pushButton_3, &QPushButton::clicked, this, &_plc_item::cl_fClockApply);
    connect(f.pushButton_9, &QPushButton::clicked, this, &_plc_item::cl_fPasswordSet);
    connect(f.toolButton_5, &QToolButton::clicked, this, &_plc_item::cl_fReadNetSettings);
    connect(f.toolButton_8, &QToolButton::clicked, this, &_plc_item::cl_fReadClock);
    // The progress pages of a package download and of an upload stop their
    // transfer as the update page does.
    connect(f.pushButton_ladderiptal, &QPushButton::clicked, this, &_plc_item::on_pushButton_13_clicked);
    connect(f.pushButton_uploadiptal, &QPushButton::clicked, this, &_plc_item::on_pushButton_13_clicked);
    connect(f.toolButton_10, &QToolButton::clicked, this, &_plc_item::cl_fFirmwareUpgrade);
    connect(f.toolButton_11, &QToolButton::clicked, this, &_plc_item::cl_fBootloaderUpgrade);
    connect(f.pushButton_14, &QPushButton::clicked, this, &_plc_item::cl_fChoosePackage);
    connect(f.pushButton_15, &QPushButton::clicked, this, &_plc_item::cl_fPackageContinue);
    connect(f.pushButton_16, &QPushButton::clicked, this, &_plc_item::cl_fFirmwareUpdateContinue);
    connect(f.pushButton_17, &QPushButton::clicked, this, &_plc_item::cl_fFirmwareUpdateCancel);
    // Going back from the firmware question leaves the package as "İptal" does,
    // without a word: the back press said what the user wanted.
    connect(cl_oPager->cl_fBackButton(), &QPushButton::clicked, this, [this] {
        if (cl_vPending == 3 && cl_vOperations == 0 && !cl_oPager->cl_fHistory().contains(tr("Firmware update")))
            cl_vPending = 0;
    });
    connect(f.pushButton_2, &QPushButton::clicked, this, &_plc_item::cl_fChooseUploadTarget);
    connect(f.pushButton_6, &QPushButton::clicked, this, &_plc_item::cl_fUploadContinue);
}

// Network settings.

void _plc_item::cl_fFillNetworkPage(bool automatic)
{
    Ui::_plc_item &f = *cl_oForm;
    f.radioButton->setChecked(automatic);
    f.radioButton_2->setChecked(!automatic);
    f.lineEdit_6->setEnabled(!automatic);
    f.lineEdit_7->setEnabled(!automatic);
    f.lineEdit_8->setEnabled(!automatic);
    if (!cl_oDevice)
        return;
    if (automatic) {
        f.lineEdit_6->clear();
        f.lineEdit_7->clear();
        f.lineEdit_8->clear();
        cl_oDevice->cl_vDhcp = true;
    } else {
        f.lineEdit_6->setText(cl_oDevice->cl_vNetIp);
        f.lineEdit_7->setText(cl_oDevice->cl_vNetMask);
        f.lineEdit_8->setText(cl_oDevice->cl_vNetGateway);
        cl_oDevice->cl_vDhcp = false;
    }
}

void _plc_item::cl_fShowNetworkPage()
{
    if (!cl_oDevice)
        return;
    Ui::_plc_item &f = *cl_oForm;
    cl_fFillNetworkPage(cl_oDevice->cl_vDhcp);
    f.lineEdit_5->setEnabled(false);
    if (cl_oDevice->cl_vDnsDefault)
        f.lineEdit_5->clear();
    else
        f.lineEdit_5->setText(cl_oDevice->cl_vNetDns);
    f.radioButton_4->setChecked(true);
    f.radioButton_3->setChecked(false);
    cl_fShowOutcome([this] { cl_oPager->cl_fShowPage(tr("IPAyar")); });
}

void _plc_item::cl_fAutomaticAddress()
{
    cl_fFillNetworkPage(true);
}

void _plc_item::cl_fFixedAddress()
{
    if (cl_oDevice) {
        cl_oDevice->cl_vNetMask.clear();
        cl_oDevice->cl_vNetGateway.clear();
    }
    cl_fFillNetworkPage(false);
}

void _plc_item::cl_fDnsFixed()
{
    Ui::_plc_item &f = *cl_oForm;
    f.radioButton_4->setChecked(false);
    f.lineEdit_5->setEnabled(true);
    if (cl_oDevice) {
        cl_oDevice->cl_vDnsDefault = false;
        f.lineEdit_5->setText(cl_oDevice->cl_vNetDns);
    }
}

void _plc_item::cl_fDnsDefault()
{
    Ui::_plc_item &f = *cl_oForm;
    f.radioButton_3->setChecked(false);
    f.lineEdit_5->setEnabled(false);
    f.lineEdit_5->clear();
    if (cl_oDevice) {
        cl_oDevice->cl_vDnsDefault = true;
        cl_oDevice->cl_vNetDns = QLatin1String(googleDns);
    }
}

void _plc_item::cl_fNetworkApply()
{
    _cl_DeviceObject *device = cl_oDevice;
    // The device's settings stay what the controller holds until it takes new ones.
    if (!device || cl_fRefusedAsBusy())
        return;
    Ui::_plc_item &f = *cl_oForm;
    // The controller takes its settings in one command: nothing goes while
    // a field is refused, and every refused one is named.
    QList<Refused> refused;
    const auto check = [&refused](QLineEdit *field, const QString &reason) {
        if (cl_fIsAddress(field->text()))
            _cl_refusedMark::cl_fClear(field);
        else
            refused.append({field, reason});
    };
    if (!device->cl_vDhcp) {
        check(f.lineEdit_6, tr("IP adresi geçersiz!"));
        check(f.lineEdit_7, tr("Alt ağ maskesi geçersiz!"));
        check(f.lineEdit_8, tr("Varsayılan ağ geçidi geçersiz!"));
    }
    if (!device->cl_vDnsDefault)
        check(f.lineEdit_5, tr("DNS sunucu adresi geçersiz!"));
    if (!refused.isEmpty())
        return cl_fRedForFields(refused, false);
    if (device->cl_vDhcp) {
        device->cl_vNetIp = QStringLiteral("000.000.000.000");
        device->cl_vNetMask = QStringLiteral("000.000.000.000");
        device->cl_vNetGateway = QStringLiteral("000.000.000.000");
    } else {
        device->cl_vNetIp = f.lineEdit_6->text();
        device->cl_vNetMask = f.lineEdit_7->text();
        device->cl_vNetGateway = f.lineEdit_8->text();
    }
    device->cl_vNetDns = device->cl_vDnsDefault ? QString::fromLatin1(googleDns) : f.lineEdit_5->text();
    for (QLineEdit *field : {f.lineEdit_6, f.lineEdit_7, f.lineEdit_8, f.lineEdit_5})
        cl_oEntries->cl_fTaken(field);
    cl_fRunOperation([device] { device->cl_fWriteNetSettings(); });
}

void _plc_item::cl_fReadNetSettings()
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return;
    // A controller that does not give its settings reports nothing of its
    // own: the card says that, and why. The card may go with its list while
    // the controller is asked.
    const QPointer<_plc_item> alive(this);
    const QPointer<_cl_DeviceObject> asked(device);
    QString failed;
    const bool ran = cl_fRunOperation([asked, &failed] {
        asked->cl_fReadNetSettings();
        if (asked)
            failed = asked->cl_vFailureReason;
    });
    if (alive && ran && !failed.isEmpty())
        cl_fRed(tr("IP ayarları okunamadı!"), cl_fAsMarkup(failed));
}

// Fixed address and remote access.

void _plc_item::cl_fFixedAddressApply()
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return;
    Ui::_plc_item &f = *cl_oForm;
    // Each field is judged on its own: one refused keeps the card's value,
    // the others are taken.
    QList<Refused> refused;
    const auto port = [this, &refused](QLineEdit *field, const QString &notANumber,
                                       const QString &outOfRange) {
        int value = 0;
        switch (checkPort(field->text(), value)) {
        case PortCheck::NotANumber:
            refused.append({field, notANumber});
            return 0;
        case PortCheck::OutOfRange:
            refused.append({field, outOfRange});
            return 0;
        case PortCheck::Ok:
            break;
        }
        _cl_refusedMark::cl_fClear(field);
        cl_oEntries->cl_fTaken(field);
        return value;
    };
    if (port(f.line_statikport, tr("Data port numarası numerik olmalıdır!"),
             tr("Data port numarası 1..65535 arasında olmalıdır!")) > 0)
        device->cl_vPortText = f.line_statikport->text();
    if (const int download = port(f.line_downloadport, tr("Download port numarası numerik olmalıdır!"),
                                  tr("Download port numarası 1..65535 arasında olmalıdır!")))
        device->cl_vDownloadPort = download;
    if (const int upload = port(f.line_uploadport, tr("Upload port numarası numerik olmalıdır!"),
                                tr("Upload port numarası 1..65535 arasında olmalıdır!")))
        device->cl_vUploadPort = upload;
    if (cl_fIsAddress(f.lineEdit_18->text())) {
        // Kept as the decimal numbers the fields read as: the socket layer
        // would take a zero-padded byte ("010") for octal and reach another
        // controller than the one typed.
        QStringList bytes;
        for (const QString &part : f.lineEdit_18->text().split(QLatin1Char('.')))
            bytes << QString::number(part.trimmed().toInt(nullptr, 10));
        device->cl_vIp = bytes.join(QLatin1Char('.'));
        _cl_refusedMark::cl_fClear(f.lineEdit_18);
        cl_oEntries->cl_fTaken(f.lineEdit_18);
    } else {
        refused.append({f.lineEdit_18, tr("PLC bağlantı IP adresi geçersiz!")});
    }
    if (!refused.isEmpty())
        return cl_fRedForFields(refused, true);
    cl_fUpdateFromDevice(false);
    cl_oPager->cl_fBBackButonClicked();
}

void _plc_item::cl_fDefaultServer()
{
    cl_oForm->lineEdit_20->setText(cl_oGlobalEnv->cl_vRemoteServer);
    cl_oForm->lineEdit_20->setPlaceholderText(cl_oGlobalEnv->cl_vRemoteServer);
}

void _plc_item::cl_fRemoteApply()
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return;
    Ui::_plc_item &f = *cl_oForm;
    // Each field is judged on its own: one refused keeps the card's value,
    // the other is taken.
    QList<Refused> refused;
    const QString host = f.lineEdit_20->text().trimmed();
    if (isHostText(host)) {
        // A zero-padded address goes as the decimal numbers it reads as.
        device->cl_vBrokerHost = _cl_serverAddressText::cl_fHostAsSent(host);
        _cl_refusedMark::cl_fClear(f.lineEdit_20);
        cl_oEntries->cl_fTaken(f.lineEdit_20);
    } else {
        refused.append({f.lineEdit_20, tr("WQD Server adresi geçersiz!")});
    }
    // The MAC address becomes part of the broker's topic names.
    const QString mac = f.lineEdit_4->text().trimmed().toLower();
    if (isMacText(mac)) {
        cl_oDeviceMap.remove(device->cl_vMac);
        device->cl_vMac = mac;
        device->cl_vIp.clear();
        cl_oDeviceMap.insert(mac, device);
        _cl_refusedMark::cl_fClear(f.lineEdit_4);
        cl_oEntries->cl_fTaken(f.lineEdit_4);
    } else {
        refused.prepend({f.lineEdit_4, tr("MAC adresi geçersiz!")});
    }
    if (!refused.isEmpty())
        return cl_fRedForFields(refused, true);
    cl_fUpdateFromDevice(false);
    cl_oPager->cl_fBBackButonClicked();
}

void _plc_item::cl_fRedForFields(const QList<Refused> &refused, bool refresh)
{
    if (refresh) {
        QList<QString> typed;
        for (const Refused &each : refused)
            typed << each.cl_oField->text();
        cl_fUpdateFromDevice(false);
        for (int i = 0; i < refused.size(); ++i)
            refused.at(i).cl_oField->setText(typed.at(i));
    }
    QStringList others;
    for (const Refused &each : refused) {
        QLineEdit *field = each.cl_oField;
        if (!_cl_refusedMark::cl_fIsMarked(field)) {
            // The mark stands while the field holds what was refused: an
            // edit, or the card's value put back, takes it away.
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(field, &QLineEdit::textChanged, field, [field, once] {
                _cl_refusedMark::cl_fClear(field);
                disconnect(*once);
            });
        }
        _cl_refusedMark::cl_fMark(field, each.cl_vReason);
        if (&each != &refused.first())
            others << cl_fAsMarkup(each.cl_vReason);
    }
    // A reason may quote what was typed (a path): shown as it stands.
    cl_fRed(cl_fAsMarkup(refused.first().cl_vReason), others.join(QStringLiteral("<br/>")));
}

// Clock.

void _plc_item::cl_fReadClock()
{
    if (_cl_DeviceObject *device = cl_oDevice)
        cl_fRunOperation([device] { device->cl_fReadClock(); });
}

void _plc_item::cl_fClockFromComputer()
{
    Ui::_plc_item &f = *cl_oForm;
    const QDateTime now = cl_vNow ? cl_vNow() : QDateTime::currentDateTime();
    const QTime time = now.time();
    const QDate date = now.date();
    // The user's choice, not yet sent: it counts as typed.
    const QList<QPair<QLineEdit *, int>> fields = {
        {f.lineEdit_9, time.hour()}, {f.lineEdit_10, time.minute()},   {f.lineEdit_11, time.second()},
        {f.lineEdit_12, date.day()}, {f.lineEdit_13, date.month()},    {f.lineEdit_14, date.year() - 2000},
        {f.lineEdit_15, date.dayOfWeek()}};
    for (const auto &field : fields)
        _cl_cardEntries::cl_fPutAsTyped(field.first, QString::number(field.second));
}

void _plc_item::cl_fClockApply()
{
    Ui::_plc_item &f = *cl_oForm;
    struct Field
    {
        QLineEdit *edit;
        int low, high;
        QString refusal;
    };
    const Field fields[] = {
        {f.lineEdit_9, 0, 23, tr("Saat değeri 0..23 arasında olmalıdır!")},
        {f.lineEdit_10, 0, 59, tr("Dakika değeri 0..59 arasında olmalıdır!")},
        {f.lineEdit_11, 0, 59, tr("Saniye değeri 0..59 arasında olmalıdır!")},
        {f.lineEdit_12, 1, 31, tr("Gün değeri 1..31 arasında olmalıdır!")},
        {f.lineEdit_13, 1, 12, tr("Ay değeri 1..12 arasında olmalıdır!")},
        {f.lineEdit_14, 15, 99, tr("Yıl değeri 15..99 arasında olmalıdır!")},
        {f.lineEdit_15, 1, 7, tr("Haftanın günü nosu değeri 1..7 arasında olmalıdır!")},
    };
    // The controller takes the clock in one command: nothing goes while a
    // field is refused, and every refused one is named.
    int values[7];
    QList<Refused> refused;
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        values[i] = fields[i].edit->text().trimmed().toInt(&ok, 10);
        if (!ok || values[i] < fields[i].low || values[i] > fields[i].high)
            refused.append({fields[i].edit, fields[i].refusal});
        else
            _cl_refusedMark::cl_fClear(fields[i].edit);
    }
    if (!refused.isEmpty())
        return cl_fRedForFields(refused, false);
    const QString clock = QString::asprintf("%02d:%02d:%02d %02d-%02d-%02d %02d", values[0], values[1],
                                            values[2], values[3], values[4], values[5], values[6]);
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return;
    for (const Field &field : fields)
        cl_oEntries->cl_fTaken(field.edit);
    cl_fRunOperation([device, clock] { device->cl_fSetClock(clock); });
}

// Connection password.

void _plc_item::cl_fPasswordSet()
{
    // Refused while the controller is busy, the typed password stays for the
    // next press.
    if (cl_fRefusedAsBusy())
        return;
    const QString password = cl_oForm->lineEdit_3->text();
    cl_oForm->lineEdit_3->clear();
    if (_cl_DeviceObject *device = cl_oDevice)
        cl_fRunOperation([device, password] { device->cl_fSetPassword(password); });
}

// Firmware and bootloader upgrades.

void _plc_item::cl_fFirmwareUpgrade()
{
    cl_fUpgrade(true);
}

void _plc_item::cl_fBootloaderUpgrade()
{
    cl_fUpgrade(false);
}

void _plc_item::cl_fUpgrade(bool firmware)
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return;
    // Firmware and bootloader share the progress page: neither starts at
    // the percent the other, or an earlier try, reached.
    cl_oForm->progressBar_2->setValue(0);
    bool firmwareOk = false;
    bool loaderOk = false;
    const int firmwareNo = device->cl_vFirmware.toInt(&firmwareOk, 10);
    device->cl_vLoader.toInt(&loaderOk, 10);

    static const char *const folders[] = {
        "plcfirmware/RZV_X96",  "plcfirmware/RLQ_X",   "plcfirmware/RLQ2_X",  "plcfirmware/RLQ3_X",
        "plcfirmware/RLQ286UA", "plcfirmware/RLQ244L", "plcfirmware/RLQ276TC"};
    const int usb = device->cl_vUsbModel;
    QString folder;
    if (firmwareOk && firmwareNo > 600 && (!firmware || loaderOk))
        folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("plcfirmware/RZV_Art1");
    else if (usb >= 0 && usb <= 6)
        folder = cl_oGlobalEnv->cl_vAppDataPath + QLatin1String(folders[usb]);
    else if (!firmware)
        folder = cl_oGlobalEnv->cl_vAppDataPath + QLatin1String(folders[0]);

    const QString path = cl_fChoose(folder,
                                    firmware ? tr("KYB PLC firmware dosyaları (*.bin)")
                                             : tr("KYB PLC bootloader dosyaları (*.bot)"),
                                    false);
    if (path.isEmpty())
        return;
    if (cl_fCheckUpdateFile(path, firmware) != UpdateFile::Accepted)
        return;
    // The question waited for the user: the device is taken as it is now.
    device = cl_oDevice;
    if (!device || cl_fRefusedAsBusy())
        return;
    cl_oPager->cl_vBackSteps = 3;
    cl_oPager->cl_fShowPage(tr("Firmware upgrade"));
    cl_fRunOperation([device, firmware, path, usb] {
        if (firmware)
            device->cl_fDownloadFirmware(path, usb != 0);
        else
            device->cl_fDownloadBootloader(path);
    });
}

_plc_item::UpdateFile _plc_item::cl_fCheckUpdateFile(const QString &path, bool firmware)
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return UpdateFile::Refused;
    // A number that cannot be read counts as 0.
    const int firmwareNo = device->cl_vFirmware.toInt(nullptr, 10);
    const int loaderNo = device->cl_vLoader.toInt(nullptr, 10);

    // The model is told by the file's own name, not by the folders above it;
    // a controller on the network is told by the model it reported.
    const QString fileName = QFileInfo(path).fileName();
    const int code = FirmwareImageCheck::cl_fModelCode(device->cl_vUsbModel, device->cl_vPlcModel);
    const QString mark = FirmwareImageCheck::cl_fModelMark(code);
    if (!mark.isEmpty() && !fileName.contains(mark)) {
        if (firmware)
            cl_fRed(code == 1 ? tr("Firmware ile cihazın<br> modelleri uyuşmuyor!")
                              : tr("Firmware ile bağlı cihazın<br> modelleri uyuşmuyor!"));
        else
            cl_fRed(code == 1 ? tr("Bootloader ile cihazın<br> modelleri uyuşmuyor!")
                              : tr("Bootloader ile bağlı cihazın<br> modelleri uyuşmuyor!"));
        return UpdateFile::Refused;
    }

    const int version = cl_fFileVersion(path);
    // The file as it is now must be a whole update image of the kind asked
    // for, of the version its name gives; a refusal says what is wrong.
    const auto imageRefused = [this, &path, &fileName, firmware, version] {
        QByteArray image;
        QString reason;
        if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::ProgramImage, &image, &reason)) {
            cl_fRed(tr("Dosya okunamadı!"), cl_fAsMarkup(fileName + QStringLiteral(": ") + reason));
            return true;
        }
        const QString problem = FirmwareImageCheck::cl_fImageProblem(image, firmware, version);
        if (problem.isEmpty())
            return false;
        cl_fRed(firmware ? tr("Dosya bu cihazın firmware imajı değil!")
                         : tr("Dosya bu cihazın bootloader imajı değil!"),
                cl_fAsMarkup(fileName + QStringLiteral(": ") + problem));
        return true;
    };
    if (imageRefused())
        return UpdateFile::Refused;

    const _cl_plcModel model = cl_oGlobalEnv->cl_fPlcModel(device->cl_vPlcModel);
    if (firmware) {
        const auto rule = model.cl_vMinBootloaderByFirmware.constFind(version);
        if (rule != model.cl_vMinBootloaderByFirmware.constEnd() && loaderNo < rule->cl_vMinBootloader) {
            cl_fRed(tr("Olması gereken Bootloader no en az"), QString::number(rule->cl_vMinBootloader));
            return UpdateFile::Refused;
        }
    } else {
        const auto rule = model.cl_vMinFirmwareByBootloader.constFind(version);
        if (rule != model.cl_vMinFirmwareByBootloader.constEnd() && firmwareNo < rule->cl_vMinFirmware) {
            cl_fRed(tr("Olması gereken Firmware no en az:"), QString::number(rule->cl_vMinFirmware));
            return UpdateFile::Refused;
        }
    }

    // Replacing a controller's firmware is not undone by a click: the user
    // sees which controller gets which file before anything is sent.
    const QString controller = cl_fControllerName();
    const QString question =
        firmware ? tr("\"%1\" cihazına \"%2\" firmware olarak yüklenecek. Devam edilsin mi?")
                       .arg(controller, fileName)
                 : tr("\"%1\" cihazına \"%2\" bootloader olarak yüklenecek. Devam edilsin mi?")
                       .arg(controller, fileName);
    if (!cl_vAsk || !cl_vAsk(this, question))
        return UpdateFile::NotWanted;
    // The question waited for the user: the device and the file are taken
    // as they are now.
    if (!cl_oDevice)
        return UpdateFile::NotWanted;
    if (imageRefused())
        return UpdateFile::Refused;
    return UpdateFile::Accepted;
}

// Package download and project upload.

QString _plc_item::cl_fFilesFolder() const
{
    const QString folder = cl_oOpenProjects ? cl_oOpenProjects->cl_fProjectsFolder() : QString();
    return QDir::cleanPath(!folder.isEmpty() && QFileInfo(folder).isDir()
                               ? QFileInfo(folder).absoluteFilePath()
                               : QDir::homePath());
}

void _plc_item::cl_fShowFilesFolder()
{
    // The folder a name typed here lands in, in sight before it is typed.
    const QString shown = QDir::toNativeSeparators(cl_fFilesFolder() + QLatin1Char('/'));
    for (QLineEdit *field : {cl_oForm->lineEdit_17, cl_oForm->lineEdit_19}) {
        // A hint, not a value: drawn at half the strength of what is typed
        // (a theme's sheet gives the hint the text's own colour).
        field->ensurePolished();
        QPalette palette = field->palette();
        QColor hint = palette.color(QPalette::Text);
        hint.setAlpha(hint.alpha() / 2);
        palette.setColor(QPalette::PlaceholderText, hint);
        field->setPalette(palette);
        field->setPlaceholderText(shown);
        field->setToolTip(
            tr("Yalnız bir ad ya da göreli bir yol yazılırsa dosya bu klasörde olur: %1").arg(shown));
    }
}

void _plc_item::cl_fChoosePackage()
{
    cl_oForm->progressBar_3->setValue(0);
    const QString path = cl_fChoose(cl_fFilesFolder(), tr("KYB PLC derlenmiş dosyaları (*.lin)"), false);
    if (!path.isEmpty())
        _cl_cardEntries::cl_fPutAsTyped(cl_oForm->lineEdit_19, path);
}

void _plc_item::cl_fPackageContinue()
{
    QLineEdit *field = cl_oForm->lineEdit_19;
    if (field->text().isEmpty())
        return cl_fRed(tr("Dosya yolu ve adını giriniz"));
    // A path typed here names the file as the chooser beside it would, and
    // the field shows which file that is.
    QString refusal;
    const QString path = _cl_typedPath::cl_fResolve(field->text(), cl_fFilesFolder(),
                                                    tr("KYB PLC derlenmiş dosyaları (*.lin)"),
                                                    _cl_typedPath::Use::Read, &refusal);
    if (path.isEmpty())
        return cl_fRedForFields({{field, refusal}}, false);
    _cl_refusedMark::cl_fClear(field);
    // Still the user's entry until the download takes it.
    if (QDir::toNativeSeparators(path) != field->text())
        _cl_cardEntries::cl_fPutAsTyped(field, QDir::toNativeSeparators(path));
    if (cl_fRefusedAsBusy())
        return;
    cl_oEntries->cl_fTaken(field);
    cl_vPending = 2;
    cl_oPager->cl_fShowPage(tr("Ladder yükleme"));
}

void _plc_item::cl_fFirmwareUpdateContinue()
{
    _cl_DeviceObject *device = cl_oDevice;
    // Refused before its checks ask anything; the package's question stays
    // open for the next press.
    if (!device || cl_fRefusedAsBusy())
        return;
    // The package named no firmware file for this model: nothing to flash.
    if (device->cl_vFirmwareFile.isEmpty()) {
        cl_vPending = 0;
        cl_oPager->cl_vBackSteps = 4;
        return cl_fRed(tr("Firmware dosyası bulunamadı!"));
    }
    // The file the package named goes through the same checks as one the
    // user picked on the firmware page.
    const QString path = device->cl_vFirmwareFile;
    switch (cl_fCheckUpdateFile(path, true)) {
    case UpdateFile::Refused:
        cl_vPending = 0;
        cl_oPager->cl_vBackSteps = 4;
        return;
    case UpdateFile::NotWanted:
        return;
    case UpdateFile::Accepted:
        break;
    }
    device = cl_oDevice;
    if (!device || cl_fRefusedAsBusy())
        return;
    // The package is not sent after the firmware: the page asks the user to
    // load the program again once the firmware is in. Its download ends
    // here, and the firmware step tells its own outcome; a program another
    // view loads later is no result of this package.
    cl_vPending = 0;
    cl_oPager->cl_vBackSteps = 4;
    cl_oPager->cl_fShowPage(tr("Firmware upgrade"));
    cl_fRunOperation([device, path] { device->cl_fDownloadFirmware(path, device->cl_vUsbModel != 0); });
}

void _plc_item::cl_fFirmwareUpdateCancel()
{
    if (cl_vPending != 3)
        return;
    cl_vPending = 0;
    cl_oPager->cl_vBackSteps = 4;
    cl_fGreen(tr("İşlem iptal edildi."));
}

void _plc_item::cl_fChooseUploadTarget()
{
    cl_vNotedFile.clear();
    cl_vNotedDigest.clear();
    const QString path = cl_fChoose(cl_fFilesFolder(), tr("KYB PLC dosyaları (*.zpr)"), true);
    // What the dialog's question named holds for the file chosen, in the
    // state it was asked about.
    const QString noted = std::exchange(cl_vNotedFile, QString());
    const QByteArray digest = std::exchange(cl_vNotedDigest, QByteArray());
    if (path.isEmpty())
        return;
    // The dialog has asked about a file that is there already.
    cl_vConfirmedTarget = QFileInfo::exists(path) ? path : QString();
    cl_vConfirmedDigest = !noted.isEmpty() && cl_fFileKey(noted) == cl_fFileKey(path) ? digest : QByteArray();
    _cl_cardEntries::cl_fPutAsTyped(cl_oForm->lineEdit_17, path);
}

QString _plc_item::cl_fUploadDialogNote(const QString &file)
{
    _cl_projectFileState now;
    const bool project = holdsProject(file, &now);
    cl_vNotedFile = project ? file : QString();
    cl_vNotedDigest = project ? now.cl_vDigest : QByteArray();
    return project ? cl_fUploadReplaceNote(now) : QString();
}

QString _plc_item::cl_fUploadReplaceNote(const _cl_projectFileState &now) const
{
    // The upload's project builds on no save of this file.
    QString note =
        tr("Bu dosyada bir proje kaydı var: %1; yüklenen proje bu kayda dayanmıyor.").arg(now.cl_vSavedAt);
    if (cl_oOpenProjects)
        note += QLatin1Char('\n') + tr("Dosyanın şimdiki hali bir kurtarma dosyası olarak saklanır.");
    return note;
}

void _plc_item::cl_fUploadContinue()
{
    QLineEdit *field = cl_oForm->lineEdit_17;
    if (field->text().isEmpty())
        return cl_fRed(tr("Dosya yolu ve adını giriniz"));
    // A path typed here is the file the chooser beside it would have named:
    // in the folder the field shows, with the projects' extension. The
    // field then shows the whole path the upload writes.
    QString refusal;
    const QString path =
        _cl_typedPath::cl_fResolve(field->text(), cl_fFilesFolder(), tr("KYB PLC dosyaları (*.zpr)"),
                                   _cl_typedPath::Use::Write, &refusal);
    if (path.isEmpty())
        return cl_fRedForFields({{field, refusal}}, false);
    _cl_refusedMark::cl_fClear(field);
    // Still the user's entry until the upload takes it.
    if (QDir::toNativeSeparators(path) != field->text())
        _cl_cardEntries::cl_fPutAsTyped(field, QDir::toNativeSeparators(path));
    // A path typed (or a system dialog's answer) may name a project the
    // files saved beside it cannot be named after.
    const QString tooLong = _cl_projectFileName::cl_fRefusal(path);
    if (!tooLong.isEmpty())
        return cl_fRed(tr("Geri yükleme yapılamadı!"), cl_fAsMarkup(tooLong));
    if (cl_fRefusedAsBusy())
        return;
    // The dialog's answer holds for this upload only: another one onto the
    // same file asks again.
    const bool confirmed = path == cl_vConfirmedTarget;
    const QByteArray confirmedState = std::exchange(cl_vConfirmedDigest, QByteArray());
    cl_vConfirmedTarget.clear();
    const QFileInfo target(path);
    if ((target.exists() || LandingPlace::cl_fIsLink(path)) && !target.isDir()) {
        // The controller's copy replaces the file whole: a path typed here
        // gets the question the save dialog asks, and a project open in the
        // program is named, since its tab must give way to the upload. A
        // saved project there is named by its save time: the dialog's plain
        // question did not name it, or named another state of the file.
        _cl_projectFileState now;
        const bool project = holdsProject(path, &now);
        const bool answered =
            confirmed && (!project || (!confirmedState.isEmpty() && confirmedState == now.cl_vDigest));
        const bool open = cl_oOpenProjects && cl_oOpenProjects->cl_fIsProjectOpen(path);
        if (open || !answered) {
            QStringList note;
            if (project)
                note << cl_fUploadReplaceNote(now);
            if (open)
                note << tr("Bu proje açık: sekmesi kapatılacak, yüklenen proje onun yerine açılacak.");
            if (!_cl_saveFileDialog::cl_fAskReplace(
                    this, {LandingPlace::cl_fShown(target.absoluteFilePath())}, note.join(QLatin1Char('\n'))))
                return;
        }
        if (open) {
            // The tab may first ask whether to save its changes; the upload
            // starts once it has closed, and not at all when the user keeps it.
            const QPointer<_plc_item> self(this);
            cl_oOpenProjects->cl_fCloseProject(path, [self](bool closed) {
                if (self && closed)
                    self->cl_fStartUpload();
            });
            return;
        }
    }
    cl_fStartUpload();
}

void _plc_item::cl_fStartUpload()
{
    cl_oEntries->cl_fTaken(cl_oForm->lineEdit_17);
    cl_vPending = 1;
    cl_oPager->cl_fShowPage(tr("Upload"));
}

} // namespace lumera
