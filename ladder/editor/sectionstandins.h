#pragma once

#include "ladder/editor/projectsection.h"

#include <QStringList>

namespace lumera {

// Stand-ins for the blocks of panels that this program does not have yet. Each
// writes its block as its panel writes it when empty, and reads such a block;
// a block that holds anything is refused by name (its content cannot be
// skipped, blocks carry no length), so such a project is never opened
// half-read and never overwritten by a save that would drop that content.

// PID blocks: int32 1, int16 block count. Replaced by the PID panel.
class _cl_pidStandIn : public _cl_pidSection
{
    Q_DECLARE_TR_FUNCTIONS(_cl_pidStandIn)

public:
    QString cl_fSectionName() const override { return tr("PID blokları"); }
    void cl_fSave(QDataStream &stream) override;
    _cl_sectionRead cl_fLoad(QDataStream &stream) override;
    int cl_fPIDCount() const override { return 0; }
    QString cl_fPIDName(int) const override { return QString(); }
    int cl_fPIDNumber(int) const override { return -1; }
    bool cl_fLoadedAny() const override { return false; }
};

} // namespace lumera
