/*
 * Runs Thumb code on an emulated Cortex-M3 while the host plays the firmware. The constructor maps
 * memory and fills two tables with pointers to small stubs. When emulated code calls through a
 * table, a hook on the stub records the call and puts the answer in r0, and the stub then returns
 * to the caller. An image has to be loaded before its functions are called, and emulated memory
 * keeps its contents from one call to the next.
 */
#include "tests/peers/moduleemulator/moduleemulator.h"

#include <unicorn/unicorn.h>

namespace lumera::test {

namespace {

constexpr quint32 cl_cFirmwareCode = 0x10000000u; // the two tables' slot functions, then the return pad
constexpr quint32 cl_cFirmwareSize = 0x1000u;
constexpr quint32 cl_cReturnPad = cl_cFirmwareCode + 0x800u;
constexpr quint32 cl_cStackTop = 0x30010000u;
constexpr quint32 cl_cStackSize = 0x10000u;
constexpr quint32 cl_cPage = 0x1000u;
constexpr quint64 cl_cInstructionLimit = 20000000u; // a module function that runs longer has run away
constexpr int cl_cParamWords = 9;

quint32 roundUp(quint32 value)
{
    // Rounds up to whole pages: 0x1234 becomes 0x2000, while 0x1000 stays as it is.
    return (value + cl_cPage - 1) & ~(cl_cPage - 1);
}

} // namespace

_cl_moduleEmulator::_cl_moduleEmulator()
{
    uc_engine *engine = nullptr;
    uc_err error = uc_open(UC_ARCH_ARM, uc_mode(UC_MODE_THUMB | UC_MODE_MCLASS), &engine);
    // The model has to be chosen before the engine is first used, so this precedes the mappings.
    if (error == UC_ERR_OK)
        error = uc_ctl_set_cpu_model(engine, UC_CPU_ARM_CORTEX_M3);
    if (error == UC_ERR_OK)
        error = uc_mem_map(engine, cl_cRamStart, cl_cRamSize, UC_PROT_ALL);
    // The top is exclusive: the stack covers 0x30000000 to 0x3000FFFF.
    if (error == UC_ERR_OK)
        error = uc_mem_map(engine, cl_cStackTop - cl_cStackSize, cl_cStackSize, UC_PROT_READ | UC_PROT_WRITE);
    if (error == UC_ERR_OK)
        error = uc_mem_map(engine, cl_cFirmwareCode, cl_cFirmwareSize, UC_PROT_READ | UC_PROT_EXEC);
    if (error != UC_ERR_OK) {
        cl_vError = QString::fromLatin1(uc_strerror(error));
        if (engine != nullptr)
            uc_close(engine);
        return;
    }

    // Every slot of both tables is a "bx lr"; the hook answers before it runs.
    const quint8 bxLr[4] = {0x70, 0x47, 0x00, 0xBF}; // bx lr; nop
    // Makes 32 stubs of 4 bytes, 16 for each table. uc_mem_write works here although the page is
    // not writable for emulated code.
    for (quint32 offset = 0; offset < 0x80; offset += 4)
        uc_mem_write(engine, cl_cFirmwareCode + offset, bxLr, sizeof bxLr);
    uc_mem_write(engine, cl_cReturnPad, bxLr, sizeof bxLr);
    for (int slot = 0; slot < 8; ++slot) {
        // Bit 0 marks a Thumb target, without which a branch through the pointer would fault.
        // Library slot 3 holds 0x1000004D.
        const quint32 driverSlot = (cl_cFirmwareCode + quint32(slot) * 4) | 1u;
        const quint32 librarySlot = (cl_cFirmwareCode + 0x40 + quint32(slot) * 4) | 1u;
        uc_mem_write(engine, cl_cDriverTable + quint32(slot) * 4, &driverSlot, 4);
        uc_mem_write(engine, cl_cLibraryTable + quint32(slot) * 4, &librarySlot, 4);
    }
    uc_hook hook;
    // The range includes its end and leaves out the return pad, so a finished call is not logged
    // as a firmware call. The engine keeps this pointer, so the object must stay at its address.
    uc_hook_add(engine, &hook, UC_HOOK_CODE, reinterpret_cast<void *>(&_cl_moduleEmulator::onFirmwareCode),
                this, cl_cFirmwareCode, cl_cFirmwareCode + 0x7F);
    cl_vEngine = engine;
}

_cl_moduleEmulator::~_cl_moduleEmulator()
{
    if (cl_vEngine != nullptr)
        uc_close(cl_vEngine);
}

bool _cl_moduleEmulator::cl_fLoadImage(const QByteArray &image, quint32 linkBase, quint32 loadOffset)
{
    if (cl_vEngine == nullptr)
        return false;
    const quint32 size = roundUp(quint32(image.size()));
    // An image of 0x1800 bytes takes 0x2000, so an offset of 0x1000 is refused and 0x2000
    // accepted. Offset 0 means a single copy.
    if (loadOffset % cl_cPage != 0 || linkBase % cl_cPage != 0 || (loadOffset != 0 && loadOffset < size)) {
        cl_vError = QStringLiteral("load offset must be page-aligned and keep the copies apart");
        return false;
    }
    // The same bytes go to the link base and to the shifted base, with nothing relocated. Unicorn
    // refuses to map a range twice, so each image needs addresses of its own.
    for (quint32 base : {linkBase, linkBase + loadOffset}) {
        uc_err error = uc_mem_map(cl_vEngine, base, size, UC_PROT_READ | UC_PROT_EXEC);
        if (error == UC_ERR_OK)
            error = uc_mem_write(cl_vEngine, base, image.constData(), size_t(image.size()));
        if (error != UC_ERR_OK) {
            cl_vError = QString::fromLatin1(uc_strerror(error));
            return false;
        }
        if (loadOffset == 0)
            break;
    }
    return true;
}

bool _cl_moduleEmulator::cl_fCall(quint32 address, const QVector<quint32> &arguments, quint32 *result)
{
    // Arguments travel in r0 to r3 only; registers not given a value keep what they held.
    if (cl_vEngine == nullptr || arguments.size() > 4)
        return false;
    static const int argumentRegisters[4] = {UC_ARM_REG_R0, UC_ARM_REG_R1, UC_ARM_REG_R2, UC_ARM_REG_R3};
    for (int i = 0; i < arguments.size(); ++i) {
        quint32 value = arguments[i];
        uc_reg_write(cl_vEngine, argumentRegisters[i], &value);
    }
    // Each call starts with a fresh stack pointer, 0x3000FF00, whatever the last one left behind.
    quint32 stack = cl_cStackTop - 0x100;
    quint32 link = cl_cReturnPad | 1u;
    uc_reg_write(cl_vEngine, UC_ARM_REG_SP, &stack);
    uc_reg_write(cl_vEngine, UC_ARM_REG_LR, &link);

    // The function returns through LR to the pad, and emulation stops on reaching that address.
    const uc_err error = uc_emu_start(cl_vEngine, address | 1u, cl_cReturnPad, 0, cl_cInstructionLimit);
    quint32 pc = 0;
    uc_reg_read(cl_vEngine, UC_ARM_REG_PC, &pc);
    // Running into the instruction limit still reports UC_ERR_OK, so only the PC tells a finished
    // call from one that was cut short.
    if (error != UC_ERR_OK || (pc & ~1u) != cl_cReturnPad) {
        cl_vError = QStringLiteral("call of 0x%1 stopped at 0x%2: %3")
                        .arg(address, 8, 16, QChar('0'))
                        .arg(pc, 8, 16, QChar('0'))
                        .arg(QString::fromLatin1(uc_strerror(error)));
        return false;
    }
    if (result != nullptr)
        uc_reg_read(cl_vEngine, UC_ARM_REG_R0, result);
    return true;
}

quint32 _cl_moduleEmulator::cl_fReadWord(quint32 address) const
{
    quint32 value = 0;
    if (cl_vEngine != nullptr)
        uc_mem_read(cl_vEngine, address, &value, 4);
    return value;
}

QByteArray _cl_moduleEmulator::cl_fRead(quint32 address, int length) const
{
    QByteArray bytes(length, '\0');
    if (cl_vEngine == nullptr || uc_mem_read(cl_vEngine, address, bytes.data(), size_t(length)) != UC_ERR_OK)
        return {};
    return bytes;
}

bool _cl_moduleEmulator::cl_fWriteWord(quint32 address, quint32 value)
{
    return cl_vEngine != nullptr && uc_mem_write(cl_vEngine, address, &value, 4) == UC_ERR_OK;
}

bool _cl_moduleEmulator::cl_fWrite(quint32 address, const QByteArray &bytes)
{
    return cl_vEngine != nullptr &&
           uc_mem_write(cl_vEngine, address, bytes.constData(), size_t(bytes.size())) == UC_ERR_OK;
}

void _cl_moduleEmulator::cl_fSetOpenResult(int table, qint32 id, qint32 handle)
{
    // The table sits in the high half of the key. The unsigned cast keeps a negative id from
    // spreading into it: table 0 with id -1 gives 0xFFFFFFFF.
    cl_vOpenResults.insert((qint64(table) << 32) | quint32(id), handle);
}

void _cl_moduleEmulator::onFirmwareCode(uc_struct *engine, quint64 address, quint32, void *self)
{
    Q_UNUSED(engine)
    static_cast<_cl_moduleEmulator *>(self)->cl_fFirmwareCall(address);
}

void _cl_moduleEmulator::cl_fFirmwareCall(quint64 address)
{
    const quint32 offset = quint32(address - cl_cFirmwareCode);
    _cl_firmwareCall call;
    // Offset 0x4C, for example, is table 1, slot 3.
    call.cl_vTable = offset >= 0x40 ? 1 : 0;
    call.cl_vSlot = int((offset % 0x40) / 4);
    quint32 r0 = 0, r1 = 0, r2 = 0;
    uc_reg_read(cl_vEngine, UC_ARM_REG_R0, &r0);
    uc_reg_read(cl_vEngine, UC_ARM_REG_R1, &r1);
    uc_reg_read(cl_vEngine, UC_ARM_REG_R2, &r2);
    call.cl_vArg0 = qint32(r0);
    call.cl_vArg1 = qint32(r1);

    switch (call.cl_vSlot) {
    case 0: {
        const qint64 key = (qint64(call.cl_vTable) << 32) | r0;
        // Without a set result the handle derives from the id: id 5 gives 105 from table 0 and 205
        // from table 1.
        call.cl_vResult = cl_vOpenResults.value(key, (call.cl_vTable == 0 ? 100 : 200) + qint32(r0));
        break;
    }
    case 4:
        // Here r2 points to a block in emulated memory, copied now because the caller may reuse it
        // later.
        for (int i = 0; i < cl_cParamWords; ++i)
            call.cl_vParams.append(cl_fReadWord(r2 + quint32(i) * 4));
        break;
    default:
        break;
    }
    // The handler sees the result worked out so far, and its return value replaces it, set open
    // results included.
    if (cl_vHandler)
        call.cl_vResult = cl_vHandler(call);
    quint32 result = quint32(call.cl_vResult);
    // Written before the stub's bx lr runs, so the caller finds it as the return value.
    uc_reg_write(cl_vEngine, UC_ARM_REG_R0, &result);
    cl_vCalls.append(call);
}

} // namespace lumera::test
