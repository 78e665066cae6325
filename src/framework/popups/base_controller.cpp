/*
 * Builds button bindings in layers: bind_with_pause() wraps bind_with_click(), which wraps the
 * plain click handler. The forms without a group use the component's own m_subscriptions.
 */
#include "framework/popups/base_controller.h"

#include "common/reactive/binders.h"
#include "framework/sound/sounder2.h"

namespace mollarks {

void base_controller::bind(const engine::button& button, std::function<void()> action)
{
    button_extensions::on_click(button, m_subscriptions, std::move(action));
}

void base_controller::bind_with_click(const engine::button& button, std::function<void()> action)
{
    bind_with_click(button, m_subscriptions, std::move(action));
}

void base_controller::bind_with_click(const engine::button& button, subscriptions& group, std::function<void()> action)
{
    button_extensions::on_click(button, group, [action = std::move(action)] {
        sounder2::instance->play_button_click();
        action();
    });
}

void base_controller::bind_with_pause(const engine::button& button, std::function<void()> action)
{
    bind_with_pause(button, m_subscriptions, std::move(action));
}

void base_controller::bind_with_pause(const engine::button& button, subscriptions& group, std::function<void()> action)
{
    // The group is captured by reference, so it must outlive the binding.
    bind_with_click(button, group, [&group, action = std::move(action)] {
        // Pauses before the action, so the group is already deaf for 0.25 seconds when the action
        // starts. Other buttons bound through the same group are deaf too.
        group.pause_for_seconds(double_tap_seconds);
        action();
    });
}

} // namespace mollarks
