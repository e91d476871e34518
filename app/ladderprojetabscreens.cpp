// The screen designer area of a project tab: the designer of the project's
// operator-panel screens with its tool panel, the screen list and the six
// screen-link combos, and the host of the element property panel.
#include "app/ladderprojetabitem.h"

#include "app/panels/formwatch.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/refusalnote.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>

namespace lumera {

namespace {

// Installs a grid without gaps or margins on owner, which then owns the grid. The owner must not
// have a layout yet, since Qt does not replace one that is already set.
QGridLayout *tightGridOf(QWidget *owner)
{
    auto *grid = new QGridLayout(owner);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

// One row of the tool table. The tooltip is untranslated source text, marked for the translation
// context of _cl_LadderProjeTabItem, so it has to go through that class's tr() both when a button
// is made and when a click is matched. The row's position counts too: cl_fHMITopToolButonClicked
// keeps its actions in the same order.
struct ScreenTool
{
    const char *tooltip;
    const char *icon;
};

// The tool buttons above the designer, in their order; a click runs the
// action of every tooltip that matches.
const ScreenTool kScreenTools[] = {
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Kopyala"),
     ":/laddericons/editorladder/Copy v2_32x32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Yapıştır"),
     ":/laddericons/editorladder/Paste_32x32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Kes"), ":/laddericons/editorladder/Cut_32x32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Sil"),
     ":/laddericons/editorladder/Delete_32x32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Geri Al"),
     ":/laddericons/editorladder/Undo_32x32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "İleri Al"),
     ":/laddericons/editorladder/Redo_32x32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Öne getir"),
     ":/hmieditortools/images/1448904005_f-bring-front_128.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Geriye gönder"),
     ":/hmieditortools/images/1448904008_f-send-back_128.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Grupla"),
     ":/hmieditortools/images/shape-group-icon.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Grup çöz"),
     ":/hmieditortools/images/shape-ungroup-icon.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Yukarı hizala"),
     ":/hmieditortools/plcimages/align-top-32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Aşağı hizala"),
     ":/hmieditortools/plcimages/align-bottom-32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Sola hizala"),
     ":/hmieditortools/plcimages/align-left-32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Sağa hizala"),
     ":/hmieditortools/plcimages/align-right-32.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Text"),
     ":/hmieditortools/plcimages/1448916703_format-text-bold.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "Adres"),
     ":/hmieditortools/plcimages/numeric-stepper-icon.png"},
    {QT_TRANSLATE_NOOP("lumera::_cl_LadderProjeTabItem", "HTML"),
     ":/hmieditortools/plcimages/numeric-stepper-icon.png"},
};

} // namespace

// Null until cl_fCreateHMIEditor has made the designer, and null again once the designer is
// deleted, because cl_oDesigner is a QPointer. The conversion needs the full SceneWidget type,
// which the header only declares.
SceneWidget *_cl_LadderProjeTabItem::cl_fScreenDesigner() const
{
    return cl_oDesigner;
}

// The panel is made without a parent and gets one when cl_fCreateHMIEditor adds it to the
// container grid. The buttons have to exist before cl_fFollowDesignerHistory runs, which finds
// undo and redo among them by tooltip.
void _cl_LadderProjeTabItem::cl_fBuildScreenToolPanel()
{
    cl_oScreenToolPanel = new _cl_frmtoppanel();
    cl_oScreenToolPanel->setObjectName(QStringLiteral("ekranpaneli"));
    cl_oScreenToolPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cl_oScreenToolPanel->cl_fSetScale(cl_oGlobalEnv->cl_fScaleX(1.0), cl_oGlobalEnv->cl_fScaleY(1.0));
    connect(cl_oScreenToolPanel, &_cl_frmtoppanel::clickedbuton, this,
            &_cl_LadderProjeTabItem::cl_fHMITopToolButonClicked);
    for (const ScreenTool &tool : kScreenTools)
        cl_oScreenToolPanel->cl_fButonEkle(QString(), tr(tool.tooltip), QString::fromUtf8(tool.icon), 10.0,
                                           nullptr, 0, 0);
    cl_oScreenToolPanel->cl_fScaleButtons(10.0);
}

// Builds in order of need: tool panel, combos and list, then the designer, then the layout that
// joins them, and last the hand-over to the editor. The editor, the operand manager, the screen
// container and the side button must exist beforehand.
bool _cl_LadderProjeTabItem::cl_fCreateHMIEditor()
{
    // cl_oScreenDesigner is set near the end, to the tool panel, and marks the area as built.
    // Without this check a second call would build another panel, list and designer and overwrite
    // the members that point to the first ones.
    if (cl_oScreenDesigner)
        return false;
    cl_oScreenButton->cl_fGoster(true);
    cl_fBuildScreenToolPanel();

    // The screen container: the property frame with the host of the element
    // property panel, the screen-link combos, the screen list.
    QGridLayout *container = tightGridOf(cl_oScreenContainer);
    auto *propertyFrame = new QFrame();
    propertyFrame->setObjectName(QStringLiteral("ozellikcercevesi"));
    propertyFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The property pages can be taller than the room left below the
    // designer: the host scrolls rather than push the designer aside.
    auto *propertyScroll = new QScrollArea(propertyFrame);
    propertyScroll->setFrameShape(QFrame::NoFrame);
    propertyScroll->setWidgetResizable(true);
    // The host is limited to 600 pixels in width below; where the scroll area is wider, this keeps
    // it in the top left corner.
    propertyScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cl_oScreenPropertyHost = new QWidget();
    cl_oScreenPropertyHost->setObjectName(QStringLiteral("ozellikpaneli"));
    propertyScroll->setWidget(cl_oScreenPropertyHost);
    tightGridOf(propertyFrame)->addWidget(propertyScroll);
    // Makes the two combo frames that the content row places on either side of the designer, so it
    // has to come before that row is laid out.
    cl_fEkranComboKur();
    auto *listFrame = new QFrame();
    listFrame->setObjectName(QStringLiteral("ekranlistesi"));
    auto *listGrid = new QGridLayout(listFrame);
    cl_oAddScreenButton = new QToolButton(listFrame);
    cl_oAddScreenButton->setObjectName(QStringLiteral("ekranekle"));
    cl_oAddScreenButton->setIcon(QIcon(QStringLiteral(":/hmieditortools/plcimages/1449003821_sign-add.png")));
    cl_oAddScreenButton->setIconSize(QSize(24, 24));
    cl_oAddScreenButton->setToolTip(tr("Yeni sayfa ekle"));
    cl_oRemoveScreenButton = new QToolButton(listFrame);
    cl_oRemoveScreenButton->setObjectName(QStringLiteral("ekransil"));
    cl_oRemoveScreenButton->setIcon(
        QIcon(QStringLiteral(":/hmieditortools/plcimages/1449003827_sign-error.png")));
    cl_oRemoveScreenButton->setIconSize(QSize(24, 24));
    cl_oRemoveScreenButton->setToolTip(tr("Sayfa sil"));
    cl_oScreenList = new QListWidget(listFrame);
    cl_oScreenList->setObjectName(QStringLiteral("ekranlar"));
    // The list is as wide as its longest screen name (cl_fFitScreenList).
    cl_oScreenList->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    listGrid->addWidget(cl_oAddScreenButton, 0, 0);
    listGrid->addWidget(cl_oRemoveScreenButton, 0, 1);
    listGrid->addWidget(cl_oScreenList, 1, 0, 1, 2);
    // itemChanged reports edits of existing rows, not rows being added, so filling the list in
    // cl_fHMILoad does not run the rename check.
    connect(cl_oAddScreenButton, &QToolButton::clicked, this, &_cl_LadderProjeTabItem::cl_fAddScreen);
    connect(cl_oRemoveScreenButton, &QToolButton::clicked, this, &_cl_LadderProjeTabItem::cl_fRemoveScreen);
    connect(cl_oScreenList, &QListWidget::clicked, this, &_cl_LadderProjeTabItem::cl_fListClicked);
    connect(cl_oScreenList, &QListWidget::itemChanged, this, &_cl_LadderProjeTabItem::list_itemitemChanged);

    // The designer: the panel's 128 x 160 pages at zoom 2.
    cl_oDesigner = new SceneWidget(128, 160, 2.0f, cl_oOperandManager, cl_oGlobalEnv->cl_fDataTypeRangeMap());
    cl_oDesigner->setObjectName(QStringLiteral("ekrantasarimi"));
    cl_oDesigner->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Needs both the tool panel's buttons and the designer's undo stack, hence its place after the
    // two are made.
    cl_fFollowDesignerHistory();

    auto *content = new QFrame();
    QGridLayout *row = tightGridOf(content);
    auto *filler = new QFrame(content);
    // The filler is the cell meant to grow: it takes the spare width, so that the combos, the
    // designer and the list stay together at the left.
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The first frame holds links 1 to 3 and stands left of the designer; the second holds links 4
    // to 6 and stands right of it.
    row->addWidget(cl_oComboFrames[0], 0, 0);
    row->addWidget(cl_oDesigner, 0, 1);
    row->addWidget(cl_oComboFrames[1], 0, 2);
    row->addWidget(listFrame, 0, 3);
    row->addWidget(filler, 0, 4);
    cl_oScreenToolPanel->cl_fSetContentWidget(content, true);
    // The designer keeps its whole page in view; the property panel takes
    // the room below it.
    cl_oScreenToolPanel->setMinimumHeight(cl_oScreenToolPanel->cl_fButtonRow()->sizeHint().height() +
                                          cl_oDesigner->height());
    // The tool panel spans both columns of the top row. Below it the property frame has the left
    // column and an empty frame the right one.
    container->addWidget(cl_oScreenToolPanel, 0, 0, 1, 2);
    auto *bottomFiller = new QFrame();
    container->addWidget(bottomFiller, 1, 1);
    container->addWidget(propertyFrame, 1, 0);

    cl_oScreenPropertyHost->setMaximumWidth(600);
    cl_oDesigner->setPanelContainer(cl_oScreenPropertyHost);
    cl_oEditor->cl_fSetPanelDesigner(cl_oDesigner);
    // From here on cl_fHasScreenDesigner() answers true and further calls return false at the top.
    cl_oScreenDesigner = cl_oScreenToolPanel;
    // The screen list is still empty, so each combo gets just its blank entry; cl_fHMILoad fills
    // in the names.
    cl_fEkranComboDoldur();
    return true;
}

// Appends the designer's screen names to the list, so the list must be empty beforehand or the
// names would stand in it twice. Row n of the list then stands for scene n of the designer, which
// cl_fListClicked and cl_fRemoveScreen rely on.
void _cl_LadderProjeTabItem::cl_fHMILoad()
{
    if (!cl_oDesigner)
        return;
    const QStringList names = cl_oDesigner->sceneNames();
    for (const QString &name : names)
        cl_oScreenList->addItem(name);
    cl_fFitScreenList();
    cl_fEkranComboDoldur();
    // Selecting a list row in code does not emit clicked, so the designer and the list are each
    // set to the first screen. The combos come last because cl_fEkranComboSec reads the designer's
    // current scene.
    cl_oDesigner->setCurrentScene(0);
    cl_oScreenList->setCurrentRow(0);
    cl_fEkranComboSec();
}

void _cl_LadderProjeTabItem::cl_fEkranComboKur()
{
    using Slot = void (_cl_LadderProjeTabItem::*)(const QString &);
    static const Slot slots_[6] = {&_cl_LadderProjeTabItem::on_cl_ws1ComboTextChanegd,
                                   &_cl_LadderProjeTabItem::on_cl_ws2ComboTextChanegd,
                                   &_cl_LadderProjeTabItem::on_cl_ws3ComboTextChanegd,
                                   &_cl_LadderProjeTabItem::on_cl_ws4ComboTextChanegd,
                                   &_cl_LadderProjeTabItem::on_cl_ws5ComboTextChanegd,
                                   &_cl_LadderProjeTabItem::on_cl_ws6ComboTextChanegd};
    for (int frame = 0; frame < 2; ++frame) {
        cl_oComboFrames[frame] = new QFrame();
        QGridLayout *grid = tightGridOf(cl_oComboFrames[frame]);
        for (int i = 0; i < 3; ++i) {
            // Combos are numbered across both frames: frame 1 with i = 2 gives n = 5, which is
            // named cl_ws6, uses the sixth slot and so sets link 6.
            const int n = frame * 3 + i;
            auto *combo = new QComboBox(cl_oComboFrames[frame]);
            combo->setObjectName(QStringLiteral("cl_ws%1").arg(n + 1));
            // As wide as the longest screen name it offers, whenever the
            // screens are added or renamed, not only when first shown.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            grid->addWidget(combo, i, 0);
            // textActivated is emitted for a choice made by the user, not for changes made in
            // code. Refilling or preselecting the combos therefore never writes to a screen's
            // links.
            connect(combo, &QComboBox::textActivated, this, slots_[n]);
            cl_oScreenCombos[n] = combo;
        }
    }
}

// Rebuilds each combo from the list's texts, so the list has to be up to date first. Clearing
// drops the selection; cl_fHMILoad, cl_fAddScreen and cl_fRemoveScreen call cl_fEkranComboSec
// afterwards to show the current screen's links again.
void _cl_LadderProjeTabItem::cl_fEkranComboDoldur()
{
    for (QComboBox *combo : cl_oScreenCombos) {
        if (!combo)
            continue;
        combo->clear();
        // The blank first entry lets the user take a link away: choosing it stores an empty name.
        combo->addItem(QString());
        for (int row = 0; row < cl_oScreenList->count(); ++row)
            combo->addItem(cl_oScreenList->item(row)->text());
    }
}

// Shows the current screen's six links, held as screen names in attributes 1 to 6. A name that no
// entry has gives -1 from findText, which leaves that combo with nothing selected.
void _cl_LadderProjeTabItem::cl_fEkranComboSec()
{
    const Scene *screen = cl_oDesigner ? cl_oDesigner->currentScene() : nullptr;
    if (!screen)
        return;
    for (int n = 1; n <= 6; ++n)
        if (QComboBox *combo = cl_oScreenCombos[n - 1])
            combo->setCurrentIndex(combo->findText(screen->attribute(n)));
}

void _cl_LadderProjeTabItem::cl_fAddScreen()
{
    if (!cl_oDesigner)
        return;
    // The number is the page count before the new page is added: with 3 pages the new one ends in
    // 3.
    const QString name = tr("Ekran") + QString::number(cl_oDesigner->pages.size());
    cl_oDesigner->addScene(name);
    cl_oScreenList->addItem(name);
    cl_fFitScreenList();
    cl_fEkranComboDoldur();
    cl_oScreenList->setCurrentRow(cl_oScreenList->count() - 1);
    cl_fEkranComboSec();
    QListWidgetItem *item = cl_oScreenList->item(cl_oScreenList->count() - 1);
    // List items are not editable by default. With this flag the user can rename the screen in its
    // row, and the new text arrives in list_itemitemChanged.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void _cl_LadderProjeTabItem::cl_fRemoveScreen()
{
    const int row = cl_oScreenList ? cl_oScreenList->currentRow() : -1;
    // Turns away both -1, when no row is selected, and 0, so the first screen cannot be removed
    // and scene 0 is there to go back to below.
    if (!cl_oDesigner || row <= 0)
        return;
    cl_oDesigner->removeScene(row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete cl_oScreenList->takeItem(row);
    cl_fFitScreenList();
    cl_fEkranComboDoldur();
    cl_oDesigner->setCurrentScene(0);
    cl_oScreenList->setCurrentRow(0);
    cl_fEkranComboSec();
}

void _cl_LadderProjeTabItem::cl_fListClicked(const QModelIndex &index)
{
    if (!cl_oDesigner)
        return;
    cl_oDesigner->setCurrentScene(index.row());
    cl_fEkranComboSec();
}

// Checks a name typed in the list and gives it to the designer's current screen. The item is not
// used to look up the screen, so the edited row has to be the current screen's.
void _cl_LadderProjeTabItem::list_itemitemChanged(QListWidgetItem *item)
{
    Scene *screen = cl_oDesigner ? cl_oDesigner->currentScene() : nullptr;
    if (!screen || !item)
        return;
    // Kept as a copy because setObjectName replaces the name, while the reference update below
    // needs the old and the new one.
    const QString old = screen->objectName();
    const QString typed = item->text();
    // itemChanged also reports changes other than text, such as flags; those end here when the
    // text still equals the name.
    if (typed == old)
        return;
    // Screens link to each other by name, and an empty link names none: a
    // name that is empty or another screen's would send the links astray.
    // The screen keeps its name, and the list says why under the row.
    QString reason;
    // Spaces are trimmed for the emptiness test alone: "  " is refused, while " A" is kept with
    // its space. The screen's own name cannot trip the duplicate test, since equal text has
    // already returned.
    if (typed.trimmed().isEmpty())
        reason = tr("Ekranın bir adı olmalıdır: ekranlar birbirine adlarıyla bağlanır.");
    else if (cl_oDesigner->sceneNames().contains(typed))
        reason = tr("%1 adında bir ekran zaten var: ekranlar birbirine adlarıyla bağlanır.").arg(typed);
    if (!reason.isEmpty()) {
        {
            // Putting the old text back is an item change too; blocking the list's signals keeps
            // this slot from being entered again. The model is a separate object, so the row is
            // still redrawn.
            const QSignalBlocker quiet(cl_oScreenList);
            item->setText(old);
        }
        _cl_refusalNote::cl_fShow(cl_oScreenList->viewport(), reason, cl_oScreenList->visualItemRect(item));
        return;
    }
    screen->setObjectName(typed);
    cl_oDesigner->renameSceneReferences(old, typed);
    cl_fEkranComboDoldur();
    cl_fFitScreenList();
}

// Has to be called after each change to the names, as loading, adding, removing and renaming do,
// because the minimum width is not recomputed by itself.
void _cl_LadderProjeTabItem::cl_fFitScreenList()
{
    // As wide as its longest screen name, with its frame and room for the
    // scroll bar, so that no name is cut.
    const QStyle *look = cl_oScreenList->style();
    cl_oScreenList->setMinimumWidth(cl_oScreenList->sizeHintForColumn(0) + 2 * cl_oScreenList->frameWidth() +
                                    look->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cl_oScreenList));
}

void _cl_LadderProjeTabItem::cl_fFollowDesignerHistory()
{
    // "Geri Al" and "İleri Al" are usable only while the history has a step
    // for them.
    QUndoStack *history = cl_oDesigner->undoStack();
    // A step taken, undone or redone changes the screens the project saves:
    // closing the project asks for it.
    connect(history, &QUndoStack::indexChanged, this, [this] {
        if (cl_oEditor)
            cl_oEditor->cl_vDegisiklikVar = true;
    });
    const QList<_butonformitem *> items = cl_oScreenToolPanel->cl_fItems();
    for (_butonformitem *item : items) {
        QToolButton *button = item ? item->cl_oButon.data() : nullptr;
        if (!button)
            continue;
        if (button->toolTip() == tr("Geri Al")) {
            // canUndoChanged and canRedoChanged report changes only, so the state at the start is
            // set by hand.
            button->setEnabled(history->canUndo());
            connect(history, &QUndoStack::canUndoChanged, button, &QWidget::setEnabled);
        } else if (button->toolTip() == tr("İleri Al")) {
            button->setEnabled(history->canRedo());
            connect(history, &QUndoStack::canRedoChanged, button, &QWidget::setEnabled);
        }
    }
}

// Finds the clicked tool by comparing its tooltip with the translated table texts, then runs the
// action at the same index.
void _cl_LadderProjeTabItem::cl_fHMITopToolButonClicked(_butonformitem *item)
{
    if (!cl_oDesigner || !item || !item->cl_oButon)
        return;
    const QString tooltip = item->cl_oButon->toolTip();
    SceneWidget *designer = cl_oDesigner;
    using Action = void (SceneWidget::*)();
    // One entry for each row of kScreenTools, in the same order; a tool added to one needs its
    // place in the other. Null marks tools that are not a plain SceneWidget method: 4 and 5 go to
    // the undo stack, and 16 writes the SVG texts to the debug log.
    static const Action actions[] = {&SceneWidget::copy,
                                     &SceneWidget::paste,
                                     &SceneWidget::cut,
                                     &SceneWidget::remove,
                                     nullptr,
                                     nullptr,
                                     &SceneWidget::bringToFront,
                                     &SceneWidget::sendToBack,
                                     &SceneWidget::createGroup,
                                     &SceneWidget::destroyGroup,
                                     &SceneWidget::alignToTop,
                                     &SceneWidget::alignToBottom,
                                     &SceneWidget::alignToLeft,
                                     &SceneWidget::alignToRight,
                                     &SceneWidget::createText,
                                     &SceneWidget::createVDisplay,
                                     nullptr};
    const int count = int(sizeof(kScreenTools) / sizeof(kScreenTools[0]));
    for (int i = 0; i < count; ++i) {
        if (tooltip != tr(kScreenTools[i].tooltip))
            continue;
        if (actions[i])
            (designer->*actions[i])();
        else if (i == 4)
            designer->undoStack()->undo();
        else if (i == 5)
            designer->undoStack()->redo();
        else
            for (const QString &document : designer->toSvg())
                qCDebug(cl_vAppLog).noquote() << document;
    }
}

// n runs from 1 to 6 and is the attribute number that cl_fEkranComboSec reads back.
void _cl_LadderProjeTabItem::cl_fScreenLinkChosen(int n, const QString &text)
{
    if (Scene *screen = cl_oDesigner ? cl_oDesigner->currentScene() : nullptr)
        screen->setAttribute(n, text);
}

// textActivated passes the text but not which combo sent it, so each combo has its own slot to
// supply the link number.
void _cl_LadderProjeTabItem::on_cl_ws1ComboTextChanegd(const QString &text)
{
    cl_fScreenLinkChosen(1, text);
}

void _cl_LadderProjeTabItem::on_cl_ws2ComboTextChanegd(const QString &text)
{
    cl_fScreenLinkChosen(2, text);
}

void _cl_LadderProjeTabItem::on_cl_ws3ComboTextChanegd(const QString &text)
{
    cl_fScreenLinkChosen(3, text);
}

void _cl_LadderProjeTabItem::on_cl_ws4ComboTextChanegd(const QString &text)
{
    cl_fScreenLinkChosen(4, text);
}

void _cl_LadderProjeTabItem::on_cl_ws5ComboTextChanegd(const QString &text)
{
    cl_fScreenLinkChosen(5, text);
}

void _cl_LadderProjeTabItem::on_cl_ws6ComboTextChanegd(const QString &text)
{
    cl_fScreenLinkChosen(6, text);
}

} // namespace lumera
