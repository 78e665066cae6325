#pragma once

#include "framework/popups/tap_target.h"

namespace mollarks {

// The dimmed ground behind a window.
class background_controller : public tap_target {
public:
    using tap_target::tap_target;

    // Some background was shown in the last frame. The main screen clears it before the backgrounds set it.
    static inline bool s_any_active = false;

    const engine::image m_image = child("m_image");
    const float m_maximum_fade = static_cast<float>(self().number("m_maximum_fade"));

private:
    // Set at once as well, or two routines that wait for a free screen would both open their windows in one frame.
    void on_enabled() override { s_any_active = true; }
    void on_after_update() override { s_any_active = true; }
};

} // namespace mollarks
