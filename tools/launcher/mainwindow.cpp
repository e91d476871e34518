/*
 * Runs the start sequence from a single-shot timer: every tick raises the progress bar by one, and
 * the bar's value picks the step. timerok restarts the timer after a step, so a branch that
 * returns early either ends the launcher or leaves it waiting for a button. cl_vDurum links the
 * steps: the update check leaves its result there, a later tick turns it into start or ask, and
 * the button slots set it to start. ProcessStarter::run holds up the window until the update
 * program ends.
 */
#include "tools/launcher/mainwindow.h"

#include "platform/regularfile.h"
#include "platform/singleinstancesegment.h"
#include "tools/launcher/launchersettings.h"
#include "tools/launcher/processstarter.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTextStream>

namespace lumera::launcher {

namespace {
// Bounds only the wait for the start; ProcessStarter::run then waits for the update program's end
// without a limit.
constexpr int kUpdateStartMs = 5000;
// A TCP handshake to a resolver takes well under this on any working link.
constexpr int kProbeMs = 1000;
} // namespace

QString MainWindow::cl_fAnaProgramAdi()
{
    return QStringLiteral("LumeraDesk");
}

QString MainWindow::cl_fUpdateProgramAdi()
{
    return QStringLiteral("lumera-update");
}

QString MainWindow::cl_fArgumanOku(const QStringList &arguments)
{
    // value(1) yields an empty string when no argument was given, and empty means "no file" from
    // here on. "plan.dat" given in /home/u becomes /home/u/plan.dat.
    const QString argument = arguments.value(1);
    if (argument.isEmpty() || QDir::isAbsolutePath(argument))
        return argument;
    return QFileInfo(argument).absoluteFilePath();
}

MainWindow::MainWindow(const LauncherSetup &setup, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::LauncherForm), cl_vSetup(setup), cl_oStarter(setup.cl_oStarter),
      cl_vArguman(setup.cl_vArguman), cl_oTickTimer(new QTimer(this))
{
    // A starter handed in is not owned and must outlive the window; otherwise cl_oStarter points
    // to the one held by cl_oOwnStarter.
    if (!cl_oStarter) {
        cl_oOwnStarter = std::make_unique<ProcessStarter>();
        cl_oStarter = cl_oOwnStarter.get();
    }
    if (cl_vSetup.cl_vProgramFolder.isEmpty())
        cl_vSetup.cl_vProgramFolder = QCoreApplication::applicationDirPath();
    ui->setupUi(this);
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    cl_oTickTimer->setSingleShot(true);
    connect(cl_oTickTimer, &QTimer::timeout, this, &MainWindow::timerok);
    cl_oTickTimer->start(cl_vSetup.cl_vFirstTickMs);
    ui->progressBar->setValue(0);
    cl_vDurum = DurumYok;
    ui->uyarframe->hide();
    // Kept before cl_fSoruyuSigdir changes the frame, so that the fit starts from the form's
    // placing.
    cl_vSoruYeri = ui->uyarframe->geometry();
    // The version comes from a file beside the programs: shown as it stands.
    ui->label_2->setTextFormat(Qt::PlainText);
    ui->label_2->setText(cl_fVersiyonOku());
    ui->label_3->setTextFormat(Qt::PlainText);
}

void MainWindow::cl_fSoruyuSigdir()
{
    QFrame *question = ui->uyarframe;
    const QRect designed = cl_vSoruYeri;
    QRect fitted(QPoint(0, 0), question->sizeHint().expandedTo(designed.size()));
    fitted.moveCenter(designed.center());
    const QRect room = ui->frame->rect();
    // The frame, grown around its designed centre, is pushed back inside the window. Designed at
    // left 50 with width 200 but needing 320, it would start at -10; in a room 400 wide the limits
    // are 0 and 80, so it lands at 0. For a frame wider than the room, qMax lifts the upper limit
    // to the left edge, which keeps qBound's range valid.
    fitted.moveLeft(qBound(room.left(), fitted.left(), qMax(room.left(), room.right() - fitted.width() + 1)));
    fitted.moveTop(qBound(room.top(), fitted.top(), qMax(room.top(), room.bottom() - fitted.height() + 1)));
    question->setGeometry(fitted);
}

void MainWindow::cl_fUyar(const QString &message)
{
    if (cl_vSetup.cl_fWarn)
        cl_vSetup.cl_fWarn(message);
    else {
        // The message names a file (the one handed over, an update's): shown
        // as it stands, as the program's own message boxes show outside text.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumera"), QString(), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.setText(message);
        box.exec();
    }
}

MainWindow::~MainWindow()
{
    delete ui;
}

QString MainWindow::cl_fProgramYolu(const QString &name) const
{
    return QDir(cl_vSetup.cl_vProgramFolder).absoluteFilePath(name);
}

QString MainWindow::cl_fVersiyonOku() const
{
    // Only a regular file, and only its first line up to a line's length.
    QFile file;
    const RegularFile::Opened opened =
        RegularFile::cl_fOpen(cl_fProgramYolu(QStringLiteral("lumeraver.dat")));
    // Once file.open succeeds, AutoCloseHandle makes the QFile close the handle; on either failure
    // the handle goes to cl_fClose instead.
    if (opened.cl_vFound != RegularFile::Found::Regular ||
        !file.open(opened.cl_vHandle, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        RegularFile::cl_fClose(opened.cl_vHandle);
        return tr("Versiyon dosyası bulunamıyor!");
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readLine(4096);
}

void MainWindow::cl_fLogEkle(const QString &text)
{
    ui->listWidget->addItem(text);
    ui->listWidget->scrollToBottom();
}

void MainWindow::cl_fBitir()
{
    // QCoreApplication::exit only asks the event loop to leave and then returns, so timerok
    // returns right after each call; running on would restart the timer.
    cl_oTickTimer->stop();
    if (cl_vSetup.cl_fEnd)
        cl_vSetup.cl_fEnd();
    else
        QCoreApplication::exit(0);
}

bool MainWindow::cl_fTekKopyaKontrol()
{
    SingleInstanceSegment segment;
    // The answer holds only for this moment: the running program may end before cl_fArgumanAktar
    // uses its own segment, which therefore handles NoInstance too.
    return segment.isRunning();
}

void MainWindow::cl_fArgumanAktar()
{
    SingleInstanceSegment segment;
    switch (segment.handOver(cl_vArguman)) {
    case SingleInstanceSegment::HandOverResult::Delivered:
        cl_fLogEkle(cl_vArguman);
        return;
    case SingleInstanceSegment::HandOverResult::TooLong: {
        // The path is filled in last, so a "%1" or "%2" inside it is not taken for a placeholder
        // by a later arg().
        const QString message =
            tr("Dosya yolu çok uzun (en fazla %1 karakter), açık programa aktarılamadı:\n%2")
                .arg(SingleInstanceSegment::cl_vMaxLength)
                .arg(cl_vArguman);
        cl_fLogEkle(message);
        cl_fUyar(message);
        return;
    }
    case SingleInstanceSegment::HandOverResult::NoInstance:
    case SingleInstanceSegment::HandOverResult::NothingToHandOver:
    case SingleInstanceSegment::HandOverResult::Failed:
        break;
    }
    // The running program went away (or its segment refused us) since the
    // probe: the file still reaches a main program, a new one.
    if (!segment.errorString().isEmpty())
        qWarning("launcher: %s", qPrintable(segment.errorString()));
    cl_fAnaProgramiBaslat();
}

bool MainWindow::cl_fPingAt()
{
    QString host;
    quint16 port = 0;
    if (!LauncherSettings::cl_fSplitAddress(LauncherSettings::cl_fProbeAddress(), host, port))
        return false;
    QTcpSocket socket;
    socket.connectToHost(host, port);
    const bool reached = socket.waitForConnected(kProbeMs);
    socket.abort();
    return reached;
}

int MainWindow::cl_fUpdateKontrol()
{
    const ProcessStarter::Run run = cl_oStarter->run(
        cl_fProgramYolu(cl_fUpdateProgramAdi()),
        {QStringLiteral("-quickcheck"), QStringLiteral("-justcheck"), QStringLiteral("-noerr")},
        kUpdateStartMs);
    // A failed start and a crash are sorted out before the switch: run() gives exitCode -1 for
    // both, which would land in default as an unexpected code.
    if (!run.started)
        return 1;
    if (run.crashed)
        return 5;
    // Exit codes and results are numbered differently: exit 0 (up to date) gives 2, exit 2 (newer
    // version) gives 3, exit 1 (server not reached) gives 4.
    switch (run.exitCode) {
    case 0:
        return 2;
    case 2: {
        // The version offered, which the update program names on its
        // output; a line that is no version number is not shown.
        static const QRegularExpression versionForm(QStringLiteral("\\A[0-9]+(\\.[0-9]+){0,5}\\z"));
        for (const QString &line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The first line that is wholly a version is taken: "2.10.3" passes, "v2.10" and seven
            // numbers in a row do not. With no such line cl_vSunulanSurum is left as it was, and
            // while it is empty the question keeps the form's text.
            if (versionForm.match(line.trimmed()).hasMatch() && line.trimmed().size() <= 32) {
                cl_vSunulanSurum = line.trimmed();
                break;
            }
        }
        return 3;
    }
    case 1:
        return 4;
    default:
        // The 0 returned here is none of the results 1 to 5, so timerok's switch falls to default
        // and shows this code.
        cl_vUpdateExitCode = run.exitCode;
        return 0;
    }
}

bool MainWindow::cl_fUpdateBaslat()
{
    cl_fLogEkle(tr("Güncelleme yükleniyor.."));
    QCoreApplication::processEvents(); // the line shows while the installation runs
    const ProcessStarter::Run run = cl_oStarter->run(cl_fProgramYolu(cl_fUpdateProgramAdi()),
                                                     {QStringLiteral("-skipinfo")}, kUpdateStartMs);
    if (run.started && !run.crashed && run.exitCode == 0) {
        cl_fLogEkle(tr("Güncelleme yüklendi."));
        return true;
    }
    // The update program says why on its error channel, one line a failure.
    QString reason;
    // The last line with text wins. "lumera-update: paket boş" loses its 14-character prefix and
    // gives "paket boş"; a line with nothing after the prefix leaves the earlier reason alone.
    for (QString line : run.errorOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        if (line.startsWith(cl_fUpdateProgramAdi() + QLatin1Char(':')))
            line = line.mid(cl_fUpdateProgramAdi().size() + 1).trimmed();
        if (!line.isEmpty())
            reason = line;
    }
    if (!run.started)
        reason = tr("güncelleme programı çalıştırılamadı");
    else if (run.crashed)
        reason = tr("güncelleme programı çöktü");
    else if (reason.isEmpty())
        reason = tr("güncelleme programı %1 koduyla bitti").arg(run.exitCode);
    cl_fLogEkle(tr("Güncelleme yüklenemedi!"));
    cl_fUyar(tr("Güncelleme yüklenemedi: %1\n\nYüklü sürüm başlatılıyor.").arg(reason));
    return false;
}

bool MainWindow::cl_fAnaProgramiBaslat()
{
    QStringList arguments;
    // An empty string in the list would still reach the main program as an argument, so it is left
    // out.
    if (!cl_vArguman.isEmpty())
        arguments << cl_vArguman;
    if (cl_oStarter->startDetached(cl_fProgramYolu(cl_fAnaProgramAdi()), arguments)) {
        cl_fLogEkle(tr("Program yükleniyor.."));
        return true;
    }
    cl_fLogEkle(tr("Lumera ana program dosyası bulunamıyor!"));
    return false;
}

void MainWindow::timerok()
{
    ui->progressBar->setValue(ui->progressBar->value() + 1);
    const int v = ui->progressBar->value();

    if (v == 1) {
        if (cl_fTekKopyaKontrol()) {
            if (!cl_vArguman.isEmpty()) {
                cl_fArgumanAktar();
            } else {
                cl_fLogEkle(tr("Tekrar çalıştırılıyor"));
                cl_fAnaProgramiBaslat();
            }
            cl_fBitir();
            return;
        }
    } else if (v == 2) {
        cl_fLogEkle(tr("ping.."));
        if (!cl_fPingAt()) {
            cl_fLogEkle(tr("Internet yok!"));
            cl_fAnaProgramiBaslat();
            cl_fBitir();
            return;
        }
    } else if (v == 5) {
        cl_fLogEkle(tr("run update"));
        cl_vDurum = cl_fUpdateKontrol();
    } else if (v == 7) {
        // Replaces the raw result with a named state: after this tick cl_vDurum is DurumBaslat or
        // DurumSoru, which the branches below test for.
        switch (cl_vDurum) {
        case 1:
            cl_fLogEkle(tr("Update programı çalıştırılamadı!"));
            cl_vDurum = DurumBaslat;
            break;
        case 2:
            cl_fLogEkle(tr("Lumera Güncel"));
            cl_vDurum = DurumBaslat;
            break;
        case 3:
            cl_fLogEkle(tr("Lumera Update ediliyor.."));
            cl_vDurum = DurumSoru;
            break;
        case 4:
            cl_fLogEkle(tr("Update server'a bağlanılamıyor!"));
            cl_vDurum = DurumBaslat;
            break;
        case 5:
            cl_fLogEkle(tr("Update programı hata verdi!"));
            cl_vDurum = DurumBaslat;
            break;
        default:
            // An exit code the update program does not give: the user still
            // gets the main program.
            cl_fLogEkle(tr("Update programı beklenmeyen bir kodla bitti: %1").arg(cl_vUpdateExitCode));
            cl_vDurum = DurumBaslat;
            break;
        }
    } else if (v >= 20 && cl_vDurum == DurumBaslat) {
        // The test is "20 or more" because DurumBaslat can also come late: a question shown at 50
        // and answered by a button starts the program at 51, and 52 ends the launcher. Without a
        // question the start falls at 20 and the end at 50, so the last log lines stay up for 30
        // ticks, 750 ms at the default 25, even when the start failed.
        if (cl_fAnaProgramiBaslat()) {
            cl_fLogEkle(tr("Lumera ana program çalışıyor.."));
            cl_vDurum = DurumBasladi;
        } else {
            cl_fLogEkle(tr("Lumera ana program başlatılamıyor!"));
            cl_vDurum = DurumBaslatilamadi;
        }
    } else if (v >= 50 && cl_vDurum == DurumSoru) {
        // The question names the version it offers and the one installed.
        if (!cl_vSunulanSurum.isEmpty())
            ui->label_3->setText(tr("Yeni bir sürüm mevcut: %1").arg(cl_vSunulanSurum));
        // Comes after label_3 has its text, because the fit relies on the frame's size hint.
        cl_fSoruyuSigdir();
        ui->uyarframe->show();
        return;
    } else if (v >= 50 && (cl_vDurum == DurumBaslatilamadi || cl_vDurum == DurumBasladi)) {
        cl_fBitir();
        return;
    } else if (v >= 100) {
        cl_fBitir();
        return;
    }
    cl_oTickTimer->start(cl_vSetup.cl_vTickMs);
}

// No connect() is needed for the button slots: setupUi ties them by name, so a button renamed in
// the form needs its slot renamed too.
void MainWindow::on_pushButton_clicked()
{
    // Whether the update went in or not, the user goes on with the version
    // installed now: the main program starts at the next tick.
    ui->uyarframe->hide();
    // The frame is hidden before this call because cl_fUpdateBaslat processes pending events, and
    // a second click could otherwise start another installation.
    cl_fUpdateBaslat();
    cl_vDurum = DurumBaslat;
    cl_oTickTimer->start();
}

void MainWindow::on_pushButton_2_clicked()
{
    ui->uyarframe->hide();
    cl_vDurum = DurumBaslat;
    // start() without a value reuses the interval last set, cl_vTickMs from the tick before the
    // question.
    cl_oTickTimer->start();
}

} // namespace lumera::launcher
