#pragma once

#include "engine/log.h"
#include "engine/service_calls.h"
#include "engine/tracked.h"
#include "platform/services/social_sdk.h"

namespace platform {

// Stands where a social network's SDK would: it starts, has no screens and tells nobody anything.
class local_social_sdk final : public social_sdk, public engine::tracked {
public:
    void start(std::function<void()> on_started, std::function<void(bool)>) override
    {
        engine::service_calls::post(while_alive([this, on_started = std::move(on_started)] {
            m_initialized = true;
            on_started();
        }));
    }

    bool is_initialized() const override { return m_initialized; }
    bool is_logged_in() const override { return false; }
    void activate_app() override { engine::log::info("Social network: app activated"); }

private:
    bool m_initialized = false;
};

} // namespace platform
