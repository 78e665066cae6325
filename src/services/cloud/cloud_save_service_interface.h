#pragma once

#include "engine/clock.h"
#include "platform/services/result.h"

namespace mollarks {

struct save_data;

// Keeps one copy of the save record for each e-mail account.
class cloud_save_service_interface {
public:
    // What the player is shown of a copy before choosing it.
    struct meta_data_t {
        std::int32_t save_data_version = 0;
        std::string app_version;
        std::string platform;
        engine::date_time last_update_time;
        std::string player_name;
        std::int32_t golden_coins = 0;
        std::int32_t energy_coins = 0;
        std::int32_t super_serum = 0;
        std::int32_t worlds_count = 0;
    };

    struct download_result {
        meta_data_t meta_data;
        std::string json_save_data; // Unchecked; empty when the copy could not even be unpacked.
    };

    virtual ~cloud_save_service_interface() = default;

    // The record must outlive the call. Without `allow_creation` a deleted copy is not brought back.
    virtual void upload_save_data(save_data& record, bool allow_creation, platform::completion<> done) = 0;

    // The value is empty when the account has no copy, which a failure says nothing about.
    virtual void download_save_data(platform::completion<std::optional<download_result>> done) = 0;

    virtual void delete_save_data(const std::string& user_id, platform::completion<> done) = 0;

    // Replaces the previous listener, and ends when the user who is signed in now is no longer.
    virtual void listen_save_data_deletion(std::function<void()> on_removed) = 0;
};

} // namespace mollarks
