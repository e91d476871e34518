// What is typed on a device card's forms and not yet sent: the fields
// watched, named to the user, and asked for before "Geri" takes their page
// away. The program's closes ask through cl_fUnsentEntries.

#include "link/deviceobject.h"
#include "link/views/cardentries.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "ui_plc_item.h"

namespace lumera {

void _plc_item::cl_fWatchEntries()
{
    Ui::_plc_item &f = *cl_oForm;
    _cl_cardEntries &entries = *cl_oEntries;
    // The name goes with its "Set"; the connection password typed for
    // "Bağlan" and the upload's password unlock a link or a copy and are
    // no setting: they are not watched.
    entries.cl_fWatch(f.lineEdit, tr("PLC"), nullptr, tr("PLC adı"));
    entries.cl_fWatch(f.lineEdit_3, tr("Ayarlar"), f.label_12);
    entries.cl_fWatch(f.lineEdit_6, tr("IPAyar"), f.label_17);
    entries.cl_fWatch(f.lineEdit_7, tr("IPAyar"), f.label_18);
    entries.cl_fWatch(f.lineEdit_8, tr("IPAyar"), f.label_19);
    entries.cl_fWatch(f.lineEdit_5, tr("IPAyar"), f.label_20);
    // The clock's fields are named by their hints ("Saat (0..23)").
    for (QLineEdit *clock : {f.lineEdit_9, f.lineEdit_10, f.lineEdit_11, f.lineEdit_12, f.lineEdit_13,
                             f.lineEdit_14, f.lineEdit_15})
        entries.cl_fWatch(clock, tr("RTC"), nullptr);
    entries.cl_fWatch(f.lineEdit_17, tr("Upload ayarlar"), f.label_35);
    entries.cl_fWatch(f.lineEdit_4, tr("WQD Ayar"), f.label_37);
    entries.cl_fWatch(f.lineEdit_20, tr("WQD Ayar"), f.label_36);
    entries.cl_fWatch(f.line_statikport, tr("Statik IP"), f.label_2);
    entries.cl_fWatch(f.lineEdit_18, tr("Statik IP"), f.label_13);
    entries.cl_fWatch(f.line_downloadport, tr("Statik IP"), f.label_3);
    entries.cl_fWatch(f.line_uploadport, tr("Statik IP"), f.label_38);
    entries.cl_fWatch(f.lineEdit_19, tr("Program yükle"), f.label_40);
}

QString _plc_item::cl_fControllerName() const
{
    const _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return QString();
    const QString name = device->cl_vName.trimmed();
    if (!name.isEmpty())
        return name;
    return !device->cl_vMac.isEmpty() ? device->cl_vMac : device->cl_vInterface;
}

QStringList _plc_item::cl_fUnsentEntries() const
{
    QStringList told;
    const QString controller = cl_fControllerName();
    const QList<QLineEdit *> fields = cl_oEntries->cl_fUntaken();
    for (const QString &page : cl_oEntries->cl_fPagesOf(fields)) {
        QStringList names;
        for (const QLineEdit *field : cl_oEntries->cl_fUntaken({page}))
            names << cl_oEntries->cl_fName(field);
        const QString where = cl_oPager->cl_fPageTitle(page);
        told << (controller.isEmpty() ? where : controller + QStringLiteral(" › ") + where) +
                    QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return told;
}

bool _plc_item::cl_fMayLeavePages(const QStringList &pages)
{
    QStringList names;
    for (const QLineEdit *field : cl_oEntries->cl_fUntaken(pages))
        names << cl_oEntries->cl_fName(field);
    if (names.isEmpty())
        return true;
    // The question runs an event loop of its own, in which the card may go
    // with its list.
    const QPointer<_plc_item> alive(this);
    const bool letGo =
        cl_vAsk && cl_vAsk(this, tr("Bu sayfada gönderilmemiş giriş var: %1. Geri dönülürse yazılanlar "
                                    "kaybolur; yine de geri dönülsün mü?")
                                     .arg(names.join(QStringLiteral(", "))));
    if (!alive || !letGo)
        return false;
    cl_oEntries->cl_fLetGo(pages);
    return true;
}

} // namespace lumera
