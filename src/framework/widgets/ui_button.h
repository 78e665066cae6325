/*
 * Declares a button base that sends each click with its kind and leaves the looks to two
 * overridable calls. The hold timers and the count of repeats belong to a single press.
 */
#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/ui.h"

namespace mollarks {

// The game's own button: it answers only the first finger and can repeat its click while it is held.
class ui_button : public engine::component {
public:
    // A holding click is a repeat sent during a press, a normal one comes from the pointer's own
    // click.
    enum class click_type { normal, holding };

    using component::component;

    void on_click(subscriptions& group, std::function<void(click_type)> action) const;
    engine::link click_link(std::function<void()> action) const;

    bool interactable() const { return m_interactable; }
    void set_interactable(bool value);

    void toggle_holding_button(bool down);

protected:
    // Called when the value has changed.
    virtual void set_interactable_impl(bool /*value*/) {}
    // Called on each accepted press and release, even while the button is not interactable.
    virtual void set_state(bool /*pressed*/) {}

    bool m_is_holding = false;

private:
    void on_pointer_down(const engine::pointer_event& event) override;
    void on_pointer_up(const engine::pointer_event& event) override;
    void on_pointer_click(const engine::pointer_event& event) override;
    void on_update() override { manage_button_interaction(); }
    void manage_button_interaction();

    // Seconds that a press must last before repeats begin. They come at m_hold_duration until
    // m_num_clicks_before_fast of them are counted, from then on at m_fast_hold_duration.
    static constexpr float m_activate_hold_duration = 0.3f;
    static constexpr float m_hold_duration = 0.1f;
    static constexpr float m_fast_hold_duration = 0.05f;
    static constexpr int m_num_clicks_before_fast = 20;

    engine::signal<click_type> m_click_event;
    const bool m_allow_hold_click = self().flag("m_allow_hold_click");
    bool m_interactable = self().flag("interactable");
    float m_elapsed_time = 0;
    float m_elapsed_time_sinse_pointer_down = 0;
    int m_num_hold_clicks = 0;
};

} // namespace mollarks
