#pragma once

#include "ladder/scene/offlinelayerhost.h"

#include <QList>
#include <QPair>
#include <QRect>

namespace lumera {

// The page host of the tests and the benchmarks: an offline host that also
// records what a page asks of its editor (warnings, editor actions, operand
// entries, error lines, the property grid's bags ...) and answers the user's
// questions from lists the test fills.
class _cl_basicLayerHost : public _cl_offlineLayerHost
{
public:
    using _cl_offlineLayerHost::_cl_offlineLayerHost;

    void cl_fUyar(const QString &text, int level) override;
    void cl_fEditorAction(_cl_editorAction action) override { cl_vActions.append(action); }
    int cl_fAskContactDirection() override;
    void cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count) override;
    QWidget *cl_fShowCommandKeyboard(_cl_layer *layer, const QRect &geometry) override;
    void cl_fOpenOperandEntry(_cl_layer *, int itemNo, int slot) override;
    void cl_fObjectHasError(_cl_layer *, int itemNo) override { cl_vErrorItems.append(itemNo); }
    void cl_fMousePointer(int handle) override { cl_vMousePointer = handle; }
    void cl_fShowPageProperties(_cl_layer *) override { ++cl_vPagePropertiesShown; }
    void cl_fShowPaletteFor(int pageType) override { cl_vPalettePageType = pageType; }
    void cl_fShowObjectProperties(_cl_ObjeProperties *bag) override { cl_vShownBags.append(bag); }
    void cl_fUpdateScadaDevices() override { ++cl_vScadaDeviceUpdates; }

    QList<QPair<QString, int>> cl_vWarnings;
    QList<_cl_editorAction> cl_vActions;
    // The answers of the contact-direction question, taken from the front;
    // -1 (cancelled) when none is left. Every question asked is counted.
    QList<int> cl_vContactDirectionAnswers;
    int cl_vContactDirectionQuestions = 0;
    // Two-letter short names of the quick search; one letter lists a row per
    // name that starts with it.
    QMap<QString, int> cl_vShortNames;
    QList<QPair<int, int>> cl_vOperandEntries; // (item number, slot)
    QList<int> cl_vErrorItems;
    int cl_vMousePointer = 0;
    int cl_vPagePropertiesShown = 0;
    int cl_vPalettePageType = -1;
    QList<_cl_ObjeProperties *> cl_vShownBags; // what the property grid was given, in order
    int cl_vScadaDeviceUpdates = 0;
    QWidget *cl_vCommandKeyboard = nullptr; // not owned; handed to the page when shown
    QRect cl_vCommandKeyboardGeometry;
};

} // namespace lumera
