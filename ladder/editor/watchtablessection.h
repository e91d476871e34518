#pragma once

#include "ladder/editor/projectsection.h"

#include <QCoreApplication>

namespace lumera {

class _cl_oprwatch_tablo;

// The watch tables' block of the project file. A block that cannot be read
// whole refuses the project (one of a newer version as one this program
// cannot open yet, any other as damaged): blocks carry no length, so nothing
// after it could be found.
class _cl_watchTablesSection : public _cl_projectSection
{
    Q_DECLARE_TR_FUNCTIONS(_cl_watchTablesSection)

public:
    explicit _cl_watchTablesSection(_cl_oprwatch_tablo *panel) : cl_oPanel(panel) {}
    QString cl_fSectionName() const override { return tr("İzleme tabloları"); }
    void cl_fSave(QDataStream &stream) override;
    _cl_sectionRead cl_fLoad(QDataStream &stream) override;

private:
    _cl_oprwatch_tablo *cl_oPanel;
};

} // namespace lumera
