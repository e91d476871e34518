#include "core/onelinetext.h"

namespace lumera {

int _cl_oneLineText::cl_fFirstUnseen(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return i;
    }
    return -1;
}

} // namespace lumera
