// What a ladder page asks of its editor for entering commands and operands
// from the keyboard and the mouse: the quick search of typed short names, the
// paged command keyboard, the operand entry pop-up, and the function-parameter
// window of sub-program calls.
#include "core/layoutmarks.h"
#include "ladder/editor/editor.h"

#include "core/commanddef.h"
#include "core/languagetext.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/operandentry.h"
#include "ladder/editor/pagerm.h"
#include "ladder/editor/pagermitem.h"
#include "ladder/editor/parametrewidget.h"
#include "ladder/editor/projectsection.h"
#include "ladder/scene/layer.h"
#include "link/pid/pid_main_widget.h"

#include <QStyle>

namespace lumera {

void _cl_editor::cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count)
{
    // The list is drawn on the page's theme: a dark one (light text) takes a
    // lighter red.
    const bool dark = palette().color(QPalette::WindowText).lightness() > 128;
    cl_vQuickSearchEntries.cl_fCommandSearch(typed, exact, result, count,
                                             dark ? _cl_commandSearchList::kHotOnDark
                                                  : _cl_commandSearchList::kHotOnLight);
}

namespace {

// The ladder commands of the library as keyboard pages: a category per
// shown section of the ladder (not the web or panel sections), holding its
// current commands by number.
void fillKeyboard(_cl_pagerm *keyboard, const _cl_commandLibrary &library)
{
    const QList<_cl_commandSection> &sections = library.cl_vBolumListesi;
    for (int position = 0; position < sections.size(); ++position) {
        const _cl_commandSection &section = sections.at(position);
        const QString &kind = section.cl_vKindText;
        if (section.cl_vVisibleText != QLatin1String("1") || kind == QLatin1String("SCADAKONFIG") ||
            kind == QLatin1String("SCADA") || kind == QLatin1String("RLQ"))
            continue;
        _cl_pagermItem *category =
            keyboard->cl_fRoot()->cl_fAddChild(cl_fInCurrentLanguage(section.cl_vNames), -1);
        for (const _cl_commandDef *entry : library.cl_vKomutMap) {
            // The command's picture as the theme's faces show it, as on the
            // command list's buttons.
            if (entry->cl_vSectionNo == position && entry->cl_vOldCommand == 0)
                category->cl_fAddChild(entry->cl_fNameText(), entry->cl_vKomutIndex, entry->cl_fLazyIcon());
        }
    }
}

} // namespace

QWidget *_cl_editor::cl_fShowCommandKeyboard(_cl_layer *layer, const QRect &geometry)
{
    if (!layer)
        return nullptr;
    auto *keyboard = qobject_cast<_cl_pagerm *>(layer->cl_vCommandKeyboard.data());
    if (!keyboard) {
        // One keyboard per page, made the first time and kept with the page.
        keyboard = new _cl_pagerm(this);
        // The user picks a command from its lists where the cursor is; it
        // lies over the page's view, as the quick search's list does.
        cl_fMarkPickList(keyboard);
        cl_fMarkOverlay(keyboard);
        connect(keyboard, &_cl_pagerm::cl_fOKClose, layer, &_cl_layer::cl_fKomutKlavyeSecimOK);
        connect(keyboard, &_cl_pagerm::cl_fEscClose, layer, &_cl_layer::cl_fKomutKlavyeESC);
        connect(layer, &QObject::destroyed, keyboard, &QObject::deleteLater);
        fillKeyboard(keyboard, cl_oKutuphane);
    }
    keyboard->cl_fSetClock(cl_vClock);
    keyboard->setStyleSheet(cl_vLayerStyle);
    // As wide as its widest page needs (a long command name in a long
    // language reads whole), never wider than the view; what it gains lies
    // to the left where the view ends on the right.
    QRect placed = geometry;
    const int viewWidth = viewport()->width();
    placed.setWidth(qMin(qMax(geometry.width(), keyboard->cl_fWidthForEveryPage()), viewWidth));
    if (placed.right() >= viewWidth)
        placed.moveRight(viewWidth - 1);
    if (placed.left() < 0)
        placed.moveLeft(0);
    keyboard->setGeometry(placed);
    keyboard->show();
    keyboard->raise();
    keyboard->cl_fShowPage(keyboard->cl_fRoot());
    keyboard->style()->unpolish(keyboard);
    keyboard->style()->polish(keyboard);
    return keyboard;
}

void _cl_editor::cl_fOpenOperandEntry(_cl_layer *layer, int itemNo, int slot)
{
    if (!cl_oOperandEntry)
        cl_oOperandEntry = new _cl_operandEntry(this);
    cl_oOperandEntry->cl_fKomutDblClick(layer, itemNo, slot);
}

ParametreWidget *_cl_editor::cl_fParametreWidget()
{
    if (!cl_oParametreWidget) {
        auto *window = new ParametreWidget(&cl_oCallParameters);
        window->cl_fSetEditor(this);
        connect(window, &ParametreWidget::cl_sDegisiklikOldu, this, &_cl_editor::cl_fDegisikikOldu);
        // Made without a parent, so it goes with the editor by hand.
        const QPointer<ParametreWidget> guard(window);
        connect(this, &QObject::destroyed, [guard] { delete guard.data(); });
        cl_oParametreWidget = window;
    }
    return cl_oParametreWidget;
}

int _cl_editor::cl_fPIDIndexOf(const QString &name) const
{
    const _cl_pidSection *pids = cl_fPidSection();
    for (int i = 0; pids && i < pids->cl_fPIDCount(); ++i)
        if (pids->cl_fPIDName(i) == name)
            return i;
    return -1;
}

_cl_operandDataDeger *_cl_editor::cl_fPIDParamObject(int i, int key) const
{
    return cl_oPidPanel ? cl_oPidPanel->cl_fPIDParamObject(i, key) : nullptr;
}

} // namespace lumera
