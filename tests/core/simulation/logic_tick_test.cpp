/*
 * Drives the simulation frame by frame and checks what it pays, refills, offers and saves. Tests
 * set fields of the world, the common record and the config directly, move the clock with
 * set_time() or tick(), and read the same fields back. Many sums rest on disaster 0 of the
 * fixture, which at level 1 pays 2 for a cycle of 2 seconds, so under a manager it earns one per
 * second. Absences go through lost_focus_time, which the next tick turns into pay and clears.
 */
#include "engine/device.h"
#include "platform/services/services.h"
#include "support/fixture_world.h"

#include <cmath>
#include <random>
#include <set>

using testing::ElementsAre;

namespace {

class logic_tick : public support::fixture_world {
protected:
    // Plays an absence that starts now: the clock jumps and one tick settles the whole span.
    // Negative seconds stand for a clock that was set back.
    void return_after(std::int64_t seconds)
    {
        world().lost_focus_time = mollarks::game::now();
        set_time(world().lost_focus_time + seconds);
        tick();
    }
};

// A time server that answers each call when the test says so.
struct held_time_server : platform::cloud_functions {
    // Callbacks stay in the list after they are answered, so an index keeps meaning the same
    // request and answers can come in any order.
    void call(const std::string&, platform::completion<std::string> done) override { calls.push_back(done); }
    void get(const std::string&, const std::map<std::string, std::string>&, platform::completion<std::string>) override
    {}
    void answer(int call, std::int64_t seconds) { calls.at(call)(std::to_string(seconds * 1000)); }

    std::vector<platform::completion<std::string>> calls;
};

} // namespace

TEST_F(logic_tick, a_cycle_pays_on_the_frame_after_it_fills_and_only_a_manager_restarts_it)
{
    EXPECT_TRUE(m_logic->run(0));
    EXPECT_FALSE(m_logic->run(0));
    // Eight frames of 0.25 s fill the 2 s cycle, and the ninth pays. Under a manager a round
    // therefore takes nine frames, and the 18 below bring two more payments: 2 + 2 * 2 = 6.
    tick(0.25, 8);
    EXPECT_EQ(world().energy, 0);
    tick();
    EXPECT_EQ(world().energy, 2);
    EXPECT_EQ(disaster(0).timer, 0);
    EXPECT_FALSE(disaster(0).in_progress);

    hire(0);
    tick(0.25, 18);
    for (const double total : {world().energy, world().atoms, world().lifetime_atoms, world().session_energy,
                               world().maximum_atoms_achieved})
        EXPECT_EQ(total, 6);
}

TEST_F(logic_tick, a_continuous_disaster_pays_every_frame_and_feeds_the_black_hole)
{
    config().use_black_hole = true;
    set_levels({1, 0, 3});
    hire(2);
    tick(0.125);

    EXPECT_EQ(world().energy, 120 * 0.125);
    // The black hole gets 15% on top, 2.25 for the 15 earned here, and the energy itself is not
    // reduced by it.
    EXPECT_DOUBLE_EQ(world().black_hole_energy, world().energy * 0.15);
    EXPECT_EQ(disaster(2).timer, 0.25);
}

TEST_F(logic_tick, behind_a_shut_gate_only_the_numbers_are_repaired)
{
    hire(0);
    // Five seconds of frames would be enough for disaster 0 to pay, so an energy of exactly 0
    // shows that the negative value was repaired and nothing was earned. A negative absence start
    // becomes the current time, which leaves no time away to pay for.
    const auto expect_standstill = [this] {
        world().energy = -5;
        world().lost_focus_time = -5;
        tick(0.25, 20);
        EXPECT_EQ(world().energy, 0);
        EXPECT_EQ(world().lost_focus_time, start_time);
        EXPECT_EQ(mollarks::game::now(), start_time);
    };

    m_logic->m_paused = true;
    expect_standstill();
    m_logic->m_paused = false;

    engine::device::override_reachability(false);
    expect_standstill();
    execute(m_logic->wait_internet());
    EXPECT_THAT(m_host->shown, ElementsAre("no connection"));
    engine::device::override_reachability(true);

    // This gate comes last because nothing in the test opens it again, while the two before it are
    // undone to be tested alone.
    m_logic->on_lost_focus();
    expect_standstill();
}

TEST_F(logic_tick, the_time_away_is_paid_once_and_keeps_the_cycles_phase)
{
    set_levels({1, 1});
    m_logic->run(0);
    hire(1);
    disaster(1).timer = 4;
    return_after(3600);

    // Disaster 0 has no manager, so its running cycle pays 2 once and stops. Disaster 1 pays 50
    // every 10 s, which makes 360 payments in the hour, and 4 + 3600 s ends at the same 4 s into a
    // cycle.
    EXPECT_EQ(world().energy, 2 + 360 * 50);
    EXPECT_EQ(disaster(1).timer, 4);
    EXPECT_FALSE(disaster(0).in_progress);
    EXPECT_EQ(world().lost_focus_time, 0);

    // Time that ran backwards pays nothing, yet the absence still has to be cleared, or a later
    // tick could settle it again.
    return_after(-500);
    EXPECT_EQ(world().energy, 2 + 360 * 50);
    EXPECT_EQ(world().lost_focus_time, 0);
}

TEST_F(logic_tick, a_boost_that_ended_meanwhile_pays_for_the_time_it_covered)
{
    hire(0);
    world().profit_multipliers = world().speed_multipliers = 2;
    world().profit_multipliers_end_time = start_time + 600;
    world().speed_multipliers_end_time = start_time + 70;
    return_after(3600);

    // The hour itself earns 3600. Doubled profit adds one per second for 600 s and doubled speed
    // one per second for 70 s. The extras are summed and not multiplied where they overlap, since
    // that would give 70 more.
    EXPECT_EQ(world().energy, 3600 + 600 + 70);
    EXPECT_EQ(world().profit_multipliers + world().speed_multipliers, 0);
    EXPECT_EQ(world().profit_multipliers_end_time + world().speed_multipliers_end_time, 0);
}

TEST_F(logic_tick, offers_a_bonus_on_a_long_absence_of_a_settled_player)
{
    const struct {
        bool has_manager;
        bool busy;
        int sessions;
        int away;
        double pending_before;
        // With one energy per second, 122 s away opens an offer of 122 and 120 s is still too
        // short. Once something is pending, even 10 s is added to it: 5 + 10 = 15. The last three
        // cases each break one condition: no manager, a busy host, too few sessions.
        double pending_after;
    } cases[] = {
        {true, false, 3, 122, 0, 122}, {true, false, 3, 120, 0, 0}, {true, false, 3, 10, 5, 15},
        {false, false, 3, 122, 0, 0},  {true, true, 3, 122, 0, 0},  {true, false, 2, 122, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        set_time(start_time);
        disaster(0).in_progress = disaster(0).has_manager = each.has_manager;
        m_host->busy = each.busy;
        m_host->shown.clear();
        common().sessions_count = each.sessions;
        world().pending_offline_energy = each.pending_before;
        return_after(each.away);

        EXPECT_EQ(world().pending_offline_energy, each.pending_after);
        EXPECT_EQ(m_host->shown.size(), each.pending_after > 0 ? 1u : 0u);
    }
}

TEST_F(logic_tick, only_the_latest_return_reopens_the_tick)
{
    const auto server = std::make_shared<held_time_server>();
    platform::services().functions = server;
    const auto set_focus = [this](bool focused) {
        m_host->focused = focused;
        if (focused) {
            m_logic->on_focus_restored();
        } else {
            world().begin_absence(mollarks::game::now());
            m_logic->on_lost_focus();
        }
    };
    const auto answer = [&](int call, std::int64_t seconds_later) {
        // The ten short frames let the answer take effect but last only 0.1 s, far less than a
        // cycle, so they add no pay of their own.
        server->answer(call, start_time + seconds_later);
        tick(0.01, 10);
    };

    hire(0);
    // Two returns leave requests 0 and 1 open and the player away again. Even the answer to the
    // newest request must not start the tick then. The third return makes request 2, and only its
    // answer counts.
    for (const bool focused : {false, true, false, true, false})
        set_focus(focused);
    answer(1, 20);
    EXPECT_FALSE(m_logic->m_can_tick) << "away";

    set_focus(true);
    answer(0, 10);
    EXPECT_FALSE(m_logic->m_can_tick) << "a stale answer";

    answer(2, 1000);
    EXPECT_EQ(world().energy, 1000);
}

TEST_F(logic_tick, each_allowance_refills_at_its_own_hour)
{
    const std::pair<int, std::int64_t*> refills[] = {{6, &world().speed_multipliers_available},
                                                     {12, &common().after_offline_ads_available},
                                                     {18, &world().profit_multipliers_available},
                                                     {24, &common().reset_ads_available}};
    for (const auto& [hour, available] : refills) {
        set_time(start_time + hour * 3600 - 1);
        // Lets any refill that the jump itself brings happen first, so that only the coming hour
        // can undo the zero set below.
        tick();
        *available = 0;
        tick();
        EXPECT_EQ(*available, 0) << hour;
        tick(0.25, 2);
        EXPECT_GT(*available, 0) << hour;
    }
    EXPECT_EQ(stored_record().common.reset_ads_day, 320);
}

TEST_F(logic_tick, an_ended_disaster_boost_makes_way_for_a_new_offer)
{
    // The first entry has 0 as its third value and is passed over, so the offer is threefold speed
    // for 90 s. That cuts the 2 s cycle to 2/3 s. The values that change during the boost reach
    // the disaster only after it ends.
    config().disaster_boost.values = {{2, 60, 0}, {3, 90, 200}};
    tick();
    EXPECT_EQ(disaster(0).boost_duration, 90);

    m_logic->on_disaster_boosted(0, 90);
    config().disaster_boost.values = {{5, 30, 100}};
    tick();
    EXPECT_DOUBLE_EQ(m_logic->get_duration(0), 2.0 / 3);

    set_time(start_time + 91);
    tick();
    EXPECT_EQ(m_logic->get_duration(0), 2);
    EXPECT_EQ(disaster(0).boost_multiplier, 5);
}

TEST_F(logic_tick, free_rewards_cover_their_ranges)
{
    common().sessions_count = 2;
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    for (int roll = 0; roll < 300; ++roll) {
        // An end time of 0 makes each tick draw a new reward, and a tick of no length keeps the
        // clock at the start. Comparing whole sets shows both that no amount leaves its range and
        // that every amount in it occurs.
        common().free_reward_end_time = 0;
        tick(0);
        seen.emplace(common().free_reward_type, common().free_reward_amount);
    }
    EXPECT_EQ(seen, (decltype(seen){{0, 2}, {0, 3}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(common().free_reward_end_time, start_time + 7200);

    config().use_separated_free_rewards = true;
    common().free_rewards.resize(4);
    tick();
    std::vector<std::int64_t> types;
    for (const auto& slot : stored_record().common.free_rewards)
        types.push_back(slot.day == 319 && slot.amount > 0 ? slot.type : -1);
    EXPECT_THAT(types, ElementsAre(0, 1, 2, 2));
}

TEST_F(logic_tick, offers_rotate_after_their_pause_unless_a_popup_shows_them)
{
    constexpr std::int64_t day = 86400;
    common().sessions_count = 4;
    common().offer_version = 4;
    m_host->popups_block_renewal = true;
    tick(0);
    EXPECT_EQ(common().offer_end_time + common().free_reward_end_time, 0);

    m_host->popups_block_renewal = false;
    // Version 4 is followed by 1. Exactly two days later the offer still stands, and one second
    // more brings the next.
    for (const auto& [time, version] : {std::pair{std::int64_t{0}, 1}, {2 * day, 1}, {2 * day + 1, 2}}) {
        set_time(start_time + time);
        tick(0);
        EXPECT_EQ(common().offer_version, version);
    }
    EXPECT_EQ(common().first_time_offer_end_time, 0);

    config().special_offers_version = 1;
    tick(0);
    EXPECT_EQ(common().first_time_offer_end_time, mollarks::game::now() + 7 * day);
}

TEST_F(logic_tick, grants_each_achievement_once)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"achievement_time_traveler", [] { common().num_time_travels = 10; }},
        {"achievement_mega_time_traveler", [] { common().num_time_travels = 100; }},
        {"achievement_decillion_energy", [] { world().energy = 1e33; }},
        {"achievement_googol_energy", [] { world().energy = 1e100; }},
        {"achievement_decillion_dark_energy", [] { world().dark_energy = 1e33; }},
        {"achievement_dark_googol", [] { world().dark_energy = 1e100; }},
        {"achievement_researcher", [this] { set_levels({1, 1, 1}); }},
        {"achievement_mad_world", [] { common().unlocked_worlds.push_back(1); }},
        {"achievement_gods_are_coming", [] { common().unlocked_worlds.push_back(2); }},
        {"achievement_its_only_beginning", [] { common().w0_fnsh = common().w1_fnsh = common().w2_fnsh = true; }},
    };
    // Earlier conditions stay true while later ones are added, so a single event in the list
    // proves that nothing is granted twice. The order matters: 100 time travels before 10 would
    // earn both achievements in one step.
    for (const auto& [event, earn] : cases) {
        earn();
        tick(0.25, 2);
        EXPECT_THAT(std::exchange(m_host->events, {}), ElementsAre(event));
    }
}

TEST_F(logic_tick, no_stored_or_remote_extreme_puts_a_nan_or_an_infinity_into_the_record)
{
    using whole = std::numeric_limits<std::int64_t>;
    // A fixed seed with a plain remainder gives the same rounds with every standard library, which
    // a standard distribution would not promise. A reported round can thus be repeated.
    std::mt19937 random(1);
    const auto pick = [&]<class T>(std::initializer_list<T*> fields, const std::vector<T>& values) {
        for (T* field : fields)
            *field = values[random() % values.size()];
    };
    // All inputs are finite, but doubling 1.7e308 or dividing by 1e-320 overflows to infinity, and
    // infinity minus infinity is a NaN.
    const std::vector<double> amounts = {0, 1, 2, -1, 1e-320, 1.7e308, -1.7e308};
    const std::vector<std::int64_t> counts = {0, 1, -1, start_time, whole::min(), whole::max()};

    for (int round = 0; round < 1000; ++round) {
        auto& w = world();
        auto& c = config();
        pick({&w.energy, &w.lifetime_atoms, &w.start_lifetime_energy, &w.dark_energy, &w.spent_dark_energy,
              &w.speed_multipliers, &w.permanent_multipliers, &w.pending_offline_energy, &w.pending_offline_duration},
             amounts);
        pick({&w.lost_focus_time, &w.speed_multipliers_end_time, &w.profit_multipliers_end_time, &w.num_game_overs,
              &w.num_time_travels, &common().crystals, &common().reality_crystals, &common().sessions_count,
              &common().offer_end_time, &common().offer_version, &common().free_reward_end_time, &c.speed_boost_h,
              &c.black_hole_percentage, &c.offer_pause_in_sec, &c.free_reward_warps_min, &c.free_reward_warps_max,
              &c.game_over_crystals},
             counts);
        for (auto& d : w.disasters) {
            pick({&d.initial_cost, &d.coefficient, &d.timer, &d.duration, &d.boost_multiplier}, amounts);
            pick({&d.boost_end_time, &d.boost_duration}, counts);
            pick({&d.level}, std::vector{0, 3, 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
            pick({&d.active, &d.in_progress, &d.has_manager}, std::vector{false, true, true});
        }
        w.upgrade_type = static_cast<mollarks::world_save_data::upgrade_type_t>(random() % 7);
        c.use_black_hole = true;

        enter_world();
        m_logic->on_speed_boosted();
        m_logic->activate(round % 3);
        m_logic->reset(round % 2, true);
        tick(0.25, 2);
        m_logic->reset_from_settings(true);

        std::vector<double> numbers = {w.energy,
                                       w.atoms,
                                       w.lifetime_atoms,
                                       w.start_lifetime_energy,
                                       w.dark_energy,
                                       w.black_hole_energy,
                                       w.pending_offline_energy,
                                       w.pending_offline_duration};
        for (const auto& d : w.disasters)
            numbers.insert(numbers.end(), {d.timer, d.cost, d.production_in_sec});
        // The loop takes references so that the address gives the index. The first eight are the
        // world's numbers, then come three per disaster: number 12 is the cost of disaster 1, as 8
        // + 3 * 1 + 1.
        for (const double& number : numbers)
            ASSERT_TRUE(std::isfinite(number)) << "round " << round << ", number " << &number - numbers.data();
    }
}
