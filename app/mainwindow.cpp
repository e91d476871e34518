#include "app/mainwindow.h"

#include "app/devicelistfile.h"
#include "app/devicescanner.h"
#include "app/discoveryscanner.h"
#include "app/generalsettings.h"
#include "app/ladderprojetabitem.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/panels/about.h"
#include "app/panels/ayrac.h"
#include "app/panels/formwatch.h"
#include "app/programversion.h"
#include "app/recoverycopies.h"
#include "app/settings.h"
#include "app/sharedmemmanager.h"
#include "app/stylesheets.h"
#include "app/themepictures.h"
#include "app/usbscanner.h"
#include "app/versionoku.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/bannerkind.h"
#include "core/boundedfile.h"
#include "core/commandlibraryfile.h"
#include "core/commandlibraryreader.h"
#include "core/filedialog.h"
#include "core/globalenv.h"
#include "core/helpfile.h"
#include "core/inputrefusal.h"
#include "core/layoutmarks.h"
#include "core/logcategories.h"
#include "core/messageboxguard.h"
#include "core/picturecache.h"
#include "core/savefiledialog.h"
#include "core/shippeddata.h"
#include "core/shownastext.h"
#include "core/tooltipguard.h"
#include "ladder/editor/editor.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "platform/settingsstore.h"
#include "platform/singleinstancesegment.h"
#include "platform/stylesheetapply.h"
#include "platform/writefailure.h"
#include "resources/resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace lumera {

const QString MainWindow::cl_cMailboxKey = SingleInstanceSegment::defaultKey();

namespace {

int sx(double x)
{
    return int(cl_oGlobalEnv->cl_fScaleX(x));
}

int sy(double x)
{
    return int(cl_oGlobalEnv->cl_fScaleY(x));
}

} // namespace

MainWindow::MainWindow(const QString &fileArgument, QWidget *parent,
                       std::unique_ptr<SingleInstanceSegment> segment)
    : QMainWindow(parent)
{
    cl_vAppVersion = QStringLiteral(LUMERA_PROGRAM_VERSION);
    cl_fInitResources();
    _cl_toolTipGuard::cl_fInstall();
    _cl_messageBoxGuard::cl_fInstall();
    _cl_inputRefusal::cl_fWatchApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.network.debug=false\nqt.imageio.png.warning=false"));
    cl_vStartupFile = fileArgument;
    cl_vInternetState = -1;
    cl_vWorkPath.clear();
    cl_vQuit = [] { QCoreApplication::quit(); };
    cl_vOpenExternal = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    cl_vCopiesQuestion = &MainWindow::cl_fAskCopies;
    cl_oRecoveryCopies =
        std::make_unique<_cl_recoveryCopies>(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("Recovery/"));

    setAcceptDrops(true);
    cl_oStartupTimer = new QTimer(this);
    cl_oStartupTimer->setSingleShot(true);
    cl_oStartupTimer->setInterval(500);
    connect(cl_oStartupTimer, &QTimer::timeout, this, &MainWindow::cl_fStartupDosyaAc);
    cl_oStartupTimer->start();
    // A command's picture or icon from outside comes after its first
    // painting (it is read beside the window): the windows draw again then.
    connect(_cl_pictureCache::cl_fArrivals(), &_cl_pictureArrivals::cl_sArrived, this, [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            if (window->isVisible())
                window->update();
    });

    // The device-list version until the device list file says otherwise.
    cl_oGlobalEnv->cl_vDeviceListVersion = 100;
    cl_fGenelAyarlarOku();
    cl_fLoadTranslation();
    // The windows take their pictures as they are made: of the kind the
    // theme's faces need.
    cl_fReadStyleTexts();
    _cl_themePictures::cl_fUseDarkFaces(
        _cl_themePictures::cl_fHasDarkFaces(cl_vStyleTexts.value(_cl_styleSheets::App)));

    cl_vBusy = false;
    cl_fBuildForm();
    cl_fCihazListesiOku();
    cl_fBaslangicSayfasiKur();
    cl_fUpdatestylesheet();

    frame_uyar->hide();
    cl_oBannerTimer = new QTimer(this);
    cl_oBannerTimer->setSingleShot(true);
    connect(cl_oBannerTimer, &QTimer::timeout, this, &MainWindow::uyartimerok);
    frame_uyar->installEventFilter(this);
    for (const QString &refusal : qAsConst(cl_vStartRefusals))
        cl_fStartUyar(refusal, 1);
    // The settings store keeps its old file when a write fails; the user
    // learns that the change was not kept and why. Queued: the failure is
    // seen inside a QSettings write, on whichever thread made it. So is a
    // store's file put aside, which the start may already have done.
    connect(SettingsStore::cl_fInstance(), &SettingsStore::cl_sWriteFailed, this,
            &MainWindow::cl_fSettingsStoreFailed, Qt::QueuedConnection);
    connect(SettingsStore::cl_fInstance(), &SettingsStore::cl_sPutAside, this,
            &MainWindow::cl_fSettingsStorePutAside, Qt::QueuedConnection);
    cl_vStarting = true;
    cl_fSettingsStorePutAside();
    cl_vStarting = false;

    // Discovery (to the target and from the addresses the link settings
    // name) and the USB serial scan, one pass after the other for as long as
    // the program runs.
    cl_fSetScanners(std::make_unique<_cl_discoveryScanner>(), std::make_unique<_cl_usbScanner>());
    cl_oUdpScanner->cl_fStart();
    cl_oSerialScanner->cl_fStart();

    cl_fResizeSistem();
    pushButton->hide();
    lineEdit->hide();
    lineEdit_2->hide();
    setWindowTitle(tr("Lumera ver ") + cl_vAppVersion);

    cl_oMailbox =
        std::make_unique<_cl_sharedMemManager>(1, SingleInstanceSegment::cl_vSize, cl_cMailboxKey, 500);
    connect(cl_oMailbox.get(), &_cl_sharedMemManager::cl_fSetData, this, &MainWindow::cl_fSharedReadVars);
    if (segment)
        cl_oMailbox->cl_fAc(std::move(segment));
    else
        cl_oMailbox->cl_fAc();

    label_CtrlHelp->hide();
    frame_uyar_2->hide();
    listWidget->hide();
    cl_oNoInternetTimer = new QTimer(this);
    cl_oNoInternetTimer->setSingleShot(true);
    connect(cl_oNoInternetTimer, &QTimer::timeout, this, &MainWindow::cl_fNoInternet);
    cl_oVersionCheck = new _cl_versionoku(this);
    connect(cl_oVersionCheck, &_cl_versionoku::cl_sServerCevap, this, &MainWindow::cl_fServerCevap);
    connect(cl_oVersionCheck, &_cl_versionoku::cl_sServerAnonsCevap, this, &MainWindow::cl_fServerAnonsCevap);
    cl_oVersionCheck->cl_fVersiyonSor(cl_oGlobalEnv->cl_vLanguageName, cl_vAppVersion);
    // Every project opening walks the command library's tags; they are parsed
    // while the start page waits for the user, not when the first project
    // is asked for.
    QTimer::singleShot(0, this, [] {
        _cl_commandLibraryFile::cl_fElements(_cl_commandLibraryReader::cl_fDefaultFilePath());
    });

    cl_vOpenDialog = [](const QString &folder, const QStringList &filters) {
        return _cl_fileDialog::cl_fAskOpenFiles(nullptr, QString(), folder, filters);
    };
    cl_vNewDialog = [](const QString &folder, const QString &filter) {
        _cl_saveFileDialog dialog(nullptr, QString(), folder, filter);
        // A new project goes into a folder of its own name and never replaces
        // a file (the command checks that folder), so a file of that name
        // beside it is no reason to ask.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

MainWindow::~MainWindow()
{
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        _cl_editor *editor = item->cl_fEditor();
        if (editor && editor->cl_oSimulatorProcess)
            editor->cl_oSimulatorProcess->close();
    }
    // The tabs go before the start page and the scanners.
    const QList<_cl_LadderProjeTabItem *> items = cl_oTabItems;
    cl_oTabItems.clear();
    qDeleteAll(items);
    delete cl_oRecentProjects;
    delete cl_oAboutForm;
    delete cl_oDevicePanel;
    delete cl_oSettingsForm;
    if (cl_oGlobalEnv->cl_vMainWindow == this)
        cl_oGlobalEnv->cl_vMainWindow = nullptr;
    // The program's theme goes with its window.
    if (cl_vStyleTexts.size() > _cl_styleSheets::App &&
        qApp->styleSheet() == _cl_styleSheets::cl_fWindowText(cl_vStyleTexts.at(_cl_styleSheets::App)))
        qApp->setStyleSheet(QString());
}

bool MainWindow::cl_fGenelAyarlarOku()
{
    // A file the start could not mend (it found no shipped one to lay, or
    // could not move what lay there aside) leaves the program's defaults.
    const QString path = _cl_generalSettings::cl_fPath();
    QString reason;
    const bool read = _cl_generalSettings::cl_fRead(path, &cl_vWorkPath, &reason);
    if (!read && !reason.isEmpty())
        cl_vStartRefusals
            << tr("Genel ayarlar okunamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), reason);
    // The data folder's copy is the one from its first start; every
    // language the program ships is offered all the same.
    _cl_generalSettings::cl_fAddMissingLanguages(ShippedData::cl_fShippedFolder() +
                                                 QStringLiteral("/kybgnrl1.dat"));
    return read;
}

bool MainWindow::cl_fGenelAyarlarYaz()
{
    const QString path = _cl_generalSettings::cl_fPath();
    QString error;
    if (_cl_generalSettings::cl_fWrite(path, cl_vWorkPath, cl_oGlobalEnv->cl_vLanguageName,
                                       cl_oGlobalEnv->cl_vThemeName, &error))
        return true;
    // A file gone or damaged since the start is refused without a reason of
    // the system's: the choice is not kept all the same, and the user hears it.
    if (error.isEmpty())
        error = QFileInfo::exists(path) ? tr("%1 bozuk").arg(QDir::toNativeSeparators(path))
                                        : tr("%1 yok").arg(QDir::toNativeSeparators(path));
    cl_fUyar(tr("Genel ayarlar kaydedilemedi: %1").arg(error), 1);
    return false;
}

void MainWindow::cl_fSettingsStoreFailed(const QString &reason)
{
    // The file is named: a read-only or full disk is the user's to mend.
    cl_fUyar(tr("Program ayarları kaydedilemedi: %1: %2")
                 .arg(QDir::toNativeSeparators(SettingsStore::cl_fPath()), reason),
             1);
}

void MainWindow::cl_fSettingsStorePutAside()
{
    for (const SettingsStore::PutAside &file : SettingsStore::cl_fTakePutAside()) {
        const QString reason = file.cl_vReason.isEmpty()
                                   ? BoundedFile::cl_fTooLargeReason(file.cl_vSize, SettingsStore::cl_cBound)
                                   : file.cl_vReason;
        const QString name = QDir::toNativeSeparators(file.cl_vFile);
        const auto tell = [this](const QString &text, int kind) {
            if (cl_vStarting)
                cl_fStartUyar(text, kind);
            else
                cl_fUyar(text, kind);
        };
        if (file.cl_vKeptAt.isEmpty())
            tell(tr("Program ayarları okunamadı: %1 (%2); kenara da alınamadı (%3): bu çalışmanın "
                        "ayarları saklanmayacak")
                         .arg(name, reason, file.cl_vMoveError),
                     cl_cBannerError);
        else
            tell(tr("Program ayarları okunamadı: %1 (%2): yenisi açıldı, okunamayan dosya: %3")
                         .arg(name, reason, QDir::toNativeSeparators(file.cl_vKeptAt)),
                     cl_cBannerWarning);
    }
}

void MainWindow::cl_fTellShippedData(const ShippedData::Outcome &outcome)
{
    const QString message = outcome.cl_fMessage();
    if (message.isEmpty())
        return;
    // The data the program laid or could not lay at its start: a failure
    // stays in view until the user has seen it.
    const int kind = outcome.cl_fBannerKind();
    if (kind == cl_cBannerError || kind == cl_cBannerWarning)
        cl_fStartUyar(message, kind);
    else
        cl_fUyar(message, kind);
}

void MainWindow::cl_fGenelOzelliklerFarkveKaydet()
{
    // The next start takes only what was stored: the note that the choice
    // takes effect then is given only for a choice the file now holds.
    if (cl_fGenelAyarlarYaz() && cl_oSettingsForm && cl_oSettingsForm->cl_vChanged)
        cl_fUyar(cl_oGlobalEnv->cl_fCurrentLanguage().cl_vWarningMessage, 0);
}

void MainWindow::cl_fLoadTranslation()
{
    // The run speaks the selected language from here to its end.
    const _cl_languageRecord language = cl_oGlobalEnv->cl_fCurrentLanguage();
    cl_oGlobalEnv->cl_vLngIndex = language.cl_vLangIndex;
    // Qt's own dialogs and buttons speak the program's language too (Qt's
    // texts are English without a catalogue, so English needs none).
    const QString code = language.cl_vLangCode.toLower();
    static const QRegularExpression plainCode(QStringLiteral("\\A[a-z]{2,3}(_[a-z]{2})?\\z"));
    if (plainCode.match(code).hasMatch() && code != QLatin1String("en") &&
        cl_oQtTranslator.load(QStringLiteral("qt_") + code,
                              QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&cl_oQtTranslator);
    // The settings name a file of the languages folder; a name with a path in
    // it would reach elsewhere and is not loaded.
    const QString name = language.cl_vSourceFilepath;
    const bool plainName = !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
                           !name.contains(QLatin1Char('\\')) && name != QLatin1String("..");
    const QString file = ShippedData::cl_fReadPath(cl_oGlobalEnv->cl_vAppDataPath +
                                                   QStringLiteral("PLCData/languages/") + name);
    // Read within a catalogue's bound; the translator points into the bytes,
    // which the window keeps as long as it.
    QString reason;
    BoundedFile::Refusal refusal = BoundedFile::Refusal::Missing;
    if (plainName &&
        BoundedFile::cl_fRead(file, BoundedFile::Kind::Translation, &cl_vCatalogue, &reason, &refusal) &&
        cl_oTranslator.load(reinterpret_cast<const uchar *>(cl_vCatalogue.constData()),
                            cl_vCatalogue.size())) {
        QCoreApplication::installTranslator(&cl_oTranslator);
    } else {
        qCDebug(cl_vAppLog).noquote() << file << "Language file couldn't find!";
        if (refusal != BoundedFile::Refusal::Missing && refusal != BoundedFile::Refusal::None)
            cl_vStartRefusals
                << tr("Dil dosyası okunamadı: %1 (%2)").arg(QDir::toNativeSeparators(file), reason);
    }
}

void MainWindow::cl_fBuildForm()
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(976, 693);
    QFont font = this->font();
    font.setPointSize(12); // the pixel-font filter makes it 16 px
    setFont(font);
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix2/images/1361224054_x-office-document-template.png")));
    setAutoFillBackground(true);

    centralwidget = new QWidget(this);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(centralwidget);

    anatabFrame = new QTabWidget(centralwidget);
    anatabFrame->setObjectName(QStringLiteral("anatabFrame"));
    anatabFrame->setTabShape(QTabWidget::Rounded);
    anatabFrame->setIconSize(QSize(32, 32));
    anatabFrame->setElideMode(Qt::ElideRight);
    anatabFrame->setDocumentMode(true);
    anatabFrame->setTabsClosable(true);
    anatabFrame->setMovable(false);
    anatabFrame->tabBar()->setAutoHide(false);
    auto *placeholder = new QWidget();
    placeholder->setObjectName(QStringLiteral("tab"));
    anatabFrame->addTab(placeholder, tr("Projeler"));
    connect(anatabFrame, &QTabWidget::tabCloseRequested, this, &MainWindow::on_anatabFrame_tabCloseRequested);
    connect(anatabFrame, &QTabWidget::currentChanged, this, &MainWindow::on_anatabFrame_currentChanged);

    frame_uyar = new QFrame(centralwidget);
    frame_uyar->setObjectName(QStringLiteral("frame_uyar"));
    cl_fMarkOverlay(frame_uyar);
    cl_fMarkBanner(frame_uyar);
    frame_uyar->setFrameShape(QFrame::StyledPanel);
    frame_uyar->setFrameShadow(QFrame::Raised);
    frame_uyar->setStyleSheet(QStringLiteral("background-color: rgba(0, 255, 0, 200);"));
    auto *warningBox = new QVBoxLayout(frame_uyar);
    label_uyar = new QLabel(frame_uyar);
    label_uyar->setObjectName(QStringLiteral("label_uyar"));
    // The banner builds its markup itself, with the message escaped in it.
    label_uyar->setTextFormat(Qt::RichText);
    label_uyar->setWordWrap(true);
    label_uyar->setMinimumHeight(60);
    // A click on the text is a click on the banner (which it sends away).
    label_uyar->setAttribute(Qt::WA_TransparentForMouseEvents);
    warningBox->addWidget(label_uyar);
    // Under a message that stays until it is clicked away: how it goes.
    label_uyarKapat = cl_fTextLabel(QString(), frame_uyar);
    label_uyarKapat->setObjectName(QStringLiteral("label_uyarKapat"));
    label_uyarKapat->setAlignment(Qt::AlignCenter);
    label_uyarKapat->setWordWrap(true);
    label_uyarKapat->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_uyarKapat->hide();
    warningBox->addWidget(label_uyarKapat);
    frame_uyar->resize(371, 90);
    frame_uyar->setCursor(Qt::PointingHandCursor);

    frame_uyar_2 = new QFrame(centralwidget);
    frame_uyar_2->setObjectName(QStringLiteral("frame_uyar_2"));
    cl_fMarkOverlay(frame_uyar_2);
    frame_uyar_2->setFrameShape(QFrame::StyledPanel);
    frame_uyar_2->setFrameShadow(QFrame::Raised);
    // The grey is the banner's own face only: its buttons keep the theme's
    // face with the theme's writing, which reads in every state of a button,
    // where the grey under the theme's light writing did not.
    frame_uyar_2->setStyleSheet(
        QStringLiteral("QFrame#frame_uyar_2 { background-color: rgba(200, 200, 200, 210); }"));
    auto *questionGrid = new QGridLayout(frame_uyar_2);
    questionGrid->setRowStretch(0, 1);
    questionGrid->setRowStretch(4, 1);
    questionGrid->setColumnStretch(0, 1);
    questionGrid->setColumnStretch(5, 1);
    label_mesajdialog = new QLabel(frame_uyar_2);
    label_mesajdialog->setObjectName(QStringLiteral("label_mesajdialog"));
    // The question builds its markup itself, with the question escaped in it.
    label_mesajdialog->setTextFormat(Qt::RichText);
    label_mesajdialog->setAlignment(Qt::AlignCenter);
    label_mesajdialog->setWordWrap(true);
    label_mesajdialog->setMinimumHeight(60);
    label_mesajdialog->setStyleSheet(QStringLiteral("font: bold 11px \"Arial\";"));
    questionGrid->addWidget(label_mesajdialog, 2, 0, 1, 6);
    QPushButton **buttons[] = {&buton_1, &buton_2, &buton_3, &buton_4};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QPushButton(frame_uyar_2);
        (*buttons[i])->setObjectName(QStringLiteral("buton_%1").arg(i + 1));
        questionGrid->addWidget(*buttons[i], 3, i + 1);
    }
    connect(buton_1, &QPushButton::clicked, this, &MainWindow::on_buton_1_clicked);
    connect(buton_2, &QPushButton::clicked, this, &MainWindow::on_buton_2_clicked);
    connect(buton_3, &QPushButton::clicked, this, &MainWindow::on_buton_3_clicked);
    connect(buton_4, &QPushButton::clicked, this, &MainWindow::on_buton_4_clicked);

    label_CtrlHelp = new QLabel(centralwidget);
    label_CtrlHelp->setObjectName(QStringLiteral("label_CtrlHelp"));
    // The keys in bold, in markup of the program's own words.
    label_CtrlHelp->setTextFormat(Qt::RichText);
    // Held up over the page while Ctrl is down.
    cl_fMarkOverlay(label_CtrlHelp);
    label_CtrlHelp->setFrameShape(QFrame::Box);
    // Its own ink with its own ground: the theme's ink is light on a dark
    // theme and would not read on the green.
    label_CtrlHelp->setStyleSheet(
        QStringLiteral("background-color: rgba(0, 255, 0, 255);\ncolor: #000000;\nfont: 12px \"Segoe UI\";"));
    const QList<QPair<QString, QString>> keys = {{tr("Yön tuşları"), tr("Komut taşı")},
                                                 {tr("Home"), tr("Satır başı")},
                                                 {tr("Z"), tr("Geri Al")},
                                                 {tr("Y"), tr("İleri Al")},
                                                 {tr("S"), tr("Proje kadyet")},
                                                 {tr("Del"), tr("Konnektör / Satır sil")},
                                                 {tr("E"), tr("Etiket ekle")},
                                                 {tr("I"), tr("Satır ekle")},
                                                 {tr("R"), tr("PLC Run")},
                                                 {tr("H"), tr("PLC Stop")},
                                                 {tr("D"), tr("Program yükle")},
                                                 {tr("F1"), tr("Online link Aç/Kapat")},
                                                 {tr("F5"), tr("Offline simülasyon Aç/Kapat")}};
    QString overlay;
    for (const auto &key : keys)
        overlay += QStringLiteral("<b>") + key.first.toHtmlEscaped() + QStringLiteral("</b> ") +
                   key.second.toHtmlEscaped() + QStringLiteral("<br/>");
    label_CtrlHelp->setText(overlay);
    label_CtrlHelp->adjustSize();

    pushButton = new QPushButton(centralwidget);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    lineEdit = new QLineEdit(centralwidget);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit_2 = new QLineEdit(centralwidget);
    lineEdit_2->setObjectName(QStringLiteral("lineEdit_2"));
    listWidget = new QListWidget(centralwidget);
    listWidget->setObjectName(QStringLiteral("listWidget"));

    cl_oGlobalEnv->cl_vMainWindow = this;
}

void MainWindow::cl_fBaslangicSayfasiKur()
{
    delete anatabFrame->widget(0);
    cl_oStartPage = new _cl_frmTaban(this);
    cl_oStartPage->setObjectName(QStringLiteral("baslangic"));
    anatabFrame->insertTab(0, cl_oStartPage, QIcon(QStringLiteral(":/new/prefix1/images/butonisler.png")),
                           tr("Projeler"));
    // The start page is never closed: its tab shows no cross.
    QTabBar *tabs = anatabFrame->tabBar();
    const auto crossSide =
        QTabBar::ButtonPosition(tabs->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabs));
    tabs->setTabButton(0, crossSide, nullptr);

    _botonformitem *newProject = cl_oStartPage->cl_fButonEkle(
        tr("Yeni"), QStringLiteral(":/editorikons/images/1391087699_layer_create.png"), nullptr, -1);
    connect(newProject->cl_oButon, &QToolButton::clicked, this, &MainWindow::cl_fSlotYeniProjeClicked);
    _botonformitem *open = cl_oStartPage->cl_fButonEkle(
        tr("Aç"), QStringLiteral(":/editorikons/images/1391087662_document-open.png"), nullptr, -1);
    connect(open->cl_oButon, &QToolButton::clicked, this, &MainWindow::cl_fSlotProjeOpenClicked);

    cl_oRecentProjects = new _cl_lastprojeler();
    cl_oStartPage->cl_fButonEkle(tr("Son") + QLatin1Char('\n') + tr("Projeler"),
                                 QStringLiteral(":/editorikons/images/1391087737_list.png"),
                                 cl_oRecentProjects, 330);
    _cl_lastprojelist *recent = cl_oRecentProjects->cl_fListe();
    connect(recent, &_cl_lastprojelist::dosyaclicked, this, &MainWindow::sonlistedendosyaclick);
    connect(recent, &_cl_lastprojelist::cl_sListNotSaved, this, [this, recent](const QString &error) {
        cl_fUyar(
            WriteFailure::cl_fText(tr("Son projeler listesi kaydedilemedi:"), recent->cl_fFileName(), error),
            1);
    });
    recent->cl_vFolder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
    QString unread;
    recent->cl_fListeOku(&unread);
    if (!unread.isEmpty())
        cl_vStartRefusals << tr("Son projeler listesi okunamadı: %1 (%2)")
                                 .arg(QDir::toNativeSeparators(recent->cl_fFileName()), unread);
    cl_oGlobalEnv->cl_vEnvironmentFlag = recent->cl_vEnvironmentFlag;

    cl_oDevicePanel = new _cl_formwatch();
    auto *deviceGrid = new QGridLayout(cl_oDevicePanel);
    deviceGrid->setSpacing(0);
    deviceGrid->setContentsMargins(0, 0, 0, 0);
    cl_oDeviceList = new _cl_devicelist(false, cl_oDevicePanel);
    deviceGrid->addWidget(cl_oDeviceList, 0, 0);
    connect(cl_oDeviceList, &_cl_devicelist::cl_fUploadProsesOK, this, &MainWindow::cl_fUploadOK);
    cl_oDeviceList->cl_fSetOpenProjects(this);
    _botonformitem *deviceItem = cl_oDeviceItem = cl_oStartPage->cl_fButonEkle(
        tr("Cihazlar"), QStringLiteral(":/laddermenuicons/laddermenuikonlar/device_offline.png"),
        cl_oDevicePanel, 100);
    connect(deviceItem, &_botonformitem::pencereacilacak, this, &MainWindow::cl_fRefreshDeviceList);
    connect(deviceItem, &_botonformitem::pencereclosed, this, &MainWindow::cl_fDeviceListKaydet);
    // The list goes out of sight: its cards keep what is typed on them and
    // not yet sent, and the banner says so.
    connect(deviceItem, &_botonformitem::pencereclosed, this, [this] {
        const QString unsent = cl_oDeviceList->cl_fUnsentLeftBehind();
        if (!unsent.isEmpty())
            cl_fUyar(unsent, cl_cBannerWarning);
    });

    cl_oSettingsForm = new _cl_settings();
    _botonformitem *settingsItem = cl_oSettingsItem = cl_oStartPage->cl_fButonEkle(
        tr("Ayarlar"), QStringLiteral(":/new/prefix1/images/butonayar.png"), cl_oSettingsForm, 85);
    connect(settingsItem, &_botonformitem::pencereacilacak, cl_oSettingsForm, &_cl_settings::cl_fFormShow);
    connect(settingsItem, &_botonformitem::pencereclosed, cl_oSettingsForm,
            &_cl_settings::cl_fUidenDegerlerSet);
    connect(settingsItem, &_botonformitem::pencereclosed, this, &MainWindow::cl_fGenelOzelliklerFarkveKaydet);
    connect(cl_oSettingsForm, &_cl_settings::cl_sFormKapat, cl_oStartPage,
            &_cl_frmTaban::cl_fDisaridanPencereKapat);

    _botonformitem *help = cl_oStartPage->cl_fButonEkle(
        tr("Yardım"), QStringLiteral(":/new/prefix1/images/help.png"), nullptr, -1);
    connect(help->cl_oButon, &QToolButton::clicked, this, &MainWindow::cl_fHelpClicked);

    cl_oAboutForm = new _cl_about();
    cl_oAboutForm->cl_fShowProgram(cl_vAppVersion);
    cl_oStartPage->cl_fButonEkle(tr("Hakkında"), QStringLiteral(":/Manicons/images/about.png"), cl_oAboutForm,
                                 250);

    // The about box's links go where the start page's go.
    QTextBrowser *aboutText = cl_oAboutForm->cl_fTextBrowser();
    aboutText->setOpenExternalLinks(false);
    aboutText->setOpenLinks(false);
    connect(aboutText, &QTextBrowser::anchorClicked, this, &MainWindow::cl_fOpenExternally);

    cl_fWebdeskKur();
}

void MainWindow::on_anatabFrame_currentChanged(int index)
{
    // By the tab's page, not its place: a tab closed before the one in front
    // moves it to another place, and the project in front must stay active
    // (its simulation and link go on).
    const QWidget *shown = anatabFrame->widget(index);
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        if (_cl_editor *editor = item->cl_fEditor())
            editor->cl_fSetActiveEditor(item == shown);
    }
    // A banner that stands as a project comes to the front (one opened
    // after it told why another could not be) is kept clear of by that
    // project's palette too.
    if (cl_vBannerInView && frame_uyar->isVisible())
        cl_fPalettesClearOf(
            frame_uyar, QRect(QPoint(frame_uyar->x(), height() - frame_uyar->height()), frame_uyar->size()));
}

void MainWindow::cl_fCtrlFrameGoster()
{
    label_CtrlHelp->adjustSize();
    label_CtrlHelp->move(width() - label_CtrlHelp->width(), height() - label_CtrlHelp->height());
    label_CtrlHelp->raise();
    label_CtrlHelp->show();
}

void MainWindow::cl_fCtrlFrameGizle()
{
    label_CtrlHelp->hide();
}

void MainWindow::cl_fDebugMesajYaz(QString mesaj)
{
    Q_UNUSED(mesaj)
}

void MainWindow::cl_fHelpClicked()
{
    QString told;
    const bool handedOver = _cl_helpFile::cl_fOpen(&told);
    cl_fUyar(told, handedOver ? cl_cBannerSuccess : cl_cBannerError);
}

bool MainWindow::cl_fReadStyleTexts()
{
    QStringList refused;
    QStringList leftOut;
    const QStringList texts = _cl_styleSheets::cl_fRead(
        _cl_styleSheets::cl_fThemeFolder(cl_oGlobalEnv->cl_vAppDataPath, cl_oGlobalEnv->cl_vThemeName),
        &refused, &leftOut);
    // The sheets are read at every opening: each refusal is told once.
    QStringList told;
    for (const QString &sheet : qAsConst(refused))
        told << tr("Tema dosyası okunamadı: %1").arg(sheet);
    for (const QString &picture : qAsConst(leftOut))
        told << tr("Tema dosyasının programa ait olmayan bir resmi alınmadı: %1").arg(picture);
    for (const QString &text : qAsConst(told)) {
        if (cl_vToldStyleRefusals.contains(text))
            continue;
        cl_vToldStyleRefusals.insert(text);
        if (cl_oBannerTimer)
            cl_fUyar(text, 1);
        else
            cl_vStartRefusals << text;
    }
    const bool changed = texts != cl_vStyleTexts;
    cl_vStyleTexts = texts;
    return changed;
}

void MainWindow::cl_fUpdatestylesheet()
{
    cl_fReadStyleTexts();
    cl_fOnlyUpdatestylesheet();
}

void MainWindow::cl_fOnlyUpdatestylesheet(bool whereChanged)
{
    using S = _cl_styleSheets;
    if (cl_vStyleTexts.size() < S::Count)
        return;
    // Setting the main window's sheet polishes every window below it again,
    // the open projects' too: needed after the fonts or the theme changed,
    // but while a project opens the texts are those in place, and the pass
    // would cost about a third of the opening. Below the main window a sheet
    // is set only where its text changed: a forced pass has polished those
    // windows already.
    const auto apply = [whereChanged](QWidget *widget, const QString &style) {
        if (whereChanged)
            cl_fApplyStyleSheet(widget, style);
        else if (widget)
            widget->setStyleSheet(style);
    };
    const QString windowText = S::cl_fWindowText(cl_vStyleTexts.at(S::App));
    apply(this, windowText);
    // The windows no window of ours holds (the file dialogs, the questions
    // asked before a project opens) take the theme from the program: left
    // with the plain style they came up light on the dark theme, and their
    // disabled buttons faded out on either.
    if (qApp->styleSheet() != windowText)
        qApp->setStyleSheet(windowText);
    apply(cl_oDevicePanel, cl_vStyleTexts.at(S::WatchDevice));
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems))
        item->cl_fApplyStyleTexts(cl_vStyleTexts);
    if (cl_oStartPage)
        cl_oStartPage->cl_fSetButtonStyleSheet(cl_vStyleTexts.at(S::LmdButonlar));
    for (QWidget *form : {static_cast<QWidget *>(cl_oRecentProjects),
                          static_cast<QWidget *>(cl_oSettingsForm), static_cast<QWidget *>(cl_oAboutForm)})
        apply(form, cl_vStyleTexts.at(S::WatchDevice));
    if (cl_oRecentProjects)
        cl_oRecentProjects->cl_fListe()->cl_vEnvironmentFlag = cl_oGlobalEnv->cl_vEnvironmentFlag;
}

void MainWindow::cl_fOnlyUpdateAndResize()
{
    // Asked for when a project's windows were made or read: the theme is
    // read again, and the windows are polished anew only if a text changed.
    cl_fOnlyUpdatestylesheet(!cl_fReadStyleTexts());
    cl_fResizeSistem();
}

void MainWindow::cl_fNoInternet()
{
    cl_vInternetState = 1;
    cl_fUpdatestylesheet();
}

void MainWindow::cl_fCihazListesiOku()
{
    const QString path = _cl_deviceListFile::cl_fPath();
    QString reason;
    if (_cl_deviceListFile::cl_fRead(path, &cl_oGlobalEnv->cl_vDeviceListVersion, cl_oDeviceMap, &reason) < 0)
        qCDebug(cl_vAppLog) << "kybdevices.dat load edilemedi!";
    if (!reason.isEmpty())
        cl_vStartRefusals
            << tr("Cihaz listesi okunamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), reason);
}

void MainWindow::cl_fDeviceListKaydet()
{
    QString error;
    const QString path = _cl_deviceListFile::cl_fPath();
    if (!_cl_deviceListFile::cl_fWrite(path, cl_oGlobalEnv->cl_vDeviceListVersion, cl_oDeviceMap, &error))
        cl_fUyar(WriteFailure::cl_fText(tr("Cihaz listesi kaydedilemedi:"), path, error), 1);
}

void MainWindow::cl_fRefreshDeviceList()
{
    cl_oDeviceList->cl_vFilterCode = 9999;
    cl_oDeviceList->cl_fRefreshList(QString());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    anatabFrame->setGeometry(0, 0, width(), height());
    cl_fResizeSistem();
}

void MainWindow::cl_fResizeSistem()
{
    anatabFrame->tabBar()->setIconSize(QSize(sx(10), sy(10)));
    if (cl_oStartPage)
        cl_oStartPage->cl_fScaleButtons(sx(20));
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        item->cl_vAvailableWidth = width() - sx(27);
        item->cl_fSideMenu()->cl_fScaleButtons(sx(25));
        if (_cl_editor *editor = item->cl_fEditor())
            editor->cl_fApplyButtonFonts();
        if (_cl_frmtoppanel *panel = item->cl_fEditorPanel())
            panel->cl_fScaleButtons(10);
        item->cl_fSeparator()->setFixedWidth(sx(2));
        QTabWidget *right = item->cl_fRightTabs();
        right->setFixedWidth(item->cl_vRightPanelWidth);
        right->tabBar()->setFixedHeight(sy(13));
        right->tabBar()->setIconSize(QSize(sx(10), sy(10)));
    }
    listWidget->setGeometry(width() - listWidget->width(), height() - 200, 1000, 200);
}

QStringList MainWindow::cl_fDroppedProjects(const QMimeData *mime)
{
    QStringList projects;
    if (!mime || !mime->hasUrls())
        return projects;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString file = url.toLocalFile();
        if (QFileInfo(file).suffix().toUpper() == QLatin1String("ZPR"))
            projects << file;
    }
    return projects;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!cl_fDroppedProjects(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList projects = cl_fDroppedProjects(event->mimeData());
    for (const QString &project : projects) {
        event->acceptProposedAction();
        cl_fProjeAc(project, 1);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // What is typed on a device card (the start page's or a project's) is
    // in no file: the quit asks before it lets it go, links and all left as
    // they are while it asks. Let go, the quit goes on as it would have.
    if (!std::exchange(cl_vUnsentEntriesLetGo, false) && !cl_fUnsentCardEntries().isEmpty()) {
        event->ignore();
        cl_fAskUnsentCardEntries(nullptr,
                                 tr("Cihaz kartlarında gönderilmemiş giriş var:\n%1\nProgram kapanırsa bunlar "
                                    "kaybolur; yine de kapatılsın mı?"),
                                 [this](bool letGo) {
                                     if (!letGo)
                                         return;
                                     cl_vUnsentEntriesLetGo = true;
                                     close();
                                 });
        return;
    }
    for (int p = 0; p < cl_oTabItems.size(); ++p) {
        _cl_editor *editor = cl_oTabItems.at(p)->cl_fEditor();
        if (!editor)
            continue;
        editor->cl_fLinkStop();
        editor->cl_fLinkModeOff();
        if (editor->cl_fHoldsUnsavedWork()) {
            cl_fSoruGoster(tr("Kaydedilmemiş projeler var, kaydedilsin mi?"), p, 1, tr("Evet"), tr("Hayır"),
                           tr("İptal"), QString());
            event->ignore();
            return;
        }
    }
    cl_fKeepOpenPanels();
    event->accept();
}

void MainWindow::cl_fKeepOpenPanels()
{
    if (!cl_oStartPage || cl_oStartPage->cl_fIsClosed())
        return;
    // A choice made under "Ayarlar" is kept when the program ends with the
    // panel still out, as its "Kapat" keeps it; so is the list of the
    // devices panel.
    _botonformitem *out = cl_oStartPage->cl_fCurrentItem();
    if (out && out == cl_oSettingsItem) {
        cl_oSettingsForm->cl_fUidenDegerlerSet();
        cl_fGenelOzelliklerFarkveKaydet();
    } else if (out && out == cl_oDeviceItem) {
        cl_fDeviceListKaydet();
    }
}

void MainWindow::cl_fSetScanners(std::unique_ptr<_cl_deviceScanner> udp,
                                 std::unique_ptr<_cl_deviceScanner> serial)
{
    cl_oUdpScanner = std::move(udp);
    cl_oSerialScanner = std::move(serial);
    if (cl_oUdpScanner)
        connect(cl_oUdpScanner.get(), &_cl_deviceScanner::cl_sFinished, this, &MainWindow::cl_fUDPResponceOK);
    if (cl_oSerialScanner)
        connect(cl_oSerialScanner.get(), &_cl_deviceScanner::cl_sFinished, this,
                &MainWindow::cl_fSeriPortsTaramaOK);
}

void MainWindow::cl_fUDPResponceOK()
{
    if (cl_vBusy)
        return;
    cl_vUdpScanDone = true;
    cl_fCihazTaramaYenile();
}

void MainWindow::cl_fSeriPortsTaramaOK()
{
    cl_vSerialScanDone = true;
    cl_fCihazTaramaYenile();
}

void MainWindow::cl_fCihazTaramaYenile()
{
    if (!cl_vUdpScanDone)
        return;
    cl_vUdpScanDone = false;
    cl_vSerialScanDone = false;
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems))
        item->cl_fRefreshDeviceListAfterScan();
    if (cl_oDeviceList) {
        cl_oDeviceList->cl_vFilterCode = 9999;
        cl_oDeviceList->cl_fRefreshList(QString());
    }
    if (cl_oUdpScanner)
        cl_oUdpScanner->cl_fStart();
    if (cl_oSerialScanner)
        cl_oSerialScanner->cl_fStart();
}

void MainWindow::cl_fCihazBaglariniBirak(_cl_operandManager *manager)
{
    // No device polls for the operands of a project that is gone.
    for (_cl_DeviceObject *device : qAsConst(cl_oDeviceMap)) {
        if (device && device->cl_oOperandManager == manager) {
            device->cl_oOperandManager = nullptr;
            device->cl_oQueryList.clear();
            device->cl_vLinkActive = false;
        }
    }
}

} // namespace lumera
