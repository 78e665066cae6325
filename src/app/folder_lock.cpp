#include "app/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace mollarks {
namespace {

[[noreturn]] void refuse_unopenable(const std::filesystem::path& folder, const std::error_code& reason)
{
    throw std::runtime_error(
        fmt::format("Mollarks cannot open its data folder {}: {}.", folder.string(), reason.message()));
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
        refuse_unopenable(folder, {errno, std::generic_category()});

    int result = 0;
    do
        result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return;

    const int reason = errno;
    ::close(m_descriptor);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("Mollarks is already running with the data in {}. Close that copy first.", folder.string()));
    refuse_unopenable(folder, {reason, std::generic_category()});
}

folder_lock::~folder_lock()
{
    ::close(m_descriptor);
}

} // namespace mollarks
