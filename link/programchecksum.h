#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace lumera {

// A program checksum as far as it is known: a controller's answer to "chks",
// or the checksum of the program a build of a project gives. One that could
// not be read (no console, the controller's "fail", no reply, a reply that is
// no number) or made (a build that stopped) is no number at all: it equals
// nothing, not even another one that is unknown, and it carries why it is
// missing, so whoever compares can say so instead of taking a 0 for a value.
class _cl_programChecksum
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_programChecksum)

public:
    static _cl_programChecksum cl_fKnown(quint32 value);
    static _cl_programChecksum cl_fUnknown(const QString &reason);

    bool cl_fIsKnown() const { return cl_vKnown; }
    // The number; 0 when the checksum is unknown, which no caller may take
    // for a value (cl_fIsKnown first).
    quint32 cl_fValue() const { return cl_vValue; }
    QString cl_fReason() const { return cl_vReason; }
    // True only when both are known and equal.
    bool cl_fMatches(const _cl_programChecksum &other) const;
    // The number as the user reads it, or "okunamadı" when unknown.
    QString cl_fText() const;
    // What the user is told of a controller's checksum that is unknown:
    // "PLC'deki programın sağlaması okunamadı: " and the reason.
    QString cl_fUnreadableText() const;

private:
    bool cl_vKnown = false;
    quint32 cl_vValue = 0;
    QString cl_vReason;
};

} // namespace lumera
