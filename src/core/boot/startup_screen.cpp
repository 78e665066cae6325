/*
 * Brings the app from launch to the game scene. on_created sets up the screen and what the boot
 * depends on, and on_started runs boot() unless the network is missing. boot() is one chain of
 * awaited steps that goes from the save data through consent, SDKs, remote configuration, user id
 * and notifications to the scene, while the time sync, the reward check and the store are started
 * beside it. Progress texts come in through loading(), called directly or by way of
 * boot_progress::reported, and show on the label while instance is set.
 */
#include "core/boot/startup_screen.h"

#include "common/helpers.h"
#include "core/boot/boot_progress.h"
#include "core/game.h"
#include "core/time/network_time.h"
#include "engine/device.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/context/context.h"
#include "framework/dialogs/accept_privacy_and_terms_controller.h"
#include "framework/log/debug.h"
#include "platform/data_folder.h"
#include "platform/services/services.h"
#include "services/account/user_id.h"
#include "services/ads/ad_mediation.h"
#include "services/analytics/analytics.h"
#include "services/analytics/mmp.h"
#include "services/analytics/notifications.h"
#include "services/cloud/cloud_services.h"
#include "services/cloud/remote_config.h"
#include "services/cloud/server_reward.h"
#include "services/consent/consent_dialog.h"
#include "services/consent/tracking_authorization.h"
#include "services/social/social_network.h"
#include "services/store/purchaser.h"

#include <algorithm>

namespace mollarks {

namespace {

constexpr int frames_per_second = 59;
constexpr std::chrono::hours session_timeout(1);
constexpr double network_poll_seconds = 0.01;

// The longest wait that each event stands for. The last is a second longer, so that a minute spent waiting for a
// minute's time-out is still "wait_60".
constexpr std::pair<double, std::string_view> waiting_events[] = {
    {5, "wait_5"},   {10, "wait_10"}, {15, "wait_15"}, {20, "wait_20"},
    {25, "wait_25"}, {30, "wait_30"}, {45, "wait_45"}, {61, "wait_60"},
};

} // namespace

ENGINE_COMPONENT(startup_screen);

void startup_screen::loading(float /*percentage*/, const std::string& message)
{
    // hide() does not remove the listener that on_created adds, so a later report ends at this
    // test.
    if (instance)
        instance->m_loading_message.set_text(message.empty() ? "Loading..." : message);
}

void startup_screen::hide()
{
    std::exchange(instance, {}).destroy();
}

void startup_screen::set_progress_bar(float progress)
{
    m_current_progress = progress;
    m_progress_bar.set_fill(progress);
    m_progress_bar_holder.set_active(true);
}

routine startup_screen::wait_internet()
{
    while (!engine::device::is_network_reachable())
        co_await seconds(network_poll_seconds);
}

void startup_screen::log_waiting(engine::date_time start, std::string_view suffix)
{
    const double waited = std::chrono::duration<double>(engine::clock::device_time() - start).count();
    // The first limit that is not below the wait wins, so the table must stay in rising order: 7
    // seconds gives wait_10, 50 gives wait_60 and 62 gives wait_g60. A device clock set back can
    // make the wait negative, which counts as wait_5.
    const auto* step =
        std::ranges::find_if(waiting_events, [waited](const auto& event) { return waited <= event.first; });
    const std::string_view name = step == std::end(waiting_events) ? "wait_g60" : step->second;
    analytics::log_event(fmt::format("{}{}", name, suffix));
}

void startup_screen::on_created()
{
    instance = self();
    boot_progress::reported.listen(loading);
    debug::log("SystemInfo.deviceUniqueIdentifier:" + engine::device::unique_identifier());
    debug::log("Application.version:" + engine::device::application_version());
    debug::log("Application.persistentDataPath:" + platform::data_folder().string());

    m_version.set_text("Version " + engine::device::application_version());
    m_user_id.set_text("");
    bind(m_copy_button, [this] { copy_id(); });
    bind(m_no_internet_ok, [] {
        engine::screen::quit();
        debug::error("Quit");
    });
    // Offline, nothing below is set up. The panel stays on, on_started sees it and does not start
    // boot(), and the panel's button quits the app.
    if (fatal_check_no_internet())
        return;

    // Keeps the low 16 bits, so the seed lies between 0 and 65535.
    engine::random::seed(helpers::local_time().time_since_epoch().count() & 0xffff);
    engine::screen::set_target_frame_rate(frames_per_second);
    application::instance().m_screen_safe_area = engine::screen::safe_area();
    application::instance().first_time_initialize();
    coroutines::instance().create();
    network_time::instance().create();
    self().keep_across_scenes();
}

void startup_screen::on_started()
{
    if (!m_no_internet.is_active())
        start_routine(boot());
}

void startup_screen::on_update()
{
    application::instance().m_screen_safe_area = engine::screen::safe_area();
}

bool startup_screen::fatal_check_no_internet() const
{
    const bool offline = !engine::device::is_network_reachable();
    if (offline)
        m_no_internet.set_active(true);
    return offline;
}

void startup_screen::copy_id() const
{
    // The label holds the user id only once request_user_id_async has set this flag.
    if (backend_ready) {
        engine::device::copy_to_clipboard(m_user_id.text());
        m_copied.set_active(true);
    }
}

routine startup_screen::boot()
{
    // Asked again, since the network may have gone since on_created.
    if (fatal_check_no_internet())
        co_return;
    execute(analytics::events_dispatcher());
    loading(0, "Initialize Save Data");
    // The save data comes before the consent step, which reads policy_accepted.
    application::instance().initialize_save_data();

    co_await ask_for_consent();
    start_sdks();
    co_await load_configuration();
    co_await request_user_id_async();

    // Not awaited, so the time is fetched while the next steps run; the wait for is_settled()
    // below holds the game scene back until the outcome is known.
    execute(network_time::instance().sync_time(true));
    start_reward_check();
    co_await notifications::instance().initialize();
    analytics::log_event("game_loading_started");
    record_policy_acceptance();

    loading(0, "Game: loading");
    co_await until([] { return network_time::instance().is_settled(); });
    // Started without waiting for it, or a slow start of attribution would hold back the game
    // scene.
    execute(initialize_purchaser());
    co_await engine::scenes::load("game");
}

routine startup_screen::initialize_purchaser()
{
    analytics::log_event("purchaser_initialize_waiting");
    co_await until([] { return mmp::is_initialized() || !game::config().use_adjust; });
    analytics::log_event("purchaser_initialize_started");
    purchaser::instance->initialize();
}

routine startup_screen::ask_for_consent()
{
    co_await consent_dialog::show_consent_form_and_wait();
    tracking_authorization::request_authorization_tracking();
    if (game::config().show_policy_dialog && !game::system().policy_accepted) {
        co_await m_accept_privacy_and_terms_controller_android->show_and_wait();
        // Only noted here: record_policy_acceptance saves it and logs the event later in boot(),
        // when load_configuration has started the analytics.
        m_policy_accepted_now = true;
    }
    m_event_system.set_active(false);
}

void startup_screen::start_sdks()
{
    ad_mediation::instance().initialize();
    platform::services().games->start("production");
    loading(0, "Initialize FB");
    social_network::initialize();
}

routine startup_screen::load_configuration()
{
    config_values defaults;
    game::config().add_defaults(defaults);
    loading(0, "Initialize Firebase");
    // The defaults go in with the start of the service, so a key that the remote configuration
    // lacks still has a value when initialize() reads it below.
    co_await cloud_services::yield_initialize(session_timeout, std::move(defaults));
    game::config().initialize(remote_config::source());

    if (game::config().developer_build) {
        m_version.set_text(m_version.text() + " DEV Build");
        // Leaves the build mark readable for a second before the boot goes on.
        co_await seconds(1);
    }

    analytics::initialize();
    analytics::log_event("analytics_is_ready");
    if (remote_config::fetch_failed())
        analytics::log_event("remote_config_fetch_failed");
}

routine startup_screen::request_user_id_async()
{
    loading(0, "Auth: request");
    analytics::log_event("request_firebase_user_id");
    co_await context::current().m_user_id.request_backend_user_id_3();
    application::instance().subscribe_on_user_data_change();
    m_user_id.set_text(context::current().m_user_id.m_value);
    // Set last, so that copy_id() cannot copy the label while it is still empty.
    backend_ready = true;
}

routine startup_screen::start_backend_initialize_async()
{
    co_await load_configuration();
    co_await request_user_id_async();
    start_reward_check();
}

void startup_screen::start_reward_check()
{
    debug::log(fmt::format("context.current.m_config.check_for_rewards:{}", game::config().check_for_rewards));
    // Needs the user id, so both callers run this after request_user_id_async.
    if (game::config().check_for_rewards)
        execute(server_reward::check_for_rewards(context::current().m_user_id.m_value));
}

void startup_screen::record_policy_acceptance() const
{
    // A policy accepted in an earlier session leaves the flag false, so the save and the event
    // happen just in the run where the player agreed.
    if (m_policy_accepted_now) {
        game::system().policy_accepted = true;
        game::save();
        analytics::log_event("policy_accepted");
    }
}

} // namespace mollarks
