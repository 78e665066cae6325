#pragma once

#include "backend/server_options.h"

#include <filesystem>
#include <mutex>
#include <optional>

namespace backend {

// The time that the server answers on a device whose clock its player can set: never earlier than any time that it
// answered before, in this run or an earlier one, so that a clock set back and then forward again moves nothing. While
// the clock is behind, the time runs on from the latest answer as the steady clock does, as the game's own clock does.
// Only a time that the clients believe becomes that floor. The steady clock counts only once it is past the furthest
// that it has been in this run, so that a clock wound back and forward again adds nothing.
class time_floor {
public:
    // The earlier runs' latest time is kept in `file`.
    time_floor(clock_function clock, clock_function steady_clock, time_range believed, std::filesystem::path file);
    // Keeps the time of the end, which the game has reached on its own since the last answer.
    ~time_floor();
    time_floor(const time_floor&) = delete;
    time_floor& operator=(const time_floor&) = delete;

    std::chrono::milliseconds now();

private:
    // None when nothing is kept, or what is kept is damaged: that is logged, and removed so that it is logged once.
    std::optional<std::chrono::milliseconds> read() const;
    void advance(std::chrono::milliseconds time);
    // Only when the floor has moved past what is kept. A failure, such as a full disk, still lets the time be answered.
    void keep();

    clock_function m_clock;
    clock_function m_steady_clock;
    time_range m_believed;
    std::filesystem::path m_file;
    std::mutex m_mutex;
    // Always a believed time.
    std::optional<std::chrono::milliseconds> m_latest;
    std::chrono::milliseconds m_steady_furthest;
    std::chrono::milliseconds m_kept;
    bool m_failed_to_keep = false;
};

} // namespace backend
