/*
 * Turns purchases, ad revenue and plain tokens into named events for the outbox. The outbox is
 * held from construction until start() has set the common parameters, so events tracked earlier
 * wait there. All three kinds go through track(), which adds those parameters.
 */
#include "platform/http/http_attribution.h"

namespace platform {

http_attribution::http_attribution(event_outbox& outbox, const http_session& session)
    : m_outbox(outbox), m_session(session)
{
    m_outbox.set_held(true);
}

void http_attribution::start(const std::string& app_token, environment where)
{
    m_common_parameters = {{"app_token", app_token},
                           {"environment", where == environment::sandbox ? "sandbox" : "production"}};
    m_outbox.set_held(false);
}

void http_attribution::track_event(const std::string& token)
{
    track(token, {});
}

void http_attribution::track_purchase(const std::string& token, const purchase& paid)
{
    track(token, {{"transaction_id", paid.transaction_id}, {"revenue", paid.revenue}, {"currency", paid.currency}});
}

void http_attribution::track_ad_revenue(const ad_revenue& earned)
{
    track("ad_revenue", {{"source", earned.source},
                         {"revenue", earned.revenue},
                         {"currency", earned.currency},
                         {"network", earned.network},
                         {"unit", earned.unit},
                         {"placement", earned.placement}});
}

void http_attribution::track(const std::string& name, value_map parameters)
{
    // insert() keeps a key that the event already has, so the event's own value wins over a common
    // one.
    parameters.insert(m_common_parameters.begin(), m_common_parameters.end());
    // Read at each event, since the session's user may change between events.
    m_outbox.set_user_id(m_session.user_id());
    m_outbox.add(name, std::move(parameters));
}

} // namespace platform
