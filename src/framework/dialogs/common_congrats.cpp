/*
 * Sets the message before the window is shown, then waits for the tap.
 */
#include "framework/dialogs/common_congrats.h"

namespace mollarks {

ENGINE_COMPONENT(common_congrats);

routine common_congrats::show_and_wait(std::string text)
{
    m_message.set_text(text);
    co_await show_until_tapped();
}

} // namespace mollarks
