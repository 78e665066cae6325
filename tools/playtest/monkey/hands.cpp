/*
 * Makes the moves of a random player and turns them into the text commands that `run_command`
 * carries out. `act_at_random` draws one move by weight, the move picks its targets, and what it
 * does goes through `command`, which notes the line in the journal and then runs it.
 * `head_for_main_screen` uses the same taps to work its way out of open windows. The counts in
 * `m_taps` are shared by these moves and steer later choices towards buttons tried less often.
 */
#include "playtest/monkey/hands.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/qt/stage.h"
#include "framework/widgets/click_filter_helper.h"
#include "playtest/commands.h"

#include <fmt/core.h>

#include <algorithm>

namespace playtest::monkey {
namespace {

using texts = std::vector<std::string>;

// The buttons that lead out of a window, the most harmless first.
const texts ways_out{"m_close_button", "m_no_button",       "m_ok",           "m_cancel_button",
                     "m_ok_button",    "m_continue_button", "m_accept_button"};

std::string coordinates(engine::vector2 position)
{
    return fmt::format("{:.0f} {:.0f}", position.x, position.y);
}

// While the tutorial points at a control, that is all there is to tap.
std::optional<target> pointed_at(const std::vector<target>& in_reach)
{
    for (const target& each : in_reach) {
        for (const auto& component : each.item.components()) {
            const auto* filter = dynamic_cast<const mollarks::click_filter_helper*>(component.get());
            if (filter && filter->m_acceptable_object)
                return target{filter->m_acceptable_object, filter->m_acceptable_object.screen_rect().center()};
        }
    }
    return std::nullopt;
}

std::optional<target> way_out(const std::vector<target>& in_reach)
{
    // The names make the outer loop, so their order decides and not that of the scene: with both
    // `m_accept_button` and `m_no_button` in reach, the answer is `m_no_button`.
    for (const std::string& name : ways_out) {
        for (const target& each : in_reach) {
            if (each.is_button && each.item.name() == name)
                return each;
        }
    }
    return pointed_at(in_reach);
}

} // namespace

void hands::act_at_random()
{
    struct move {
        int weight;
        void (hands::*make)();
    };
    static constexpr move moves[] = {
        {560, &hands::tap_a_button},
        {70, &hands::tap_twice},
        {30, &hands::tap_two_buttons},
        {70, &hands::tap_anywhere},
        {15, &hands::hold},
        {40, &hands::drag},
        {30, &hands::type},
        {130, &hands::wait},
        {12, &hands::toggle_presence},
        {8, &hands::sleep},
        {8, &hands::cut_or_restore_network},
        {15, &hands::choose_outcomes},
        {4, &hands::resize},
        {4, &hands::get_rich},
        {1, &hands::change_world},
        {3, &hands::use_an_account},
    };
    // Each move goes in as many times as its weight, so that one even draw is enough. The weights
    // add up to 1000: 560 lots tap a button and a single one changes the world.
    static const std::vector<move> urn = [] {
        std::vector<move> lots;
        for (const move& each : moves)
            lots.insert(lots.end(), each.weight, each);
        return lots;
    }();

    // An absence or an outage lasts only a few moves, or little else would happen.
    constexpr int moves_per_interruption = 6;
    if (engine::stage::instance().is_away() && one_in(moves_per_interruption))
        command("focus");
    else if (!engine::device::is_network_reachable() && one_in(moves_per_interruption))
        command("network on");
    else
        (this->*one_of(urn).make)();
}

void hands::head_for_main_screen()
{
    constexpr int tries_per_blind_tap = 4;
    const std::vector<target> in_reach = targets_in_reach();
    // One time in four the way out is passed over for a tap on anything in reach, in case the way
    // out leads nowhere.
    if (const auto exit = way_out(in_reach); exit && !one_in(tries_per_blind_tap))
        tap(*exit);
    else if (!in_reach.empty())
        tap(one_of(in_reach));
    // Time has to pass even when nothing was in reach, or the next step could find the same scene
    // again.
    command("wait 0.3");
}

void hands::command(const std::string& line, std::string_view remark)
{
    // Moves send several commands in a row and one of them may end the game, so the rest are
    // dropped here.
    if (m_game.has_ended())
        return;
    // Noted before it runs, so that a command that throws is already in the journal.
    m_journal.note(remark.empty() ? line : fmt::format("{}  # {}", line, remark));
    run_command(m_game, line);
    m_journal.unix_time = std::chrono::duration<double>(engine::clock::device_time().time_since_epoch()).count();
}

void hands::tap_a_button()
{
    if (const auto button = any_button())
        tap(*button);
    else
        tap_anywhere();
    // Zero is in the list twice, so about a third of the taps get no extra frames before the next
    // move.
    command(fmt::format("frames {}", one_of<int>({0, 0, 1, 2, 4, 12})));
}

void hands::tap_twice()
{
    if (const auto button = any_button()) {
        tap(*button);
        command(fmt::format("frames {}", between(0, 12)));
        // The same place as before, even if the first tap has closed the button's window or opened
        // another over it.
        tap(*button);
    } else {
        tap_anywhere();
    }
}

// Both clicks arrive in one frame, before the first has covered anything.
void hands::tap_two_buttons()
{
    // The two draws may give the same button, which then gets both clicks in one frame.
    const auto first = any_button();
    const auto second = any_button();
    if (first && second) {
        command(fmt::format("tap_both {} {}", coordinates(first->position), coordinates(second->position)),
                first->description() + " " + second->description());
    } else {
        tap_anywhere();
    }
}

void hands::tap_anywhere()
{
    command("tap_at " + anywhere());
}

void hands::hold()
{
    const auto button = any_button();
    command(fmt::format("hold_at {} {}", button ? coordinates(button->position) : anywhere(), one_of<double>({0.2, 1})),
            button ? button->description() : "");
}

void hands::drag()
{
    const std::string from = anywhere();
    command(fmt::format("drag {} {}", from, anywhere()));
}

void hands::type()
{
    static const texts entries{"ada@example.com", "long enough", "",       "7",         "300",
                               "2147483647",      "a@b",         "<b>{0}", "пароль 🐌", std::string(300, 'x')};
    std::vector<target> fields = targets_in_reach();
    std::erase_if(fields, [](const target& each) { return !each.is_field; });
    if (fields.empty())
        return tap_a_button();
    // `keys` writes to the field that has the keyboard, so the field is tapped first.
    tap(one_of(fields));
    command("keys " + one_of(entries));
}

void hands::wait()
{
    constexpr int waits_per_long_one = 60;
    command(one_in(waits_per_long_one) ? "wait 6" : fmt::format("frames {}", between(1, 20)));
}

void hands::toggle_presence()
{
    command(engine::stage::instance().is_away() ? "focus" : "blur");
    if (one_in(2))
        sleep();
}

// The negative one is a clock that was set back.
void hands::sleep()
{
    command(fmt::format("skip {}", one_of<int>({10, 200, 4000, 30'000, 100'000, 3'000'000, -4000})));
}

void hands::cut_or_restore_network()
{
    command(engine::device::is_network_reachable() ? "network off" : "network on");
}

void hands::choose_outcomes()
{
    command("ads " + one_of<std::string>({"manual", "none", "reward", "reward", "close", "late", "fail"}));
    command("store " + one_of<std::string>({"manual", "buy", "cancel", "fail"}));
}

void hands::resize()
{
    command("resize " + one_of<std::string>({"540 960", "360 640", "720 960", "432 960", "1080 1920"}));
}

// Stands in for the days of play that a run has no time for.
void hands::get_rich()
{
    if (!mollarks::disasters_controller::instance || mollarks::game::common().tutorial)
        return wait();

    constexpr double windfall = 1e6;
    // Adding 1 makes an empty world rich too: before `clamped`, 0 energy becomes 1,000,000 and 4
    // becomes 5,000,000.
    const double energy = helpers::clamped((mollarks::game::world().energy + 1) * windfall);
    command(fmt::format("set /worlds/worlds/{}/energy {}", mollarks::game::common().world_index, energy));
    for (const char* coins : {"crystals", "power_crystals", "reality_crystals"})
        command(fmt::format("set /common/{} {}", coins, one_of<int>({0, 1, 30, 1000})));
}

void hands::change_world()
{
    follow({"m_multivers_button", "m_worlds_tab_button",
            fmt::format("worlds_item_controller[{}]/m_open_button", between(0, 1))});
}

// Random typing would hardly ever get past the forms.
void hands::use_an_account()
{
    const bool is_new = one_in(3);
    follow({"m_menu_button", "settings_controller/m_account"});
    if (is_new)
        follow({"enter_account_popup/m_sign_up_button"});

    const std::string form = is_new ? "create_account_popup" : "enter_account_popup";
    if (!m_game.shows(form))
        return;
    command(fmt::format("type {}/m_email_input_field ada@example.com", form));
    // Typing into a path that is not shown throws, and the command before may have closed the form
    // or ended the game, so the form is looked for again.
    if (m_game.shows(form))
        command(fmt::format("type {}/m_password_input_field long enough", form));
    follow({form + (is_new ? "/m_sign_up_button" : "/m_sign_in_button")});
}

void hands::tap(const target& chosen)
{
    const std::string description = chosen.description();
    ++m_taps[description];
    command("tap_at " + coordinates(chosen.position), description);
}

std::optional<target> hands::any_button()
{
    std::vector<target> buttons = targets_in_reach();
    if (auto control = pointed_at(buttons); control && one_in(2))
        return control;

    // Left to chance, most windows would be closed before anything in them was tried.
    constexpr int taps_per_chance_to_leave = 3;
    // Two times in three `m_close_button` is left out. A window with nothing else to tap then
    // yields no button, and the callers fall back on a random place.
    const bool stays = !one_in(taps_per_chance_to_leave);
    std::erase_if(buttons,
                  [&](const target& each) { return !each.is_button || (stays && each.item.name() == ways_out[0]); });
    if (buttons.empty())
        return std::nullopt;

    // Of two, the one tried less often, so that the far corners get their share.
    const target first = one_of(buttons);
    const target second = one_of(buttons);
    // With 5 and 2 taps so far, the second wins; a tie goes to the first. A description not met
    // before is entered with a count of 0.
    return m_taps[first.description()] <= m_taps[second.description()] ? first : second;
}

std::string hands::anywhere()
{
    const QSize size = engine::stage::instance().window().size();
    // The order in which a call's arguments are evaluated is open, so x is drawn in a statement of
    // its own, before y; the same draws then give the same point with any compiler.
    const int x = between(1, size.width() - 1);
    return fmt::format("{} {}", x, between(1, size.height() - 1));
}

void hands::follow(std::initializer_list<std::string> steps)
{
    for (const std::string& path : steps) {
        // Stops quietly at the first control that is not shown, since the move may start from any
        // screen. The wait below gives a window time to open before the next path is looked up.
        if (!m_game.shows(path))
            return;
        command("tap " + path);
        command("wait 0.4");
    }
}

} // namespace playtest::monkey
