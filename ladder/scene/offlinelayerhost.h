#pragma once

#include "core/callparameters.h"
#include "core/operanddatadeger.h"
#include "ladder/scene/layerhost.h"

#include <QMap>
#include <QStringList>

#include <map>

namespace lumera {

class _cl_operandManager;

// A page host without an editor window, for pages that are built or read
// where no editor shows them (a sub-program file checked before it is
// imported, the code generation of tools): plain members stand for the
// editor's state, warnings go to the debug log, and every question that only
// a user could answer is answered "no" (a contact direction is cancelled, no
// command is found, no window opens).
class _cl_offlineLayerHost : public _cl_layerHost
{
public:
    _cl_offlineLayerHost(const _cl_commandLibrary *library, _cl_operandManager *operands);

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
    void cl_fEditorAction(_cl_editorAction) override {}
    int cl_fAskContactDirection() override { return -1; }
    void cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count) override;
    QWidget *cl_fShowCommandKeyboard(_cl_layer *, const QRect &) override { return nullptr; }
    void cl_fOpenOperandEntry(_cl_layer *, int, int) override {}
    void cl_fObjectHasError(_cl_layer *, int) override {}
    void cl_fMousePointer(int) override {}
    void cl_fShowPageProperties(_cl_layer *) override {}
    void cl_fShowPaletteFor(int) override {}
    int cl_fPanelTextMode() const override { return cl_vPanelTextMode; }
    bool cl_fFindMarksOn() const override { return cl_vFindMarksOn; }
    QPixmap cl_fCheckBoxPixmap(bool checked) const override;

    int cl_vItemCounter = 0;
    int cl_vLinkModu = 0;
    QTransform cl_vViewTransform;
    int cl_vLoadedFormatVersion = 13;
    int cl_vLastLayerVersion = 0;
    int cl_vChangeCount = 0;
    bool cl_vGenHata = false;
    std::map<QString, std::unique_ptr<_cl_operandDataDeger>> cl_vTempVars;
    QMap<QString, QString> cl_vSubPrograms; // page name -> C name
    QMap<QString, _cl_groupInfo> cl_vGroups;
    QStringList cl_vPIDNames;
    QString cl_vInstanceKey;
    int cl_vPanelTextMode = 1;
    bool cl_vFindMarksOn = false;

private:
    const _cl_commandLibrary *cl_vLibrary;
    _cl_editorSignals cl_oSignals;
    _cl_callParameters cl_oCallParameters;
};

} // namespace lumera
