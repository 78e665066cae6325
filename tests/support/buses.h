#pragma once

#include "support/child_process.h"
#include "support/paths.h"

#include <atomic>
#include <csignal>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace support {

// Runs Qt's events until the condition holds. False when it does not within the time.
bool pump_until(const std::function<bool()>& condition, double seconds);
void pump_for(double seconds);

bool is_on_path(const std::string& program);

// A bus of the test's own, run by dbus-daemon, in the place of the machine's system bus or the desktop's session bus.
class private_bus {
public:
    // `listen` is where the daemon takes its callers: a Unix socket of its own, or "tcp:host=127.0.0.1" and the like,
    // where the daemon picks the rest; `authentication` the one way that it takes, or all of its own.
    explicit private_bus(std::string listen = "", std::string authentication = "EXTERNAL");

    bool is_up() const { return !m_address.empty(); }
    std::string address() const { return m_address; }
    // Where a daemon of its own takes its callers.
    std::string socket() const { return (m_folder.path() / "socket").string(); }

    // The daemon stands still, as a hung one does: callers get in, and hear nothing until it goes on.
    void pause() { m_daemon->signal(SIGSTOP); }
    void resume() { m_daemon->signal(SIGCONT); }

private:
    temporary_folder m_folder;
    std::optional<child_process> m_daemon;
    std::string m_address;
};

// A Unix or TCP socket that takes every caller and never says a word, or only `first_words` once the caller has
// spoken: a bus whose daemon hangs for good, at once or after its greeting.
class mute_bus {
public:
    enum class transport { unix_socket, tcp };

    explicit mute_bus(transport kind = transport::unix_socket, std::string first_words = "");
    mute_bus(const mute_bus&) = delete;
    mute_bus& operator=(const mute_bus&) = delete;
    // Hangs up on every caller, so that whoever is stuck on it goes on.
    ~mute_bus();

    std::string address() const { return m_address; }
    // The callers that it has taken so far.
    int callers() const;

private:
    void take_callers();

    temporary_folder m_folder;
    std::string m_address;
    std::string m_first_words;
    int m_listener = -1;
    int m_stop;
    std::vector<int> m_callers;
    mutable std::mutex m_mutex;
    std::thread m_thread;
};

// Passes every caller through to a real bus, and falls silent in both directions once the bus has accepted the
// caller's authentication, from the `first_silenced`th caller on (the first is 1).
class relay_bus {
public:
    // As the first silenced caller: none, until told otherwise.
    static constexpr int never = std::numeric_limits<int>::max();

    relay_bus(std::string bus_socket, int first_silenced);
    relay_bus(const relay_bus&) = delete;
    relay_bus& operator=(const relay_bus&) = delete;
    ~relay_bus();

    std::string address() const { return "unix:path=" + (m_folder.path() / "socket").string(); }

    // From the next caller on, every caller is silenced too: a bus that answered the callers so far and now stalls.
    void silence_next_callers() { m_first_silenced = m_callers + 1; }

private:
    struct pair {
        int caller;
        int bus;
        bool silenced;
        std::string heard; // from the bus, until it accepted the caller
    };
    void relay();

    temporary_folder m_folder;
    std::string m_bus_socket;
    std::atomic<int> m_first_silenced;
    std::atomic<int> m_callers = 0;
    int m_listener;
    int m_stop;
    std::vector<pair> m_pairs;
    std::thread m_thread;
};

// A program that the bus's client starts to speak for the bus (unixexec), and that reads and never answers.
class mute_program_bus {
public:
    mute_program_bus();
    mute_program_bus(const mute_program_bus&) = delete;
    mute_program_bus& operator=(const mute_program_bus&) = delete;
    // Ends every copy of the program that was started.
    ~mute_program_bus();

    std::string address() const { return "unixexec:path=" + (m_folder.path() / "bus").string(); }
    int starts() const;

private:
    temporary_folder m_folder;
};

// A Unix socket that answers each line of its callers by script, whatever the line says: the first with the first
// answer, and so on. Once its script is done it hangs up on the caller, or holds it and says nothing more: a bus that
// answers wrongly.
class scripted_bus {
public:
    enum class then { hangs_up, holds };

    scripted_bus(std::vector<std::string> answers, then after);
    scripted_bus(const scripted_bus&) = delete;
    scripted_bus& operator=(const scripted_bus&) = delete;
    ~scripted_bus();

    std::string address() const { return "unix:path=" + (m_folder.path() / "socket").string(); }
    // Every line that its callers have said, without its "\r\n" and the zero byte that opens a conversation.
    std::vector<std::string> heard() const;

private:
    struct caller {
        int socket;
        std::string unread;
        std::size_t answered = 0;
    };
    void answer();
    bool hear(caller& from);

    temporary_folder m_folder;
    std::vector<std::string> m_answers;
    then m_after;
    int m_listener;
    int m_stop;
    std::vector<caller> m_callers;
    std::vector<std::string> m_heard;
    mutable std::mutex m_mutex;
    std::thread m_thread;
};

// A bus for each way of answering wrongly that the game must take for a refusal: in the authentication, with a cookie
// challenge that is no challenge or names a keyring in another folder, with an acceptance that is none, a line that
// never ends or bytes that are no text; and once it has accepted, with a message that claims gigabytes or is garbage,
// or by hanging up.
struct wrong_bus {
    std::string name;
    std::unique_ptr<scripted_bus> bus;
};
// Leaves in `folder`, outside the keyrings' folder, a keyring that holds the cookie which the challenge names, and
// which no caller may read.
std::vector<wrong_bus> wrong_buses(const std::filesystem::path& folder);

// Whether a caller answered a cookie challenge: it did, where it says more than "DATA" after it.
bool answered_a_cookie(const std::vector<std::string>& heard);

} // namespace support
