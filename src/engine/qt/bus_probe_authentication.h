#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::bus_probe {

// The longest line of the authentication, without its "\r\n".
constexpr std::size_t longest_line = 4096;

// Who the probe says that it is, as the bus knows the user: by number, by name, and by the home folder that holds the
// keyrings of the cookies that the user shares with the bus.
struct credentials {
    unsigned uid = 0;
    std::string name;
    std::string home;
};

// This process's user, from the user database, as the bus finds it. Never from the environment, which another thread
// may change.
std::optional<credentials> credentials_of_this_user();

// The client's side of the authentication, one mechanism after another among those that the bus offers (EXTERNAL,
// DBUS_COOKIE_SHA1, ANONYMOUS), as a conversation of lines without a socket: it hears each line of the bus and says
// what to answer. A line outside the protocol, or one that it cannot answer, ends it as refused.
class authentication {
public:
    explicit authentication(credentials who);

    // The first words: the zero byte that opens the conversation, and the first request.
    std::string opening();
    // What to answer a line of the bus, given without its "\r\n". Empty once the conversation has ended.
    std::string answer(std::string_view heard);

    bool has_ended() const { return m_ended; }
    bool was_accepted() const { return m_accepted; }

private:
    std::string request_next_offered();
    std::string answer_data(std::string_view data);
    std::string end(bool accepted);

    credentials m_who;
    std::vector<std::string> m_offered;
    std::size_t m_next = 0;
    std::size_t m_current = 0;
    int m_rounds = 0;
    bool m_ended = false;
    bool m_accepted = false;
};

} // namespace engine::bus_probe
