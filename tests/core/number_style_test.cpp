/*
 * Checks that the long form "2 million" needs both the player's setting and the configuration
 * switch, and that otherwise 2e6 is written as "2M".
 */
#include "common/helpers.h"
#include "core/game.h"

#include <gtest/gtest.h>

namespace {

using namespace mollarks;

TEST(number_style, long_numbers_need_both_the_setting_and_the_configuration)
{
    application::instance().initialize_save_data();
    for (const bool chosen : {false, true}) {
        for (const bool offered : {false, true}) {
            game::system().long_numbers.set_data(chosen);
            game::config().show_long_numbers_in_settings = offered;
            EXPECT_EQ(helpers::get_number_and_name_as_string(2e6, false), chosen && offered ? "2 million" : "2M");
        }
    }
}

} // namespace
