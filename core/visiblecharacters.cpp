#include "core/visiblecharacters.h"

#include <QChar>
#include <QVector>

namespace lumera {

bool _cl_visibleCharacters::cl_fIsBlank(uint codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    // A mark shows only on a character before it.
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        break;
    }
    // Letters and symbols that fonts draw as nothing: the Hangul fillers,
    // the Braille pattern without dots, the ignorable ones Unicode lists
    // beside the format characters.
    switch (codePoint) {
    case 0x115F: // Hangul choseong filler
    case 0x1160: // Hangul jungseong filler
    case 0x3164: // Hangul filler
    case 0xFFA0: // halfwidth Hangul filler
    case 0x2800: // Braille pattern blank
    case 0x17B4: // Khmer vowel inherent aq
    case 0x17B5: // Khmer vowel inherent aa
    case 0x180E: // Mongolian vowel separator
    case 0x3000: // ideographic space
        return true;
    default:
        return codePoint >= 0xFFF0 && codePoint <= 0xFFF8;
    }
}

bool _cl_visibleCharacters::cl_fAnyVisible(const QString &text)
{
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints)
        if (!cl_fIsBlank(codePoint))
            return true;
    return false;
}

} // namespace lumera
