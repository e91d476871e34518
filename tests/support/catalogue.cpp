/*
 * Loads the English .ts catalogue into lookup tables and records the translations a running
 * program asks for in vain. The tables are filled once, on the first call of instance(), and stay
 * unchanged afterwards, so LUMERA_SOURCE_DIR has to be set before that. The translator asks the
 * same catalogue whether a context belongs to the program, and gathers the misses under a lock
 * until takeMissing() collects them.
 */
#include "tests/support/catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QXmlStreamReader>

namespace lumera::test {

QString catalogueText(QXmlStreamReader &xml)
{
    QString text;
    // The reader already stands on the element's start, which counts as the first level; the loop
    // stops when the matching end brings the depth to 0. Broken XML ends it early with the text
    // read so far, and the constructor then reports the reader's error.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            if (xml.name() == QLatin1String("byte") && !value.isEmpty()) {
                bool ok = false;
                // Both notations are read: "xd" loses its x and is parsed as hexadecimal, giving
                // 13, and "13" gives the same character. A value that does not parse adds nothing.
                const uint code =
                    value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
                if (ok)
                    text += QChar(code);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

EnglishCatalogue::EnglishCatalogue()
{
    const QString path =
        qEnvironmentVariable("LUMERA_SOURCE_DIR") + QStringLiteral("/data/translations/lumera_en.ts");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cl_vError = path + QStringLiteral(": ") + file.errorString();
        return;
    }
    QXmlStreamReader xml(&file);
    // Kept across passes of the loop, because a translation element follows the source it belongs
    // to.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            cl_vContexts.insert(xml.readElementText());
        } else if (xml.name() == QLatin1String("source")) {
            source = catalogueText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = catalogueText(xml);
            // Makes an entry even when the translation is empty, so an untranslated text still
            // counts as a known source, with an empty list.
            QStringList &known = cl_vTranslations[source];
            if (!translation.isEmpty() && !known.contains(translation))
                known.append(translation);
            cl_vEnglish.insert(translation);
            // Sources that differ in white space alone share one entry here: "A\n  B" and "A B"
            // both become "A B".
            QStringList &label = cl_vLabelTranslations[source.simplified()];
            if (!translation.isEmpty() && !label.contains(translation.simplified()))
                label.append(translation.simplified());
            cl_vEnglishLabels.insert(translation.simplified());
        }
    }
    if (xml.hasError())
        cl_vError = QStringLiteral("%1: %2").arg(path, xml.errorString());
}

const EnglishCatalogue &EnglishCatalogue::instance()
{
    // Initialising a local static is thread-safe, which matters because translate() may reach this
    // from several threads.
    static const EnglishCatalogue catalogue;
    return catalogue;
}

QStringList EnglishCatalogue::shownAs(const QString &source) const
{
    return QStringList{source} + cl_vTranslations.value(source);
}

QString EnglishCatalogue::english(const QString &source) const
{
    const QStringList translations = cl_vTranslations.value(source);
    // When contexts translate the same source differently, the translation that comes first in the
    // file wins.
    return translations.isEmpty() ? source : translations.first();
}

bool EnglishCatalogue::isTurkishText(const QString &text) const
{
    // A text that is some text's English is English, whatever else it is
    // ("No", the answer, is also the Turkish heading of a number column).
    const auto turkish = [this](const QString &candidate) {
        const QStringList translations = cl_vTranslations.value(candidate);
        return !translations.isEmpty() && !translations.contains(candidate) &&
               !cl_vEnglish.contains(candidate);
    };
    // The text is tried untrimmed first, since the keys keep their own leading and trailing
    // blanks.
    if (turkish(text) || turkish(text.trimmed()))
        return true;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (lines.size() > 1 && turkish(line.trimmed()))
            return true;
    return false;
}

bool EnglishCatalogue::isTurkishLabel(const QString &label) const
{
    // The keys are simplified, so the label must be passed with its white space already reduced to
    // single blanks.
    const QStringList english = cl_vLabelTranslations.value(label);
    return !english.isEmpty() && !english.contains(label) && !cl_vEnglishLabels.contains(label);
}

bool EnglishCatalogue::isEnglishOnlyLabel(const QString &label) const
{
    return cl_vEnglishLabels.contains(label) && !cl_vLabelTranslations.contains(label);
}

RecordingTranslator::RecordingTranslator()
{
    // The path depends on the application object, which must exist by now. If loading fails, every
    // lookup comes back empty and is treated as a miss.
    cl_vLoaded =
        load(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/languages/lumera_en.qm"));
}

QString RecordingTranslator::translate(const char *context, const char *sourceText,
                                       const char *disambiguation, int n) const
{
    // An empty result is passed on as it is: it lets Qt try the next translator and finally show
    // the source text.
    const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!found.isEmpty() || !context || !sourceText)
        return found;
    const QString where = QString::fromUtf8(context);
    const QString text = QString::fromUtf8(sourceText);
    // Qt's own classes ask for their texts too; a text without a letter
    // needs no English.
    const bool ours = where.startsWith(QLatin1String("lumera")) || where.startsWith(QLatin1Char('_')) ||
                      EnglishCatalogue::instance().hasContext(where);
    bool words = false;
    for (const QChar c : text)
        words = words || c.isLetter();
    if (ours && words) {
        QMutexLocker locker(&cl_vLock);
        const QString line = where + QStringLiteral(": ") + text;
        // The set keeps a text that is asked for at every repaint from filling the list.
        if (!cl_vSeen.contains(line)) {
            cl_vSeen.insert(line);
            cl_vMissing.append(line);
        }
    }
    return found;
}

EnglishInstalled::EnglishInstalled()
{
    QCoreApplication::installTranslator(&cl_oTranslator);
}

EnglishInstalled::~EnglishInstalled()
{
    // Runs before the member translator is destroyed, so the application is not left holding a
    // pointer to it.
    QCoreApplication::removeTranslator(&cl_oTranslator);
}

QStringList RecordingTranslator::takeMissing()
{
    QMutexLocker locker(&cl_vLock);
    QStringList missing;
    // Empties the list but not cl_vSeen, so a text handed out once is not listed again by later
    // calls.
    missing.swap(cl_vMissing);
    return missing;
}

} // namespace lumera::test
