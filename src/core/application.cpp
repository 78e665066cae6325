/*
 * Holds the process-wide application object and takes its save record through loading, settings,
 * saving and world changes. Each load applies the settings and then stores the record again.
 * Saving goes through one method, which can be switched off, and a world change depends on its
 * result to decide whether to reload.
 */
#include "core/application.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/save/record_storage.h"
#include "core/simulation/logic.h"
#include "core/time/network_time.h"
#include "engine/device.h"
#include "framework/log/debug.h"
#include "services/analytics/notifications.h"
#include "services/cloud/cloud_save_service_interface.h"

#include <algorithm>

namespace mollarks {
namespace {

// Not destroyed at exit: routines and callbacks may still reach it while the process ends.
application* m_instance = nullptr;

} // namespace

bool application::pending_reward_popup::is_any() const
{
    // The largest count decides, because a sum could cancel out: 3 and -3 still leave something to
    // show.
    return std::max({mind_crystals, multiplier, power_crystals, reality_crystals, no_ads_pass, time_warps_1d,
                     time_warps_7d, time_warps_14d}) > 0;
}

// Defined here, where the types behind the unique pointers are complete; the header only declares
// them.
application::application() = default;
application::~application() = default;

application& application::instance()
{
    if (!m_instance)
        m_instance = new application;
    return *m_instance;
}

void application::set_instance(std::unique_ptr<application> replacement)
{
    // The new object is in place before the old one is destroyed, so a destructor that asks for
    // the instance does not get the dying one. After a null replacement, the next request creates
    // a fresh application.
    delete std::exchange(m_instance, replacement.release());
}

void application::first_time_initialize()
{
    // The reminders themselves come from the main screen.
    notifications::instance().on_gather.subscribe(m_subscriptions, [] {});
}

void application::initialize_save_data()
{
    debug::log("initialize");
    data = record_storage::load();
    m_has_record = true;
    // Before the save, so that the stored record already carries the applied settings and the app
    // version.
    apply_settings();
    save();
}

void application::apply_settings()
{
    // The provider is asked anew at each use, so a change of the setting or the configuration
    // counts without another call here.
    helpers::set_long_numbers_provider(
        [] { return game::system().long_numbers.data() && game::config().show_long_numbers_in_settings; });
    data.system.initialize();
    // Whatever language and notation the record held, each load sets these two. Subscribers hear
    // of it only if the loaded value differs.
    data.system.language.set_data(localization::language_name::english);
    data.system.scientific_notation.set_data(false);
    data.system.app_version = engine::device::application_version();
}

bool application::save(platform::settings_store::changes along_with)
{
    if (!saving_allowed)
        return false;
    // Before the first sync the clock holds no time that a later launch could pay from.
    if (network_time::is_time_valid(network_time::instance().get_time()))
        data.worlds.current().mark_played_until(network_time::instance().get_unix_time());
    return record_storage::store(data, std::move(along_with));
}

std::optional<save_data> application::load_and_update_save_data_from_json_string(std::string_view text) const
{
    // Only damage to the record becomes an empty result; any other exception goes on to the
    // caller. The current `data` is not touched either way.
    try {
        save_data record = m_save_data_json_serializer.deserialize(text);
        record.version = save_data::current_version;
        return record;
    } catch (const damaged_record& damage) {
        debug::error(fmt::format("the cloud copy is damaged: {}", damage.what()));
        return std::nullopt;
    }
}

bool application::take_damaged_record_notice()
{
    return record_storage::take_damage_notice();
}

void application::move_record_to_world(int world_index)
{
    // The absence begins while the record still names the world being left; the index changes
    // afterwards, and both go into the same save.
    data.worlds.current().begin_absence(network_time::instance().get_unix_time());
    debug::error(fmt::format("INDEX:{}", world_index));
    data.common.world_index = world_index;

    // A reload after a failed save would throw away all that was played since the last good one.
    if (save())
        initialize_save_data();
    else
        apply_settings();
}

void application::push_pending_reward(std::int64_t mind_crystals, std::int64_t multiplier, std::int64_t power_crystals,
                                      std::int64_t reality_crystals, std::int64_t no_ads_pass,
                                      std::int64_t time_warps_1d, std::int64_t time_warps_7d,
                                      std::int64_t time_warps_14d)
{
    // Amounts add up until they are shown: pushes of 5 and 10 mind crystals leave 15. Nothing is
    // credited here.
    m_pending_reward.mind_crystals += mind_crystals;
    m_pending_reward.multiplier += multiplier;
    m_pending_reward.power_crystals += power_crystals;
    m_pending_reward.reality_crystals += reality_crystals;
    m_pending_reward.no_ads_pass += no_ads_pass;
    m_pending_reward.time_warps_1d += time_warps_1d;
    m_pending_reward.time_warps_7d += time_warps_7d;
    m_pending_reward.time_warps_14d += time_warps_14d;
}

} // namespace mollarks
