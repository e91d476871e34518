#include "core/savefiledialog.h"

#include "core/savefilename.h"
#include "core/shownastext.h"
#include "core/visiblecharacters.h"
#include "platform/filenamelength.h"
#include "platform/landingplace.h"
#include "platform/safesavefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace lumera {

namespace {

// The first extension a name filter lists: "(*.xlsx *.xls)" gives "xlsx".
QString firstExtension(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

_cl_saveFileDialog::_cl_saveFileDialog(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &filter, const QStringList &companions)
    : _cl_fileDialog(parent, caption, folder, {filter}, QFileDialog::AnyFile), cl_vCompanions(companions)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(firstExtension(filter));
    // A package or an export often wants a folder of its own.
    cl_fOfferNewFolder();
    // Qt's question names the one file; with companions it is asked here.
    if (!companions.isEmpty())
        setOption(QFileDialog::DontConfirmOverwrite);
}

QString _cl_saveFileDialog::cl_fAsk(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter, const QStringList &companions)
{
    _cl_saveFileDialog dialog(parent, caption, folder, filter, companions);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // A system dialog may name the file as typed.
    return cl_fConfirmed(parent, dialog.selectedFiles().constFirst(), filter, companions);
}

QString _cl_saveFileDialog::cl_fAsk(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter, const ReplaceNote &note, const Refusal &refusal,
                                    const Refused &refused)
{
    _cl_saveFileDialog dialog(parent, caption, folder, filter);
    dialog.cl_vNote = note;
    dialog.cl_vRefusal = refusal;
    if (refused)
        connect(&dialog, &_cl_saveFileDialog::cl_sRefused, &dialog, refused);
    // The question carries the note: it is asked here, not by Qt.
    if (note)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    const QString named = cl_fWithFilterSuffix(chosen, filter);
    // A file that may not be chosen is asked nothing about: the caller
    // refuses it.
    if (refusal && !refusal(named).isEmpty())
        return named;
    // A system dialog names the file without asking our question.
    if (!note || named == dialog.cl_vAskedFor || !QFileInfo::exists(named))
        return cl_fConfirmed(parent, chosen, filter);
    return cl_fAskReplace(parent, cl_fExisting(named, {}), note(named)) ? named : QString();
}

QStringList _cl_saveFileDialog::cl_fExisting(const QString &file, const QStringList &companions)
{
    // Whole paths: a name alone does not tell the user which folder's file
    // is about to go. A link is named with the file it leads to, which the
    // write replaces (or makes, where the link leads nowhere yet).
    QStringList names;
    for (const QString &ending : QStringList{QString()} + companions) {
        const QString path = QFileInfo(file + ending).absoluteFilePath();
        if (QFileInfo::exists(path) || LandingPlace::cl_fIsLink(path))
            names << LandingPlace::cl_fShown(path);
    }
    return names;
}

QString _cl_saveFileDialog::cl_fLengthRefusal(const QString &file, const QStringList &companions)
{
    // Each file is written through a temporary of a longer name beside it;
    // the longest of them grows with the chosen name byte for byte. A
    // project's file is judged by its command, by the stricter rule of all
    // the files a project writes beside it (_cl_projectFileName).
    const QFileInfo info(file);
    if (info.suffix().compare(QLatin1String("zpr"), Qt::CaseInsensitive) == 0)
        return QString();
    int added = 0;
    for (const QString &ending : companions)
        added = qMax(added, FileNameLength::cl_fBytes(ending));
    const int longest = SafeSaveFile::cl_fLongestName(info.absolutePath()) - added;
    const int own = FileNameLength::cl_fBytes(info.fileName());
    if (own <= longest)
        return QString();
    return tr("%1: ad bu klasör için çok uzun; dosya%2 yazılırken yanında adından uzun geçici bir ad alır. "
              "Dosyanın adı burada en çok %3 bayt olabilir, bu ad %4 bayt (Türkçe harfler ikişer bayt "
              "sayılır).")
        .arg(info.fileName(),
             companions.isEmpty() ? QString() : tr(" ve yanına yazılan %1 dosyası").arg(companions.first()))
        .arg(longest)
        .arg(own);
}

QString _cl_saveFileDialog::cl_fTypedNameRefusal(const QString &typed)
{
    // Qt's dialog reads what stands between double quotes as names of their
    // own: "Pompa "/x/y" yeni" would name /x/y, a file the user never read
    // in the field. Such a name is refused rather than taken as another.
    if (!typed.contains(QLatin1Char('"'))) {
        // A name drawn as nothing (Hangul fillers, a blank Braille pattern)
        // is a file no list shows apart from its extension.
        const QString name = typed.section(QLatin1Char('/'), -1);
        if (!name.isEmpty() && !_cl_visibleCharacters::cl_fAnyVisible(name))
            return tr("Dosyanın adında görünen bir harf ya da işaret yok; listede adsız görünürdü. Görünen "
                      "bir ad yazınız.");
        return QString();
    }
    return tr("Dosya adı çift tırnak (\") içeremez: %1\nTırnak içindeki bölüm ayrı bir dosya yolu olarak "
              "okunur ve dosya başka bir yere yazılırdı. Tırnaksız bir ad yazınız.")
        .arg(typed);
}

bool _cl_saveFileDialog::cl_fAskReplace(QWidget *parent, const QStringList &names, const QString &note)
{
    QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                           .arg(names.join(QLatin1Char(' ') + tr("ve") + QLatin1Char(' ')));
    if (!note.isEmpty())
        question += QLatin1Char('\n') + note;
    // The names are the folder's: shown as they stand, never as markup.
    return cl_fMessageBox(parent, QMessageBox::Warning, QFileDialog::tr("Save As"), question,
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString _cl_saveFileDialog::cl_fConfirmed(QWidget *parent, const QString &chosen, const QString &filter,
                                          const QStringList &companions)
{
    const QString named = cl_fWithFilterSuffix(chosen, filter);
    if (named == chosen)
        return named; // the chooser named this file and asked about it
    const QStringList existing = cl_fExisting(named, companions);
    return existing.isEmpty() || cl_fAskReplace(parent, existing) ? named : QString();
}

void _cl_saveFileDialog::accept()
{
    // Qt's own dialog only: its name field is where the name is typed.
    auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (nameField) {
        const QString refusal = cl_fTypedNameRefusal(nameField->text());
        if (!refusal.isEmpty()) {
            cl_fMessageBox(this, QMessageBox::Warning, windowTitle(), refusal);
            emit cl_sRefused(refusal);
            return;
        }
    }
    const QStringList files = selectedFiles();
    if (nameField && files.size() == 1) {
        const QString named = files.constFirst();
        const QString text = nameField->text();
        const QString suffixed = cl_fWithFilterSuffix(named, selectedNameFilter());
        // What was typed, as typed, with the extension after it: Qt then
        // asks about the file that will be written.
        if (suffixed != named && suffixed.startsWith(named) && !QFileInfo(named).isDir() && !text.isEmpty() &&
            !text.startsWith(QLatin1Char('"')) && named.endsWith(text.trimmed()))
            nameField->setText(text.trimmed() + suffixed.mid(named.size()));
    }
    // A file that may not be chosen is refused before anything is asked
    // about it; the dialog stays open for another name.
    const QStringList chosen = selectedFiles();
    if (cl_vRefusal && chosen.size() == 1) {
        const QString reason = cl_vRefusal(chosen.constFirst());
        if (!reason.isEmpty()) {
            cl_fMessageBox(this, QMessageBox::Warning, windowTitle(), reason);
            emit cl_sRefused(reason);
            return;
        }
    }
    // A name too long for what is written for it is refused here too,
    // naming the limit, before anything is asked or written.
    if (chosen.size() == 1 && !QFileInfo(chosen.constFirst()).isDir()) {
        const QString reason = cl_fLengthRefusal(chosen.constFirst(), cl_vCompanions);
        if (!reason.isEmpty()) {
            cl_fMessageBox(this, QMessageBox::Warning, windowTitle(), reason);
            emit cl_sRefused(reason);
            return;
        }
    }
    // Qt's own dialog would ask its question in a box that takes a name
    // looking like markup as markup: the same question is asked here, in
    // Qt's words, with the name as it stands. A system dialog asks its own.
    const bool inQtsPlace = nameField && !testOption(QFileDialog::DontConfirmOverwrite);
    // The file and the ones written beside it, named in one question; "No"
    // keeps the dialog open, as Qt's own question does.
    if ((cl_vNote || !cl_vCompanions.isEmpty() || inQtsPlace) && chosen.size() == 1 &&
        !QFileInfo(chosen.constFirst()).isDir()) {
        const QString file = chosen.constFirst();
        const QStringList existing = cl_fExisting(file, cl_vCompanions);
        if (!existing.isEmpty()) {
            const bool fileExists = QFileInfo::exists(file);
            if (!cl_fAskReplace(this, existing, cl_vNote && fileExists ? cl_vNote(file) : QString()))
                return;
            if (fileExists)
                cl_vAskedFor = file;
        }
    }
    if (inQtsPlace) {
        setOption(QFileDialog::DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
        return;
    }
    QFileDialog::accept();
}

} // namespace lumera
