#pragma once

#include <filesystem>
#include <string>

// What the data folder's lock says to the player when it keeps the game out.
namespace mollarks::lock_refusal {

[[noreturn]] void taken(const std::filesystem::path& folder);
// By a copy on another machine that still shows that it plays.
[[noreturn]] void taken_elsewhere(const std::filesystem::path& file, const std::string& host);
// A file that is there but cannot serve: a folder, a link that leads nowhere, one that cannot be opened.
[[noreturn]] void unusable(const std::filesystem::path& file, int reason);
[[noreturn]] void unmakeable(const std::filesystem::path& file, int reason);

} // namespace mollarks::lock_refusal
