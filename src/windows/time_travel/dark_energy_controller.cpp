/*
 * Runs the time travel from its window to the reset of the world. The reset button starts reset,
 * which asks how to travel, may offer an ad for a bonus, plays the animation, applies the outcome
 * through arrive and shows the congratulations. The choices of one travel gather in m_travel,
 * while m_travelling keeps a second travel or a hide from starting meanwhile. Amounts stay
 * unscaled here and are multiplied by logic::s_dark_energy_mult when handed to the popups.
 */
#include "windows/time_travel/dark_energy_controller.h"

#include "common/helpers.h"
#include "common/localization/localization.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "engine/pending.h"
#include "engine/scope_exit.h"
#include "framework/dialogs/common_energy_congrats.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "windows/achievements/main_character_controller.h"
#include "windows/time_travel/time_travel_animation.h"
#include "windows/time_travel/using_time_stone_controller.h"
#include "windows/time_travel/watch_before_dark_energy_controller.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

// With an amount of 100, a rewarded ad adds 30.
constexpr double ad_bonus_share = 0.3;

} // namespace

ENGINE_COMPONENT(dark_energy_controller);

routine dark_energy_controller::show()
{
    // Drops the handlers of the last showing, so they cannot fire while the window is still
    // appearing. New ones are bound only if it is still open afterwards.
    m_subscriptions.cancel();
    update();
    co_await appear();
    if (is_open())
        bind_inputs();
}

routine dark_energy_controller::hide()
{
    if (m_travelling)
        co_return;
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await close();
}

void dark_energy_controller::bind_inputs()
{
    m_subscriptions.cancel();
    bind_close_with_click([this] { execute(hide()); });
    bind_with_click(m_reset_button, [this] { execute(reset()); });
    bind_with_click(m_main_character_button,
                    [] { execute(disasters_controller::instance->m_main_character_controller->show()); });
}

// The button, the "try later" note and the guard in reset share this test, so they agree on the
// limit: 0.9 is too little, 1 is enough.
bool dark_energy_controller::can_reset()
{
    return game::logic().get_dark_energy() >= 1;
}

void dark_energy_controller::update() const
{
    logic& world = game::logic();
    world.m_changes_notifier.visited("time_travel");

    const int percent = saturating::to_int(world.get_accumulated_dark_energy_effectiveness());
    m_desc.set_text(localization::format("TIME_TRAVEL_GET_X", percent));
    m_percentage.set_text(fmt::format("{}%", percent));
    m_reset_button.set_interactable(can_reset());
    m_try_later.set_active(!can_reset());
    m_dark_energy_result2->set_big_number(world.get_dark_energy_for_lable(), sprite_in_text::mutagen);
}

routine dark_energy_controller::reset()
{
    if (m_travelling || !can_reset())
        co_return;
    // Set before the first wait, so another click on the button ends at the guard above.
    set_travelling(true);
    // Runs on every way out, including when the player stays or the routine is destroyed, so the
    // fence and the pause cannot outlast the travel.
    const engine::scope_exit over([this] {
        m_reset_button.set_active(true);
        set_travelling(false);
    });

    using result_type = using_time_stone_controller::result_type;
    const auto screen = disasters_controller::instance;
    engine::pending<result_type> choice;
    // The amount is stored now because the congratulations need it after arrive has reset the
    // world. The fields not named fall back to their defaults, which clears the bonus and the
    // choice of an earlier travel.
    m_travel = {.amount = game::logic().get_dark_energy(), .cost = game::config().crystals_to_keep_progress};
    co_await screen->m_using_time_stone_controller->show_and_wait(m_travel.amount * logic::s_dark_energy_mult,
                                                                  m_travel.cost, choice.callback());
    // Readable without waiting on it, because show_and_wait reports the choice before it closes
    // and ends.
    m_travel.keep_progress = choice.value() == result_type::use_and_keep_progress;
    // Staying, or closing the question, ends here with nothing spent or reset.
    if (choice.value() != result_type::use && !m_travel.keep_progress)
        co_return;

    m_reset_button.set_active(false);
    co_await offer_ad_bonus();

    // An ad stays up after it has paid, and a player who quits there must keep the bonus.
    const bool has_bonus = m_travel.additional > 0;
    if (has_bonus)
        arrive();
    co_await screen->m_time_travel_animation->show_and_wait();
    // The opposite of the test above, so arrive runs once per travel, either before or after the
    // animation.
    if (!has_bonus)
        arrive();
    // An amount of 100 with its ad bonus makes 130, shown after scaling.
    const double gained = m_travel.amount + m_travel.additional;
    co_await screen->m_dark_energy_congrats_controller->show_and_wait(0, gained * logic::s_dark_energy_mult);
}

// Leaves m_travel.additional at 0 unless the ad was watched and rewarded; reset takes that 0 to
// mean there is no bonus.
routine dark_energy_controller::offer_ad_bonus()
{
    if (!ads::instance().ads_available() || game::common().reset_ads_available <= 0)
        co_return;

    const double bonus = m_travel.amount * ad_bonus_share;
    engine::pending<bool> watch_ad;
    co_await disasters_controller::instance->m_watch_before_dark_energy_controller->show(
        bonus * logic::s_dark_energy_mult, watch_ad.callback());
    // show returns once its popup has appeared, so the answer needs a wait of its own.
    co_await watch_ad;
    if (!watch_ad.value())
        co_return;

    engine::pending<bool> rewarded;
    // Counted before the ad starts, so an ad that ends without a reward uses up one of the tries
    // too.
    --game::common().reset_ads_available;
    ads::instance().watch_rewarded(rewarded.callback());
    co_await rewarded;
    if (rewarded.value()) {
        analytics::log_event("ad_reset_rewarded");
        m_travel.additional = bonus;
    }
}

void dark_energy_controller::arrive() const
{
    // Taken only now, to be stored with the reset: a kill during the ad must not cost the coins.
    if (m_travel.keep_progress)
        game::common().crystals = saturating::subtract(game::common().crystals, m_travel.cost);
    game::logic().reset(m_travel.additional, m_travel.keep_progress);
    analytics::log_event("time_travel");
}

// Also runs while the scene is being destroyed, so it must not rely on anything being there.
void dark_energy_controller::set_travelling(bool travelling)
{
    m_travelling = travelling;
    if (const auto* screen = disasters_controller::instance.get())
        screen->m_time_travel_fence.set_active(travelling);
    // Goes through the application rather than game::logic(), so that a missing world can be
    // tested for.
    if (const auto& world = application::instance().logic)
        world->m_paused = travelling;
}

float dark_energy_controller::get_clip_lenth(const engine::animator& animator, std::string_view name)
{
    return helpers::get_animation_clip_length(animator, name);
}

} // namespace mollarks
