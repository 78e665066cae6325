#pragma once

#include "platform/http/event_outbox.h"
#include "platform/services/analytics_service.h"

namespace platform {

// Analytics in the backend's database.
class http_analytics final : public analytics_service {
public:
    explicit http_analytics(event_outbox& outbox) : m_outbox(outbox) {}

    void set_collection_enabled(bool enabled) override { m_collecting = enabled; }

    // The backend stamps each event with its time and leaves cutting them into sessions to whoever reads them.
    void set_session_timeout(std::chrono::seconds) override {}

    void set_user_id(const std::string& id) override { m_outbox.set_user_id(id); }

    void log_event(const std::string& name, const value_map& parameters) override
    {
        if (m_collecting)
            m_outbox.add(name, parameters);
    }

private:
    event_outbox& m_outbox;
    bool m_collecting = true;
};

} // namespace platform
