/*
 * Sets the defaults, fetches the operator's settings once and activates them if the fetch
 * succeeded. The getters pass straight through to the platform's service, and source() offers some
 * of them as a config_source.
 */
#include "services/cloud/remote_config.h"

#include "core/boot/boot_progress.h"
#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"

namespace mollarks::remote_config {
namespace {

constexpr std::chrono::milliseconds fetch_timeout{3000};

bool m_ready = false;
bool m_fetch_failed = false;

platform::remote_settings& service()
{
    return *platform::services().settings;
}

// The qualified names matter: without remote_config:: each method would call itself.
class remote_source final : public config_source {
public:
    bool get_bool_value(const std::string& key) const override { return remote_config::get_bool_value(key); }
    std::int64_t get_long_value(const std::string& key) const override { return remote_config::get_long_value(key); }
    std::string get_string_value(const std::string& key) const override { return remote_config::get_string_value(key); }
};

} // namespace

routine yield_initialize(platform::value_map defaults)
{
    service().set_fetch_timeout(fetch_timeout);
    boot_progress::report(10.41F, "RemoteConfig: set defaults");
    // Given before the fetch, so that the getters have something to answer with when it fails.
    service().set_defaults(std::move(defaults));

    boot_progress::report(10.42F, "RemoteConfig: fetch");
    engine::pending<platform::result<>> fetched;
    service().fetch(fetched.callback());
    // Boot waits here for the answer; the time limit set above keeps a dead connection from
    // holding it up for long.
    co_await fetched;

    // Fetched values count only once activated. A failure is noted for fetch_failed(), and the
    // module becomes ready either way.
    if (fetched.value().ok()) {
        boot_progress::report(10.43F, "RemoteConfig: activate");
        service().activate();
    } else {
        debug::warning("RemoteConfig: fetch failed: " + fetched.value().error());
        m_fetch_failed = true;
    }
    m_ready = true;
    boot_progress::report(10.44F, "RemoteConfig: ready");
}

bool is_ready()
{
    return m_ready;
}

bool fetch_failed()
{
    return m_fetch_failed;
}

bool get_bool_value(const std::string& key)
{
    return service().get_bool(key);
}

std::string get_string_value(const std::string& key)
{
    return service().get_string(key);
}

std::int64_t get_long_value(const std::string& key)
{
    return service().get_long(key);
}

double get_double_value(const std::string& key)
{
    return service().get_double(key);
}

const config_source& source()
{
    static const remote_source remote;
    return remote;
}

} // namespace mollarks::remote_config
