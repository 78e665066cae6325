/*
 * Pins the edge results of the numeric helpers and of a few text and pointer helpers, mostly where
 * an argument lies outside its normal range.
 */
#include "common/math.h"

#include "common/helpers.h"

#include <gtest/gtest.h>

namespace {

using engine::vector2;
using engine::vector4;

TEST(math, limits_and_interpolation)
{
    // With the limits reversed, the lower limit argument wins.
    EXPECT_EQ(math::clamp(5, 10, 0), 10);
    EXPECT_EQ(math::linstep(0, 10, 15), 1);
    // A falling range works too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(math::linstep(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(math::linstep(3, 3, 3), 0) << "an empty range must not put a NaN into a progress bar";
    EXPECT_EQ(math::frac(-0.25f), 0.75f);
    EXPECT_EQ(math::lerp(2.0f, 4.0f, 7.0f), 4);
    EXPECT_EQ(math::lerp(vector4{}, vector4{8, 8, 8, 8}, vector4{-1, 0.25f, 0.5f, 2}), (vector4{0, 2, 4, 8}));
    // The middle value is reached at 0.5, so 0.25 is halfway from 0 to 10 and 0.75 is halfway from
    // 10 to 2.
    EXPECT_EQ(math::lerp3(0.0f, 10.0f, 2.0f, 0.25f), 5);
    EXPECT_EQ(math::lerp3(0.0f, 10.0f, 2.0f, 0.75f), 6);
    EXPECT_EQ(math::distance({1, 1}, {4, 5}), 5);
    EXPECT_FALSE(math::similar(vector2{0, 0}, vector2{0, 0.5f}, 0.5f));
    // The arguments are point, tangent, point, tangent. At 0.5 the points weigh 1/2 each and the
    // tangents 1/8 and -1/8, so x = 0 + 1 + 2 - 0 = 3 and y = 1 + 0 + 1 - 1 = 1.
    EXPECT_EQ(helpers::cubic_interpolation<vector2>({0, 2}, {8, 0}, {4, 2}, {0, 8}, 0.5f), (vector2{3, 1}));
}

TEST(helpers, texts_and_pointers)
{
    for (const auto& [text, word] : {std::pair{"a.b.c", "c"}, {"abc", "abc"}, {".abc", ".abc"}, {"abc.", ""}})
        EXPECT_EQ(helpers::get_last_word_dot_separated(text), word);

    EXPECT_EQ(helpers::string_to_float("-1.5e2"), -150);
    EXPECT_THROW(helpers::string_to_float("1.5x"), std::invalid_argument);

    EXPECT_FALSE(helpers::is_invalid_ui_pointer({.pointer_id = -1}));
    EXPECT_FALSE(helpers::is_invalid_ui_pointer({.pointer_id = 0}));
    EXPECT_TRUE(helpers::is_invalid_ui_pointer({.pointer_id = 1}));
}

} // namespace
