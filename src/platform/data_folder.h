#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

namespace platform {

// Tells whether this copy still holds the data folder: none when it does, otherwise why nothing may be written there.
using folder_keeper = std::function<std::error_code()>;

// Where everything that the game keeps on this device lives. The program sets it once, before anything is read, with
// the keeper of the folder's lock.
const std::filesystem::path& data_folder();
void set_data_folder(std::filesystem::path folder, folder_keeper keeper = {});

// None where `folder` may be written: any folder but the data folder, and that one while this copy holds it.
std::error_code why_not_write_in(const std::filesystem::path& folder);

// Why a store is refused where the data folder is no longer the one that this copy holds.
std::error_code folder_not_held();
// Why a store is refused where another copy has taken the folder over, as where nothing locks and this one slept.
std::error_code folder_taken_over();

// The user's standard data folder for the game, as the XDG rules place it: under `XDG_DATA_HOME` when that is an
// absolute path, which those rules ask of it, else under `~/.local/share`. The names keep their bytes, UTF-8 or not.
std::filesystem::path standard_data_folder(std::string_view game);

// The value of `--option VALUE` or `--option=VALUE` among the program's arguments, the last if it is given more than
// once, with its bytes as they were given: a folder whose name is not UTF-8 is still that folder.
std::optional<std::filesystem::path> path_argument(std::span<char* const> arguments, std::string_view option);

} // namespace platform
