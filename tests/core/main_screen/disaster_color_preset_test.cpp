/*
 * Checks how a preset lays its colour and its alpha over a given colour, each under its own flag.
 */
#include "core/main_screen/disaster_color_preset.h"

#include <gtest/gtest.h>

namespace {

using mollarks::disaster_color_preset;

TEST(disaster_color_preset, replaces_only_the_channels_that_it_overrides)
{
    // No channel has the same value in both colours, so the result shows which side each channel
    // came from.
    const engine::color own{0.1F, 0.2F, 0.3F, 0.4F};
    disaster_color_preset::preset preset({0.9F, 0.8F, 0.7F, 0.6F});
    const struct {
        bool colour;
        bool alpha;
        engine::color result;
    } cases[] = {
        {true, true, {0.9F, 0.8F, 0.7F, 0.6F}},
        {true, false, {0.9F, 0.8F, 0.7F, 0.4F}},
        {false, true, {0.1F, 0.2F, 0.3F, 0.6F}},
        {false, false, own},
    };
    for (const auto& [colour, alpha, result] : cases) {
        preset.m_override_color = colour;
        preset.m_override_alpha = alpha;
        EXPECT_EQ(preset.get_modified_color(own), result) << colour << alpha;
    }
}

} // namespace
