#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace mollarks {

// Keeps other copies out of a data folder where the file system keeps no locks at all: a file in it names the copy
// that plays there, by all that tells that copy apart from every other process of any machine that shares the folder.
// The file is made once and kept; later copies write themselves into it in place, so that a full disk needs no room
// for it, and mark it free there when they end.
class owner_file {
public:
    // Throws with a message for the player when another copy plays there, or the file cannot be made or used.
    explicit owner_file(const std::filesystem::path& path);
    owner_file(const owner_file&) = delete;
    owner_file& operator=(const owner_file&) = delete;
    ~owner_file();

private:
    // Whether this copy holds the file now; false when it must look at it again.
    bool make();
    bool take_over(const std::string& judged, std::int64_t judged_take);
    bool hold(int descriptor, const std::string& written);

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
    claim m_claim_seen;
    std::chrono::steady_clock::time_point m_claim_seen_at;
    int m_descriptor = -1;
    std::string m_record;
};

} // namespace mollarks
