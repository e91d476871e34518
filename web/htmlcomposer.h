#pragma once

#include "platform/boundedpicture.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lumera {

class _cl_layer;
class _cl_object;
class _cl_pictureBatch;
class _cl_ObjeProperties;
class _cl_operandManager;
struct _cl_scadaDevice;

// One thing an export tells the user about a page, named so that it can be
// mended: the object (its item number, -1 for the page itself), the
// property to set (empty where no single one is the cause) and the text,
// which names both. A finding that blocks keeps the pages from being put in
// place; one that does not is a warning the export goes on past.
struct _cl_webFinding
{
    int cl_vItem = -1;
    QString cl_vProperty;
    QString cl_vText;
    bool cl_vBlocking = true;
    // The page the finding is about when it is not the page composed (a
    // page of the menus), by its page name; empty for the page composed.
    QString cl_vPage;
    // About the project's server settings rather than a page's object.
    bool cl_vServer = false;
};

// Turns one web SCADA page (a page of type 29 or 30) into one HTML document
// whose inline script draws the page on a canvas, shows controller values
// and sends value writes, with the help of the page scripts shipped under
// "scada_data/". The frame collects the page's objects in stacking order and
// hands each to the writer of its element kind; the writers append lines to
// the line lists below, and the frame assembles the lists into the document
// in a fixed order. In portal mode a page is a fragment (styles, canvas and
// script) and the menu is kept for a file of its own.
//
// Every text taken from a property is escaped for where it lands (HTML,
// script literal or style sheet), and a name that becomes a file name is
// made one plain file-name component first (see web/webtext.h).
//
// Besides the read lists of the devices, the composer keeps for each page
// the table from every Modbus address the page reads from the project's own
// controller to the slot of the operand that has it, which the device script
// uses to ask the program's value server, which knows operands by slot. The
// other devices of the list run programs of their own: their fields are not
// looked up among this project's operands, and the value server does not
// answer for them.
class _cl_html_composer : public QObject
{
    Q_OBJECT

public:
    static constexpr int cl_cMaxDevices = 255;
    // The most major ticks a gauge gets; a larger division is cut to it.
    static constexpr int cl_cMaxGaugeDivisions = 100;

    explicit _cl_html_composer(_cl_operandManager *manager, QObject *parent = nullptr);

    // Whether an object belongs on a web page: its library entry's command
    // type is "SCADA" or "SCADAKONFIG".
    static bool cl_fIsWebObject(const _cl_object *object);

    // Composes one page; `out` is set when the page holds at least one web
    // object. Messages for the user are appended to `errors`.
    QStringList cl_fComposePages(_cl_layer *page, bool *out, bool compact, QStringList *errors,
                                 const QString &outputFolder, bool portalMode, const QString &projectKey);
    // Hands the current object to the writer of its element kind.
    void cl_fComposeObject(QStringList *errors);

    void cl_fAddLine(QStringList &list, const QString &text);
    void cl_fAddScriptLine(const QString &text) { cl_fAddLine(cl_vScriptLines, text); }
    void cl_fAddRefreshLine(const QString &text) { cl_fAddLine(cl_vRefreshLines, text); }
    void cl_fAddClickLine(const QString &text) { cl_fAddLine(cl_vClickLines, text); }
    void cl_fAddMouseMoveLine(const QString &text) { cl_fAddLine(cl_vMouseMoveLines, text); }

    // `cihazlar[d].rcvbuffer[k]` for the address in the property `addressKey`
    // of the current object's device, registered in that device's read list;
    // empty (and nothing registered) when the device is not in the list. An
    // address left empty or that is no number is a finding, and so is one
    // of the project's own controller that no operand of the project holds.
    QString cl_fReadReference(const QString &addressKey);
    // The same, but on the project's own controller the address counts only
    // when an operand of the project has it as its Modbus address; another
    // controller's address is taken as it is written.
    QString cl_fDeviceReadReference(const QString &deviceKey, const QString &addressKey);
    // The device list's index of the project's own controller: the device
    // whose MAC address is that of the controller the project is linked to,
    // or, without such a device, the first of the list; -1 for an empty list.
    int cl_fOwnDevice() const;
    // The index of the project's own controller in `devices`: the one of
    // the linked MAC address, else the first; -1 for an empty list.
    static int cl_fOwnDeviceOf(const QList<_cl_scadaDevice> &devices, const QString &linkedMac);
    // `cihazlar[d].yazbuffer="writemem <password> <address> "` of the current
    // object; empty when its device is not in the list.
    QString cl_fWritePrefix();
    // The file a stored picture path names (its folder macro expanded).
    QString cl_fResolveImagePath(const QString &path) const;
    static QString cl_fResolveImagePath(const QString &path, const QString &projectFile,
                                        const QString &dataFolder);
    // The drawings the web objects of the pages show (pictures named
    // ".svg"), with the size each is drawn at, so that they can be drawn
    // beside the window before anything is written; the pictures read then
    // are given in cl_oPictures.
    static QList<QPair<QString, BoundedPicture::Drawn>>
    cl_fDrawingsOf(const QList<_cl_layer *> &pages, const QString &projectFile, const QString &dataFolder);
    const _cl_pictureBatch *cl_oPictures = nullptr;
    // Copies a picture into the output folder's "img"; an empty text on
    // success, else the message.
    QString cl_fCopyImage(const QString &path);
    // How the current object's page draws its picture.
    BoundedPicture::Drawn cl_fDrawnOnThePage() const;

    // The element writers.
    void cl_fWriteBackground(QStringList *errors);
    void cl_fWriteEllipse(QStringList *errors);
    void cl_fWritePolygon(QStringList *errors);
    void cl_fWriteLine(QStringList *errors);
    void cl_fWriteStaticText(QStringList *errors);
    void cl_fWriteDeviceStatus(QStringList *errors);
    void cl_fWriteNumericEdit(QStringList *errors);
    void cl_fWriteNumericDisplay(QStringList *errors);
    void cl_fWriteRadialGauge(QStringList *errors);
    void cl_fWriteLinearGauge(QStringList *errors);
    void cl_fWriteKnob(QStringList *errors);
    void cl_fWriteSlider(QStringList *errors);
    void cl_fWriteImageButton(QStringList *errors);
    void cl_fWriteValueImage(QStringList *errors);
    void cl_fWriteStaticImage(QStringList *errors);
    void cl_fWriteMessageBox(QStringList *errors);
    void cl_fWritePageButton(QStringList *errors);
    void cl_fWriteChart(QStringList *errors);

    // Where the composer finds what the page refers to. The project file's
    // folder replaces "<PROJEPATH>" in picture paths, the data folder (with
    // "scada_data/lib") "<DATAPATH>". The script-library server (scheme and
    // host) gives the pages their scripts when the library is not local; with
    // none set they are taken from beside the page. The portal's storage
    // address (scheme and host) is where portal pages load their pictures.
    QString cl_vProjectFile;
    QString cl_vDataFolder;
    QString cl_vLibraryServer;
    QString cl_vPortalStorage;
    // The project's page key (WebPageKey) the local pages bring to the value
    // server; portal pages get none, they are not served from this computer.
    QString cl_vPageKey;
    // The MAC address of the controller the project is linked to (empty when
    // none): the device of the list that has it is the project's own.
    QString cl_vLinkedMac;

    _cl_operandManager *cl_oManager;
    QString cl_vOutputFolder;
    bool cl_vPortalMode = false;
    QString cl_vPortalProjectKey;
    bool cl_vCompact = false;
    _cl_layer *cl_oPage = nullptr;
    _cl_object *cl_oObject = nullptr;
    QStringList cl_vCopiedFiles;
    QStringList cl_vMenuLines;
    QStringList cl_vHeadLines;
    QStringList cl_vPageLines;
    QStringList cl_vScriptLines;
    QStringList cl_vRefreshLines;
    QStringList cl_vStyleLines;
    QStringList cl_vClickLines;
    QStringList cl_vMouseMoveLines;
    QStringList cl_vLoadValueLines;
    QStringList cl_vBodyLines;
    QStringList cl_vOneSecondLines;
    QVector<QString> cl_vDeviceReadLists;
    QVector<int> cl_vDeviceReadCounts;
    bool cl_vChartHelperDone = false;
    // Registered address of the own controller → operand slot, in the order
    // first registered.
    QList<QPair<int, int>> cl_vSlotTable;
    // What the page's composition found, in object order: a field without a
    // device, an address left empty, no number, or one of the project's own
    // controller that no operand holds (the page would show "?" there for
    // good and write nowhere), a picture or page that is gone, and the like.
    // What a writer itself reports is also appended, as text, to the error
    // list it is given; what the references find is only here.
    QList<_cl_webFinding> cl_vFindings;

private:
    _cl_ObjeProperties *cl_fBag() const;
    QString cl_fText(const QString &key) const;
    // The page's device index of the device of that name; -1 (with the debug
    // text) when there is none.
    int cl_fDeviceIndex(const QString &name) const;
    // The device the current object's property `deviceKey` names; -1, with a
    // finding that says what to choose, when it names none of the list.
    int cl_fCheckedDevice(QStringList *errors, const QString &deviceKey);
    // The address written in the property `key` (plus 3000 for a Real of
    // `Adres_tipi`); false, with a finding, when it is empty or no number.
    bool cl_fCheckedAddress(const QString &key, int *address);
    QString cl_fRegister(int device, int address, int slot);
    // A finding about the current object's property `key` (empty: the object
    // as a whole); its text names the object, the field and `what`.
    void cl_fObjectFinding(QStringList *errors, const QString &key, const QString &what, bool blocking);
    void cl_fObjectError(QStringList *errors, const QString &key, const QString &what)
    {
        cl_fObjectFinding(errors, key, what, true);
    }
    // A finding about the page composed (or the page named), by property.
    void cl_fPageError(QStringList *errors, const QString &key, const QString &what,
                       const QString &otherPage = QString());
    // The current object's name in the command library, for the user.
    QString cl_fObjectName() const;
    // What a page whose shown name is empty is told.
    static QString cl_fEmptyTitleText();
    // A property as the property grid shows it: "group / name".
    static QString cl_fFieldName(const _cl_ObjeProperties *bag, const QString &key);
    int cl_fOperandSlot(int modbusAddress);
    QString cl_fLibraryBase() const;
    void cl_fAddBare(QStringList &list, const QString &text) { list.append(text); }
    void cl_fAddTemplate(QStringList &list, const QString &file, const QString &name,
                         const QHash<QString, QString> &values = {},
                         const QHash<QString, QStringList> &lists = {});
    void cl_fAddTemplateBare(QStringList &list, const QString &file, const QString &name,
                             const QHash<QString, QString> &values = {});
    void cl_fStartPage();
    void cl_fPageMenu(QStringList *errors);
    void cl_fSideMenu(QStringList *errors);
    void cl_fCanvas();
    void cl_fAssemble();
    void cl_fWriteGauge(const QString &gaugeClass, QStringList *errors);
    QString cl_fImageSource(const QString &file) const;
    // Copies the pictures of the current object's properties `keys` into
    // "img"; a picture that is gone or cannot be copied is a finding.
    void cl_fCopyPictures(QStringList *errors, const QStringList &keys, const QStringList &pictures);
    // The geometry placeholders X, Y, W and H of the current object.
    QHash<QString, QString> cl_fGeometry() const;
    // The font placeholders WEIGHT, STYLE, PT and FAMILY of `Font_tip`, the
    // weight and style as `bold `/`italic ` or `boldText`/`normalText`.
    QHash<QString, QString> cl_fFontValues(const QString &boldText, const QString &normalText,
                                           const QString &italicText, const QString &uprightText) const;

    QString cl_vServerPortText;       // the server port as the page script gets it
    QHash<int, int> cl_vOperandSlots; // Modbus address → slot, made on first use
    bool cl_vOperandSlotsMade = false;
};

} // namespace lumera
