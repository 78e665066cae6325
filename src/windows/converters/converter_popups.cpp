#include "windows/converters/converter_popups.h"

#include "windows/converters/crystal_converter.h"

namespace mollarks {

ENGINE_COMPONENT(energy_concentrator_controller);
ENGINE_COMPONENT(reality_crystals_creator_controller);

routine converter_popup::show()
{
    const auto dismiss = [this] { execute(hide()); };
    m_subscriptions.cancel();
    bind_with_click(m_close_button, dismiss);
    m_converter->fill(m_subscriptions);
    co_await appear();

    // Only now, or the second half of a double tap on the opener would close the popup again.
    if (is_open())
        bind_background(dismiss);
}

} // namespace mollarks
