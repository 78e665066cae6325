#include "backend/contract.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>

#include <list>

using namespace std::chrono_literals;
using support::api_client;
using testing::StartsWith;

namespace {

constexpr std::size_t mebibyte = 1 << 20;
constexpr std::string_view health_check = "GET /health HTTP/1.1\r\n\r\n";

// A connection for saying what no HTTP client would.
class raw_connection {
public:
    explicit raw_connection(const std::string& url)
    {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    raw_connection(const raw_connection&) = delete;
    ~raw_connection() { close(m_socket); }

    void say(std::string_view bytes) { send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    bool hears_within(std::chrono::milliseconds time)
    {
        pollfd watched{m_socket, POLLIN};
        return poll(&watched, 1, static_cast<int>(time.count())) > 0;
    }

    std::string hear_until_closed()
    {
        std::string heard;
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = recv(m_socket, buffer.data(), buffer.size(), 0)) > 0;)
            heard.append(buffer.data(), count);
        return heard;
    }

    // One answer, on a connection that stays open; what has come when the time is up or the server closes.
    std::string hear_answer(std::chrono::milliseconds time = 10s)
    {
        const auto deadline = std::chrono::steady_clock::now() + time;
        std::string heard;
        std::array<char, 4096> buffer{};
        while (!is_whole_answer(heard)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            const ssize_t count =
                left > 0ms && hears_within(left) ? recv(m_socket, buffer.data(), buffer.size(), 0) : 0;
            if (count <= 0)
                break;
            heard.append(buffer.data(), count);
        }
        return heard;
    }

    std::string say_last(std::string_view bytes)
    {
        say(bytes);
        shutdown(m_socket, SHUT_WR);
        return hear_until_closed();
    }

private:
    static bool is_whole_answer(const std::string& heard)
    {
        const std::size_t head_end = heard.find("\r\n\r\n");
        const std::size_t length_at = heard.find("Content-Length: ");
        return head_end != std::string::npos && length_at < head_end &&
               heard.size() >= head_end + 4 + std::stoul(heard.substr(length_at + std::size("Content-Length: ") - 1));
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

void allow_descriptors(rlim_t count)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(count, limit.rlim_max));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    ASSERT_GE(limit.rlim_cur, count);
}

std::string document_of_size(std::size_t size)
{
    return R"({"a":")" + std::string(size - 8, 'x') + R"("})";
}

std::string in_chunks(const std::string& body)
{
    constexpr std::size_t chunk_size = 5000;
    std::string framed;
    for (std::size_t start = 0; start < body.size(); start += chunk_size) {
        const std::string chunk = body.substr(start, chunk_size);
        framed += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    return framed + "0\r\n\r\n";
}

std::string compressed(httplib::detail::compressor&& compressor, const std::string& body)
{
    std::string packed;
    compressor.compress(body.data(), body.size(), true, [&](const char* data, std::size_t size) {
        packed.append(data, size);
        return true;
    });
    return packed;
}

} // namespace

TEST_F(server_contract, bodies_of_the_wrong_shape_are_refused_and_change_nothing)
{
    api_client ada = signed_up("ada@example.com");
    ada.send("PUT", ada.document_path(), R"({"kept": 1})");
    const std::string deep = R"({"a":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}";
    const std::string no_objects[] = {
        "", "{", "[]", "7", "null", "{}{}", {"{}\0x", 4}, "{\"\xff\":1}", R"({"a":1e999})", deep};
    const std::pair<std::string, std::string> routes[] = {
        {"PUT", ada.document_path()}, {"POST", "/data/logs/" + ada.user_id},
        {"POST", "/analytics"},       {"POST", "/auth/sign_up"},
        {"POST", "/auth/sign_in"},    {"POST", "/auth/reset_password"}};
    for (const auto& [method, path] : routes) {
        for (const std::string& body : no_objects)
            EXPECT_EQ(ada.send(method, path, body).status, 400) << path << ' ' << body.substr(0, 20);
    }

    const std::pair<std::string, std::string> explained[] = {
        {R"({"c":1e309})", "A number is out of range"},
        {R"({"c":[-1e400]})", "A number is out of range"},
        {R"({"c":1e308})" + std::string("]"), "Expected a JSON object"},
        {"[1e309", "A number is out of range"},
        {"[]", "Expected a JSON object"},
    };
    for (const auto& [body, error] : explained) {
        EXPECT_EQ(ada.send("PUT", ada.document_path(), body).error(), error) << body;
        EXPECT_EQ(ada.send("POST", "/auth/sign_in", body).error(), error) << body;
    }

    for (const char* body :
         {R"({"email": 1, "password": "long enough"})", R"({"email": "b@b.co", "password": 12345678})"})
        EXPECT_EQ(ada.send("POST", "/auth/sign_up", body).status, 400) << body;
    for (const char* body : {"{}", R"({"events": {}})", R"({"user_id": 1, "events": []})",
                             R"({"events": [{"name": "good"}, 5]})", R"({"events": [{"name": 5}]})",
                             R"({"events": [{"name": "a\u0000"}]})", R"({"events": [{"name": "a", "parameters": 5}]})"})
        EXPECT_EQ(ada.send("POST", "/analytics", body).status, 400) << body;

    EXPECT_EQ(ada.get(ada.document_path()).body, R"({"kept": 1})");
    EXPECT_EQ(count("users"), 1);
    EXPECT_EQ(count("records") + count("events"), 0);
}

TEST_F(server_contract, a_body_may_have_one_mebibyte_however_it_is_encoded)
{
    api_client ada = signed_up("ada@example.com");
    const std::string path = ada.document_path();
    for (const auto& [size, status] : {std::pair{mebibyte, 200}, {mebibyte + 1, 413}, {4 * mebibyte, 413}}) {
        SCOPED_TRACE(size);
        const std::string body = document_of_size(size);
        const std::string gzip = compressed(httplib::detail::gzip_compressor(), body);
        const std::string brotli = compressed(httplib::detail::brotli_compressor(), body);
        const std::string chunked =
            fmt::format("PUT {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nTransfer-Encoding: chunked\r\n\r\n{}", path,
                        ada.token, in_chunks(body));

        EXPECT_EQ(ada.send("PUT", path, body).status, status);
        EXPECT_EQ(ada.send("PUT", path, gzip, {{"Content-Encoding", "gzip"}}).status, status);
        EXPECT_EQ(ada.send("PUT", path, brotli, {{"Content-Encoding", "br"}}).status, status);
        EXPECT_THAT(raw_connection(server.url()).say_last(chunked), StartsWith(fmt::format("HTTP/1.1 {}", status)));
        EXPECT_EQ(ada.get(path).body.size(), mebibyte);
    }
}

TEST_F(server_contract, odd_http_gets_exactly_one_answer)
{
    const std::string post = "POST /time HTTP/1.1\r\n";
    const std::string hidden = "GET /health HTTP/1.1\r\n\r\n";
    const std::pair<std::string, int> cases[] = {
        {post + "\r\n", 200},
        {post + "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 5\r\n\r\n--b\r\n", 200},
        {post + "Range: bytes=900-,5-6\r\n\r\n", 200},
        {post + "Range: bytes=900-,6-5\r\n\r\n", 416},
        {post + "Range: bytes=" + std::string(8000, '1') + "-\r\n\r\n", 416},
        {"GET /health HTTP/1.1\r\nContent-Length: 24\r\n\r\n" + hidden, 200},
        {post + "Content-Length: 0\r\nContent-Length: 24\r\n\r\n" + hidden, 400},
        {post + "Content-Length: 29\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + hidden, 400},
        {post + "Content-Length: -1\r\n\r\n" + hidden, 400},
        {post + "Content-Length: 99999999999999999999999\r\n\r\n" + hidden, 413},
        {post + "Content-Length: 10\r\n\r\ncut", 400},
        {post + "Transfer-Encoding: chunked\r\n\r\n5\r\ncut", 400},
        {post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + hidden, 400},
        {post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}overrun\r\n" + hidden, 400},
        {post + "Content-Encoding: gzip\r\nContent-Length: 4\r\n\r\njunk", 400},
        {post + "Endless: " + std::string(mebibyte, 'a'), 400},
        {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {"\x16\x03\x01 nonsense\r\n" + hidden, 400},
        {"GET /health HTTP/1.1\r\nHost : x\r\n\r\n", 400},
        {"GET /health HTTP/1.1\r\nHost\t: x\r\n\r\n", 400},
        {"GET /health HTTP/1.1\r\nX-Note: a\r\n folded: b\r\n\r\n", 400},
        {"GET /health HTTP/1.1\r\n: x\r\n\r\n", 400},
        {"GET /health HTTP/1.1\r\nX-!#$%&'*+-.^_`|~09az: x :y\r\n\r\n", 200},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.substr(0, 100));
        const std::string heard = raw_connection(server.url()).say_last(request);
        EXPECT_THAT(heard, StartsWith(fmt::format("HTTP/1.1 {}", status)));
        EXPECT_EQ(heard.rfind("HTTP/1.1"), 0u);
        EXPECT_EQ(heard.find(R"({"error":)") != std::string::npos, status != 200);
    }
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(server_contract, a_field_that_holds_a_nul_is_malformed_and_a_token_is_taken_whole)
{
    api_client ada = signed_up("ada@example.com");
    ada.send("PUT", ada.document_path(), R"({"kept": 1})");
    const std::string nul(1, '\0');
    const std::pair<std::string, int> fields[] = {
        {"Authorization: Bearer " + ada.token, 200},
        {"Authorization: Bearer " + ada.token + " ", 200},
        {"Authorization: Bearer " + ada.token + nul + "anything", 400},
        {"Authorization: Bearer " + ada.token + nul, 400},
        {"Authorization: Bearer " + ada.token + "%00anything", 400},
        {"Authorization: Bearer " + ada.token.substr(0, 8) + nul + ada.token.substr(8), 400},
        {"Authorization: Bearer " + ada.token + "\r\nX-Note: a" + nul + "b", 400},
    };
    for (const auto& [field, status] : fields) {
        SCOPED_TRACE(field);
        const std::string heard =
            raw_connection(server.url())
                .say_last(fmt::format("GET {} HTTP/1.1\r\n{}\r\n\r\n", ada.document_path(), field));
        EXPECT_THAT(heard, StartsWith(fmt::format("HTTP/1.1 {}", status)));
        EXPECT_EQ(heard.find(R"("kept")") != std::string::npos, status == 200);
    }
}

TEST_F(server_contract, slow_clients_hold_up_nobody_and_are_dropped)
{
    std::list<raw_connection> silent;
    for (int i = 0; i < 100; ++i)
        silent.emplace_back(server.url());
    raw_connection dripping(server.url());
    dripping.say("POST /analytics HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");

    EXPECT_EQ(stranger.get("/health").status, 200);

    while (!dripping.hears_within(std::chrono::milliseconds(200)))
        dripping.say(" ");
    EXPECT_THAT(dripping.hear_until_closed(), StartsWith("HTTP/1.1 400"));
    for (raw_connection& connection : silent)
        EXPECT_EQ(connection.hear_until_closed(), "");
}

TEST_F(server_contract, a_newcomer_takes_the_place_of_the_longest_idle_connection_and_never_of_a_request)
{
    // As docs/server.md gives them.
    constexpr std::size_t places = 900;
    constexpr std::size_t requesting = 50;
    constexpr std::size_t newcomer_count = 3;
    constexpr std::size_t longest_idle = 400;
    allow_descriptors(places + 200);
    const auto ask = [](raw_connection& connection, std::chrono::milliseconds time = 10s) {
        connection.say(health_check);
        return connection.hear_answer(time);
    };

    std::vector<std::unique_ptr<raw_connection>> taken;
    for (std::size_t i = 0; i < places; ++i) {
        taken.push_back(std::make_unique<raw_connection>(server.url()));
        ASSERT_THAT(ask(*taken.back()), StartsWith("HTTP/1.1 200"));
    }
    // All but the first and a few in the middle ask again. The first, idle the longest, then start a request whose head
    // has yet to end.
    for (std::size_t i = requesting; i < places; ++i) {
        if (i < longest_idle || i >= longest_idle + newcomer_count)
            ASSERT_THAT(ask(*taken[i]), StartsWith("HTTP/1.1 200"));
    }
    for (std::size_t i = 0; i < requesting; ++i)
        taken[i]->say("GET /health HTTP/1.1\r\n");

    std::list<raw_connection> newcomers;
    for (std::size_t i = 0; i < newcomer_count; ++i)
        EXPECT_THAT(ask(newcomers.emplace_back(server.url()), 2s), StartsWith("HTTP/1.1 200")) << "newcomer " << i;
    for (std::size_t i = longest_idle; i < longest_idle + newcomer_count; ++i)
        EXPECT_TRUE(taken[i]->hears_within(1s) && taken[i]->hear_until_closed().empty()) << i;
    for (const std::size_t kept : {requesting, longest_idle + newcomer_count, places - 1})
        EXPECT_THAT(ask(*taken[kept]), StartsWith("HTTP/1.1 200")) << kept;
    for (std::size_t i = 0; i < requesting; ++i) {
        taken[i]->say("\r\n");
        EXPECT_THAT(taken[i]->hear_answer(), StartsWith("HTTP/1.1 200")) << i;
    }
}
