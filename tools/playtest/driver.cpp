/*
 * Runs the game without a display, in one process with its caller, and plays it through synthetic
 * mouse, touch, wheel and key events. The constructor prepares the clock, resources and seed,
 * builds the session and opens the boot screen; from then on game time moves by fixed frames, and
 * by skip(). Input methods send events to the stage's window and then run frames so that the game
 * can react. Every frame goes through run_frame(), which first waits for requests under way, so
 * that results don't hang on how fast they are answered. Items are addressed by path, and a
 * missing one throws.
 */
#include "playtest/driver.h"

#include "app/session.h"
#include "backend/server.h"
#include "core/boot/startup_screen.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/label.h"
#include "engine/qt/templates.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/service_calls.h"
#include "platform/services/services.h"
#include "platform/settings_store.h"
#include "playtest/item_paths.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <QtTest/qtest_gui.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

constexpr int frames_per_second = 59;
constexpr double longest_boot_seconds = 60;
constexpr int drag_steps = 8;
constexpr std::chrono::milliseconds request_poll_interval(5);

// Set once by the listener that the constructor registers and not cleared again. Until then
// record() gives nothing.
bool s_record_is_loaded = false;

int frames_in(double seconds)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // upper limit keeps the product within an int.
    if (!(seconds >= 0 && seconds < INT_MAX / frames_per_second))
        throw std::runtime_error("that is no length of time");
    // Rounds to the nearest frame: half a second is 29.5 frames and becomes 30.
    return static_cast<int>(std::lround(seconds * frames_per_second));
}

QPoint to_point(engine::vector2 position)
{
    return {qRound(position.x), qRound(position.y)};
}

engine::date_time start_time(const options& chosen)
{
    if (!chosen.time)
        return engine::clock::device_time();
    return engine::date_time(std::chrono::round<engine::ticks>(std::chrono::duration<double>(*chosen.time)));
}

} // namespace

// Keeps the game's links from reaching a real browser.
class driver::link_catcher : public QObject {
    Q_OBJECT

public:
    link_catcher()
    {
        // Qt finds the handler by name, so open has to be a slot, and this class needs the moc
        // file included at the end.
        for (const char* scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    ~link_catcher() override
    {
        // Qt keeps a bare pointer to the handler, which must not outlast this object.
        for (const char* scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_SLOT void open(const QUrl& url) { opened.push_back(url.toEncoded().toStdString()); }

    std::vector<std::string> opened;

private:
    static constexpr const char* schemes[] = {"http", "https", "mailto", "market"};
};

driver::driver(const options& chosen)
{
    static char name[] = "playtest";
    // QGuiApplication holds on to the argument count by reference and to the array, so both must
    // live as long as it does; hence the statics.
    static char* arguments[] = {name, nullptr};
    static int argument_count = 1;
    mollarks::session::prepare(engine::stage::display::none);
    m_application = std::make_unique<QGuiApplication>(argument_count, arguments);
    m_links = std::make_unique<link_catcher>();

    // The clock, resources, seed and developer flag are set before the session is built, so that
    // its construction already runs under them.
    engine::clock::make_virtual(start_time(chosen));
    engine::resources::set_override_folder(chosen.resources);
    if (chosen.seed)
        engine::random::pin_seed(*chosen.seed);
    if (chosen.developer)
        mollarks::game::config().developer_build = true;
    // Registered ahead of the session, so that a record loaded at any point of its life is
    // noticed.
    mollarks::system_save_data::initialized.listen([] { s_record_is_loaded = true; });

    m_session = std::make_unique<mollarks::session>(mollarks::session_options{
        .data_folder = chosen.data_dir,
        .server_url = chosen.server,
        .config_file = chosen.config,
        .display = engine::stage::display::none,
        .size = {chosen.width, chosen.height},
        .audio = chosen.listen ? std::optional(engine::audio_device::kind::loopback) : std::nullopt,
        .held_lock = chosen.held_lock,
    });
    network(true);
    // Stored before the boot screen opens, so that the launch finds these settings in place.
    if (!chosen.settings.empty())
        platform::settings_store::instance().flush({chosen.settings.begin(), chosen.settings.end()});

    // The focus event is sent straight to the window, without relying on a window system to give
    // it the keyboard.
    QFocusEvent keyboard(QEvent::FocusIn);
    QCoreApplication::sendEvent(&m_session->stage().window(), &keyboard);
    m_session->open_boot_screen();
}

// Defined here because the header knows link_catcher by name only, and deleting it through its
// pointer needs the full class.
driver::~driver() = default;

void driver::start()
{
    // Both are needed: the main screen's controller must exist and the startup screen must be
    // gone.
    const auto ready = [] { return mollarks::disasters_controller::instance && !mollarks::startup_screen::instance; };
    for (int frame = 0; !ready(); ++frame) {
        // The limit counts frames of game time, 60 s being 3540 of them, so a slow machine doesn't
        // shorten it.
        if (frame > frames_in(longest_boot_seconds))
            throw std::runtime_error("the boot screen is still there");
        // Whichever consent form is up gets accepted. The look is repeated before each frame,
        // since a form may appear late or not at all.
        for (const char* accept :
             {"consent_form/m_accept_button", "accept_privacy_and_terms_controller/m_accept_button"}) {
            if (shows(accept))
                tap(accept);
        }
        run_frame();
    }
}

void driver::run_frame()
{
    let_requests_finish();
    // Reading the flag clears it, so several skips before one frame are reported as a single
    // sleep.
    if (std::exchange(m_slept, false))
        m_session->stage().report_sleep();
    m_session->stage().run_frame(1.0 / frames_per_second);
}

void driver::let_requests_finish() const
{
    // Delivers what is already queued, even if no request is under way.
    QCoreApplication::processEvents();
    while (engine::service_calls::any_under_way() || engine::templates::is_preloading()) {
        // Not all that ends on another thread wakes this one.
        QTimer alarm;
        // Bounds the blocking wait below to about 5 ms, after which the loop's conditions are
        // looked at again.
        alarm.start(request_poll_interval);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void driver::wait(double seconds)
{
    for (int left = frames_in(seconds); left > 0; --left)
        run_frame();
}

void driver::until_true(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before each frame and once more after the last: a limit of 2 frames
    // means up to 3 tests. With 0 seconds it must hold at once.
    for (int left = frames_in(seconds); !condition(); --left) {
        if (left == 0)
            throw std::runtime_error(fmt::format("still waiting after {} s", seconds));
        run_frame();
    }
}

void driver::until(std::string_view path, double seconds)
{
    for (int left = frames_in(seconds); left > 0 && !shows(path); --left)
        run_frame();
    // Serves as the last look after the final frame and throws if the item still isn't there; the
    // node itself is not needed.
    find(path);
}

void driver::until_gone(std::string_view path, double seconds)
{
    for (int left = frames_in(seconds); left > 0 && shows(path); --left)
        run_frame();
    if (shows(path))
        throw std::runtime_error(fmt::format("{} is still shown", path));
}

driver::frame_times driver::frames(int count, bool paint)
{
    frame_times times;
    for (int i = 0; i < count; ++i) {
        // Waiting for requests happens before the clock is read, to keep it out of the measured
        // length. The time comes from the steady clock because the engine's own is virtual.
        let_requests_finish();
        const auto began = std::chrono::steady_clock::now();
        run_frame();
        if (paint)
            m_session->stage().paint();
        const double length =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
        // Each frame adds its share of the mean. With a count of 0 the loop doesn't run, so
        // nothing is divided by it.
        times.mean_us += length / count;
        times.worst_us = std::max(times.worst_us, length);
    }
    return times;
}

void driver::press(std::string_view path)
{
    constexpr double settling_seconds = 1;
    tap(path);
    wait(settling_seconds);
}

void driver::hold(std::string_view path, double seconds)
{
    const engine::node target = find(path);
    // Lists can be nested, so this goes from the innermost outwards and brings the target into
    // view in each.
    for (auto list = engine::scroll_list::around(target); list; list = engine::scroll_list::around(list))
        list.scroll_into_view(target);
    // The rectangle is read only now, because scrolling has moved the target.
    hold_at(target.screen_rect().center(), seconds);
}

void driver::hold_at(engine::vector2 position, double seconds)
{
    // Worked out before the press, so that a bad length throws while no button is down.
    const int frames_held = frames_in(seconds);
    QWindow* window = &m_session->stage().window();
    QTest::mousePress(window, Qt::LeftButton, {}, to_point(position));
    for (int frame = 0; frame < frames_held; ++frame)
        run_frame();
    QTest::mouseRelease(window, Qt::LeftButton, {}, to_point(position));
    // One more frame lets the game act on the release; a hold of 0 seconds runs this frame only.
    run_frame();
}

void driver::tap_both(engine::vector2 first, engine::vector2 second)
{
    // No frame is run between this click and the call for the second.
    QTest::mouseClick(&m_session->stage().window(), Qt::LeftButton, {}, to_point(first));
    tap_at(second);
}

void driver::drag(engine::vector2 from, engine::vector2 to)
{
    QWindow* window = &m_session->stage().window();
    QTest::mousePress(window, Qt::LeftButton, {}, to_point(from));
    for (int step = 1; step <= drag_steps; ++step) {
        run_frame();
        // Moves the time stamps of the events along with the frames, by 16 ms in whole numbers, so
        // that the drag has a speed.
        QTest::lastMouseTimestamp += 1000 / frames_per_second;
        // The cast avoids an integer division, which would give 0 until the last step. From x = 0
        // to 80, step 2 of 8 lands on 20.
        QTest::mouseMove(window, to_point(from + (to - from) * (static_cast<float>(step) / drag_steps)));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to_point(to));
    run_frame();
}

void driver::wheel(engine::vector2 position, int notches_down)
{
    // Qt counts turning towards the user as negative: 3 notches down are -360, at 120 a step.
    QWheelEvent event(to_point(position), to_point(position), {},
                      {0, -notches_down * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Advancing by the double-click interval keeps the events before and after from being paired
    // as a double click.
    event.setTimestamp(QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval);
    QCoreApplication::sendEvent(&m_session->stage().window(), &event);
    run_frame();
}

void driver::finger(int id, bool down, engine::vector2 position)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // The places of the fingers that are down, kept between calls, because a touch event describes
    // all points and not just the one that changed.
    static std::map<int, QPoint> resting;

    auto event = QTest::touchEvent(&m_session->stage().window(), screen, false);
    // Taken out first so that this finger isn't listed as a move as well as a press or release.
    // With finger 1 down, pressing 2 sends a move for 1 and a press for 2.
    resting.erase(id);
    for (const auto& [other, place] : resting)
        event.move(other, place);
    if (down)
        event.press(id, resting[id] = to_point(position));
    else
        event.release(id, to_point(position));
    event.commit();
    run_frame();
}

void driver::type(std::string_view path, std::string_view text)
{
    // The tap gives the field the keyboard focus, on which keys() depends.
    tap(path);
    keys(text);
}

void driver::keys(std::string_view text)
{
    QWindow* window = &m_session->stage().window();
    // Selects and deletes what is in the focused field, so the text replaces it and an empty text
    // clears it.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    for (const QChar letter : QString::fromUtf8(text.data(), std::ssize(text))) {
        // Tab and return go out as real keys, since controls react to their codes. Other letters
        // carry only their text, which allows ones that have no key code.
        if (letter == '\t' || letter == '\n')
            QTest::keyClick(window, letter == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, letter, Qt::NoModifier);
    }
    run_frame();
}

bool driver::shows(std::string_view path) const
{
    return item_paths::find(path).is_alive();
}

engine::node driver::find(std::string_view path) const
{
    engine::node found = item_paths::find(path);
    if (!found)
        throw std::runtime_error(fmt::format("{} is not shown", path));
    return found;
}

std::string driver::text(std::string_view path) const
{
    const auto text = item_paths::text_of(find(path));
    if (!text)
        throw std::runtime_error(fmt::format("{} has no text", path));
    return *text;
}

std::optional<std::string> driver::record() const
{
    // Before loading there is no record to show, and the caller gets nothing instead of a
    // half-made one.
    if (!s_record_is_loaded)
        return std::nullopt;
    return mollarks::save_data_json_serializer::serialize(mollarks::game::record());
}

std::optional<std::string> driver::stored() const
{
    // Reads what was last put in the settings store, which may lag behind the live record that
    // record() gives.
    const platform::settings_store& store = platform::settings_store::instance();
    if (!store.has_key(mollarks::save_data::key_name))
        return std::nullopt;
    return store.get_string(mollarks::save_data::key_name);
}

std::vector<std::string> driver::events() const
{
    // Events may still be on their way to the backend; waiting lets them arrive before the names
    // are read. Without an embedded backend the list is empty.
    let_requests_finish();
    const backend::server* backend = m_session->embedded_backend();
    return backend ? backend->analytics_event_names() : std::vector<std::string>();
}

void driver::set(const std::string& member, const std::string& json_value)
{
    auto changed = nlohmann::json::parse(record().value_or("{}"));
    // at() changes only what exists, so a misspelt member throws, as does any member before the
    // record is loaded. The value must be JSON itself: a string needs its quotes.
    changed.at(nlohmann::json::json_pointer(member)) = nlohmann::json::parse(json_value);
    // The record is replaced only once everything has parsed, so a failure up to here leaves it as
    // it was.
    mollarks::game::record() = mollarks::save_data_json_serializer::deserialize(changed.dump());
    // The new record's settings take effect, as a loaded one's do: `set /system/language/data 1` shows Russian.
    mollarks::game::system().initialize();
}

void driver::blur()
{
    m_session->stage().set_away(true);
}

void driver::focus()
{
    m_session->stage().set_away(false);
}

void driver::skip(double seconds)
{
    constexpr double a_thousand_years = 3.2e10;
    // Negative lengths are allowed and turn the clock back; NaN fails the comparison and is
    // refused.
    if (!(std::abs(seconds) < a_thousand_years))
        throw std::runtime_error("that is no length of time");
    engine::clock::skip(seconds);
    // Time skipped while the game is away doesn't count as sleep. Otherwise the flag waits for the
    // next run_frame(), and a later skip made while away cannot clear it.
    m_slept |= !m_session->stage().is_away();
}

void driver::network(bool reachable)
{
    engine::device::override_reachability(reachable);
}

void driver::ads(ad_behaviour from_now_on)
{
    // The cast to a reference throws std::bad_cast if the ads service is not the test one.
    dynamic_cast<platform::test_ads_sdk&>(*platform::services().ads).set_behaviour(from_now_on);
}

void driver::resize(int width, int height)
{
    m_session->stage().resize({width, height});
    run_frame();
}

void driver::shot(const std::filesystem::path& file)
{
    if (!m_session->stage().screenshot().save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write " + file.string());
}

float driver::loudness(double seconds)
{
    // There is a mixer only if the driver was created with the listen option.
    if (!m_session->audio())
        throw std::runtime_error("the sound is not being mixed");
    return m_session->audio()->mix(seconds);
}

const std::vector<std::string>& driver::links() const
{
    return m_links->opened;
}

void driver::quit()
{
    // The game is sent to the background first, as when an app is left before it closes. No frame
    // runs here; the flag only makes has_ended() true.
    blur();
    m_session->stage().quit_requested = true;
}

bool driver::has_ended() const
{
    return m_session->stage().quit_requested;
}

} // namespace playtest

#include "driver.moc"
