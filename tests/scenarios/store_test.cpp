/*
 * Drives the coin shop through a scripted player and checks that a paid transaction is credited
 * exactly once, even when a kill, a full disk or a change of world comes between payment and
 * credit. The helpers open the shop, buy the small pile and compare the places that must agree:
 * the live game data, the stored record and the store's transaction file. Tests about kills and
 * relaunches keep one support::device across several sessions, so that a later session starts from
 * what the earlier one left behind. Where the timing of the store's own events matters,
 * scripted_store replaces the service and the test fires those events itself.
 */
#include "common/routines/coroutines.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/popups/popup_animation.h"
#include "framework/popups/popups2.h"
#include "platform/data_folder.h"
#include "platform/services/services.h"
#include "platform/settings_store.h"
#include "services/store/dormant/purchasing.h"
#include "services/store/purchase_item.h"
#include "services/store/purchaser.h"
#include "services/store/shop_controller.h"
#include "support/device.h"
#include "support/files.h"
#include "support/shopping.h"

#include <gtest/gtest.h>

namespace mollarks {
namespace {

using playtest::driver;
using support::popup_seconds;
using ending = platform::test_store::ending;
using texts = std::vector<std::string>;

// Coins behind the first buy button while show_xsmall_crystals is off. Expected balances are
// multiples of it, for example 110 after two purchases.
constexpr int small_pile = 55;

// Waits for the purchaser before the tap, because a shop whose store has not started stays blocked
// and shows no prices.
void open_shop(driver& player)
{
    player.until_true([] { return purchaser::instance->is_initialized(); });
    player.tap("m_button_crystals");
    player.wait(popup_seconds);
}

void tap_small_pile(driver& player)
{
    player.tap("shop_controller/m_buy_button[0]");
}

// The ending is chosen before the tap, so the store settles the purchase by itself. Tests that
// want the test_store sheet skip player.store() and tap the sheet's buttons instead.
void buy_small_pile(driver& player)
{
    open_shop(player);
    player.store(ending::buy);
    tap_small_pile(player);
    player.wait(popup_seconds);
}

std::filesystem::path transactions_file()
{
    return platform::data_folder() / platform::test_store::file_name;
}

// Any content in the transaction file counts as an unfinished purchase, one that the store will
// hand to the game again at the next launch.
bool store_holds_a_transaction()
{
    return !support::read_file(transactions_file()).empty();
}

// Parses the stored record instead of asking the live game, so it shows what a kill at this moment
// would leave. It needs a record to exist, since value() throws without one.
std::int64_t stored_coins(driver& player)
{
    return save_data_json_serializer::deserialize(player.stored().value()).common.crystals;
}

// The wait comes before the count, so that an event sent late, or wrongly sent a second time, is
// still included.
std::ptrdiff_t times_reported(driver& player, const std::string& event)
{
    player.wait(15);
    return std::ranges::count(player.events(), event);
}

// The observer throws ENOSPC at whichever write step is reported first, so saves keep failing
// until observe_writes({}) removes it.
void fill_the_disk()
{
    platform::settings_store::instance().observe_writes(
        [](platform::write_step) { throw std::system_error(ENOSPC, std::generic_category()); });
}

// Dies at that step of the first save that holds the coins.
void die_while_saving_the_coins(platform::write_step fatal)
{
    platform::settings_store::instance().observe_writes([fatal](platform::write_step step) {
        // Saves made before the credit pass through untouched, because the live balance is then
        // still 0. The kill strikes once the balance is 55 and the save has reached the fatal
        // step.
        if (step == fatal && game::common().crystals == small_pile) {
            // The order under test is to save first and finish second. If the transaction were
            // already gone here, a kill before the save is complete would lose the paid coins.
            EXPECT_TRUE(store_holds_a_transaction());
            support::device::kill();
        }
    });
}

// Holds only for a game that began with no coins and has made one purchase of the small pile. It
// checks both directions: the coins are in the live and the stored record, and neither the store
// nor the game's own record still has the transaction open.
void expect_credited_once(driver& player)
{
    player.wait(3);
    EXPECT_EQ(game::common().crystals, small_pile);
    EXPECT_EQ(stored_coins(player), small_pile);
    EXPECT_EQ(game::common().purchases, std::vector{4.99F});
    EXPECT_FALSE(store_holds_a_transaction());
    EXPECT_TRUE(game::record().open_transactions.empty());
}

TEST(store, coins_are_bought_on_the_sheet_as_often_as_the_player_likes)
{
    support::play([](driver& player) {
        open_shop(player);
        support::shot(player, "coin_shop");
        tap_small_pile(player);
        player.wait(popup_seconds);
        support::shot(player, "test_store");
        EXPECT_EQ(player.text("test_store/m_price"), "4.99 USD");
        // The blocker covers the shop while the purchase is undecided, and the balance must still
        // be 0 at this point.
        EXPECT_TRUE(player.shows("shop_controller/m_blocker_image"));
        EXPECT_EQ(game::common().crystals, 0);

        player.tap("test_store/m_buy_button");
        expect_credited_once(player);
        support::shot(player, "thanks_for_purchasing");
        EXPECT_EQ(support::take_purchase(player), texts{"55 Golden Coins"});
        // The label carries markup ahead of the number, so only its end is compared.
        EXPECT_TRUE(player.text("shop_controller/m_crystals_amount").ends_with(">55"));

        tap_small_pile(player);
        player.tap("test_store/m_buy_button");
        support::take_purchase(player);
        EXPECT_EQ(stored_coins(player), 2 * small_pile);
        // The extra parentheses are needed because the preprocessor would take the comma inside
        // the braces as a separator between macro arguments.
        EXPECT_EQ(game::common().purchases, (std::vector{4.99F, 4.99F}));
        EXPECT_EQ(game::common().offer_available, 1);
        EXPECT_EQ(times_reported(player, "bought_crystals"), 2);
        EXPECT_EQ(times_reported(player, "ProcessPurchase_m_is_purchasing_True"), 2);
    });
}

TEST(store, a_cancelled_or_failed_purchase_changes_nothing_and_frees_the_buttons)
{
    support::play([](driver& player) {
        open_shop(player);
        tap_small_pile(player);
        player.tap("test_store/m_cancel_button");
        // The first cancel above goes through the sheet's button, these two endings come from the
        // store itself. A new tap gets through only if the previous ending has released the shop,
        // so the purchase after the loop also proves that the failed one did.
        for (const ending end : {ending::cancel, ending::fail}) {
            player.wait(popup_seconds);
            player.store(end);
            tap_small_pile(player);
        }
        player.wait(popup_seconds);
        EXPECT_EQ(game::common().crystals, 0);
        EXPECT_TRUE(game::common().purchases.empty());
        EXPECT_FALSE(player.shows("thanks_for_purchasing"));

        player.store(ending::buy);
        tap_small_pile(player);
        expect_credited_once(player);
    });
}

TEST(store, the_shop_lists_each_product_once_however_often_it_opens)
{
    for (const bool with_smallest : {false, true}) {
        support::device device;
        // Set before play(), so that the setting is in place when the session starts.
        device.remote_settings["show_xsmall_crystals"] = with_smallest;
        device.play([&](driver& player) {
            open_shop(player);
            player.tap("shop_controller/m_close_button");
            player.until_gone("shop_controller");
            player.tap("m_shop_button");
            // The second tap lands while the shop is already opening. Neither that nor the earlier
            // visit may add the products again, so the count stays at 5, or 6 with the smallest
            // pile, which then comes first with its price of 1.99.
            player.tap("m_shop_button");
            player.wait(popup_seconds);

            EXPECT_EQ(player.find("shop_controller").find_all("m_buy_button").size(), with_smallest ? 6 : 5);
            EXPECT_EQ(player.text("shop_controller/m_price_text"), with_smallest ? "1.99 USD" : "4.99 USD");
        });
    }
}

TEST(store, a_kill_before_the_store_is_answered_neither_loses_nor_doubles_a_purchase)
{
    // Before the rename the old record is on the disk, after it the credited one.
    for (const auto fatal : {platform::write_step::rename, platform::write_step::sync_folder}) {
        support::device device;
        device.play([&](driver& player) {
            die_while_saving_the_coins(fatal);
            buy_small_pile(player);
            // Reached only if the kill never struck, which would mean that no save holding the
            // coins came to the fatal step.
            ADD_FAILURE() << "the game outlived the purchase";
        });
        device.play([&](driver& player) {
            expect_credited_once(player);
            EXPECT_FALSE(player.shows("thanks_for_purchasing"));
            // The bool is compared as a count. After a kill at the rename the old record is on the
            // disk, so this launch has to credit the coins and reports once. After a kill at
            // sync_folder the coins are already stored, and the launch reports nothing and merely
            // finishes the transaction.
            EXPECT_EQ(times_reported(player, "ProcessPurchase_m_is_purchasing_False"),
                      fatal == platform::write_step::rename);
        });
        // A third session shows that the purchase stays settled and is not credited again.
        device.play(expect_credited_once);
    }
}

TEST(store, after_a_failed_save_the_next_save_or_the_next_launch_settles_the_purchase)
{
    // The two ways out of a failed save: either the disk recovers and the next save finishes the
    // purchase, or the game dies with the old record and the next launch credits it from the
    // transaction file.
    for (const bool disk_recovers : {true, false}) {
        support::device device;
        device.play([&](driver& player) {
            fill_the_disk();
            buy_small_pile(player);
            // The player has the coins at once although the save failed. The transaction has to
            // stay open, because it is the only lasting trace of the payment.
            EXPECT_EQ(game::common().crystals, small_pile);
            EXPECT_EQ(stored_coins(player), 0);
            EXPECT_TRUE(store_holds_a_transaction());

            if (disk_recovers) {
                platform::settings_store::instance().observe_writes({});
                // Losing the focus makes the game save. This save succeeds and holds the coins, so
                // the transaction may now be finished.
                player.blur();
                EXPECT_FALSE(store_holds_a_transaction());
            }
            support::device::kill();
        });
        device.play(expect_credited_once);
    }
}

TEST(store, a_record_that_replaces_the_credited_one_does_not_finish_its_purchase)
{
    support::device device;
    device.play([](driver& player) {
        // Copied before the purchase, so it has neither the coins nor the transaction. Saving it
        // later succeeds, but if any successful save were enough to finish the purchase, the coins
        // would be gone after the kill.
        const save_data cloud_copy = game::record();
        fill_the_disk();
        buy_small_pile(player);
        platform::settings_store::instance().observe_writes({});
        EXPECT_TRUE(cloud_copy.save());
        support::device::kill();
    });
    device.play(expect_credited_once);
}

TEST(store, a_purchase_outlives_the_shop_that_began_it)
{
    support::play([](driver& player) {
        open_shop(player);
        tap_small_pile(player);
        // Held as a node and not looked up by path again, so the wait below is for the death of
        // this very shop and not for the absence of its name.
        const engine::node shop = player.find("shop_controller");
        game::common().unlocked_worlds.push_back(1);
        execute(application::instance().change_world(1));
        player.until_true([&] { return !shop.is_alive(); });
        player.until_gone("loading_screen");

        player.tap("test_store/m_buy_button");
        expect_credited_once(player);
        EXPECT_FALSE(purchaser::instance->is_purchasing());
    });
}

TEST(store, a_transaction_for_an_unknown_product_is_invalid_and_finished)
{
    support::device device;
    // Leaves a pending transaction for a product that the game does not sell. The next session
    // must report it and finish it without a credit, otherwise it would come back at every launch.
    device.play([](driver&) { support::write_file(transactions_file(), "7 com.example.withdrawn\n"); });
    device.play([](driver& player) {
        EXPECT_EQ(times_reported(player, "invalid_purchase_0"), 1);
        EXPECT_TRUE(game::common().purchases.empty());
        EXPECT_FALSE(store_holds_a_transaction());
    });
}

TEST(store, it_starts_without_attribution)
{
    support::device device;
    device.remote_settings["use_adjust"] = false;
    device.play([](driver& player) {
        buy_small_pile(player);
        expect_credited_once(player);
    });
}

// Does only what the test makes it do, and never manages to finish a transaction.
class scripted_store final : public platform::store_service {
public:
    // Call it inside launch(), not play(), because the service must be replaced before
    // player.start(). It returns only after the game has handed over its listener, since calling
    // on_started earlier would invoke an empty function. The reference stays valid while
    // platform::services() shares ownership of the store.
    static scripted_store& put_in_place(driver& player)
    {
        const auto store = std::make_shared<scripted_store>();
        platform::services().store = store;
        game::config().use_adjust = false;
        player.start();
        player.until_true([&] { return store->events.on_started != nullptr; });
        return *store;
    }

    // Keeps the listener without answering, so the purchaser stays uninitialized until the test
    // calls on_started.
    void start(std::vector<product_definition>, listener given) override { events = std::move(given); }
    bool is_available_to_purchase(const std::string& id) const override { return purchase_item::find(id); }
    // Doing nothing leaves the request open until the test calls on_paid.
    void purchase(const std::string&) override {}
    // Since finishing fails each time, a credited transaction stays open and can be delivered
    // again, in the same session or after a relaunch.
    void finish(const std::string&, platform::completion<> done) override { done(platform::failure{"no answer"}); }

    listener events;
};

TEST(store, whoever_waits_for_the_store_is_answered_once_it_has_started)
{
    support::device device;
    device.play([](driver&) {});
    device.launch([](driver& player) {
        scripted_store& store = scripted_store::put_in_place(player);
        subscriptions group;
        int called = 0;
        // Called once before the store has started, where the answer must wait, and once after,
        // where it must come at once: called is 2 with no frame in between.
        const auto call_when_initialized = [&] {
            purchaser::instance->call_when_initialized(group, [&] { ++called; });
        };
        call_when_initialized();
        const coroutine request = execute(shop_controller::request_initialize_iaps_if_needed());
        player.wait(0.1);
        EXPECT_EQ(called, 0);
        EXPECT_TRUE(request.is_running());

        // An empty product list still counts as a successful start.
        store.events.on_started(std::vector<scripted_store::product>{});
        player.wait(0.1);
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(request.is_running());
        call_when_initialized();
        EXPECT_EQ(called, 2);
        EXPECT_FALSE(execute(shop_controller::request_initialize_iaps_if_needed()).is_running());
        EXPECT_EQ(times_reported(player, "purchaser_initialize"), 1);
    });
}

TEST(store, each_request_is_answered_once_and_each_transaction_credited_once)
{
    support::device device;
    const std::string small = purchase_item::coins_id("small");
    device.play([](driver&) {});
    device.launch([&](driver& player) {
        scripted_store& store = scripted_store::put_in_place(player);
        std::vector<bool> answers;
        const auto buy = [&](const std::string& id) {
            purchaser::instance->buy_product(id, [&](bool bought) { answers.push_back(bought); });
        };

        buy(small);
        store.events.on_started(std::vector<scripted_store::product>{{small, 4.5, "EUR"}});
        EXPECT_EQ(purchase_item::find(small)->m_price, "4.5 EUR");
        buy("com.example.withdrawn");
        // This request stays open, because the scripted purchase() does nothing. The three
        // refusals are the request before the start, the unknown product and the second request
        // for the small pile while this one is open.
        buy(small);
        player.wait(0.1);
        EXPECT_FALSE(disasters_controller::is_main_screen_only());
        buy(small);
        EXPECT_EQ(answers, (std::vector{false, false, false}));

        // The first delivery credits 55 coins and answers the open request with true. The repeated
        // id changes nothing. The unasked one credits another 55 but has nobody to answer, which
        // gives 110 stored coins and a single true.
        for (const char* transaction : {"first", "first", "unasked"})
            store.events.on_paid({transaction, small});
        EXPECT_EQ(answers, (std::vector{false, false, false, true}));
        EXPECT_EQ(application::instance().m_pending_reward.mind_crystals, small_pile);
        EXPECT_EQ(stored_coins(player), 2 * small_pile);
    });
    // The transaction was credited and saved but never finished, so the store offers it again
    // after the relaunch. The stored record must recognise its id, and the balance stays at 110.
    device.launch([&](driver& player) {
        scripted_store& store = scripted_store::put_in_place(player);
        store.events.on_started({});
        store.events.on_paid({"first", small});
        EXPECT_EQ(game::common().crystals, 2 * small_pile);
    });
}

TEST(store, a_store_that_fails_to_start_leaves_the_shop_blocked)
{
    support::device device;
    device.play([](driver&) {});
    device.launch([](driver& player) {
        scripted_store::put_in_place(player).events.on_started(platform::failure{"no billing"});
        player.tap("m_button_crystals");
        EXPECT_EQ(times_reported(player, "purchaser_initialize_failed"), 1);
        EXPECT_EQ(player.text("shop_controller/m_price_text"), "");
        EXPECT_TRUE(player.shows("shop_controller/m_blocker_image"));
        support::shot(player, "coin_shop_blocked");
    });
}

class recording_database final : public platform::realtime_database {
public:
    void read(const std::string&, platform::completion<std::optional<std::string>>) override {}
    void remove(const std::string&) override {}
    void push(const std::string& path, const std::string& json) override
    {
        // Files the record under the path without its last segment, so "purchases/recipes/abc"
        // becomes "purchases/recipes". A later push to the same folder replaces the earlier one.
        records[path.substr(0, path.rfind('/'))] = nlohmann::json::parse(json);
    }

    std::map<std::string, nlohmann::json> records;
};

TEST(store, purchases_and_receipts_are_logged_only_when_switched_on)
{
    support::play([](driver& player) {
        const auto database = std::make_shared<recording_database>();
        platform::services().realtime = database;
        const auto log_both = [] {
            shop_controller::on_purchase(*purchase_item::find(purchase_item::special_offer_id(0)));
            // The broken receipt comes after the good one, so finding "7" below also shows that it
            // neither threw nor replaced the record.
            purchasing::on_receipt(R"({"Store": "test", "TransactionID": "7", "Payload": "signed"})");
            purchasing::on_receipt("not a receipt");
        };

        log_both();
        EXPECT_TRUE(database->records.empty());
        game::config().add_purchase_to_db = game::config().add_recipe_to_db = true;
        log_both();
        // operator[] creates a missing entry as null, so a purchase that was not logged fails the
        // comparisons below instead of ending the test with an exception.
        nlohmann::json& purchase = database->records["purchases"];
        EXPECT_EQ(purchase["product"]["m_price_value"], 1.99);
        EXPECT_EQ(purchase["common"]["sessions_count"], 1);
        EXPECT_TRUE(purchase["world"].contains("energy"));
        EXPECT_EQ(database->records["purchases/recipes"]["transaction_id"], "7");

        const auto notice = popups2::instance->unique<purchasing>();
        EXPECT_FALSE(player.shows("purchasing"));
        notice.set_active(true);
        execute(popup_animation::show(notice.find("m_background"), notice.find("m_window")));
        player.wait(popup_seconds);
        support::shot(player, "purchasing");
        notice->hide();
        EXPECT_FALSE(player.shows("purchasing"));
    });
}

} // namespace
} // namespace mollarks
