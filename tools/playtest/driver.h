#pragma once

#include "engine/node.h"
#include "platform/local/test_store.h"
#include "platform/test_ads/test_ads_sdk.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QGuiApplication;

namespace mollarks {
class folder_lock;
class session;
} // namespace mollarks

namespace playtest {

using ad_behaviour = platform::test_ads_sdk::behaviour;

struct options {
    std::filesystem::path data_dir;
    std::optional<double> time; // Unix seconds; the real time when none
    std::optional<std::uint32_t> seed;
    int width = 540;
    int height = 960;
    std::string server;
    std::filesystem::path config;
    std::map<std::string, std::string> settings;
    std::filesystem::path resources;
    bool developer = false;
    bool listen = false; // mixes the sound, for `loudness`
    // Held by whoever launches the game again and again on the same data; the game takes it otherwise.
    mollarks::folder_lock* held_lock = nullptr;
};

// Plays the real game without a display, on a virtual clock. There can be one in a process.
// Whatever cannot be done throws `std::runtime_error`. See docs/testing.md for paths.
class driver {
public:
    struct frame_times {
        double mean_us = 0;
        double worst_us = 0;
    };

    explicit driver(const options& chosen);
    ~driver();

    // Accepts the first-launch dialogs and runs until the boot screen is gone.
    void start();

    void wait(double seconds);
    void until(std::string_view path, double seconds = 10);
    void until_gone(std::string_view path, double seconds = 10);
    void until_true(const std::function<bool()>& condition, double seconds = 10);
    frame_times frames(int count, bool paint = false);

    void tap(std::string_view path) { hold(path, 0); }
    // Taps, then gives windows the time to open or close.
    void press(std::string_view path);
    void hold(std::string_view path, double seconds);
    void tap_at(engine::vector2 position) { hold_at(position, 0); }
    void hold_at(engine::vector2 position, double seconds);
    // Two clicks that reach the game in the same frame.
    void tap_both(engine::vector2 first, engine::vector2 second);
    void drag(engine::vector2 from, engine::vector2 to);
    void wheel(engine::vector2 position, int notches_down);
    void finger(int id, bool down, engine::vector2 position);
    // In the text, '\t' is the Tab key and '\n' Enter. It replaces what the field held.
    void type(std::string_view path, std::string_view text);
    // The same into the field that has the keyboard.
    void keys(std::string_view text);

    bool shows(std::string_view path) const;
    engine::node find(std::string_view path) const;
    std::string text(std::string_view path) const;

    // JSON texts; none while there is no such record.
    std::optional<std::string> record() const;
    std::optional<std::string> stored() const;
    std::vector<std::string> events() const;

    // Changes one member of the live record, named by a JSON pointer such as "/common/crystals".
    void set(const std::string& member, const std::string& json_value);

    void blur();
    void focus();
    void skip(double seconds);
    void network(bool reachable);
    void store(platform::test_store::ending chosen) { platform::test_store::set_ending(chosen); }
    void ads(ad_behaviour from_now_on);
    void resize(int width, int height);

    void shot(const std::filesystem::path& file);
    // The loudest sample of the next seconds of sound.
    float loudness(double seconds);
    // The links that the game has asked the system to open.
    const std::vector<std::string>& links() const;

    // Closes the game as a player would.
    void quit();
    // The game has asked to end, or `quit` was called.
    bool has_ended() const;

private:
    class link_catcher;

    void run_frame();
    void let_requests_finish() const;

    std::unique_ptr<QGuiApplication> m_application;
    std::unique_ptr<mollarks::session> m_session;
    std::unique_ptr<link_catcher> m_links;
    bool m_slept = false;
};

} // namespace playtest
