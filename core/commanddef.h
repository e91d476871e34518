#pragma once

#include "core/commandoperanddef.h"
#include "core/objeproperties.h"

#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace lumera {

// One instruction of the command library ("Komut" element): its picture and
// icon, connection points, operand slots, C code templates, hints, place in
// the command list, palette favourite flag and, for page objects, the property
// bag template that every placed object clones. Entries live as long as the
// library that read them; command objects on pages hold pointers to them.
class _cl_commandDef
{
public:
    _cl_commandDef() = default;
    _cl_commandDef(const _cl_commandDef &) = delete;
    _cl_commandDef &operator=(const _cl_commandDef &) = delete;

    // Copies every field of `definition` into operand slot `slot`; a slot
    // outside the entry's slots is left alone.
    void cl_fSetOperandDef(int slot, _cl_commandOperandDef definition);

    // Texts in the current language.
    QString cl_fNameText() const;
    QString cl_fShortNameText() const;
    QString cl_fHintText() const;

    QPointF cl_vInputPoint;
    QPointF cl_vOutputPoint;
    bool cl_vNoOutput = false;
    int cl_vPictureWidth = 2;
    int cl_vPictureHeight = 2;
    int cl_vTip = 0;
    int cl_vOperandCount = 0;
    QVector<_cl_commandOperandDef> cl_vOperandDefs;
    double cl_vPictureYOffset = 0;
    int cl_vSectionNo = 0;
    QString cl_vTag;
    QString cl_vFamily;
    QString cl_vHeaderFile;
    QString cl_vToolHint;
    QString cl_vButtonHint;
    QString cl_vName;
    // The picture drawn on the page and the icon of the command lists. The
    // library names their files; each is read the first time it is asked
    // for (most commands are never drawn in a session), through the run's
    // picture cache. Null when the file is missing or holds no image. A
    // picture set here directly is used as it is.
    const QPixmap *cl_fPicture() const;
    const QPixmap *cl_fIcon() const;
    // The icon for a button or menu: its image is read when it is first
    // painted. Null when the icon file does not exist.
    QIcon cl_fLazyIcon() const;
    QString cl_vPicturePath;
    mutable std::unique_ptr<QPixmap> cl_vPicture;
    mutable std::unique_ptr<QPixmap> cl_vIcon;
    // The C code templates, one per code-block element of the same name.
    QString cl_vCode;
    QString cl_vCodeWork;
    QString cl_vCodeBlokBas;
    int cl_vHasFunctionCode = 0;
    QString cl_vNotCode;
    QString cl_vBlokSonu;
    QString cl_vCodeMs;
    QString cl_vFnCode;
    QString cl_vFnInitCode;
    QString cl_vDefineCode;
    QString cl_vMainLoopHeader;
    QString cl_vIfSonu;
    QString cl_vLadderSonu;
    QString cl_vShortName;
    QString cl_vIconPath;
    QString cl_vKomutTipi;
    int cl_vKomutIndex = -1;
    int cl_vMainShape = 0;
    int cl_vAspectLock = 0;
    std::unique_ptr<_cl_ObjeProperties> cl_vPropertyTemplate;
    int cl_vOldCommand = 0;
    int cl_vFavourite = 0;
    QStringList cl_vNames;      // per language
    QStringList cl_vShortNames; // per language
    QStringList cl_vHints;      // per language
    int cl_vOrderNo = 0;
    // A box whose output bit, named by its Code template, is what the wire
    // after it carries (a timer, a counter...): what follows it is fed by
    // that output, not nested in the box's input ("akis" = "cikis").
    bool cl_vPassesOutput = false;

private:
    mutable bool cl_vPictureTried = false;
    mutable bool cl_vIconTried = false;
};

} // namespace lumera
