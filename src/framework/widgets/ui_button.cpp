/*
 * Turns pointer events and frame updates into clicks. A press starts the hold timers, each update
 * then advances them and may send a holding click, and the release ends the hold; a normal click
 * comes from the pointer's click event. Subclasses follow through set_state() and
 * set_interactable_impl().
 */
#include "framework/widgets/ui_button.h"

#include "common/helpers.h"
#include "engine/clock.h"

namespace mollarks {

void ui_button::on_click(subscriptions& group, std::function<void(click_type)> action) const
{
    group.add(m_click_event.make_link(std::move(action)));
}

engine::link ui_button::click_link(std::function<void()> action) const
{
    return m_click_event.make_link([action = std::move(action)](click_type) { action(); });
}

void ui_button::set_interactable(bool value)
{
    if (!value) {
        m_num_hold_clicks = 0;
        m_elapsed_time = m_elapsed_time_sinse_pointer_down = 0;
    }
    // The new value is stored before the calls, so an override that reads interactable() sees it,
    // and setting the same value again calls nothing.
    if (std::exchange(m_interactable, value) != value) {
        self().set_flag("interactable", value);
        set_interactable_impl(value);
    }
}

void ui_button::toggle_holding_button(bool down)
{
    m_is_holding = down;
    if (down)
        m_elapsed_time = 0;
}

void ui_button::on_pointer_down(const engine::pointer_event& event)
{
    if (helpers::is_invalid_ui_pointer(event))
        return;
    toggle_holding_button(true);
    m_elapsed_time_sinse_pointer_down = 0;
    set_state(true);
}

void ui_button::on_pointer_up(const engine::pointer_event& event)
{
    if (helpers::is_invalid_ui_pointer(event))
        return;
    m_num_hold_clicks = 0;
    set_state(false);
    toggle_holding_button(false);
}

void ui_button::on_pointer_click(const engine::pointer_event& event)
{
    if (m_interactable && !helpers::is_invalid_ui_pointer(event))
        m_click_event.send(click_type::normal);
}

void ui_button::manage_button_interaction()
{
    if (!m_allow_hold_click || !m_is_holding)
        return;
    m_elapsed_time += engine::clock::delta_time();
    m_elapsed_time_sinse_pointer_down += engine::clock::delta_time();

    // With frames of 0.04 seconds the first holding click comes in the eighth, at 0.32 seconds,
    // then one in every third frame (0.12) and, after 20 clicks, one in every second (0.08).
    const float interval = m_num_hold_clicks < m_num_clicks_before_fast ? m_hold_duration : m_fast_hold_duration;
    if (m_elapsed_time_sinse_pointer_down <= m_activate_hold_duration || m_elapsed_time <= interval)
        return;

    ++m_num_hold_clicks;
    m_elapsed_time = 0;
    if (m_interactable)
        m_click_event.send(click_type::holding);
}

} // namespace mollarks
