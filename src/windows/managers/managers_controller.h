#pragma once

#include "core/main_screen/sliding_window.h"
#include "core/simulation/logic.h"
#include "framework/widgets/refresh_timer.h"
#include "windows/upgrades/badged_tab.h"
#include "windows/upgrades/offer_list.h"

namespace mollarks {

// The sliding window that sells managers, whom the player knows as villains.
class managers_controller : public sliding_window {
public:
    using sliding_window::sliding_window;

    routine show() override;
    routine hide() override;

    // What the tutorial points at: the button that hires the first disaster's manager. It is set with its row.
    engine::button m_first_manager_button;

private:
    enum class kind { regular, mega_discount, small_discount, fast_activation };

    // A villain of the world's tables, and what hiring him does.
    struct contract {
        bool is_dark_energy() const { return type == kind::small_discount || type == kind::fast_activation; }
        bool is_first_manager() const { return type == kind::regular && villain.disaster_id == 0; }
        bool& is_hired() const;
        double& balance() const;
        bool can_hire() const { return !is_hired() && villain.price <= balance(); }
        std::string description() const;

        kind type;
        logic::villain villain;
    };

    void on_update() override;
    void update() const;

    static std::vector<contract> all_contracts();
    void build_items();
    offer make_offer(int id, const contract& offered);
    void ask_to_hire(const contract& offered);
    void hire(const contract& offered);

    const badged_tab m_tab_button_energy_villains{child("m_tab_button_energy_villains"), "villains_energy"};
    const badged_tab m_tab_button_dark_energy_villains{child("m_tab_button_dark_energy_villains"),
                                                       "villains_dark_energy"};
    const engine::node m_new_format_holder = child("m_new_format_holder");
    const engine::node m_old_format_holder = child("m_old_format_holder");
    offer_list m_energy_items{child("m_upgrade_item_controller"), m_subscriptions};
    offer_list m_dark_energy_items{child("m_upgrade_dark_energy_item_controller"), m_subscriptions};

    static constexpr float refresh_seconds = 0.03f;
    refresh_timer m_timer{refresh_seconds};
};

} // namespace mollarks
