#include "app/folder_lock.h"

#include "app/lock_refusal.h"
#include "app/owner_file.h"
#include "engine/log.h"
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace mollarks {

namespace {

constexpr mode_t lock_file_mode = 0644;
// Less the umask, as when the folder was first made.
constexpr mode_t folder_mode = 0777;

[[noreturn]] void refuse_unopenable(const std::filesystem::path& folder, const std::error_code& reason)
{
    throw std::runtime_error(
        fmt::format("Mollarks cannot open its data folder {}: {}.", folder.string(), reason.message()));
}

[[noreturn]] void refuse_unopenable(const std::filesystem::path& folder, int reason)
{
    refuse_unopenable(folder, {reason, std::generic_category()});
}

// Zero once it is held, else why not.
int lock(int descriptor)
{
    int result = 0;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result < 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// What a file system says when it cannot lock at all: a network one whose lock service is out of reach, or one that
// has no locks. A full disk that has no room for the lock file is as good as that.
bool cannot_lock_there(int reason)
{
    return reason == ENOLCK || reason == EOPNOTSUPP || reason == EINVAL || reason == ENOSPC || reason == EDQUOT;
}

// The kept lock file, made if it is missing; never through a link that leads nowhere, which would make a file
// elsewhere. Minus why not otherwise.
int open_lock_file(const std::filesystem::path& path)
{
    for (;;) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0 || errno != ENOENT || std::filesystem::is_symlink(path))
            return descriptor >= 0 ? descriptor : -errno;
        const int made = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, lock_file_mode);
        if (made >= 0 || errno != EEXIST)
            return made >= 0 ? made : -errno;
    }
}

// Where a copy on another client may not see this one's lock, since the lock service can be out of its reach, or the
// file system locks on each client alone.
bool is_shared_over_a_network(int descriptor)
{
    constexpr long smb2_magic = 0xfe534d42;
    constexpr long cifs_magic = 0xff534d42;
    struct statfs system{};
    if (::fstatfs(descriptor, &system) != 0)
        return false;
    switch (static_cast<long>(system.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case smb2_magic:
    case cifs_magic:
    case CEPH_SUPER_MAGIC:
    case V9FS_MAGIC:
    case AFS_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC: return true;
    default: return false;
    }
}

} // namespace

folder_lock::folder_lock(const std::filesystem::path& folder) : m_folder(folder)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        refuse_unopenable(folder, failure);
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        refuse_unopenable(folder, errno);
    struct stat held{};
    if (::fstat(m_descriptor, &held) != 0) {
        const int reason = errno;
        ::close(m_descriptor);
        refuse_unopenable(folder, reason);
    }
    m_device = held.st_dev;
    m_inode = held.st_ino;

    const int reason = lock(m_descriptor);
    if (reason == 0 && is_shared_over_a_network(m_descriptor))
        name_this_copy_beside_the_lock(folder);
    if (reason == 0)
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (reason == EWOULDBLOCK)
        lock_refusal::taken(folder);
    // NFS emulates flock() with a lock on a byte range, which asks for a descriptor open for writing.
    if (reason == EBADF && lock_through_a_file(folder)) {
        name_this_copy_beside_the_lock(folder);
        return;
    }
    if (reason != EBADF && !cannot_lock_there(reason))
        refuse_unopenable(folder, reason);
    lock_with_an_owner_file(folder);
}

folder_lock::~folder_lock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::error_code folder_lock::keep_holding()
{
    struct stat found{};
    if (::stat(m_folder.c_str(), &found) == 0) {
        if (found.st_dev != m_device || found.st_ino != m_inode)
            return platform::folder_not_held();
        // Where nothing locks, another copy may have taken the folder over while this one slept.
        return holds() ? std::error_code() : platform::folder_taken_over();
    }
    if (errno != ENOENT)
        return {errno, std::generic_category()};
    return take_again();
}

std::error_code folder_lock::take_again()
{
    std::error_code failure;
    if (const auto parent = m_folder.parent_path(); !parent.empty())
        std::filesystem::create_directories(parent, failure);
    if (failure)
        return failure;
    // Made here, so that it is none that another copy made and played in since.
    if (::mkdir(m_folder.c_str(), folder_mode) != 0)
        return errno == EEXIST ? platform::folder_not_held() : std::error_code(errno, std::generic_category());
    try {
        folder_lock taken(m_folder);
        std::swap(m_device, taken.m_device);
        std::swap(m_inode, taken.m_inode);
        std::swap(m_descriptor, taken.m_descriptor);
        std::swap(m_owner_file, taken.m_owner_file);
    } catch (const std::exception& refusal) {
        // Most likely another copy was quicker, and plays there now.
        engine::log::error(fmt::format("The data folder {} was removed while the game played, and cannot be held "
                                       "again, so nothing more is stored: {}",
                                       m_folder.string(), refusal.what()));
        return platform::folder_not_held();
    }
    engine::log::warning(fmt::format("The data folder {} was removed while the game played; it is made again and held.",
                                     m_folder.string()));
    return {};
}

bool folder_lock::lock_through_a_file(const std::filesystem::path& folder)
{
    // Never removed: a copy that made it anew could lock another file than the one that a running copy holds.
    const auto path = folder / file_name;
    const int descriptor = open_lock_file(path);
    if (descriptor < 0 && cannot_lock_there(-descriptor))
        return false;
    if (descriptor < 0)
        lock_refusal::unusable(path, -descriptor);
    struct stat file{};
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(descriptor);
        lock_refusal::unusable(path, EINVAL);
    }
    const int reason = lock(descriptor);
    if (reason == 0) {
        m_descriptor = descriptor;
        return true;
    }
    ::close(descriptor);
    if (reason == EWOULDBLOCK)
        lock_refusal::taken(folder);
    if (!cannot_lock_there(reason))
        lock_refusal::unusable(path, reason);
    return false;
}

bool folder_lock::holds() const
{
    return !m_owner_file || m_owner_file->holds();
}

void folder_lock::name_this_copy_beside_the_lock(const std::filesystem::path& folder)
{
    try {
        m_owner_file = std::make_unique<owner_file>(folder / owner_file_name, owner_file::need::beside_a_lock);
    } catch (...) {
        ::close(m_descriptor);
        m_descriptor = -1;
        throw;
    }
}

void folder_lock::lock_with_an_owner_file(const std::filesystem::path& folder)
{
    m_owner_file = std::make_unique<owner_file>(folder / owner_file_name);
    engine::log::warning(fmt::format(
        "The data folder {} cannot be locked, so a lock file that names this copy keeps others out.", folder.string()));
}

} // namespace mollarks
