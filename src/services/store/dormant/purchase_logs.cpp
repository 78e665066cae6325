// The records of purchases and receipts that can be kept in the realtime database.

#include "core/game.h"
#include "core/save/iso_date.h"
#include "core/time/network_time.h"
#include "engine/device.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/cloud/cloud_services.h"
#include "services/store/dormant/purchasing.h"
#include "services/store/purchase_item.h"
#include "services/store/shop_controller.h"

#include <nlohmann/json.hpp>

namespace mollarks {
namespace {

using json = nlohmann::ordered_json;

// Takes the time from network_time; the "timestamp" of a purchase comes from game::now() instead.
std::string time_text()
{
    return iso_date::write(network_time::instance().get_time());
}

// Appends the record under the folder and the player's id. Without a sign-in the device's id
// stands in, so one player's records can lie under two keys.
void push_for_player(const std::string& folder, const json& record)
{
    const std::string player =
        cloud_services::is_signed_in() ? cloud_services::get_user_id() : engine::device::unique_identifier();
    platform::services().realtime->push(folder + "/" + player, record.dump());
}

// By way of its shortest text, or 1.99 would be written as 1.9900000095367432.
json price_json(float price)
{
    // The price must be finite: "inf" and "nan" are not JSON, and parse would throw.
    return json::parse(fmt::format("{}", price));
}

json pack_json(const purchase_item::pack& pack)
{
    return {{"m_crystals", pack.m_crystals},
            {"m_multiplier", pack.m_multiplier},
            {"m_multiplier_count", pack.m_multiplier_count},
            {"m_time_warp", pack.m_time_warp}};
}

// Both enums are written as their numbers, so a consumable is 1 and a pack product 0. Reordering
// the enumerators would change the meaning of records already kept. Coins have no pack and get
// null there.
json product_json(const purchase_item& item)
{
    return {{"m_id", item.m_id},
            {"m_type", item.m_type},
            {"m_amount", item.m_amount},
            {"m_product", item.m_product},
            {"m_pack", item.m_pack ? pack_json(*item.m_pack) : json()},
            {"m_price_value", price_json(item.m_price_value)},
            {"m_price", item.m_price},
            {"m_price_localized", price_json(item.m_price_localized)},
            {"m_currency", item.m_currency},
            {"m_available", item.m_available}};
}

} // namespace

void purchasing::on_receipt(const std::string& receipt_json)
{
    if (!game::config().add_recipe_to_db)
        return;
    // With exceptions off, broken text yields a discarded value, which is no object either. The
    // one check below thus covers bad text as well as valid JSON of another kind.
    const json receipt = json::parse(receipt_json, nullptr, /*allow_exceptions=*/false);
    if (!receipt.is_object())
        return debug::error("a store receipt could not be read");

    // A field that the receipt lacks is recorded as null instead of stopping the record.
    push_for_player("purchases/recipes", {{"time", time_text()},
                                          {"store", receipt.value("Store", json())},
                                          {"transaction_id", receipt.value("TransactionID", json())},
                                          {"payload", receipt.value("Payload", json())}});
}

// Starts the routine and returns without waiting for it.
void shop_controller::on_purchase(const purchase_item& item)
{
    execute(on_purchase_impl(item));
}

// Takes the item by value: a coroutine keeps its own copy of such a parameter, whereas a reference
// could outlive the caller's item.
routine shop_controller::on_purchase_impl(purchase_item item)
{
    if (!game::config().add_purchase_to_db)
        co_return;
    // Goes through the save's own serializer, so the record has the layout of a save. The at()
    // calls below throw if that layout loses a key, so renaming one in the save must be followed
    // here.
    const json record = json::parse(save_data_json_serializer::serialize(game::record()));
    push_for_player("purchases", {{"product", product_json(item)},
                                  {"time", time_text()},
                                  {"world", record.at("worlds").at("worlds").at(game::common().world_index)},
                                  {"common", record.at("common")},
                                  {"timestamp", game::now()}});
}

} // namespace mollarks
