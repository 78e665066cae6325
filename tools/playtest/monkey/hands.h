#pragma once

#include "playtest/driver.h"
#include "playtest/monkey/journal.h"
#include "playtest/monkey/targets.h"

#include <random>

namespace playtest::monkey {

// Makes the random moves of one launch. Each is a playtest command, and goes into the journal first.
class hands {
public:
    hands(driver& game, journal& notes, std::seed_seq& seed) : m_game(game), m_journal(notes), m_random(seed) {}

    void act_at_random();

    // One tap or wait of a player who wants to get back to the main screen.
    void head_for_main_screen();

    void command(const std::string& line, std::string_view remark = {});
    bool one_in(int times) { return between(1, times) == 1; }

private:
    void tap_a_button();
    void tap_twice();
    void tap_two_buttons();
    void tap_anywhere();
    void hold();
    void drag();
    void type();
    void wait();
    void toggle_presence();
    void sleep();
    void cut_or_restore_network();
    void choose_outcomes();
    void resize();
    void get_rich();
    void change_world();
    void use_an_account();

    void tap(const target& chosen);
    std::optional<target> any_button();
    std::string anywhere();
    // Stops where a step's item is not shown.
    void follow(std::initializer_list<std::string> steps);

    int between(int least, int most) { return std::uniform_int_distribution(least, most)(m_random); }

    template <class T>
    T one_of(const std::vector<T>& choices)
    {
        return choices.at(between(0, static_cast<int>(choices.size()) - 1));
    }

    driver& m_game;
    journal& m_journal;
    std::mt19937 m_random;
    std::map<std::string, int> m_taps; // by description
};

} // namespace playtest::monkey
