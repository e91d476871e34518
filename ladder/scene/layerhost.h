#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTransform>

#include <memory>

class QWidget;

namespace lumera {

class _cl_ObjeProperties;
class _cl_commandLibrary;
class _cl_layer;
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

// Editor actions that the keyboard and mouse handling of a page starts and
// the editor carries out (its save, find, alignment, PLC control and panel
// slots and signals).
enum class _cl_editorAction {
    Save,                // Ctrl+S
    SaveAs,              // Ctrl+Shift+S
    OpenFindTab,         // Ctrl+F
    AlignLeft,           // L on web and panel pages
    AlignRight,          // R
    AlignTop,            // T
    AlignBottom,         // B
    AlignCenterHor,      // E
    AlignCenterVer,      // C
    Run,                 // Ctrl+R
    Stop,                // Ctrl+H
    Download,            // Ctrl+D
    OfflineSimulation,   // Ctrl+F5
    Link,                // Ctrl+F1
    LadderClicked,       // every mouse press on a page
    CtrlFrameShow,       // Ctrl step mode starts
    CtrlFrameHide,       // Ctrl step mode ends
    PropertyGridChanged, // cut, paste and delete mark the property grid changed
};

// The narrow face of the project editor that a page and its items use: the
// project-wide item counter, the link state, warnings to the user, the view
// scale, the command library and the few editor services the C generation of
// a command object needs. The editor window implements it; pages outside an
// editor use _cl_offlineLayerHost. A host outlives every page it serves: pages and their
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

    // The file of the project the pages belong to (empty before it has one):
    // pictures stored below the project's folder lie beside it.
    virtual QString cl_fProjectFile() const { return QString(); }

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

    // Editing from the keyboard and the mouse.
    // The 32 capital letters that name this editor instance in clipboard text.
    virtual QString cl_fInstanceKey() const = 0;
    virtual void cl_fEditorAction(_cl_editorAction action) = 0;
    // The question asked when a free contact is dropped on a wire: 1 "Sol
    // Tarafa", 0 "Sağ Tarafa", -1 cancelled.
    virtual int cl_fAskContactDirection() = 0;
    // The quick search of typed command short names: rows of HTML for one
    // letter, an exact match (result = the command index) for two.
    virtual void cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count) = 0;
    // Shows the paged command keyboard for the page at that view geometry
    // (created on first use, its choice connected to the page's
    // cl_fKomutKlavyeSecimOK and cl_fKomutKlavyeESC); null when there is none.
    virtual QWidget *cl_fShowCommandKeyboard(_cl_layer *layer, const QRect &geometry) = 0;
    // The operand entry of one slot of an object (double click, Return).
    virtual void cl_fOpenOperandEntry(_cl_layer *layer, int itemNo, int slot) = 0;
    // Code generation found an error in an object: an error-list line.
    virtual void cl_fObjectHasError(_cl_layer *layer, int itemNo) = 0;
    // The resize handle under the mouse (0 none), for the view's mouse cursor.
    virtual void cl_fMousePointer(int handle) = 0;
    // The property grid shows the page properties of a web or panel page.
    virtual void cl_fShowPageProperties(_cl_layer *layer) = 0;
    // The command palette is shown or hidden for the page type.
    virtual void cl_fShowPaletteFor(int pageType) = 0;
    // What floats over the page's view in a window of its own (the command
    // palette), in the coordinates of the view's viewport; empty when nothing
    // does. What the page opens by its cursor keeps clear of it.
    virtual QRect cl_fFloatingOverView() const { return QRect(); }
    // What the page opened by its cursor (a list to read and choose from) is
    // shown: whatever floats over the view and still lies over it steps aside
    // until it has gone.
    virtual void cl_fKeepInSight(QWidget *shown) { (void)shown; }
    // The property grid gets the project path and shows that bag (a page
    // object's or a page's own); null empties it.
    virtual void cl_fShowObjectProperties(_cl_ObjeProperties *bag) { (void)bag; }
    // The SCADA device list and server settings of the operand manager are
    // collected again from the web configuration pages.
    virtual void cl_fUpdateScadaDevices() {}
    // The project's panel text setting: 1 or more draws panel-screen texts in
    // the panel's pixel fonts.
    virtual int cl_fPanelTextMode() const { return 1; }

    // Drawing of command objects.
    // The find marks of the operand search are on (operands drawn by mark).
    virtual bool cl_fFindMarksOn() const = 0;
    // The pictures of a ticked and an unticked check-box slot.
    virtual QPixmap cl_fCheckBoxPixmap(bool checked) const = 0;
};

} // namespace lumera
