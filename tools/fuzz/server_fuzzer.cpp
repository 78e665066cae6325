// Feeds raw HTTP to the server's request handling, without a socket. A crash or a 5xx answer is a fault.
// So that mutations get past the door, $ID and $TOKEN stand for a signed-in user's, and $LENGTH for the body's size.

#include "backend/api/api.h"
#include "backend/http/http_protocol.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace {

class memory_stream : public backend::byte_stream {
public:
    explicit memory_stream(std::string_view input) : m_input(input) {}

    std::size_t read(std::span<char> buffer) override
    {
        const std::size_t count = m_input.copy(buffer.data(), buffer.size());
        m_input.remove_prefix(count);
        return count;
    }

    bool write(std::string_view answer) override
    {
        if (answer.starts_with("HTTP/1.1 5"))
            std::abort();
        return true;
    }

private:
    std::string_view m_input;
};

class fuzzed_server {
public:
    void feed(QByteArray input)
    {
        keep_signed_in();
        input.replace("$ID", m_user_id).replace("$TOKEN", m_token);
        const QByteArray end_of_head = "\r\n\r\n";
        input.replace("$LENGTH", QByteArray::number(input.size() - input.indexOf(end_of_head) - end_of_head.size()));

        memory_stream stream({input.constData(), static_cast<std::size_t>(input.size())});
        while (m_protocol.exchange(stream)) {
        }
    }

private:
    // An earlier input may have signed the user out or deleted them.
    void keep_signed_in()
    {
        const backend::request probe{.method = "GET", .path = "/data/rewards/", .token = m_token};
        if (m_api.answer(probe).code != backend::status::unauthorized)
            return;
        const nlohmann::json credentials{{"email", "user" + std::to_string(++m_users) + "@example.com"},
                                         {"password", "long enough"}};
        const auto answer = m_api.answer({.method = "POST", .path = "/auth/sign_up", .body = credentials.dump()});
        if (answer.code != backend::status::ok)
            return;
        const auto user = nlohmann::json::parse(answer.body);
        m_user_id = user.at("user_id");
        m_token = user.at("token");
    }

    QTemporaryDir m_folder;
    backend::api m_api{{.data_folder = m_folder.path().toStdString(), .keep_event_names = false}};
    backend::http_protocol m_protocol{[this](const backend::request& asked) { return m_api.answer(asked); }};
    int m_users = 0;
    std::string m_user_id;
    std::string m_token;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzed_server server;
    server.feed(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
