/*
 * Writes a folder tree down as text, so that two snapshots can be compared as strings. The names
 * are gathered and sorted first, then each entry is described on a line of its own.
 */
#include "support/folder_snapshot.h"

#include "support/files.h"

#include <QCryptographicHash>
#include <fmt/core.h>
#include <sys/stat.h>

#include <set>
#include <system_error>

namespace support {
namespace {

std::string describe(const std::filesystem::path& path, const std::string& name)
{
    struct stat about{};
    // lstat looks at a link itself, not at its target. An entry that cannot be examined gets a
    // line with the error instead, and the snapshot goes on.
    if (::lstat(path.c_str(), &about) < 0)
        return fmt::format("{}: {}\n", name, std::generic_category().message(errno));
    std::string contents;
    // A hash keeps the line short whatever the file's size. Folders and other kinds leave this
    // last field empty.
    if (S_ISREG(about.st_mode))
        contents = QCryptographicHash::hash(QByteArray::fromStdString(read_file(path)), QCryptographicHash::Sha1)
                       .toHex()
                       .toStdString();
    else if (S_ISLNK(about.st_mode))
        contents = "-> " + std::filesystem::read_symlink(path).string();
    // The times of change catch a file that was made and removed again, or given back as it was.
    return fmt::format("{} {:o} {}:{} {} {}.{:09} {}.{:09} {}\n", name, about.st_mode, about.st_uid, about.st_gid,
                       about.st_size, about.st_mtim.tv_sec, about.st_mtim.tv_nsec, about.st_ctim.tv_sec,
                       about.st_ctim.tv_nsec, contents);
}

} // namespace

std::string folder_snapshot(const std::filesystem::path& folder)
{
    // The iterator's order is unspecified; the set gives equal folders equal text.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    // The iterator does not yield the folder itself.
    std::string lines = describe(folder, ".");
    for (const std::string& name : names)
        lines += describe(folder / name, name);
    return lines;
}

} // namespace support
