/*
 * Decides whether the shop button is offered, then runs the inherited window. The button dismisses
 * this window before it opens the shop.
 */
#include "windows/info/dormant/permanent_multiplier_info_controller.h"

#include "core/main_screen/disasters_controller.h"
#include "services/store/shop_controller.h"

namespace mollarks {

ENGINE_COMPONENT(permanent_multiplier_info_controller);

routine permanent_multiplier_info_controller::show_and_wait(bool show_shop_button)
{
    // Set on every call, or the choice made for an earlier showing would remain.
    m_shop_button.set_active(show_shop_button);
    return dismissible_window::show_and_wait();
}

void permanent_multiplier_info_controller::prepare()
{
    bind_with_click(m_shop_button, [this] {
        dismiss();
        execute(disasters_controller::instance->m_shop_controller->show());
    });
}

} // namespace mollarks
