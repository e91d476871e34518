#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>

class QMovie;

namespace Ui {
class _cl_plcinfo;
}

namespace lumera {

// The small status window of an editor: the state of the controller the
// editor is connected to as an animated icon (running, stopped, error,
// offline), its name and addresses, its firmware and bootloader numbers with
// a verdict against the newest firmware known, the memory the last build
// uses, its remote server link and scan rate, and a time-stamped message log,
// newest first, of which it always shows at least three lines (it grows past
// its usual height when the lines above take the room). It only shows what
// the editor and the build tell it.
class _cl_plcinfo : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_plcinfo(QWidget *parent = nullptr);
    ~_cl_plcinfo() override;

    QMovie *cl_oRunMovie = nullptr;
    QMovie *cl_oStopMovie = nullptr;
    QMovie *cl_oErrorMovie = nullptr;
    QMovie *cl_oOfflineMovie = nullptr;
    // 0 stopped, 1 running, 2 error, 3 offline.
    int cl_vState = 3;
    int cl_vVarPercent = 0;
    int cl_vVarBytes = 0;
    int cl_vProgPercent = 0;
    // Negative until a build has reported its figures: the memory lines stay empty.
    int cl_vProgBytes = -1;
    int cl_vVarSize = 32688;
    int cl_vVarBase = 22584;
    int cl_vProgSize = 0x30000;
    int cl_vProgBase = 0;
    int cl_vCPUType = -1;
    QString cl_vIPText;
    QString cl_vMACText;
    QString cl_vPLCName;
    QString cl_vLogHtml;
    QString cl_vFirmwareText;
    QString cl_vLoaderText;
    // Negative while no newest firmware is known: no verdict is shown.
    int cl_vLatestFirmware = -1;
    bool cl_vRemoteConnected = false;
    QString cl_vRemoteHost;
    QString cl_vScanText;

    // The clock the log entries are stamped with.
    std::function<QTime()> cl_vClock;

    void cl_fSetState(int state, const QString &text);
    int cl_fState() const { return cl_vState; }
    void cl_fSetCPUType(int type);
    // Variable memory used up to variableBytes (the system part included)
    // and the program's size.
    void cl_fSetMemoryUsage(int variableBytes, int programBytes);
    // What a build reports: the length of its variable block, which lies
    // above the system part of the variable memory, and the program's size.
    void cl_fSetBlockUsage(int blockBytes, int programBytes);
    // The memory lines go until the next build reports: the figures told
    // are not those of the controller shown.
    void cl_fForgetMemoryUsage();
    void cl_fSetLatestFirmwareNo(int number);
    void cl_fSetVersions(const QString &firmware, const QString &loader);
    void cl_fSetPLCName(const QString &name);
    void cl_fSetIPText(const QString &text);
    void cl_fSetMACText(const QString &text);
    void cl_fSetRemoteConnected(bool connected);
    void cl_fSetRemoteHost(const QString &host);
    void cl_fSetScanFrequency(const QString &text);
    // Adds a plain-text message to the log (it is shown as text, never as markup).
    void cl_fLogMessage(const QString &text);
    // Keeps a result the message banner told (its lines joined by line breaks)
    // where it can be read again once the banner has gone; one the log has
    // just said in the same words is not said twice.
    void cl_fLogOutcome(const QString &text);
    Ui::_cl_plcinfo *cl_fForm() const { return cl_oForm; }

public slots:
    void set_runicon(int frame);
    void set_stopicon(int frame);
    void set_erroricon(int frame);
    void set_offlineicon(int frame);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void cl_fRefresh();
    void cl_fFitHeight();
    void cl_fMakeMovie(QMovie *&movie, const QString &file, void (_cl_plcinfo::*slot)(int));

    Ui::_cl_plcinfo *cl_oForm = nullptr;
};

} // namespace lumera
