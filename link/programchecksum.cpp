/*
 * Makes known and unknown checksums and compares or words them; the known flag, not the number,
 * decides a match and the text, so a real checksum of 0 stays apart from an unknown one, whose
 * number is 0 too.
 */
#include "link/programchecksum.h"

namespace lumera {

_cl_programChecksum _cl_programChecksum::cl_fKnown(quint32 value)
{
    _cl_programChecksum checksum;
    checksum.cl_vKnown = true;
    checksum.cl_vValue = value;
    return checksum;
}

_cl_programChecksum _cl_programChecksum::cl_fUnknown(const QString &reason)
{
    _cl_programChecksum checksum;
    checksum.cl_vReason = reason;
    return checksum;
}

bool _cl_programChecksum::cl_fMatches(const _cl_programChecksum &other) const
{
    return cl_vKnown && other.cl_vKnown && cl_vValue == other.cl_vValue;
}

QString _cl_programChecksum::cl_fText() const
{
    return cl_vKnown ? QString::number(cl_vValue) : tr("okunamadı");
}

QString _cl_programChecksum::cl_fUnreadableText() const
{
    const QString text = tr("PLC'deki programın sağlaması okunamadı");
    // An empty reason leaves the sentence without a dangling colon.
    return cl_vReason.isEmpty() ? text : text + QStringLiteral(": ") + cl_vReason;
}

} // namespace lumera
