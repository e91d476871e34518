#pragma once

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
class _cl_ObjeProperties;
class _cl_operandManager;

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
// the table from every Modbus address the page reads to the slot of the
// operand that has it, which the device script uses to ask the program's
// value server, which knows operands by slot.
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
    // empty (and nothing registered) when the device is not in the list.
    QString cl_fReadReference(const QString &addressKey);
    // The same, but the address counts only when an operand of the project
    // has it as its Modbus address.
    QString cl_fDeviceReadReference(const QString &deviceKey, const QString &addressKey);
    // `cihazlar[d].yazbuffer="writemem <password> <address> "` of the current
    // object; empty when its device is not in the list.
    QString cl_fWritePrefix();
    // The file a stored picture path names (its folder macro expanded).
    QString cl_fResolveImagePath(const QString &path) const;
    // Copies a picture into the output folder's "img"; an empty text on
    // success, else the message.
    QString cl_fCopyImage(const QString &path);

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
    // Registered address → operand slot, in the order first registered.
    QList<QPair<int, int>> cl_vSlotTable;
    // The page's fields that read or write an address no operand of the
    // project holds (or a device the list lacks, where the element does not
    // report that itself): the page would show "?" there for good and write
    // nowhere. The object's item number and the message, in object order;
    // the export reports each as an error.
    QList<QPair<int, QString>> cl_vFieldFindings;

private:
    _cl_ObjeProperties *cl_fBag() const;
    QString cl_fText(const QString &key) const;
    // The page's device index of the device of that name; -1 (with the debug
    // text) when there is none.
    int cl_fDeviceIndex(const QString &name) const;
    QString cl_fRegister(int device, int address, int slot);
    // A finding of the current object's field of the property `key`.
    void cl_fFieldFinding(const QString &key, const QString &message);
    // The current object's name in the command library, for the user.
    QString cl_fObjectName() const;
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
    void cl_fWriteGauge(const QString &gaugeClass, const QString &error, QStringList *errors);
    QString cl_fImageSource(const QString &file) const;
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
