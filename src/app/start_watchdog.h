#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace mollarks {

// Ends a start that does not get its window going in time, from a thread of its own: what holds such a start up is a
// blocking call on the main thread (a session bus that stalls Qt's own connection, a display that does not answer),
// which nothing on that thread can give up. It lets the data folder go first, so that the next start plays, and says
// on standard error what did not answer and how to start without it.
class start_watchdog {
public:
    // `let_go` runs on the watchdog's thread once the start is given up, just before the program ends.
    start_watchdog(std::chrono::milliseconds patience, std::function<void()> let_go);
    start_watchdog(const start_watchdog&) = delete;
    start_watchdog& operator=(const start_watchdog&) = delete;
    // As `passed`.
    ~start_watchdog();

    // What the start waits for now, as the player is told should it never come.
    void expect(std::string what_holds_it_up);
    // The start got through, and the watchdog goes. Never returns once it has given the start up: the program is
    // ending then.
    void passed();

private:
    void watch(std::chrono::steady_clock::time_point deadline);

    std::function<void()> m_let_go;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_awaited;
    bool m_passed = false;
    bool m_given_up = false;
    std::thread m_thread;
};

} // namespace mollarks
