// Modbus device files (".zwf"): XML files that list the registers of a Modbus
// slave device as "Tag" elements. Importing one adds a Modbus master row per
// tag. The files come from outside the project, so every tag is checked
// before it becomes a row: its three tag names must be identifiers, its data
// type one the Modbus tables offer and its register address a number of
// 0..65535. Refused tags are named in one message; the rest are imported.
// A file that cannot be opened or holds no tag says so and adds nothing.
#include "hardware/modulbase.h"

#include "core/bannerkind.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/readcount.h"
#include "core/shippeddata.h"
#include "hardware/filechooser.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/tablo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace lumera {

namespace {

// The data types a Modbus master row can take.
bool modbusDataType(const QString &name)
{
    static const QStringList types{QStringLiteral("Bit"), QStringLiteral("Word"),
                                   QStringLiteral("Double word"), QStringLiteral("Integer"),
                                   QStringLiteral("Real")};
    return types.contains(name);
}

QString nameError(const QString &name)
{
    const QString invalid = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!invalid.isEmpty())
        return invalid;
    if (!_cl_tablo::cl_fAdKontrol(name))
        return _clmodulbase::tr("Değişken adı karakter hatası!");
    return QString();
}

// Why the tag cannot become a row; empty when it can.
QString tagError(const _cl_modbusmastersatir &row, const QString &dataType, const QString &address)
{
    for (const QString &name : {row.cl_vPlcTag, row.cl_vDurumTag, row.cl_vAktifTag}) {
        const QString error = nameError(name);
        if (!error.isEmpty())
            return QStringLiteral("\"%1\": %2").arg(name, error);
    }
    if (!modbusDataType(dataType))
        return _clmodulbase::tr("veri tipi \"%1\" tanınmıyor").arg(dataType);
    bool numeric = false;
    const int value = address.toInt(&numeric, 10);
    if (!numeric || value < 0 || value > 65535)
        return _clmodulbase::tr("adres \"%1\" 0...65535 arasında olmalıdır").arg(address);
    return QString();
}

} // namespace

void _clmodulbase::cl_fModbusCihazDosyasiOku(int place, int deviceAddress)
{
    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("modbus_devices/");
    // The device files shipped with the program join the user's own there,
    // as this program ships them; what could not be laid there, or what was
    // kept aside of a shipped file the user had changed, is told.
    QDir().mkpath(folder);
    const ShippedData::Outcome shipped =
        ShippedData::cl_fInstall(cl_oGlobalEnv->cl_vAppDataPath,
                                 {{QCoreApplication::applicationDirPath() + QStringLiteral("/modbus_devices"),
                                   QStringLiteral("modbus_devices"),
                                   {}}});
    if (!shipped.cl_fMessage().isEmpty())
        emit cl_vHataMesaj(shipped.cl_fMessage(), shipped.cl_fBannerKind());
    _cl_fileChooser::Request request;
    request.folder = folder;
    request.filter = tr("KYB Modbus cihaz dosyaları (*.zwf)");
    const QString file = _cl_fileChooser::cl_fChoose(request);
    if (!file.isEmpty())
        cl_fModbusCihazDosyasiYukle(file, QString::number(deviceAddress), place);
}

void _clmodulbase::cl_fModbusCihazDosyasiYukle(const QString &path, const QString &deviceAddress, int place)
{
    if (place < 0 || place >= cl_vListeKapasitesi || !cl_vModbusListeleri[place])
        return;
    _cl_modbusmasterliste *list = cl_vModbusListeleri[place];
    const QString number = QString::number(cl_oGlobalEnv->cl_fNextId());

    // A shipped device file the data folder could not be given is read from
    // the program's own.
    // Only a regular file within a device file's bound is read.
    BoundedFile file;
    if (!file.cl_fOpen(ShippedData::cl_fReadPath(path), BoundedFile::Kind::DeviceFile, QIODevice::Text)) {
        emit cl_vHataMesaj(_cl_readCount::cl_fCannotOpen(path, file.cl_fReason()), 1);
        return;
    }
    // The whole file first: a file that cannot be read to its end, or whose
    // tags would not fit into the table, adds no row.
    QXmlStreamReader reader(file.cl_fDevice());
    QStringList refused;
    QList<_cl_modbusmastersatir> accepted;
    QSet<QString> names;
    for (const _cl_modbusmastersatir *row : qAsConst(list->cl_vModbusSatirlari))
        names.insert(row->cl_vPlcTag);
    int tagNumber = 0;
    _cl_modbusmastersatir pending;
    QString dataType;
    QString address;
    bool inTag = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Tag")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString name = attributes.value(QLatin1String("AddrName")).toString();
            pending = _cl_modbusmastersatir();
            pending.cl_vPlcTag = name + QStringLiteral("_td") + number;
            pending.cl_vDurumTag = name + QStringLiteral("_ts") + number;
            pending.cl_vAktifTag = name + QStringLiteral("_te") + number;
            dataType = attributes.value(QLatin1String("DataType")).toString();
            address = attributes.value(QLatin1String("DeviceAdr")).toString();
            pending.cl_vVeriTipi = dataType;
            pending.cl_vVeriAdresi = address;
            pending.cl_vIslem = attributes.value(QLatin1String("CommType")) == QLatin1String("Read")
                                    ? QStringLiteral("Oku")
                                    : QStringLiteral("Yaz");
            pending.cl_vCihazAdresi = deviceAddress.toInt();
            ++tagNumber;
            inTag = true;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("Tag") && inTag) {
            inTag = false;
            const QString error = tagError(pending, dataType, address);
            if (!error.isEmpty()) {
                refused << tr("Tag %1: %2").arg(tagNumber).arg(error);
                continue;
            }
            // A name the project or the table has already is passed over.
            if ((cl_vOperandManager && cl_vOperandManager->cl_fFindOperand(pending.cl_vPlcTag)) ||
                names.contains(pending.cl_vPlcTag))
                continue;
            names.insert(pending.cl_vPlcTag);
            accepted << pending;
        }
    }
    file.cl_fClose();

    if (reader.hasError()) {
        emit cl_vHataMesaj(tr("Modbus cihaz dosyası okunamadı, hiçbir etiket alınmadı! Satır %1: %2")
                               .arg(reader.lineNumber())
                               .arg(reader.errorString()),
                           1);
        return;
    }
    const int limit = _cl_modbusmasterliste::cl_vSatirSiniri;
    if (list->cl_vModbusSatirlari.size() + accepted.size() > limit) {
        emit cl_vHataMesaj(tr("Modbus cihaz dosyasının %n etiketi tabloya sığmıyor (tabloda %1 satır var, en "
                              "fazla %2 olabilir), hiçbir etiket alınmadı!",
                              nullptr, int(accepted.size()))
                               .arg(list->cl_vModbusSatirlari.size())
                               .arg(limit),
                           1);
        return;
    }
    for (const _cl_modbusmastersatir &row : qAsConst(accepted))
        list->cl_vModbusSatirlari << new _cl_modbusmastersatir(row);
    // A file of another kind reads without a fault but holds no tag.
    if (tagNumber == 0) {
        emit cl_vHataMesaj(tr("Modbus cihaz dosyasında etiket bulunamadı, hiçbir etiket alınmadı!"), 1);
        return;
    }
    const QString counts =
        _cl_readCount{tagNumber, int(accepted.size()), tagNumber - int(accepted.size())}.cl_fText(
            _cl_readCount::Tags) +
        QLatin1Char('.');
    // Tags passed over (their names taken already) count as not taken: the
    // message is then a warning, not a success.
    if (refused.isEmpty())
        emit cl_vHataMesaj(tr("Modbus cihaz dosyası: ") + counts,
                           cl_fBannerKindOfCounts(int(accepted.size()), tagNumber - int(accepted.size())));
    else
        emit cl_vHataMesaj(
            tr("Modbus cihaz dosyasındaki %n etiket alınmadı! %1", nullptr, int(refused.size()))
                    .arg(refused.mid(0, 5).join(QStringLiteral("; ")) +
                         (refused.size() > 5 ? QStringLiteral("; ...") : QString())) +
                QLatin1Char(' ') + counts,
            cl_fBannerKindOfCounts(int(accepted.size()), int(refused.size())));
}

} // namespace lumera
