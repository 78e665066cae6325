#pragma once

#include "framework/popups/background_controller.h"

// The quick fade and scale of a popup. The background may be empty.
namespace mollarks::popup_animation {

routine show(engine::ref<background_controller> background, engine::node window);
routine hide(engine::ref<background_controller> background, engine::node window);

inline routine show(engine::node window)
{
    return show({}, std::move(window));
}

inline routine hide(engine::node window)
{
    return hide({}, std::move(window));
}

} // namespace mollarks::popup_animation
