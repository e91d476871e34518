#pragma once

#include "core/panelimage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumera {

class _cl_layer;
class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_pidBlockInfo;

// What code generation asks of the PID pages of a project (the PID tuning
// panel), page by page: the parameter keys are the rows of a page (1 process
// value, 2 set value, 3 output, 4 active, 5 kP, 6 ki, 7 kd, 8 cycle time,
// 9 direction, 10 output type, 12 safety temperature, 13 autotune state,
// 14 save parameters, 15 hardness, 16 adaptive tuning).
class _cl_pidPageSource
{
public:
    virtual ~_cl_pidPageSource() = default;
    virtual int cl_fPIDCount() const = 0;
    // The PID number of page i (fixed when the page was made, not its place).
    virtual int cl_fPIDNumber(int i) const = 0;
    // The operand bound to a key of page i; null when none is.
    virtual _cl_operandDataDeger *cl_fPIDParamObject(int i, int key) const = 0;
    // The power-on text of a key of page i (for a choice the option's key,
    // its Turkish text, whatever language is shown).
    virtual QString cl_fPIDParamText(int i, int key) const = 0;
    // A new block record of page i; an empty record for an index beyond the
    // pages. Making it gives the page's non-retentive operands their
    // power-on texts as initial values.
    virtual std::unique_ptr<_cl_pidBlockInfo> cl_fPIDBlockInfo(int i) = 0;
    // The column of a page's table that names each row's operand.
    static constexpr int cl_cOperandColumn = 1;
    // A cell of a page that holds what it would refuse if it were typed now
    // (a project saved by an earlier version): the page's place, the row
    // (its key) and the column, and the text naming them with the cell's
    // reason.
    struct StoredCell
    {
        int cl_vPage = -1;
        int cl_vRow = -1;
        int cl_vColumn = -1;
        QString cl_vText;
    };
    // Every such cell of the pages, in page and row order; none when every
    // cell holds what it takes. A finding of each leads to its cell.
    virtual QList<StoredCell> cl_fStoredCells() const { return {}; }
    // Their texts.
    QStringList cl_fStoredCellRefusals() const
    {
        QStringList texts;
        for (const StoredCell &cell : cl_fStoredCells())
            texts << cell.cl_vText;
        return texts;
    }
};

// What code generation asks of the notification messages of a project.
class _cl_messageSource
{
public:
    virtual ~_cl_messageSource() = default;
    // Reads the settings of this computer the messages depend on (the mail
    // relay) once, as a build begins: the build's checks, notes, buffer
    // size and code all go by this one reading.
    virtual void cl_fReadSettings() {}
    // The largest message buffer any message page needs, at least 1.
    virtual int cl_fMessageBufferSize() const = 0;
    // The validation errors of all message pages, page by page.
    virtual QStringList cl_fRecipientList() const = 0;
    // One validation error and the message page it is about: the page's
    // place in the panel, or -1 when the text names none.
    struct PageCheck
    {
        int cl_vPage = -1;
        QString cl_vText;
        // The place of the item of the message the check is about (from 0),
        // -1 for the message as a whole.
        int cl_vItem = -1;
    };
    // The validation errors with their pages, in the order of
    // cl_fRecipientList; a source that cannot tell the pages names none.
    virtual QList<PageCheck> cl_fPageChecks() const
    {
        QList<PageCheck> checks;
        for (const QString &text : cl_fRecipientList())
            checks.append({-1, text});
        return checks;
    }
    // What the build goes on past but names in the find list (a message
    // that cannot be sent while a setting of this computer is missing),
    // with its page as cl_fPageChecks gives it.
    virtual QList<PageCheck> cl_fPageNotes() const { return {}; }
    // Whether a message page sends through the serial printer.
    virtual bool cl_fHasPrinterMessage() const = 0;
};

// What the build asks of the panel compiler: the C tables of the panel
// screen pages of a controller with an operator screen, which the program
// hands to the firmware, and the panel image files they name. The build
// fills the operand manager's list of screen names before it asks.
class _cl_panelTableSource
{
public:
    struct Tables
    {
        QStringList cl_vPageRows;   // rows of page_table
        QStringList cl_vObjectRows; // rows of obj_table
        // C array head -> the C string content of each entry
        QMap<QString, QStringList> cl_vTextTables;
        QStringList cl_vImageNames; // C string content of the statik_img_table entries
        // The image files of the run (bitmaps written into the project's folder).
        _cl_panelResources cl_vResources;
    };
    // An error entry: the page number of the screen (or -1), the object's
    // slot on it (or -1), the text and the find list's entry kind.
    struct Finding
    {
        int cl_vPage = -1;
        int cl_vItem = -1;
        QString cl_vText;
        int cl_vKind = 2;
    };

    virtual ~_cl_panelTableSource() = default;
    // Compiles the screens (panel screen pages in page order, screen index
    // counting from 0) with one compiler on the operand manager; pictures
    // stored below the project's folder are looked for beside the project
    // file given. False when the compiler's error flag is set; its entries
    // are in `findings`.
    virtual bool cl_fCompileScreens(_cl_operandManager *manager, const QString &projectFile,
                                    const QList<_cl_layer *> &screens, Tables *tables,
                                    QList<Finding> *findings) = 0;
};

} // namespace lumera
