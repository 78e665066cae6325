#pragma once

#include "common/reactive/subscriptions.h"
#include "engine/button.h"
#include "engine/text_field.h"

// Connects standard controls through a group, so that pausing the group silences them.
namespace button_extensions {

inline void on_click(const engine::button& button, subscriptions& group, std::function<void()> action)
{
    group.add(button.click_link(std::move(action)));
}

inline void listen(const engine::button& button, std::function<void()> action)
{
    button.click_link(std::move(action)).attach();
}

} // namespace button_extensions

namespace tmp_input_field_extensions {

inline void on_value_changed(const engine::text_field& field, subscriptions& group,
                             std::function<void(const std::string&)> action)
{
    group.add(field.change_link(std::move(action)));
}

} // namespace tmp_input_field_extensions
