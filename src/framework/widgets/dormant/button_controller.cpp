/*
 * Plays press animations through triggers sent by the base class, and binds click actions to a
 * subscription group.
 */
#include "framework/widgets/dormant/button_controller.h"

namespace mollarks {

ENGINE_COMPONENT(button_animation_helper);
ENGINE_COMPONENT(button_controller);

void button_controller::subscribe(subscriptions& group, std::function<void()> action) const
{
    button_extensions::on_click(self(), group, std::move(action));
}

void button_controller::on_started()
{
    // The animator found at construction is replaced by an instance of the standard one.
    m_animator.destroy();
    m_animator = engine::instantiate("animations/button/animator", self());
}

void button_controller::animate(std::string_view trigger) const
{
    // Presses on a button that is not interactable set no trigger.
    if (engine::button(self()).interactable())
        button_animation_helper::animate(trigger);
}

} // namespace mollarks
