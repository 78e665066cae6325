/*
 * Runs the service clients against a server in the test's own process. Waits go through
 * `play_until`, which takes turns between letting open calls finish and running a frame, so that
 * answers arrive between frames. The constructor sets up the device before it connects; the
 * destructor disconnects and fails the test on any problem still in the log.
 */
#include "support/connected_services.h"

#include "engine/device.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "support/frames.h"

#include <QCoreApplication>

#include <fstream>

namespace support {
namespace {

constexpr int most_frames = 10'000;

std::unique_ptr<QCoreApplication> make_application()
{
    // Static, because Qt keeps referring to the count and the words for as long as the application
    // lives.
    static int argument_count = 1;
    static char name[] = "tests";
    static char* arguments[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argument_count, arguments);
}

} // namespace

connected_services::connected_services() : m_application(make_application())
{
    engine::log::set_quiet(true);
    engine::device::override_reachability(true);
    platform::set_data_folder(m_device.path());
    platform::connect(m_server.url());
}

connected_services::~connected_services()
{
    // In the destructor's body, while the server and the folders, as members, still exist.
    platform::disconnect();
    EXPECT_EQ(engine::log::take_problems(), std::vector<std::string>());
}

void connected_services::play(double seconds)
{
    const double end = engine::clock::game_time() + seconds;
    play_until([end] { return engine::clock::game_time() >= end; });
}

void connected_services::finish(routine body)
{
    const auto running = engine::start_routine(std::move(body));
    play_until([&] { return !running.is_running(); });
}

void connected_services::play_until(const std::function<bool()>& condition)
{
    for (int frame = 0; !condition(); ++frame) {
        if (frame == most_frames)
            throw std::runtime_error("the wait never ended");
        // Blocks until Qt has events, and no frame runs meanwhile.
        while (engine::service_calls::any_under_way())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        run_frames();
    }
}

std::string connected_services::sign_up(const std::string& email)
{
    const auto user = answer_of<platform::result<platform::user>>(
        [&](auto done) { platform::services().auth->sign_up(email, password, done); });
    return user.value().id;
}

void connected_services::write_server_file(std::string_view name, std::string_view text) const
{
    std::ofstream(m_server_folder.path() / name) << text;
}

} // namespace support
