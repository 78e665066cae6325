/*
 * Checks the random helpers by their observed frequencies: tally draws 10,000 times and counts
 * each result, and drawn accepts a count near the expected percentage. Edge cases such as empty
 * ranges, empty lists and interval borders are checked with direct calls.
 */
#include "common/helpers.h"
#include "common/random/dormant/cosine_distribution_random.h"
#include "common/random/dormant/random_list.h"
#include "common/random/dormant/shuffle.h"
#include "common/random/probability_random.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::Gt;
using testing::Lt;
using testing::Pair;

constexpr int draws = 10'000;

// The map is sorted, so expectations list results in ascending order. A value that was not drawn
// has no entry, and ElementsAre thus also proves that nothing else came up.
std::map<int, int> tally(const auto& draw)
{
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[draw()];
    return counts;
}

auto drawn(int value, int percent)
{
    // The margin is two percentage points with both ends excluded: 25 percent accepts 2301 to 2699
    // draws. The standard deviation there is about 43 draws, so a chance failure is very rare.
    return Pair(value, AllOf(Gt((percent - 2) * draws / 100), Lt((percent + 2) * draws / 100)));
}

probability_random<int> choice_of(std::initializer_list<std::pair<int, float>> percentages)
{
    probability_random<int> choice(0);
    for (const auto& [value, percentage] : percentages)
        choice.add_value_probability(value, percentage);
    return choice;
}

TEST(chance, a_pinned_seed_outlasts_later_seeding)
{
    engine::random::seed(7);
    const float first = helpers::random(0.0f, 1.0f);
    engine::random::seed(8);
    EXPECT_NE(helpers::random(0.0f, 1.0f), first);

    // After pinning, seed(8) must have no effect, so the first number of seed 7 comes again.
    // Nothing here lifts the pin afterwards.
    engine::random::pin_seed(7);
    engine::random::seed(8);
    EXPECT_EQ(helpers::random(0.0f, 1.0f), first);
}

TEST(chance, whole_numbers_are_even_and_stop_short_of_the_end)
{
    EXPECT_THAT(tally([] { return helpers::random(-2, 2); }),
                ElementsAre(drawn(-2, 25), drawn(-1, 25), drawn(0, 25), drawn(1, 25)));
    EXPECT_EQ(helpers::random(3, 3), 3);
}

TEST(chance, what_the_weights_leave_uncovered_goes_to_the_default)
{
    const auto choice = choice_of({{7, 30}, {8, 0}, {9, 30}});
    EXPECT_THAT(tally([&] { return choice.get_random_value(); }),
                ElementsAre(drawn(0, 40), drawn(7, 30), drawn(9, 30)));
    // The upper border of a share belongs to the next value: 7 covers 0 up to but excluding 0.3,
    // and 9 starts there.
    EXPECT_EQ(choice.value_at(0.3f), 9);
    EXPECT_EQ(choice_of({}).get_random_value(), 0);
    EXPECT_EQ(choice_of({{1, 50}, {2, 50}}).value_at(1), 0);
    // The weights are summed as they are: -0.5, then 0.5 after value 2. The position 0.6 lies
    // beyond that and falls to the default.
    EXPECT_EQ(choice_of({{1, -50}, {2, 100}}).value_at(0.6f), 0);
}

TEST(chance, normalizing_drops_negligible_weights)
{
    auto choice = choice_of({{1, 10}, {2, 99}, {3, 0.005f}});
    choice.set_value_probability(1, 30);
    choice.set_value_probability(3, 40);
    choice.set_value_probability(-1, 40);
    choice.normalize();
    // Neither 3 nor -1, which was not added before, appears in the result, although both were
    // given 40.
    EXPECT_THAT(choice.get_probabilities(), ElementsAre(FieldsAre(1, FloatEq(0.25f)), FieldsAre(2, FloatEq(0.75f))));
}

TEST(chance, a_random_list_spares_its_last_value)
{
    random_list<int> list;
    EXPECT_THROW(list.get_random_value(), std::out_of_range);
    list.add_value(4);
    EXPECT_EQ(list.get_random_value(), 4);
    list.add_value(5);
    list.add_value(6);
    // With several values in the list, the one added last is left out of the draw. A single value
    // is still returned.
    EXPECT_THAT(tally([&] { return list.get_random_value(); }), ElementsAre(drawn(4, 50), drawn(5, 50)));
}

TEST(chance, the_cosine_distribution_leans_toward_one)
{
    // A result above one half needs (1 - r) squared below the cosine of 45 degrees.
    const cosine_distribution_random source(2);
    // The cosine is 0.7071 and its root 0.841, so r has to exceed 0.159, which holds for about 84
    // percent of even draws.
    EXPECT_THAT(tally([&] { return source.get_random() > 0.5f; }), ElementsAre(_, drawn(true, 84)));
}

TEST(chance, a_shuffle_reorders_and_loses_nothing)
{
    std::vector<int> ordered(50);
    std::iota(ordered.begin(), ordered.end(), 0);
    std::vector<int> shuffled = ordered;
    math::shuffle(shuffled);
    EXPECT_NE(shuffled, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
}

} // namespace
