#pragma once

#include "core/globalenv.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "tests/app/mainwindowfixture.h"
#include "tests/app/projecttabsteps.h"

#include <QLineEdit>
#include <QList>

namespace lumera::test {

// A controller named "Mixer" the discovery has found and the user is logged
// in to, in the program's device map while it lives.
struct FoundController
{
    FoundController()
    {
        // Device objects live as long as the program; kept where the leak
        // check of the sanitizer pass still finds it.
        static auto *const kept = new QList<_cl_DeviceObject *>;
        device = new _cl_DeviceObject;
        kept->append(device);
        device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:71");
        device->cl_vName = QStringLiteral("Mixer");
        device->cl_vIp = QStringLiteral("127.0.0.71");
        device->cl_vConnected = true;
        device->cl_vCommStatus = 7;
        cl_oDeviceMap.insert(device->cl_vMac, device);
    }
    ~FoundController() { cl_oDeviceMap.remove(device->cl_vMac); }
    FoundController(const FoundController &) = delete;
    FoundController &operator=(const FoundController &) = delete;
    _cl_DeviceObject *device = nullptr;
};

// The name field of the list's only card, with "Kazan" typed over the name;
// null when there is no such card or field to type into.
inline QLineEdit *typeNameOnTheCard(_cl_devicelist *list)
{
    const QList<_plc_item *> cards = list->cl_fCards();
    if (cards.size() != 1)
        return nullptr;
    auto *name = cards.first()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    if (!name || name->isReadOnly())
        return nullptr;
    typeInto(name, QStringLiteral("Kazan"));
    return name;
}

// The start page's "Cihazlar" opened and "Kazan" typed over the name on its
// only card; the name field, null when it could not be typed into.
inline QLineEdit *typeNameOnTheStartPagesCard(MainWindowFixture &f)
{
    _botonformitem *devices = nullptr;
    for (_botonformitem *item : f.window->cl_fStartPage()->cl_fItems())
        if (item->cl_oButon->text() == QStringLiteral("Cihazlar"))
            devices = item;
    if (!devices)
        return nullptr;
    click(devices->cl_oButon);
    finishSide(f.window->cl_fStartPage());
    return typeNameOnTheCard(f.window->cl_fDeviceList());
}

} // namespace lumera::test
