#pragma once

#include "framework/popups/dormant/popup_controller.h"

namespace mollarks {

// Says that the connection is lost. Its retry button counts down before it takes a tap.
class connection_lost : public popup_controller {
public:
    using popup_controller::popup_controller;

    routine show(std::function<void()> on_shown) override;

protected:
    static constexpr engine::color retry_color{0, 1, 0, 1};
    static constexpr engine::color counting_color{1, 0, 0, 1};

    virtual void retry() { on_popup_closed_by_user.send(); }
    virtual void show_color(engine::color value) const { m_retry_label.set_color(value); }
    routine count_down();

    const engine::button m_retry_button = child("m_retry_button");

private:
    void subscribe() override;

    static constexpr double m_num_seconds_to_retry = 5;
    const engine::label m_retry_label = child("m_retry_label");
};

// Also colours the button, and counts down again while the network stays unreachable.
class connection_lost_2 : public connection_lost {
public:
    using connection_lost::connection_lost;

private:
    void retry() override;
    void show_color(engine::color value) const override;
};

} // namespace mollarks
