#include "engine/qt/bus_probe_authentication.h"

#include "engine/scope_exit.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace engine::bus_probe {
namespace {

constexpr std::array<std::string_view, 3> mechanisms{"EXTERNAL", "DBUS_COOKIE_SHA1", "ANONYMOUS"};
constexpr std::string_view cookie_mechanism = mechanisms[1];
constexpr std::string_view anonymous_trace = "mollarks";
// A bus may ask for more, as with an EXTERNAL request that it wants confirmed, but not for ever.
constexpr int most_authentication_rounds = 4;
constexpr std::size_t guid_length = 32;
constexpr std::size_t challenge_bytes = 16;
constexpr std::size_t longest_context = 255;
constexpr std::size_t longest_keyring = 64 * 1024;
constexpr std::size_t user_database_buffer = 16 * 1024;
constexpr std::string_view keyrings_folder = "/.dbus-keyrings/";
constexpr std::string_view line_end = "\r\n";

bool is_hex_digit(char digit)
{
    return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f') || (digit >= 'A' && digit <= 'F');
}

bool is_hex(std::string_view text)
{
    return text.size() % 2 == 0 && std::ranges::all_of(text, is_hex_digit);
}

std::string hex(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toStdString();
}

// Only text that `is_hex`.
std::string unhex(std::string_view text)
{
    return QByteArray::fromHex(QByteArray(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

// What the protocol's lines are made of: printable ASCII.
bool is_text(std::string_view text)
{
    return std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

// The words of a line, split at its spaces.
std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        if (space != 0)
            words.push_back(text.substr(0, space));
        text.remove_prefix(std::min(text.size(), space == std::string_view::npos ? text.size() : space + 1));
    }
    return words;
}

// A keyring is a file of the keyrings' folder: its name leads nowhere else, and names no hidden file.
bool is_keyring_name(std::string_view context)
{
    return !context.empty() && context.size() <= longest_context &&
           std::ranges::none_of(context, [](char byte) { return byte == '/' || byte == '\\' || byte == '.'; });
}

// The keyring's text, from a plain file of the user's own keyrings' folder, up to a bounded length.
std::optional<std::string> keyring_text(const std::string& home, std::string_view context)
{
    if (!home.starts_with('/'))
        return std::nullopt;
    const std::string path = home + std::string(keyrings_folder) + std::string(context);
    // Never waits on a pipe that is put there in its place.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0)
        return std::nullopt;
    const scope_exit close_it([file] { ::close(file); });
    struct stat found{};
    if (::fstat(file, &found) != 0 || !S_ISREG(found.st_mode))
        return std::nullopt;
    std::string text(longest_keyring, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(file, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return text;
}

// The secret of the cookie `id` in the keyring `context`: its lines are "id time secret".
std::optional<std::string> cookie(const std::string& home, std::string_view context, std::string_view id)
{
    const std::optional<std::string> text = keyring_text(home, context);
    if (!text)
        return std::nullopt;
    std::optional<std::string> secret;
    std::string_view lines = *text;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        const std::vector<std::string_view> words = words_of(line);
        if (words.size() == 3 && words[0] == id)
            secret = std::string(words[2]);
    }
    return secret;
}

// The answer to the challenge "context id server-challenge", from the secret that the bus shares with the user's own
// files: none when the challenge is malformed, an empty one when there is no such cookie.
std::optional<std::string> cookie_answer(const std::string& home, std::string_view challenge)
{
    const std::vector<std::string_view> words = words_of(challenge);
    if (!is_text(challenge) || words.size() != 3 || !is_keyring_name(words[0]) ||
        !std::ranges::all_of(words[1], [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    const std::optional<std::string> secret = cookie(home, words[0], words[1]);
    if (!secret)
        return std::string();
    std::string mine(challenge_bytes, '\0');
    for (char& byte : mine)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const std::string client_challenge = hex(mine);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromStdString(std::string(words[2]) + ":" + client_challenge + ":" + *secret),
        QCryptographicHash::Sha1);
    return client_challenge + " " + digest.toHex().toStdString();
}

} // namespace

std::optional<credentials> credentials_of_this_user()
{
    std::vector<char> buffer(user_database_buffer);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return credentials{.uid = found->pw_uid, .name = found->pw_name, .home = found->pw_dir};
}

authentication::authentication(credentials who) : m_who(std::move(who)), m_offered(mechanisms.begin(), mechanisms.end())
{}

std::string authentication::opening()
{
    return std::string(1, '\0') + request_next_offered();
}

std::string authentication::answer(std::string_view heard)
{
    if (m_ended)
        return "";
    if (heard.size() > longest_line || !is_text(heard))
        return end(false);
    const std::vector<std::string_view> words = words_of(heard);
    const std::string_view command = words.empty() ? "" : words[0];
    if (command == "OK")
        return end(words.size() == 2 && words[1].size() == guid_length && is_hex(words[1]));
    if (command == "REJECTED") {
        m_offered.assign(words.begin() + 1, words.end());
        return request_next_offered();
    }
    if (command == "DATA" && words.size() <= 2 && ++m_rounds <= most_authentication_rounds)
        return answer_data(words.size() == 2 ? words[1] : "");
    return end(false);
}

std::string authentication::request_next_offered()
{
    while (m_next < mechanisms.size() && std::ranges::find(m_offered, mechanisms[m_next]) == m_offered.end())
        ++m_next;
    if (m_next == mechanisms.size())
        return end(false);
    m_current = m_next++;
    m_rounds = 0;
    const std::string_view mechanism = mechanisms[m_current];
    const std::string initial = mechanism == "EXTERNAL"         ? hex(std::to_string(m_who.uid))
                                : mechanism == cookie_mechanism ? hex(m_who.name)
                                                                : hex(anonymous_trace);
    return "AUTH " + std::string(mechanism) + " " + initial + std::string(line_end);
}

std::string authentication::answer_data(std::string_view data)
{
    if (!is_hex(data))
        return end(false);
    if (mechanisms[m_current] != cookie_mechanism)
        return "DATA" + std::string(line_end);
    const std::optional<std::string> answer = cookie_answer(m_who.home, unhex(data));
    if (!answer)
        return end(false);
    // The bus rejects the mechanism then, and the next is tried.
    if (answer->empty())
        return "CANCEL" + std::string(line_end);
    return "DATA " + hex(*answer) + std::string(line_end);
}

std::string authentication::end(bool accepted)
{
    m_ended = true;
    m_accepted = accepted;
    return "";
}

} // namespace engine::bus_probe
