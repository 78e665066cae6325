#pragma once

#include "common/localization/localization.h"
#include "common/reactive/variable.h"

#include <cstdint>
#include <string>

namespace mollarks {

// The player's settings on this device.
class system_save_data {
public:
    // What the developer panel has set.
    struct cheats_t {
        double multiplier = 1.0;
        bool use_local_time = false;
        bool blocked_ads = false;
        int forced_event = -1;
        int forced_event_rank = -1;
        std::int64_t forced_event_start_time = 0;
        std::int64_t forced_event_duration_s = 60;
    };

    // Applies the language and the sound settings, now and whenever they change.
    void initialize();

    // Sent by `initialize`. The sound players then subscribe to the toggles of the record just loaded.
    static inline engine::signal<> initialized;

    variable<int> version;
    toggle_variable sounds{true};
    toggle_variable music{true};
    toggle_variable notifications{true};
    toggle_variable scientific_notation{false};
    toggle_variable long_numbers{false};
    std::string app_version;
    bool policy_accepted = false;
    cheats_t cheats;
    std::string platform = "android";
    variable<localization::language_name> language{localization::language_name::english};

private:
    // Handlers stay with the object that they were attached to; a copy of the record has none.
    struct own_subscriptions : subscriptions {
        own_subscriptions() = default;
        own_subscriptions(const own_subscriptions&) : subscriptions() {}
        own_subscriptions& operator=(const own_subscriptions&) { return *this; }
    };

    own_subscriptions m_subscriptions;
};

} // namespace mollarks
