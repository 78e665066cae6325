#pragma once

#include "common/routines/coroutines.h"
#include "core/save/store_schedule.h"
#include "core/save/world_save_data.h"
#include "core/simulation/changes_notifier.h"
#include "core/simulation/simulation_host.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mollarks {

// The simulation of the current world: its balance tables, the economy's formulas, the player's actions and the tick.
// It keeps no progress of its own; all of that is in the save record. `i` is always a disaster's index.
class logic : public engine::tracked {
public:
    enum class multiplier_type { profit, speed };

    // A row of the disaster table. Pictures are resource paths, empty when the world has none of that name.
    struct disaster {
        std::string localization_id;
        std::string icon;
        std::string preview_icon;
        std::string background_sprite;
        double cost = 0;
        double coefficient = 0;
        double duration = 0;
        double productivity = 0;
    };

    // A manager on offer.
    struct villain {
        int disaster_id = 0;
        std::string name;
        std::string localization_id;
        std::string icon;
        double price = 0;
    };

    struct upgrade_data {
        enum class type_t { multiplier_disaster, multiplier_all, dark_energy, level_up };

        type_t m_type = type_t::multiplier_disaster;
        int m_disaster = -1;
        double m_value = 0;
        double m_price = 0;
    };

    // A milestone of one disaster.
    struct level_t {
        multiplier_type m_multiplier_type = multiplier_type::profit;
        int m_level = 0;
        double m_multiplier = 1;
        int m_affected_disaster_index = 0;
    };

    // A group goal: a level that every disaster must reach.
    struct all_levels_reward {
        multiplier_type m_multiplier_type = multiplier_type::profit;
        double m_multiplier = 1;
        int m_mind_crystals = 0;
        int m_power_crystals = 0;
        int m_level = 0;
    };

    using disaster_desc = world_save_data::disaster_desc;
    using power_names = std::map<std::string, int, std::less<>>;

    explicit logic(std::unique_ptr<simulation_host> host = std::make_unique<simulation_host>());

    // Tables (logic_tables.cpp)

    // Call it once, before anything else.
    void initialize();
    std::string localize(std::string_view key) const;
    static std::string disaster_name(int i);
    static std::string disaster_description(int i);
    static double string_name_to_double(std::string_view text, const power_names& names);

    // The current world's disaster records, without any that the table has no row for.
    std::span<disaster_desc> disaster_records() const;

    // Formulas (logic_formulas.cpp)

    bool is_disaster_boosted(int i) const;
    double get_duration(int i) const;
    bool is_small_duration(int i) const;

    double get_accumulated_levels_multiplier(int i, multiplier_type type) const;
    double get_accumulated_all_levels_multiplier(multiplier_type type) const;
    std::span<const all_levels_reward> reached_group_goals() const;
    const all_levels_reward* get_the_reward_all_disasters_achieved() const;
    bool is_all_group_rewards_achieved() const;

    double get_accumulated_upgrades_multiplier(int i) const;
    double get_accumulated_dark_energy_effectiveness() const;
    double get_dark_energy_percentage_profit() const;
    int get_accumulated_additional_energy_levels_from_de_upgrades(int i) const;
    int get_levels_count_for_cost_calculating(int i) const;

    bool is_all_disasters_used_reality_crystal() const;
    bool is_all_disasters_fully_upgraded_with_crystals() const;
    double get_reality_crystals_upgrade_multiplier(int i, bool use_decimal) const;
    double get_power_crystals_upgrade_multiplier(bool use_decimal) const;
    double get_next_power_crystals_upgrade_multiplier(bool use_decimal) const;
    double get_crystals_upgrade_multiplier(int i, bool use_decimal) const;

    double get_nerf_multiplier() const;
    void update_production_and_cost(int i, bool update_cost_only);
    void update_production_and_cost();
    double get_energy_after_time(double time_diff, double time_with_profit_boost, double time_with_speed_boost) const;

    // Prices and what can be bought (logic_prices.cpp)

    double get_price_of_upgrade(double coefficient, double base_price, int i, double count) const;
    double get_max_upgrades_available(double coefficient, double base_price, int i) const;
    int get_max_level(int i) const;
    bool is_maximum_energy_level(int i, int level) const;
    const level_t& get_next_level(int i, int level) const;
    int get_next(int i, int level) const;
    int get_prev(int i, int level) const;
    double get_unlock_multiplier(int i, int level) const;

    // What the chosen buy amount asks for, and what the buy button gives: never beyond the maximum level.
    int get_num_upgrades(int i, int level) const;
    int get_levels_to_buy(int i) const;
    double get_price_of_levels(int i, int count) const;

    double get_dark_energy_multiplier() const;
    double get_dark_energy() const;
    double get_dark_energy_for_lable() const;

    double get_second_world_price_in_energy() const;
    int get_third_world_price_in_power_crystals() const;
    bool is_world_unlocked(int world_index) const;
    bool is_world_available_to_unlock(int world_index) const;
    bool is_any_world_available_to_unlock() const;
    bool is_new_world_available() const { return false; }
    double get_price_of_power_crystals_to_create(std::int64_t count) const;
    // None at the last tier.
    std::optional<std::int64_t> get_next_power_crystals_upgrade_price() const;

    bool is_game_over() const;
    std::int64_t get_game_over_crystals() const;

    int get_num_energy_upgrades_available() const;
    int get_num_dark_energy_upgrades_available() const;
    int get_num_dark_energy_upgrades_available(double less_then_price) const;
    bool has_upgrades_available(bool show_dark_energy_as_well) const;
    bool has_managers_available() const;
    bool has_any_villain() const;
    bool has_any_active_and_inprogress() const;
    bool is_speed_boost_available() const;
    bool is_profit_boost_available() const;
    double get_biggest_number() const { return m_biggest_number; }

    // The player's actions (logic_actions.cpp)

    bool run(int i);
    bool upgrade(int i);
    bool activate(int i);
    void upgrade_num(int i, int count, bool is_free_upgrade);

    void on_disaster_boosted(int i, std::int64_t duration_in_sec);
    void on_speed_boosted();
    void on_profit_boosted(bool used_ads, std::int64_t seconds_to_add);
    void unlock_world(int world_index);

    // These wait until only the main screen is shown.
    routine show_reward(std::int64_t mind_crystals, std::int64_t power_crystals);
    routine show_game_over();

    // Starting over (logic_resets.cpp)

    void new_game();

    // The time travel.
    void reset(double additional_dark_energy, bool keep_progress);

    // With `from_game_over` it does nothing unless this world is still at game over.
    void reset_from_settings(bool from_game_over);
    void on_reset_on_stuck();

    // The tick (logic_tick.cpp, logic_achievements.cpp)

    void core_tick();
    void tick_seconds(double time_diff, double time_with_profit_boost, double time_with_speed_boost);
    void fix_numbers();
    void check_achievements();
    void clamp_accumulations();
    void add_black_hole_energy(double atoms);

    // Adds income to the four running totals and feeds the black hole.
    void earn(double energy);

    void on_lost_focus();
    void on_focus_restored();
    routine wait_internet();
    routine wait_internet_loop();

    static double clamp_nigatives(double value) { return value <= 0 ? 0 : value; }
    static routine show_equivalent_messages();

    static constexpr double reality_crystal_factor = 7;
    static constexpr std::int64_t last_power_tier = 3;
    static inline double s_dark_energy_mult = 1;

    changes_notifier m_changes_notifier;
    double m_biggest_number = 0;
    double m_start_dark_energy_effectiveness = 2;
    std::map<std::string, std::string, std::less<>> m_world_localized_data;

    // Filled by `initialize` and never changed afterwards.
    std::vector<disaster> m_disasters;
    std::vector<villain> m_villains;
    std::vector<villain> m_mega_discount_villains;
    std::vector<villain> m_small_discount_villains;
    villain m_fast_activate_villain;
    std::vector<upgrade_data> m_all_energy_upgrades;
    std::vector<upgrade_data> m_all_dark_energy_upgrades;
    std::vector<std::vector<level_t>> m_levels;
    std::vector<all_levels_reward> m_all_levels_reward;

    bool m_can_tick = true;
    bool m_paused = false;
    bool m_need_save = false;

private:
    // A milestone as seen from the disaster that it helps.
    struct milestone_effect {
        int owner = 0;
        level_t milestone;
    };

    // What buying a run of levels has earned.
    struct level_rewards {
        std::string message;
        std::int64_t mind_crystals = 0;
        std::int64_t power_crystals = 0;
    };

    // The seconds of an absence that were covered by boosts which have ended since.
    struct boosted_spans {
        std::int64_t profit = 0;
        std::int64_t speed = 0;
    };

    void load_tables();
    void index_milestones();
    void add_missing_disaster_records();
    void register_badges();
    int count_energy_managers_available() const;
    int count_dark_energy_managers_available() const;
    int count_crystal_upgrades_available() const;

    bool is_continuous(int i) const;
    void update_production(int i, double dark_energy_factor);
    void update_cost(int i);
    double get_dark_energy_factor() const;

    void raise_level(int i, bool is_free_upgrade, level_rewards& rewards);
    void collect_group_goal(const all_levels_reward& goal, level_rewards& rewards);
    void pay_crystals(std::int64_t mind_crystals, std::int64_t power_crystals);
    void reset_run();
    void reset_world();

    void mark_game_over();
    void clear_need_save_once_a_second(float frame_length);
    void store_as_played(float frame_length);
    boosted_spans expire_boosts(std::int64_t now, bool returning);
    void step(int i, double frame_length);
    void catch_up(std::int64_t now, boosted_spans boosted);
    bool is_offline_window_due(std::int64_t time_away) const;
    routine on_focus_restored_async();

    std::unique_ptr<simulation_host> m_host;
    int m_world_index = 0;
    std::vector<std::vector<milestone_effect>> m_milestone_effects;
    coroutine m_offline_coroutine;
    float m_seconds_since_need_save_cleared = 0;
    store_schedule m_store_schedule;
    std::uint64_t m_focus_changes = 0;
};

} // namespace mollarks
