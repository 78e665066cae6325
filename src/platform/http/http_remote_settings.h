#pragma once

#include "platform/http/http_client.h"
#include "platform/services/remote_settings.h"

namespace platform {

// The settings of the backend's config.json. JSON's types are taken as they are; only a whole number also
// serves as a floating-point one.
class http_remote_settings final : public remote_settings, public engine::tracked {
public:
    explicit http_remote_settings(http_client& client) : m_client(client) {}

    void set_fetch_timeout(std::chrono::milliseconds timeout) override { m_request.timeout = timeout; }
    void set_defaults(value_map defaults) override { m_defaults = std::move(defaults); }
    void fetch(completion<> done) override;
    void activate() override { m_active = m_fetched; }

    bool get_bool(const std::string& key) const override;
    std::int64_t get_long(const std::string& key) const override;
    double get_double(const std::string& key) const override;
    std::string get_string(const std::string& key) const override;

private:
    template <class T>
    T get(const std::string& key) const;

    http_client& m_client;
    http_request m_request{.method = "GET", .target = "/config"};
    value_map m_defaults;
    value_map m_fetched;
    value_map m_active;
};

} // namespace platform
