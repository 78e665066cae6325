#include "backend/contract.h"
#include "support/files.h"

#include <cstdlib>

using support::api_client;
using support::child_process;
using testing::HasSubstr;

TEST_F(server_contract, two_servers_share_one_database)
{
    const support::server_process second(
        {"--data-dir=" + server.data_folder().string(), "--database=" + server.database_url()});
    api_client phone = signed_up("ada@example.com");
    phone.send("PUT", phone.document_path(), R"({"a": 1})");

    api_client elsewhere(second.url());
    elsewhere.token = phone.token;
    EXPECT_EQ(elsewhere.get(phone.document_path()).body, R"({"a": 1})");
    elsewhere.send("POST", "/auth/sign_out");
    EXPECT_EQ(phone.get(phone.document_path()).status, 401);
}

TEST_F(server_contract, carries_on_after_losing_its_postgres_connections)
{
    if (server.database_url().empty())
        GTEST_SKIP() << "needs MOLLARKS_TEST_POSTGRES";
    api_client ada = signed_up("ada@example.com");
    backend::sql_connection({.postgres_url = server.database_url()})
        .execute("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity"
                 " WHERE datname = current_database() AND pid <> pg_backend_pid()");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ada.send("PUT", ada.document_path(), "{}").status, 200);
}

TEST_F(server_contract, says_why_it_cannot_start)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--listen", server.url().substr(std::size("http://") - 1)}, "cannot listen on"},
        {{"--listen", "8640"}, "HOST:PORT"},
        {{"--tls-cert", "missing.pem"}, "go together"},
        {{"--tls-cert", "missing.pem", "--tls-key", "missing.key"}, "cannot use the certificate"},
        {{"--database", "mysql://localhost/game"}, "postgres://"},
        {{"--database", "postgres://game:hunter2@localhost/game"}, "PGPASSWORD"},
        {{"--database", "postgres://127.0.0.1:1/game"}, "database: "},
        {{"--data-dir", "/dev/null/data"}, "/dev/null/data"},
        {{"--verbose"}, "usage:"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::vector<std::string> command{support::program_path("mollarks-server"), "serve", "--listen=127.0.0.1:0",
                                         "--data-dir", server.data_folder()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        child_process refused(command);
        EXPECT_GT(refused.wait(), 0) << reason;
        EXPECT_THAT(refused.output(), AllOf(HasSubstr(reason), Not(HasSubstr("hunter2"))));
    }
}

TEST(server_program, speaks_only_tls_when_given_a_certificate)
{
    const support::temporary_folder folder;
    const std::string certificate = folder.path() / "cert.pem";
    const std::string key = folder.path() / "key.pem";
    child_process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                           "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate,
                           "-keyout", key});
    ASSERT_EQ(openssl.wait(), 0) << openssl.output();
    support::server_process server({"--tls-cert", certificate, "--tls-key", key});

    EXPECT_EQ(api_client("http" + server.url().substr(server.url().find(':'))).get("/health").status, 0);

    api_client ada(server.url(), certificate);
    ASSERT_EQ(ada.sign_up("ada@example.com").status, 200);
    const std::string document = nlohmann::json{{"data", std::string(900'000, 'x')}}.dump();
    EXPECT_EQ(ada.send("PUT", ada.document_path(), document).status, 200);
    EXPECT_TRUE(ada.get(ada.document_path()).body == document);
    EXPECT_EQ(server.stop(), 0);
}

TEST(server_program, keeps_its_data_in_the_folder_named_byte_for_byte)
{
    const support::temporary_folder place;
    const std::filesystem::path folder = place.path() / "jos\xe9";
    support::server_process server({"--data-dir", folder});
    api_client ada(server.url());
    ASSERT_EQ(ada.sign_up("ada@example.com").status, 200);
    EXPECT_EQ(ada.post("/auth/reset_password", {{"email", "ada@example.com"}}).status, 200);
    EXPECT_THAT(support::mails_in(folder), testing::ElementsAre(HasSubstr("/auth/reset?token=")));
    // On PostgreSQL the accounts live in the database server.
    if (!std::getenv("MOLLARKS_TEST_POSTGRES"))
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "mollarks.sqlite"));
    EXPECT_EQ(server.stop(), 0);

    server.start();
    EXPECT_EQ(api_client(server.url()).sign_in("ada@example.com").status, 200) << "the user was not kept";
    EXPECT_FALSE(std::filesystem::exists(place.path() / "jos\xef\xbf\xbd")) << "a mended name was made";
}

TEST(server_program, hands_mail_to_sendmail_without_a_shell)
{
    const support::temporary_folder folder;
    const std::string sendmail = folder.path() / "send mail";
    support::write_file(sendmail, "#!/bin/sh\n{ echo \"$*\"; cat; } > \"$0.got\"\n");
    std::filesystem::permissions(sendmail, std::filesystem::perms::owner_all);
    const support::server_process server({"--sendmail", sendmail, "--public-url", "https://example.com/idle/"});

    const std::string email = "-x`id`$home|y@example.com";
    api_client ada(server.url());
    ada.sign_up(email);
    EXPECT_EQ(ada.post("/auth/reset_password", {{"email", email}}).status, 200);

    const std::string mail = support::read_file(sendmail + ".got");
    EXPECT_THAT(mail, testing::StartsWith("-t -i\nFrom: Mollarks <no-reply@example.com>\nTo: " + email + "\n"));
    EXPECT_THAT(mail, HasSubstr("\nhttps://example.com/idle/auth/reset?token="));
    EXPECT_THAT(ada.get("/auth/reset?token=" + support::reset_token_in(mail)).body,
                HasSubstr(R"(action="/idle/auth/reset")"));

    const std::string taking_mail = support::read_file(sendmail);
    support::write_file(sendmail, "#!/bin/sh\nexit 75\n");
    EXPECT_EQ(ada.post("/auth/reset_password", {{"email", email}}).status, 500);
    EXPECT_EQ(server.log(), "listening on " + server.url() + "\nserver: " + sendmail + " did not take a mail\n");

    // The links in the mails that failed are not among those that keep the next mail back.
    EXPECT_EQ(ada.post("/auth/reset_password", {{"email", email}}).status, 500);
    support::write_file(sendmail, taking_mail);
    std::filesystem::remove(sendmail + ".got");
    EXPECT_EQ(ada.post("/auth/reset_password", {{"email", email}}).status, 200);
    EXPECT_THAT(support::read_file(sendmail + ".got"), HasSubstr("/auth/reset?token="));
}
