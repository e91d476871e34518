// Project items: the project tree, adding, opening, renaming and deleting
// pages and C programs, the page-kind combos and the tools shown per page.
#include "ladder/editor/editor.h"

#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/shownastext.h"
#include "core/wholecharacters.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editorbuton.h"
#include "ladder/editor/editorcontent.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/pendingpage.h"
#include "tables/parametrewidget.h"

#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItem>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace lumera {

namespace {

// Callers of cl_fTreeRow pass bare file names, which are appended to this folder; the closing
// slash is therefore needed.
const QString kIconFolder = QStringLiteral(":/new/prefix1/newicons/");

QString iconOfPageType(int pageType)
{
    switch (pageType) {
    case _cl_layer::PageMain:
        return QStringLiteral("anamodul.png");
    case _cl_layer::PagePowerOn:
        return QStringLiteral("poweron.png");
    case _cl_layer::PageHardwareFailure:
        return QStringLiteral("hwfail.png");
    case _cl_layer::PageSubProgram:
        return QStringLiteral("ladder.png");
    case _cl_layer::PagePanel:
    case _cl_layer::PagePanelMain:
        return QStringLiteral("hmi.png");
    default:
        // An empty name makes cl_fTreeRow leave out the icon, so a page type not listed here still
        // gets its row in the tree.
        return QString();
    }
}

QFont boldFont(int pixelSize, int weight = QFont::Bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A tool button of the sub-program window; without its picture it shows its
// tooltip as text, so it can still be told apart.
QToolButton *windowButton(const QString &icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    // QFile::exists also answers for paths inside the Qt resources, which begin with ":/", so a
    // picture that was not built in is noticed here.
    if (QFile::exists(icon)) {
        button->setIcon(QIcon(icon));
    } else {
        button->setText(tooltip);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return button;
}

// Names the command family that the shown view needs. The flags are tested in order and the first
// one set wins; an empty result stands for a ladder page or a C program, where none of them is
// set.
QString familyWanted(bool scada, bool scadaConfig, bool panel)
{
    if (scada)
        return QStringLiteral("SCADA");
    if (scadaConfig)
        return QStringLiteral("SCADAKONFIG");
    if (panel)
        return QStringLiteral("RLQ");
    return QString();
}

// Used for both the sections and the command buttons. If "RLQ" is wanted, only "RLQ" fits. If
// nothing special is wanted, every family except the three special ones fits, including an empty
// one.
bool familyFits(const QString &family, const QString &wanted)
{
    if (!wanted.isEmpty())
        return family == wanted;
    return family != QLatin1String("SCADA") && family != QLatin1String("SCADAKONFIG") &&
           family != QLatin1String("RLQ");
}

} // namespace

// ---- The sub-program window -----------------------------------------------------

void _cl_editor::cl_fAltProgramPenceresiYap()
{
    // The window is made once. A second call would otherwise put new combos and a new tree behind
    // the member pointers while the old ones still exist.
    if (cl_oAltProgramPenceresi)
        return;
    // Made without a parent: cl_fToolBarYap hands it to the top panel as the slide-out of the "Alt
    // program" button.
    auto *window = new QFrame;
    auto *grid = new QGridLayout(window);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);

    auto *comboFrame = new QFrame(window);
    auto *comboGrid = new QGridLayout(comboFrame);
    comboGrid->setContentsMargins(2, 2, 2, 2);
    comboGrid->setSpacing(2);
    cl_oAltProgramCombo = new QComboBox(comboFrame);
    cl_oDetayCombo = new QComboBox(comboFrame);
    comboGrid->addWidget(cl_oAltProgramCombo, 0, 0);
    comboGrid->addWidget(cl_oDetayCombo, 1, 0);
    grid->addWidget(comboFrame, 1, 0);

    auto *buttonFrame = new QFrame(window);
    auto *buttonGrid = new QGridLayout(buttonFrame);
    buttonGrid->setContentsMargins(2, 2, 2, 2);
    buttonGrid->setSpacing(2);
    QToolButton *add = windowButton(QStringLiteral(":/layericons/editorladder/Add_32x32.png"),
                                    tr("Seçili alt programı ekle"), buttonFrame);
    QToolButton *remove =
        windowButton(QStringLiteral(":/layericons/editorladder/Remove_32x32.png"), tr("Sil"), buttonFrame);
    QToolButton *apply =
        windowButton(QStringLiteral(":/layericons/editorladder/Save_32x32.png"), tr("Güncelle"), buttonFrame);
    QToolButton *rename = windowButton(QStringLiteral(":/layericons/editorladder/Rename_32x32.png"),
                                       tr("Ad değiş"), buttonFrame);
    buttonGrid->addWidget(add, 0, 0);
    buttonGrid->addWidget(remove, 0, 1);
    buttonGrid->addWidget(apply, 0, 2);
    buttonGrid->addWidget(rename, 0, 3);
    grid->addWidget(buttonFrame, 2, 0);
    connect(add, &QToolButton::clicked, this, &_cl_editor::cl_faddbutonclick);
    connect(remove, &QToolButton::clicked, this, &_cl_editor::cl_fDelButonClick);
    connect(apply, &QToolButton::clicked, this, &_cl_editor::cl_fapplyButonClick);
    connect(rename, &QToolButton::clicked, this, &_cl_editor::cl_fRenameButonClick);

    cl_oProjeAgaci = new QTreeView(window);
    cl_oAgacModeli = new _lmdModel(cl_oProjeAgaci);
    cl_oProjeAgaci->setModel(cl_oAgacModeli);
    cl_oProjeAgaci->setIconSize(QSize(28, 28));
    grid->addWidget(cl_oProjeAgaci, 3, 0);
    // This has to come after setModel, because a view gets a new selection model together with its
    // model, and a connection made earlier would listen to the old one.
    connect(cl_oProjeAgaci->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &_cl_editor::selectionChangedSlot);
    // QComboBox::activated is sent only when the user picks an entry. Code that calls
    // setCurrentIndex therefore has to call cl_fAltProgramSecildi itself to refill the detail
    // combo.
    connect(cl_oAltProgramCombo, QOverload<int>::of(&QComboBox::activated), this,
            &_cl_editor::cl_fAltProgramSecildi);
    connect(cl_oAgacModeli, &_lmdModel::LayerAdDegisti, this, &_cl_editor::LayerAdDegisti);

    if (!cl_vFrameStyle.isEmpty())
        window->setStyleSheet(cl_vFrameStyle);
    cl_oAltProgramPenceresi = window;
}

// ---- Numbers and names --------------------------------------------------------

int _cl_editor::cl_fNewLayerId()
{
    // Finds a number that no project item uses. Page number, map key and default name are all
    // built from it, so a duplicate would make two items share one place in the map.
    int n = cl_oGlobalEnv->cl_fNextId();
    if (!cl_vProjeOgeleri.isEmpty()) {
        const int smallest = cl_vProjeOgeleri.firstKey();
        // A number below the smallest one in use is lifted past it and the counter is moved along.
        // With a smallest key of 100 and a drawn 5, n becomes 101 and the counter 102; the loop
        // below still checks whether 101 is taken.
        if (n < smallest) {
            n = smallest + 1;
            cl_oGlobalEnv->cl_vIdCounter = smallest + 2;
        }
    }
    while (cl_vProjeOgeleri.contains(n))
        n = cl_oGlobalEnv->cl_fNextId();
    return n;
}

// Finds the C name for a sub-program or C program by its project name. The result is empty if no
// such item exists, and pages other than sub-programs are passed over.
QString _cl_editor::cl_fSubProgramCName(const QString &name) const
{
    QString result;
    for (const _cl_projeOgesi *item : cl_vProjeOgeleri) {
        if (item->cl_vTur == _cl_projeOgesi::Ladder && item->cl_oLayer &&
            item->cl_oLayer->cl_vPageType == _cl_layer::PageSubProgram && item->cl_oLayer->cl_vName == name)
            return item->cl_oLayer->cl_vCIdentifier;
        // Kept as a candidate instead of being returned at once: a ladder sub-program of the same
        // name further on in the map takes precedence.
        if (item->cl_vTur == _cl_projeOgesi::CProgram && item->cl_oCProgram &&
            item->cl_oCProgram->cl_vAd == name)
            result = QStringLiteral("cprog");
    }
    return result;
}

// Searches all items one by one. Pass a real page: a null pointer would match the first item that
// has no page, such as a C program.
_cl_projeOgesi *_cl_editor::cl_fItemOfLayer(const _cl_layer *page) const
{
    for (_cl_projeOgesi *item : cl_vProjeOgeleri) {
        if (item->cl_oLayer == page)
            return item;
    }
    return nullptr;
}

QString _cl_editor::cl_fKindName(int group, int kind) const
{
    const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
    // Both indexes may come straight from a combo or a fixed number, so a group or kind outside
    // the library gives an empty name instead of an access past the list.
    if (group < 0 || group >= groups.size() || kind < 0 || kind >= groups.at(group).cl_vKinds.size())
        return QString();
    const _cl_pageKind &entry = groups.at(group).cl_vKinds.at(kind);
    const QString name = cl_fInCurrentLanguage(entry.cl_vNames);
    // Where the current language has no entry, the library's own name of the kind is used.
    return name.isEmpty() ? entry.cl_vName : name;
}

// cl_fValidateIdentifier answers with an empty text when the name is good, hence the isEmpty test.
// The fallback itself is not checked, so the caller has to pass a name that is already valid.
QString _cl_editor::cl_fIdentifierOr(const QString &name, const QString &fallback) const
{
    // Page names become file names and C names; a kind name that is no
    // identifier leaves the page its numbered default name.
    if (!name.isEmpty() && cl_oGlobalEnv->cl_fValidateIdentifier(name, true).isEmpty())
        return name;
    return fallback;
}

// Looks the group up by its library name, not by the translated one. An unknown name gives the
// first group, and an empty library gives a default-made group.
_cl_pageKindGroup _cl_editor::cl_fAltProgramBul(const QString &name) const
{
    const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
    for (const _cl_pageKindGroup &group : groups) {
        if (group.cl_vName == name)
            return group;
    }
    return groups.isEmpty() ? _cl_pageKindGroup() : groups.first();
}

// The result is the position within the kind's own group and does not tell which group that is. It
// is also 0 when the type is not found, so 0 alone does not prove a match.
int _cl_editor::cl_fDetayindexnoVerClassidden(int layerclassid)
{
    for (const _cl_pageKindGroup &group : qAsConst(cl_oKutuphane.cl_vAltProgramListesi)) {
        for (int k = 0; k < group.cl_vKinds.size(); ++k) {
            if (group.cl_vKinds.at(k).cl_vPageType == layerclassid)
                return k;
        }
    }
    return 0;
}

// ---- The project tree ----------------------------------------------------------

QStandardItem *_cl_editor::cl_fTreeRow(const QString &text, const QString &tooltip, const QString &icon,
                                       int number, int pixelSize) const
{
    auto *row = new QStandardItem(text);
    row->setToolTip(tooltip);
    if (!icon.isEmpty())
        row->setIcon(QIcon(kIconFolder + icon));
    row->setFont(boldFont(pixelSize));
    // The number ties the row to its data. Selection, rename and delete read it back through
    // Qt::UserRole: on a top row it names the project item, on a child row the label.
    row->setData(number, Qt::UserRole);
    return row;
}

void _cl_editor::cl_fAddLabelRows(QStandardItem *row, const _cl_layer *page) const
{
    // From the page's rows, which a page not built yet also knows: the tree
    // is drawn at every open and must not build every page.
    QVector<_cl_labelRow> labels = page->cl_fLabelRows();
    // Sorted from top to bottom as the labels stand on the page. The sort is stable, so labels at
    // the same height keep the order in which the page listed them.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const _cl_labelRow &a, const _cl_labelRow &b) { return a.cl_vY < b.cl_vY; });
    for (const _cl_labelRow &label : qAsConst(labels)) {
        // A long label ends in "…" in the tree, cut between characters as the
        // user sees them; its tip holds it whole.
        const QString whole = label.cl_vText.trimmed();
        QString text = _cl_wholeCharacters::cl_fElidedToCharacters(whole, cl_cTreeLabelCharacters);
        // An empty label, or one of blanks only, would give a row with nothing to see or click, so
        // it shows the general word instead.
        if (text.isEmpty())
            text = tr("Etiket");
        QStandardItem *child = cl_fTreeRow(text, text == whole ? tr("Etiket") : whole,
                                           QStringLiteral("etiket.png"), label.cl_vNumber, 9);
        child->setEditable(false); // labels are not renamed from the tree
        row->appendRow(child);
    }
}

QString _cl_editor::cl_fTreeHeading() const
{
    // The heading names what the tree lists: the ladder programs alone, or
    // with the C programs, or with the web pages and panel screens too.
    bool cPrograms = false;
    bool pages = false;
    for (const _cl_projeOgesi *item : cl_vProjeOgeleri) {
        if (item->cl_vTur == _cl_projeOgesi::CProgram && item->cl_oCProgram)
            cPrograms = true;
        else if ((item->cl_vTur == _cl_projeOgesi::Scada || item->cl_vTur == _cl_projeOgesi::ScadaKonfig ||
                  item->cl_vTur == _cl_projeOgesi::Ekran) &&
                 item->cl_oLayer)
            pages = true;
        else if (item->cl_vTur == _cl_projeOgesi::Ladder && item->cl_oLayer &&
                 (item->cl_oLayer->cl_vPageType == _cl_layer::PagePanel ||
                  item->cl_oLayer->cl_vPageType == _cl_layer::PagePanelMain))
            pages = true; // a panel screen of the CPU's own panel
    }
    // Pages outrank C programs: a project with a SCADA page and a C program gets the longer
    // heading, which covers both.
    if (pages)
        return tr("Programlar ve sayfalar");
    return cPrograms ? tr("Programlar") : tr("Ladder programlar");
}

// Rebuilds the tree from the item map instead of changing single rows. Anything that adds, removes
// or renames an item calls it afterwards, and the items get pointers to their new rows on the way.
void _cl_editor::cl_fTreeUpdate()
{
    if (!cl_oAgacModeli)
        return;
    // Removing rows changes the selection, and selectionChangedSlot would take that for a click
    // and open a page. The flag keeps it quiet until the rows stand again.
    cl_vSilentSelection = true;
    cl_oAgacModeli->removeRows(0, cl_oAgacModeli->rowCount());
    auto *header = new QStandardItem(cl_fTreeHeading());
    header->setFont(boldFont(8, 75));
    cl_oAgacModeli->setHorizontalHeaderItem(0, header);

    QStandardItem *root = cl_oAgacModeli->invisibleRootItem();
    // The main programs first, then everything in item order.
    const QList<int> numbers = cl_vProjeOgeleri.keys();
    for (int number : numbers) {
        _cl_projeOgesi *item = cl_vProjeOgeleri.value(number);
        _cl_layer *page = item->cl_oLayer;
        if (item->cl_vTur != _cl_projeOgesi::Ladder || !page || page->cl_vPageType != _cl_layer::PageMain)
            continue;
        // The value -1 means that the page has no number yet. It gets one before its row is made,
        // because the row carries the number.
        if (page->cl_vPageNumber == -1)
            page->cl_vPageNumber = cl_fNewLayerId();
        QStandardItem *row = cl_fTreeRow(page->cl_vName, page->cl_vName, QStringLiteral("anamodul.png"),
                                         page->cl_vPageNumber, 12);
        cl_fAddLabelRows(row, page);
        root->appendRow(row);
        // Stored so that cl_fSelectTreeRow can find the row without searching the tree. The former
        // row was destroyed by removeRows.
        item->cl_oAgacOgesi = row;
    }
    // The second pass lists everything else in the order of the keys. Main programs are skipped
    // here, so they do not appear twice.
    for (int number : numbers) {
        _cl_projeOgesi *item = cl_vProjeOgeleri.value(number);
        _cl_layer *page = item->cl_oLayer;
        QStandardItem *row = nullptr;
        switch (item->cl_vTur) {
        case _cl_projeOgesi::Ladder:
            if (!page || page->cl_vPageType == _cl_layer::PageMain)
                continue;
            if (page->cl_vPageNumber == -1)
                page->cl_vPageNumber = cl_fNewLayerId();
            row = cl_fTreeRow(page->cl_vName, page->cl_vName, iconOfPageType(page->cl_vPageType),
                              page->cl_vPageNumber, 15);
            cl_fAddLabelRows(row, page);
            break;
        case _cl_projeOgesi::CProgram:
            // An item without its C program gets no row; there would be neither a name nor a
            // number to show.
            if (!item->cl_oCProgram)
                continue;
            if (item->cl_oCProgram->cl_vNo == -1)
                item->cl_oCProgram->cl_vNo = cl_fNewLayerId();
            row = cl_fTreeRow(item->cl_oCProgram->cl_vAd, tr("C Programı"), QStringLiteral("ccode.png"),
                              item->cl_oCProgram->cl_vNo, 15);
            break;
        case _cl_projeOgesi::Scada:
        case _cl_projeOgesi::ScadaKonfig:
        case _cl_projeOgesi::Ekran: {
            if (!page)
                continue;
            if (page->cl_vPageNumber == -1)
                page->cl_vPageNumber = cl_fNewLayerId();
            const bool scada = item->cl_vTur == _cl_projeOgesi::Scada;
            const bool config = item->cl_vTur == _cl_projeOgesi::ScadaKonfig;
            row = cl_fTreeRow(page->cl_vName,
                              scada    ? tr("SCADA Sayfası")
                              : config ? tr("SCADA Konfigürasyonu")
                                       : tr("RLQ Ekranı"),
                              scada    ? QStringLiteral("scadapage.png")
                              : config ? QStringLiteral("scadakonfig.png")
                                       : QStringLiteral("hmi.png"),
                              page->cl_vPageNumber, 15);
            break;
        }
        default:
            // An item of an unknown kind gets no row. Inside the switch, continue moves on with
            // the for loop, so the null row is not appended below.
            continue;
        }
        root->appendRow(row);
        item->cl_oAgacOgesi = row;
    }
    // Cleared before the row is selected, since cl_fSelectTreeRow raises and lowers the same flag
    // itself.
    cl_vSilentSelection = false;
    if (cl_oProjeAgaci)
        cl_oProjeAgaci->expandAll();
    // The row of the item open stays the current row of the rebuilt tree: the
    // rename, the delete and the save of an open C program act on it.
    cl_fSelectTreeRow(cl_vAcikOge);
    emit cl_sParamereTabGoster(false);
}

// Moves the current row without opening anything. A number without an item, or an item without a
// row, leaves the tree as it is.
void _cl_editor::cl_fSelectTreeRow(int number)
{
    const _cl_projeOgesi *item = cl_fItem(number);
    if (!cl_oProjeAgaci || !item || !item->cl_oAgacOgesi)
        return;
    const QModelIndex row = item->cl_oAgacOgesi->index();
    QModelIndex current = cl_oProjeAgaci->currentIndex();
    // Climbs from a label to the row of its page. If the user stands on a label of page 12 and row
    // 12 is asked for, the climb ends on row 12 and the selection stays on the label.
    while (current.parent().isValid())
        current = current.parent();
    if (current == row)
        return; // already there, or on one of its labels
    // The flag is false afterwards whatever it was before, so this method must not be called
    // within a longer silent stretch.
    cl_vSilentSelection = true;
    cl_oProjeAgaci->setCurrentIndex(row);
    cl_vSilentSelection = false;
}

// ---- Adding ------------------------------------------------------------------------

_cl_layer *_cl_editor::cl_fNewPage(int pageType, const QRectF &sceneRect)
{
    auto *page = new _cl_layer(cl_vOperandManager, this, sceneRect);
    page->cl_vPageType = pageType;
    // A page layer is drawn on freely and has no rungs to walk, so its cursor is hidden and it
    // gets a property set of its own, which cl_fSetScene later shows in the grid.
    if (page->cl_fIsPageLayer()) {
        if (page->cl_vCursor)
            page->cl_vCursor->hide();
        page->cl_fCreatePageProperties(cl_vSayfaOzellikSurum);
    }
    cl_oLayerList.append(page);
    // From here on the page can ask for a rebuilt tree, for instance when what the tree lists of
    // it has changed.
    connect(page, &_cl_layer::cl_fTreeRefresh, this, &_cl_editor::cl_fTreeUpdate);
    cl_fUpdateValueServer();
    return page;
}

// Adds one item of the kind chosen in the two combos and opens it. An empty name or key is
// accepted and leaves the defaults; one that breaks the rules brings a warning and a null result,
// with nothing created. Both are used only for ladder pages, as the other kinds take a numbered
// name.
_cl_projeOgesi *_cl_editor::cl_fAddLayer(const QString &name, const QString &key)
{
    const QString broken = !name.isEmpty() ? cl_fNameRuleBroken(name) : QString();
    if (!broken.isEmpty() || (!key.isEmpty() && !cl_oGlobalEnv->cl_fValidateIdentifier(key, true).isEmpty())) {
        emit cl_fUyar(tr("Girilen isim uygun değil!") + (broken.isEmpty() ? QString() : QLatin1Char(' ') + broken),
                      1);
        return nullptr;
    }
    // The open C program is saved first, while the tree still stands on its row. When the current
    // row is a label, a ladder page is open and there is no C text to save.
    if (cl_oProjeAgaci) {
        const QModelIndex current = cl_oProjeAgaci->currentIndex();
        if (current.isValid() && !current.parent().isValid())
            cl_fCProgramKaydet();
    }

    // This default holds when the library has no such group or kind. A missing combo, or one
    // without a choice, reads as 0, because an invalid QVariant turns into 0, and so asks for kind
    // 0 of group 0.
    int pageType = _cl_layer::PageMain;
    const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
    const int group = cl_oAltProgramCombo ? cl_oAltProgramCombo->currentData().toInt() : 0;
    const int kind = cl_oDetayCombo ? cl_oDetayCombo->currentData().toInt() : 0;
    if (group >= 0 && group < groups.size() && kind >= 0 && kind < groups.at(group).cl_vKinds.size())
        pageType = groups.at(group).cl_vKinds.at(kind).cl_vPageType;

    auto *item = new _cl_projeOgesi;
    // One number serves as map key, page number and part of the name: with n = 12 a ladder page is
    // called "ladder_12" and stands under key 12.
    const int n = cl_fNewLayerId();
    const QString number = QString::number(n);
    _cl_layer *page = nullptr;
    switch (pageType) {
    case _cl_layer::PageCProgram: {
        auto *program = new _cl_cProgram;
        program->cl_vAd = QStringLiteral("cprogram_") + number;
        program->cl_vNo = n;
        cl_vCProgramListesi.append(program);
        item->cl_vTur = _cl_projeOgesi::CProgram;
        item->cl_oCProgram = program;
        break;
    }
    case _cl_layer::PageWeb:
        page = cl_fNewPage(pageType, QRectF(0, 0, 700, 800));
        page->cl_vName = QStringLiteral("webpage_") + number;
        item->cl_vTur = _cl_projeOgesi::Scada;
        break;
    case _cl_layer::PageWebConfig:
        page = cl_fNewPage(pageType, QRectF(0, 0, 700, 800));
        page->cl_vName = tr("webconfig_") + number;
        item->cl_vTur = _cl_projeOgesi::ScadaKonfig;
        break;
    case _cl_layer::PagePanel:
    case _cl_layer::PagePanelMain:
        page = cl_fNewPage(pageType, QRectF(0, 0, 128, 160));
        page->cl_vName = QStringLiteral("HMI_screen_") + number;
        item->cl_vTur = _cl_projeOgesi::Ekran;
        break;
    // The main program, the power-on page, the hardware failure page and the sub-programs all end
    // here, as does any type not named above.
    default:
        page = cl_fNewPage(pageType, QRectF(0, 0, 700, 125000));
        page->cl_vName = name.isEmpty() ? QStringLiteral("ladder_") + number : name;
        if (!key.isEmpty())
            page->cl_vCIdentifier = key;
        item->cl_vTur = _cl_projeOgesi::Ladder;
        break;
    }
    // For a C program page is null, so cl_oAktifLayer keeps pointing to the page shown before.
    // Code that works on the active page therefore has to look at cl_vCProgramAcik as well.
    if (page) {
        page->cl_vPageNumber = n;
        item->cl_oLayer = page;
        cl_oAktifLayer = page;
    }

    // The item has to be in the map before the calls below: the tree is drawn from the map, and
    // cl_fSetScene records the page as the open one only if its number is found there.
    cl_vProjeOgeleri.insert(n, item);
    cl_fProjeListesiniFiltrele();
    cl_fTreeUpdate();
    cl_fUpdateSubProgramList();
    cl_fOpenProjectItem(item);
    if (pageType != _cl_layer::PageMain)
        emit cl_sLayerSecildi(item->cl_vTur);
    cl_fShowPaletteFor(pageType);
    return item;
}

void _cl_editor::cl_faddbutonclick()
{
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunu kapatınız!"), 1);
        return;
    }
    if (cl_oKutuphane.cl_vBolumListesi.isEmpty()) {
        emit cl_fUyar(tr("CPU Modülü tanımlanmamış!"), 1);
        return;
    }
    const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
    const int group = cl_oAltProgramCombo ? cl_oAltProgramCombo->currentData().toInt() : -1;
    const int kind = cl_oDetayCombo ? cl_oDetayCombo->currentData().toInt() : -1;
    // An impossible choice has to stop here, because cl_fAddLayer would go on with its default
    // type and add another main program.
    if (group < 0 || group >= groups.size() || kind < 0 || kind >= groups.at(group).cl_vKinds.size())
        return;
    const int pageType = groups.at(group).cl_vKinds.at(kind).cl_vPageType;
    if (pageType == _cl_layer::PageMain || pageType == _cl_layer::PagePanelMain)
        return; // a project has one main program and one main screen
    cl_fAddLayer(QString(), QString());
    // With empty name and key there is nothing for cl_fAddLayer to refuse, so an item has been
    // added at this point.
    cl_vDegisiklikVar = true;
}

void _cl_editor::cl_fapplyButonClick()
{
    // What this button should apply is not settled; it reads the chosen kind
    // and changes nothing.
}

// Gives a project its first page, kind 0 of group 0. The choice travels through the combos,
// because that is where cl_fAddLayer reads it.
void _cl_editor::cl_fSelectFirstLayer()
{
    if (cl_oAltProgramCombo) {
        cl_oAltProgramCombo->setCurrentIndex(cl_oAltProgramCombo->findData(0));
        // The detail combo has to be refilled for group 0 before kind 0 can be looked up in it,
        // and setCurrentIndex alone does not do that.
        cl_fAltProgramSecildi(cl_oAltProgramCombo->currentIndex());
        if (cl_oDetayCombo)
            cl_oDetayCombo->setCurrentIndex(cl_oDetayCombo->findData(0));
    }
    _cl_projeOgesi *item = cl_fAddLayer(QString(), QString());
    if (item && item->cl_oLayer) {
        // The page takes the name of its kind if that is a valid identifier; otherwise it keeps
        // the numbered name from cl_fAddLayer.
        item->cl_oLayer->cl_vName = cl_fIdentifierOr(cl_fKindName(0, 0), item->cl_oLayer->cl_vName);
        cl_fSetPageButtonText(item->cl_oLayer->cl_vName);
    }
    cl_fScrollToTop();
    // Drawn once more, because the page got its final name after cl_fAddLayer had built the tree.
    cl_fTreeUpdate();
}

// ---- Showing and opening ------------------------------------------------------------

void _cl_editor::cl_fClearViewModes()
{
    // With all four flags down, the editor counts as showing a ladder page. Callers raise at most
    // one of them afterwards, and the command filter and the toolbar go by these flags.
    cl_vCProgramAcik = false;
    cl_vScadaModu = false;
    cl_vScadaKonfigModu = false;
    cl_vEkranModu = false;
}

// Brings the page view back in place of a C editor. The text is saved first, since after the swap
// the pointer to the editor is cleared and its text can no longer be reached.
void _cl_editor::cl_fShowView()
{
    cl_fCProgramKaydet();
    if (cl_oIcerik)
        cl_oIcerik->cl_fSetContentWidget(this, false);
    cl_oCKodEditor = nullptr;
}

void _cl_editor::cl_fSetScene(_cl_layer *page)
{
    // A null page empties the view. This happens after a delete when no page is left in the list.
    if (!page) {
        setScene(nullptr);
        cl_oAktifLayer = nullptr;
        return;
    }
    // Each page starts at scale 1.0 again, and a panel screen then gets the remembered zoom.
    // Coming from a scale of 1.44, the view is first scaled by 1/1.44; for a panel with a
    // remembered 1.2 it ends at 1.2.
    const double scaleX = transform().m11();
    if (scaleX != 0)
        scale(1 / scaleX, 1 / scaleX);
    const bool panel =
        page->cl_vPageType == _cl_layer::PagePanel || page->cl_vPageType == _cl_layer::PagePanelMain;
    if (panel)
        scale(cl_vEkranOlcegi, cl_vEkranOlcegi);

    // A page opened from a file makes its items when it is first shown: at
    // once if the view is on screen, else when the view is shown (showEvent).
    if (isVisible())
        page->cl_fEnsureBuilt();
    setScene(page);
    cl_oAktifLayer = page;
    // The property grid shows the page's own settings, or nothing on a
    // ladder page.
    cl_fShowObjectProperties(page->cl_fIsPageLayer() ? page->cl_vPageProperties : nullptr);
    // While a C program is open the page is only the scene behind it and does not become the open
    // item. A caller that really opens a page has to lower cl_vCProgramAcik first.
    if (!cl_vCProgramAcik && cl_vProjeOgeleri.contains(page->cl_vPageNumber))
        cl_vAcikOge = page->cl_vPageNumber;
    if (cl_oAltProgramCombo && cl_oDetayCombo) {
        // The combos are set to the kind of the page shown. They are emptied first, and the first
        // group and kind with the same page type win; without a match, kind 0 of group 0 is
        // chosen.
        cl_oAltProgramCombo->setCurrentIndex(-1);
        cl_oDetayCombo->setCurrentIndex(-1);
        int group = 0, kind = 0;
        const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
        bool found = false;
        for (int g = 0; g < groups.size() && !found; ++g) {
            for (int k = 0; k < groups.at(g).cl_vKinds.size() && !found; ++k) {
                if (groups.at(g).cl_vKinds.at(k).cl_vPageType == page->cl_vPageType) {
                    group = g;
                    kind = k;
                    found = true;
                }
            }
        }
        cl_oAltProgramCombo->setCurrentIndex(cl_oAltProgramCombo->findData(group));
        // This refills the detail combo with the kinds of the group just set; only then can the
        // next line find the kind in it.
        cl_fAltProgramSecildi(cl_oAltProgramCombo->currentIndex());
        cl_oDetayCombo->setCurrentIndex(cl_oDetayCombo->findData(kind));
    }

    page->cl_fSetLAyerProperties(-1);
    cl_fUpdateToolbarForLayer();
    cl_fProjeListesiniFiltrele();
    // A page opens at its left edge, the rail and the rung numbers in sight,
    // however far sideways it was left.
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    // A panel screen opens at its top. Other pages open at the height of their cursor, so a ladder
    // page comes back where the user last worked.
    if (panel)
        verticalScrollBar()->setValue(0);
    else if (page->cl_vCursor)
        verticalScrollBar()->setValue(int(page->cl_vCursor->y()));
    cl_fShowPaletteFor(page->cl_vPageType);
}

// Puts a fresh code editor into the content area. The item must hold a C program, which the
// callers check. The scene and cl_oAktifLayer stay as they were, so cl_vCProgramAcik is what tells
// that a C program is on show.
void _cl_editor::cl_fOpenCProgram(_cl_projeOgesi *item)
{
    // Comes first, because cl_oCKodEditor is about to be replaced and the text of a program
    // already open would be lost with it.
    cl_fCProgramKaydet();
    cl_fClearViewModes();
    cl_vCProgramAcik = true;
    QStringList words;
    // The names of the user's own operands are handed to the editor as its word list. The list is
    // taken at opening, so an operand made later is not in it until the program is opened again.
    for (const _cl_operandDataDeger *operand : cl_vOperandManager->cl_fUserOperands())
        words.append(operand->cl_vName);
    auto *codeEditor = new EditorWidget(item->cl_oCProgram->cl_vKod, words);
    connect(codeEditor, &EditorWidget::cl_fEditorEdited, this, &_cl_editor::cl_fCCodeEditorEdited);
    // While a link mode is on, the code can be read but not changed.
    codeEditor->cl_fSetReadOnly(cl_vLinkModu != 0);
    codeEditor->setStyleSheet(cl_vCEditorStyle);
    if (cl_oIcerik)
        cl_oIcerik->cl_fSetContentWidget(codeEditor, true);
    cl_oCKodEditor = codeEditor;
    cl_vAcikOge = item->cl_oCProgram->cl_vNo;
    cl_fSetPageButtonText(item->cl_oCProgram->cl_vAd);
}

// Shows an item of any kind and brings the parameter tab, tree row and toolbar into line with it.
// It asks for no password; callers that react to a click or a jump do that beforehand.
void _cl_editor::cl_fOpenProjectItem(_cl_projeOgesi *item)
{
    if (!item)
        return;
    _cl_layer *page = item->cl_oLayer;
    if (item->cl_vTur != _cl_projeOgesi::CProgram && page &&
        page->cl_vPageType == _cl_layer::PageSubProgram) {
        if (cl_oParametre)
            cl_oParametre->cl_fSetSubProgram(page->cl_vCIdentifier);
        emit cl_sParamereTabGoster(true);
    } else {
        // Anything but a sub-program has no parameters and cannot be locked, so the tab and both
        // lock buttons go.
        emit cl_sParamereTabGoster(false);
        cl_fSetToolVisible(tr("Alt programı şifre ile kilitle"), false);
        cl_fSetToolVisible(tr("Alt program şifre kilidini aç"), false);
    }

    switch (item->cl_vTur) {
    case _cl_projeOgesi::Ladder:
        if (!page)
            break;
        // The order matters: the flags go down first, so that cl_fSetScene records this page as
        // the open item and filters the commands for a ladder page.
        cl_fClearViewModes();
        cl_fShowView();
        cl_fSetScene(page);
        cl_fSetPageButtonText(page->cl_vName);
        break;
    case _cl_projeOgesi::CProgram:
        if (item->cl_oCProgram)
            cl_fOpenCProgram(item);
        break;
    case _cl_projeOgesi::Scada:
    case _cl_projeOgesi::ScadaKonfig:
    case _cl_projeOgesi::Ekran:
        if (!page)
            break;
        cl_fClearViewModes();
        // The flags are raised before the page is shown, because cl_fSetScene calls the command
        // filter, which reads them.
        cl_vScadaModu = item->cl_vTur == _cl_projeOgesi::Scada;
        cl_vScadaKonfigModu = item->cl_vTur == _cl_projeOgesi::ScadaKonfig;
        cl_vEkranModu = item->cl_vTur == _cl_projeOgesi::Ekran;
        cl_fLinkModeOff();
        cl_fShowView();
        cl_fSetScene(page);
        cl_fSetPageButtonText(page->cl_vName);
        // cl_fSetScene moves a web page to the height of its cursor, which is hidden there; such a
        // page is to open at its top instead.
        verticalScrollBar()->setValue(0);
        break;
    default:
        break;
    }
    cl_fSelectTreeRow(cl_vAcikOge);
    cl_fUpdateToolbarForLayer();
}

// Opens what the user selects in the tree: a top row opens its item, a label row opens its page
// and scrolls to the label. Locked sub-programs ask for their password first.
void _cl_editor::selectionChangedSlot(const QItemSelection &newSelection, const QItemSelection &oldSelection)
{
    // Set while the tree is rebuilt or its row is moved by code; without this test each such
    // change would open a page.
    if (cl_vSilentSelection)
        return;
    const QModelIndexList indexes = newSelection.indexes();
    if (indexes.isEmpty() || !indexes.first().isValid())
        return;

    // The program being left is found through the old selection, and its typed text is taken over
    // while the editor still exists. An old selection on a label belongs to a ladder page and
    // holds no code.
    const QModelIndexList previous = oldSelection.indexes();
    if (!previous.isEmpty() && previous.first().isValid() && !previous.first().parent().isValid()) {
        const _cl_projeOgesi *old = cl_fItem(previous.first().data(Qt::UserRole).toInt());
        if (old && old->cl_vTur == _cl_projeOgesi::CProgram && old->cl_oCProgram && cl_oCKodEditor)
            old->cl_oCProgram->cl_vKod = cl_oCKodEditor->cl_fText();
    }

    const QModelIndex index = indexes.first();
    if (index.parent().isValid()) {
        // A rung label: its page opens at the label.
        _cl_projeOgesi *item = cl_fItem(index.parent().data(Qt::UserRole).toInt());
        if (item && item->cl_vTur == _cl_projeOgesi::Ladder && item->cl_oLayer) {
            _cl_layer *page = item->cl_oLayer;
            // Asked before anything changes, so after a refusal the former page is still fully in
            // place and only the tree has to go back.
            if (!cl_fAskSubProgramPassword(page)) {
                cl_fKeepShownRow();
                return;
            }
            cl_fClearViewModes();
            cl_fShowView();
            cl_fSetScene(page);
            cl_fOpenProjectItem(item);
            // Scrolling comes last, because opening the page moves the view to the cursor. If the
            // label is no longer found, the view stays there.
            if (const _cl_ladderetiket *label = page->cl_fLabel(index.data(Qt::UserRole).toInt()))
                verticalScrollBar()->setValue(int(label->y()));
            cl_fSetPageButtonText(page->cl_vName);
            emit cl_sLayerSecildi(0);
            cl_fProjeListesiniFiltrele();
        }
    } else {
        _cl_projeOgesi *item = cl_fItem(index.data(Qt::UserRole).toInt());
        if (!item)
            return;
        // Only pages can carry a password. A C program has no layer, so it is not asked about.
        if (item->cl_vTur != _cl_projeOgesi::CProgram && !cl_fAskSubProgramPassword(item->cl_oLayer)) {
            cl_fKeepShownRow();
            return;
        }
        cl_fOpenPageOfItem(item);
    }
    cfPLCButonFrameHide();
    cl_fUpdateToolbarForLayer();
}

// The call is queued because this runs inside the tree's own selection change; the row is set back
// only after that change is finished and control has returned to the event loop.
void _cl_editor::cl_fKeepShownRow()
{
    // A page that stayed closed: the tree goes back to the row of what is
    // shown, so the next click on the locked row asks again and the tree's
    // rename and delete act on what is shown.
    QMetaObject::invokeMethod(
        this, [this] { cl_fSelectTreeRow(cl_vAcikOge); }, Qt::QueuedConnection);
}

void _cl_editor::cl_fScrollToTop()
{
    if (!cl_oAktifLayer)
        return;
    // A scroll bar sends no signal when it is set to the value it already has. Going through 1
    // makes sure that a view already at 0 is still told to move.
    verticalScrollBar()->setValue(1);
    verticalScrollBar()->setValue(0);
}

// ---- The command list and the tools by what is shown ---------------------------------

void _cl_editor::cl_fProjeListesiniFiltrele()
{
    // Shows the sections and command buttons that fit the present view and hides the others. It
    // reads the mode flags, so it has to be called after they are set.
    const QString wanted = familyWanted(cl_vScadaModu, cl_vScadaKonfigModu, cl_vEkranModu);
    int lastShown = -1;
    if (cl_oBolumSecici) {
        for (const _cl_commandSection &section : qAsConst(cl_oKutuphane.cl_vBolumListesi)) {
            // A section not marked visible is passed over, so its list row, if it has one, keeps
            // its state and cannot become the current one.
            if (section.cl_vVisibleText != QLatin1String("1"))
                continue;
            QListWidgetItem *row = cl_oBolumSecici->item(section.cl_vListRow);
            if (!row)
                continue;
            const bool shown = familyFits(section.cl_vKindText, wanted) && section.cl_vEmptyPage == 0;
            row->setHidden(!shown);
            // Ends with the list row of the last fitting section. If rows 0, 2 and 5 fit, row 5
            // becomes current; if none fits, the value stays -1 and setCurrentRow clears the
            // choice.
            if (shown)
                lastShown = section.cl_vListRow;
        }
    }
    for (_cl_EditorButon *button : qAsConst(cl_vKomutButonlari))
        button->setVisible(familyFits(button->cl_vKomutTipi, wanted));
    if (cl_oBolumSecici)
        cl_oBolumSecici->setCurrentRow(lastShown);
}

void _cl_editor::cl_fUpdateToolbarForLayer()
{
    // Without an active page the type is -1, which equals no page kind, so the tests below fail
    // without touching the null pointer.
    const int type = cl_oAktifLayer ? cl_oAktifLayer->cl_vPageType : -1;
    // True only if there is an active page, which is why cl_oAktifLayer can be used behind the &&
    // below. Of the two lock buttons one shows at a time: "lock" with an empty hash, "unlock" with
    // a filled one.
    const bool subProgram = !cl_vCProgramAcik && type == _cl_layer::PageSubProgram;
    cl_fSetToolVisible(tr("Alt programı şifre ile kilitle"),
                       subProgram && cl_oAktifLayer->cl_vSifreHash.isEmpty());
    cl_fSetToolVisible(tr("Alt program şifre kilidini aç"),
                       subProgram && !cl_oAktifLayer->cl_vSifreHash.isEmpty());
    cl_fSetToolVisible(tr("Yeni bir alt program içe aktar"), !subProgram);
    cl_fSetToolVisible(tr("Alt programı dışa aktar"), subProgram);

    const QStringList ladderTools{
        tr("Yazdır"),    tr("Etiket"), tr("Çevrimiçi bağlantı"), tr("Satır sil"), tr("Çevrimdışı simülasyon"),
        tr("Satır ekle")};
    const QStringList arrangeTools{tr("Hizala"), tr("Dağıt"), tr("Sırala")};
    const QStringList zoomTools{tr("Yakınlaştır"), tr("Uzaklaştır"), tr("1:1 Ölçü")};
    // Both this and panel are false while a C program is open, whatever page lies behind it. The
    // ladder tools then stay visible, but those marked notOnCPages do nothing when clicked.
    const bool web = !cl_vCProgramAcik && (type == _cl_layer::PageWeb || type == _cl_layer::PageWebConfig);
    const bool panel =
        !cl_vCProgramAcik && (type == _cl_layer::PagePanel || type == _cl_layer::PagePanelMain);
    const auto setAll = [this](const QStringList &tools, bool visible) {
        for (const QString &tool : tools)
            cl_fSetToolVisible(tool, visible);
    };
    cl_fSetToolVisible(tr("Cihaz"), !web);
    setAll(ladderTools, !web && !panel);
    cl_fSetToolVisible(tr("HTML"), web);
    cl_fSetToolVisible(tr("HTMLServer"), web && cl_oProjeKunyesi.cl_vPortalAktif);
    cl_fSetToolVisible(tr("QML"), web);
    setAll(arrangeTools, web || panel);
    // The zoom tools are only switched on here. On a ladder page this method leaves them as they
    // are.
    if (web || panel)
        setAll(zoomTools, true);

    // Without a configuration the code is -1, which lies outside the range, so the button is
    // hidden.
    const int cpu = cl_oKonfig ? cl_oKonfig->cl_fCPUTipKodu() : -1;
    cl_fSetToolVisible(tr("USB Download"), cpu >= 1 && cpu <= 6);
}

// ---- The page-kind combos -------------------------------------------------------------

void _cl_editor::cl_fFillPageTypeCombo(int mode)
{
    // Fills the group combo for a CPU type. Mode 0 leaves out the panel group and mode 1 the SCADA
    // group; any other value lists them all.
    if (!cl_oAltProgramCombo)
        return;
    cl_oAltProgramCombo->clear();
    const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
    for (int g = 0; g < groups.size(); ++g) {
        const _cl_pageKindGroup &group = groups.at(g);
        if ((mode == 0 && group.cl_vName == QLatin1String("RUD Ekran")) ||
            (mode == 1 && group.cl_vName == QLatin1String("WQD SCADA")))
            continue;
        const QString name = cl_fInCurrentLanguage(group.cl_vNames);
        // The item data is the group's index in the library, not its row in the combo. If group 2
        // is left out, group 3 stands in row 2 but still carries 3, so other code has to search
        // with findData.
        cl_oAltProgramCombo->addItem(name.isEmpty() ? group.cl_vName : name, g);
    }
    // Filling the combo does not send activated, so the detail combo is brought into line by hand.
    cl_fAltProgramSecildi(cl_oAltProgramCombo->currentIndex());
}

void _cl_editor::cl_fAltProgramSecildi(int comboaltprogindex)
{
    // Fills the detail combo with the kinds of the group in the given combo row. Each entry
    // carries the kind's index, which cl_fAddLayer reads back.
    if (!cl_oDetayCombo || !cl_oAltProgramCombo)
        return;
    cl_oDetayCombo->clear();
    // A row of -1, or one without data, gives invalid data and so -1. The detail combo then stays
    // empty; a plain toInt would give 0 and list the kinds of group 0.
    const int group = cl_oAltProgramCombo->itemData(comboaltprogindex).isValid()
                          ? cl_oAltProgramCombo->itemData(comboaltprogindex).toInt()
                          : -1;
    if (group < 0 || group >= cl_oKutuphane.cl_vAltProgramListesi.size())
        return;
    const int kinds = cl_oKutuphane.cl_vAltProgramListesi.at(group).cl_vKinds.size();
    for (int k = 0; k < kinds; ++k)
        cl_oDetayCombo->addItem(cl_fKindName(group, k), k);
}

// ---- The panel screen of a CPU with a panel ------------------------------------------

void _cl_editor::cl_fEditorHMIinit()
{
    if (cl_oKomutKutusu)
        cl_oKomutKutusu->setStyleSheet(cl_vDefaultStyle);
    // The configuration has to be set before this method is called. Codes 1 to 6 get a main
    // screen, code 0 gets the list without the panel group, and for other codes the combos stay as
    // they are.
    const int cpu = cl_oKonfig->cl_fCPUTipKodu();
    if (cpu >= 1 && cpu <= 6) {
        // The combo has to be filled first, because cl_fFindLayerOfType32 looks for the panel
        // group in it.
        cl_fFillPageTypeCombo(1);
        cl_fFindLayerOfType32();
    } else if (cpu == 0) {
        cl_fFillPageTypeCombo(0);
    }
}

void _cl_editor::cl_fPanelScreenOpened(_cl_layer *page)
{
    // The panel flag is raised before the scene is set, so that the command filter called from
    // cl_fSetScene already offers the panel commands. No password is asked for here.
    cl_fClearViewModes();
    cl_vEkranModu = true;
    cl_fLinkModeOff();
    cl_fShowView();
    cl_fSetScene(page);
    cl_fSetPageButtonText(page->cl_vName);
    verticalScrollBar()->setValue(0);
    cl_fProjeListesiniFiltrele();
    emit cl_sLayerSecildi(_cl_projeOgesi::Ekran);
}

_cl_layer *_cl_editor::cl_fFindLayerOfType32()
{
    // An existing main screen is returned as it is, without being opened; only a newly made one is
    // shown.
    for (const _cl_projeOgesi *item : qAsConst(cl_vProjeOgeleri)) {
        if (item->cl_oLayer && item->cl_oLayer->cl_vPageType == _cl_layer::PagePanelMain)
            return item->cl_oLayer;
    }
    // None yet: the main screen is made from kind 0 of the panel group.
    constexpr int panelGroup = 3;
    // The number 3 is the group's index in the library, stored as item data. If the group was left
    // out of the combo or is not in the library, findData gives -1 and no screen is made.
    if (!cl_oAltProgramCombo || cl_oAltProgramCombo->findData(panelGroup) < 0) {
        qCDebug(cl_vEditorLog) << "cl_fFindLayerOfType32: the library has no panel screen group";
        return nullptr;
    }
    cl_oAltProgramCombo->setCurrentIndex(cl_oAltProgramCombo->findData(panelGroup));
    cl_fAltProgramSecildi(cl_oAltProgramCombo->currentIndex());
    cl_oDetayCombo->setCurrentIndex(cl_oDetayCombo->findData(0));
    // cl_fAddLayer already adds, draws and opens the page under its numbered name and the type of
    // kind 0. Name and type are put right below, and the tree and the view are then brought up to
    // date again.
    _cl_projeOgesi *item = cl_fAddLayer(QString(), QString());
    if (!item || !item->cl_oLayer)
        return nullptr;
    _cl_layer *page = item->cl_oLayer;
    page->cl_vName = cl_fIdentifierOr(cl_fKindName(panelGroup, 0), page->cl_vName);
    // Set outright, whatever type the library gives kind 0, since the search above goes by this
    // type. Otherwise the next call would not find the screen and would make another.
    page->cl_vPageType = _cl_layer::PagePanelMain;
    item->cl_vTur = _cl_projeOgesi::Ekran;
    cl_fTreeUpdate();
    cl_fPanelScreenOpened(page);
    return page;
}

// ---- Renaming ------------------------------------------------------------------------

void _cl_editor::cl_fRenameButonClick()
{
    if (!cl_oProjeAgaci)
        return;
    // Only top rows stand for items with a name of their own. The name typed comes back through
    // the model's LayerAdDegisti signal.
    const QModelIndex current = cl_oProjeAgaci->currentIndex();
    if (current.isValid() && !current.parent().isValid())
        cl_oProjeAgaci->edit(current);
}

// Gives the reason why a name is refused, or an empty text if it is accepted. The verdict comes
// from cl_fValidateIdentifier; the tests below only find the words for it.
QString _cl_editor::cl_fNameRuleBroken(const QString &name)
{
    if (cl_oGlobalEnv->cl_fValidateIdentifier(name, true).isEmpty())
        return QString();
    // The rule the name breaks, in the order a user reads them.
    static const QRegularExpression plain(QStringLiteral("\\A[a-zA-Z0-9_]+\\z"));
    // The pattern has to match the whole name, from \A to \z, and needs at least one character. An
    // empty name therefore stops here, and name.at(0) below has a character to read.
    if (!plain.match(name).hasMatch())
        return tr("İsimde yalnız İngilizce harfler, rakamlar ve alt çizgi (_) olabilir.");
    if (name.at(0).isDigit())
        return tr("İsim rakamla başlayamaz.");
    if (name.size() == 1)
        return tr("İsim tek karakter olamaz.");
    // What is left after the other tests is reported as a reserved word. "pompa-1" fails the
    // character test, "9abc" the digit test and "a" the length test.
    return tr("\"%1\" ayrılmış bir kelimedir.").arg(name);
}

// Takes over a name typed in the tree. The item is found by the tree's current row and not by the
// index passed in, so the row being edited has to be the current one.
void _cl_editor::LayerAdDegisti(int LayerIndexNo, QString YeniAd)
{
    Q_UNUSED(LayerIndexNo);
    const QString broken = cl_fNameRuleBroken(YeniAd);
    if (!broken.isEmpty()) {
        emit cl_fUyar(tr("Girilen isim uygun değil!") + QLatin1Char(' ') + broken, 1);
        return;
    }
    if (!cl_oProjeAgaci)
        return;
    const QModelIndex current = cl_oProjeAgaci->currentIndex();
    if (!current.isValid() || current.parent().isValid())
        return;
    _cl_projeOgesi *item = cl_fItem(current.data(Qt::UserRole).toInt());
    if (!item)
        return;
    if (item->cl_vTur == _cl_projeOgesi::CProgram && item->cl_oCProgram) {
        // The old name is kept before it is overwritten, because operands are tied to their owner
        // by name and cl_fRenameOwner needs both.
        const QString old = item->cl_oCProgram->cl_vAd;
        item->cl_oCProgram->cl_vAd = YeniAd;
        cl_fAltProgramAdDegisti(0, YeniAd, old);
        cl_fTreeUpdate();
        if (cl_vCProgramAcik && cl_oCKodEditor) {
            item->cl_oCProgram->cl_vKod = cl_oCKodEditor->cl_fText();
            cl_fSetPageButtonText(YeniAd);
        }
    } else if (item->cl_oLayer) {
        const QString old = item->cl_oLayer->cl_vName;
        item->cl_oLayer->cl_vName = YeniAd;
        cl_fAltProgramAdDegisti(0, YeniAd, old);
        cl_fTreeUpdate();
        // The page button names the page shown.
        if (item->cl_oLayer == cl_oAktifLayer && !cl_vCProgramAcik)
            cl_fSetPageButtonText(YeniAd);
    }
    cl_vDegisiklikVar = true;
}

// Follow-up work after a rename: the sub-program list is refreshed and the operands of the old
// owner name move to the new one. It has to run after the item has its new name.
void _cl_editor::cl_fAltProgramAdDegisti(int, const QString &newName, const QString &oldName)
{
    cl_fUpdateSubProgramList();
    cl_vOperandManager->cl_fRenameOwner(oldName, newName);
}

// ---- Deleting ------------------------------------------------------------------------

void _cl_editor::cl_fAltProgramSilindi(int number)
{
    // The name is read from the item, so this has to run while the item is still in the map and
    // its page or program still exists. For SCADA items the name stays empty.
    const _cl_projeOgesi *item = cl_fItem(number);
    QString name;
    if (item && item->cl_oLayer &&
        (item->cl_vTur == _cl_projeOgesi::Ladder || item->cl_vTur == _cl_projeOgesi::Ekran))
        name = item->cl_oLayer->cl_vName;
    else if (item && item->cl_vTur == _cl_projeOgesi::CProgram && item->cl_oCProgram)
        name = item->cl_oCProgram->cl_vAd;
    emit cl_sLAyerSilinecek(name);
    cl_vOperandManager->cl_fDeleteOperandsOfOwner(name);
}

// Decides whether a delete has to be confirmed. Anything the user put there counts: code, a label
// or an object.
bool _cl_editor::cl_fItemHoldsAnything(const _cl_projeOgesi *item) const
{
    if (item->cl_vTur == _cl_projeOgesi::CProgram) {
        if (!item->cl_oCProgram)
            return false;
        // The open program's text as typed counts, saved into its record or not.
        const bool open = cl_vCProgramAcik && cl_oCKodEditor && cl_fItem(cl_vAcikOge) == item;
        const QString code = open ? cl_oCKodEditor->cl_fText() : item->cl_oCProgram->cl_vKod;
        // Code made only of blanks and line breaks counts as empty, so such a program is deleted
        // without a question.
        return !code.trimmed().isEmpty();
    }
    const _cl_layer *page = item->cl_oLayer;
    if (!page)
        return false;
    if (page->cl_fLabelCount() > 0)
        return true;
    // A panel screen's function-key bar comes with the screen.
    const int extent = page->cl_fTableExtent();
    for (int number = 0; number < extent; ++number) {
        // The numbers may have gaps, so a number below the extent can have no object.
        const _cl_object *object = page->cl_fObject(number);
        if (object && !object->cl_fIsFixedPageObject())
            return true;
    }
    return false;
}

bool _cl_editor::cl_fAskDeleteItem(const _cl_projeOgesi *item)
{
    // The item must hold its page or its program. That is given here, because the question is
    // asked only after cl_fItemHoldsAnything has found something in it.
    const QString name = item->cl_vTur == _cl_projeOgesi::CProgram ? item->cl_oCProgram->cl_vAd
                                                                   : item->cl_oLayer->cl_vName;
    // The name is the project's: shown as it stands.
    return cl_fMessageBox(this, QMessageBox::Question, tr("Sil"),
                          tr("%1 ve içindekiler silinecek. Devam edilsin mi?").arg(name),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Deletes the item of the tree's current row and then shows the first page that is left. Main
// program and main screen are refused, and so is any delete while a link mode is on.
void _cl_editor::cl_fDelButonClick()
{
    if (cl_oKutuphane.cl_vBolumListesi.isEmpty()) {
        emit cl_fUyar(tr("CPU Modülü tanımlanmamış!"), 1);
        return;
    }
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunda işlem gerçekleştirilemez!"), 1);
        return;
    }
    if (!cl_oProjeAgaci)
        return;
    const QModelIndex current = cl_oProjeAgaci->currentIndex();
    if (!current.isValid())
        return;

    if (!current.parent().isValid()) {
        const int number = current.data(Qt::UserRole).toInt();
        _cl_projeOgesi *item = cl_fItem(number);
        if (!item)
            return;
        if (const _cl_layer *page = item->cl_oLayer) {
            if (page->cl_vPageType == _cl_layer::PageMain) {
                emit cl_fUyar(tr("Ana modülü silemezsiniz!"), 0);
                return;
            }
            if (page->cl_vPageType == _cl_layer::PagePanelMain) {
                emit cl_fUyar(tr("Ana ekranı silemezsiniz!"), 0);
                return;
            }
        }
        // A page or C program goes for good, with all it holds: one that
        // holds anything goes only when the user says so.
        if (cl_fItemHoldsAnything(item) && !cl_fAskDeleteItem(item))
            return;
        _cl_layer *first = cl_oLayerList.value(0);
        if (item->cl_vTur == _cl_projeOgesi::CProgram) {
            cl_fUpdateCallComboOperands(number);
            // The view comes back and the program is saved while its record still exists; it is
            // deleted further down, once nothing on screen belongs to it.
            cl_fShowView();
            cl_fSetScene(first);
            if (first)
                cl_fSetPageButtonText(first->cl_vName);
            cl_fClearViewModes();
            cl_fAltProgramSilindi(number);
            // Taken out of the list before the delete, so that the list does not keep a pointer to
            // freed memory.
            cl_vCProgramListesi.removeAll(item->cl_oCProgram);
            delete item->cl_oCProgram;
        } else if (_cl_layer *page = item->cl_oLayer) {
            // The sub-program is named here by its C identifier, which is read from the page, so
            // this has to come before the page is deleted.
            if (page->cl_vPageType == _cl_layer::PageSubProgram)
                cl_oCallParameters.cl_fAltProgramCagrilariniSil(page->cl_vCIdentifier);
            cl_fUpdateCallComboOperands(number);
            if (item->cl_vTur == _cl_projeOgesi::Ladder || item->cl_vTur == _cl_projeOgesi::Ekran)
                cl_fAltProgramSilindi(number);
            // The page leaves the list before the first page is shown, in case
            // it was the first one itself.
            cl_oLayerList.removeAll(page);
            first = cl_oLayerList.value(0);
            cl_fShowView();
            cl_fSetScene(first);
            if (first)
                cl_fSetPageButtonText(first->cl_vName);
            // The page goes only now, when the view already shows another scene, or none if the
            // list is empty, and cl_oAktifLayer no longer points to it.
            delete page;
        }
        // The map entry goes before the item, so the tree and the sub-program list, both rebuilt
        // below, do not meet a freed item.
        cl_vProjeOgeleri.remove(number);
        delete item;
    }

    cl_vDegisiklikVar = true;
    cl_fUpdateValueServer();
    cl_fSetScene(cl_oLayerList.value(0));
    cl_fClearViewModes();
    cl_fLinkModeOff();
    cl_fProjeListesiniFiltrele();
    emit cl_sLayerSecildi(0);
    cl_fTreeUpdate();
    cl_fUpdateSubProgramList();
}

// ---- Jumps from the find list -----------------------------------------------------------

void _cl_editor::cl_fLadderScrolYap(int layerindex, int komutindex)
{
    // Opens the page with the given number and scrolls to one of its objects. A layerindex of -1
    // means no page and does nothing; any other number without a page falls back to the first page
    // in the list.
    if (layerindex == -1 || cl_oLayerList.isEmpty())
        return;
    _cl_layer *page = cl_oLayerList.first();
    for (_cl_layer *candidate : qAsConst(cl_oLayerList)) {
        if (candidate->cl_vPageNumber == layerindex)
            page = candidate;
    }
    // A jump to a locked sub-program asks once, unless the page is open.
    if ((page != cl_oAktifLayer || cl_vCProgramAcik) && !cl_fAskSubProgramPassword(page))
        return;
    _cl_projeOgesi *item = cl_fItemOfLayer(page);
    if (item && item->cl_vTur != _cl_projeOgesi::Ladder) {
        // A web or panel page opens as a click on its row opens it: with the
        // property grid beside it, where the object named is mended.
        cl_fOpenPageOfItem(item);
    } else {
        cl_fSelectTreeRow(page->cl_vPageNumber);
        cl_fClearViewModes();
        cl_fShowView();
        cl_fSetScene(page);
        cl_fSetPageButtonText(page->cl_vName);
        emit cl_sLayerSecildi(0);
        cl_fProjeListesiniFiltrele();
        cl_fUpdateToolbarForLayer();
    }
    // If the object is no longer on the page, the page is still opened, but nothing is scrolled or
    // selected.
    if (_cl_object *object = page->cl_fObject(komutindex)) {
        // On a drawn page the view moves only as far as needed to show the object. On a ladder
        // page the object's upper edge is brought to the top of the view.
        if (item && item->cl_vTur != _cl_projeOgesi::Ladder)
            ensureVisible(object);
        else
            verticalScrollBar()->setValue(int(object->y()));
        // The object the find list named is the one selected on the page.
        page->clearSelection();
        object->setSelected(true);
    }
}

void _cl_editor::cl_fObjectPropertyAc(int layerindex, int komutindex, const QString &property)
{
    // The jump may end elsewhere: after a refused password the former page stays, and an unknown
    // number leads to the first page. That is why the page number is compared before going on.
    cl_fLadderScrolYap(layerindex, komutindex);
    _cl_layer *page = cl_oAktifLayer;
    if (!page || page->cl_vPageNumber != layerindex)
        return;
    const _cl_object *object = page->cl_fObject(komutindex);
    // A line about the page itself shows the page's own properties.
    if (!object)
        page->clearSelection();
    _cl_ObjeProperties *bag = object ? object->cl_vProperties : page->cl_vPageProperties;
    // The value is opened for editing only if the grid is showing this very property set. If it
    // shows another object, a property of the same name there is left alone.
    if (cl_oPropertyGrid && bag && cl_oPropertyGrid->cl_fObject() == bag)
        cl_oPropertyGrid->cl_fEditValueOf(property);
}

// Opens an item the way a click on its row does, and reports its kind to listeners. The item must
// not be null, and the password has to be asked for beforehand.
void _cl_editor::cl_fOpenPageOfItem(_cl_projeOgesi *item)
{
    // The command palette is closed for anything but a ladder item, and before the new page takes
    // the view.
    if (item->cl_vTur != _cl_projeOgesi::Ladder)
        cl_fShowCommandPalette(false);
    cl_fOpenProjectItem(item);
    emit cl_sLayerSecildi(item->cl_vTur);
    cl_fProjeListesiniFiltrele();
    cfPLCButonFrameHide();
}

void _cl_editor::cl_fHMIEkranObjeAc(int layerindex, int komutindex)
{
    // The number is looked up as in cl_fLadderScrolYap, with the first page as fallback. The page
    // found is shown in panel mode whatever its type, so the caller has to pass the number of a
    // panel screen.
    if (layerindex == -1 || cl_oLayerList.isEmpty())
        return;
    _cl_layer *page = cl_oLayerList.first();
    for (_cl_layer *candidate : qAsConst(cl_oLayerList)) {
        if (candidate->cl_vPageNumber == layerindex)
            page = candidate;
    }
    cl_fPanelScreenOpened(page);
    if (_cl_object *object = page->cl_fObject(komutindex)) {
        page->clearSelection();
        object->setSelected(true);
    }
}

// Opens a C program from a list and can jump to a line in it. A number that belongs to no C
// program is ignored and the present view stays.
void _cl_editor::cl_fCCodeLayerAc(int indexno, int line)
{
    _cl_projeOgesi *item = cl_fItem(indexno);
    if (!item || item->cl_vTur != _cl_projeOgesi::CProgram || !item->cl_oCProgram)
        return;
    cl_fSelectTreeRow(indexno);
    cl_fOpenCProgram(item);
    emit cl_sLayerSecildi(item->cl_vTur);
    cl_fProjeListesiniFiltrele();
    cfPLCButonFrameHide();
    cl_fUpdateToolbarForLayer();
    // A line of 0 or less means that no place is given: the program opens, but the text cursor is
    // not moved and the editor is not given the keyboard here.
    if (line > 0 && cl_oCKodEditor) {
        cl_oCKodEditor->cl_fGoToLine(line);
        cl_oCKodEditor->cl_oEditor->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace lumera
