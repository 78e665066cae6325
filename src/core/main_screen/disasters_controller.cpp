/*
 * Runs the launch and the frame of the game scene. Creation puts a new simulation in place;
 * `start` then brings the saved record up to date, builds the rows, waits for the network, and
 * only after that declares the game initialized and uncovers the screen. Each frame refreshes the
 * indicators before it ticks the simulation, so they show what the tick before left behind.
 * Changes of focus are passed on to the simulation, which is how time away is accounted for.
 */
#include "core/main_screen/disasters_controller.h"

#include "core/boot/loading_screen.h"
#include "core/boot/startup_screen.h"
#include "core/config/world_config.h"
#include "core/game.h"
#include "core/main_screen/main_screen_host.h"
#include "core/simulation/logic.h"
#include "engine/device.h"
#include "engine/unicode.h"
#include "framework/log/debug.h"
#include "framework/popups/background_controller.h"
#include "framework/popups/popups2.h"
#include "framework/sound/sounder2.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/notifications.h"
#include "services/store/purchaser.h"

#include <algorithm>

namespace mollarks {

namespace {

void report_installer()
{
    const std::string installer = engine::device::installer_name();
    debug::log("Application.installerName:" + installer);

    std::string event = "installer_name_" + engine::unicode::to_lower(installer);
    // An installer called "My Store 2.0" is reported as "installer_name_my_store_2_0".
    std::ranges::replace_if(event, [](char c) { return c == '.' || c == ' '; }, '_');
    analytics::log_event(event);
}

void report_previous_launch()
{
    const application& app = application::instance();
    for (const auto& [happened, event] : {std::pair{app.m_prev_loading_system, "prev_loading_system"},
                                          {app.m_prev_loading_common, "prev_loading_common"},
                                          {app.m_prev_loading_world, "prev_loading_world"},
                                          {app.m_prev_corrupted_system, "prev_corrupted_system"},
                                          {app.m_prev_corrupted_common, "prev_corrupted_common"},
                                          {app.m_prev_corrupted_world, "prev_corrupted_world"}}) {
        if (happened)
            analytics::log_event(event);
    }
}

void migrate_old_record()
{
    if (game::world().permanent_multipliers == 1.0)
        game::world().permanent_multipliers = 0;
    if (game::common().first_open_time == 0)
        game::common().first_open_time = game::now();

    const auto records = game::logic().disaster_records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A coefficient of zero or less marks a record without price data. It is filled in from
        // the simulation's disaster at the same index, and the present level counts as the highest
        // reached.
        if (records[i].coefficient <= 0) {
            records[i].initial_cost = game::logic().m_disasters[i].cost;
            records[i].coefficient = game::logic().m_disasters[i].coefficient;
            records[i].max_level_reached = records[i].level;
        }
    }
}

routine tell_of_damaged_record()
{
    if (application::instance().take_damaged_record_notice()) {
        co_await show_message("Your saved game was damaged. It has been kept aside, and you go on from the last good "
                              "copy if there was one.");
    }
}

} // namespace

ENGINE_COMPONENT(disasters_controller);

bool disasters_controller::is_main_screen_only()
{
    // The test of `instance` comes first, so that before the screen exists the answer is simply
    // false.
    return instance && !background_controller::s_any_active && !ads::instance().is_watching() &&
           !purchaser::instance->is_purchasing();
}

void disasters_controller::on_created()
{
    // The rows reach their colour sets through this handle, so it has to be set before one is
    // drawn.
    instance = self();
    new_logic();
}

void disasters_controller::new_logic() const
{
    application::instance().logic = std::make_unique<logic>(std::make_unique<main_screen_host>());
    game::logic().initialize();
    // A world without disaster records has not been begun yet.
    if (game::world().disasters.empty())
        game::logic().new_game();
    startup_screen::loading(28, "");
    m_background_image.set_sprite(world_config::load(game::common().world_index).world_background_sprite);
}

routine disasters_controller::start()
{
    report_installer();
    report_previous_launch();
    // Needs the simulation made in `on_created`, whose disasters supply the missing prices.
    migrate_old_record();
    m_indicators.apply_configuration();
    start_sounds();
    bind_openers();
    build_rows();

    // Uncovered for this wait, or the boot screen would hide the popup that explains it.
    if (!engine::device::is_network_reachable()) {
        startup_screen::hide();
        loading_screen::hide();
    }
    co_await game::logic().wait_internet();
    // Started but not awaited, so that both loops run alongside the rest of the launch.
    start_routine(game::logic().wait_internet_loop());
    start_routine(tick_activities());

    m_game_initialized = true;
    update_ui();
    // Tied to `m_subscriptions`, so hiding or destroying the screen ends it.
    notifications::instance().on_gather.subscribe(m_subscriptions, gather_reminders);
    startup_screen::hide();
    loading_screen::hide();
    // The launch is timed to this line; the frame that shows the screen follows.
    debug::log("Main screen: playable");
    co_await tell_of_damaged_record();
    co_await show_startup_windows();
}

void disasters_controller::start_sounds()
{
    // The folder has the bare index, as in "worlds/3/music", unlike the resource "worlds/world_3"
    // that `world_config` reads.
    const std::string folder = fmt::format("worlds/{}/", game::common().world_index);
    m_run_mechanism = engine::audio_clip(folder + "run_mechanism");

    const engine::audio_clip music(folder + "music");
    sounder2::instance->register_as_music(music);
    sounder2::instance->play(music, /*loop=*/true);
}

void disasters_controller::on_update()
{
    update_lamp();
    update_ui();
    // The lamp has read the state before this tick and the sound reads it after, so a cycle that
    // begins here is heard in this frame and lights the lamp in the next.
    game::logic().core_tick();
    update_running_sound();
}

void disasters_controller::update_lamp()
{
    const bool running = game::logic().has_any_active_and_inprogress();
    if (std::exchange(m_is_playing_lamp_active, running) != running)
        m_lamp_animator.play(running ? "active" : "idle");
}

void disasters_controller::update_running_sound()
{
    const bool running = game::logic().has_any_active_and_inprogress();
    // Acts on a change only, or the looping sound would be started again in each frame.
    if (std::exchange(m_is_playing_run_mechanism, running) == running)
        return;
    if (running)
        sounder2::instance->play(m_run_mechanism, /*loop=*/true);
    else
        sounder2::instance->stop(m_run_mechanism);
}

void disasters_controller::on_after_update()
{
    // Lowered once a frame: whoever keeps a background up has to raise it again, or
    // `is_main_screen_only` takes it as gone.
    background_controller::s_any_active = false;
}

void disasters_controller::on_destroyed()
{
    cancel_subscriptions();
    // The loop would otherwise play on after the screen. The sounder itself may be gone by now,
    // hence the test.
    if (sounder2::instance)
        sounder2::instance->stop(m_run_mechanism);
}

void disasters_controller::on_focus(bool focus, bool from_pause)
{
    debug::log(fmt::format("dis: focus from pause:{}", from_pause));
    // Pause and focus events both end here, and one switch of apps can bring both. Dropping the
    // repeat keeps the start of the absence from being stamped twice.
    if (focus == m_has_focus)
        return debug::log(fmt::format("dis: focus return == {}", m_has_focus));

    debug::log(fmt::format("dis: focused:{}", focus));
    m_has_focus = focus;
    if (focus)
        return game::logic().on_focus_restored();

    // Stamped before the simulation is told, so that `on_lost_focus` finds the new absence in the
    // record.
    game::world().begin_absence(game::now());
    debug::log(fmt::format("dis: focus lost time: {}", game::world().lost_focus_time));
    game::logic().on_lost_focus();
}

void disasters_controller::show()
{
    hide();
    self().set_active(true);
}

void disasters_controller::hide()
{
    cancel_subscriptions();
    self().set_active(false);
}

void disasters_controller::cancel_subscriptions()
{
    m_subscriptions.cancel();
    m_ad_subscriptions.cancel();
}

} // namespace mollarks
