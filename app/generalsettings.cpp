#include "app/generalsettings.h"

#include "core/globalenv.h"
#include "core/languagerecord.h"
#include "platform/safesavefile.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace lumera {

namespace {

QString attribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString();
}

_cl_languageRecord languageOf(const QXmlStreamAttributes &a)
{
    _cl_languageRecord language;
    language.cl_vName = attribute(a, "Name");
    language.cl_vLangCode = attribute(a, "LangCode");
    language.cl_vWarningMessage = attribute(a, "WarningMessage");
    language.cl_vSourceFilepath = attribute(a, "SourceFilepath");
    language.cl_vHelpFile = attribute(a, "helpfile");
    language.cl_vLangIndex = attribute(a, "Langindex").toInt();
    return language;
}

// The attribute each of the three owned elements gets, by element name.
struct Change
{
    QString attribute;
    QString value;
    bool done = false;
};

// Copies the document token by token, setting the attributes of the first
// occurrence of each changed element. False when the input is not well-formed.
bool copyWithChanges(const QByteArray &input, QHash<QString, Change> changes, QByteArray *output)
{
    QXmlStreamReader reader(input);
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(output);
    writer.setCodec("UTF-8");
    writer.setAutoFormatting(false);
    bool rootSeen = false;
    // The reader drops the line breaks between the items before the root
    // element; each such item gets its own line again.
    auto prologLine = [&] {
        if (!rootSeen)
            writer.writeCharacters(QStringLiteral("\n"));
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty()) {
                if (reader.isStandaloneDocument())
                    writer.writeStartDocument(reader.documentVersion().toString(), true);
                else
                    writer.writeStartDocument(reader.documentVersion().toString());
                prologLine();
            }
            break;
        case QXmlStreamReader::StartElement: {
            rootSeen = true;
            const QString name = reader.qualifiedName().toString();
            writer.writeStartElement(name);
            QXmlStreamAttributes attributes = reader.attributes();
            auto change = changes.find(name);
            bool set = false;
            for (const QXmlStreamAttribute &a : qAsConst(attributes)) {
                if (change != changes.end() && !change->done && a.qualifiedName() == change->attribute) {
                    writer.writeAttribute(a.qualifiedName().toString(), change->value);
                    set = true;
                } else {
                    writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
                }
            }
            if (change != changes.end() && !change->done) {
                if (!set)
                    writer.writeAttribute(change->attribute, change->value);
                change->done = true;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            prologLine();
            break;
        case QXmlStreamReader::DTD:
            writer.writeDTD(reader.text().toString());
            prologLine();
            break;
        case QXmlStreamReader::EntityReference:
            writer.writeEntityReference(reader.name().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                              reader.processingInstructionData().toString());
            prologLine();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:
            break;
        }
    }
    return !reader.hasError() && rootSeen;
}

} // namespace

QString _cl_generalSettings::cl_fPath()
{
    return cl_oGlobalEnv->cl_fGeneralSettingsPath();
}

bool _cl_generalSettings::cl_fRead(const QString &path, QString *workPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader xml(&file);
    _cl_languageRecord language;
    QString themeName;
    QString themeFolder;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringRef name = xml.name();
            if (name == QLatin1String("Languages")) {
                cl_oGlobalEnv->cl_vLanguageName = attribute(a, "selected");
            } else if (name == QLatin1String("Language")) {
                language = languageOf(a);
            } else if (name == QLatin1String("Themes")) {
                cl_oGlobalEnv->cl_vThemeName = attribute(a, "selected");
            } else if (name == QLatin1String("Theme")) {
                themeName = attribute(a, "Name");
                themeFolder = attribute(a, "SourceFolderpath");
            } else if (name == QLatin1String("WQDServer")) {
                cl_oGlobalEnv->cl_vRemoteServer = attribute(a, "server");
                cl_oGlobalEnv->cl_vRemotePort = attribute(a, "port");
            } else if (name == QLatin1String("MailRelay")) {
                cl_oGlobalEnv->cl_vMailRelayAddress = attribute(a, "address").trimmed();
                // An empty key would encipher nothing; the relay's own key stays then.
                const QString key = attribute(a, "key");
                cl_oGlobalEnv->cl_vMailRelayKey =
                    key.isEmpty() ? QString::fromLatin1(_cl_globalEnv::cl_cDefaultMailRelayKey) : key;
            } else if (name == QLatin1String("DefaultSettings")) {
                *workPath = attribute(a, "workpath");
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("Language"))
                cl_oGlobalEnv->cl_vLanguages.insert(language.cl_vName, language);
            else if (xml.name() == QLatin1String("Theme"))
                cl_oGlobalEnv->cl_vThemes.insert(themeName, themeFolder);
        }
    }
    // A damaged file leaves in effect what was read before the damage.
    return true;
}

int _cl_generalSettings::cl_fAddMissingLanguages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QXmlStreamReader xml(&file);
    int added = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Language"))
            continue;
        const _cl_languageRecord language = languageOf(xml.attributes());
        if (language.cl_vName.isEmpty() || cl_oGlobalEnv->cl_vLanguages.contains(language.cl_vName))
            continue;
        cl_oGlobalEnv->cl_vLanguages.insert(language.cl_vName, language);
        ++added;
    }
    return added;
}

bool _cl_generalSettings::cl_fWrite(const QString &path, const QString &workPath, const QString &language,
                                    const QString &theme, QString *error)
{
    QFile in(path);
    if (!in.exists() || !in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray input = in.readAll();
    in.close();
    QHash<QString, Change> changes;
    changes.insert(QStringLiteral("DefaultSettings"), Change{QStringLiteral("workpath"), workPath});
    changes.insert(QStringLiteral("Languages"), Change{QStringLiteral("selected"), language});
    changes.insert(QStringLiteral("Themes"), Change{QStringLiteral("selected"), theme});
    QByteArray output;
    if (!copyWithChanges(input, changes, &output))
        return false;
    return SafeSaveFile::cl_fWriteWhole(path, output, error);
}

} // namespace lumera
