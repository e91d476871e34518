// The message section of the project stream: the section head and the
// message page records of every version (1 with its plain text, 2 with the
// composer block, 3 with the mail settings), read into the messages panel as
// a project is opened; then the build's questions are asked of it. A section
// read whole writes a section that reads back whole with as many pages and
// items.
#include "fuzz/fuzzsupport.h"
#include "fuzz/operandset.h"
#include "messages/mailobject.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"

#include <QCoreApplication>
#include <QDataStream>

using namespace lumera;

namespace {

fuzz::OperandSet *project = nullptr;
// The panels the sections are read into: a read takes away what an earlier
// one made, as a project tab's panel is read once.
_cl_mesaj_ana_widget *panel = nullptr;
_cl_mesaj_ana_widget *again = nullptr;

QByteArray sectionOf(_cl_mesaj_ana_widget &panel)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    panel.cl_fSave(out);
    return bytes;
}

int itemCount(const _cl_mesaj_ana_widget &panel)
{
    int count = 0;
    for (_cl_mesaj_page *page : panel.cl_vPages)
        count += page->cl_fComposer()->cl_vItems->size();
    return count;
}

// A page record of an older version, as those programs wrote it: version,
// name, subject, [v1 the plain text], channel, five recipients, page id,
// [v2 an empty composer block].
QByteArray olderRecord(qint32 version, const QString &legacyText)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version << QStringLiteral("Eski") << QStringLiteral("Konu");
    if (version == 1)
        out << legacyText;
    out << qint32(3);
    for (int slot = 0; slot < 5; ++slot)
        out << (slot == 0 ? QStringLiteral("a@b.com") : QString());
    out << QStringLiteral("0A1B2C3D");
    if (version >= 2)
        out << qint32(0) << qint32(0);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::OperandSet;
    panel = new _cl_mesaj_ana_widget(&project->manager);
    again = new _cl_mesaj_ana_widget(&project->manager);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_mesaj_ana_widget &seedPanel = *panel;
    // A page of every channel; the first with rows of items.
    for (int channel = 0; channel < 5; ++channel) {
        _cl_mesaj_page *page = seedPanel.cl_fCreatePage();
        page->cl_vChannel = channel;
        page->cl_vSubject = QStringLiteral("Alarm %1").arg(channel);
        page->cl_vRecipients[0] = channel == 2 ? QStringLiteral("T1") : QStringLiteral("a@b.com");
        if (channel == 1) {
            page->cl_oMailObject->cl_vUseKybServer = false;
            page->cl_oMailObject->cl_vServer = QStringLiteral("smtp.example.com");
            page->cl_oMailObject->cl_vPort = 587;
            page->cl_oMailObject->cl_vSecurity = 2;
        }
        if (channel == 0) {
            _cl_mesajWidget *composer = page->cl_fComposer();
            composer->cl_fAddSatr()->cl_fAppendStaticText(QStringLiteral("Pompa i,1"));
            _cl_satr *row = composer->cl_fAddSatr();
            row->cl_fAppendOperandItem(QStringLiteral("T1"));
            row->cl_fAppendOperandItem(QStringLiteral("Motor"));
            composer->cl_fAddSatr()->cl_fAppendControlCharItem(13);
        }
        page->cl_fUpdateUi();
    }
    fuzz::cl_fWriteSeed(QStringLiteral("pages"), sectionOf(seedPanel));
    for (qint32 version : {1, 2}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1) << qint32(7) << qint32(1);
        bytes += olderRecord(version, QStringLiteral("Seviye: Seviye m\nTamam"));
        fuzz::cl_fWriteSeed(QStringLiteral("record-v%1").arg(version), bytes);
    }
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    QDataStream in(bytes);
    const _cl_mesaj_ana_widget::Read read = panel->cl_fLoad(in);
    // What the build asks of a project, whatever was read.
    panel->cl_fCheckMessages();
    panel->cl_fHasPrinterMessage();
    panel->cl_fMessageBufferSize();
    for (_cl_mesaj_page *page : qAsConst(panel->cl_vPages)) {
        page->cl_fCCode();
        page->cl_fRequestBodyBound();
    }
    if (read == _cl_mesaj_ana_widget::Read::Whole) {
        const QByteArray written = sectionOf(*panel);
        QDataStream back(written);
        fuzz::cl_fRequire(again->cl_fLoad(back) == _cl_mesaj_ana_widget::Read::Whole);
        fuzz::cl_fRequire(back.atEnd());
        fuzz::cl_fRequire(again->cl_vPages.size() == panel->cl_vPages.size());
        fuzz::cl_fRequire(itemCount(*again) == itemCount(*panel));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
