#include "app/lock_refusal.h"
#include "app/owner_file.h"
#include "app/owner_file_record.h"
#include "app/owner_file_verdict.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mollarks {
namespace {

constexpr mode_t file_mode = 0644;

std::filesystem::path claim_path(const std::filesystem::path& path, std::int64_t take)
{
    return path.string() + fmt::format(".take-{}", take);
}

bool is_out_of_room(int reason)
{
    return reason == ENOSPC || reason == EDQUOT;
}

} // namespace

// Written whole under a name of its own, then linked into place, which only one copy can do.
bool owner_file::make()
{
    const std::string record = owner_file_verdict::this_copy(1).written();
    const std::filesystem::path made =
        m_path.string() + fmt::format(".new-{}-{}", ::getpid(), owner_file_verdict::new_nonce());
    const int descriptor = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, file_mode);
    const int reason = descriptor < 0 ? errno : write_at_start(descriptor, record);
    if (descriptor >= 0)
        ::close(descriptor);
    if (reason != 0) {
        ::unlink(made.c_str());
        // The lock keeps out every copy that can lock there; only one that cannot would have read the record.
        if (m_need == need::beside_a_lock && is_out_of_room(reason))
            return true;
        lock_refusal::unmakeable(m_path, reason);
    }

    const bool linked = ::link(made.c_str(), m_path.c_str()) == 0;
    const int linking = errno;
    struct stat links{};
    // A network file system can answer that it failed where it did not.
    const bool in_place = linked || (::stat(made.c_str(), &links) == 0 && links.st_nlink == 2);
    const int held = in_place ? ::open(m_path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC) : -1;
    ::unlink(made.c_str());
    if (!in_place && linking != EEXIST)
        lock_refusal::unmakeable(m_path, linking);
    return held >= 0 && hold(held, record);
}

// Claims the take that comes after the judged record, which only one copy can, makes sure that the file still holds
// what was judged, and only then writes this copy over it.
bool owner_file::take_over(const std::string& judged, std::int64_t judged_take)
{
    std::int64_t take = judged_take + 1;
    for (;; ++take) {
        const int claimed_now =
            ::open(claim_path(m_path, take).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, file_mode);
        if (claimed_now >= 0) {
            ::close(claimed_now);
            break;
        }
        if (errno != EEXIST)
            lock_refusal::unmakeable(claim_path(m_path, take), errno);
        struct stat claimed{};
        if (::stat(claim_path(m_path, take).c_str(), &claimed) != 0)
            return false;
        const claim seen{take, claimed.st_dev, claimed.st_ino, claimed.st_mtim.tv_sec, claimed.st_mtim.tv_nsec};
        const auto now = std::chrono::steady_clock::now();
        if (seen != m_claim_seen) {
            m_claim_seen = seen;
            m_claim_seen_at = now;
        }
        if (now - m_claim_seen_at < claim_time)
            return false;
        // Left by a copy that ended while it took the file over: the next take passes it by.
    }
    const auto let_go = [&] {
        for (std::int64_t left = std::max<std::int64_t>(judged_take, 1); left <= take; ++left)
            ::unlink(claim_path(m_path, left).c_str());
    };

    // Opened again, since a network file system shows what another client wrote only to a descriptor opened after it.
    const int held = ::open(m_path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (held < 0 || own_bytes(read_at_start(held)) != own_bytes(judged)) {
        if (held >= 0)
            ::close(held);
        ::unlink(claim_path(m_path, take).c_str());
        return false;
    }
    const std::string record = owner_file_verdict::this_copy(take).written();
    if (const int reason = write_at_start(held, record); reason != 0) {
        ::close(held);
        ::unlink(claim_path(m_path, take).c_str());
        lock_refusal::unmakeable(m_path, reason);
    }
    const bool taken = hold(held, record);
    let_go();
    return taken;
}

// Reads back what was written: only then is the file this copy's.
bool owner_file::hold(int descriptor, const std::string& written)
{
    if (own_bytes(read_at_start(descriptor)) != own_bytes(written)) {
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    m_record = written;
    owner_file_verdict::note_held(descriptor, true);
    return true;
}

} // namespace mollarks
