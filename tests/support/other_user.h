#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace support {

// A user that has no account here, as the player whose folder root's start left behind.
constexpr uid_t other_user = 4242;

// Why this process cannot run programs as that user, or empty when it can: only root can, and only where that user
// can reach the programs.
std::string why_no_other_user();

// In a child that is about to run a program: from now on it is that user, with that user's group alone. Ends the
// process when it cannot be.
void become_other_user();

// Hands the file or folder to that user, and only that one.
void give_to_other_user(const std::filesystem::path& path);

} // namespace support
