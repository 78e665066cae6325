/*
 * Opens a converter popup, filling its controls before it appears.
 */
#include "windows/converters/converter_popups.h"

#include "windows/converters/crystal_converter.h"

namespace mollarks {

ENGINE_COMPONENT(energy_concentrator_controller);
ENGINE_COMPONENT(reality_crystals_creator_controller);

routine converter_popup::show()
{
    // Clears the bindings of the previous showing, or each click would be handled twice.
    m_subscriptions.cancel();
    bind_close([this] { execute(hide()); });
    m_converter->fill(m_subscriptions);
    co_await appear();
}

} // namespace mollarks
