/*
 * Drives the editor's windows as a user would and builds a sample project without showing one. The
 * click steps look a button up by its Turkish text in whichever language is shown, click it, and
 * then run the pending animations to their ends so the next step meets a settled window. Lookups
 * return null when nothing matches, which clickButton turns into a test failure. makeProject works
 * on an editor of its own: CPU, operands, the main page's rung, the optional pages, then the save,
 * each stage relying on the ones before it.
 */
#include "tests/e2e/windowsteps.h"

#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/support/catalogue.h"
#include "tests/support/editorpages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <array>

namespace lumera::test {

namespace {

// A web page object at the rectangle's place and size, as the page's
// property grid sets them.
void placeWebObject(_cl_layer *page, int command, const QRectF &geometry)
{
    _cl_object *object = page->cl_fCreateObject(command, geometry.topLeft());
    if (!object)
        return;
    _cl_ObjeProperties *bag = object->cl_vProperties;
    bag->cl_fSetReal(QStringLiteral("Pozisyon_x"), geometry.x());
    bag->cl_fSetReal(QStringLiteral("Pozisyon_y"), geometry.y());
    bag->cl_fSetSize(geometry.size());
    // Sent after position and size are all in the bag, so a listener that reads it finds the
    // complete rectangle.
    emit bag->cl_sDegerDegisti();
}

// Searches two roots, because top-level widgets are not children of the application object.
// Guarded pointers are returned since ending one animation can delete another in the same list.
QList<QPointer<QPropertyAnimation>> slides()
{
    QList<QPointer<QPropertyAnimation>> animations;
    for (QPropertyAnimation *animation : qApp->findChildren<QPropertyAnimation *>())
        animations.append(animation);
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QPropertyAnimation *animation : top->findChildren<QPropertyAnimation *>())
            animations.append(animation);
    return animations;
}

} // namespace

bool slidesEnded()
{
    finishSlides();
    // Collected afresh after the rounds: a long chain can still have a slide running, and the
    // caller's next poll then carries it further. A pointer that has gone null counts as ended.
    const QList<QPointer<QPropertyAnimation>> animations = slides();
    return std::none_of(animations.cbegin(), animations.cend(), [](const QPointer<QPropertyAnimation> &a) {
        return a && a->state() == QAbstractAnimation::Running;
    });
}

void finishSlides()
{
    // Each round lists the animations again, so a slide started by the end of another is caught in
    // the next: a chain of three needs three rounds. The fixed limit keeps slides that keep
    // restarting each other from hanging the test.
    for (int round = 0; round < 4; ++round) {
        const QList<QPointer<QPropertyAnimation>> animations = slides();
        for (const QPointer<QPropertyAnimation> &animation : qAsConst(animations))
            if (animation && animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->totalDuration());
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deleteLater calls made at this loop level, so
        // they are flushed explicitly. The second pass handles what the deletions post.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void clickButton(QAbstractButton *button)
{
    // A failed check returns from this function only; the caller goes on unless it tests for the
    // failure itself.
    QVERIFY(button);
    QVERIFY2(button->isVisible(), qPrintable(button->text() + button->toolTip()));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    finishSlides();
}

QStringList shownAs(const QString &text)
{
    const EnglishCatalogue &english = EnglishCatalogue::instance();
    QStringList shown = english.shownAs(text);
    // A side button's two lines are two texts of their own.
    QStringList words = text.split(QLatin1Char(' '));
    // A single word is already covered by the lookup of the whole text.
    if (words.size() > 1) {
        for (QString &word : words)
            word = english.english(word);
        shown.append(words.join(QLatin1Char(' ')));
    }
    return shown;
}

QToolButton *sideButton(_cl_frmTaban *menu, const QString &text)
{
    // A label "A\nB" is compared as "A B"; the replacement works on the copy text() returns, so
    // the button keeps its line break.
    const QStringList wanted = shownAs(text);
    for (_botonformitem *item : menu->cl_fItems())
        if (item->cl_oButon &&
            wanted.contains(item->cl_oButon->text().replace(QLatin1Char('\n'), QLatin1Char(' '))))
            return item->cl_oButon;
    return nullptr;
}

QToolButton *toolButton(_cl_editor *editor, const QString &tooltip)
{
    const QStringList wanted = shownAs(tooltip);
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && wanted.contains(item->cl_oButon->toolTip()))
            return item->cl_oButon;
    return nullptr;
}

void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        // Asked again for each character, since a key may move the focus or close the widget that
        // had it.
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the focus");
        // toLatin1 gives 0 for a character outside Latin-1, so the text has to stay within that
        // set.
        QTest::keyClick(target, c.toLatin1());
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, key, modifiers);
}

QAbstractButton *tabCloseButton(QTabBar *bar, int tab)
{
    auto *cross = qobject_cast<QAbstractButton *>(bar->tabButton(tab, QTabBar::RightSide));
    // Null when neither side holds a button.
    return cross ? cross : qobject_cast<QAbstractButton *>(bar->tabButton(tab, QTabBar::LeftSide));
}

void choosePage(_cl_editor *editor, const QString &name)
{
    clickButton(editor->cl_oSayfaButonu->cl_oButon);
    QTRY_VERIFY(editor->cl_oProjeAgaci->isVisible());
    clickTreeRow(editor, name);
    // The choice may already have set the tree sliding away. Letting that end first keeps the
    // click below from reopening a tree that was about to close.
    finishSlides();
    if (editor->cl_oProjeAgaci->isVisible())
        clickButton(editor->cl_oSayfaButonu->cl_oButon);
    QTRY_VERIFY(!editor->cl_oProjeAgaci->isVisible());
}

QList<_cl_object *> objectsOf(const _cl_layer *page)
{
    QList<_cl_object *> objects;
    // Empty slots are skipped, so a position in the result is not an item number: with slots 0 and
    // 3 filled, the list has entries 0 and 1.
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
        if (_cl_object *object = page->cl_fObject(i))
            objects.append(object);
    return objects;
}

bool makeProject(const QString &path, const QString &cpu, QString *webPage, QString *cProgram)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Declared ahead of the manager and the editor, so the slots they work on are destroyed last.
    std::array<_cl_operandDataDeger *, cl_vOperandSlotCount> operandSlots{};
    _cl_operandManager operands(operandSlots.data());
    _cl_editor editor(13, &operands);
    editor.cl_fClearLayers(500);
    if (editor.cl_oKonfig->cl_fModulEkle(cpu, editor.cl_oKonfig->cl_vGuncelVersiyon) < 0)
        return false;
    operands.cl_vCpuConfigured = 1;
    editor.cl_fKonfigKomutlarYukle();
    if (!editor.cl_fYeniProje(path))
        return false;
    // Has to precede the lookups below: it turns the CPU's rows into the operands they search for.
    editor.cl_oKonfig->cl_fOperandDatalarUpdtae();
    _cl_operandDataDeger *input = operands.cl_fFindOperand(QStringLiteral("CPU_IP0"));
    _cl_operandDataDeger *output = operands.cl_fFindOperand(QStringLiteral("CPU_QP0"));
    _cl_layer *page = editor.cl_oLayerList.value(0);
    if (!input || !output || !page)
        return false;
    // The shipped library: 0 a normally open contact, 6 a coil.
    _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 50));
    contact->cl_fSetOperand(0, input);
    // Links go by item number, so both ends must exist first. The rung runs from the rail through
    // the contact to the coil, 100 units to its right at the same height.
    page->cl_fConnectToRail(contact->cl_vItemNo, true);
    _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 50));
    coil->cl_fSetOperand(0, output);
    page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
    if (webPage) {
        // The tree window's "+" with "Web SCADA" / "Web sayfası" chosen.
        QComboBox *groups = editor.cl_oAltProgramCombo;
        // Found by the entry's stored data, not its caption, so the choice holds in any language.
        groups->setCurrentIndex(groups->findData(2));
        // setCurrentIndex emits no activated signal, so the handler is called directly, before the
        // detail combo is searched.
        editor.cl_fAltProgramSecildi(groups->currentIndex());
        editor.cl_oDetayCombo->setCurrentIndex(editor.cl_oDetayCombo->findData(0));
        _cl_projeOgesi *item = editor.cl_fAddLayer(QString(), QString());
        if (!item || !item->cl_oLayer)
            return false;
        _cl_layer *web = item->cl_oLayer;
        *webPage = web->cl_vName;
        // The shipped library's web objects: a radial gauge, a static text, a
        // numeric display and a device status.
        placeWebObject(web, 234, QRectF(220, 120, 200, 200));
        // The left column spans y 120 to 160, 180 to 210 and 240 to 300, with the last display at
        // 330. It ends at x 170, clear of the gauge that starts at 220.
        placeWebObject(web, 235, QRectF(20, 120, 150, 40));
        placeWebObject(web, 236, QRectF(20, 180, 150, 30));
        placeWebObject(web, 241, QRectF(20, 240, 150, 60));
        // A value display as the page's "+" puts it down, bound to a device's
        // address.
        if (_cl_object *display = web->cl_fCreateObject(236, QPointF(20, 330))) {
            display->cl_vProperties->cl_fSetValue(QStringLiteral("Adres_cihaz"), QStringLiteral("PLC1111"));
            display->cl_vProperties->cl_fSetValue(QStringLiteral("Adres_modbus adres"),
                                                  QStringLiteral("4200"));
            emit display->cl_vProperties->cl_sDegerDegisti();
        }
    }
    if (cProgram) {
        // The tree window's "+" with "Alt program" / "C programı" chosen.
        QComboBox *groups = editor.cl_oAltProgramCombo;
        groups->setCurrentIndex(groups->findData(1));
        editor.cl_fAltProgramSecildi(groups->currentIndex());
        editor.cl_oDetayCombo->setCurrentIndex(editor.cl_oDetayCombo->findData(1));
        _cl_projeOgesi *item = editor.cl_fAddLayer(QString(), QString());
        if (!item || !item->cl_oCProgram)
            return false;
        *cProgram = item->cl_oCProgram->cl_vAd;
    }
    // The names are filled in along the way, so after a false return webPage may already be set;
    // callers should read them only on success.
    return editor.cl_fProjeKaydetDosya(path);
}

} // namespace lumera::test
