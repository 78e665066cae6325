/*
 * Keeps the save record in the settings store as two equal texts, the main one and a last good
 * copy, with the open transactions under a third key. `load` tries the main text, then the copy,
 * and otherwise builds a new record from the older keys and stores it. A damaged text met on the
 * way is set aside and a notice raised. A failed store leaves its reason in state that the next
 * successful one clears.
 */
#include "core/save/record_storage.h"

#include "core/save/save_data_json_serializer.h"
#include "framework/log/debug.h"
#include "platform/data_folder.h"

#include <cerrno>
#include <sstream>
#include <utility>

namespace mollarks::record_storage {
namespace {

using platform::settings_store;

constexpr const char* last_good_key = "mollarks_save_data_json_last_good";
constexpr const char* damage_notice_key = "mollarks_save_data_damage_notice";
constexpr const char* open_transactions_key = "mollarks_open_transactions";

constexpr const char* older_system_key = "system_data_json";
constexpr const char* older_common_key = "common_data_json";
constexpr const char* older_world_key = "world_data_json_0";

// Of the run of failed stores under way, if any.
std::optional<store_failure> s_failure;
bool s_failure_is_told = false;

settings_store& settings()
{
    return settings_store::instance();
}

settings_store::changes deletion_of_older_keys()
{
    return {{older_system_key, std::nullopt}, {older_common_key, std::nullopt}, {older_world_key, std::nullopt}};
}

void raise_damage_notice()
{
    settings().set_string(damage_notice_key, "1");
}

// Whichever flush replaces the damaged text also carries this copy of it.
void keep_aside(const std::string& key, const std::string& text)
{
    // Takes the first free number, or one that already holds this text, so loading the same
    // damaged record again adds no copy. If _damaged_1 holds another text, this one goes to
    // _damaged_2.
    for (int number = 1;; ++number) {
        const std::string place = fmt::format("{}_damaged_{}", key, number);
        if (!settings().has_key(place) || settings().get_string(place) == text) {
            settings().set_string(place, text);
            return;
        }
    }
}

// Hands the text under the key to `parse`. False when there is none or it is damaged.
bool read_key(const std::string& key, const auto& parse)
{
    const std::string text = settings().get_string(key);
    if (text.empty())
        return false;
    try {
        parse(text);
        return true;
    } catch (const damaged_record& damage) {
        debug::error(fmt::format("{} is damaged and kept aside: {}", key, damage.what()));
        keep_aside(key, text);
        raise_damage_notice();
        return false;
    }
}

// The record is assigned only after the whole text was read, so a damaged main text leaves it
// untouched for the last good copy.
bool read_record(const std::string& key, save_data& record)
{
    return read_key(key, [&](const std::string& text) { record = save_data_json_serializer::deserialize(text); });
}

bool read_older_part(const std::string& key, auto& part)
{
    return read_key(key, [&](const std::string& text) { save_data_json_serializer::deserialize(text, part); });
}

// One id to a line; without any, no key.
std::optional<std::string> open_transactions_text(const save_data& record)
{
    std::string lines;
    for (const std::string& id : record.open_transactions)
        lines += id + '\n';
    return lines.empty() ? std::nullopt : std::optional(lines);
}

void read_open_transactions(save_data& record)
{
    std::istringstream lines(settings().get_string(open_transactions_key));
    for (std::string id; std::getline(lines, id);)
        record.open_transactions.push_back(id);
}

save_data start_new_record()
{
    save_data record;
    // A new game holds no grant; older parts, read below, are from before the record kept that.
    record.common.server_reward.paid_through = 0;
    // A part that is found replaces the whole member, so an older common text also replaces the 0
    // set above.
    read_older_part(older_system_key, record.system);
    read_older_part(older_common_key, record.common);
    if (world_save_data world; read_older_part(older_world_key, world))
        record.worlds.worlds.push_back(std::move(world));
    if (!record.common.is_world_unlocked(0))
        record.common.unlocked_worlds.push_back(0);

    // One flush: a kill must not find the older keys gone and the record not yet there.
    store(record, deletion_of_older_keys());
    return record;
}

// Each failure overwrites the reason but leaves the told flag, so a run that changes its reason is
// still told once.
void note_failure(std::error_code reason)
{
    // The standard conditions have no name for an exceeded quota, so it is compared by number;
    // both count as a full disk.
    const bool is_space = reason == std::errc::no_space_on_device || reason.value() == EDQUOT;
    if (reason == platform::folder_not_held())
        s_failure = store_failure::folder_replaced;
    else if (reason == platform::folder_taken_over())
        s_failure = store_failure::folder_taken_over;
    else
        s_failure = is_space ? store_failure::disk_full : store_failure::folder_not_writable;
}

void end_failures()
{
    s_failure.reset();
    s_failure_is_told = false;
}

} // namespace

save_data load()
{
    if (settings().take_damage_report())
        raise_damage_notice();

    save_data record;
    // An empty main text means a new game, and the last good copy is then not tried. That copy
    // serves only when the main text is damaged.
    const bool is_stored = !settings().get_string(save_data::key_name).empty();
    if (is_stored && (read_record(save_data::key_name, record) || read_record(last_good_key, record))) {
        read_open_transactions(record);
        for (world_save_data& world : record.worlds.worlds)
            world.resume_after_crash();
        return record;
    }
    return start_new_record();
}

bool store(const save_data& record, settings_store::changes along_with)
{
    std::string text = save_data_json_serializer::serialize(record);
    // Copied here, before the move below takes `text`. Set after the caller's entries, the
    // record's own keys win over equal ones.
    along_with[last_good_key] = text;
    along_with[save_data::key_name] = std::move(text);
    along_with[open_transactions_key] = open_transactions_text(record);
    if (!settings().flush(along_with)) {
        note_failure(settings().last_failure());
        return false;
    }
    // Ended before the signal, so its handlers already see the run as over.
    end_failures();
    stored.send(record);
    return true;
}

bool erase()
{
    // The older keys go too, or the next load would build its new record from them.
    settings_store::changes erasure = deletion_of_older_keys();
    erasure[save_data::key_name] = "";
    erasure[last_good_key] = std::nullopt;
    return settings().flush(erasure);
}

std::optional<store_failure> take_failure_notice()
{
    // The flag is set only when there is a failure, so the first call in a run gets the reason and
    // later ones nothing.
    if (!s_failure || std::exchange(s_failure_is_told, true))
        return std::nullopt;
    return s_failure;
}

bool is_failing()
{
    return s_failure.has_value();
}

bool take_damage_notice()
{
    if (!settings().has_key(damage_notice_key))
        return false;
    settings().delete_key(damage_notice_key);
    settings().flush();
    return true;
}

} // namespace mollarks::record_storage
