/*
 * Holds the program's data folder with the keeper that tells whether it may still be written, and
 * finds folders from the environment and the command line. set_data_folder() fills the shared
 * state; why_not_write_in() then asks the keeper, but only about that folder. Until a keeper is
 * set, no folder is refused.
 */
#include "platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

std::filesystem::path s_folder;
folder_keeper s_keeper;

class data_folder_category : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }
    std::string message(int reason) const override
    {
        return reason == taken_over ? "another copy of the game has taken the data folder over"
                                    : "the data folder is no longer the one that this copy holds";
    }

    static constexpr int not_held = 1;
    static constexpr int taken_over = 2;
};

const data_folder_category& category()
{
    // An error_code refers to its category by address and is compared by it, hence the single
    // instance.
    static const data_folder_category instance;
    return instance;
}

std::filesystem::path normal(const std::filesystem::path& folder)
{
    std::error_code ignored;
    auto path = std::filesystem::absolute(folder, ignored).lexically_normal();
    // A trailing slash is dropped, so /a/b/ and /a/b compare equal.
    return path.has_filename() ? path : path.parent_path();
}

bool is_data_folder(const std::filesystem::path& folder)
{
    // Compares the whole path, so a folder inside the data folder does not match.
    return !s_folder.empty() && normal(folder) == normal(s_folder);
}

std::filesystem::path home_folder()
{
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

} // namespace

const std::filesystem::path& data_folder()
{
    return s_folder;
}

void set_data_folder(std::filesystem::path folder, folder_keeper keeper)
{
    s_folder = std::move(folder);
    s_keeper = std::move(keeper);
}

std::error_code why_not_write_in(const std::filesystem::path& folder)
{
    return s_keeper && is_data_folder(folder) ? s_keeper() : std::error_code();
}

std::error_code folder_not_held()
{
    return {data_folder_category::not_held, category()};
}

std::error_code folder_taken_over()
{
    return {data_folder_category::taken_over, category()};
}

std::filesystem::path standard_data_folder(std::string_view game)
{
    // A relative one would give a record for each folder that the game is started from.
    const char* given = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path data_home =
        given && std::filesystem::path(given).is_absolute() ? given : home_folder() / ".local" / "share";
    return data_home / game;
}

std::optional<std::filesystem::path> path_argument(std::span<char* const> arguments, std::string_view option)
{
    const std::string flag = "--" + std::string(option);
    std::optional<std::filesystem::path> value;
    // Word 0 is the program's own name. With the option data, the words --data a --data=b give b.
    for (std::size_t at = 1; at < arguments.size() && arguments[at]; ++at) {
        const std::string_view word = arguments[at];
        if (word == "--")
            break;
        // The word after the flag is taken whatever it looks like, even --, and skipped; a flag
        // that ends the list is ignored.
        if (word == flag && at + 1 < arguments.size() && arguments[at + 1])
            value = arguments[++at];
        else if (word.starts_with(flag + "="))
            value = std::string(word.substr(flag.size() + 1));
    }
    return value;
}

} // namespace platform
