#pragma once

#include "core/lostoperand.h"
#include "core/objeproperty.h"
#include "core/textfieldreader.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QSizeF>

class QDataStream;

namespace lumera {

class _cl_operandManager;
class _cl_operandUses;

// The typed property bag of a page object (web SCADA and panel-screen
// elements), of the settings of those pages and of notification items: a map
// from property name to property, ordered by name. Neither of its stored forms
// carries names or a count, so a bag is always read into a bag that already
// holds the same properties (a clone of the same library template, or one the
// page code built), and the names order the values.
class _cl_ObjeProperties : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 cl_cStreamVersion = 3;

    _cl_ObjeProperties();
    ~_cl_ObjeProperties() override;

    _cl_objeProperty *cl_fAddProperty(const QString &name, const QString &kindText, const QString &value,
                                      const QString &shortName, const QString &hiddenText,
                                      const QString &tooltip);
    void cl_fCreateFromDefinition(const QMap<QString, _cl_objeProperty *> &templateMap);
    _cl_objeProperty *cl_fProperty(const QString &name) const { return cl_vPropertyMap.value(name, nullptr); }

    QString cl_fGetValue(const QString &name) const;
    int cl_fGetInt(const QString &name) const;
    float cl_fGetReal(const QString &name) const;
    bool cl_fGetBool(const QString &name) const;
    QColor cl_fGetColor(const QString &name) const;
    QFont cl_fGetFont(const QString &name) const;
    QPixmap cl_fGetPixmap(const QString &name) const;
    QString cl_fGetValueCode(const QString &name) const;
    // The value as a text; a choice by its key, whatever language is shown.
    QString cl_fGetText(const QString &name) const;
    int cl_fComboIndex(const QString &name) const;
    int cl_fFontIndex(const QString &name) const;
    QFont cl_fGetFixedFont(const QString &name);

    void cl_fSetValue(const QString &name, const QString &value);
    void cl_fSetReal(const QString &name, double value);
    void cl_fSetComboByIndex(const QString &name, int item);
    // Every operand property that names oldName names newName instead (a
    // renamed operand keeps its place in the objects that show it); the
    // count of properties changed.
    int cl_fRenameOperand(const QString &oldName, const QString &newName);
    // Adds every operand property's operand to the tally: a use of it.
    void cl_fTallyOperands(_cl_operandUses &uses) const;
    // Adds the operand cells of the bag that name the operand and would not
    // read it as that type (a panel variable, a message item's value), each
    // as "<owner>, \"<cell>\" yalnızca … tipinde bir operand alır".
    void cl_fPlacesRefusingType(const QString &owner, const QString &operandName, const QString &typeName,
                                QStringList *places) const;
    // Empties every operand property that names the deleted operand and
    // remembers its name and type; the count emptied.
    int cl_fEmptyOperand(const _cl_operandDataDeger *operand);
    // The properties so emptied, still empty, name the operand again where
    // the manager has one of that name and type (a module of the same model
    // added back); the count taken.
    int cl_fTakeLostOperands(const _cl_operandManager *manager);
    bool cl_fHasLostOperands() const { return !cl_vLostOperands.isEmpty(); }

    QSizeF cl_fSize() const;
    void cl_fSetSize(const QSizeF &size);
    QPointF cl_fPos() const;
    void cl_fSetX(double x);
    void cl_fSetY(double y);
    void cl_fSetWidth(double w);
    void cl_fSetHeight(double h);

    // Binary form (written at version 3; versions 1 to 3 are read). A bag
    // whose position or size lies outside the page bound (see
    // core/sceneposition.h) marks the stream as corrupt data.
    void cl_fSave(QDataStream &stream) const;
    // Pictures stored below the project's folder are looked for beside the
    // project file given (that of the project the bag belongs to).
    void cl_fLoad(QDataStream &stream, const QString &projectFile = QString());
    // Text form. Returns false, and the record must not be used, when a text
    // value cannot be written as a field (see _cl_textFieldReader). The
    // properties named in `blanked` are written empty (secrets that must not
    // leave the project this way).
    bool cl_fSaveToText(_cl_textFieldWriter &writer, const QStringList &blanked = QStringList()) const;
    // Returns false, and the bag must not be used, when the position or size
    // read lies outside the page bound.
    bool cl_fLoadFromText(_cl_textFieldReader &reader);
    // Whether the position and size held (where the bag has them) lie inside
    // the page bound.
    bool cl_fPlaceInBounds() const;

    qint32 cl_vBagInt = 0;
    qint32 cl_vBagInt2 = 0;
    QMap<QString, _cl_objeProperty *> cl_vPropertyMap;
    bool cl_vPixelFonts = true;
    bool cl_vV3InV2 = true;
    qint32 cl_vLoadedVersion = 0;

signals:
    void cl_sDegerDegisti();
    void cl_sObjedenDegisti();

private:
    _cl_objeProperty *cl_fFind(const QString &name) const; // writes the debug line when missing
    // The stored texts of the position and size, and putting them back: a
    // read that brought a place outside the page bound leaves the bag as it
    // was, even when the record was cut short before the place was checked.
    QHash<QString, QString> cl_fPlaceValues() const;
    void cl_fPutBackPlace(const QHash<QString, QString> &values);
    static bool cl_fIsStored(const _cl_objeProperty &property);

    // What each emptied operand property named, by property name.
    QHash<QString, _cl_lostOperand> cl_vLostOperands;
};

} // namespace lumera
