/*
 * Turns system error numbers and system error texts into translated words, and texts back into
 * numbers. One table ties each known errno to the C library's English wording and to a
 * translatable message. Numbers are looked up in it directly, while texts go through find(), which
 * compares them with both the English wording and the current C library wording. What the table
 * lacks comes back in the system's own words, or as 0 where a number is asked for.
 */
#include "platform/systemreason.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace lumera {

namespace {

// The reasons a user meets on files, disks and folders, with the words of
// the C library in its own language (which Qt's file errors use too).
struct Reason
{
    int number;
    // Matched against incoming text character for character, so it has to stay the exact English
    // wording.
    const char *system;
    // Source text for the translator: QT_TRANSLATE_NOOP only marks it, and the lookup happens at
    // each call, so a language change takes effect.
    const char *text;
};

const Reason kReasons[] = {
    {ENOSPC, "No space left on device", QT_TRANSLATE_NOOP("lumera::SystemReason", "Diskte boş yer kalmadı")},
    {EDQUOT, "Disk quota exceeded", QT_TRANSLATE_NOOP("lumera::SystemReason", "Disk kotası doldu")},
    {EROFS, "Read-only file system", QT_TRANSLATE_NOOP("lumera::SystemReason", "Disk salt okunur")},
    {EACCES, "Permission denied", QT_TRANSLATE_NOOP("lumera::SystemReason", "Erişim izni yok")},
    {EPERM, "Operation not permitted", QT_TRANSLATE_NOOP("lumera::SystemReason", "İşleme izin verilmedi")},
    {ENOENT, "No such file or directory",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Böyle bir dosya ya da klasör yok")},
    {EFBIG, "File too large", QT_TRANSLATE_NOOP("lumera::SystemReason", "Dosya çok büyük")},
    {EIO, "Input/output error", QT_TRANSLATE_NOOP("lumera::SystemReason", "Giriş/çıkış hatası")},
    {EISDIR, "Is a directory", QT_TRANSLATE_NOOP("lumera::SystemReason", "Bu bir klasör")},
    {ENOTDIR, "Not a directory", QT_TRANSLATE_NOOP("lumera::SystemReason", "Yolun bir parçası klasör değil")},
    {EEXIST, "File exists", QT_TRANSLATE_NOOP("lumera::SystemReason", "Dosya zaten var")},
    {ENOTEMPTY, "Directory not empty", QT_TRANSLATE_NOOP("lumera::SystemReason", "Klasör boş değil")},
    {ENAMETOOLONG, "File name too long", QT_TRANSLATE_NOOP("lumera::SystemReason", "Dosya adı çok uzun")},
    {EMFILE, "Too many open files", QT_TRANSLATE_NOOP("lumera::SystemReason", "Çok fazla açık dosya")},
    {ENFILE, "Too many open files in system",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Sistemde çok fazla açık dosya")},
    {EBUSY, "Device or resource busy",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Aygıt ya da kaynak meşgul")},
    {ETXTBSY, "Text file busy",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Dosya çalışan bir programca kullanılıyor")},
    {EXDEV, "Invalid cross-device link",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Başka bir diske taşınamaz")},
    {ELOOP, "Too many levels of symbolic links",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Bağlantılar kendi içine dönüyor")},
    {ENOMEM, "Cannot allocate memory", QT_TRANSLATE_NOOP("lumera::SystemReason", "Bellek yetmiyor")},
    {ENODEV, "No such device", QT_TRANSLATE_NOOP("lumera::SystemReason", "Böyle bir aygıt yok")},
    {ENXIO, "No such device or address",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Böyle bir aygıt ya da adres yok")},
    {EOPNOTSUPP, "Operation not supported",
     QT_TRANSLATE_NOOP("lumera::SystemReason", "Bu işlem burada yapılamıyor")},
};

// strerror() words follow the process locale, hence the local 8-bit decoding.
QString systemWords(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The reason of the table the text is, or ends in after ": "; null when none.
const Reason *find(const QString &text, int *at)
{
    for (const Reason &reason : kReasons) {
        for (const QString &words : {QString::fromLatin1(reason.system), systemWords(reason.number)}) {
            if (text == words) {
                *at = 0;
                return &reason;
            }
            // Only a whole tail after ": " counts. For "/tmp/a: Permission denied" (25 characters,
            // 17 of them the reason) the position becomes 8, just past the separator.
            if (text.endsWith(QStringLiteral(": ") + words)) {
                *at = text.size() - words.size();
                return &reason;
            }
        }
    }
    return nullptr;
}

} // namespace

QString SystemReason::cl_fText(int error)
{
    for (const Reason &reason : kReasons)
        if (reason.number == error)
            return QCoreApplication::translate("lumera::SystemReason", reason.text);
    return systemWords(error);
}

QString SystemReason::cl_fOf(const QString &systemText)
{
    int at = 0;
    const Reason *reason = find(systemText, &at);
    if (!reason)
        return systemText;
    // Keeps what stands before the reason, such as a path and its ": ", and replaces the reason
    // alone.
    return systemText.left(at) + QCoreApplication::translate("lumera::SystemReason", reason->text);
}

int SystemReason::cl_fNumberOf(const QString &systemText)
{
    int at = 0;
    // Trimming can shift the position, which is discarded here; cl_fOf needs it to index the
    // untrimmed text.
    const Reason *reason = find(systemText.trimmed(), &at);
    // Errno values are positive, so 0 can stand for no match.
    return reason ? reason->number : 0;
}

// ENOENT and EBUSY, for instance, give false although the table has words for them.
bool SystemReason::cl_fIsWriteFailure(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EFBIG || error == EIO ||
           error == EACCES || error == EPERM;
}

} // namespace lumera
