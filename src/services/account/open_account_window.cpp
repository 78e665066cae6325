/*
 * Picks the window at the moment of the call, not when the routine is awaited, and hands back that
 * window's own routine, so a caller who awaits it waits for the window.
 */
#include "services/account/open_account_window.h"

#include "core/main_screen/disasters_controller.h"
#include "services/account/account_popup.h"
#include "services/account/enter_account_popup.h"
#include "services/cloud/cloud_services.h"

namespace mollarks {

routine open_account_window()
{
    const auto& screen = disasters_controller::instance;
    return cloud_services::is_signed_in_with_email() ? screen->m_account_popup->show_and_wait()
                                                     : screen->m_enter_account_popup->show_and_wait();
}

} // namespace mollarks
