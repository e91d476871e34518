#include "tests/e2e/windowsteps.h"

#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "ladder/editor/editor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QtTest>

namespace lumera::test {

void finishSlides()
{
    for (int round = 0; round < 4; ++round) {
        QList<QPointer<QPropertyAnimation>> animations;
        for (QPropertyAnimation *animation : qApp->findChildren<QPropertyAnimation *>())
            animations.append(animation);
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QPropertyAnimation *animation : top->findChildren<QPropertyAnimation *>())
                animations.append(animation);
        for (const QPointer<QPropertyAnimation> &animation : qAsConst(animations))
            if (animation && animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->totalDuration());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void clickButton(QAbstractButton *button)
{
    QVERIFY(button);
    QVERIFY2(button->isVisible(), qPrintable(button->text() + button->toolTip()));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    finishSlides();
}

QToolButton *sideButton(_cl_frmTaban *menu, const QString &text)
{
    for (_botonformitem *item : menu->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) == text)
            return item->cl_oButon;
    return nullptr;
}

QToolButton *toolButton(_cl_editor *editor, const QString &tooltip)
{
    for (_butonformitem *item : editor->cl_oUstPanel->cl_fItems())
        if (item->cl_oButon && item->cl_oButon->toolTip() == tooltip)
            return item->cl_oButon;
    return nullptr;
}

void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the focus");
        QTest::keyClick(target, c.toLatin1());
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, key, modifiers);
}

QList<_cl_object *> objectsOf(const _cl_layer *page)
{
    QList<_cl_object *> objects;
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i)
        if (_cl_object *object = page->cl_fObject(i))
            objects.append(object);
    return objects;
}

} // namespace lumera::test
