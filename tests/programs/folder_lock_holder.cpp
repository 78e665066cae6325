// Takes a data folder as the game does and holds it until SIGTERM, for the tests that start many copies at once.
// Says "ready", waits for the file given after the folder if there is one, takes the folder, says "held", or what
// the game would say, and ends with 1. Says "lost" should another copy take the folder over while it holds it.
#include "app/folder_lock.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

void ignore(int) {}

int main(int count, char** arguments)
{
    if (count < 2)
        return 2;
    // A process that is the first of a PID namespace is sent only the signals that it handles.
    signal(SIGTERM, ignore);
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigprocmask(SIG_BLOCK, &ending, nullptr);

    std::puts("ready");
    std::fflush(stdout);
    while (count > 2 && !std::filesystem::exists(arguments[2]))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    try {
        const mollarks::folder_lock lock(arguments[1]);
        std::puts("held");
        std::fflush(stdout);
        constexpr timespec look_again{0, 50'000'000};
        for (bool held = true; sigtimedwait(&ending, nullptr, &look_again) < 0;) {
            if (held && !lock.holds()) {
                held = false;
                std::puts("lost");
                std::fflush(stdout);
            }
        }
    } catch (const std::runtime_error& refusal) {
        std::puts(refusal.what());
        return 1;
    }
    return 0;
}
