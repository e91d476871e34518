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

namespace {

// Set only where it changed (a project opened later re-applies the texts to
// every tab; each setting polishes the whole window below it again).
void styleOf(QWidget *widget, const QString &style)
{
    cl_fApplyStyleSheet(widget, style);
}

} // namespace

void _cl_LadderProjeTabItem::cl_fApplyStyleTexts(const QStringList &texts)
{
    if (texts.size() < _cl_styleSheets::Count || !cl_oEditor)
        return;
    using S = _cl_styleSheets;
    _cl_editor *editor = cl_oEditor;
    editor->cl_fSetStylePalette(texts.at(S::KomutPalet));
    editor->cl_fSetStyleWidget(editor, texts.at(S::EditorLadder));
    styleOf(cl_oFindList, texts.at(S::FindListWidget));
    styleOf(cl_oPropertiesDialog, texts.at(S::KunyeFormu));
    if (cl_oKonfigForm)
        cl_oKonfigForm->cl_fSetStyleSheet(texts.at(S::Konfigurator));
    editor->cl_oKonfig->cl_fStilSayfasiAta(texts.at(S::Konfigurator));
    cl_oSideMenu->cl_fSetButtonStyleSheet(texts.at(S::LmdButonlar));
    // The device list: its own sheet, and the card texts, the selected one
    // for the card of the controller the editor is linked to.
    styleOf(cl_oDeviceList, texts.at(S::WatchDevice));
    if (_cl_devicelist *list = cl_fDeviceList())
        list->cl_fSetStyleSheets(texts.at(S::WatchDevice), texts.at(S::WatchDeviceSelected));
    styleOf(cl_oEditorPanel, texts.at(S::EditorSag));
    styleOf(cl_oWatchTable, texts.at(S::WatchGraf));
    editor->cl_fSetStyleFrame(texts.at(S::TreeviewPrograms));
    styleOf(cl_oScreenContainer, texts.at(S::EditorHmi));
    editor->cl_vCEditorStyle = texts.at(S::CodeEditor);
    styleOf(cl_oOperandTableForm, texts.at(S::TagEditor));
    styleOf(cl_oParameterForm, texts.at(S::TagEditor));
    styleOf(editor->cl_fLogTab(), texts.at(S::TagEditor));
    styleOf(editor->cl_fKumeWidget(), texts.at(S::TagEditor));
    editor->cl_fSetStyleLayer(texts.at(S::KomutKlavyeListe));
    styleOf(cl_oPidContainer, texts.at(S::Simulator));
    styleOf(cl_oPropertyGrid, texts.at(S::PropertyGrid));
    // The command list text is for the stand-in; the editor's own command box
    // takes the sections' text just below, so setting both on it would only
    // polish its hundreds of buttons twice a pass.
    if (cl_fCommandList() != editor->cl_oKomutKutusu)
        styleOf(cl_fCommandList(), texts.at(S::KomutListe));
    editor->cl_fSetStyleDefault(texts.at(S::KomutBolumler));
    styleOf(cl_oMessageContainer, texts.at(S::MesajPage));
    editor->viewport()->update();
}

} // namespace lumera
