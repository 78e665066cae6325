#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mollarks {

// What the owner file says of the copy that plays: all that tells that process apart from every other one that ever
// ran on any machine, and the beat by which it shows, where no lock can, that it still plays.
struct owner_record {
    // Every record takes as much, padded, so that one written over another needs no more room.
    static constexpr std::size_t size = 512;
    // The most that is read of a file, so that a longer record of a later version is read whole.
    static constexpr std::size_t longest = 8192;

    std::int64_t take = 0; // counts the copies that took the file, so that each can be taken only once
    bool free = false;
    std::int64_t beat = 0; // renewed while the copy plays
    std::string machine;
    std::string boot;
    std::string processes; // the PID namespace, within which the process number names that copy
    pid_t process = 0;
    std::string started; // in clock ticks since the boot, as the system counts them
    std::string program;
    std::string host; // only to name the machine to the player
    std::string nonce;

    // Empty unless the text begins with a whole record, of this version or of a later one with more in it.
    static std::optional<owner_record> read(std::string_view text);
    // Padded to the size, as long as it fits.
    std::string written() const;
    // Whether both were written by one copy in one take, however often it has beaten since.
    bool is_same_take(const owner_record& other) const { return nonce == other.nonce && take == other.take; }
};

// The bytes of the record that a text begins with, without whatever a longer record left after it; the whole text
// where it does not begin with a record.
std::string_view own_bytes(std::string_view text);

// What the file holds from its start, as much as a record can take.
std::string read_at_start(int descriptor);
// Through a descriptor opened now, since a network file system shows what another client wrote only to one opened
// after it; empty when the file cannot be opened.
std::string read_afresh(const std::filesystem::path& path);
// Zero once it is all on the disk, else why not.
int write_at_start(int descriptor, std::string_view text);

} // namespace mollarks
