#include "link/views/plcinfo.h"

#include "core/shownastext.h"
#include "link/views/linkviewresources.h"
#include "ui_plcinfo.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QTextBrowser>
#include <QtMath>

#include <algorithm>

namespace lumera {

namespace {
// The panel's usual greatest height; it grows past it only for its log.
constexpr int kUsualHeight = 200;
constexpr int kLeastLogLines = 3;
} // namespace

_cl_plcinfo::_cl_plcinfo(QWidget *parent) : QWidget(parent)
{
    cl_fInitLinkViewResources();
    cl_vClock = [] { return QTime::currentTime(); };
    cl_oForm = new Ui::_cl_plcinfo;
    cl_oForm->setupUi(this);
    // What the controller tells (its name, firmware, addresses, the server
    // it is linked to) is shown as it stands, never as markup.
    cl_fFormShowsText(this);
    setMaximumHeight(kUsualHeight);

    cl_fMakeMovie(cl_oRunMovie, QStringLiteral(":/animatediconlar/play.gif"), &_cl_plcinfo::set_runicon);
    cl_oForm->toolButton->setIcon(QIcon(cl_oRunMovie->currentPixmap()));
    cl_fMakeMovie(cl_oStopMovie, QStringLiteral(":/animatediconlar/stop.gif"), &_cl_plcinfo::set_stopicon);
    cl_fMakeMovie(cl_oErrorMovie, QStringLiteral(":/animatediconlar/error.gif"), &_cl_plcinfo::set_erroricon);
    cl_fMakeMovie(cl_oOfflineMovie, QStringLiteral(":/animatediconlar/offline.gif"),
                  &_cl_plcinfo::set_offlineicon);

    cl_vState = 3;
    cl_vRemoteConnected = false;
    cl_vVarSize = 32688;
    cl_vVarBase = 22584;
    cl_vProgSize = 0x30000;
    cl_vCPUType = -1;
    cl_vScanText.clear();
    for (QLabel *line : findChildren<QLabel *>())
        line->setVisible(!line->text().isEmpty());
    cl_fFitHeight();
}

void _cl_plcinfo::cl_fFitHeight()
{
    // With every line above filled, the log would be left one line or none:
    // it keeps three, and the panel grows past its usual height for them.
    QTextBrowser *log = cl_oForm->textBrowser;
    log->setMinimumHeight(kLeastLogLines * log->fontMetrics().lineSpacing() + 2 * log->frameWidth() +
                          2 * qCeil(log->document()->documentMargin()));
    setMaximumHeight(qMax(kUsualHeight, layout()->totalMinimumSize().height()));
}

bool _cl_plcinfo::event(QEvent *event)
{
    // A line that changed its text asks for a new layout: the panel's height
    // follows what its lines and the log need.
    if (event->type() == QEvent::LayoutRequest)
        cl_fFitHeight();
    return QWidget::event(event);
}

void _cl_plcinfo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        cl_fFitHeight();
}

_cl_plcinfo::~_cl_plcinfo()
{
    delete cl_oForm;
}

void _cl_plcinfo::cl_fMakeMovie(QMovie *&movie, const QString &file, void (_cl_plcinfo::*slot)(int))
{
    // The member is set first: starting shows the first frame at once.
    movie = new QMovie(file, QByteArray(), this);
    movie->setCacheMode(QMovie::CacheAll);
    connect(movie, &QMovie::frameChanged, this, slot);
    movie->start();
}

void _cl_plcinfo::set_runicon(int frame)
{
    Q_UNUSED(frame)
    if (cl_vState == 1)
        cl_oForm->toolButton->setIcon(QIcon(cl_oRunMovie->currentPixmap()));
}

void _cl_plcinfo::set_stopicon(int frame)
{
    Q_UNUSED(frame)
    if (cl_vState == 0)
        cl_oForm->toolButton->setIcon(QIcon(cl_oStopMovie->currentPixmap()));
}

void _cl_plcinfo::set_erroricon(int frame)
{
    Q_UNUSED(frame)
    if (cl_vState == 2)
        cl_oForm->toolButton->setIcon(QIcon(cl_oErrorMovie->currentPixmap()));
}

void _cl_plcinfo::set_offlineicon(int frame)
{
    Q_UNUSED(frame)
    if (cl_vState == 3)
        cl_oForm->toolButton->setIcon(QIcon(cl_oOfflineMovie->currentPixmap()));
}

void _cl_plcinfo::cl_fSetState(int state, const QString &text)
{
    cl_vState = state;
    cl_oForm->toolButton->setToolTip(text);
    // The picture says what the tooltip says from now on, not only from the
    // state's next frame: until then it would still show the state before.
    QMovie *const movies[] = {cl_oStopMovie, cl_oRunMovie, cl_oErrorMovie, cl_oOfflineMovie};
    if (state >= 0 && state < 4)
        cl_oForm->toolButton->setIcon(QIcon(movies[state]->currentPixmap()));
    if (state == 3) {
        // A controller that is gone tells nothing any more: what it told
        // (its numbers, its scan rate, the verdict on its firmware) goes with
        // its name, rather than being shown as if it still held.
        cl_vPLCName.clear();
        cl_vIPText.clear();
        cl_vMACText.clear();
        cl_vFirmwareText.clear();
        cl_vLoaderText.clear();
        cl_vScanText.clear();
        cl_vRemoteConnected = false;
        cl_oForm->label_6->clear();
        cl_fRefresh();
    }
}

void _cl_plcinfo::cl_fSetCPUType(int type)
{
    struct Row
    {
        int varSize, varBase, progSize, progBase;
    };
    static const Row rows[] = {
        {32688, 22584, 0x30000, 0},    {4000, 1896, 0xC000, 0},   {32688, 5888, 0x30000, 0},
        {32688, 5884, 0x30000, 14880}, {32688, 5772, 0x30000, 0}, {32688, 22564, 0x30000, 0},
        {32688, 5772, 0x30000, 0},
    };
    cl_vProgBase = 0;
    cl_vCPUType = type;
    if (type < 0 || type > 6)
        return;
    const Row &row = rows[type];
    cl_vVarSize = row.varSize;
    cl_vVarBase = row.varBase;
    cl_vProgSize = row.progSize;
    cl_vProgBase = row.progBase;
}

void _cl_plcinfo::cl_fSetMemoryUsage(int variableBytes, int programBytes)
{
    if (cl_vCPUType == -1 || programBytes == 0)
        return;
    cl_vVarBytes = variableBytes - cl_vVarBase;
    if (cl_vVarSize != cl_vVarBase)
        cl_vVarPercent = (variableBytes - cl_vVarBase) * 100 / (cl_vVarSize - cl_vVarBase);
    cl_vProgBytes = programBytes > cl_vProgBase ? programBytes - cl_vProgBase : 0;
    if (cl_vProgSize != 0)
        cl_vProgPercent = int(qint64(cl_vProgBytes) * 100 / cl_vProgSize);
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetBlockUsage(int blockBytes, int programBytes)
{
    cl_fSetMemoryUsage(cl_vVarBase + blockBytes, programBytes);
}

void _cl_plcinfo::cl_fForgetMemoryUsage()
{
    cl_vProgBytes = -1;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetLatestFirmwareNo(int number)
{
    cl_vLatestFirmware = number;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetVersions(const QString &firmware, const QString &loader)
{
    cl_vFirmwareText = firmware;
    cl_vLoaderText = loader;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetPLCName(const QString &name)
{
    cl_vPLCName = name;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetIPText(const QString &text)
{
    cl_vIPText = text;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetMACText(const QString &text)
{
    cl_vMACText = text;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetRemoteConnected(bool connected)
{
    cl_vRemoteConnected = connected;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetRemoteHost(const QString &host)
{
    cl_vRemoteHost = host;
    cl_fRefresh();
}

void _cl_plcinfo::cl_fSetScanFrequency(const QString &text)
{
    cl_vScanText.clear();
    bool ok = false;
    const int f = text.toInt(&ok, 10);
    // A rate not known (yet) takes the line away: the one shown before was
    // the controller's as it ran then.
    if (!text.isEmpty() && ok)
        cl_vScanText = QString::number(1000.0 / f, 'f', 6);
    cl_fRefresh();
}

void _cl_plcinfo::cl_fLogMessage(const QString &text)
{
    const QString entry = cl_vClock().toString(QStringLiteral("hh:mm:ss")).toHtmlEscaped() +
                          QStringLiteral("> ") + cl_fAsMarkup(text) + QStringLiteral("<br>");
    cl_vLogHtml = entry + cl_vLogHtml;
    cl_oForm->textBrowser->setHtml(cl_vLogHtml);
}

void _cl_plcinfo::cl_fLogOutcome(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return;
    // The newest entries, each "hh:mm:ss> text".
    const QStringList recent = cl_vLogHtml.split(QStringLiteral("<br>"), Qt::SkipEmptyParts).mid(0, 8);
    const auto said = [&recent](const QString &line) {
        const QString entry = QStringLiteral("> ") + cl_fAsMarkup(line.trimmed());
        return std::any_of(recent.cbegin(), recent.cend(),
                           [&entry](const QString &logged) { return logged.endsWith(entry); });
    };
    if (std::all_of(lines.cbegin(), lines.cend(), said))
        return;
    cl_fLogMessage(lines.join(QLatin1Char(' ')));
}

void _cl_plcinfo::cl_fRefresh()
{
    Ui::_cl_plcinfo &f = *cl_oForm;
    if (cl_vProgBytes < 0 || cl_vState == 3 || cl_vCPUType == -1 || cl_vProgPercent > 100) {
        f.label->clear();
        f.label_3->clear();
    } else {
        f.label->setText(tr("Değişken kullanımı :") + QString::number(cl_vVarBytes) + QStringLiteral(" /") +
                         QString::number(cl_vVarSize - cl_vVarBase) + QStringLiteral(" Byte  %") +
                         QString::number(cl_vVarPercent));
        f.label_3->setText(tr("Program boyutu :") + QString::number(cl_vProgBytes) + QStringLiteral(" /") +
                           QString::number(cl_vProgSize) + QStringLiteral(" Byte  %") +
                           QString::number(cl_vProgPercent));
    }
    // A line says what the controller told: without its name or its
    // addresses (none linked, or gone) the line is empty, not a caption.
    if (cl_vMACText.isEmpty() && cl_vIPText.isEmpty())
        f.label_4->clear();
    else
        f.label_4->setText(cl_vMACText + QStringLiteral(" - ") + cl_vIPText);
    if (cl_vLoaderText == QLatin1String("0"))
        f.label_2->setText(tr("PLC'ye bootloader dosyasını yükleyiniz!"));
    else if (cl_vPLCName.isEmpty())
        f.label_2->clear();
    else
        f.label_2->setText(tr("PLC Adı: ") + cl_vPLCName);
    if (cl_vFirmwareText.isEmpty() && cl_vLoaderText.isEmpty())
        f.label_5->clear();
    else
        f.label_5->setText(tr("Firmware: ") + cl_vFirmwareText + tr("  Bootloader no:") + cl_vLoaderText);
    bool ok = false;
    const int firmware = cl_vFirmwareText.trimmed().toInt(&ok, 10);
    if (ok && cl_vLatestFirmware >= 0) {
        if (firmware < cl_vLatestFirmware) {
            f.label_6->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
            f.label_6->setText(tr("PLC Firmware Eski! Güncelleyiniz.."));
        } else {
            // In the theme's own colour: black would vanish on a dark panel.
            f.label_6->setStyleSheet(QString());
            f.label_6->setText(tr("Firmware güncel"));
        }
    }
    // A controller that is gone tells nothing of its server link either.
    if (cl_vCPUType != 0 || cl_vState == 3)
        f.label_7->clear();
    else if (cl_vRemoteConnected)
        f.label_7->setText(tr("WQD Server: ") + cl_vRemoteHost + tr("  / Bağlı."));
    else
        f.label_7->setText(tr("WQD Server:Bağlı değil!"));
    f.label_8->setText(cl_vScanText.isEmpty() ? QString()
                                              : tr("Tarama hızı:") + cl_vScanText + QStringLiteral(" ms"));
    // A line with nothing to say takes no room from the log.
    for (QLabel *line : {f.label, f.label_2, f.label_3, f.label_4, f.label_5, f.label_6, f.label_7, f.label_8})
        line->setVisible(!line->text().isEmpty());
}

} // namespace lumera
