#include "services/store/shop_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/log/debug.h"
#include "framework/text/sprite_in_text.h"
#include "services/store/purchaser.h"

namespace mollarks {

ENGINE_COMPONENT(shop_controller);

routine shop_controller::show()
{
    update_parameters();
    game::logic().m_changes_notifier.visited("shop");
    m_subscriptions.cancel();
    bind_close([this] { execute(hide()); });
    build_products();
    co_await appear();
}

routine shop_controller::hide()
{
    m_buy_subscriptions.cancel();
    co_await close();
}

void shop_controller::update_parameters() const
{
    m_crystals_amount.set_text(sprite_in_text::coin + std::to_string(game::common().crystals));
}

void shop_controller::build_products()
{
    m_buy_subscriptions.cancel();
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
}

void shop_controller::on_buy_product(const std::string& product_id)
{
    debug::log("BUYING!!!");
    purchaser::instance->buy_product(product_id, m_buy_subscriptions, [](bool) { debug::log("BOUGHT"); });
}

} // namespace mollarks
