/*
 * Fills the developer panel with rows that read and change the live game data. Each opening goes
 * through prepare, which throws the old rows away and builds new ones in three groups. The text of
 * a row is a function that on_update calls again, so a changed value shows without rebuilding the
 * list. Changes made through add_saving_button or add_prompt are saved straight after they are
 * applied. Several actions pause the subscriptions for the length of a double tap, so a second tap
 * does not trigger another row.
 */
#include "windows/cheats/cheats_controller.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "platform/services/services.h"
#include "windows/cheats/cheats_input_field_controller.h"
#include "windows/tutorial/tutorial.h"

#include <cmath>
#include <fmt/core.h>
#include <sstream>

namespace mollarks {

namespace {

// Wraps an unchanging text, since rows take a function even when there is nothing to refresh.
std::function<std::string()> fixed(std::string text)
{
    return [text = std::move(text)] { return text; };
}

// Accepts a text only if the number is all it holds, apart from surrounding spaces. "12 " gives
// 12, while "12a", "1.5", an empty text and a number too large for 32 bits give nothing.
std::optional<std::int32_t> parse_whole_number(const std::string& text)
{
    std::istringstream input(text);
    std::int32_t number = 0;
    if (input >> number && (input >> std::ws).eof())
        return number;
    return std::nullopt;
}

} // namespace

ENGINE_COMPONENT(cheats_controller);

void cheats_controller::prepare()
{
    // The rows and their labels must go together, or on_update would keep writing to labels of
    // deleted rows.
    m_game_object_list.delete_objects_and_clear();
    m_labels.clear();

    add_multiplier_rows();
    add_empty_space();
    add_game_rows();
    add_empty_space();
    add_currency_rows();

    m_list.scroll_to_top();
    // Comes last, once the new buttons are bound, so that a second tap on whatever opened the
    // panel does not press one of them.
    m_subscriptions.pause_for_seconds(double_tap_seconds);
}

void cheats_controller::on_update()
{
    for (const auto& [label, text] : m_labels)
        label.set_text(text());
}

void cheats_controller::add_multiplier_rows()
{
    add_text([] {
        return "Global profit multiplier: " +
               helpers::get_number_and_name_as_string(game::system().cheats.multiplier, /*scientific_notation=*/true);
    });
    add_saving_button(fixed("Increase X10 Global multiplier"), [] { game::system().cheats.multiplier *= 10; });
    add_saving_button(fixed("Decrease X10 Global multiplier"), [] { game::system().cheats.multiplier /= 10; });
}

// The tutorial, reset and debugger rows use plain add_button, so this panel does not save after
// them; the others here save.
void cheats_controller::add_game_rows()
{
    add_button(fixed("Skip base tutorial"), [] { tutorial::instance->stop(); });
    add_switch("Block ads availability", game::system().cheats.blocked_ads);
    add_switch("Using local time", game::system().cheats.use_local_time);
    add_button(fixed("Reset progress in this world"), [] {
        disasters_controller::instance->close_others();
        game::logic().on_reset_on_stuck();
    });
    add_saving_button(fixed("Clear purchases"), [] { game::common().purchases.clear(); });
    add_saving_button(fixed("Add session"), [] { saturating::increase(game::common().sessions_count); });
    add_button(fixed("Ads mediation debugger"), [this] {
        m_subscriptions.pause_for_seconds(double_tap_seconds);
        platform::services().ads->show_mediation_debugger();
    });
}

void cheats_controller::add_currency_rows()
{
    add_text(fixed("CURRENCIES"));
    // The typed number is an exponent: 6 adds 1,000,000. A large one such as 400 makes std::pow
    // return infinity, so the sum passes through helpers::clamped before it is stored.
    add_prompt("Add Energy...", "Number of zeros (10^N)", [](int zeros) {
        game::world().energy = helpers::clamped(game::world().energy + std::pow(10.0, zeros));
    });
    add_prompt("Add Gold...", "Gold", [](int amount) { saturating::increase(game::common().crystals, amount); });
    add_prompt("Add Energy Coins...", "Energy Coins",
               [](int amount) { saturating::increase(game::common().power_crystals, amount); });
    add_prompt("Add Super Serum...", "Super Serum",
               [](int amount) { saturating::increase(game::common().reality_crystals, amount); });
    add_saving_button(fixed("Reset all currencies"), [this] {
        m_subscriptions.pause_for_seconds(double_tap_seconds);
        game::world().energy = 0;
        game::common().crystals = 0;
        game::common().power_crystals = 0;
        game::common().reality_crystals = 0;
    });
}

void cheats_controller::add_saving_button(text_function text, std::function<void()> change)
{
    add_button(std::move(text), [change = std::move(change)] {
        change();
        game::save();
    });
}

// The row keeps a reference to the setting, which must therefore outlive it. The text reads the
// setting anew at each refresh, so a click turns "False" into "True" without further work.
void cheats_controller::add_switch(std::string name, bool& setting)
{
    add_saving_button([name, &setting] { return fmt::format("{} (now is {})", name, setting ? "True" : "False"); },
                      [&setting] { setting = !setting; });
}

void cheats_controller::add_prompt(std::string label, std::string title, std::function<void(int)> apply)
{
    // A text that is not a whole number, including the empty one from a closed prompt, skips the
    // change but still saves.
    const auto on_result = [apply = std::move(apply)](const std::string& typed) {
        if (const auto number = parse_whole_number(typed))
            apply(*number);
        game::save();
    };
    add_button(fixed(std::move(label)), [this, title = std::move(title), on_result] {
        m_subscriptions.pause_for_seconds(double_tap_seconds);
        execute(disasters_controller::instance->m_cheats_input_field_controller->show_and_wait(title, on_result));
    });
}

void cheats_controller::add_button(text_function text, std::function<void()> action)
{
    bind(add_row(m_button_item_template, std::move(text)), std::move(action));
}

engine::node cheats_controller::add_row(const engine::prefab& pattern, text_function text)
{
    const engine::node row = pattern.clone();
    const engine::label label = row.child("m_text");
    // Set at once so that the row does not show the template's text until the next update. It must
    // also come before the next line, which moves the function away.
    label.set_text(text());
    m_labels.push_back({label, std::move(text)});
    m_game_object_list.add(row);
    return row;
}

} // namespace mollarks
