// Saving a workbook: the cells go through libxlsxwriter into a temporary file
// beside the target, which then takes the target's name in one step. The
// temporary file is held locked while it is written, so the next save of the
// same workbook can tell the ones that killed saves left from one a running
// save still writes, and removes them.

#include "tables/workbook/workbook.h"

#include "platform/filemode.h"
#include "platform/heldtemporary.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <xlsxwriter.h>

namespace lumera {

namespace {

QString errorName(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// libxlsxwriter writes control characters as "_xHHHH_", the workbook format's
// escape, but leaves a text that already looks like one alone, so a reader
// would turn it into a character. Its leading underscore is escaped here.
QString escapeLookalikes(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression lookalike(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    QString escaped = text;
    return escaped.replace(lookalike, QStringLiteral("_x005F_"));
}

} // namespace

bool _cl_workbook::cl_fSaveAs(const QString &path)
{
    cl_vError.clear();
    cl_vErrorReason.clear();
    const QFileInfo target(path);
    if (path.isEmpty() || target.isDir() || !target.absoluteDir().exists()) {
        cl_fFail(path, path.isEmpty()   ? tr("dosya adı yok")
                       : target.isDir() ? SystemReason::cl_fText(EISDIR)
                       // A folder on the way that is a file, or that is not there.
                       : QFileInfo::exists(target.absolutePath()) ? SystemReason::cl_fText(ENOTDIR)
                                                                  : SystemReason::cl_fText(ENOENT));
        return false;
    }
    // Where the bytes land, as for every writer: a link is written through
    // to its file, a file that may not be written is refused.
    QString createError;
    const QString landing = SafeSaveFile::cl_fFinalName(path, SafeSaveFile::Placing::Replace, &createError);
    if (landing.isEmpty() || !(createError = SafeSaveFile::cl_fNameRefusal(landing)).isEmpty()) {
        cl_fFail(path, createError);
        return false;
    }
    // Beside that file, so that the rename below stays on one file system,
    // under the held temporaries' form; what killed saves of this workbook
    // left there goes first.
    HeldTemporary held;
    if (!held.cl_fCreateBeside(landing, FileMode::cl_fCreationMode(landing, FileMode::Kind::Ordinary),
                               &createError)) {
        cl_fFail(path, createError);
        return false;
    }
    const QByteArray temporaryName = QFile::encodeName(held.cl_fPath());

    errno = 0;
    lxw_workbook *book = workbook_new(temporaryName.constData());
    if (!book) {
        const int systemError = errno;
        cl_fFail(path, systemError != 0 ? SystemReason::cl_fText(systemError) : tr("bellek yetmedi"));
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_error failure = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;

    for (auto width = cl_vWidths.cbegin(); failure == LXW_NO_ERROR && width != cl_vWidths.cend(); ++width)
        failure = worksheet_set_column(sheet, lxw_col_t(width.key() - 1), lxw_col_t(width.key() - 1),
                                       width.value(), nullptr);

    for (auto row = cl_vRows.cbegin(); failure == LXW_NO_ERROR && row != cl_vRows.cend(); ++row) {
        const lxw_row_t r = lxw_row_t(row.key() - 1);
        for (auto cell = row->cbegin(); failure == LXW_NO_ERROR && cell != row->cend(); ++cell) {
            const lxw_col_t c = lxw_col_t(cell.key() - 1);
            const QVariant &value = cell.value();
            switch (int(value.type())) {
            case QMetaType::Double:
                failure = worksheet_write_number(sheet, r, c, value.toDouble(), nullptr);
                break;
            case QMetaType::Bool:
                failure = worksheet_write_boolean(sheet, r, c, value.toBool() ? 1 : 0, nullptr);
                break;
            default:
                failure = worksheet_write_string(
                    sheet, r, c, escapeLookalikes(value.toString()).toUtf8().constData(), nullptr);
                break;
            }
        }
    }

    // Closing writes the file and frees the workbook in every case. The
    // library names a failed write only as its own zip error; the system's
    // reason (a full disk) is what the user can act on.
    errno = 0;
    const lxw_error closed = workbook_close(book);
    const int systemError = errno;
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        const bool diskFailed = closed != LXW_NO_ERROR && SystemReason::cl_fIsWriteFailure(systemError);
        cl_fFail(path, diskFailed ? SystemReason::cl_fText(systemError) : errorName(failure));
        return false;
    }
    // The workbook is the user's document: it keeps the mode of the file it
    // replaces, and a new one has what the library gave it under the umask.
    QString modeError;
    if (!FileMode::cl_fApply(held.cl_fHandle(), landing, FileMode::Kind::Ordinary, &modeError)) {
        cl_fFail(path, modeError);
        return false;
    }
    QString placeError;
    if (!held.cl_fPutInPlace(landing, &placeError)) {
        cl_fFail(path, placeError);
        return false;
    }
    return true;
}

void _cl_workbook::cl_fFail(const QString &path, const QString &reason)
{
    cl_vErrorReason = reason;
    cl_vError = WriteFailure::cl_fText(tr("Dosya yazılamadı:"), path, reason);
}

} // namespace lumera
