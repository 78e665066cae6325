#include "platform/settings_store.h"

#include "engine/log.h"
#include "engine/scope_exit.h"
#include "platform/data_folder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform {
namespace {

using texts = std::map<std::string, std::string>;

constexpr auto checksum_kind = QCryptographicHash::Sha1;

// The file is a checksum followed by keys and texts in turn, each with its length.
std::string encode(const texts& values)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    for (const auto& [key, text] : values)
        stream << QByteArray::fromStdString(key) << QByteArray::fromStdString(text);
    return (QCryptographicHash::hash(body, checksum_kind) + body).toStdString();
}

// What is in a copy of the file, as far as it could be read.
struct reading {
    enum class outcome { read, absent, damaged, unreadable };

    outcome found = outcome::absent;
    texts values;
    std::error_code failure; // why it could not be read
};

// The bytes of a file, or why they could not be read; ENOENT when there is no such file.
std::error_code read_bytes(const std::filesystem::path& path, QByteArray& bytes)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return {errno, std::generic_category()};
    const engine::scope_exit close_it([&] { ::close(descriptor); });
    struct stat about{};
    if (::fstat(descriptor, &about) < 0)
        return {errno, std::generic_category()};
    if (S_ISDIR(about.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(about.st_mode))
        return std::make_error_code(std::errc::invalid_argument);

    constexpr qsizetype chunk = 64 * 1024;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + chunk);
        const ssize_t count = ::read(descriptor, bytes.data() + start, chunk);
        const int reason = errno;
        bytes.resize(start + std::max<ssize_t>(count, 0));
        if (count == 0)
            return {};
        if (count < 0 && reason != EINTR)
            return {reason, std::generic_category()};
    }
}

std::optional<texts> decode(const QByteArray& bytes)
{
    const qsizetype checksum_size = QCryptographicHash::hashLength(checksum_kind);
    const QByteArray checksum = bytes.first(std::min(checksum_size, bytes.size()));
    const QByteArray body = bytes.sliced(checksum.size());
    if (checksum != QCryptographicHash::hash(body, checksum_kind))
        return std::nullopt;

    texts values;
    for (QDataStream stream(body); !stream.atEnd();) {
        QByteArray key;
        QByteArray text;
        stream >> key >> text;
        // Damaged all the same, though the checksum holds: read as empty, it would start a new record over the spare.
        if (stream.status() != QDataStream::Ok)
            return std::nullopt;
        values[key.toStdString()] = text.toStdString();
    }
    return values;
}

// Damaged only when bytes were read and found wrong: a file that could not be read may be whole.
reading read_file(const std::filesystem::path& path)
{
    using enum reading::outcome;
    QByteArray bytes;
    if (const std::error_code failure = read_bytes(path, bytes))
        return {.found = failure == std::errc::no_such_file_or_directory ? absent : unreadable, .failure = failure};
    auto values = decode(bytes);
    return values ? reading{.found = read, .values = std::move(*values)} : reading{.found = damaged};
}

} // namespace

settings_store& settings_store::instance()
{
    static auto* const store = new settings_store(data_folder());
    return *store;
}

settings_store::settings_store(std::filesystem::path folder) : m_folder(std::move(folder))
{
    if (!m_folder.empty())
        load();
}

void settings_store::load()
{
    using enum reading::outcome;
    reading file = read_file(m_folder / file_name);
    if (file.found == read) {
        m_values = std::move(file.values);
        return;
    }
    if (file.found == damaged) {
        engine::log::error("the settings file is damaged; its spare copy is used");
        m_file_is_damaged = true;
        m_damage_to_report = true;
    }
    reading spare = read_file(m_folder / spare_file_name);
    if (spare.found == read)
        m_values = std::move(spare.values);
    for (const auto& [name, copy] : {std::pair{file_name, &file}, {spare_file_name, &spare}})
        if (copy->found == unreadable)
            keep_from_storing(m_folder / name, copy->failure);
}

// Either copy may hold the only record, so neither is moved or written over while it cannot be read.
void settings_store::keep_from_storing(const std::filesystem::path& unread, std::error_code reason)
{
    engine::log::error(fmt::format("the settings file {} cannot be read, so nothing is stored over it: {}",
                                   unread.string(), reason.message()));
    if (!m_unreadable)
        m_unreadable = {unread, reason};
}

bool settings_store::has_key(const std::string& key) const
{
    return m_values.contains(key);
}

std::string settings_store::get_string(const std::string& key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

void settings_store::set_string(const std::string& key, std::string text)
{
    m_values[key] = std::move(text);
}

void settings_store::delete_key(const std::string& key)
{
    m_values.erase(key);
}

bool settings_store::flush(const changes& all_or_nothing)
{
    contents values = m_values;
    for (const auto& [key, text] : all_or_nothing) {
        if (text)
            values[key] = *text;
        else
            values.erase(key);
    }

    const bool needs_writing = !m_folder.empty() && values != m_on_disk;
    if (needs_writing && !write(values))
        return false;
    m_values = std::move(values);
    return true;
}

bool settings_store::take_damage_report()
{
    return std::exchange(m_damage_to_report, false);
}

bool settings_store::write(const contents& values)
{
    if (m_unreadable) {
        engine::log::error(fmt::format("the settings are not stored over {}, which cannot be read: {}",
                                       m_unreadable->first.string(), m_unreadable->second.message()));
        m_last_failure = m_unreadable->second;
        return false;
    }
    const std::string bytes = encode(values);
    m_on_disk.reset();
    try {
        // Before a damaged file is moved aside: the folder may have become another copy's.
        if (const std::error_code refusal = why_not_write_in(m_folder))
            throw std::system_error(refusal, m_folder.string());
        move_damaged_file_aside();
        replace_file_durably(m_folder / file_name, bytes, m_observer);
    } catch (const std::system_error& failure) {
        engine::log::error(fmt::format("the settings could not be stored: {}", failure.what()));
        m_last_failure = failure.code();
        return false;
    }
    m_last_failure.clear();
    m_on_disk = values;
    write_spare_copy(bytes);
    return true;
}

void settings_store::move_damaged_file_aside()
{
    for (int number = 1; m_file_is_damaged; ++number) {
        const auto place = m_folder / fmt::format("{}.damaged-{}", file_name, number);
        if (!exists(place)) {
            std::filesystem::rename(m_folder / file_name, place);
            m_file_is_damaged = false;
        }
    }
}

// The spare holds the same contents as the file, not the previous ones, so it cannot bring back what was deleted.
void settings_store::write_spare_copy(std::string_view bytes) const
{
    try {
        replace_file_durably(m_folder / spare_file_name, bytes, m_observer);
    } catch (const std::system_error& failure) {
        engine::log::warning(fmt::format("the settings' spare copy could not be renewed: {}", failure.what()));
    }
}

} // namespace platform
