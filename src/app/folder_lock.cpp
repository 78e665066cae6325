#include "app/folder_lock.h"

#include "engine/log.h"

#include <QLockFile>
#include <QSysInfo>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace mollarks {
namespace {

constexpr mode_t lock_file_mode = 0644;

[[noreturn]] void refuse_unopenable(const std::filesystem::path& folder, const std::error_code& reason)
{
    throw std::runtime_error(
        fmt::format("Mollarks cannot open its data folder {}: {}.", folder.string(), reason.message()));
}

[[noreturn]] void refuse_unopenable(const std::filesystem::path& folder, int reason)
{
    refuse_unopenable(folder, {reason, std::generic_category()});
}

[[noreturn]] void refuse_taken(const std::filesystem::path& folder)
{
    throw std::runtime_error(
        fmt::format("Mollarks is already running with the data in {}. Close that copy first.", folder.string()));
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

} // namespace

folder_lock::folder_lock(const std::filesystem::path& folder)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        refuse_unopenable(folder, failure);
    m_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        refuse_unopenable(folder, errno);

    const int reason = lock(m_descriptor);
    if (reason == 0)
        return;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (reason == EWOULDBLOCK)
        refuse_taken(folder);
    // NFS emulates flock() with a lock on a byte range, which asks for a descriptor open for writing.
    if (reason == EBADF && lock_through_a_file(folder))
        return;
    if (reason != EBADF && !cannot_lock_there(reason))
        refuse_unopenable(folder, reason);
    lock_with_an_owner_file(folder);
}

folder_lock::~folder_lock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool folder_lock::lock_through_a_file(const std::filesystem::path& folder)
{
    // Never removed: a copy that made it anew could lock another file than the one that a running copy holds.
    const int descriptor = ::open((folder / file_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, lock_file_mode);
    const int reason = descriptor < 0 ? errno : lock(descriptor);
    if (reason == 0) {
        m_descriptor = descriptor;
        return true;
    }
    if (descriptor >= 0)
        ::close(descriptor);
    if (reason == EWOULDBLOCK)
        refuse_taken(folder);
    if (!cannot_lock_there(reason))
        refuse_unopenable(folder, reason);
    return false;
}

void folder_lock::lock_with_an_owner_file(const std::filesystem::path& folder)
{
    m_owner_file = std::make_unique<QLockFile>(QString::fromStdString((folder / owner_file_name).string()));
    // Stale only once the process that it names has gone, however long it plays.
    m_owner_file->setStaleLockTime(0);
    if (m_owner_file->tryLock() || (owner_has_gone(folder) && m_owner_file->tryLock()))
        return engine::log::warning(
            fmt::format("The data folder {} cannot be locked, so a lock file that names this copy keeps others out.",
                        folder.string()));

    switch (m_owner_file->error()) {
    case QLockFile::LockFailedError: refuse_taken(folder);
    case QLockFile::PermissionError: refuse_unopenable(folder, EACCES);
    default:
        // As on a full disk, which must not keep the player from the game.
        engine::log::warning(fmt::format(
            "The data folder {} can be locked neither by the system nor with a lock file: nothing keeps a second copy "
            "of the game out.",
            folder.string()));
    }
}

bool folder_lock::owner_has_gone(const std::filesystem::path& folder) const
{
    // Qt sees that too, but removes the file only under a system lock, and takes a lock file of its own for that, for
    // which a full disk has no room.
    qint64 owner = 0;
    QString host;
    QString program;
    std::error_code ignored;
    return m_owner_file->error() == QLockFile::LockFailedError && m_owner_file->getLockInfo(&owner, &host, &program) &&
           host == QSysInfo::machineHostName() && ::kill(static_cast<pid_t>(owner), 0) < 0 && errno == ESRCH &&
           std::filesystem::remove(folder / owner_file_name, ignored);
}

} // namespace mollarks
