#include "platform/settings_store.h"

#include "engine/log.h"
#include "platform/data_folder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <fmt/core.h>

#include <utility>

namespace platform {
namespace {

using texts = std::map<std::string, std::string>;

constexpr const char* file_name = "settings.dat";
constexpr const char* spare_name = "settings.spare.dat";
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

std::optional<texts> read_file(const std::filesystem::path& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray checksum = file.read(QCryptographicHash::hashLength(checksum_kind));
    const QByteArray body = file.readAll();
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

bool is_absent(const std::filesystem::path& path)
{
    std::error_code unknown;
    return status(path, unknown).type() == std::filesystem::file_type::not_found;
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
    if (auto values = read_file(m_folder / file_name)) {
        m_values = std::move(*values);
        return;
    }
    if (!is_absent(m_folder / file_name)) {
        engine::log::error("the settings file is damaged; its spare copy is used");
        m_file_is_damaged = true;
        m_damage_to_report = true;
    }
    m_values = read_file(m_folder / spare_name).value_or(contents());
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
    const std::string bytes = encode(values);
    m_on_disk.reset();
    try {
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
        replace_file_durably(m_folder / spare_name, bytes, m_observer);
    } catch (const std::system_error& failure) {
        engine::log::warning(fmt::format("the settings' spare copy could not be renewed: {}", failure.what()));
    }
}

} // namespace platform
