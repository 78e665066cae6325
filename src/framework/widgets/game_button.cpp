/*
 * Keeps a button's face colour and sunk flag in step with the presses and interactable changes
 * that its base class reports.
 */
#include "framework/widgets/game_button.h"

namespace mollarks {

ENGINE_COMPONENT(game_button);

void game_button::on_created()
{
    show_color();
    self().set_flag("sunk", !interactable());
}

void game_button::set_normal_color(engine::color value)
{
    m_normal_color = value;
    show_color();
}

void game_button::set_interactable_impl(bool value)
{
    // The base class has already stored the new value, so show_color() reads it through
    // interactable().
    show_color();
    self().set_flag("sunk", value && m_is_holding);
}

void game_button::set_state(bool pressed)
{
    if (interactable())
        self().set_flag("sunk", pressed);
}

void game_button::show_color() const
{
    self().set_colour("faceColor", interactable() ? m_normal_color : m_disabled_color);
}

} // namespace mollarks
