#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// A veil that fades in over everything beside it, and out again.
class tint : public base_controller {
public:
    using base_controller::base_controller;

    routine show(double duration, std::function<void()> on_ready);
    routine hide(double duration, std::function<void()> on_ready);

private:
    void on_created() override { self().set_active(false); }
    routine fade(float from, float to, double duration);

    const engine::image m_image = child("m_image");
};

} // namespace mollarks
