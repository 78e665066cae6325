/*
 * Follows a save record to the cloud and back, and server rewards into the record. The tests run
 * on a fixture that sets the network time and starts the save data and cloud services, with
 * helpers that turn callback answers into return values. The reward tests put a scripted backend
 * in place, run one check, and compare the crystals, the marks and the requests sent. Game state
 * is global, so rows of one table can build on those before them.
 */
#include "core/game.h"
#include "core/save/record_storage.h"
#include "core/save/save_data_json_serializer.h"
#include "core/time/network_time.h"
#include "engine/service_calls.h"
#include "services/cloud/cloud_save_service_interface.h"
#include "services/cloud/cloud_services.h"
#include "services/cloud/periodic_upload.h"
#include "services/cloud/server_reward.h"
#include "support/connected_services.h"
#include "support/scripted_server.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using downloaded = platform::result<std::optional<cloud_save_service_interface::download_result>>;

class cloud_save : public support::connected_services {
protected:
    cloud_save()
    {
        // Set by hand before the rest starts, so that upload times and the cool-down are measured
        // from a known moment.
        network_time::instance().set_timestamp(engine::date_time(std::chrono::seconds(1'800'000'000)));
        application::instance().initialize_save_data();
        finish(cloud_services::yield_initialize({}, {}));
    }

    static cloud_save_service_interface& service() { return application::instance().cloud_save_service(); }

    static platform::result<> upload(bool allow_creation)
    {
        return answer_of([&](auto done) { service().upload_save_data(game::record(), allow_creation, done); });
    }

    static downloaded download()
    {
        return answer_of<downloaded>([](auto done) { service().download_save_data(done); });
    }

    // An ASSERT leaves just this helper, which must return void for it: if the upload fails, the
    // test is marked failed but its body runs on.
    static void switch_on_for_a_new_account()
    {
        sign_up();
        game::record().cloud_save_data.enabled = true;
        ASSERT_TRUE(upload(true).ok());
    }
};

TEST_F(cloud_save, needs_an_account_and_leave_to_create_the_copy)
{
    EXPECT_EQ(upload(true).error(), "not signed in");
    sign_up();
    EXPECT_EQ(upload(false).error(), "no user");
    EXPECT_EQ(game::record().cloud_save_data.last_sync_time, engine::minimum_date);
    // The download itself succeeds; the empty optional inside its result says that there is no
    // copy.
    EXPECT_FALSE(download().value());
}

TEST_F(cloud_save, brings_back_the_record_and_its_summary_packed_or_not)
{
    sign_up();
    // The summary keeps the low 32 bits of this: 5,000,000,000 - 4,294,967,296 = 705,032,704.
    game::common().crystals = 5'000'000'000;
    game::common().unlocked_worlds = {0, 2};
    for (const bool compressed : {false, true}) {
        game::config().use_firestore_save_data_compression = compressed;
        // Changes the record in each round, so that a copy left over from the uncompressed round
        // would fail the comparison.
        ++game::common().power_crystals;
        ASSERT_TRUE(upload(true).ok());

        const auto copy = download().value().value();
        EXPECT_EQ(copy.json_save_data, save_data_json_serializer::serialize(game::record()));
        EXPECT_EQ(copy.meta_data.golden_coins, 705'032'704);
        EXPECT_EQ(copy.meta_data.energy_coins, game::common().power_crystals);
        EXPECT_EQ(copy.meta_data.worlds_count, 2);
        EXPECT_EQ(copy.meta_data.last_update_time, network_time::instance().get_time());
    }
}

TEST_F(cloud_save, uploads_by_itself_only_after_the_cool_down)
{
    switch_on_for_a_new_account();
    game::common().crystals = 77;
    periodic_upload periodic;
    const auto coins_in_the_cloud_after = [&](double seconds) {
        network_time::instance().tick_delta_time2(seconds);
        periodic.start_if_due();
        play(1);
        return download().value()->meta_data.golden_coins;
    };
    // The helper's seconds add up: after 120 the cloud still holds the old coins, and one more,
    // 121 in all, lets the upload through. The two calls cannot change places.
    EXPECT_NE(coins_in_the_cloud_after(120), 77);
    EXPECT_EQ(coins_in_the_cloud_after(1), 77);
}

TEST_F(cloud_save, a_deleted_copy_signs_out_and_switches_off_but_keeps_the_record)
{
    game::common().crystals = 77;
    switch_on_for_a_new_account();
    application::instance().subscribe_on_user_data_change();
    // With listening off, the copy is deleted but the game does not react, so the player is still
    // signed in ten seconds later. Switching it on below is enough to notice the earlier deletion.
    application::instance().save_data_listeing = false;
    ASSERT_TRUE(answer_of([](auto done) { service().delete_save_data(cloud_services::get_user_id(), done); }).ok());
    play(10);
    EXPECT_TRUE(cloud_services::is_signed_in());

    application::instance().save_data_listeing = true;
    play(10);
    EXPECT_FALSE(cloud_services::is_signed_in());
    // Read from storage, not memory, so both the switch and the crystals must have been stored.
    EXPECT_FALSE(record_storage::load().cloud_save_data.enabled);
    EXPECT_EQ(record_storage::load().common.crystals, 77);
}

TEST_F(cloud_save, a_server_reward_is_removed_only_once_it_is_paid_and_stored)
{
    // The number of requests tells how far a check got: 0 without a user to ask for, 2 when the
    // node was read twice but not paid, 3 when its removal followed.
    struct reward_case {
        std::string user;
        std::string amount;
        bool can_save;
        std::int64_t paid;
        std::size_t requests;
    };
    // An amount pays nothing when it is zero, negative, a fraction, quoted, or too large for the
    // balance: 100 + 9,223,372,036,854,775,800 passes the signed 64-bit limit of
    // 9,223,372,036,854,775,807.
    const reward_case cases[] = {
        {"ada", "25", true, 25, 3},
        {"", "25", true, 0, 0},
        {"ada", "25", false, 0, 2},
        {"ada", "0", true, 0, 2},
        {"ada", "-5", true, 0, 2},
        {"ada", "9223372036854775800", true, 0, 2},
        {"ada", "2.5", true, 0, 2},
        {"ada", "\"7\"", true, 0, 2},
        // With the mark of the last grant, which is never below what waits.
        {"ada", R"(25, "granted": 40)", true, 25, 3},
        {"ada", R"(25, "granted": 10)", true, 0, 2},
        {"ada", R"(25, "granted": "40")", true, 0, 2},
    };
    for (const auto& reward : cases) {
        SCOPED_TRACE(reward.amount);
        support::scripted_server server;
        // The amount goes in unquoted, so a row can supply a JSON string or add a second member
        // after the number.
        server.answer(200, R"({"mind_crystals":)" + reward.amount + "}");
        platform::connect(server.url());
        game::common().crystals = 100;
        application::instance().saving_allowed = reward.can_save;

        finish(server_reward::check_for_rewards(reward.user));
        // A removal has no completion to wait for, so these frames give its request time to arrive
        // before the requests are counted.
        play(0.1);
        EXPECT_EQ(game::common().crystals, 100 + reward.paid);
        EXPECT_EQ(server.requests().size(), reward.requests);
    }
}

TEST_F(cloud_save, a_server_reward_pays_only_what_was_granted_after_the_mark_it_has_paid_through)
{
    // Rows build on the marks left by earlier ones. The payment is the smaller of what waits and
    // what was granted since the mark: with a mark of 30, a node holding 80 of 80 granted pays 80
    // - 30 = 50, and the mark moves to 80.
    const struct {
        const char* user;
        const char* node;
        bool can_save;
        std::int64_t paid;
    } checks[] = {
        {"ada", R"({"mind_crystals": 30, "granted": 30})", true, 30},
        {"ada", R"({"mind_crystals": 30, "granted": 30})", true, 0},  // its delete failed
        {"ada", R"({"mind_crystals": 80, "granted": 80})", true, 50}, // and one more came
        {"ada", R"({"mind_crystals": 5, "granted": 85})", true, 5},
        {"ada", R"({"mind_crystals": 9, "granted": 94})", false, 0},
        {"ada", R"({"mind_crystals": 9, "granted": 94})", true, 9},
        {"bob", R"({"mind_crystals": 9, "granted": 94})", true, 9}, // the marks are each player's own
        {"ada", R"({"mind_crystals": 9, "granted": 94})", true, 0}, // and paying one keeps the other's
        {"bob", R"({"mind_crystals": 13, "granted": 98})", true, 4},
    };
    game::common().crystals = 0;
    std::int64_t total = 0;
    for (const auto& [user, node, can_save, paid] : checks) {
        SCOPED_TRACE(std::string(user) + node);
        support::scripted_server server;
        server.answer(200, node);
        platform::connect(server.url());
        // The row that cannot save must leave ada's mark at 85, so that the same node pays 94 - 85
        // = 9 in the next row.
        application::instance().saving_allowed = can_save;

        finish(server_reward::check_for_rewards(user));
        play(0.1);
        total += paid;
        EXPECT_EQ(game::common().crystals, total);
        EXPECT_EQ(record_storage::load().common.crystals, total);
        const auto granted = nlohmann::json::parse(node)["granted"].get<std::int64_t>();
        const auto removal = fmt::format("DELETE /data/rewards/{}?through={} ", user, granted);
        const auto requests = server.requests();
        // The removal is sent even where the mark already covers the grant and nothing is paid, as
        // in the second row. The row that cannot save stops after the two reads.
        ASSERT_EQ(requests.size(), can_save ? 3 : 2);
        if (can_save)
            EXPECT_EQ(requests.back(), removal);
    }
}

TEST_F(cloud_save, a_server_reward_pays_a_record_after_the_mark_that_came_with_it)
{
    using mark_t = common_save_data::server_reward_mark;
    // As many other players as a record keeps marks for, the last paid first: "p0:1 p1:1 ...".
    std::vector<std::string> others;
    std::string others_marks;
    for (std::size_t player = 0; player < common_save_data::server_reward_marks_kept; ++player) {
        others.push_back(fmt::format("p{}:1", player));
        others_marks += fmt::format(R"({}{{"user_id": "p{}", "paid_through": 1}})", player ? "," : "", player);
    }
    const std::string crowd = fmt::format(R"({{"server_reward": {{"user_id": "p0", "paid_through": 1}},
        "server_reward_marks": [{}]}})",
                                          others_marks);
    // Paying ada puts her mark at the front of a full list and pushes out the last one, so the
    // expected text loses it too.
    others.pop_back();

    // Each row meets a node with 150 waiting and 150 granted, so it pays 150 less the mark that
    // counts: 50 after 100, nothing after 150, everything without a mark. Where nothing is paid,
    // the list stays as the record had it.
    const struct {
        std::string record; // the common part, as stored
        const char* device_mark;
        std::int64_t paid;
        std::string marks_after; // each player's, in the order stored
    } cases[] = {
        // From before the record held the mark: the device's own stands in.
        {"{}", "100", 50, "ada:150"},
        {"{}", "150", 0, ""},
        {"{}", nullptr, 150, "ada:150"},
        // Wherever the record has been, its own mark holds, in the one-mark form too.
        {R"({"server_reward": {"user_id": "ada", "paid_through": 100}})", nullptr, 50, "ada:150"},
        {R"({"server_reward": {"user_id": "ada", "paid_through": 100}})", "150", 50, "ada:150"},
        {R"({"server_reward": {"user_id": "ada", "paid_through": 150}})", "100", 0, ""},
        {R"({"server_reward": {"user_id": "bob", "paid_through": 150},
             "server_reward_marks": [{"user_id": "bob", "paid_through": 150}, {"user_id": "ada", "paid_through": 100}]})",
         "150", 50, "ada:150 bob:150"},
        {R"({"server_reward": {"user_id": "bob", "paid_through": 150},
             "server_reward_marks": [{"user_id": "bob", "paid_through": 150}, {"user_id": "ada", "paid_through": 150}]})",
         nullptr, 0, "bob:150 ada:150"},
        {R"({"server_reward_marks": [{"user_id": "ada", "paid_through": 100}]})", "150", 50, "ada:150"},
        // Another player's record, or a new game, holds none of this player's grants, and the other keeps their mark.
        {R"({"server_reward": {"user_id": "bob", "paid_through": 150}})", "150", 150, "ada:150 bob:150"},
        {R"({"server_reward": {"user_id": "bob", "paid_through": 150},
             "server_reward_marks": [{"user_id": "bob", "paid_through": 150}]})",
         "150", 150, "ada:150 bob:150"},
        {R"({"server_reward": {"user_id": "", "paid_through": 0}})", "150", 150, "ada:150"},
        {R"({"server_reward": {"user_id": "", "paid_through": 0}, "server_reward_marks": []})", "150", 150, "ada:150"},
        // Past the players that a record keeps, the one paid longest ago is forgotten.
        {crowd, "150", 150, fmt::format("ada:150 {}", fmt::join(others, " "))},
    };
    const std::string device_key = "mollarks_server_reward_paid_through_ada";
    const auto described = [](const std::vector<mark_t>& marks) {
        std::vector<std::string> each;
        for (const mark_t& mark : marks)
            each.push_back(fmt::format("{}:{}", mark.user_id, mark.paid_through));
        return fmt::format("{}", fmt::join(each, " "));
    };
    for (const auto& [common, device_mark, paid, marks_after] : cases) {
        SCOPED_TRACE(fmt::format("{} beside {}", common, device_mark ? device_mark : "nothing"));
        game::record() = save_data_json_serializer::deserialize(fmt::format(R"({{"common": {}}})", common));
        const mark_t earlier = game::common().server_reward;
        // Storage still holds the previous row's record. Without this, a row that pays nothing
        // would be compared with the wrong one.
        ASSERT_TRUE(record_storage::store(game::record()));
        // Settings outlast a row and a payment writes this key, so a row without a device mark has
        // to delete it.
        if (device_mark)
            platform::settings_store::instance().set_string(device_key, device_mark);
        else
            platform::settings_store::instance().delete_key(device_key);
        support::scripted_server server;
        server.answer(200, R"({"mind_crystals": 150, "granted": 150})");
        platform::connect(server.url());

        finish(server_reward::check_for_rewards("ada"));
        play(0.1);
        const save_data stored = record_storage::load();
        EXPECT_EQ(stored.common.crystals, paid);
        const mark_t expected = paid ? mark_t{"ada", 150} : earlier;
        EXPECT_EQ(stored.common.server_reward.user_id, expected.user_id);
        EXPECT_EQ(stored.common.server_reward.paid_through, expected.paid_through);
        EXPECT_EQ(described(stored.common.server_reward_marks), marks_after);
        if (paid)
            EXPECT_EQ(platform::settings_store::instance().get_string(device_key), "150");
    }
}

TEST_F(cloud_save, a_server_reward_pays_what_the_node_holds_when_it_is_read_again)
{
    // Answers each read with the next of its texts; none is a node without a value.
    struct changing_node final : platform::realtime_database {
        void read(const std::string&, platform::completion<std::optional<std::string>> done) override
        {
            // A third read would throw here, as there are two texts. The answer is posted with its
            // own copy of the text, so the callback never runs inside the read.
            const std::optional<std::string> text = texts.at(reads++);
            engine::service_calls::post([done, text] { done(text); });
        }
        void remove(const std::string& path) override { removed.push_back(path); }
        void push(const std::string&, const std::string&) override {}

        std::vector<std::optional<std::string>> texts;
        std::size_t reads = 0;
        std::vector<std::string> removed;
    };
    // Both rows first read 25, and the second read decides: 40 is paid in full, while a node that
    // is gone by then pays nothing and is not removed.
    const struct {
        std::optional<std::string> again;
        std::int64_t paid;
    } cases[] = {{R"({"mind_crystals":40})", 40}, {std::nullopt, 0}};

    for (const auto& [again, paid] : cases) {
        const auto node = std::make_shared<changing_node>();
        node->texts = {R"({"mind_crystals":25})", again};
        platform::services().realtime = node;
        game::common().crystals = 100;

        finish(server_reward::check_for_rewards("ada"));
        EXPECT_EQ(node->reads, 2);
        EXPECT_EQ(game::common().crystals, 100 + paid);
        EXPECT_EQ(node->removed, paid ? std::vector<std::string>{"rewards/ada"} : std::vector<std::string>{});
    }
}

} // namespace
