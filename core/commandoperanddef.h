#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace lumera {

// One operand slot of a library command ("Operand" element): where its value
// box sits, what kind of operand it takes, its choice list and its captions.
// The meanings of the slot kinds belong to the operand entry and the C
// generation of the scene.
class _cl_commandOperandDef
{
public:
    // The slot's caption in the current language; empty when the series is shorter.
    QString cl_fCaption() const;

    // A choice slot keeps its choice by its key: the item's first-language
    // text (its name when the item has no texts), as a project saved with
    // Turkish shown holds it. The item a kept text names (its name, or its
    // text in any language, as earlier versions kept the words shown), -1
    // for none; an item's key; an item's words in the current language.
    int cl_fChoiceOf(const QString &kept) const;
    QString cl_fChoiceKey(int item) const;
    QString cl_fChoiceShown(int item) const;

    bool cl_vVisible = true;
    quint8 cl_vReserved1 = 0; // never read from the library
    QString cl_vDisplayName;
    quint8 cl_vKind = 0;
    QStringList cl_vItemNames;
    QStringList cl_vItemValues;
    quint8 cl_vIOKind = 1;
    double cl_vX = 0;
    double cl_vY = 0;
    int cl_vDirection = 0; // offset of the value box in link mode
    bool cl_vShownInTables = true;
    QString cl_vPowerOnValue;
    int cl_vReserved2 = 0; // never read from the library
    bool cl_vFlashWrite = false;
    bool cl_vReadOnly = false;
    bool cl_vNoPowerOnReset = false;
    QStringList cl_vNames;                // per language
    QMap<int, QStringList> cl_vItemTexts; // item index -> per language
    // The short name a box command's slot shows at the left of its box
    // ("PT", "ET"; "kisaad"); empty for a slot that shows none.
    QString cl_vShortCaption;
};

} // namespace lumera
