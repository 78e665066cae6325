/*
 * Fills the settings window and binds its rows, all from prepare(). The switches keep no state of
 * their own: a press toggles a variable in game::system(), and a subscription carries the new
 * value to the view. Each toggle is logged and saved at once. A reset first closes this window,
 * then asks, and changes the game only after a yes.
 */
#include "windows/menu/settings_controller.h"

#include "common/clipboard_extension.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "framework/context/context.h"
#include "framework/dialogs/about_music_controller.h"
#include "framework/dialogs/yes_no_dialog.h"
#include "framework/log/debug.h"
#include "framework/widgets/switch_ui_view.h"
#include "services/account/open_account_window.h"
#include "services/account/user_id.h"
#include "services/analytics/notifications.h"
#include "services/social/games_service.h"
#include "windows/cheats/cheats_controller.h"

namespace mollarks {

namespace {

void write_to_support()
{
    // open_link() reports whether it succeeded, and the second address is tried only when the
    // first one fails.
    if (!engine::device::open_link(application::instance().get_mailus_url()))
        engine::device::open_link(application::get_mailus_url_safe());
}

// Any answer but yes leaves the game as it is. On a yes the other windows are closed before the
// reset runs.
routine ask_to_reset()
{
    return disasters_controller::instance->m_yes_no_dialog->show_and_wait(
        "The action resets your progress but remains all kind of Crystals, Permanent Multiplier and Warps. "
        "Do you want to reset?",
        [](yes_no_dialog::result_type answer) {
            if (answer == yes_no_dialog::result_type::yes) {
                disasters_controller::instance->close_others();
                game::logic().reset_from_settings(/*from_game_over=*/false);
            }
        });
}

} // namespace

ENGINE_COMPONENT(settings_controller);

void settings_controller::copy_id() const
{
    clipboard_extension::copy_to_clipboard(context::current().m_user_id.m_value);
    // The mark stays on until prepare() next turns it off.
    m_copied.set_active(true);
}

void settings_controller::prepare()
{
    m_copied.set_active(false);
    m_user_id.set_text(context::current().m_user_id.m_value);
    bind_with_click(m_copy_button, [this] { copy_id(); });

    show_configured_rows();
    bind_switches();
    bind_links();
    bind_windows();
}

void settings_controller::show_configured_rows() const
{
    const config& configured = game::config();
    // Strictly greater: with a threshold of 5 the Discord row first shows when the count reaches
    // 6, and only if use_discord is on.
    const bool is_regular = game::common().sessions_count > configured.sessions_count_for_discord;

    m_long_numbers.parent().set_active(configured.show_long_numbers_in_settings);
    m_account.parent().set_active(configured.use_account);
    m_achievements.parent().set_active(false);
    m_discord_server.parent().set_active(configured.use_discord && is_regular);
    m_about_music_button.parent().set_active(configured.show_about_music_dialog);
    m_reset.parent().set_active(configured.show_reset_button);
    m_cheats.parent().set_active(configured.developer_build);
}

void settings_controller::bind_switches()
{
    system_save_data& settings = game::system();
    bind_switch(m_sounds, m_sound_switch, settings.sounds, "sounds");
    bind_switch(m_music, m_music_switch, settings.music, "music");
    bind_switch(m_long_numbers, m_long_numbers_switch, settings.long_numbers, "system.long_numbers");
    bind_switch(m_notifications, m_notifications_switch, settings.notifications, "notifications",
                [] { notifications::instance().clear(); });
    // clear() above runs only after a press on this row, whereas this subscription follows the
    // variable, so a change made elsewhere is passed on too.
    settings.notifications.subscribe(m_subscriptions, [](bool) { notifications::instance().on_enabled_or_disabled(); });
}

void settings_controller::bind_switch(const engine::button& button, const engine::ref<switch_ui_view>& view,
                                      toggle_variable& setting, std::string log_name,
                                      std::function<void()> after_toggle)
{
    // The view is set from the variable and not from the press, so the two agree even when
    // something else changes the setting.
    setting.subscribe(m_subscriptions, [view](bool on) { view->enable(on); });
    // The handler outlives this call, so it takes over the name and the function. The setting is
    // held by reference and must outlive the binding.
    bind_with_click(button, [&setting, log_name = std::move(log_name), after_toggle = std::move(after_toggle)] {
        setting.toggle();
        // Only the notifications row passes a function. The others leave it empty, and calling an
        // empty std::function throws.
        if (after_toggle)
            after_toggle();
        // Logged after the toggle, with the new value: turning the sounds off gives
        // "application.instance.data.sounds:False".
        debug::log(fmt::format("application.instance.data.{}:{}", log_name, setting.data() ? "True" : "False"));
        game::save();
    });
}

void settings_controller::bind_links()
{
    bind_with_pause(m_rate, [] { engine::device::open_link(application::get_store_write_review_url()); });
    bind_with_pause(m_support, write_to_support);
    bind_with_pause(m_discord_server, [] { engine::device::open_link(game::config().discord_server_url); });
}

void settings_controller::bind_windows()
{
    const auto screen = disasters_controller::instance;
    bind_with_pause(m_account, [] { execute(open_account_window()); });
    bind_with_click(m_achievements, games_service::show_achievements_ui);
    bind_with_click(m_about_music_button, [screen] { execute(screen->m_about_music_controller->show()); });
    bind_with_click(m_cheats, [screen] { execute(screen->m_cheats_controller->show_and_wait()); });
    // The window is dismissed before the question is shown. ask_to_reset() is a free function that
    // uses nothing of this object, so the question can outlast the window.
    bind_with_click(m_reset, [this] {
        dismiss();
        execute(ask_to_reset());
    });
}

} // namespace mollarks
