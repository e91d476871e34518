// The web exports of the editor: the HTML export into the project's "html"
// folder, opened in the browser or queued for the portal and uploaded, and
// the QML export into its "qdt" folder. One driver serves the local and the
// portal HTML export; the composers write the pages (web/).
#include "ladder/editor/editor.h"

#include "core/boundedfile.h"
#include "core/errorlist.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/picturebatch.h"
#include "core/shippeddata.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/webexportrefusal.h"
#include "ladder/editor/webstoredcells.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "platform/filemode.h"
#include "platform/folderswap.h"
#include "platform/landingplace.h"
#include "platform/pageopener.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"
#include "web/htmlcomposer.h"
#include "web/qmlcomposer.h"
#include "web/uploader.h"
#include "web/webpagekey.h"
#include "web/webpagemaps.h"
#include "web/websettings.h"
#include "web/websocketserver.h"
#include "web/webtext.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardItem>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace lumera {

namespace {

// The page object kinds of a device card and of the SCADA server settings.
constexpr int kDeviceKind = 11;
constexpr int kServerKind = 16;

bool isWebPage(const _cl_layer *page)
{
    return page->cl_vPageType == _cl_layer::PageWeb || page->cl_vPageType == _cl_layer::PageWebConfig;
}

QString pageValue(const _cl_layer *page, const QString &key)
{
    return page->cl_vPageProperties ? page->cl_vPageProperties->cl_fGetValue(key) : QString();
}

// Whether the page holds anything a web page shows.
bool hasWebObject(const _cl_layer *page)
{
    const int extent = page->cl_fTableExtent();
    for (int n = 0; n < extent; ++n)
        if (_cl_html_composer::cl_fIsWebObject(page->cl_fObject(n)))
            return true;
    return false;
}

// A page into the folder being written, whole or not at all; a page that
// carries the project's page key is for its user only, as the key file is.
// The reason of a failure goes to `error`.
bool writePage(const QString &path, const QStringList &pieces, bool carriesKey, QString *error)
{
    SafeSaveFile file(path);
    if (!file.cl_fOpen(QIODevice::WriteOnly,
                       carriesKey ? FileMode::cl_fSecret() : QFileDevice::Permissions())) {
        *error = file.cl_fErrorString();
        return false;
    }
    for (const QString &piece : pieces) {
        const QByteArray bytes = piece.toUtf8();
        if (file.cl_fDevice()->write(bytes) != bytes.size()) {
            file.cl_fCancel();
            *error = file.cl_fErrorString();
            return false;
        }
    }
    if (!file.cl_fCommit()) {
        *error = file.cl_fErrorString();
        return false;
    }
    return true;
}

// The device in the device list with that MAC address (written in either
// case, with blanks around), or none.
const _cl_DeviceObject *listedDevice(const QString &mac)
{
    const QString wanted = webtext::macKey(mac);
    if (wanted.isEmpty())
        return nullptr;
    for (const _cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        if (device && webtext::macKey(device->cl_vMac) == wanted)
            return device;
    return nullptr;
}

// The device card of the device list's place `index` on the configuration
// pages: its page number and item number, or (-1, 0).
QPair<int, int> deviceCard(const QList<_cl_layer *> &pages, int index)
{
    for (const _cl_layer *page : pages) {
        if (page->cl_vPageType != _cl_layer::PageWebConfig)
            continue;
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            const _cl_object *object = page->cl_fObject(n);
            if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == kDeviceKind &&
                object->cl_vProperties->cl_fGetValue(QStringLiteral("Cihaz_index")) == QString::number(index))
                return qMakePair(page->cl_vPageNumber, object->cl_vItemNo);
        }
    }
    return qMakePair(-1, 0);
}

// The pages log in to each controller with its password. The project file
// keeps none, so a device object without one takes the password the device
// list holds for its MAC address; a MAC the list does not know is warned of,
// on a line that leads to the device's card.
void fillDevicePasswords(QList<_cl_scadaDevice> &devices, const QList<_cl_layer *> &pages,
                         _cl_errorList *errors)
{
    for (int i = 0; i < devices.size(); ++i) {
        _cl_scadaDevice &device = devices[i];
        if (!device.cl_vPassword.isEmpty())
            continue;
        if (const _cl_DeviceObject *listed = listedDevice(device.cl_vMac)) {
            device.cl_vPassword = listed->cl_vPassword;
        } else if (errors) {
            const QPair<int, int> card = deviceCard(pages, i);
            errors->cl_fAddFinding(
                card.first, card.second,
                _cl_editor::tr(
                    "\"%1\" cihazının MAC adresi (%2) cihaz listesinde yok; sayfalar bu cihaza "
                    "şifresiz bağlanır. Kartın MAC adresi cihaz listesinden seçilmeli ya da şifresi "
                    "girilmeli.")
                    .arg(device.cl_vName, device.cl_vMac.trimmed()),
                card.first < 0 ? _cl_errorList::KindText : _cl_errorList::KindLadderObject,
                _cl_errorList::SeverityWarning, QStringLiteral("Cihaz_mac adres"));
        }
    }
}

// Copies the shipped page scripts and style sheets beside the pages (the
// image library stays out: the pages' pictures are copied into img/).
// A failure names the file of the export that was not written by the whole
// path it was to have once the export is in place (`shownTo` standing for
// `to`), and the reason.
bool copyPageScripts(const QString &from, const QString &to, const QString &shownTo, QString *failure)
{
    if (!QFileInfo(from).isDir()) {
        *failure =
            QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(from), SystemReason::cl_fText(ENOENT));
        return false;
    }
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative.startsWith(QLatin1String("lib/")))
            continue;
        const QString target = to + QLatin1Char('/') + relative;
        QString reason;
        errno = 0;
        if (!QDir().mkpath(QFileInfo(target).path()))
            reason = SystemReason::cl_fText(errno != 0 ? errno : EIO);
        else
            BoundedFile::cl_fCopy(ShippedData::cl_fReadPath(source), target, BoundedFile::Kind::PageAsset,
                                  &reason);
        if (!reason.isEmpty()) {
            *failure = QStringLiteral("%1 (%2)").arg(
                QDir::toNativeSeparators(shownTo + QLatin1Char('/') + relative), reason);
            return false;
        }
    }
    return true;
}

} // namespace

void _cl_editor::cl_fScadaSayfaListesiGuncelle()
{
    _cl_operandManager *m = cl_vOperandManager;
    for (QStringList *list : {&m->cl_vScadaPageTitles, &m->cl_vScadaPageNames, &m->cl_vScadaPageKeys,
                              &m->cl_vDevicePageTitles, &m->cl_vDevicePageNames, &m->cl_vDevicePageKeys})
        list->clear();
    for (const _cl_layer *page : qAsConst(cl_oLayerList)) {
        const int type = page->cl_vPageType;
        if (type == _cl_layer::PageWeb) {
            m->cl_vScadaPageTitles.append(pageValue(page, QStringLiteral("Sayfa_Ad")));
            m->cl_vScadaPageNames.append(page->cl_vName);
            m->cl_vScadaPageKeys.append(page->cl_vRandomName);
        } else if (type == _cl_layer::PageWebConfig || type == _cl_layer::PagePanel ||
                   type == _cl_layer::PagePanelMain) {
            m->cl_vDevicePageTitles.append(pageValue(page, QStringLiteral("Sayfa_Ad")));
            m->cl_vDevicePageNames.append(page->cl_vName);
            m->cl_vDevicePageKeys.append(page->cl_vRandomName);
        }
    }
}

bool _cl_editor::cl_fWebPageWrite(int slot, const QString &value, QString *reason)
{
    _cl_operandDataDeger *operand =
        slot >= 0 && slot < cl_vOperandSlotCount ? cl_vOperandManager->cl_vSlots[slot] : nullptr;
    if (!operand) {
        if (reason)
            *reason = tr("Bu adreste artık bir operand yok; sayfaları yeniden dışa aktarınız.");
        return false;
    }
    // The simulation tick takes it on its next turn, as it takes the operand
    // table's writes; a value the one rule refuses says why.
    return _cl_operandValue::cl_fRequestWrite(operand, value, nullptr, reason);
}

QString _cl_editor::cl_fPagesPortWarning() const
{
    // A port that is no number is the composer's error, told once for all
    // pages.
    bool number = false;
    const QString text = cl_vOperandManager->cl_vServerPort.trimmed();
    const int pages = text.toInt(&number);
    if (!number || pages < 0 || pages > 65535 || text != QString::number(pages))
        return QString();
    // The port this project's value server listens on; while another
    // project's server holds it, the one it takes once that lets it go; and
    // while it has none, the one it will ask for.
    const _cl_websocket_server *server = cl_oWebSocketServer;
    const bool listening = server && server->cl_fIsListening();
    const quint16 served = listening ? server->cl_fPort()
                           : server  ? server->cl_fRequestedPort()
                                     : WebSettings::cl_fValueServerPort();
    // A server asked to take any free port that has none yet: nothing to
    // compare with.
    if (served == 0 || served == pages)
        return QString();
    return (listening ? tr("Server port %1, değer sunucusunun dinlediği port (%2) değil; sayfalar değerleri "
                           "okuyamaz. Server port %2 yapılmalı ya da değer sunucusunun portu "
                           "(web/valueServerPort, LUMERA_WS_PORT) %1 olmalıdır.")
                      : tr("Server port %1, değer sunucusunun açacağı port (%2) değil; sayfalar değerleri "
                           "okuyamaz. Server port %2 yapılmalı ya da değer sunucusunun portu "
                           "(web/valueServerPort, LUMERA_WS_PORT) %1 olmalıdır."))
        .arg(pages)
        .arg(served);
}

void _cl_editor::cl_fWebExportNeeds(_cl_webExportRefusal &refusal, bool htmlPages)
{
    if (cl_oProjeKunyesi.cl_vDosyaYolu.isEmpty()) {
        // The output folder lies beside the project file.
        refusal.cl_fAdd(tr("Proje dosyası kaydedilmeden web sayfaları oluşturulamaz!"));
    }
    cl_fUpdateSCADAPLCCPUList();
    if (cl_vOperandManager->cl_vServerIP.isEmpty()) {
        // The line leads to the place where the server is defined.
        refusal.cl_fAdd(tr("Scada konfigürasyonu Server tanımlanmamış!"), _cl_findlist::cl_cKindScadaServer,
                        -1, 0, QStringLiteral("Server_IP"));
    }
    if (htmlPages && cl_vOperandManager->cl_vScadaCihazlari.size() > _cl_html_composer::cl_cMaxDevices)
        refusal.cl_fAdd(tr("Scada konfigürasyonunda en fazla %1 cihaz tanımlanabilir!")
                            .arg(_cl_html_composer::cl_cMaxDevices));
    // A value a stored project brings that its cell would refuse typed; the
    // line leads to the cell.
    for (const _cl_webStoredCells::Refusal &stored :
         _cl_webStoredCells::cl_fRefusals(cl_oLayerList, cl_vOperandManager))
        refusal.cl_fAdd(stored.cl_vText, _cl_errorList::KindLadderObject, stored.cl_vPage, stored.cl_vItem,
                        stored.cl_vProperty);
}

void _cl_editor::cl_fWebPagesNeeds(_cl_webExportRefusal &refusal)
{
    const _cl_layer *firstWebPage = nullptr;
    bool mainPage = false;
    QList<const _cl_layer *> empty;
    for (const _cl_layer *page : qAsConst(cl_oLayerList)) {
        if (!isWebPage(page))
            continue;
        if (!firstWebPage && page->cl_vPageType == _cl_layer::PageWeb)
            firstWebPage = page;
        if (pageValue(page, QStringLiteral("Ana_sayfa")) == QLatin1String("1"))
            mainPage = true;
        if (!hasWebObject(page))
            empty.append(page);
    }
    if (!mainPage) {
        // The line leads to the first web page, its main-page mark open.
        refusal.cl_fAdd(tr("Ana sayfa tanımlanmamış! Scada sayfalarından bir tanesi Ana Sayfa olarak "
                           "tanımlanmalıdır."),
                        firstWebPage ? _cl_errorList::KindLadderObject : _cl_errorList::KindText,
                        firstWebPage ? firstWebPage->cl_vPageNumber : -1, -1, QStringLiteral("Ana_sayfa"));
    }
    for (const _cl_layer *page : qAsConst(empty))
        refusal.cl_fAdd(cl_fEmptyWebPageText(page), _cl_errorList::KindLadderObject, page->cl_vPageNumber,
                        -1);
}

QString _cl_editor::cl_fEmptyWebPageText(const _cl_layer *page) const
{
    return tr("Boş ekran ! :\"") + page->cl_vName + tr("\" oluşturulamadı.") + QLatin1Char(' ') +
           tr("Sayfaya en az bir web objesi konmalı.");
}

void _cl_editor::cl_fHtmlCompile(bool server)
{
    _cl_errorList *errors = cl_fErrorList();
    if (errors)
        errors->cl_fClearitems();
    // Whatever stops the export is told with its reason, in the find list,
    // the banner and the project's log; what the pages need before anything
    // is written is told all at once.
    _cl_webExportRefusal refusal(errors);
    const auto refuse = [this, &refusal] {
        emit cl_fUyar(refusal.cl_fOutcome(tr("HTML derleme hatası!")), 1);
    };
    const auto projectError = [&refusal, &refuse](const QString &text) {
        refusal.cl_fAdd(text);
        refuse();
    };
    const QString projectFile = cl_oProjeKunyesi.cl_vDosyaYolu;
    cl_fWebExportNeeds(refusal, true);
    if (!refusal.cl_fIsEmpty()) {
        // Without a place to write or a server to name nothing is composed;
        // what the pages lack is told with it.
        cl_fWebPagesNeeds(refusal);
        refuse();
        return;
    }
    // The pages still go out: the address may be meant for a server opened
    // to the network later, or for another computer's program. What counts
    // is what this project's value server listens on: the setting as it was
    // read when the server took its port, or, while it serves none, as the
    // server will read it.
    const QString serverAddress = cl_vOperandManager->cl_vServerIP;
    const bool allAddresses = cl_oWebSocketServer && cl_oWebSocketServer->cl_fIsListening()
                                  ? cl_oWebSocketServer->cl_fServesAllAddresses()
                                  : WebSettings::cl_fValueServerAllAddresses();
    if (!allAddresses && !cl_fIsLoopbackHost(serverAddress) && errors)
        errors->cl_fAddFinding(
            -1, 0,
            tr("Server IP \"%1\" bu bilgisayarın kendi adresi (127.0.0.1, localhost) "
               "değil; değer sunucusu yalnızca bu bilgisayardaki sayfalara cevap verir. "
               "Diğer adreslerden bağlantı için web/valueServerAllAddresses ayarı açılmalıdır.")
                .arg(serverAddress),
            _cl_findlist::cl_cKindScadaServer, _cl_errorList::SeverityWarning, QStringLiteral("Server_IP"));
    if (errors) {
        const QString portWarning = cl_fPagesPortWarning();
        if (!portWarning.isEmpty())
            errors->cl_fAddFinding(-1, 0, portWarning, _cl_findlist::cl_cKindScadaServer,
                                   _cl_errorList::SeverityWarning, QStringLiteral("Server_port"));
    }
    cl_fScadaSayfaListesiGuncelle();

    // The drawings the pages show are drawn beside the window, all at once,
    // before anything is written: the export waits for them with its
    // progress shown, and the user may stop it there.
    _cl_pictureBatch pictures;
    QList<_cl_layer *> webPages;
    for (_cl_layer *page : qAsConst(cl_oLayerList))
        if (isWebPage(page))
            webPages.append(page);
    for (const auto &drawing :
         _cl_html_composer::cl_fDrawingsOf(webPages, projectFile, cl_oGlobalEnv->cl_vAppDataPath))
        pictures.cl_fAdd(drawing.first, drawing.second);
    if (!pictures.cl_fWait(window(), tr("Web sayfaları oluşturuluyor"))) {
        projectError(_cl_pictureBatch::cl_fStoppedText());
        return;
    }

    // The local pages bring the project's key to the value server; without
    // it they would be refused, so no page is written without one.
    QString pageKey;
    if (!server) {
        QString keyError;
        pageKey = WebPageKey::cl_fEnsure(projectFile, &keyError);
        if (pageKey.isEmpty()) {
            projectError(WriteFailure::cl_fText(tr("Web sayfalarının anahtar dosyası yazılamadı!"),
                                                WebPageKey::cl_fFileOf(projectFile), keyError));
            return;
        }
    }

    fillDevicePasswords(cl_vOperandManager->cl_vScadaCihazlari, cl_oLayerList, errors);

    // The pages are written into a folder beside "html" that takes its place
    // only when every page is there: on a full disk, a failure or a kill the
    // earlier export stays whole.
    const QString folder = QFileInfo(projectFile).absolutePath() + QStringLiteral("/html");
    QString folderError;
    const QString staging = FolderSwap::cl_fPrepare(folder, &folderError);
    if (staging.isEmpty()) {
        projectError(WriteFailure::cl_fText(tr("HTML klasörü hazırlanamadı!"), folder, folderError));
        return;
    }
    const auto finalPath = [&](const QString &written) {
        return folder + QLatin1Char('/') + QDir(staging).relativeFilePath(written);
    };
    // A file that failed is named by the whole path it was to have in the
    // export's folder.
    const auto notWritten = [this, folder](const QString &file, const QString &reason) {
        return WriteFailure::cl_fText(tr("Sayfa dosyası yazılamadı!"), folder + QLatin1Char('/') + file,
                                      reason);
    };
    bool failed = false;
    QString scriptsFailure;
    if (!server && !copyPageScripts(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data"),
                                    staging + QStringLiteral("/scada_data"),
                                    folder + QStringLiteral("/scada_data"), &scriptsFailure)) {
        failed = true;
        refusal.cl_fAdd(tr("Sayfa betikleri HTML klasörüne kopyalanamadı!") + QLatin1Char(' ') +
                        scriptsFailure);
    }

    _cl_html_composer composer(cl_vOperandManager);
    composer.cl_oPictures = &pictures;
    composer.cl_vProjectFile = projectFile;
    composer.cl_vDataFolder = cl_oGlobalEnv->cl_vAppDataPath;
    composer.cl_vLibraryServer = WebSettings::cl_fLibraryServer();
    composer.cl_vPageKey = pageKey;
    composer.cl_vLinkedMac = cl_oProjeKunyesi.cl_vBagliCihaz;
    // One reading of the portal: the pictures the pages name lie on the
    // portal the pages are uploaded to.
    const QString portalAddress = WebSettings::cl_fPortalAddress();
    const QUrl portal(portalAddress);
    composer.cl_vPortalStorage = portal.isValid() && !portal.host().isEmpty()
                                     ? portal
                                           .adjusted(QUrl::RemovePath | QUrl::RemoveQuery |
                                                     QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                                           .toString()
                                     : QString();
    const QString projectKey = cl_oProjeKunyesi.cl_vProjeAnahtari;
    // What the portal export queues once the pages are in place: name, file, main page.
    struct Upload
    {
        QString name;
        QString path;
        bool main;
    };
    QList<Upload> uploads;
    // What each local page reads, for the value server to know what it may write.
    QMap<QString, WebPageMaps::Table> pageTables;
    QString firstPage;
    bool menuWritten = false;
    // Lines listed once however many pages find the same.
    QSet<QString> reported;
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        if (!isWebPage(page))
            continue;
        const bool main = pageValue(page, QStringLiteral("Ana_sayfa")) == QLatin1String("1");
        QStringList pageErrors;
        bool produced = false;
        const QStringList lines =
            composer.cl_fComposePages(page, &produced, false, &pageErrors, staging, server, projectKey);
        // What the export itself finds about the page; the composer's
        // findings follow, each on a line that leads to what it names.
        QList<_cl_webFinding> findings;
        const auto pageFinding = [&findings](const QString &text) {
            _cl_webFinding finding;
            finding.cl_vText = text;
            findings.append(finding);
        };
        // A page without objects is told with the main page, once all are composed.
        if (produced) {
            const QString name = server ? page->cl_vRandomName : webtext::fileComponent(page->cl_vName);
            const QString path = staging + QLatin1Char('/') + name + QStringLiteral(".html");
            QString writeError;
            if (!webtext::isInside(staging, path) ||
                !writePage(path, lines, !pageKey.isEmpty(), &writeError)) {
                pageFinding(notWritten(name + QStringLiteral(".html"), writeError));
            } else {
                if (firstPage.isEmpty())
                    firstPage = finalPath(path);
                if (!server)
                    pageTables.insert(name, composer.cl_vSlotTable);
                if (server) {
                    if (!menuWritten) {
                        menuWritten = true;
                        const QString menu = staging + QStringLiteral("/menu.html");
                        if (writePage(menu, composer.cl_vMenuLines, false, &writeError))
                            uploads.append({QStringLiteral("KybMenu"), finalPath(menu), false});
                        else
                            pageFinding(notWritten(QStringLiteral("menu.html"), writeError));
                    }
                    uploads.append({webtext::fileComponent(pageValue(page, QStringLiteral("Sayfa_Ad"))),
                                    finalPath(path), main});
                    for (const QString &picture : qAsConst(composer.cl_vCopiedFiles))
                        uploads.append({QStringLiteral("imaj"), finalPath(picture), false});
                }
            }
        }
        findings += composer.cl_vFindings;
        for (const _cl_webFinding &finding : qAsConst(findings)) {
            if (finding.cl_vBlocking) {
                failed = true;
                refusal.cl_fListed(finding.cl_vText);
            }
            if (!errors)
                continue;
            const _cl_errorList::Severity severity =
                finding.cl_vBlocking ? _cl_errorList::SeverityError : _cl_errorList::SeverityWarning;
            if (finding.cl_vServer) {
                // Every page finds the project's server settings alike: one line.
                if (!reported.contains(finding.cl_vText))
                    errors->cl_fAddFinding(-1, 0, finding.cl_vText, _cl_findlist::cl_cKindScadaServer,
                                           severity, finding.cl_vProperty);
                reported.insert(finding.cl_vText);
                continue;
            }
            const _cl_layer *about = page;
            if (!finding.cl_vPage.isEmpty()) {
                for (const _cl_layer *other : qAsConst(cl_oLayerList))
                    if (other->cl_vName == finding.cl_vPage)
                        about = other;
            }
            if (about != page && reported.contains(finding.cl_vText))
                continue; // a page of the menus, found again by the next page
            reported.insert(finding.cl_vText);
            errors->cl_fAddFinding(about->cl_vPageNumber, finding.cl_vItem, finding.cl_vText,
                                   _cl_errorList::KindLadderObject, severity, finding.cl_vProperty);
        }
    }

    // After the last page, as the composer's own findings: a main page, and
    // on every page something to show.
    const int beforePages = refusal.cl_fReasons().size();
    cl_fWebPagesNeeds(refusal);
    if (refusal.cl_fReasons().size() != beforePages)
        failed = true;
    if (!server && !failed) {
        QString writeError;
        if (!WebPageMaps::cl_fWrite(staging, pageTables, &writeError)) {
            failed = true;
            refusal.cl_fAdd(notWritten(WebPageMaps::cl_fFileName(), writeError));
        }
    }
    if (failed) {
        FolderSwap::cl_fDiscard(folder);
        refuse();
        return;
    }
    if (!FolderSwap::cl_fReplace(folder, &folderError)) {
        FolderSwap::cl_fDiscard(folder);
        projectError(tr("HTML klasörü hazırlanamadı!") + QLatin1Char(' ') + QDir::toNativeSeparators(folder) +
                     QStringLiteral(" (") + folderError + QLatin1Char(')'));
        return;
    }
    if (!server) {
        // The user is told where the pages went, and when the desktop could
        // not open the first one, that the pages are there all the same.
        const QString written = tr("Web sayfaları oluşturuldu: %1").arg(LandingPlace::cl_fShown(folder));
        if (PageOpener::cl_fInstance()->cl_fOpen(firstPage))
            emit cl_fUyar(written, 0);
        else
            emit cl_fUyar(written + QLatin1Char(' ') +
                              tr("İlk sayfa tarayıcıda açılamadı: %1").arg(QDir::toNativeSeparators(firstPage)),
                          1);
        return;
    }
    // A portal export gets an uploader of its own; one still running goes on.
    QPointer<cl_cUploader> uploader = cl_oUploader = new cl_cUploader(this);
    uploader->cl_vPortalAddress = portalAddress;
    if (cl_vUploaderSetup)
        cl_vUploaderSetup(uploader);
    if (!uploader)
        return;
    for (const Upload &upload : qAsConst(uploads))
        uploader->cl_fAddFile(upload.name, upload.path, upload.main);
    uploader->cl_vPortalUser = cl_oProjeKunyesi.cl_vPortalKullanici;
    uploader->cl_vPortalPassword = cl_oProjeKunyesi.cl_vPortalSifre;
    uploader->cl_vPortalProjectKey = projectKey;
    connect(uploader.data(), &cl_cUploader::cl_sAllFilesUploaded, this, &_cl_editor::cl_fServerFileUploadOK);
    connect(uploader.data(), &cl_cUploader::cl_sAllFilesUploadError, this,
            &_cl_editor::cl_fServerUploadError);
    connect(uploader.data(), &cl_cUploader::cl_sProsesMesaj, this, &_cl_editor::cl_fServerProsesMesaj);
    emit cl_sStatusLog(tr("Dosyalar servera yükleniyor.."));
    uploader->cl_fUploadAll();
}

void _cl_editor::cl_fServerFileUploadOK()
{
    emit cl_fUyar(tr("Tüm dosyalar servera başarıyla yüklendi"), 0);
    emit cl_sStatusLog(tr("Tüm dosyalar yüklendi.."));
    if (QObject *uploader = sender())
        uploader->deleteLater();
}

void _cl_editor::cl_fServerUploadError(QString mesaj)
{
    emit cl_fUyar(mesaj, 1);
    emit cl_sStatusLog(mesaj);
    if (QObject *uploader = sender())
        uploader->deleteLater();
}

void _cl_editor::cl_fServerProsesMesaj(QString mesaj)
{
    emit cl_sStatusLog(mesaj);
}

void _cl_editor::cl_fHtmlDataCompile(bool byId)
{
    _cl_errorList *errors = cl_fErrorList();
    if (errors)
        errors->cl_fClearitems();
    // As the HTML export: every reason told, and all of what the pages need
    // at once.
    _cl_webExportRefusal refusal(errors);
    cl_fWebExportNeeds(refusal, false);
    if (!refusal.cl_fIsEmpty()) {
        emit cl_fUyar(refusal.cl_fOutcome(tr("HTML derleme hatası!")), 1);
        return;
    }
    const QString projectFile = cl_oProjeKunyesi.cl_vDosyaYolu;
    cl_fScadaSayfaListesiGuncelle();
    // As the HTML export: the pages go into a folder beside "qdt" that takes
    // its place only when every page is there, so a full disk, a failure or a
    // kill leaves the earlier export whole.
    const QString folder = QFileInfo(projectFile).absolutePath() + QStringLiteral("/qdt");
    const auto folderError = [this, &refusal, &folder](const QString &reason) {
        refusal.cl_fAdd(WriteFailure::cl_fText(tr("Silinemedi!"), folder, reason));
        emit cl_fUyar(refusal.cl_fOutcome(QString()), 1);
    };
    QString reason;
    const QString staging = FolderSwap::cl_fPrepare(folder, &reason);
    if (staging.isEmpty()) {
        folderError(reason);
        return;
    }
    _cl_qmlcomposer composer(cl_vOperandManager);
    bool failed = false;
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        if (!isWebPage(page))
            continue;
        bool produced = false;
        QStringList pageErrors;
        const QStringList lines = composer.cl_fComposePages(page, &produced, false, &pageErrors, staging,
                                                            byId, cl_oProjeKunyesi.cl_vProjeAnahtari);
        if (!produced)
            continue;
        const QString name =
            (byId ? page->cl_vRandomName : webtext::fileComponent(page->cl_vName)) + QStringLiteral(".dat");
        const QString path = staging + QLatin1Char('/') + name;
        QString writeError;
        if (!webtext::isInside(staging, path) || !writePage(path, lines, false, &writeError)) {
            failed = true;
            refusal.cl_fAdd(WriteFailure::cl_fText(tr("Sayfa dosyası yazılamadı!"),
                                                   folder + QLatin1Char('/') + name, writeError),
                            _cl_errorList::KindLadderObject, page->cl_vPageNumber, -1);
        }
    }
    if (failed) {
        FolderSwap::cl_fDiscard(folder);
        emit cl_fUyar(refusal.cl_fOutcome(tr("HTML derleme hatası!")), 1);
        return;
    }
    if (!FolderSwap::cl_fReplace(folder, &reason)) {
        FolderSwap::cl_fDiscard(folder);
        folderError(reason);
    }
}

void _cl_editor::cl_fScadaServerAc()
{
    cl_fScadaServerAlaniAc(QStringLiteral("Server_IP"));
}

void _cl_editor::cl_fScadaServerAlaniAc(const QString &property)
{
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunda işlem gerçekleştirilemez!"), 1);
        return;
    }
    // The web configuration page; without one, the kind is chosen in the
    // page window's two lists and added, as "+" does.
    _cl_layer *config = nullptr;
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        if (page->cl_vPageType == _cl_layer::PageWebConfig) {
            config = page;
            break;
        }
    }
    _cl_projeOgesi *item = config ? cl_fItemOfLayer(config) : nullptr;
    if (!config) {
        const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
        for (int g = 0; g < groups.size() && !item; ++g) {
            for (int k = 0; k < groups.at(g).cl_vKinds.size(); ++k) {
                if (groups.at(g).cl_vKinds.at(k).cl_vPageType != _cl_layer::PageWebConfig)
                    continue;
                const int row = cl_oAltProgramCombo ? cl_oAltProgramCombo->findData(g) : -1;
                if (row < 0)
                    break; // this controller has no web pages
                cl_oAltProgramCombo->setCurrentIndex(row);
                cl_fAltProgramSecildi(row);
                cl_oDetayCombo->setCurrentIndex(cl_oDetayCombo->findData(k));
                item = cl_fAddLayer(QString(), QString());
                break;
            }
        }
        config = item ? item->cl_oLayer : nullptr;
        if (!config || config->cl_vPageType != _cl_layer::PageWebConfig)
            return;
    } else if (item) {
        cl_fOpenPageOfItem(item);
    }
    if (item && item->cl_oAgacOgesi && cl_oProjeAgaci)
        cl_oProjeAgaci->setCurrentIndex(item->cl_oAgacOgesi->index());

    // Its server object; without one it is placed, as its button in the
    // command list places it.
    const auto serverOn = [](const _cl_layer *page) -> _cl_object * {
        for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
            _cl_object *object = page->cl_fObject(i);
            if (object && object->cl_vProperties && object->cl_vProperties->cl_vBagInt == kServerKind)
                return object;
        }
        return nullptr;
    };
    _cl_object *server = serverOn(config);
    if (!server) {
        for (auto it = cl_oKutuphane.cl_vKomutMap.cbegin(); it != cl_oKutuphane.cl_vKomutMap.cend(); ++it) {
            if (it.value()->cl_vMainShape == kServerKind && it.value()->cl_vKomutTipi == QLatin1String("SCADAKONFIG")) {
                config->clearSelection();
                config->cl_fAddCommand(it.key());
                break;
            }
        }
        server = serverOn(config);
        if (!server)
            return;
    }
    config->clearSelection();
    server->setSelected(true);
    ensureVisible(server);
    // The selection shows the server's properties; the one named is the field to fill.
    if (cl_oPropertyGrid && cl_oPropertyGrid->cl_fObject() == server->cl_vProperties)
        cl_oPropertyGrid->cl_fEditValueOf(property);
}

} // namespace lumera
