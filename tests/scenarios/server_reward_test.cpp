#include "backend/storage/database.h"
#include "core/game.h"
#include "core/save/record_storage.h"
#include "framework/context/context.h"
#include "services/account/user_id.h"
#include "support/child_process.h"
#include "support/device.h"
#include "support/files.h"

#include <gmock/gmock.h>

namespace {

using namespace mollarks;
using playtest::driver;

// A device whose game checks for grants on its own embedded backend, which the operator reaches between launches.
class granting_device {
public:
    granting_device()
    {
        m_device.remote_settings["check_for_rewards"] = true;
        const auto note = m_device.options.data_dir / "noted_id";
        m_device.play([&](driver&) {
            support::write_file(note, context::current().m_user_id.m_value);
            EXPECT_EQ(game::common().crystals, 0);
        });
        m_id = support::read_file(note);
        EXPECT_NE(m_id, "");
    }

    std::filesystem::path backend_folder() const { return m_device.options.data_dir / "backend"; }

    // `mollarks-server grant` on the backend's data, from any process.
    void grant(std::int64_t coins) const
    {
        const std::vector<std::string> command{support::program_path("mollarks-server"),
                                               "grant",
                                               "--data-dir",
                                               backend_folder(),
                                               "--",
                                               m_id,
                                               std::to_string(coins)};
        EXPECT_EQ(support::child_process(command).wait(), 0);
    }

    // What still waits, and the mark of the last grant.
    std::vector<std::string> reward_row() const
    {
        return backend::database(backend_folder(), "")
            .read("SELECT mind_crystals, granted FROM rewards WHERE user_id = ?", {m_id});
    }

    void sql(const std::string& statement) const
    {
        backend::database(backend_folder(), "").transact([&](backend::sql_connection& data) {
            data.execute(statement);
        });
    }

    // A launch in which `before_start` can lay its traps for the check, which runs while the game boots.
    void launch(const std::function<void()>& before_start, const support::scenario& after_start = {})
    {
        m_device.launch([&](driver& player) {
            before_start();
            player.start();
            if (after_start)
                after_start(player);
        });
    }

    // A launch that lets the check finish, and then finds exactly the coins that have been granted.
    void expect_paid(std::int64_t coins)
    {
        launch([] {},
               [coins](driver& player) {
                   player.wait(1);
                   EXPECT_EQ(game::common().crystals, coins);
               });
    }

private:
    support::device m_device;
    std::string m_id;
};

// Calls `trap` at every step of each save whose record holds these coins.
void at_saves_holding(std::int64_t coins, std::function<void(platform::write_step)> trap)
{
    platform::settings_store::instance().observe_writes([coins, trap](platform::write_step step) {
        if (game::common().crystals == coins)
            trap(step);
    });
}

TEST(server_reward, a_grant_is_paid_exactly_once_wherever_the_launch_that_pays_it_dies)
{
    granting_device device;
    std::int64_t granted = 0;

    using enum platform::write_step;
    const struct kill_case {
        std::string when;
        std::optional<platform::write_step> fatal_step; // of the save that holds the coins
        bool after_the_delete = false;
    } cases[] = {
        {"before the save", create},
        {"with the saved file written but not yet in its place", rename},
        {"with the saved file in its place", sync_folder},
        {"once the save is stored, before the delete", std::nullopt},
        {"after the delete", std::nullopt, true},
    };

    for (const kill_case& kill : cases) {
        SCOPED_TRACE(kill.when);
        granted += 100;
        device.grant(100);
        device.launch(
            [&] {
                at_saves_holding(granted, [&](platform::write_step step) {
                    if (step == kill.fatal_step)
                        support::device::kill();
                });
                if (!kill.fatal_step && !kill.after_the_delete)
                    record_storage::stored.listen([&](const save_data& record) {
                        if (record.common.crystals == granted)
                            support::device::kill();
                    });
            },
            [&](driver& player) {
                player.wait(1);
                EXPECT_TRUE(kill.after_the_delete) << "the launch should have died";
                EXPECT_EQ(game::common().crystals, granted);
                support::device::kill();
            });
        EXPECT_THAT(device.reward_row(),
                    testing::ElementsAre(kill.after_the_delete ? "0" : "100", std::to_string(granted)));

        device.expect_paid(granted);
        EXPECT_THAT(device.reward_row(), testing::ElementsAre("0", std::to_string(granted)));
    }
}

TEST(server_reward, a_grant_is_paid_exactly_once_when_its_delete_fails_or_another_comes_before_it)
{
    granting_device device;

    // The backend's database refuses to collect, but not to grant.
    device.sql("CREATE TRIGGER refuse_collection BEFORE UPDATE ON rewards WHEN NEW.granted = OLD.granted"
               " BEGIN SELECT RAISE(ABORT, 'the disk is failing'); END");
    device.grant(100);
    device.expect_paid(100);
    EXPECT_THAT(device.reward_row(), testing::ElementsAre("100", "100"));
    device.expect_paid(100);
    device.sql("DROP TRIGGER refuse_collection");

    // A grant on top of the one that was paid and not removed.
    device.grant(30);
    device.expect_paid(130);
    EXPECT_THAT(device.reward_row(), testing::ElementsAre("0", "130"));

    // A grant between the read and the delete stays for the next launch.
    device.grant(20);
    device.launch(
        [&] {
            bool granted_again = false;
            at_saves_holding(150, [&, granted_again](platform::write_step) mutable {
                if (!std::exchange(granted_again, true))
                    device.grant(40);
            });
        },
        [](driver& player) {
            player.wait(1);
            EXPECT_EQ(game::common().crystals, 150);
        });
    EXPECT_THAT(device.reward_row(), testing::ElementsAre("40", "190"));
    device.expect_paid(190);
    EXPECT_THAT(device.reward_row(), testing::ElementsAre("0", "190"));
}

} // namespace
