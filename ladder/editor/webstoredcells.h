#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace lumera {

class _cl_layer;
class _cl_operandManager;

// The web pages' cells held against what a stored project brings: a value
// the property grid would refuse if it were typed now (a line break in a
// server's address, a device's name or password or a page's name; a number
// that is none) stops the export before anything is written, with a finding
// that names the page, the object and the property and leads to the cell, as
// the panel build and the package hold theirs.
class _cl_webStoredCells
{
    Q_DECLARE_TR_FUNCTIONS(lumera::_cl_webStoredCells)

public:
    struct Refusal
    {
        int cl_vPage = -1;
        int cl_vItem = -1; // -1: the page's own settings
        QString cl_vProperty;
        QString cl_vText;
    };

    // The refusals of the web pages and the web configuration pages among
    // `pages`, page by page in their order.
    static QList<Refusal> cl_fRefusals(const QList<_cl_layer *> &pages, const _cl_operandManager *manager);
};

} // namespace lumera
