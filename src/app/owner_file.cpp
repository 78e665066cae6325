#include "app/owner_file.h"

#include "app/lock_refusal.h"
#include "app/owner_file_record.h"
#include "app/owner_file_verdict.h"
#include "engine/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace mollarks {
namespace {

using namespace std::chrono_literals;
using owner_file_verdict::verdict;

// How often a copy that plays renews its record: each beat is one record written in place.
constexpr auto beat_time = 2s;
// A record that has not changed for this long, by this copy's own clock, is no longer renewed: its copy has ended, or
// it was left unfinished by one that ended while it wrote. A file's times would not do, since a network file system's
// clock can be off.
constexpr auto watching_time = 3 * beat_time;
constexpr auto look_between_beats = 100ms;
constexpr auto look_again = 10ms;

} // namespace

owner_file::owner_file(const std::filesystem::path& path, need kind) : m_path(path), m_need(kind)
{
    // How long a start waits for another that takes the file over at the same time, before it calls the folder taken.
    constexpr auto waiting_time = claim_time + 1s;
    for (auto until = std::chrono::steady_clock::now() + waiting_time;; std::this_thread::sleep_for(look_again)) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) {
            if (make())
                break;
        } else if (descriptor < 0) {
            lock_refusal::unusable(path, errno);
        } else {
            struct stat file{};
            const bool plain = ::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
            const std::string judged = read_at_start(descriptor);
            const auto owner = owner_record::read(judged);
            ::close(descriptor);
            if (!plain)
                lock_refusal::unusable(path, EINVAL);
            verdict found = owner_file_verdict::judge(owner, file);
            if (found == verdict::unknown) {
                const watched seen = watch(judged);
                if (seen == watched::beat)
                    refuse(read_afresh(path));
                found = seen == watched::still ? verdict::free : verdict::unknown;
                until = std::chrono::steady_clock::now() + waiting_time;
            }
            if (found == verdict::free && take_over(judged, owner ? owner->take : 0))
                break;
            if (found == verdict::taken)
                lock_refusal::taken(path.parent_path());
        }
        if (std::chrono::steady_clock::now() > until)
            lock_refusal::taken(path.parent_path());
    }
    if (m_descriptor < 0)
        return;
    m_beating_process = ::getpid();
    m_beat = std::thread([this] { beat_until_stopped(); });
}

owner_file::~owner_file()
{
    stop_beating();
    if (m_descriptor < 0)
        return;
    owner_file_verdict::note_held(m_descriptor, false);
    auto owner = owner_record::read(m_record);
    // Not from a forked copy, which does not hold it, nor over a record that is no longer this copy's.
    if (owner && owner->process == ::getpid() && !m_lost && is_still_own()) {
        owner->free = true;
        write_at_start(m_descriptor, owner->written());
    }
    ::close(m_descriptor);
}

bool owner_file::holds()
{
    if (m_descriptor < 0)
        return true;
    const std::lock_guard guard(m_mutex);
    m_lost = m_lost || !is_still_own();
    if (m_lost && !m_told_lost) {
        m_told_lost = true;
        engine::log::warning(fmt::format("Another copy has taken over {}, so this one writes nothing more there.",
                                         m_path.parent_path().string()));
    }
    return !m_lost;
}

// Refused by a copy that plays: one that another start cannot see on its own machine or none that it knows.
void owner_file::refuse(const std::string& judged) const
{
    const auto owner = owner_record::read(judged);
    if (owner && owner_file_verdict::is_of_another_machine(*owner))
        lock_refusal::taken_elsewhere(m_path, owner->host);
    lock_refusal::taken(m_path.parent_path());
}

// Whether the record that was judged beats while this copy looks, is replaced, or stays as it was. One that changes
// but is never whole is written all the same, by a copy that this one cannot read: that counts as a beat.
owner_file::watched owner_file::watch(const std::string& judged) const
{
    const auto before = owner_record::read(judged);
    std::string seen(own_bytes(judged));
    bool changed_unread = false;
    for (const auto until = std::chrono::steady_clock::now() + watching_time; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(look_between_beats)) {
        const std::string text = read_afresh(m_path);
        if (own_bytes(text) == seen)
            continue;
        const auto now = owner_record::read(text);
        if (!now) {
            // Read while it was written, or of a kind that this version cannot read.
            seen = text;
            changed_unread = true;
            continue;
        }
        return before && now->is_same_take(*before) && !now->free ? watched::beat : watched::changed;
    }
    return changed_unread ? watched::beat : watched::still;
}

// On a thread of its own, since a game that is away paints few frames, or none, and a frame can take long.
void owner_file::beat_until_stopped()
{
    std::unique_lock guard(m_mutex);
    while (!m_stop.wait_for(guard, beat_time, [this] { return m_stopping; })) {
        if (!is_still_own()) {
            m_lost = true;
            return;
        }
        auto owner = owner_record::read(m_record);
        ++owner->beat;
        const std::string renewed = owner->written();
        // A write that failed wrote nothing, or the next beat finds the record no longer whole.
        if (write_at_start(m_descriptor, renewed) == 0)
            m_record = renewed;
    }
}

void owner_file::stop_beating()
{
    if (!m_beat.joinable())
        return;
    // A forked copy has no such thread to wait for.
    if (::getpid() != m_beating_process)
        return m_beat.detach();
    {
        const std::lock_guard guard(m_mutex);
        m_stopping = true;
    }
    m_stop.notify_all();
    m_beat.join();
}

// A record of an earlier take was written by a copy that took the file over so slowly that another passed its claim
// by and took the next take meanwhile: the later take stands, and that copy finds at its own beat that it lost.
bool owner_file::is_still_own()
{
    const std::string text = read_afresh(m_path);
    if (own_bytes(text) == own_bytes(m_record))
        return true;
    const auto found = owner_record::read(text);
    const auto own = owner_record::read(m_record);
    struct stat there{};
    struct stat held{};
    const bool same_file = ::stat(m_path.c_str(), &there) == 0 && ::fstat(m_descriptor, &held) == 0 &&
                           there.st_dev == held.st_dev && there.st_ino == held.st_ino;
    return found && !found->free && found->take < own->take && same_file && write_at_start(m_descriptor, m_record) == 0;
}

} // namespace mollarks
