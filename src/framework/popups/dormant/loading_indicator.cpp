/*
 * Sets the rotating element spinning at creation, after the base on_created() has hidden the
 * overlay.
 */
#include "framework/popups/dormant/loading_indicator.h"

#include "framework/widgets/waiting_indicator_controller.h"

namespace mollarks {

ENGINE_COMPONENT(loading_indicator);

void loading_indicator::on_created()
{
    ui_block::on_created();
    waiting_indicator_controller::spin(child("m_rotating_element"));
}

} // namespace mollarks
