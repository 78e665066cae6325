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

routine buy_with_coins(std::int64_t price, std::function<routine()> deliver)
{
    if (!has_coins(price)) {
        execute(disasters_controller::instance->m_shop_controller->show());
        co_return;
    }

    engine::pending<bool> confirmed;
    co_await disasters_controller::instance->show_prompt_spending_mind_crystals_and_wait(price, confirmed.callback());
    if (!confirmed.value_or(false) || !has_coins(price))
        co_return;

    game::common().crystals -= price;
    co_await deliver();
}

} // namespace mollarks
