#include "app/data_folder_access.h"

#include "app/folder_lock.h"
#include "platform/local/test_store.h"
#include "platform/settings_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace mollarks {
namespace {

// Where the embedded backend keeps its database and mail.
constexpr const char* backend_folder_name = "backend";

struct right {
    int mode;
    const char* missing; // what this user then cannot do to it
};

constexpr right rights_of_a_folder[] = {{W_OK, "write in"}, {X_OK, "open"}, {R_OK, "list"}};
constexpr right rights_of_a_file[] = {{R_OK, "read"}, {W_OK, "write"}};
// The operator's files of the backend, which it only reads.
constexpr right rights_of_a_read_file[] = {{R_OK, "read"}};
// What making a folder in it takes.
constexpr right rights_of_a_parent[] = {{W_OK, "make"}, {X_OK, "make"}};
constexpr std::string_view files_only_read[] = {"config.json", "rates.json"};

// A right that this user lacks, or that a read-only mount takes away.
struct denial {
    std::filesystem::path path;
    bool is_folder;
    const char* missing;
    int reason;
};

std::optional<denial> check(const std::filesystem::path& path, bool is_folder, std::span<const right> rights)
{
    for (const auto& [mode, missing] : rights) {
        // The effective user's rights, as an open() would meet them; a plain access() would judge by the real one.
        if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) < 0 && errno != ENOENT) {
            const int reason = errno;
            return denial{path, is_folder, missing, reason};
        }
    }
    return std::nullopt;
}

std::optional<denial> check(const std::filesystem::path& path, bool is_folder)
{
    return check(path, is_folder,
                 is_folder ? std::span<const right>(rights_of_a_folder) : std::span<const right>(rights_of_a_file));
}

bool is_folder(const std::filesystem::path& path)
{
    std::error_code unknown;
    return std::filesystem::is_directory(path, unknown);
}

// The files of the game, among those that the folder holds.
bool is_kept_by_the_game(std::string_view name)
{
    static const std::set<std::string_view> names{
        platform::settings_store::file_name, platform::settings_store::spare_file_name,
        platform::test_store::file_name,     folder_lock::file_name,
        folder_lock::owner_file_name,
    };
    // The session with the embedded backend, and one for each other server.
    return names.contains(name) || (name.starts_with("session") && name.ends_with(".json"));
}

std::optional<denial> check_files_of(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        if (is_kept_by_the_game(entry->path().filename().string()))
            files.push_back(entry->path());
    if (failure)
        return denial{folder, true, "list", failure.value()};
    // The record first, which the player misses most, then by name, so that the same folder is always refused alike.
    const auto rank = [](const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        return std::pair(
            name != platform::settings_store::file_name && name != platform::settings_store::spare_file_name, name);
    };
    std::ranges::sort(files, {}, rank);
    for (const auto& file : files)
        if (auto denied = check(file, is_folder(file)))
            return denied;
    return std::nullopt;
}

// Everything in it, folders first, since a folder that cannot be opened hides what is in it.
std::optional<denial> check_all_of(const std::filesystem::path& folder)
{
    if (auto denied = check(folder, true))
        return denied;
    std::error_code failure;
    for (std::filesystem::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const bool is_a_folder = entry->is_directory(failure) && !entry->is_symlink(failure);
        const bool is_only_read =
            entry.depth() == 0 && !is_a_folder &&
            std::ranges::find(files_only_read, entry->path().filename().string()) != std::end(files_only_read);
        if (auto denied =
                is_only_read ? check(entry->path(), false, rights_of_a_read_file) : check(entry->path(), is_a_folder))
            return denied;
    }
    if (failure)
        return denial{folder, true, "list", failure.value()};
    return std::nullopt;
}

std::string owner_of(const std::filesystem::path& path, uid_t& owner)
{
    struct stat about{};
    if (::stat(path.c_str(), &about) < 0)
        return "";
    owner = about.st_uid;
    const passwd* account = ::getpwuid(owner);
    return account ? account->pw_name : fmt::format("the user with the number {}", owner);
}

// A word that a shell takes as it is.
std::string quoted_for_a_shell(const std::string& text)
{
    const bool is_plain = !text.empty() && std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || std::strchr("/._-+,:@%=", letter);
    });
    if (is_plain)
        return text;
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string(R"('\'')") : std::string(1, letter);
    return quoted + "'";
}

[[noreturn]] void refuse(const denial& denied, const std::filesystem::path& folder)
{
    const std::string what = denied.path == folder ? "its data folder" : denied.is_folder ? "its folder" : "its file";
    std::string message = fmt::format("Mollarks cannot {} {} {}: {}.", denied.missing, what, denied.path.string(),
                                      std::strerror(denied.reason));
    uid_t owner = 0;
    const std::string owner_name = owner_of(denied.path, owner);
    const std::string place = quoted_for_a_shell(std::filesystem::absolute(folder).lexically_normal().string());
    if (denied.reason != EACCES && denied.reason != EPERM) {
        // A read-only mount or a failing disk: no change of owner mends that.
    } else if (!owner_name.empty() && owner != ::geteuid()) {
        message += fmt::format("\n\nIt belongs to {}: another user may have made it, by starting the game with sudo, "
                               "say. To give the game's data back to yourself, run:\n\nsudo chown -R \"$USER\" {}",
                               owner_name, place);
    } else {
        message += fmt::format("\n\nIts permissions keep you out. To give them back, run:\n\nchmod -R u+rwX {}", place);
    }
    throw std::runtime_error(message);
}

// The folder that would be made first, and the one that it would be made in.
[[noreturn]] void refuse_to_make(const std::filesystem::path& folder, const denial& denied)
{
    std::string message = fmt::format("Mollarks cannot make its data folder {} in {}: {}.", folder.string(),
                                      denied.path.string(), std::strerror(denied.reason));
    uid_t owner = 0;
    const std::string owner_name = owner_of(denied.path, owner);
    if (denied.reason != EACCES && denied.reason != EPERM) {
        // A read-only mount: no change of owner mends that.
    } else if (!owner_name.empty() && owner != ::geteuid()) {
        message += fmt::format("\n\nIt belongs to {}: HOME or --data-dir may name another user's folder. Keep the "
                               "game's data in a folder of your own: start it with --data-dir FOLDER, or with HOME "
                               "set to your own home.",
                               owner_name);
    } else {
        message += fmt::format("\n\nIts permissions keep you out. To give them back, run:\n\nchmod u+rwx {}",
                               quoted_for_a_shell(std::filesystem::absolute(denied.path).lexically_normal().string()));
    }
    throw std::runtime_error(message);
}

// Where the folder is missing, the nearest folder above it must let this user make it.
void require_room_to_make(const std::filesystem::path& folder)
{
    const std::filesystem::path whole = std::filesystem::absolute(folder).lexically_normal();
    std::error_code unknown;
    for (std::filesystem::path above = whole.parent_path(); !above.empty(); above = above.parent_path()) {
        if (std::filesystem::exists(above, unknown)) {
            if (!is_folder(above))
                return; // the lock says what is wrong with it
            if (auto denied = check(above, true, rights_of_a_parent))
                refuse_to_make(folder, *denied);
            return;
        }
        if (above == above.root_path())
            return;
    }
}

} // namespace

void require_data_folder_access(const std::filesystem::path& folder)
{
    if (!is_folder(folder))
        return require_room_to_make(folder);
    auto denied = check(folder, true);
    if (!denied)
        denied = check_files_of(folder);
    if (!denied && is_folder(folder / backend_folder_name))
        denied = check_all_of(folder / backend_folder_name);
    if (denied)
        refuse(*denied, folder);
}

} // namespace mollarks
