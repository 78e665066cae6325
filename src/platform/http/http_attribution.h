/*
 * Declares an attribution service that writes to an outbox and reads the user from a session; it
 * owns neither, so both must outlive it.
 */
#pragma once

#include "platform/http/event_outbox.h"
#include "platform/http/http_session.h"
#include "platform/services/attribution_service.h"

namespace platform {

// Attribution in the backend's database. An event is named by its token.
class http_attribution final : public attribution_service {
public:
    http_attribution(event_outbox& outbox, const http_session& session);

    // Releases the outbox, which the constructor holds.
    void start(const std::string& app_token, environment where) override;
    void track_event(const std::string& token) override;
    void track_purchase(const std::string& token, const purchase& paid) override;
    void track_ad_revenue(const ad_revenue& earned) override;

private:
    void track(const std::string& name, value_map parameters);

    event_outbox& m_outbox;
    const http_session& m_session;
    // Empty until start(), then merged into each event by track().
    value_map m_common_parameters;
};

} // namespace platform
