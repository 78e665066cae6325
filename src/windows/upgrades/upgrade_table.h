#pragma once

#include "core/simulation/logic.h"
#include "windows/upgrades/offer.h"

namespace mollarks {

// One of the current world's two upgrade tables: what it still offers, and buying from it.
class upgrade_table {
public:
    static const upgrade_table energy;
    static const upgrade_table dark_energy;

    // The first unbought upgrades in table order. An offer's id is its index in the table.
    std::vector<offer> offers() const;

    // These do nothing for an upgrade that is bought already or costs too much.
    void buy(int index) const;
    void buy_all() const;

    bool can_buy(int index) const;

private:
    constexpr upgrade_table(bool is_dark, std::size_t most_offers) : m_is_dark(is_dark), m_most_offers(most_offers) {}

    const std::vector<logic::upgrade_data>& entries() const;
    std::vector<int>& bought() const;
    double& balance() const;
    bool is_bought(int index) const;
    offer describe(int index, const std::string& name_key) const;

    bool m_is_dark;
    std::size_t m_most_offers;
};

} // namespace mollarks
