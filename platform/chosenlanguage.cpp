/*
 * Finds the translation catalogue the settings select and installs it as an application
 * translator. The settings XML yields a bare file name, which is looked up in the program folder's
 * languages directory, read whole into memory and handed to one translator shared by all calls.
 * Installing starts by removing that translator, so a failure at any later step leaves none from
 * here installed.
 */
#include "platform/chosenlanguage.h"

#include "platform/datafolder.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

namespace lumera {

namespace {

// The general settings are a few kilobytes, a catalogue well under a megabyte.
constexpr qint64 kSettingsBound = 1024 * 1024;
constexpr qint64 kCatalogueBound = 16 * 1024 * 1024;

// A regular file's bytes within a bound; empty for anything else.
QByteArray readBounded(const QString &path, qint64 bound)
{
    const RegularFile::Opened opened = RegularFile::cl_fOpen(path);
    if (opened.cl_vFound != RegularFile::Found::Regular)
        return QByteArray();
    QFile file;
    if (opened.cl_vSize > bound ||
        !file.open(opened.cl_vHandle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // The handle is still ours: either the size test skipped open(), or open() failed and did
        // not take it over.
        RegularFile::cl_fClose(opened.cl_vHandle);
        return QByteArray();
    }
    // One byte past the bound reveals a file that grew after its size was taken.
    const QByteArray bytes = file.read(bound + 1);
    return bytes.size() > bound ? QByteArray() : bytes;
}

} // namespace

QString ChosenLanguage::cl_fCatalogueName(const QString &settingsFile)
{
    QXmlStreamReader xml(readBounded(settingsFile, kSettingsBound));
    QString selected;
    QString catalogue;
    // A parse error also ends the loop, keeping what was found so far. Language entries count only
    // after the selection is known, and the last match wins.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("Languages") && selected.isNull())
            selected = attributes.value(QLatin1String("selected")).toString();
        else if (xml.name() == QLatin1String("Language") && !selected.isEmpty() &&
                 attributes.value(QLatin1String("Name")) == selected)
            catalogue = attributes.value(QLatin1String("SourceFilepath")).toString();
    }
    // A name with a path in it would reach out of the languages folder.
    if (catalogue.contains(QLatin1Char('/')) || catalogue.contains(QLatin1Char('\\')) ||
        catalogue == QLatin1String(".") || catalogue == QLatin1String(".."))
        return QString();
    return catalogue;
}

namespace {

// The translator points into the bytes: both stay for the run.
QTranslator &catalogue()
{
    static QTranslator translator;
    return translator;
}

QByteArray &catalogueBytes()
{
    static QByteArray bytes;
    return bytes;
}

} // namespace

bool ChosenLanguage::cl_fInstall(const QString &programFolder)
{
    return cl_fInstall(DataFolder::cl_fPath() + QStringLiteral("PLCData/kybgnrl1.dat"), programFolder);
}

bool ChosenLanguage::cl_fInstall(const QString &settingsFile, const QString &programFolder)
{
    cl_fRemove();
    const QString name = cl_fCatalogueName(settingsFile);
    if (name.isEmpty())
        return false;
    const QByteArray bytes = readBounded(
        QDir(programFolder).filePath(QStringLiteral("PLCData/languages/") + name), kCatalogueBound);
    if (bytes.isEmpty() ||
        !catalogue().load(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()))
        return false;
    // The copy shares its buffer with the local array, so the address given to load() stays valid
    // after return. The previous bytes are released only now, when the translator no longer points
    // into them.
    catalogueBytes() = bytes;
    return QCoreApplication::installTranslator(&catalogue());
}

void ChosenLanguage::cl_fRemove()
{
    QCoreApplication::removeTranslator(&catalogue());
}

} // namespace lumera
