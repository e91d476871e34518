#include "core/savefiledialog.h"

#include "core/savefilename.h"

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
                                       const QString &filter)
    : QFileDialog(parent, caption, folder, filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(firstExtension(filter));
    setFileMode(QFileDialog::AnyFile);
    setViewMode(QFileDialog::Detail);
}

QString _cl_saveFileDialog::cl_fAsk(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    _cl_saveFileDialog dialog(parent, caption, folder, filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // A system dialog may name the file as typed.
    return cl_fConfirmed(parent, dialog.selectedFiles().constFirst(), filter);
}

QString _cl_saveFileDialog::cl_fAskNameOnly(QWidget *parent, const QString &caption, const QString &folder,
                                            const QString &filter)
{
    _cl_saveFileDialog dialog(parent, caption, folder, filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return cl_fWithFilterSuffix(dialog.selectedFiles().constFirst(), filter);
}

QString _cl_saveFileDialog::cl_fConfirmed(QWidget *parent, const QString &chosen, const QString &filter)
{
    const QString named = cl_fWithFilterSuffix(chosen, filter);
    if (named == chosen || !QFileInfo::exists(named))
        return named;
    const QString question =
        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(named).fileName());
    const auto answer = QMessageBox::warning(parent, QFileDialog::tr("Save As"), question,
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes ? named : QString();
}

void _cl_saveFileDialog::accept()
{
    // Qt's own dialog only: its name field is where the name is typed.
    auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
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
    QFileDialog::accept();
}

} // namespace lumera
