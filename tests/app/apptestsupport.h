#pragma once

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QPointer>
#include <QtTest>

namespace lumera::test {

// Runs a slide to its end at once: the animation reaches its last value and
// reports finished, as it would after its real duration.
inline void finishAnimation(QAbstractAnimation *animation)
{
    if (animation && animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->totalDuration());
}

// Carries out the deferred deletions (slide frames, animations, closed tabs).
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A left click in the middle of a button, as a user makes it.
inline void click(QAbstractButton *button)
{
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace lumera::test
