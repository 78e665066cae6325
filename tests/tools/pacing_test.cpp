/*
 * Holds the shipped game to its pacing marks: each test has the pacing library measure some worlds
 * and passes the marks to one shared check, with the log kept quiet.
 */
#include "engine/log.h"
#include "pacing/marks.h"

#include <gtest/gtest.h>

namespace {

// When one of these fails after a change to the tables or the formulas, see docs/balance.md.
class shipped_pacing : public testing::Test {
protected:
    shipped_pacing() { engine::log::set_quiet(true); }

    static void expect_to_hold(const std::vector<pacing::mark>& marks)
    {
        // EXPECT lets the loop go on after a missed mark, so one run describes them all.
        for (const pacing::mark& mark : marks)
            EXPECT_TRUE(mark.holds()) << mark.describe();
    }
};

class shipped_pacing_with_crystals : public shipped_pacing, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(shipped_pacing, the_first_two_worlds_meet_their_marks)
{
    expect_to_hold(pacing::measure_first_two_worlds());
}

TEST_F(shipped_pacing, the_third_world_meets_its_marks)
{
    expect_to_hold(pacing::measure_third_world());
}

TEST_P(shipped_pacing_with_crystals, a_world_still_takes_weeks)
{
    expect_to_hold(pacing::measure_spending_crystals(GetParam()));
}

// One test for each of the values 0, 1 and 2, handed to the measurement by `GetParam`.
INSTANTIATE_TEST_SUITE_P(worlds, shipped_pacing_with_crystals, testing::Values(0, 1, 2));
