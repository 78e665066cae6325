/*
 * Turns a save record into the text of a cloud copy and back. write puts a summary beside the
 * serialized record, which may be compressed; read takes both apart, and the flag in the summary
 * tells it whether to unpack. Reading is lenient: only text that is not a JSON object is refused,
 * and damaged members fall back to empty values.
 */
#include "services/cloud/cloud_save_document.h"

#include "common/formats/string_compression.h"
#include "core/save/iso_date.h"
#include "core/save/save_data_json_serializer.h"
#include "engine/device.h"
#include "framework/log/debug.h"

#include <nlohmann/json.hpp>

namespace mollarks::cloud_save_document {
namespace {

using json = nlohmann::json;

// A member that is missing or of another type reads as empty.
template <class T>
T member(const json& object, const char* key)
{
    try {
        // at throws on a missing key and also when the value is not an object, so a null summary
        // gives 0, false or an empty string for its members.
        return object.at(key).get<T>();
    } catch (const json::exception&) {
        return {};
    }
}

json document_meta_data(const save_data& record, bool compressed)
{
    return {{"save_data_version", record.version},
            {"device_id", engine::device::unique_identifier()},
            {"platform", record.system.platform},
            {"app_version", record.system.app_version},
            {"last_update_time", iso_date::write(record.cloud_save_data.last_sync_time)},
            {"player_name", ""},
            {"is_data_compressed", compressed},
            {"golden_coins", static_cast<std::int32_t>(record.common.crystals)},
            {"energy_coins", static_cast<std::int32_t>(record.common.power_crystals)},
            {"super_serum", static_cast<std::int32_t>(record.common.reality_crystals)},
            {"worlds_count", worlds_count(record.common)}};
}

cloud_save_service_interface::meta_data_t read_summary(const json& summary)
{
    return {.save_data_version = member<std::int32_t>(summary, "save_data_version"),
            .app_version = member<std::string>(summary, "app_version"),
            .platform = member<std::string>(summary, "platform"),
            .last_update_time =
                iso_date::read(member<std::string>(summary, "last_update_time")).value_or(engine::minimum_date),
            .player_name = member<std::string>(summary, "player_name"),
            .golden_coins = member<std::int32_t>(summary, "golden_coins"),
            .energy_coins = member<std::int32_t>(summary, "energy_coins"),
            .super_serum = member<std::int32_t>(summary, "super_serum"),
            .worlds_count = member<std::int32_t>(summary, "worlds_count")};
}

std::string unpacked(const std::string& data)
{
    try {
        std::string text = string_compression::decompress(data);
        debug::log("decompressed:" + text);
        return text;
    } catch (const std::runtime_error& damage) {
        debug::error(fmt::format("the cloud copy cannot be unpacked: {}", damage.what()));
        // Empty text instead of a failure lets read still return the summary of a copy whose data
        // is damaged.
        return "";
    }
}

} // namespace

std::string write(const save_data& record, bool compressed)
{
    const std::string text = save_data_json_serializer::serialize(record);
    const json document = {{"meta_data", document_meta_data(record, compressed)},
                           {"data", compressed ? string_compression::compress(text) : text}};
    // Text that is not valid UTF-8 gets replacement characters here; the default handling would
    // throw.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<cloud_save_service_interface::download_result> read(const std::string& document)
{
    // Parsing does not throw; malformed text gives a discarded value, which fails the object check
    // below.
    json parsed = json::parse(document, nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    const auto data = member<std::string>(parsed, "data");
    // parsed is not const, so a missing summary is inserted as null and then reads as defaults. On
    // a const object this access would need the key to exist.
    const json& summary = parsed["meta_data"];
    // Without the flag, the data is handed over as it was stored.
    return {{read_summary(summary), member<bool>(summary, "is_data_compressed") ? unpacked(data) : data}};
}

int worlds_count(const common_save_data& common)
{
    // The first world always counts, so the result runs from 1 to 3; with just one of the others
    // unlocked it is 2.
    return 1 + static_cast<int>(common.is_world_unlocked(1)) + static_cast<int>(common.is_world_unlocked(2));
}

} // namespace mollarks::cloud_save_document
