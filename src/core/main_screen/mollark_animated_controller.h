#pragma once

#include "engine/ui.h"

#include <deque>

namespace mollarks {

// A `Mollark`: pops in, runs on its turning wheel, and dozes while its disaster is idle.
class mollark_animated_controller : public engine::component {
public:
    enum class state { none, run, idle };

    using component::component;

    void show_to_run() { show(state::run, "show_to_run"); }
    void show_to_idle() { show(state::idle, "show_to_idle"); }
    void any_to_run() { change(state::run, "any_to_idle", "any_to_run"); }
    void any_to_idle() { change(state::idle, "any_to_run", "any_to_idle"); }
    void on_gameobject_enable() { m_state = state::none; }

    // What the animator is playing, which lags behind a request while the mollark pops in.
    state get_state() const;

    // Sets the triggers that are put into `m_events`, for as long as it runs.
    routine dispatch_events();
    std::deque<std::string> m_events;

private:
    void on_update() override;
    void show(state next, std::string_view trigger);
    void change(state next, std::string_view outdated_trigger, std::string_view trigger);

    const engine::animator m_animator = child("m_animator");
    const engine::node m_wheel_transform = child("m_wheel_transform");
    float m_angle = 0;
    state m_state = state::none;
};

} // namespace mollarks
