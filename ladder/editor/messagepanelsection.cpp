/*
 * Adapts the messages panel to the interfaces the editor and the build use. It holds no message
 * data: each call reads or changes the panel directly, so answers follow the panel's current
 * pages. Message code, checks and notes are all given the same cl_vRelay, which keeps them
 * consistent with each other.
 */
#include "ladder/editor/messagepanelsection.h"

#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"

namespace lumera {

void _cl_messagePanelSection::cl_fSave(QDataStream &stream)
{
    cl_oPanel->cl_fSave(stream);
}

_cl_sectionRead _cl_messagePanelSection::cl_fLoad(QDataStream &stream)
{
    switch (cl_oPanel->cl_fLoad(stream)) {
    case _cl_mesaj_ana_widget::Read::Whole:
        return _cl_sectionRead::Read;
    case _cl_mesaj_ana_widget::Read::Newer:
        return _cl_sectionRead::NotSupported;
    // Any result other than Whole or Newer counts as damage.
    default:
        return _cl_sectionRead::Damaged;
    }
}

void _cl_messagePanelSection::cl_fSetCpuFlags(bool first, bool second)
{
    cl_oPanel->cl_vEmailAvailable = first;
    cl_oPanel->cl_vTelegramAvailable = second;
}

int _cl_messagePanelSection::cl_fMessageCount() const
{
    return cl_oPanel->cl_vPages.size();
}

QString _cl_messagePanelSection::cl_fMessageName(int position) const
{
    // value() gives a null pointer for a position outside the list, so a stale or negative
    // position yields an empty name.
    const _cl_mesaj_page *page = cl_oPanel->cl_vPages.value(position);
    return page ? page->cl_vName : QString();
}

QString _cl_messagePanelSection::cl_fMessageCode(int position) const
{
    _cl_mesaj_page *page = cl_oPanel->cl_vPages.value(position);
    return page ? page->cl_fCCode(cl_oPanel->cl_vRelay) : QString();
}

void _cl_messagePanelSection::cl_fReadSettings()
{
    cl_oPanel->cl_fReadSettings();
}

int _cl_messagePanelSection::cl_fMessageBufferSize() const
{
    return cl_oPanel->cl_fMessageBufferSize();
}

QStringList _cl_messagePanelSection::cl_fRecipientList() const
{
    return cl_oPanel->cl_fCheckMessages();
}

QList<_cl_messageSource::PageCheck> _cl_messagePanelSection::cl_fPageChecks() const
{
    QList<PageCheck> checks;
    for (int i = 0; i < cl_oPanel->cl_vPages.size(); ++i) {
        QList<int> items;
        const QStringList texts = cl_oPanel->cl_vPages.at(i)->cl_fPageChecks(cl_oPanel->cl_vRelay, &items);
        // Texts and items are paired by index; with two texts and one item, the second check gets
        // -1.
        for (int k = 0; k < texts.size(); ++k)
            checks.append({i, texts.at(k), items.value(k, -1)});
    }
    return checks;
}

QList<_cl_messageSource::PageCheck> _cl_messagePanelSection::cl_fPageNotes() const
{
    QList<PageCheck> notes;
    // Pages are walked in panel order, and each note carries its page's position; no item is given
    // here, unlike in cl_fPageChecks.
    for (int i = 0; i < cl_oPanel->cl_vPages.size(); ++i)
        for (const QString &text : cl_oPanel->cl_vPages.at(i)->cl_fPageNotes(cl_oPanel->cl_vRelay))
            notes.append({i, text});
    return notes;
}

bool _cl_messagePanelSection::cl_fHasPrinterMessage() const
{
    return cl_oPanel->cl_fHasPrinterMessage();
}

} // namespace lumera
