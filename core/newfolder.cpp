/*
 * Asks for a folder name, tests it and creates the folder. cl_fAsk runs the dialog and hands the
 * typed text to cl_fMake, which calls cl_fRefusal before it creates anything, so the rules also
 * hold for a caller that skips the dialog. A failure travels back as an empty path with a reason,
 * which cl_fAsk shows in a box. The name is used as typed: blanks around it are not removed.
 */
#include "core/newfolder.h"

#include "core/shownastext.h"
#include "core/visiblecharacters.h"
#include "platform/filenamelength.h"
#include "platform/systemreason.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cerrno>

namespace lumera {

// Tests on the name alone come first, then those that depend on the folder; the first rule broken
// gives the message. A name made only of blanks counts as empty.
QString _cl_newFolder::cl_fRefusal(const QString &folder, const QString &name)
{
    if (name.trimmed().isEmpty())
        return tr("Klasörün adı boş olamaz.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return tr("\"%1\" bir klasörün adı olamaz: bu ad var olan bir klasörü gösterir.").arg(name);
    // A separator would make the folder somewhere else than the one shown.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return tr("Klasörün adı / ya da \\ içeremez: %1").arg(name);
    // The chooser reads a quoted part of a name as another path.
    if (name.contains(QLatin1Char('"')))
        return tr("Klasörün adı çift tırnak (\") içeremez: %1").arg(name);
    // Catches, for instance, a tab or a zero-width space in the middle of a readable name, which
    // could make two different names look alike in a list.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return tr("Klasörün adı görünmeyen bir işaret içeremez.");
    // A name drawn as nothing is a blank row in every list.
    if (!_cl_visibleCharacters::cl_fAnyVisible(name))
        return tr(
            "Klasörün adında görünen bir harf ya da işaret yok: listede boş bir satır olarak görünürdü.");
    // The limit is counted in bytes, not letters: "şşş" has three letters but takes six bytes in
    // UTF-8.
    const int longest = FileNameLength::cl_fLongest(folder);
    const int bytes = FileNameLength::cl_fBytes(name);
    if (bytes > longest)
        return tr("Klasörün adı bu klasör için çok uzun: en çok %1 bayt olabilir, bu ad %2 bayt (Türkçe "
                  "harfler ikişer bayt sayılır).")
            .arg(longest)
            .arg(bytes);
    // exists() follows a link and is false when the link's target is gone, so isSymLink() is asked
    // too: such a link still occupies the name.
    const QFileInfo target(QDir(folder).filePath(name));
    if (target.exists() || target.isSymLink())
        return tr("Bu adla bir dosya ya da klasör zaten var: %1")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    return QString();
}

QString _cl_newFolder::cl_fMake(const QString &folder, const QString &name, QString *reason)
{
    QString refusal = cl_fRefusal(folder, name);
    const QString path = QDir(folder).absoluteFilePath(name);
    // mkdir makes nothing where a name is taken, even one taken since the
    // check; the new folder gets the user's usual permissions.
    if (refusal.isEmpty() && !QDir(folder).mkdir(name)) {
        // errno is kept at once, before another call can overwrite it.
        const int error = errno;
        // Both texts go in with one arg call, so a "%2" inside the path is not taken for a place
        // to fill.
        refusal = tr("Klasör oluşturulamadı: %1 (%2)")
                      .arg(QDir::toNativeSeparators(path), SystemReason::cl_fText(error));
    }
    if (!refusal.isEmpty()) {
        if (reason)
            *reason = refusal;
        return QString();
    }
    return path;
}

QString _cl_newFolder::cl_fAsk(QWidget *parent, const QString &folder)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("newFolderDialog"));
    dialog.setWindowTitle(tr("Yeni klasör"));
    auto *layout = new QVBoxLayout(&dialog);
    // The folder's path is the user's: shown as it stands.
    QLabel *label =
        cl_fTextLabel(tr("Yeni klasörün adı (%1 içinde):").arg(QDir::toNativeSeparators(folder)), &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("folderNameEdit"));
    layout->addWidget(field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Oluştur"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("İptal"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(qMin(480, dialog.sizeHint().width() * 2), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    QString reason;
    const QString made = cl_fMake(folder, field->text(), &reason);
    // A refusal is told after the dialog has closed, and the name is not asked for again: the
    // caller gets an empty path, just as after a cancel.
    if (made.isEmpty())
        cl_fMessageBox(parent, QMessageBox::Warning, tr("Yeni klasör"), reason);
    return made;
}

} // namespace lumera
