#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

struct uc_struct;

namespace lumera::test {

// One call of the module into the firmware's driver or library table.
struct _cl_firmwareCall
{
    int cl_vTable = 0; // 0 driver table, 1 library table
    int cl_vSlot = 0;  // 0 open, 1 close, 4 control
    qint32 cl_vArg0 = 0;
    qint32 cl_vArg1 = 0;
    QVector<quint32> cl_vParams; // control calls: the first parameter words
    qint32 cl_vResult = 0;
};

// Stands in for the controller firmware that loads an application module:
// an ARM Cortex-M3 emulated in Thumb mode, the module's flat image placed at
// its load address (and at its link address, where the firmware keeps the
// stored image that constant data is read from), the module RAM and the
// fixed mailbox, and a fake driver and library table whose calls are
// recorded. Functions of the module are called with up to four arguments
// and run until they return.
class _cl_moduleEmulator
{
public:
    static constexpr quint32 cl_cRamStart = 0x20000000u;
    static constexpr quint32 cl_cRamSize = 0x20000u;
    static constexpr quint32 cl_cDriverTable = 0x2001F010u;
    static constexpr quint32 cl_cLibraryTable = 0x2001F030u;

    _cl_moduleEmulator();
    ~_cl_moduleEmulator();
    _cl_moduleEmulator(const _cl_moduleEmulator &) = delete;
    _cl_moduleEmulator &operator=(const _cl_moduleEmulator &) = delete;

    bool cl_fIsReady() const { return cl_vEngine != nullptr; }
    QString cl_fError() const { return cl_vError; }

    // Places the image at linkBase + loadOffset and at linkBase; the load
    // offset must be a multiple of 4096 and keep the two copies apart.
    bool cl_fLoadImage(const QByteArray &image, quint32 linkBase, quint32 loadOffset);

    // Calls the Thumb function at address (bit 0 may be set) and returns
    // its R0 in result. False when the emulation faults or runs away.
    bool cl_fCall(quint32 address, const QVector<quint32> &arguments, quint32 *result = nullptr);

    quint32 cl_fReadWord(quint32 address) const;
    QByteArray cl_fRead(quint32 address, int length) const;
    bool cl_fWriteWord(quint32 address, quint32 value);
    bool cl_fWrite(quint32 address, const QByteArray &bytes);

    // What open answers for an identifier of a table; without a setting a
    // driver opens as 100 + id and a library as 200 + id.
    void cl_fSetOpenResult(int table, qint32 id, qint32 handle);

    // Answers the module's calls into the two tables in place of the fake
    // ones: the handler gets each call (its control words read) and returns
    // the result the module sees. The calls are recorded all the same.
    using Handler = std::function<qint32(const _cl_firmwareCall &call)>;
    void cl_fSetHandler(const Handler &handler) { cl_vHandler = handler; }

    QVector<_cl_firmwareCall> cl_vCalls;

private:
    static void onFirmwareCode(uc_struct *engine, quint64 address, quint32 size, void *self);
    void cl_fFirmwareCall(quint64 address);

    uc_struct *cl_vEngine = nullptr;
    QString cl_vError;
    QHash<qint64, qint32> cl_vOpenResults; // key: table << 32 | id
    Handler cl_vHandler;
};

} // namespace lumera::test
