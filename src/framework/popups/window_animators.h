/*
 * Holds the names of an appear and a disappear animation in a constant object, so the same
 * routines can drive windows that move differently. Nothing about a running animation is stored,
 * so one set can serve several windows at once.
 */
#pragma once

#include "framework/popups/background_controller.h"

namespace mollarks {

// Shows and hides a window by a pair of animation resources while its background fades.
class window_animator_set {
public:
    enum class animation_name { window_appear, window_disapper };

    constexpr window_animator_set(std::string_view appear, std::string_view disappear)
        : m_appear(appear), m_disappear(disappear)
    {}

    // `on_ready` may be empty and runs after the animation time. `maximum_fade` is the
    // background's final alpha on a show; a hide ends at 0.
    routine popup(engine::node game_object, engine::node window, engine::ref<background_controller> background,
                  bool appear, std::function<void()> on_ready, float maximum_fade, bool set_as_top_window) const;
    routine popup_window_appear(engine::node game_object, engine::node window,
                                engine::ref<background_controller> background) const;
    routine popup_window_disappear(engine::node game_object, engine::node window,
                                   engine::ref<background_controller> background) const;

private:
    routine popup_animation(engine::node window, engine::image image, bool appear, float maximum_fade) const;
    routine start_and_wait(engine::node window, animation_name name) const;

    // Views do not own their text, so the names given to the constructor must outlive the set, as
    // literals do.
    std::string_view m_appear;
    std::string_view m_disappear;
};

inline constexpr window_animator_set window_animators{"animations/ui_appear", "animations/ui_disappear"};
inline constexpr window_animator_set window_slide_animators{"animations/window_slide_up",
                                                            "animations/window_slide_down"};

} // namespace mollarks
