/*
 * Connects the main screen's buttons to the windows they open and asks for confirmation before
 * coins are spent. Most buttons go through bind_opener, which starts a new routine on each click.
 * The bottom bar works differently: its windows are also kept in m_sliding_windows, so that
 * opening one can close the others and move the selection.
 */
#include "core/main_screen/disasters_controller.h"

#include "core/game.h"
#include "core/main_screen/sliding_window.h"
#include "engine/pending.h"
#include "framework/dialogs/yes_no_dialog.h"
#include "framework/widgets/bottom_panel_button_controller.h"
#include "services/offers/first_time_buyer_special_offer_controller.h"
#include "services/offers/free_reward_controller.h"
#include "services/offers/special_offer_controller.h"
#include "services/store/shop_controller.h"
#include "windows/achievements/main_character_controller.h"
#include "windows/converters/converter_popups.h"
#include "windows/disasters/disasters_info_controller.h"
#include "windows/game_over/game_over_controller.h"
#include "windows/info/energy_info_controller.h"
#include "windows/info/equivalent_controller.h"
#include "windows/menu/settings_controller.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

void choose_next_upgrade_type()
{
    using type = world_save_data::upgrade_type_t;
    type& chosen = game::world().upgrade_type;
    // Steps to the next value and wraps at count: if count were 3, the values would go 0, 1, 2, 0.
    // This needs the enumerators to run from 0 without gaps, with count last.
    chosen = static_cast<type>((static_cast<int>(chosen) + 1) % static_cast<int>(type::count));
}

} // namespace

void disasters_controller::bind_openers()
{
    bind_header();
    bind_offers();
    bind_boosts();
    bind_bottom_bar();

    bind_opener("m_game_over_button", [this] { return m_game_over_controller->show_and_wait(); });
    bind_with_click(child("m_upgrade_type_button"), choose_next_upgrade_type);
    bind(child("m_run_all_button"), [this] { run_all_next(); });
}

void disasters_controller::bind_header()
{
    bind_opener("m_main_character_button", [this] { return m_main_character_controller->show(); });
    bind_opener("m_menu_button", [this] { return m_settings_controller->show_and_wait(); });
    bind_opener("m_disasters_button", [this] { return m_disasters_info_controller->show(); });
    bind_opener("m_energy_info_button", [this] { return m_energy_info_controller->show_and_wait(); });
    bind_opener("m_equivalent_button", [this] { return m_equivalent_controller->show(); });

    bind_opener("m_button_crystals", [this] { return m_shop_controller->show(); });
    bind_opener("m_button_power_crystals", [this] { return m_energy_concentrator_controller->show(); });
    bind(child("m_button_reality_crystals"), [this] { execute(m_reality_crystals_creator_controller->show()); });
}

void disasters_controller::bind_bottom_bar()
{
    bind_sliding_window(m_statistics_button, m_achievements_controller);
    bind_sliding_window(m_boosts_button, m_boosters_controller);
    bind_sliding_window(m_upgrades_button, m_upgrades_controller);
    bind_sliding_window(m_villains_button, m_managers_controller);
    bind_sliding_window(m_multivers_button, m_multiverse_controller);
    bind_sliding_window(m_time_travel_button, m_dark_energy_controller);
}

void disasters_controller::bind_offers()
{
    // Whether the shop is open is asked at click time, so the same button both opens and closes
    // it.
    bind_opener("m_shop_button", [this] {
        return m_shop_controller->is_open() ? m_shop_controller->hide() : m_shop_controller->show();
    });
    bind_opener("m_special_offer_button", [this] { return m_special_offer_controller->show_and_wait(); });
    bind_opener("m_first_time_buyer_specrial_offer_button",
                [this] { return m_first_time_buyer_special_offer_controller->show_and_wait(); });

    const auto bind_reward = [this](const engine::button& button, int index) {
        bind_with_click(button, [this, index] { execute(m_free_reward_controller->show_and_wait(index)); });
    };
    bind_reward(child("m_free_reward_button"), free_reward_controller::single_reward);
    // Slots are numbered from 0 in the order find_all yields the buttons, so a change in that
    // order changes which reward index a button passes.
    for (int slot = 0; const engine::node& button : self().find_all("m_free_reward_buttons"))
        bind_reward(button, slot++);
}

// The callable is kept for the life of the binding and called again on each click, so it must
// return a fresh routine every time.
void disasters_controller::bind_opener(std::string_view button, std::function<routine()> open)
{
    bind_with_click(child(button), [open = std::move(open)] { execute(open()); });
}

void disasters_controller::bind_sliding_window(const engine::ref<bottom_panel_button_controller>& button,
                                               const engine::ref<sliding_window>& window)
{
    // close_others walks this list, so a window not added here would stay open when another one
    // opens.
    m_sliding_windows.push_back(window);
    bind_with_click(button->m_button, [this, button, window] {
        // Deselecting first covers the closing click, which returns early; on an opening click
        // make_room_for selects the button again.
        button->select(false);
        if (window->is_open()) {
            execute(window->hide());
            return;
        }
        // Must come before show: close_others hides whichever listed window is open, and would
        // hide this one too if it were already showing.
        make_room_for(button);
        execute(window->show());
    });
}

void disasters_controller::make_room_for(const engine::ref<bottom_panel_button_controller>& button)
{
    // This clears the selection of the bottom buttons, so selecting the new one has to come
    // second.
    close_others();
    button->select(true);
}

void disasters_controller::close_others()
{
    on_sliding_window_self_closed();
    for (const auto& window : m_sliding_windows) {
        if (window->is_open())
            execute(window->hide());
    }
}

// Touches the buttons alone, which suits a window that has closed itself and needs no further
// hiding.
void disasters_controller::on_sliding_window_self_closed() const
{
    for (const auto& button : m_bottom_buttons)
        button->select(false);
}

routine disasters_controller::show_prompt_spending_mind_crystals_and_wait(std::int64_t amount,
                                                                          std::function<void(bool)> on_result)
{
    // The leading space belongs to the currency text, because the question's format puts nothing
    // between amount and currency.
    return ask_to_spend(amount, " Golden Coin", std::move(on_result));
}

routine disasters_controller::show_prompt_spending_crypto_coins_and_wait(std::int64_t amount,
                                                                         std::function<void(bool)> on_result)
{
    return ask_to_spend(amount, " Energy Coin", std::move(on_result));
}

// The arguments are taken by value so that the coroutine owns them while the dialog is open. An
// amount of 1 reads "1 Golden Coin" and 5 reads "5 Golden Coins".
routine disasters_controller::ask_to_spend(std::int64_t amount, std::string currency,
                                           std::function<void(bool)> on_result)
{
    // Lives in the coroutine across the await, since the dialog writes its answer through the
    // callback; the value is read after the dialog has finished.
    engine::pending<yes_no_dialog::result_type> answer;
    co_await m_yes_no_dialog->show_and_wait(
        fmt::format("Are you sure you want to spend {}{}{}", amount, currency, amount > 1 ? "s" : ""),
        answer.callback());
    // Whatever the answer, the caller is told: yes gives true and any other result gives false.
    on_result(answer.value() == yes_no_dialog::result_type::yes);
}

} // namespace mollarks
