/*
 * Turns mouse, touch and hover events on an item into phases that are queued at `pointer_dispatch`
 * for the item's node. A press is opened by `begin_press`, followed by `move_press` and closed by
 * `end_press` or `cancel_presses`. They share `m_presses`, keyed by pointer id, and a move or
 * release without an open press there is ignored.
 */
#include "engine/qt/pointer_area.h"

#include "engine/qt/pointer_dispatch.h"
#include "engine/scroll_list.h"

#include <QCursor>
#include <QGuiApplication>
#include <QStyleHints>

namespace engine {
namespace {

using phase = pointer_dispatch::phase;

void report(QQuickItem* area, phase what, int pointer_id, QPointF position, bool dragging = false)
{
    pointer_dispatch::instance().queue(node_of(area), what, {pointer_id, to_vector(position), dragging});
}

} // namespace

pointer_area::pointer_area(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void pointer_area::componentComplete()
{
    QQuickItem::componentComplete();
    // Chosen here and not in the constructor, because a template's value for `button` is set only
    // after construction.
    setCursor(m_button ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void pointer_area::mousePressEvent(QMouseEvent* event)
{
    begin_press(mouse_pointer_id, event->scenePosition());
}

void pointer_area::mouseMoveEvent(QMouseEvent* event)
{
    move_press(mouse_pointer_id, event->scenePosition());
}

void pointer_area::mouseReleaseEvent(QMouseEvent* event)
{
    end_press(mouse_pointer_id, event->scenePosition());
}

void pointer_area::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return cancel_presses();
    for (const QEventPoint& point : event->points()) {
        // The dispatcher must have observed this event already, since that is where a new touch
        // point gets its finger number.
        const int pointer_id = pointer_dispatch::instance().finger_of(point.id());
        switch (point.state()) {
        case QEventPoint::Pressed: begin_press(pointer_id, point.scenePosition()); break;
        case QEventPoint::Updated: move_press(pointer_id, point.scenePosition()); break;
        case QEventPoint::Released: end_press(pointer_id, point.scenePosition()); break;
        default: break;
        }
    }
}

void pointer_area::hoverEnterEvent(QHoverEvent* event)
{
    report(this, phase::enter, mouse_pointer_id, event->scenePosition());
}

void pointer_area::hoverLeaveEvent(QHoverEvent* event)
{
    report(this, phase::exit, mouse_pointer_id, event->scenePosition());
}

void pointer_area::wheelEvent(QWheelEvent* event)
{
    // An accepted wheel event stops here; inside a scroll list it is left to travel on.
    event->setAccepted(!scroll_list::around(node_of(this)));
}

void pointer_area::begin_press(int pointer_id, QPointF position)
{
    m_presses[pointer_id] = {position};
    report(this, phase::down, pointer_id, position);
    Q_EMIT pressedChanged();
}

void pointer_area::move_press(int pointer_id, QPointF position)
{
    const auto found = m_presses.find(pointer_id);
    if (found == m_presses.end())
        return;
    press& moved = found->second;
    // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 5 is a
    // drag. Once set, the flag stays, even if the pointer comes back to its origin.
    moved.dragging |= (position - moved.origin).manhattanLength() > QGuiApplication::styleHints()->startDragDistance();
    if (moved.dragging)
        report(this, phase::drag, pointer_id, position, true);
}

void pointer_area::end_press(int pointer_id, QPointF position)
{
    // Taken out first, so that an ungrab after the release finds no press of this pointer and
    // reports no second one.
    const auto ended = m_presses.extract(pointer_id);
    if (!ended)
        return;
    report(this, phase::up, pointer_id, position, ended.mapped().dragging);
    // Comes after the release, and also after a drag; receivers can tell by the event's flag.
    if (contains(mapFromScene(position)))
        report(this, phase::click, pointer_id, position, ended.mapped().dragging);
    Q_EMIT pressedChanged();
}

void pointer_area::cancel_presses()
{
    // The release is reported at the press's origin, as no newer position is stored, and no click
    // follows it.
    for (const auto& [pointer_id, cancelled] : std::exchange(m_presses, {}))
        report(this, phase::up, pointer_id, cancelled.origin, true);
    Q_EMIT pressedChanged();
}

} // namespace engine
