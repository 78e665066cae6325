/*
 * Turns each way in which the lock can fail into a std::runtime_error whose text is for the
 * player. None of these functions returns, so a caller must first close any raw descriptor it
 * holds. At a start, main() catches the error, prints it and shows it in the refusal window.
 */
#include "app/lock_refusal.h"

#include <fmt/core.h>

#include <stdexcept>
#include <system_error>

namespace mollarks::lock_refusal {

void taken(const std::filesystem::path& folder)
{
    throw std::runtime_error(
        fmt::format("Mollarks is already running with the data in {}. Close that copy first.", folder.string()));
}

// Takes the lock file, but names the folder that it lies in.
void taken_elsewhere(const std::filesystem::path& file, const std::string& host)
{
    throw std::runtime_error(
        fmt::format("Mollarks is already running with the data in {} on {}. Close that copy first.",
                    file.parent_path().string(), host.empty() ? "another computer" : "the computer " + host));
}

void unusable(const std::filesystem::path& file, int reason)
{
    std::error_code ignored;
    // Looks at a link itself rather than its target. What lies at the path outranks the reason: a
    // folder that failed with EISDIR reads "it is a folder", while a plain or vanished file keeps
    // the system's own text.
    const auto kind = std::filesystem::symlink_status(file, ignored).type();
    std::string what = std::error_code(reason, std::generic_category()).message();
    if (kind == std::filesystem::file_type::directory)
        what = "it is a folder";
    else if (kind == std::filesystem::file_type::symlink)
        what = fmt::format("it is a link to {}{}", std::filesystem::read_symlink(file, ignored).string(),
                           std::filesystem::exists(file, ignored) ? ", where a plain file must be"
                                                                  : ", which leads nowhere");
    else if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found)
        what = "it is not a plain file";
    throw std::runtime_error(fmt::format("Mollarks cannot use its lock file {}: {}.", file.string(), what));
}

void unmakeable(const std::filesystem::path& file, int reason)
{
    throw std::runtime_error(
        fmt::format("Mollarks cannot make its lock file {}: {}. Without it, another copy could play on the same data.",
                    file.string(), std::error_code(reason, std::generic_category()).message()));
}

} // namespace mollarks::lock_refusal
