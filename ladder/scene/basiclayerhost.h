#pragma once

#include "core/callparameters.h"
#include "ladder/scene/layerhost.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <map>

namespace lumera {

class _cl_operandManager;

// A page host without an editor window: plain members stand for the editor's
// state. Pages built by tools and tests (and a project read without showing
// it) use it; warnings are collected instead of shown.
class _cl_basicLayerHost : public _cl_layerHost
{
public:
    _cl_basicLayerHost(const _cl_commandLibrary *library, _cl_operandManager *operands);

    int cl_fItemCounter() const override { return cl_vItemCounter; }
    void cl_fSetItemCounter(int value) override { cl_vItemCounter = value; }
    int cl_fLinkModu() const override { return cl_vLinkModu; }
    void cl_fUyar(const QString &text, int level) override;
    QTransform cl_fViewTransform() const override { return cl_vViewTransform; }
    const _cl_commandLibrary *cl_fLibrary() const override { return cl_vLibrary; }
    _cl_editorSignals *cl_fEditorSignals() override { return &cl_oSignals; }
    void cl_fDegisikikOldu() override { ++cl_vChangeCount; }
    int cl_fLoadedFormatVersion() const override { return cl_vLoadedFormatVersion; }
    void cl_fSetLastLayerVersion(int version) override { cl_vLastLayerVersion = version; }

    void cl_fSetGenHata() override { cl_vGenHata = true; }
    void cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record) override;
    QString cl_fSubProgramCName(const QString &name) const override { return cl_vSubPrograms.value(name); }
    void cl_fParametreleriYukle(int itemNo, const QString &cName) override;
    bool cl_fEksikParametreVarmi(int itemNo) override;
    QString cl_fGirisAtamaKodu(int mode, int itemNo) override;
    QString cl_fCikisAtamaKodu(int mode, int itemNo) override;
    void cl_fForgetParamBindings(int itemNo) override;
    _cl_groupInfo cl_fGroupInfo(const QString &groupName) const override;
    int cl_fPIDCount() const override { return cl_vPIDNames.size(); }
    QString cl_fPIDName(int index) const override { return cl_vPIDNames.value(index); }

    QString cl_fInstanceKey() const override { return cl_vInstanceKey; }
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
    int cl_fPanelTextMode() const override { return cl_vPanelTextMode; }
    bool cl_fFindMarksOn() const override { return cl_vFindMarksOn; }
    bool cl_fListLink() const override { return cl_vListLink; }
    QPixmap cl_fCheckBoxPixmap(bool checked) const override;

    int cl_vItemCounter = 0;
    int cl_vLinkModu = 0;
    QTransform cl_vViewTransform;
    int cl_vLoadedFormatVersion = 13;
    int cl_vLastLayerVersion = 0;
    int cl_vChangeCount = 0;
    QList<QPair<QString, int>> cl_vWarnings;
    bool cl_vGenHata = false;
    std::map<QString, std::unique_ptr<_cl_operandDataDeger>> cl_vTempVars;
    QMap<QString, QString> cl_vSubPrograms; // page name -> C name
    QMap<QString, _cl_groupInfo> cl_vGroups;
    QStringList cl_vPIDNames;

    QString cl_vInstanceKey;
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
    int cl_vPanelTextMode = 1;
    bool cl_vFindMarksOn = false;
    bool cl_vListLink = false;
    QWidget *cl_vCommandKeyboard = nullptr; // not owned; handed to the page when shown
    QRect cl_vCommandKeyboardGeometry;

private:
    const _cl_commandLibrary *cl_vLibrary;
    _cl_editorSignals cl_oSignals;
    _cl_callParameters cl_oCallParameters;
};

} // namespace lumera
