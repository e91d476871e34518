#pragma once

#include <QFileDialog>
#include <QString>

namespace lumera {

// The save dialog of every command that writes the file it names. The name
// typed gets the filter's extension before the dialog looks for a file of
// that name, so the question whether to replace a file is asked of the file
// that will be written: Qt adds its default suffix only to a name without a
// dot, and a dotted name that lacks the extension ("Hat.2") gets it here,
// before Qt's own check and question.
class _cl_saveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // `filter` is the dialog's one name filter, for example
    // "KYB PLC binary files (*.lin)"; its first extension is the default suffix.
    _cl_saveFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

    // Shows the dialog and returns the file chosen, empty when cancelled.
    static QString cl_fAsk(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter);

    // As cl_fAsk, but without any question about an existing file: for a
    // command that writes more than the file named (a companion beside it)
    // and asks about all of them in one question of its own.
    static QString cl_fAskNameOnly(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter);

    // The file another chooser named (one a test gives, or a system dialog
    // that names files without the extension), with the filter's extension.
    // Where the extension is added here and such a file exists, the dialog's
    // own question is asked; empty when it is answered no or nothing was
    // chosen.
    static QString cl_fConfirmed(QWidget *parent, const QString &chosen, const QString &filter);

public slots:
    void accept() override;
};

} // namespace lumera
