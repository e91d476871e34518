#pragma once

#include "build/buildsources.h"

#include <QList>
#include <QString>

namespace lumera {

class _cl_kume_widget;
class _cl_layer;
class _cl_logtab;
class _cl_oTumKonfig;
class _cl_operandManager;
class _cl_panelTableSource;
class _cl_pidPageSource;

// What code generation needs of the project it builds: the editor of the
// project implements it (tests use a small stand-in). The generators read
// the pages, the operands, the hardware configuration and the data panels
// through it and report findings into the project's find list, so that the
// build never has to know the editor window.
class _cl_buildHost
{
public:
    virtual ~_cl_buildHost() = default;

    // The project's pages in the editor's page order; the first is the main
    // program.
    virtual QList<_cl_layer *> cl_fBuildPages() const = 0;
    virtual _cl_operandManager *cl_fBuildOperandManager() const = 0;
    // The project's file (empty before it has one): pictures stored below the
    // project's folder lie beside it.
    virtual QString cl_fBuildProjectFile() const = 0;
    // The hardware configuration; null when the project has none.
    virtual _cl_oTumKonfig *cl_fBuildKonfig() const = 0;
    // True while the editor is linked to a controller, with the revision text
    // that controller reported.
    virtual bool cl_fLinkedRevision(QString *revision) const = 0;

    // An open C sub-program's unsaved text goes into its record first, so
    // that what the user sees is what is built.
    virtual void cl_fStoreOpenCProgram() = 0;
    // The settings of this computer the program depends on are read once,
    // as a build begins: its checks and the code it writes go by this one
    // reading, whatever changes in the settings while it runs. By default
    // the messages read theirs.
    virtual void cl_fReadSettings()
    {
        if (_cl_messageSource *messages = cl_fMessages())
            messages->cl_fReadSettings();
    }

    // The find list: the pass empties it; findings are entries (page index
    // in cl_fBuildPages or -1, item number or -1, text, kind: 0 an object of
    // a ladder page, -1 a general message).
    virtual void cl_fClearFindList() = 0;
    virtual void cl_fAddFindEntry(int page, int item, const QString &text, int kind) = 0;
    // A finding that leads to a cell of a side page: `first`, `row` and
    // `column` as the kind (a cell kind of _cl_errorList) names them.
    virtual void cl_fAddCellFindEntry(int first, int row, int column, const QString &text, int kind)
    {
        Q_UNUSED(column)
        cl_fAddFindEntry(first, row, text, kind);
    }
    // Brings the find list in front of the user (a build that goes on with
    // findings); nothing by default.
    virtual void cl_fShowFindList() {}

    // The project's panels that code generation reads; never null.
    virtual _cl_pidPageSource *cl_fPidPages() const = 0;
    virtual _cl_messageSource *cl_fMessages() const = 0;
    // The data-logging page and the operand groups; null when the project
    // has none.
    virtual _cl_logtab *cl_fLogTab() const = 0;
    virtual _cl_kume_widget *cl_fKumeWidget() const = 0;

    // ---- The program text and its checks --------------------------------------
    // A message for the user (the editor's warning banner): level 0 success,
    // 1 an error, other levels a notice.
    virtual void cl_fBuildMessage(const QString &text, int level) = 0;

    // An entry of the project's sub-program map: the project items by key in
    // ascending order, the first being the main program. Kind 0 is a ladder
    // page and 1 a C program, with the number their function is named after
    // ("altprog" + number); other kinds (web pages, panel screens) have no
    // function.
    struct SubProgram
    {
        int cl_vKind = -1;
        int cl_vNumber = -1;
    };
    virtual QList<SubProgram> cl_fSubProgramMap() const = 0;
    // The C programs in the editor's list order: their number, C text and
    // the name the project tree shows.
    struct CProgram
    {
        int cl_vNumber = -1;
        QString cl_vText;
        QString cl_vName;
    };
    virtual QList<CProgram> cl_fCPrograms() const = 0;
    // Whether the project has a panel screen designer (the controller then
    // answers Modbus on its serial port).
    virtual bool cl_fHasPanelDesigner() const = 0;
    // The panel compiler that turns panel screen pages into C tables; never
    // null.
    virtual _cl_panelTableSource *cl_fPanelTables() const = 0;
    // True while the build serves a download to a linked, connected
    // controller.
    virtual bool cl_fDownloadBuild() const = 0;
    // Refreshes the operand-group names the message editor offers.
    virtual void cl_fRefreshMessageGroupNames() = 0;
};

} // namespace lumera
