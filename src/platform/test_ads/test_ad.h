#pragma once

#include "engine/ui.h"

namespace platform {

// A short animation that stands in for a rewarded video. It destroys itself when it is closed.
class test_ad : public engine::component {
public:
    using component::component;

    // `on_reward` is called when the countdown ends, unless the ad was closed before.
    void play(std::function<void()> on_reward);

private:
    void on_pause(bool paused) override { m_paused = paused; }
    routine count_down(std::function<void()> on_reward);

    const engine::label m_countdown = child("m_countdown");
    const engine::image m_progress = child("m_progress");
    const engine::node m_earned = child("m_earned");
    const engine::button m_close_button = child("m_close_button");
    bool m_paused = false;
};

} // namespace platform
