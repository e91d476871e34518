#include "core/savefiledialog.h"

#include "core/savefilename.h"
#include "core/shownastext.h"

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
    // is about to go.
    QStringList names;
    if (QFileInfo::exists(file))
        names << QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    for (const QString &ending : companions)
        if (QFileInfo::exists(file + ending))
            names << QDir::toNativeSeparators(QFileInfo(file + ending).absoluteFilePath());
    return names;
}

QString _cl_saveFileDialog::cl_fTypedNameRefusal(const QString &typed)
{
    // Qt's dialog reads what stands between double quotes as names of their
    // own: "Pompa "/x/y" yeni" would name /x/y, a file the user never read
    // in the field. Such a name is refused rather than taken as another.
    if (!typed.contains(QLatin1Char('"')))
        return QString();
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
        const QString quoted = cl_fTypedNameRefusal(nameField->text());
        if (!quoted.isEmpty()) {
            cl_fMessageBox(this, QMessageBox::Warning, windowTitle(), quoted);
            emit cl_sRefused(quoted);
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
