#pragma once

#include "engine/ui.h"
#include "framework/widgets/refresh_timer.h"

namespace mollarks {

// Shows a `Badge` while one of its names has news.
class changes_notifier_helper : public engine::component {
public:
    using component::component;

private:
    void on_started() override;
    void on_update() override;
    void update() const;

    std::vector<std::string> m_names;
    const engine::node m_controlled_object = child("m_controlled_object");
    refresh_timer m_timer{0.1f};
};

} // namespace mollarks
