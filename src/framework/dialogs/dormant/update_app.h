#pragma once

#include "framework/popups/dormant/popup_controller.h"

namespace mollarks {

// Says that there is an update; its button only closes it.
class update_app : public popup_controller {
public:
    using popup_controller::popup_controller;

    routine show(std::function<void()> on_shown) override;
    routine hide(std::function<void()> on_hidden) override;

private:
    void subscribe() override;

    const engine::button m_update_button = child("m_update_button");
};

} // namespace mollarks
