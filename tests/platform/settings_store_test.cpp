#include "platform/data_folder.h"
#include "platform/settings_store.h"

#include "engine/scope_exit.h"
#include "support/files.h"
#include "support/folder_snapshot.h"
#include "support/other_user.h"
#include "support/paths.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <fstream>

using platform::settings_store;
using platform::write_step;

namespace {

// A flush writes the file and then its spare copy, in five steps each.
constexpr int steps_per_file = 5;
constexpr int steps_per_flush = 2 * steps_per_file;
constexpr int first_step_after_rename = static_cast<int>(write_step::sync_folder);

platform::write_observer at_step(int step, std::function<void()> action)
{
    return [=, reached = 0](write_step) mutable {
        if (reached++ == step)
            action();
    };
}

void disk_is_full()
{
    throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
}

class settings_store_test : public testing::Test {
protected:
    settings_store_test() { EXPECT_TRUE(launch().flush({{"record", "old"}, {"receipt", "old"}})); }

    settings_store launch() const { return settings_store(m_folder.path()); }
    std::filesystem::path file(std::string_view name = "settings.dat") const { return m_folder.path() / name; }

    void expect_next_launch_finds(const std::string& text) const
    {
        settings_store next = launch();
        EXPECT_EQ(next.get_string("record"), text);
        EXPECT_EQ(next.get_string("receipt"), text);
        EXPECT_FALSE(next.take_damage_report());
    }

    static constexpr auto checksum_kind = QCryptographicHash::Sha1;
    const std::size_t checksum_size = QCryptographicHash::hashLength(checksum_kind);

    void write_with_checksum(const std::string& body) const
    {
        const QByteArray bytes = QByteArray::fromStdString(body);
        support::write_file(file(), (QCryptographicHash::hash(bytes, checksum_kind) + bytes).toStdString());
    }

    const settings_store::changes m_renewal{{"record", "new"}, {"receipt", "new"}};
    support::temporary_folder m_folder;
};

// A folder in which a copy of the file is there but cannot be read.
struct unreadable_copy {
    const char* kind;
    std::function<void(const std::filesystem::path& folder)> make;
    std::errc reason;
    // What the store finds under "record": what the other copy holds, if that one can be read.
    std::string record;
    bool as_other_user = false;
};

// The store is opened and flushed in a child, which can become another user; the folder must not change.
void expect_nothing_is_stored_over(const unreadable_copy& copy)
{
    SCOPED_TRACE(copy.kind);
    const support::temporary_folder folder;
    ASSERT_TRUE(settings_store(folder.path()).flush({{"record", "old"}}));
    copy.make(folder.path());
    const std::string before = support::folder_snapshot(folder.path());

    const auto open_and_flush = [&] {
        if (copy.as_other_user)
            support::become_other_user();
        settings_store store(folder.path());
        bool as_expected = true;
        const auto expect = [&](bool holds, const char* what) {
            if (!holds)
                std::fprintf(stderr, "not so: %s\n", what);
            as_expected &= holds;
        };
        expect(!store.take_damage_report(), "it is not reported as damaged");
        expect(store.get_string("record") == copy.record, "the other copy is read");
        expect(!store.flush({{"record", "new"}}), "the flush fails");
        expect(store.last_failure() == copy.reason, "the failure says why");
        std::fflush(nullptr);
        std::_Exit(as_expected ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(open_and_flush(), testing::ExitedWithCode(EXIT_SUCCESS),
                "cannot be read, so nothing is stored over it");
    EXPECT_EQ(support::folder_snapshot(folder.path()), before);
}

class flush_step_test : public settings_store_test, public testing::WithParamInterface<int> {
protected:
    static std::string survivor() { return GetParam() < first_step_after_rename ? "old" : "new"; }
};

INSTANTIATE_TEST_SUITE_P(settings_store, flush_step_test, testing::Range(0, steps_per_flush));

} // namespace

TEST_P(flush_step_test, a_kill_leaves_the_old_contents_or_the_new)
{
    settings_store store = launch();
    store.observe_writes(at_step(GetParam(), [] { std::raise(SIGKILL); }));
    EXPECT_EXIT(store.flush(m_renewal), testing::KilledBySignal(SIGKILL), "");

    expect_next_launch_finds(survivor());
    EXPECT_TRUE(launch().flush({{"record", "x"}, {"receipt", "x"}}));
    expect_next_launch_finds("x");
}

TEST_P(flush_step_test, a_failure_is_reported_and_loses_nothing)
{
    settings_store store = launch();
    store.set_string("consent", "given");
    store.observe_writes(at_step(GetParam(), disk_is_full));

    const bool only_the_spare_fails = GetParam() >= steps_per_file;
    EXPECT_EQ(store.flush(m_renewal), only_the_spare_fails);
    expect_next_launch_finds(survivor());

    // What was set is tried again; what was handed to the failed flush is not.
    EXPECT_TRUE(store.flush());
    expect_next_launch_finds(only_the_spare_fails ? "new" : "old");
    EXPECT_EQ(launch().get_string("consent"), "given");
}

TEST_F(settings_store_test, a_write_that_the_system_cuts_short_fails_the_flush)
{
    const auto flush_beyond_the_size_limit = [&] {
        constexpr rlimit limit{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        return launch().flush({{"record", std::string(2 * limit.rlim_max, 'x')}});
    };
    EXPECT_EXIT(std::_Exit(flush_beyond_the_size_limit()), testing::ExitedWithCode(false), "could not be stored");
    expect_next_launch_finds("old");
}

TEST_F(settings_store_test, keeps_any_bytes_and_only_what_was_flushed)
{
    const std::string bytes("\xff\0\n\"", 4);
    settings_store store = launch();
    store.set_string("bytes", bytes);
    store.set_string("empty", "");
    store.delete_key("receipt");
    ASSERT_TRUE(store.flush());
    store.set_string("late", "1");

    const settings_store next = launch();
    EXPECT_EQ(next.get_string("bytes"), bytes);
    EXPECT_TRUE(next.has_key("empty"));
    EXPECT_FALSE(next.has_key("receipt"));
    EXPECT_FALSE(next.has_key("late"));
}

TEST_F(settings_store_test, a_damaged_file_is_kept_aside_and_the_spare_copy_takes_over)
{
    const std::function<void()> damages[] = {
        [&] { resize_file(file(), 0); },
        [&] { resize_file(file(), file_size(file()) - 1); },
        [&] { std::fstream(file()).seekp(-1, std::ios::end).put('?'); },
        // A checksum that holds over a body that does not decode: cut inside a text, or too short for a length.
        [&] {
            const std::string body = support::read_file(file()).substr(checksum_size);
            write_with_checksum(body.substr(0, body.size() - 1));
        },
        [&] { write_with_checksum(std::string(3, '\0')); },
    };
    for (int number = 1; const auto& damage : damages) {
        damage();
        const auto damaged_size = file_size(file());

        settings_store store = launch();
        EXPECT_TRUE(store.take_damage_report());
        EXPECT_FALSE(store.take_damage_report());
        EXPECT_TRUE(store.flush());

        expect_next_launch_finds("old");
        EXPECT_EQ(file_size(file("settings.dat.damaged-" + std::to_string(number++))), damaged_size);
    }
}

TEST_F(settings_store_test, the_spare_copy_does_not_bring_back_a_deleted_key)
{
    ASSERT_TRUE(launch().flush({{"record", std::nullopt}}));
    resize_file(file(), 1);

    EXPECT_FALSE(launch().has_key("record"));
    EXPECT_TRUE(launch().has_key("receipt"));
}

TEST_F(settings_store_test, in_a_data_folder_that_this_copy_no_longer_holds_nothing_is_made_moved_or_removed)
{
    // Damaged, so that the next flush would move it aside; and another copy's unfinished write beside it.
    resize_file(file(), 1);
    settings_store store = launch();
    support::write_file(file("settings.dat.new"), "another copy's");
    platform::set_data_folder(m_folder.path(), [] { return platform::folder_not_held(); });
    const engine::scope_exit forget_the_data_folder([] { platform::set_data_folder({}); });

    const std::string before = support::folder_snapshot(m_folder.path());
    EXPECT_FALSE(store.flush(m_renewal));
    EXPECT_EQ(store.last_failure(), platform::folder_not_held());
    EXPECT_THROW(platform::replace_file_durably(file(), "mine"), std::system_error) << "nor by any other writer";
    EXPECT_EQ(support::folder_snapshot(m_folder.path()), before);

    std::filesystem::remove_all(m_folder.path());
    EXPECT_FALSE(store.flush(m_renewal));
    EXPECT_FALSE(exists(m_folder.path())) << "it is not made again";
}

TEST(settings_store, a_copy_that_cannot_be_read_is_not_damaged_and_nothing_is_stored_over_it)
{
    const auto folder_in_place_of = [](const char* name) {
        return [=](const std::filesystem::path& folder) {
            std::filesystem::remove(folder / name);
            std::filesystem::create_directory(folder / name);
            support::write_file(folder / name / "kept", "x");
        };
    };
    const unreadable_copy copies[] = {
        {"a folder in place of the file", folder_in_place_of("settings.dat"), std::errc::is_a_directory, "old"},
        {"a folder in place of the spare, and no file",
         [&](const std::filesystem::path& folder) {
             std::filesystem::remove(folder / "settings.dat");
             folder_in_place_of("settings.spare.dat")(folder);
         },
         std::errc::is_a_directory, ""},
    };
    for (const unreadable_copy& copy : copies)
        expect_nothing_is_stored_over(copy);
}

TEST(settings_store, a_copy_of_another_user_is_not_damaged_and_nothing_is_stored_over_it)
{
    if (const std::string why = support::why_no_other_user(); !why.empty())
        GTEST_SKIP() << why;
    // The folder is the player's; root made the copies, which only their owner can read.
    const auto given_back_but = [](std::vector<const char*> roots) {
        return [=](const std::filesystem::path& folder) {
            std::filesystem::permissions(folder,
                                         std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                             std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
            support::give_to_other_user(folder);
            for (const char* name : {"settings.dat", "settings.spare.dat"})
                if (std::ranges::find(roots, std::string_view(name)) == roots.end())
                    support::give_to_other_user(folder / name);
        };
    };
    const unreadable_copy copies[] = {
        {"both copies", given_back_but({"settings.dat", "settings.spare.dat"}), std::errc::permission_denied, "", true},
        {"the file", given_back_but({"settings.dat"}), std::errc::permission_denied, "old", true},
    };
    for (const unreadable_copy& copy : copies)
        expect_nothing_is_stored_over(copy);
}
