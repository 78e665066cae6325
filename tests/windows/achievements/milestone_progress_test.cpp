/*
 * Runs the description of a group goal through a table of multipliers, crystal counts and paid
 * states. Each case sets the world's reached reward level before it asks for the text, because the
 * paid state comes from the world and not from the goal passed in.
 */
#include "windows/achievements/milestone_progress.h"

#include "common/localization/localization.h"
#include "engine/markup.h"
#include "support/fixture_world.h"

namespace {

using namespace mollarks;
using milestone_descriptions = support::fixture_world;

TEST_F(milestone_descriptions, a_group_goal_names_only_what_it_still_gives)
{
    const std::string reach = "Bring every disaster to level 50 to get ";
    const std::string speed = R"(<color="#0099CCFF">Speed x2.5</color> for all disasters)";
    const std::string power_crystals = R"(<color="#00AAFFFF">3 Energy Coins</color>)";
    const std::string mind_crystals = R"(<color="#FFAA00FF">7 Golden Coins</color>)";
    const struct {
        double multiplier;
        int mind_crystals;
        int power_crystals;
        bool paid;
        std::string expected;
    } cases[] = {
        {2.5, 7, 3, false, reach + speed + " and " + power_crystals + " and " + mind_crystals},
        {2.5, 7, 3, true, reach + speed},
        {1, 7, 3, false, reach + power_crystals + " and " + mind_crystals},
        {1, 7, 0, false, reach + mind_crystals},
        {1, 7, 3, true, ""},
    };

    localization::set_language(localization::language_name::english);
    for (const auto& each : cases) {
        // The goal below stands at level 50, so 50 reached means that its crystals are paid, and
        // 49 that they are still due. A paid goal keeps its speed; with a multiplier of 1 nothing
        // is left, and the text is empty.
        world().max_reward_level_reached = each.paid ? 50 : 49;
        const logic::all_levels_reward goal{logic::multiplier_type::speed, each.multiplier, each.mind_crystals,
                                            each.power_crystals, 50};
        EXPECT_EQ(milestone_progress::get_current_group_milestone_description(goal), each.expected);
    }
    // Parsing drops the last two digits of the colour: #FFAA00FF becomes #FFAA00.
    EXPECT_EQ(engine::markup::parse(mind_crystals).text, R"(<font color="#FFAA00">7 Golden Coins</font>)");
}

} // namespace
