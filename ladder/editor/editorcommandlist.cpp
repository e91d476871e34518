// The command list of the editor (a page of command buttons per section),
// placing a command from it, its reload after a configuration change, the
// search and replace of the find list, and the context menu of the page view
// with its command-exchange sub-menu.
#include "ladder/editor/editor.h"

#include "core/bannerkind.h"
#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/operandmanager.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/wrappingdelegate.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"
#include "link/deviceobject.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUndoStack>

#include <algorithm>

namespace lumera {

namespace {

const QString kMenuStyle =
    QStringLiteral("color: black;background-color: rgb(255, 249, 220);selection-color: "
                   "yellow;selection-background-color: black;");

// The first slot of the object that holds the operand of that name, as the
// replacement matches it (exactly); -1 when none does.
int slotNamed(const _cl_object *object, const QString &name)
{
    for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
        const _cl_operandDataDeger *operand = object->cl_fOperand(slot);
        if (operand && operand->cl_vName == name)
            return slot;
    }
    return -1;
}

bool isPageLayerType(int type)
{
    return type >= _cl_layer::PageWeb && type <= _cl_layer::PagePanelMain;
}

} // namespace

void _cl_editor::cl_fKomutKutusuYap()
{
    delete cl_oKomutKutusu;
    auto *frame = new QFrame;
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    cl_oKomutKutusu = frame;
    cl_oKomutSayfalari = new QStackedWidget(frame);
    cl_oKomutSayfalari->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cl_oBolumSecici = new QListWidget(frame);
    // A section with more buttons than the panel is tall scrolls; the
    // stacked pages take the height of the page shown only.
    auto *pageScroll = new QScrollArea(frame);
    pageScroll->setFrameShape(QFrame::NoFrame);
    pageScroll->setWidgetResizable(true);
    pageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageScroll->setWidget(cl_oKomutSayfalari);
    connect(cl_oKomutSayfalari, &QStackedWidget::currentChanged, this, &_cl_editor::cl_fFitSectionPages);
    // Section names wrap at the list's width, which is that of their longest word.
    cl_oBolumSecici->setWordWrap(true);
    cl_oBolumSecici->setTextElideMode(Qt::ElideNone);
    cl_oBolumSecici->setResizeMode(QListView::Adjust);
    cl_oBolumSecici->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cl_oBolumSecici->setItemDelegate(new _cl_wrappingDelegate(cl_oBolumSecici));
    grid->addWidget(pageScroll, 0, 0);
    grid->addWidget(cl_oBolumSecici, 0, 1);
    connect(cl_oBolumSecici, &QListWidget::currentRowChanged, this, &_cl_editor::cl_fkomutbolumsecildi);
    if (!cl_vDefaultStyle.isEmpty())
        frame->setStyleSheet(cl_vDefaultStyle);

    // One page and one row per shown section.
    cl_vBolumSayfalari.clear();
    cl_vQuickSearchEntries.clear();
    QList<_cl_commandSection> &sections = cl_oKutuphane.cl_vBolumListesi;
    for (_cl_commandSection &section : sections) {
        if (section.cl_vVisibleText != QLatin1String("1"))
            continue;
        auto *page = new QWidget(frame);
        auto *layout = new QGridLayout(page);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(1);
        layout->setSizeConstraint(QLayout::SetMaximumSize);
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        cl_vBolumSayfalari.append(page);
        cl_oKomutSayfalari->addWidget(page);
        section.cl_vPageIndex = cl_vBolumSayfalari.size() - 1;
        section.cl_vListRow = cl_oBolumSecici->count();
        section.cl_vEmptyPage = 1; // until its first button
        cl_oBolumSecici->addItem(cl_fInCurrentLanguage(section.cl_vNames));
    }
    cl_fFitSectionList();
    cl_fFitSectionPages();

    // The entries by order number, equal order numbers with the higher
    // command index first.
    cl_vKomutButonlari.clear();
    QList<_cl_commandDef *> entries = cl_oKutuphane.cl_vKomutMap.values();
    std::stable_sort(entries.begin(), entries.end(), [](const _cl_commandDef *a, const _cl_commandDef *b) {
        if (a->cl_vOrderNo != b->cl_vOrderNo)
            return a->cl_vOrderNo < b->cl_vOrderNo;
        return a->cl_vKomutIndex > b->cl_vKomutIndex;
    });
    for (const _cl_commandDef *entry : qAsConst(entries)) {
        // An entry naming a section the library does not have gets no button.
        if (entry->cl_vSectionNo < 0 || entry->cl_vSectionNo >= sections.size())
            continue;
        _cl_commandSection &section = sections[entry->cl_vSectionNo];
        if (section.cl_vVisibleText != QLatin1String("1"))
            continue;
        if (!(cl_vFormatVersion < 6 || entry->cl_vTag.isEmpty() ||
              cl_vOperandManager->cl_vEnabledTags.contains(entry->cl_vTag)))
            continue;
        if (entry->cl_vOldCommand == 1)
            continue;
        QWidget *page = cl_vBolumSayfalari.value(section.cl_vPageIndex);
        if (!page)
            continue;
        auto *button = new _cl_EditorButon(page);
        button->cl_vKomutIndex = entry->cl_vKomutIndex;
        button->cl_vKomutTipi = entry->cl_vKomutTipi;
        button->setText(entry->cl_fNameText());
        // The icons are read as the buttons are first painted.
        const QIcon icon = entry->cl_fLazyIcon();
        if (!icon.isNull())
            button->setIcon(icon);
        button->setToolTip(entry->cl_fHintText() + QStringLiteral(" (") + entry->cl_fShortNameText() +
                           QLatin1Char(')'));
        button->setStatusTip(entry->cl_fHintText());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(button, &_cl_EditorButon::cl_sigKomutClick, this, &_cl_editor::cl_fKomutButonClick);
        auto *layout = static_cast<QGridLayout *>(page->layout());
        layout->addWidget(button, layout->count(), 0);
        section.cl_vEmptyPage = 0;
        cl_vKomutButonlari.append(button);
        cl_vQuickSearchEntries.cl_fAddItem(entry->cl_fNameText(), entry->cl_fShortNameText(),
                                           entry->cl_vIconPath, entry->cl_vKomutIndex);
    }
}

void _cl_editor::cl_fFitSectionList()
{
    // As wide as the longest word of a section name, with the item's text
    // margins, the list's frame and room for its scroll bar.
    const QFontMetrics metrics(cl_oBolumSecici->font());
    int word = 0;
    for (int row = 0; row < cl_oBolumSecici->count(); ++row)
        for (const QString &part : cl_oBolumSecici->item(row)->text().split(QLatin1Char(' ')))
            word = std::max(word, metrics.horizontalAdvance(part));
    const QStyle *look = cl_oBolumSecici->style();
    const int textMargin = look->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cl_oBolumSecici) + 1;
    cl_oBolumSecici->setFixedWidth(word + 2 * textMargin + 2 * cl_oBolumSecici->frameWidth() +
                                   look->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cl_oBolumSecici) + 2);
}

void _cl_editor::cl_fFitSectionPages()
{
    // The pages not shown ask for no room, so the scroll area holds the
    // height of the page shown.
    const int shown = cl_oKomutSayfalari->currentIndex();
    for (int i = 0; i < cl_oKomutSayfalari->count(); ++i) {
        QWidget *page = cl_oKomutSayfalari->widget(i);
        if (i == shown)
            page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

void _cl_editor::cl_fKonfigPencereAcilacak()
{
    cl_vDegisiklikVar = true;
    if (cl_oLinkDevice) {
        cl_fLinkModeOff();
        if (cl_oPLCCalisButonu)
            cl_oPLCCalisButonu->setFocus(Qt::OtherFocusReason);
    }
    cl_fLinkStop();
}

// ---- Search and replace ------------------------------------------------------------

void _cl_editor::cl_fAddFindEntry(const _cl_layer *page, const _cl_object *object)
{
    if (!cl_oFindList)
        return;
    const QString name = object->cl_vCommandDef ? object->cl_vCommandDef->cl_fNameText() : QString();
    cl_oFindList->cl_fAddEntry(page->cl_vPageNumber, object->cl_vItemNo,
                               page->cl_vName + QLatin1Char('/') + name, _cl_errorList::KindLadderObject);
}

void _cl_editor::cl_fKomutListesiYap(QString operandisim, bool matchcase, bool whoeWord)
{
    cl_vBulIsaretli = true;
    const QString wanted = operandisim.toLower();
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        page->cl_fFindMarksSet();
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            _cl_object *object = page->cl_fObject(n);
            if (!object)
                continue;
            object->cl_vFindHighlight = false;
            if (object->cl_fUsesOperand(operandisim, 1, whoeWord, matchcase))
                cl_fAddFindEntry(page, object);
            // Command names are always searched for the lower-cased text.
            const QString name = object->cl_vCommandDef ? object->cl_vCommandDef->cl_fNameText() : QString();
            if ((matchcase ? name : name.toLower()).contains(wanted)) {
                cl_fAddFindEntry(page, object);
                object->cl_vFindHighlight = true;
            }
            object->update();
        }
    }
    if (cl_oFindList) {
        for (const QString &group : cl_oGroupSection->cl_fGroupsOfOperand(operandisim))
            cl_oFindList->cl_fAddEntry(-1, 0, tr(" Küme:") + group, _cl_errorList::KindText);
        for (auto it = cl_vProjeOgeleri.cbegin(); it != cl_vProjeOgeleri.cend(); ++it) {
            const _cl_projeOgesi *item = it.value();
            if (item->cl_vTur != _cl_projeOgesi::CProgram || !item->cl_oCProgram)
                continue;
            // The entry leads to the first line that holds the text.
            const QString &code = item->cl_oCProgram->cl_vKod;
            const int at = code.indexOf(operandisim);
            if (at >= 0)
                cl_oFindList->cl_fAddEntry(it.key(), code.leftRef(at).count(QLatin1Char('\n')) + 1,
                                           tr(" C Alt Programı : ") + item->cl_oCProgram->cl_vAd,
                                           _cl_errorList::KindCProgram);
        }
    }
}

void _cl_editor::cl_fKomutDegistir(QString eskioperandisim, QString yenioperandisim)
{
    cl_vBulIsaretli = true;
    int count = 0;
    // A locked sub-program is not changed behind its password: only the one
    // on view, which the user opened with it, takes the replacement. The
    // uses left on the others are counted so the result can say so.
    int left = 0;
    _cl_operandDataDeger *replacement = cl_vOperandManager->cl_fFindOperand(yenioperandisim);
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        const bool onView = page == cl_oAktifLayer && !cl_vCProgramAcik;
        const bool locked = page->cl_vPageType == _cl_layer::PageSubProgram && !page->cl_vSifreHash.isEmpty();
        // The replacement is one step of the page's undo history, so that
        // Ctrl+Z on the page takes back all of it there and nothing else.
        bool stepOpen = false;
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            _cl_object *object = page->cl_fObject(n);
            if (!object)
                continue;
            const int slot = slotNamed(object, eskioperandisim);
            if (slot < 0 || !replacement)
                continue;
            if (locked && !onView) {
                ++left;
                continue;
            }
            if (!stepOpen) {
                page->cl_vUndoStack->beginMacro(tr("Tümünü değiştir"));
                stepOpen = true;
            }
            page->cl_vUndoStack->push(new SetKontakOperand(page, n, slot, replacement));
            ++count;
            cl_fAddFindEntry(page, object);
        }
        if (stepOpen)
            page->cl_vUndoStack->endMacro();
    }
    if (count > 0)
        cl_vDegisiklikVar = true; // pages changed: the project must be saved again
    if (left > 0) {
        emit cl_fUyar(tr("Değiştirilen operand adedi:") + QString::number(count) + QLatin1Char('\n') +
                          tr("Kilitli alt programlarda değiştirilmeyen kullanım adedi:") +
                          QString::number(left),
                      cl_fBannerKindOfCounts(count, left));
    } else if (count > 0) {
        emit cl_fUyar(tr("Değiştirilen operand adedi:") + QString::number(count), 0);
    } else {
        emit cl_fUyar(tr("Aranan operand bulunamadı!"), 1);
    }
}

// ---- Context menu and command exchange -----------------------------------------------

void _cl_editor::cl_fPopUpGoster(const QPoint &pos)
{
    if (!cl_oAktifLayer || cl_vLinkModu != 0)
        return;
    const bool pageLayer = isPageLayerType(cl_oAktifLayer->cl_vPageType);
    QMenu menu(tr("Context menu"), this);
    menu.setStyleSheet(kMenuStyle);
    connect(&menu, &QMenu::aboutToHide, this, &_cl_editor::cl_fPopupAbaoutClose);
    const auto add = [this, &menu](const QString &text, void (_cl_editor::*slot)()) {
        QAction *action = menu.addAction(text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("Kes"), &_cl_editor::cl_fKes);
    add(tr("Kopyala"), &_cl_editor::cl_fKopyala);
    add(tr("Yapıştır"), &_cl_editor::cl_fPaste);
    add(tr("Sil"), &_cl_editor::cl_fSil);
    menu.addSeparator();
    if (!pageLayer) {
        add(tr("Satır ekle"), &_cl_editor::cl_fSatrEkle);
        add(tr("Satır sil"), &_cl_editor::cl_fSatrSil);
        add(tr("Etiket ekle"), &_cl_editor::cl_fBaslikEkle);
        menu.addSeparator();
    }
    add(tr("Geri al"), &_cl_editor::cl_fGeriAl);
    add(tr("İleri al"), &_cl_editor::cl_filerial);
    if (QMenu *exchange = cl_fKomutDegisMenusu()) {
        cl_oDegisimMenusu = exchange;
        exchange->setStyleSheet(kMenuStyle);
        exchange->setTitle(tr("Komut değiştir"));
        QAction *entry = menu.addMenu(exchange);
        entry->setVisible(!pageLayer);
    }
    cl_vContextMenu = &menu;
    menu.exec(viewport()->mapToGlobal(pos));
    cl_vContextMenu = nullptr;
}

QMenu *_cl_editor::cl_fKomutDegisMenusu()
{
    if (!cl_oAktifLayer)
        return nullptr;
    const QList<QGraphicsItem *> selected = cl_oAktifLayer->selectedItems();
    _cl_object *chosen = nullptr;
    for (int i = selected.size() - 1; i >= 0; --i) {
        if (selected.at(i)->type() != _cl_object::Type)
            continue;
        if (chosen)
            return nullptr; // more than one command object
        chosen = static_cast<_cl_object *>(selected.at(i));
    }
    if (!chosen || !chosen->cl_vCommandDef)
        return nullptr;
    cl_vSeciliKomut = chosen->cl_vItemNo;
    cl_vDegisimKomutlari = cl_vOperandManager->cl_vFamilyMap.value(chosen->cl_vCommandDef->cl_vFamily);
    if (chosen->cl_vCommandDef->cl_vFamily.isEmpty())
        cl_vDegisimKomutlari.clear();
    if (cl_vDegisimKomutlari.isEmpty())
        return nullptr;
    auto *menu = new QMenu(QStringLiteral("submenu"));
    for (int index : qAsConst(cl_vDegisimKomutlari)) {
        if (index == chosen->cl_vCommandIndex)
            continue;
        const _cl_commandDef *entry = cl_oKutuphane.cl_fEntry(index);
        if (!entry)
            continue;
        // The picture as the theme's faces show it: the menu takes the theme's.
        const QIcon icon = entry->cl_fLazyIcon();
        QAction *action = !icon.isNull() ? menu->addAction(icon, entry->cl_fNameText())
                                         : menu->addAction(entry->cl_fNameText());
        connect(action, &QAction::triggered, this, &_cl_editor::cl_fKomutDegis);
    }
    return menu;
}

void _cl_editor::cl_fKomutDegis()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !cl_oAktifLayer)
        return;
    for (int index : qAsConst(cl_vDegisimKomutlari)) {
        const _cl_commandDef *entry = cl_oKutuphane.cl_fEntry(index);
        if (!entry || entry->cl_fNameText() != action->text())
            continue;
        cl_vDegisiklikVar = true;
        if (cl_oAktifLayer->cl_fObject(cl_vSeciliKomut))
            cl_oAktifLayer->cl_vUndoStack->push(
                new KomutDegisCommand(cl_oAktifLayer, cl_vSeciliKomut, index));
        return;
    }
}

void _cl_editor::cl_fPopupAbaoutClose()
{
    if (cl_oDegisimMenusu)
        cl_oDegisimMenusu->deleteLater();
}

} // namespace lumera
