#include "core/pidblockinfo.h"

#include "core/anylanguage.h"

namespace lumera {

namespace {

// Parameter keys in the order of their places: the names take places 0 to
// 14, the power-on texts of the keys from "set value" on places 15 to 30
// (23 and 24 stay empty).
constexpr int kNameKeys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 14, 15, 16};
constexpr int kPowerOnKeys[] = {2, 3, 4, 5, 6, 7, 8, 9, -1, -1, 12, 13, 10, 14, 15, 16};
constexpr int kFirstPowerOnPosition = 15;

struct Choice
{
    int key;
    const char *text;
    const char *value;
};
const Choice kChoices[] = {{9, "Isıtma", "0"},   {9, "Soğutma", "1"},  {10, "On/Off", "0"},
                           {10, "Oransal", "1"}, {15, "Optimum", "0"}, {15, "Agresif", "1"},
                           {15, "Yumuşak", "2"}};

} // namespace

int _cl_pidBlockInfo::cl_fNamePosition(int key)
{
    for (int i = 0; i < int(sizeof kNameKeys / sizeof kNameKeys[0]); ++i)
        if (kNameKeys[i] == key)
            return i;
    return -1;
}

int _cl_pidBlockInfo::cl_fPowerOnPosition(int key)
{
    if (key < 0)
        return -1;
    for (int i = 0; i < int(sizeof kPowerOnKeys / sizeof kPowerOnKeys[0]); ++i)
        if (kPowerOnKeys[i] == key)
            return kFirstPowerOnPosition + i;
    return -1;
}

QString _cl_pidBlockInfo::cl_fChoiceValue(int key, const QString &text)
{
    for (const Choice &choice : kChoices) {
        if (choice.key != key)
            continue;
        // The PID page shows its choices in its own translation context; a
        // project keeps the words of the language it was saved in.
        if (_cl_anyLanguage::cl_fIs(text, "_cl_wPIDTab", choice.text))
            return QLatin1String(choice.value);
    }
    return text;
}

QString _cl_pidBlockInfo::cl_fChoiceKey(int key, const QString &textOrValue)
{
    const QString value = cl_fChoiceValue(key, textOrValue);
    for (const Choice &choice : kChoices)
        if (choice.key == key && value == QLatin1String(choice.value))
            return QString::fromUtf8(choice.text);
    return textOrValue;
}

bool _cl_pidBlockInfo::cl_fIsChoice(int key)
{
    for (const Choice &choice : kChoices)
        if (choice.key == key)
            return true;
    return false;
}

} // namespace lumera
