#include "app/owner_file_verdict.h"

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <utility>

namespace mollarks::owner_file_verdict {
namespace {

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

// The PID namespace, which a sandbox gives each copy of its own.
const std::string& processes_id()
{
    static const std::string id = [] {
        std::error_code failure;
        return one_line(std::filesystem::read_symlink("/proc/self/ns/pid", failure).string());
    }();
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

// Only where the record comes from this very kernel and the number means the same process to both copies: a boot's
// id is drawn anew at each boot, and a machine cloned with its machine id shares that but not the boot.
bool can_be_seen_here(const owner_record& owner)
{
    return !owner.boot.empty() && owner.boot == boot_id() && !owner.processes.empty() &&
           owner.processes == processes_id();
}

std::mutex held_mutex;
std::set<std::pair<dev_t, ino_t>> held_files;

bool is_held_here(const struct stat& file)
{
    const std::lock_guard guard(held_mutex);
    return held_files.contains({file.st_dev, file.st_ino});
}

} // namespace

verdict judge(const std::optional<owner_record>& owner, const struct stat& file)
{
    if (is_held_here(file))
        return verdict::taken;
    if (!owner)
        return verdict::unknown;
    if (owner->free)
        return verdict::free;
    if (!can_be_seen_here(*owner))
        return verdict::unknown;
    // Left by a copy that ended, whose number this one has now.
    if (owner->process == ::getpid())
        return verdict::free;
    // Its start time is unknown where the copy that wrote it could not see itself.
    if (const auto facts = owner->started.empty() ? std::nullopt : facts_of(owner->process))
        return facts->started == owner->started && facts->program == owner->program ? verdict::taken : verdict::free;
    return ::kill(owner->process, 0) < 0 && errno == ESRCH ? verdict::free : verdict::taken;
}

bool is_of_another_machine(const owner_record& owner)
{
    return owner.machine != machine_id() && owner.host != host_name();
}

owner_record this_copy(std::int64_t take)
{
    const auto facts = facts_of(::getpid()).value_or(process_facts{});
    return {
        .take = take,
        .machine = machine_id(),
        .boot = boot_id(),
        .processes = processes_id(),
        .process = ::getpid(),
        .started = facts.started,
        .program = facts.program,
        .host = host_name(),
        .nonce = new_nonce(),
    };
}

std::string new_nonce()
{
    std::random_device source;
    return fmt::format("{:08x}{:08x}", source(), source());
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

} // namespace mollarks::owner_file_verdict
