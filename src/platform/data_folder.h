#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// Where everything that the game keeps on this device lives. The program sets it once, before anything is read.
const std::filesystem::path& data_folder();
void set_data_folder(std::filesystem::path folder);

// The user's standard data folder for the game, as the XDG rules place it: under `XDG_DATA_HOME` when that is an
// absolute path, which those rules ask of it, else under `~/.local/share`. The names keep their bytes, UTF-8 or not.
std::filesystem::path standard_data_folder(std::string_view game);

// The value of `--option VALUE` or `--option=VALUE` among the program's arguments, the last if it is given more than
// once, with its bytes as they were given: a folder whose name is not UTF-8 is still that folder.
std::optional<std::filesystem::path> path_argument(std::span<char* const> arguments, std::string_view option);

} // namespace platform
