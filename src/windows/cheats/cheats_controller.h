/*
 * Declares a panel whose rows are cloned from templates and whose texts are functions, so that
 * they can be refreshed while it is open. The helpers that make rows with text all end in add_row.
 */
#pragma once

#include "common/helpers.h"
#include "framework/popups/dismissible_window.h"

namespace mollarks {

// The developer panel, which changes the save record directly. Its rows are made anew at each opening.
class cheats_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

private:
    using text_function = std::function<std::string()>;

    // Ties a label to the function that gives its current text. An entry is valid only as long as
    // its row, so prepare clears both lists together.
    struct live_label {
        engine::label label;
        text_function text;
    };

    void prepare() override;
    void on_update() override;

    void add_multiplier_rows();
    void add_game_rows();
    void add_currency_rows();

    void add_saving_button(text_function text, std::function<void()> change);
    // Holds on to `setting` by reference; pass only something that outlives the row.
    void add_switch(std::string name, bool& setting);
    void add_prompt(std::string label, std::string title, std::function<void(int)> apply);

    void add_button(text_function text, std::function<void()> action);
    void add_text(text_function text) { add_row(m_text_item_template, std::move(text)); }
    void add_tiny_text(text_function text) { add_row(m_tiny_text_item_template, std::move(text)); }
    void add_empty_space() { m_game_object_list.add(m_empty_space_item_template.clone()); }
    // Returns the new row so that add_button can bind a click to it.
    engine::node add_row(const engine::prefab& pattern, text_function text);

    const engine::scroll_list m_list = child("m_list");
    const engine::prefab m_button_item_template = child("m_button_item_template");
    const engine::prefab m_text_item_template = child("m_text_item_template");
    const engine::prefab m_tiny_text_item_template = child("m_tiny_text_item_template");
    const engine::prefab m_empty_space_item_template = child("m_empty_space_item_template");

    helpers::game_object_list m_game_object_list;
    std::vector<live_label> m_labels;
};

} // namespace mollarks
