#include "app/owner_file.h"

#include "app/lock_refusal.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

namespace mollarks {
namespace {

using namespace std::chrono_literals;

// Every record takes as much, padded, so that one written over another needs no more room.
constexpr std::size_t record_size = 512;
constexpr mode_t file_mode = 0644;
// An unfinished record this young is being written by another copy right now; an older one was left by a copy that
// ended while it wrote.
constexpr auto writing_time = 5s;
// A claim on the file that stays this long, as this copy's own clock counts, was left by a copy that ended while it
// took the file over, which takes it a moment. Not by the file's times: a network file system's clock can be off.
constexpr auto claim_time = 5s;
// How long a start waits for another that takes the file over at the same time, before it calls the folder taken.
constexpr auto waiting_time = claim_time + 1s;
// Beyond any count of takes, so that the next one cannot overflow.
constexpr std::int64_t most_takes = std::int64_t(1) << 60;
constexpr auto look_again = 10ms;
constexpr std::string_view header = "mollarks data folder owner";

// What tells a process apart from every other one that ever ran on any machine.
struct record {
    std::int64_t take = 0; // counts the copies that took the file, so that each can be taken only once
    bool free = false;
    std::string machine;
    std::string boot;
    pid_t process = 0;
    std::string started; // in clock ticks since the boot, as the system counts them
    std::string program;
    std::string host; // only to name the machine to the player
    std::string nonce;
};

// Field by field, for writing and reading alike.
const std::pair<std::string_view, std::string record::*> text_fields[] = {
    {"machine", &record::machine}, {"boot", &record::boot}, {"started", &record::started},
    {"program", &record::program}, {"host", &record::host}, {"nonce", &record::nonce},
};

std::string first_line_of(const std::filesystem::path& path)
{
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

// A value on one line, which a record can hold.
std::string one_line(std::string text)
{
    for (char& letter : text)
        if (letter == '\n' || letter == '\r')
            letter = '?';
    return text;
}

std::string host_name()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return one_line(name);
}

const std::string& machine_id()
{
    static const std::string id = [] {
        for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
            if (auto line = first_line_of(path); !line.empty())
                return one_line(line);
        return "host " + host_name();
    }();
    return id;
}

const std::string& boot_id()
{
    static const std::string id = one_line(first_line_of("/proc/sys/kernel/random/boot_id"));
    return id;
}

struct process_facts {
    std::string program;
    std::string started;
};

// Empty when the process is not there to be seen.
std::optional<process_facts> facts_of(pid_t process)
{
    std::ostringstream text;
    text << std::ifstream(fmt::format("/proc/{}/stat", process)).rdbuf();
    const std::string stat = text.str();
    // The program's name comes in brackets, and can hold brackets and spaces itself.
    const auto opened = stat.find('(');
    const auto closed = stat.rfind(')');
    if (opened == std::string::npos || closed == std::string::npos || closed < opened)
        return std::nullopt;
    std::istringstream rest(stat.substr(closed + 1));
    std::string field;
    // From the state on, the start time is the 20th field.
    constexpr int fields_before_start = 19;
    for (int skipped = 0; skipped < fields_before_start; ++skipped)
        rest >> field;
    process_facts facts{one_line(stat.substr(opened + 1, closed - opened - 1)), {}};
    if (!(rest >> facts.started))
        return std::nullopt;
    return facts;
}

std::string new_nonce()
{
    std::random_device source;
    return fmt::format("{:08x}{:08x}", source(), source());
}

record this_copy(std::int64_t take)
{
    const auto facts = facts_of(::getpid()).value_or(process_facts{});
    return {
        .take = take,
        .machine = machine_id(),
        .boot = boot_id(),
        .process = ::getpid(),
        .started = facts.started,
        .program = facts.program,
        .host = host_name(),
        .nonce = new_nonce(),
    };
}

std::string written(const record& owner)
{
    std::string text = fmt::format("{}\ntake {}\nstate {}\nprocess {}\n", header, owner.take,
                                   owner.free ? "free" : "playing", owner.process);
    for (const auto& [name, field] : text_fields)
        text += fmt::format("{} {}\n", name, owner.*field);
    // Repeats the nonce, so that a record cut short, or read while another is written over it, is seen as unfinished.
    text += fmt::format("end {}\n", owner.nonce);
    text.resize(std::max(text.size(), record_size), '\n');
    return text;
}

template <typename number>
bool read_number(std::string_view text, number& value)
{
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

// Empty unless it is a whole record.
std::optional<record> read_record(std::string_view text)
{
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != header)
        return std::nullopt;
    record owner;
    std::set<std::string> seen;
    while (std::getline(lines, line)) {
        const auto space = line.find(' ');
        if (space == std::string::npos)
            return std::nullopt;
        const std::string name = line.substr(0, space);
        const std::string_view value = std::string_view(line).substr(space + 1);
        if (name == "end") {
            constexpr std::size_t fields = std::size(text_fields) + 3;
            if (value != owner.nonce || seen.size() != fields || owner.process <= 0)
                return std::nullopt;
            return owner;
        }
        seen.insert(name);
        if (name == "take" && (!read_number(value, owner.take) || owner.take < 0 || owner.take > most_takes))
            return std::nullopt;
        if (name == "process" && !read_number(value, owner.process))
            return std::nullopt;
        if (name == "state")
            owner.free = value == "free";
        for (const auto& [field_name, field] : text_fields)
            if (name == field_name)
                owner.*field = value;
    }
    return std::nullopt;
}

// The owner files that this process holds, which it would otherwise take for its own, left behind.
std::mutex held_mutex;
std::set<std::pair<dev_t, ino_t>> held_files;

bool is_held_here(const struct stat& file)
{
    const std::lock_guard guard(held_mutex);
    return held_files.contains({file.st_dev, file.st_ino});
}

void note_held(int descriptor, bool held)
{
    struct stat file{};
    if (::fstat(descriptor, &file) != 0)
        return;
    const std::lock_guard guard(held_mutex);
    if (held)
        held_files.insert({file.st_dev, file.st_ino});
    else
        held_files.erase({file.st_dev, file.st_ino});
}

bool is_young(const struct timespec& changed)
{
    const auto at =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(changed.tv_sec) + std::chrono::nanoseconds(changed.tv_nsec)));
    const auto age = std::chrono::system_clock::now() - at;
    return age < writing_time && age > -writing_time;
}

std::string read_at_start(int descriptor)
{
    std::string text(2 * record_size, '\0');
    ssize_t read = 0;
    do
        read = ::pread(descriptor, text.data(), text.size(), 0);
    while (read < 0 && errno == EINTR);
    text.resize(std::max<ssize_t>(read, 0));
    return text;
}

// Zero once it is all on the disk, else why not.
int write_at_start(int descriptor, std::string_view text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::pwrite(descriptor, text.data() + done, text.size() - done, done);
        if (wrote < 0 && errno != EINTR)
            return errno;
        done += std::max<ssize_t>(wrote, 0);
    }
    return ::fdatasync(descriptor) == 0 ? 0 : errno;
}

enum class verdict { free, taken, elsewhere };

verdict judge(const std::optional<record>& owner, const struct stat& file)
{
    if (is_held_here(file))
        return verdict::taken;
    if (!owner)
        return is_young(file.st_mtim) ? verdict::taken : verdict::free;
    if (owner->free)
        return verdict::free;
    if (owner->machine != machine_id())
        return verdict::elsewhere;
    if (!owner->boot.empty() && !boot_id().empty() && owner->boot != boot_id())
        return verdict::free;
    // Where every copy runs in a sandbox of its own, each has the number that the last one had.
    if (owner->process == ::getpid())
        return verdict::free;
    // Its start time is unknown where the copy that wrote it could not see itself.
    if (const auto facts = owner->started.empty() ? std::nullopt : facts_of(owner->process))
        return facts->started == owner->started && facts->program == owner->program ? verdict::taken : verdict::free;
    return ::kill(owner->process, 0) < 0 && errno == ESRCH ? verdict::free : verdict::taken;
}

std::filesystem::path claim_path(const std::filesystem::path& path, std::int64_t take)
{
    return path.string() + fmt::format(".take-{}", take);
}

} // namespace

owner_file::owner_file(const std::filesystem::path& path) : m_path(path)
{
    for (const auto until = std::chrono::steady_clock::now() + waiting_time;; std::this_thread::sleep_for(look_again)) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) {
            if (make())
                return;
        } else if (descriptor < 0) {
            lock_refusal::unusable(path, errno);
        } else {
            struct stat file{};
            const bool plain = ::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
            const std::string judged = read_at_start(descriptor);
            const auto owner = read_record(judged);
            const verdict found = plain ? judge(owner, file) : verdict::taken;
            const bool taken = found == verdict::free && take_over(judged, owner ? owner->take : 0);
            ::close(descriptor);
            if (taken)
                return;
            if (!plain)
                lock_refusal::unusable(path, EINVAL);
            if (found == verdict::elsewhere)
                lock_refusal::taken_elsewhere(path, owner->host);
            if (found == verdict::taken)
                lock_refusal::taken(path.parent_path());
        }
        if (std::chrono::steady_clock::now() > until)
            lock_refusal::taken(path.parent_path());
    }
}

owner_file::~owner_file()
{
    if (m_descriptor < 0)
        return;
    note_held(m_descriptor, false);
    auto owner = read_record(m_record);
    // Not from a forked copy, which does not hold it, nor over a record that is no longer this copy's.
    if (owner && owner->process == ::getpid() && read_at_start(m_descriptor) == m_record) {
        owner->free = true;
        write_at_start(m_descriptor, written(*owner));
    }
    ::close(m_descriptor);
}

// Written whole under a name of its own, then linked into place, which only one copy can do.
bool owner_file::make()
{
    const std::string record = written(this_copy(1));
    const std::filesystem::path made = m_path.string() + fmt::format(".new-{}-{}", ::getpid(), new_nonce());
    const int descriptor = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, file_mode);
    if (descriptor < 0)
        lock_refusal::unmakeable(m_path, errno);
    const int reason = write_at_start(descriptor, record);
    ::close(descriptor);
    if (reason != 0) {
        ::unlink(made.c_str());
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
    if (held < 0 || read_at_start(held) != judged) {
        if (held >= 0)
            ::close(held);
        ::unlink(claim_path(m_path, take).c_str());
        return false;
    }
    const std::string record = written(this_copy(take));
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
    if (read_at_start(descriptor) != written) {
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    m_record = written;
    note_held(descriptor, true);
    return true;
}

} // namespace mollarks
