/*
 * Runs the stored callback and then closes when the player confirms. Closing the window in another
 * way leaves the callback uncalled.
 */
#include "services/account/choose_local_data_popup.h"

namespace mollarks {

ENGINE_COMPONENT(choose_local_data_popup);

routine choose_local_data_popup::show_and_wait(std::function<void()> on_use_local)
{
    m_on_use_local = std::move(on_use_local);
    co_await dismissible_window::show_and_wait();
}

void choose_local_data_popup::prepare()
{
    bind_with_click(m_use_button, [this] {
        m_on_use_local();
        dismiss();
    });
}

} // namespace mollarks
