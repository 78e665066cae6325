#include "engine/qt/stage.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/qt/pointer_dispatch.h"
#include "engine/qt/raster_item.h"
#include "engine/qt/scene_graph.h"
#include "engine/qt/templates.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/service_calls.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QThreadPool>

namespace engine {
namespace {

stage* s_instance = nullptr;
// What QT_SCALE_FACTOR asks of the windows where it shrinks them, which the stage does itself.
qreal s_shrink = 1;

// A warning from a template or a picture is a fault of ours; the rest of what Qt says is only passed on.
void handle_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category);
    const bool ours = message.contains(".qml") || category.startsWith(QLatin1String("qt.svg"));
    if (type != QtDebugMsg && type != QtInfoMsg && ours)
        log::problem(message.toStdString());
    else
        log::warning(message.toStdString());
}

void use_built_in_font()
{
    const int font = QFontDatabase::addApplicationFont(QString::fromStdString(resources::locate("fonts/inter.otf")));
    QFont face(QFontDatabase::applicationFontFamilies(font).value(0));
    face.setWeight(QFont::ExtraBold);
    face.setHintingPreference(QFont::PreferNoHinting);
    face.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(face);
}

// Qt's software renderer draws at no fewer than one pixel to a unit, so a factor below one would shrink the window but
// not what is drawn in it, and cut it off. The stage shrinks the window itself instead, and the scene fits in it.
void shrink_windows_ourselves()
{
    bool is_a_number = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&is_a_number);
    if (is_a_number && factor > 0 && factor < 1) {
        s_shrink = factor;
        qunsetenv("QT_SCALE_FACTOR");
    }
}

routine open_first_scene(std::string scene)
{
    co_await scenes::load(std::move(scene));
    templates::preload();
}

} // namespace

// Puts clips and tweens on the game's clock.
class stage::game_time_driver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qRound64((clock::game_time() - m_start) * 1000); }

protected:
    void start() override
    {
        m_start = clock::game_time();
        QAnimationDriver::start();
    }

private:
    double m_start = 0;
};

void stage::prepare(display kind)
{
    qInstallMessageHandler(handle_qt_message);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, false);
    // The other render loops would bring an animation clock of their own.
    qputenv("QSG_RENDER_LOOP", "basic");
    shrink_windows_ourselves();
    if (kind == display::none) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

stage::stage(display kind, QSize size)
    : m_driver(std::make_unique<game_time_driver>()), m_reference_height(screen::design_resolution.y)
{
    s_instance = this;
    // The painter splits even small shapes across this pool, and waking many threads costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    use_built_in_font();
    templates::register_types();
    m_qml = std::make_unique<QQmlEngine>();

    if (kind == display::none)
        m_render_control = std::make_unique<QQuickRenderControl>();
    m_window =
        m_render_control ? std::make_unique<QQuickWindow>(m_render_control.get()) : std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::black);
    m_window->resize((QSizeF(size) * s_shrink).toSize().expandedTo({1, 1}));
    m_window->installEventFilter(this);
    m_canvas = new QQuickItem(m_window->contentItem());
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    fit_canvas();

    // Qt falls back to real time whenever nothing moves, so one animation always runs.
    m_driver->install();
    m_heartbeat.setStartValue(0);
    m_heartbeat.setEndValue(0);
    m_heartbeat.setLoopCount(-1);
    m_heartbeat.start();
}

stage::~stage()
{
    routines::stop_all();
    scenes::root().destroy();
    routines::stop_all();
    scene_graph::instance().free_destroyed();
    m_heartbeat.stop();
    m_window->removeEventFilter(this);
    m_window.reset();
    s_instance = nullptr;
}

stage& stage::instance()
{
    if (!s_instance)
        throw std::logic_error("there is no stage");
    return *s_instance;
}

void stage::open(const std::string& scene)
{
    start_routine(open_first_scene(scene));
}

void stage::run_frame(double seconds)
{
    scene_graph& graph = scene_graph::instance();
    clock::begin_frame(seconds);
    raster_item::begin_painting(/*time_limited=*/true);
    pointer_dispatch::instance().deliver();
    service_calls::deliver();
    graph.run_start_hooks();
    graph.run_updates();
    routines::advance();
    advance_animations();
    graph.run_after_updates();
    graph.free_destroyed();

    // A window settles its layouts when it paints.
    if (m_render_control)
        m_render_control->polishItems();
}

void stage::advance_animations()
{
    // An animation starts only once its posted event has been sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (m_driver->isRunning() && !(is_away() && !m_render_control))
        m_driver->advance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool stage::is_away() const
{
    return scene_graph::instance().is_away();
}

void stage::set_away(bool away)
{
    scene_graph::instance().set_away(away);
}

void stage::report_sleep()
{
    if (!is_away()) {
        set_away(true);
        set_away(false);
    }
}

void stage::resize(QSize size)
{
    m_window->resize(size);
    fit_canvas();
}

void stage::paint()
{
    m_window->grabWindow();
}

QImage stage::screenshot()
{
    raster_item::begin_painting(/*time_limited=*/false);
    return m_window->grabWindow();
}

qreal stage::pixels_per_unit() const
{
    return m_canvas->scale() * m_window->effectiveDevicePixelRatio();
}

void stage::set_reference_height(qreal units)
{
    if (std::exchange(m_reference_height, units) != units)
        fit_canvas();
}

void stage::fit_canvas()
{
    const QSizeF pixels = m_window->size().expandedTo({1, 1});
    const qreal scale = pixels.height() / m_reference_height;
    m_window->contentItem()->setSize(pixels);
    m_canvas->setScale(scale);
    m_canvas->setSize(pixels / scale);
    for (QQuickItem* top : m_canvas->childItems())
        top->setSize(m_canvas->size());
    for_each_item(m_canvas, [](QQuickItem* item) {
        if (auto* drawn = qobject_cast<raster_item*>(item))
            drawn->invalidate();
    });
}

bool stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit_canvas();
    pointer_dispatch::instance().observe(*event);
    return false;
}

vector2 screen::size()
{
    const QSize pixels = stage::instance().window().size();
    return {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
}

rect screen::safe_area()
{
    // A desktop window has no notch.
    return {0, 0, size().x, size().y};
}

void screen::set_reference_height(float units)
{
    stage::instance().set_reference_height(units);
}

void screen::set_target_frame_rate(int frames_per_second)
{
    stage::instance().target_frame_rate = frames_per_second;
}

void screen::quit()
{
    stage::instance().quit_requested = true;
}

} // namespace engine
