/*
 * Checks the server's account routes over HTTP, with clients that stand for devices, browsers and
 * proxies. The tests follow sign-ins, reset mails, limits on guesses and the deletion of an
 * account, mostly by the statuses and phrases in the answers. Where an answer cannot show enough,
 * they read the server's mails, log, processor time or tables. Order matters within a test, since
 * attempts, links and sessions add up on one server.
 */
#include "backend/contract.h"
#include "backend/server_options.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

using namespace std::chrono_literals;
using support::api_client;
using testing::HasSubstr;
using testing::Not;

namespace {

// Sends what a browser's form would send. Nothing is encoded here, so the caller passes the
// password already encoded: `new+p%26ss` stands for `new p&ss`.
support::reply post_reset_form(api_client& browser, const std::string& token, const std::string& encoded_password)
{
    return browser.send("POST", "/auth/reset", "token=" + token + "&password=" + encoded_password,
                        {{"Content-Type", "application/x-www-form-urlencoded"}});
}

// The statuses of sign-ins that are all under way at once.
std::vector<int> sign_in_together(const std::string& url, int devices, const std::string& password)
{
    std::vector<std::future<int>> attempts;
    // The async policy gives each attempt a thread at once; the default policy may put the work
    // off until get(), and the sign-ins would then run one after another. The lambda refers to
    // this function's parameters, which works because every future is awaited before the return.
    for (int i = 0; i < devices; ++i)
        attempts.push_back(std::async(std::launch::async,
                                      [&] { return api_client(url).sign_in("ada@example.com", password).status; }));
    std::vector<int> statuses;
    // The statuses stand in the order of starting, not of finishing, so callers should count them
    // rather than rely on their places.
    for (auto& attempt : attempts)
        statuses.push_back(attempt.get());
    return statuses;
}

// A device behind a proxy on the server's machine, which names the device's address.
api_client behind_proxy(const std::string& url, const std::string& forwarded_for)
{
    api_client device(url);
    device.forward_for(forwarded_for);
    return device;
}

// The bob account must exist with the default password, and `times` must be at least 1.
std::chrono::microseconds median_sign_in_time(api_client& player, int times)
{
    std::vector<std::chrono::microseconds> taken;
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(player.sign_in("bob@example.com").status, 200);
        taken.push_back(std::chrono::ceil<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    // Puts the middle value in its place without a full sort. With 7 times that is index 3, with
    // three values on either side, so a single slow run does not move the result.
    std::ranges::nth_element(taken, taken.begin() + times / 2);
    return taken[times / 2];
}

} // namespace

TEST_F(server_contract, every_sign_in_has_its_own_token)
{
    api_client guest(server.url());
    EXPECT_EQ(guest.sign_in_anonymously().json()["email"], "");
    api_client phone = signed_up("Ada@Example.com");
    api_client tablet(server.url());
    EXPECT_EQ(tablet.sign_in("ada@example.COM").json()["email"], "ada@example.com");
    EXPECT_EQ(tablet.user_id, phone.user_id);
    EXPECT_NE(guest.user_id, phone.user_id);

    // Signing out ends the phone's session alone. The tablet's 404 says that its token is still
    // accepted and that there is simply no document yet, where a dead token gives 401.
    EXPECT_EQ(phone.send("POST", "/auth/sign_out").status, 200);
    EXPECT_EQ(phone.get(phone.document_path()).status, 401);
    EXPECT_EQ(tablet.get(tablet.document_path()).status, 404);
}

TEST_F(server_contract, account_failures_carry_the_phrases_that_the_game_knows)
{
    signed_up("ada@example.com");
    const std::string good = api_client::default_password;
    const std::string unknown = "There is no user record corresponding to this identifier";
    // Phrases are compared whole, so a changed word fails. The Cyrillic password has 7 characters
    // but 13 bytes, which shows that the minimum counts characters. The one with a zero byte at
    // its end would equal the right password if it were cut there as a C string.
    const struct {
        std::string route, email, password, phrase;
    } cases[] = {
        {"sign_up", "", good, "An email address must be provided"},
        {"sign_in", "", "", "An email address must be provided"},
        {"reset_password", "", "", "An email address must be provided"},
        {"sign_in", "ada", good, "The email address is badly formatted"},
        {"reset_password", "ada@example.com\nBcc: eve@example.com", "", "The email address is badly formatted"},
        {"sign_up", "bob@example.com", "", "A password must be provided"},
        {"sign_in", "ada@example.com", "", "A password must be provided"},
        {"sign_up", "bob@example.com", "1234567", "The given password is invalid"},
        {"sign_up", "bob@example.com", "пароль7", "The given password is invalid"},
        {"sign_in", "ada@example.com", good + '\0', "The given password is invalid"},
        {"sign_up", "ADA@example.com", good, "The email address is already in use by another account"},
        {"sign_in", "bob@example.com", good, unknown},
        {"sign_in", "'or'1'='1'--@example.com", good, unknown},
        {"reset_password", "bob@example.com", "", unknown},
    };
    for (const auto& [route, email, password, phrase] : cases) {
        const auto answer = stranger.post("/auth/" + route, {{"email", email}, {"password", password}});
        EXPECT_EQ(answer.status, 400) << route << ' ' << email;
        EXPECT_EQ(answer.error(), phrase) << route << ' ' << email;
    }
    // The one user is the account made at the start: no refused sign-up left a row.
    EXPECT_EQ(count("users"), 1);
    EXPECT_TRUE(server.mails().empty());
}

TEST_F(server_contract, only_plain_addresses_are_taken)
{
    // The entry with a zero byte gives its length, 7, because a plain literal would end at that
    // byte and leave just `a`.
    const std::string bad[] = {"a@b.co\n",
                               "a@b.co\r",
                               "a\t@b.co",
                               "a@b",
                               "@b.co",
                               "a@@b.co",
                               "a@b..co",
                               "a,c@b.co",
                               "<a@b.co>",
                               "a\u2028@b.co",
                               {"a\0@b.co", 7},
                               "\"a\"@b.co",
                               std::string(300, 'a') + "@b.co"};
    for (const std::string& email : bad)
        EXPECT_EQ(stranger.sign_up(email).error(), "The email address is badly formatted") << email;
    // The answer must repeat the address unchanged, Cyrillic letters included. Eight characters
    // are enough for a password, one more than the refused seven.
    for (const char* email : {"o'hara+idle@mail.example.co.uk", "иван@пример.рф"})
        EXPECT_EQ(stranger.sign_up(email, "12345678").json()["email"], email);
}

TEST_F(server_contract, a_reset_link_works_once_and_signs_every_device_out)
{
    api_client ada = signed_up("ada@example.com");
    // The requests name a foreign host, yet the link must carry the server's own URL. A link built
    // from the Host header would take the token to that host.
    for (int i = 0; i < 2; ++i)
        stranger.send("POST", "/auth/reset_password", R"({"email": "ada@example.com"})", {{"Host", "evil.example"}});
    const auto mails = server.mails();
    // Stops the test here if a mail is absent, since mails[0] is read next.
    ASSERT_EQ(mails.size(), 2u);
    const std::string token = support::reset_token_in(mails[0]);
    EXPECT_THAT(mails[0], HasSubstr("\nTo: ada@example.com\n"));
    EXPECT_THAT(mails[0], HasSubstr(server.url() + "/auth/reset?token=" + token));
    // Opening the link shows a form that holds the token and does not use it up, as the same token
    // still works below.
    EXPECT_THAT(stranger.get("/auth/reset?token=" + token).body, HasSubstr("name=\"token\" value=\"" + token));

    // A password that is too short leaves the link good for another try, and a session's token
    // does not pass for a reset token.
    EXPECT_EQ(post_reset_form(stranger, token, "short").error(), "The given password is invalid");
    EXPECT_EQ(post_reset_form(stranger, ada.token, "long+enough").status, 400);
    // The form's encoding is undone once: `+` is a space, `%26` is `&`, `%3D` is `=` and `%2B` is
    // `+`. The sign-in at the end uses the decoded password.
    EXPECT_EQ(post_reset_form(stranger, token, "new+p%26ss%3Dw%2Brd").status, 200);

    EXPECT_EQ(ada.get(ada.document_path()).status, 401);
    // Covers the used link and also the one never opened: a reset ends both.
    for (const std::string& mail : mails)
        EXPECT_EQ(post_reset_form(stranger, support::reset_token_in(mail), "long+enough").status, 400);
    EXPECT_EQ(ada.sign_in("ada@example.com").status, 400);
    EXPECT_EQ(ada.sign_in("ada@example.com", "new p&ss=w+rd").status, 200);

    // The token decodes to a script tag, which the error page must not repeat as markup.
    const auto page = stranger.send("GET", "/auth/reset?token=%3Cscript%3E", "", {{"Accept", "text/html"}});
    EXPECT_EQ(page.status, 400);
    EXPECT_THAT(page.body, AllOf(HasSubstr("<p>This link has expired"), Not(HasSubstr("<script"))));
}

TEST_F(server_contract, ten_guesses_a_minute_are_all_that_an_account_takes)
{
    signed_up("ada@example.com");
    signed_up("bob@example.com");
    // Twelve are more than the limit of ten, and all succeed, so right passwords do not use up the
    // allowance.
    EXPECT_THAT(sign_in_together(server.url(), 12, api_client::default_password), testing::Each(200));

    // All 16 run together, and still exactly 10 are judged and 6 refused. If the server counted a
    // guess only after checking its password, guesses under way at the same time could slip past
    // the limit.
    const auto guesses = sign_in_together(server.url(), 16, "wrong guess");
    EXPECT_EQ(std::ranges::count(guesses, 400), 10);
    EXPECT_EQ(std::ranges::count(guesses, 429), 6);
    // Once the allowance is gone even the right password is refused, and other capitals in the
    // address do not open a new count. The other account is untouched.
    EXPECT_EQ(stranger.sign_in("ADA@example.com").status, 429);
    EXPECT_EQ(stranger.sign_in("bob@example.com").status, 200);

    // Requests for a reset have a count of their own, as the guesses above have not used it up:
    // ten pass and the eleventh gets 429. Of the ten, just three send a mail.
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(stranger.post("/auth/reset_password", {{"email", "ada@example.com"}}).status, i <= 10 ? 200 : 429);
    EXPECT_EQ(server.mails().size(), 3u);
}

TEST_F(server_contract, one_sources_guesses_leave_the_owner_signing_in_from_another)
{
    api_client owner = signed_up("ada@example.com");
    api_client guesser(server.url());
    // Linux treats the whole 127 block as loopback, so this client gets a source of its own on the
    // same machine.
    guesser.connect_from("127.0.0.2");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(guesser.sign_in("ada@example.com", "wrong guess").status, 400);
    // The password is right here; the refusal is for the source's ten wrong guesses.
    EXPECT_EQ(guesser.sign_in("ada@example.com").status, 429);
    EXPECT_EQ(guesser.post("/auth/reset_password", {{"email", "ada@example.com"}}).status, 200);

    EXPECT_EQ(owner.sign_in("ada@example.com").status, 200);
    api_client elsewhere(server.url());
    elsewhere.connect_from("127.0.0.3");
    // A 400 means that the password was looked at, so a third source starts with its own
    // allowance.
    EXPECT_EQ(elsewhere.sign_in("ada@example.com", "wrong guess").status, 400);
}

TEST_F(server_contract, a_proxy_on_the_machine_names_the_source_and_all_sources_share_a_ceiling)
{
    signed_up("ada@example.com");
    // Uses up the allowance of one IPv4 and one IPv6 source, 20 wrong guesses in all.
    for (const char* source : {"203.0.113.5", "2001:db8:0:1::1"})
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(behind_proxy(server.url(), source).sign_in("ada@example.com", "wrong guess").status, 400);

    // These sign-ins use the right password, so those that pass add no wrong guesses for the rows
    // after them. The last entry of a list decides, a port is ignored, and an IPv4 address written
    // as IPv6 counts as the IPv4 one. IPv6 sources are told apart by network: the same first four
    // groups share a count, and a different fourth group has its own.
    const std::pair<std::string, int> sign_ins[] = {
        {"203.0.113.5", 429},
        {"198.51.100.1, 203.0.113.5", 429}, // what came before the proxy's entry is the client's say
        {"203.0.113.5:4711", 429},
        {"::ffff:203.0.113.5", 429},
        {"2001:db8:0:1:ffff::9", 429}, // one network
        {"[2001:db8:0:1::2]:4711", 429},
        {"203.0.113.5, 198.51.100.1", 200},
        {"203.0.113.6", 200},
        {"2001:db8:0:2::1", 200},
        {"", 200},          // the proxy itself
        {"somewhere", 200}, // counted as the proxy
    };
    for (const auto& [forwarded_for, status] : sign_ins)
        EXPECT_EQ(behind_proxy(server.url(), forwarded_for).sign_in("ada@example.com").status, status) << forwarded_for;

    // Eight new sources with 10 guesses each add 80 to the 20 above. At 100 the account's ceiling
    // is reached, and then a source that has never guessed is refused, and so is a client without
    // a proxy.
    for (int source = 1; source <= 8; ++source)
        for (int i = 0; i < 10; ++i)
            behind_proxy(server.url(), "192.0.2." + std::to_string(source)).sign_in("ada@example.com", "wrong guess");
    EXPECT_EQ(behind_proxy(server.url(), "192.0.2.100").sign_in("ada@example.com").status, 429);
    EXPECT_EQ(stranger.sign_in("ada@example.com").status, 429);
}

TEST_F(server_contract, guesses_refused_for_their_number_cost_no_hash_and_hold_up_nobody)
{
    constexpr int sign_ins = 7;
    constexpr int guessers = 32;
    constexpr int max_guesses_each = 200;
    constexpr auto pause_between_guesses = 10ms;
    signed_up("ada@example.com");
    api_client bob = signed_up("bob@example.com");
    // Uses up the allowance of this source beforehand, so that each guess of the flood should get
    // 429.
    for (int i = 0; i < 10; ++i)
        stranger.sign_in("ada@example.com", "wrong guess");

    // Measures the price of a normal sign-in, password hash included, while nothing else runs.
    // Both limits at the end are set against it, so they fit slow and fast machines alike.
    const auto quiet_start = server.processor_time();
    const auto quiet = median_sign_in_time(bob, sign_ins);
    const auto processor_time_per_sign_in = (server.processor_time() - quiet_start) / sign_ins;

    const auto flood_start = server.processor_time();
    // These three are shared by the guessing threads and this one, hence atomic.
    std::atomic<bool> is_flooding = true;
    std::atomic<int> guesses = 0;
    std::atomic<int> not_refused = 0;
    std::vector<std::future<void>> flood;
    for (int i = 0; i < guessers; ++i)
        flood.push_back(std::async(std::launch::async, [&] {
            api_client guesser(server.url());
            // The number of rounds is bounded, so the threads end even if the flag is never
            // cleared: at most 32 * 200 = 6400 guesses.
            for (int guess = 0; guess < max_guesses_each && is_flooding; ++guess, ++guesses) {
                not_refused += guesser.sign_in("ada@example.com", "wrong guess").status != 429;
                // Paced, so that what the flood costs the processors does not decide the time of the sign-ins.
                std::this_thread::sleep_for(pause_between_guesses);
            }
        }));
    // Timing starts after 32 finished guesses in total, so that the flood is really under way.
    while (guesses < guessers)
        std::this_thread::sleep_for(1ms);
    const auto flooded = median_sign_in_time(bob, sign_ins);
    is_flooding = false;
    // The destructor of a future from std::async waits for its thread. After this line the
    // counters are final and no guess is still costing the server time.
    flood.clear();
    // Takes off what the seven sign-ins made during the flood should have cost, which leaves the
    // guesses' share.
    const auto processor_time_of_guesses =
        server.processor_time() - flood_start - sign_ins * processor_time_per_sign_in;

    EXPECT_EQ(not_refused, 0);
    // A refused guess may cost a tenth of a sign-in on average. If a sign-in takes 40 ms, 1000
    // guesses may take 4000 ms together; hashing each would take about 40000 ms.
    EXPECT_LT(processor_time_of_guesses, guesses.load() * processor_time_per_sign_in / 10) << guesses << " guesses";
    // With a quiet median of 40 ms the limit is 170 ms. The fixed 50 ms keep small delays from
    // failing the test where sign-ins are very quick.
    EXPECT_LT(flooded, 3 * quiet + 50ms) << "alone " << quiet.count() << " us";
}

TEST_F(server_contract, no_new_reset_mail_goes_out_while_three_links_are_good)
{
    api_client ada = signed_up("ada@example.com");
    std::set<std::string> answers;
    for (int i = 0; i < 5; ++i) {
        const auto answer = stranger.post("/auth/reset_password", {{"email", "ada@example.com"}});
        EXPECT_EQ(answer.status, 200);
        answers.insert(answer.body);
    }
    // A set keeps equal bodies once, so one entry means that the answer does not tell whether a
    // mail went out.
    EXPECT_EQ(answers.size(), 1u);
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 3u);

    // Once a link has been used, the others are dead, and a new request mails again.
    EXPECT_EQ(post_reset_form(stranger, support::reset_token_in(mails[1]), "long+enough").status, 200);
    EXPECT_EQ(stranger.post("/auth/reset_password", {{"email", "ada@example.com"}}).status, 200);
    EXPECT_EQ(server.mails().size(), 4u);
}

TEST_F(server_contract, attempts_in_an_older_database_count_for_the_account)
{
    signed_up("ada@example.com");
    // The server is down while its table is replaced, and has to cope with the old form when it
    // starts again.
    server.kill();
    tables().transact([](backend::sql_connection& sql) {
        sql.execute("DROP TABLE attempts");
        // This older form has no column for the source of an attempt.
        sql.execute("CREATE TABLE attempts (email TEXT NOT NULL, kind TEXT NOT NULL, created_at BIGINT NOT NULL)");
        // The rows carry the present time, so that they are recent enough to count.
        for (int i = 0; i < 95; ++i)
            sql.query("INSERT INTO attempts (email, kind, created_at) VALUES ('ada@example.com', 'sign_in', ?)",
                      {backend::system_time().count()});
    });
    server.start();

    // 95 old rows and 5 new guesses make 100, the ceiling for an account. This source has made
    // just 5 of its 10 guesses, so the 429 can only come from the old rows.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stranger.sign_in("ada@example.com", "wrong guess").status, 400);
    EXPECT_EQ(stranger.sign_in("ada@example.com").status, 429);
}

TEST_F(server_contract, deleting_an_account_removes_all_of_its_data_and_nobody_elses)
{
    api_client ada = signed_up("ada@example.com");
    api_client bob = signed_up("bob@example.com");
    // Gives both accounts something in each table checked below. The pairs hold pointers, so the
    // requests go out from the signed-in clients and not from copies.
    for (auto [user, email] : {std::pair{&ada, "ada@example.com"}, {&bob, "bob@example.com"}}) {
        user->send("PUT", user->document_path(), "{}");
        user->send("POST", "/data/logs/" + user->user_id, "{}");
        user->post("/analytics", {{"user_id", user->user_id}, {"events", {{{"name", "start"}}}}});
        user->post("/auth/reset_password", {{"email", email}});
        server.grant(user->user_id, 5);
    }

    EXPECT_EQ(ada.send("DELETE", "/auth/account").status, 200);

    // A count of 1 together with bob's id shows both halves: ada's rows are gone and his remain.
    for (const std::string table : {"sessions", "reset_links", "documents", "rewards", "records", "events"}) {
        EXPECT_EQ(count(table), 1) << table;
        EXPECT_EQ(first_row("SELECT user_id FROM " + table).at(0), bob.user_id) << table;
    }
    EXPECT_EQ(count("users"), 1);
    // What is left is bob's request for a reset.
    EXPECT_EQ(count("attempts"), 1);
    EXPECT_EQ(ada.get(ada.document_path()).status, 401);
    EXPECT_EQ(ada.sign_up("ada@example.com").status, 200);
}

TEST_F(server_contract, no_password_or_token_is_stored_or_logged)
{
    const api_client ada = signed_up("ada@example.com");
    stranger.post("/auth/reset_password", {{"email", "ada@example.com"}});
    const std::string reset_token = support::reset_token_in(server.mails().at(0));
    // Puts the token into the address of a request, where a log of requests would pick it up.
    stranger.get("/auth/reset?token=" + reset_token);

    // Gathers the log and a row of each table that deals with secrets into one text to search.
    std::string kept = server.log();
    for (const std::string table : {"users", "sessions", "reset_links"})
        kept += testing::PrintToString(first_row("SELECT * FROM " + table));
    // Finding the Argon2id hash proves that the text really holds the stored rows; without this,
    // the checks for absence would also pass on an empty text.
    EXPECT_THAT(kept, HasSubstr("$argon2id$v=19$m=19456,t=2,"));
    for (const std::string& secret : {ada.token, reset_token, std::string(api_client::default_password)})
        EXPECT_THAT(kept, Not(HasSubstr(secret)));
    // 256 bits at 4 bits for each hexadecimal digit make 64 characters.
    EXPECT_EQ(ada.token.size(), 256u / 4);
}
