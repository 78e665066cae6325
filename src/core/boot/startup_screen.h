#pragma once

#include "engine/clock.h"
#include "engine/image.h"
#include "framework/popups/base_controller.h"

#include <string_view>

namespace mollarks {

class accept_privacy_and_terms_controller;

// The first screen. It starts every service in order, loads the game scene and covers it until it is ready.
class startup_screen : public base_controller {
public:
    using base_controller::base_controller;

    static inline engine::ref<startup_screen> instance;

    // Both do nothing once the boot screen is gone.
    static void loading(float percentage, const std::string& message);
    static void hide();

    // Nothing in the boot calls these at present.
    // Shows the bar filled to that share of its holder's width, from the holder's left edge.
    void set_progress_bar(float progress);
    static void show_debug_message(const std::string& /*message*/) {}
    // Ends once the network is reachable.
    static routine wait_internet();
    // Sends "wait_5" for a wait since `start` of five seconds at most, and so on up to a minute, then "wait_g60".
    static void log_waiting(engine::date_time start, std::string_view suffix);
    // The backend's part of the boot on its own: configuration, analytics, the user id and the reward check.
    routine start_backend_initialize_async();

private:
    void on_created() override;
    void on_started() override;
    void on_update() override;

    bool fatal_check_no_internet() const;
    void copy_id() const;

    routine boot();
    routine ask_for_consent();
    static void start_sdks();
    routine load_configuration();
    routine request_user_id_async();
    static void start_reward_check();
    void record_policy_acceptance() const;

    // Static, since the boot screen may be gone before attribution has started.
    static routine initialize_purchaser();

    const engine::label m_loading_message = child("m_loading_message");
    const engine::label m_version = child("m_version");
    const engine::label m_user_id = child("m_user_id");
    const engine::button m_copy_button = child("m_copy_button");
    const engine::node m_copied = child("m_copied");
    const engine::node m_no_internet = child("m_no_internet");
    const engine::button m_no_internet_ok = child("m_no_internet_ok");
    const engine::node m_event_system = child("m_event_system");
    const engine::ref<accept_privacy_and_terms_controller> m_accept_privacy_and_terms_controller_android =
        child("m_accept_privacy_and_terms_controller_android");
    const engine::node m_progress_bar_holder = child("m_progress_bar_holder");
    const engine::image m_progress_bar = child("m_progress_bar");
    float m_current_progress = 0;
    bool backend_ready = false;
    bool m_policy_accepted_now = false;
};

} // namespace mollarks
