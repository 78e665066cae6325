#include "backend/contract.h"
#include "backend/server_options.h"
#include "support/files.h"

#include <latch>
#include <thread>

using nlohmann::json;
using support::api_client;
using testing::ElementsAre;

TEST_F(server_contract, tells_its_health_and_the_time)
{
    EXPECT_EQ(stranger.get("/health").status, 200);
    const auto before = backend::system_time().count();
    const std::int64_t by_function = stranger.send("POST", "/functions/get_time").json()["result"];
    const std::int64_t as_text = std::stoll(stranger.send("POST", "/time").body);
    EXPECT_TRUE(before <= by_function && by_function <= as_text && as_text <= backend::system_time().count());

    EXPECT_EQ(stranger.get("/time").status, 405);
    EXPECT_EQ(stranger.get("/config.json").status, 404);
}

TEST_F(server_contract, follows_the_operators_files_but_not_a_broken_one)
{
    const auto config_after = [&](const std::string& text) {
        support::write_file(server.data_folder() / "config.json", text);
        return stranger.get("/config").body;
    };
    EXPECT_EQ(stranger.get("/config").body, "{}");
    EXPECT_EQ(config_after(R"({"a": 1})"), R"({"a":1})");
    EXPECT_EQ(config_after(R"({"a": 2})"), R"({"a":2})");
    for (const char* broken : {R"({"a": 3)", "[3]", ""})
        EXPECT_EQ(config_after(broken), R"({"a":2})");
    EXPECT_THAT(server.log(), testing::HasSubstr("config.json is broken"));

    const std::string rate_of = "/functions/get_currency_exchange_rate?currency=";
    EXPECT_EQ(stranger.get(rate_of + "EUR").body, "{}");
    support::write_file(server.data_folder() / "rates.json", R"({"EUR": 0.9, "GBP": "soon"})");
    EXPECT_EQ(stranger.get(rate_of + "EUR").json(), (json{{"rate", 0.9}}));
    for (const char* unknown : {"GBP", "ZZZ", "", "%ff"})
        EXPECT_EQ(stranger.get(rate_of + unknown).body, "{}");
}

TEST_F(server_contract, a_document_comes_back_exactly_as_it_was_last_put)
{
    api_client ada = signed_up("ada@example.com");
    const std::string path = ada.document_path();
    const std::string documents[] = {
        R"({"z": 123456789012345678901234567890, "data": "'); --?\\ \u0000 Привет 🐙"})",
        "\xEF\xBB\xBF{\"after a byte-order mark\": \"\xEF\xBB\xBF\"}",
    };

    EXPECT_EQ(ada.send("PUT", path, R"({"old": true})").status, 200);
    for (const std::string& document : documents) {
        EXPECT_EQ(ada.send("PUT", path, document).status, 200);
        EXPECT_EQ(ada.get(path).body, document);
    }
    EXPECT_EQ(ada.send("HEAD", path).status, 200);

    EXPECT_EQ(ada.send("DELETE", path).status, 200);
    for (const char* method : {"GET", "HEAD", "DELETE"})
        EXPECT_EQ(ada.send(method, path).status, 404) << method;
}

TEST_F(server_contract, an_anonymous_user_has_rewards_and_records_but_no_document)
{
    api_client guest(server.url());
    guest.sign_in_anonymously();
    EXPECT_EQ(guest.send("PUT", guest.document_path(), "{}").status, 403);

    for (auto [route, kind] : {std::pair{"logs", "log"}, {"purchases", "purchase"}, {"purchases/recipes", "receipt"}}) {
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(guest.post(std::string("/data/") + route + "/" + guest.user_id, {{"n", 1}}).status, 200);
        EXPECT_EQ(count(std::string(R"(records WHERE body = '{"n":1}' AND kind = ')") + kind + "'"), 2);
    }

    EXPECT_EQ(guest.get(guest.reward_path()).status, 404);
    EXPECT_TRUE(server.grant(guest.user_id, 30));
    EXPECT_TRUE(server.grant(guest.user_id, 5'000'000'000));
    EXPECT_FALSE(server.grant(guest.user_id, -1));
    EXPECT_FALSE(server.grant(guest.user_id, std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(server.grant("nobody", 1));
    for (const char* method : {"PUT", "POST", "PATCH"})
        EXPECT_EQ(guest.send(method, guest.reward_path(), R"({"mind_crystals": 1})").status, 405);

    EXPECT_EQ(guest.get(guest.reward_path()).json(),
              (json{{"mind_crystals", 5'000'000'030}, {"granted", 5'000'000'030}}));
    EXPECT_EQ(guest.send("DELETE", guest.reward_path()).json(), (json{{"mind_crystals", 5'000'000'030}}));
    EXPECT_EQ(guest.get(guest.reward_path()).status, 404);
    EXPECT_EQ(guest.send("DELETE", guest.reward_path()).status, 404);
}

TEST_F(server_contract, a_delete_through_a_mark_leaves_the_grants_that_came_after_it)
{
    api_client guest(server.url());
    guest.sign_in_anonymously();
    const std::string path = guest.reward_path();
    const auto waiting = [&](std::int64_t coins, std::int64_t granted) {
        return json{{"mind_crystals", coins}, {"granted", granted}};
    };
    ASSERT_TRUE(server.grant(guest.user_id, 30));
    ASSERT_TRUE(server.grant(guest.user_id, 50));
    EXPECT_EQ(guest.get(path).json(), waiting(80, 80));

    for (const char* mark : {"", "x", "-1", "1e3", "30%20", "99999999999999999999"})
        EXPECT_EQ(guest.send("DELETE", path + "?through=" + mark).status, mark[0] ? 400 : 200) << mark;
    ASSERT_TRUE(server.grant(guest.user_id, 30));
    ASSERT_TRUE(server.grant(guest.user_id, 50));
    EXPECT_EQ(guest.get(path).json(), waiting(80, 160));

    const struct {
        std::int64_t through;
        std::int64_t taken;
        std::optional<json> left;
    } deletes[] = {
        {10, 0, waiting(80, 160)},   // paid before these grants came
        {110, 30, waiting(50, 160)}, // the first of them
        {110, 0, waiting(50, 160)},  // again, as after an answer that was lost
        {1'000, 50, std::nullopt},   // a mark beyond the last takes what waits
    };
    for (const auto& [through, taken, left] : deletes) {
        SCOPED_TRACE(through);
        EXPECT_EQ(guest.send("DELETE", path + "?through=" + std::to_string(through)).json(),
                  (json{{"mind_crystals", taken}}));
        if (left)
            EXPECT_EQ(guest.get(path).json(), *left);
        else
            EXPECT_EQ(guest.get(path).status, 404);
    }

    // The marks go on from the last, so a game that has paid through 160 still pays this one.
    ASSERT_TRUE(server.grant(guest.user_id, 7));
    EXPECT_EQ(guest.get(path).json(), waiting(7, 167));
}

TEST_F(server_contract, a_reward_that_waits_in_an_older_database_is_one_grant)
{
    // Whether the marks' column takes no value, and what it then holds.
    const auto marks_column = [this] {
        return first_row(server.database_url().empty()
                             ? "SELECT \"notnull\", dflt_value FROM pragma_table_info('rewards') WHERE name = 'granted'"
                             : "SELECT is_nullable, column_default FROM information_schema.columns WHERE table_schema ="
                               " current_schema() AND table_name = 'rewards' AND column_name = 'granted'");
    };
    const std::vector<std::string> new_marks = marks_column();
    api_client ada = signed_up("ada@example.com");
    server.kill();
    tables().transact([&](backend::sql_connection& sql) {
        sql.execute("DROP TABLE rewards");
        sql.execute("CREATE TABLE rewards (user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE PRIMARY KEY,"
                    " mind_crystals BIGINT NOT NULL)");
        sql.query("INSERT INTO rewards (user_id, mind_crystals) VALUES (?, ?)", {ada.user_id, 70});
    });
    server.start();

    EXPECT_EQ(marks_column(), new_marks);
    EXPECT_EQ(ada.get(ada.reward_path()).json(), (json{{"mind_crystals", 70}, {"granted", 70}}));
    ASSERT_TRUE(server.grant(ada.user_id, 5));
    EXPECT_EQ(ada.send("DELETE", ada.reward_path() + "?through=70").json(), (json{{"mind_crystals", 70}}));
    EXPECT_EQ(ada.get(ada.reward_path()).json(), (json{{"mind_crystals", 5}, {"granted", 75}}));
    EXPECT_EQ(ada.send("DELETE", "/auth/account").status, 200);
    EXPECT_EQ(count("rewards"), 0);
}

TEST_F(server_contract, nobody_reaches_another_users_data)
{
    api_client ada = signed_up("ada@example.com");
    ada.send("PUT", ada.document_path(), R"({"mine": 1})");
    server.grant(ada.user_id, 5);
    api_client eve = signed_up("eve@example.com");
    api_client forger(server.url());
    forger.token = first_row("SELECT token_hash FROM sessions").at(0);

    const std::pair<std::string, std::string> routes[] = {
        {"GET", "/documents/users/"},    {"HEAD", "/documents/users/"}, {"PUT", "/documents/users/"},
        {"DELETE", "/documents/users/"}, {"GET", "/data/rewards/"},     {"DELETE", "/data/rewards/"},
        {"POST", "/data/logs/"},         {"POST", "/data/purchases/"},  {"POST", "/data/purchases/recipes/"}};
    const std::string ids[] = {
        ada.user_id,           eve.user_id + "/../" + ada.user_id, eve.user_id + "%00", "", "'%20OR%201=1--", "%ff%0a",
        std::string(8000, 'a')};
    for (const auto& [method, prefix] : routes) {
        SCOPED_TRACE(method + " " + prefix);
        EXPECT_EQ(stranger.send(method, prefix + ada.user_id, "{}").status, 401);
        EXPECT_EQ(forger.send(method, prefix + ada.user_id, "{}").status, 401);
        for (const std::string& id : ids)
            EXPECT_EQ(eve.send(method, prefix + id, "{}").status, 403) << id;
    }
    EXPECT_EQ(stranger.send("DELETE", "/auth/account").status, 401);
    EXPECT_EQ(stranger.send("POST", "/auth/sign_out").status, 401);

    EXPECT_EQ(ada.get(ada.document_path()).body, R"({"mine": 1})");
    EXPECT_EQ(ada.get(ada.reward_path()).status, 200);
    EXPECT_EQ(count("documents") + count("records"), 1);
}

TEST_F(server_contract, events_are_stored_in_order_with_their_parameters)
{
    const auto batch = R"({"user_id": "u", "events": [{"name": "a", "parameters": {"level": 3}}, {"name": "b"}]})"_json;
    EXPECT_EQ(stranger.post("/analytics", batch).status, 200);
    EXPECT_EQ(stranger.post("/attribution", R"({"user_id": "", "events": [{"name": "c"}]})"_json).status, 200);

    const std::string event = "SELECT user_id, kind, name, parameters FROM events ORDER BY id LIMIT 1 OFFSET ";
    EXPECT_THAT(first_row(event + "0"), ElementsAre("u", "analytics", "a", R"({"level":3})"));
    EXPECT_THAT(first_row(event + "1"), ElementsAre("u", "analytics", "b", "{}"));
    EXPECT_THAT(first_row(event + "2"), ElementsAre("", "attribution", "c", "{}"));
}

TEST_F(server_contract, an_upload_that_races_the_accounts_deletion_is_told_that_it_is_signed_out)
{
    constexpr int devices = 8;
    auto owner = signed_up("ada@example.com");
    std::latch all_under_way(devices);
    const auto upload_until_refused = [&] {
        api_client device(server.url());
        device.token = owner.token;
        const auto upload = [&] { return device.send("PUT", owner.document_path(), "{}").status; };
        int status = upload();
        all_under_way.count_down();
        while (status == 200)
            status = upload();
        EXPECT_EQ(status, 401);
    };

    std::vector<std::jthread> uploaders;
    for (int i = 0; i < devices; ++i)
        uploaders.emplace_back(upload_until_refused);
    all_under_way.wait();
    EXPECT_EQ(owner.send("DELETE", "/auth/account").status, 200);
}

TEST_F(server_contract, a_kill_during_uploads_loses_none_that_was_acknowledged)
{
    constexpr int players = 6;
    constexpr int uploads_before_kill = 20;
    std::vector<api_client> clients;
    for (int i = 0; i < players; ++i)
        clients.push_back(signed_up("player" + std::to_string(i) + "@example.com"));

    std::vector<int> acknowledged(players);
    std::latch all_under_way(players);
    const auto upload_until_refused = [&](api_client& client, int& done) {
        const auto next = [&] { return json{{"number", done + 1}, {"data", std::string(20'000, 'x')}}.dump(); };
        while (client.send("PUT", client.document_path(), next()).status == 200) {
            if (++done == uploads_before_kill)
                all_under_way.count_down();
        }
        if (done < uploads_before_kill)
            all_under_way.count_down();
    };
    {
        std::vector<std::jthread> uploaders;
        for (int i = 0; i < players; ++i)
            uploaders.emplace_back(upload_until_refused, std::ref(clients[i]), std::ref(acknowledged[i]));
        all_under_way.wait();
        server.kill();
    }

    server.start();
    for (int i = 0; i < players; ++i) {
        EXPECT_GE(acknowledged[i], uploads_before_kill);
        const int stored = clients[i].get(clients[i].document_path()).json()["number"];
        EXPECT_THAT(stored, testing::AnyOf(acknowledged[i], acknowledged[i] + 1));
    }
}

TEST_F(server_contract, a_write_that_the_database_refuses_is_reported_and_undone)
{
    api_client ada = signed_up("ada@example.com");
    backend::database data = tables();
    data.transact([](backend::sql_connection& sql) { sql.execute("ALTER TABLE events RENAME TO elsewhere"); });
    EXPECT_EQ(ada.send("DELETE", "/auth/account").status, 500);
    EXPECT_EQ(ada.send("PUT", ada.document_path(), "{}").status, 200);

    data.transact([](backend::sql_connection& sql) { sql.execute("ALTER TABLE elsewhere RENAME TO events"); });
    EXPECT_EQ(ada.send("DELETE", "/auth/account").status, 200);
}
