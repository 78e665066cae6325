/*
 * Shows what was earned during an absence and settles it according to the player's choice. The
 * buttons do no more than record a choice; show_and_wait waits for it, closes the popup and only
 * then pays. Every outcome ends in settle, which clears the pending amounts and saves. Until then
 * they stay in the save record, so an offer that was interrupted can be shown again.
 */
#include "windows/collecting/after_offline_controller.h"

#include "common/helpers.h"
#include "common/localization/localization.h"
#include "common/reactive/binders.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/dialogs/common_energy_congrats.h"
#include "framework/log/debug.h"
#include "framework/sound/sounder2.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "windows/boosters/coin_purchase.h"

namespace mollarks {
namespace {

// How many times over the earnings are paid, counting the time that the simulation has paid them already.
constexpr int no_bonus = 1;
// Counts the payment already made, so 2 adds the earnings once more and 3 adds them twice more.
constexpr int ad_bonus = 2;
constexpr int crystals_bonus = 3;

// The bonus and the end of the offer are stored together, so it can be neither lost nor taken twice.
void settle(int times)
{
    // Reads and clears in one step, so a second call would find nothing to pay. With 500 pending
    // and a bonus of 3, 1000 is earned here and the congratulation shows the full 1500. Without a
    // bonus, 0 is earned and no congratulation appears.
    const double earnings = std::exchange(game::world().pending_offline_energy, 0);
    game::world().pending_offline_duration = 0;
    game::logic().earn(earnings * (times - no_bonus));
    game::save();
    debug::log("after_offline_controller end");

    if (times > no_bonus)
        execute(disasters_controller::instance->m_common_energy_congrats->show_and_wait(
            helpers::clamped(earnings * times), 0));
}

void settle_for_crystals()
{
    const std::int64_t price = game::config().after_offline_crystals;
    // Checked again at the moment of payment, since the balance may have changed after the player
    // agreed. If it is too low, nothing is charged and the offer ends without a bonus.
    if (!has_coins(price))
        return settle(no_bonus);
    // Deducted before settle so that its save holds both the price and the bonus.
    game::common().crystals -= price;
    settle(crystals_bonus);
}

void settle_after_ad()
{
    std::int64_t& allowance = game::common().after_offline_ads_available;
    // Takes one off without going below zero: 3 becomes 2, and 0 stays 0. The attempt is spent
    // even if the ad does not pay.
    allowance = std::max<std::int64_t>(allowance, 1) - 1;
    ads::instance().watch_rewarded([](bool paid) {
        if (paid)
            analytics::log_event("ad_after_offline_rewarded");
        settle(paid ? ad_bonus : no_bonus);
    });
}

} // namespace

ENGINE_COMPONENT(after_offline_controller);

routine after_offline_controller::show_and_wait()
{
    debug::log("after_offline_controller show");
    m_available_ads.set_text(localization::format("AVAILABLE_FOR_TODAY_X", game::common().after_offline_ads_available));
    m_crystals_text.set_text(sprite_in_text::coin + std::to_string(game::config().after_offline_crystals));
    update();

    // Left open by an interrupted run, it keeps its place behind the shop or the question that it has opened.
    if (!is_open()) {
        // Must be cleared before the wait below, which would otherwise end at once on the choice
        // from the previous showing. A popup that is still open keeps its choice, so a click made
        // before the restart counts.
        m_choice.reset();
        bind_buttons();
        co_await appear();
    }
    co_await until([this] { return m_choice.has_value(); });
    m_ad_subscriptions.cancel();
    // Closed before settling, so the congratulation or the ad does not open on top of this popup.
    co_await hide();
    debug::log("after_offline_controller hide");

    if (m_choice == choice::ad)
        settle_after_ad();
    else if (m_choice == choice::mind_crystals)
        settle_for_crystals();
    else
        settle(no_bonus);
}

void after_offline_controller::bind_buttons()
{
    bind_with_click(m_close_button, [this] { m_choice = choice::carry_on; });
    bind_choice(m_continue_button, [this] { m_choice = choice::carry_on; });
    bind_choice(m_watch_button, [this] { m_choice = choice::ad; });
    bind_choice(m_use_crystals_button, [this] { execute(offer_for_crystals()); });
}

void after_offline_controller::bind_choice(const engine::button& button, std::function<void()> action)
{
    // One click pauses all the buttons bound here, so a second choice cannot follow the first.
    // Watching and continuing leave them paused; the coin offer starts them again if it is
    // declined.
    button_extensions::on_click(button, m_ad_subscriptions, [this, action = std::move(action)] {
        m_ad_subscriptions.pause();
        sounder2::instance->play_button_click();
        action();
    });
}

routine after_offline_controller::offer_for_crystals()
{
    // Agreeing only records the choice; the price is deducted later, in settle_for_crystals.
    co_await ask_for_coins(game::config().after_offline_crystals,
                           while_alive([this] { m_choice = choice::mind_crystals; }));
    if (!m_choice)
        m_ad_subscriptions.start();
}

void after_offline_controller::update() const
{
    const bool has_ads_left = game::common().after_offline_ads_available > 0;
    // Watching and continuing take turns: with ads left for today only the watch button shows, and
    // with none left only the continue button.
    m_available_ads.set_active(has_ads_left);
    m_watch_button.set_active(has_ads_left);
    m_continue_button.set_active(!has_ads_left);
    m_use_crystals_button.set_flag("affordable", has_coins(game::config().after_offline_crystals));

    // Separate from the daily allowance: an ad that has not loaded leaves the button visible but
    // disabled, with "Loading..." on it.
    const bool ad_ready = ads::instance().ads_available();
    m_watch_button.set_interactable(ad_ready);
    m_watch_text.set_text(ad_ready ? "" : "Loading...");

    m_energy2->set_big_number(game::world().pending_offline_energy, sprite_in_text::energy);
    const int seconds_away = std::max(0, saturating::to_int(game::world().pending_offline_duration));
    m_time_offline.set_text(
        localization::format("YOU_WERE_OFF_X", helpers::seconds_to_formated_time(seconds_away, 2, true)));
}

} // namespace mollarks
