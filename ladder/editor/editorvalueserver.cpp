// The web value server of the editor's project: it exists while the project
// has a web page and only then. A project without web pages has nothing a
// page could read, so it never takes the port (which another project's pages
// may need) and says nothing about it; the project's first web page, added
// or read with the project, opens it, and the last one deleted closes it,
// letting the port go to another project that wants it.
#include "ladder/editor/editor.h"

#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "web/webpagekey.h"
#include "web/webpagemaps.h"
#include "web/websettings.h"
#include "web/websocketserver.h"

#include <algorithm>

namespace lumera {

bool _cl_editor::cl_fHasWebPages() const
{
    return std::any_of(cl_oLayerList.cbegin(), cl_oLayerList.cend(), [](const _cl_layer *page) {
        return page->cl_vPageType == _cl_layer::PageWeb || page->cl_vPageType == _cl_layer::PageWebConfig;
    });
}

void _cl_editor::cl_fUpdateValueServer()
{
    const bool wanted = cl_fHasWebPages();
    if (wanted == (cl_oWebSocketServer != nullptr))
        return;
    if (!wanted) {
        // The port goes to the server of another project that waits for it.
        delete cl_oWebSocketServer;
        cl_oWebSocketServer = nullptr;
        return;
    }
    // The port and the addresses are read as the server opens. With several
    // projects that have web pages, only one gets the port; the others say so
    // in their status log and serve nothing until that project lets it go.
    cl_oWebSocketServer =
        new _cl_websocket_server(cl_vOperandManager, WebSettings::cl_fValueServerPort(), this);
    cl_oWebSocketServer->cl_fSetNameSource([this] { return cl_oProjeKunyesi.cl_vProjeAdi; });
    connect(cl_oWebSocketServer, &_cl_websocket_server::cl_sListening, this, [this](quint16 port) {
        emit cl_sStatusLog(
            tr("Web değer sunucusu %1 portunu açtı; web sayfaları bu projenin değerlerini okuyabilir.")
                .arg(port));
    });
    // Only this project's exported pages get in: they bring its page key.
    cl_oWebSocketServer->cl_fSetKeySource(
        [this] { return WebPageKey::cl_fRead(cl_oProjeKunyesi.cl_vDosyaYolu); });
    // A page writes only what its own table names, into the simulation.
    cl_oWebSocketServer->cl_fSetPageSlotSource(
        [this](const QString &page) { return WebPageMaps::cl_fSlots(cl_oProjeKunyesi.cl_vDosyaYolu, page); });
    cl_oWebSocketServer->cl_fSetWriteSink([this](int slot, const QString &value, QString *reason) {
        return cl_fWebPageWrite(slot, value, reason);
    });
    // A simulation already running is what the pages read from now on.
    cl_oWebSocketServer->cl_fSetLinkActive(cl_vLinkModu);
    if (!cl_oWebSocketServer->cl_fIsListening())
        emit cl_sStatusLog(cl_fValueServerRefusal());
}

QString _cl_editor::cl_fValueServerRefusal() const
{
    const QString holder = cl_oWebSocketServer->cl_fPortHolder();
    const QString reason = holder.isEmpty() ? cl_oWebSocketServer->cl_fListenError()
                                            : tr("\"%1\" projesinin sunucusu kullanıyor").arg(holder);
    return tr("Web değer sunucusu %1 portunu açamadı (%2); web sayfaları bu projenin değerlerini okuyamaz.")
        .arg(cl_oWebSocketServer->cl_fRequestedPort())
        .arg(reason);
}

} // namespace lumera
