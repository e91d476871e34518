#pragma once

// The language chosen for the program, as its settings panel stores it in
// the data folder, and the catalogue beside the programs of a program
// folder, as the build lays it beside its own: what the launcher and the
// update program read to speak it. Turkish again when it goes.
#include "platform/chosenlanguage.h"
#include "platform/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera::test {

class ChosenLanguageScope
{
public:
    ChosenLanguageScope(const QString &language, const QString &programFolder)
    {
        const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/");
        QByteArray settings = bytesOf(built + QStringLiteral("kybgnrl1.dat"));
        settings.replace("<Languages selected=\"Türkçe\"",
                         "<Languages selected=\"" + language.toUtf8() + '"');
        cl_vOk = settings.contains("selected=\"" + language.toUtf8() + '"') &&
                 write(settingsFile(), settings) &&
                 write(programFolder + QStringLiteral("/PLCData/languages/lumera_en.qm"),
                       bytesOf(built + QStringLiteral("languages/lumera_en.qm")));
    }
    ~ChosenLanguageScope()
    {
        QFile::remove(settingsFile());
        ChosenLanguage::cl_fRemove();
    }
    bool ok() const { return cl_vOk; }

private:
    static QString settingsFile() { return DataFolder::cl_fPath() + QStringLiteral("PLCData/kybgnrl1.dat"); }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool cl_vOk = false;
};

} // namespace lumera::test
