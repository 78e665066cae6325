#include "app/owner_file_record.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <set>
#include <utility>

namespace mollarks {
namespace {

constexpr std::string_view header = "mollarks data folder owner";
// Beyond any count, so that the next one cannot overflow.
constexpr std::int64_t most_counted = std::int64_t(1) << 60;

// Field by field, for writing and reading alike.
const std::pair<std::string_view, std::string owner_record::*> text_fields[] = {
    {"machine", &owner_record::machine}, {"boot", &owner_record::boot},       {"namespace", &owner_record::processes},
    {"started", &owner_record::started}, {"program", &owner_record::program}, {"host", &owner_record::host},
    {"nonce", &owner_record::nonce},
};
const std::pair<std::string_view, std::int64_t owner_record::*> counts[] = {
    {"take", &owner_record::take},
    {"beat", &owner_record::beat},
};
// Those that every version has written; the rest were added later, and are empty in a record that lacks them.
const std::set<std::string_view> required = {"take",    "state",   "process", "machine", "boot",
                                             "started", "program", "host",    "nonce"};

template <typename number>
bool read_number(std::string_view text, number& value)
{
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

struct line_of_text {
    std::string_view name;
    std::string_view value;
    std::size_t end = 0; // just past its line break
};

// Empty at the end of the text, or of a line that it does not finish.
std::optional<line_of_text> line_at(std::string_view text, std::size_t start)
{
    const auto end = text.find('\n', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = text.substr(start, end - start);
    const auto space = line.find(' ');
    if (space == std::string_view::npos)
        return line_of_text{line, {}, end + 1};
    return line_of_text{line.substr(0, space), line.substr(space + 1), end + 1};
}

// Where the whole record that begins the text ends, with the record; empty unless there is one.
std::optional<std::pair<owner_record, std::size_t>> parse(std::string_view text)
{
    const auto first = line_at(text, 0);
    if (!first || text.substr(0, first->end - 1) != header)
        return std::nullopt;
    owner_record owner;
    std::set<std::string_view> seen;
    for (auto line = line_at(text, first->end); line; line = line_at(text, line->end)) {
        const auto [name, value, end] = *line;
        if (name == "end") {
            if (value != owner.nonce || owner.process <= 0 ||
                !std::ranges::all_of(required, [&](std::string_view field) { return seen.contains(field); }))
                return std::nullopt;
            return std::pair{owner, end};
        }
        if (!seen.insert(name).second)
            return std::nullopt;
        if (name == "process" && !read_number(value, owner.process))
            return std::nullopt;
        if (name == "state")
            owner.free = value == "free";
        for (const auto& [count_name, count] : counts)
            if (name == count_name &&
                (!read_number(value, owner.*count) || owner.*count < 0 || owner.*count > most_counted))
                return std::nullopt;
        for (const auto& [field_name, field] : text_fields)
            if (name == field_name)
                owner.*field = value;
        // Any other field is of a later version, which knows what it means.
    }
    return std::nullopt;
}

} // namespace

std::optional<owner_record> owner_record::read(std::string_view text)
{
    const auto found = parse(text);
    return found ? std::optional(found->first) : std::nullopt;
}

std::string owner_record::written() const
{
    std::string text = fmt::format("{}\ntake {}\nstate {}\nbeat {}\nprocess {}\n", header, take,
                                   free ? "free" : "playing", beat, process);
    for (const auto& [name, field] : text_fields)
        text += fmt::format("{} {}\n", name, this->*field);
    // Repeats the nonce, so that a record cut short, or read while another is written over it, is seen as unfinished.
    text += fmt::format("end {}\n", nonce);
    text.resize(std::max(text.size(), size), '\n');
    return text;
}

std::string_view own_bytes(std::string_view text)
{
    const auto found = parse(text);
    return found ? text.substr(0, found->second) : text;
}

std::string read_at_start(int descriptor)
{
    std::string text(owner_record::longest, '\0');
    ssize_t read = 0;
    do
        read = ::pread(descriptor, text.data(), text.size(), 0);
    while (read < 0 && errno == EINTR);
    text.resize(std::max<ssize_t>(read, 0));
    return text;
}

std::string read_afresh(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return "";
    std::string text = read_at_start(descriptor);
    ::close(descriptor);
    return text;
}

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

} // namespace mollarks
