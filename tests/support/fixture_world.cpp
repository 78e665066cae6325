/*
 * Builds a small game world on replaced resource tables and drives its simulation by hand. The
 * constructor writes the tables, makes the clock virtual and prepares the save data, all before it
 * enters a world. A test then sets levels and steps frames, and reads what the simulation reported
 * through m_host, a plain pointer to a host that the simulation owns.
 */
#include "support/fixture_world.h"

#include "common/helpers.h"
#include "core/save/record_storage.h"
#include "core/time/network_time.h"
#include "engine/log.h"

#include <fmt/core.h>

namespace support {
namespace {

// Each world gets the same tables. Some rows hold unusual input: a repeated level 6 in levels/all,
// a type `unknown`, and prices written as `1e3` or `1.5 million`.
constexpr std::pair<const char*, const char*> tables[] = {
    {"disasters/data", R"(name_localization_id,sprite,cost,coefficient,duration,productivity
DN_0,mollark_0,4,2,2,1
DN_1,mollark_1,10,1.5,10,5
DN_2,no_such_picture,100,1.07,0.5,20
)"},
    {"levels/0", "level,multiplier\n5,2s\n10,1_3\n20,4\n"},
    {"levels/1", "level,multiplier\n4,1.5\n12,2\n"},
    {"levels/2", "level,multiplier\n3,2s\n30,1\n"},
    {"levels/all", "level,reward\n1,5mc\n6,2\n8,3s\n6,2pc\n"},
    {"villains/regular", R"(name,name_localization_id,sprite,disaster_id,price
Don,VILLAIN_0,villain_0,0,50
Baron,VILLAIN_1,villain_1,1,500
)"},
    {"villains/discount", "name,name_localization_id,sprite,disaster_id,price\nCheddar,VILLAIN_10,villain_10,0,1e3\n"},
    {"villains/dark_energy", R"(name,name_localization_id,sprite,disaster_id,price,type
Don,VILLAIN_0,villain_0,1,20,10p_cheaper
Fizz,VILLAIN_11,villain_11,0,5,activate_all
Nobody,VILLAIN_2,villain_2,2,1,unknown
)"},
    {"energy_upgrades", "name,profit,price\n0,3,100\nALL,2,1.5 million\nDE,1,7.5 Quadrillion\n"},
    {"dark_energy_upgrades", "name,profit,price\n1,5,10\n0,plus2,100\nDE,2,1 million\n"},
};

} // namespace

routine recording_host::show_reward(std::int64_t mind_crystals, std::int64_t power_crystals)
{
    return show(fmt::format("reward {}mc {}pc", mind_crystals, power_crystals));
}

// Takes the text by value, so that the coroutine's own frame holds it and no temporary can go away
// too early.
routine recording_host::show(std::string what)
{
    shown.push_back(what);
    co_return;
}

fixture_world::fixture_world()
{
    engine::log::set_quiet(true);
    for (int world_index = 0; world_index < mollarks::world_count; ++world_index) {
        for (const auto& [name, text] : tables)
            m_resources.write(fmt::format("worlds/{}/{}.csv", world_index, name), text);
    }
    m_resources.write("worlds/0/localization.csv", "id,english,russian\nDN_0,Ant,A\nDN_1,Bee,B\nDN_2,Cat,C\n");

    // The virtual clock and the network time start from the same moment.
    engine::clock::make_virtual(helpers::to_datetime(start_time));
    set_time(start_time);
    mollarks::application::instance().initialize_save_data();
    enter_world();
}

void fixture_world::enter_world(int world_index)
{
    common().world_index = world_index;
    auto host = std::make_unique<recording_host>();
    // Taken before the move, after which `host` is null.
    m_host = host.get();
    m_logic.emplace(std::move(host));
    m_logic->initialize();
    // A world that has disasters already keeps its state, so entering it again does not start
    // over.
    if (world().disasters.empty())
        m_logic->new_game();
    // Drops what the set-up reported, so that a test sees only the events it causes.
    m_host->events.clear();
}

void fixture_world::set_time(std::int64_t unix_seconds)
{
    mollarks::network_time::instance().set_timestamp(helpers::to_datetime(unix_seconds));
}

void fixture_world::tick(double frame_length, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // The clock steps first, so that the simulation and then the routines run at the new
        // frame's time. Four frames of 0.25 make one second.
        engine::clock::begin_frame(frame_length);
        m_logic->core_tick();
        engine::routines::advance();
    }
}

void fixture_world::set_levels(const std::vector<int>& levels)
{
    // The list may be shorter than the world's; later disasters stay as they are. {5, 0} makes the
    // first active at level 5 and the second inactive.
    for (int i = 0; i < std::ssize(levels); ++i) {
        disaster(i).level = levels[i];
        disaster(i).active = levels[i] > 0;
    }
    m_logic->update_production_and_cost();
}

void fixture_world::hire(int i)
{
    disaster(i).has_manager = true;
    disaster(i).in_progress = true;
}

mollarks::save_data fixture_world::stored_record()
{
    return mollarks::record_storage::load();
}

} // namespace support
