/*
 * Asks how to travel and hands one result_type to on_result. The buttons set a shared pending
 * choice, on which show_and_wait resumes, reports and closes. Keeping the progress passes through
 * ask_for_coins first, and opening the shop leaves the question unanswered.
 */
#include "windows/time_travel/using_time_stone_controller.h"

#include "core/game.h"
#include "engine/pending.h"
#include "framework/text/sprite_in_text.h"
#include "windows/boosters/coin_purchase.h"

namespace mollarks {

ENGINE_COMPONENT(using_time_stone_controller);

routine using_time_stone_controller::show_and_wait(double energy, std::int64_t crystals_to_keep_progress,
                                                   std::function<void(result_type)> on_result)
{
    // Kept as a field because show_balance compares the player's coins with it at each update,
    // long after this call has begun.
    m_cost = crystals_to_keep_progress;
    m_crystals_to_use.set_text(sprite_in_text::coin + std::to_string(m_cost));
    show_amount(energy);

    engine::pending<result_type> choice;
    const auto stay = [choice] { choice.set(result_type::close); };
    const auto keep_progress = [choice] { choice.set(result_type::use_and_keep_progress); };
    // Handlers from an earlier showing hold that showing's choice, so they are dropped before new
    // ones are bound.
    m_subscriptions.cancel();
    bind_close(stay);
    bind_with_click(m_use_button, [choice] { choice.set(result_type::use); });
    bind_with_click(m_use_crystals_button, [this, keep_progress] { execute(ask_for_coins(m_cost, keep_progress)); });
    bind_with_click(m_shop_button, open_coin_shop);
    co_await appear();
    co_await choice;
    // Reported before closing, so the caller has the result by the time this routine ends.
    on_result(choice.value());
    co_await close();
}

void using_time_stone_controller::show_balance() const
{
    m_your_crystals.set_text(sprite_in_text::coin + std::to_string(game::common().crystals));
    m_use_crystals_button.set_flag("affordable", has_coins(m_cost));
}

} // namespace mollarks
