/*
 * Carries a purchase from the buy button to the store and back. initialize() hands over the
 * products and callbacks; the store's product list then fills in prices and sets
 * m_store_controller, which is what counts as initialized. A payment is noted in the record,
 * credited and reported to the waiting callback. Only when a save holding its id has been stored
 * is the store asked to finish it, and its confirmation removes the id.
 */
#include "services/store/purchaser.h"

#include "common/numbers/decimal_text.h"
#include "core/game.h"
#include "core/save/record_storage.h"
#include "engine/guarded.h"
#include "framework/context/context.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/analytics/analytics.h"
#include "services/store/purchase_item.h"
#include "services/store/shop_controller.h"

namespace mollarks {
namespace {

using platform::store_service;

// A price at or below this marks the product as unavailable.
constexpr double lowest_price = 0.00001;

std::vector<store_service::product_definition> product_definitions()
{
    std::vector<store_service::product_definition> definitions;
    for (const purchase_item& item : context::current().m_purchases) {
        if (item.m_type == purchase_item::type::unknown)
            continue;
        // Both stores know a product by the same id as the catalogue.
        definitions.push_back({.id = item.m_id,
                               .consumable = item.m_type == purchase_item::type::consumable,
                               .id_by_store = {{"AppleAppStore", item.m_id}, {"GooglePlay", item.m_id}},
                               .suggested_dollars = item.m_price_value});
    }
    return definitions;
}

void take_price(const store_service::product& product)
{
    // The store may list a product that the context lacks; it is skipped.
    purchase_item* item = purchase_item::find(product.id);
    if (!item)
        return;
    item->m_price = fmt::format("{} {}", decimal_text(product.localized_price, 2), product.iso_currency_code);
    item->m_price_localized = static_cast<float>(product.localized_price);
    item->m_available = product.localized_price > lowest_price;
    item->m_currency = product.iso_currency_code;
    debug::log(fmt::format("PRODUCT:{}: {}", product.id, item->m_price));
}

} // namespace

ENGINE_COMPONENT(purchaser);

void purchaser::on_created()
{
    instance = self();
    self().keep_across_scenes();
    // Each stored record triggers the finishing of the transactions it holds.
    m_subscriptions.add(
        record_storage::stored.make_link([this](const save_data& stored) { finish_transactions_of(stored); }));
}

void purchaser::initialize()
{
    // A failed start leaves the controller null, so this can be called again after one.
    if (is_initialized())
        return;
    // Has to come before the start: the store can deliver an unfinished transaction again, and one
    // credited in an earlier run must be recognized or it would be credited twice.
    m_credited.insert(game::record().open_transactions.begin(), game::record().open_transactions.end());
    platform::services().store->start(
        product_definitions(),
        {.on_started = while_alive([this](const platform::result<std::vector<store::product>>& products) {
             products.ok() ? OnInitialized(products.value()) : OnInitializeFailed();
         }),
         .on_paid = while_alive([this](const store::transaction& paid) { ProcessPurchase(paid); }),
         .on_failed = while_alive([this](const store::purchase_failure& failure) { OnPurchaseFailed(failure); })});
}

void purchaser::OnInitialized(const std::vector<store::product>& products)
{
    for (const store::product& product : products)
        take_price(product);
    // Set after the prices and before the signal, so subscribers find the prices filled in and can
    // buy at once.
    m_store_controller = platform::services().store;
    on_initialized.send();
    analytics::log_event("purchaser_initialized");
}

void purchaser::OnInitializeFailed()
{
    analytics::log_event("purchaser_initialize_failed");
}

void purchaser::call_when_initialized(subscriptions& group, std::function<void()> action) const
{
    if (is_initialized())
        action();
    else
        on_initialized.subscribe(group, std::move(action));
}

void purchaser::buy_product(const std::string& product_id, result_callback current_purchase_result)
{
    // One purchase runs at a time. A refusal answers false through the new callback and leaves the
    // running purchase and its callback untouched.
    if (m_is_purchasing || !is_initialized() || !m_store_controller->is_available_to_purchase(product_id)) {
        if (current_purchase_result)
            current_purchase_result(false);
        return debug::error("public void buy_product() FAIL: " + product_id);
    }

    // The callback and the flag are in place before the store is asked, so even an answer during
    // that call would find them.
    m_current_purchase_result = std::move(current_purchase_result);
    m_is_purchasing = true;
    debug::log("public void buy_product() OK: " + product_id);
    m_store_controller->purchase(product_id);
}

void purchaser::buy_product(const std::string& product_id, subscriptions& buy_buttons, result_callback ready)
{
    // Paused before the call, because a refusal answers within it and restarts the buttons. The
    // other way round they would stay paused.
    buy_buttons.pause();
    buy_product(product_id, buy_buttons.while_alive([&buy_buttons, ready = std::move(ready)](bool bought) {
        buy_buttons.start();
        // Called without a check, so this overload needs a callback that is not empty.
        ready(bought);
    }));
}

void purchaser::apply_bought_products(const std::string& product_id)
{
    shop_controller::add_bought_product(product_id);
}

void purchaser::ProcessPurchase(const store::transaction& paid)
{
    const purchase_item* item = purchase_item::find(paid.product_id);
    if (!item)
        return reject(paid);
    // The insertion is both test and mark: it fails for an id credited in this run or loaded from
    // the record.
    if (!m_credited.insert(paid.id).second) {
        // Credited before, but the store was never told. The save tells it.
        game::save();
        return;
    }

    // Noted first, so that no save holds the credit without its transaction.
    game::record().open_transactions.push_back(paid.id);
    // The store is not told here; finish_transactions_of() does that once a stored record holds
    // the id.
    shop_controller::add_bought_product(item->m_id);

    analytics::on_purchase_for_attribution_and_backend(item->m_id, paid.id, item->m_price_localized, item->m_currency);
    // Tells a purchase under way from a payment that arrived unasked, such as one left from an
    // earlier run. The flag is read here and for the popups, so end_purchase() has to come last.
    analytics::log_event(fmt::format("ProcessPurchase_m_is_purchasing_{}", m_is_purchasing ? "True" : "False"));
    shop_controller::show_reward_popups(item->m_id, m_is_purchasing);
    debug::bright_log("ProcessPurchase successful: product " + item->m_id);
    end_purchase(true);
}

void purchaser::reject(const store::transaction& paid)
{
    debug::log("ProcessPurchase failed: args.purchasedProduct != null && args.purchasedProduct.definition != null");
    analytics::log_event("invalid_purchase_0");
    end_purchase(false);
    // Nothing was credited, so there is no save to wait for. This goes through the services
    // because m_store_controller is still null until the product list has arrived.
    platform::services().store->finish(paid.id, [](const platform::result<>&) {});
}

void purchaser::OnPurchaseFailed(const store::purchase_failure& failure)
{
    end_purchase(false);
    // Without a message only the reason is logged.
    debug::error(failure.message.empty() ? "OnPurchaseFailed: " + failure.reason
                                         : fmt::format("OnPurchaseFailed: product {}, message {}, reason {}",
                                                       failure.product_id, failure.message, failure.reason));
}

void purchaser::end_purchase(bool bought)
{
    m_is_purchasing = false;
    // The callback is taken out before it runs, so it is called at most once and may itself begin
    // another purchase. A payment that nobody here asked for finds it empty.
    if (const result_callback callback = std::exchange(m_current_purchase_result, nullptr))
        engine::guarded("the result of a purchase", [&] { callback(bought); });
}

void purchaser::finish_transactions_of(const save_data& stored) const
{
    // Saves made before the store has started are passed over; their ids stay in the record for a
    // later save.
    if (!is_initialized())
        return;
    // Goes through the stored record, not the live one: a transaction noted after that save is not
    // yet on disk and must wait for the next.
    for (const std::string& id : stored.open_transactions) {
        // Until the store confirms, the id stays in the record and the next save asks again.
        m_store_controller->finish(id, [id](const platform::result<>& finished) {
            if (finished.ok())
                std::erase(game::record().open_transactions, id);
        });
    }
}

} // namespace mollarks
