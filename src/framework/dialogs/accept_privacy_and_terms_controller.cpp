/*
 * Holds the awaiting routine until the accept button is clicked, then closes the window. The link
 * button only opens the policy and does not end the wait.
 */
#include "framework/dialogs/accept_privacy_and_terms_controller.h"

#include "engine/device.h"
#include "engine/pending.h"
#include "platform/deployment.h"

namespace mollarks {

ENGINE_COMPONENT(accept_privacy_and_terms_controller);

routine accept_privacy_and_terms_controller::show_and_wait()
{
    engine::pending<bool> accepted;
    m_subscriptions.cancel();
    bind_with_click(m_accept_button, [accepted] { accepted.set(true); });
    // Static, so the handler captures no window.
    bind_with_click(m_link_button, follow_link);

    co_await appear();
    co_await accepted;
    co_await close();
}

void accept_privacy_and_terms_controller::follow_link()
{
    engine::device::open_link(platform::deployment("privacy_policy_url"));
}

} // namespace mollarks
