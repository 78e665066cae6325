/*
 * Animates properties of items with Qt's property animations. Each animation is a direct child of
 * its item, so it dies with the item, and stop() finds it there without a separate register. An
 * empty target is ignored.
 */
#include "engine/tween.h"

#include "engine/qt/node_record.h"

#include <QPropertyAnimation>

namespace engine::tween {
namespace {

QPropertyAnimation* make(QQuickItem* item, const char* property, double end, double seconds)
{
    auto* animation = new QPropertyAnimation(item, property, item);
    animation->setEndValue(end);
    animation->setDuration(qRound(seconds * 1000));
    return animation;
}

} // namespace

void fade(const node& target, float alpha, double seconds)
{
    number(target, "opacity", alpha, seconds);
}

void scale(const node& target, float scale, double seconds)
{
    number(target, "scale", scale, seconds);
}

// No start value is set, so the animation sets out from the value that the property has when it
// starts.
void number(const node& target, const char* property, double value, double seconds)
{
    if (QQuickItem* item = item_of(target)) {
        QPropertyAnimation* animation = make(item, property, value, seconds);
        animation->setEasingCurve(QEasingCurve::OutQuad);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// The speed must be above zero, as it divides the turn: 90 degrees per second gives a turn of 4
// seconds, repeated without end.
void spin(const node& target, double degrees_per_second)
{
    constexpr double full_turn = 360;
    QQuickItem* item = item_of(target);
    if (!item)
        return;

    QPropertyAnimation* animation = make(item, "rotation", full_turn, full_turn / degrees_per_second);
    animation->setStartValue(0.0);
    animation->setLoopCount(-1);
    // A hidden item costs no animation, and begins again from 0 degrees when shown. The animation
    // must outlive being stopped, so it is not started with DeleteWhenStopped.
    const auto follow_visibility = [item, animation] { item->isVisible() ? animation->start() : animation->stop(); };
    QObject::connect(item, &QQuickItem::visibleChanged, animation, follow_visibility);
    follow_visibility();
}

// Ends spins as well as tweens, and leaves each property at the value it had reached.
void stop(const node& target)
{
    if (const QQuickItem* item = item_of(target))
        qDeleteAll(item->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly));
}

} // namespace engine::tween
