#pragma once

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QPointer>
#include <QtTest>

#include <functional>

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

// Runs the event loop until the condition holds or the bound passes; whether
// it holds. For a body that returns a value (a bounded child's), where the
// QTRY_ macros cannot fail the test.
inline bool waitFor(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer bound(ms);
    while (!condition()) {
        if (bound.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace lumera::test
