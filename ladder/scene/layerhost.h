#pragma once

#include <QObject>
#include <QString>
#include <QTransform>

#include <memory>

namespace lumera {

class _cl_commandLibrary;
class _cl_operandDataDeger;

// Signals of the editor (and of its operand grid) that command objects listen
// to. The editor owns one and emits them; the scene only connects to them.
class _cl_editorSignals : public QObject
{
    Q_OBJECT

signals:
    // A page is about to be deleted; page choices of commands renumber.
    void cl_sLAyerSilinecek(QString layerad);
    // The set of PID blocks or their names changed.
    void cl_fPIDUpdated();
    // The operand grid changed an operand's data type.
    void cl_fOperandTipDegisti();
};

// What the operand-group page tells the C generation about one group.
struct _cl_groupInfo
{
    bool cl_vFound = false;
    int cl_vMemberCount = 0;
    QString cl_vVariableName;     // "cl_vKumeNo" + position
    QString cl_vSortFunctionName; // "bubble_sort_char" and its siblings
    QString cl_vCTypeName;        // with a trailing blank, "unsigned char "
};

// The narrow face of the project editor that a page and its items use: the
// project-wide item counter, the link state, warnings to the user, the view
// scale, the command library and the few editor services the C generation of
// a command object needs. The editor window implements it; tests and tools use
// _cl_basicLayerHost. A host outlives every page it serves: pages and their
// items call it until their destructors have run.
class _cl_layerHost
{
public:
    virtual ~_cl_layerHost() = default;

    // The project-wide item counter: the number the next new command object
    // takes. Saved in every page record.
    virtual int cl_fItemCounter() const = 0;
    virtual void cl_fSetItemCounter(int value) = 0;

    // 0 editing, 1 offline simulation, 2 online link.
    virtual int cl_fLinkModu() const = 0;

    // A warning or refusal for the user: level 0 information, 1 refusal.
    virtual void cl_fUyar(const QString &text, int level) = 0;

    // The transform of the editor view that shows the pages.
    virtual QTransform cl_fViewTransform() const = 0;

    // The command library of the project (entries by command index, page kinds).
    virtual const _cl_commandLibrary *cl_fLibrary() const = 0;

    virtual _cl_editorSignals *cl_fEditorSignals() = 0;

    // The project changed (every undoable edit says so).
    virtual void cl_fDegisikikOldu() = 0;

    // The format version of the project as it was opened; pages of a project
    // opened below format 10 are written in the older page layout.
    virtual int cl_fLoadedFormatVersion() const = 0;
    // The version of the page record read last.
    virtual void cl_fSetLastLayerVersion(int version) = 0;

    // C generation.
    virtual void cl_fSetGenHata() = 0;
    // Enters a temporary variable for the generator to declare; an earlier one
    // of the same name is replaced.
    virtual void cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record) = 0;
    // The C name of the sub-program page of that name, empty when none.
    virtual QString cl_fSubProgramCName(const QString &name) const = 0;
    // The parameter bindings of a sub-program call object.
    virtual void cl_fParametreleriYukle(int itemNo, const QString &cName) = 0;
    virtual bool cl_fEksikParametreVarmi(int itemNo) = 0;
    virtual QString cl_fGirisAtamaKodu(int mode, int itemNo) = 0;
    virtual QString cl_fCikisAtamaKodu(int mode, int itemNo) = 0;
    virtual void cl_fForgetParamBindings(int itemNo) = 0;
    // The operand group of that name.
    virtual _cl_groupInfo cl_fGroupInfo(const QString &groupName) const = 0;
    // The PID blocks of the project.
    virtual int cl_fPIDCount() const = 0;
    virtual QString cl_fPIDName(int index) const = 0;
};

} // namespace lumera
