/*
 * Checks that a save record becomes JSON and returns unchanged, that older or foreign texts are
 * read leniently, and that damaged ones throw damaged_record. Expected texts come from fixture
 * files whose white space is stripped, since the serializer writes none. Comparing whole strings
 * also pins the order of the fields.
 */
#include "core/save/save_data_json_serializer.h"

#include "support/paths.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

using namespace mollarks;
using serializer = save_data_json_serializer;
using testing::HasSubstr;

namespace {

std::string without_white_space(const std::filesystem::path& file)
{
    std::ifstream input(file);
    // The iterator reads with operator>>, which skips white space, inside quoted strings as well.
    return {std::istream_iterator<char>(input), {}};
}

} // namespace

TEST(save_data_json_serializer, every_field_survives_a_round_trip_in_its_order)
{
    const std::string text = without_white_space(support::source_path("tests/core/save/every_field.json"));
    const save_data record = serializer::deserialize(text);

    EXPECT_EQ(serializer::serialize(record), text);
    EXPECT_EQ(record.common.purchases.at(0), 1.99F);
    EXPECT_EQ(record.worlds.worlds.at(0).energy, 1e307);
}

TEST(save_data_json_serializer, a_new_record_writes_every_default_in_its_order)
{
    save_data record;
    record.common.free_rewards.emplace_back();
    // One world with one disaster is added because empty lists would leave the defaults of the
    // nested types unwritten.
    record.worlds.worlds.push_back({.disasters = {{}}});
    const std::string text = without_white_space(support::source_path("tests/core/save/defaults.json"));

    EXPECT_EQ(serializer::serialize(record), text);
    EXPECT_EQ(serializer::serialize(serializer::deserialize("{}")), serializer::serialize(save_data()));
}

TEST(save_data_json_serializer, reads_what_other_versions_and_writers_leave)
{
    // Tolerated here are an integer for a floating-point field, 3.0 for an integer, unknown keys,
    // and null for a string. Enumeration values out of range, 5 and -1, fall back to x1 and
    // english.
    const save_data record = serializer::deserialize(R"({
        "worlds": {"worlds": [{"energy": 12, "atoms": 1.5e+20, "upgrade_type": 5, "disasters": [{"level": 3.0}]}]},
        "system": {"platform": null, "music": {}, "language": {"data": -1}},
        "common": {"crystals": 9223372036854775807, "unknown": [{}]}})");

    const world_save_data& world = record.worlds.worlds.at(0);
    EXPECT_EQ(world.energy, 12);
    EXPECT_EQ(world.atoms, 1.5e20);
    EXPECT_EQ(world.upgrade_type, world_save_data::upgrade_type_t::x1);
    EXPECT_EQ(world.disasters.at(0).level, 3);
    EXPECT_EQ(world.disasters.at(0).boost_multiplier, 1);
    EXPECT_EQ(record.system.platform, "");
    EXPECT_TRUE(record.system.music.data());
    EXPECT_EQ(record.system.language.data(), localization::language_name::english);
    EXPECT_EQ(record.common.crystals, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(record.common.offer_version, 1);
}

TEST(save_data_json_serializer, refuses_a_damaged_text)
{
    // Several numbers sit just past a limit: 4294967296 is 2^32 and would wrap to 0 in 32 bits,
    // 9223372036854775808 is one more than the largest 64-bit integer, and 1e39 is too large for a
    // float. The last text is nested so deeply that it must end in the exception and not exhaust
    // the stack.
    const std::string texts[] = {
        "",
        "null",
        "[]",
        R"({"common":{"crystals":5})",
        R"({"common":null})",
        R"({"common":{"world_index":3}})",
        R"({"common":{"world_index":-1}})",
        R"({"common":{"world_index":4294967296}})",
        R"({"common":{"crystals":"5"}})",
        R"({"common":{"crystals":1.5}})",
        R"({"common":{"crystals":9223372036854775808}})",
        R"({"common":{"crystals":1e19}})",
        R"({"common":{"tutorial":1}})",
        R"({"common":{"purchases":[1e39]}})",
        R"({"system":{"sounds":true}})",
        R"({"worlds":[]})",
        R"({"worlds":{"worlds":[null]}})",
        R"({"worlds":{"worlds":[{"energy":1e999}]}})",
        R"({"worlds":{"worlds":[{"energy":"NaN"}]}})",
        R"({"cloud_save_data":{"last_sync_time":"yesterday"}})",
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& text : texts)
        EXPECT_THROW(serializer::deserialize(text), damaged_record) << text.substr(0, 80);
}

TEST(save_data_json_serializer, whatever_the_record_holds_it_can_be_read_again)
{
    save_data record;
    // JSON has no notation for infinity or NaN, and "\xff" is not valid UTF-8. The writer has to
    // replace such values, or the reader would refuse the player's own record. Both NaN and
    // infinity come back as 1e307.
    record.common.purchases = {INFINITY};
    record.worlds.worlds = {{.atoms = NAN, .energy = INFINITY}};
    record.ads_save_data.last_time_watched_network = "broken \xff";
    record.ads_save_data.last_time_failed = engine::date_time::max();

    const std::string text = serializer::serialize(record);
    EXPECT_THAT(text, HasSubstr(R"("last_sync_time":"0001-01-01T00:00:00")"));
    const world_save_data world = serializer::deserialize(text).worlds.worlds.at(0);
    EXPECT_EQ(world.atoms, 1e307);
    EXPECT_EQ(world.energy, 1e307);
}
