// Clipboard text pasted onto a page (a web page when the first byte is odd,
// else a ladder page), which is then painted once.
#include "core/objeproperties.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/scenefixture.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/object.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace lumera;

namespace {
// Made once at the start and shared by all runs, so a run has to undo what it adds to it.
fuzz::FuzzProject *project = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::FuzzProject;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    auto ladder = project->newPage(_cl_layer::PageMain);
    _cl_object *a = ladder->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *b = ladder->cl_fCreateObject(1, QPointF(121.2, 160));
    a->cl_fSetOperand(0, project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Start")));
    b->cl_fSetOperand(0, project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Motor")));
    ladder->cl_fConnectToRail(a->cl_vItemNo, false);
    ladder->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    // The seed is the text of the selection, so both objects have to be selected before it is
    // taken.
    a->setSelected(true);
    b->setSelected(true);
    // The zero byte in front is even, so the test pastes this seed onto a PageMain page; the web
    // seed below starts with 1 for a PageWeb page.
    fuzz::cl_fWriteSeed(QStringLiteral("ladder"),
                        QByteArray(1, '\0') + ladder->cl_fClipboardTextOfSelection().toUtf8());

    auto web = project->newPage(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    web->cl_fCreateObject(60, QPointF(200, 120))->setSelected(true);
    web->cl_fCreateObject(62, QPointF(320, 40))->setSelected(true);
    fuzz::cl_fWriteSeed(QStringLiteral("web"),
                        QByteArray(1, '\1') + web->cl_fClipboardTextOfSelection().toUtf8());
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Only the lowest bit counts: 0x03 gives a web page, 0x02 a ladder page.
    const bool web = data[0] & 1;
    auto page = project->newPage(web ? _cl_layer::PageWeb : _cl_layer::PageMain);
    if (web)
        page->cl_fCreatePageProperties(-1);
    // Set before the paste, so that every run starts from the same cursor position.
    page->cl_vCursor->setPos(121.2, 160);
    // Bytes that are not valid UTF-8 become replacement characters, so any input gives a text to
    // paste.
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    page->cl_fPaste();
    fuzz::FuzzProject::paint(*page);
    // The page goes before the operands are forgotten, so that no object on it outlives an operand
    // the paste made.
    page.reset();
    project->cl_fForgetNewOperands();
    return 0;
}
