#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// An area that reports taps: a press and a release on it without a drag between them.
class tap_target : public base_controller {
public:
    using base_controller::base_controller;

    void subscribe(subscriptions& group, std::function<void()> on_click) const
    {
        group.add(m_on_click.make_link(std::move(on_click)));
    }

    void listen(std::function<void()> on_click) const { m_on_click.listen(std::move(on_click)); }

private:
    void on_pointer_down(const engine::pointer_event&) override { m_is_down = true; }

    void on_pointer_up(const engine::pointer_event& event) override
    {
        if (std::exchange(m_is_down, false) && !event.dragging)
            m_on_click.send();
    }

    engine::signal<> m_on_click;
    bool m_is_down = false;
};

} // namespace mollarks
