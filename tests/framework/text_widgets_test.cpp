/*
 * Builds small stages from text, feeds them numbers, balances or a language, lets frames pass and
 * compares what the labels then say. The first test hands numbers to its widgets directly, while
 * the second writes to the game record and the third switches the language, and there the labels
 * follow by themselves. Settings and language carry over from step to step inside a test, so the
 * order of the steps matters.
 */
#include "common/localization/localization.h"
#include "core/game.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/number_with_name_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "support/bare_stage.h"

#include <gtest/gtest.h>

namespace {

using namespace mollarks;
using localization::language_name;
using playtest::driver;
using support::on_bare_stage;

TEST(number_widgets, put_the_name_of_the_power_where_the_settings_say)
{
    on_bare_stage(R"(NumberLine { objectName: "line" }
                     NumberWithName { objectName: "named"; y: 100 })",
                  [](driver& player, engine::node root) {
                      const engine::ref<number_line_ui_controller> line = root.child("line");
                      const engine::ref<number_with_name_ui_controller> named = root.child("named");
                      // Both widgets get the same number, so a difference in their text comes from
                      // the widget. A changed setting is checked after a new call of this, not on
                      // the text that was already there.
                      const auto show = [&](double number) {
                          line->set_big_number(number, sprite_in_text::coin);
                          named->set_big_number(number, "");
                          player.frames(1);
                      };

                      application::instance().initialize_save_data();

                      // The space stands even without a name.
                      show(2300);
                      EXPECT_EQ(player.text("line/m_value"), sprite_in_text::coin + "2.3K ");
                      EXPECT_EQ(player.text("named/m_number"), "2.3K");
                      EXPECT_FALSE(player.shows("named/m_name_holder"));

                      // Names need the player's setting and the remote one.
                      game::system().long_numbers.set_data(true);
                      show(1'234'567);
                      // The player's setting alone changes nothing yet: 1,234,567 keeps the short
                      // form with a letter and two decimals.
                      EXPECT_EQ(player.text("named/m_number"), "1.23M");
                      game::config().show_long_numbers_in_settings = true;
                      show(1'234'567);
                      // With both settings on, 1,234,567 becomes 1.234567 million and is rounded
                      // to 1.235. This widget writes number and name as one text, the other one
                      // splits them over two labels.
                      EXPECT_EQ(player.text("line/m_value"), sprite_in_text::coin + "1.235 million");
                      EXPECT_EQ(player.text("named/m_number"), "1.235");
                      EXPECT_EQ(player.text("named/m_name"), "million");
                      EXPECT_TRUE(player.shows("named/m_name_holder"));

                      show(5000);
                      // Too small for a name, 5000 is written out with a comma, where 2300 was
                      // shortened to 2.3K before the settings were on.
                      EXPECT_EQ(player.text("line/m_value"), sprite_in_text::coin + "5,000 ");
                      EXPECT_FALSE(player.shows("named/m_name_holder"));

                      // With exponents the name joins the number, and its own line goes.
                      game::system().scientific_notation.set_data(true);
                      show(1'234'567);
                      EXPECT_EQ(player.text("named/m_number"), "1.235 E6");
                      EXPECT_FALSE(player.shows("named/m_name_holder"));
                  });
}

TEST(number_widgets, the_balances_follow_the_record)
{
    on_bare_stage(R"(Label { objectName: "multiplier"
                         property string component: "global_value_text_controller"
                         property string m_type: "permanent_multiplier" }
                     Label { objectName: "coins"; y: 100
                         property string component: "global_value_text_controller"
                         property string m_type: "coins" }
                     LiveNumber { objectName: "mutagen"; y: 200; m_type: "mutagen" })",
                  [](driver& player, engine::node) {
                      // A multiplier that was never raised is a 1.
                      game::world().permanent_multipliers = 0;
                      game::common().crystals = 1234;
                      // The mutagen on the stage reads dark_energy, just as the coins read
                      // crystals, so the names in the record and on the labels differ.
                      game::world().dark_energy = 0;
                      player.frames(2);
                      EXPECT_EQ(player.text("multiplier"), sprite_in_text::multiplier + "1");
                      // This label writes plain digits, with neither a comma nor a letter, even
                      // for 98765 below.
                      EXPECT_EQ(player.text("coins"), sprite_in_text::coin + "1234");
                      EXPECT_EQ(player.text("mutagen/m_value"), sprite_in_text::mutagen + "0 ");

                      game::world().permanent_multipliers = 2.5;
                      game::common().crystals = 98'765;
                      player.frames(2);
                      // 2.5 shows as 3, so the multiplier is neither truncated nor rounded to the
                      // even neighbour; both would give 2.
                      EXPECT_EQ(player.text("multiplier"), sprite_in_text::multiplier + "3");
                      EXPECT_EQ(player.text("coins"), sprite_in_text::coin + "98765");
                  });
}

TEST(localized_text_helper, keeps_its_case_and_sign_through_a_change_of_language)
{
    on_bare_stage(R"(LocalizedLabel { objectName: "title"; m_localization_id: "MID_DAY"; m_case: 1; m_last_sign: ":" }
                     LocalizedLabel { objectName: "hidden"; y: 100; visible: false; m_localization_id: "MID_DAY" })",
                  [](driver& player, engine::node root) {
                      // Sets the language explicitly, so the first check does not depend on the
                      // one the program started with.
                      localization::set_language(language_name::english, true);
                      player.frames(1);
                      EXPECT_EQ(player.text("title"), "D:");

                      localization::set_language(language_name::russian, true);
                      player.frames(1);
                      EXPECT_EQ(player.text("title"), "ДН:");

                      // A hidden one catches up once it is shown.
                      root.child("hidden").set_active(true);
                      player.frames(1);
                      // Lower case and no colon, because this label sets neither m_case nor
                      // m_last_sign. Its text is Russian although it was hidden during the switch.
                      EXPECT_EQ(player.text("hidden"), "дн");
                      // Puts English back for whatever runs next. A failed EXPECT does not leave
                      // the function, so this line is still reached after one.
                      localization::set_language(language_name::english, true);
                  });
}

} // namespace
