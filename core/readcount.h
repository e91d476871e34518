#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// What a read of a file the user chose did with its rows or records: how
// many it read, took and refused. Every such read ends with these three
// numbers in the same words, so that the user can check them against the
// file whatever the window.
class _cl_readCount
{
    Q_DECLARE_TR_FUNCTIONS(_cl_readCount)

public:
    // What the file is made of, as the count names it.
    enum Unit { Records, Rows, Tags };

    int cl_vRead = 0;
    int cl_vTaken = 0;
    int cl_vRefused = 0;

    // "4 kayıt okundu, 3 alındı, 1 alınmadı".
    QString cl_fText(Unit unit) const;
    // The same in brackets after a message: " (4 kayıt okundu, ...)".
    QString cl_fSuffix(Unit unit) const;

    // What a read says of a chosen file it cannot open at all; `reason`
    // (why the file is none to read), when given, follows in brackets.
    static QString cl_fCannotOpen(const QString &path, const QString &reason = QString());
    // Why a list of records the program writes itself (the device list,
    // the recent projects) was not read whole: it is empty (`empty`) or has
    // no head to read, or `read` of the `announced` records could be read.
    static QString cl_fHeadless(bool empty);
    static QString cl_fCutShort(int announced, int read);
};

} // namespace lumera
