/*
 * Plays the purchase sound, waits for the tap, then runs the callback.
 */
#include "services/store/thanks_for_purchasing.h"

#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(thanks_for_purchasing);

routine thanks_for_purchasing::show_and_wait(std::function<void()> on_ready)
{
    sounder2::instance->play(sounder2::instance->m_store_buy);
    co_await show_until_tapped();
    // Callers may pass an empty function, and calling one would throw.
    if (on_ready)
        on_ready();
}

} // namespace mollarks
