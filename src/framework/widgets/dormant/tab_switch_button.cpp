/*
 * Plays the starting look, then on a click updates all tabs under the same parent, itself
 * included.
 */
#include "framework/widgets/dormant/tab_switch_button.h"

#include "common/reactive/binders.h"

namespace mollarks {

ENGINE_COMPONENT(tab_switch_button);

void tab_switch_button::on_started()
{
    play(m_active);
    button_extensions::listen(m_button, [this] {
        // Siblings without this component give null and are skipped.
        for (const engine::ref<tab_switch_button> sibling : self().parent().children()) {
            if (const tab_switch_button* tab = sibling.get())
                tab->play(tab == this);
        }
    });
}

} // namespace mollarks
