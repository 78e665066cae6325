#pragma once

#include "app/folder_lock.h"
#include "app/start_watchdog.h"
#include "engine/audio.h"
#include "engine/qt/stage.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace backend {
class server;
}

namespace mollarks {

struct session_options {
    std::filesystem::path data_folder;
    // Empty: the embedded backend.
    std::string server_url;
    // Remote settings for the embedded backend, in place of its own config.json.
    std::filesystem::path config_file;
    engine::stage::display display = engine::stage::display::window;
    QSize size;
    std::optional<engine::audio_device::kind> audio;
    // The data folder's lock, where the caller holds it over several sessions, as the monkey does over the launches
    // that it forks; otherwise the session takes it.
    folder_lock* held_lock = nullptr;
    // How long the start may take to show its window before it ends by itself and lets the folder go, when a blocking
    // call of the window system or of the desktop's buses may hold it up; forever without.
    std::optional<std::chrono::milliseconds> window_patience;
};

// One run of the game with everything wired together: the data folder, the backend, the services and the stage.
class session {
public:
    // Names the application, and takes away a session bus that does not answer. Call it before the QGuiApplication is
    // made.
    static void prepare(engine::stage::display display);
    // What the program returns once its session is gone, the record stored and the folder let go. Should a bus still
    // hold one of the links inside Qt, the program ends here, with `status`: Qt's static destructors would wait for it.
    static int end(int status);

    // Throws with a message for the player, having written nothing, when the folder is taken, cannot be opened, or
    // holds files that this user cannot read and write; throws too when the server's address is refused.
    explicit session(const session_options& options);
    ~session();

    void open_boot_screen() { m_stage->open("boot"); }
    // The window shows and its frames run: the start can no longer be held up.
    void window_shown();

    engine::stage& stage() { return *m_stage; }
    engine::audio_device* audio() { return m_audio ? &*m_audio : nullptr; }
    // Null when playing against a shared server, or when it could not start.
    const backend::server* embedded_backend() const { return m_backend.get(); }

private:
    void claim_data_folder(const std::filesystem::path& folder, folder_lock* held_lock);
    void connect_to_backend(const session_options& options);
    void answer_the_session_manager();
    std::filesystem::path backend_folder(const std::filesystem::path& folder);
    void expect(std::string what_holds_it_up);

    // First in, last out: nothing is written to the folder without it.
    std::optional<folder_lock> m_lock;
    // Gone before the lock, which it lets go should the start never show its window.
    std::optional<start_watchdog> m_watchdog;
    // The data folder as it was taken, where the embedded backend keeps its files.
    int m_taken_folder = -1;
    std::unique_ptr<backend::server> m_backend;
    std::optional<engine::audio_device> m_audio;
    std::optional<engine::stage> m_stage;
};

} // namespace mollarks
