/*
 * Keeps one pointing hand on screen, either at a fixed spot or on a node that it follows every
 * frame through `m_target`.
 */
#include "windows/tutorial/hand.h"

#include "engine/tween.h"

namespace mollarks {

namespace {

constexpr double fade_seconds = 0.5;

} // namespace

ENGINE_COMPONENT(hand);

void hand::on_created()
{
    instance = self();
    hide();
}

void hand::show(engine::vector2 position)
{
    m_target = {};
    self().set_active(true);
    self().set_screen_position(position);
    self().bring_to_front();
    engine::tween::fade(m_canvas_group, 1, fade_seconds);
}

void hand::show(const engine::node& target)
{
    // `tutorial::collect` asks for the same target every frame; returning early spares the hand a
    // new fade each time.
    if (m_target == target)
        return;
    show(target.screen_rect().center());
    // Set last, because the call above clears it.
    m_target = target;
}

void hand::hide()
{
    m_target = {};
    // A fade still running would raise the alpha again.
    engine::tween::stop(m_canvas_group);
    m_canvas_group.set_alpha(0);
    self().set_active(false);
}

void hand::on_after_update()
{
    if (!m_target)
        return;
    engine::scroll_list::around(m_target).scroll_into_view(m_target);
    self().set_screen_position(m_target.screen_rect().center());
}

} // namespace mollarks
