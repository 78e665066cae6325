/*
 * Handles payments in coins. A purchase checks the purse, asks the player, checks the purse again,
 * and only then takes the price and delivers.
 */
#include "windows/boosters/coin_purchase.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/pending.h"
#include "services/store/shop_controller.h"

namespace mollarks {

bool has_coins(std::int64_t price)
{
    return game::common().crystals >= price;
}

void open_coin_shop()
{
    execute(disasters_controller::instance->m_shop_controller->show());
}

routine ask_for_coins(std::int64_t price, std::function<void()> on_agreed)
{
    if (!has_coins(price))
        co_return open_coin_shop();

    co_await disasters_controller::instance->show_prompt_spending_mind_crystals_and_wait(price, [on_agreed](bool yes) {
        if (yes)
            on_agreed();
    });
}

routine buy_with_coins(std::int64_t price, std::function<routine()> deliver)
{
    engine::pending<bool> agreed;
    co_await ask_for_coins(price, [agreed] { agreed.set(true); });
    // An unset answer, left by a refusal or by the detour to the shop, counts as no. The purse is
    // checked again because it may have changed during the prompt.
    if (!agreed.value_or(false) || !has_coins(price))
        co_return;

    game::common().crystals -= price;
    co_await deliver();
}

} // namespace mollarks
