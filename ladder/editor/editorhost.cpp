// The editor as the host of its pages: what a page asks of the editor.
#include "ladder/editor/editor.h"

#include "build/codegenerator.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/projectsection.h"
#include "ladder/scene/contactdirectionquestion.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QDebug>

namespace lumera {

// The template expansion of a page reports to the build running it.
void _cl_editor::cl_fSetGenHata()
{
    // Two places learn of the failure: the editor's own flag, and the code generator, which notes
    // a missing parameter for the build it runs. Both have to be set together.
    cl_vGenHata = true;
    cl_oCodeGen->cl_fSetMissingParameter();
}

// The record is taken by value, so the caller gives up its ownership with the call; it is moved on
// to the code generator here and must not be used afterwards.
void _cl_editor::cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record)
{
    cl_oCodeGen->cl_fAddGeneratedVariable(name, std::move(record));
}

// This and the next four methods hand the page's question to cl_oCallParameters. The window made
// by cl_fParametreWidget works on the same object, so what the user enters there is what is
// checked and turned into code here.
void _cl_editor::cl_fParametreleriYukle(int itemNo, const QString &cName)
{
    cl_oCallParameters.cl_fParametreleriYukle(itemNo, cName);
}

bool _cl_editor::cl_fEksikParametreVarmi(int itemNo)
{
    return cl_oCallParameters.cl_fEksikParametreVarmi(itemNo);
}

QString _cl_editor::cl_fGirisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fGirisAtamaKodu(mode, itemNo);
}

QString _cl_editor::cl_fCikisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fCikisAtamaKodu(mode, itemNo);
}

void _cl_editor::cl_fForgetParamBindings(int itemNo)
{
    cl_oCallParameters.cl_fParametreleriSil(itemNo);
}

_cl_groupInfo _cl_editor::cl_fGroupInfo(const QString &groupName) const
{
    return cl_oGroupSection->cl_fGroupInfo(groupName);
}

int _cl_editor::cl_fPIDCount() const
{
    return cl_oPidSection->cl_fPIDCount();
}

QString _cl_editor::cl_fPIDName(int index) const
{
    return cl_oPidSection->cl_fPIDName(index);
}

// Pages name an action and the editor maps it to its own slot or signal, so a page needs no
// knowledge of the menus, the link or the build.
void _cl_editor::cl_fEditorAction(_cl_editorAction action)
{
    switch (action) {
    case _cl_editorAction::Save:
        cl_fProjeKaydet();
        break;
    case _cl_editorAction::SaveAs:
        cl_fProjeFarkliKaydet();
        break;
    case _cl_editorAction::OpenFindTab:
        cl_fBulTabAc();
        break;
    case _cl_editorAction::LadderClicked:
        // This action and the two frame actions leave as signals: the work is done by whatever is
        // connected to them, not by the editor here.
        emit cl_fLAdderTiklandi();
        break;
    case _cl_editorAction::CtrlFrameShow:
        emit cl_sCtrlFrameGoster();
        break;
    case _cl_editorAction::CtrlFrameHide:
        emit cl_sCtrlFrameGizle();
        break;
    case _cl_editorAction::AlignLeft:
        cl_fAlignSol(false);
        break;
    case _cl_editorAction::AlignRight:
        cl_fAlignSag(false);
        break;
    case _cl_editorAction::AlignTop:
        cl_fAlignTop(false);
        break;
    case _cl_editorAction::AlignBottom:
        cl_fAlignBottom(false);
        break;
    case _cl_editorAction::AlignCenterHor:
        cl_fAlignCenterHor(false);
        break;
    case _cl_editorAction::AlignCenterVer:
        cl_fAlignCenterVer(false);
        break;
    case _cl_editorAction::Run:
        cl_fPLCRUN();
        break;
    case _cl_editorAction::Stop:
        cl_fStopClicked();
        break;
    case _cl_editorAction::Download:
        cl_fDownloadClicked();
        break;
    case _cl_editorAction::OfflineSimulation:
        cl_fOfflineSimulationToggle();
        break;
    case _cl_editorAction::Link:
        cl_fLinkClicked();
        break;
    case _cl_editorAction::PropertyGridChanged:
        // Marks the grid as changed and does nothing more; without a grid the action is dropped.
        if (cl_oPropertyGrid)
            cl_oPropertyGrid->cl_vChanged = true;
        break;
    default:
        // An action added to the enumeration without a case ends here with a debug line only.
        // Because of this default the compiler's usual warning about unhandled values stays
        // silent.
        qCDebug(cl_vEditorLog) << "cl_fEditorAction: no receiver yet for" << int(action);
        break;
    }
}

int _cl_editor::cl_fAskContactDirection()
{
    // When a function is installed here its answer is used and no dialog opens.
    if (cl_vContactDirectionQuestion)
        return cl_vContactDirectionQuestion();
    _cl_contactDirectionQuestion question(this);
    return question.cl_fAsk();
}

void _cl_editor::cl_fObjectHasError(_cl_layer *layer, int itemNo)
{
    if (!layer || !cl_oFindList)
        return;
    const _cl_object *object = layer->cl_fObject(itemNo);
    // A place without an object, or an object without a command definition, still gets its entry,
    // only with an empty name: page "Main" then reads "Eksik parametre! Main / ".
    const QString name =
        object && object->cl_vCommandDef ? object->cl_vCommandDef->cl_fNameText() : QString();
    cl_oFindList->cl_fAddEntry(layer->cl_vPageNumber, itemNo,
                               tr("Eksik parametre! ") + layer->cl_vName + QStringLiteral(" / ") + name,
                               _cl_errorList::KindLadderObject);
}

// Handle 0 means no handle. The eight others share a cursor in opposite pairs whose numbers add up
// to 9: 1 and 8, 2 and 7, 3 and 6, 4 and 5. Any other number leaves the cursor as it was.
void _cl_editor::cl_fMousePointer(int handle)
{
    switch (handle) {
    case 0:
        viewport()->setCursor(Qt::ArrowCursor);
        break;
    case 1:
    case 8:
        viewport()->setCursor(Qt::SizeFDiagCursor);
        break;
    case 2:
    case 7:
        viewport()->setCursor(Qt::SizeVerCursor);
        break;
    case 3:
    case 6:
        viewport()->setCursor(Qt::SizeBDiagCursor);
        break;
    case 4:
    case 5:
        viewport()->setCursor(Qt::SizeHorCursor);
        break;
    default:
        break;
    }
}

void _cl_editor::cl_fShowPageProperties(_cl_layer *layer)
{
    // For a layer that is no page the grid keeps what it shows.
    if (layer && layer->cl_fIsPageLayer())
        cl_fShowObjectProperties(layer->cl_vPageProperties);
}

void _cl_editor::cl_fShowObjectProperties(_cl_ObjeProperties *bag)
{
    if (!cl_oPropertyGrid)
        return;
    // Path and text mode go in before the object, so that they are in place when cl_fSetObject
    // runs.
    cl_oPropertyGrid->cl_fSetProjectPath(cl_oProjeKunyesi.cl_vDosyaYolu);
    // The objects shown are on the page the user works on; a panel screen's
    // texts go to a panel that shows only some characters.
    const int pageType = cl_oAktifLayer ? cl_oAktifLayer->cl_vPageType : -1;
    // With no active page the type is -1, which counts as no panel.
    cl_oPropertyGrid->cl_fSetPanelTexts(pageType == _cl_layer::PagePanel ||
                                        pageType == _cl_layer::PagePanelMain);
    cl_oPropertyGrid->cl_fSetObject(bag);
}

_cl_lmdproperty *_cl_editor::cl_fPropertyGrid() const
{
    // Null as long as no grid is set, so callers test it as the methods above do.
    return cl_oPropertyGrid;
}

void _cl_editor::cl_fShowPaletteFor(int pageType)
{
    if (cl_oKomutPaleti)
        cl_oKomutPaleti->cl_fLayerTipineGoreGoster(pageType);
}

void _cl_editor::cl_fKeepInSight(QWidget *shown)
{
    if (cl_oKomutPaleti)
        cl_oKomutPaleti->cl_fStepAsideFor(shown);
}

QRect _cl_editor::cl_fFloatingOverView() const
{
    // An empty rectangle tells that nothing floats over the view: the palette is missing, hidden,
    // or docked inside another window.
    if (!cl_oKomutPaleti || !cl_oKomutPaleti->isVisible() || !cl_oKomutPaleti->isWindow())
        return QRect();
    // A window of its own: its frame is in screen coordinates.
    const QRect frame = cl_oKomutPaleti->frameGeometry();
    // Only the corner needs mapping, as the size is the same in both coordinate systems. A frame
    // at 500,300 on the screen over a viewport whose corner is at 400,250 gives 100,50; a palette
    // left of or above the view gives negative values.
    return QRect(viewport()->mapFromGlobal(frame.topLeft()), frame.size());
}

} // namespace lumera
