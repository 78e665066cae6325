/*
 * Tests how the application loads, migrates, repairs and stores the player's record, using real
 * settings files in a temporary folder. The fixture plays through whole launches: it writes what
 * should be found on disk, drops everything in memory and initializes again. Checks read either
 * the running game or a second store opened on the same folder, which shows what really reached
 * the disk. A write observer that throws stands for a full disk, and the tests then look at what a
 * later successful flush would write.
 */
#include "core/application.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/save/save_data_json_serializer.h"
#include "core/time/network_time.h"
#include "framework/log/debug.h"
#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "support/paths.h"

#include <gmock/gmock.h>

using namespace mollarks;
using platform::settings_store;
using testing::ElementsAre;

namespace {

class application_test : public testing::Test {
protected:
    // The members are built before this body runs, so the temporary folder already exists when the
    // platform is pointed at it.
    application_test() { platform::set_data_folder(m_folder.path()); }

    static application& app() { return application::instance(); }
    // Opens a separate store on the folder with each call. It sees only what has been written, not
    // the changes waiting in the shared instance.
    settings_store disk() const { return settings_store(m_folder.path()); }

    save_data stored_record() const
    {
        return save_data_json_serializer::deserialize(disk().get_string(save_data::key_name));
    }

    // Forgets all that is in memory, as the end of the process would.
    void quit() const
    {
        // Values that were set but not flushed are lost here. With the instance cleared, the next
        // call of app() works with a new application.
        settings_store::instance() = disk();
        application::set_instance(nullptr);
    }

    void launch(const settings_store::changes& found_on_disk = {}) const
    {
        // The write has to come before quit, which reads the folder into the shared store. A
        // failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(disk().flush(found_on_disk));
        quit();
        app().initialize_save_data();
    }

    void launch_and_earn(std::int64_t crystals) const
    {
        launch();
        game::common().crystals = crystals;
        ASSERT_TRUE(game::save());
    }

    static void fill_the_disk()
    {
        // The observer fails each write with the error of a full device, until free_the_disk
        // replaces it with an empty one.
        settings_store::instance().observe_writes(
            [](auto) { throw std::system_error(std::make_error_code(std::errc::no_space_on_device)); });
    }

    static void free_the_disk() { settings_store::instance().observe_writes({}); }

    // A number follows this prefix, so that several damaged records can be kept side by side.
    const std::string m_aside_key = std::string(save_data::key_name) + "_damaged_";
    support::temporary_folder m_folder;
};

} // namespace

TEST_F(application_test, a_first_launch_stores_a_new_record_even_while_saving_is_off)
{
    app().saving_allowed = false;
    app().initialize_save_data();
    game::common().crystals = 5;

    // Both ways of saving are refused, so the 5 crystals stay in memory. The record on disk is the
    // one stored by the launch itself, with 0.
    EXPECT_FALSE(game::save());
    EXPECT_FALSE(game::record().save());
    EXPECT_EQ(stored_record().common.crystals, 0);
    EXPECT_THAT(stored_record().common.unlocked_worlds, ElementsAre(0));
    EXPECT_FALSE(app().take_damaged_record_notice());
}

TEST_F(application_test, a_launch_resets_the_language_and_the_notation_and_keeps_the_other_settings)
{
    launch({{save_data::key_name, R"({"system":{"language":{"data":1},"scientific_notation":{"data":true},
                                                "music":{"data":false},"app_version":"0.1"}})"}});

    // Reading from disk shows that the reset was stored and not merely applied in memory. The
    // music setting proves that the rest of the system data was taken over.
    const system_save_data system = stored_record().system;
    EXPECT_EQ(system.language.data(), localization::language_name::english);
    EXPECT_FALSE(system.scientific_notation.data());
    EXPECT_FALSE(system.music.data());
    EXPECT_NE(system.app_version, "0.1");
    EXPECT_EQ(localization::language(), localization::language_name::english);

    // After a launch the setting drives the localization directly, without another load of the
    // record.
    game::system().language.set_data(localization::language_name::russian);
    EXPECT_EQ(localization::language(), localization::language_name::russian);
}

TEST_F(application_test, the_older_keys_go_only_once_the_new_record_is_stored)
{
    disk().flush({{"system_data_json", R"({"policy_accepted":true})"},
                  {"common_data_json", R"({"crystals":7,"unlocked_worlds":[1]})"},
                  {"world_data_json_0", R"({"energy":42})"}});
    fill_the_disk();
    app().initialize_save_data();
    free_the_disk();
    // This flush writes whatever the failed launch left pending. If the older keys had already
    // been removed in memory, their removal would reach the disk now and the progress would be
    // lost.
    ASSERT_TRUE(settings_store::instance().flush());

    launch();
    const save_data record = stored_record();
    EXPECT_TRUE(record.system.policy_accepted);
    EXPECT_EQ(record.common.crystals, 7);
    // The stored list lacks world 0, which is added behind the existing entry.
    EXPECT_THAT(record.common.unlocked_worlds, ElementsAre(1, 0));
    EXPECT_EQ(record.worlds.worlds.at(0).energy, 42);
    for (const char* key : {"system_data_json", "common_data_json", "world_data_json_0"})
        EXPECT_FALSE(disk().has_key(key)) << key;
}

TEST_F(application_test, a_damaged_older_key_is_kept_aside_and_the_others_are_taken)
{
    // World index 9 is out of range, so the whole common part is refused, including its 7
    // crystals. The world part is judged separately and still counts.
    launch({{"common_data_json", R"({"crystals":7,"world_index":9})"}, {"world_data_json_0", R"({"energy":42})"}});

    EXPECT_EQ(game::common().crystals, 0);
    EXPECT_EQ(game::world().energy, 42);
    EXPECT_TRUE(disk().has_key("common_data_json_damaged_1"));
    EXPECT_TRUE(app().take_damaged_record_notice());
}

TEST_F(application_test, a_damaged_record_is_kept_aside_and_the_last_good_copy_is_loaded)
{
    launch_and_earn(77);
    // Three kinds of damage: text that isn't JSON, a value of the wrong type, and a world index
    // out of range. The number grows with each round, so an earlier damaged text must not be
    // overwritten by a later one.
    for (int number = 1; const char* text : {"{not json", R"({"common":[]})", R"({"common":{"world_index":3}})"}) {
        launch({{save_data::key_name, text}});

        EXPECT_EQ(game::common().crystals, 77);
        EXPECT_EQ(stored_record().common.crystals, 77);
        EXPECT_EQ(disk().get_string(m_aside_key + std::to_string(number++)), text);
    }
}

TEST_F(application_test, the_player_hears_of_damage_once_even_after_quitting_too_early)
{
    // There is no good copy yet, so the game starts with a new record, but the damage must still
    // be announced.
    launch({{save_data::key_name, "?"}});
    EXPECT_THAT(game::common().unlocked_worlds, ElementsAre(0));

    // Launching again before the notice was taken stands for quitting early. The notice has to
    // survive on disk, and taking it has to be stored as well, or the last launch would repeat it.
    launch();
    EXPECT_TRUE(app().take_damaged_record_notice());
    EXPECT_FALSE(app().take_damaged_record_notice());
    launch();
    EXPECT_FALSE(app().take_damaged_record_notice());
}

TEST_F(application_test, a_damaged_settings_file_costs_no_progress)
{
    launch_and_earn(77);
    resize_file(m_folder.path() / "settings.dat", 100);
    // Quits and initializes directly, because launch() would first write to the damaged file
    // through another store.
    quit();
    app().initialize_save_data();

    EXPECT_EQ(game::common().crystals, 77);
    EXPECT_TRUE(app().take_damaged_record_notice());
}

TEST_F(application_test, nothing_brings_a_deleted_record_back)
{
    // An empty record and a damaged one are both reasons to look for other sources. Neither the
    // last good copy with 77 crystals nor the older key with 7 may be used after a deletion.
    for (const char* found : {"", "damaged"}) {
        launch_and_earn(77);
        settings_store::instance().set_string("common_data_json", R"({"crystals":7})");
        ASSERT_TRUE(save_data::delete_local());
        EXPECT_EQ(disk().get_string(save_data::key_name), "");

        launch({{save_data::key_name, found}});
        EXPECT_EQ(game::common().crystals, 0);
    }
}

TEST_F(application_test, a_cloud_copy_replaces_the_stored_record_only_when_it_is_sound_and_could_be_stored)
{
    launch_and_earn(77);
    EXPECT_FALSE(app().load_and_update_save_data_from_json_string(R"({"common":{"world_index":3}})"));
    // Loading only returns the copy, with its version set to the current one. Nothing is stored
    // until save is called on it.
    const auto copy = app().load_and_update_save_data_from_json_string(R"({"version":9,"common":{"crystals":5}})");
    EXPECT_EQ(copy.value().version, save_data::current_version);

    fill_the_disk();
    EXPECT_FALSE(copy->save());
    EXPECT_FALSE(save_data::delete_local());
    free_the_disk();
    // Neither the failed save nor the failed deletion may leave pending changes behind, or this
    // flush would carry them to the disk.
    ASSERT_TRUE(settings_store::instance().flush());
    EXPECT_EQ(stored_record().common.crystals, 77);

    EXPECT_TRUE(copy->save());
    EXPECT_EQ(stored_record().common.crystals, 5);
    // Saving the copy changes the disk only. The running game keeps its own record.
    EXPECT_EQ(game::common().crystals, 77);
}

TEST_F(application_test, missing_worlds_are_created_and_saved_on_first_use)
{
    // The record stands in world 2 but holds data for world 0 alone, so two worlds are missing.
    launch({{save_data::key_name, R"({"common":{"world_index":2},"worlds":{"worlds":[{"energy":42}]}})"}});
    game::config().show_log = true;

    // This first access creates the missing worlds and stores them at once; no save is called
    // before the disk is checked.
    EXPECT_EQ(game::world().energy, 0);
    game::record().worlds.current().energy = 7;
    ASSERT_EQ(stored_record().worlds.worlds.size(), 3);
    EXPECT_EQ(stored_record().worlds.worlds[0].energy, 42);
    // A later access must find the same world again and not create it anew, which would lose the 7
    // and log a second line.
    EXPECT_EQ(game::record().worlds.worlds[2].energy, 7);
    EXPECT_EQ(std::ranges::count(debug::kept_lines(), "WORLD idx:2 CREATED!"), 1);
}

TEST_F(application_test, leaving_a_world_starts_its_absence_unless_one_is_still_unpaid)
{
    launch();
    network_time::instance().set_timestamp(helpers::to_datetime(1000));
    app().move_record_to_world(1);
    EXPECT_EQ(stored_record().common.world_index, 1);

    network_time::instance().set_timestamp(helpers::to_datetime(2000));
    // World 1 is left at 2000 and gets that time. World 0 is left again by the next call, but its
    // absence from 1000 has not been paid out yet, so the older time stays.
    app().move_record_to_world(0);
    app().move_record_to_world(2);
    EXPECT_EQ(stored_record().worlds.worlds.at(0).lost_focus_time, 1000);
    EXPECT_EQ(stored_record().worlds.worlds.at(1).lost_focus_time, 2000);
}

TEST_F(application_test, a_world_change_on_a_full_disk_keeps_what_was_played)
{
    launch_and_earn(77);
    fill_the_disk();
    game::common().crystals = 99;
    EXPECT_FALSE(game::save());

    // The 99 crystals exist only in memory. Reading the record back from disk during the move
    // would return the player to 77.
    app().move_record_to_world(1);
    EXPECT_EQ(game::common().world_index, 1);
    EXPECT_EQ(game::common().crystals, 99);
}

TEST_F(application_test, pending_rewards_add_up)
{
    EXPECT_FALSE(app().m_pending_reward.is_any());
    app().push_pending_reward(0, 0, 0, 0, 0, 2, 1, 0);
    // The second push adds to the first instead of replacing it: 2 + 2 one-day warps and 1 + 0
    // seven-day warps.
    app().push_pending_reward(0, 0, 0, 0, 0, 2, 0, 0);

    EXPECT_TRUE(app().m_pending_reward.is_any());
    EXPECT_EQ(app().m_pending_reward.time_warps_1d, 4);
    EXPECT_EQ(app().m_pending_reward.time_warps_7d, 1);
}

TEST_F(application_test, the_support_mail_escapes_its_body)
{
    // Unescaped, the & would start a new mail parameter and cut the body short, and some mail
    // programs read a + as a space.
    game::record().ads_save_data.last_time_watched_network = "a+b &cc=x";
    const std::string start = "mailto:support@example.com?body=%0A%0AGame%3A%20Mollarks%3A%20Idle%20Game%0AOS%3A%20";

    EXPECT_THAT(application::get_mailus_url_safe(), testing::StartsWith(start));
    // The full text only appends to the short one, which is built without an application instance.
    EXPECT_THAT(app().get_mailus_url(), testing::StartsWith(application::get_mailus_url_safe()));
    EXPECT_THAT(app().get_mailus_url(), testing::HasSubstr("%0ANetwork%3A%20a%2Bb%20%26cc%3Dx%0APlacement"));
}
