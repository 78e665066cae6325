#pragma once

#include "platform/http/http_client.h"
#include "platform/services/cloud_functions.h"
#include "platform/services/time_endpoint.h"

namespace platform {

// The backend's functions and its time endpoint, which anyone may ask.
class http_functions final : public cloud_functions, public time_endpoint {
public:
    explicit http_functions(http_client& client) : m_client(client) {}

    void call(const std::string& name, completion<std::string> done) override;
    void get(const std::string& name, const std::map<std::string, std::string>& query,
             completion<std::string> done) override;
    void fetch(completion<std::string> done) override;

private:
    http_client& m_client;
};

} // namespace platform
