// The command library file: both reader passes over any text.
#include "core/commandlibrary.h"
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"

#include <QVector>

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    fuzz::cl_fWriteSeed(QStringLiteral("fixture.xml"),
                        fuzz::cl_fReadSourceFile("tests/fixtures/core/clib_fixture.xml"));
    fuzz::cl_fWriteSeed(QStringLiteral("scene.xml"),
                        fuzz::cl_fReadSourceFile("tests/fixtures/ladder/scene/clib_scene.xml"));
    fuzz::cl_fWriteSeed(QStringLiteral("language-count.xml"),
                        fuzz::cl_fReadSourceFile("tests/fixtures/core/library-language-count.xml"));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The slots and the manager are made in the first run and kept. The manager is given the
    // address of the vector's data, so the vector must not be resized. The library and the reader
    // are new for each input.
    static QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    static _cl_operandManager *manager = new _cl_operandManager(slotArray.data());
    _cl_commandLibrary library;
    _cl_commandLibraryReader reader(&library);
    // The reader takes a path, not bytes, so the input goes through a file that each run
    // overwrites.
    reader.cl_vFilePath = fuzz::cl_fInputFile(fuzz::cl_fBytes(data, size), QStringLiteral("clib.xml"));
    // Both passes use the same reader and library, and the second runs whatever came of the first,
    // so it also meets files the first could not use.
    reader.cl_fKomutKutuphanesiAyarOku();
    reader.cl_fKomutKutuphanesiOku(manager, 13, nullptr);
    return 0;
}
