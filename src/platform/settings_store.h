#pragma once

#include "platform/durable_file.h"

#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

// Texts under keys, kept in one file and in a spare copy of it. A flush is atomic and durable.
// A damaged file is never overwritten: it is renamed, and the spare copy takes its place. A copy that cannot be read,
// as one that another user made, is not damaged: the store then keeps it and stores nothing.
class settings_store {
public:
    // New texts by key; none deletes the key.
    using changes = std::map<std::string, std::optional<std::string>>;

    static constexpr const char* file_name = "settings.dat";
    static constexpr const char* spare_file_name = "settings.spare.dat";

    // The store in the data folder, opened on first use.
    static settings_store& instance();

    // With an empty path the store lives in memory only.
    explicit settings_store(std::filesystem::path folder);

    bool has_key(const std::string& key) const;
    std::string get_string(const std::string& key) const; // empty when absent

    // These hold at once and reach the disk with the next flush that succeeds.
    void set_string(const std::string& key, std::string text);
    void delete_key(const std::string& key);

    // A failure is logged and loses nothing that was stored. The changes given here hold only when the flush succeeds.
    bool flush(const changes& all_or_nothing = {});

    // Why the last write failed, such as a full disk; none once a write has succeeded.
    std::error_code last_failure() const { return m_last_failure; }

    // True once when the file was found damaged.
    bool take_damage_report();

    void observe_writes(write_observer observer) { m_observer = std::move(observer); }

private:
    using contents = std::map<std::string, std::string>;

    void load();
    bool write(const contents& values);
    void move_damaged_file_aside();
    void write_spare_copy(std::string_view bytes) const;
    void keep_from_storing(const std::filesystem::path& unread, std::error_code reason);

    std::filesystem::path m_folder;
    contents m_values;
    std::optional<contents> m_on_disk; // none while that is not known
    bool m_file_is_damaged = false;
    bool m_damage_to_report = false;
    // The first copy that could not be read, and why.
    std::optional<std::pair<std::filesystem::path, std::error_code>> m_unreadable;
    std::error_code m_last_failure;
    write_observer m_observer;
};

} // namespace platform
