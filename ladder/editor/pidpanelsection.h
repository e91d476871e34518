#pragma once

#include "ladder/editor/projectsection.h"

#include <QCoreApplication>

namespace lumera {

class _cl_pid_main_widget;

// The PID panel's block of the project file and the block names the PID
// commands offer. A block of another version, or one cut short, refuses the
// project: blocks carry no length, so nothing after it could be found.
class _cl_pidPanelSection : public _cl_pidSection
{
    Q_DECLARE_TR_FUNCTIONS(_cl_pidPanelSection)

public:
    explicit _cl_pidPanelSection(_cl_pid_main_widget *panel) : cl_oPanel(panel) {}
    QString cl_fSectionName() const override { return tr("PID blokları"); }
    void cl_fSave(QDataStream &stream) override;
    _cl_sectionRead cl_fLoad(QDataStream &stream) override;
    int cl_fPIDCount() const override;
    QString cl_fPIDName(int i) const override;
    int cl_fPIDNumber(int i) const override;
    bool cl_fLoadedAny() const override;

private:
    _cl_pid_main_widget *cl_oPanel;
};

} // namespace lumera
