/*
 * Builds a digital input table and a digital output table before it addresses their points, since
 * the addressing reaches the rows through the stored table indexes, and addresses them again when
 * the slot changes.
 */
#include "hardware/plainiomodule.h"

#include "hardware/modulsiniflari.h"

namespace lumera {

namespace {

constexpr int pointsPerSlot = 16;
constexpr int outputImageOffset = 280;

} // namespace

_cl_plainIoModule::_cl_plainIoModule(const _cl_modulYapimBilgisi &info) : _cl_plainModule(info)
{
    cl_vResim = modulkatalogu::pictureOf(info.cl_vModel);
    cl_vBolumler << tr("Dijital Girişler") << tr("Dijital Çıkışlar");
    cl_vDijitalGirisTablo = cl_fTabloEkle(QStringLiteral("Filtre"), QStringLiteral("Exp"));
    cl_fInputRows(cl_vDijitalGirisTablo, 8);
    cl_vDijitalCikisTablo = cl_fTabloEkle(QStringLiteral("Enerjilenme"), QStringLiteral("Exp"));
    cl_fOutputRows(cl_vDijitalCikisTablo, 8);
    // In slot 2 the inputs get the addresses 32 to 39 and the outputs 312 to 319.
    cl_fPointAddresses(info.cl_vSlot * pointsPerSlot, outputImageOffset);
    cl_fFinishSetup(info.cl_vVersiyon);
}

void _cl_plainIoModule::cl_fSlotAta(int slot)
{
    _cl_plainModule::cl_fSlotAta(slot);
    cl_fPointAddresses(slot * pointsPerSlot, outputImageOffset);
}

} // namespace lumera
