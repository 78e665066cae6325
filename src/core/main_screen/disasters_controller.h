/*
 * Ties the game scene together: it holds handles to the buttons and windows, looked up by their
 * names in the scene, and drives the launch and the frame. Engine callbacks set the course:
 * creation makes the simulation, the start callback runs the launch as a routine, and each update
 * refreshes the indicators and ticks the simulation, with the lamp and the running sound following
 * its state. Other code reaches the screen through `instance`. Two lists of subscriptions tie it
 * to outside events, and both end when it is hidden or destroyed.
 */
#pragma once

#include "core/main_screen/disaster_color_preset.h"
#include "core/main_screen/main_screen_indicators.h"
#include "engine/audio.h"
#include "framework/popups/base_controller.h"

#include <optional>

namespace mollarks {

// The windows are only declared, because the handles below do not need their definitions here.
// This keeps their headers out of each source that includes this one; code that calls a window
// includes that window's header itself.
class about_music_controller;
class account_deleted_restart_app_popup;
class account_deletion_popup;
class account_popup;
class account_was_deleted_popup;
class achievements_controller;
class ad_opening_message_controller;
class after_offline_controller;
class antihero_controller;
class black_hole_animation;
class black_hole_controller;
class boost_controller;
class boosters_controller;
class bottom_panel_button_controller;
class cheats_controller;
class cheats_input_field_controller;
class choose_cloud_save_data_source_popup;
class choose_local_data_popup;
class common_energy_congrats;
class common_info_controller;
class create_account_popup;
class create_power_crystals_animation;
class create_reality_crystals_animation;
class dark_energy_controller;
class disaster_boost_controller;
class disaster_item_controller;
class disasters_info_controller;
class energy_concentrator_controller;
class energy_info_controller;
class energy_level_notification;
class enter_account_popup;
class equivalent_controller;
class first_time_buyer_special_offer_controller;
class forgot_password_popup;
class free_reward_controller;
class game_button;
class game_over_controller;
class log_out_account_popup;
class main_character_controller;
class managers_controller;
class menu_controller;
class milestones_list_controller;
class multiverse_controller;
class post_password_reset_popup;
class profit_boost_controller;
class profit_boost_controller_old;
class rate_app_controller;
class reality_crystals_creator_controller;
class recent_login_required_popup;
class restart_app_required_popup;
class reward_receive_controller;
class settings_controller;
class shop_controller;
class sliding_window;
class special_offer_controller;
class time_travel_animation;
class time_warp_animation;
class upgrades_controller;
class using_time_stone_controller;
class warps_controller;
class watch_before_dark_energy_controller;
class yes_no_dialog;

// The main screen and the hub of the game scene: it runs the simulation, shows the rows and holds every window.
class disasters_controller : public base_controller {
public:
    using base_controller::base_controller;

    // Set in `on_created` and empty before that. The rows use it to find their colour sets, so
    // they cannot be drawn without a main screen.
    static inline engine::ref<disasters_controller> instance;

    // No popup, ad or purchase is in the way. A window that opens by itself waits for this.
    static bool is_main_screen_only();

    static int num_waiting_to_run();
    static std::optional<int> next_waiting_to_run();

    // The arguments of this routine and the next are passed by value because a routine can be
    // suspended and resumed after the caller's variables are gone. References here could be left
    // dangling across a wait.
    routine show_prompt_spending_mind_crystals_and_wait(std::int64_t amount, std::function<void(bool)> on_result);
    routine show_prompt_spending_crypto_coins_and_wait(std::int64_t amount, std::function<void(bool)> on_result);

    // The sliding-window rule: at most one is open, and its bottom button is selected.
    void close_others();
    void make_room_for(const engine::ref<bottom_panel_button_controller>& button);
    void on_sliding_window_self_closed() const;

    // Hides the screen first and then activates it, so a screen that is already visible goes
    // through activation again.
    void show();
    // Does more than switch the screen off: it also cancels both lists of subscriptions, among
    // them the one that gathers reminders.
    void hide();

    // Makes the main screen deaf for good, before the scene is left.
    void cancel_subscriptions();

    // The last focus state that was acted upon. `on_focus` ignores an event that repeats it, so
    // with this starting value a first event that reports focus changes nothing, and the first
    // loss is handled.
    bool m_has_focus = true;
    // False during the launch until the wait for the network is over. `start` sets it just before
    // it refreshes the indicators and lifts the loading covers, so it can be true a moment before
    // the player sees the screen.
    bool m_game_initialized = false;
    bool m_ticked = false;

    // One set for each world, found by `world_index` with `at`, which throws if the scene has too
    // few. The rows remember the address of the set they applied, so the entries have to stay in
    // place while rows exist; being `const`, the vector cannot be refilled.
    const std::vector<disaster_color_preset> m_world_color_presets =
        engine::handles<disaster_color_preset>(self().find_all("m_world_color_presets"));
    // Used by a row whose disaster has at least one crystal upgrade, unless the power crystal
    // colours below take over.
    const disaster_color_preset m_reality_crystal_upgrade{child("m_reality_crystal_upgrade")};
    // Applies to the whole list of rows at once: the condition looks at the world's power crystal
    // upgrades and at the disasters together, not at the single row.
    const disaster_color_preset m_power_crystal_upgrade{child("m_power_crystal_upgrade")};

    // What the tutorial points at
    engine::button m_tutorial_run_button;
    // Empty at first, unlike the handles around it, because it is not looked up by name. The same
    // goes for its three neighbours, so test them before use.
    engine::button m_tutorial_upgrade_button;
    engine::ref<game_button> m_tutorial_upgrade_button_new;
    engine::button m_tutorial_buy_button;

    // The bottom bar
    const engine::ref<bottom_panel_button_controller> m_statistics_button = child("m_statistics_button");
    const engine::ref<bottom_panel_button_controller> m_boosts_button = child("m_boosts_button");
    const engine::ref<bottom_panel_button_controller> m_upgrades_button = child("m_upgrades_button");
    const engine::ref<bottom_panel_button_controller> m_villains_button = child("m_villains_button");
    const engine::ref<bottom_panel_button_controller> m_multivers_button = child("m_multivers_button");
    const engine::ref<bottom_panel_button_controller> m_time_travel_button = child("m_time_travel_button");
    // Copies the six handles above, so it has to stay declared below them: members are initialized
    // in the order of their declaration, and moved further up this list would copy handles not yet
    // built.
    const std::vector<engine::ref<bottom_panel_button_controller>> m_bottom_buttons{
        m_statistics_button, m_boosts_button,    m_upgrades_button,
        m_villains_button,   m_multivers_button, m_time_travel_button};

    // The sliding windows, in the order of their buttons
    const engine::ref<achievements_controller> m_achievements_controller = child("m_achievements_controller");
    const engine::ref<boosters_controller> m_boosters_controller = child("m_boosters_controller");
    const engine::ref<upgrades_controller> m_upgrades_controller = child("m_upgrades_controller");
    // By that order this window belongs to `m_villains_button`, and `m_dark_energy_controller` to
    // `m_time_travel_button`, though the names differ.
    const engine::ref<managers_controller> m_managers_controller = child("m_managers_controller");
    const engine::ref<multiverse_controller> m_multiverse_controller = child("m_multiverse_controller");
    const engine::ref<dark_energy_controller> m_dark_energy_controller = child("m_dark_energy_controller");

    // Shared dialogs
    const engine::ref<reward_receive_controller> m_reward_receive_controller = child("m_reward_receive_controller");
    const engine::ref<ad_opening_message_controller> m_ad_opening_message_controller =
        child("m_ad_opening_message_controller");
    const engine::ref<yes_no_dialog> m_yes_no_dialog = child("m_yes_no_dialog");
    const engine::ref<common_energy_congrats> m_common_energy_congrats = child("m_common_energy_congrats");
    const engine::ref<common_info_controller> m_common_info_controller = child("m_common_info_controller");

    // The disasters and the player's progress
    const engine::ref<milestones_list_controller> m_milestones_list_controller = child("m_milestones_list_controller");
    const engine::ref<main_character_controller> m_main_character_controller = child("m_main_character_controller");
    const engine::ref<antihero_controller> m_antihero_controller = child("m_antihero_controller");
    const engine::ref<disasters_info_controller> m_disasters_info_controller = child("m_disasters_info_controller");
    const engine::ref<game_over_controller> m_game_over_controller = child("m_game_over_controller");

    // The store and its offers
    const engine::ref<shop_controller> m_shop_controller = child("m_shop_controller");
    const engine::ref<special_offer_controller> m_special_offer_controller = child("m_special_offer_controller");
    const engine::ref<first_time_buyer_special_offer_controller> m_first_time_buyer_special_offer_controller =
        child("m_first_time_buyer_special_offer_controller");
    const engine::ref<free_reward_controller> m_free_reward_controller = child("m_free_reward_controller");

    // Boosts, warps and time away
    const engine::ref<after_offline_controller> m_after_offline_controller = child("m_after_offline_controller");
    const engine::ref<black_hole_controller> m_black_hole_controller = child("m_black_hole_controller");
    const engine::ref<black_hole_animation> m_black_hole_animation = child("m_black_hole_animation");
    const engine::ref<time_warp_animation> m_time_warp_animation = child("m_time_warp_animation");
    const engine::ref<warps_controller> m_warps_controller = child("m_warps_controller");
    const engine::ref<boost_controller> m_boost_controller = child("m_boost_controller");
    const engine::ref<profit_boost_controller_old> m_profit_boost_controller_old =
        child("m_profit_boost_controller_old");
    const engine::ref<profit_boost_controller> m_profit_boost_controller = child("m_profit_boost_controller");
    const engine::ref<disaster_boost_controller> m_disaster_boost_controller = child("m_disaster_boost_controller");

    // Time travel and crystals
    const engine::ref<using_time_stone_controller> m_using_time_stone_controller =
        child("m_using_time_stone_controller");
    const engine::ref<watch_before_dark_energy_controller> m_watch_before_dark_energy_controller =
        child("m_watch_before_dark_energy_controller");
    // Has the same class as `m_common_energy_congrats` but is another object of the scene, so take
    // care to open the one you mean.
    const engine::ref<common_energy_congrats> m_dark_energy_congrats_controller =
        child("m_dark_energy_congrats_controller");
    const engine::ref<time_travel_animation> m_time_travel_animation = child("m_time_travel_animation");
    // A bare node with no controller class behind it, unlike the windows around it.
    const engine::node m_time_travel_fence = child("m_time_travel_fence");
    const engine::ref<energy_concentrator_controller> m_energy_concentrator_controller =
        child("m_energy_concentrator_controller");
    const engine::ref<reality_crystals_creator_controller> m_reality_crystals_creator_controller =
        child("m_reality_crystals_creator_controller");
    const engine::ref<create_power_crystals_animation> m_create_power_crystals_animation =
        child("m_create_power_crystals_animation");
    const engine::ref<create_reality_crystals_animation> m_create_reality_crystals_animation =
        child("m_create_reality_crystals_animation");

    // Menu, settings and information
    const engine::ref<menu_controller> m_menu_controller = child("m_menu_controller");
    const engine::ref<energy_info_controller> m_energy_info_controller = child("m_energy_info_controller");
    const engine::ref<equivalent_controller> m_equivalent_controller = child("m_equivalent_controller");
    const engine::ref<cheats_controller> m_cheats_controller = child("m_cheats_controller");
    const engine::ref<cheats_input_field_controller> m_cheats_input_field_controller =
        child("m_cheats_input_field_controller");
    const engine::ref<settings_controller> m_settings_controller = child("m_settings_controller");
    const engine::ref<about_music_controller> m_about_music_controller = child("m_about_music_controller");
    const engine::ref<rate_app_controller> m_rate_app_controller = child("m_rate_app_controller");
    const engine::ref<energy_level_notification> m_energy_level_notification = child("m_energy_level_notification");

    // The account
    const engine::ref<enter_account_popup> m_enter_account_popup = child("m_enter_account_popup");
    const engine::ref<create_account_popup> m_create_account_popup = child("m_create_account_popup");
    const engine::ref<forgot_password_popup> m_forgot_password_popup = child("m_forgot_password_popup");
    const engine::ref<post_password_reset_popup> m_post_password_reset_popup = child("m_post_password_reset_popup");
    const engine::ref<account_popup> m_account_popup = child("m_account_popup");
    const engine::ref<choose_cloud_save_data_source_popup> m_choose_cloud_save_data_source_popup =
        child("m_choose_cloud_save_data_source_popup");
    const engine::ref<choose_local_data_popup> m_choose_local_data_popup = child("m_choose_local_data_popup");
    const engine::ref<log_out_account_popup> m_log_out_account_popup = child("m_log_out_account_popup");
    const engine::ref<account_deletion_popup> m_account_deletion_popup = child("m_account_deletion_popup");
    const engine::ref<account_was_deleted_popup> m_account_was_deleted_popup = child("m_account_was_deleted_popup");
    const engine::ref<recent_login_required_popup> m_recent_login_required_popup =
        child("m_recent_login_required_popup");
    const engine::ref<restart_app_required_popup> m_restart_app_required_popup = child("m_restart_app_required_popup");
    const engine::ref<account_deleted_restart_app_popup> m_account_deleted_restart_app_popup =
        child("m_account_deleted_restart_app_popup");

    // Nothing opens these, so they are not built with the scene.
    const engine::prefab m_speed_boost_for_crystals_controller = child("m_speed_boost_for_crystals_controller");
    // As prefabs, these have to be cloned before there is a window to show, the way a row clones
    // its effects.
    const engine::prefab m_profit_boost_for_crystals_controller = child("m_profit_boost_for_crystals_controller");
    const engine::prefab m_permanent_multiplier_info_controller = child("m_permanent_multiplier_info_controller");
    const engine::prefab m_power_crystal_info_controller = child("m_power_crystal_info_controller");
    const engine::prefab m_reality_crystal_info_controller = child("m_reality_crystal_info_controller");

private:
    // The frame (disasters_controller.cpp)
    void on_created() override;
    // Running the launch as a routine lets it wait for the network and for popups while frames go
    // on. It relies on `on_created` having made the simulation, which `start` uses from its first
    // steps.
    void on_started() override { start_routine(start()); }
    void on_update() override;
    void on_after_update() override;
    // Asks to go ahead of the other after-update handlers, so that lowering the background flag
    // does not wipe out what one of them sets in the same frame.
    order after_update_order() const override { return order::first; }
    void on_destroyed() override;
    // A pause counts as losing focus and a resume as gaining it. The `true` is used only in the
    // log, to tell the two sources apart.
    void on_pause(bool paused) override { on_focus(!paused, true); }
    void on_focus(bool focus) override { on_focus(focus, false); }
    // Where both kinds of event meet. A loss of focus stamps the absence in the world's record and
    // then tells the simulation; a gain only tells the simulation. An event that does not change
    // the state ends after the log lines.
    void on_focus(bool focus, bool from_pause);

    // Can be `const` because the simulation belongs to the application and the background is
    // reached through a handle. Besides replacing the simulation it begins a new game if the world
    // has no disaster records, and shows the current world's background.
    void new_logic() const;
    // The rows and openers are in place before the wait for the network; the activities, the
    // reminders and the initialized flag come after it. The last step shows the startup windows,
    // once the notice about a damaged record is done with.
    routine start();
    // Chooses the clips by the world index at the time of the call, and starts the music but not
    // the running sound.
    void start_sounds();
    // Covers the indicators only; the rows redraw themselves in their own updates.
    void update_ui() const { m_indicators.refresh(); }
    void update_lamp();
    // Asks the simulation the same question as `update_lamp` but keeps its own flag, because the
    // two are called on either side of the tick. With a shared flag the first to notice a change
    // would hide it from the other.
    void update_running_sound();

    // The rows (disasters_controller_rows.cpp)
    void build_rows();
    void bind_row(int index);
    void run(int index) const;
    void buy(int index) const;
    void upgrade(int index) const;
    void run_all_next() const;
    static void play_energy_sound();

    // The buttons that open windows (disasters_controller_openers.cpp)
    void bind_openers();
    void bind_bottom_bar();
    void bind_header();
    void bind_offers();
    void bind_sliding_window(const engine::ref<bottom_panel_button_controller>& button,
                             const engine::ref<sliding_window>& window);
    // `open` is a function that returns a routine, not a routine itself, so each press can start a
    // fresh one.
    void bind_opener(std::string_view button, std::function<routine()> open);
    routine ask_to_spend(std::int64_t amount, std::string currency, std::function<void(bool)> on_result);

    // The boost strip (disasters_controller_boosts.cpp)
    void bind_boosts();
    void on_new_profit_boost_button();
    routine on_quick_time_warp_button();

    // What happens by itself (disasters_controller_activities.cpp)
    routine tick_activities();
    routine show_pending_rewards();
    routine remind_of_disaster_boost();
    routine remind_of_free_reward();
    routine show_startup_windows();
    routine show_startup_offer();
    routine show_rate_prompt();
    // Static, as it is subscribed as a plain function without an object. The subscription is still
    // held by the screen and ends with it.
    static void gather_reminders();

    const engine::image m_background_image = child("m_background_image");
    const engine::prefab m_disaster_item_template = child("m_disaster_item_template");
    // Has to know the states "active" and "idle", which `update_lamp` plays by name.
    const engine::animator m_lamp_animator = child("m_lamp_animator");
    // `start` applies the configuration to it before the rows are built, and `update_ui` refreshes
    // it from then on in each frame.
    const main_screen_indicators m_indicators{self()};

    // Separate from `m_subscriptions`, so that these can be cancelled on their own;
    // `cancel_subscriptions` ends both.
    subscriptions m_ad_subscriptions;
    std::vector<engine::ref<disaster_item_controller>> m_items;
    std::vector<engine::ref<sliding_window>> m_sliding_windows;
    // Loaded by `start_sounds`. It is a member, while the music clip is a local there, because
    // later frames start and stop it and `on_destroyed` stops it for the last time.
    engine::audio_clip m_run_mechanism;
    // What `update_running_sound` last acted upon. False fits the silence at the start, so the
    // first running cycle sets off the loop.
    bool m_is_playing_run_mechanism = false;
    // The same for the lamp. As it starts false, "idle" is not played until the lamp has been
    // active once.
    bool m_is_playing_lamp_active = false;
    // True from construction on, so during the launch, before `show_startup_windows` has its turn,
    // those windows already count as showing.
    bool is_showing_startup_windows = true;

    // Passes of `tick_activities` since each reminder was last due
    std::int64_t m_disaster_boost_remainder_timer = 0;
    std::int64_t m_free_reward_remainder_timer = 0;
};

} // namespace mollarks
