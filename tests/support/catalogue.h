#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QXmlStreamReader;

namespace lumera::test {

// The text of the element the reader stands on in a .ts file (a source or a
// translation), the characters lupdate writes as <byte value="xd"/> (a
// carriage return) among it; the reader ends on the element's end.
QString catalogueText(QXmlStreamReader &xml);

// The English catalogue kept in the repository (data/translations/
// lumera_en.ts, found through LUMERA_SOURCE_DIR), as the walks through the
// windows in English read it: what a Turkish text of the program is shown as,
// whichever class shows it, and whether a text on screen is one of the
// program's Turkish texts that has English of its own.
class EnglishCatalogue
{
public:
    static const EnglishCatalogue &instance();

    // Empty when the catalogue could not be read.
    QString error() const { return cl_vError; }
    // The source text itself and every translation it has.
    QStringList shownAs(const QString &source) const;
    // Its English: its one translation, or the text itself.
    QString english(const QString &source) const;
    // Whether the text (or one of its lines) is a source text of the
    // catalogue whose English differs from it.
    bool isTurkishText(const QString &text) const;
    // Whether the catalogue has texts of this translation context.
    bool hasContext(const QString &context) const { return cl_vContexts.contains(context); }

    // A label as a document names it, on one line: the texts compared with
    // their runs of white space made one blank (a button's text may break
    // where the document's line does not).
    // The English of the source texts that read as the label.
    QStringList labelEnglish(const QString &label) const { return cl_vLabelTranslations.value(label); }
    // A source text whose English differs from it, and no text's English.
    bool isTurkishLabel(const QString &label) const;
    // Some text's English, and no source text.
    bool isEnglishOnlyLabel(const QString &label) const;

private:
    EnglishCatalogue();
    QHash<QString, QStringList> cl_vTranslations;
    QSet<QString> cl_vContexts;
    QSet<QString> cl_vEnglish;                         // every translation
    QHash<QString, QStringList> cl_vLabelTranslations; // the same, on one line
    QSet<QString> cl_vEnglishLabels;
    QString cl_vError;
};

// The program's compiled English catalogue (beside the test programs, where
// the build puts it for the program), which also writes down every text the
// program asks it for that it lacks: a text kept in a table that lupdate
// never saw, a translation asked for under another context than the one the
// catalogue has, a text the program joined from pieces before translating.
// The program's contexts are its classes (in namespace lumera, or named
// "_cl_…" by a form or a declaration) and those the catalogue holds; Qt asks
// for its own texts under its own classes' names.
class RecordingTranslator : public QTranslator
{
public:
    RecordingTranslator();
    bool isLoaded() const { return cl_vLoaded; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    // The texts asked for and not found since the last call, one a line
    // ("context: text"), and forgets them.
    QStringList takeMissing();

private:
    bool cl_vLoaded = false;
    mutable QMutex cl_vLock;
    mutable QStringList cl_vMissing;
    mutable QSet<QString> cl_vSeen;
};

// The program's English catalogue installed for as long as it lives, as the
// main window installs it when English is chosen.
class EnglishInstalled
{
public:
    EnglishInstalled();
    ~EnglishInstalled();
    bool isLoaded() const { return cl_oTranslator.isLoaded(); }

private:
    RecordingTranslator cl_oTranslator;
};

} // namespace lumera::test
