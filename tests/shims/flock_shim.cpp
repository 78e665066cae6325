// Preloaded into a program, makes flock() behave as on a network file system, as MOLLARKS_TEST_FLOCK says:
// "writable_only" refuses an exclusive lock on a descriptor that is not open for writing, as NFS does, which locks a
// byte range in its place; "none" has no locks at all, as NFS whose lock service is out of reach.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern "C" int flock(int descriptor, int operation)
{
    using flock_function = int (*)(int, int);
    static const auto system_flock = reinterpret_cast<flock_function>(dlsym(RTLD_NEXT, "flock"));
    static const std::string_view mode = std::getenv("MOLLARKS_TEST_FLOCK") ? std::getenv("MOLLARKS_TEST_FLOCK") : "";

    if (mode == "none") {
        errno = ENOLCK;
        return -1;
    }
    if (mode == "writable_only" && (operation & LOCK_EX) != 0) {
        const int access = fcntl(descriptor, F_GETFL);
        if (access < 0)
            return -1;
        if ((access & O_ACCMODE) == O_RDONLY) {
            errno = EBADF;
            return -1;
        }
    }
    return system_flock(descriptor, operation);
}
