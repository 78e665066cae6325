/*
 * Writes each message as a line on standard error and keeps problems in a list. The ordinary
 * levels pass through the quiet switch, while both forms of problem go around it. The list is
 * shared between threads under its mutex until take_problems empties it.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

// The game never takes its problems, so the list must not grow for ever.
constexpr std::size_t most_problems_kept = 100;

std::atomic<bool> s_quiet = false;
std::mutex s_problems_mutex;
std::vector<std::string> s_problems;

void write(std::string_view level, std::string_view message)
{
    // Built in full and written by one call, so lines from several threads do not mix.
    const std::string line = fmt::format("[{}] {}\n", level, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void write_unless_quiet(std::string_view level, std::string_view message)
{
    if (!s_quiet)
        write(level, message);
}

} // namespace

void info(std::string_view message)
{
    write_unless_quiet("info", message);
}

void warning(std::string_view message)
{
    write_unless_quiet("warning", message);
}

void error(std::string_view message)
{
    write_unless_quiet("error", message);
}

void problem(std::string message)
{
    // Written before the lock is taken, so no thread waits for the list during output.
    write("problem", message);
    const std::lock_guard lock(s_problems_mutex);
    // Once the list is full the earliest problems stay, and later ones are only written.
    if (s_problems.size() < most_problems_kept)
        s_problems.push_back(std::move(message));
}

void problem(std::string_view where, const std::exception_ptr& failure)
{
    try {
        // Throwing it again is how its type is found, so the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        problem(fmt::format("{} failed: {}", where, error.what()));
    } catch (...) {
        // Reached for a thrown value that is not a std::exception and so has no message to show.
        problem(fmt::format("{} failed", where));
    }
}

std::vector<std::string> take_problems()
{
    const std::lock_guard lock(s_problems_mutex);
    // Leaves an empty list behind, so each problem is handed out once and there is room again.
    return std::exchange(s_problems, {});
}

void set_quiet(bool quiet)
{
    s_quiet = quiet;
}

} // namespace engine::log
