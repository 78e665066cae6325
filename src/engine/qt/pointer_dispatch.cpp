/*
 * Gathers input between frames and plays it back in `deliver`. `observe` keeps one touch for each
 * pointer id, while pointer areas and the keyboard relay queue closures about single nodes.
 * `deliver` runs those closures in order and then takes a snapshot of the touches, so that a
 * touch's `began` and `ended` each show in at most one snapshot. Both halves ask the double-tap
 * filter, which leaves out the pointers it ignores.
 */
#include "engine/qt/pointer_dispatch.h"

#include "engine/guarded.h"
#include "engine/qt/pointer_area.h"
#include "engine/qt/stage.h"

namespace engine {

pointer_dispatch& pointer_dispatch::instance()
{
    static pointer_dispatch dispatch;
    return dispatch;
}

void pointer_dispatch::observe(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        return track(mouse_pointer_id, mouse.position(), mouse.buttons().testFlag(Qt::LeftButton));
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return observe_touch(static_cast<const QTouchEvent&>(event));
    case QEvent::TouchCancel:
        // The touches are only marked here; the next snapshot still has to report their end before
        // they are erased.
        for (auto& [pointer_id, touch] : m_touches)
            touch.ended = true;
        return;
    default: return;
    }
}

void pointer_dispatch::observe_touch(const QTouchEvent& event)
{
    // Old numbers are kept until a new sequence begins, because areas still ask `finger_of` for
    // points that were just released.
    if (event.type() == QEvent::TouchBegin)
        m_fingers.clear();
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed)
            m_fingers[point.id()] = lowest_free_finger();
        // Has to happen before the next point is looked at: it occupies the number, or two fingers
        // pressed in one event would get the same one.
        track(finger_of(point.id()), point.scenePosition(), point.state() != QEventPoint::Released);
    }
}

// With fingers 0 and 2 down, the next one becomes 1. A touch that has ended frees its number even
// before the snapshot erases it.
int pointer_dispatch::lowest_free_finger() const
{
    int finger = 0;
    while (m_touches.contains(finger) && !m_touches.at(finger).ended)
        ++finger;
    return finger;
}

int pointer_dispatch::finger_of(int touch_point_id) const
{
    const auto found = m_fingers.find(touch_point_id);
    return found == m_fingers.end() ? 0 : found->second;
}

void pointer_dispatch::track(int pointer_id, QPointF position, bool down)
{
    // Mouse moves with no button held end here; without this check they would create a touch that
    // was never pressed.
    if (!down && !m_touches.contains(pointer_id))
        return;
    // `began` is set only when the entry is created, so later events of the same touch merely move
    // or end it.
    auto& touch =
        m_touches.try_emplace(pointer_id, input::touch{.pointer_id = pointer_id, .began = true}).first->second;
    touch.position = to_vector(position);
    touch.ended = !down;
}

void pointer_dispatch::queue(node target, phase what, pointer_event event)
{
    // The filter is asked on delivery and not on queueing, so its state advances in the order in
    // which the events are played back.
    queue([this, target = std::move(target), what, event] {
        if (passes_double_tap_filter(target, what, event))
            deliver_to(target, what, event);
    });
}

bool pointer_dispatch::passes_double_tap_filter(const node& target, phase what, const pointer_event& event)
{
    // The filter must hear of a press or release before it is asked about it. Hover phases are
    // neither noted nor held back.
    if (what == phase::down)
        m_double_taps.note_press(target, event);
    else if (what == phase::up)
        m_double_taps.note_release(target, event);
    return what == phase::enter || what == phase::exit || !m_double_taps.ignores(event.pointer_id);
}

void pointer_dispatch::queue(std::function<void()> input)
{
    m_queue.push_back(std::move(input));
}

void pointer_dispatch::deliver()
{
    // The queue is swapped out first, so input that a handler queues waits for the next delivery
    // and cannot disturb this loop.
    for (const auto& input : std::exchange(m_queue, {}))
        guarded("input handler", input);
    take_frame_touches();
}

void pointer_dispatch::take_frame_touches()
{
    m_frame_touches.clear();
    for (auto& [pointer_id, touch] : m_touches) {
        if (!m_double_taps.ignores(pointer_id))
            m_frame_touches.push_back(touch);
        // Comes after the check above, so that the touch's last snapshot is judged by the same
        // state as the ones before it.
        if (touch.ended)
            m_double_taps.forget(pointer_id);
        touch.began = false;
    }
    std::erase_if(m_touches, [](const auto& entry) { return entry.second.ended; });
}

void pointer_dispatch::deliver_to(const node& target, phase what, const pointer_event& event)
{
    // A release must arrive even on a hidden item, or that item would stay held.
    if (!target.is_active() && what != phase::up)
        return;

    for (const auto& receiver : target.components()) {
        switch (what) {
        case phase::down: receiver->on_pointer_down(event); break;
        case phase::up: receiver->on_pointer_up(event); break;
        case phase::click: receiver->on_pointer_click(event); break;
        case phase::drag: receiver->on_pointer_drag(event); break;
        case phase::enter: receiver->on_pointer_enter(event); break;
        case phase::exit: receiver->on_pointer_exit(event); break;
        }
    }

    // Looked up after the components have run: if one of them destroyed the node, this is null and
    // no click signal is sent.
    const auto* area = qobject_cast<pointer_area*>(item_of(target));
    if (what == phase::click && area && area->is_interactable())
        target.record()->clicked.send();
}

void keyboard_relay::edited(QQuickItem* field) const
{
    pointer_dispatch::instance().queue([target = node_of(field)] {
        if (target)
            target.record()->edited.send(target.string("text"));
    });
}

void keyboard_relay::submitted(QQuickItem* field) const
{
    pointer_dispatch::instance().queue([target = node_of(field)] {
        if (target.is_active())
            target.record()->submitted.send();
    });
}

namespace {

// Lists the front first: children before their parent, higher z before lower, and later siblings
// first where z is equal. A clipping item that misses the position rules out its whole subtree;
// other items are searched even when the position lies outside them.
void collect_areas_under(QQuickItem* item, QPointF position, std::vector<node>& found)
{
    const bool inside = item->contains(item->mapFromScene(position));
    if (!item->isVisible() || (item->clip() && !inside))
        return;
    std::multimap<qreal, QQuickItem*> bottom_to_top;
    for (QQuickItem* child : item->childItems())
        bottom_to_top.emplace(child->z(), child);
    for (auto child = bottom_to_top.rbegin(); child != bottom_to_top.rend(); ++child)
        collect_areas_under(child->second, position, found);
    if (inside && qobject_cast<pointer_area*>(item))
        found.push_back(node_of(item));
}

} // namespace

const std::vector<input::touch>& input::touches()
{
    return pointer_dispatch::instance().touches();
}

void input::ignore_double_tap(double seconds)
{
    pointer_dispatch::instance().double_taps().guard_latest_tap(seconds);
}

std::vector<node> input::nodes_under(vector2 position)
{
    std::vector<node> found;
    collect_areas_under(stage::instance().canvas(), {position.x, position.y}, found);
    return found;
}

// Climbs to the nearest pointer area and delivers at once, past the queue and the double-tap
// filter, so components react before this returns.
void input::send_click(const node& target, const pointer_event& event)
{
    node receiver = target;
    while (receiver && !qobject_cast<pointer_area*>(item_of(receiver)))
        receiver = receiver.parent();
    pointer_dispatch::deliver_to(receiver, pointer_dispatch::phase::click, event);
}

} // namespace engine
