#include "ladder/editor/operandentry.h"

#include "core/commanddef.h"
#include "core/countedtime.h"
#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/layoutmarks.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/parametrewidget.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QUndoStack>

#include <memory>

namespace lumera {

namespace {

// Slot kinds the pop-up treats apart: a choice from a list (the combo form),
// and two the pop-up does not serve.
constexpr quint8 kChoiceSlot = 4;
constexpr quint8 kTemporarySlot = 3;
constexpr quint8 kCheckBoxSlot = 7;

// The PID parameters a PID command's slots 1, 5 and 7 take from its block:
// the autotune state, the save request and the active flag.
constexpr int kPidSlots[][2] = {{1, 13}, {5, 14}, {7, 4}};

} // namespace

_cl_operandEntry::_cl_operandEntry(_cl_editor *editor) : QObject(editor), cl_oEditor(editor) {}

QStringList _cl_operandEntry::cl_fCandidates(const _cl_operandManager *operands, const QStringList &types,
                                             const QString &pageCIdentifier)
{
    QStringList names;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = operands->cl_vSlots[slot];
        if (!operand || operand->cl_vDataType == QLatin1String("Sbt") ||
            !types.contains(operand->cl_vDataType))
            continue;
        if (operand->cl_vOwner.isEmpty() || operand->cl_vOwner == pageCIdentifier)
            names.append(operand->cl_vName);
    }
    return names;
}

void _cl_operandEntry::cl_fFocusView()
{
    cl_oEditor->setFocus(Qt::OtherFocusReason);
}

void _cl_operandEntry::cl_fPassSlot(_cl_layer *layer)
{
    // A slot the pop-up does not serve opens nothing; a keyboard walk goes on
    // past it rather than stopping with the focus nowhere.
    if (layer->cl_vKeyboardChain && !cl_fContinueChain(layer))
        cl_fFocusView();
}

bool _cl_operandEntry::cl_fContinueChain(_cl_layer *layer)
{
    const _cl_object *current = layer->cl_vCursor ? layer->cl_vCursor->cl_vCurrentObject : nullptr;
    if (current) {
        layer->cl_vChainSlot = current->cl_fNextVisibleSlot(layer->cl_vChainSlot);
        if (layer->cl_vChainSlot != -1) {
            layer->cl_fKomutDblClick(current->cl_vItemNo, layer->cl_vChainSlot);
            return true;
        }
    }
    layer->cl_vKeyboardChain = false;
    return false;
}

void _cl_operandEntry::cl_fKomutDblClick(_cl_layer *layer, int objeindex, int propindex)
{
    if (!layer || layer->cl_vAdresForm)
        return;
    _cl_object *object = layer->cl_fObject(objeindex);
    if (!object || !object->cl_vCommandDef)
        return;
    const auto &defs = object->cl_vCommandDef->cl_vOperandDefs;
    if (defs.isEmpty() || propindex < 0 || propindex >= defs.size() || propindex >= object->cl_fSlotCount())
        return;
    const _cl_commandOperandDef &def = defs.at(propindex);
    if (def.cl_vReadOnly) {
        emit cl_oEditor->cl_fUyar(tr("Bu operandı burada değiştiremezsiniz!"), 1);
        cl_fPassSlot(layer);
        return;
    }

    object->cl_vHataVar = false;
    auto scratch = std::make_unique<_cl_operandDataDeger>();
    _cl_operandManager *operands = cl_oEditor->cl_vOperandManager;
    _cl_operandDataDeger *held = object->cl_fOperand(propindex);
    if (held)
        operands->cl_fOprDataEsitle(scratch.get(), held);
    else
        scratch->cl_vDescription = object->cl_fSlotCaption(propindex);
    layer->cl_vEditObject = objeindex;
    layer->cl_vEditSlot = propindex;

    if (def.cl_vKind == kCheckBoxSlot) {
        cl_fPassSlot(layer);
        return;
    }
    // The choices in the current language. Lists the editor refills without
    // texts (the PID loops) offer their items' names.
    QStringList choices;
    const int itemCount =
        qMax(def.cl_vItemNames.size(), def.cl_vItemTexts.isEmpty() ? 0 : def.cl_vItemTexts.lastKey() + 1);
    for (int i = 0; i < itemCount; ++i) {
        const QString text = cl_fInCurrentLanguage(def.cl_vItemTexts.value(i));
        choices.append(text.isEmpty() ? def.cl_vItemNames.value(i) : text);
    }
    const QStringList typeNames = cl_oGlobalEnv->cl_fDataTypeNames();
    QStringList allowed;
    for (const QString &name : def.cl_vItemNames)
        if (typeNames.contains(name))
            allowed.append(name);
    const QStringList candidates = cl_fCandidates(operands, allowed, layer->cl_vCIdentifier);
    if (!def.cl_vShownInTables)
        scratch->cl_vHidden = true;
    if (def.cl_vKind == kTemporarySlot) {
        cl_fPassSlot(layer);
        return;
    }
    const int cpu = cl_oEditor->cl_oKonfig ? cl_oEditor->cl_oKonfig->cl_fCPUTipKodu() : -1;
    const bool modbusAllowed = cpu != 1 && cpu != 2 && cpu != 3 && cpu != 4 && cpu != 6;

    if (held && held->cl_vDisabled) {
        if (!(layer->cl_vKeyboardChain && cl_fContinueChain(layer)))
            cl_fFocusView();
        return;
    }

    if (object->cl_vCommandIndex == cl_cCallCommand && propindex == 1) {
        // The window takes over: a keyboard walk ends here.
        layer->cl_vKeyboardChain = false;
        cl_fOpenCallParameters(layer, objeindex);
        return;
    }

    const bool comboSlot = def.cl_vKind == kChoiceSlot;
    // The pop-up lists the choices in the words of the language shown and
    // opens on the one kept, whatever words it was kept in.
    if (comboSlot) {
        const int kept = def.cl_fChoiceOf(scratch->cl_vPowerOnValue);
        if (kept >= 0 && kept < choices.size())
            scratch->cl_vPowerOnValue = choices.at(kept);
    }
    auto *form = new _cl_adresform4(scratch.get(), comboSlot ? choices : allowed, candidates, operands,
                                    comboSlot, modbusAllowed, layer->cl_vCIdentifier, nullptr);
    form->cl_fKeepRecord(std::move(scratch));
    form->cl_vLongestConstant = cl_fLongestCountedTime(object->cl_vCommandIndex, propindex);
    form->cl_vCommandIndex = object->cl_vCommandIndex;
    form->cl_vSlotIndex = propindex;
    form->cl_vWholeArraySlot =
        _cl_operandSlotTypes::cl_fTakesWholeArray(object->cl_vCommandDef->cl_vOperandDefs, propindex);
    layer->cl_vAdresForm = form;
    const QPointer<_cl_layer> page(layer);
    const QPointer<_cl_adresform4> shown(form);
    // Whether the walk went on as the pop-up closed: its destruction then
    // has nothing more to do.
    const auto walkedOn = std::make_shared<bool>(false);
    const auto closed = [this, page, shown, walkedOn](_cl_operandDataDeger *result) {
        if (!page)
            return;
        const bool current = page->cl_vAdresForm.data() == shown.data();
        cl_fAdresGiris(page, result);
        if (!current)
            return;
        // The next slot's pop-up (or the page) takes the keyboard now, not
        // once this one is gone: the keys typed after the one that closed it
        // go there, and this one is out of sight as that one shows.
        *walkedOn = true;
        cl_fAdresFormDestoryed(page);
        if (shown)
            shown->hide();
    };
    connect(form, &_cl_adresform4::cl_sEscClose, this, closed);
    connect(form, &_cl_adresform4::cl_sOKClose, this, closed);
    connect(form, &QObject::destroyed, this, [this, page, walkedOn] {
        if (page && !*walkedOn)
            cl_fAdresFormDestoryed(page);
    });
    connect(form, &_cl_adresform4::cl_fFormReShape, this, [this, page] {
        if (page)
            cl_fAdresFormRehapeandRePos(page);
    });
    connect(form, &_cl_adresform4::cl_sUyar, this, &_cl_operandEntry::cl_fAdresFormUyar);
    form->setStyleSheet(_cl_adresform4::cl_fBuiltInStyle() + cl_oEditor->cl_vLayerStyle);
    form->setParent(cl_oEditor);
    // It floats over the page at the cell being filled, and waits for its
    // "Ok": nothing may lie over it.
    cl_fMarkOverlay(form);
    cl_fMarkQuestion(form);
    cl_fBringSlotIntoView(object, propindex);
    // In its place as it shows, and again once shown, when its fields have
    // taken their sizes.
    cl_fAdresFormRehapeandRePos(layer);
    form->show();
    if (QWidget *first = form->cl_fFirstFocus())
        first->setFocus(Qt::OtherFocusReason);
    cl_fAdresFormRehapeandRePos(layer);
}

void _cl_operandEntry::cl_fOpenCallParameters(_cl_layer *layer, int objeindex)
{
    const _cl_object *object = layer->cl_fObject(objeindex);
    const _cl_operandDataDeger *call = object ? object->cl_fOperand(0) : nullptr;
    if (!call) {
        emit cl_oEditor->cl_fUyar(tr("Önce alt programı seçiniz!"), 1);
        return;
    }
    const auto &choices = object->cl_vCommandDef->cl_vOperandDefs.at(0).cl_vItemTexts;
    bool isNumber = false;
    const int chosen = call->cl_vText.toInt(&isNumber);
    // A choice that is no longer in the list (its sub-program was deleted)
    // is no sub-program chosen.
    if (!isNumber || !choices.contains(chosen)) {
        emit cl_oEditor->cl_fUyar(tr("Önce alt programı seçiniz!"), 1);
        return;
    }
    const QString name = cl_fInCurrentLanguage(choices.value(chosen));
    const QString key = cl_oEditor->cl_fSubProgramCName(name);
    if (key.isEmpty()) {
        emit cl_oEditor->cl_fUyar(tr("Önce alt programı seçiniz!"), 1);
        return;
    }
    if (key == QLatin1String("cprog"))
        return;
    ParametreWidget *window = cl_oEditor->cl_fParametreWidget();
    window->cl_fParametreleriYukle(objeindex, key, name);
    window->raise();
    window->show();
    window->setGeometry(int(cl_oGlobalEnv->cl_fCenteredX(window)), int(cl_oGlobalEnv->cl_fCenteredY(window)),
                        window->width(), window->height());
}

void _cl_operandEntry::cl_fBringSlotIntoView(const _cl_object *object, int slot)
{
    // The user fills the slot while looking at the command: a command the
    // view was scrolled away from (the wheel turned, a walk down its slots
    // past the view's edge) or that stands half under a scroll bar comes
    // whole into the view, with a little of the page around it; of a command
    // taller than the view, the slot at least.
    constexpr int margin = 12;
    const QRectF picture(0, 0, object->cl_fPictureWidth(), object->cl_fPictureHeight());
    cl_oEditor->ensureVisible(object->mapToScene(picture.adjusted(-4, -4, 4, 4)).boundingRect(), margin,
                              margin);
    cl_oEditor->ensureVisible(object->mapToScene(object->cl_fLabelBox(slot)).boundingRect(), 2, 2);
}

void _cl_operandEntry::cl_fAdresFormRehapeandRePos(_cl_layer *layer)
{
    QWidget *form = layer->cl_vAdresForm;
    const _cl_object *object = layer->cl_fObject(layer->cl_vEditObject);
    if (!form || !object)
        return;
    const auto &defs = object->cl_vCommandDef->cl_vOperandDefs;
    if (layer->cl_vEditSlot < 0 || layer->cl_vEditSlot >= defs.size())
        return;
    // As tall as the rows it shows (a form that hides its declaration fields
    // is shorter), so no empty band hangs below the fields over the page.
    if (form->layout())
        form->layout()->activate();
    // A fixed width keeps its own.
    form->resize(int(cl_oGlobalEnv->cl_fScaleX(1000)), form->minimumSizeHint().height());
    QRect view = cl_oEditor->viewport()->rect();
    const QSize size = form->size();
    // Above the band a banner of the window takes, where the view leaves it
    // room: a refusal the banner tells must not hide the pop-up it is about.
    const int band = cl_fBannerBandTop(cl_oEditor->viewport());
    if (band > size.height() && band <= view.bottom())
        view.setBottom(band - 1);
    // The command and the slot being filled, in the view.
    const QRect command =
        cl_oEditor->mapFromScene(object->mapToScene(QRectF(0, 0, object->cl_fPictureWidth(),
                                                           object->cl_fPictureHeight())))
            .boundingRect();
    const QRect slot = cl_oEditor->mapFromScene(object->mapToScene(object->cl_fLabelBox(layer->cl_vEditSlot)))
                           .boundingRect();
    // Beside the command, right of it where there is room, else left of it,
    // level with the slot; where neither side has room, below or above it.
    // Never over the slot, always inside the view; and of these places the
    // first that nothing floating over the view (the command palette) covers.
    constexpr int gap = 6;
    const auto within = [](int value, int low, int high) { return qMax(low, qMin(value, high)); };
    const int top = within(slot.top(), 0, qMax(0, view.height() - size.height()));
    const int x = within(slot.left(), 0, qMax(0, view.width() - size.width()));
    const int above = command.top() - gap - size.height();
    const struct
    {
        QPoint at;
        bool fits;
    } places[] = {
        {QPoint(command.right() + gap, top), command.right() + gap + size.width() <= view.width()},
        {QPoint(command.left() - gap - size.width(), top), command.left() - gap - size.width() >= 0},
        {QPoint(x, command.bottom() + gap), command.bottom() + gap + size.height() <= view.height()},
        {QPoint(x, qMax(0, above)), above >= 0},
    };
    const QRect covered = cl_oEditor->cl_fFloatingOverView();
    QPoint at = places[3].at; // no room anywhere: above, at the view's top edge
    bool placed = false;
    for (const auto &place : places) {
        if (place.fits && !QRect(place.at, size).intersects(covered)) {
            at = place.at;
            placed = true;
            break;
        }
    }
    for (int i = 0; !placed && i < 3; ++i) {
        if (places[i].fits) {
            at = places[i].at;
            placed = true;
        }
    }
    // The places are the view's; the pop-up lies on the view's frame.
    form->move(cl_oEditor->viewport()->mapToParent(at));
    cl_oEditor->cl_fKeepInSight(form);
}

void _cl_operandEntry::cl_fFillPidSlots(_cl_layer *layer, _cl_operandDataDeger *block)
{
    _cl_object *object = layer->cl_fObject(layer->cl_vEditObject);
    const int i = cl_oEditor->cl_fPIDIndexOf(block->cl_vPowerOnValue);
    if (!object || i == -1)
        return;
    for (const auto &pair : kPidSlots) {
        if (pair[0] >= object->cl_fSlotCount())
            continue;
        _cl_operandDataDeger *to = cl_oEditor->cl_fPIDParamObject(i, pair[1]);
        if (object->cl_fOperand(pair[0]) != to)
            layer->cl_vUndoStack->push(new SetKontakOperand(layer, layer->cl_vEditObject, pair[0], to));
    }
}

void _cl_operandEntry::cl_fAdresGiris(_cl_layer *layer, _cl_operandDataDeger *SonucOperand)
{
    _cl_object *object = layer->cl_fObject(layer->cl_vEditObject);
    if (SonucOperand && object) {
        // A choice is kept by its key, whatever language the pop-up showed.
        const QVector<_cl_commandOperandDef> &defs = object->cl_vCommandDef->cl_vOperandDefs;
        if (SonucOperand->cl_vDataType == QLatin1String("Combo") && layer->cl_vEditSlot >= 0 &&
            layer->cl_vEditSlot < defs.size() && defs.at(layer->cl_vEditSlot).cl_vKind == kChoiceSlot) {
            const _cl_commandOperandDef &def = defs.at(layer->cl_vEditSlot);
            bool numbered = false;
            const int item = SonucOperand->cl_vText.toInt(&numbered);
            if (numbered && item >= 0 && !def.cl_fChoiceKey(item).isEmpty())
                SonucOperand->cl_vPowerOnValue = def.cl_fChoiceKey(item);
        }
        if (!SonucOperand->cl_vName.isEmpty()) {
            // Choosing a PID block fills its parameter slots too: one step
            // takes back all of it.
            const bool pidBlock = object->cl_vCommandIndex == cl_cPidCommand && layer->cl_vEditSlot == 0;
            if (pidBlock) {
                layer->cl_vUndoStack->beginMacro(tr("PID bloğu seçildi"));
                cl_fFillPidSlots(layer, SonucOperand);
            }
            layer->cl_vUndoStack->push(
                new SetKontakOperand(layer, layer->cl_vEditObject, layer->cl_vEditSlot, SonucOperand));
            if (pidBlock)
                layer->cl_vUndoStack->endMacro();
        } else if (SonucOperand->cl_vDataType == QLatin1String("Combo")) {
            layer->cl_vUndoStack->push(
                new SetKontakOperand(layer, layer->cl_vEditObject, layer->cl_vEditSlot, SonucOperand));
        }
        cl_oEditor->cl_vOperandManager->cl_fSyncModbusNameList();
    }
    layer->cl_fCloseAdresForm();
    if (SonucOperand && !SonucOperand->cl_vName.isEmpty()) {
        cl_oEditor->cl_fUpdateDisabledOperansd();
        if (object)
            object->update();
    }
}

void _cl_operandEntry::cl_fAdresFormDestoryed(_cl_layer *layer)
{
    if (layer->cl_vKeyboardChain && cl_fContinueChain(layer))
        return;
    cl_fFocusView();
}

void _cl_operandEntry::cl_fAdresFormUyar(const QString &Mesaj)
{
    emit cl_oEditor->cl_fUyar(Mesaj, 1);
}

} // namespace lumera
