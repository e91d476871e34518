// Message item records of a composer block: the record head, then the bag of
// the record's kind. The first byte chooses where the bag goes: odd into a
// throw-away bag (a record whose row is missing), even into a real item of a
// row, which then shows, checks and codes itself as a loaded project would.
// A bag read whole must read back from what it writes, and write the same.
#include "core/objeproperties.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/operandset.h"
#include "messages/commitem.h"
#include "messages/commitemrecord.h"
#include "messages/mesajwidget.h"
#include "messages/satr.h"

#include <QDataStream>

using namespace lumera;

namespace {

fuzz::OperandSet *project = nullptr;

QByteArray bagBytes(const _cl_ObjeProperties &bag)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    bag.cl_fSave(out);
    return bytes;
}

// What a bag read whole writes is what it reads back into a fresh bag of
// its kind.
void requireRoundTrip(const _cl_ObjeProperties &bag, int kind)
{
    const QByteArray written = bagBytes(bag);
    _cl_ObjeProperties again;
    _commItem::cl_fBuildProperties(again, kind);
    QDataStream in(written);
    fuzz::cl_fRequire(_cl_commItemRecord::cl_fReadBag(in, again));
    fuzz::cl_fRequire(in.atEnd());
    fuzz::cl_fRequire(bagBytes(again) == written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::OperandSet;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // One item of every kind as the composer block writes them.
    _cl_mesajWidget composer(&project->manager);
    _cl_satr *row = composer.cl_fAddSatr();
    row->cl_fAppendStaticText(QStringLiteral("Pompa \"1\" i,1"));
    _commItem *number = row->cl_fAppendOperandItem(QStringLiteral("T1"));
    number->cl_oProperties->cl_fSetValue(QStringLiteral("sifirDoldur"), QStringLiteral("1"));
    number->cl_oProperties->cl_fSetValue(QStringLiteral("tamsayiadet"), QStringLiteral("3"));
    number->cl_fPropertiesChangedFromBar();
    row->cl_fAppendOperandItem(QStringLiteral("Motor"));
    row->cl_fAppendControlCharItem(13);
    row->cl_fLabelObjeEkle(textvar, 300, false);
    row->cl_fLabelObjeEkle(kumeText, 400, false);
    for (_commItem *item : composer.cl_fItemsOf(row)) {
        for (const char first : {'\0', '\1'}) {
            QByteArray bytes(1, first);
            QDataStream out(&bytes, QIODevice::Append);
            item->cl_fSave(out);
            fuzz::cl_fWriteSeed(QStringLiteral("kind%1-%2").arg(item->cl_vKind).arg(int(first)), bytes);
        }
    }
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    QDataStream in(bytes);
    _cl_commItemRecord record;
    if (!record.cl_fReadHead(in)) {
        fuzz::cl_fRequire(in.status() != QDataStream::Ok);
        return 0;
    }
    fuzz::cl_fRequire(record.cl_vKind >= 0 && record.cl_vKind <= 5);

    if (data[0] & 1) {
        _cl_ObjeProperties bag;
        _commItem::cl_fBuildProperties(bag, record.cl_vKind);
        if (_cl_commItemRecord::cl_fReadBag(in, bag))
            requireRoundTrip(bag, record.cl_vKind);
        else
            fuzz::cl_fRequire(in.status() != QDataStream::Ok);
        return 0;
    }

    _cl_mesajWidget composer(&project->manager);
    _cl_satr *row = composer.cl_fAddSatr();
    row->cl_vLoading = true;
    _commItem *item = row->cl_fLabelObjeEkle(messageobjectType(record.cl_vKind), record.cl_vX, false);
    const bool read = _cl_commItemRecord::cl_fReadBag(in, *item->cl_oProperties);
    item->cl_fPropertiesChangedFromBar();
    row->cl_vLoading = false;
    if (read)
        requireRoundTrip(*item->cl_oProperties, record.cl_vKind);
    item->cl_fCheck();
    for (int channel = 0; channel <= 4; ++channel)
        item->cl_fBuildCode(channel);
    composer.cl_fItemErrors();
    composer.cl_fCheckCode();
    composer.cl_fExtraCode();
    composer.cl_fBodyCode();
    composer.cl_fUsedCapacity();
    return 0;
}
