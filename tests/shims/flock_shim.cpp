// Preloaded into a program, makes flock() behave as on a network file system, as MOLLARKS_TEST_FLOCK says:
// "writable_only" refuses an exclusive lock on a descriptor that is not open for writing, as NFS does, which locks a
// byte range in its place; "none" has no locks at all, as NFS whose lock service is out of reach.
// With MOLLARKS_TEST_STOP_AT_WRITE set to a file name, the program stops itself just before it first writes to a file
// of that name, as a copy does that the player stops or whose file server hangs.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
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

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset)
{
    using pwrite_function = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto system_pwrite = reinterpret_cast<pwrite_function>(dlsym(RTLD_NEXT, "pwrite64"));
    static const char* stop_at = std::getenv("MOLLARKS_TEST_STOP_AT_WRITE");
    static std::atomic<bool> stopped = false;

    if (stop_at && !stopped) {
        char file[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        const std::string_view name(file, std::max<ssize_t>(::readlink(link.c_str(), file, sizeof file - 1), 0));
        if (name.substr(name.rfind('/') + 1) == stop_at && !stopped.exchange(true))
            ::raise(SIGSTOP);
    }
    return system_pwrite(descriptor, bytes, count, offset);
}

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    return pwrite64(descriptor, bytes, count, offset);
}
