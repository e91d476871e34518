#pragma once

#include "build/buildsources.h"
#include "ladder/editor/projectsection.h"

#include <QCoreApplication>

namespace lumera {

class _cl_mesaj_ana_widget;

// The notification messages panel as the editor and the build see it: its
// block of the project file, the pages the message command offers with
// their C fragments, and what code generation asks of the messages (check
// texts, the printer, the largest buffer), all from the panel's one reading
// of the mail relay setting.
class _cl_messagePanelSection : public _cl_messageSection, public _cl_messageSource
{
    Q_DECLARE_TR_FUNCTIONS(_cl_messagePanelSection)

public:
    explicit _cl_messagePanelSection(_cl_mesaj_ana_widget *panel) : cl_oPanel(panel) {}

    QString cl_fSectionName() const override { return tr("Bildirim mesajları"); }
    void cl_fSave(QDataStream &stream) override;
    _cl_sectionRead cl_fLoad(QDataStream &stream) override;
    void cl_fSetCpuFlags(bool first, bool second) override;
    int cl_fMessageCount() const override;
    QString cl_fMessageName(int position) const override;
    QString cl_fMessageCode(int position) const override;

    void cl_fReadSettings() override;
    int cl_fMessageBufferSize() const override;
    QStringList cl_fRecipientList() const override;
    QList<PageCheck> cl_fPageChecks() const override;
    QList<PageCheck> cl_fPageNotes() const override;
    bool cl_fHasPrinterMessage() const override;

private:
    _cl_mesaj_ana_widget *cl_oPanel;
};

} // namespace lumera
