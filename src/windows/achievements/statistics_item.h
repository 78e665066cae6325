#pragma once

#include "engine/ui.h"
#include "framework/widgets/refresh_timer.h"

namespace mollarks {

// A row of the statistics tab, which keeps its value up to date.
class statistics_item : public engine::component {
public:
    using component::component;

    void show(std::string_view icon, std::string_view title, std::function<std::string()> get_data_callback);

private:
    void on_update() override;

    static constexpr float refresh_seconds = 0.1f;

    const engine::image m_icon = child("m_icon");
    const engine::label m_title = child("m_title");
    const engine::label m_text = child("m_text");
    std::function<std::string()> m_get_data_callback;
    refresh_timer m_timer{refresh_seconds};
};

} // namespace mollarks
