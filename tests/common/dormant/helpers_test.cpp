/*
 * Checks three unrelated helpers: reading geographic coordinates from text, growing a bounding
 * box, and saving a texture and loading it back as pixels or as values scaled into a range. The
 * texture test needs a resource folder, which it also sets as the data folder before it saves.
 */
#include "common/dormant/boxes.h"
#include "common/helpers/dormant/geography.h"
#include "common/helpers/dormant/textures.h"
#include "platform/dormant/utils.h"
#include "support/resource_folder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(geography, degrees_minutes_and_seconds)
{
    // South and west are negative: 10 + 7 / 60 + 30 / 3600 is 10.125, so the second case gives
    // -10.125. Missing seconds, a letter for a number, an unknown direction and an empty text give
    // no value, not zero.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"51° 30' 0\" N", 51.5f},  {"10°07′30.0″w", -10.125f},  {"3:15:0:S", -3.25f},       {"3°15'0''e", 3.25f},
        {"51°30'N", std::nullopt}, {"a°30'0\"N", std::nullopt}, {"1°2'3\"X", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, degrees] : cases)
        EXPECT_EQ(helpers::parse_singe_geo_coordinate(text), degrees) << text;
}

TEST(boxes, a_box_grows_to_hold_a_point)
{
    math::bbox2d box(0, 0, 2, 2);
    box.extend({-2, 6});
    // Already inside the box, so it must change nothing.
    box.extend({1, 1});
    EXPECT_EQ(box.get_rect(), (engine::rect{-2, 0, 4, 6}));
    EXPECT_EQ(box.center(), (engine::vector2{0, 3}));
}

TEST(textures, a_saved_picture_reads_back_as_pixels_and_ranges)
{
    const support::resource_folder resources;
    platform::set_data_folder(resources.path());
    // The second pixel is fully transparent, yet its green has to survive the saving.
    const engine::texture picture{1, 2, {{255, 0, 0, 255}, {0, 255, 0, 0}}};
    utils::save_texture_to_file(picture, "map");

    int width = 0;
    int height = 0;
    std::vector<engine::color32> pixels;
    ASSERT_TRUE(helpers::load_texture_pixels_color32("map", pixels, width, height));
    EXPECT_EQ(pixels, picture.pixels);
    EXPECT_EQ(std::pair(width, height), std::pair(1, 2));

    std::vector<float> values;
    helpers::load_texture_channel("map", 10, 20, 1, values, width, height);
    // With 1 the values run with the green bytes, 0 to 10 and 255 to 20. With -1 they come out the
    // other way round.
    EXPECT_THAT(values, ElementsAre(10, 20));
    helpers::load_texture_channel("map", 10, 20, -1, values, width, height);
    EXPECT_THAT(values, ElementsAre(20, 10));

    std::vector<engine::vector4> ranges;
    helpers::load_texture_channels("map", {1, 2, 3, 4}, {5, 6, 7, 8}, ranges, width, height);
    // Each channel has its own range, and a byte of 0 gives its lower end and 255 its upper. The
    // first pixel's red and alpha are 255, hence 5 and 8 beside 2 and 3.
    EXPECT_THAT(ranges, ElementsAre(engine::vector4{5, 2, 3, 8}, engine::vector4{1, 6, 3, 4}));

    std::vector<engine::color> colours;
    // Loading reports a missing picture by its result, while saving to a folder that does not
    // exist throws.
    EXPECT_FALSE(helpers::load_texture_pixels("no_such_picture", colours, width, height));
    EXPECT_THROW(utils::save_texture_to_file(picture, "no_such_folder/map"), std::runtime_error);
}

} // namespace
