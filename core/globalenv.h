#pragma once

#include "core/datatype.h"
#include "core/languagerecord.h"
#include "core/plcmodel.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRandomGenerator>
#include <QRect>
#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;

namespace lumera {

class _cl_operandDataDeger;

// The one process-wide environment: data-type descriptors, the PLC model
// table, folders, language and theme, the general settings, and a running
// id. Made before main() runs and never freed; reached through cl_oGlobalEnv
// from every subsystem, on the GUI thread only. It holds nothing of one
// project: several are open at once, and what a build, a table, a download
// or a server of one project reads or writes (its path, its compile outputs,
// its current sub-program, its controller's poll geometry, the settings of
// the command library it read) is that project's own.
class _cl_globalEnv
{
    Q_DECLARE_TR_FUNCTIONS(_cl_globalEnv)

public:
    _cl_globalEnv();
    ~_cl_globalEnv();
    _cl_globalEnv(const _cl_globalEnv &) = delete;
    _cl_globalEnv &operator=(const _cl_globalEnv &) = delete;

    // The user-interface languages the program knows: those of the general
    // settings, and never fewer than it starts with. A command library that
    // gives its texts in more languages than this is damaged.
    int cl_fKnownLanguageCount() const;

    QString cl_vAppDataPath;
    // The general settings file of the data folder (languages, themes, the
    // remote server, the mail relay).
    QString cl_fGeneralSettingsPath() const;
    QList<_cl_dataType *> cl_vDataTypes; // index = type code
    QStringList cl_vNumberFormats;
    QWidget *cl_vMainWindow = nullptr;
    int cl_vIdCounter = 0;
    QMap<int, _cl_plcModel> cl_vPlcModels;
    QPixmap *cl_vLockPicture = nullptr;
    // The languages a command library gives its texts in until its
    // "SuiteAyar" says otherwise; what one library says is that library's
    // (its project's), not the process's.
    static constexpr int cl_cDefaultLngPacketCount = 2;
    int cl_vLngIndex = 0;
    QString cl_vLanguageName;
    QString cl_vThemeName;
    QMap<QString, _cl_languageRecord> cl_vLanguages; // by language name
    QMap<QString, QString> cl_vThemes;
    QString cl_vRemoteServer;
    QString cl_vRemotePort;
    // The mail relay of the notification messages (general settings): its
    // address with its scheme ("https://host[:port][/path]"; a bare host is
    // taken as https), empty until set, and the key its D1 field is
    // enciphered with, which the relay decodes with.
    static constexpr const char *cl_cDefaultMailRelayKey = "Vab5870";
    QString cl_vMailRelayAddress;
    QString cl_vMailRelayKey = QString::fromLatin1(cl_cDefaultMailRelayKey);
    // Version of the device list file: 100 until the file is read, then the
    // file's own, which is written back unchanged.
    int cl_vDeviceListVersion = 100;

    // Carried for another subsystem: the recent-projects list's environment
    // flag (start page and style-sheet refresh).
    quint8 cl_vEnvironmentFlag = 0;

    // The record of the selected language (cl_vLanguageName); an empty record
    // with index 0 when the general settings do not name it.
    _cl_languageRecord cl_fCurrentLanguage() const { return cl_vLanguages.value(cl_vLanguageName); }
    // The language this run speaks: the one whose texts it reads
    // (cl_vLngIndex, set from the selected language when the translation is
    // loaded at start). A language chosen under "Ayarlar" is the selected
    // one from then on, for the next start; what the run reads and writes in
    // its language (a project's command library, the language a project file
    // is stamped with) keeps the one in effect. The selected language's name
    // when it is that one, else the first of the table with that index, else
    // the selected name.
    QString cl_fLanguageInEffectName() const;
    _cl_languageRecord cl_fLanguageInEffect() const
    {
        return cl_vLanguages.value(cl_fLanguageInEffectName());
    }

    // Data types
    QStringList cl_fDataTypeNames() const;
    _cl_dataType *cl_fDataTypeOfOperand(const _cl_operandDataDeger *operand) const;
    _cl_dataType *cl_fDataTypeByName(const QString &typeName) const;
    QMap<QString, _cl_dataTypeRange> cl_fDataTypeRangeMap() const;
    int cl_fDataTypeCode(const QString &typeName) const;
    QString cl_fCfTypeOf(const QString &typeName) const;
    QString cl_fVarPrefixOf(const QString &typeName) const;
    QString cl_fVarPrefixOfOperand(const _cl_operandDataDeger *operand) const;
    int cl_fRegisterCountOf(const QString &typeName) const;

    // C text of an operand: its variable-block member ("mem->var_Word.Speed")
    // or the image expression of an I/O point; empty for constants, lists and
    // check boxes. The address form wraps the same in the address macros.
    QString cl_fOperandCExpression(const _cl_operandDataDeger *operand) const;
    QString cl_fOperandAddressExpression(const _cl_operandDataDeger *operand) const;

    // Counters, ids and names
    int cl_fNextId();
    _cl_plcModel cl_fPlcModel(int id) const;
    QString cl_fRandomName();
    static QString cl_fUuidText(int n);
    static QStringList cl_fControlCharNames();
    static QString cl_fValidateIdentifier(const QString &name, bool numbersRefused);
    static void cl_fDeleteMatchingFiles(const QString &folder);

    // Screen scaling and the ladder grid
    static double cl_fDpiScaleX();
    static double cl_fDpiScaleY();
    double cl_fScaleX(double length) const;
    double cl_fScaleY(double length) const;
    // The factor cl_fScaleX/Y apply, for a screen of the given extent in pixels.
    static double cl_fScaleFactor(int screenPixels);
    double cl_fCenteredX(const QWidget *widget) const;
    double cl_fCenteredY(const QWidget *widget) const;
    QRect cl_fFitRectOnScreen(QRect r) const;
    static QPointF cl_fLadderGridPoint(const QPointF &p);

private:
    void cl_fBuildDataTypes();
    void cl_fBuildPlcModels();
    QRect cl_fMainWindowScreenGeometry() const;

    QRandomGenerator cl_vRandom;
};

// Converts decimal text to int; stores it and returns true when the text is a
// number and is non-zero or zero is allowed. The output stays unchanged otherwise.
bool cl_fParseInt(const QString &text, int &out, bool zeroAllowed);

extern _cl_globalEnv *cl_oGlobalEnv;

} // namespace lumera
