/*
 * Tests a check of who may read and write a data folder, by making folders with chosen owners and
 * modes and comparing the text of what the check throws. The check runs in a forked child, which
 * can become another user while the test keeps its own rights, and the text comes back through a
 * pipe. Where a message ends in a command to paste, a real shell reads its path back. Tests that
 * need a second user skip themselves where there is none.
 */
#include "app/data_folder_access.h"
#include "support/files.h"
#include "support/folder_snapshot.h"
#include "support/other_user.h"
#include "support/paths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace mollarks {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;

// What the check says, run by the other user or by this one.
std::string refusal(const std::filesystem::path& folder, bool as_other_user)
{
    int pipe_ends[2];
    // No test expects this text, so a missing pipe shows up as a failed comparison and not as a
    // pass.
    if (::pipe(pipe_ends) < 0)
        return "no pipe";
    // Forked because a process that gives up root cannot simply take it back: the change of user
    // ends with the child.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        if (as_other_user)
            support::become_other_user();
        std::string said;
        try {
            require_data_folder_access(folder);
        } catch (const std::runtime_error& failure) {
            said = failure.what();
        }
        // For an empty message this writes zero bytes and compares 0 with 0, which counts as
        // success.
        const bool written = ::write(pipe_ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        // Leaves without running exit handlers or flushing the stdio buffers copied from the test,
        // whose pending output would otherwise appear twice.
        _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ::close(pipe_ends[1]);
    std::string said;
    char buffer[4096];
    // Ends when `read` returns 0, which needs all write ends closed. That is why the parent closed
    // its own above; with it open, this loop would wait forever.
    for (ssize_t count = 0; (count = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, count);
    ::close(pipe_ends[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

// What a shell makes of the last words of a message, which a player would paste there.
std::string as_a_shell_reads(const std::string& message, std::string_view after)
{
    // The last match is taken, so that an earlier mention of the same words does not count.
    // Without a match the result is empty, which equals no path.
    const auto at = message.rfind(after);
    if (at == std::string::npos)
        return "";
    // `printf %s` prints its arguments with nothing between them. A path quoted well comes back
    // unchanged, while an unquoted `a b` would come back as `ab`, and a lone apostrophe would be a
    // syntax error.
    FILE* shell = ::popen(("printf %s " + message.substr(at + after.size())).c_str(), "r");
    std::string read;
    char buffer[4096];
    for (std::size_t count = 0; (count = std::fread(buffer, 1, sizeof buffer, shell)) > 0;)
        read.append(buffer, count);
    ::pclose(shell);
    return read;
}

// A played folder of the other user's, with files of the game, of the backend and of nobody.
class played_folder {
public:
    played_folder()
    {
        // Others may pass through the temporary folder but not list it, so the other user can
        // reach the played folder inside.
        permissions(m_place.path(), perms::owner_all | perms::others_exec);
        for (const char* folder : {"", "backend", "backend/outbox"})
            std::filesystem::create_directories(path() / folder);
        for (const char* file : {"settings.dat", "settings.spare.dat", "session.json", "session-example.org.json",
                                 "lock", "backend/mollarks.sqlite", "backend/outbox/1.eml", "notes.txt"})
            support::write_file(path() / file, "x");
        // The iterator yields what is inside the folder but not the folder itself, which is why
        // that is given away separately below.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path()))
            support::give_to_other_user(entry.path());
        support::give_to_other_user(path());
    }

    // The space and the apostrophe are there to test the quoting in the suggested commands.
    std::filesystem::path path() const { return m_place.path() / "the player's"; }

    // As a start with sudo makes or takes it.
    void give_to_root(const std::string& name) const
    {
        // An empty name stands for the played folder itself.
        const auto taken = path() / name;
        ASSERT_EQ(::lchown(taken.c_str(), 0, 0), 0);
        // A folder becomes 0711 and a file 0600: the other user can still pass through the folder,
        // but can neither list it nor write in it, nor read the file.
        permissions(taken, is_directory(taken) ? perms::owner_all | perms::group_exec | perms::others_exec
                                               : perms::owner_read | perms::owner_write);
    }

private:
    support::temporary_folder m_place;
};

TEST(data_folder_access, names_the_first_file_of_the_game_that_another_user_took_and_how_to_give_it_back)
{
    if (const std::string why = support::why_no_other_user(); !why.empty())
        GTEST_SKIP() << why;
    // The braces in a refusal stand for the folder's path. `notes.txt` is not the game's, so its
    // loss is no reason to refuse. Where two files are taken, the one expected is the first that
    // the check comes to, not the first in the list: settings.spare.dat before session.json.
    const struct {
        std::vector<std::string> roots;
        std::string refusal; // empty: none
    } cases[] = {
        {{}, ""},
        {{"notes.txt"}, ""},
        {{"settings.dat"}, "Mollarks cannot read its file {}/settings.dat: Permission denied.\n\nIt belongs to root"},
        {{"session.json", "settings.spare.dat"}, "cannot read its file {}/settings.spare.dat: Permission denied"},
        {{"session-example.org.json"}, "cannot read its file {}/session-example.org.json"},
        {{"lock"}, "cannot read its file {}/lock"},
        {{"backend/outbox/1.eml"}, "cannot read its file {}/backend/outbox/1.eml"},
        {{"backend/outbox"}, "Mollarks cannot write in its folder {}/backend/outbox: Permission denied"},
        {{"backend"}, "Mollarks cannot write in its folder {}/backend: Permission denied"},
        {{""}, "Mollarks cannot write in its data folder {}: Permission denied.\n\nIt belongs to root"},
    };
    for (const auto& [roots, expected] : cases) {
        SCOPED_TRACE(roots.empty() ? "none" : roots.front());
        // Made anew for each case, since `give_to_root` changes owners and modes for good.
        const played_folder folder;
        for (const std::string& name : roots)
            folder.give_to_root(name);
        // Compared again at the end of the case, to show that the check itself changes nothing in
        // the folder.
        const std::string before = support::folder_snapshot(folder.path());

        const std::string said = refusal(folder.path(), true);
        if (expected.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, HasSubstr(fmt::format(fmt::runtime(expected), folder.path().string())));
            EXPECT_THAT(said, HasSubstr("another user may have made it, by starting the game with sudo, say."));
            // The words up to the path are cut off with `after`, so the shell expands no user name
            // and reads back the path alone.
            EXPECT_EQ(as_a_shell_reads(said, "\nsudo chown -R \"$USER\" "), folder.path().string())
                << "quoted, since it holds an apostrophe and a space";
        }
        EXPECT_EQ(support::folder_snapshot(folder.path()), before);
    }
}

TEST(data_folder_access, tells_the_player_whose_own_folder_is_shut_how_to_open_it)
{
    if (const std::string why = support::why_no_other_user(); !why.empty())
        GTEST_SKIP() << why;
    const played_folder folder;
    // Mode 0500 on a folder that still belongs to the user who runs the check. Its owner can
    // change that without root, hence the `chmod` and no mention of sudo.
    permissions(folder.path(), perms::owner_read | perms::owner_exec);
    const std::string said = refusal(folder.path(), true);
    EXPECT_THAT(said, HasSubstr("Mollarks cannot write in its data folder " + folder.path().string()));
    EXPECT_EQ(as_a_shell_reads(said, "\nchmod -R u+rwX "), folder.path().string());
    EXPECT_THAT(said, testing::Not(HasSubstr("sudo")));
}

TEST(data_folder_access, asks_only_to_read_the_backends_settings_and_for_room_where_the_folder_is_missing)
{
    if (const std::string why = support::why_no_other_user(); !why.empty())
        GTEST_SKIP() << why;
    {
        const played_folder folder;
        for (const char* file : {"backend/config.json", "backend/rates.json"}) {
            support::write_file(folder.path() / file, "{}");
            support::give_to_other_user(folder.path() / file);
            // Mode 0400 lets the owner read but not write, which is enough for these two files.
            permissions(folder.path() / file, perms::owner_read);
        }
        EXPECT_EQ(refusal(folder.path(), true), "") << "read-only settings of the operator's";
        // Mode 0200 turns it round: the file can be written but not read, and now the check
        // refuses.
        permissions(folder.path() / "backend/config.json", perms::owner_write);
        EXPECT_THAT(refusal(folder.path(), true),
                    HasSubstr("Mollarks cannot read its file " + folder.path().string() + "/backend/config.json"));
    }
    {
        // As HOME naming another user's home leaves it.
        const played_folder folder;
        folder.give_to_root("");
        // Three levels are missing here, so the folder that counts is the nearest one that exists,
        // now root's. The message has to name both.
        const std::filesystem::path missing = folder.path() / ".local/share/mollarks";
        const std::string said = refusal(missing, true);
        EXPECT_THAT(said, HasSubstr(fmt::format("Mollarks cannot make its data folder {} in {}: Permission denied.",
                                                missing.string(), folder.path().string())));
        EXPECT_THAT(said, HasSubstr("It belongs to root: HOME or --data-dir may name another user's folder."));
        EXPECT_THAT(said, testing::Not(HasSubstr("chown")));
        // The check must not leave the first missing levels behind when it refuses.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / ".local"));
    }
    {
        const played_folder folder;
        // This time the parent is the user's own and merely shut, so the advice is a `chmod` on
        // the parent and not on the missing folder.
        permissions(folder.path(), perms::owner_read | perms::owner_exec);
        const std::string said = refusal(folder.path() / "data", true);
        EXPECT_THAT(said, HasSubstr("Mollarks cannot make its data folder " + (folder.path() / "data").string()));
        EXPECT_EQ(as_a_shell_reads(said, "\nchmod u+rwx "), folder.path().string());
    }
}

TEST(data_folder_access, refuses_even_root_a_folder_on_a_read_only_file_system_and_passes_one_not_made_yet)
{
    const support::temporary_folder place;
    EXPECT_EQ(refusal(place.path() / "not made yet", false), "");
    EXPECT_EQ(refusal(place.path(), false), "");
    // Mounting needs privileges, so the rest is skipped without them; the two checks above have
    // run by then.
    if (::mount("tmpfs", place.path().c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    // Written before the remount, after which nothing can be written there.
    support::write_file(place.path() / "settings.dat", "x");
    ASSERT_EQ(::mount(nullptr, place.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // Taken while the read-only mount is in place. The unmount follows before the message is
    // compared, so that the temporary folder can be removed.
    const std::string said = refusal(place.path(), false);
    ::umount2(place.path().c_str(), MNT_DETACH);
    EXPECT_THAT(said, HasSubstr("Mollarks cannot write in its data folder " + place.path().string() +
                                ": Read-only file system."));
    EXPECT_THAT(said, testing::Not(HasSubstr("chown"))) << "no owner can write there";
}

} // namespace
} // namespace mollarks
