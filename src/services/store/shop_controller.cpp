/*
 * Opens and closes the coin shop, filling its list anew on each opening, and starts the store on
 * request. The balance shown is read from the common save data on every update, so it follows a
 * purchase credited while the window is open.
 */
#include "services/store/shop_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/text/sprite_in_text.h"
#include "services/analytics/analytics.h"
#include "services/store/purchaser.h"
#include "windows/shop_list/shop_list.h"

namespace mollarks {

ENGINE_COMPONENT(shop_controller);

routine shop_controller::show()
{
    update_parameters();
    game::logic().m_changes_notifier.visited("shop");
    m_subscriptions.cancel();
    bind_close([this] { execute(hide()); });
    // Without this, reopening would add the products to those still listed.
    m_list->clear();
    m_list->add_coin_products();
    co_await appear();
}

routine shop_controller::hide()
{
    m_list->cancel();
    co_await close();
}

void shop_controller::update_parameters() const
{
    m_crystals_amount.set_text(sprite_in_text::coin + std::to_string(game::common().crystals));
}

routine shop_controller::request_initialize_iaps_if_needed()
{
    // The flag is set before the wait, so a second call returns at once, even while the store is
    // still starting.
    if (std::exchange(initialize_requested, true))
        co_return;
    analytics::log_event("purchaser_initialize");
    purchaser::instance->initialize();
    co_await until([] { return purchaser::instance->is_initialized(); });
}

} // namespace mollarks
