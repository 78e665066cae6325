#include "app/session.h"

#include "app/data_folder_access.h"
#include "backend/server.h"
#include "core/application.h"
#include "core/time/network_time.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/qt/bus_link.h"
#include "engine/qt/bus_probe.h"
#include "platform/data_folder.h"
#include "platform/services/services.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace mollarks {
namespace {

using namespace std::chrono_literals;

// Long enough for a bus under load, short enough that the player does not wait for the window.
constexpr auto session_bus_patience = 1500ms;
// For the links that were given up to close their connections.
constexpr auto bus_links_patience = 1s;
// libdbus refuses this address at once.
constexpr const char* no_session_bus = "disabled:";

// The session that plays, whose record an exit stores.
const session* s_playing = nullptr;

// Not before the record is loaded: that would store a new game over the player's.
void store_if_loaded()
{
    if (application::instance().has_record())
        application::instance().save();
}

// Qt ends the program with exit() when the display goes away, as at a logout with the game open, and so do other
// failures beneath the game; exit handlers still run then. While the game plays, exit() is never its own end, so the
// handler ends the program once the record is stored: Qt's static destructors, which would come next, wait for any
// connection that a bus holds inside Qt, and the folder would stay held.
void store_at_exit()
{
    if (!s_playing)
        return;
    store_if_loaded();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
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

// The session bus that Qt connects to, if any.
std::string session_bus_address()
{
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = given && *given ? given : engine::bus_probe::default_address(false);
    return address == no_session_bus ? "" : address;
}

// Without an address, libdbus would start a bus of its own for Qt, on the main thread, and wait for it as long as
// that takes.
void let_no_session_bus_be_started()
{
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((!given || !*given) && engine::bus_probe::default_address(false).empty())
        ::setenv("DBUS_SESSION_BUS_ADDRESS", no_session_bus, 1);
}

// What the player is told should the window never come.
std::string window_holdup()
{
    const std::string bus = session_bus_address();
    if (!bus.empty())
        return fmt::format("the desktop's session bus ({}), which Qt's accessibility support asks while the window is "
                           "made, did not answer. To start without it, set DBUS_SESSION_BUS_ADDRESS=disabled: in the "
                           "game's environment, as in: DBUS_SESSION_BUS_ADDRESS=disabled: mollarks",
                           bus);
    const char* display = std::getenv("DISPLAY");
    return fmt::format("the display ({}) did not answer.", display ? display : "");
}

bool is_utf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Qt names the folder of its caches (compiled QML, shader programs) as text, from XDG_CACHE_HOME where that is absolute
// and else from HOME: one whose name is not UTF-8 it would mend into another, made for the purpose beside the player's.
// The game starts as fast without them.
void keep_no_caches_under_a_mended_name()
{
    const QByteArray cache_home = qgetenv("XDG_CACHE_HOME");
    if (is_utf8(cache_home.startsWith('/') ? cache_home : qgetenv("HOME")))
        return;
    ::setenv("QML_DISABLE_DISK_CACHE", "1", 1);
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}

} // namespace

void session::prepare(engine::stage::display display)
{
    QCoreApplication::setApplicationName("mollarks");
    QCoreApplication::setApplicationVersion(MOLLARKS_VERSION);
    keep_no_caches_under_a_mended_name();
    engine::stage::prepare(display);
    engine::bus_link::keep_session_bus_only_if_it_answers(session_bus_patience);
    let_no_session_bus_be_started();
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
    if (options.window_patience)
        m_watchdog.emplace(*options.window_patience, [this] { m_lock.reset(); });
    expect(fmt::format("its own backend, which keeps its database in {}, did not start. To play without it, name "
                       "another with --server URL.",
                       (options.data_folder / "backend").string()));
    connect_to_backend(options);
    expect("the sound system did not answer. To start without sound, set ALSOFT_DRIVERS=null in the game's "
           "environment.");
    if (options.audio)
        m_audio.emplace(*options.audio);
    expect(window_holdup());
    m_stage.emplace(options.display, options.size);
    store_at_every_exit(*this);
    answer_the_session_manager();
}

void session::window_shown()
{
    if (m_watchdog)
        m_watchdog->passed();
}

void session::expect(std::string what_holds_it_up)
{
    if (m_watchdog)
        m_watchdog->expect(std::move(what_holds_it_up));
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

// A logout asks the program to save before the desktop ends it. Qt passes on a request for the files as a commit of the
// data and one for what the next session restores as a save of the state; the record is both, so either stores it.
void session::answer_the_session_manager()
{
    const auto* desktop = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!desktop)
        return;
    QObject::connect(desktop, &QGuiApplication::commitDataRequest, &m_stage->window(), store_if_loaded);
    QObject::connect(desktop, &QGuiApplication::saveStateRequest, &m_stage->window(), store_if_loaded);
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
