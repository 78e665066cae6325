/*
 * Declares access to the realtime data through a session held by reference, which must outlive
 * this object. Removing and pushing return nothing and take no completion, so callers can't learn
 * whether they worked.
 */
#pragma once

#include "platform/http/http_session.h"
#include "platform/services/realtime_database.h"

namespace platform {

// The backend's rewards and its logs of ads and purchases.
class http_realtime_database final : public realtime_database {
public:
    explicit http_realtime_database(http_session& session) : m_session(session) {}

    void read(const std::string& path, completion<std::optional<std::string>> done) override;
    void remove(const std::string& path) override;
    void push(const std::string& path, const std::string& json) override;

private:
    void change(const std::string& method, const std::string& path, const std::string& json);

    http_session& m_session;
};

} // namespace platform
