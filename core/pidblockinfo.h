#pragma once

#include <QString>

namespace lumera {

// The record of one PID block as the build hands it to the hardware modules,
// so that a module that runs PID loops itself (a temperature module) can take
// the block over as one of its channels. Built fresh from a PID page each
// time it is asked for; whoever asks owns it.
//
// 31 texts at fixed places, then the block's PID number. Places 0 to 14 hold
// the names of the operands bound to the page's parameter keys, places 15 to
// 30 the power-on texts of them (for a choice the option's key, its Turkish
// text such as "Soğutma", whatever language the page is shown in). Modules read fixed places (place 0 is the process
// value, 25 the safety temperature, 29 the hardness), so the order of keys 12,
// 13 and 10 in the middle is part of the record.
class _cl_pidBlockInfo
{
public:
    static constexpr int cl_cTextCount = 31;

    // The place of the operand name of a parameter key, and of its power-on
    // text; -1 for a key the record does not carry.
    static int cl_fNamePosition(int key);
    static int cl_fPowerOnPosition(int key);

    // The value a choice parameter's text stands for, as the operand of the
    // parameter starts with it: direction (key 9) "Isıtma" 0, "Soğutma" 1;
    // output type (10) "On/Off" 0, "Oransal" 1; hardness (15) "Optimum" 0,
    // "Agresif" 1, "Yumuşak" 2 (each also in the words of any language the
    // PID page is shown in). Any other key or text is its own value.
    static QString cl_fChoiceValue(int key, const QString &text);
    // The key of a choice parameter's text or value: the choice's Turkish
    // text above, which the record carries whatever language is shown.
    // Any other key or text stays as it is.
    static QString cl_fChoiceKey(int key, const QString &textOrValue);
    // Whether the key has choices.
    static bool cl_fIsChoice(int key);

    QString cl_vParamText[cl_cTextCount];
    int cl_vPIDNo = 0;
};

} // namespace lumera
