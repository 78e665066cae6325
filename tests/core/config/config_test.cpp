/*
 * Checks how a configuration takes its values from a remote source and falls back to its own
 * defaults. The helper remote_values merges fetched entries over the defaults, fetched()
 * initializes a configuration from that merge, and values_of() reads a configuration back as a
 * key-to-value table, so tests can compare whole configurations. The last test turns to
 * world_config, which reads its JSON from an override folder.
 */
#include "core/config/config.h"

#include "core/config/world_config.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

using namespace mollarks;
using namespace std::string_literals;
using boost_choice = config::disaster_boost_t::value;
using testing::ElementsAre;

namespace {

// Answers with the given values, and with the configuration's defaults for the other keys.
class remote_values : public config_source {
public:
    explicit remote_values(const config_values& fetched)
    {
        // The defaults go in first, so that a fetched entry replaces the default under the same
        // key.
        config().add_defaults(m_values);
        for (const auto& [key, value] : fetched)
            m_values[key] = value;
    }

    // The getters use at(), which throws for a missing key. A key that the configuration reads but
    // does not list in add_defaults therefore fails the test.
    bool get_bool_value(const std::string& key) const override { return get<bool>(m_values.at(key)); }
    std::int64_t get_long_value(const std::string& key) const override { return get<std::int64_t>(m_values.at(key)); }
    std::string get_string_value(const std::string& key) const override { return get<std::string>(m_values.at(key)); }

private:
    config_values m_values;
};

config fetched(const config_values& values, bool developer_build = false)
{
    config result;
    // The flag must be set before initialize(), because a developer build replaces some fetched
    // values there, such as the cloud save cooldown.
    result.developer_build = developer_build;
    result.initialize(remote_values(values));
    return result;
}

config_values values_of(const config& settings)
{
    config_values values;
    settings.add_defaults(values);
    return values;
}

} // namespace

TEST(config, a_failed_fetch_leaves_the_defaults)
{
    const config settings = fetched({});

    EXPECT_FALSE(config().is_initialized());
    EXPECT_TRUE(settings.is_initialized());
    EXPECT_EQ(values_of(settings), values_of(config()));
    EXPECT_THAT(settings.disaster_boost.values, ElementsAre(boost_choice{2, 60, 100}));
    EXPECT_THAT(engine::log::take_problems(), testing::IsEmpty());
}

// Null stands for a link, address or token that the deployment supplies.
TEST(config, every_remote_key_is_offered_with_its_type_and_default)
{
    const auto expected =
        nlohmann::json::parse(std::ifstream(support::source_path("tests/core/config/remote_settings.json")));
    const config_values offered = values_of(config());

    // Equal sizes, together with the check below that each expected key is present, prove that
    // both sides hold the same keys.
    ASSERT_EQ(offered.size(), expected.size());
    for (const auto& [key, value] : expected.items()) {
        ASSERT_TRUE(offered.contains(key)) << key;
        const auto& given = offered.at(key);
        if (value.is_null())
            EXPECT_FALSE(get<std::string>(given).empty()) << key;
        else if (value.is_boolean())
            EXPECT_EQ(get<bool>(given), value.get<bool>()) << key;
        else if (value.is_number())
            EXPECT_EQ(get<std::int64_t>(given), value.get<std::int64_t>()) << key;
        else
            EXPECT_EQ(get<std::string>(given), value.get<std::string>()) << key;
    }
}

TEST(config, remote_values_reach_their_fields)
{
    const config_values remote{
        {"notification_test3", true},
        {"cloud_save_cooldown_s", std::int64_t{5'000'000'000}},
        {"discord_server_url", "https://example.com/new"s},
        {"disaster_boost", R"({"values":[{"multiplier":3,"duration_s":120,"probability":40},{}]})"s}};
    const config settings = fetched(remote);

    EXPECT_TRUE(settings.notification_test);
    EXPECT_EQ(settings.cloud_save_cooldown_s, 5'000'000'000);
    EXPECT_EQ(settings.discord_server_url, "https://example.com/new");
    // The empty second choice is filled with 2, 60 and 50. Its probability differs from the 100 of
    // the single choice that stands in when the whole text is unusable.
    EXPECT_THAT(settings.disaster_boost.values, ElementsAre(boost_choice{3, 120, 40}, boost_choice{2, 60, 50}));
    EXPECT_EQ(fetched(remote, /*developer_build=*/true).cloud_save_cooldown_s, 10);

    for (const char* key : {"notification_test", "developer_build", "time_server"})
        EXPECT_FALSE(values_of(settings).contains(key)) << key;
    EXPECT_FALSE(fetched({{"notification_test", true}}).notification_test);
}

TEST(config, unusable_remote_values_fall_back_to_the_default)
{
    // One bad choice discards the whole list. With multipliers 3 and 0 the result is the default
    // {2, 60, 100}, and the valid first choice is dropped too.
    for (const char* text : {"", "{", "7", "{}", R"({"values":3})", R"({"values":[{},{"multiplier":"x"}]})",
                             R"({"values":[{"multiplier":3},{"multiplier":0}]})", R"({"values":[{"multiplier":-2}]})",
                             R"({"values":[{"duration_s":0}]})"}) {
        EXPECT_THAT(fetched({{"disaster_boost", text}}).disaster_boost.values, ElementsAre(boost_choice{2, 60, 100}))
            << text;
    }
    for (const std::int64_t divider : {0, -3})
        EXPECT_EQ(fetched({{"world_1_production_divider", divider}}).world_1_production_divider, 1);
}

TEST(world_config, finds_pictures_by_their_exact_file_name)
{
    const support::temporary_folder folder;
    create_directory(folder.path() / "worlds");
    // villain_10 is listed before villain_1, so a search by prefix or substring would return the
    // wrong picture.
    std::ofstream(folder.path() / "worlds/world_7.json") << R"({"food_sprites":["a/villain_10","a/villain_1"]})";
    engine::resources::set_override_folder(folder.path());

    const auto sprites = world_config::load(7).food_sprites;
    EXPECT_EQ(world_config::find_sprite(sprites, "villain_1"), "a/villain_1");
    EXPECT_EQ(world_config::find_sprite(sprites, "villain"), "");
    EXPECT_TRUE(world_config::load(8).food_sprites.empty());
}
