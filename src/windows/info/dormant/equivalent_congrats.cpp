/*
 * Shows a congratulation and finishes only after the button is pressed and the window has
 * disappeared, so a caller that awaits it continues with the window gone.
 */
#include "windows/info/dormant/equivalent_congrats.h"

#include "common/reactive/wait_button.h"
#include "framework/sound/sounder2.h"

namespace mollarks {

ENGINE_COMPONENT(equivalent_congrats);

routine equivalent_congrats::show_and_wait(std::string text, std::string sprite)
{
    m_text.set_text(text);
    m_icon.set_sprite(sprite);
    co_await appear();
    co_await wait_button(m_ok_button);
    sounder2::instance->play_button_click();
    co_await disappear();
}

} // namespace mollarks
