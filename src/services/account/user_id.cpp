/*
 * Fetches the backend user id, reusing an existing session or signing in anonymously, and passes
 * it on to analytics.
 */
#include "services/account/user_id.h"

#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/cloud/cloud_services.h"

namespace mollarks {

routine user_id::request_backend_user_id_3()
{
    co_await request_anonymous_backend_user_id();
}

routine user_id::request_anonymous_backend_user_id()
{
    if (cloud_services::is_signed_in()) {
        co_await next_frame();
    } else {
        engine::pending<bool> answered;
        cloud_services::sign_in_as_anonymously(answered.callback());
        co_await answered;
    }
    // The session itself is asked, not the answer's value. Without one, m_value and m_type keep
    // what they had, and analytics is told nothing.
    if (!cloud_services::is_signed_in())
        co_return;

    m_value = cloud_services::get_user_id();
    m_type = type::backend;
    debug::log("user id: " + m_value);
    platform::services().analytics->set_user_id(m_value);
}

} // namespace mollarks
