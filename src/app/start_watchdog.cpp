/*
 * Runs a deadline on a second thread and ends the whole process unless the start reports success
 * first. Both outcome flags change only under the mutex, and whichever is set first keeps the
 * other from being set.
 */
#include "app/start_watchdog.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace mollarks {

// The thread is the last member declared, so the mutex and flags exist before it runs.
start_watchdog::start_watchdog(std::chrono::milliseconds patience, std::function<void()> let_go)
    : m_let_go(std::move(let_go)),
      m_thread([this, deadline = std::chrono::steady_clock::now() + patience] { watch(deadline); })
{}

start_watchdog::~start_watchdog()
{
    passed();
}

void start_watchdog::expect(std::string what_holds_it_up)
{
    const std::lock_guard guard(m_mutex);
    m_awaited = std::move(what_holds_it_up);
}

void start_watchdog::passed()
{
    std::unique_lock guard(m_mutex);
    // The watchdog's thread ends the program meanwhile.
    m_changed.wait(guard, [this] { return !m_given_up; });
    m_passed = true;
    guard.unlock();
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void start_watchdog::watch(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock guard(m_mutex);
    if (m_changed.wait_until(guard, deadline, [this] { return m_passed; }))
        return;
    m_given_up = true;
    // Copied under the lock, since the main thread may still call expect.
    const std::string awaited = m_awaited;
    guard.unlock();

    // Said first, should letting go hang as well (a network file system that stopped answering).
    fmt::print(stderr, "Mollarks gave up its start, since its window did not come: {}\n", awaited);
    // _Exit flushes no streams and runs no destructors, so buffered output would be lost without
    // this.
    std::fflush(nullptr);
    m_let_go();
    std::_Exit(EXIT_FAILURE);
}

} // namespace mollarks
