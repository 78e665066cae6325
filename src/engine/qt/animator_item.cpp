/*
 * Plays one clip of an item at a time and lets triggers choose the next. The clips are driven
 * through their Qt properties, so any animation or group of them will do. play picks the current
 * clip and restart applies it, also after completion and whenever visibility changes. Triggers
 * wait in a list until the current clip is over, when follow_triggers plays the state of the last
 * one. The animator methods at the end forward to the item behind their handle.
 */
#include "engine/qt/animator_item.h"

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/qt/node_record.h"
#include "engine/qt/templates.h"

#include <QQmlListReference>

namespace engine {
namespace {

// Qt Quick marks an endless animation by a negative loop count.
bool loops_for_ever(const QObject* clip)
{
    return clip->property("loops").toInt() < 0;
}

// Adds up the parts of a sequence and takes the longest part of any other group. Parts of 200 and
// 300 ms, looped twice, last 1000 ms in sequence and 600 ms in parallel. An endless animation
// counts as one round.
int length_of(QObject* animation)
{
    const QQmlListReference parts(animation, "animations");
    const bool in_sequence = animation->inherits("QQuickSequentialAnimation");
    // A group has no duration of its own and reads as 0, which suits both the sum and the maximum.
    int length = animation->property("duration").toInt();
    for (qsizetype i = 0; parts.isValid() && i < parts.count(); ++i)
        length = in_sequence ? length + length_of(parts.at(i)) : std::max(length, length_of(parts.at(i)));
    return length * std::max(1, animation->property("loops").toInt());
}

// Null for a dead handle without a word; only a living item of the wrong kind is reported.
animator_item* animator_of(const node& handle)
{
    auto* item = qobject_cast<animator_item*>(item_of(handle));
    if (handle && !item)
        log::problem("the item '" + handle.name() + "' is not an Animator");
    return item;
}

} // namespace

void animator_item::componentComplete()
{
    QQuickItem::componentComplete();
    // Queued, so the next clip starts from the event loop and not inside the signal of the one
    // that ends.
    for (const QObject* clip : m_clips)
        connect(clip, SIGNAL(finished()), this, SLOT(follow_triggers()), Qt::QueuedConnection);
    // Not at once: the clips themselves may not be complete yet.
    QMetaObject::invokeMethod(this, &animator_item::restart, Qt::QueuedConnection);
}

void animator_item::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Before completion this is left to the restart that componentComplete queues.
    if (change == ItemVisibleHasChanged && isComponentComplete())
        restart();
}

void animator_item::play(const QString& state)
{
    // Checked before anything changes, so an unknown state leaves the current clip running.
    if (!clip_named(state))
        return log::problem("missing clip " + state.toStdString());
    m_current = state;
    Q_EMIT currentChanged();
    restart();
}

void animator_item::restart()
{
    // The current clip is stopped too, since setting running on a running clip would not take it
    // back to its start.
    for (QObject* clip : m_clips)
        clip->setProperty("running", false);
    // While hidden, only the state is remembered; itemChange starts its clip from the beginning
    // once the item is shown.
    if (QObject* clip = clip_named(m_current); clip && isVisible())
        clip->setProperty("running", true);
}

void animator_item::set_trigger(const QString& trigger)
{
    if (!m_triggers.contains(trigger))
        return log::problem("missing trigger " + trigger.toStdString());
    reset_trigger(trigger);
    // Goes to the end, because follow_triggers takes the last entry.
    m_set_triggers += trigger;
    follow_triggers();
}

void animator_item::follow_triggers()
{
    const QObject* clip = clip_named(m_current);
    // An endless clip never finishes by itself, so it does not count as busy and a trigger cuts it
    // short.
    const bool busy = clip && clip->property("running").toBool() && !loops_for_ever(clip);
    // Empties the whole list before playing: of two triggers set during one clip, the later one
    // wins and the earlier is dropped.
    if (!busy && !m_set_triggers.isEmpty())
        play(m_triggers.value(std::exchange(m_set_triggers, {}).constLast()).toString());
}

int animator_item::length_ms(const QString& state) const
{
    QObject* clip = clip_named(state);
    return clip ? length_of(clip) : 0;
}

QObject* animator_item::clip_named(const QString& state) const
{
    // With duplicate names the first clip is found.
    const auto found =
        std::ranges::find(m_clips, state, [](QObject* clip) { return clip->property("name").toString(); });
    return found == m_clips.end() ? nullptr : *found;
}

void animator::play(std::string_view state) const
{
    if (auto* item = animator_of(*this))
        item->play(to_qt(state));
}

void animator::set_trigger(std::string_view trigger) const
{
    if (auto* item = animator_of(*this))
        item->set_trigger(to_qt(trigger));
}

void animator::reset_trigger(std::string_view trigger) const
{
    if (auto* item = animator_of(*this))
        item->reset_trigger(to_qt(trigger));
}

std::string animator::current_state() const
{
    return string("current");
}

float animator::clip_length(std::string_view state) const
{
    const auto* item = animator_of(*this);
    // Milliseconds become seconds, so 1500 gives 1.5; an unknown state gives 0.
    return item ? static_cast<float>(item->length_ms(to_qt(state))) / 1000 : 0;
}

void play_animation(const node& target, std::string_view path)
{
    static const QString role = "played animation";
    QQuickItem* item = item_of(target);
    if (!item)
        return;
    // Ends the clip of an earlier call, even if the new one cannot be made. Only direct children
    // are searched, so clips played on items below go on.
    delete item->findChild<QObject*>(role, Qt::FindDirectChildrenOnly);

    QQmlComponent* pattern = templates::compiled(path);
    // The item is passed as an initial property, so the clip's bindings have their target from the
    // start.
    if (QObject* clip =
            pattern ? pattern->createWithInitialProperties({{"item", QVariant::fromValue(item)}}) : nullptr) {
        clip->setObjectName(role);
        // The item now owns the clip, which dies with it and can be found by the next call.
        clip->setParent(item);
        clip->setProperty("running", true);
    }
}

} // namespace engine
