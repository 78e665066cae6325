// Preloaded into the game, makes the window system fail as many seconds after the first frame as
// MOLLARKS_TEST_WINDOW_FAILS_AFTER says: asking whether the window is exposed, which every frame does, then throws
// once.
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

class QWindow;

// bool QWindow::isExposed() const
extern "C" bool _ZNK7QWindow9isExposedEv(const QWindow* window)
{
    using is_exposed_function = bool (*)(const QWindow*);
    static const auto system_is_exposed =
        reinterpret_cast<is_exposed_function>(dlsym(RTLD_NEXT, "_ZNK7QWindow9isExposedEv"));
    static const char* const seconds = std::getenv("MOLLARKS_TEST_WINDOW_FAILS_AFTER");
    static const auto fails_at =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds ? std::atof(seconds) : 0);
    static bool has_failed = false;
    if (!has_failed && std::chrono::steady_clock::now() > fails_at) {
        has_failed = true;
        throw std::runtime_error("the window system failed");
    }
    return system_is_exposed(window);
}
