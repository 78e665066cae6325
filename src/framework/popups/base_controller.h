#pragma once

#include "common/reactive/subscriptions.h"
#include "common/routines/coroutines.h"
#include "engine/ui.h"

namespace mollarks {

// The base of everything on screen that takes input. All its inputs are bound through one group.
class base_controller : public engine::component {
public:
    using component::component;

protected:
    void bind(const engine::button& button, std::function<void()> action);

    // Plays the click sound before the action.
    void bind_with_click(const engine::button& button, std::function<void()> action);

    // First makes the whole group deaf for a moment, so that a double tap counts once; then as `bind_with_click`.
    void bind_with_pause(const engine::button& button, std::function<void()> action);

    // The same two, through another group: that of the window around a tab, for instance.
    static void bind_with_click(const engine::button& button, subscriptions& group, std::function<void()> action);
    static void bind_with_pause(const engine::button& button, subscriptions& group, std::function<void()> action);

    static constexpr double double_tap_seconds = 0.25;

    subscriptions m_subscriptions;
};

} // namespace mollarks
