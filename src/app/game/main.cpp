#include "app/game/refusal_window.h"
#include "app/session.h"
#include "core/application.h"
#include "engine/qt/desktop_loop.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "platform/data_folder.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <fmt/core.h>

namespace {

constexpr double share_of_screen_height = 0.9;
// A start takes a few seconds at most, even on a slow machine; one that takes this long is held up for good.
constexpr std::chrono::seconds window_patience{20};

bool has_display()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Many Wayland desktops name their platform for every program, and Qt gives up where it cannot load or reach it; X
// then serves in its place, as the desktop's own X server does for programs without Wayland.
void fall_back_to_x()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland") && !platform.contains(';') && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", platform + ";xcb");
}

QSize portrait_size()
{
    const QSize designed = QSizeF(engine::screen::design_resolution.x, engine::screen::design_resolution.y).toSize();
    const int room = qRound(QGuiApplication::primaryScreen()->availableSize().height() * share_of_screen_height);
    return designed.scaled(designed.width(), std::min(designed.height(), room), Qt::KeepAspectRatio);
}

mollarks::session_options read_options(std::span<char* const> arguments)
{
    const QCommandLineOption data_dir("data-dir", "Keep the game's data in <folder>.", "folder");
    const QCommandLineOption server("server", "Play against the backend at <url>.", "url");

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(mollarks::application::get_game_name()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({data_dir, server});
    parser.process(*qApp);

    // Not through the parser, which would mend a name that is not UTF-8 into another folder.
    return {.data_folder =
                platform::path_argument(arguments, "data-dir")
                    .value_or(platform::standard_data_folder(QCoreApplication::applicationName().toStdString())),
            .server_url = parser.value(server).toStdString(),
            .size = portrait_size(),
            .audio = engine::audio_device::kind::speakers,
            .window_patience = window_patience};
}

void dress(QQuickWindow& window)
{
    window.setTitle(QString::fromStdString(mollarks::application::get_game_name()));
    window.setIcon(QIcon(QString::fromStdString(engine::resources::locate("art/mollark/mascot.svg"))));
    window.setMinimumSize(window.size() / 2);
}

// Until the player quits. `has_started` turns true once the game plays.
int play(const mollarks::session_options& options, bool& has_started)
{
    mollarks::session game(options);
    dress(game.stage().window());
    game.open_boot_screen();
    engine::desktop_loop loop(game.stage(), [&game] { game.window_shown(); });
    has_started = true;
    return loop.run();
}

} // namespace

int main(int argc, char** argv)
{
    if (!has_display()) {
        fmt::print(stderr,
                   "Mollarks needs a display to open its window, and there is none. Start it from a desktop.\n");
        return EXIT_FAILURE;
    }

    fall_back_to_x();
    mollarks::session::prepare(engine::stage::display::window);
    const QGuiApplication application(argc, argv);
    bool has_started = false;
    try {
        const mollarks::session_options options = read_options({argv, static_cast<std::size_t>(argc)});
        engine::desktop_loop::choose_renderer();
        return mollarks::session::end(play(options, has_started));
    } catch (const std::exception& failure) {
        // Once it played, the player must not take it for a refusal to start again.
        const std::string heading = has_started ? "Mollarks stopped" : "Mollarks cannot start";
        fmt::print(stderr, "{}{}\n", has_started ? heading + ": " : "", failure.what());
        mollarks::refusal_window(heading, failure.what()).run();
        return mollarks::session::end(EXIT_FAILURE);
    }
}
