#pragma once

#include "core/save/save_data_json_serializer.h"
#include "engine/geometry.h"
#include "platform/settings_store.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mollarks {

class cloud_save_service_interface;
class logic;

// The owner of the save record and of the current world's simulation. It outlives every scene.
class application {
public:
    // Rewards that are credited already and wait to be shown.
    struct pending_reward_popup {
        bool is_any() const;

        std::int64_t mind_crystals = 0;
        std::int64_t multiplier = 0;
        std::int64_t power_crystals = 0;
        std::int64_t reality_crystals = 0;
        std::int64_t no_ads_pass = 0;
        std::int64_t time_warps_1d = 0;
        std::int64_t time_warps_7d = 0;
        std::int64_t time_warps_14d = 0;
    };

    application();
    ~application();

    static application& instance();
    static void set_instance(std::unique_ptr<application> replacement);

    void first_time_initialize();

    // Loads or creates the record and applies its settings.
    void initialize_save_data();
    // Whether the record has been loaded, before which a store would write a new game over the player's.
    bool has_record() const { return m_has_record; }

    // True when the record has reached the disk, with the other changes; false when saving is not allowed or has
    // failed.
    bool save(platform::settings_store::changes along_with = {});

    // Reads a cloud copy into a new record. A damaged text is logged and gives none.
    std::optional<save_data> load_and_update_save_data_from_json_string(std::string_view text) const;

    // True once after a damaged record was kept aside; whoever takes it tells the player.
    bool take_damaged_record_notice();

    // Leaves the game scene, moves the record and loads the other world's scene.
    routine change_world(int world_index);

    // The record's side of a world change: starts the absence from the world being left, stores and reloads.
    void move_record_to_world(int world_index);

    cloud_save_service_interface& cloud_save_service();

    // While cloud save is on: signs the player out when their cloud copy is deleted from another device.
    void subscribe_on_user_data_change();
    bool is_need_to_enable_cloud_save() const;
    void save_on_cloud();
    void switch_cloud_save_off();

    void push_pending_reward(std::int64_t mind_crystals, std::int64_t multiplier, std::int64_t power_crystals,
                             std::int64_t reality_crystals, std::int64_t no_ads_pass, std::int64_t time_warps_1d,
                             std::int64_t time_warps_7d, std::int64_t time_warps_14d);

    // A mail to the support address that describes the device and the last ad; the safe form only names the system.
    std::string get_mailus_url() const;
    static std::string get_mailus_url_safe();
    static std::string get_store_url();
    static std::string get_store_write_review_url() { return get_store_url(); }
    static std::string get_game_name() { return "Mollarks: Idle Game"; }
    static bool support_sign_in_with_apple() { return false; }
    static void show_intro() {}

    // A load replaces the contents, never the object, so subscriptions to the settings last.
    save_data data;
    save_data_json_serializer m_save_data_json_serializer;
    std::unique_ptr<mollarks::logic> logic; // set by the main screen

    bool saving_allowed = true;      // off while an account flow replaces or deletes the stored record
    bool save_data_listeing = true;  // off while the player deletes their own cloud copy
    float m_seconds_since_start = 0; // that the simulation has ticked
    pending_reward_popup m_pending_reward;
    bool m_world_changing = false; // stays on from the first world change
    bool m_is_developer = false;
    engine::rect m_screen_safe_area;

    // Diagnostics of the previous launch, which the main screen reports when they are set
    bool m_prev_loading_system = false;
    bool m_prev_loading_common = false;
    bool m_prev_loading_world = false;
    bool m_prev_corrupted_system = false;
    bool m_prev_corrupted_common = false;
    bool m_prev_corrupted_world = false;

    // Not in use at present
    float m_delta_seconds = 0;
    bool common_was_corruped = false;
    bool system_was_corruped = false;
    bool world_was_corruped = false;

private:
    void apply_settings();

    std::unique_ptr<cloud_save_service_interface> m_cloud_save_service_interface;
    subscriptions m_subscriptions;
    bool m_world_change_under_way = false;
    bool m_has_record = false;
};

} // namespace mollarks
