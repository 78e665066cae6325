#include "app/session.h"

#include "app/data_folder_access.h"
#include "backend/server.h"
#include "core/application.h"
#include "core/time/network_time.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/qt/bus_link.h"
#include "platform/data_folder.h"
#include "platform/services/services.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace mollarks {
namespace {

using namespace std::chrono_literals;

// Long enough for a bus under load, short enough that the player does not wait for the window.
constexpr auto session_bus_patience = 1500ms;
// For the links that were given up to close their connections.
constexpr auto bus_links_patience = 1s;

// The session that plays, whose record an exit stores.
const session* s_playing = nullptr;

// Qt ends the program with exit() when the display goes away, as at a logout with the game open, and so do other
// failures beneath the game; exit handlers still run then, as static destructors do after them.
void store_at_exit()
{
    if (s_playing)
        application::instance().save();
}

void store_at_every_exit(const session& playing)
{
    static const bool is_registered = std::atexit(store_at_exit) == 0;
    if (!is_registered)
        engine::log::warning("The record cannot be stored should the program end by exit()");
    s_playing = &playing;
}

std::chrono::milliseconds since_1970(engine::date_time time)
{
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
}

std::chrono::milliseconds device_time_since_1970()
{
    return since_1970(engine::clock::device_time());
}

} // namespace

void session::prepare(engine::stage::display display)
{
    QCoreApplication::setApplicationName("mollarks");
    QCoreApplication::setApplicationVersion(MOLLARKS_VERSION);
    engine::stage::prepare(display);
    engine::bus_link::keep_session_bus_only_if_it_answers(session_bus_patience);
}

int session::end(int status)
{
    if (engine::bus_link::settle(bus_links_patience))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

session::session(const session_options& options)
{
    claim_data_folder(options.data_folder, options.held_lock);
    connect_to_backend(options);
    if (options.audio)
        m_audio.emplace(*options.audio);
    m_stage.emplace(options.display, options.size);
    store_at_every_exit(*this);
    answer_the_session_manager();
}

session::~session()
{
    s_playing = nullptr;
    // While the stage still stands, since the last events go out through Qt's event loop.
    platform::disconnect();
    // Whatever stores as the game ends does so while the folder is still held, and nothing once it is let go.
    m_stage.reset();
    m_audio.reset();
    m_backend.reset();
    if (m_taken_folder >= 0)
        ::close(m_taken_folder);
    platform::set_data_folder(platform::data_folder(), [] { return platform::folder_not_held(); });
}

void session::claim_data_folder(const std::filesystem::path& folder, folder_lock* held_lock)
{
    // Before the lock, which may make a file there.
    require_data_folder_access(folder);
    folder_lock* lock = held_lock ? held_lock : &m_lock.emplace(folder);
    // Checked before each store, since the player may remove or replace the folder while the game plays.
    platform::set_data_folder(folder, [lock] { return lock->keep_holding(); });
}

// A logout asks the program to save before the desktop ends it.
void session::answer_the_session_manager()
{
    if (const auto* desktop = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(desktop, &QGuiApplication::commitDataRequest, &m_stage->window(),
                         [] { application::instance().save(); });
}

void session::connect_to_backend(const session_options& options)
{
    if (!options.server_url.empty())
        return platform::connect(options.server_url);

    const backend::server_options embedded{
        .data_folder = backend_folder(options.data_folder),
        .config_file = options.config_file,
        .clock = device_time_since_1970,
        .time_never_runs_back = true,
        // The times that the game takes from it, so that one that the game refuses holds nothing back.
        .believed_times = {since_1970(network_time::valid_after), since_1970(network_time::valid_before)},
        // A virtual clock is the only one that moves with the game.
        .steady_clock = engine::clock::is_virtual() ? device_time_since_1970 : backend::steady_time,
    };
    engine::device::override_reachability(true);
    try {
        m_backend = std::make_unique<backend::server>(embedded);
    } catch (const std::exception& failure) {
        // The record does not live in the backend, so a damaged database or a full disk need not end the game.
        engine::log::warning(std::string("Playing without accounts, since the backend cannot start: ") +
                             failure.what());
        return;
    }
    platform::connect(m_backend->url());
    platform::services().mail_folder = std::filesystem::absolute(options.data_folder / "backend" / "outbox");
}

// Reached through a descriptor of the folder, so that whatever the backend makes, writes or removes by name stays in
// the folder that the game took, should the player remove it or put another in its place while the game plays.
std::filesystem::path session::backend_folder(const std::filesystem::path& folder)
{
    m_taken_folder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const auto taken = std::filesystem::path("/proc/self/fd") / std::to_string(m_taken_folder);
    std::error_code ignored;
    return m_taken_folder >= 0 && std::filesystem::is_directory(taken, ignored) ? taken / "backend"
                                                                                : folder / "backend";
}

} // namespace mollarks
