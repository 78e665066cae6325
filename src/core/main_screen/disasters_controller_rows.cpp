/*
 * Builds one row per disaster and turns its buttons into game actions. A row's position in m_items
 * equals the disaster's index in the game logic, and the handlers rely on that match. Running,
 * buying and upgrading ask the logic first and play sounds and effects just when it agrees.
 */
#include "core/main_screen/disasters_controller.h"

#include "common/helpers.h"
#include "core/config/world_config.h"
#include "core/game.h"
#include "core/main_screen/disaster_item_controller.h"
#include "core/simulation/logic.h"
#include "framework/sound/sounder2.h"
#include "framework/widgets/game_button.h"
#include "windows/boosts/disaster_boost_controller.h"
#include "windows/disasters/antihero_controller.h"

#include <algorithm>

namespace mollarks {

namespace {

bool is_waiting_to_run(const world_save_data::disaster_desc& disaster)
{
    return disaster.active && !disaster.in_progress;
}

} // namespace

void disasters_controller::build_rows()
{
    const world_config assets = world_config::load(game::common().world_index);
    for (int index = 0; index < std::ssize(game::logic().m_disasters); ++index) {
        // The row must be in m_items before bind_row, which looks it up by index. Appending also
        // means the list has to be empty when building starts.
        m_items.emplace_back(m_disaster_item_template.clone())->set_index(index, assets);
        bind_row(index);
    }
}

void disasters_controller::bind_row(int index)
{
    const disaster_item_controller& row = *m_items[index];
    bind(row.m_run_button, [this, index] { run(index); });
    bind(row.m_notactive_buy_button, [this, index] { buy(index); });
    bind(row.m_boost_button, [this, index] { execute(m_disaster_boost_controller->show_and_wait(index)); });
    bind(row.m_upgrade_button, [this, index] { upgrade(index); });
    bind(row.m_info_button, [this, index] { execute(m_antihero_controller->show(index)); });
    // The row has two upgrade buttons leading to the same action; this one reports a click type,
    // which is ignored.
    row.m_upgrade_button_new->on_click(m_subscriptions, [this, index](ui_button::click_type) { upgrade(index); });

    // The tutorial uses the first row for running and upgrading and the second for buying, so with
    // a single disaster the buy reference is not set here.
    if (index == 0) {
        m_tutorial_run_button = row.m_run_button;
        m_tutorial_upgrade_button = row.m_upgrade_button;
        m_tutorial_upgrade_button_new = row.m_upgrade_button_new;
    } else if (index == 1) {
        m_tutorial_buy_button = row.m_notactive_buy_button;
    }
}

void disasters_controller::run(int index) const
{
    if (!game::logic().run(index))
        return;
    sounder2::instance->play(sounder2::instance->m_annihilate);
    m_items[index]->show_run_effect();
    m_items[index]->on_run();
}

void disasters_controller::buy(int index) const
{
    if (!game::logic().activate(index))
        return;
    play_energy_sound();
    sounder2::instance->play(sounder2::instance->m_activate_disaster);
    m_items[index]->show_new_level_effect();
    m_items[index]->update(false);
    // The flag is read after activation, so the row learns whether the bought disaster is already
    // running.
    m_items[index]->on_buy(game::world().disasters[index].in_progress);
}

void disasters_controller::upgrade(int index) const
{
    if (!game::logic().upgrade(index))
        return;
    play_energy_sound();
    m_items[index]->show_new_level_effect();
    m_items[index]->on_upgrade();
}

void disasters_controller::play_energy_sound()
{
    const auto& clips = sounder2::instance->m_energies;
    // With no clips there is nothing to pick from, so the sound is skipped.
    if (!clips.empty())
        sounder2::instance->play(clips[helpers::random(0, static_cast<int>(clips.size()))]);
}

int disasters_controller::num_waiting_to_run()
{
    return static_cast<int>(std::ranges::count_if(game::logic().disaster_records(), is_waiting_to_run));
}

std::optional<int> disasters_controller::next_waiting_to_run()
{
    const auto records = game::logic().disaster_records();
    // Searches from the end, so the highest index wins: with 0 and 2 waiting among four disasters,
    // 3 is passed over and 2 is returned.
    for (int index = static_cast<int>(records.size()) - 1; index >= 0; --index) {
        if (is_waiting_to_run(records[index]))
            return index;
    }
    return std::nullopt;
}

// Starts at most one disaster per call, through the same path as the row's own button.
void disasters_controller::run_all_next() const
{
    if (const auto index = next_waiting_to_run())
        run(*index);
}

} // namespace mollarks
