#include "app/folder_lock.h"
#include "support/files.h"
#include "support/paths.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mollarks {
namespace {

using testing::HasSubstr;

std::string refusal(const std::filesystem::path& folder)
{
    try {
        const folder_lock lock(folder);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "";
}

TEST(folder_lock, keeps_out_every_other_holder_until_the_first_lets_go_or_dies)
{
    const support::temporary_folder place;
    const auto folder = place.path() / "made" / "for it";
    {
        const folder_lock first(folder);
        EXPECT_TRUE(is_directory(folder));
        EXPECT_THAT(refusal(folder), HasSubstr("Mollarks is already running with the data in " + folder.string()));
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the lock takes no file, and so no space";
    }
    EXPECT_EQ(refusal(folder), "");

    const pid_t holder = fork();
    if (holder == 0) {
        const folder_lock lock(folder);
        _exit(EXIT_SUCCESS); // without letting go
    }
    ASSERT_GT(holder, 0);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(refusal(folder), "") << "a lock dies with its process";
}

TEST(folder_lock, says_why_a_folder_cannot_be_opened_and_leaves_what_is_there)
{
    const support::temporary_folder place;
    support::write_file(place.path() / "file", "text");
    for (const auto& folder : {place.path() / "file", place.path() / "file" / "data"}) {
        SCOPED_TRACE(folder);
        EXPECT_THAT(refusal(folder), HasSubstr("Mollarks cannot open its data folder " + folder.string() + ": "));
        EXPECT_EQ(support::read_file(place.path() / "file"), "text");
    }
}

} // namespace
} // namespace mollarks
