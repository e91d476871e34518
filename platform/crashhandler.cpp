/*
 * Turns a fatal signal into a text dump on disk, then runs an optional recovery hook and lets the
 * signal end the process. Installation does the work that needs Qt, memory mapping or library
 * loading and leaves the results in file-level variables: the path with a gap for the time, the
 * program name, the UTC offset and the signal stack. The signal handler reads these, fills in the
 * time, writes the file through small formatting helpers and raises the signal again. The dump
 * name is also spelled out through Qt further down, so both spellings have to change together.
 */
#include "platform/crashhandler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lumera {

namespace {

constexpr int cl_cSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr char cl_cTimeMark[] = "YYYYMMDD_hhmmss";
// Includes the terminator, so the longest path that fits has 4095 bytes.
constexpr size_t cl_cPathCapacity = 4096;
constexpr size_t cl_cAltStackSize = 1 << 20; // room for the recovery hook's Qt code

// Everything the handler reads is prepared here before any crash.
char cl_vPath[cl_cPathCapacity] = {0};
// The dump's name with a number after the time, where another program's
// dump of the same second has the first one.
char cl_vNumberedPath[cl_cPathCapacity + 8] = {0};
size_t cl_vTimeOffset = 0; // where the time digits go in cl_vPath
bool cl_vPathReady = false;
char cl_vProgram[256] = "program";
// Taken once, because converting to local time through the C library or Qt is not
// async-signal-safe. A clock change after installation, such as summer time, is not followed.
long cl_vUtcOffset = 0; // seconds east of UTC at installation
CrashHandler::Recovery cl_vRecovery = nullptr;
void *cl_vRecoveryContext = nullptr;
bool cl_vInstalled = false;
void *cl_vAltStack = nullptr;
volatile sig_atomic_t cl_vEntered = 0;

// Returns literals, since strsignal() is not async-signal-safe. A signal added to cl_cSignals
// needs a case here, or its dump says "unknown signal".
const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic fault)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (abort)";
    default:
        return "unknown signal";
    }
}

// ---- async-signal-safe formatting ---------------------------------------------

void putText(int fd, const char *text)
{
    size_t left = strlen(text);
    while (left > 0) {
        // write() may take only part of the text, so the loop goes on from where it stopped; an
        // error gives up the rest.
        const ssize_t n = write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void putNumber(int fd, long value)
{
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    const bool negative = value < 0;
    // Negated as unsigned, because the smallest long has no positive counterpart and negating it
    // as signed would overflow.
    unsigned long v = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[--i] = char('0' + v % 10);
        v /= 10;
    } while (v != 0 && i > 1);
    if (negative)
        digits[--i] = '-';
    putText(fd, digits + i);
}

void putHex(int fd, uintptr_t value)
{
    // "0x", two digits a byte and the terminator: 19 characters where a pointer has 8 bytes. The
    // loop stops at index 2 to leave room for the prefix.
    char digits[2 + 2 * sizeof(uintptr_t) + 1];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0 && i > 2);
    digits[--i] = 'x';
    digits[--i] = '0';
    putText(fd, digits + i);
}

// Fills from the right with leading zeros and writes no terminator: 7 in width 2 gives "07".
// Digits beyond the width are dropped.
void putDigits(char *at, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
}

struct CivilTime
{
    int year, month, day, hour, minute, second;
};

// Local civil time from seconds since the epoch, by arithmetic only.
CivilTime civilTime(long long seconds)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division truncates toward zero, so times before the epoch are moved to the day before: -1
    // becomes day -1 with 86399 seconds, 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts days from 1 March of year 0, so that a leap day comes last in its year. Day 0 of the
    // epoch gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1 January
    // 1970.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February still belong to the year that began the March before, hence the 1
    // added.
    const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, int(rest / 3600), int(rest % 3600 / 60), int(rest % 60)};
}

// "YYYYMMDD_hhmmss" at `at` (15 characters, no terminator).
void putStamp(char *at, const CivilTime &t)
{
    putDigits(at, t.year, 4);
    putDigits(at + 4, t.month, 2);
    putDigits(at + 6, t.day, 2);
    at[8] = '_';
    putDigits(at + 9, t.hour, 2);
    putDigits(at + 11, t.minute, 2);
    putDigits(at + 13, t.second, 2);
}

void restoreDefault(int sig)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

[[noreturn]] void dieWith(int sig)
{
    restoreDefault(sig);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    // The signal is blocked while its own handler runs, so this raise stays pending until the
    // unblocking below delivers it with the default action.
    raise(sig);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    // A signal that is ignored by default cannot get here; end all the same.
    _exit(128 + sig);
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    // Reached when a different fatal signal arrives, as the empty sa_mask blocks only the one
    // being handled.
    if (cl_vEntered)
        dieWith(sig); // a second fatal signal while handling the first
    cl_vEntered = 1;

    int fd = -1;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // One clock reading serves both the file name and the "time" line, so the two agree.
    const CivilTime t = civilTime(static_cast<long long>(now.tv_sec) + cl_vUtcOffset);
    if (cl_vPathReady) {
        putStamp(cl_vPath + cl_vTimeOffset, t);
        // Never over another dump: a second program of the user's that
        // crashes in the same second (a shared library, a shared disk)
        // keeps its own, and this one takes the next number.
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        fd = open(cl_vPath, flags, 0600);
        const size_t stem = cl_vTimeOffset + strlen(cl_cTimeMark);
        // Only a name already taken is retried, with "-2" to "-9"; another error, such as a
        // missing folder, leaves fd negative and no dump. The limit keeps the number to one digit.
        for (int n = 2; fd < 0 && errno == EEXIST && n <= 9; ++n) {
            memcpy(cl_vNumberedPath, cl_vPath, stem);
            cl_vNumberedPath[stem] = '-';
            cl_vNumberedPath[stem + 1] = char('0' + n);
            // Five bytes, so the terminator is copied too.
            memcpy(cl_vNumberedPath + stem + 2, ".dmp", 5);
            fd = open(cl_vNumberedPath, flags, 0600);
        }
    }
    if (fd >= 0) {
        putText(fd, "Crash dump of ");
        putText(fd, cl_vProgram);
        putText(fd, "\nsignal ");
        putNumber(fd, sig);
        putText(fd, " ");
        putText(fd, signalName(sig));
        putText(fd, "\ncode ");
        putNumber(fd, info ? info->si_code : 0);
        putText(fd, "\naddress ");
        putHex(fd, info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0);
        putText(fd, "\npid ");
        putNumber(fd, long(getpid()));
        putText(fd, "\ntime ");
        char stamp[] = "0000-00-00 00:00:00";
        putDigits(stamp, t.year, 4);
        putDigits(stamp + 5, t.month, 2);
        putDigits(stamp + 8, t.day, 2);
        putDigits(stamp + 11, t.hour, 2);
        putDigits(stamp + 14, t.minute, 2);
        putDigits(stamp + 17, t.second, 2);
        putText(fd, stamp);
        putText(fd, "\nbacktrace:\n");
        void *frames[128];
        // At most 128 frames are kept, innermost first; a runaway recursion loses its outermost
        // callers.
        const int count = backtrace(frames, 128);
        backtrace_symbols_fd(frames, count, fd);
    }
    if (cl_vRecovery) {
        if (fd >= 0)
            putText(fd, "recovery: started\n");
        cl_vRecovery(cl_vRecoveryContext);
        if (fd >= 0)
            putText(fd, "recovery: finished\n");
    }
    if (fd >= 0)
        close(fd);
    dieWith(sig);
}

} // namespace

bool CrashHandler::cl_fInstall(const QString &dumpFolder)
{
    // Load the unwinder now: its first use may load a library, which a signal
    // handler must not do.
    void *probe[2];
    backtrace(probe, 2);

    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    if (!program.isEmpty()) {
        // Cut, where it must be, before a character that does not fit whole.
        QByteArray name = program.toUtf8();
        int size = qMin(int(name.size()), int(sizeof cl_vProgram) - 1);
        // With a two-byte letter at bytes 254 and 255, size starts at 255, finds a continuation
        // byte there and steps back to 254, dropping the whole letter.
        while (size < name.size() && size > 0 && (uchar(name.at(size)) & 0xC0) == 0x80)
            --size;
        name.truncate(size);
        memcpy(cl_vProgram, name.constData(), size_t(name.size()));
        cl_vProgram[name.size()] = '\0';
    }
    cl_vUtcOffset = QDateTime::currentDateTime().offsetFromUtc();

    QString folder = QDir::cleanPath(dumpFolder);
    // cleanPath() strips a trailing separator except from the root, which must not get a second
    // one.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QByteArray head = QFile::encodeName(folder + QStringLiteral("crashdump_"));
    const QByteArray tail = QByteArrayLiteral(".dmp");
    const size_t length = size_t(head.size()) + strlen(cl_cTimeMark) + size_t(tail.size());
    // Cleared while the buffer is rewritten, since a handler from an earlier call may already be
    // active and reads this flag before the path.
    cl_vPathReady = false;
    // A zero byte would end the path early for open() and name a different file, so it counts as
    // not fitting.
    bool fits = length < cl_cPathCapacity && !head.contains('\0');
    if (fits) {
        memcpy(cl_vPath, head.constData(), size_t(head.size()));
        cl_vTimeOffset = size_t(head.size());
        memcpy(cl_vPath + cl_vTimeOffset, cl_cTimeMark, strlen(cl_cTimeMark));
        memcpy(cl_vPath + cl_vTimeOffset + strlen(cl_cTimeMark), tail.constData(), size_t(tail.size()));
        cl_vPath[length] = '\0';
        cl_vPathReady = true;
    }

    // A stack overflow leaves no room to run a handler on the normal stack. The mapping is made
    // once and reused by later calls; sigaltstack() registers it for the calling thread only.
    if (!cl_vAltStack) {
        void *stack =
            mmap(nullptr, cl_cAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (stack != MAP_FAILED) {
            stack_t alt;
            memset(&alt, 0, sizeof alt);
            alt.ss_sp = stack;
            alt.ss_size = cl_cAltStackSize;
            if (sigaltstack(&alt, nullptr) == 0)
                cl_vAltStack = stack;
            else
                munmap(stack, cl_cAltStackSize);
        }
    }

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = &onFatalSignal;
    // SA_RESETHAND puts the signal's default action back on entry. SA_ONSTACK is left out when no
    // separate stack could be set up.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | (cl_vAltStack ? SA_ONSTACK : 0);
    sigemptyset(&action.sa_mask);
    for (int sig : cl_cSignals)
        sigaction(sig, &action, nullptr);
    cl_vEntered = 0;
    cl_vInstalled = true;
    return fits;
}

void CrashHandler::cl_fSetRecovery(Recovery recovery, void *context)
{
    // Stored before the hook, so that a first hook is not set ahead of its context.
    cl_vRecoveryContext = context;
    cl_vRecovery = recovery;
}

// Leaves the signal stack, the prepared path and the hook in place for a later installation.
// Handlers that stood before this one are not brought back.
void CrashHandler::cl_fUninstall()
{
    if (!cl_vInstalled)
        return;
    for (int sig : cl_cSignals)
        restoreDefault(sig);
    cl_vInstalled = false;
}

QString CrashHandler::cl_fDumpName(const QDateTime &localTime)
{
    return QStringLiteral("crashdump_") + localTime.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           QStringLiteral(".dmp");
}

QString CrashHandler::cl_fStampOf(qint64 localSeconds)
{
    // The zeroed buffer has one byte more than the 15 characters of the stamp, which supplies the
    // terminator putStamp() leaves out; 0 gives "19700101_000000".
    char stamp[sizeof cl_cTimeMark] = {0};
    putStamp(stamp, civilTime(localSeconds));
    return QString::fromLatin1(stamp);
}

QString CrashHandler::cl_fPreparedPath()
{
    return cl_vPathReady ? QFile::decodeName(cl_vPath) : QString();
}

} // namespace lumera
