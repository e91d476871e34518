// The project tab's share of the theme: every window of the project gets the
// style text meant for it.
#include "app/ladderprojetabitem.h"
#include "app/stylesheets.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "link/views/devicelist.h"
#include "platform/stylesheetapply.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"

namespace lumera {

// Each sheet is set only where its text changed: a project opened later
// applies the texts to every tab again, and each setting polishes the whole
// window below it.
void _cl_LadderProjeTabItem::cl_fApplyStyleTexts(const QStringList &texts)
{
    if (texts.size() < _cl_styleSheets::Count || !cl_oEditor)
        return;
    using S = _cl_styleSheets;
    _cl_editor *editor = cl_oEditor;
    editor->cl_fSetStylePalette(texts.at(S::KomutPalet));
    editor->cl_fSetStyleWidget(editor, texts.at(S::EditorLadder));
    cl_fApplyStyleSheet(cl_oFindList, texts.at(S::FindListWidget));
    cl_fApplyStyleSheet(cl_oPropertiesDialog, texts.at(S::KunyeFormu));
    if (cl_oKonfigForm)
        cl_oKonfigForm->cl_fSetStyleSheet(texts.at(S::Konfigurator));
    editor->cl_oKonfig->cl_fStilSayfasiAta(texts.at(S::Konfigurator));
    cl_oSideMenu->cl_fSetButtonStyleSheet(texts.at(S::LmdButonlar));
    // The device list: its own sheet, and the card texts, the selected one
    // for the card of the controller the editor is linked to.
    cl_fApplyStyleSheet(cl_oDeviceList, texts.at(S::WatchDevice));
    if (_cl_devicelist *list = cl_fDeviceList())
        list->cl_fSetStyleSheets(texts.at(S::WatchDevice), texts.at(S::WatchDeviceSelected));
    cl_fApplyStyleSheet(cl_oEditorPanel, texts.at(S::EditorSag));
    cl_fApplyStyleSheet(cl_oWatchTable, texts.at(S::WatchGraf));
    editor->cl_fSetStyleFrame(texts.at(S::TreeviewPrograms));
    cl_fApplyStyleSheet(cl_oScreenContainer, texts.at(S::EditorHmi));
    editor->cl_vCEditorStyle = texts.at(S::CodeEditor);
    cl_fApplyStyleSheet(cl_oOperandTableForm, texts.at(S::TagEditor));
    cl_fApplyStyleSheet(cl_oParameterForm, texts.at(S::TagEditor));
    cl_fApplyStyleSheet(editor->cl_fLogTab(), texts.at(S::TagEditor));
    cl_fApplyStyleSheet(editor->cl_fKumeWidget(), texts.at(S::TagEditor));
    editor->cl_fSetStyleLayer(texts.at(S::KomutKlavyeListe));
    cl_fApplyStyleSheet(cl_oPidContainer, texts.at(S::Simulator));
    cl_fApplyStyleSheet(cl_oPropertyGrid, texts.at(S::PropertyGrid));
    // The command list text is for the stand-in; the editor's own command box
    // takes the sections' text just below, so setting both on it would only
    // polish its hundreds of buttons twice a pass.
    if (cl_fCommandList() != editor->cl_oKomutKutusu)
        cl_fApplyStyleSheet(cl_fCommandList(), texts.at(S::KomutListe));
    editor->cl_fSetStyleDefault(texts.at(S::KomutBolumler));
    cl_fApplyStyleSheet(cl_oMessageContainer, texts.at(S::MesajPage));
    editor->viewport()->update();
}

} // namespace lumera
