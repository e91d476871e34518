#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_commandLibrary;

// One operand of a copied object, with everything the paste needs to find or
// recreate it in the target project.
struct _cl_clipboardOperand
{
    int cl_vSlot = 0;
    QString cl_vName;
    QString cl_vTypeName;
    QString cl_vText;
    QString cl_vPowerOnValue;
    int cl_vArraySize = 0;
    bool cl_vHidden = false;
    QString cl_vDescription;
    bool cl_vIsArray = false;
    int cl_vStoredInt = 0;
    bool cl_vFixed = false;
    int cl_vModbusAddress = -1;
    QString cl_vSystemName;
    bool cl_vRetentive = false;
    QString cl_vCopiedText;
    QString cl_vOwner;
};

// A copied command object. A page object's property bag follows in the same
// record from field cl_vPropertiesField on.
struct _cl_clipboardObject
{
    int cl_vCommandIndex = 0;
    double cl_vX = 0;
    double cl_vY = 0;
    int cl_vItemNo = 0;
    QList<_cl_clipboardOperand> cl_vOperands;
    bool cl_vHasProperties = false;
    QString cl_vRecordText;
    int cl_vPropertiesField = 0;
};

// A copied connector, by the item numbers it joins in the copied page.
struct _cl_clipboardConnector
{
    bool cl_vRail = false;
    QList<int> cl_vTargets;
    QList<int> cl_vSources;
};

// The clipboard text of the ladder scene: "Lumera", the copying editor's key,
// the smallest x and y of the copied objects and then the object and connector
// records, each followed by "|". The text may come from anywhere, so reading
// it checks every record before the paste may use it: item numbers must lie
// in the page tables, operand names must be identifiers or constants of the
// operand grammar, type names known, values the types can take, slots those
// of the command. A record that fails is dropped whole, and counted, with the
// reason where a number in it gave one.
class _cl_clipboardText
{
    Q_DECLARE_TR_FUNCTIONS(_cl_clipboardText)

public:
    static const QString cl_cMarker;

    // The text of a copy: the header and the records as written.
    static QString cl_fCompose(const QString &instanceKey, double minX, double minY,
                               const QStringList &records);

    // Reads a text; false (and nothing read) when it is not clipboard text of
    // this program. The library tells each command's operand slots.
    bool cl_fParse(const QString &text, const _cl_commandLibrary *library);

    // Whether one operand entry may enter a project; why not, where it is a
    // number the program does not take (a constant "0x1G" or "#101", a
    // power-on value "1e" or one beyond its type), in the words every door
    // uses.
    static bool cl_fAcceptable(const _cl_clipboardOperand &operand, QString *reason = nullptr);

    double cl_vBaseX = 0;
    double cl_vBaseY = 0;
    QList<_cl_clipboardObject> cl_vObjects;
    QList<_cl_clipboardConnector> cl_vConnectors;
    int cl_vSkipped = 0;
    // Why records were dropped, where a number in them said why.
    QStringList cl_vRefusals;

private:
    bool cl_fReadObject(const QString &record, const _cl_commandLibrary *library);
    bool cl_fReadConnector(const QString &record);
};

} // namespace lumera
