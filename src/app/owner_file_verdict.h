#pragma once

#include "app/owner_file_record.h"

#include <sys/stat.h>

#include <cstdint>
#include <optional>

// What a copy can tell of the owner file's record by what it sees of its own machine, and what it writes of itself.
namespace mollarks::owner_file_verdict {

// Unknown where only the record's beats can tell: it is unfinished, or names a process that this copy cannot see,
// since it runs in another PID namespace, on another boot or on another machine.
enum class verdict { free, taken, unknown };

verdict judge(const std::optional<owner_record>& owner, const struct stat& file);

// As far as the player can tell them apart, by the machine's id and name.
bool is_of_another_machine(const owner_record& owner);

owner_record this_copy(std::int64_t take);
std::string new_nonce();

// The owner files that this process holds, which it would otherwise take for its own, left behind.
void note_held(int descriptor, bool held);

} // namespace mollarks::owner_file_verdict
