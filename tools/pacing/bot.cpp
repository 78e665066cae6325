/*
 * Plays the game by itself in simulated time and reports when it reached each mark. Each pass may
 * travel in time, spends dark energy and crystals, and then weighs all offers by how soon they are
 * saved up for and earned back. The best one is bought if the balance covers it; otherwise the bot
 * waits a step and chooses afresh. Only waiting moves the time, so purchases are instantaneous.
 * The incomes measured in a pass feed every later decision in it, and the world it plays in is
 * global.
 */
#include "pacing/bot.h"

#include "core/game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace pacing {
namespace {

using mollarks::logic;
using mollarks::game::common;
using mollarks::game::world;
using upgrade_type = logic::upgrade_data::type_t;

constexpr double giving_up_time = 1000 * day;
constexpr double reaction_time = 1;
// However far off a price is, the bot thinks again after an hour at the latest.
constexpr double longest_step = hour;

constexpr double first_time_travel = 50;
constexpr double time_travel_growth = 3; // what a travel must bring, as a multiple of the dark energy owned

// Some things are worth more to a player than the income they add. These are shares of the whole income.
constexpr double worth_of_a_novelty = 1;
constexpr double least_worth_of_a_bonus = 0.02;

constexpr double trifle_share = 0.02; // of the balance; such a price takes no thought
constexpr std::size_t upgrades_in_view = 15;

constexpr std::int64_t power_crystals_per_reality_crystal = 10;
constexpr std::int64_t mind_crystals_per_reality_crystal = 20;

// Bought entries are marked and erased only at the end, so the indexes stay true to the table: of
// five entries with 1 and 3 bought, 0, 2 and 4 remain. Each bought index must lie within the
// table.
std::vector<int> unbought(const std::vector<logic::upgrade_data>& table, const std::vector<int>& bought)
{
    std::vector<int> indexes(table.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    for (const int index : bought)
        indexes[index] = -1;
    std::erase(indexes, -1);
    return indexes;
}

// A balance that is too short stays untouched, so a caller can go on to try another currency.
bool pay(std::int64_t& balance, std::int64_t price)
{
    if (balance < price)
        return false;
    balance -= price;
    return true;
}

// With 1000 dark energy a price of up to 20 is paid. Each payment lowers the balance, and with it
// the limit for the next one.
bool pay_dark_energy_if_trifling(double price)
{
    if (price > world().dark_energy * trifle_share)
        return false;
    world().dark_energy -= price;
    world().spent_dark_energy += price;
    return true;
}

} // namespace

// The game's record is global, so building a bot wipes whatever was played before. Saving is
// switched off first.
bot::bot(int world_index, crystals policy) : m_policy(policy)
{
    mollarks::application::instance().saving_allowed = false;
    mollarks::game::record() = {};
    common().world_index = world_index;
    m_logic.initialize();
    m_logic.new_game();
}

play_report bot::play()
{
    while (!m_logic.is_game_over() && m_time < giving_up_time) {
        if (is_time_travel_due()) {
            m_logic.reset(0, false);
            ++m_report.time_travels;
            // Noted before any spending, which could take the dark energy back below a mark.
            note_marks();
        }
        spend_dark_energy();
        // This comes after the dark energy is spent, since that may add levels, and before the
        // crystals, which go to the best earner by these incomes.
        measure_incomes();
        if (m_policy == crystals::spent)
            spend_crystals();

        // The bot does not commit itself to an offer it cannot afford: after the step of waiting,
        // all offers are drawn up and compared again.
        if (const offer best = choose(list_offers()); best.price > world().energy) {
            wait_for(best.price);
        } else {
            if (best.price < world().energy * trifle_share)
                buy_trifles();
            else
                best.take();
            m_last_purchase_time = m_time;
        }
        note_marks();
    }
    return m_report;
}

// Rescales the production to the cycle that is really achieved. With a record's duration of 4 and
// an effective one of 0.5, a manager gives a factor of 8; without one the cycle cannot be shorter
// than the reaction time of 1, and the factor is 4. A managed disaster with a small duration
// counts as continuous and keeps its production as it is.
void bot::measure_incomes()
{
    m_logic.update_production_and_cost();
    m_incomes.clear();
    for (const logic::disaster_desc& record : m_logic.disaster_records()) {
        const double duration = m_logic.get_duration(record.index);
        const bool is_continuous = record.has_manager && m_logic.is_small_duration(record.index);
        const double cycle = record.has_manager ? duration : std::max(duration, reaction_time);
        m_incomes.push_back(record.production_in_sec * (is_continuous ? 1 : record.duration / cycle));
    }
    m_income = std::reduce(m_incomes.begin(), m_incomes.end());
}

// Needs the incomes of this pass. The keepsakes include a power crystal unconditionally, so the
// list is never empty, and the choice among the offers depends on that.
std::vector<bot::offer> bot::list_offers()
{
    std::vector<offer> offers;
    for (int i = 0; i < std::ssize(m_incomes); ++i)
        list_levels(i, offers);
    list_group_goal(offers);
    list_managers(offers);
    list_upgrades(offers);
    list_keepsakes(offers);
    return offers;
}

// One more level, or all the way to the next milestone.
void bot::list_levels(int i, std::vector<offer>& offers)
{
    const int level = world().disasters[i].level;
    if (m_logic.is_maximum_energy_level(i, level))
        return;

    // The index and the count are captured by value, because the offer is taken after this method
    // has returned.
    const auto add = [&](int count, double gain) {
        offers.push_back({m_logic.get_price_of_levels(i, count), gain, [this, i, count] { buy_levels(i, count); }});
    };
    // A new disaster is rated at the whole income, having none of its own to judge by. The return
    // also keeps a level of zero out of the divisions below.
    if (!world().disasters[i].active) {
        add(1, m_income * worth_of_a_novelty);
        return;
    }

    // At level 20 with an income of 100, and a milestone at 25 that doubles the same disaster, one
    // level gains 5. The five levels together gain 25 plus a bonus of 100.
    const logic::level_t& milestone = m_logic.get_next_level(i, level);
    const int count = milestone.m_level - level;
    const double bonus = m_incomes[milestone.m_affected_disaster_index] * (milestone.m_multiplier - 1);
    add(1, m_incomes[i] / level);
    add(count, m_incomes[i] * count / level + std::max(bonus, m_income * least_worth_of_a_bonus));
}

// Every disaster up to the level of the next group goal.
void bot::list_group_goal(std::vector<offer>& offers)
{
    // The goal is the first one strictly above the lowest level, so with the lowest at 25 and
    // goals at 25 and 50 it is 50. The search needs the goals sorted by level.
    const int lowest = std::ranges::min(m_logic.disaster_records(), {}, &logic::disaster_desc::level).level;
    const auto goal =
        std::ranges::upper_bound(m_logic.m_all_levels_reward, lowest, {}, &logic::all_levels_reward::m_level);
    if (goal == m_logic.m_all_levels_reward.end())
        return;

    // Disasters past the goal count as zero: for a goal of 50, levels 60 and 30 miss 0 and 20.
    const auto missing = [level = goal->m_level](int i) { return std::max(0, level - world().disasters[i].level); };
    double price = 0;
    for (int i = 0; i < std::ssize(m_incomes); ++i)
        price += m_logic.get_price_of_levels(i, missing(i));

    // A multiplier of 2.5 gains 1.5 times the income. A goal that gives only crystals has a
    // multiplier of 1 and would gain nothing, so the least worth steps in.
    offers.push_back({price, m_income * std::max(goal->m_multiplier - 1, least_worth_of_a_bonus), [this, missing] {
                          for (int i = 0; i < std::ssize(m_incomes); ++i)
                              buy_levels(i, missing(i));
                      }});
}

void bot::list_managers(std::vector<offer>& offers)
{
    // The offers refer to the managers and records themselves, so they must be taken before those
    // tables are replaced, for example by a time travel.
    for (const logic::villain& manager : m_logic.m_villains) {
        logic::disaster_desc& record = world().disasters[manager.disaster_id];
        if (record.active && !record.has_manager) {
            offers.push_back({manager.price, m_income * worth_of_a_novelty, [&manager, &record] {
                                  world().energy -= manager.price;
                                  record.has_manager = true;
                              }});
        }
    }
    // Unlike the managers above, these are offered for a disaster that is not active yet.
    for (const logic::villain& manager : m_logic.m_mega_discount_villains) {
        logic::disaster_desc& record = world().disasters[manager.disaster_id];
        if (!record.has_cheaper_manager) {
            offers.push_back({manager.price, m_income * worth_of_a_novelty, [&manager, &record] {
                                  world().energy -= manager.price;
                                  record.has_cheaper_manager = true;
                              }});
        }
    }
}

void bot::list_upgrades(std::vector<offer>& offers)
{
    std::vector<int> indexes = unbought(m_logic.m_all_energy_upgrades, world().actived_upgrades);
    // Only the first 15 unbought upgrades in the table's order are weighed. The minimum matters:
    // resizing a shorter list to 15 would pad it with zeros, that is, with upgrade 0.
    indexes.resize(std::min(indexes.size(), upgrades_in_view));
    const double effectiveness = m_logic.get_accumulated_dark_energy_effectiveness();

    for (const int index : indexes) {
        const logic::upgrade_data& upgrade = m_logic.m_all_energy_upgrades[index];
        // A negative disaster index means that the upgrade lifts all of them.
        const double lifted = upgrade.m_disaster < 0 ? m_income : m_incomes[upgrade.m_disaster];
        // A dark energy upgrade adds to the effectiveness, so its lift is relative: 0.01 on top of
        // 0.05 is a fifth. Other values are multipliers, and 3 means a lift of 2.
        const double lift =
            upgrade.m_type == upgrade_type::dark_energy ? upgrade.m_value / effectiveness : upgrade.m_value - 1;
        offers.push_back(
            {upgrade.m_price, std::max(lifted * lift, m_income * least_worth_of_a_bonus), [&upgrade, index] {
                 world().energy -= upgrade.m_price;
                 world().actived_upgrades.push_back(index);
             }});
    }
}

// What outlasts a time travel: power crystals and the second world.
void bot::list_keepsakes(std::vector<offer>& offers)
{
    const double crystal_price = m_logic.get_price_of_power_crystals_to_create(1);
    offers.push_back({crystal_price, m_income * worth_of_a_novelty, [crystal_price] {
                          world().energy -= crystal_price;
                          ++world().power_crystals_created;
                          ++common().power_crystals;
                      }});

    if (common().world_index == 0 && !m_logic.is_world_unlocked(1)) {
        offers.push_back({m_logic.get_second_world_price_in_energy(), m_income * worth_of_a_novelty,
                          [this] { m_logic.unlock_world(1); }});
    }
}

// The offer that is soonest saved up for and earned back.
bot::offer bot::choose(std::vector<offer> offers) const
{
    // With an income of 10, a price of 100 that gains 5 scores 10 + 20 = 30 and beats a price of
    // 50 that gains 1, at 5 + 50 = 55.
    return *std::ranges::min_element(
        offers, {}, [this](const offer& each) { return each.price / m_income + each.price / each.gain; });
}

void bot::buy_levels(int i, int count)
{
    m_logic.upgrade_num(i, count, false);
    world().disasters[i].active = true;
}

// After a time travel, most of what the last run had is pocket money again.
void bot::buy_trifles()
{
    // The budget is fixed here and holds for each disaster and each offer separately, not for the
    // whole round.
    const double budget = world().energy * trifle_share;
    for (int i = 0; i < std::ssize(m_incomes); ++i) {
        const double growth = world().disasters[i].coefficient;
        // Prices grow geometrically, and this solves the sum of the series for the number of
        // levels. A first price of 10, a growth of 2 and a budget of 70 give log 8 / log 2 = 3
        // levels, which cost 10 + 20 + 40. The growth must be above 1.
        const double levels = std::log1p(budget * (growth - 1) / m_logic.get_price_of_levels(i, 1)) / std::log(growth);
        if (levels >= 1)
            buy_levels(i, static_cast<int>(levels));
    }

    std::vector<offer> offers;
    list_managers(offers);
    list_upgrades(offers);
    list_keepsakes(offers);
    for (const offer& each : offers) {
        // The balance shrinks with every offer taken, so it is read again for each.
        if (each.price <= std::min(budget, world().energy))
            each.take();
    }
}

// Spent dark energy stops working, so the bot buys only what the game would not warn about.
void bot::spend_dark_energy()
{
    for (const int index : unbought(m_logic.m_all_dark_energy_upgrades, world().actived_dark_upgrades)) {
        const logic::upgrade_data& upgrade = m_logic.m_all_dark_energy_upgrades[index];
        const bool gives_levels = upgrade.m_type == upgrade_type::level_up;
        // Paying must be the last condition, because it takes the money: an upgrade for an
        // inactive disaster is passed over before anything is spent.
        if ((gives_levels && !world().disasters[upgrade.m_disaster].active) ||
            !pay_dark_energy_if_trifling(upgrade.m_price))
            continue;

        world().actived_dark_upgrades.push_back(index);
        if (gives_levels)
            m_logic.upgrade_num(upgrade.m_disaster, static_cast<int>(upgrade.m_value), true);
    }

    for (const logic::villain& manager : m_logic.m_small_discount_villains) {
        bool& hired = world().disasters[manager.disaster_id].has_small_cheaper_manager;
        // The payment is attempted only for a manager not yet hired, so none is paid for twice.
        hired = hired || pay_dark_energy_if_trifling(manager.price);
    }
}

// A reality crystal for the best earner that lacks one; when all have one, the power tiers.
void bot::spend_crystals()
{
    const std::int64_t power_crystals_before = common().power_crystals;
    const mollarks::config& rules = mollarks::game::config();

    if (!m_logic.is_all_disasters_used_reality_crystal()) {
        // Disasters that already have a crystal are rated -1, below any income, even zero.
        const auto best = std::ranges::max_element(world().disasters, {}, [this](const logic::disaster_desc& record) {
            return record.crystal_upgrades_count == 0 ? m_incomes[record.index] : -1;
        });
        // Mind crystals go first, and power crystals are touched only when those do not suffice.
        // One purchase at most is made in a pass.
        if (pay(common().crystals, mind_crystals_per_reality_crystal) ||
            pay(common().power_crystals, power_crystals_per_reality_crystal))
            best->crystal_upgrades_count = 1;
    } else if (!m_logic.is_all_disasters_fully_upgraded_with_crystals()) {
        const std::array prices = {rules.crystal_upgrade_1_price, rules.crystal_upgrade_2_price,
                                   rules.crystal_upgrade_3_price};
        if (pay(common().power_crystals, prices[world().power_crystal_upgrades]))
            ++world().power_crystal_upgrades;
    }
    // Adding up what was spent lets the report count the power crystals ever gained, not just
    // those in hand.
    m_power_crystals_spent += power_crystals_before - common().power_crystals;
}

bool bot::is_time_travel_due() const
{
    // With 10 dark energy owned the first limit of 50 decides; with 100 owned, a travel must bring
    // 300.
    return m_logic.get_dark_energy() >= std::max(first_time_travel, world().dark_energy * time_travel_growth);
}

void bot::wait_for(double price)
{
    // Long cycles pay in lumps, so a wait that has proved too short is followed by a longer one.
    constexpr double patience = 0.1;
    const double waited = m_time - m_last_purchase_time;
    // If 100 is missing at an income of 10, the step is 10 seconds, but after 200 seconds without
    // a purchase it becomes 20.
    double step = std::min(std::max((price - world().energy) / m_income, waited * patience), longest_step);

    for (const logic::disaster_desc& record : m_logic.disaster_records()) {
        if (!record.active)
            continue;
        // Without a manager the bot must start every cycle by hand, so the step ends no later than
        // the cycle does: with a duration of 8 and the timer at 5, after 3 seconds.
        m_logic.run(record.index);
        if (!record.has_manager)
            step = std::min(step, m_logic.get_duration(record.index) - record.timer);
    }

    // This floor comes last, so that even a cycle about to end costs the reaction time and the
    // clock moves on.
    step = std::max(step, reaction_time);
    m_logic.tick_seconds(step, 0, 0);
    m_time += step;
    m_report.longest_wait = std::max(m_report.longest_wait, waited + step);
}

void bot::note_marks()
{
    constexpr double googol = 1e100;
    // The minimum keeps the first time a mark was reached, however often it is noted again.
    const auto note = [this](double& mark, bool is_reached) {
        if (is_reached)
            mark = std::min(mark, m_time);
    };
    note(m_report.first_manager, m_logic.has_any_villain());
    note(m_report.all_disasters, std::ranges::all_of(m_logic.disaster_records(), &logic::disaster_desc::active));
    note(m_report.fifty_dark_energy, world().dark_energy >= 50);
    note(m_report.second_world, m_logic.is_world_unlocked(1));
    note(m_report.first_power_crystal, world().power_crystals_created > 0);
    note(m_report.googol_energy, world().energy >= googol);
    note(m_report.googol_dark_energy, world().dark_energy >= googol);
    note(m_report.game_over, m_logic.is_game_over());
    // Only entries that are new get the present time. Lifetime atoms of 5000 make four entries,
    // for 1, 10, 100 and 1000; the 1 added inside the logarithm lets zero atoms make one.
    m_report.decades.resize(static_cast<std::size_t>(std::log10(world().lifetime_atoms + 1)) + 1, m_time);
    // One entry for each power crystal gained: 3 in hand and 10 spent make 13.
    m_report.power_crystals.resize(common().power_crystals + m_power_crystals_spent, m_time);
}

} // namespace pacing
