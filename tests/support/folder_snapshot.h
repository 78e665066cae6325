#pragma once

#include <filesystem>
#include <string>

namespace support {

// Everything in a folder, itself included, that a change would show: each entry's name, type, owner, group, mode and
// size, the times of its last changes, and a file's contents. One line for each entry, in order of name.
std::string folder_snapshot(const std::filesystem::path& folder);

} // namespace support
