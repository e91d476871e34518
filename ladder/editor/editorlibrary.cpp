// The command library of the editor, the choice lists that follow the project's
// items, the link state and the link timers.
#include "ladder/editor/editor.h"

#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/editor/editorwidget.h"

#include <QDebug>
#include <QTimer>

namespace lumera {

namespace {

void setReaderLanguage(_cl_commandLibraryReader &reader)
{
    // The general settings name the current language; until they are read
    // the reader keeps its own code and the environment's index.
    if (!cl_oGlobalEnv->cl_vLanguages.contains(cl_oGlobalEnv->cl_vLanguageName))
        return;
    const _cl_languageRecord language = cl_oGlobalEnv->cl_fCurrentLanguage();
    reader.cl_vLanguageIndex = language.cl_vLangIndex;
    if (!language.cl_vLangCode.isEmpty())
        reader.cl_vLanguageCode = language.cl_vLangCode;
}

} // namespace

bool _cl_editor::cl_fKomutKutuphanesiAyarOku()
{
    _cl_commandLibraryReader reader(&cl_oKutuphane);
    if (!cl_vLibraryPath.isEmpty())
        reader.cl_vFilePath = cl_vLibraryPath;
    setReaderLanguage(reader);
    return reader.cl_fKomutKutuphanesiAyarOku();
}

bool _cl_editor::cl_fKomutKutuphanesiOku()
{
    _cl_commandLibraryReader reader(&cl_oKutuphane);
    if (!cl_vLibraryPath.isEmpty())
        reader.cl_vFilePath = cl_vLibraryPath;
    setReaderLanguage(reader);
    // The palette takes the favourites once it is part of the editor.
    return reader.cl_fKomutKutuphanesiOku(cl_vOperandManager, cl_vFormatVersion, nullptr);
}

void _cl_editor::cl_fKonfigKomutlarYukle()
{
    if (!cl_vOperandManager->cl_vCpuConfigured)
        return;
    cl_fKomutKutuphanesiOku();
    cl_fApplyButtonFonts();
    cl_fUpdateSubProgramList();
    cl_fUpdateKumeComboNames();
    cl_fUpdateMesajComboNames();
    cl_fProjeListesiniFiltrele();
    qDebug() << "_cl_editor::cl_fKonfigKomutlarYukle()";
}

// ---- Choice lists ------------------------------------------------------------------
// The option lists of the call, screen, group, message and PID commands are
// refilled by the list refreshes of the command list; what these slots do to
// the editor itself is kept here.

void _cl_editor::cl_fUpdateSubProgramList() {}

void _cl_editor::cl_fUpdateCallComboOperands(int layerindexi)
{
    Q_UNUSED(layerindexi);
}

void _cl_editor::cl_fUpdateSimulatorWidget()
{
    // Has no effect.
}

void _cl_editor::cl_fUpdateKumeComboNames() {}

void _cl_editor::cl_fUpdateMesajComboNames()
{
    cl_vDegisiklikVar = true;
}

void _cl_editor::cl_fUpdateMesajEditorKumeNames() {}

void _cl_editor::cl_fUpdatePIDComboList()
{
    emit cl_fPIDUpdated();
}

void _cl_editor::cl_fUpdateDisabledOperansd() {}

// ---- Link state ------------------------------------------------------------------

void _cl_editor::cl_fLinkModeOff()
{
    cl_vLinkModu = 0;
    if (cl_oCKodEditor)
        cl_oCKodEditor->cl_fSetReadOnly(false);
    cl_fLinkStop();
}

void _cl_editor::cl_fLinkStop()
{
    cl_oSimulationTimer->stop();
    cl_vLinkModu = 0;
}

void _cl_editor::enginetimerok()
{
    // The simulation tick reads the simulator's values once the offline
    // simulation is part of the editor.
}

void _cl_editor::memToFileDelayOK()
{
    // A step of the memory-to-file transfer of the link.
}

void _cl_editor::FileToMemDelayOK()
{
    // A step of the file-to-memory transfer of the link.
}

void _cl_editor::plclinkdelayok()
{
    cl_fSetToolsEnabled({tr("Çevrimiçi bağlantı")}, true);
}

} // namespace lumera
