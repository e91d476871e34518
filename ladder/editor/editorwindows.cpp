// The small windows that slide out under the toolbar (PLC control frame,
// print, USB, memory, alignment, distribution, stacking order, sub-program
// window), the closing of the PLC control frame by focus, and the link of the
// editor to the device object of its controller.
#include "ladder/editor/editor.h"

#include "app/widgets/frmtoppanel.h"
#include "core/operandmanager.h"
#include "core/shownastext.h"
#include "ladder/editor/elidinglabel.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/views/plcinfo.h"
#include "tables/oprtablowidget.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace lumera {

namespace {

// The name and the state field share the frame's dark face and its light
// words: black words on it could not be read in either theme.
const QString kLabelStyleDark = QStringLiteral("background-color: rgba(30, 30, 30, 255); color:white;");
const QString kLabelStyleStop = QStringLiteral("background-color: rgba(200, 0, 0, 255); color:black;");

QFrame *newWindow(const QRect &geometry)
{
    auto *window = new QFrame;
    auto *grid = new QGridLayout(window);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    if (geometry.isValid())
        window->setGeometry(geometry);
    return window;
}

// A button of a one-column window, added below the ones before it.
template <typename Slot>
QToolButton *addWindowButton(QFrame *window, const QString &icon, const QString &tooltip, _cl_editor *editor,
                             Slot slot)
{
    auto *button = new QToolButton(window);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(tooltip);
    auto *grid = static_cast<QGridLayout *>(window->layout());
    grid->addWidget(button, grid->rowCount(), 0);
    QObject::connect(button, &QToolButton::clicked, editor, slot);
    return button;
}

QLabel *fixedLabel(const QString &text, const QString &style, QWidget *parent)
{
    // The lines tell what the controller and the build said: as it stands.
    // A line longer than the frame is cut with its whole text in the tooltip.
    QLabel *label = new _cl_elidingLabel(text, parent);
    label->setStyleSheet(style);
    label->setMinimumHeight(20);
    label->setMaximumHeight(20);
    return label;
}

template <typename T> void deleteIfLoose(QPointer<T> &widget)
{
    // A window the toolbar shows at this moment belongs to its slide frame;
    // the others have no parent and go here.
    if (widget && !widget->parent())
        delete widget;
    widget = nullptr;
}

} // namespace

void _cl_editor::cl_fReleaseToolWindows()
{
    delete cl_oPLCKabi; // with the PLC window when it is inside
    deleteIfLoose(cl_oPLCPenceresi);
    deleteIfLoose(cl_oYazdirPenceresi);
    deleteIfLoose(cl_oUSBPenceresi);
    deleteIfLoose(cl_oHafizaPenceresi);
    deleteIfLoose(cl_oHizalaPenceresi);
    deleteIfLoose(cl_oDagitPenceresi);
    deleteIfLoose(cl_oSiralaPenceresi);
}

void _cl_editor::cl_fPencereleriYap()
{
    cl_fReleaseToolWindows();

    // 1. The PLC control frame: its buttons, name, status and run-state labels.
    cl_oPLCKabi = newWindow(QRect());
    cl_oPLCPenceresi = new QFrame(cl_oPLCKabi);
    cl_oPLCCerceve = new QFrame(cl_oPLCPenceresi);
    auto *grid = new QGridLayout(cl_oPLCCerceve);
    grid->setContentsMargins(5, 0, 5, 0);
    grid->setSpacing(2);
    cl_oPLCAdEtiketi = fixedLabel(QStringLiteral("PLC 1"), kLabelStyleDark, cl_oPLCCerceve);
    grid->addWidget(cl_oPLCAdEtiketi, 0, 0, 1, 3);
    const auto plcButton = [this, grid](const QString &tooltip, const QString &icon, int row, int column,
                                        void (_cl_editor::*slot)()) {
        auto *button = new _cl_PLCOnlineButtons(cl_oPLCCerceve);
        button->setToolTip(tooltip);
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(24, 24));
        button->setFocusPolicy(Qt::StrongFocus);
        button->cl_oIzlenenCerceve = cl_oPLCCerceve;
        connect(button, &_cl_PLCOnlineButtons::cl_fFocusOuted, this, &_cl_editor::cfPLCButonFrameHide);
        connect(button, &_cl_PLCOnlineButtons::clicked, this, slot);
        grid->addWidget(button, row, column);
        return button;
    };
    cl_oPLCDurButonu = plcButton(tr("PLC Program dur"), QStringLiteral(":/newicons/newicons/23266-200.png"),
                                 1, 0, &_cl_editor::cl_fStopClicked);
    cl_oPLCCalisButonu =
        plcButton(tr("PLC Program çalış"), QStringLiteral(":/newicons/newicons/2873-200.png"), 1, 1,
                  &_cl_editor::cl_fRunClicked);
    cl_oPLCLinkButonu = plcButton(tr("Çevrimiçi bağlantı"), QStringLiteral(":/plc/animatedicons/linkxcf.png"),
                                  1, 2, &_cl_editor::cl_fLinkClicked);
    cl_oPLCYukleButonu = plcButton(tr("Program yükle"), QStringLiteral(":/plc/plcimages/Download_32x32.png"),
                                   2, 0, &_cl_editor::cl_fDownloadClicked);
    cl_oPLCKesButonu =
        plcButton(tr("Bağlantıyı kes"), QStringLiteral(":/new/prefix1/plcimages/device_disconnect.png"), 2, 1,
                  &_cl_editor::cl_fUploadClicked);
    cl_oPLCKesButonu->setCheckable(true);
    cl_oPLCDogrulaButonu =
        plcButton(tr("PLC program doğrula"), QStringLiteral(":/plc/plcimages/Check_32x32.png"), 2, 2,
                  &_cl_editor::cl_fVerifyClicked);
    cl_oDurumEtiketi = fixedLabel(QString(), kLabelStyleDark, cl_oPLCCerceve);
    grid->addWidget(cl_oDurumEtiketi, 3, 0, 1, 2);
    cl_oStopEtiketi = fixedLabel(QStringLiteral("STOP"), kLabelStyleStop, cl_oPLCCerceve);
    grid->addWidget(cl_oStopEtiketi, 3, 2);
    // With every action button disabled (no link) the focus still has a
    // place inside the frame, so that a click outside closes it.
    cl_oOdakYakalayici = new _cl_PLCOnlineButtons(cl_oPLCCerceve);
    cl_oOdakYakalayici->setFocusPolicy(Qt::StrongFocus);
    cl_oOdakYakalayici->cl_oIzlenenCerceve = cl_oPLCCerceve;
    cl_oOdakYakalayici->setGeometry(600, 600, 2, 2);
    connect(cl_oOdakYakalayici, &_cl_PLCOnlineButtons::cl_fFocusOuted, this,
            &_cl_editor::cfPLCButonFrameHide);
    cl_oPLCPenceresi->setMinimumHeight(100);
    cl_oPLCPenceresi->setGeometry(0, 0, 231, 101);
    cl_oPLCCerceve->setGeometry(0, 0, 230, 100);
    cl_oPLCCerceve->show();

    // 2. Print: the connection diagrams as PDF or on the printer.
    cl_oYazdirPenceresi = newWindow(QRect(0, 0, 35, 80));
    addWindowButton(cl_oYazdirPenceresi, QStringLiteral(":/laddericons/editorladder/pdf.png"),
                    tr("Bağlantı şemasını PDF olarak üret."), this, &_cl_editor::pdfelektrikbuttoncliked);
    addWindowButton(cl_oYazdirPenceresi, QStringLiteral(":/laddericons/editorladder/page.png"),
                    tr("Bağlantı şemasını yazdır."), this, &_cl_editor::printerelektrikbuttonclikeed);

    // 3. USB: the removable drives and the stick preparation.
    cl_oUSBPenceresi = newWindow(QRect(0, 0, 150, 80));
    cl_oUSBSurucuListesi = new QComboBox(cl_oUSBPenceresi);
    static_cast<QGridLayout *>(cl_oUSBPenceresi->layout())->addWidget(cl_oUSBSurucuListesi, 0, 0);
    addWindowButton(cl_oUSBPenceresi, QStringLiteral(":/laddericons/editorladder/page.png"),
                    tr("USB Drive hazırla"), this, &_cl_editor::cl_fUSBDriveYap)
        ->setMaximumWidth(35);

    // 4. Memory to file and back. The window goes back up once its action
    // has run, as the print window does, instead of staying over the page.
    cl_oHafizaPenceresi = newWindow(QRect(0, 0, 35, 70));
    const QToolButton *memoryButtons[] = {
        addWindowButton(cl_oHafizaPenceresi, QStringLiteral(":/layericons/editorladder/memdownload.png"),
                        tr("Değişken değerlerini dosyaya yaz."), this, &_cl_editor::cl_fMemToFile),
        addWindowButton(cl_oHafizaPenceresi, QStringLiteral(":/layericons/editorladder/memupload.png"),
                        tr("Değişken değerlerini dosyadan oku."), this, &_cl_editor::cl_fFileToMem)};
    for (const QToolButton *button : memoryButtons) {
        connect(button, &QToolButton::clicked, this, [this] {
            if (cl_oUstPanel)
                cl_oUstPanel->cl_fDisaridanPencereKapat();
        });
    }

    // 5. to 7. Arranging the objects of web and panel pages.
    cl_oHizalaPenceresi = newWindow(QRect(0, 0, 35, 320));
    const struct
    {
        const char *icon;
        const char *tooltip;
        void (_cl_editor::*slot)(bool);
    } align[] = {
        {":/distro/alignment/if_align-left_2628466.png", QT_TR_NOOP("Sola hizala"),
         &_cl_editor::cl_fAlignSol},
        {":/distro/alignment/if_align-right_2628463.png", QT_TR_NOOP("Sağa hizala"),
         &_cl_editor::cl_fAlignSag},
        {":/distro/alignment/if_align-top_2628462.png", QT_TR_NOOP("Üste hizala"), &_cl_editor::cl_fAlignTop},
        {":/distro/alignment/if_align-bottom_2628464.png", QT_TR_NOOP("Alt hizala"),
         &_cl_editor::cl_fAlignBottom},
        {":/distro/alignment/if_align-middle_2628467.png", QT_TR_NOOP("Orta yatay hizala"),
         &_cl_editor::cl_fAlignCenterHor},
        {":/distro/alignment/if_align-center_2628465.png", QT_TR_NOOP("Orta düşey hizala"),
         &_cl_editor::cl_fAlignCenterVer},
        {":/laddericons/alignment/align_hor_screen.png", QT_TR_NOOP("Ekranın yatay merkezine hizala"),
         &_cl_editor::cl_fAlignScreenHorizantal},
        {":/laddericons/alignment/align_ver_screen.png", QT_TR_NOOP("Ekran düşey merkezine hizala"),
         &_cl_editor::cl_fAlignScreenVertical},
    };
    for (const auto &row : align)
        addWindowButton(cl_oHizalaPenceresi, QString::fromUtf8(row.icon), tr(row.tooltip), this, row.slot);
    cl_oDagitPenceresi = newWindow(QRect(0, 0, 35, 160));
    const struct
    {
        const char *icon;
        const char *tooltip;
        void (_cl_editor::*slot)(bool);
    } distribute[] = {
        {":/distro/alignment/distro_hor_centerpdn.png", QT_TR_NOOP("Yatayda merkezler arası mesafeyi eşitle"),
         &_cl_editor::cl_fDistrubuteHorCenter},
        {":/distro/alignment/distro_hor_space.png", QT_TR_NOOP("Yatayda boşluklar arası mesafeyi eşitle"),
         &_cl_editor::cl_fDistrubuteHorSpace},
        {":/distro/alignment/distro_ver_centerpdn.png", QT_TR_NOOP("Düşeyde merkezler arası mesafeyi eşitle"),
         &_cl_editor::cl_fDistrubuteVerCenter},
        {":/distro/alignment/distro_ver_spacer.png", QT_TR_NOOP("Düşeyde boşluklar arası mesafeyi eşitle"),
         &_cl_editor::cl_fDistrubuteVerrSpace},
    };
    for (const auto &row : distribute)
        addWindowButton(cl_oDagitPenceresi, QString::fromUtf8(row.icon), tr(row.tooltip), this, row.slot);
    cl_oSiralaPenceresi = newWindow(QRect(0, 0, 35, 160));
    addWindowButton(cl_oSiralaPenceresi, QStringLiteral(":/distro/alignment/bringtofront.png"),
                    tr("Objeyi en öne çıkart"), this, &_cl_editor::cl_fBringToFront);
    addWindowButton(cl_oSiralaPenceresi, QStringLiteral(":/distro/alignment/bringtoone.png"),
                    tr("Objeyi bir öne çıkart"), this, &_cl_editor::cl_fBringToOne);
    addWindowButton(cl_oSiralaPenceresi, QStringLiteral(":/distro/alignment/sendtoback.png"),
                    tr("Objeyi en arkaya gönder"), this, &_cl_editor::cl_fSendToBack);
    addWindowButton(cl_oSiralaPenceresi, QStringLiteral(":/distro/alignment/sendtoone.png"),
                    tr("Objeyi bir arkaya gönder"), this, &_cl_editor::cl_fSendToOne);

    // 8. The sub-program window (page kinds, tree, add / delete / rename).
    cl_fAltProgramPenceresiYap();

    // 9. The run question after a download and the frame of link mode, which
    // slide in over the page view.
    cl_fOnlineFramesYap();

    cl_vToolWindows.clear();
    for (QWidget *window :
         {static_cast<QWidget *>(cl_oPLCPenceresi), static_cast<QWidget *>(cl_oYazdirPenceresi),
          static_cast<QWidget *>(cl_oUSBPenceresi), static_cast<QWidget *>(cl_oHafizaPenceresi),
          static_cast<QWidget *>(cl_oHizalaPenceresi), static_cast<QWidget *>(cl_oDagitPenceresi),
          static_cast<QWidget *>(cl_oSiralaPenceresi), static_cast<QWidget *>(cl_oAltProgramPenceresi)})
        cl_vToolWindows.append(window);
}

void _cl_editor::cl_fPLCButonFrameAcilacak()
{
    if (cl_oPLCDurButonu && cl_oPLCDurButonu->isEnabled())
        cl_oPLCDurButonu->setFocus(Qt::OtherFocusReason);
    else if (cl_oOdakYakalayici)
        cl_oOdakYakalayici->setFocus(Qt::OtherFocusReason);
}

void _cl_editor::cfPLCButonFrameHide()
{
    if (cl_oUstPanel)
        cl_oUstPanel->cl_fDisaridanPencereKapat();
}

// ---- Arranging page objects ------------------------------------------------------------

void _cl_editor::cl_fBringToFront(bool)
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fBringToFront();
}

void _cl_editor::cl_fBringToOne(bool)
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fBringForwardOne();
}

void _cl_editor::cl_fSendToBack(bool)
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fSendToBack();
}

void _cl_editor::cl_fSendToOne(bool)
{
    if (cl_oAktifLayer)
        cl_oAktifLayer->cl_fSendBackwardOne();
}

// ---- The linked device -----------------------------------------------------------------

void _cl_editor::cl_fSetLinkDevice(_cl_DeviceObject *device)
{
    _cl_DeviceObject *current = cl_fDeviceObject(false);
    if (current && current == device)
        return;
    if (current) {
        disconnect(current, nullptr, this, nullptr);
        disconnect(current, &_cl_DeviceObject::cl_sSorguBos, cl_oOprTablo,
                   &_cl_OprTabloWidget::cl_fSorguBosaldi);
    }
    if (device) {
        bool known = false;
        for (auto it = cl_oDeviceMap.cbegin(); it != cl_oDeviceMap.cend(); ++it) {
            if (it.value() == device) {
                known = true;
                break;
            }
        }
        if (!known) {
            cl_oLinkDevice = nullptr;
            cl_oProjeKunyesi.cl_vBagliCihaz.clear();
            cl_fUpdateMemoryFileButton();
            return;
        }
    }
    cl_oLinkDevice = device;
    // Another controller's login and run state are told afresh.
    cl_vLoginShown = false;
    cl_vToldRunEvent = -1;
    // What the last build takes in memory is shown for the program it was
    // downloaded as, never for another controller linked since, nor for the
    // same one once it took another program.
    cl_fForgetFiguresOfAnotherProgram();
    cl_fUpdateMemoryFileButton();
    if (!cl_oLinkDevice) {
        cl_oProjeKunyesi.cl_vBagliCihaz.clear();
        return;
    }
    cl_oLinkDevice->cl_vQueryBlocked = false;
    cl_oProjeKunyesi.cl_vBagliCihaz = cl_oLinkDevice->cl_vMac;
    connect(cl_oLinkDevice, &_cl_DeviceObject::cl_fDeviceStatus, this,
            &_cl_editor::cl_sEditorCihazStatusChanged);
    connect(cl_oLinkDevice, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged, this,
            &_cl_editor::cl_sEditorCihazOnlineStatusChanged);
    connect(cl_oLinkDevice, &_cl_DeviceObject::PLCLinkDataReceived, this, &_cl_editor::cl_fPLCDataGeldi);
    connect(cl_oLinkDevice, &_cl_DeviceObject::cl_sServerConnectionChanged, this,
            &_cl_editor::cl_sEditorCihazWQDStatusChanged);
    connect(cl_oLinkDevice, &_cl_DeviceObject::cl_sSorguBos, cl_oOprTablo,
            &_cl_OprTabloWidget::cl_fSorguBosaldi);
    cl_oLinkDevice->cl_oOperandManager = cl_vOperandManager;
}

void _cl_editor::cl_fForgetFiguresOfAnotherProgram()
{
    const _cl_DeviceObject *device = cl_oLinkDevice;
    if (!device || !cl_oPlcInfo || device->cl_fProgramMark() == cl_vMemoryFiguresMark)
        return;
    cl_vMemoryFiguresMark = 0;
    if (cl_oPlcInfo->cl_vProgBytes >= 0)
        cl_oPlcInfo->cl_fForgetMemoryUsage();
}

void _cl_editor::cl_fSetLinkFromProject(const QString &saved)
{
    // A serial-port link names a port that may belong to another device by
    // now: "COM..." on the system the project may come from, "tty..." here.
    if (saved.contains(QLatin1String("COM")) || saved.startsWith(QLatin1String("tty")) ||
        saved.startsWith(QLatin1String("/dev/")))
        return;
    const QList<QString> keys = cl_oDeviceMap.keys();
    for (const QString &key : keys) {
        _cl_DeviceObject *device = cl_oDeviceMap.value(key);
        if (device && device->cl_vMac == saved)
            cl_fSetLinkDevice(device);
    }
}

} // namespace lumera
