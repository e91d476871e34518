#include "app/generalsettings.h"

#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/languagerecord.h"
#include "core/shippeddata.h"
#include "messages/relaysetting.h"
#include "platform/safesavefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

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

// What the first occurrence of an element gets: attribute values (set where
// present, added where missing) and child elements added at its end.
struct Change
{
    QVector<QXmlStreamAttribute> attributes;
    QString childName;
    QVector<QXmlStreamAttributes> children;
    bool done = false;
};

// Copies the document token by token, changing the first occurrence of each
// changed element. False when the input is not well-formed.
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
    // Spacing is held until the next item, so that an added child goes
    // before the spacing that precedes its parent's end tag, indented as the
    // parent's last child was.
    QString spacing;
    auto flushSpacing = [&] {
        if (!spacing.isEmpty())
            writer.writeCharacters(spacing);
        spacing.clear();
    };
    struct Open
    {
        Change *change = nullptr; // the changed occurrence, else null
        QString childIndent;      // the spacing before its last child element
    };
    QVector<Open> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters && !reader.isCDATA() && reader.isWhitespace()) {
            spacing += reader.text();
            continue;
        }
        if (token == QXmlStreamReader::StartElement && !open.isEmpty())
            open.last().childIndent = spacing;
        if (token != QXmlStreamReader::EndElement)
            flushSpacing();
        switch (token) {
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
            auto change = changes.find(name);
            Change *changing = change != changes.end() && !change->done ? &*change : nullptr;
            QVector<QXmlStreamAttribute> pending =
                changing ? changing->attributes : QVector<QXmlStreamAttribute>();
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                const QString attribute = a.qualifiedName().toString();
                auto set = std::find_if(pending.begin(), pending.end(), [&](const QXmlStreamAttribute &c) {
                    return c.qualifiedName() == attribute;
                });
                if (set != pending.end()) {
                    writer.writeAttribute(attribute, set->value().toString());
                    pending.erase(set);
                } else {
                    writer.writeAttribute(attribute, a.value().toString());
                }
            }
            for (const QXmlStreamAttribute &a : qAsConst(pending))
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            if (changing)
                changing->done = true;
            open.append(Open{changing, QString()});
            break;
        }
        case QXmlStreamReader::EndElement: {
            const Open closing = open.isEmpty() ? Open() : open.takeLast();
            if (closing.change) {
                for (const QXmlStreamAttributes &child : qAsConst(closing.change->children)) {
                    writer.writeCharacters(closing.childIndent);
                    writer.writeEmptyElement(closing.change->childName);
                    writer.writeAttributes(child);
                }
            }
            flushSpacing();
            writer.writeEndElement();
            break;
        }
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
            flushSpacing();
            writer.writeEndDocument();
            break;
        default:
            break;
        }
    }
    return !reader.hasError() && rootSeen;
}

// The attributes of the user's own part, by element: the program writes the
// first three back; the server and the relay are set by hand.
const QHash<QString, QStringList> &usersAttributes()
{
    static const QHash<QString, QStringList> owned{
        {QStringLiteral("DefaultSettings"), {QStringLiteral("workpath")}},
        {QStringLiteral("Languages"), {QStringLiteral("selected")}},
        {QStringLiteral("Themes"), {QStringLiteral("selected")}},
        {QStringLiteral("WQDServer"), {QStringLiteral("server"), QStringLiteral("port")}},
        {QStringLiteral("MailRelay"), {QStringLiteral("address"), QStringLiteral("key")}}};
    return owned;
}

// The entries a file lists, by name, in their order: Language and Theme.
struct Entries
{
    QStringList names[2];
    QVector<QXmlStreamAttributes> entries[2];
};

const QString kEntryNames[2] = {QStringLiteral("Language"), QStringLiteral("Theme")};
const QString kListNames[2] = {QStringLiteral("Languages"), QStringLiteral("Themes")};

// Reads a settings file's own part and entries, up to where it is damaged;
// false when it is not well-formed. `root` receives the name of its root
// element (empty for a file without one).
bool readParts(const QByteArray &input, QHash<QString, Change> *values, Entries *entries,
               QString *root = nullptr)
{
    QXmlStreamReader reader(input);
    reader.setNamespaceProcessing(false);
    QSet<QString> seen;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.qualifiedName().toString();
        if (root && root->isEmpty())
            *root = name;
        for (int kind = 0; kind < 2; ++kind) {
            if (name == kEntryNames[kind]) {
                entries->names[kind] << reader.attributes().value(QLatin1String("Name")).toString();
                entries->entries[kind] << reader.attributes();
            }
        }
        const auto owned = usersAttributes().constFind(name);
        if (owned == usersAttributes().constEnd() || seen.contains(name))
            continue;
        seen.insert(name);
        for (const QString &attribute : *owned) {
            if (reader.attributes().hasAttribute(attribute))
                (*values)[name].attributes.append(
                    QXmlStreamAttribute(attribute, reader.attributes().value(attribute).toString()));
        }
    }
    return !reader.hasError();
}

} // namespace

QString _cl_generalSettings::cl_fPath()
{
    return cl_oGlobalEnv->cl_fGeneralSettingsPath();
}

bool _cl_generalSettings::cl_fRead(const QString &path, QString *workPath, QString *reason)
{
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::GeneralSettings, QIODevice::Text)) {
        // A missing file is no fault: the program keeps its defaults.
        if (reason && file.cl_fRefusal() != BoundedFile::Refusal::Missing)
            *reason = file.cl_fReason();
        return false;
    }
    QXmlStreamReader xml(file.cl_fDevice());
    _cl_languageRecord language;
    QString themeName;
    QString themeFolder;
    bool relaySeen = false;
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
                // An empty key would encipher nothing; the relay's own key stays
                // then. A later change of the file is read where the relay is used.
                _cl_relaySetting::cl_fTake(path, attribute(a, "address"), attribute(a, "key"));
                relaySeen = true;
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
    // A file without the element sets no relay; one added later is read
    // where the relay is used.
    if (!relaySeen && !xml.hasError())
        _cl_relaySetting::cl_fTake(path, QString(), QString());
    // A damaged file leaves in effect what was read before the damage.
    return true;
}

int _cl_generalSettings::cl_fAddMissingLanguages(const QString &path)
{
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::GeneralSettings, QIODevice::Text))
        return 0;
    QXmlStreamReader xml(file.cl_fDevice());
    int added = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Language"))
            continue;
        const _cl_languageRecord language = languageOf(xml.attributes());
        if (language.cl_vName.isEmpty())
            continue;
        const auto known = cl_oGlobalEnv->cl_vLanguages.find(language.cl_vName);
        if (known != cl_oGlobalEnv->cl_vLanguages.end()) {
            // A copy from before the program shipped its guides names none.
            if (known->cl_vHelpFile.isEmpty())
                known->cl_vHelpFile = language.cl_vHelpFile;
            continue;
        }
        cl_oGlobalEnv->cl_vLanguages.insert(language.cl_vName, language);
        ++added;
    }
    return added;
}

bool _cl_generalSettings::cl_fWrite(const QString &path, const QString &workPath, const QString &language,
                                    const QString &theme, QString *error)
{
    QByteArray input;
    QString reason;
    BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::GeneralSettings, &input, &reason, &refusal)) {
        // A missing file is not made here; anything else in its place is
        // told with its reason.
        if (error && refusal != BoundedFile::Refusal::Missing)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    QHash<QString, Change> changes;
    changes[QStringLiteral("DefaultSettings")].attributes.append(
        QXmlStreamAttribute(QStringLiteral("workpath"), workPath));
    changes[QStringLiteral("Languages")].attributes.append(
        QXmlStreamAttribute(QStringLiteral("selected"), language));
    changes[QStringLiteral("Themes")].attributes.append(
        QXmlStreamAttribute(QStringLiteral("selected"), theme));
    QByteArray output;
    if (!copyWithChanges(input, changes, &output))
        return false;
    // The failure names the file, as a failed reading does.
    QString unwritten;
    if (SafeSaveFile::cl_fWriteWhole(path, output, &unwritten))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), unwritten);
    return false;
}

bool _cl_generalSettings::cl_fTakeShipped(const QString &shipped, const QString &path, QString *error,
                                          ShippedData::Outcome *outcome, const QString &dataFolder)
{
    QByteArray shippedBytes;
    if (!BoundedFile::cl_fRead(shipped, BoundedFile::Kind::GeneralSettings, &shippedBytes))
        return true; // nothing shipped to take
    const QFileDevice::Permissions shippedMode = QFile::permissions(shipped);
    const auto layShipped = [&] {
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            *error = ShippedData::tr("klasör oluşturulamadı");
            return false;
        }
        return SafeSaveFile::cl_fWriteWhole(path, shippedBytes, error, shippedMode);
    };
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return layShipped();
    QByteArray input;
    QString reason;
    BoundedFile::Refusal refusal = BoundedFile::Refusal::None;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::GeneralSettings, &input, &reason, &refusal)) {
        if (refusal == BoundedFile::Refusal::Unreadable) {
            *error = reason;
            return false;
        }
        // A link that leads nowhere, a device, a pipe, a folder or a file
        // far beyond any settings file: nothing of it can be read. It is
        // moved aside whole (a link as the link) and the shipped file laid
        // in its place.
        if (!outcome)
            return true; // nowhere to keep it: left as it is for the reader
        const QString name = QDir(dataFolder).relativeFilePath(path);
        if (!outcome->cl_fMoveAside(dataFolder, name, error))
            return false;
        if (!layShipped()) {
            outcome->cl_fMoveBack(dataFolder, name);
            return false;
        }
        ++outcome->cl_vCopied;
        outcome->cl_vRefused.insert(name, reason);
        return true;
    }
    const QFileDevice::Permissions mode = QFile::permissions(path);
    QHash<QString, Change> changes;
    Entries own;
    Entries offered;
    QHash<QString, Change> unused;
    QString root;
    QString shippedRoot;
    if (!readParts(shippedBytes, &unused, &offered, &shippedRoot))
        return true; // a shipped file that cannot be read changes nothing
    // A damaged file (empty, not XML, cut short, or another document) would
    // leave the program without its languages and themes and refuse every
    // choice made under "Ayarlar". It is treated as an earlier version's:
    // kept aside first, then the shipped file laid with whatever of the
    // user's part could be read before the damage.
    const bool whole = readParts(input, &changes, &own, &root) && root == shippedRoot;
    QString name;
    if (!whole) {
        if (!outcome)
            return true; // nowhere to keep it: left as it is for the reader
        name = QDir(dataFolder).relativeFilePath(path);
        if (!outcome->cl_fKeepAside(dataFolder, name, input, mode, error))
            return false;
    }
    // The user's own entries (names the program does not ship) go on
    // after the shipped ones.
    for (int kind = 0; kind < 2; ++kind) {
        for (int i = 0; i < own.names[kind].size(); ++i) {
            const QString &entry = own.names[kind].at(i);
            if (entry.isEmpty() || offered.names[kind].contains(entry))
                continue;
            Change &list = changes[kListNames[kind]];
            list.childName = kEntryNames[kind];
            list.children.append(own.entries[kind].at(i));
            offered.names[kind] << entry;
        }
    }
    QByteArray output;
    if (!copyWithChanges(shippedBytes, changes, &output)) {
        if (!whole)
            outcome->cl_fTakeBack(name);
        return true;
    }
    if (output == input)
        return true;
    // Written as a save is: the file keeps the mode the user gave it.
    if (!SafeSaveFile::cl_fWriteWhole(path, output, error)) {
        if (!whole)
            outcome->cl_fTakeBack(name);
        return false;
    }
    if (!whole) {
        ++outcome->cl_vCopied;
        outcome->cl_vDamaged << name;
    }
    return true;
}

} // namespace lumera
