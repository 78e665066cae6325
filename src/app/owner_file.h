#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace mollarks {

// Keeps other copies out of a data folder where the file system keeps no locks at all, or where another client may
// not see this one's lock: a file in it names the copy that plays there, by all that tells that copy apart from every
// other process of any machine that shares the folder. While it plays, the copy renews the record, so that one that
// cannot see it can still tell that it lives. The file is made once and kept; later copies write themselves into it
// in place, so that a full disk needs no room for it, and mark it free there when they end.
class owner_file {
public:
    // Beside a lock, the folder is held already: a file that there is no room to make is done without.
    enum class need { alone, beside_a_lock };

    // Throws with a message for the player when another copy plays there, or the file cannot be made or used.
    explicit owner_file(const std::filesystem::path& path, need kind = need::alone);
    owner_file(const owner_file&) = delete;
    owner_file& operator=(const owner_file&) = delete;
    ~owner_file();

    // False once the record is no longer this copy's: another took the file over while this one could not beat, as
    // while it slept or was stopped. It then writes nothing more there.
    bool holds();

private:
    enum class watched { beat, changed, still };

    // A claim on the file that stays this long, as this copy's own clock counts, was left by a copy that ended while
    // it took the file over, which takes it a moment. Not by the file's times: a network file system's clock can be
    // off.
    static constexpr std::chrono::seconds claim_time{5};

    // Whether this copy holds the file now; false when it must look at it again.
    bool make();
    bool take_over(const std::string& judged, std::int64_t judged_take);
    bool hold(int descriptor, const std::string& written);
    [[noreturn]] void refuse(const std::string& judged) const;

    watched watch(const std::string& judged) const;
    void beat_until_stopped();
    void stop_beating();
    // Whether the record is still this copy's, put back where a copy that took an earlier take wrote over it.
    bool is_still_own();

    // Another copy's claim on the file, and since when this copy sees it.
    struct claim {
        std::int64_t take = 0;
        dev_t device = 0;
        ino_t file = 0;
        time_t changed = 0;
        long changed_nanoseconds = 0;
        bool operator==(const claim&) const = default;
    };

    std::filesystem::path m_path;
    need m_need;
    claim m_claim_seen;
    std::chrono::steady_clock::time_point m_claim_seen_at;
    int m_descriptor = -1;

    // The record as written last, and whether another has taken the file since; the beat shares them.
    std::mutex m_mutex;
    std::string m_record;
    bool m_lost = false;
    bool m_told_lost = false;
    bool m_stopping = false;
    std::condition_variable m_stop;
    std::thread m_beat;
    pid_t m_beating_process = 0;
};

} // namespace mollarks
