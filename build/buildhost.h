#pragma once

#include <QList>
#include <QString>

namespace lumera {

class _cl_kume_widget;
class _cl_layer;
class _cl_logtab;
class _cl_messageSource;
class _cl_oTumKonfig;
class _cl_operandManager;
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
    // The hardware configuration; null when the project has none.
    virtual _cl_oTumKonfig *cl_fBuildKonfig() const = 0;
    // True while the editor is linked to a controller, with the revision text
    // that controller reported.
    virtual bool cl_fLinkedRevision(QString *revision) const = 0;

    // An open C sub-program's unsaved text goes into its record first, so
    // that what the user sees is what is built.
    virtual void cl_fStoreOpenCProgram() = 0;

    // The find list: the pass empties it; findings are entries (page index
    // in cl_fBuildPages or -1, item number or -1, text, kind: 0 an object of
    // a ladder page, -1 a general message).
    virtual void cl_fClearFindList() = 0;
    virtual void cl_fAddFindEntry(int page, int item, const QString &text, int kind) = 0;

    // The project's panels that code generation reads; never null.
    virtual _cl_pidPageSource *cl_fPidPages() const = 0;
    virtual _cl_messageSource *cl_fMessages() const = 0;
    // The data-logging page and the operand groups; null when the project
    // has none.
    virtual _cl_logtab *cl_fLogTab() const = 0;
    virtual _cl_kume_widget *cl_fKumeWidget() const = 0;
};

} // namespace lumera
