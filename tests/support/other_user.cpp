/*
 * Lets tests that run as root start programs and hand over files as another user. Whether that
 * works is tried out in a forked child, whose exit code carries the answer back.
 */
#include "support/other_user.h"

#include "support/paths.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace support {

std::string why_no_other_user()
{
    if (::geteuid() != 0)
        return "only root can run a program as another user";
    const pid_t child = ::fork();
    if (child == 0) {
        // The change of user cannot be undone, so only the child makes it.
        become_other_user();
        _exit(::access(program_path("playtest").c_str(), X_OK) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        return "another user cannot run " + program_path("playtest").string() + ", where the build is";
    return "";
}

void become_other_user()
{
    // The user goes last: without root's rights the process could no longer change its groups.
    if (::setgroups(0, nullptr) < 0 || ::setgid(other_user) < 0 || ::setuid(other_user) < 0)
        _exit(EXIT_FAILURE);
}

void give_to_other_user(const std::filesystem::path& path)
{
    if (::lchown(path.c_str(), other_user, other_user) < 0)
        throw std::system_error(errno, std::generic_category(), path);
}

} // namespace support
