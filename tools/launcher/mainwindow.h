#pragma once

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class LauncherForm;
}

namespace lumera::launcher {

class ProcessStarter;

// What the launcher window takes from its surroundings. The program fills it
// from the command line and the system; tests put fakes in every part.
struct LauncherSetup
{
    QString cl_vArguman;                           // the file argument, empty when none
    QString cl_vProgramFolder;                     // holds LumeraDesk, lumera-update and lumeraver.dat
    ProcessStarter *cl_oStarter = nullptr;         // not owned; null: a plain ProcessStarter
    std::function<void()> cl_fEnd;                 // ends the launcher with exit code 0
    std::function<void(const QString &)> cl_fWarn; // a message the user has to see; null: a message box
    int cl_vFirstTickMs = 300;
    int cl_vTickMs = 25;
};

// The launcher's splash window and the sequence it runs, one step per timer
// tick, the progress bar counting the ticks: hand a file argument to a
// running main program, probe the network, ask the update program, offer an
// available update, start the main program.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // States of the sequence (cl_vDurum); 1 to 5 are results of the update check.
    enum { DurumYok = 0, DurumBaslat = 10, DurumBaslatilamadi = 20, DurumBasladi = 30, DurumSoru = 40 };

    static QString cl_fAnaProgramAdi();    // "LumeraDesk"
    static QString cl_fUpdateProgramAdi(); // "lumera-update"

    // The file argument of a command line: the first argument after the
    // program, made absolute so that a running main program with another
    // current folder opens the same file.
    static QString cl_fArgumanOku(const QStringList &arguments);

    explicit MainWindow(const LauncherSetup &setup, QWidget *parent = nullptr);
    ~MainWindow() override;

    int cl_fDurum() const { return cl_vDurum; }

    QString cl_fVersiyonOku() const;
    bool cl_fTekKopyaKontrol();
    void cl_fArgumanAktar();
    bool cl_fPingAt();
    int cl_fUpdateKontrol();
    // Runs the update program to install the newer version and waits for
    // it. False when nothing was installed: the user has then been told why.
    bool cl_fUpdateBaslat();
    bool cl_fAnaProgramiBaslat();
    void cl_fLogEkle(const QString &text);

public slots:
    void timerok();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    QString cl_fProgramYolu(const QString &name) const;
    void cl_fBitir();
    // A message the user has to see (a message box over the splash).
    void cl_fUyar(const QString &message);
    // The question's frame as large as its texts need in the fonts at hand,
    // centred where the form places it, inside the window.
    void cl_fSoruyuSigdir();

    Ui::LauncherForm *ui;
    LauncherSetup cl_vSetup;
    ProcessStarter *cl_oStarter;
    std::unique_ptr<ProcessStarter> cl_oOwnStarter;
    QString cl_vArguman;
    int cl_vDurum = DurumYok;
    int cl_vUpdateExitCode = 0; // the update program's code when it was none of 0, 1, 2
    QString cl_vSunulanSurum;   // the version the update program offers, when it named one
    QRect cl_vSoruYeri;         // where the form places the question
    QTimer *cl_oTickTimer;
};

} // namespace lumera::launcher
