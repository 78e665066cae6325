#pragma once

#include "support/child_process.h"
#include "support/paths.h"

#include <csignal>
#include <functional>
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
    private_bus();

    bool is_up() const { return m_is_up; }
    std::string address() const;

    // The daemon stands still, as a hung one does: callers get in, and hear nothing until it goes on.
    void pause() { m_daemon->signal(SIGSTOP); }
    void resume() { m_daemon->signal(SIGCONT); }

private:
    temporary_folder m_folder;
    std::optional<child_process> m_daemon;
    bool m_is_up = false;
};

// A Unix socket that takes every caller and never says a word: a bus whose daemon hangs for good.
class mute_bus {
public:
    mute_bus();
    mute_bus(const mute_bus&) = delete;
    mute_bus& operator=(const mute_bus&) = delete;
    ~mute_bus();

    std::string address() const;
    // The callers that it has taken so far.
    int callers() const;

private:
    void take_callers();

    temporary_folder m_folder;
    int m_listener;
    int m_stop;
    std::vector<int> m_callers;
    mutable std::mutex m_mutex;
    std::thread m_thread;
};

} // namespace support
