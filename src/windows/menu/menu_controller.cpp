/*
 * Shows the rows that the config allows and binds each to what it opens. show() cancels the
 * earlier bindings, sets the rows, waits for the menu to appear and only then binds the buttons.
 * Most rows go through bind_choice(), which starts the chosen window and then closes the menu
 * without waiting for either. Windows that slide in first have the main screen make room for them,
 * by way of the main screen's button for that window.
 */
#include "windows/menu/menu_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/dialogs/about_music_controller.h"
#include "framework/log/log_controller.h"
#include "framework/popups/popups2.h"
#include "platform/services/services.h"
#include "services/store/shop_controller.h"
#include "windows/achievements/achievements_controller.h"
#include "windows/disasters/disasters_info_controller.h"
#include "windows/info/energy_info_controller.h"
#include "windows/info/equivalent_controller.h"
#include "windows/managers/managers_controller.h"
#include "windows/menu/settings_controller.h"
#include "windows/multiverse/multiverse_controller.h"
#include "windows/time_travel/dark_energy_controller.h"
#include "windows/upgrades/upgrades_controller.h"

namespace mollarks {

namespace {

constexpr double boost_factor = 1e10;

// Dereferences the instance without a check, so the main screen must exist before a row is
// pressed.
disasters_controller& screen()
{
    return *disasters_controller::instance;
}

} // namespace

ENGINE_COMPONENT(menu_controller);

void menu_controller::on_created()
{
    // Decided once, at creation, while show() decides the other optional rows at each opening. It
    // takes both a developer and the show_log setting.
    m_log_button.parent().set_active(application::instance().m_is_developer && game::config().show_log);
}

routine menu_controller::show()
{
    m_subscriptions.cancel();
    m_about_music_button.parent().set_active(game::config().show_about_music_dialog);
    m_boost_button.parent().set_active(false);
    // They enter a world without asking whether it is unlocked.
    for (const engine::button& button : m_world_buttons)
        button.parent().set_active(game::config().developer_build);

    co_await appear();

    bind_close([this] { execute(hide()); });
    bind_sliding_windows();
    bind_popups();
    bind_developer_rows();
}

// Unlike bind_choice(), this waits until the menu has closed before it makes room and shows the
// next window.
routine menu_controller::hide_and_show_dark_energy()
{
    co_await hide();
    screen().make_room_for(screen().m_time_travel_button);
    co_await screen().m_dark_energy_controller->show();
}

void menu_controller::bind_sliding_windows()
{
    bind_choice(m_managers_button, [] {
        screen().make_room_for(screen().m_villains_button);
        return screen().m_managers_controller->show();
    });
    bind_choice(m_upgrades_button, [] {
        screen().make_room_for(screen().m_upgrades_button);
        return screen().m_upgrades_controller->show();
    });
    // This row leads to the achievements window, and the room is made for the statistics button.
    bind_choice(m_energy_levels_button, [] {
        screen().make_room_for(screen().m_statistics_button);
        return screen().m_achievements_controller->show();
    });
    bind_with_click(m_time_button, [this] { execute(hide_and_show_dark_energy()); });
    // The reverse of bind_choice(): the menu starts to close first, and the window is shown
    // without waiting for it.
    bind(m_worlds_button, [this] {
        execute(hide());
        screen().make_room_for(screen().m_multivers_button);
        execute(screen().m_multiverse_controller->show());
    });
}

void menu_controller::bind_popups()
{
    bind_choice(m_settings_button, [] { return screen().m_settings_controller->show_and_wait(); });
    bind_choice(m_shop_button, [] { return screen().m_shop_controller->show(); });
    bind_choice(m_disasters_button, [] { return screen().m_disasters_info_controller->show(); });
    bind_choice(m_energy_button, [] { return screen().m_energy_info_controller->show_and_wait(); });
    bind_choice(m_equivalent_button, [] { return screen().m_equivalent_controller->show(); });
    bind_choice(m_about_music_button, [] { return screen().m_about_music_controller->show(); });
    bind_choice(m_test_button, [] { return show_message("Worlds are coming soon! Please stay with us."); });
}

void menu_controller::bind_developer_rows()
{
    bind_choice(m_log_button, [] {
        platform::services().ads->show_mediation_debugger();
        return popups2::instance->create_new<log_controller>()->show_and_wait();
    });
    bind_with_click(m_boost_button, [] {
        double& multipliers = game::world().permanent_multipliers;
        // The added 1 lets the boost take hold from 0: one press gives 1e10 and the next about
        // 1e20, as long as clamped() lets the product through.
        multipliers = helpers::clamped((multipliers + 1) * boost_factor);
    });
    // `world` is captured by value, so each button keeps its own number. A reference would point
    // at a loop variable that is gone by the time of the press.
    for (int world = 0; world < std::ssize(m_world_buttons); ++world)
        bind(m_world_buttons[world], [world] { execute(application::instance().change_world(world)); });
}

// Keeps the function rather than a routine, because a routine made here would serve one press at
// most. Each press calls `open` for a new one, starts it, and then starts closing the menu.
void menu_controller::bind_choice(const engine::button& button, std::function<routine()> open)
{
    bind_with_click(button, [this, open = std::move(open)] {
        execute(open());
        execute(hide());
    });
}

} // namespace mollarks
