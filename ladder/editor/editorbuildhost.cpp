/*
 * Answers code generation from the editor's live state: pages, operands, configuration and panels
 * are handed over as the editor's own pointers, while sub-programs and C programs are gathered
 * into new lists at each call. Findings go two ways, into cl_vFindings and to the editor's error
 * list if there is one. cl_fClearFindList empties both, so it belongs before a build's first
 * entry.
 */
#include "ladder/editor/editorbuildhost.h"

#include "core/errorlist.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "link/deviceobject.h"
#include "link/pid/pid_main_widget.h"

namespace lumera {

QList<_cl_layer *> _cl_editorBuildHost::cl_fBuildPages() const
{
    return cl_oEditor->cl_oLayerList;
}

_cl_operandManager *_cl_editorBuildHost::cl_fBuildOperandManager() const
{
    return cl_oEditor->cl_vOperandManager;
}

QString _cl_editorBuildHost::cl_fBuildProjectFile() const
{
    return cl_oEditor->cl_oProjeKunyesi.cl_vDosyaYolu;
}

_cl_oTumKonfig *_cl_editorBuildHost::cl_fBuildKonfig() const
{
    return cl_oEditor->cl_oKonfig;
}

// With no linked controller the answer is false and *revision keeps the caller's value.
bool _cl_editorBuildHost::cl_fLinkedRevision(QString *revision) const
{
    const _cl_DeviceObject *device = cl_oEditor->cl_oLinkDevice;
    if (!device)
        return false;
    *revision = device->cl_vRevision;
    return true;
}

void _cl_editorBuildHost::cl_fStoreOpenCProgram()
{
    cl_oEditor->cl_fCProgramKaydet();
}

void _cl_editorBuildHost::cl_fReadSettings()
{
    cl_oEditor->cl_fReadBuildSettings();
}

void _cl_editorBuildHost::cl_fClearFindList()
{
    cl_vFindings.clear();
    if (_cl_errorList *list = cl_oEditor->cl_fErrorList())
        list->cl_fClearitems();
}

void _cl_editorBuildHost::cl_fAddFindEntry(int page, int item, const QString &text, int kind)
{
    // Stores the page as the build gave it, so cl_vFindings and the find list can differ in their
    // page value.
    cl_vFindings.append({page, item, text, kind});
    // The build names a page by its place in the page list; the find list,
    // whose lines lead to the object, by the page's number. Other kinds name
    // their item (a C program by its number) as they are.
    const QList<_cl_layer *> &pages = cl_oEditor->cl_oLayerList;
    // For example, kind 0 with page 2 gives the cl_vPageNumber of the third page, say 7. A place
    // outside the list, such as -1, passes through unchanged, which also keeps at() within range.
    const int number =
        kind == 0 && page >= 0 && page < pages.size() ? pages.at(page)->cl_vPageNumber : page;
    if (_cl_errorList *list = cl_oEditor->cl_fErrorList())
        list->cl_fAddEntry(number, item, text, kind);
}

// A Finding has no column field: first is kept as its page and row as its item, while the column
// reaches the error list alone.
void _cl_editorBuildHost::cl_fAddCellFindEntry(int first, int row, int column, const QString &text, int kind)
{
    cl_vFindings.append({first, row, text, kind});
    if (_cl_errorList *list = cl_oEditor->cl_fErrorList())
        list->cl_fAddCellEntry(first, row, column, text, kind);
}

void _cl_editorBuildHost::cl_fShowFindList()
{
    // The tab comes forward as it does for an error; the keyboard stays
    // where it is.
    emit cl_oEditor->cl_sBulTabAC();
}

_cl_pidPageSource *_cl_editorBuildHost::cl_fPidPages() const
{
    return cl_oEditor->cl_fPidPanel();
}

_cl_logtab *_cl_editorBuildHost::cl_fLogTab() const
{
    return cl_oEditor->cl_fLogTab();
}

_cl_kume_widget *_cl_editorBuildHost::cl_fKumeWidget() const
{
    return cl_oEditor->cl_fKumeWidget();
}

_cl_messageSource *_cl_editorBuildHost::cl_fMessages() const
{
    return cl_oEditor->cl_fMessageSource();
}

void _cl_editorBuildHost::cl_fBuildMessage(const QString &text, int level)
{
    emit cl_oEditor->cl_fUyar(text, level);
}

QList<_cl_buildHost::SubProgram> _cl_editorBuildHost::cl_fSubProgramMap() const
{
    QList<SubProgram> entries;
    for (auto it = cl_oEditor->cl_vProjeOgeleri.cbegin(); it != cl_oEditor->cl_vProjeOgeleri.cend(); ++it) {
        const _cl_projeOgesi *item = it.value();
        SubProgram entry;
        entry.cl_vNumber = it.key();
        // Both the type and the object behind it are checked, so an item whose layer or C program
        // is not there keeps the default kind.
        if (item->cl_vTur == _cl_projeOgesi::Ladder && item->cl_oLayer)
            entry.cl_vKind = 0;
        else if (item->cl_vTur == _cl_projeOgesi::CProgram && item->cl_oCProgram)
            entry.cl_vKind = 1;
        // Appended outside the branches, so the map has one entry for each project item, whatever
        // its kind.
        entries.append(entry);
    }
    return entries;
}

QList<_cl_buildHost::CProgram> _cl_editorBuildHost::cl_fCPrograms() const
{
    QList<CProgram> programs;
    for (const _cl_cProgram *program : cl_oEditor->cl_vCProgramListesi)
        programs.append({program->cl_vNo, program->cl_vKod, program->cl_vAd});
    return programs;
}

bool _cl_editorBuildHost::cl_fHasPanelDesigner() const
{
    return cl_oEditor->cl_fPanelDesigner() != nullptr;
}

// Answers false once a simulation has started, since cl_fSimulationStarted clears the flag.
bool _cl_editorBuildHost::cl_fDownloadBuild() const
{
    return cl_oEditor->cl_vDownloadBuild;
}

void _cl_editorBuildHost::cl_fRefreshMessageGroupNames()
{
    cl_oEditor->cl_fUpdateMesajEditorKumeNames();
}

} // namespace lumera
