// Text-field records: every field read as each kind in turn.
#include "core/textfieldreader.h"
#include "fuzz/fuzzsupport.h"

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // The fields follow the order the target reads them in (int, real, text, bool), so each seed
    // field meets its own kind.
    _cl_textFieldWriter writer;
    writer.cl_fAddInt(-42);
    writer.cl_fAddReal(3.25);
    writer.cl_fAddText(QStringLiteral("iki\nsatır"));
    writer.cl_fAddBool(true);
    fuzz::cl_fWriteSeed(QStringLiteral("fields"), writer.cl_vRecordText.toUtf8());
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    _cl_textFieldReader reader(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    // The count of 4096 also ends the loop should a read leave cl_vPosition where it was.
    for (int i = 0; i < 4096 && reader.cl_vPosition < reader.cl_vFields.size(); ++i) {
        // The kind depends on the turn, not on the field's content: turn 5 reads a real, as 5 % 4
        // is 1.
        switch (i % 4) {
        case 0:
            reader.cl_fNextInt();
            break;
        case 1:
            reader.cl_fNextReal();
            break;
        case 2:
            reader.cl_fNextText();
            break;
        default:
            reader.cl_fNextBool();
            break;
        }
    }
    return 0;
}
