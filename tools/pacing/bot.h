#pragma once

#include "core/simulation/logic.h"
#include "pacing/play_report.h"

#include <functional>
#include <vector>

namespace pacing {

// Plays one world of the real simulation from a new record to game over, skipping from purchase to purchase.
// It is always present, watches no ads and pays nothing. It takes over the application's record and saves nothing.
class bot {
public:
    enum class crystals { kept, spent };

    bot(int world_index, crystals policy);

    play_report play();

private:
    struct offer {
        double price = 0;
        double gain = 0; // energy per second
        std::function<void()> take;
    };

    void measure_incomes();
    std::vector<offer> list_offers();
    void list_levels(int i, std::vector<offer>& offers);
    void list_group_goal(std::vector<offer>& offers);
    void list_managers(std::vector<offer>& offers);
    void list_upgrades(std::vector<offer>& offers);
    void list_keepsakes(std::vector<offer>& offers);
    offer choose(std::vector<offer> offers) const;

    void buy_levels(int i, int count);
    void buy_trifles();
    void spend_dark_energy();
    void spend_crystals();
    bool is_time_travel_due() const;

    void wait_for(double price);
    void note_marks();

    mollarks::logic m_logic;
    crystals m_policy;
    std::vector<double> m_incomes;
    double m_income = 0;
    double m_time = 0;
    double m_last_purchase_time = 0;
    std::int64_t m_power_crystals_spent = 0;
    play_report m_report;
};

} // namespace pacing
