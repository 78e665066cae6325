#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// A popup that its close button and its background close by themselves.
class popup_controller : public window_controller {
public:
    using window_controller::window_controller;

    virtual routine show(std::function<void()> on_shown);
    virtual routine hide(std::function<void()> on_hidden);

    bool m_self_exit = true;
    engine::signal<> on_popup_closed_by_user;

protected:
    // Binds the popup's own inputs.
    virtual void subscribe() {}

    // Plays the older player's click before the action.
    void bind_with_old_click(const engine::button& button, std::function<void()> action);
};

} // namespace mollarks
