/*
 * Plays a window's show or hide animation together with the fade of its background, and ends after
 * a fixed 0.2 seconds. The public window routines go through `popup`, which sees to stacking and
 * the final callback and leaves the motion to `popup_animation`.
 */
#include "framework/popups/window_animators.h"

#include "engine/tween.h"

namespace mollarks {
namespace {

constexpr double animation_seconds = 0.2;

routine fade_and_wait(engine::image image, bool appear, float maximum_fade)
{
    // A show fades up from nothing even if the image was left visible; a hide starts from the
    // present alpha.
    if (appear)
        image.set_alpha(0);
    engine::tween::fade(image, appear ? maximum_fade : 0, animation_seconds);
    co_await seconds(animation_seconds);
}

} // namespace

routine window_animator_set::popup(engine::node game_object, engine::node window,
                                   engine::ref<background_controller> background, bool appear,
                                   std::function<void()> on_ready, float maximum_fade, bool set_as_top_window) const
{
    if (appear && set_as_top_window)
        game_object.bring_to_front();
    co_await popup_animation(window, background->m_image, appear, maximum_fade);
    if (on_ready)
        on_ready();
}

routine window_animator_set::popup_window_appear(engine::node game_object, engine::node window,
                                                 engine::ref<background_controller> background) const
{
    return popup(std::move(game_object), std::move(window), background, true, {}, background->m_maximum_fade, true);
}

routine window_animator_set::popup_window_disappear(engine::node game_object, engine::node window,
                                                    engine::ref<background_controller> background) const
{
    // The last argument has no effect here, since `popup` raises the window only when it appears.
    return popup(std::move(game_object), std::move(window), background, false, {}, background->m_maximum_fade, true);
}

routine window_animator_set::popup_animation(engine::node window, engine::image image, bool appear,
                                             float maximum_fade) const
{
    // Neither routine is awaited, so fade and motion overlap. The wait below covers both, as all
    // of them use the same duration.
    execute(fade_and_wait(image, appear, maximum_fade));
    execute(start_and_wait(window, appear ? animation_name::window_appear : animation_name::window_disapper));
    co_await seconds(animation_seconds);
}

routine window_animator_set::start_and_wait(engine::node window, animation_name name) const
{
    engine::play_animation(window, name == animation_name::window_appear ? m_appear : m_disappear);
    co_await seconds(animation_seconds);
}

} // namespace mollarks
