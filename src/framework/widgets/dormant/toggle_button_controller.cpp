/*
 * Binds clicks to a subscription group and swaps the button's two faces.
 */
#include "framework/widgets/dormant/toggle_button_controller.h"

namespace mollarks {

ENGINE_COMPONENT(toggle_button_controller);

void toggle_button_controller::subscribe(subscriptions& group, std::function<void()> action) const
{
    button_extensions::on_click(self(), group, std::move(action));
}

void toggle_button_controller::set_state(bool enabled) const
{
    // Items without "interactable" keep the face they have.
    if (!self().has("interactable"))
        return;
    m_enabled_object.set_active(enabled);
    m_disabled_object.set_active(!enabled);
}

} // namespace mollarks
