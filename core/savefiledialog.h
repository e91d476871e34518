#pragma once

#include "core/filedialog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace lumera {

// The save dialog of every command that writes the file it names. The name
// typed gets the filter's extension before the dialog looks for a file of
// that name, so the question whether to replace a file is asked of the file
// that will be written: Qt adds its default suffix only to a name without a
// dot, and a dotted name that lacks the extension ("Hat.2") gets it here,
// before Qt's own check and question. Its boxes show names as they stand
// (_cl_fileDialog).
class _cl_saveFileDialog : public _cl_fileDialog
{
    Q_OBJECT

public:
    // `filter` is the dialog's one name filter, for example
    // "KYB PLC binary files (*.lin)"; its first extension is the default suffix.
    // `companions`: the endings of files the command writes beside the one
    // named ("x.zdq" and ".xlsx" give "x.zdq.xlsx"); the question before
    // replacing then names each of them that exists, in Qt's own words.
    _cl_saveFileDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                       const QStringList &companions = QStringList());

    // Shows the dialog and returns the file chosen, empty when cancelled.
    static QString cl_fAsk(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter, const QStringList &companions = QStringList());
    // What the question before replacing a file adds for the file chosen
    // (empty: Qt's question alone). The question is then asked once, with
    // it: in the dialog's place of Qt's own, or after a system dialog that
    // asked nothing.
    using ReplaceNote = std::function<QString(const QString &file)>;
    // Why a file may not be chosen at all (empty: it may): the dialog says
    // so before any question about replacing it, and stays open for another
    // name. A file named by a chooser that asks nothing (a system dialog) is
    // given back unasked: the caller refuses it with the same reason.
    using Refusal = std::function<QString(const QString &file)>;
    // Told each reason the dialog gave for a name it refused (the window's
    // log keeps it; the box is gone once answered).
    using Refused = std::function<void(const QString &reason)>;
    static QString cl_fAsk(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter, const ReplaceNote &note, const Refusal &refusal = Refusal(),
                           const Refused &refused = Refused());

    // Why the file (and the companions written beside it) cannot be named
    // so in its folder, naming the longest name it may have there; empty
    // when it can. Every save dialog refuses such a name before it closes.
    static QString cl_fLengthRefusal(const QString &file, const QStringList &companions = QStringList());
    // Why a name typed into the name field is not taken (empty: it is).
    static QString cl_fTypedNameRefusal(const QString &typed);

    // The file another chooser named (one a test gives, or a system dialog
    // that names files without the extension), with the filter's extension.
    // Where the extension is added here and such a file (or a companion of
    // it) exists, the dialog's question is asked; empty when it is answered
    // no or nothing was chosen.
    static QString cl_fConfirmed(QWidget *parent, const QString &chosen, const QString &filter,
                                 const QStringList &companions = QStringList());

    // The whole paths of the file and of its companions that exist.
    static QStringList cl_fExisting(const QString &file, const QStringList &companions);
    // Qt's question before replacing the files named; true for "Yes". It is
    // also the question for a name typed elsewhere (a form's path field);
    // `note`, when not empty, follows it on a line of its own.
    static bool cl_fAskReplace(QWidget *parent, const QStringList &names, const QString &note = QString());

signals:
    // A name was refused, for this reason; the dialog stays open.
    void cl_sRefused(const QString &reason);

public slots:
    void accept() override;

private:
    QStringList cl_vCompanions;
    ReplaceNote cl_vNote;
    Refusal cl_vRefusal;
    // The file the dialog's own question was answered "Evet" for.
    QString cl_vAskedFor;
};

} // namespace lumera
