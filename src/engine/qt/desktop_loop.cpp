#include "engine/qt/desktop_loop.h"

#include "engine/qt/sleep_watcher.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

constexpr double longest_frame_seconds = 5;
constexpr double away_frame_seconds = 0.25;

volatile std::sig_atomic_t s_told_to_end = 0;

// This clock runs on while the machine sleeps.
double seconds_since_boot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool has_gpu()
{
    // Asked first because merely loading an emulated OpenGL costs tens of megabytes.
    std::error_code unreadable;
    if (!std::filesystem::exists("/dev/dri", unreadable))
        return false;

    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe") && !renderer.contains("Software");
}

} // namespace

void desktop_loop::choose_renderer()
{
    if (!qEnvironmentVariableIsSet("QSG_RHI_BACKEND") && !has_gpu())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

desktop_loop::desktop_loop(stage& shown, std::function<void()> first_frame)
    : m_stage(shown),
      m_first_frame(std::move(first_frame)),
      m_sleep(std::make_unique<sleep_watcher>()),
      m_last_frame(seconds_since_boot()),
      m_next_frame(m_last_frame)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &m_timer, [this] { finish(); });
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        std::signal(ending, [](int) { s_told_to_end = 1; });
}

desktop_loop::~desktop_loop() = default;

int desktop_loop::run()
{
    m_stage.window().show();
    schedule_next_frame();
    return QCoreApplication::exec();
}

void desktop_loop::tick()
{
    if (m_first_frame)
        std::exchange(m_first_frame, nullptr)();
    const double now = seconds_since_boot();
    double length = now - std::exchange(m_last_frame, now);
    if (length > longest_frame_seconds) {
        // The game pays for a sleep as time away, so the frame must not count it again. One that the login manager
        // announced is away already.
        m_sleep->woke();
        m_stage.report_sleep();
        length = 1.0 / m_stage.target_frame_rate;
    }

    // Taken before the frame, which may hear of a sleep itself as it sends posted calls: only a frame that went away
    // has stored the record.
    const bool going_to_sleep = m_sleep->is_going_to_sleep();
    m_stage.set_away(is_out_of_sight() || going_to_sleep);
    m_stage.run_frame(length);
    if (going_to_sleep)
        m_sleep->let_sleep();

    if (s_told_to_end || m_stage.quit_requested)
        QCoreApplication::exit();
    else
        schedule_next_frame();
}

bool desktop_loop::is_out_of_sight()
{
    // Not every window system reports minimising; all of them stop exposing the window.
    const QWindow& window = m_stage.window();
    m_was_exposed |= window.isExposed();
    return window.visibility() == QWindow::Minimized || (m_was_exposed && !window.isExposed());
}

void desktop_loop::schedule_next_frame()
{
    const double now = seconds_since_boot();
    m_next_frame =
        std::max(now, m_next_frame + (m_stage.is_away() ? away_frame_seconds : 1.0 / m_stage.target_frame_rate));
    m_timer.start(qRound((m_next_frame - now) * 1000));
}

void desktop_loop::finish()
{
    m_timer.stop();
    m_stage.set_away(true);
}

} // namespace engine
