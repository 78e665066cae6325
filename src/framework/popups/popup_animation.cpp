/*
 * Animates a popup by fading it together with its background while the window alone changes scale.
 * Both routines start tweens, wait for their length, then jump to the final values.
 */
#include "framework/popups/popup_animation.h"

#include "engine/tween.h"

namespace mollarks::popup_animation {
namespace {

constexpr double show_seconds = 0.1;
constexpr double hide_seconds = 0.15;
// About 0.78 of full opacity.
constexpr float dimming = 200.0f / 255;
constexpr float small_scale = 0.5f;

void jump_to(const engine::node& background, const engine::node& window, float alpha, float scale)
{
    // Running tweens are stopped first, or they would overwrite the values set below.
    engine::tween::stop(background);
    engine::tween::stop(window);
    background.set_alpha(alpha);
    window.set_alpha(alpha);
    window.set_scale(scale);
}

void tween_to(const engine::node& background, const engine::node& window, float alpha, float scale, double length)
{
    engine::tween::fade(background, alpha, length);
    engine::tween::fade(window, alpha, length);
    engine::tween::scale(window, scale, length);
}

} // namespace

routine show(engine::ref<background_controller> background, engine::node window)
{
    // The dimming goes to the image, while the fade below works on the background node itself.
    if (background)
        background->m_image.set_alpha(dimming);
    jump_to(background, window, 0, small_scale);
    tween_to(background, window, 1, 1, show_seconds);
    co_await seconds(show_seconds);
    // Sets the exact end values, however far the tweens have come.
    jump_to(background, window, 1, 1);
}

routine hide(engine::ref<background_controller> background, engine::node window)
{
    tween_to(background, window, 0, small_scale, hide_seconds);
    co_await seconds(hide_seconds);
    // The window ends at scale 0, although the tween only shrinks it to 0.5.
    jump_to(background, window, 0, 0);
}

} // namespace mollarks::popup_animation
