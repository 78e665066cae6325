/*
 * Fills the screen with one cloned row per fact, in the order given; an empty list leaves just the
 * close button's binding to do.
 */
#include "platform/test_ads/mediation_debugger.h"

#include "common/reactive/binders.h"

namespace platform {

ENGINE_COMPONENT(mediation_debugger);

void mediation_debugger::show(const std::vector<fact>& facts) const
{
    for (const auto& [name, value] : facts) {
        const engine::node row = m_row_template.clone();
        engine::label(row.child("m_name")).set_text(name);
        engine::label(row.child("m_value")).set_text(value);
    }
    button_extensions::listen(m_close_button, [screen = self()] { screen.destroy(); });
}

} // namespace platform
