#include "common/formats/csv_reader.h"
#include "common/localization/localization.h"
#include "core/config/world_config.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "engine/resources.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace mollarks;
using upgrade_type = logic::upgrade_data::type_t;

namespace {

constexpr int disaster_count = 10;

class shipped_world : public testing::TestWithParam<int> {
protected:
    shipped_world()
    {
        game::common().world_index = GetParam();
        m_logic.initialize();
        m_logic.new_game();
    }

    static std::string path(std::string_view name) { return fmt::format("worlds/{}/{}", GetParam(), name); }

    std::vector<logic::villain> managers() const
    {
        std::vector<logic::villain> all = {m_logic.m_fast_activate_villain};
        for (const auto* table :
             {&m_logic.m_villains, &m_logic.m_mega_discount_villains, &m_logic.m_small_discount_villains})
            all.insert(all.end(), table->begin(), table->end());
        return all;
    }

    logic m_logic;
};

// An upgrade's key counts the earlier upgrades of the same target.
void add_upgrade_keys(std::set<std::string>& keys, const char* prefix, const std::vector<logic::upgrade_data>& table)
{
    std::map<std::string, int> counts;
    for (const logic::upgrade_data& upgrade : table) {
        const std::string target = upgrade.m_type == upgrade_type::multiplier_all ? "ALL"
                                   : upgrade.m_type == upgrade_type::dark_energy  ? "DE"
                                                                                  : std::to_string(upgrade.m_disaster);
        keys.insert(fmt::format("{}_{}_{}", prefix, target, counts[target]++));
    }
}

template <class Row, class Number>
bool strictly_ascends(const std::vector<Row>& rows, Number Row::* column)
{
    return !rows.empty() && std::ranges::adjacent_find(rows, std::greater_equal<>(), column) == rows.end();
}

} // namespace

TEST_P(shipped_world, has_every_picture_prefab_and_sound)
{
    const auto expect = [](const std::string& resource, const char* extension) {
        EXPECT_TRUE(!resource.empty() && engine::resources::exists(resource + extension)) << resource << extension;
    };

    const world_config assets = world_config::load(GetParam());
    expect(assets.world_preview_sprite, ".svg");
    expect(assets.world_background_sprite, ".svg");
    for (const logic::disaster& disaster : m_logic.m_disasters) {
        for (const std::string& picture : {disaster.icon, disaster.preview_icon, disaster.background_sprite})
            expect(picture, ".svg");
    }
    for (const logic::villain& manager : managers())
        expect(manager.icon, ".svg");
    for (int i = 0; i < disaster_count; ++i) {
        expect(assets.mollark_prefabs.at(i), ".qml");
        expect(assets.food_prefabs.at(i), ".qml");
    }
    expect(path("music"), ".ogg");
    expect(path("run_mechanism"), ".ogg");
}

TEST_P(shipped_world, has_a_text_of_its_own_for_every_key_in_both_languages)
{
    std::set<std::string> keys = {fmt::format("WORLD_NAME_{}", GetParam())};
    for (int i = 0; i < disaster_count; ++i)
        keys.insert({m_logic.m_disasters.at(i).localization_id, fmt::format("DN_{}", i), fmt::format("DD_{}", i)});
    for (const logic::villain& manager : managers())
        keys.insert(manager.localization_id);
    add_upgrade_keys(keys, "UE", m_logic.m_all_energy_upgrades);
    add_upgrade_keys(keys, "UDE", m_logic.m_all_dark_energy_upgrades);

    std::set<std::string> texts = {""};
    localization::set_external_files({path("localization")});
    for (const auto language : {localization::language_name::english, localization::language_name::russian}) {
        localization::set_language(language);
        for (const std::string& key : keys)
            EXPECT_TRUE(texts.insert(localization::localize(key)).second) << key << " is missing or a repeat";
    }
}

TEST_P(shipped_world, has_ascending_and_reachable_levels)
{
    ASSERT_EQ(m_logic.m_disasters.size(), disaster_count);
    EXPECT_TRUE(strictly_ascends(m_logic.m_all_levels_reward, &logic::all_levels_reward::m_level));
    for (int i = 0; i < disaster_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(m_logic.m_disasters[i].coefficient, 1);
        EXPECT_TRUE(strictly_ascends(m_logic.m_levels[i], &logic::level_t::m_level));
        EXPECT_LE(m_logic.m_all_levels_reward.back().m_level, m_logic.get_max_level(i));
        EXPECT_LT(m_logic.get_price_of_levels(i, m_logic.get_max_level(i)), m_logic.get_biggest_number());
        EXPECT_EQ(m_logic.m_villains.at(i).disaster_id, i);
    }
}

// A misspelt power would leave the bare mantissa, and so break the order.
TEST_P(shipped_world, has_ascending_upgrade_prices_and_loses_no_row)
{
    for (const auto& [name, table] : {std::pair{"energy_upgrades", m_logic.m_all_energy_upgrades},
                                      std::pair{"dark_energy_upgrades", m_logic.m_all_dark_energy_upgrades}}) {
        ASSERT_EQ(table.size(), CSVReader::Read(path(name)).size());
        EXPECT_TRUE(strictly_ascends(table, &logic::upgrade_data::m_price)) << name;
        EXPECT_LT(table.back().m_price, m_logic.get_biggest_number());
    }
}

TEST_P(shipped_world, offers_only_managers_that_help)
{
    const logic::disaster_desc discounted{.initial_cost = 1, .has_cheaper_manager = true};
    EXPECT_EQ(m_logic.m_mega_discount_villains.size(),
              discounted.get_initial_cost(GetParam()) < 1 ? disaster_count : 0);
    EXPECT_EQ(m_logic.m_small_discount_villains.size(), disaster_count);
    EXPECT_LE(m_logic.m_fast_activate_villain.price, 10);
}

INSTANTIATE_TEST_SUITE_P(worlds, shipped_world, testing::Range(0, world_count));

TEST(first_world, is_cheap_enough_for_the_tutorial)
{
    logic simulation;
    simulation.initialize();
    simulation.new_game();
    EXPECT_LE(simulation.get_price_of_levels(0, 1), 5);
    EXPECT_LE(simulation.get_price_of_levels(1, 1), 61);
}
